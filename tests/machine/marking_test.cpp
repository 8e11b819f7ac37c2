// The marking head: its parameter file, the position file and its bytes,
// the short way home of the spindle, the readout's fold and homing against
// the switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/marking_files.h"
#include "machine/marking_machine.h"
#include "platform/operator/scripted_operator.h"
#include "support/quiet_machine_host.h"
#include "support/temp_dir.h"

namespace dorva::machine {
namespace {

TEST(marking_Files, TheParameterFileFillsItsFieldsInOrder) {
  std::string text;
  const char* values[16] = {"12", "1", "2", "11", "13", "-6000", "9000", "0.5", "0.25", "7", "1", "1", "40", "300",
                            "1", "1"};
  for (int i = 0; i < 16; ++i) text += std::string(values[i]) + ", comment " + std::to_string(i + 1) + "\r\n";
  MachineState m;
  ASSERT_TRUE(ApplyMarkingParameterText(text, m).ok());
  EXPECT_EQ(m.LaserWarmUp, 12);
  EXPECT_EQ(m.HeightMotorDelay, 11);
  EXPECT_EQ(m.FocusMotorDelay, 13);
  EXPECT_EQ(m.HomeHeight, -6000);
  EXPECT_EQ(m.HomeFocus, 9000);
  EXPECT_EQ(m.HeightStepsPerMicron, 0.5);
  EXPECT_EQ(m.FocusStepsPerMicron, 0.25f);
  EXPECT_EQ(m.HeightMotorInverted, 1);  // value 11, whatever value 10 says
  EXPECT_EQ(m.FocusMotorInverted, 1);
  EXPECT_EQ(m.RotationOffsetSteps, 40);
  EXPECT_EQ(m.PathStepLimit, 300);
  EXPECT_EQ(m.LaserInverted, 1);
  EXPECT_EQ(m.ManualJog, 1);

  // A file that ends early keeps what it gave.
  MachineState part;
  part.LaserInverted = 0;
  Status st = ApplyMarkingParameterText("5,a\r\n0,b\r\n0,c\r\n7,d\r\n", part);
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.error().message.find("value 5"), std::string::npos) << st.error().message;
  EXPECT_EQ(part.LaserWarmUp, 5);
  EXPECT_EQ(part.HeightMotorDelay, 7);
  // Value 12 must fit 16 bits.
  std::string big = text;
  big.replace(big.find("1, comment 12"), 1, "70000");
  st = ApplyMarkingParameterText(big, part);
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.error().message.find("line 12, value 12: out of range"), std::string::npos) << st.error().message;
  // A number past every range is told with its line, never thrown.
  for (const char* number : {"2d330", "1E999", "&H1FFFFFFFF"}) {
    std::string huge = text;
    huge.replace(huge.find("40, comment 13"), 2, number);
    st = ApplyMarkingParameterText(huge, part);
    ASSERT_FALSE(st.ok()) << number;
    EXPECT_EQ(st.error().code, 6) << number;
    EXPECT_EQ(st.error().message, "\"para.txt\", line 13, value 13: Overflow") << number;
  }
}

TEST(marking_Files, ThePositionLineInFourteenColumnZones) {
  MachineState m;
  m.SpindleDegree = 12.5;
  m.HeadHeight = -5000;
  m.HeadFocus = 5000.25;
  m.FocusOffset = -0.5;
  m.MarkSpeed = 20;
  m.RotateSpeed = 300;
  // Each number with its sign place and a trailing blank, from columns 1,
  // 15, 29, 43, 57 and 71; CR LF.
  const std::string expected = std::string(" 12.5         ") + "-5000         " + " 5000.25      " +
                               "-.5           " + " 20           " + " 300 \r\n";
  EXPECT_EQ(MarkingPositionText(m), expected);
  MachineState back;
  EXPECT_EQ(ApplyMarkingPositionText(expected, back), 6);
  EXPECT_EQ(back.SpindleDegree, 12.5);
  EXPECT_EQ(back.HeadFocus, 5000.25);
  EXPECT_EQ(back.FocusOffset, -0.5);
  EXPECT_EQ(back.RotateSpeed, 300);
}

TEST(marking_Files, APositionFileReadsUpToItsFirstBadItem) {
  struct Case {
    const char* text;
    int taken;
    double focus;
  };
  const Case cases[] = {{"1,2,3,4,5,6", 6, 3}, {"1 2 x 4 5 6", 2, -1}, {"1\r\n2\r\n", 2, -1}, {"", 0, -1},
                        {"1 2 3 4 5 99999", 5, 3}};
  for (const Case& c : cases) {
    MachineState m;
    m.HeadFocus = -1;
    EXPECT_EQ(ApplyMarkingPositionText(c.text, m), c.taken) << c.text;
    EXPECT_EQ(m.HeadFocus, c.focus) << c.text;
  }
}

TEST(marking_Files, AFailedWriteLeavesTheOldFile) {
  test::TempDir dir;
  PathLayer paths(dir.path);
  MachineState m;
  ASSERT_TRUE(WriteMarkingPositionFile(paths, m).ok());
  const std::string before = test::ReadText(dir.path / "last.txt");
  m.SpindleDegree = 90;
  AtomicWriteOptions failing;
  failing.write = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  EXPECT_FALSE(WriteMarkingPositionFile(paths, m, failing).ok());
  EXPECT_EQ(test::ReadText(dir.path / "last.txt"), before);
}

TEST(marking_Head, TheSpindleParksTheShortWayAndTheReadoutFolds) {
  const double steps = 8.0 * 200 / 360;  // 1600 half-steps a turn
  struct Case {
    double degree;
    int32_t steps;  // signed: positive turns direction 0
  };
  const Case cases[] = {{300, 267}, {270, -1200}, {90, -400}, {0, 0}, {-30, 133}, {0.15, -1}, {2.5 / steps, -2}};
  for (const Case& c : cases) EXPECT_EQ(ParkSteps(c.degree, steps), c.steps) << c.degree;
  const std::pair<double, double> folds[] = {{359.5, -0.5}, {360, 0}, {-10, 350}, {359, 359}, {0, 0}};
  for (auto [in, out] : folds) EXPECT_EQ(FoldDegree(in), out) << in;
}

// The marking machine's surroundings: steps counted, switches that close
// after a number of steps, the readouts kept.
class BenchHost : public ::dorva::test::QuietMachineHost {
 public:
  int height_steps = 0, focus_steps = 0, spindle_steps = 0, writes = 0, refreshes = 0;
  int height_switch = 60, focus_switch = 80;  // steps in the search direction to each switch
  int pumps = 0;
  std::function<void()> on_pump;
  HeadReadouts shown;
  std::vector<std::string> messages;

  void StepMotor(int motor, int direction) override {
    if (motor == 1) spindle_steps += direction == 0 ? 1 : -1;
    if (motor == 2) height_steps += direction == 1 ? 1 : -1;  // the search runs in direction 1
    if (motor == 3) focus_steps += direction == 0 ? 1 : -1;   // and in direction 0
  }
  void WriteOutputState() override { ++writes; }
  uint8_t ReadInputBits() override {
    uint8_t in = 0xFF;
    if (height_steps >= height_switch) in &= static_cast<uint8_t>(~1);
    if (focus_steps >= focus_switch) in &= static_cast<uint8_t>(~16);
    return in;
  }
  void PumpEvents() override {
    ++pumps;
    if (on_pump) on_pump();
  }
  void ShowHeadReadouts(const HeadReadouts& r) override { shown = r; }
  void SetMarkingMessage(const std::string& text) override { messages.push_back(text); }
  void RefreshMarkingWindow() override { ++refreshes; }
};

struct Rig {
  test::TempDir dir;
  PathLayer paths{dir.path};
  ScriptedOperator op;
  SharedState s = MakeStartState();
  BenchHost host;
  MarkingMachine machine{s, paths, op, host};
  Rig() {
    s.shell.calibration.StepsPerEighthTurn = 200;
    machine.SetMarkingDefaults();
    s.acq.MarkingMachine = 1;
  }
};

TEST(marking_Head, ParkingFrom300DegreesTurnsForwardAndResetsTheView) {
  Rig r;
  r.s.machine.SpindleDegree = 300;
  r.s.shell.ViewAngle = 45;
  r.s.shell.ViewScale = 3;
  r.machine.ParkMotor();
  EXPECT_EQ(r.host.spindle_steps, 267);
  EXPECT_EQ(r.s.shell.ViewAngle, 0);
  EXPECT_EQ(r.s.shell.ViewScale, 1);
  EXPECT_EQ(r.host.messages.back(), kMotorParked);
  // A park that ends below 0.2 degrees shows 0.
  r.s.machine.SpindleDegree = 0.15;
  r.machine.ParkMotor();
  EXPECT_EQ(r.s.machine.SpindleDegree, 0);
}

TEST(marking_Head, HomingFindsBothSwitchesOrReportsItInterrupted) {
  {
    Rig r;
    r.machine.HomeAxes();
    EXPECT_EQ(r.s.machine.HomingState, 2);
    EXPECT_EQ(r.s.machine.HeadHeight, r.s.machine.HomeHeight);
    EXPECT_EQ(r.s.machine.HeadFocus, r.s.machine.HomeFocus);
    EXPECT_EQ(r.host.messages.back(), kHomingDone);
    EXPECT_EQ(r.s.shell.LongRunDepth, 0);
  }
  {
    // Esc in the search: interrupted, the readouts of what was not found stay.
    Rig r;
    r.host.focus_switch = 1000000;
    r.host.on_pump = [&r] {
      if (r.host.pumps == 10) r.s.shell.EscapeStop = -1;
      EXPECT_EQ(r.s.shell.LongRunDepth, 1);
    };
    r.machine.HomeAxes();
    EXPECT_EQ(r.s.machine.HomingState, 1);
    EXPECT_EQ(r.s.machine.HeadFocus, 5000);
    EXPECT_EQ(r.host.messages.back(), kHomingInterrupted);
  }
  {
    // Both found in pass 2500 still counts as interrupted.
    Rig r;
    // After the 51 back-off steps the switch reads closed from pass 2500 on.
    r.host.height_switch = 2500 - 52;
    r.host.focus_switch = 2500 - 52;
    r.machine.HomeAxes();
    EXPECT_EQ(r.host.pumps, 2500);
    EXPECT_EQ(r.s.machine.HomingState, 1);
  }
}

}  // namespace
}  // namespace dorva::machine
