// The dispatchers wired into a started workstation on the simulated bench:
// the measuring key reads the bench's live frame through the station's
// capture channel, the view-turn keys turn the bench's turntable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>

#include "platform/bench/stone_model.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"
#include "shell/ui/wired_station.h"

namespace dorva::shell::test {
namespace {

using Wired = WiredStation;

TEST(dispatch_WorkstationCommands, MeasuringKeyReadsTheBenchsFrame) {
  Wired w;
  SharedState& s = w.st.s();
  w.Type(Qt::Key_S, "s");
  EXPECT_TRUE(w.st.failures.empty()) << w.st.failures.front();
  EXPECT_TRUE(w.st.op.shown().empty()) << w.st.op.shown().front().text;
  const double truth = 2 * bench::MaxRadius(w.st.ws->devices().bench().setup().stone) * 50;
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_NEAR(s.plan.Diameter[k], truth, 0.02 * truth) << k;
    EXPECT_NEAR(s.plan.BottomAngle[k], 40.75, 1.0) << k;
  }
  EXPECT_NEAR(s.plan.SideX[0], 320, 2.0);
  // The live preset is back on the card.
  EXPECT_EQ(w.st.ws->devices().bench().brightness(), s.shell.calibration.LiveBrightness);
}

TEST(dispatch_WorkstationCommands, ViewTurnKeysTurnTheBenchsTurntable) {
  Wired w;
  SharedState& s = w.st.s();
  bench::VirtualMachine& machine = w.st.ws->devices().bench().machine();
  const int64_t before = machine.turntable_steps();
  w.Type(Qt::Key_W, "w");
  ASSERT_EQ(s.shell.EditMode, 9);
  w.Type(Qt::Key_4, "4");  // forward: 2 x 1 x 200 / 50 half-steps
  EXPECT_EQ(std::llabs(machine.turntable_steps() - before), 8);
  EXPECT_DOUBLE_EQ(s.shell.ViewAngle, 1.8);
  w.Type(Qt::Key_6, "6");
  EXPECT_EQ(machine.turntable_steps(), before);
}

}  // namespace
}  // namespace dorva::shell::test
