#include "platform/ui/timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/operator/scripted_operator.h"
#include "platform/ui/control_array.h"
#include "platform/ui/forms.h"
#include "support/qt_test_app.h"

namespace dorva::ui {
namespace {

using std::chrono::milliseconds;

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::QtTestApp();
    forms.Register("main1", [](Forms& f, const std::string& n) { return std::make_unique<Form>(f, n); });
  }
  void TearDown() override { forms.RethrowHandlerFailure(); }
  // Real time passes with events running.
  void RunEventsFor(milliseconds ms) { forms.WaitFor(ms, true); }

  ScriptedOperator op;
  Forms forms{op, 1.0};
};

// The angle reader waits inside its tick while events run; the 10 ms clock
// keeps coming, and none of its ticks may run inside the first.
TEST_F(TimerTest, PumpingHandlerIsNotReenteredAndTicksResumeAfter) {
  Form& main1 = forms.Use("main1");
  Timer timer2(main1, "Timer2");
  int ticks = 0;
  int depth = 0;
  int deepest = 0;
  int ticks_during_wait = -1;
  timer2.OnTimer = [&] {
    ++ticks;
    ++depth;
    deepest = std::max(deepest, depth);
    if (ticks == 1) {
      timer2.Tick();  // a tick straight from the clock, inside the handler
      forms.WaitFor(milliseconds(80), true);
      ticks_during_wait = ticks - 1;
      forms.PumpEvents();
    }
    --depth;
  };
  timer2.SetInterval(10);
  RunEventsFor(milliseconds(200));
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(ticks_during_wait, 0);
  EXPECT_GE(ticks, 3);
}

TEST_F(TimerTest, IntervalEnabledAndUnloadStopTheTicks) {
  struct Case {
    const char* what;
    int interval;
    bool enabled;
    bool unload;
    bool ticks;
  };
  const Case cases[] = {
      {"running", 5, true, false, true},
      {"interval 0 stops it", 0, true, false, false},
      {"disabled", 5, false, false, false},
      {"window unloaded", 5, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Form& main1 = forms.Use("main1");
    ControlArray<Timer> timers{"Timer3"};
    Timer& t = timers.Create(main1, 0);
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    t.SetInterval(c.interval);
    t.SetEnabled(c.enabled);
    if (c.unload) forms.Unload("main1");
    RunEventsFor(milliseconds(40));
    EXPECT_EQ(ticks > 0, c.ticks);
    forms.Unload("main1");
  }
}

TEST(EventPumpTimerTest, WaitsAreScaledByTheTimeScale) {
  test::QtTestApp();
  struct Case {
    double scale;
    bool pump;
    int min_ms;
    int max_ms;
  };
  // 400 ms asked: 100 ms at a quarter, room for a busy machine, never the full 400.
  const Case cases[] = {{0.0, false, 0, 50}, {0.0, true, 0, 50}, {0.25, false, 95, 300}, {0.25, true, 95, 300}};
  for (const auto& c : cases) {
    EventPump pump(c.scale);
    const auto start = std::chrono::steady_clock::now();
    pump.WaitFor(milliseconds(400), c.pump);
    const auto ms = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, c.min_ms) << c.scale << " " << c.pump;
    EXPECT_LE(ms, c.max_ms) << c.scale << " " << c.pump;
    EXPECT_EQ(pump.depth(), 0);
  }
}

}  // namespace
}  // namespace dorva::ui
