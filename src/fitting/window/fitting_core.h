#pragma once
// The fitting window frmShapeFitter without its widgets: the current rough,
// the current shape, the fitter, the view and the fit results for the whole
// run, the controls' values, the settings records and every command. The
// Qt view (ui/frm_shape_fitter.h) shows it; the shell calls its commands
// through FittingServices; the fitter reaches it as its FitHost.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/fit/cls_fitter.h"
#include "fitting/fit/fit_host.h"
#include "fitting/fit/fit_results.h"
#include "fitting/fitting_services.h"
#include "fitting/geometry/cls_transformer.h"
#include "fitting/rough/cls_object.h"
#include "fitting/window/fit_window_host.h"
#include "fitting/window/fitting_settings.h"
#include "fitting/window/view_drawing.h"
#include "fitting/window/window_controls.h"
#include "platform/operator/operator.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/user_settings.h"

namespace dorva::fitting {

using ShapeRef = std::shared_ptr<clsPreDefObject>;

class FittingCore : public FittingServices {
 public:
  static constexpr int kDesignWidth = 11880;  // twips
  static constexpr int kDesignHeight = 8250;
  static constexpr int kRecentMax = 5;
  // Where the window stands before its settings hold a place: the room the
  // station template's window layout leaves free at 1280 x 1024 pixels,
  // the view a whole picture wide.
  static constexpr int kFreshLeft = 7950, kFreshTop = 7755, kFreshWidth = 9960, kFreshHeight = 7545;
  // A stored place or size past any screen (twips, as the window layout
  // file holds them) is held within these, told once.
  static constexpr int kPlaceLimit = 150000, kSizeLimit = 57600;

  FittingCore(SharedState& state, FitWindowHost& host, Operator& op, PathLayer& paths, UserSettingsStore& store);
  ~FittingCore() override;
  FittingCore(const FittingCore&) = delete;
  FittingCore& operator=(const FittingCore&) = delete;

  // ---- window events (Part: shell and settings) ----
  // Runs once for the life of the program; later calls do nothing.
  void Load();
  bool Loaded() const { return loaded_; }
  // End of the program: events run once, drawing objects go, settings are written.
  void Unload() override;
  // Window size and position changed (twips), or the state did.
  void Resize();
  void ShowFrames(int32_t mask);
  // Writes the six records; the result tells whether the store could write.
  Status SaveSettings();
  // The same, telling the operator when the records could not be written.
  void SaveSettingsOrTell();

  // Shell handlers.
  void mnuExit_Click();  // settings written, window hidden: the state stays
  void hidere_Click();
  void mnuSettings_Click() { ShowFrames(256); }
  void cmdSettingsOK_Click() { fraSettings = false; }
  void mnusetbase_Click() { mnusetbase.Checked = !mnusetbase.Checked; }
  void graba_Click();
  void cmdFitOptions_Click() { fraFitSettings = false; }

  // ---- FittingServices ----
  void Show() override { FormVisible = true; }
  void Hide() override { FormVisible = false; }
  bool Visible() const override { return FormVisible; }
  void Refresh() override;  // EDraw3D, Draw_Shape
  void AddResult(float& yield) override;
  void cmdAdj3Shift_Click() override;
  void cmdAdjj1Shift_Click() override;
  void cmdAdjjShift_Click() override;
  void cmdAdjShift_Click() override;
  void cmdCancelFit_Click() override;
  void cmdDelResult_Click() override;
  void cmdFindBest_Click() override;
  void cmdQuickFit_Click() override;
  void cmdRstCfg_Click() override;
  void convertto_Click() override;
  // The main view's rough outlines rebuilt from the rough or the pieces.
  void Draw3D() override;
  void findgolai() override;
  void InitCreate() override;
  // The snapshot series; a picture that cannot be written ends it.
  Status Label52_Click() override;
  void loadimages() override;
  void mnuOpen_Click() override;
  void mnuSaveAs_Click() override;
  Status split() override;
  void SelectSplitPiece(int piece) override;
  void WriteSilhouetteObjectFile() override;
  int ResultCount() const override { return results_->lstresults().ListCount(); }
  void SelectResult(int index) override { results_->lstresults().SetListIndex(index); }
  void ClearResults() override { results_->lstresults().Clear(); }

  // ---- fit commands ----
  void ShowShapeSize();
  void SetSizeBox(float size);
  void ShowYield();
  float Yield() const;
  void mobjFitter_Finished();
  void cmdJogFit_Click();
  void cmdPosFit_Click();
  void cmdShapeSave_Click();
  void cmdTestFit_Click();
  void cmdTestPlane_Click() { TestPlane(static_cast<int16_t>(scrY.Value)); }
  void TestPlane(int16_t plane);
  // The window's own results list (the tool bar's model).
  void lstResults_Click();
  void lstResults_DblClick();
  void lstResults_KeyDown(int keyCode);
  void FindBestDiameters();

  // ---- files and 3D creation ----
  void mnuSaveShape_Click();
  void mnuRecent_Click(int index);
  void AddRecentFile(const std::string& path);
  void ShowRecentFiles();
  void MNUDIR_Click();
  void cmdCreateGo_Click();
  void LoadImagesAndCreate();
  void NewRough();
  void Init_Rough();
  void UseRough();
  void txtObjDesc_LostFocus();
  void txtObjComments_LostFocus();
  void scrPlaneNo_Change();
  void ShowFitPlacement();

  // ---- shape parameters ----
  void ShapeChange();
  void SetShapeType(int16_t code);
  void ShowShapeParameters();
  void Init_Shape();
  void cmdCrtShape_Click();
  void cboShapeType_Click();
  void cmdPosReset_Click();
  void cmdPosResetShift_Click();
  // keep_focus is set when the box refuses its text.
  void txtDensity_Validate(bool& keep_focus);
  void txtRadius_Validate(bool& keep_focus);

  // ---- split ----
  // 0..5 pieces 1..6, 6 "&Undo", 7 "&Original" (main1.split1, main14.Label1).
  void split1_Click(int index);
  // The window's own split bar (no command enters it); its "OK" splits
  // along the marked line.
  void StartSplitMode();
  void cmdSplitOK_Click();
  // Appends the current rough to the main view's outlines as one object.
  void plandraw();
  clsVector SplitVector;
  FitView::SplitBar SplitBar;

  // ---- drawing ----
  void EDraw3D();
  void Draw_Shape();
  void scrY_Change() { Draw_Shape(); }
  // Paints the stored view nearest the view angle behind the drawing.
  bool ShowPhotoForView();
  void MarkBackground();
  // ---- view presets ----
  // Presets 0..6 (option buttons OPTPRESET and the Views menu alike).
  void optPreset_Click(int index);
  void views_Click(int index) { optPreset_Click(index); }
  // The rotation scroll bars' Change: the view transform follows.
  void scrViewRotX_Change() { ViewRotationChanged(0); }
  void scrViewRotY_Change() { ViewRotationChanged(1); }
  void scrViewRotZ_Change() { ViewRotationChanged(2); }
  // A scroll bar moved to value (axis 0 X, 1 Y, 2 Z); Change when it moved.
  void SetViewRotation(int axis, int value);
  // Trackball turn by a pointer movement (picture units).
  void DragRotateView(float dx, float dy);
  // The preset tilt direction T of the current plan (-90..90, steps of 4.5).
  double TiltDirection() const;
  // The option of the preset group that is selected (-1 none).
  int OPTPRESET = -1;

  // ---- state ----
  const RoughRef& CurrentRough() const { return rough_; }
  const ShapeRef& CurrentShape() const { return shape_; }
  void SetCurrentRough(RoughRef r) { rough_ = std::move(r); }
  clsFitter& Fitter() { return *fitter_; }
  FitResultsStore& Results() { return *results_; }
  const std::shared_ptr<clsTransformer>& ViewTransform() const { return viewTransform_; }
  FitView& View() { return view_; }
  const FitView& View() const { return view_; }
  const std::vector<std::string>& RecentList() const { return recent_; }
  const std::array<ShapeDefault, 20>& ShapeDefaultList() const { return shapeDefaults_; }
  const ShapeRef& TestModel() const { return testModel_; }
  std::array<RoughRef, 7> SplitPiece;  // 1..6
  RoughRef UndoRough, OriginalRough;
  float CreationBaseRow = 0;
  std::string ImageFolder, ImageFileName;
  bool SplitMode = false;
  bool SuppressShapeChange = false;
  std::array<int16_t, 3> StoredShift{};
  bool PresetInProgress = false;
  // How "1.3dd" is written (tests hand in a failing write).
  AtomicWriteOptions RoughSaveOptions;
  // The stone's yield of the last ShowYield.
  float LastYield = 0;

  // ---- window geometry (twips) ----
  int Left = kFreshLeft, Top = kFreshTop, Width = kFreshWidth, Height = kFreshHeight;
  int WindowState = 1;  // 0 normal, 1 minimized, 2 maximized
  bool FormVisible = false;
  std::string Caption = "Fitting - DORVA";
  // picDisplay's size in pixels, as the view lays it out.
  int PictureWidthTwips = 0, PictureHeightTwips = 0;

  // ---- controls ----
  // Frames.
  bool fraFitSettings = false, fraSettings = false, fraPosShape = false, fraFitting = false;
  bool fraObjProps = false, fraShapeParms = false, fraSplit = false, fraCreateRough = false;
  bool linSetBase = false, linSplit = false, shpSplitGrabR = false, shpSplitGrabC = false;
  bool ViewControlsEnabled = true;  // scrViewRotX, scrViewRotZ, OPTPRESET(0..6)

  // "Fitting Options".
  CheckBoxModel chkFitWhilePos, chkFitFindInit, chkFitCourseRot, chkFitFineRot, chkFinalJog;
  CheckBoxModel chkLockRotX, chkLockRotY, chkLockRotZ, chkLockShiftX, chkLockShiftY, chkLockShiftZ;
  int optFitOption = 0;  // 0 "Binary Search", 1 "Full Fit"
  void SetFitOption(int index);
  // "Settings".
  SliderModel scrLightBGCutoff{0, 255, 64}, scrDarkBGCutoff{0, 255, 32};
  SliderModel scrResolution{1, 10, 1}, scrPlaneHt{1, 20, 5};
  std::string txtDensity = "1";
  std::string txtCalibration = "50";
  // "Position Shape".
  SliderModel scrViewRotX{-180, 180, 30}, scrViewRotY{-180, 180, 0}, scrViewRotZ{-180, 180, 0};
  SliderModel scrY{0, 0, 0};
  CheckBoxModel chkPosFWP;
  NumericBox scrShapeRotX{-180, 180, 0}, scrShapeRotY{-180, 180, 0}, scrShapeRotZ{-180, 180, 0};
  NumericBox ibxShiftX{-1000, 1000, 0}, ibxShiftY{-1000, 1000, 0}, ibxShiftZ{-180, 180, 0};
  NumericBox scrEnlarge{0.01, 10, 2, 1};
  // "Fitting && Results".
  bool cmdQuickFitEnabled = true, cmdPosFitEnabled = false;
  bool cmdRstCfgEnabled = false, cmdDelResultEnabled = false;
  std::string lblFitSize, lblFitShX, lblFitShY, lblFitShZ, lblFitRotX, lblFitRotY, lblFitRotZ;
  // "Object Properties".
  std::string lblFileName, lblLoadedFrom = "-", txtObjDesc, txtObjComments, lblVolume, lblWeight;
  // "Shape Parameters": ranges wide enough for every plan value.
  ComboModel cboShapeType;
  NumericBox txtBottomAngle{10, 80, 1}, txtTopAngle{10, 80, 1}, txtGirdle{0.1, 80, 1};
  NumericBox txtCrownHt{1, 100, 1}, txtAspectRatio{1, 100, 2, 1}, txtTaper{0, 100, 0};
  NumericBox txtcorner{0, 100, 1};
  std::string txtRadius = "5";
  std::string lblSFObjWeight, lblSFShpWt, lblSFYield = "0%", lblSFDiam, Label63 = "EXCL";
  // Hidden bits.
  std::string lblText;
  SliderModel scrPlaneNo{1, 1, 1};
  StatusBarModel StatusBar1;
  // Menus.
  MenuEntryModel mnuOpen{"&Open"}, mnuSaveAs{"Sa&ve Object As ...", false, false};
  MenuEntryModel mnuSaveShape{"&Save Shape As ...", false, false}, mnuExit{"E&xit"};
  std::array<MenuEntryModel, kRecentMax> mnuRecent;
  MenuEntryModel hidere{"Hide &Results"}, mnusetbase{"&Lock Size", true, true, false};
  MenuEntryModel mnuSettings{"&Image Settings"}, mnuFitSettings{"&Fittiing Settings", false, true, false};

  SharedState& state() { return s_; }
  FitWindowHost& host() { return host_; }

 private:
  class FitterLink;
  class ResultsLink;

  SettingsRecords Records() { return SettingsRecords(store_); }
  // The stored "Window" key in twips, within the limits; current when missing.
  int WindowTwips(SettingsRecords& r, std::string_view key, int current);
  void BuildControls();
  void MakeResults();
  void ConnectControls();
  // Load steps.
  void LoadProcessValues();
  void FillShapeList();
  // Whether a stored cut (1..12) gave plan slot 0 its cut.
  bool ReadShapeSettings();
  void PlanFromBoxes();
  void ReadCreationAndFitSettings();
  void ReadRecentFiles();
  void HandFitOptions();
  // Unload writes.
  void WriteShapeSettings(SettingsRecords& r);
  void WriteWindowSettings(SettingsRecords& r);
  void WriteCreationSettings(SettingsRecords& r);
  void WriteFitSettings(SettingsRecords& r);
  void WriteRecentFiles(SettingsRecords& r);

  void ShowStatus(const std::string& text) { StatusBar1["STATUS"].Text = text; }
  void ShowRoughWeight();
  std::optional<std::filesystem::path> CurrentFolderFile(std::string_view name) const;
  bool LoadRoughFile(const std::filesystem::path& path);
  bool LoadShapeFile(const std::filesystem::path& path);
  void RotationBoxChanged(int axis);
  void ViewRotationChanged(int axis);
  void SelectPiece(int index);
  void UndoSplit();
  void BackToOriginal();
  void DrawRoughPieces();

  SharedState& s_;
  FitWindowHost& host_;
  Operator& op_;
  PathLayer& paths_;
  UserSettingsStore& store_;
  bool windowLimitTold_ = false;
  std::unique_ptr<FitterLink> link_;
  std::unique_ptr<ResultsLink> resultsLink_;
  std::unique_ptr<FitResultsStore> results_;
  std::unique_ptr<clsFitter> fitter_;
  std::shared_ptr<clsTransformer> viewTransform_;
  RoughRef rough_;
  ShapeRef shape_;
  ShapeRef testModel_;
  FitView view_;
  std::vector<std::string> recent_;
  std::array<ShapeDefault, 20> shapeDefaults_{};
  bool loaded_ = false;
};

}  // namespace dorva::fitting
