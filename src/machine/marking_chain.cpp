// The marking path over the files: "abc4.txt" (or "plane1.osf") through
// the angle table into "abc1.txt", "abc3.txt" and "abc.txt". The three are
// written beside their targets first and renamed only when all are
// written; a failure keeps the old ordered and closed paths and leaves the
// old polar path only as "abc.txt.bak", so MARK never follows a stone
// marked before.
#include <filesystem>
#include <system_error>

#include "machine/marking_machine.h"
#include "machine/path_table.h"
#include "machine/run_scope.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/step_guard.h"

namespace dorva::machine {

namespace fs = std::filesystem;

namespace {

// The marking mesh (mesh 3) is vertex block 2 of the plan-mesh layout:
// VertexPool entries 317 .. 1316, point k at 316 + k.
constexpr std::size_t kMarkingMeshPoints = 1000;
constexpr std::size_t kMarkingMeshBase = 316;

std::string Bytes(const vb::Bytes& data) { return std::string(reinterpret_cast<const char*>(data.data()), data.size()); }

}  // namespace

bool MarkingMachine::WritePathFiles(const std::vector<std::pair<std::string, std::string>>& files,
                                    const char* stale_on_failure) {
  std::vector<std::pair<fs::path, fs::path>> written;  // new file, target
  auto drop_new = [&] {
    std::error_code ec;
    for (const auto& w : written) fs::remove(w.first, ec);
  };
  auto fail = [&](const std::string& name, const std::string& why) {
    drop_new();
    std::string kept = "The earlier files are kept.";
    // An old path left to mark must not be taken for this stone's.
    if (stale_on_failure) {
      if (auto stale = paths_.Resolve(stale_on_failure)) {
        std::error_code ec;
        if (fs::exists(*stale, ec)) {
          fs::rename(*stale, stale->string() + ".bak", ec);
          if (!ec) kept += " The earlier path to mark is kept only as " + stale->filename().string() + ".bak.";
        }
      }
    }
    op_.Tell("The marking path could not be written to " + name + ": " + why + "\r\n" + kept, "Marking path",
             Icon::Critical);
    return false;
  };
  AtomicWriteOptions options;
  options.write = write_;
  // Path files are made again from the cut line at a click, and MARK reads
  // one whole before anything moves: they need no flush to the disk.
  options.sync = false;
  for (const auto& [name, bytes] : files) {
    Result<fs::path> target = paths_.Resolve(name);
    if (!target) return fail(name, target.error().message);
    const fs::path fresh = target->string() + ".new";
    if (Status s = WriteFileAtomic(fresh, bytes, options); !s) return fail(target->string(), s.error().message);
    written.emplace_back(fresh, *target);
  }
  for (const auto& [fresh, target] : written) {
    std::error_code ec;
    fs::rename(fresh, target, ec);
    if (ec) return fail(target.string(), ec.message());
  }
  return true;
}

Result<std::vector<AngledPoint>> MarkingMachine::OrderInTable(const std::vector<AngledPoint>& rows,
                                                              const std::string& after) {
  Result<fs::path> database = paths_.Resolve(kPathDatabase);
  Result<std::vector<AngledPoint>> ordered =
      database ? OrderThroughTable(*database, rows) : Result<std::vector<AngledPoint>>(database.error());
  if (!ordered)
    op_.Tell("The path points could not be ordered in db1.mdb: " + ordered.error().message + after, "Marking path",
             Icon::Critical);
  return ordered;
}

bool MarkingMachine::FinishPath(const PointList& ordered_um) {
  Result<PointList> closed = InterpolatePath(ordered_um, s_.machine.PathStepLimit);
  if (!closed) {
    op_.Tell(closed.error().message, "Marking path", Icon::Exclamation);
    return false;
  }
  return WritePathFiles({{kOrderedPathFile, PointListText(ordered_um)},
                         {kClosedPathFile, PointListText(*closed)},
                         {kPolarPathFile, PointListText(PathToPolar(*closed))}},
                        kPolarPathFile);
}

bool MarkingMachine::PrepareMarkingPath() {
  if (Running()) return false;
  Run run(*this);
  host_.SetMarkingMessage("");
  const double ppm = s_.shell.calibration.PixelsPerMm;
  if (ppm == 0) return false;
  Result<fs::path> cut_file = paths_.Resolve(kCutLineFile);
  std::error_code ec;
  if (!cut_file || !fs::is_regular_file(*cut_file, ec)) {
    op_.Tell(kFileNotFound);
    return false;
  }
  Result<vb::Bytes> data = vb::ReadWholeFile(*cut_file);
  if (!data) {
    op_.Tell(kFileNotFound);
    return false;
  }
  Result<PointList> cut = data->size() < 10 ? Result<PointList>(Fail("too short")) : ParsePointList(Bytes(*data));
  if (!cut || cut->empty()) {
    op_.Tell(kFileNotProper);
    return false;
  }
  Result<std::vector<AngledPoint>> ordered = OrderInTable(AnglesAboutCentre(*cut), "\r\nNo path file was changed.");
  if (!ordered) return false;
  // The 3D view shows the points in path order.
  std::vector<Vec3>& pool = s_.viewer3d.VertexPool;
  for (std::size_t k = 0; k < ordered->size() && k < kMarkingMeshPoints; ++k) {
    const AngledPoint& p = (*ordered)[k];
    if (kMarkingMeshBase + k + 1 < pool.size())
      pool[kMarkingMeshBase + k + 1] = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
  }
  if (!FinishPath(MicronPoints(*ordered, ppm))) return false;
  host_.SetMarkingMessage(kOrderingOver);
  return true;
}

bool MarkingMachine::ImportSawingLines() {
  if (Running()) return false;
  Run run(*this);
  Result<fs::path> file = paths_.Resolve(kSawingLineFile);
  Result<vb::Bytes> data = file ? vb::ReadWholeFile(*file) : Result<vb::Bytes>(file.error());
  if (!data) {
    op_.Tell(kFileNotFound);
    return false;
  }
  return FinishPath(SawingLinePoints(Bytes(*data)));
}

bool MarkingMachine::OrderPathToPolarList() {
  if (Running()) return false;
  Run run(*this);
  Result<fs::path> file = paths_.Resolve(kClosedPathFile);
  Result<vb::Bytes> data = file ? vb::ReadWholeFile(*file) : Result<vb::Bytes>(file.error());
  if (!data) {
    op_.Tell(kFileNotFound);
    return false;
  }
  Result<PointList> path = ParsePointList(Bytes(*data));
  if (!path) {
    op_.Tell(kFileNotProper);
    return false;
  }
  Result<std::vector<AngledPoint>> ordered = OrderInTable(AnglesAboutAxis(*path), "");
  if (!ordered) return false;
  PointList rows;
  for (const AngledPoint& p : *ordered) rows.push_back({p.x, p.y, p.z});
  if (!WritePathFiles({{kAngleListFile, PointListText(rows)}, {kOrderedPolarFile, PointListText(WholePolar(rows))}},
                      kOrderedPolarFile))
    return false;
  op_.Tell(kOrderingOver);
  return true;
}

}  // namespace dorva::machine
