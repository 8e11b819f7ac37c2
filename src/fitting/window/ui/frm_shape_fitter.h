#pragma once
// The fitting window frmShapeFitter ("Fitting - DORVA") on the form layer:
// the controls under their names and captions, showing what the FittingCore
// holds and handing every click, edit and menu choice to it. Nearly all
// frames start hidden; the picture shows the core's drawing.
//
//   forms.Register<frmShapeFitter>("frmShapeFitter", &core);
#include <QPoint>
#include <array>
#include <string>
#include <vector>

#include "fitting/window/fitting_core.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"

namespace dorva::fitting {

// The numeric entry box: a text box showing the value with its decimals;
// leaving it or Enter hands the typed number to the box's value.
class InputBox : public ui::TextBox {
 public:
  InputBox(ui::Form& form, std::string name, NumericBox& model, QWidget* container);
  void Show();  // the model's value as text
  NumericBox& model() { return model_; }

 private:
  NumericBox& model_;
};

class frmShapeFitter : public ui::Form {
 public:
  frmShapeFitter(ui::Forms& forms, const std::string& name, FittingCore* core);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void OnResize() override;

  // Shows what the core holds now (after each handler, and whenever the
  // shell has changed the core from outside).
  void Sync();
  FittingCore& core() { return core_; }

  // ---- controls (by frame) ----
  ui::PictureBox* picDisplay = nullptr;
  ui::CommandButton* convertto = nullptr;
  ui::Label* Label52 = nullptr;

  ui::Frame* fraFitSettings = nullptr;
  ui::CheckBox *chkFitWhilePos = nullptr, *chkFitFindInit = nullptr, *chkFitCourseRot = nullptr;
  ui::CheckBox *chkFitFineRot = nullptr, *chkFinalJog = nullptr;
  ui::Frame* Frame4 = nullptr;
  ui::CheckBox *chkLockRotX = nullptr, *chkLockRotY = nullptr, *chkLockRotZ = nullptr;
  ui::CheckBox *chkLockShiftX = nullptr, *chkLockShiftY = nullptr, *chkLockShiftZ = nullptr;
  ui::ControlArray<ui::OptionButton> optFitOption{"optFitOption"};
  ui::CommandButton* cmdFitOptions = nullptr;

  ui::Frame* fraSettings = nullptr;
  ui::ScrollBar *scrLightBGCutoff = nullptr, *scrDarkBGCutoff = nullptr, *scrResolution = nullptr,
                *scrPlaneHt = nullptr;
  ui::TextBox *txtDensity = nullptr, *txtCalibration = nullptr;
  ui::CommandButton* cmdSettingsOK = nullptr;

  ui::Frame* fraPosShape = nullptr;
  ui::ScrollBar *scrViewRotX = nullptr, *scrViewRotY = nullptr, *scrViewRotZ = nullptr, *scrY = nullptr;
  ui::ControlArray<ui::OptionButton> OPTPRESET{"OPTPRESET"};
  ui::CheckBox* chkPosFWP = nullptr;
  ui::CommandButton *cmdJogFit = nullptr, *cmdPosFit = nullptr, *cmdPosReset = nullptr, *cmdPosResetShift = nullptr;
  InputBox *scrShapeRotX = nullptr, *scrShapeRotY = nullptr, *scrShapeRotZ = nullptr;
  InputBox *ibxShiftX = nullptr, *ibxShiftY = nullptr, *ibxShiftZ = nullptr, *scrEnlarge = nullptr;

  ui::Frame* fraFitting = nullptr;
  ui::CommandButton *cmdQuickFit = nullptr, *cmdFindBest = nullptr, *cmdCancelFit = nullptr, *cmdAdjShift = nullptr;
  ui::CommandButton *cmdShapeSave = nullptr, *cmdRstCfg = nullptr, *cmdDelResult = nullptr;
  ui::ListBox* lstResults = nullptr;
  ui::Label *lblFitSize = nullptr, *lblFitShX = nullptr, *lblFitShY = nullptr, *lblFitShZ = nullptr;
  ui::Label *lblFitRotX = nullptr, *lblFitRotY = nullptr, *lblFitRotZ = nullptr;

  ui::Frame* fraObjProps = nullptr;
  ui::Label *lblFileName = nullptr, *lblLoadedFrom = nullptr, *lblVolume = nullptr, *lblWeight = nullptr;
  ui::TextBox *txtObjDesc = nullptr, *txtObjComments = nullptr;

  ui::Frame* fraShapeParms = nullptr;
  ui::ComboBox* cboShapeType = nullptr;
  InputBox *txtBottomAngle = nullptr, *txtTopAngle = nullptr, *txtGirdle = nullptr, *txtCrownHt = nullptr;
  InputBox *txtAspectRatio = nullptr, *txtTaper = nullptr, *txtcorner = nullptr;
  ui::TextBox* txtRadius = nullptr;
  ui::CommandButton* cmdCrtShape = nullptr;
  ui::Label *lblSFObjWeight = nullptr, *lblSFShpWt = nullptr, *lblSFYield = nullptr, *lblSFDiam = nullptr;
  ui::Label* Label63 = nullptr;

  ui::Frame* fraSplit = nullptr;
  ui::CommandButton* cmdSplitOK = nullptr;
  ui::Frame* fraCreateRough = nullptr;
  ui::CommandButton* cmdCreateGo = nullptr;

  // Hidden bits.
  ui::Frame* StatusBar1 = nullptr;
  ui::ControlArray<ui::Label> StatusPanel{"StatusPanel"};  // in the status bar's key order
  ui::CommandButton *cmdTestFit = nullptr, *cmdTestPlane = nullptr;
  ui::CheckBox* Check1 = nullptr;
  ui::ScrollBar* scrPlaneNo = nullptr;
  ui::ListBox* lstKeys = nullptr;
  ui::Label* lblText = nullptr;

  // ---- menus ----
  ui::Menu *mnuOpen = nullptr, *mnuSaveAs = nullptr, *mnuSaveShape = nullptr, *mnuExit = nullptr;
  std::array<ui::Menu*, FittingCore::kRecentMax> mnuRecent{};
  ui::Menu *hidere = nullptr, *mnusetbase = nullptr, *mnuSettings = nullptr, *mnuFitSettings = nullptr;
  std::array<ui::Menu*, 7> views{};
  ui::Menu* graba = nullptr;

 private:
  void BuildMenus();
  void BuildControls();
  void BuildFitSettings();
  void BuildSettings();
  void BuildPosShape();
  void BuildFitting();
  void BuildObjProps();
  void BuildShapeParms();
  void BuildHidden();
  void LayOut();
  void ApplyGeometry();
  // A window smaller than its design keeps every frame whole, moved in from
  // the right or bottom edge as far as needed.
  void KeepFramesInside();
  // Runs a command of the core, then shows its results.
  void Do(const std::function<void()>& command);
  ui::CheckBox* Check(const std::string& name, const std::string& caption, CheckBoxModel& model, QWidget* in);
  InputBox* Box(const std::string& name, NumericBox& model, QWidget* in);
  ui::Label* StaticText(const std::string& text, QWidget* in);

  FittingCore& core_;
  std::vector<std::pair<ui::CheckBox*, CheckBoxModel*>> checks_;
  std::vector<InputBox*> boxes_;
  std::vector<std::pair<QWidget*, QPoint>> frame_places_;  // designed, in pixels
  bool syncing_ = false;
  bool applying_ = false;
};

}  // namespace dorva::fitting
