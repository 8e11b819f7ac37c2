#pragma once
// Process-wide values owned by the shell: the settings records as applied,
// calibration, view state, edit keys and run flags.
// Members start at the legacy zero/empty value; MakeStartState() gives the
// start values of start-up.
#include <cstdint>
#include <string>
#include <vector>

namespace dorva {

// Per-cut girdle allowances of the main settings, hundredths of a percent.
struct ShapeGirdleAllowances {
  int16_t Round = 0, Marquise = 0, Pear = 0, Oval = 0, Heart = 0, Princess = 0;
  int16_t Baguette = 0, Emerald = 0;
  float Triangle = 0;  // the one held as a single
  int16_t Radiant = 0, Trilliant = 0, SqrRad = 0;
};

// What ApplyMainSettings turns the "CLRS" slots into (slot in brackets).
struct MainSettingsValues {
  int16_t FirstPlanColour = 0;        // [0] palette 0..15
  int16_t SecondPlanColour = 0;       // [1]
  int16_t OutlineColour = 0;          // [2]
  int16_t ParamForeColour = 0;        // [3]
  int16_t ParamBackColour = 0;        // [4]
  int16_t WeightForeColour = 0;       // [5]
  int16_t WeightBackColour = 0;       // [6]
  int16_t SelectColour = 0;           // [7]
  int16_t AxisColour = 0;             // [8]
  int16_t SerialStep = 0;             // [11]
  int16_t LeftCornerForeColour = 0;   // [12]
  int16_t LeftCornerBackColour = 0;   // [13]
  int16_t DualCamera = 0;             // [14]
  int16_t XLock = 0;                  // [15]
  int16_t ShowMeasuredFrame = 0;      // [16]
  int16_t KeepPlanAxis = 0;           // [17]
  int16_t ShowLevelLines = 0;         // [18]
  int16_t CentreLock = 0;             // [20]
  int16_t GuideStyle = 0;             // [21]
  int16_t HiddenLineStyle = 0;        // [22]
  std::string LanFolderPrefix;        // [23] "\co\" or blanks (4 characters once applied)
  int16_t AllowTableSave = 0;         // [24]
  int16_t DrawScannedRows = 0;        // [25]
  int16_t AutoSerial = 0;             // [26]
  int16_t BaseRowStyle = 0;           // [27]
  int16_t Motor1Reversed = 0;         // [28]
  int32_t MinStoneWidth = 0;          // [29] x 10, picture units (x 10 may leave 16 bits)
  int16_t BruterMachine = 0;          // [31]
  int16_t OverlayCaptureMode = 0;     // [32]
  int16_t FancyBruter = 0;            // [33]
  int16_t OracleOnSave = 0;           // [34]
  int16_t Print1Report = 0;           // [35]
  int16_t LotEntryRequired = 0;       // [36]
  int16_t Print2Report = 0;           // [37]
  int16_t SubStepPower = 0;           // [38]
  int16_t FancyCentering = 0;         // [39]
  int16_t SecondPiece = 0;            // [40]
  int16_t BruterPixelLimit = 0;       // [41]
  int16_t UseDataFolder = 0;          // [42]
  int16_t CheckBand = 0;              // [43]
  int16_t AskBeforeSave = 0;          // [44]
  int16_t DontSave = 0;               // [45]
  int16_t ReportDestination = 0;      // [46]
  int16_t DoublePhoto = 0;            // [47]
  int16_t OldEdgeScan = 0;            // [49]
  int16_t CaptureTopView = 0;         // [50]
  int16_t ReportSizePercent = 0;      // [51]
  int16_t NoFileNameEntry = 0;        // [52]
  int16_t MeasureOffsetBot = 0;       // [54] tenths of a degree
  int16_t MeasureOffsetTop = 0;       // [55]
  int16_t MeasureOffsetCrownHeight = 0;  // [56] tenths of a percent
  int16_t MeasureOffsetGirdle = 0;    // [57]
  int16_t HeightAllowance = 0;        // [58] per mil
  int16_t MeasureOffsetTable = 0;     // [59] always 0 once applied
  ShapeGirdleAllowances ShapeGirdleAllowance;  // [61..67, 72, 73, 75, 82, 84]
  int16_t StopAtSeventhTurn = 0;      // [68]
  int16_t ReportDateToday = 0;        // [69]
  int16_t FancyDouble = 0;            // [70]
  int16_t OutlineReports = 0;         // [71]
  int16_t WithRealPhotos = 0;         // [74]
  int16_t Map3dFitMethod = 0;         // [76]
  int16_t Mapping3DOff = 0;           // [77]
  int16_t StraightFit = 0;            // [78] also the tool bar's "S" box
  int16_t GirdleLowerPercent = 0;     // [79]
  int16_t SizeAllowance = 0;          // [80]
  int16_t DepthFromMeasure = 0;       // [81]
  int16_t ReducedDiameterPercent = 0; // [83]
  int16_t SixteenFacetReport = 0;     // [85]
  int16_t RingPhotoCount = 0;         // [86]
  int16_t TableFromMeasure = 0;       // [87]
  int16_t PavilionFromDepth = 0;      // [88]
  int16_t JKeyWidestRow = 0;          // [89]
  int16_t AngleReaderPort = 0;        // [90]
};

// What ApplyCalibration1 / ApplyCalibration2 turn "PLN" and "PLN2" into.
// BaseRow and ZPos go to the plan record.
struct CalibrationValues {
  int16_t SideScale1Whole = 0;       // PLN [0]
  int16_t SideScale1Hundredths = 0;  // PLN [1]
  int16_t GaugeHeight = 0;           // [2]
  int16_t StepsPerEighthTurn = 0;    // [3] "stps"
  int16_t StepDelay = 0;             // [4] "dly"
  int16_t OverlayWidth2 = 0;         // [6]
  int16_t SilhouetteThreshold = 0;   // [7] "brg"
  int16_t OverlayWidth1 = 0;         // [8]
  int16_t GaugeDiameter = 0;         // [9] hundredths of a mm
  double TopAxisY = 0;               // [11]
  double TopAxisX = 0;               // [12]
  int16_t TopViewUntilted = 0;       // [13]
  int16_t BruterLimit2 = 0;          // [14]
  int16_t TableOffsetRows = 0;       // [15]
  double SideAxisX = 0;              // [16]
  int16_t BruterAZot = 0;            // [17]
  int16_t BruterCheckTime = 0;       // [18]
  int16_t BruterLimit1 = 0;          // [19]
  int16_t BruterAlternate = 0;       // [20]
  int16_t BruterAlternateTime = 0;   // [21]
  double BruterOffTime = 0;          // [22] seconds, bruting machine only
  double ZoetTime = 0;               // [23] seconds, bruting machine only
  double CaptureOffsetX = 0;         // [24]
  double CaptureOffsetY = 0;         // [25]
  double CaptureWidth = 0;           // [26]
  double CaptureHeight = 0;          // [27]
  double SideAxisY = 0;              // CaptureHeight x 0.5
  int16_t MeasureBrightness = 0;     // [28]
  int16_t MeasureContrast = 0;       // [29]
  int16_t ZoomLevel = 0;             // [30] 1..4
  int16_t HeightCorrection = 0;      // [32] per mil
  int16_t GraphOffsetX = 0;          // [41]
  int16_t GraphOffsetY = 0;          // [42]
  int16_t OverlayLeft = 0;           // [43]
  int16_t OverlayTop = 0;            // [44]
  int16_t OverlayLeft3 = 0;          // [45]
  int16_t OverlayTop3 = 0;           // [46]
  int16_t EdgeWindow = 0;            // [47]
  int16_t EdgeOffsetX = 0;           // [48]
  int16_t LiveBrightness = 0;        // PLN2 [28]
  int16_t LiveContrast = 0;          // PLN2 [29]
  double PixelsPerMm = 0;            // side view, from the zoom step's pair
  double TopPixelsPerMm = 0;         // top view; = PixelsPerMm with one camera
  int16_t SaveLiveCalibration = 0;   // 1 while the live values are written back
};

struct ShellState {
  MainSettingsValues settings;
  CalibrationValues calibration;

  // Edit keys of the plain-key dispatcher.
  int16_t EditMode = 0;
  int16_t StepLevel = 0;
  double EditStep = 0;
  double EditFineStep = 0;
  int16_t KeepLength = 0;
  int16_t TiltMode = 0;        // 0, 1, 2: mouse axes of the tilt drag
  int16_t MeshesPainted = 0;   // 0 = next repaint marks the plan meshes stale
  int16_t AxisSelector = 0;    // Parameter window selector (1 " X"/"Tbl", 0 " Y "/" T*")

  // View state.
  int16_t SideView = 0;        // 1 side view, 0 top view
  double ViewRotX = 0;         // degrees
  double ViewAngle = 0;        // turntable view angle, degrees
  double ViewRotZ = 0;
  double ViewScale = 0;
  double ImageScale = 0;
  double RotationYReference = 0;
  double SpareViewAngle = 0;
  int16_t NewGraphOnly = 0;    // 1 = 3D models only; called OldGraph where the menu is read
  int16_t ClearBeforeOverlay = 0;
  int16_t DrawStyle = 0;
  int16_t ShowOtherPlan = 0;
  int32_t PickedColour = 0;    // colour value picked in the colour window
  int16_t ReshowMainPending = 0;
  int16_t SettingsChanged = 0;
  std::string CurrentLab;      // "winpos.txt" item 36
  // The angle sensor: the port it was opened on (0 none, -n: port n failed
  // and was told) and the unfinished
  // reading a tick left for the next.
  int16_t AngleSensorPort = 0;
  std::string AngleSensorPending;

  // Run flags.
  int16_t AbortRequest = 0;    // -1 = stop (capture, save, 3D creation)
  int16_t EscapeStop = 0;      // -1 = Esc in a marking window
  int16_t MeasureFailed = 0;
  int16_t FrameFrozen = 0;     // non-zero: a still frame is held
  int16_t PhotoMode = 0;       // 1 stored frames or photos, 0 live video
  int16_t ProfileMeasured = 0; // -1 once a profile was measured; never reset
  bool EntryEditing = false;
  bool FitFinished = false;
  bool QuickFitMode = false;
  bool PresetFitRequested = false;

  // Settings lock: unlocked while EnteredPassword is a whole number equal to
  // the stored password, or while start-up loads the settings windows.
  double EnteredPassword = 0;
  std::string StoredPassword;  // as read from "pas.pas" (protected form)
  bool StartupUnlock = false;
  // Whether EnteredPassword matched StoredPassword when last checked; the
  // digest is worked out once per check, not on every look at the lock.
  bool PasswordMatched = false;

  // Start-up and shut-down. A shut-down that comes before start-up ended
  // (the overlay device failed to open) only puts the outputs at rest.
  bool StartupDone = false;
  bool ProgramEnding = false;  // the main window's unload has run
  // Saves of windows unloaded by the shut-down that failed ("file: why"),
  // told in the shut-down's one message.
  std::vector<std::string> SavesNotWritten;
  // Long runs under way (LongRunScope): menu items and tool-bar clicks are
  // dropped meanwhile, and Timer1 waits for a later tick; stop commands pass.
  int LongRunDepth = 0;
  // main1's place as "winpos.txt" gave it (twips); while the settings are
  // locked its resize puts it back there. Not stored: no lock.
  bool MainPlaceStored = false;
  int MainLeft = 0, MainWidth = 0, MainTop = 0, MainHeight = 0;
};

// Marks a long run (capture, measurement, homing, fit) for its lifetime.
class LongRunScope {
 public:
  explicit LongRunScope(ShellState& shell) : shell_(shell) { ++shell_.LongRunDepth; }
  ~LongRunScope() { --shell_.LongRunDepth; }
  LongRunScope(const LongRunScope&) = delete;
  LongRunScope& operator=(const LongRunScope&) = delete;

 private:
  ShellState& shell_;
};

}  // namespace dorva
