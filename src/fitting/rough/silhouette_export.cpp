// "*": a rough object file straight from the main silhouette scan of every
// view, loaded as the current rough.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "fitting/rough/rough_creation.h"
#include "fitting/rough/rough_file.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/scoped_flag.h"

namespace dorva::fitting {

namespace {

constexpr double kDegToRad = 0.017453292519943278;
// Room per view in the radius table; layer indexes run from 0 to 199.
constexpr int kMaxLayers = 200;
// The highest layers, where the silhouette narrows to its top, are left out.
constexpr int kDroppedTopLayers = 30;

// "1.3dd" in the station folder, whatever the letter case of one already there.
std::filesystem::path StationRoughFile(const std::filesystem::path& folder) {
  // A folder that cannot be opened gives an empty walk instead of an exception, and the default
  // name below is used.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    // The unsigned char matters: tolower on a negative char is undefined.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "1.3dd") return entry.path();
  }
  return folder / "1.3dd";
}

}  // namespace

// 2.5 gives 3, -2.5 gives -3, and -0.4 gives 0 without a sign.
std::string ImageCreateRoutines::FormatWhole(double v) {
  const double r = std::round(v);  // halves away from zero, as the number pattern does
  if (r == 0) return "0";
  return std::to_string(static_cast<long long>(r));
}

std::string ImageCreateRoutines::SilhouetteFileBytes(const std::vector<std::vector<float>>& radius, int layers,
                                                     double baseRow, int32_t captureHeight) {
  using rough_file::kLineEnd;
  std::string out;
  out += "\"01\",\"\"";
  out += kLineEnd;
  out += "\"02\",\"\"";
  out += kLineEnd;
  // The 2 is read back as the plane height and matches the step of 2 between the layer heights
  // below.
  out += "\"03\",2,4.25";
  out += kLineEnd;
  out += "\"04\",\"C:\\data\\6\\\"";
  out += kLineEnd;
  // Planes go from the top down. With layers at 100 they run from j = 70 to 0, so 71 are written.
  for (int j = layers - kDroppedTopLayers; j >= 0; --j) {
    const int32_t height = RoundToInt32(captureHeight / 2.0 - baseRow + 2.0 * (j + 1));
    // The count of 80 must equal kViews, because the reader takes exactly that many pairs from the
    // next line.
    out += "\"10\"," + std::to_string(height) + ",80";
    out += kLineEnd;
    out += "\"15\",";
    for (int k = 0; k < kViews; ++k) {
      // A missing radius becomes 0, so the plane still has its full number of points.
      const bool have = k < static_cast<int>(radius.size()) && j < static_cast<int>(radius[k].size());
      const double r = have ? radius[static_cast<size_t>(k)][static_cast<size_t>(j)] : 0.0;
      // View 0 lies at 190 degrees. An edge left of the axis has a negative radius, which turns
      // the point to the opposite side: -100 gives 98,17.
      const double a = (190 + 4.5 * k) * kDegToRad;
      out += FormatWhole(r * std::cos(a)) + ",";
      out += FormatWhole(r * std::sin(a)) + ",";
    }
    out += kLineEnd;
  }
  out += kLineEnd;
  return out;
}

Status ImageCreateRoutines::WriteSilhouetteObjectFile(const SilhouetteExportInput& input, SilhouetteExportHost& host) {
  // ScanView lets events run, so a second export could be started from inside the first.
  if (running_) return Fail("A 3D creation is already running.");
  ScopedFlag guard(running_);
  host.ClearAbort();
  host.BeginExport();
  const double factor =
      input.ReducedDiameterPercent != 0 ? 100.0 / input.ReducedDiameterPercent : 1.0 / std::sin(30 * kDegToRad);
  // Index of the highest layer that all scanned views reach; it shrinks as lower views come in.
  int layers = kMaxLayers - 1;
  std::vector<std::vector<float>> radius(kViews, std::vector<float>(kMaxLayers, 0.0f));
  for (int k = 0; k < kViews; ++k) {
    // BeginExport has already run, so stopping must pass through EndScan as well.
    if (host.AbortRequested()) {
      host.EndScan();
      return Fail("Export stopped: no file written.");
    }
    host.SetProgress(k);
    const std::optional<SilhouetteScan> scan = host.ScanView(k);
    // A view without a scan keeps its zero radii and does not limit the layers.
    if (!scan) continue;
    // Layers lie two rows apart. With the base at row 400 and the top at 100, half is 150 and
    // layers becomes 149, whose row is 400 - 300 = 100, the top itself.
    const double half = (input.BaseRow - scan->TopRow) / 2;
    if (half < layers) layers = RoundToInt32(half - 1);
    for (int j = 0; j <= layers && j < kMaxLayers; ++j) {
      const int32_t row = RoundToInt32(input.BaseRow - (2 * j + 2));
      const double edge = row >= 0 && row < static_cast<int32_t>(scan->LeftEdgeX.size())
                              ? scan->LeftEdgeX[static_cast<size_t>(row)]
                              : 0.0;
      radius[static_cast<size_t>(k)][static_cast<size_t>(j)] = static_cast<float>((edge - input.SideAxisX) * factor);
    }
  }
  host.EndScan();
  // A file without planes would load as an empty rough and look like success.
  if (layers - kDroppedTopLayers < 0) {
    // The smallest index that passes is 30, which leaves one plane.
    const std::string why = "The stone is too low for a 3D object: no file written.";
    host.Tell(why);
    return Fail(why);
  }
  const std::filesystem::path file = StationRoughFile(input.StationFolder);
  AtomicWriteOptions options;
  options.keep_backup = true;
  Status saved = WriteFileAtomic(file, SilhouetteFileBytes(radius, layers, input.BaseRow, input.CaptureHeight), options);
  if (!saved) {
    host.Tell(saved.error().message);
    return saved;
  }
  host.OpenRoughFile(file);
  return Success();
}

}  // namespace dorva::fitting
