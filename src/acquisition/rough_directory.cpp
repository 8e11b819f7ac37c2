/*
 * Saves one rough's pictures, object and fit results as a folder of numbered files, and loads them
 * back. A save fills a staging folder first, then renames it into place or moves its files over
 * those of an existing folder. A load makes the chosen folder current, opens the rough there and
 * reads the records in number order. The host does the work on plans and windows, passing records
 * through the shared state. AbortRequest, also in the shared state, is the stop signal that both
 * directions test between steps.
 */
#include "acquisition/rough_directory.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <vector>
#include <system_error>
#include <unistd.h>

#include "platform/image/jpeg_file.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/vb_text.h"

namespace dorva::acquisition {

namespace fs = std::filesystem;

namespace {

constexpr int kJpegQualityOfSeries = 90;
constexpr int kSlotFieldOffset = 32, kFieldBytes = 8;

// The whole file name must match, in either case: "12.JPG" is a series file, "a12.jpg" is not.
bool NameMatches(const fs::path& name, const char* pattern) {
  return std::regex_match(name.filename().string(), std::regex(pattern, std::regex::icase));
}

std::string Stopped() { return "the operation was stopped."; }

}  // namespace

bool IsSeriesFile(const fs::path& name) { return NameMatches(name, R"([0-9]+\.jpg)"); }
bool IsResultFile(const fs::path& name) { return NameMatches(name, R"([0-9]+\.dat)"); }
bool IsRoughObjectFile(const fs::path& name) { return NameMatches(name, R"(1\.3dd)"); }

// Each entry is selected, restored into the plan and built into StoneRecordOut, in that order,
// since the record is made from the current plan. A stop ends the loop but still returns success,
// so the caller has to test AbortRequest itself.
Status WriteFitResults(SharedState& s, RoughDirectoryHost& host, const fs::path& folder) {
  host.ShowStatus(kSavingData);
  host.FocusMainWindow();
  Status written = Success();
  const int count = host.ResultCount();
  for (int i = 0; i < count; ++i) {
    host.SelectResult(i);
    host.RestoreResult();
    host.BuildStoneRecord();
    std::string record = s.records.StoneRecordOut;
    // Pads or cuts to the exact record length; LoadFitResults refuses a file shorter than this.
    record.resize(kStoneRecordBytes, ' ');
    const fs::path file = folder / (std::to_string(i + 1) + ".dat");
    if (Status w = WriteFileAtomic(file, record); !w) {
      written = Fail(file.string() + ": " + w.error().message, w.error().code);
      break;
    }
    host.PumpEvents();
    if (s.shell.AbortRequest != 0) break;
  }
  // Runs after a failure or a stop too, so the plan does not stay on whichever entry the loop
  // reached.
  s.CurrentPlan = 0;
  if (count > 0) {
    host.SelectResult(0);
    host.RestoreResult();
  }
  host.ShowStatus("");
  return written;
}

Status RoughDirectory::WriteSeries(const fs::path& folder) {
  auto& a = s_.acq;
  const int n = a.SeriesLength;
  host_.ShowProgressBar(n + 2, 1);
  auto pass = [&](int first, int last, int progress_offset) -> Status {
    for (int slot = first; slot <= last; ++slot) {
      // An empty slot writes no file, but the progress bar still moves on.
      if (const raster::Image* picture = store_.Get(slot)) {
        dib_.CreateFromPicture(*picture);
        const fs::path file = folder / (std::to_string(slot) + ".jpg");
        Status w = Success();
        // The library's exception becomes a Status here, so that Save gets to remove its staging
        // folder.
        try {
          w = image::WriteJpegFile(dib_, file, kJpegQualityOfSeries);
        } catch (const image::JpegLibraryError& e) {
          w = dorva::Fail(e.what());
        }
        if (!w) return dorva::Fail(file.string() + ": " + w.error().message, w.error().code);
      }
      host_.SetProgressBarValue(slot + progress_offset);
      host_.PumpEvents();
      if (s_.shell.AbortRequest != 0) return dorva::Fail(Stopped());
    }
    return Success();
  };
  // The offsets map both passes onto the same bar: slot 5 shows as 6 in the first pass, and photo
  // slot 85 shows as 5 in the second.
  Status written = pass(0, n, 1);
  if (written && s_.shell.settings.WithRealPhotos == 1) written = pass(kPhotoBase, n + 80, -80);
  host_.HideProgressBar();
  return written;
}

// This member hides the namespace's Fail inside the class, which is why the other methods write
// dorva::Fail when they build a Status.
void RoughDirectory::Fail(const fs::path& folder, const std::string& reason) {
  op_.Message({"Couldn't Complete the operation\n" + folder.string() + "\n" + reason, "Rough Directory", Buttons::Ok,
               Icon::Exclamation, 1});
}

void RoughDirectory::ShowRoughDirectoryDialog(int op) {
  // A stop left over from an earlier operation would otherwise end this one at its first test.
  s_.shell.AbortRequest = 0;
  if (op == 6) {
    op_.Tell(kDeleteHint);
  } else if (op >= 0 && op <= 2) {
    Save(op);
  } else if (op >= 3 && op <= 5) {
    Load(op);
  }
  host_.ShowStatus("");
  paths_.ChDirProgramFolder();
  host_.Repaint();
}

void RoughDirectory::Save(int op) {
  FileRequest request;
  request.save = true;
  request.filter = kRoughFilter;
  if (Result<fs::path> start = paths_.Resolve("\\data")) request.initial_folder = start->string();
  const std::optional<std::string> chosen = op_.ChooseFile(request);
  if (!chosen || chosen->empty()) return;
  const fs::path picked = PathLayer::FromDialog(*chosen);
  std::error_code ec;
  fs::path target;
  bool fresh = false;
  // Yes takes the picked path itself as the new folder's name; No takes the folder that holds the
  // picked file, so picking "R12/1.dat" overwrites in "R12".
  if (op_.Message({kCreateFolderQuestion, "New Folder", Buttons::YesNo, Icon::Critical, 1}) == Answer::Yes) {
    target = picked;
    fresh = true;
    if (fs::exists(target, ec)) {
      Fail(target, "A file or folder of this name exists already.");
      return;
    }
  } else {
    if (op_.Message({kOverwriteQuestion, "Overwrite", Buttons::YesNo, Icon::Critical, 1}) != Answer::Yes) return;
    target = picked.parent_path();
  }
  // A new folder needs only its parent to exist; an overwrite needs the target as well.
  if (!fs::is_directory(target.parent_path(), ec) || (!fresh && !fs::is_directory(target, ec))) {
    Fail(target, "The folder does not exist.");
    return;
  }
  // Beside the target, so the move in is a rename on the same file system.
  const fs::path staging =
      target.parent_path() / ("." + target.filename().string() + ".saving-" + std::to_string(::getpid()));
  // Clears a leftover of the same name, because create_directory also returns false when the
  // folder is already there.
  fs::remove_all(staging, ec);
  if (!fs::create_directory(staging, ec)) {
    Fail(target, "A temporary folder could not be made: " + ec.message());
    return;
  }
  (void)paths_.ChDir(staging.string());
  Status written = Success();
  if (op == 0 || op == 1) written = WriteSeries(staging);
  // SaveRough returns nothing, so AbortRequest is the only sign that it did not go through. It is
  // also given no folder, hence the change into staging before it.
  if (written && s_.shell.AbortRequest == 0 && (op == 0 || op == 2)) {
    host_.SaveRough();
    if (s_.shell.AbortRequest == 0) written = WriteFitResults(s_, host_, staging);
  }
  // Leaves the staging folder before it is renamed or removed.
  paths_.ChDirProgramFolder();
  // WriteFitResults reports a stop as success; without this line a half-written set would be moved
  // into the target.
  if (written && s_.shell.AbortRequest != 0) written = dorva::Fail(Stopped());
  if (!written) {
    fs::remove_all(staging, ec);
    Fail(target, written.error().message);
    return;
  }
  if (fresh) {
    fs::rename(staging, target, ec);
    if (ec) {
      fs::remove_all(staging, ec);
      Fail(target, "The folder could not be made: " + ec.message());
    }
    return;
  }
  const bool series = op == 0 || op == 1, data = op == 0 || op == 2;
  // Limits the cleanup to the kinds this op writes: saving images only (op 1) leaves the .dat
  // files and "1.3dd" alone.
  auto ours = [&](const fs::path& p) {
    return (series && IsSeriesFile(p)) || (data && (IsResultFile(p) || IsRoughObjectFile(p)));
  };
  // The names are gathered before the moves, as renaming empties the folder being listed, and they
  // are needed again to tell old files from new.
  std::set<std::string> written_names;
  for (const fs::directory_entry& e : fs::directory_iterator(staging, ec))
    written_names.insert(e.path().filename().string());
  std::string failed;
  for (const std::string& name : written_names) {
    fs::rename(staging / name, target / name, ec);
    if (ec && failed.empty()) failed = name + ": " + ec.message();
  }
  // Files of these kinds that this save did not write belong to another stone.
  std::vector<fs::path> stale;
  // With five old results and three new ones, "4.dat" and "5.dat" must go, or LoadFitResults would
  // read on into them. They are listed first and removed after, so the folder does not change
  // under the iterator.
  for (const fs::directory_entry& e : fs::directory_iterator(target, ec))
    if (e.is_regular_file() && ours(e.path()) && !written_names.count(e.path().filename().string()))
      stale.push_back(e.path());
  for (const fs::path& p : stale) fs::remove(p, ec);
  fs::remove_all(staging, ec);
  if (!failed.empty()) Fail(target, failed);
}

// Both routes must leave the current folder at the rough's folder, because OpenRough and the
// results are read from there. Op 4 ends after the images.
void RoughDirectory::Load(int op) {
  if (op == 3 || op == 4) {
    host_.LoadImages();
    if (op == 4 || s_.shell.AbortRequest != 0) return;
  } else {
    FileRequest request;
    request.title = kRoughDataTitle;
    request.filter = kRoughDataFilter;
    if (Result<fs::path> start = paths_.Resolve("\\data")) request.initial_folder = start->string();
    const std::optional<std::string> chosen = op_.ChooseFile(request);
    if (!chosen) {
      s_.shell.AbortRequest = -1;
      return;
    }
    if (!paths_.ChDir(PathLayer::FromDialog(*chosen).parent_path().string())) return;
  }
  host_.OpenRough();
  if (s_.shell.AbortRequest == 0) LoadFitResults(paths_.current_folder());
}

void RoughDirectory::LoadFitResults(fs::path folder) {
  s_.shell.AbortRequest = 0;
  host_.ShowStatus(kLoadingData);
  host_.ClearResults();
  host_.FocusMainWindow();
  for (int n = 1;; ++n) {
    const std::optional<fs::path> file = paths_.Find((folder / (std::to_string(n) + ".dat")).string());
    if (!file) break;  // the first gap ends the list
    Result<vb::Bytes> bytes = vb::ReadWholeFile(*file);
    // A longer file is accepted, but only its first kStoneRecordBytes are used. Results already
    // added stay in the list when a later file is refused.
    if (!bytes || bytes->size() < static_cast<std::size_t>(kStoneRecordBytes)) {
      op_.Tell("The fit result " + file->string() + " is not a whole stone record; the results after it were not read.",
               "Rough Directory", Icon::Exclamation);
      break;
    }
    std::string record(bytes->begin(), bytes->begin() + kStoneRecordBytes);
    const std::string field = vb::Trim(record.substr(kSlotFieldOffset, kFieldBytes));
    // Tested before unpacking, since the record itself names the plan slot it goes into. Eight
    // bytes holding "2" and blanks trim to slot 2; an empty field or "12" is refused.
    const bool whole = field.size() == 1 && field[0] >= '0' && field[0] <= '3';
    if (!whole) {
      op_.Tell("The fit result " + file->string() + " names the plan slot \"" + field +
                   "\", not 0 to 3; the results from it on were not read.",
               "Rough Directory", Icon::Exclamation);
      break;
    }
    s_.records.StoneRecordIn = std::move(record);
    s_.records.LoadPartial = 0;
    host_.UnpackStoneRecord();
    // ShapeRef and AddResult take no slot, so the current plan is set to the record's slot before
    // they run.
    s_.CurrentPlan = static_cast<int16_t>(field[0] - '0');
    host_.ShapeRef();
    float yield = 1;
    host_.AddResult(yield);
    host_.PumpEvents();
    if (s_.shell.AbortRequest != 0) break;
  }
  s_.CurrentPlan = 0;
  if (host_.ResultCount() > 0) {
    host_.SelectResult(0);
    host_.RestoreResult();
  }
  host_.ShowStatus("");
  paths_.ChDirProgramFolder();
  s_.viewer3d.RebuildAllPlans = 1;
  host_.Repaint();
}

}  // namespace dorva::acquisition
