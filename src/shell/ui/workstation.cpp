/*
 * Builds the program as one block of members, Parts, ties them together through ShellContext and
 * its seams, and registers the windows by name. The classes ahead of Parts are adapters: they turn
 * calls of the shell and the capture runs into Qt calls, or stand in for an object made later and
 * forward to it. The start-up runs in Start, not in the constructor, and RunWorkstation enters the
 * event loop after it. The end of the program is noted in QtDesktop, where Workstation reads it
 * back. Windows get pointers into Parts, so they are unloaded before its members go.
 */
#include "shell/ui/workstation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QProcess>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "acquisition/ui/one_clik.h"
#include "acquisition/ui/video_level_windows.h"
#include "acquisition/ui/video_window.h"
#include "platform/operator/gathering_operator.h"
#include "platform/ui/desktop_grab.h"
#include "machine/machine_room.h"
#include "machine/ui/marking_windows.h"
#include "machine/ui/main16.h"
#include "platform/launch/program_launcher.h"
#include "planning/services.h"
#include "planning/ui/dianm.h"
#include "planning/ui/main11.h"
#include "platform/operator/ui/qt_operator.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_table.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/commands/command_services.h"
#include "shell/labs/ui/labo.h"
#include "shell/settings/settings_lock.h"
#include "shell/settings/ui/qt_password_digest.h"
#include "shell/settings/ui/settings_form.h"
#include "shell/startup/settings_loader.h"
#include "shell/startup/shell_core.h"
#include "shell/startup/startup.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/main14.h"
#include "shell/ui/main15.h"
#include "shell/ui/main_overlay.h"
#include "shell/ui/qt_shell_windows.h"
#include "shell/ui/records_room.h"
#include "shell/ui/reports_room.h"
#include "shell/ui/shell_bruting_host.h"
#include "shell/ui/tool_windows.h"
#include "viewer3d/plan/ui/form2.h"
#include "viewer3d/scene_viewer.h"

namespace dorva::shell {

namespace {

// Carries the shell's requests to the desktop. The end of the program is kept as a flag and a code
// besides the Qt call, because it can come while no event loop runs yet.
class QtDesktop : public DesktopHost {
 public:
  QtDesktop(ui::Forms& forms, std::function<void(int)> on_end) : forms_(forms), on_end_(std::move(on_end)) {}
  void PumpEvents() override { forms_.PumpEvents(); }
  // fromUserInput accepts both forms: an absolute path becomes a file address, a bare host name
  // gets a web scheme. The result tells whether the request was passed on, not whether the other
  // program managed to show the document.
  bool OpenWithShell(const std::string& path_or_url) override {
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(path_or_url)));
  }
  // The arguments travel as a list and no command shell splits them, so one with a space in it
  // stays one argument. The process is detached: it lives on after this program ends, and true
  // means only that it was started.
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
  }
  void EndProgram(int code) override {
    // Both fields are set before the callback, so a handler that asks Workstation::ended() already
    // gets the final answer. Without a handler, QCoreApplication::exit has no effect before the
    // loop runs, and then these fields are the only trace of the end.
    ended = true;
    exit_code = code;
    if (on_end_) {
      on_end_(code);
    } else {
      QCoreApplication::exit(code);
    }
  }
  bool ended = false;
  int exit_code = 0;

 private:
  ui::Forms& forms_;
  std::function<void(int)> on_end_;
};

// The main window's picture, menus, progress bar and pending events for the
// capture runs and the picture commands.
class QtCaptureHost : public acquisition::RoughDirectoryHost {
 public:
  QtCaptureHost(ui::Forms& forms, QtShellWindows& windows) : forms_(forms), windows_(windows) {}
  // The host is an argument of devices and devices one of the context, so the context cannot be
  // handed to this constructor and is set afterwards. The forwards from LoadImages to
  // UnpackStoneRecord use it without a test and need the Parts constructor to have got that far.
  ShellContext* ctx = nullptr;  // set once the context is made

  // Empty when there is no main window, so a caller has to test the result before using the image.
  std::optional<raster::Image> MainPicture() const override {
    if (Main1* m = windows_.main1()) return m->picture().Picture();
    return std::nullopt;
  }
  std::string MenuCaption(std::string_view item) const override { return windows_.MenuCaption(item, -1); }
  void SetMenuCaption(std::string_view item, const std::string& caption) override {
    windows_.SetMenuCaption(item, -1, caption);
  }
  void SetMenuChecked(std::string_view item, bool on) override { windows_.SetMenuChecked(item, -1, on); }
  void SetTimerEnabled(int timer, bool on) override { windows_.SetTimerEnabled(timer, on); }
  void ShowWindow(std::string_view window) override {
    // A name that was never registered is passed over silently; the caller gets no sign that
    // nothing was shown.
    if (!forms_.IsRegistered(window)) return;
    forms_.Show(window);
    if (ui::Form* f = forms_.Find(window)) f->activateWindow();
  }
  void FocusMainWindow() override { windows_.Activate("main1"); }
  // Not modal: the plan stays at hand while the steps are edited.
  void ShowEmeraldWindow() override { ShowWindow("Form2"); }
  // Counts as locked as long as the context is not set.
  bool SettingsUnlocked() const override { return ctx && settings::SettingsUnlocked(ctx->s.shell); }
  void PreparePhotoPictures() override {
    if (ctx) ctx->reports().PreparePhotoPictures();
  }
  void ResetPlanView() override {
    if (ctx && ctx->seams.commands) ctx->seams.commands->ResetPlanView();
  }
  void RefreshProportions() override {
    if (ctx) ctx->planning().RefreshProportions();
  }
  void ParkMotor() override {
    if (ctx) ctx->machine().ParkMotor();
  }
  // The rough directory's neighbours.
  void LoadImages() override { ctx->fitting().loadimages(); }
  void OpenRough() override { ctx->fitting().mnuOpen_Click(); }
  void SaveRough() override { ctx->fitting().mnuSaveAs_Click(); }
  void RestoreResult() override { ctx->fitting().cmdRstCfg_Click(); }
  void ShapeRef() override { ctx->fitting().convertto_Click(); }
  // The yield passes through by reference, so a change the fitting service makes to it reaches the
  // capture run.
  void AddResult(float& yield) override { ctx->fitting().AddResult(yield); }
  int ResultCount() const override { return ctx->fitting().ResultCount(); }
  void SelectResult(int index) override { ctx->fitting().SelectResult(index); }
  void ClearResults() override { ctx->fitting().ClearResults(); }
  void BuildStoneRecord() override { ctx->records().BuildStoneRecord(); }
  void UnpackStoneRecord() override { ctx->records().UnpackStoneRecord(); }
  void ShowStatus(const std::string& text) override { windows_.ShowStatus(text); }
  void ShowOnMainPicture(const raster::Image& picture) override {
    if (Main1* m = windows_.main1()) {
      // Two steps are needed: SetPicture changes the stored image, and update() asks Qt to paint
      // the widget. The paint is only queued, so a long run sees the new picture on the screen
      // once events are processed, for instance through PumpEvents.
      m->picture().SetPicture(picture);
      m->Piicture1->update();
    }
  }
  void ClearMainPicture() override { windows_.ClearMainPicture(); }
  void Repaint() override { windows_.RepaintMain(); }
  void ShowProgressWindow() override { forms_.Show("mains1"); }
  void UnloadProgressWindow() override { forms_.Unload("mains1"); }
  void SetProgressWindowPicture(const raster::Image& picture) override {
    // The window is looked up by name at each call and not kept, since it can be unloaded in the
    // middle of a run. If the lookup gives no ProgressWindow, the step is dropped and the run goes
    // on.
    if (auto* w = dynamic_cast<ProgressWindow*>(forms_.Find("mains1"))) {
      w->picture.SetPicture(picture);
      w->Picture1->update();
    }
  }
  void SetProgressWindowRange(int maximum, int value) override {
    if (auto* w = dynamic_cast<ProgressWindow*>(forms_.Find("mains1"))) {
      // The range goes first because QProgressBar ignores a value outside its current range. After
      // a run with maximum 100, a value of 300 set ahead of the new maximum of 400 would be lost.
      // A maximum of 0 makes Qt show a busy bar without a percentage.
      w->ProgressBar1->setRange(0, maximum);
      w->ProgressBar1->setValue(value);
    }
  }
  void SetProgressWindowValue(int value) override {
    if (auto* w = dynamic_cast<ProgressWindow*>(forms_.Find("mains1"))) w->ProgressBar1->setValue(value);
  }
  void ShowProgressBar(int maximum, int value) override {
    if (Main1* m = windows_.main1()) {
      // Range and value are set while the bar may still be hidden, so it does not appear with the
      // figures of the run before.
      m->ProgressBar1->setRange(0, maximum);
      m->ProgressBar1->setValue(value);
      m->ProgressBar1->setVisible(true);
    }
  }
  void SetProgressBarValue(int value) override {
    if (Main1* m = windows_.main1()) m->ProgressBar1->setValue(value);
  }
  void HideProgressBar() override {
    if (Main1* m = windows_.main1()) m->ProgressBar1->setVisible(false);
  }
  void PumpEvents() override { forms_.PumpEvents(); }

 private:
  ui::Forms& forms_;
  QtShellWindows& windows_;
};

// "DORVA VIDEO WINDOW", made when the capture window opens.
class LazyVideoWindow : public acquisition::CaptureWindowView {
 public:
  // Asked at each Create and not at construction: this object is built before the devices that own
  // the bench. It must be set before the first Create.
  std::function<port::CaptureDriver&()> driver;
  int32_t Create(const std::string& title, int32_t x, int32_t y, int32_t width, int32_t height) override {
    // The new window is made before the assignment releases an older one, so for a moment both can
    // exist when Create is called twice without Destroy.
    window_ = std::make_unique<acquisition::ui::VideoWindow>(driver());
    return window_->Create(title, x, y, width, height);
  }
  void Destroy() override {
    // The test lets Destroy be called again, or with no window ever made; the workstation's
    // destructor relies on that.
    if (window_) window_->Destroy();
    window_.reset();
  }
  acquisition::ui::VideoWindow* window() const { return window_.get(); }

 private:
  std::unique_ptr<acquisition::ui::VideoWindow> window_;
};

// The settings loader the context holds; it forwards to the one in use
// (the records' loader, or a tap around it).
class ForwardSettings : public SettingsLoader {
 public:
  // Breaks a circle: the context wants a settings loader, the records' loader wants the settings
  // context, that one wants the core, and the core wants the context. This object goes into the
  // context first and gets its target in the Parts constructor. The target is not tested, so it
  // must be set before the first call.
  SettingsLoader* to = nullptr;
  void LoadAndUnload(std::string_view window) override { to->LoadAndUnload(window); }
  void Show(std::string_view window) override { to->Show(window); }
  void EndStartupUnlock() override { to->EndStartupUnlock(); }
};

// The mouse main1's picture holds; it forwards to the controller in use.
class ForwardMouse : public PictureMouse {
 public:
  // main1 is registered with the address of this object, so the controller can be exchanged later
  // without touching the window. It must not be null; where there is no controller, NoPictureMouse
  // takes the place.
  PictureMouse* to = nullptr;
  void MouseDown(int b, int s, double x, double y) override { to->MouseDown(b, s, x, y); }
  void MouseMove(int b, int s, double x, double y) override { to->MouseMove(b, s, x, y); }
  void MouseUp(int b, int s, double x, double y) override { to->MouseUp(b, s, x, y); }
  void DblClick() override { to->DblClick(); }
};

}  // namespace

// Holds everything the workstation owns. Members are built in the order they are declared,
// whatever the order of the initialiser list, and destroyed in reverse, so a new member belongs
// after those its constructor uses.
struct Workstation::Parts {
  // The argument is moved into options first, and the later initialisers read options, never the
  // emptied o. The body then fills the links that could not be made while members were still
  // missing, and registers the windows last.
  explicit Parts(WorkstationOptions o)
      : options(std::move(o)),
        state(MakeStartState()),
        paths(options.station),
        qt_op("DORVA"),
        startup_op(options.op ? *options.op : static_cast<Operator&>(qt_op)),
        op(startup_op),
        forms(op, options.time_scale),
        clock(options.time_scale),
        serial(options.serial ? *options.serial : static_cast<SerialPort&>(posix_serial)),
        windows(forms, state),
        host(forms, windows),
        devices(state, paths, op, clock, host, serial,
                StationDevices::Options{options.shipped, &video, options.wrap_port}),
        desktop(forms, options.on_end),
        ctx{state, paths, op, windows, devices, settings_forward, desktop, {}, options.command_line, options.write},
        core(ctx),
        settings_ctx{state, paths, files, op, core, &digest, options.write, options.shipped / "station-template", false, {}, {}, {}, false},
        record_settings(settings_ctx),
        planning(state, core, core.display()),
        viewer(state, op, core, paths),
        bruting_host(ctx, devices, windows, host, clock),
        marking(state, paths, op, core),
        bruting(state, paths, op, bruting_host,
                options.launcher ? *options.launcher : static_cast<ProgramLauncher&>(launcher)),
        machine(marking, bruting, core),
        records(ctx, core, forms, devices, clock, records::FileHooks{options.write, {}}),
        reports(ctx, forms, devices, windows),
        dispatcher([this] { planning.RefreshProportions(); }),
        overlay(ctx, windows) {
    host.ctx = &ctx;
    video.driver = [this]() -> port::CaptureDriver& { return devices.bench(); };
    // A wrapper gets the records' loader and returns the one to use. It may return null, for
    // instance when it only wants to look at the loader; the next line then falls back to the
    // records' loader.
    settings_forward.to = options.wrap_settings ? options.wrap_settings(record_settings) : nullptr;
    if (!settings_forward.to) settings_forward.to = &record_settings;
    // An unregistered name gives false instead of reaching forms.Show, so the settings loader can
    // tell that no window came up.
    record_settings.show = [this](std::string_view name) {
      if (!forms.IsRegistered(name)) return false;
      return forms.Show(name);
    };
    ShellSeams& seams = ctx.seams;
    seams.planning = &planning;
    // Each seam takes the service handed in, or else the member of Parts. The member is built in
    // both cases; least_fitting() and its like compare the seam's address with it to tell which
    // one is in use.
    seams.fitting = options.fitting ? options.fitting : &fitting;
    seams.viewer = options.viewer ? options.viewer : &viewer;
    // The viewer gets a function and not a picture, because main1 is not there yet at this point.
    // The source returns null as long as there is no main window.
    viewer.SetPictureSource([this]() -> raster::PictureBox* {
      Main1* m = windows.main1();
      return m ? &m->picture() : nullptr;
    });
    viewer.SetOverScene([this](raster::PictureBox& picture) { overlay.Draw(picture); });
    seams.machine = &machine;
    seams.records = options.records ? options.records : &records.stones();
    seams.reports = options.reports ? options.reports : &reports.services();
    seams.dispatcher = options.dispatcher ? options.dispatcher : &dispatcher;
    // The dispatcher is fetched from the context at each key and not bound here; the window
    // callbacks below do the same.
    devices.SetCharKeyCommand([this](int code) { ctx.dispatcher().CharKeyCommand(code); });
    RegisterWindows();
  }

  // Registers each window under the name the rest of the shell calls it by, with the arguments for
  // its constructor. Many of these are addresses of Parts members, so Parts must stay in place and
  // outlive the windows.
  void RegisterWindows() {
    ShellContext* c = &ctx;
    mouse.to = options.mouse ? options.mouse : &no_mouse;
    forms.Register<Main1>("main1", c, static_cast<PictureMouse*>(&mouse));
    forms.Register<Main11>("main11", &state, static_cast<ParameterWindowServices*>(&core));
    forms.Register<Main14>("main14", c, &toolbar_results);
    forms.Register<Main15>("Main15", c);
    forms.Register<AboutBox>("abou");
    forms.Register<ProgressWindow>("mains1", c);
    forms.Register<FindWindow>("frmFind");
    forms.Register<Dianm>("dianm", &state);
    forms.Register<viewer3d::Form2>("Form2", &state, static_cast<const PathLayer*>(&paths), &op,
                                    std::function<void()>([this] { ctx.dispatcher().HotKeyCommand(1, 0); }));
    // The region grab cuts from the screen; where it cannot be grabbed, from
    // the main window's own image.
    forms.Register<acquisition::ui::OneClik>(
        "OneClik", &paths, &op, acquisition::ui::OneClik::Snapshot([this] { return ui::GrabDesktop(forms.Find("main1")); }));
    settings::RegisterSettingsForms(forms, settings_ctx);
    records.RegisterEntryWindow();
    reports.RegisterReportWindows();
    using Spec = ToolWindowPlaceholder::Spec;
    auto placeholder = [&](const char* name, Spec spec) { forms.Register<ToolWindowPlaceholder>(name, c, spec); };
    using acquisition::ui::PresetWindow;
    // Handed over as a function, so a window asks the devices for the capture channel when it
    // needs it and does not hold one from registration.
    const acquisition::ui::CaptureSource capture = [this]() -> acquisition::CaptureChannel& {
      return devices.capture();
    };
    forms.Register<acquisition::ui::CtrlWindow>("CTRL", &state, capture);
    forms.Register<PresetWindow>("form5", &state, capture, acquisition::PresetLevels::Preset::kMeasure,
                                 std::string(acquisition::ui::kMeasurePresetCaption), std::function<void()>());
    // The same class as form5 with the live preset. Its callback takes the check off the menu item
    // autwin, while form5 gets an empty function.
    forms.Register<PresetWindow>("main13", &state, capture, acquisition::PresetLevels::Preset::kLive,
                                 std::string(acquisition::ui::kLivePresetCaption),
                                 std::function<void()>([this] { windows.SetMenuChecked("autwin", -1, false); }));
    // Filled by position, so the order here has to match the fields of PanelServices. Two
    // neighbouring callbacks of the same type could be swapped without a compile error.
    panel = {&state,
             [this](int character) { ctx.dispatcher().CharKeyCommand(character); },
             [this](int key_code, int shift) { ctx.dispatcher().HotKeyCommand(key_code, shift); },
             [this] { core.ShowMainWindow(); },
             [this](int x, int y) {
               // Each link is tested in turn: main window, menu, its action and the action's
               // QMenu. If one is missing, no menu opens. QMenu::popup takes screen coordinates,
               // so x and y must not be relative to a window, and it returns without waiting for a
               // choice.
               ui::Form* m = forms.Find("main1");
               ui::Menu* operations = m ? m->FindMenu("mdrs1") : nullptr;
               if (operations && operations->action() && operations->action()->menu())
                 operations->action()->menu()->popup(QPoint(x, y));
             },
             [this] { windows.SetMenuChecked("Autocy", -1, false); }};
    forms.Register<machine::ui::Main16>("main16", &panel);
    forms.Register<Labo>("labo", c);
    marking_windows = {&state, &marking, &core, &paths,
                       [this](const std::string& window) {
                         // Only mark11 clears lasmark; every other window name clears manmark. A
                         // further marking window with its own menu item needs its own case here.
                         windows.SetMenuChecked(window == "mark11" ? "lasmark" : "manmark", -1, false);
                       },
                       options.write};
    machine::ui::RegisterMarkingWindows(forms, &marking_windows);
  }

  // Stands first because nearly all that follows reads the station folder, the replacements or the
  // time scale from it.
  WorkstationOptions options;
  SharedState state;
  PathLayer paths;
  QtOperator qt_op;
  GatheringOperator startup_op;  // start-up's messages told in one box
  // What the other members receive as op is the gathering operator, also when an operator is
  // handed in through the options: that one is wrapped, not used directly.
  Operator& op;
  ui::Forms forms;
  SystemClock clock;
  PosixSerialPort posix_serial;
  // Bound once, to the port handed in or to posix_serial, which exists in either case.
  SerialPort& serial;
  QtShellWindows windows;
  QtCaptureHost host;
  LazyVideoWindow video;
  StationDevices devices;
  QtDesktop desktop;
  ForwardSettings settings_forward;
  ShellContext ctx;
  ShellCore core;
  vb::FileTable files;
  settings::QtPasswordDigest digest;
  settings::SettingsContext settings_ctx;
  RecordSettingsLoader record_settings;
  PlanningRoom planning;
  fitting::LeastFitting fitting;
  viewer3d::SceneViewer viewer;
  ShellBrutingHost bruting_host;
  DetachedLauncher launcher;
  machine::MarkingMachine marking;
  machine::BrutingMachine bruting;
  machine::MachineRoom machine;
  machine::ui::MarkingWindowContext marking_windows;
  RecordsRoom records;
  ReportsRoom reports;
  RefreshOnlyDispatcher dispatcher;
  MainPictureOverlay overlay;
  machine::ui::PanelServices panel;
  NoPictureMouse no_mouse;
  ForwardMouse mouse;
  ToolBarResults toolbar_results;
};

Workstation::Workstation(WorkstationOptions options) : p_(std::make_unique<Parts>(std::move(options))) {}

Workstation::~Workstation() {
  // Windows go before the services they call.
  p_->forms.UnloadAll();
  // devices is declared after video and is therefore destroyed before it. The capture window was
  // made over the driver of the devices' bench, so it has to be closed here, while the bench still
  // exists.
  p_->video.Destroy();
}

bool Workstation::Start() { return RunMain(p_->ctx); }
bool Workstation::ended() const { return p_->desktop.ended; }
int Workstation::exit_code() const { return p_->desktop.exit_code; }
SharedState& Workstation::state() { return p_->state; }
PathLayer& Workstation::paths() { return p_->paths; }
ui::Forms& Workstation::forms() { return p_->forms; }
ShellContext& Workstation::context() { return p_->ctx; }
ShellCore& Workstation::core() { return p_->core; }
StationDevices& Workstation::devices() { return p_->devices; }
RecordSettingsLoader& Workstation::settings() { return p_->record_settings; }
machine::MachineRoom& Workstation::machine() { return p_->machine; }
Clock& Workstation::clock() { return p_->clock; }
// Null as soon as the seam points elsewhere, although the member itself still exists. This keeps a
// caller from working on a fitting service that the shell does not use. The four other lookups
// below follow the same pattern.
fitting::LeastFitting* Workstation::least_fitting() {
  return p_->ctx.seams.fitting == &p_->fitting ? &p_->fitting : nullptr;
}
viewer3d::SceneViewer* Workstation::scene_viewer() {
  return p_->ctx.seams.viewer == &p_->viewer ? &p_->viewer : nullptr;
}
void Workstation::SetPictureMouse(PictureMouse* mouse) {
  if (p_->options.mouse) return;  // one handed in stays
  // Null is turned into the do-nothing mouse, which keeps the forwarder's target valid at all
  // times.
  p_->mouse.to = mouse ? mouse : &p_->no_mouse;
}
void Workstation::SetToolBarResults(fitting::FittingCore* core, std::function<void()> after) {
  // Assigned in place because main14 was registered with the address of this member. A main14 that
  // already exists has to attach again to take up the new core; one made later finds the new value
  // through the address.
  p_->toolbar_results = ToolBarResults{core, std::move(after)};
  if (auto* w = dynamic_cast<Main14*>(p_->forms.Find("main14"))) w->AttachResults();
}
RecordsRoom* Workstation::records_room() {
  return p_->ctx.seams.records == &p_->records.stones() ? &p_->records : nullptr;
}
ReportsRoom* Workstation::reports_room() {
  return p_->ctx.seams.reports == &p_->reports.services() ? &p_->reports : nullptr;
}
RefreshOnlyDispatcher* Workstation::refresh_dispatcher() {
  return p_->ctx.seams.dispatcher == &p_->dispatcher ? &p_->dispatcher : nullptr;
}

int RunWorkstation(int argc, char** argv, const LaunchOptions& launch) {
  // Qt needs the application object before any widget, so it comes first. Locals go in reverse
  // order: the commands before the station they refer to, and the station with its windows before
  // the application.
  QApplication app(argc, argv);
  WorkstationOptions options;
  options.station = launch.station;
  options.shipped = launch.shipped;
  options.command_line = launch.arguments;
  Workstation station(options);
  WorkstationCommands commands(station);  // the dispatchers and the fitting window every window reaches
  // If the start-up fails without an end having been recorded, the exit code is 1; otherwise it is
  // the code given to EndProgram.
  if (!station.Start()) return station.ended() ? station.exit_code() : 1;
  // Start can succeed and the program still have ended. An exit asked for before exec() is not
  // remembered by Qt, so without this test the loop would start and keep running.
  if (station.ended()) return station.exit_code();
  return app.exec();
}

// Makes its own QApplication, and Qt allows only one at a time, so this must not be called while
// RunWorkstation is active. The text goes to stderr first, so it is out whatever happens to the
// box.
void TellStartupProblem(int argc, char** argv, const std::string& text) {
  std::fprintf(stderr, "dorva: %s\n", text.c_str());
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return v && *v;
  };
  // Without a display QApplication would abort the process, so the function returns before making
  // one.
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) return;
  QApplication app(argc, argv);
  QtOperator op("Dorva");
  op.Tell(text, "Dorva", Icon::Critical);
}

}  // namespace dorva::shell
