// The machine keys on the simulated machine: what reaches the port and the
// machine's pins for the laser, vacuum, lights, step-pulse test, turntable
// steps, head jog and the rotate-and-mark turn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dispatch_fixture.h"
#include "platform/runtime/palette.h"

namespace dorva::shell::dispatch_test {
namespace {

int32_t Qb(int i) { return static_cast<int32_t>(vb::QBColor(i)); }

// The marking machine's three-latch board on the parallel port at 888.
bench::VirtualMachineConfig MarkingBoard(bool laser_inverted = false) {
  bench::VirtualMachineConfig c;
  c.wiring = bench::Wiring::kThreeLatch;
  c.base = 888;
  c.steps_per_turn = 80;
  c.laser_inverted = laser_inverted;
  return c;
}

void UseMarkingBoard(SharedState& s, int16_t laser_inverted = 0) {
  s.acq.MarkingMachine = 1;
  s.acq.UseParallelPort = 1;
  s.acq.PortBase = 888;
  s.machine.LaserInverted = laser_inverted;
  s.shell.calibration.StepsPerEighthTurn = 10;
  s.shell.EditMode = 100;
}

TEST(dispatch_MachineKeys, LaserFollowsItsPolarity) {
  for (int16_t inverted : {0, 1}) {
    SCOPED_TRACE(inverted);
    Dispatch t;
    UseMarkingBoard(t.s, inverted);
    Machine m(t.s, MarkingBoard(inverted == 1));
    t.io.io = &m.io;
    t.Char('5');
    EXPECT_TRUE(m.vm.laser_on());
    EXPECT_EQ((m.vm.output() & 64) != 0, inverted == 0);
    EXPECT_EQ(t.s.acq.LaserOff, 0);
    EXPECT_TRUE(t.io.label_visible[Key("main1", "Label3", -1)]);
    EXPECT_TRUE(t.io.label_visible[Key("mark11", "Label6", -1)]);
    EXPECT_EQ(t.io.captions[Key("mark11", "Label8", -1)], "STOP LASER");
    EXPECT_EQ(t.io.colours[Key("mark11", "Label8", -1)], std::make_pair(Qb(10), Qb(1)));
    t.Char('5');
    EXPECT_FALSE(m.vm.laser_on());
    EXPECT_EQ(t.s.acq.LaserOff, 1);
    EXPECT_FALSE(t.io.label_visible[Key("main1", "Label3", -1)]);
    EXPECT_EQ(t.io.captions[Key("mark11", "Label8", -1)], "START LASER");
    EXPECT_EQ(t.io.colours[Key("mark11", "Label8", -1)], std::make_pair(Qb(12), Qb(15)));
    EXPECT_TRUE(m.vm.log().empty()) << m.vm.log().front().what;
  }
}

TEST(dispatch_MachineKeys, LaserKeyNeedsTheMarkingMachine) {
  Dispatch t;
  t.s.shell.EditMode = 100;
  t.s.acq.LaserOff = 1;
  t.Char('5');
  EXPECT_EQ(t.s.acq.LaserOff, 1);
  EXPECT_EQ(t.s.acq.OutputLatch & 64, 0);
}

TEST(dispatch_MachineKeys, AFailedLaserOffWriteIsTriedAgainAndTold) {
  struct Case {
    int failing_writes;
    bool laser_on_after, told;
  } cases[] = {{1, false, false}, {100000, true, true}};
  for (const Case& c : cases) {
    Dispatch t;
    UseMarkingBoard(t.s);
    VirtualClock clock;
    bench::VirtualMachine vm(MarkingBoard(), &clock);
    FailingPort port(vm);
    acquisition::MachineIo io(t.s, port, clock);
    t.io.io = &io;
    t.Char('5');
    ASSERT_TRUE(vm.laser_on());
    port.fail_writes = c.failing_writes;
    t.Char('5');
    EXPECT_EQ(vm.laser_on(), c.laser_on_after);
    EXPECT_EQ(t.io.With("Tell Laser").size(), c.told ? 1u : 0u);
  }
}

TEST(dispatch_MachineKeys, StepPulseTestWritesTwoBytesAStep) {
  struct Case {
    double step;
    int pulses;
  } cases[] = {{2.5, 2}, {3.5, 4}, {1, 1}, {0.4, 0}, {1e9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Dispatch t;
    Machine m(t.s);
    t.io.io = &m.io;
    t.s.acq.Motor1Energized = 1;  // no closing writes
    t.s.acq.OutputLatch = 0xA4;
    t.s.shell.EditStep = c.step;
    t.Char('I');
    std::vector<std::string> expected;
    for (int i = 0; i < c.pulses; ++i) {
      expected.push_back("card 769 164");
      expected.push_back("card 769 165");
    }
    EXPECT_EQ(m.port.lines(), expected);
    EXPECT_EQ(t.s.acq.OutputLatch, 0xA4);
  }
}

TEST(dispatch_MachineKeys, TurntableStepsByMachine) {
  struct Case {
    const char* what;
    int16_t bruter, photo, fancy, centring;
    double step;
    int16_t eighth;
    int steps;
  } cases[] = {
      // 2 x S x 25 / 50 with halves to even: 2.5 -> 2, 12.5 -> 12.
      {"planning", 0, 0, 0, 0, 2.5, 25, 2},
      {"planning", 0, 0, 0, 0, 12.5, 25, 12},
      {"planning", 0, 0, 0, 0, 2.5, 200, 20},
      {"bruter", 1, 0, 0, 0, 2.5, 25, 20},
      {"bruter", 1, 0, 0, 0, 12.5, 25, 100},
      {"photo", 0, 1, 0, 0, 12.5, 25, 0},
      {"fancy bruter", 1, 0, 1, 0, 12.5, 25, 0},
      {"fancy centring", 1, 0, 1, 1, 12.5, 25, 100},
      {"beyond 16 bits", 0, 0, 0, 0, 100, 30000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.step));
    Dispatch t;
    t.s.shell.settings.BruterMachine = c.bruter;
    t.s.shell.settings.FancyBruter = c.fancy;
    t.s.shell.settings.FancyCentering = c.centring;
    t.s.shell.PhotoMode = c.photo;
    t.s.shell.calibration.StepsPerEighthTurn = c.eighth;
    t.s.shell.EditMode = 9;
    t.s.shell.EditStep = c.step;
    t.s.acq.Motor1Energized = 1;
    t.s.machine.DegreeSteps = 2;
    t.Char('4');
    EXPECT_EQ(t.io.With("StepMotor 1 0").size(), static_cast<size_t>(c.steps));
    EXPECT_EQ(t.io.With("DelayLoop 5").size(), static_cast<size_t>(c.steps));
    EXPECT_DOUBLE_EQ(t.s.shell.ViewAngle, 1.8 * c.step);  // the view turns either way
    EXPECT_DOUBLE_EQ(t.s.machine.SpindleDegree, c.steps / 2.0);
    EXPECT_EQ(t.s.acq.Motor1Energized, 1);
    EXPECT_TRUE(t.io.Has("ShowHeadPosition"));
  }
}

TEST(dispatch_MachineKeys, TurntableStepsThatCannotBeWorkedOut) {
  Dispatch t;
  t.s.shell.EditMode = 9;
  t.s.shell.EditStep = std::numeric_limits<double>::quiet_NaN();
  t.s.machine.DegreeSteps = 0;
  t.Char('6');
  EXPECT_TRUE(t.io.With("StepMotor").empty());
  EXPECT_EQ(t.s.shell.ViewAngle, 0);
  EXPECT_EQ(t.s.machine.SpindleDegree, 0);
  EXPECT_TRUE(t.io.Has("RefreshProportions"));  // the call still ends as usual
}

TEST(dispatch_MachineKeys, ModeHundredDigitsByMachine) {
  struct Case {
    char digit;
    int16_t marking, bruter;
    const char* first;  // the first machine call the digit makes
  } cases[] = {
      {'2', 0, 0, "StepMotor 1 0"}, {'8', 0, 0, "StepMotor 1 1"}, {'4', 1, 0, "StepMotor 1 0"},
      {'6', 1, 0, "StepMotor 1 1"}, {'2', 1, 0, "Caption main12.Label13(3) UnLockVac-Off"},
      {'2', 1, 1, ""},  // no vacuum key on the bruting machine
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.digit) + " " + std::to_string(c.marking));
    Dispatch t;
    t.s.shell.EditMode = 100;
    t.s.acq.MarkingMachine = c.marking;
    t.s.shell.settings.BruterMachine = c.bruter;
    t.Char(c.digit);
    std::string first;
    for (const std::string& call : t.io.calls)
      if (call.rfind("StepMotor", 0) == 0 || call.rfind("Caption main12", 0) == 0) {
        first = call;
        break;
      }
    EXPECT_EQ(first, c.first);
  }
}

TEST(dispatch_MachineKeys, VacuumAndLights) {
  Dispatch t;
  UseMarkingBoard(t.s);
  Machine m(t.s, MarkingBoard());
  t.io.io = &m.io;
  t.s.acq.VacuumOff = 1;
  t.s.acq.OutputLatch = 32;
  t.Char(' ');  // Space in any edit mode on the planning machine
  EXPECT_EQ(t.s.acq.VacuumOff, 0);
  EXPECT_TRUE(m.vm.vacuum_on());
  EXPECT_EQ(t.io.captions[Key("main12", "Label13", 3)], "UnLockVac-ON");
  EXPECT_EQ(t.io.captions[Key("mark11", "Label9", -1)], "STOP VACUUM");
  t.s.acq.Motor1Energized = 1;
  t.Char('2');
  EXPECT_FALSE(m.vm.vacuum_on());
  EXPECT_EQ(t.io.captions[Key("main12", "Label13", 3)], "LockedVac-Off");
  EXPECT_EQ(t.io.colours[Key("mark11", "Label9", -1)], std::make_pair(Qb(12), Qb(15)));
  t.Char('!');
  EXPECT_TRUE(m.vm.lights_on());
  EXPECT_EQ(t.io.captions[Key("mark11", "Label12", -1)], "LIGHTS OFF");
  t.Char('!');
  EXPECT_FALSE(m.vm.lights_on());
  EXPECT_EQ(t.io.captions[Key("mark11", "Label12", -1)], "LIGHTS ON");
  t.s.shell.EditMode = 2;
  t.Char('!');  // lights only in machine mode
  EXPECT_FALSE(m.vm.lights_on());
}

TEST(dispatch_MachineKeys, HeadJog) {
  struct Case {
    char digit;
    int motor, direction;
    double height, focus;
  } cases[] = {{'9', 2, 0, 50, 0}, {'7', 2, 1, -50, 0}, {'3', 3, 0, 0, 100}, {'1', 3, 1, 0, -100}};
  for (const Case& c : cases) {
    Dispatch t;
    UseMarkingBoard(t.s);
    t.s.machine.ManualJog = 1;
    t.s.machine.HeightStepsPerMicron = 0.4;
    t.s.machine.FocusStepsPerMicron = 0.2f;
    t.s.shell.EditStep = 2.5;  // 20 steps
    t.Char(c.digit);
    EXPECT_EQ(t.io.With("StepMotor").size(), 20u);
    EXPECT_EQ(t.io.With("StepMotor").front(), "StepMotor " + std::to_string(c.motor) + " " + std::to_string(c.direction));
    EXPECT_NEAR(t.s.machine.HeadHeight, c.height, 1e-5);
    EXPECT_NEAR(t.s.machine.HeadFocus, c.focus, 1e-4);
    t.s.machine.ManualJog = 0;
    t.io.calls.clear();
    t.Char(c.digit);
    EXPECT_TRUE(t.io.With("StepMotor").empty());
  }
}

TEST(dispatch_MachineKeys, BruterKeys) {
  struct Case {
    int c;
    int16_t run_over;
    std::vector<std::string> calls;
  } cases[] = {
      {' ', 0, {"ClearRunOver", "PauseBruter 1"}},
      {' ', 1, {"ClearRunOver", "StopBruter 1"}},
      {'a', 0, {"StopBruter 1"}},
      {'C', 0, {"StartFeedRun 1"}},
      {'s', 0, {"StartAutoStopRun 1"}},
      {'S', 0, {"StartAutoStopRun 1"}},
      {'U', 0, {"StartNoFeedRun 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    Dispatch t;
    t.s.shell.settings.BruterMachine = 1;
    t.s.machine.RunOver = c.run_over;
    t.s.machine.FeedReverse = 1;
    t.Char(c.c);
    std::vector<std::string> got;
    for (const std::string& call : t.io.calls)
      if (call.find("Bruter") != std::string::npos || call.find("Run") != std::string::npos) got.push_back(call);
    EXPECT_EQ(got, c.calls);
    EXPECT_FALSE(t.io.Has("WriteOutputState") && c.c == ' ');  // no vacuum here
    if (c.c == 'C' || c.c == 'U') {
      EXPECT_EQ(t.s.machine.FeedReverse, 0);
      EXPECT_EQ(t.s.machine.BruterRunning, 1);
    }
  }
}

TEST(dispatch_MachineKeys, BruterViewToggleGoesOn) {
  struct Case {
    int16_t fancy, side_view;
    double rotation;
    uint8_t latch;
  } cases[] = {{0, 0, 100, 0x10}, {0, 1, -80, 0x10}, {1, 0, -80, 0x00}, {1, 1, 100, 0x10}};
  for (const Case& c : cases) {
    Dispatch t;
    t.s.shell.settings.BruterMachine = 1;
    t.s.shell.settings.FancyBruter = c.fancy;
    t.s.shell.SideView = c.side_view;
    t.s.plan.RotationX[0] = 10;
    t.s.acq.OutputLatch = 0x10;
    t.Char('E');
    EXPECT_EQ(t.s.shell.SideView, 1 - c.side_view);
    EXPECT_EQ(t.s.plan.RotationX[0], c.rotation);
    EXPECT_EQ(t.s.acq.OutputLatch, c.latch);
    EXPECT_TRUE(t.io.Has("RefreshProportions"));  // the call goes on here
  }
}

// ---- rotate and mark ----

struct Turn {
  Dispatch t;
  Machine m{t.s, MarkingBoard()};
  int forward = 0;                  // turntable half-steps forward so far
  std::array<int, 4> focus_by_quarter{};
  std::array<int, 4> focus_direction{{-1, -1, -1, -1}};
  int laser_steps = 0;              // forward half-steps with the laser on

  explicit Turn(int16_t shape, double ratio = 1.5) {
    UseMarkingBoard(t.s);
    t.io.io = &m.io;
    t.s.plan.ShapeType[0] = shape;
    t.s.plan.Diameter[0] = 300;
    t.s.plan.AspectRatio[0] = ratio;
    t.s.machine.FocusStepsPerMicron = 0.25f;
    t.s.machine.LaserWarmUp = 2;
    t.io.on["StepMotor"] = [this] {
      const std::string& call = t.io.calls.back();
      if (call == "StepMotor 1 0") {
        ++forward;
        if (m.vm.laser_on()) ++laser_steps;
      }
      if (call.rfind("StepMotor 3", 0) == 0 && forward > 0 && forward <= 80) {
        const int q = (forward - 1) / 20;
        ++focus_by_quarter[static_cast<size_t>(q)];
        focus_direction[static_cast<size_t>(q)] = call.back() - '0';
      }
    };
  }
};

TEST(dispatch_RotateAndMark, FocusFollowsTheLengthByShape) {
  struct Case {
    int16_t shape;
    std::array<int, 4> focus;
    std::array<int, 4> direction;
  } cases[] = {
      {1, {0, 0, 0, 0}, {-1, -1, -1, -1}},           // a round never moves the focus
      // Oval: 1.5 mm excess, 1.5 x 1000 x 0.25 / 80 = 4.6875 focus steps a step.
      {4, {94, 94, 94, 94}, {0, 1, 0, 1}},
      // Pear and heart: the full 3 mm, in quarters 2 and 3 only.
      {3, {0, 0, 188, 188}, {-1, -1, 0, 1}},
      {5, {0, 0, 188, 188}, {-1, -1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Turn r(c.shape);
    r.t.Char('8');
    EXPECT_EQ(r.forward, 80);
    EXPECT_EQ(r.laser_steps, 80);
    EXPECT_EQ(r.focus_by_quarter, c.focus);
    EXPECT_EQ(r.focus_direction, c.direction);
    EXPECT_FALSE(r.m.vm.laser_on());
    EXPECT_EQ(r.t.s.acq.LaserOff, 1);
    EXPECT_EQ(r.m.vm.focus_steps(), 0);
    EXPECT_EQ(r.t.s.acq.FocusStepCount, 0);
    EXPECT_EQ(r.t.s.acq.Motor1Position, 0);  // a full turn is the start again
    EXPECT_EQ(r.t.io.captions[Key("mark11", "Label10", -1)], "ROTATE MOTOR");
    EXPECT_EQ(r.t.io.captions[Key("mark11", "Label8", -1)], "START LASER");
    EXPECT_FALSE(r.t.io.status_visible);
    EXPECT_EQ(r.t.io.With("Status").front(), "Status Motor Rotating 360 ... Pl. Wait.");
    EXPECT_EQ(r.t.s.shell.LongRunDepth, 0);
  }
}

TEST(dispatch_RotateAndMark, EscapeMidTurnBringsEverythingBack) {
  struct Case {
    int16_t shape;
    int16_t reversed;
    int esc_at;        // after this forward half-step
    int return_steps;  // turntable half-steps back
  } cases[] = {
      {3, 0, 50, 50},  // pear in quarter 2, focus out
      {4, 0, 30, 30},
      // Reversed wiring: the counter runs down to -75, 5 half-steps short of
      // the full turn, so the way back is those 5 the same way round.
      {1, 1, 75, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Turn r(c.shape);
    r.t.s.shell.settings.Motor1Reversed = c.reversed;
    r.t.s.machine.ManualJog = 1;
    int pumps = 0;
    bool laser_at_first_return = true;
    int back = 0;
    r.t.io.on["PumpEvents"] = [&] {
      if (++pumps != c.esc_at) return;
      // Typed meanwhile: a jog key (ignored) and Esc.
      r.t.io.event_depth = 1;
      r.t.d.CharKeyCommand('9');
      r.t.d.CharKeyCommand(27);
      r.t.io.event_depth = 0;
    };
    auto steps = r.t.io.on["StepMotor"];
    int turned = 0;
    r.t.io.on["StepMotor"] = [&] {
      steps();
      if (r.t.io.calls.back().rfind("StepMotor 1", 0) != 0) return;
      if (pumps < c.esc_at) {
        ++turned;
      } else if (back++ == 0) {
        laser_at_first_return = r.m.vm.laser_on();
      }
    };
    r.t.Char('8');
    EXPECT_EQ(turned, c.esc_at);
    EXPECT_EQ(back, c.return_steps);
    EXPECT_FALSE(laser_at_first_return);
    EXPECT_FALSE(r.m.vm.laser_on());
    EXPECT_TRUE(r.t.io.With("StepMotor 2").empty());  // the jog key waited
    EXPECT_EQ(r.m.vm.focus_steps(), 0);
    EXPECT_EQ(r.t.s.acq.FocusStepCount, 0);
    EXPECT_EQ(r.t.s.acq.Motor1Position, 0);
    EXPECT_NEAR(std::fmod(std::fabs(r.m.vm.angle_degrees()) + 1e-9, 360.0), 0, 1e-6);
    EXPECT_EQ(r.t.io.captions[Key("mark11", "Label8", -1)], "START LASER");
    EXPECT_EQ(r.t.s.shell.EscapeStop, -1);
  }
}

}  // namespace
}  // namespace dorva::shell::dispatch_test

namespace dorva::shell::dispatch_test {
namespace {

TEST(dispatch_MachineKeys, JogAndTurntableKeysSwitchTheLaserOffBeforeTheyMove) {
  for (int16_t inverted : {0, 1}) {
    for (char key : {'9', '1', '4', '6'}) {
      SCOPED_TRACE(std::string(1, key) + (inverted ? " inverted" : ""));
      Dispatch t;
      UseMarkingBoard(t.s, inverted);
      Machine m(t.s, MarkingBoard(inverted == 1));
      t.io.io = &m.io;
      t.s.machine.ManualJog = 1;
      t.s.shell.EditStep = 25;  // 10 turntable steps, 200 head steps
      t.Char('5');
      ASSERT_TRUE(m.vm.laser_on());
      int steps = 0, lasered = 0;
      t.io.on["StepMotor"] = [&] {
        ++steps;
        if (m.vm.laser_on()) ++lasered;
      };
      t.Char(key);
      EXPECT_GT(steps, 0);
      EXPECT_EQ(lasered, 0);
      EXPECT_EQ(t.s.acq.LaserOff, 1);
      EXPECT_EQ(t.io.captions[Key("mark11", "Label8", -1)], "START LASER");
      EXPECT_FALSE(t.io.label_visible[Key("main1", "Label3", -1)]);
    }
  }
}

}  // namespace
}  // namespace dorva::shell::dispatch_test
