// A bruting workstation on the simulated bench, end to end: an auto-stop
// run started from the Operations menu and the panel brutes a stone 0.3 mm
// over the plan down to the plan and stops by itself; the panel's F= and Z=
// through the refresh; the Operations menu on a planning machine; closing
// the program in a run; the bruting circle of Ctrl+P; screenshots of the
// panel in a feed run and of the top view with a marquise's circle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "machine/machine_room.h"
#include "machine/ui/main16.h"
#include "platform/bench/stone_model.h"
#include "platform/raster/bmp.h"
#include "platform/runtime/palette.h"
#include "shell/commands/key_tables.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/menus/menu_actions.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"
#include "shell/ui/tool_windows.h"
#include "support/screenshot.h"

namespace dorva::shell::test {
namespace {

constexpr double kBenchPpm = 50;      // the bench camera's own scale
constexpr double kStoneRadius = 2.0;  // mm

// The run-over sound as the launcher sees it: started, and running for a
// while on the workstation's clock.
class SoundLauncher : public ProgramLauncher {
 public:
  Clock* clock = nullptr;
  double runs_for = 1.5;
  std::vector<double> starts;
  bool overlapped = false;
  Status Start(const std::filesystem::path&, const std::filesystem::path&) override { return Success(); }
  Result<std::unique_ptr<WatchedProgram>> StartWatched(const std::filesystem::path&,
                                                       const std::filesystem::path&) override {
    const double now = clock->Now();
    if (!starts.empty() && now < starts.back() + runs_for) overlapped = true;
    starts.push_back(now);
    struct Playing : WatchedProgram {
      Clock* clock;
      double until;
      Playing(Clock* c, double u) : clock(c), until(u) {}
      bool Running() override { return clock->Now() < until; }
    };
    return std::unique_ptr<WatchedProgram>(std::make_unique<Playing>(clock, now + runs_for));
  }
};

struct BrutingStation {
  Station st{true};  // the template's layout: the panel shows
  SoundLauncher sound;
  std::unique_ptr<WorkstationCommands> commands;
  explicit BrutingStation(std::vector<std::pair<int, int>> clrs = {{kBruterMachineSlot, 1}},
                          std::vector<std::pair<int, int>> pln = {}) {
    SetInt16Slots(st.File("CLRS"), clrs);
    if (!pln.empty()) SetInt16Slots(st.File("PLN"), pln);
    WriteText(st.File("prism.obj"), bench::ObjText(bench::Prism(kStoneRadius, 2.0)));
    WriteText(st.File("bench.txt"), "stone=prism.obj\n");
    st.options.launcher = &sound;
    st.Make();
    sound.clock = &st.ws->clock();
    commands = std::make_unique<WorkstationCommands>(*st.ws, st.dir.path / "user-settings");
    EXPECT_TRUE(st.ws->Start());
  }
  ~BrutingStation() {
    commands.reset();
    st.ws.reset();
  }
  SharedState& s() { return st.s(); }
  Main1& main1() { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }
  machine::ui::Main16& panel() { return dynamic_cast<machine::ui::Main16&>(*st.ws->forms().Find("main16")); }
  bench::VirtualMachine& vm() { return st.ws->devices().bench().machine(); }
  // A second on the workstation's clock, then Timer4.
  void Tick(int seconds = 1) {
    for (int i = 0; i < seconds; ++i) {
      st.ws->clock().SleepFor(1);
      main1().TimerN(4).Tick();
    }
  }
  // Plan-1 a round of `radius` mm on the spindle axis, its girdle row across the prism.
  void PlanRound(double radius_mm) {
    PlanRecord& p = s().plan;
    s().CurrentPlan = 0;
    p.ShapeType[0] = 1;
    p.Diameter[0] = 2 * radius_mm * kBenchPpm;
    p.SideX[0] = s().shell.calibration.SideAxisX;
    p.SideY[0] = 340;
    p.Girdle[0] = 2;
    p.RotationZ[0] = 0;
  }
};

TEST(bruting_Station, AnAutoStopRunBrutesAStone03MmOverThePlanDownToItAndStopsByItself) {
  // Off time 2 s, zoeting 6 s, a check every cycle, stop margin 2 px.
  BrutingStation b({{kBruterMachineSlot, 1}}, {{22, 2}, {23, 6}, {18, 0}, {19, 0}, {14, 0}, {40, 2}});
  ASSERT_TRUE(b.st.windows().Visible("main16"));
  raster::Image over(6, 4, 0x0000FF), over1(6, 4, 0x00FF00);
  ASSERT_TRUE(raster::SavePictureFile(over, b.st.File("over.bmp")).ok());
  ASSERT_TRUE(raster::SavePictureFile(over1, b.st.File("over1.bmp")).ok());
  WriteText(b.st.File("SOUN"), "");
  b.PlanRound(kStoneRadius - 0.3);
  const double plan_radius_px = b.s().plan.Diameter[0] / 2;
  const double margin = b.s().plan.ZPos[0];
  ASSERT_EQ(margin, 2);

  ASSERT_TRUE(menus::RunMenuItem(b.st.ctx(), "msr1", 1));
  EXPECT_EQ(b.s().machine.BruterOperation, 1);
  EXPECT_EQ(b.panel().Label13(2).Caption(), "Auto-Stop-Mode");
  b.panel().Label8(1).OnMouseDown(1, 0, 0, 0);
  ASSERT_EQ(b.s().machine.BruterRunMode, 1);
  EXPECT_TRUE(b.st.windows().MenuChecked("debgg"));
  int ticks = 0;
  while (b.s().machine.BruterRunMode != 0 && ticks < 60) {
    b.Tick();
    ++ticks;
  }
  ASSERT_EQ(b.s().machine.BruterRunMode, 0) << "the run did not stop by itself";
  EXPECT_EQ(b.s().machine.RunOver, 1);
  EXPECT_TRUE(b.st.op.shown().empty()) << b.st.op.shown().front().text;

  // The radius the feed left: at most one batch short of the planned radius
  // and the stop margin, never more than 2 px beyond it.
  const auto& feed = b.vm().feed_log();
  ASSERT_FALSE(feed.empty());
  const double batch_mm = b.s().shell.calibration.StepsPerEighthTurn * 0.5 / 1000;
  const double radius_mm = kStoneRadius - feed.back().um / 1000;
  const double target_mm = (plan_radius_px + margin) / kBenchPpm;
  EXPECT_GE(radius_mm, target_mm - batch_mm) << radius_mm;
  EXPECT_LE(radius_mm, target_mm + 2 / kBenchPpm) << radius_mm;
  std::cout << "bruted to " << radius_mm << " mm for a plan of " << plan_radius_px / kBenchPpm << " mm + "
            << margin / kBenchPpm << " mm margin in " << ticks << " s, " << feed.size() << " steps\n";

  // The over patterns, then the stop's final pattern, are the last the machine had.
  const auto& pats = b.vm().patterns();
  ASSERT_GE(pats.size(), 2u);
  const bool side = b.s().shell.SideView == 1;
  EXPECT_EQ(pats.back().value, side ? 32 : 96);
  EXPECT_EQ(pats[pats.size() - 2].value, side ? 96 : 32);
  // "over.bmp" stays shown; the sound comes once a second, never twice at once.
  auto* window = dynamic_cast<ProgressWindow*>(b.st.ws->forms().Find("mains1"));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->picture.Picture().has_value());
  EXPECT_EQ(window->picture.Picture()->GetPixel(0, 0), 0x0000FF);
  b.Tick(6);
  EXPECT_GE(b.sound.starts.size(), 2u);
  EXPECT_FALSE(b.sound.overlapped);
  for (size_t i = 1; i < b.sound.starts.size(); ++i) EXPECT_GE(b.sound.starts[i] - b.sound.starts[i - 1], 1);
  // Space ends the over display: the panel's start is offered again.
  b.st.ctx().dispatcher().CharKeyCommand(' ');
  EXPECT_EQ(b.s().machine.RunOver, 0);
  EXPECT_FALSE(b.st.windows().Visible("mains1"));
  EXPECT_EQ(b.panel().Label13(2).Caption(), "STOPPED");
  EXPECT_TRUE(b.st.failures.empty());
}

TEST(bruting_Station, FAndZOnThePanelStepByTheEditStepAndTheRefreshClampsThem) {
  BrutingStation b;
  b.s().shell.EditStep = 10;
  b.s().shell.calibration.ZoetTime = 5;
  b.panel().Label9(1).OnMouseDown(2, 0, 0, 0);  // 5 - 10
  EXPECT_EQ(b.s().shell.calibration.ZoetTime, 1);
  EXPECT_EQ(b.panel().Label9(1).Caption(), "Z=1");
  b.s().shell.calibration.BruterOffTime = 995;
  b.panel().Label9(0).OnMouseDown(1, 0, 0, 0);  // 995 + 10: beyond 1000
  EXPECT_EQ(b.s().shell.calibration.BruterOffTime, 0);
  EXPECT_EQ(b.panel().Label9(0).Caption(), "F=0");
  b.panel().Label9(0).OnMouseDown(1, 0, 0, 0);
  EXPECT_EQ(b.panel().Label9(0).Caption(), "F=10");
  EXPECT_EQ(b.s().shell.EditMode, 15);
}

TEST(bruting_Station, TheOperationsMenuIsInertOnAPlanningMachine) {
  BrutingStation b(std::vector<std::pair<int, int>>{});
  b.s().machine.BruterOperation = 2;
  for (int item = 1; item <= 7; ++item) menus::RunMenuItem(b.st.ctx(), "msr1", item);
  EXPECT_EQ(b.s().machine.BruterOperation, 2);
  EXPECT_EQ(b.s().machine.BruterRunMode, 0);
}

TEST(bruting_Station, ClosingTheProgramInARunStopsTheMachineFirst) {
  BrutingStation b;
  b.PlanRound(kStoneRadius - 0.3);
  b.st.ctx().dispatcher().HotKeyCommand('C', 4);  // Alt+C: reverse, a brake pending
  ASSERT_EQ(b.s().machine.BruterRunMode, 2);
  const size_t before = b.vm().patterns().size();
  b.st.Exit();
  std::vector<int> after;
  for (size_t i = before; i < b.vm().patterns().size(); ++i) after.push_back(b.vm().patterns()[i].value & 0xF0);
  const bool side = b.s().shell.SideView == 1;
  // Brake, final, then the shut-down's outputs at rest.
  ASSERT_GE(after.size(), 2u);
  EXPECT_EQ(after[0], side ? 48 : 112);
  EXPECT_EQ(after[1], side ? 32 : 96);
  EXPECT_EQ(b.s().machine.BruterRunMode, 0);
}

TEST(bruting_Station, CtrlPCentresTheMarquiseAndDrawsItsCircleInTheTopView) {
  BrutingStation b({{kBruterMachineSlot, 1}, {kFancyBruterSlot, 1}, {kFancyCenteringSlot, 1}});
  SharedState& s = b.s();
  b.st.ctx().dispatcher().HotKeyCommand(kKeyF1 + 1, 0);  // F2: the marquise
  ASSERT_EQ(s.plan.ShapeType[0], 2);
  s.plan.Diameter[0] = 160;
  s.plan.AspectRatio[0] = 2;
  s.plan.RotationY[0] = 0;
  s.shell.SideView = 0;
  // The plans' outlines drawn too, so the picture shows the marquise in its circle.
  if (!b.st.windows().MenuChecked("oldd")) menus::RunMenuItem(b.st.ctx(), "oldd");
  b.st.ctx().dispatcher().HotKeyCommand('P', 2);
  ASSERT_EQ(s.machine.BrutingMode, 1);
  const CalibrationValues& c = s.shell.calibration;
  EXPECT_DOUBLE_EQ(s.machine.BrutingRadius, 200);  // 1.25 D
  EXPECT_DOUBLE_EQ(s.plan.SideX[0], std::nearbyint(c.SideAxisX + 120));
  // The circle about the top view's axis, its radius in top-view units.
  const raster::Image& drawing = b.main1().picture().Drawing();
  const int64_t r = static_cast<int64_t>(std::nearbyint(200 * c.TopPixelsPerMm / c.PixelsPerMm));
  const int32_t yellow = static_cast<int32_t>(vb::QBColor(14));
  // Yellow within a pixel of (x, y).
  auto yellow_near = [&](int64_t x, int64_t y) {
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy)
        if (drawing.GetPixel(x + dx, y + dy) == yellow) return true;
    return false;
  };
  const int64_t ax = static_cast<int64_t>(c.TopAxisX), ay = static_cast<int64_t>(c.TopAxisY);
  EXPECT_TRUE(yellow_near(ax + r, ay)) << r;
  // Every redraw of the main picture draws it again.
  b.st.windows().RepaintMain();
  EXPECT_TRUE(yellow_near(ax + r, ay));
  EXPECT_TRUE(yellow_near(ax - r, ay));
  EXPECT_TRUE(yellow_near(ax, ay + r));
  EXPECT_TRUE(::dorva::test::Screenshot(*b.main1().Piicture1, "bruting_circle_top_view"));
  b.st.ctx().dispatcher().HotKeyCommand('P', 2);
  EXPECT_EQ(s.machine.BrutingMode, 0);
}

TEST(bruting_Station, ThePanelInAFeedRunWithTheDebugLamps) {
  BrutingStation b({{kBruterMachineSlot, 1}}, {{22, 2}, {23, 30}});
  b.PlanRound(kStoneRadius - 0.3);
  // An auto-stop check first fills the lamps; then a feed run with the debug display on.
  b.st.ctx().dispatcher().CharKeyCommand('S');
  b.Tick(2);
  b.st.ctx().dispatcher().CharKeyCommand('A');
  b.st.ctx().dispatcher().CharKeyCommand('C');
  if (!b.st.windows().MenuChecked("debgg")) menus::RunMenuItem(b.st.ctx(), "debgg");
  b.Tick(5);
  machine::ui::Main16& panel = b.panel();
  EXPECT_EQ(panel.Label13(2).Caption(), "Forward Feed-Mode");
  EXPECT_EQ(panel.Label8(1).Caption(), "CLICK to PAUSE");
  EXPECT_EQ(panel.Label13(1).Caption().substr(0, 6), "time= ");
  EXPECT_TRUE(panel.Label18(10).isVisible());
  EXPECT_EQ(panel.Label18(10).Caption().substr(0, 2), "Rq");
  EXPECT_TRUE(::dorva::test::Screenshot(panel, "bruting_panel_feed_run"));
}

}  // namespace
}  // namespace dorva::shell::test
