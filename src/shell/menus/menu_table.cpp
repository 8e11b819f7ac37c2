#include "shell/menus/menu_table.h"

#include "reports/report_catalogue.h"

namespace dorva::shell::menus {

namespace {

constexpr int kCtrl = 2;

class TableBuilder {
 public:
  std::vector<MenuItemDef> items;

  MenuItemDef& Add(std::string parent, std::string name, int index, std::string caption, MenuAction action = {}) {
    MenuItemDef d;
    d.parent = std::move(parent);
    d.name = std::move(name);
    d.index = index;
    d.caption = std::move(caption);
    d.action = std::move(action);
    items.push_back(std::move(d));
    return items.back();
  }
  MenuItemDef& Menu(std::string parent, std::string name, std::string caption) {
    return Add(std::move(parent), std::move(name), -1, std::move(caption));
  }
  MenuItemDef& Char(std::string parent, std::string name, int index, std::string caption, int character) {
    MenuAction a;
    a.kind = ActionKind::kChar;
    a.code = character;
    return Add(std::move(parent), std::move(name), index, std::move(caption), std::move(a));
  }
  MenuItemDef& Hot(std::string parent, std::string name, int index, std::string caption, int code, int shift) {
    MenuAction a;
    a.kind = ActionKind::kHot;
    a.code = code;
    a.shift = shift;
    return Add(std::move(parent), std::move(name), index, std::move(caption), std::move(a));
  }
  MenuItemDef& Cmd(std::string parent, std::string name, int index, std::string caption, Command command,
                   int arg = 0, std::string window = "") {
    MenuAction a;
    a.kind = ActionKind::kCommand;
    a.command = command;
    a.arg = arg;
    a.window = std::move(window);
    return Add(std::move(parent), std::move(name), index, std::move(caption), std::move(a));
  }
  MenuItemDef& Toggle(std::string parent, std::string name, std::string caption, std::string window) {
    MenuAction a;
    a.kind = ActionKind::kToggle;
    a.window = std::move(window);
    return Add(std::move(parent), std::move(name), -1, std::move(caption), std::move(a));
  }
  MenuItemDef& Picture(std::string parent, std::string name, int index, std::string caption) {
    std::string item = index < 0 ? name : name + "(" + std::to_string(index) + ")";
    return Cmd(std::move(parent), std::move(name), index, std::move(caption), Command::kPictureControl, 0, item);
  }
  MenuItemDef& Settings(std::string name, std::string caption, std::string window, int flags) {
    return Cmd("Settings", std::move(name), -1, std::move(caption), Command::kShowSettings, flags, std::move(window));
  }
};

void FileMenu(TableBuilder& t) {
  t.Menu("", "file1", "&File");
  t.Cmd("file1", "newr", -1, "&New", Command::kResetPlanView);
  t.Menu("file1", "cap5", "&Capture");
  t.Cmd("cap5", "black5", -1, "&Black && White Only", Command::kCaptureBlackWhite);
  t.Add("cap5", "real5", -1, "&Real Photos Only");  // does nothing, as designed
  t.Cmd("cap5", "all5", -1, "&All 161 Images", Command::kCaptureAll);
  t.Menu("file1", "royu", "R&ough");
  const char* rousav[] = {"&Save Images and All Data", "&Save Images ", "&Save All Data", "&Load Images and All Data",
                          "&Load Images", "&Load All Data", "&Delete"};
  for (int i = 0; i < 7; ++i) t.Cmd("royu", "rousav", i, rousav[i], Command::kRoughDirectory, i);
  t.Cmd("royu", "load3df", -1, "&Load 3D File", Command::kLoad3DFile);
  t.Cmd("royu", "save3df", -1, "&Save 3D File", Command::kSave3DFile);
  t.Menu("file1", "loadsave", "&Data");
  t.Cmd("loadsave", "ssave", -1, "&Save", Command::kMenuSaveStone);
  t.Cmd("loadsave", "sload", -1, "&Load", Command::kMenuLoadRecord);
  t.Cmd("loadsave", "snext", -1, "&Next", Command::kMenuNextRecord);
  t.Cmd("loadsave", "sgoto", -1, "&Goto", Command::kMenuGotoRecord);
  t.Picture("file1", "freez", -1, "&Freeze");
  t.Picture("file1", "file", 0, "&Load Image");
  t.Picture("file1", "file", 1, "&Save Image");
  t.Picture("file1", "autopr1", -1, "&Real Image");
  t.Cmd("file1", "realprt", -1, "&Real Image Print", Command::kPrintPhotoPictures);
  t.Cmd("file1", "realimgprtscr", -1, "&Real Image PrintScrenn", Command::kPrintPhotoScreen);
  t.Cmd("file1", "outlin", -1, "&Outline Image", Command::kOutlineImage);
  t.Cmd("file1", "outprt", -1, "&OutLine Image Print", Command::kPrintOutlinePictures);
  t.Cmd("file1", "outprtscr", -1, "&OutLine Image PrintScreen", Command::kPrintOutlineScreen);
  t.Cmd("file1", "pront", -1, "&Print", Command::kShowImagePrint);
  t.Cmd("file1", "prss", -1, "&Print-Screen", Command::kShowScreenImagePrint);
  t.Cmd("file1", "exit1", -1, "E&xit", Command::kExit);

  t.Cmd("", "activate", -1, "&Activate", Command::kSendToOracle);
  t.Picture("", "prviu", -1, "&Live");
  t.Picture("", "ae0", -1, "&Brt-1");
  t.Picture("", "grba", -1, "&Grab");
}

void SettingsMenu(TableBuilder& t) {
  constexpr int S = kSettingsChanged, R = kReshowMain;
  t.Menu("", "Settings", "&Settings");
  t.Settings("pewrd", "&Password", "passw", S);
  t.Settings("calibration", "Calibration-&1", "form1", R | S);
  t.Settings("clb2", "Calibration-&2", "rec2", S);
  t.Cmd("Settings", "diacl", -1, "&Dia-Calibration", Command::kDiaCalibration, 0, "txtnm");
  t.Cmd("Settings", "gaugecl", -1, "&Gauge-Calibration", Command::kGaugeCalibration);
  t.Settings("clppr", "Col&ors-def", "CLRS", R | S);
  t.Settings("fildef", "New &File-def", "filldef", S);
  t.Picture("Settings", "bri1", -1, "&Img-Set(Don't Disturb)");
  t.Picture("Settings", "vids", -1, "&Video Size").visible = false;
  t.Settings("citical", "C&ritical-Set", "crit", 0);
  t.Settings("ps0", "&Function Keys ", "set0", S);
  t.Settings("pe0", "&Planning Library ", "pet0", S);
  t.Settings("class", "C&lass-defn", "clas", R | S);
  t.Settings("MxMn", "&Mx-Mn-defn", "mxmn1", R | S);

  MenuItemDef& d3 = t.Menu("", "d3set", "3D-Settin&gs");
  d3.visible = false;
  d3.enabled = false;
  const char* colour[] = {"Color White", "Color Random", "Color Gradient"};
  for (int i = 0; i < 3; ++i) t.Cmd("d3set", "mnuColorOption", i, colour[i], Command::kViewOption, i);
  t.Cmd("d3set", "mnuLight", -1, "Light", Command::kViewOption);
  const char* style[] = {"Wireframe", "Solid", "Shaded"};
  // "Shaded" is built checked though the camera starts in wire-frame.
  for (int i = 0; i < 3; ++i) t.Cmd("d3set", "mnuDrawStyleOption", i, style[i], Command::kViewOption, i).checked = i == 2;
  const char* mode[] = {"Double-Sided", "Metallic", "Atmosphere", "Color-Correct"};
  for (int i = 0; i < 4; ++i) t.Cmd("d3set", "mnuDrawModeOption", i, mode[i], Command::kViewOption, i);
}

void MappingAndReports(TableBuilder& t) {
  t.Menu("", "mapou1", "3D&Mapping");
  t.Cmd("mapou1", "ldshp", -1, "L&oad", Command::kFitOpen);
  t.Cmd("mapou1", "ldshp2", -1, "&Save", Command::kFitSaveAs);
  t.Cmd("mapou1", "splitt2", -1, "Split , E&xport and Mark", Command::kSplitExportMark);
  t.Cmd("mapou1", "split", -1, "Spli&t", Command::kSplit);
  const char* pieces[] = {"Split&1", "Split&2", "Split&3", "Split&4", "Split&5", "Split&6", "&Undo", "&Original"};
  for (int i = 0; i < 8; ++i) t.Cmd("mapou1", "split1", i, pieces[i], Command::kSelectSplitPiece, i).enabled = false;
  t.Cmd("mapou1", "splitt3", -1, "&Export", Command::kExport);
  t.Cmd("mapou1", "splitt", -1, "Split and Ex&port", Command::kSplitAndExport);
  t.Cmd("mapou1", "t9mark", -1, "&Laser Mark", Command::kLaserMark);

  t.Menu("", "reports", "&Reports");
  for (const reports::CatalogueEntry& e : reports::ReportCatalogue())
    t.Cmd("reports", "reportt", e.number, e.caption, Command::kRunReport, e.number);
}

void WindowMenu(TableBuilder& t) {
  t.Menu("", "wion", "&Window");
  t.Toggle("wion", "parwin", "&Parameter Window", "main11");
  t.Toggle("wion", "entwin", "&Entry Window", "main12");
  t.Toggle("wion", "autwin", "&Bright/contrast Window", "main13");
  t.Toggle("wion", "clrwin", "&Color Window", "Main15");
  t.Toggle("wion", "tlbwin", "ToolBar &Window", "main14");
  t.Toggle("wion", "labwin", "Lab Window", "labo");
  t.Cmd("wion", "Autocy", -1, "&Zentrix Control", Command::kBruterWindow, 0, "main16");
  t.Toggle("wion", "lasmark", "&Laser Marking Window", "mark11");
  t.Toggle("wion", "manmark", "&Manual Marking Window", "frmMarkPanel");
  t.Cmd("wion", "newwd", -1, "&New-3D-Graph", Command::kNewGraph).checked = true;
  t.Cmd("wion", "oldd", -1, "&Old-Graph", Command::kOldGraph);
  t.Picture("wion", "pphoto", -1, "&Photomode");
  t.Cmd("wion", "dontpo", -1, "&DontPaint", Command::kDontPaint);
  t.Cmd("wion", "show3d", -1, "Show &3D", Command::kShow3D);
  t.Cmd("wion", "showim", -1, "Hide &Images", Command::kShowImages);
  t.Cmd("wion", "showmark", -1, "Hide Ma&rking", Command::kShowMarking);
  t.Cmd("wion", "debgg", -1, "Show-&Debgg", Command::kDebug);
  t.Cmd("wion", "pry", -1, "Show-&Labels", Command::kLabels);
  t.Cmd("wion", "pry3", -1, "Hide-&All", Command::kHideAll).checked = true;
  t.Cmd("wion", "bothkey1", -1, "&Simultaneous Mouse Tilt", Command::kMouseTilt);
  t.Cmd("wion", "plnu1", 0, "Plan-&1", Command::kPlan, 0).checked = true;
  t.Cmd("wion", "plnu1", 1, "Plan-&2", Command::kPlan, 1);
}

void KeyboardMenu(TableBuilder& t) {
  t.Menu("Help", "keybr", "&Keyboard");

  t.Menu("keybr", "map3d", "Map&3d");
  const char* map3d[] = {"&0. Cancel the Operation", "&1.Capture Live Images && Best Fit",
                         "&2.Load Images from Hard-Disk && Best Fit", "&3.Find Initial & Straight FIt \"J\"",
                         "&4.Just Best Fit Here ", "&5.Best Tilted Fit ", "&6. Try with old ",
                         "&7. Remap && Create 3D Object", "&8. Position for Marking",
                         "&9. Find Best from Parameters"};
  for (int i = 0; i < 10; ++i) t.Hot("map3d", "canmap", i, map3d[i], '0' + i, kCtrl);
  t.Cmd("map3d", "refr", -1, "&refresh all views", Command::kRefreshAllViews);

  t.Menu("keybr", "shpsss", "S&hapes");
  const char* shapes[] = {"", "&Marquise  F2", "&Pear  F3", "&Oval  F4", "&Heart  F5", "Pr&incess  F6",
                          "&Baguette  F7", "&Emerald  F8", "&Triangle  F9", "&Radiant  F10", "Tri&lliant  F11",
                          "&SqrRad  F12"};
  for (int i = 1; i <= 12; ++i) t.Hot("shpsss", "shps", i, shapes[i - 1], 111 + i, 0);

  t.Menu("keybr", "srtda", "S&tandards");
  const char* standards[] = {"&EX-Strg---\"Ctrl+F1\"", "&VG-Strg---\"Ctrl+F2\"", "&GD-Strg---\"Ctrl+F3\"",
                             "&FR-Strg---\"Ctrl+F4\"", "&EX-Flat---\"Ctrl+F5\"", "&VG-Flat---\"Ctrl+F6\"",
                             "&GD-Flat---\"Ctrl+F7\"", "&FR-Flat---\"Ctrl+F8\"", "&Extra-1---\"Ctrl+F9\"",
                             "&Extra-2 --\"Ctrl+F10\"", "&Extra-3--\"CTrl+F11\"", "&Extra-4--\"IDEAL\""};
  for (int i = 1; i <= 12; ++i) t.Hot("srtda", "stand", i, standards[i - 1], 111 + i, kCtrl);

  t.Menu("keybr", "adddj", "&Adjustments");
  // Item 9 names L (length to width of the fancy cuts) and sends L.
  const char keys[] = {'P', 'B', 'T', 'H', 'D', 'G', 'R', 'W', 'L', '[', ']', 'U', '0', '.', 'M', 'F', '+', '-'};
  for (int i = 1; i <= 18; ++i) {
    const char k = keys[i - 1];
    t.Char("adddj", "adjs", i, std::string("Key \"") + (k == '&' ? "&&" : std::string(1, k)) + "\"", k);
  }
  t.Hot("adddj", "adjs", 20, "Making \"R\"otation=0", 'R', kCtrl);

  t.Menu("keybr", "mdrs", "&Measure");
  t.Char("mdrs", "msr", 1, "Measure \"&S\"", 'S');
  t.Hot("mdrs", "msr", 2, "Single-Side Only BottomFacet \"Ctrl+S\"", 'S', kCtrl);
  t.Hot("mdrs", "msr", 3, "Measure \"Ctrl+&Z\"", 'Z', kCtrl);
  t.Hot("mdrs", "msr", 4, "Measure \"Ctrl+&Q\"", 'Q', kCtrl);
  t.Char("mdrs", "msr", 5, "Measure \"&A\"", 'A');
  t.Hot("mdrs", "msr", 6, "Measure \"Ctrl+A\"", 'A', kCtrl);
  t.Hot("mdrs", "msr", 7, "Measure \"Ctrl+&W\"", 'W', kCtrl);
  t.Hot("mdrs", "msr", 8, "Auto Facet Search Bottom Only \"Ctrl+B\"", 'B', kCtrl);
  t.Add("mdrs", "msr", 9, "-");
  t.Char("mdrs", "msr", 10, "Measure \";\"", ':');
  t.Hot("mdrs", "msr", 11, "Measure \"Ctrl+&T\"", 'T', kCtrl);
  t.Hot("mdrs", "msr", 12, "Measure \"Ctrl+;\"", 186, kCtrl);
  t.Hot("mdrs", "msr", 13, "Measure \"Ctrl+&G\"", 'G', kCtrl);

  t.Menu("keybr", "mdrs1", "&Operations");
  const char* operations[] = {"Automatic Start Mode--\"&S\" (Photos)", "Forward Feed- Mode \"&C\" (Time Based)",
                              "Reverse  Feed  Mode \"ALT+&C\" (Time Based)",
                              "Forward No-Feed  \"ALT+&U\" (Time Based)", "Reverse No-Feed Mode \"U\" (Lisat Mode)",
                              "Pause All Motions \" \" (Temporariy stop)",
                              "Stop All Motions \"A\" (Reseting the Timers)"};
  for (int i = 1; i <= 7; ++i) t.Cmd("mdrs1", "msr1", i, operations[i - 1], Command::kBruterOperation, i);

  t.Char("keybr", "lotka", -1, "Lot Entry \"&V\"", 'V');
  t.Char("keybr", "topvi", -1, "Top-&View (2nd Camera ", 'E');
  t.Char("keybr", "grb", -1, "&Grab Outline \",\"", ',');
  t.Char("keybr", "atpln", -1, "Auto-&Plan \"J\"", 'J');
  t.Char("keybr", "paradis", -1, "Parameter &Distribution \"K\"", 'K');
  t.Char("keybr", "vacum", -1, "&Vacuum Switch On/Off", ' ');
  t.Picture("keybr", "uncle", -1, "&Unclear the Screen ");
}

void HelpMenu(TableBuilder& t) {
  t.Menu("", "Help", "&Help");
  t.Cmd("Help", "webhelp", -1, "&Web type Help", Command::kWebHelp);
  t.Cmd("Help", "contents", -1, "&Contents", Command::kHelpContents);
  t.Cmd("Help", "search", -1, "&Search (Index)", Command::kHelpContents);
  t.Cmd("Help", "Helpon", -1, "&Help on Help", Command::kHelpOnHelp);
  t.Menu("Help", "utility", "&Utility");
  t.Cmd("utility", "calc", -1, "&Calculator", Command::kCalculator);
  t.Cmd("utility", "note", -1, "&notepad", Command::kNotepad);
  t.Cmd("utility", "daimc", -1, "&DiamCalc", Command::kDiamCalc);
  t.Cmd("utility", "expr", -1, "&Export to Diamcalc", Command::kExportToDiamCalc);
  KeyboardMenu(t);
  t.Cmd("Help", "about", -1, "&About Dorva", Command::kAbout);
}

std::vector<MenuItemDef> BuildTable() {
  TableBuilder t;
  FileMenu(t);
  SettingsMenu(t);
  MappingAndReports(t);
  WindowMenu(t);
  HelpMenu(t);
  return std::move(t.items);
}

}  // namespace

const std::vector<MenuItemDef>& MainMenuTable() {
  static const std::vector<MenuItemDef> table = BuildTable();
  return table;
}

const MenuItemDef* FindMenuItem(std::string_view name, int index) {
  for (const MenuItemDef& d : MainMenuTable())
    if (d.name == name && d.index == index) return &d;
  return nullptr;
}

TogglePlace ToggleWindowPlace(std::string_view window, int main_width, int main_height, int main_top) {
  if (window == "main11") return {main_width + 150, main_top};
  if (window == "main13") return {350 + main_width / 2, main_height + 150};
  if (window == "Main15" || window == "main14") return {0, main_height + 150};
  // main12, labo, mark11, frmMarkPanel
  return {main_width + 150, 1600 + main_height / 2};
}

}  // namespace dorva::shell::menus
