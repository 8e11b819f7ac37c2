// The marking head on the simulated bench: homing against the switches,
// moves to a picked point, the MARK run's schedule and its ground truth
// from the bench's head log, the manual marking of a brilliant's lines,
// and the laser's safety in every way a run can end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

#include "machine/machine_rig.h"
#include "machine/marking_path.h"

namespace dorva::machine {
namespace {

using test::Rig;
using test::RigOptions;
using test::Step;

constexpr double kDegreeSteps = 1600.0 / 360;

// A path file by hand: three numbers a line.
std::string PathText(const std::vector<PathPoint>& points) {
  std::ostringstream out;
  out.precision(12);
  for (const PathPoint& p : points) out << ' ' << p.a << ' ' << p.b << ' ' << p.c << "\r\n";
  return out.str();
}

std::string StepText(const Step& s) {
  const char* motor[] = {"", "S", "H", "F"};
  return std::string(motor[s.motor]) + std::to_string(s.direction);
}

std::vector<std::string> LaserSteps(const std::vector<Step>& steps) {
  std::vector<std::string> out;
  for (const Step& s : steps)
    if (s.laser) out.push_back(StepText(s));
  return out;
}

std::vector<std::string> Repeat(std::initializer_list<std::string> pattern, int times) {
  std::vector<std::string> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
  return out;
}

// The laser-on steps form one unbroken block: nothing moves with the laser
// on before the marking starts or after it ends.
bool LaserStepsInOneBlock(const std::vector<Step>& steps) {
  int blocks = 0;
  bool on = false;
  for (const Step& s : steps) {
    if (s.laser && !on) ++blocks;
    on = s.laser;
  }
  return blocks <= 1;
}

TEST(marking_Homing, TheHeadEndsAtEachSwitchEdgeOrTheHomingIsInterrupted) {
  struct Case {
    const char* what;
    int32_t off;  // steps from the head to its switch in the search direction
    int16_t inverted;
    bool miswired;
    int16_t state;
  } cases[] = {
      {"on the switch", 0, 0, false, 2},
      {"one step off", 1, 0, false, 2},
      {"deep in it", -300, 0, false, 2},
      {"2400 off", 2400, 0, false, 2},
      {"2600 off", 2600, 0, false, 1},
      {"inverted, on the switch", 0, 1, false, 2},
      {"inverted, deep in it", -300, 1, false, 2},
      {"inverted, 2400 off", 2400, 1, false, 2},
      {"wound against the flags", 100, 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RigOptions o;
    o.height_inverted = o.focus_inverted = c.inverted;
    o.miswired = c.miswired;
    o.height_switch = o.focus_switch = c.off;
    Rig r(o);
    r.machine.HomeAxes();
    EXPECT_EQ(r.s.machine.HomingState, c.state);
    if (c.state == 2) {
      // The first step at which the switch closes: the edge, within a step.
      EXPECT_EQ(r.vm.height_steps(), c.off);
      EXPECT_EQ(r.vm.focus_steps(), c.off);
      EXPECT_EQ(r.s.machine.HeadHeight, r.s.machine.HomeHeight);
      EXPECT_EQ(r.s.machine.HeadFocus, r.s.machine.HomeFocus);
      EXPECT_EQ(r.host.messages.back(), kHomingDone);
    } else {
      EXPECT_EQ(r.s.machine.HeadHeight, -5000);
      EXPECT_EQ(r.s.machine.HeadFocus, 5000);
      EXPECT_EQ(r.host.messages.back(), kHomingInterrupted);
    }
    EXPECT_EQ(r.s.shell.LongRunDepth, 0);
  }
}

TEST(marking_Homing, EscStopsTheSearchAtThatPass) {
  for (int k : {1, 40, 700}) {
    SCOPED_TRACE(k);
    RigOptions o;
    o.height_switch = o.focus_switch = 1000;
    Rig r(o);
    std::size_t steps_at_esc = 0;
    r.host.on_pump = [&] {
      if (r.host.pumps == k) {
        r.s.shell.EscapeStop = -1;
        steps_at_esc = r.host.steps.size();
      }
    };
    r.machine.HomeAxes();
    EXPECT_EQ(r.s.machine.HomingState, 1);
    EXPECT_EQ(r.host.steps.size(), steps_at_esc);  // nothing moves after the Esc
    EXPECT_EQ(r.vm.height_steps(), k - 51);
    EXPECT_EQ(r.host.messages.back(), kHomingInterrupted);
  }
}

TEST(marking_HeadMove, TheHeadMovesByWholeStepsToThePickedPoint) {
  Rig r;
  r.Home();
  r.s.shell.EditMode = 100;
  // 100 picture units a mm; the axis at (400, 300).
  r.s.planning.MarkLine.StartX = 350.3;
  r.s.planning.MarkLine.StartY = 250.13;
  r.machine.MoveHeadToPoint();
  // Height target 498.7 um from -6700: 2879.48 -> 2879 steps up; focus
  // target 497 um from 8700: -1640.6 -> 1641 steps in.
  EXPECT_EQ(r.home_height - r.vm.height_steps(), 2879);
  EXPECT_EQ(r.vm.focus_steps() - r.home_focus, -1641);
  EXPECT_DOUBLE_EQ(r.s.machine.HeadHeight, r.HeightUm(r.vm.height_steps()));
  EXPECT_NEAR(r.s.machine.HeadFocus, r.FocusUm(r.vm.focus_steps()), 1e-3);
  EXPECT_DOUBLE_EQ(r.s.machine.HeadHeight, -6700 + 2879 / 0.4);
  EXPECT_EQ(r.host.status.front(), "Pl. Wait..Motors Moving....");
  EXPECT_TRUE(r.op.texts().empty());
}

TEST(marking_HeadMove, ARefusedMoveMovesNothing) {
  struct Case {
    const char* what;
    int16_t homing, mode;
    double x;
    const char* told;
  } cases[] = {
      {"not homed", 0, 100, 350, kHomingFirst},
      {"homing interrupted", 1, 100, 350, kHomingFirst},
      {"right of the axis", 2, 100, 400.5, kValidFocusRange},
      {"not machine mode", 2, 2, 350, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.s.machine.HomingState = c.homing;
    r.s.shell.EditMode = c.mode;
    r.s.planning.MarkLine.StartX = c.x;
    r.s.planning.MarkLine.StartY = 200;
    r.machine.MoveHeadToPoint();
    EXPECT_TRUE(r.host.steps.empty());
    EXPECT_EQ(r.op.texts(), c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
  }
}

// A homed rig whose path starts where the head stands (radius 8700, height
// -6700, angle 0 or as given), so the laser-on steps are the segments'.
struct Marking {
  Rig r;
  explicit Marking(const RigOptions& o = {}) : r(o) { r.Home(); }
  void Path(std::vector<PathPoint> points) { r.Write("abc.txt", PathText(points)); }
  void Mark() { r.machine.RunLaserMarking(); }
  int64_t Net(int motor) const {
    int64_t n = 0;
    for (const Step& s : r.host.steps)
      if (s.motor == motor) n += s.direction == 0 ? 1 : -1;
    return n;
  }
};

TEST(marking_Schedule, TheSegmentsStepAsTheirCountsSay) {
  struct Case {
    const char* what;
    std::vector<PathPoint> path;
    std::vector<std::string> laser_steps;
  } cases[] = {
      // Rotation 10 is the master; height 4 steps at every Round(2.5) = 2nd
      // pass, 5 times, and one make-up step back; focus does nothing.
      {"10, 4, 0",
       {{8700, -6700, 0}, {8700, -6690, 2.25}},
       {"S0", "H0", "S0", "S0", "H0", "S0", "S0", "H0", "S0", "S0", "H0", "S0", "S0", "H0", "S0", "H1"}},
      {"equal counts", {{8700, -6700, 0}, {8725, -6687.5, 1.125}}, Repeat({"S0", "H0", "F0"}, 5)},
      // 359 to 1 turns 2 degrees forward: 8.89 -> 9 steps.
      {"359 to 1", {{8700, -6700, 359}, {8700, -6700, 1}}, Repeat({"S0"}, 9)},
      {"height the master", {{8700, -6700, 0}, {8700, -6705, 0}}, Repeat({"H1"}, 2)},
      // Focus master: minor 1 is the height, minor 2 the spindle.
      {"focus the master", {{8700, -6700, 0}, {8650, -6697.5, 0.45}}, {"F1", "H0", "S0", "F1", "F1", "F1",
                                                                         "F1", "F1", "S0", "F1", "F1", "F1", "F1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Marking m;
    m.Path(c.path);
    m.Mark();
    EXPECT_EQ(LaserSteps(m.r.host.steps), c.laser_steps);
    EXPECT_FALSE(m.r.vm.laser_on());
    EXPECT_TRUE(m.r.op.texts().empty()) << m.r.op.texts().front();
  }
}

TEST(marking_Schedule, ATurnBeyondOneTurnComesBackAndTheOffsetIsUndone) {
  {
    // Twice round, crossing 0 three times (350 to 60 and 300 to 0 go
    // forward): the return takes one turn off the counter and brings the
    // spindle to where a whole number of turns leaves it.
    Marking m;
    m.Path({{8700, -6700, 0}, {8700, -6700, 120}, {8700, -6700, 240}, {8700, -6700, 350}, {8700, -6700, 60},
            {8700, -6700, 180}, {8700, -6700, 300}, {8700, -6700, 0}});
    m.Mark();
    EXPECT_EQ(LaserSteps(m.r.host.steps).size(), 3200u);
    EXPECT_EQ(m.Net(1), 1600);  // one whole turn: the stone stands as it stood
    EXPECT_EQ(m.r.s.machine.SpindleDegree, 0);
  }
  {
    Marking m;
    m.r.s.machine.RotationOffsetSteps = -20;
    m.Path({{8700, -6700, 0}, {8700, -6700, 10}, {8700, -6700, 0}});
    m.Mark();
    std::vector<std::string> spindle;
    for (const Step& s : m.r.host.steps)
      if (s.motor == 1) spindle.push_back(StepText(s));
    ASSERT_GE(spindle.size(), 40u);
    EXPECT_EQ(std::vector<std::string>(spindle.begin(), spindle.begin() + 20), Repeat({"S1"}, 20));
    EXPECT_EQ(std::vector<std::string>(spindle.end() - 20, spindle.end()), Repeat({"S0"}, 20));
    EXPECT_EQ(m.Net(1), 0);
  }
  {
    // A positive offset is not turned by the MARK run.
    Marking m;
    m.r.s.machine.RotationOffsetSteps = 20;
    m.Path({{8700, -6700, 0}, {8700, -6700, 10}, {8700, -6700, 0}});
    m.Mark();
    EXPECT_EQ(m.r.host.steps.size(), 88u);  // 44 there and 44 back, no more
    EXPECT_EQ(m.Net(1), 0);
  }
}

TEST(marking_Schedule, MarkWithOrderTakesEachSegmentFromThePointBefore) {
  Marking m;
  m.r.s.machine.SpindleDegree = 123;  // taken as 0: the run starts the spindle count there
  m.r.s.machine.RotationOffsetSteps = 20;
  // Whole numbers: radius, height, angle.
  m.r.Write("abc0.txt", PathText({{8700, -6700, 0}, {8700, -6690, 10}, {8710, -6690, 20}}));
  m.r.machine.MarkWithOrder();
  EXPECT_EQ(m.r.op.texts(), std::vector<std::string>{"MARKING OVER "});
  // 10 degrees is 44.4 steps: each segment rounded by itself, 44 and 44.
  std::vector<std::string> lasered = LaserSteps(m.r.host.steps);
  EXPECT_EQ(std::count(lasered.begin(), lasered.end(), "S0"), 88);
  EXPECT_EQ(std::count(lasered.begin(), lasered.end(), "H0"), 4);
  EXPECT_EQ(std::count(lasered.begin(), lasered.end(), "F0"), 2);
  // The offset turned before and back after; the spindle back to 0 the short
  // way from 20 degrees: 89 steps for the 88 the rounded segments made, a
  // step the counters of the MARK run do not lose.
  EXPECT_EQ(StepText(m.r.host.steps.front()), "S0");
  EXPECT_EQ(m.Net(1), -1);
  EXPECT_EQ(m.r.s.machine.SpindleDegree, 0);
  EXPECT_FALSE(m.r.vm.laser_on());
  EXPECT_TRUE(LaserStepsInOneBlock(m.r.host.steps));
}

TEST(marking_Schedule, EscInsideASegmentSwitchesTheLaserOffInFourWritesAndReadsTheCounters) {
  Marking m;
  m.Path({{8700, -6700, 0}, {8800, -6650, 45}, {8700, -6700, 90}});
  int laser_pumps = 0;
  std::size_t steps_at_esc = 0;
  m.r.host.on_pump = [&] {
    if (m.r.vm.laser_on() && ++laser_pumps == 50) {
      m.r.s.shell.EscapeStop = -1;
      steps_at_esc = m.r.host.steps.size();
    }
  };
  const int writes_before = m.r.host.writes;
  m.Mark();
  ASSERT_GT(steps_at_esc, 0u);
  ASSERT_LT(steps_at_esc, m.r.host.steps.size());
  const Step& after = m.r.host.steps[steps_at_esc];
  EXPECT_FALSE(after.laser);
  EXPECT_EQ(after.writes_before - m.r.host.steps[steps_at_esc - 1].writes_before, 4);
  EXPECT_GT(m.r.host.writes, writes_before);
  EXPECT_TRUE(std::find(m.r.host.messages.begin(), m.r.host.messages.end(), kMarkingInterrupted) !=
              m.r.host.messages.end());
  EXPECT_EQ(m.r.host.messages.back(), "Marking Interrupted - Stopped");
  // Every readout shown from the laser's start on is where the bench's head
  // is, within a step of each axis.
  const MachineState& s = m.r.s.machine;
  bool started = false;
  double degree_start = 0;
  int64_t spindle_start = 0;
  for (const test::Shown& shown : m.r.host.shown) {
    if (!started) {
      // The readouts at the first point: where the spindle count starts.
      if (shown.readouts.Motor1Position != 0 || std::fabs(shown.readouts.SpindleDegree) > 1e-9) continue;
      started = true;
      degree_start = shown.readouts.SpindleDegree;
      spindle_start = shown.spindle;
    }
    EXPECT_NEAR(shown.readouts.HeadHeight, m.r.HeightUm(shown.height), 1 / s.HeightStepsPerMicron);
    EXPECT_NEAR(shown.readouts.HeadFocus, m.r.FocusUm(shown.focus), 1 / s.FocusStepsPerMicron);
    const double degree = degree_start + (shown.spindle - spindle_start) / kDegreeSteps;
    EXPECT_NEAR(std::remainder(shown.readouts.SpindleDegree - degree, 360), 0, 1 / kDegreeSteps);
  }
  EXPECT_TRUE(started);
  EXPECT_EQ(m.Net(1), 0);  // the spindle back where it stood
  EXPECT_FALSE(m.r.vm.laser_on());
}

TEST(marking_Schedule, APathIsCheckedWholeBeforeAnythingMoves) {
  struct Case {
    const char* what;
    std::string file;  // "" = none
    const char* told;
  } cases[] = {
      {"no path", "", kFileNotFound},
      {"a bad line", PathText({{8700, -6700, 0}, {8700, -6700, 10}}) + " 1 2\r\n", kFileNotProper},
      // 40000 um of height is 16000 steps; 90000 um is 36000: over 32767.
      {"a segment over 32767 steps", PathText({{8700, -6700, 0}, {8700, 33300, 0}, {8700, 123300, 0}}),
       kFileNotProper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Marking m;
    if (!c.file.empty()) m.r.Write("abc.txt", c.file);
    m.Mark();
    EXPECT_EQ(m.r.op.texts(), std::vector<std::string>{c.told});
    EXPECT_TRUE(m.r.host.steps.empty());
  }
  Rig unhomed;
  unhomed.Write("abc.txt", PathText({{8700, -6700, 0}, {8700, -6700, 10}}));
  unhomed.machine.RunLaserMarking();
  EXPECT_EQ(unhomed.op.texts(), std::vector<std::string>{kHomingFirst});
  EXPECT_TRUE(unhomed.host.steps.empty());
}

// ---- ground truth ----

struct Vec {
  double x, y, z;
};

double SegmentDistance(const Vec& p, const Vec& a, const Vec& b) {
  const Vec ab{b.x - a.x, b.y - a.y, b.z - a.z}, ap{p.x - a.x, p.y - a.y, p.z - a.z};
  const double len2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
  const double t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y + ap.z * ab.z) / len2, 0.0, 1.0) : 0;
  const Vec d{ap.x - t * ab.x, ap.y - t * ab.y, ap.z - t * ab.z};
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// A ring round the spindle axis, tilted out of the horizontal, as a split
// leaves its cut line in "abc4.txt": picture units, the points shuffled,
// heights and depths whole.
std::string TiltedRing(std::mt19937& random, double radius, double tilt_degrees, double height, int points) {
  std::vector<std::string> lines;
  const double tilt = tilt_degrees * std::numbers::pi / 180;
  for (int i = 0; i < points; ++i) {
    const double t = 2 * std::numbers::pi * i / points;
    std::ostringstream line;
    line.precision(7);
    line << ' ' << radius * std::cos(t) << ' ' << std::round(height + radius * std::sin(t) * std::sin(tilt)) << ' '
         << std::round(radius * std::sin(t) * std::cos(tilt)) << "\r\n";
    lines.push_back(line.str());
  }
  std::shuffle(lines.begin(), lines.end(), random);
  std::string text;
  for (const std::string& l : lines) text += l;
  return text;
}

TEST(marking_GroundTruth, MarkFollowsATiltedRingFromARandomStartAndComesBack) {
  for (unsigned seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Marking m;
    Rig& r = m.r;
    r.Write("abc4.txt", TiltedRing(random, 250 + 20.0 * seed, 15 + 10.0 * seed, -40, 48));
    ASSERT_TRUE(r.machine.PrepareMarkingPath());
    Result<PointList> closed = ParsePointList(r.Read("abc3.txt"));
    Result<PointList> polar = ParsePointList(r.Read("abc.txt"));
    ASSERT_TRUE(closed.ok() && polar.ok());
    // A random start: the spindle turned, the head moved to a picked point.
    const int turned = std::uniform_int_distribution<int>(0, 1599)(random);
    for (int i = 0; i < turned; ++i) r.io().StepMotor(1, 0);
    r.s.machine.SpindleDegree = turned / kDegreeSteps;
    r.s.shell.EditMode = 100;
    r.s.planning.MarkLine.StartX = std::uniform_real_distribution<double>(250, 380)(random);
    r.s.planning.MarkLine.StartY = std::uniform_real_distribution<double>(200, 400)(random);
    r.machine.MoveHeadToPoint();
    r.vm.clear_head_log();
    r.host.shown.clear();
    const int64_t spindle_start = r.vm.turntable_steps();
    const double degree_start = r.s.machine.SpindleDegree;
    m.Mark();
    ASSERT_TRUE(r.op.texts().empty()) << r.op.texts().front();

    auto degree_of = [&](int64_t spindle) { return degree_start + (spindle - spindle_start) / kDegreeSteps; };
    const MachineState& s = r.s.machine;
    // No laser-on sample farther than half the step limit from the path.
    std::vector<Vec> path;
    for (const PathPoint& p : *closed) path.push_back({p.a, p.b, p.c});
    int laser_samples = 0;
    double worst = 0;
    for (const auto& sample : r.vm.head_log()) {
      if (!sample.laser) continue;
      ++laser_samples;
      const double a = degree_of(sample.spindle) * std::numbers::pi / 180;
      const double radius = r.FocusUm(sample.focus);
      const Vec head{radius * std::cos(a), r.HeightUm(sample.height), radius * std::sin(a)};
      double nearest = 1e18;
      for (std::size_t i = 1; i < path.size(); ++i) nearest = std::min(nearest, SegmentDistance(head, path[i - 1], path[i]));
      worst = std::max(worst, nearest);
    }
    EXPECT_GT(laser_samples, 100);
    EXPECT_LE(worst, s.PathStepLimit / 2.0);
    // Every point of the path reached within two steps of each axis.
    std::size_t next = 0;
    for (const test::Shown& shown : r.host.shown) {
      if (next >= polar->size()) break;
      const PathPoint& p = (*polar)[next];
      if (std::fabs(std::remainder(shown.readouts.SpindleDegree - p.c, 360)) > 1e-9 ||
          shown.readouts.HeadHeight != p.b || shown.readouts.HeadFocus != p.a)
        continue;
      EXPECT_LE(std::fabs(std::remainder(degree_of(shown.spindle) - p.c, 360)), 2 / kDegreeSteps) << next;
      EXPECT_LE(std::fabs(r.HeightUm(shown.height) - p.b), 2 / s.HeightStepsPerMicron) << next;
      EXPECT_LE(std::fabs(r.FocusUm(shown.focus) - p.a), 2 / s.FocusStepsPerMicron) << next;
      ++next;
    }
    EXPECT_EQ(next, polar->size());
    // The spindle back to its start, the head at the path's first point,
    // the laser off.
    EXPECT_EQ((r.vm.turntable_steps() - spindle_start) % 1600, 0);
    EXPECT_NEAR(r.HeightUm(r.vm.height_steps()), polar->front().b, 1 / s.HeightStepsPerMicron);
    EXPECT_NEAR(r.FocusUm(r.vm.focus_steps()), polar->front().a, 1 / s.FocusStepsPerMicron);
    EXPECT_FALSE(r.vm.laser_on());
    EXPECT_TRUE(LaserStepsInOneBlock(r.host.steps));
  }
}

// The laser-on runs of the head log: where each turn stood and how far it turned.
struct Turn {
  int32_t height = 0, focus = 0;
  int64_t spindle_steps = 0;
  bool focus_moved = false;
};

std::vector<Turn> LaserTurns(const std::vector<bench::VirtualMachine::HeadSample>& log) {
  std::vector<Turn> turns;
  bool on = false;
  int64_t first = 0;
  for (const auto& sample : log) {
    if (sample.laser && !on) {
      // The sample of the laser going on, before the turn's first step.
      turns.push_back({sample.height, sample.focus, 0, false});
      first = sample.spindle;
    }
    if (sample.laser) {
      turns.back().spindle_steps = sample.spindle - first;
      if (sample.focus != turns.back().focus || sample.height != turns.back().height) turns.back().focus_moved = true;
    }
    on = sample.laser;
  }
  return turns;
}

TEST(marking_Manual, StartMarksTheFiveLinesOfABrilliantAtThePlansHeights) {
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted);
    RigOptions o;
    o.laser_inverted = inverted;
    Rig r(o);
    r.Home();
    PlanRecord& p = r.s.plan;
    p.ShapeType[0] = 1;
    p.Diameter[0] = 400;
    p.Girdle[0] = 3;
    p.CrownHeight[0] = 15;
    p.BottomAngle[0] = 41;
    p.SideX[0] = 200;
    p.SideY[0] = 320;
    ManualMarking choice;
    for (MarkLineKind k : {MarkLineKind::kLowerGirdle, MarkLineKind::kUpperGirdle, MarkLineKind::kCentreGirdle,
                           MarkLineKind::kTable, MarkLineKind::kTikLine})
      choice.lines.push_back({k, 1});
    r.machine.RunManualMarking(choice, nullptr);
    // The lines' points on the side view, by hand: x = SideX - D/2 (the
    // table SideX - 0.3 D), y from SideY by the girdle, crown and pavilion.
    const double tik = 320 - std::tan(41 * std::numbers::pi / 180) * 200;
    const std::pair<double, double> points[] = {{0, 320}, {0, 332}, {0, 326}, {80, 392}, {0, tik}};
    const std::vector<Turn> turns = LaserTurns(r.vm.head_log());
    ASSERT_EQ(turns.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      // 100 picture units a mm, the axis at (400, 300).
      const double height_um = (300 - points[i].second) * 10, focus_um = (400 - points[i].first) * 10;
      EXPECT_NEAR(r.HeightUm(turns[i].height), height_um, 1 / r.s.machine.HeightStepsPerMicron);
      EXPECT_NEAR(r.FocusUm(turns[i].focus), focus_um, 1 / r.s.machine.FocusStepsPerMicron);
      EXPECT_EQ(turns[i].spindle_steps, 1600);
      EXPECT_FALSE(turns[i].focus_moved);  // a round: the focus stays
    }
    EXPECT_EQ(r.host.captions["frmMarkPanel.Label5(-1)"], "Manual Marking OVER");
    EXPECT_FALSE(r.vm.laser_on());
    EXPECT_EQ(r.s.acq.LaserOff, 1);
  }
}

TEST(marking_Manual, ARefusedMoveSkipsItsLineAndTheAdjustmentsMoveTheTarget) {
  Rig r;
  r.Home();
  r.s.plan.Diameter[0] = 400;
  r.s.plan.SideX[0] = 200;
  r.s.plan.SideY[0] = 320;
  // 1000 um of focus adjustment at 100 units a mm: 100 units to the right.
  EXPECT_DOUBLE_EQ(ManualLineTarget(r.s, MarkLineKind::kLowerGirdle, 1000, 0).x, 100);
  EXPECT_DOUBLE_EQ(ManualLineTarget(r.s, MarkLineKind::kLowerGirdle, 0, -500).y, 270);
  ManualMarking choice;
  choice.lines = {{MarkLineKind::kLowerGirdle, 2}, {MarkLineKind::kTable, 1}};
  choice.focus_adjust_um = 4500;  // both points right of the axis (450 and 530)
  r.machine.RunManualMarking(choice, nullptr);
  EXPECT_TRUE(LaserTurns(r.vm.head_log()).empty());
  EXPECT_EQ(r.op.texts(), (std::vector<std::string>{kValidFocusRange, kValidFocusRange}));
  choice.focus_adjust_um = 3500;  // the girdle's point (350) inside, the table's (430) not
  r.op.clear();
  r.machine.RunManualMarking(choice, nullptr);
  EXPECT_EQ(LaserTurns(r.vm.head_log()).size(), 2u);
  EXPECT_EQ(r.op.texts(), std::vector<std::string>{kValidFocusRange});
}

// ---- safety ----

// What an operation may do with the laser: nothing (a move), mark a path
// after an approach with it off, or turn with it on from the start.
enum class Kind { kMove, kMark, kTurn };
struct SafetyCase {
  const char* what;
  // Runs the operation on a homed rig whose laser was switched on first.
  std::function<Kind(Rig&)> run;
};

void LaserOn(Rig& r) {
  r.s.acq.LaserOff = 0;
  ASSERT_TRUE(r.machine.SwitchLaser(true, 2));
  ASSERT_TRUE(r.vm.laser_on());
}

void EscAtLaserPump(Rig& r, int k) {
  auto pumps = std::make_shared<int>(0);
  r.host.on_pump = [&r, pumps, k] {
    if (r.vm.laser_on() && ++*pumps == k) r.s.shell.EscapeStop = -1;
  };
}

const std::string kSafetyPath = PathText({{8700, -6700, 10}, {8800, -6650, 40}, {8750, -6600, 80}, {8700, -6700, 10}});

class marking_Safety : public testing::TestWithParam<bool> {};

TEST_P(marking_Safety, TheLaserIsOffWheneverAnAxisMovesOutsideMarkingAndAtEveryEnd) {
  const SafetyCase cases[] = {
      {"homing",
       [](Rig& r) {
         r.machine.HomeAxes();
         return Kind::kMove;
       }},
      {"park",
       [](Rig& r) {
         r.s.machine.SpindleDegree = 30;
         r.machine.ParkMotor();
         return Kind::kMove;
       }},
      {"head move",
       [](Rig& r) {
         r.s.shell.EditMode = 100;
         r.s.planning.MarkLine = {300, 280, 0, 0};
         r.machine.MoveHeadToPoint();
         return Kind::kMove;
       }},
      {"MARK complete",
       [](Rig& r) {
         r.Write("abc.txt", kSafetyPath);
         r.machine.RunLaserMarking();
         return Kind::kMark;
       }},
      {"MARK, Esc in the first segment",
       [](Rig& r) {
         r.Write("abc.txt", kSafetyPath);
         EscAtLaserPump(r, 1);
         r.machine.RunLaserMarking();
         return Kind::kMark;
       }},
      {"MARK, Esc in a later segment",
       [](Rig& r) {
         r.Write("abc.txt", kSafetyPath);
         EscAtLaserPump(r, 120);
         r.machine.RunLaserMarking();
         return Kind::kMark;
       }},
      {"MARK, a port write fails",
       [](Rig& r) {
         r.Write("abc.txt", kSafetyPath);
         auto pumps = std::make_shared<int>(0);
         r.host.on_pump = [&r, pumps] {
           if (r.vm.laser_on() && ++*pumps == 30) r.port.fail_writes = 2;
         };
         r.machine.RunLaserMarking();
         EXPECT_NE(r.op.texts().back().find("port write failed"), std::string::npos);
         return Kind::kMark;
       }},
      {"MARK, the program closing",
       [](Rig& r) {
         r.Write("abc.txt", kSafetyPath);
         r.host.on_pump = [&r] {
           if (r.vm.laser_on()) {
             r.s.shell.ProgramEnding = true;
             r.s.shell.EscapeStop = -1;  // what the main window's close does in a run
           }
         };
         r.machine.RunLaserMarking();
         return Kind::kMark;
       }},
      {"rotate and mark, Esc",
       [](Rig& r) {
         EscAtLaserPump(r, 300);
         r.machine.RotateAndMark();
         return Kind::kTurn;
       }},
      {"manual START, STOP in a turn",
       [](Rig& r) {
         r.s.plan.Diameter[0] = 400;
         r.s.plan.SideX[0] = 200;
         r.s.plan.SideY[0] = 320;
         bool stop = false;
         // STOP acts as Esc: the turn under way ends at once.
         r.host.on_pump = [&r, &stop] {
           if (!r.host.steps.empty() && r.host.steps.back().laser) {
             stop = true;
             r.s.shell.EscapeStop = -1;
           }
         };
         ManualMarking choice;
         choice.lines = {{MarkLineKind::kLowerGirdle, 3}, {MarkLineKind::kTable, 3}};
         r.machine.RunManualMarking(choice, [&stop] { return stop; });
         EXPECT_EQ(LaserTurns(r.vm.head_log()).size(), 1u);
         EXPECT_EQ(r.host.captions["frmMarkPanel.Label5(-1)"], kMarkingInterrupted);
         return Kind::kTurn;
       }},
  };
  const bool inverted = GetParam();
  for (const SafetyCase& c : cases) {
    SCOPED_TRACE(c.what);
    RigOptions o;
    o.laser_inverted = inverted;
    Rig r(o);
    r.Home();
    LaserOn(r);
    r.host.steps.clear();
    r.vm.clear_head_log();
    const Kind kind = c.run(r);
    EXPECT_FALSE(r.vm.laser_on());
    EXPECT_EQ(r.s.acq.LaserOff, 1);
    EXPECT_FALSE(r.host.visible["main1.Label3(-1)"]);
    EXPECT_FALSE(r.host.visible["mark11.Label6(-1)"]);
    EXPECT_EQ(r.s.shell.LongRunDepth, 0);
    ASSERT_FALSE(r.host.steps.empty());
    if (kind == Kind::kMove) {
      EXPECT_TRUE(LaserSteps(r.host.steps).empty());
    } else {
      EXPECT_TRUE(LaserStepsInOneBlock(r.host.steps));
    }
    // The approach of a path runs with the laser off, though it was on.
    if (kind == Kind::kMark) {
      EXPECT_FALSE(r.host.steps.front().laser);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Polarities, marking_Safety, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Inverted" : "Plain"; });

TEST(marking_Laser, ABadParameterFileKeepsTheLaserOffUntilAGoodOneIsRead) {
  Rig r;
  r.Write("para.txt", "5,a\r\n");  // ends before the laser's sense
  r.machine.LoadMarkingParameters();
  EXPECT_FALSE(r.machine.LaserSenseKnown());
  r.op.clear();
  EXPECT_FALSE(r.machine.SwitchLaser(true, 2));
  EXPECT_FALSE(r.vm.laser_on());
  EXPECT_EQ(r.op.texts().size(), 1u);
  r.s.machine.HomingState = 2;
  r.machine.RotateAndMark();
  EXPECT_TRUE(r.host.steps.empty());
  std::string good;
  for (int i = 1; i <= 16; ++i) good += std::string(i == 15 ? "1" : "10") + ", note\r\n";
  r.Write("para.txt", good);
  r.machine.LoadMarkingParameters();
  EXPECT_TRUE(r.machine.LaserSenseKnown());
  r.vm.set_config([&] {
    auto c = r.vm.config();
    c.laser_inverted = true;  // this file says the board switches the laser on with bit 6 clear
    return c;
  }());
  EXPECT_TRUE(r.machine.SwitchLaser(true, 2));
  EXPECT_TRUE(r.vm.laser_on());
}

TEST(marking_Laser, AFailedLaserOffWriteIsRetriedAndABoardThatStaysDeadIsTold) {
  struct Case {
    const char* what;
    int failing;  // writes that fail once the laser is to go off
    bool off;     // the laser is off on the bench afterwards
  } cases[] = {{"two writes fail", 2, true}, {"every write fails", 1000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    ASSERT_TRUE(r.machine.SwitchLaser(true, 2));
    ASSERT_TRUE(r.vm.laser_on());
    r.op.clear();
    r.port.fail_writes = c.failing;
    r.machine.SwitchLaser(false, 2);
    EXPECT_EQ(r.vm.laser_on(), !c.off);
    const bool told = !r.op.texts().empty() && r.op.texts().back().find("could not be switched off") != std::string::npos;
    EXPECT_EQ(told, !c.off);
  }
}

}  // namespace
}  // namespace dorva::machine
