/*
 * Builds the fitting window's menus, frames and boxes and ties them to the models and commands of
 * a FittingCore. User events pass through Do, which runs the core's command and then calls Sync.
 * Controls are created in the constructor, while the core is loaded and its picture attached only
 * in OnLoad. Window size travels both ways: OnResize stores it in the core, and ApplyGeometry puts
 * the core's values back on the window, with a flag that stops the two from calling each other in
 * a loop.
 */
#include "fitting/window/ui/frm_shape_fitter.h"

#include "fitting/window/fitting_settings.h"

namespace dorva::fitting {


// Keeps a reference to the model, not a copy, so the model must outlive the box.
InputBox::InputBox(ui::Form& form, std::string name, NumericBox& model, QWidget* container)
    : ui::TextBox(form, std::move(name), -1, container), model_(model) {
  SetEnterMovesOn(true);
  SetAlignment(ui::Alignment::kRight);
}


// The core is dereferenced at once and must not be null. It must also outlive the form, because
// the handlers and the lists of boxes and checks refer to its members.
frmShapeFitter::frmShapeFitter(ui::Forms& forms, const std::string& name, FittingCore* core)
    : ui::Form(forms, name), core_(*core) {
  SetCaption(core_.Caption);
  SetKeyPreview(false);
  BuildMenus();
  BuildControls();
  SetClientSize(FittingCore::kDesignWidth, FittingCore::kDesignHeight);
}

// The gate for user events. An event that arrives while syncing_ is set is dropped, which keeps
// widget changes made under that flag from running as commands. Otherwise the command runs first
// and Sync follows, so a handler that changes the core outside Do would leave the display behind.
void frmShapeFitter::Do(const std::function<void()>& command) {
  if (syncing_) return;
  command();
  Sync();
}

// Makes a check box whose click copies its value into the model. The handler and checks_ both hold
// on to the model, so it has to be a lasting object such as a member of the core.
ui::CheckBox* frmShapeFitter::Check(const std::string& name, const std::string& caption, CheckBoxModel& model,
                                    QWidget* in) {
  auto* c = new ui::CheckBox(*this, name, -1, in);
  c->SetCaption(caption);
  c->OnClick = [this, c, &model] { Do([c, &model] { model.SetValue(c->Value()); }); };
  checks_.emplace_back(c, &model);
  return c;
}

// Makes a number box that is committed when it loses focus, not at each keystroke. Text that does
// not parse leaves the model unchanged, and Do still calls Sync afterwards. The box is also listed
// in boxes_.
InputBox* frmShapeFitter::Box(const std::string& name, NumericBox& model, QWidget* in) {
  auto* b = new InputBox(*this, name, model, in);
  b->OnLostFocus = [this, b] {
    Do([b] {
      if (std::optional<double> v = ParseNumber(b->Text())) b->model().SetValue(*v);
    });
  };
  boxes_.push_back(b);
  return b;
}

ui::Label* frmShapeFitter::StaticText(const std::string& text, QWidget* in) {
  auto* l = new ui::Label(*this, "Label", -1, in);
  l->SetBackStyle(0);
  l->SetCaption(text);
  return l;
}

// ---------------------------------------------------------------- menus

void frmShapeFitter::BuildMenus() {
  // The addresses of the returned items are stored while more items are added, so a menu must not
  // move its existing items.
  ui::Menu& file = AddMenu("mnuFile", "&File");
  mnuOpen = &file.AddItem("mnuOpen", "&Open");
  mnuOpen->OnClick = [this] { Do([this] { core_.mnuOpen_Click(); }); };
  mnuSaveAs = &file.AddItem("mnuSaveAs", "Sa&ve Object As ...");
  mnuSaveAs->OnClick = [this] { Do([this] { core_.mnuSaveAs_Click(); }); };
  mnuSaveShape = &file.AddItem("mnuSaveShape", "&Save Shape As ...");
  mnuSaveShape->OnClick = [this] { Do([this] { core_.mnuSaveShape_Click(); }); };
  file.AddItem("mnuSep1", "-");
  for (int i = 0; i < FittingCore::kRecentMax; ++i) {
    mnuRecent[static_cast<size_t>(i)] = &file.AddItem("mnuRecent", std::to_string(i + 1) + ".", i);
    // The index is captured by value because the handler runs long after the loop has ended.
    mnuRecent[static_cast<size_t>(i)]->OnClick = [this, i] { Do([this, i] { core_.mnuRecent_Click(i); }); };
  }
  file.AddItem("mnuSep2", "-");
  mnuExit = &file.AddItem("mnuExit", "E&xit");
  // Hide stands outside Do, so the window goes away only after the core's exit command and the
  // Sync that follows it. It is hidden even when Do drops the command.
  mnuExit->OnClick = [this] {
    Do([this] { core_.mnuExit_Click(); });
    Hide();
  };

  ui::Menu& settings = AddMenu("mnuSettingsMenu", "&Settings");
  hidere = &settings.AddItem("hidere", "Hide &Results");
  hidere->OnClick = [this] { Do([this] { core_.hidere_Click(); }); };
  mnusetbase = &settings.AddItem("mnusetbase", "&Lock Size");
  mnusetbase->OnClick = [this] { Do([this] { core_.mnusetbase_Click(); }); };
  mnuSettings = &settings.AddItem("mnuSettings", "&Image Settings");
  mnuSettings->OnClick = [this] { Do([this] { core_.mnuSettings_Click(); }); };
  mnuFitSettings = &settings.AddItem("mnuFitSettings", "&Fittiing Settings");

  ui::Menu& viewMenu = AddMenu("mnuViews", "&Views");
  const char* const captions[7] = {"&Top-View",          "&Front-View",        "&Bottom-View", "&Side-View",
                                   "&Tilted Front View", "&Tilted Side View", "&Reset-View"};
  // The position in the list is the number passed to views_Click, so reordering the captions
  // changes which view each one calls: 0 is the top view and 6 the reset.
  for (int i = 0; i < 7; ++i) {
    views[static_cast<size_t>(i)] = &viewMenu.AddItem("views", captions[i], i);
    views[static_cast<size_t>(i)]->OnClick = [this, i] { Do([this, i] { core_.views_Click(i); }); };
  }
  // This menu has no items of its own; a click on the title is the command itself.
  graba = &AddMenu("graba", "&Grab");
  graba->OnClick = [this] { Do([this] { core_.graba_Click(); }); };
  AddMenu("mnuDetect", "&Detect Dege").SetEnabled(false);
}

// ---------------------------------------------------------------- controls

void frmShapeFitter::BuildControls() {
  // Created before the other controls because Qt stacks later siblings above earlier ones, so the
  // picture lies behind the button and the frames.
  picDisplay = new ui::PictureBox(*this, "picDisplay");
  picDisplay->SetBackColor(0xFFFFFF);
  convertto = new ui::CommandButton(*this, "convertto");
  convertto->SetCaption("Shape Ref");
  // Refreshes the core as part of the same command, so Sync runs once, after both calls.
  convertto->OnClick = [this] {
    Do([this] {
      core_.convertto_Click();
      core_.Refresh();
    });
  };
  Label52 = new ui::Label(*this, "Label52");
  Label52->SetBackStyle(0);
  Label52->OnClick = [this] { Do([this] { (void)core_.Label52_Click(); }); };
  BuildFitSettings();
  BuildSettings();
  BuildPosShape();
  BuildFitting();
  BuildObjProps();
  BuildShapeParms();
  BuildHidden();
  // Must come after the builders, since it records where they put the frames.
  LayOut();
}

void frmShapeFitter::BuildFitSettings() {
  fraFitSettings = new ui::Frame(*this, "fraFitSettings");
  fraFitSettings->SetCaption("Fitting Options");
  QWidget* f = fraFitSettings;
  chkFitWhilePos = Check("chkFitWhilePos", "Fit While Positioning", core_.chkFitWhilePos, f);
  chkFitFindInit = Check("chkFitFindInit", "Find Initial Position", core_.chkFitFindInit, f);
  chkFitCourseRot = Check("chkFitCourseRot", "Course Rotation", core_.chkFitCourseRot, f);
  chkFitFineRot = Check("chkFitFineRot", "Fine Rotation", core_.chkFitFineRot, f);
  chkFinalJog = Check("chkFinalJog", "Final Shift Adjustment", core_.chkFinalJog, f);
  // y runs down the frame: five check boxes from 240 in steps of 270 end at 1590, where the lock
  // frame stands. The options follow at 2430 and the frame becomes 3490 high.
  int y = 240;
  for (ui::CheckBox* c : {chkFitWhilePos, chkFitFindInit, chkFitCourseRot, chkFitFineRot, chkFinalJog}) {
    c->Move(120, y, 2400, 255);
    y += 270;
  }
  Frame4 = new ui::Frame(*this, "Frame4", -1, f);
  Frame4->SetCaption("Lock");
  Frame4->Move(120, y, 2400, 780);
  StaticText("Rotation:", Frame4)->Move(90, 240, 780, 240);
  StaticText("Shift:", Frame4)->Move(90, 500, 780, 240);
  chkLockRotX = Check("chkLockRotX", "X", core_.chkLockRotX, Frame4);
  chkLockRotY = Check("chkLockRotY", "Y", core_.chkLockRotY, Frame4);
  chkLockRotZ = Check("chkLockRotZ", "Z", core_.chkLockRotZ, Frame4);
  chkLockShiftX = Check("chkLockShiftX", "X", core_.chkLockShiftX, Frame4);
  chkLockShiftY = Check("chkLockShiftY", "Y", core_.chkLockShiftY, Frame4);
  chkLockShiftZ = Check("chkLockShiftZ", "Z", core_.chkLockShiftZ, Frame4);
  int x = 900;
  // The expression moves x on but yields its old value, so the three boxes stand at 900, 1320 and
  // 1740. x is set back to 900 for the second row.
  for (ui::CheckBox* c : {chkLockRotX, chkLockRotY, chkLockRotZ}) c->Move((x += 420) - 420, 240, 420, 240);
  x = 900;
  for (ui::CheckBox* c : {chkLockShiftX, chkLockShiftY, chkLockShiftZ}) c->Move((x += 420) - 420, 500, 420, 240);
  y += 840;
  const char* const options[2] = {"Binary Search", "Full Fit"};
  for (int i = 0; i < 2; ++i) {
    // The option's index is also the argument of SetFitOption: 0 for the binary search, 1 for the
    // full fit.
    ui::OptionButton& o = optFitOption.Create(*this, i, f);
    o.SetCaption(options[i]);
    o.Move(120, y + 270 * i, 2400, 255);
    o.OnClick = [this, i] { Do([this, i] { core_.SetFitOption(i); }); };
  }
  cmdFitOptions = new ui::CommandButton(*this, "cmdFitOptions", -1, f);
  cmdFitOptions->SetCaption("OK");
  cmdFitOptions->Move(1800, y + 600, 720, 330);
  cmdFitOptions->OnClick = [this] { Do([this] { core_.cmdFitOptions_Click(); }); };
  fraFitSettings->Move(7000, 120, 2700, y + 1060);
}

void frmShapeFitter::BuildSettings() {
  fraSettings = new ui::Frame(*this, "fraSettings");
  fraSettings->SetCaption("Settings");
  QWidget* f = fraSettings;
  StaticText("Background Separation Level", f)->Move(120, 240, 3000, 240);
  // Makes a scroll bar that writes straight into its slider model. Capturing the reference
  // parameter refers to the core's model itself, so the handler stays valid after this helper
  // returns.
  auto bar = [this, f](const std::string& name, SliderModel& model, int y) {
    auto* b = new ui::ScrollBar(*this, name, -1, Qt::Horizontal, f);
    b->Move(1500, y, 1800, 240);
    b->OnChange = [this, b, &model] { Do([b, &model] { model.Set(b->Value()); }); };
    return b;
  };
  StaticText("Light Background", f)->Move(120, 540, 1350, 240);
  scrLightBGCutoff = bar("scrLightBGCutoff", core_.scrLightBGCutoff, 540);
  StaticText("Dark Background", f)->Move(120, 840, 1350, 240);
  scrDarkBGCutoff = bar("scrDarkBGCutoff", core_.scrDarkBGCutoff, 840);
  scrResolution = bar("scrResolution", core_.scrResolution, 1140);
  scrPlaneHt = bar("scrPlaneHt", core_.scrPlaneHt, 1440);
  // Hidden, but still tied to their models. Their places overlap the density row, so showing them
  // would need a new layout.
  for (ui::ScrollBar* b : {scrResolution, scrPlaneHt}) b->SetVisible(false);
  txtDensity = new ui::TextBox(*this, "txtDensity", -1, f);
  txtDensity->SetText(core_.txtDensity);
  txtDensity->SetToolTipText("Used for calculating weight");
  txtDensity->Move(120, 1200, 900, 285);
  // The text goes into the core first because txtDensity_Validate reads it from there. A refused
  // entry therefore stays in the core's text while the focus returns to the box; for example, 0
  // brings the status message and the focus back.
  txtDensity->OnLostFocus = [this] {
    Do([this] {
      core_.txtDensity = txtDensity->Text();
      bool keep = false;
      core_.txtDensity_Validate(keep);
      if (keep) txtDensity->SetFocus();
    });
  };
  StaticText("ct/cubic mm", f)->Move(1080, 1230, 1200, 240);
  txtCalibration = new ui::TextBox(*this, "txtCalibration", -1, f);
  txtCalibration->SetText(core_.txtCalibration);
  txtCalibration->SetVisible(false);
  cmdSettingsOK = new ui::CommandButton(*this, "cmdSettingsOK", -1, f);
  cmdSettingsOK->SetCaption("OK");
  cmdSettingsOK->Move(2580, 1560, 720, 330);
  cmdSettingsOK->OnClick = [this] { Do([this] { core_.cmdSettingsOK_Click(); }); };
  fraSettings->Move(7000, 3600, 3500, 2040);
}

void frmShapeFitter::BuildPosShape() {
  fraPosShape = new ui::Frame(*this, "fraPosShape");
  fraPosShape->SetCaption("Position Shape");
  QWidget* f = fraPosShape;
  // Unlike the bars in the settings frame, these do not write a model directly: they pass the axis
  // and value to SetViewRotation, with 0 for X, 1 for Y and 2 for Z. A large step is 30.
  auto view = [this, f](const std::string& name, int y, int axis) {
    auto* b = new ui::ScrollBar(*this, name, -1, Qt::Horizontal, f);
    b->SetLargeChange(30);
    b->Move(120, y, 2400, 240);
    b->OnChange = [this, b, axis] { Do([this, b, axis] { core_.SetViewRotation(axis, b->Value()); }); };
    return b;
  };
  scrViewRotX = view("scrViewRotX", 240, 0);
  scrViewRotY = view("scrViewRotY", 510, 1);
  scrViewRotZ = view("scrViewRotZ", 780, 2);
  StaticText("Preset Views", f)->Move(120, 1080, 1500, 240);
  const char* const presets[7] = {"Top", "Front", "Bottom", "Side", "User", "30 degrees", "Option1"};
  const char* const tips[6] = {"View from the top", "View from the front",
                               "View from the front and 30 degrees elevated", "View from the side",
                               "View according to the scroll bars", "View from underneath"};
  // Four options to a row: i = 5 falls in column 1 of the second row, at x = 1020 and y = 1590.
  // There are only six tips for seven options, hence the test before reading them.
  for (int i = 0; i < 7; ++i) {
    ui::OptionButton& o = OPTPRESET.Create(*this, i, f);
    o.SetCaption(presets[i]);
    if (i < 6) o.SetToolTipText(tips[i]);
    o.Move(120 + (i % 4) * 900, 1320 + (i / 4) * 270, 880, 255);
    o.OnClick = [this, i] { Do([this, i] { core_.optPreset_Click(i); }); };
  }
  scrY = new ui::ScrollBar(*this, "scrY", -1, Qt::Vertical, f);
  scrY->SetVisible(false);
  // Setting the model does not replace the change handler, so both are called, and the value goes
  // in first for the handler to find.
  scrY->OnChange = [this] {
    Do([this] {
      core_.scrY.Set(scrY->Value());
      core_.scrY_Change();
    });
  };
  chkPosFWP = Check("chkPosFWP", "Fit while Positioning", core_.chkPosFWP, f);
  chkPosFWP->Move(120, 1920, 2400, 255);
  cmdJogFit = new ui::CommandButton(*this, "cmdJogFit", -1, f);
  cmdJogFit->SetCaption("Jog Fit");
  cmdJogFit->SetVisible(false);
  cmdJogFit->OnClick = [this] { Do([this] { core_.cmdJogFit_Click(); }); };
  cmdPosFit = new ui::CommandButton(*this, "cmdPosFit", -1, f);
  cmdPosFit->SetCaption("Full Fit");
  cmdPosFit->SetVisible(false);
  cmdPosFit->OnClick = [this] { Do([this] { core_.cmdPosFit_Click(); }); };
  StaticText("Rotation", f)->Move(120, 2220, 1000, 240);
  StaticText("Shift", f)->Move(1320, 2220, 1000, 240);
  scrShapeRotX = Box("scrShapeRotX", core_.scrShapeRotX, f);
  scrShapeRotY = Box("scrShapeRotY", core_.scrShapeRotY, f);
  scrShapeRotZ = Box("scrShapeRotZ", core_.scrShapeRotZ, f);
  scrShapeRotX->SetToolTipText("Rotates the shape around the X axis");
  scrShapeRotY->SetToolTipText("Rotates the shape around the Y axis");
  scrShapeRotZ->SetToolTipText("Rotates the shape around the Z axis");
  ibxShiftX = Box("ibxShiftX", core_.ibxShiftX, f);
  ibxShiftY = Box("ibxShiftY", core_.ibxShiftY, f);
  ibxShiftZ = Box("ibxShiftZ", core_.ibxShiftZ, f);
  ibxShiftX->SetToolTipText("Offsets the shape in the X direction (Alt + 1)");
  ibxShiftY->SetToolTipText("Offsets the shape in the Y direction (Alt + 2)");
  ibxShiftZ->SetToolTipText("Offsets the shape in the Z direction (Alt + 3)");
  // The three rotation and shift rows take 2460, 2760 and 3060. y then stands at 3360, which
  // places the size box, the reset buttons at 3720 and the frame's height of 4160.
  int y = 2460;
  for (int i = 0; i < 3; ++i, y += 300) {
    (i == 0 ? scrShapeRotX : i == 1 ? scrShapeRotY : scrShapeRotZ)->Move(120, y, 1000, 285);
    (i == 0 ? ibxShiftX : i == 1 ? ibxShiftY : ibxShiftZ)->Move(1320, y, 1000, 285);
  }
  StaticText("Siz&e:", f)->Move(120, y + 30, 600, 240);
  scrEnlarge = Box("scrEnlarge", core_.scrEnlarge, f);
  scrEnlarge->SetToolTipText("Size");
  scrEnlarge->Move(720, y, 1000, 285);
  cmdPosReset = new ui::CommandButton(*this, "cmdPosReset", -1, f);
  cmdPosReset->SetCaption("Reset Rot.");
  cmdPosReset->Move(120, y + 360, 1100, 330);
  cmdPosReset->OnClick = [this] { Do([this] { core_.cmdPosReset_Click(); }); };
  cmdPosResetShift = new ui::CommandButton(*this, "cmdPosResetShift", -1, f);
  cmdPosResetShift->SetCaption("Reset Shift");
  cmdPosResetShift->Move(1320, y + 360, 1100, 330);
  cmdPosResetShift->OnClick = [this] { Do([this] { core_.cmdPosResetShift_Click(); }); };
  fraPosShape->Move(7000, 120, 3800, y + 800);
}

void frmShapeFitter::BuildFitting() {
  fraFitting = new ui::Frame(*this, "fraFitting");
  fraFitting->SetCaption("Fitting && Results");
  QWidget* f = fraFitting;
  // The click function is captured by value, since the parameter is gone once the button has been
  // made. Passing it to Do here spares each caller the wrapping.
  auto button = [this, f](const std::string& name, const std::string& caption, std::function<void()> click) {
    auto* b = new ui::CommandButton(*this, name, -1, f);
    b->SetCaption(caption);
    b->OnClick = [this, click] { Do(click); };
    return b;
  };
  cmdQuickFit = button("cmdQuickFit", "Quick Fit-\"&J\"", [this] { core_.cmdQuickFit_Click(); });
  cmdFindBest = button("cmdFindBest", "Full-Fit ", [this] { core_.cmdFindBest_Click(); });
  cmdCancelFit = button("cmdCancelFit", "Cancel Fit", [this] { core_.cmdCancelFit_Click(); });
  cmdAdjShift = button("cmdAdjShift", "Check for Fit", [this] { core_.cmdAdjShift_Click(); });
  // These four are hidden and get no place, but their commands stay connected.
  for (ui::CommandButton* b : {cmdQuickFit, cmdFindBest, cmdCancelFit, cmdAdjShift}) b->SetVisible(false);
  cmdShapeSave = button("cmdShapeSave", "Save", [this] { core_.cmdShapeSave_Click(); });
  cmdRstCfg = button("cmdRstCfg", "Restore", [this] { core_.cmdRstCfg_Click(); });
  cmdDelResult = button("cmdDelResult", "Delete", [this] { core_.cmdDelResult_Click(); });
  cmdShapeSave->Move(120, 240, 900, 330);
  cmdRstCfg->Move(1080, 240, 900, 330);
  cmdDelResult->Move(2040, 240, 900, 330);
  lstResults = new ui::ListBox(*this, "lstResults", -1, f);
  lstResults->Move(120, 660, 2820, 1500);
  // The chosen row is copied to the core's own result list before the click command, so that the
  // command works on the row the user sees selected.
  lstResults->OnClick = [this] {
    Do([this] {
      core_.Results().lstresults().SetListIndex(lstResults->ListIndex());
      core_.lstResults_Click();
    });
  };
  lstResults->OnDblClick = [this] { Do([this] { core_.lstResults_DblClick(); }); };
  // The key is copied, so the core's handler cannot change or swallow the keystroke for the list
  // box.
  lstResults->OnKeyDown = [this](int& key, int) { Do([this, key] { core_.lstResults_KeyDown(key); }); };
  // The groups share one top and height, ending at 3120 inside the frame's 3240; callers choose
  // only the left edge and width.
  auto group = [this, f](const std::string& caption, int x, int w) {
    auto* g = new ui::Frame(*this, "Frame", -1, f);
    g->SetCaption(caption);
    g->Move(x, 2220, w, 900);
    return g;
  };
  auto value = [this](const std::string& name, QWidget* in, int y) {
    auto* l = new ui::Label(*this, name, -1, in);
    l->SetBackStyle(0);
    l->Move(90, y, 700, 220);
    return l;
  };
  ui::Frame* size = group("Size", 120, 900);
  lblFitSize = value("lblFitSize", size, 300);
  ui::Frame* shift = group("Shift", 1080, 900);
  lblFitShX = value("lblFitShX", shift, 220);
  lblFitShY = value("lblFitShY", shift, 440);
  lblFitShZ = value("lblFitShZ", shift, 660);
  ui::Frame* rotation = group("Rotation", 2040, 900);
  lblFitRotX = value("lblFitRotX", rotation, 220);
  lblFitRotY = value("lblFitRotY", rotation, 440);
  lblFitRotZ = value("lblFitRotZ", rotation, 660);
  fraFitting->Move(8640, 4560, 3060, 3240);
}

void frmShapeFitter::BuildObjProps() {
  fraObjProps = new ui::Frame(*this, "fraObjProps");
  fraObjProps->SetCaption("Object Properties");
  QWidget* f = fraObjProps;
  const char* const names[6] = {"File Name:", "Loaded From:", "Description:", "Comments:", "Volume:", "Weight:"};
  // From the fifth caption on, 300 is added because the comments box is taller than one row.
  // Comments stand at 1140, Volume at 1740 and Weight at 2040, matching the values placed below.
  for (int i = 0; i < 6; ++i) StaticText(names[i], f)->Move(120, 240 + 300 * i + (i > 3 ? 300 : 0), 1200, 240);
  lblFileName = new ui::Label(*this, "lblFileName", -1, f);
  lblLoadedFrom = new ui::Label(*this, "lblLoadedFrom", -1, f);
  txtObjDesc = new ui::TextBox(*this, "txtObjDesc", -1, f);
  txtObjComments = new ui::TextBox(*this, "txtObjComments", -1, f);
  lblVolume = new ui::Label(*this, "lblVolume", -1, f);
  lblWeight = new ui::Label(*this, "lblWeight", -1, f);
  lblFileName->Move(1320, 240, 2400, 240);
  lblLoadedFrom->Move(1320, 540, 2400, 240);
  txtObjDesc->Move(1320, 840, 2400, 285);
  txtObjComments->Move(1320, 1140, 2400, 540);
  lblVolume->Move(1320, 1740, 1200, 240);
  lblWeight->Move(1320, 2040, 1200, 240);
  StaticText("cubic millimetres", f)->Move(2580, 1740, 1500, 240);
  StaticText("ct", f)->Move(2580, 2040, 400, 240);
  // The core's handler takes no text, so the new description is stored in the core before it is
  // called. The comments box works the same way.
  txtObjDesc->OnLostFocus = [this] {
    Do([this] {
      core_.txtObjDesc = txtObjDesc->Text();
      core_.txtObjDesc_LostFocus();
    });
  };
  txtObjComments->OnLostFocus = [this] {
    Do([this] {
      core_.txtObjComments = txtObjComments->Text();
      core_.txtObjComments_LostFocus();
    });
  };
  fraObjProps->Move(6600, 120, 4200, 2460);
}

void frmShapeFitter::BuildShapeParms() {
  fraShapeParms = new ui::Frame(*this, "fraShapeParms");
  fraShapeParms->SetCaption("Shape Parameters");
  QWidget* f = fraShapeParms;
  StaticText("Ty&pe", f)->Move(120, 270, 900, 240);
  cboShapeType = new ui::ComboBox(*this, "cboShapeType", -1, 2, f);
  cboShapeType->SetToolTipText("Select the type of shape to create");
  cboShapeType->Move(1080, 240, 1500, 315);
  cboShapeType->OnClick = [this] { Do([this] { core_.cboShapeType.SetListIndex(cboShapeType->ListIndex()); }); };
  // One row describes one proportion box. The out field is the address of the form's member
  // pointer, which lets the loop both create the box and store it under its own name.
  struct Row {
    const char* label;
    const char* name;
    NumericBox* model;
    const char* tip;
    InputBox** out;
  };
  const Row rows[] = {
      {"&Bot", "txtBottomAngle", &core_.txtBottomAngle, "Bottom, or pavillion, angle", &txtBottomAngle},
      {"&Top ", "txtTopAngle", &core_.txtTopAngle, "Top, or crown, angle", &txtTopAngle},
      {"&Grd", "txtGirdle", &core_.txtGirdle, "Girdle height (% of diameter)", &txtGirdle},
      {"&Hgt", "txtCrownHt", &core_.txtCrownHt, "Crown Height as % of diameter", &txtCrownHt},
      {"&L/W Ratio", "txtAspectRatio", &core_.txtAspectRatio, "Length to width ratio", &txtAspectRatio},
      {"&Tilt", "txtTaper", &core_.txtTaper, "Taper (%)", &txtTaper},
      {"", "txtcorner", &core_.txtcorner, "", &txtcorner},
  };
  // Seven rows of 300 bring y from 600 to 2700, where the create button stands. The results then
  // start at 3120, and the frame is 4320 high.
  int y = 600;
  for (const Row& r : rows) {
    // Tests the first character, so an empty label makes no caption; the tip is tested likewise.
    if (*r.label) StaticText(r.label, f)->Move(120, y + 30, 900, 240);
    InputBox* b = Box(r.name, *r.model, f);
    if (*r.tip) b->SetToolTipText(r.tip);
    b->Move(1080, y, 1000, 285);
    *r.out = b;
    y += 300;
  }
  txtRadius = new ui::TextBox(*this, "txtRadius", -1, f);
  txtRadius->SetText(core_.txtRadius);
  txtRadius->SetVisible(false);
  // Follows the density box: text into the core, then the check, then the focus back if the check
  // refused it. The check stores no number of its own.
  txtRadius->OnLostFocus = [this] {
    Do([this] {
      core_.txtRadius = txtRadius->Text();
      bool keep = false;
      core_.txtRadius_Validate(keep);
      if (keep) txtRadius->SetFocus();
    });
  };
  cmdCrtShape = new ui::CommandButton(*this, "cmdCrtShape", -1, f);
  cmdCrtShape->SetCaption("Create Shape");
  cmdCrtShape->Move(120, y, 1500, 330);
  cmdCrtShape->OnClick = [this] { Do([this] { core_.cmdCrtShape_Click(); }); };
  y += 420;
  // Places a caption, a value label and, if the unit is not empty, a unit label on one line. Only
  // the value label is returned, as it is the one that changes later.
  auto pair = [this, f](const char* label, const std::string& name, const char* unit, int at) {
    StaticText(label, f)->Move(120, at, 900, 240);
    auto* l = new ui::Label(*this, name, -1, f);
    l->Move(1080, at, 1000, 240);
    if (*unit) StaticText(unit, f)->Move(2100, at, 500, 240);
    return l;
  };
  lblSFObjWeight = pair("Row-Wt", "lblSFObjWeight", "Ct", y);
  lblSFShpWt = pair("Cal-Wgt", "lblSFShpWt", "", y + 270);
  lblSFYield = pair("Yield:", "lblSFYield", "", y + 540);
  lblSFDiam = pair("Dia", "lblSFDiam", "mm", y + 810);
  Label63 = new ui::Label(*this, "Label63", -1, f);
  // Red, with the red part in the low byte.
  Label63->SetForeColor(0x0000FF);
  Label63->SetFont("", 0, true);
  Label63->Move(2100, y + 540, 700, 240);
  fraShapeParms->Move(6600, 2700, 2900, y + 1200);
}

void frmShapeFitter::BuildHidden() {
  fraSplit = new ui::Frame(*this, "fraSplit");
  fraSplit->SetCaption("Split ");
  StaticText("Rotate the object, then drag the split bar to mark the position to split. Click OK when ready.",
             fraSplit)
      ->Move(120, 240, 3000, 480);
  cmdSplitOK = new ui::CommandButton(*this, "cmdSplitOK", -1, fraSplit);
  cmdSplitOK->SetCaption("OK");
  cmdSplitOK->Move(2400, 780, 720, 330);
  cmdSplitOK->OnClick = [this] { Do([this] { core_.cmdSplitOK_Click(); }); };
  fraSplit->Move(7000, 6000, 3300, 1200);
  fraCreateRough = new ui::Frame(*this, "fraCreateRough");
  fraCreateRough->SetCaption("3D Object Creation");
  StaticText("Drag the red line to the required base position. Click Go when ready.", fraCreateRough)
      ->Move(120, 240, 3000, 480);
  cmdCreateGo = new ui::CommandButton(*this, "cmdCreateGo", -1, fraCreateRough);
  cmdCreateGo->SetCaption("OK");
  cmdCreateGo->Move(2400, 780, 720, 330);
  cmdCreateGo->OnClick = [this] { Do([this] { core_.cmdCreateGo_Click(); }); };
  // The same place and size as the split frame, so the two would cover each other if shown
  // together.
  fraCreateRough->Move(7000, 6000, 3300, 1200);

  StatusBar1 = new ui::Frame(*this, "StatusBar1");
  StatusBar1->SetVisible(false);
  int x = 60;
  int i = 0;
  // Makes one label for each panel the core has at this moment, with the panel's position as the
  // index. Panels added later get no label here. The labels start at 60, 1920, 3780 and so on.
  for (const StatusBarModel::Panel& p : core_.StatusBar1.Panels()) {
    ui::Label& l = StatusPanel.Create(*this, i++, StatusBar1);
    l.SetCaption(p.Text);
    l.SetToolTipText(p.Key);
    l.Move(x, 60, 1800, 240);
    x += 1860;
  }
  cmdTestFit = new ui::CommandButton(*this, "cmdTestFit");
  cmdTestFit->SetCaption("Test Fit");
  cmdTestFit->OnClick = [this] { Do([this] { core_.cmdTestFit_Click(); }); };
  cmdTestPlane = new ui::CommandButton(*this, "cmdTestPlane");
  cmdTestPlane->SetCaption("Test Plane");
  cmdTestPlane->OnClick = [this] { Do([this] { core_.cmdTestPlane_Click(); }); };
  Check1 = new ui::CheckBox(*this, "Check1");
  Check1->SetCaption("Debug");
  scrPlaneNo = new ui::ScrollBar(*this, "scrPlaneNo", -1, Qt::Vertical);
  // As with scrY, the model takes the value before the change command runs.
  scrPlaneNo->OnChange = [this] {
    Do([this] {
      core_.scrPlaneNo.Set(scrPlaneNo->Value());
      core_.scrPlaneNo_Change();
    });
  };
  lstKeys = new ui::ListBox(*this, "lstKeys");
  lblText = new ui::Label(*this, "lblText");
  // Hidden as a group; the test buttons and the plane bar keep their handlers.
  for (QWidget* w : std::initializer_list<QWidget*>{cmdTestFit, cmdTestPlane, Check1, scrPlaneNo, lstKeys, lblText})
    w->setVisible(false);
}

void frmShapeFitter::LayOut() {
  // The picture's height follows the window's width, not its height: a width of 12000 gives a
  // picture of 11880 by 9000.
  picDisplay->Move(60, 60, core_.Width - 120, core_.Width * 3 / 4);
  convertto->Move(120, 120, 1100, 360);
  Label52->Move(1300, 120, 300, 240);
  for (QWidget* f : std::initializer_list<QWidget*>{fraFitSettings, fraSettings, fraPosShape, fraFitting, fraObjProps,
                                                    fraShapeParms, fraSplit, fraCreateRough})
    frame_places_.emplace_back(f, f->pos());
}

void frmShapeFitter::KeepFramesInside() {
  // Starts from the designed positions, not the current ones, so a frame pushed in by a small
  // window returns when the window grows. A frame designed at x = 440 and 200 wide moves to 400 in
  // a room of 600 and back to 440 in one of 900. If the frame is larger than the room, the outer
  // limit of 0 keeps its top left corner in view.
  const QSize room = client()->size();
  for (const auto& [f, designed] : frame_places_)
    f->move(std::max(0, std::min(designed.x(), room.width() - f->width())),
            std::max(0, std::min(designed.y(), room.height() - f->height())));
}

// ---------------------------------------------------------------- events

void frmShapeFitter::OnLoad() {
  // The core loads first, because the picture, the geometry and the values shown are then all
  // taken from it.
  core_.Load();
  picDisplay->Attach(&core_.View().picDisplay());
  ApplyGeometry();
  Sync();
}

void frmShapeFitter::OnUnload(bool& cancel) {
  (void)cancel;
  // Closing is not refused here. The picture is detached last, so it keeps no pointer into the
  // core's view after unloading.
  core_.Unload();
  picDisplay->Attach(nullptr);
}

void frmShapeFitter::OnResize() {
  // Leaves out the resizes that ApplyGeometry itself causes, which would otherwise lead back into
  // it, and those that come before the form is loaded.
  if (applying_ || state() != State::kLoaded) return;
  core_.WindowState = static_cast<int>(GetWindowState());
  // Only the normal state updates the stored place, so a minimized or maximized window does not
  // overwrite the position and size to return to.
  if (core_.WindowState == 0) {
    core_.Left = Left();
    core_.Top = Top();
    core_.Width = Width();
    core_.Height = Height();
  }
  // The core works out its sizes from the new values before ApplyGeometry reads them back.
  core_.Resize();
  ApplyGeometry();
}

void frmShapeFitter::ApplyGeometry() {
  // Stays set until the last line, so an early return added in between would leave OnResize
  // ignoring later changes.
  applying_ = true;
  // The normal place is given in every state, so a minimized window comes
  // back to it (and stands there on a desktop that does not minimize).
  if (GetWindowState() == ui::WindowState::kNormal &&
      (Left() != core_.Left || Top() != core_.Top || Width() != core_.Width || Height() != core_.Height))
    Move(core_.Left, core_.Top, core_.Width, core_.Height);
  // A stored state of 0 asks for no change here, so this never turns a minimized or maximized
  // window back to normal.
  if (core_.WindowState != 0 && static_cast<int>(GetWindowState()) != core_.WindowState)
    SetWindowState(static_cast<ui::WindowState>(core_.WindowState));
  // Until the core has a positive picture size, the proportions used in LayOut serve instead.
  // Width and height fall back separately.
  const int w = core_.PictureWidthTwips > 0 ? core_.PictureWidthTwips : core_.Width - 120;
  const int h = core_.PictureHeightTwips > 0 ? core_.PictureHeightTwips : core_.Width * 3 / 4;
  picDisplay->Move(60, 60, w, h);
  convertto->Move(120, 120, 1100, 360);
  // Comes after the window has its new size, since the frames are held within the client area as
  // it is now.
  KeepFramesInside();
  applying_ = false;
}

}  // namespace dorva::fitting
