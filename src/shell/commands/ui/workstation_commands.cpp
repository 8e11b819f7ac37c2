/*
 * Builds the command side of a workstation and connects it to the shell. Parts makes the fitting
 * core, the command services, the key dispatcher and the picture mouse, then puts pointers to them
 * where the shell looks for them; its destructor takes them out again. Calls to the fitting window
 * that change something run the core and then bring its Qt view up to date, while the core reaches
 * the windows, viewer and devices through a host object. The main window is looked up at each use,
 * since it may be missing.
 */
#include "shell/commands/ui/workstation_commands.h"

#include <QApplication>
#include <cstdlib>

#include "fitting/window/ui/frm_shape_fitter.h"
#include "planning/placement/picture_mouse.h"
#include "records/ui/main12.h"
#include "shell/startup/shell_core.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/qt_shell_windows.h"
#include "shell/ui/records_room.h"
#include "shell/ui/reports_room.h"
#include "shell/ui/tool_windows.h"

namespace dorva::shell {

namespace {

// The picture store as the fitting window reads and fills it.
class StoreSlots : public fitting::PictureSlots {
 public:
  explicit StoreSlots(StationDevices& devices) : d_(devices) {}
  const raster::Image* Get(int slot) const override { return d_.store().Get(slot); }
  void Set(int slot, raster::Image picture) override { d_.store().Set(slot, std::move(picture)); }
  void Clear(int slot) override { d_.store().Clear(slot); }

 private:
  StationDevices& d_;
};

// What the fitting window shows on the shell's windows.
class ShellFitWindowHost : public fitting::FitWindowHost {
 public:
  // tap is kept as a reference because it is still empty when the host is made; a copy would stay
  // empty after SetStatusTap. The function it refers to has to outlive the host.
  ShellFitWindowHost(ShellContext& c, StationDevices& devices, ui::Forms& forms,
                     const std::function<void(const std::string&, bool)>& tap)
      : c_(c), pictures_(devices), forms_(forms), tap_(tap) {}

  void HotKeyCommand(int key_code, int shift) override { c_.dispatcher().HotKeyCommand(key_code, shift); }
  void PumpEvents() override { c_.desktop.PumpEvents(); }
  void RefreshProportions() override { c_.planning().RefreshProportions(); }
  void ReloadClassTables() override {
    c_.settings.LoadAndUnload("mxmn1");
    c_.settings.LoadAndUnload("clas");
  }
  void Beep() override { QApplication::beep(); }

  void ShowProgress(bool visible) override {
    if (Main1* m = main1()) m->ProgressBar1->setVisible(visible);
  }
  void SetProgressRange(double min, double max) override {
    // The Qt bar counts in whole numbers, so fractions are cut off: a range of 0 to 99.7 becomes 0
    // to 99.
    if (Main1* m = main1()) m->ProgressBar1->setRange(static_cast<int>(min), static_cast<int>(max));
  }
  void SetProgress(double value) override {
    if (Main1* m = main1()) m->ProgressBar1->setValue(static_cast<int>(value));
  }
  void SetMainStatus(const std::string& text) override {
    // The text is kept in the shared state as well as shown. An empty text is reported to the tap
    // as a status line no longer shown.
    c_.s.fitting.Shown.MainStatus = text;
    c_.windows.ShowStatus(text);
    if (tap_) tap_(text, !text.empty());
  }
  void ShowInMainPicture(const raster::Image& picture) override {
    if (Main1* m = main1()) {
      m->picture().SetPicture(picture);
      m->Piicture1->update();
    }
  }
  void SetPhotomodeChecked(bool checked) override {
    c_.s.acq.PhotomodeChecked = checked ? 1 : 0;
    c_.windows.SetMenuChecked("pphoto", -1, checked);
  }
  void StopAngleTimer() override { c_.windows.SetTimerEnabled(2, false); }
  void FocusMainWindow() override {
    if (c_.windows.IsLoaded("main1") && c_.windows.Visible("main1")) c_.windows.Activate("main1");
  }
  bool SplitEntryEnabled(int index) const override { return c_.windows.MenuEnabled("split1", index); }
  bool SplitEntryChecked(int index) const override { return c_.windows.MenuChecked("split1", index); }
  void SetSplitEntry(int index, bool enabled, bool checked) override {
    c_.windows.SetMenuEnabled("split1", index, enabled);
    c_.windows.SetMenuChecked("split1", index, checked);
  }
  void SetSplitCaption(int index, const std::string& caption) override {
    c_.windows.SetMenuCaption("split1", index, caption);
  }
  void SetToolbarLabel1(int index, const std::string& text) override {
    c_.windows.SetLabelCaption("main14", "Label1", index, text);
  }
  void SetToolbarLabel1Visible(int index, bool visible) override {
    c_.windows.SetLabelVisible("main14", "Label1", index, visible);
  }
  void SetToolbarLabel1Back(int index, int32_t colour) override {
    c_.windows.SetLabelColours("main14", "Label1", index, colour, -1);
  }
  void SetToolbarLabel3(const std::string& text) override { c_.windows.SetLabelCaption("main14", "Label3", -1, text); }
  void RefreshToolBar() override { c_.windows.RefreshToolBar(); }
  void SetMarkingCaption(const std::string& caption) override { c_.windows.SetMenuCaption("showmark", -1, caption); }
  void SetEntryRoughWeight(const std::string& text) override { c_.s.fitting.Shown.EntryRoughWeight = text; }
  void SetCutLineVisible(bool visible) override { c_.viewer().SetMeshVisible(3, visible); }
  bool OutlinesVisible() const override { return c_.seams.viewer->MeshVisible(4); }
  void ActivatePlanShape() override { c_.viewer().ActivatePlanShape(); }
  void RedrawPlans3D() override { c_.viewer().RedrawPlans3D(); }
  void ShowProgressWindow(const raster::Image& picture, int max) override {
    // Shown first, then looked up. The cast gives null for a missing window or one of another
    // type. The range and value are set anew, so a second run starts from 0.
    forms_.Show("mains1");
    if (auto* w = dynamic_cast<ProgressWindow*>(forms_.Find("mains1"))) {
      w->picture.SetPicture(picture);
      w->Picture1->update();
      w->ProgressBar1->setRange(0, max);
      w->ProgressBar1->setValue(0);
    }
  }
  void SetProgressWindowValue(int value) override {
    if (auto* w = dynamic_cast<ProgressWindow*>(forms_.Find("mains1"))) w->ProgressBar1->setValue(value);
  }
  void CloseProgressWindow() override {
    if (forms_.IsLoaded("mains1")) forms_.Unload("mains1");
  }
  void ShowMainWindow() override { c_.windows.SetVisible("main1", true); }
  // The scan reads the picture shown, not a live frame.
  void ScanSilhouetteFresh() override {
    if (!scan) return;
    // frozen refers to the shared flag itself, while kept is a copy of its value. A flag of 0 is 1
    // during the scan and 0 again afterwards; a flag of 1 stays 1.
    int16_t& frozen = c_.s.shell.FrameFrozen;
    const int16_t kept = frozen;
    frozen = 1;
    scan();
    frozen = kept;
  }
  // The shell's own scan (ScanSilhouetteFresh of the command services).
  std::function<void()> scan;
  void ShowOneClik() override {
    c_.windows.SetVisible("OneClik", true);
    c_.windows.Activate("OneClik");
  }
  fitting::PictureSlots& Pictures() override { return pictures_; }

 private:
  // The reference cast throws std::bad_cast if the windows are not the Qt ones. The result can be
  // null while there is no main window, which is why the callers test it.
  Main1* main1() const { return dynamic_cast<QtShellWindows&>(c_.windows).main1(); }
  ShellContext& c_;
  StoreSlots pictures_;
  ui::Forms& forms_;
  const std::function<void(const std::string&, bool)>& tap_;
};

// The fitting window as the shell calls it: its first showing loads it.
// Its Qt view, when registered, shows what each call changed.
class FittingWindow : public fitting::FittingServices {
 public:
  static constexpr char kForm[] = "frmShapeFitter";
  FittingWindow(fitting::FittingCore& core, ui::Forms& forms) : f_(core), forms_(forms) {}
  void Show() override {
    if (forms_.IsRegistered(kForm)) forms_.Show(kForm);  // its load loads the core
    // With no view registered, this is what loads the core.
    f_.Load();
    f_.Show();
    Sync();
  }
  void Hide() override {
    f_.Hide();
    if (ui::Form* w = forms_.Find(kForm)) w->Hide();
  }
  void Unload() override {
    // The view goes first, since its unload also unloads the core. The test on the next line then
    // keeps the core from being unloaded twice and still covers a run without a view.
    if (forms_.IsLoaded(kForm)) forms_.Unload(kForm);  // its unload unloads the core
    if (f_.Loaded()) f_.Unload();
  }
  bool Visible() const override { return f_.Visible(); }
  void Refresh() override { After([&] { f_.Refresh(); }); }
  // yield is the caller's variable, captured by reference, so what the core writes to it reaches
  // the caller.
  void AddResult(float& yield) override { After([&] { f_.AddResult(yield); }); }
  void cmdAdj3Shift_Click() override { After([&] { f_.cmdAdj3Shift_Click(); }); }
  void cmdAdjj1Shift_Click() override { After([&] { f_.cmdAdjj1Shift_Click(); }); }
  void cmdAdjjShift_Click() override { After([&] { f_.cmdAdjjShift_Click(); }); }
  void cmdAdjShift_Click() override { After([&] { f_.cmdAdjShift_Click(); }); }
  void cmdCancelFit_Click() override { After([&] { f_.cmdCancelFit_Click(); }); }
  void cmdDelResult_Click() override { After([&] { f_.cmdDelResult_Click(); }); }
  void cmdFindBest_Click() override { After([&] { f_.cmdFindBest_Click(); }); }
  void cmdQuickFit_Click() override { After([&] { f_.cmdQuickFit_Click(); }); }
  void cmdRstCfg_Click() override { After([&] { f_.cmdRstCfg_Click(); }); }
  void convertto_Click() override { After([&] { f_.convertto_Click(); }); }
  void Draw3D() override { After([&] { f_.Draw3D(); }); }
  void findgolai() override { After([&] { f_.findgolai(); }); }
  void InitCreate() override { After([&] { f_.InitCreate(); }); }
  Status Label52_Click() override {
    // After returns nothing, so the status is carried out through done. The view is synchronised
    // even when the core reports a failure.
    Status done = Success();
    After([&] { done = f_.Label52_Click(); });
    return done;
  }
  void loadimages() override { After([&] { f_.loadimages(); }); }
  void mnuOpen_Click() override { After([&] { f_.mnuOpen_Click(); }); }
  void mnuSaveAs_Click() override { After([&] { f_.mnuSaveAs_Click(); }); }
  Status split() override {
    Status done = Success();
    After([&] { done = f_.split(); });
    return done;
  }
  void SelectSplitPiece(int piece) override { After([&] { f_.SelectSplitPiece(piece); }); }
  void WriteSilhouetteObjectFile() override { After([&] { f_.WriteSilhouetteObjectFile(); }); }
  void txtDensity_Validate() override {
    After([&] {
      // The core's version takes an argument by reference that this interface does not have; its
      // value on return is dropped here.
      bool keep_focus = true;
      f_.txtDensity_Validate(keep_focus);
    });
  }
  int ResultCount() const override { return f_.ResultCount(); }
  void SelectResult(int index) override { After([&] { f_.SelectResult(index); }); }
  void ClearResults() override { After([&] { f_.ClearResults(); }); }

  // The view shows the core after a change from outside it.
  void Sync() {
    // Only a view in the loaded state is updated. With no view the cast gives null and the core
    // works alone.
    if (auto* w = dynamic_cast<fitting::frmShapeFitter*>(forms_.Find(kForm));
        w && w->state() == ui::Form::State::kLoaded)
      w->Sync();
  }

 private:
  template <typename F>
  void After(F call) {
    call();
    Sync();
  }
  fitting::FittingCore& f_;
  ui::Forms& forms_;
};

// Piicture1's mouse to the plan-adjustment controller over the shell's placement.
// A double click moves the marking head to the picked point.
class PlacementMouse : public PictureMouse {
 public:
  // controller_ is written with a leading :: because inside this class the plain name PictureMouse
  // means the base.
  PlacementMouse(SharedState& s, PlacementServices& placement, machine::MachineServices& machine)
      : controller_(s, placement), machine_(machine) {}
  void MouseDown(int b, int s, double x, double y) override { controller_.MouseDown(b, s, x, y); }
  void MouseMove(int b, int s, double x, double y) override { controller_.MouseMove(b, s, x, y); }
  void MouseUp(int b, int s, double x, double y) override { controller_.MouseUp(b, s, x, y); }
  void DblClick() override { machine_.MoveHeadToPoint(); }

 private:
  ::dorva::PictureMouse controller_;
  machine::MachineServices& machine_;
};

std::filesystem::path UserSettingsFolder(const std::optional<std::filesystem::path>& given) {
  if (given) return *given;
  Result<std::filesystem::path> folder = UserSettingsStore::DefaultFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  // When no default folder can be found, the settings go to a folder under the system's temporary
  // directory, so the caller gets a path in either case.
  return folder ? *folder : std::filesystem::temp_directory_path() / "dorva-settings";
}

// The hooks keep references to the context, the forms and tap, so all three have to outlive them.
// main1 is copied into the hooks that need it and looks the window up at each call, so hooks made
// before the main window is loaded still find it later.
CommandHooks HooksOf(Workstation& ws, const std::function<void(const std::string&, bool)>& tap) {
  ShellContext& c = ws.context();
  auto main1 = [&c]() { return dynamic_cast<QtShellWindows&>(c.windows).main1(); };
  ui::Forms& forms = ws.forms();
  CommandHooks h;
  h.hide_progress_bar = [main1] {
    if (Main1* m = main1()) m->ProgressBar1->setVisible(false);
  };
  h.set_main_pointer = [main1](int pointer) {
    if (Main1* m = main1()) m->Piicture1->SetMousePointer(static_cast<ui::MousePointer>(pointer));
  };
  h.event_depth = [&forms] { return forms.nesting(); };
  h.show_known_parameter_dialog = [&forms] {
    if (forms.IsRegistered("dianm")) forms.Show("dianm");
  };
  h.set_entry_text = [&forms](int index, const std::string& text) { EntryWindowFields(forms).SetText(index, text); };
  h.focus_entry_field = [&forms](int index) {
    // Both the window and the box with this index may be missing; the focus then stays where it
    // is.
    if (records::Main12* w = EntryWindowFields(forms).Window()) {
      if (ui::TextBox* box = w->Text1.Find(index)) box->SetFocus();
    }
  };
  h.main_picture = [main1]() -> raster::Image {
    if (Main1* m = main1(); m && m->picture().Picture()) return *m->picture().Picture();
    return {};
  };
  h.show_on_main_picture = [main1](const raster::Image& picture) {
    if (Main1* m = main1()) {
      m->picture().SetPicture(picture);
      m->Piicture1->update();
    }
  };
  // The workstation's core answers for the planning windows; with this left null, ApplyStandard
  // would do nothing.
  h.planning = &ws.core();
  h.on_status = [&tap](const std::string& caption, bool shown) {
    if (tap) tap(caption, shown);
  };
  return h;
}

}  // namespace

struct WorkstationCommands::Parts {
  // Members are built in the order of their declaration below, whatever the order here. Later ones
  // need earlier ones: host refers to status_tap, core takes host and store, window takes core,
  // and dispatcher takes services and window. kept_fitting and kept_dispatcher read the seams
  // before the body overwrites them.
  Parts(Workstation& ws, const std::optional<std::filesystem::path>& folder)
      : ws(ws),
        ctx(ws.context()),
        store(UserSettingsFolder(folder)),
        host(ctx, ws.devices(), ws.forms(), status_tap),
        core(ws.state(), host, ctx.op, ctx.paths, store),
        window(core, ws.forms()),
        services(ctx, ws.devices(), HooksOf(ws, status_tap)),
        dispatcher(ws.state(), services, ctx.machine(), window),
        mouse(ws.state(), services.placement(), ctx.machine()),
        kept_fitting(ctx.seams.fitting),
        kept_dispatcher(ctx.seams.dispatcher) {
    ctx.seams.fitting = &window;
    ctx.seams.dispatcher = &dispatcher;
    ctx.seams.commands = &services;
    host.scan = [this] { services.ScanSilhouetteFresh(); };
    ws.SetPictureMouse(&mouse);
    ws.forms().Register<fitting::frmShapeFitter>(FittingWindow::kForm, &core);
    // The toolbar is given the core itself and not the window around it, so it also gets a
    // callback to bring the view up to date.
    ws.SetToolBarResults(&core, [this] { window.Sync(); });
    if (ReportsRoom* reports = ws.reports_room()) reports->SetScanSilhouette([this] { services.ScanSilhouette(); });
  }
  // The workstation may outlive these; it gets its own services back.
  ~Parts() {
    // Runs while the members still exist. A seam is put back only if it still points here: if
    // another object has since taken the place, that one stays.
    if (ctx.seams.fitting == &window) ctx.seams.fitting = kept_fitting;
    if (ctx.seams.dispatcher == &dispatcher) ctx.seams.dispatcher = kept_dispatcher;
    // No earlier value was kept for this seam, so it becomes null.
    if (ctx.seams.commands == &services) ctx.seams.commands = nullptr;
    ws.SetPictureMouse(nullptr);
    ws.SetToolBarResults(nullptr);
    if (ReportsRoom* reports = ws.reports_room()) reports->SetScanSilhouette({});
    // The view holds the core: it goes with it.
    if (ws.forms().IsLoaded(FittingWindow::kForm)) ws.forms().Unload(FittingWindow::kForm);
  }
  Workstation& ws;
  ShellContext& ctx;
  // Has to stay above host and services, which refer to it. It is empty until SetStatusTap, and
  // its users test it before calling.
  std::function<void(const std::string&, bool)> status_tap;
  UserSettingsStore store;
  ShellFitWindowHost host;
  fitting::FittingCore core;
  FittingWindow window;
  ShellCommandServices services;
  KeyDispatcher dispatcher;
  PlacementMouse mouse;
  fitting::FittingServices* kept_fitting;
  CommandDispatcher* kept_dispatcher;
};

WorkstationCommands::WorkstationCommands(Workstation& ws, std::optional<std::filesystem::path> settings_folder)
    : p_(std::make_unique<Parts>(ws, settings_folder)) {}

WorkstationCommands::~WorkstationCommands() = default;

KeyDispatcher& WorkstationCommands::dispatcher() { return p_->dispatcher; }
ShellCommandServices& WorkstationCommands::services() { return p_->services; }
fitting::FittingCore& WorkstationCommands::fitting() { return p_->core; }
void WorkstationCommands::SetStatusTap(std::function<void(const std::string&, bool)> tap) {
  // Assigns into the function that host and hooks already refer to, so it takes effect with the
  // next status line. An empty function turns the tap off.
  p_->status_tap = std::move(tap);
}

}  // namespace dorva::shell
