// The window's files: the rough object file "1.3dd" of the current folder,
// the shape file, the recent list, and what follows when a rough becomes
// current.
#include <algorithm>
#include <cmath>

#include "fitting/window/fitting_core.h"
#include "platform/runtime/vb_text.h"

namespace dorva::fitting {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) { return vb::LCase(s); }

}  // namespace

std::optional<fs::path> FittingCore::CurrentFolderFile(std::string_view name) const { return paths_.Find(name); }

// Replaces rough_ only after a complete read and tells the operator about a failure itself, so
// callers just return on false. On success they must go on to NewRough, which brings the window,
// the results and the fitter over to the new object.
bool FittingCore::LoadRoughFile(const fs::path& path) {
  // Into a new object: the current rough and its results stay until the
  // file has been read whole.
  auto loaded = std::make_shared<clsObject>();
  const Status s = loaded->LoadFromFile(path);
  if (!s) {
    s_.shell.AbortRequest = -1;
    op_.Tell("The rough object file " + path.string() + " could not be read:\n" + s.error().message, Caption,
             Icon::Exclamation);
    return false;
  }
  rough_ = std::move(loaded);
  return true;
}

bool FittingCore::LoadShapeFile(const fs::path& path) {
  auto loaded = std::make_shared<clsPreDefObject>(s_);
  ShapeFileFault fault;
  const Status s = loaded->LoadFromFile(path, &fault);
  if (!s) {
    // The fault's own text is preferred when the loader filled in a code; otherwise the general
    // status message is shown.
    op_.Tell("The shape file could not be read:\n" + (fault.code ? fault.Text() : s.error().message), Caption,
             Icon::Exclamation);
    return false;
  }
  shape_ = std::move(loaded);
  return true;
}

// Unlike MNUDIR_Click, this also switches to photo mode and stops the angle timer, but only after
// a good read. A missing file ends it silently, and a failed one leaves the mode and the timer as
// they were.
void FittingCore::mnuOpen_Click() {
  const std::optional<fs::path> file = CurrentFolderFile("1.3dd");
  if (!file) return;
  if (!LoadRoughFile(*file)) return;
  AddRecentFile(file->string());
  NewRough();
  host_.SetPhotomodeChecked(true);
  s_.shell.PhotoMode = 1;
  host_.StopAngleTimer();
  s_.acq.ShownFrameAngle = -1;
}

void FittingCore::MNUDIR_Click() {
  const std::optional<fs::path> file = CurrentFolderFile("1.3DD");
  if (!file) return;
  if (!LoadRoughFile(*file)) return;
  AddRecentFile(file->string());
  NewRough();
}

void FittingCore::mnuSaveAs_Click() {
  if (!rough_) return;
  // The texts are taken from the boxes here too, so a save does not depend on the LostFocus
  // handlers having run.
  rough_->ObjectName = txtObjDesc;
  rough_->Comments = txtObjComments;
  const std::optional<fs::path> existing = CurrentFolderFile("1.3dd");
  // A file that was found is written under the path it was found by; the fixed name serves only
  // when there is none yet.
  fs::path target = existing ? *existing : paths_.current_folder() / "1.3dd";
  // The old file is kept as "1.3dd.bak"; a failed save leaves it as it was.
  const Status s = rough_->SaveToFile(target, RoughSaveOptions);
  if (!s) {
    op_.Tell("The rough could not be saved as " + target.string() + ":\n" + s.error().message, Caption,
             Icon::Exclamation);
    return;
  }
  AddRecentFile(target.string());
}

void FittingCore::mnuSaveShape_Click() {
  if (!shape_) {
    op_.Tell("Nothing to save - create a shape first.");
    return;
  }
  FileRequest request;
  request.save = true;
  request.title = "Save Shape as ...";
  request.filter = "Shape file (*.shp)|*.shp";
  const std::optional<std::string> chosen = op_.ChooseFile(request);
  if (!chosen || chosen->empty()) return;
  fs::path path = PathLayer::FromDialog(*chosen);
  // Only a name with no extension gets one: "ring" becomes "ring.shp", but "ring.v2" stays as it
  // is.
  if (!path.has_extension()) path += ".shp";
  const Status s = shape_->SaveToFile(path);
  if (!s) {
    op_.Tell("The shape could not be saved as " + path.string() + ":\n" + s.error().message, Caption,
             Icon::Exclamation);
    return;
  }
  AddRecentFile(path.string());
}

void FittingCore::mnuRecent_Click(int index) {
  if (index < 0 || index >= static_cast<int>(recent_.size())) return;
  // A copy, not a reference: AddRecentFile takes its argument by reference and erases the equal
  // entry from recent_, which would change the text under it.
  const std::string path = recent_[static_cast<size_t>(index)];
  std::error_code ec;
  // The error_code form reports a bad path as false instead of throwing. The entry stays in the
  // list after the beep.
  if (!fs::is_regular_file(path, ec)) {
    host_.Beep();
    return;
  }
  // The last three characters without the dot, in lower case, so "A.SHP" counts as a shape. Any
  // other ending does nothing.
  const std::string ending = Lower(vb::Right(path, 3));
  if (ending == "3dd") {
    if (!LoadRoughFile(path)) return;
    AddRecentFile(path);
    NewRough();
  } else if (ending == "shp") {
    if (!LoadShapeFile(path)) return;
    AddRecentFile(path);
    ShowShapeParameters();
    Init_Shape();
  }
}

// Moves the path to the front without a duplicate: a, b, c with c opened again becomes c, a, b.
// The comparison is exact, so two spellings of one file make two entries. The argument must not
// refer to an element of recent_.
void FittingCore::AddRecentFile(const std::string& path) {
  recent_.erase(std::remove(recent_.begin(), recent_.end(), path), recent_.end());
  recent_.insert(recent_.begin(), path);
  while (recent_.size() > static_cast<size_t>(kRecentMax)) recent_.pop_back();
  ShowRecentFiles();
}

void FittingCore::ShowRecentFiles() {
  for (size_t k = 0; k < recent_.size() && k < static_cast<size_t>(kRecentMax); ++k) {
    MenuEntryModel& m = mnuRecent[k];
    m.Visible = true;
    m.Caption = RecentKey(static_cast<int>(k) + 1);
    m.Caption += ". ";
    m.Caption += recent_[k];
  }
}

// ---------------------------------------------------------------- a new rough

void FittingCore::NewRough() {
  results_->NewRough();
  host_.SetCutLineVisible(false);
  if (host_.OutlinesVisible()) Draw3D();
  mnuSaveAs.Enabled = true;
  // Entry 7 is cleared along with the rest before Init_Rough asks about it; that is what makes the
  // new rough the OriginalRough there.
  for (int i = 0; i < 8; ++i) host_.SetSplitEntry(i, false, false);
  Init_Rough();
}

void FittingCore::ShowRoughWeight() {
  if (!rough_) return;
  lblWeight = vb::Format(rough_->Weight(), "##0.###");
  lblSFObjWeight = lblWeight;
  // The weight is read back from the label, so the record holds the shown three decimals: 1.23456
  // is stored as 1.235.
  s_.records.RoughWeight = static_cast<float>(vb::Val(lblSFObjWeight));
  host_.SetEntryRoughWeight(vb::CStr(s_.records.RoughWeight));
}

void FittingCore::Init_Rough() {
  if (!rough_) return;
  // The rough takes the reciprocal, millimetres per pixel: 50 pixels per mm gives 0.02. With no
  // calibration the rough keeps its own value, as it does its density when the box holds no
  // positive number.
  if (s_.shell.calibration.PixelsPerMm != 0)
    rough_->calibration = static_cast<float>(1 / s_.shell.calibration.PixelsPerMm);
  const double density = vb::Val(txtDensity);
  if (density > 0) rough_->Density = static_cast<float>(density);
  UseRough();
  ShowFrames(1);
  lblFileName = rough_->Filename();
  lblLoadedFrom = rough_->SourceDir;
  txtObjDesc = rough_->ObjectName;
  txtObjComments = rough_->Comments;
  ShowRoughWeight();
  cmdQuickFitEnabled = true;
  cmdPosFitEnabled = true;
  // With entry 7 enabled an original is already on record, and OriginalRough and its captions
  // stay. This block needs ShowRoughWeight to have run, as it reads RoughWeight.
  if (!host_.SplitEntryEnabled(7)) {
    OriginalRough = rough_;
    const float w = s_.records.RoughWeight;
    host_.SetSplitCaption(7, "&Original= " + vb::CStr(w) + " Crt");
    host_.SetToolbarLabel3(vb::Format(w, "0.000") + "C");
    host_.SetToolbarLabel1(0, vb::Format(w, "0.000") + "C");
    host_.SetToolbarLabel1(1, "0.000C");
  }
  StatusBar1["YIELD"].Visible = true;
  ShowYield();
}

void FittingCore::UseRough() {
  const int planes = rough_ ? static_cast<int>(rough_->Planes().size()) : 0;
  scrY.Min = 0;
  scrY.Max = planes;
  // Set clamps to the range just given, so a rough without planes, or no rough at all, ends at 0
  // rather than 1.
  scrY.Set(1);
  if (fitter_) fitter_->SetRough(rough_);
}

void FittingCore::txtObjDesc_LostFocus() {
  if (rough_) rough_->ObjectName = txtObjDesc;
}

void FittingCore::txtObjComments_LostFocus() {
  if (rough_) rough_->Comments = txtObjComments;
}

void FittingCore::scrPlaneNo_Change() {
  if (!rough_) return;
  const int n = scrPlaneNo.Value;
  // The bar counts planes from 1 and the list from 0. Position 0 or one past the end leaves the
  // old text standing.
  if (n < 1 || n > static_cast<int>(rough_->Planes().size())) return;
  // The cast cuts the fraction off towards zero: 12.9 shows as 12 and -12.9 as -12.
  lblText = "Plane at: " + vb::CStr(static_cast<int64_t>(rough_->Planes()[static_cast<size_t>(n - 1)]->Y()));
}

void FittingCore::ShowFitPlacement() {
  // Runs even when there is no shape; only the placement figures below need one.
  ShowFrames(16);
  if (!shape_) return;
  lblFitShX = vb::Format(shape_->ShiftX(), "###");
  lblFitShY = vb::Format(shape_->ShiftY(), "###");
  lblFitShZ = vb::Format(shape_->ShiftZ(), "###");
  lblFitRotX = vb::Format(shape_->RotationX(), "##0");
  lblFitRotY = vb::Format(shape_->RotationY(), "##0");
  lblFitRotZ = vb::Format(shape_->RotationZ(), "##0");
}

}  // namespace dorva::fitting
