// An image series from a folder into the picture store, and the 3D rough
// built from it.
#include <algorithm>
#include <cmath>
#include <system_error>

#include "fitting/rough/rough_creation.h"
#include "fitting/window/fitting_core.h"
#include "platform/image/jpeg_file.h"
#include "platform/raster/bmp.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::fitting {

namespace fs = std::filesystem;

namespace {

// Slot numbers in the picture store: views take 0..80 and photos 81..160, so the two never
// overlap. The files carry the same numbers, so slot 81 comes from "81.jpg" or "81.bmp".
constexpr int kLastView = 80;
constexpr int kFirstPhoto = 81;
constexpr int kLastPhoto = 160;

// A picture file as the store holds it; nullopt when missing or unreadable.
std::optional<raster::Image> ReadPicture(const fs::path& file) {
  // With an error code a bad path gives false here instead of throwing, and so counts as a missing
  // picture.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const std::string ext = vb::LCase(file.extension().string());
  if (ext == ".bmp") {
    Result<raster::Image> bmp = raster::LoadPictureFile(file);
    if (bmp) return std::move(*bmp);
    return std::nullopt;
  }
  // Every extension other than .bmp is tried as JPEG. A LegacyError thrown on the way is
  // swallowed, so a damaged file ends in nullopt like a missing one.
  try {
    Result<image::cDIBSection> jpg = image::LoadJpegFile(file);
    if (jpg) return jpg->ToPicture();
  } catch (const vb::LegacyError&) {
  }
  return std::nullopt;
}

// The first file of the folder with that extension, in name order.
std::string FirstFileWith(const fs::path& folder, const std::string& ext) {
  std::vector<std::string> names;
  std::string wanted(".");
  wanted += vb::LCase(ext);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && vb::LCase(it->path().extension().string()) == wanted)
      names.push_back(name);
  }
  // The order is that of text, not of numbers: "10.jpg" comes before "2.jpg". A folder without a
  // match gives an empty name.
  std::sort(names.begin(), names.end());
  return names.empty() ? std::string() : names.front();
}

}  // namespace

// Fills the store from numbered files in the folder of the chosen file: first the views, then the
// photos if the settings ask for them. The chosen file gives only the folder and the extension;
// loading starts at number 0 whichever file was picked. A cancelled dialog sets AbortRequest to -1
// and leaves the store untouched.
void FittingCore::loadimages() {
  s_.shell.AbortRequest = 0;
  FileRequest request;
  request.title = "Select any file in the folder that contains the images";
  request.filter = "Images (*.jpg;*.bmp)|*.jpg;*.bmp";
  if (Result<fs::path> start = paths_.Resolve("\\data")) request.initial_folder = start->string();
  const std::optional<std::string> chosen = op_.ChooseFile(request);
  if (!chosen) {
    s_.shell.AbortRequest = -1;
    return;
  }
  const fs::path picked = PathLayer::FromDialog(*chosen);
  const fs::path folder = picked.parent_path();
  // As the file dialog left it: the images' folder is the current folder.
  (void)paths_.ChDir(folder.string());
  ImageFolder = folder.string() + "/";
  const std::string ext = vb::Right(picked.filename().string(), 3);
  ImageFileName = FirstFileWith(folder, ext);
  PictureSlots& store = host_.Pictures();

  // Loads first..last until a file is missing; the number of the picture
  // that ended it (last + 1 after a full pass), or nullopt on a stop.
  auto loadRange = [&](int first, int last) -> std::optional<int> {
    host_.SetProgressRange(0, last - first + 1);
    host_.ShowProgress(true);
    host_.FocusMainWindow();
    int i = first;
    for (; i <= last; ++i) {
      host_.PumpEvents();
      // PumpEvents can run a handler that sets AbortRequest, so the flag is tested after each
      // pump, before the next file is read.
      if (s_.shell.AbortRequest != 0) return std::nullopt;
      const std::optional<fs::path> file = paths_.Find(ImageFolder + std::to_string(i) + "." + ext);
      std::optional<raster::Image> picture = file ? ReadPicture(*file) : std::nullopt;
      // The first gap ends the range: with 0..41 present and 42 missing, the result is 42, even if
      // 43 exists.
      if (!picture) break;
      store.Set(i, std::move(*picture));
      host_.SetProgress(i - first);
      host_.PumpEvents();
      if (s_.shell.AbortRequest != 0) return std::nullopt;
    }
    return i;
  };
  auto finish = [&](int count) {
    host_.ShowProgress(false);
    ShowStatus(std::to_string(count) + " pictures loaded from " + ImageFolder);
  };

  const std::optional<int> ended = loadRange(0, kLastView);
  if (!ended) {
    // A stop installs nothing: no series is ready and no view of an older
    // stone is left beside the new ones.
    s_.acq.ImageSeriesReady = false;
    // Clears the whole view range, including slots this load never reached, so old and new
    // pictures cannot mix.
    for (int k = 0; k <= kLastView; ++k) store.Clear(k);
    finish(0);
    return;
  }
  // Views this load did not reach must not stay from an earlier series.
  for (int k = *ended; k <= kLastView; ++k) store.Clear(k);
  // The result is the first number not loaded, so from 0 it is also the count. 80 passes, since
  // views 0..79 are all there, and so does 81, when the extra view 80 exists. 79 or less is a
  // short series.
  if (*ended < kLastView) {  // the turn's 80 views are 0..79
    s_.acq.ImageSeriesReady = false;
    if (*ended < 79) s_.shell.AbortRequest = -1;
    finish(*ended);
    return;
  }
  s_.acq.ImageSeriesReady = true;
  s_.shell.PhotoMode = 1;
  host_.StopAngleTimer();
  host_.SetPhotomodeChecked(true);
  s_.shell.FrameFrozen = 1;
  if (const raster::Image* first = store.Get(0)) host_.ShowInMainPicture(*first);
  host_.ShowProgress(false);
  // The old rough does not belong to the new pictures. The fitter is given null as well, or it
  // would go on with the earlier rough.
  rough_.reset();
  if (fitter_) fitter_->SetRough(nullptr);
  int count = *ended;
  if (s_.shell.settings.WithRealPhotos == 1) {
    const std::optional<int> photos = loadRange(kFirstPhoto, kLastPhoto);
    if (!photos) {
      // A stop here drops the photos only; the views stay loaded and the series stays ready.
      for (int k = kFirstPhoto; k <= kLastPhoto; ++k) store.Clear(k);
      finish(count);
      return;
    }
    for (int k = *photos; k <= kLastPhoto; ++k) store.Clear(k);
    // The photo range starts at 81, so its end number is not a count: photos 81..120 end at 121
    // and add 40.
    count += *photos - kFirstPhoto;
    host_.SetPhotomodeChecked(true);
    if (const raster::Image* first = store.Get(0)) host_.ShowInMainPicture(*first);
  }
  finish(count);
}

// ---------------------------------------------------------------- creation

namespace {

// What the creation shows on the main window and this window's picture.
class CreationHost : public RoughCreationHost {
 public:
  CreationHost(SharedState& s, FitWindowHost& host, raster::PictureBox& pic, int32_t imageHeight)
      : s_(s), host_(host), pic_(pic), h_(imageHeight) {}
  void ShowProgress(bool visible) override { host_.ShowProgress(visible); }
  void SetProgressMax(double max) override { host_.SetProgressRange(0, max); }
  void SetProgress(double value) override { host_.SetProgress(value); }
  void SetStatus(std::string_view text) override { host_.SetMainStatus(std::string(text)); }
  void PumpEvents() override { host_.PumpEvents(); }
  bool AbortRequested() override { return s_.shell.AbortRequest != 0; }
  void ClearAbort() override { s_.shell.AbortRequest = 0; }
  // A height of zero or less falls back to the one given at construction. A height of 480 makes
  // mid -240, which is added to both ends of each line.
  void ShowSlice(const clsSlice& slice, int32_t imageHeight) override {
    // Heights count from the middle row; the picture's top is 0 here.
    const float mid = -static_cast<float>(imageHeight > 0 ? imageHeight : h_) / 2;
    slice.Draw([this, mid](float x1, float y1, float x2, float y2) { pic_.Line(x1, mid + y1, x2, mid + y2); });
  }

 private:
  SharedState& s_;
  FitWindowHost& host_;
  raster::PictureBox& pic_;
  int32_t h_;
};

}  // namespace

// Builds the rough from the loaded views, then runs the quick fit and selects preset 6. Without a
// ready series or a picture in slot 0 it returns before the current rough is touched. The creation
// borrows the view's back buffer and sets the picture's origin to 0; both must be put back on
// every path after that, the stopped one included.
void FittingCore::InitCreate() {
  if (!s_.acq.ImageSeriesReady) return;
  s_.shell.AbortRequest = 0;
  for (int i = 0; i < 8; ++i) host_.SetSplitEntry(i, false, false);
  if (ImageFolder.empty()) ImageFolder = "C:\\data\\0";
  if (ImageFileName.empty()) ImageFileName = "0.jpg";
  PictureSlots& store = host_.Pictures();
  if (!store.Get(0)) return;

  raster::PictureBox& pic = view_.picDisplay();
  // Kept so that the origin can be restored once the slices are drawn.
  const float keptLeft = pic.ScaleLeft();
  const float keptTop = pic.ScaleTop();
  (void)pic.SetScaleLeft(0);
  (void)pic.SetScaleTop(0);
  // A current plan outside the slots falls back to slot 0, which keeps the plan array reads in
  // range.
  const int c = s_.CurrentPlan >= 0 && s_.CurrentPlan < PlanRecord::kSlots ? s_.CurrentPlan : 0;
  CreationBaseRow = static_cast<float>(s_.plan.BaseRow[static_cast<size_t>(c)]);
  pic.Cls();
  view_.AutoRedraw = false;
  linSetBase = false;
  fraCreateRough = false;
  ShowStatus("Loading from folder " + ImageFolder);

  BackBuffer& back = view_.backBuffer();
  RoughCreationInput input;
  // The pixels are moved, not copied, so the back buffer has no usable bits until they are moved
  // back after the creation.
  input.Buffer = std::move(back.Bits);
  input.BytesPerScanLine = back.Stride;
  input.ImageHeight = back.Height;
  input.ImageWidth = back.Width;
  input.SourceDir = ImageFolder;
  // Clamped before the cast, because converting a float beyond the int16_t range is undefined.
  // Halves go to the even row: 240.5 gives 240 and 241.5 gives 242.
  input.BasePosition = static_cast<int16_t>(std::clamp(vb::RoundHalfEven(CreationBaseRow), -32768.0f, 32767.0f));
  input.ShowSlices = true;
  input.EdgePrecision = static_cast<int16_t>(scrResolution.Value);
  input.PlaneHeight = static_cast<int16_t>(scrPlaneHt.Value);
  input.DarkBGLimit = scrDarkBGCutoff.Value;
  input.LightBGLimit = scrLightBGCutoff.Value;
  input.HeightCorrection = s_.shell.calibration.HeightCorrection;
  input.HeightAllowance = s_.shell.settings.HeightAllowance;
  input.PlanDiameter = s_.plan.Diameter[static_cast<size_t>(c)];
  // The stored views as 24-bit rows; one scratch picture at a time.
  std::vector<uint8_t> scratch;
  input.View = [&store, &scratch](int slot) -> std::optional<BgrPicture> {
    const raster::Image* img = store.Get(slot);
    if (!img) return std::nullopt;
    const int32_t w = img->Width(), h = img->Height();
    // Rows are packed without padding: a width of 101 gives 303 bytes, not 304 as in a bitmap with
    // rows aligned to four bytes.
    const int32_t stride = 3 * w;
    scratch.resize(static_cast<size_t>(stride) * static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y) {
      const raster::Colour* row = img->Row(y);
      uint8_t* out = scratch.data() + static_cast<size_t>(y) * stride;
      for (int32_t x = 0; x < w; ++x) {
        const raster::Colour px = row[x];
        // The high colour byte goes first: 0x112233 is written as 11, 22, 33.
        out[3 * x] = static_cast<uint8_t>(px >> 16);
        out[3 * x + 1] = static_cast<uint8_t>(px >> 8);
        out[3 * x + 2] = static_cast<uint8_t>(px);
      }
    }
    return BgrPicture{scratch, w, h, stride};
  };

  CreationHost creationHost(s_, host_, pic, back.Height);
  ImageCreateRoutines routines;
  const RoughCreationResult result = routines.CreateRoughFromImages(input, creationHost);
  // Done before the stop check below, so the view gets its buffer back on either outcome. The
  // resize makes the length match stride times height whatever the creation left in the vector.
  back.Bits = std::move(input.Buffer);
  back.Bits.resize(static_cast<size_t>(back.Stride) * static_cast<size_t>(back.Height));
  s_.acq.ActualHeight = result.ActualHeight;

  // A stop counts whether it shows in the shared flag or in the outcome, and a rough that was
  // finished anyway is dropped.
  if (s_.shell.AbortRequest != 0 || result.Outcome == RoughOutcome::Aborted) {
    rough_.reset();
    if (fitter_) fitter_->SetRough(nullptr);
    (void)pic.SetScaleLeft(keptLeft);
    (void)pic.SetScaleTop(keptTop);
    return;
  }
  rough_ = result.CreatedRough;
  if (rough_) {
    rough_->SourceDir = ImageFolder;
    NewRough();
  } else {
    // No rough came out, so the fitter must not keep the previous one; the status line gives the
    // reason.
    if (fitter_) fitter_->SetRough(nullptr);
    ShowStatus(result.Reason());
  }
  (void)pic.SetScaleLeft(keptLeft);
  (void)pic.SetScaleTop(keptTop);
  host_.SetMainStatus(" .... Finding Quick Fit ... ");
  // Reached after a creation without a rough too; only a stop skips the fit and the preset.
  cmdQuickFit_Click();
  optPreset_Click(6);
}

void FittingCore::cmdCreateGo_Click() {
  s_.shell.AbortRequest = 0;
  InitCreate();
}

// InitCreate clears AbortRequest itself, so a stopped or short view load holds the creation back
// through ImageSeriesReady, not through the stop flag.
void FittingCore::LoadImagesAndCreate() {
  s_.shell.AbortRequest = 0;
  loadimages();
  InitCreate();
}

}  // namespace dorva::fitting
