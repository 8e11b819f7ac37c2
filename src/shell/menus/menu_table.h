#pragma once
// The main window's menus as one table: every item with its legacy name
// (and index), its caption ("&" marks the access key, "-" a separator), its
// first check, enable and visible state, and what a click does: a
// character to CharKeyCommand, a key code and shift state to HotKeyCommand,
// a command of the shell, or a window toggle. The window builds its menus
// from this table; the handlers look their items up by name.
#include <string>
#include <string_view>
#include <vector>

namespace dorva::shell::menus {

enum class ActionKind { kNone, kChar, kHot, kCommand, kToggle };

enum class Command {
  kNone,
  // File
  kResetPlanView, kCaptureBlackWhite, kCaptureAll, kRoughDirectory, kLoad3DFile, kSave3DFile,
  kMenuSaveStone, kMenuLoadRecord, kMenuNextRecord, kMenuGotoRecord, kPictureControl,
  kPrintPhotoPictures, kPrintPhotoScreen, kOutlineImage, kPrintOutlinePictures, kPrintOutlineScreen,
  kShowImagePrint, kShowScreenImagePrint, kExit, kSendToOracle,
  // Settings
  kShowSettings, kDiaCalibration, kGaugeCalibration,
  // 3D settings and mapping
  kViewOption, kFitOpen, kFitSaveAs, kSplitExportMark, kSplit, kSelectSplitPiece, kExport,
  kSplitAndExport, kLaserMark,
  // Reports
  kRunReport,
  // Window
  kBruterWindow, kNewGraph, kOldGraph, kDontPaint, kShow3D, kShowImages, kShowMarking, kDebug,
  kLabels, kHideAll, kMouseTilt, kPlan,
  // Help
  kWebHelp, kHelpContents, kHelpOnHelp, kCalculator, kNotepad, kDiamCalc, kExportToDiamCalc, kAbout,
  kRefreshAllViews, kBruterOperation,
};

// Flags of kShowSettings.
inline constexpr int kSettingsChanged = 1;   // S: SettingsChanged = 1 after the show
inline constexpr int kReshowMain = 2;        // R: ReshowMainPending = 2 first

struct MenuAction {
  ActionKind kind = ActionKind::kNone;
  int code = 0;   // character or key code
  int shift = 0;  // HotKeyCommand shift state
  Command command = Command::kNone;
  std::string window;  // toggle target, settings window, picture-control item
  int arg = 0;         // command argument: an index, or the settings flags
};

struct MenuItemDef {
  std::string parent;  // "" for a menu of the menu bar
  std::string name;
  int index = -1;      // -1 outside a control array
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  MenuAction action;
};

// Parents come before their items, items in menu order.
const std::vector<MenuItemDef>& MainMenuTable();
const MenuItemDef* FindMenuItem(std::string_view name, int index = -1);

// The place in twips a Window-menu toggle opens its window at, from the
// main window's width, height and top.
struct TogglePlace {
  int left = 0;
  int top = 0;
};
TogglePlace ToggleWindowPlace(std::string_view window, int main_width, int main_height, int main_top);

}  // namespace dorva::shell::menus
