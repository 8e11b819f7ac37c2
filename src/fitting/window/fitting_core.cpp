/*
 * Builds the fitting window's core and moves its state between the settings store, the control
 * boxes, the current plan and the fitter. The constructor makes the results store and wires the
 * controls; Load then creates the fitter, fills the boxes from the settings, and copies them into
 * the plan before the first shape is created. Two link objects turn callbacks from the fitter and
 * the results store into calls on the core and its host. Unload and the exit command write plan,
 * shape, boxes and recent files back as one batch. The plan and process flags live in the shared
 * state, so the order of the steps in Load matters.
 */
#include "fitting/window/fitting_core.h"

#include <cmath>

#include "fitting/cuts/cut_numbers.h"
#include "fitting/fit/best_diameters.h"
#include "fitting/fit/plan_shape.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::fitting {

// The fitter's view of the window. A separate object, because the shell's
// Refresh (redraw this window) and the fitter's Refresh (the system's
// refresh command) are different commands of the same name.
class FittingCore::FitterLink : public FitHost {
 public:
  // Keeps a reference to the core that owns it, so the link must not outlive the core.
  explicit FitterLink(FittingCore& core) : core_(core) {}
  void ShapeRef() override { core_.convertto_Click(); }
  void ShowShapeSize() override { core_.ShowShapeSize(); }
  void Refresh() override { core_.host_.HotKeyCommand(1, 0); }
  void PumpEvents() override { core_.host_.PumpEvents(); }
  void FocusMainWindow() override { core_.host_.FocusMainWindow(); }
  void ShowProgress(int32_t max) override {
    // The range is set before the bar appears, so it does not show up with the limits of an
    // earlier run.
    core_.host_.SetProgressRange(0, max);
    core_.host_.ShowProgress(true);
  }
  void SetProgress(int32_t value) override { core_.host_.SetProgress(value); }
  void HideProgress() override { core_.host_.ShowProgress(false); }
  void SetPlaneScroll(int32_t plane) override {
    const int before = core_.scrY.Value;
    core_.scrY.Set(plane);
    // Run by hand after Set, and just when the value has really changed, so a repeated plane
    // number causes no second update.
    if (core_.scrY.Value != before) core_.scrY_Change();
  }
  void Finished() override { core_.mobjFitter_Finished(); }
  void NoFit() override {
    // The run counts as finished even without a fit. Unlike mobjFitter_Finished, this leaves plan,
    // yield and results list alone.
    core_.s_.shell.FitFinished = true;
    core_.ShowStatus("No fit found");
  }

 private:
  FittingCore& core_;
};

// What restoring a results line asks of the window.
class FittingCore::ResultsLink : public ResultsHost {
 public:
  // Holds the core by reference, like FitterLink; the results store reaches the window through
  // this object.
  explicit ResultsLink(FittingCore& core) : core_(core) {}
  void ShapeRef() override { core_.convertto_Click(); }
  void SetSizeBox(float size) override { core_.SetSizeBox(size); }
  void ShowRotationBoxes(int16_t x, int16_t y, int16_t z) override {
    core_.scrShapeRotX.SetValue(x);
    core_.scrShapeRotY.SetValue(y);
    core_.scrShapeRotZ.SetValue(z);
  }
  void ShowShapeParameters() override { core_.ShowShapeParameters(); }
  void ShowShapeSize() override { core_.ShowShapeSize(); }
  void ReloadClassTables() override { core_.host_.ReloadClassTables(); }
  void ActivatePlanShape() override { core_.host_.ActivatePlanShape(); }
  void Refresh() override { core_.host_.HotKeyCommand(1, 0); }

 private:
  FittingCore& core_;
};

void FittingCore::MakeResults() {
  // The link is made first because the store is constructed with a reference to it.
  resultsLink_ = std::make_unique<ResultsLink>(*this);
  results_ = std::make_unique<FitResultsStore>(s_, *resultsLink_, op_);
}

FittingCore::FittingCore(SharedState& state, FitWindowHost& host, Operator& op, PathLayer& paths,
                         UserSettingsStore& store)
    : s_(state), host_(host), op_(op), paths_(paths), store_(store) {
  // Made here so that Load can hand it to the fitter. The fitter itself does not exist until Load,
  // which is why the handlers test fitter_ for null.
  link_ = std::make_unique<FitterLink>(*this);
  viewTransform_ = std::make_shared<clsTransformer>();
  MakeResults();
  BuildControls();
  ConnectControls();
}

// Defined here, where both nested link classes are complete; a unique_ptr cannot delete an
// incomplete type.
FittingCore::~FittingCore() = default;

void FittingCore::BuildControls() {
  for (int i = 0; i < kRecentMax; ++i) {
    // The index starts at 0 and the menu numbers at 1, so the first entry reads "1.".
    mnuRecent[static_cast<size_t>(i)] = {std::to_string(i + 1) + ".", false, true, false};
  }
  StatusBar1.Add("ROUGHOK", "Object loaded", false);
  StatusBar1.Add("ROUGHNOTOK", "No object loaded");
  StatusBar1.Add("SHAPEOK", "Shape Loaded", false);
  StatusBar1.Add("SHAPENOTOK", "");
  // ShowYield finds this panel by its key, so the key must stay the same in both places.
  StatusBar1.Add("YIELD", "% Yield in the current configuration", false);
  StatusBar1.Add("STATUS", "Status");
}

void FittingCore::ConnectControls() {
  // The fit options go to the fitter on every click.
  chkFitFindInit.OnClick = [this] {
    // A click before Load finds no fitter and is dropped; Load passes the state of the box on
    // later through HandFitOptions.
    if (fitter_) fitter_->FindInitialPosition = chkFitFindInit.Checked();
  };
  // One handler serves all these boxes, because HandFitOptions rebuilds both option masks from
  // scratch whichever box was clicked.
  for (CheckBoxModel* c : {&chkFitCourseRot, &chkFitFineRot, &chkFinalJog, &chkLockShiftX, &chkLockShiftY,
                           &chkLockShiftZ, &chkLockRotX, &chkLockRotY, &chkLockRotZ}) {
    c->OnClick = [this] { HandFitOptions(); };
  }
  // The two "Fit While Positioning" boxes follow each other; a box only
  // notifies on a real change, so the pair settles after one round.
  chkFitWhilePos.OnClick = [this] { chkPosFWP.SetValue(chkFitWhilePos.Value()); };
  chkPosFWP.OnClick = [this] { chkFitWhilePos.SetValue(chkPosFWP.Value()); };
  // The argument is the axis: 0 for X, 1 for Y, 2 for Z.
  scrShapeRotX.OnChange = [this] { RotationBoxChanged(0); };
  scrShapeRotY.OnChange = [this] { RotationBoxChanged(1); };
  scrShapeRotZ.OnChange = [this] { RotationBoxChanged(2); };
  cboShapeType.OnClick = [this] { cboShapeType_Click(); };
}

void FittingCore::SetFitOption(int index) {
  // Any other index is ignored, so a stray stored value leaves the present choice and the fitter's
  // options as they are.
  if (index != 0 && index != 1) return;
  optFitOption = index;
  HandFitOptions();
}

void FittingCore::HandFitOptions() {
  if (!fitter_) return;
  fitter_->FindInitialPosition = chkFitFindInit.Checked();
  // One bit per locked movement: shifts X, Y, Z are 1, 2, 4 and rotations X, Y, Z are 8, 16, 32.
  // Shift Y and rotation X locked together give 2 + 8 = 10.
  int32_t lock = 0;
  if (chkLockShiftX.Checked()) lock += 1;
  if (chkLockShiftY.Checked()) lock += 2;
  if (chkLockShiftZ.Checked()) lock += 4;
  if (chkLockRotX.Checked()) lock += 8;
  if (chkLockRotY.Checked()) lock += 16;
  if (chkLockRotZ.Checked()) lock += 32;
  fitter_->SetLockOptions(lock);
  // A second mask with its own bits: coarse and fine rotation with option 0 and the final jog give
  // 1 + 2 + 4 + 8 = 15. Option 1 has no bit of its own; it shows as the missing 4.
  int32_t fit = 0;
  if (chkFitCourseRot.Checked()) fit += 1;
  if (chkFitFineRot.Checked()) fit += 2;
  if (optFitOption == 0) fit += 4;
  if (chkFinalJog.Checked()) fit += 8;
  fitter_->SetFitOptions(fit);
}

// ---------------------------------------------------------------- Load

int FittingCore::WindowTwips(SettingsRecords& r, std::string_view key, int current) {
  const bool size = key == "Width" || key == "Height";
  // A size starts at 0, while a position may be negative, as for a window left of or above the
  // main screen.
  const double low = size ? 0 : -kPlaceLimit, high = size ? kSizeLimit : kPlaceLimit;
  const double v = vb::RoundHalfEven(r.Number(kWindowSection, key, current));
  if (v >= low && v <= high) return static_cast<int>(v);
  // The flag is shared by all four keys, so the operator is told once and later values out of
  // range are limited silently.
  if (!windowLimitTold_) {
    windowLimitTold_ = true;
    op_.Tell("\"" + store_.FileFor(r.app()).string() + "\", [" + std::string(kWindowSection) + "] " +
                 std::string(key) + "=" + r.Text(kWindowSection, key).value_or("") + " is outside " +
                 vb::CStr(static_cast<int64_t>(low)) + ".." + vb::CStr(static_cast<int64_t>(high)) +
                 " twips; the window is " + (size ? "sized" : "placed") + " within it.",
             Caption, Icon::Exclamation);
  }
  // A stored Width of -300, for example, comes back as 0.
  return static_cast<int>(std::clamp(v, low, high));
}

void FittingCore::Load() {
  if (loaded_) return;  // the window lives for the run: a second load changes nothing
  loaded_ = true;
  LoadProcessValues();
  const CalibrationValues& cal = s_.shell.calibration;
  const int32_t w = static_cast<int32_t>(vb::RoundHalfEven(cal.CaptureWidth));
  const int32_t h = static_cast<int32_t>(vb::RoundHalfEven(cal.CaptureHeight));
  // Created before any settings are read, since SetFitOption and the check boxes hand their values
  // straight to it.
  fitter_ = std::make_unique<clsFitter>(s_, *link_);
  // Held while boxes, plan and view are still being filled, and released just before the first
  // shape is created from the complete set.
  SuppressShapeChange = true;
  FillShapeList();
  {
    SettingsRecords r = Records();
    // Section 1 stands for the whole set: if it has no shape entry, the defaults are written first
    // and then read back like stored ones.
    if (!r.Has(ShapeDefaultSection(1), "Shape")) (void)WriteShapeDefaults(r);
    shapeDefaults_ = ReadShapeDefaults(r);
  }
  // F1..F12 give the plan its cut; a stored type outside 1..12 sends no key.
  if (ReadShapeSettings()) host_.HotKeyCommand(111 + s_.plan.ShapeType[0], 0);
  // Must follow the key command above, which gives the plan the cut's defaults; the stored values
  // in the boxes then replace them.
  PlanFromBoxes();
  ReadCreationAndFitSettings();
  ReadRecentFiles();
  // Hands over everything once more, because a box whose stored value equals its present one does
  // not notify.
  HandFitOptions();
  // The view gets its size before its scale. The scale puts the origin in the middle with y
  // upwards: a 640 x 480 capture runs from -320 to 320 across and from 240 at the top to -240 at
  // the bottom.
  view_.Init(w, h);
  (void)view_.picDisplay().Scale(-w / 2.0f, h / 2.0f, w / 2.0f, -h / 2.0f);
  // Used by FindBestDiameters, which does nothing while this model is missing.
  testModel_ = MakeDiameterTestModel(s_);
  testModel_->SetViewTransform(viewTransform_);
  {
    SettingsRecords r = Records();
    Width = WindowTwips(r, "Width", Width);
    Height = WindowTwips(r, "Height", Height);
  }
  // 8 contains none of the bits ShowFrames tests, so the settings, split and base-line parts are
  // hidden and split mode is ended.
  ShowFrames(8);
  SuppressShapeChange = false;
  cmdCrtShape_Click();
  optPreset_Click(6);
}

void FittingCore::LoadProcessValues() {
  s_.shell.AbortRequest = 0;
  // True because no search is running yet; Finished and NoFit set it again at the end of one.
  s_.shell.FitFinished = true;
  s_.acq.PhotoBank = 0;
  s_.shell.SideView = 1;
  s_.CurrentPlan = 0;
  s_.acq.ImageSeriesReady = false;
  s_.shell.EditMode = 1;
  // Radians per degree, pi / 180: 90 degrees become about 1.5708.
  s_.DegToRad = 0.017453292519943278;
}

void FittingCore::FillShapeList() {
  // Text and cut code for each entry. Two entries share code 21, so a code does not always lead
  // back to a single line of the list.
  static const std::pair<const char*, int> kCuts[] = {
      {"Bril", 1}, {"Marqs", 2}, {"Pear", 3},  {"Oval", 4},   {"Heart", 5},  {"Princ", 6},  {"Bugut", 7}, {"Emrld", 8},
      {"Tring", 9}, {"Radi", 10}, {"Tril", 11}, {"p001", 12}, {"Rectv", 21}, {"Planv", 21}, {"simp", 20},
  };
  // A list that already has entries is left alone, so a second call adds no duplicates.
  if (!cboShapeType.Items().empty()) return;
  for (const auto& [text, code] : kCuts) cboShapeType.AddItem(text, code);
}

bool FittingCore::ReadShapeSettings() {
  SettingsRecords r = Records();
  s_.CurrentPlan = 0;
  // No stored cut (a fresh store) or no cut code: the plan keeps its cut.
  const double type = vb::RoundHalfEven(r.Number(kShapeSection, "Type", 0));
  // The list's codes 20 and 21 fall outside this range, so a plan saved with one of them does not
  // get its cut back here. The result also tells Load whether to send the cut's key.
  const bool stored = type >= 1 && type <= 12;
  if (stored) s_.plan.ShapeType[0] = static_cast<int16_t>(type);
  txtRadius = r.NumberTextOr(kShapeSection, "Radius", "0");
  txtAspectRatio.SetValue(r.Number(kShapeSection, "AspectRatio", 1));
  txtTopAngle.SetValue(r.Number(kShapeSection, "TopAngle", 35));
  txtBottomAngle.SetValue(r.Number(kShapeSection, "BottomAngle", 41));
  txtGirdle.SetValue(r.Number(kShapeSection, "GirdleHt", 5));
  txtCrownHt.SetValue(r.Number(kShapeSection, "CrownHt", 15));
  txtTaper.SetValue(r.Number(kShapeSection, "Taper", 20));
  scrShapeRotX.SetValue(r.Number(kShapeSection, "RotX", 0));
  scrShapeRotY.SetValue(r.Number(kShapeSection, "RotY", 0));
  scrShapeRotZ.SetValue(r.Number(kShapeSection, "RotZ", 0));
  // The shifts are kept in StoredShift until PlanFromBoxes turns them into the plan's position.
  StoredShift[0] = RoundToInt16(r.Number(kShapeSection, "ShiftX", 0));
  StoredShift[1] = RoundToInt16(r.Number(kShapeSection, "ShiftY", 0));
  StoredShift[2] = RoundToInt16(r.Number(kShapeSection, "ShiftZ", 0));
  SetSizeBox(FiniteSingle(r.Number(kShapeSection, "Enlargement", 1)));
  return stored;
}

void FittingCore::PlanFromBoxes() {
  PlanRecord& p = s_.plan;
  const int c = s_.CurrentPlan;
  p.AspectRatio[c] = txtAspectRatio.Value();
  p.TopAngle[c] = FiniteSingle(txtTopAngle.Value());
  p.BottomAngle[c] = txtBottomAngle.Value();
  p.Girdle[c] = txtGirdle.Value();
  p.CrownHeight[c] = txtCrownHt.Value();
  p.TaperAngle[c] = txtTaper.Value();
  p.RotationX[c] = scrShapeRotX.Value();
  p.RotationZ[c] = scrShapeRotZ.Value();
  p.RotationY[c] = scrShapeRotY.Value();
  // Size and position from the stored size and shifts.
  clsPreDefObject placed(s_);
  // A temporary shape carries the stored size, shifts and rotations through the same conversion
  // ShowShapeSize uses, so both ways give the plan its position by one rule. shape_ cannot serve
  // here, as Load creates the shape later.
  placed.SetShapeType(p.ShapeType[c]);
  placed.SetEnlargement(static_cast<float>(scrEnlarge.Value()));
  placed.SetShiftX(StoredShift[0]);
  placed.SetShiftY(StoredShift[1]);
  placed.SetShiftZ(StoredShift[2]);
  placed.SetRotationX(RoundToInt16(p.RotationX[c]));
  placed.SetRotationY(RoundToInt16(p.RotationY[c]));
  placed.SetRotationZ(RoundToInt16(p.RotationZ[c]));
  ShapeToPlanPlacement(s_, placed);
  // Copied after the conversion, so TopX takes the SideX that stands then.
  p.TopX[c] = p.SideX[c];
}

void FittingCore::ReadCreationAndFitSettings() {
  SettingsRecords r = Records();
  auto whole = [&](std::string_view section, std::string_view key, double def) {
    // Limited to plus or minus 1e9 before the cast, because converting a double beyond the range
    // of int is undefined.
    return static_cast<int>(std::clamp(vb::RoundHalfEven(r.Number(section, key, def)), -1e9, 1e9));
  };
  auto check = [&](std::string_view key, int def) {
    const int v = whole(kFitSection, key, def);
    // Only the check box states 1 and 2 are accepted; anything else, such as 7 or -1, counts as
    // unchecked.
    return v == 1 ? 1 : v == 2 ? 2 : 0;
  };
  scrResolution.Set(whole(kCreationSection, "Resolution", 1));
  scrPlaneHt.Set(whole(kCreationSection, "PlaneHeight", 5));
  mnusetbase.Checked = r.Boolean(kCreationSection, "SetBase", true);
  chkFitWhilePos.SetValue(check("FitWhilePositioning", 1));
  // Set directly as well, so the pair agrees even if the first box kept its value and sent no
  // notification.
  chkPosFWP.SetValue(chkFitWhilePos.Value());
  txtDensity = r.NumberTextOr(kCreationSection, "Density", kFreshDensity);
  chkFitCourseRot.SetValue(check("CourseRotFit", 1));
  chkFitFineRot.SetValue(check("FineRotFit", 1));
  chkFitFindInit.SetValue(check("FindInitFit", 1));
  scrLightBGCutoff.Set(whole(kCreationSection, "LightBGCutoff", 64));
  scrDarkBGCutoff.Set(whole(kCreationSection, "DarkBGCutoff", 32));
  // This already hands the fitter a full set of options although the lock boxes below are not read
  // yet; their own clicks and the final HandFitOptions in Load complete it.
  SetFitOption(whole(kFitSection, "FitOption", 0));
  chkLockRotX.SetValue(check("LockRotX", 0));
  chkLockRotY.SetValue(check("LockRotY", 0));
  chkLockRotZ.SetValue(check("LockRotZ", 0));
  chkLockShiftX.SetValue(check("LockShiftX", 0));
  chkLockShiftY.SetValue(check("LockShiftY", 0));
  chkLockShiftZ.SetValue(check("LockShiftZ", 0));
  chkFinalJog.SetValue(check("FinalJog", 1));
}

void FittingCore::ReadRecentFiles() {
  SettingsRecords r = Records();
  recent_.clear();
  for (int k = 1; k <= kRecentMax; ++k) {
    const std::optional<std::string> path = r.Text(kRecentSection, RecentKey(k));
    // Empty and missing keys are skipped and the rest moves up: keys 1 and 3 alone give a list of
    // two, in that order.
    if (path && !path->empty()) recent_.push_back(*path);
  }
  ShowRecentFiles();
}

// ---------------------------------------------------------------- Unload

void FittingCore::Unload() {
  // Without a Load the boxes hold no stored values, and saving them would overwrite the user's
  // settings.
  if (!loaded_) return;
  // Pending events run while the view still has its pictures; the view is freed afterwards.
  host_.PumpEvents();
  view_.Free();
  SaveSettingsOrTell();
  FormVisible = false;
}

void FittingCore::SaveSettingsOrTell() {
  const dorva::Status s = SaveSettings();
  // A failed save is reported and goes no further, so closing the window continues.
  if (!s) op_.Tell("The fitting window's settings could not be saved:\n" + s.error().message, Caption, Icon::Exclamation);
}

Status FittingCore::SaveSettings() {
  SettingsRecords r = Records();
  // Opened before the first write. The writers drop the result of each Save, and Commit gives the
  // one result for all of them.
  UserSettingsStore::Batch batch(store_);
  WriteShapeSettings(r);
  WriteWindowSettings(r);
  WriteCreationSettings(r);
  WriteFitSettings(r);
  WriteRecentFiles(r);
  return batch.Commit();
}

void FittingCore::WriteShapeSettings(SettingsRecords& r) {
  const PlanRecord& p = s_.plan;
  // The proportions are saved from the plan and not from the boxes, so changes made by a fit or a
  // restored result are included.
  const int c = s_.CurrentPlan;
  (void)r.Save(kShapeSection, "Type", NumberText(static_cast<int>(p.ShapeType[c])));
  (void)r.Save(kShapeSection, "Radius", txtRadius);
  (void)r.Save(kShapeSection, "AspectRatio", NumberText(p.AspectRatio[c]));
  (void)r.Save(kShapeSection, "TopAngle", NumberText(p.TopAngle[c]));
  (void)r.Save(kShapeSection, "BottomAngle", NumberText(p.BottomAngle[c]));
  (void)r.Save(kShapeSection, "GirdleHt", NumberText(p.Girdle[c]));
  (void)r.Save(kShapeSection, "CrownHt", NumberText(p.CrownHeight[c]));
  (void)r.Save(kShapeSection, "Taper", NumberText(p.TaperAngle[c]));
  // Without a shape the keys below keep what an earlier run stored, instead of being reset to
  // zero.
  if (!shape_) return;
  (void)r.Save(kShapeSection, "RotX", NumberText(static_cast<int>(shape_->RotationX())));
  (void)r.Save(kShapeSection, "RotY", NumberText(static_cast<int>(shape_->RotationY())));
  (void)r.Save(kShapeSection, "RotZ", NumberText(static_cast<int>(shape_->RotationZ())));
  (void)r.Save(kShapeSection, "ShiftX", NumberText(static_cast<int>(shape_->ShiftX())));
  (void)r.Save(kShapeSection, "ShiftY", NumberText(static_cast<int>(shape_->ShiftY())));
  (void)r.Save(kShapeSection, "ShiftZ", NumberText(static_cast<int>(shape_->ShiftZ())));
  (void)r.Save(kShapeSection, "Enlargement", NumberText(shape_->Enlargement()));
}

void FittingCore::WriteWindowSettings(SettingsRecords& r) {
  (void)r.Save(kWindowSection, "Width", NumberText(Width));
  (void)r.Save(kWindowSection, "Height", NumberText(Height));
  (void)r.Save(kWindowSection, "Top", NumberText(Top));
  (void)r.Save(kWindowSection, "Left", NumberText(Left));
}

void FittingCore::WriteCreationSettings(SettingsRecords& r) {
  (void)r.Save(kCreationSection, "Resolution", NumberText(scrResolution.Value));
  (void)r.Save(kCreationSection, "PlaneHeight", NumberText(scrPlaneHt.Value));
  // Without a scale there is no mm per pixel to keep.
  if (s_.shell.calibration.PixelsPerMm != 0)
    (void)r.Save(kCreationSection, "Calibration", NumberText(1 / s_.shell.calibration.PixelsPerMm));
  (void)r.Save(kCreationSection, "Density", txtDensity);
  (void)r.Save(kCreationSection, "SetBase", BoolText(mnusetbase.Checked));
  (void)r.Save(kCreationSection, "LightBGCutoff", NumberText(scrLightBGCutoff.Value));
  (void)r.Save(kCreationSection, "DarkBGCutoff", NumberText(scrDarkBGCutoff.Value));
}

void FittingCore::WriteFitSettings(SettingsRecords& r) {
  // "FitWhilePositioning" is read, never written.
  (void)r.Save(kFitSection, "CourseRotFit", NumberText(chkFitCourseRot.Value()));
  (void)r.Save(kFitSection, "FineRotFit", NumberText(chkFitFineRot.Value()));
  (void)r.Save(kFitSection, "FindInitFit", NumberText(chkFitFindInit.Value()));
  (void)r.Save(kFitSection, "FitOption", NumberText(optFitOption == 0 ? 0 : 1));
  (void)r.Save(kFitSection, "LockRotX", NumberText(chkLockRotX.Value()));
  (void)r.Save(kFitSection, "LockRotY", NumberText(chkLockRotY.Value()));
  (void)r.Save(kFitSection, "LockRotZ", NumberText(chkLockRotZ.Value()));
  (void)r.Save(kFitSection, "LockShiftX", NumberText(chkLockShiftX.Value()));
  (void)r.Save(kFitSection, "LockShiftY", NumberText(chkLockShiftY.Value()));
  (void)r.Save(kFitSection, "LockShiftZ", NumberText(chkLockShiftZ.Value()));
  (void)r.Save(kFitSection, "FinalJog", NumberText(chkFinalJog.Value()));
}

void FittingCore::WriteRecentFiles(SettingsRecords& r) {
  // The list counts from 0 and the keys from 1, so recent_[0] goes under key 1, matching
  // ReadRecentFiles.
  for (size_t k = 0; k < recent_.size(); ++k) (void)r.Save(kRecentSection, RecentKey(static_cast<int>(k) + 1), recent_[k]);
  // A list read past a gap is shorter than the keys stored: the keys past
  // it are emptied, or the next run would read an entry twice.
  for (int k = static_cast<int>(recent_.size()) + 1; k <= kRecentMax; ++k)
    if (r.Has(kRecentSection, RecentKey(k))) (void)r.Save(kRecentSection, RecentKey(k), "");
}

// ---------------------------------------------------------------- Resize, frames

void FittingCore::Resize() {
  // 0 is the normal window state; a minimised or maximised window keeps its position and size
  // values.
  if (WindowState == 0) {
    SettingsRecords r = Records();
    Top = WindowTwips(r, "Top", Top);
    Left = WindowTwips(r, "Left", Left);
    // The stored size is applied just while the base setting is on; otherwise the present Width
    // and Height stay.
    if (mnusetbase.Checked) {
      Width = WindowTwips(r, "Width", Width);
      Height = WindowTwips(r, "Height", Height);
    }
  }
  const CalibrationValues& cal = s_.shell.calibration;
  PictureWidthTwips = Width - 120;
  // The height follows the capture's proportions: Width 9600 with a 640 x 480 capture gives 7200.
  // A capture width of 0 gives 0, which avoids the division and skips the resize below.
  PictureHeightTwips = cal.CaptureWidth != 0
                           ? static_cast<int>(vb::RoundHalfEven(Width * cal.CaptureHeight / cal.CaptureWidth))
                           : 0;
  if (loaded_ && PictureWidthTwips > 0 && PictureHeightTwips > 0) {
    raster::PictureBox& pic = view_.picDisplay();
    // The pixel size is changed first and the scale then set back to the capture's size, so
    // drawing coordinates stay the same at any window size. The negative height keeps y pointing
    // upwards.
    pic.Resize(PictureWidthTwips / raster::kTwipsPerPixel, PictureHeightTwips / raster::kTwipsPerPixel);
    (void)pic.SetScaleWidth(static_cast<float>(view_.W()));
    (void)pic.SetScaleHeight(-static_cast<float>(view_.H()));
  }
  PresetInProgress = false;
}

// Each tested bit controls one part: 64 the base line, 128 the split frame, 256 the settings, 512
// the fit settings. Other bits have no effect here.
void FittingCore::ShowFrames(int32_t mask) {
  fraFitting = !SplitMode;
  fraSettings = (mask & 256) != 0;
  fraSplit = (mask & 128) != 0;
  fraFitSettings = (mask & 512) != 0;
  linSetBase = (mask & 64) != 0;
  // A mask without 128 ends split mode completely, with its lines and markers. A mask with 128
  // does not start it; SplitMode must be set elsewhere.
  if ((mask & 128) == 0) {
    SplitMode = false;
    linSplit = shpSplitGrabR = shpSplitGrabC = false;
    ViewControlsEnabled = true;
    view_.AutoRedraw = false;
  } else {
    view_.AutoRedraw = true;
  }
}

void FittingCore::mnuExit_Click() {
  // Saves like Unload, but does not free the view, so its pictures remain.
  SaveSettingsOrTell();
  FormVisible = false;
}

void FittingCore::hidere_Click() {
  hidere.Checked = !hidere.Checked;
  fraFitting = !hidere.Checked;
  // The caption names what the next click will do, so it reads "Show" while the results are
  // hidden.
  hidere.Caption = hidere.Checked ? "Show &Results" : "Hide &Results";
}

void FittingCore::graba_Click() {
  host_.ShowOneClik();
  host_.PumpEvents();
}

}  // namespace dorva::fitting
