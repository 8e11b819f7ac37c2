// The MARK run along the polar path "abc.txt": approach the first point
// with the laser off, then all three axes step together segment by
// segment with the laser on, every target taken from the first point so
// rounding never adds up; then the head back by its counters and the
// spindle back to where it stood. Also the hidden Mark-with-Order run.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "machine/marking_machine.h"
#include "machine/run_scope.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/step_guard.h"
#include "platform/runtime/vb_number.h"

namespace dorva::machine {

namespace {

constexpr char kAdjustingInitial[] = "Marking in Progress... Adjusting Initial Position";
constexpr char kAdjustingPosition[] = "Marking in Progress... Adjusting Position";
constexpr char kAdjustingHeight[] = "Marking in Progress... Adjusting Height";
constexpr char kAdjustingFocus[] = "Marking in Progress... Adjusting Focus";
constexpr char kLaserOnMessage[] = "Marking in Progress... LASER ON!!!  ";
constexpr char kMarkingOverLaserOff[] = "Marking Over ... LASER OFF";
constexpr char kGoingToInitial[] = "Going to Initial Position";
constexpr char kMarkingStopped[] = "Marking Interrupted - Stopped";
constexpr char kMarkingDone[] = "Marking OVER";

// Rounds half to even and holds the result within two thousand million either way, so the cast
// cannot overflow. Something that is no number fails the first comparison and gives 0.
int32_t Steps(double x) {
  const double r = vb::RoundHalfEven(x);
  if (!(r > -2e9)) return r != r ? 0 : -2000000000;
  if (!(r < 2e9)) return 2000000000;
  return static_cast<int32_t>(r);
}

// The angle change from one path angle to the next, the short way
// (a change beyond 270 degrees goes round the other way).
double AngleStep(double from, double to) {
  double d = to - from;
  // 350 to 10 is a change of -340 and becomes +20; 10 to 350 becomes -20. A change of 200 stays
  // 200, although the other way round is shorter.
  if (std::fabs(d) > 270) {
    const bool positive = d > 0;
    d = 360 - std::fabs(d);
    if (positive) d = -d;
  }
  return d;
}

}  // namespace

// The axis with the largest count leads, and on a tie the lower index keeps the lead. Counts of
// 100, -40 and 7 make the spindle the master with ratios 2 (2.5 rounded to even) and 14. A minor
// axis that moves at all gets a ratio of at least 1, since the master is never smaller.
SegmentPlan PlanSegment(const std::array<int32_t, 3>& counts) {
  SegmentPlan plan;
  for (int k = 1; k < 3; ++k)
    if (std::abs(counts[k]) > std::abs(counts[plan.master])) plan.master = k;
  // The order within a row matters: the first minor axis steps first and is followed by its own
  // wait, minor1_after.
  static constexpr std::array<std::array<int, 2>, 3> kMinors{{{1, 2}, {0, 2}, {1, 0}}};
  plan.minor = kMinors[plan.master];
  const double master = std::abs(counts[plan.master]);
  for (int j = 0; j < 2; ++j) {
    const double minor = std::abs(counts[plan.minor[j]]);
    plan.ratio[j] = master == 0 || minor == 0 ? 0 : Steps(master / minor);
  }
  return plan;
}

// The three targets of each point from the first, as the MARK run takes them.
namespace {

struct MarkTargets {
  std::vector<std::array<int32_t, 3>> steps;  // per point, from the first
};

// Angle changes are summed, so a path crossing 0 goes on counting instead of jumping back a turn.
// FocusOffset is left out because MarkPath adds it to every point, first included, and it cancels
// in the differences.
MarkTargets TargetsOf(const PointList& path, const MachineState& m) {
  MarkTargets t;
  const PathPoint& first = path.front();
  double cumulative = 0, previous = first.c;
  t.steps.push_back({0, 0, 0});
  for (std::size_t i = 1; i < path.size(); ++i) {
    const PathPoint& p = path[i];
    cumulative += AngleStep(previous, p.c);
    previous = p.c;
    t.steps.push_back({Steps(cumulative * m.DegreeSteps), Steps((p.b - first.b) * m.HeightStepsPerMicron),
                       Steps((p.a - first.a) * m.FocusStepsPerMicron)});
  }
  return t;
}

}  // namespace

Result<PointList> MarkingMachine::ReadMarkPath(const char* file) {
  Result<std::filesystem::path> path = paths_.Resolve(file);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return Fail(kFileNotFound, 53);
  Result<vb::Bytes> data = vb::ReadWholeFile(*path);
  if (!data) return Fail(kFileNotFound, 53);
  Result<PointList> points =
      ParsePointList(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
  if (!points || points->empty()) return Fail(kFileNotProper, 13);
  // Every segment must fit one move of 16-bit steps.
  const MarkTargets t = TargetsOf(*points, s_.machine);
  for (std::size_t i = 1; i < t.steps.size(); ++i)
    for (int k = 0; k < 3; ++k)
      if (std::abs(static_cast<int64_t>(t.steps[i][k]) - t.steps[i - 1][k]) > kMaxMoveSteps)
        return Fail(kFileNotProper, 13);
  return points;
}

void MarkingMachine::RunLaserMarking() {
  if (Running()) return;
  Run run(*this);
  // Homing, the laser sense and the whole path file are checked in this order before MarkPath, so
  // a refusal leaves every axis where it was.
  if (s_.machine.HomingState != 2) {
    op_.Tell(kHomingFirst);
    return;
  }
  if (!sense_known_) {
    SwitchLaser(true, 0);  // tells why the laser stays off
    return;
  }
  Result<PointList> path = ReadMarkPath(kPolarPathFile);
  if (!path) {
    op_.Tell(path.error().message);
    return;
  }
  try {
    MarkPath(*path);
  } catch (const std::runtime_error& e) {
    // The guard in MarkPath has switched the laser off by now.
    Guarded([&] { host_.SetMarkingMessage(kMarkingInterrupted); });
    Guarded([&] { op_.Tell(std::string("The marking run stopped: ") + e.what(), "Marking", Icon::Critical); });
  }
}

// The master axis steps on every pass, and each minor axis joins on pass 0 and then every ratio-th
// pass, which spreads its steps along the segment. What the rounded ratio gets wrong is corrected
// at the end. The waits set the pace.
bool MarkingMachine::RunSegment(const std::array<int32_t, 3>& counts, const SegmentWaits& w,
                                const std::function<void()>& on_escape) {
  static constexpr int kMotor[3] = {1, 2, 3};
  const SegmentPlan plan = PlanSegment(counts);
  std::array<int, 3> direction{};
  // A count of 0 also gets direction 1, which does not matter: its ratio is 0 and nothing remains
  // to be made up.
  for (int k = 0; k < 3; ++k) direction[k] = counts[k] > 0 ? 0 : 1;
  const int32_t master = std::abs(counts[plan.master]);
  s_.machine.MoveSteps = static_cast<int16_t>(std::min(master, kMaxMoveSteps));
  std::array<int32_t, 2> made{0, 0};
  auto wait = [&](int32_t units) {
    if (units) host_.DelayLoop(units);
  };
  bool escaped = false;
  for (int32_t i = 0; i < master; ++i) {
    wait(w.master_before);
    host_.StepMotor(kMotor[plan.master], direction[plan.master]);
    wait(w.master_after);
    for (int j = 0; j < 2; ++j) {
      // The ratio must be tested for 0 before it is used as a divisor.
      if (plan.ratio[j] == 0 || i % plan.ratio[j] != 0) continue;
      const int axis = plan.minor[j];
      wait(w.minor_before);
      host_.StepMotor(kMotor[axis], direction[axis]);
      ++made[j];
      wait(j == 0 ? w.minor1_after : w.minor2_after);
    }
    // Esc is looked at once a pass, after the minor steps, so at most one pass runs on with the
    // laser on.
    host_.PumpEvents();
    if (s_.shell.EscapeStop == -1) {
      on_escape();
      escaped = true;
      break;
    }
  }
  // A rounded ratio can step a minor axis too often or too rarely: make up
  // the difference.
  for (int j = 0; j < 2; ++j) {
    const int axis = plan.minor[j];
    // Counts of 100 and 40 give ratio 2 and 50 minor steps, so 10 are taken back; 100 and 60 also
    // give ratio 2 and 50 steps, so 10 more follow. After Esc this still runs, with on_escape
    // already called: the minor axes finish their counts and only the master stops short.
    const int32_t remaining = std::abs(counts[axis]) - made[j];
    const int d = remaining < 0 ? 1 - direction[axis] : direction[axis];
    for (int32_t i = std::abs(remaining); i > 0; --i) {
      wait(w.makeup_before);
      host_.StepMotor(kMotor[axis], d);
      wait(w.makeup_after);
    }
  }
  return escaped;
}

void MarkingMachine::Approach(const PathPoint& first, int32_t wait, bool tell) {
  MachineState& m = s_.machine;
  auto message = [&](const char* text) {
    if (tell) host_.SetMarkingMessage(text);
  };
  message(kAdjustingPosition);
  ShortWayTurn(m.SpindleDegree, first.c, wait);
  message(kAdjustingHeight);
  StepAxis(2, Steps((first.b - m.HeadHeight) * m.HeightStepsPerMicron), wait);
  message(kAdjustingFocus);
  StepAxis(3, Steps((first.a - m.HeadFocus) * m.FocusStepsPerMicron), wait);
  // The readouts are set last because the step counts above are worked out from their old values.
  // They take the point itself, not the rounded steps.
  m.SpindleDegree = first.c;
  m.HeadHeight = first.b;
  m.HeadFocus = first.a;
  ShowHeadPosition();
}

// The run rests on counters zeroed at the first point: each segment's target is measured from
// there, and MadeSteps tells how far each axis has really gone. The same counters give the
// position after Esc and the way back. The laser guard is made first so that it covers every way
// out, an exception included.
void MarkingMachine::MarkPath(const PointList& path) {
  LaserGuard laser(*this);
  ShellState& sh = s_.shell;
  MachineState& m = s_.machine;
  AcquisitionState& a = s_.acq;
  const int32_t delay = sh.calibration.StepDelay;
  sh.EscapeStop = 0;
  host_.SetMarkingMessage(kAdjustingInitial);
  LaserOffBeforeMove();
  // Only a negative offset is turned here, and the same test turns it back at the end.
  // degree_before is read after it, and the readout does not include it.
  if (m.RotationOffsetSteps < 0) StepAxis(1, m.RotationOffsetSteps, delay);
  const double degree_before = m.SpindleDegree;
  const PathPoint first{path.front().a + m.FocusOffset, path.front().b, path.front().c};
  Approach(first, delay, true);
  // This must follow Approach, or its steps would count as part of the path.
  a.Motor1Position = 0;
  a.HeightStepCount = 0;
  a.FocusStepCount = 0;

  host_.SetMarkingMessage(kLaserOnMessage);
  a.LaserOff = 0;
  SwitchLaser(true, 4);
  LaserWarnings(true);
  // The head stands still with the laser on for this long before the first segment: a LaserWarmUp
  // of 4 waits 2000 units.
  host_.DelayLoop(static_cast<int32_t>(m.LaserWarmUp) * 500);

  bool escaped = false;
  // Shared by the Esc test inside a segment and the one between segments, so either way the laser
  // goes off before another step is made.
  auto stop_laser = [&] {
    host_.SetMarkingMessage(kMarkingInterrupted);
    a.LaserOff = 1;
    LaserOffWrites(4);
    LaserWarnings(false);
  };
  // The values go by position: the fourth, the wait after the first minor axis, is the step delay,
  // the other six are the marking speed.
  const SegmentWaits waits{m.MarkSpeed, m.MarkSpeed, m.MarkSpeed, delay, m.MarkSpeed, m.MarkSpeed, m.MarkSpeed};
  double cumulative = 0, previous = first.c;
  for (std::size_t i = 1; i < path.size() && !escaped; ++i) {
    const PathPoint p{path[i].a + m.FocusOffset, path[i].b, path[i].c};
    cumulative += AngleStep(previous, p.c);
    // Taking off the steps already made carries each rounding remainder into the next segment.
    // With 10.4 steps a point the targets are 10, 21 and 31, so the counts are 10, 11 and 10.
    const std::array<int32_t, 3> counts{Steps(cumulative * m.DegreeSteps) - MadeSteps(0),
                                        Steps((p.b - first.b) * m.HeightStepsPerMicron) - MadeSteps(1),
                                        Steps((p.a - first.a) * m.FocusStepsPerMicron) - MadeSteps(2)};
    if (RunSegment(counts, waits, stop_laser)) {
      // Stopped inside the segment: the head stands where its counters say.
      escaped = true;
      // fmod keeps the sign, hence the added turn: 20 degrees back from 10 gives -10 and then 350.
      m.SpindleDegree = std::fmod(first.c + MadeSteps(0) / m.DegreeSteps, 360.0);
      if (m.SpindleDegree < 0) m.SpindleDegree += 360;
      m.HeadHeight = first.b + MadeSteps(1) / m.HeightStepsPerMicron;
      m.HeadFocus = first.a + MadeSteps(2) / m.FocusStepsPerMicron;
      ShowHeadPosition();
      break;
    }
    m.SpindleDegree = p.c;
    m.HeadHeight = p.b;
    m.HeadFocus = p.a;
    ShowHeadPosition();
    previous = p.c;
    // A segment without steps never enters the loop of RunSegment, so Esc is looked at here as
    // well.
    host_.PumpEvents();
    if (sh.EscapeStop == -1) {
      stop_laser();
      escaped = true;
    }
  }

  host_.SetMarkingMessage(kMarkingOverLaserOff);
  a.LaserOff = 1;
  LaserOffWrites(2);
  LaserWarnings(false);
  host_.SetMarkingMessage(kGoingToInitial);
  // After Esc the height and focus stay where they stopped; only the spindle is turned back,
  // further down.
  if (!escaped) {
    // Back to the first point by the counters.
    StepAxis(2, -MadeSteps(1), delay);
    StepAxis(3, -MadeSteps(2), delay);
    const int32_t eighth = sh.calibration.StepsPerEighthTurn;
    int32_t turned = MadeSteps(0);
    // A path once round the stone ends about eight eighths on, and undoing that would be a
    // needless full turn. With 100 steps an eighth, 790 becomes -10, so the spindle goes 10 steps
    // on instead of 790 back; 650 is turned back in full.
    if (turned > 7 * eighth) {
      turned -= 8 * eighth;
    } else if (turned < -7 * eighth) {
      turned += 8 * eighth;
    }
    StepAxis(1, -turned, delay);
  }
  ShowHeadPosition();
  host_.SetMarkingMessage(escaped ? kMarkingStopped : kMarkingDone);
  if (m.DegreeSteps > 0) {
    // SpindleDegree still holds the last point's angle while the spindle stands at the first
    // point, so this relies on a closed path, where both are the same.
    const int32_t back = ShortWaySteps(m.SpindleDegree, degree_before, m.DegreeSteps);
    StepAxis(1, back, delay);
    m.SpindleDegree = vb::RoundDecimals(m.SpindleDegree + back / m.DegreeSteps, 1);
    // A remainder of 0.1 left by step rounding is shown as 0.
    if (m.SpindleDegree < 0.2) m.SpindleDegree = 0;
  }
  ShowHeadPosition();
  if (m.RotationOffsetSteps < 0) StepAxis(1, -m.RotationOffsetSteps, delay);
  Guarded([&] { host_.SetLabelVisible("mark11", "Label7", -1, false); });
  a.Motor1Position = 0;
  a.HeightStepCount = 0;
  a.FocusStepCount = 0;
}

void MarkingMachine::MarkWithOrder() {
  if (Running()) return;
  Run run(*this);
  if (!sense_known_) {
    SwitchLaser(true, 0);
    return;
  }
  Result<PointList> path = ReadMarkPath(kOrderedPolarFile);
  if (!path) {
    op_.Tell(path.error().message);
    return;
  }
  LaserGuard laser(*this);
  ShellState& sh = s_.shell;
  MachineState& m = s_.machine;
  AcquisitionState& a = s_.acq;
  const int32_t delay = sh.calibration.StepDelay;
  sh.EscapeStop = 0;
  LaserOffBeforeMove();
  // The spindle's present place is taken as 0, so Approach turns by the first point's angle from
  // wherever it stands.
  m.SpindleDegree = 0;
  // Unlike in MarkPath, the offset is turned whatever its sign, and turned back the same way at
  // the end.
  StepAxis(1, m.RotationOffsetSteps, 0);
  const PathPoint& first = path->front();
  Approach(first, 0, false);
  a.LaserOff = 0;
  SwitchLaser(true, 2);
  Guarded([&] { host_.SetLabelVisible("mark11", "Label6", -1, true); });
  host_.DelayLoop(10 * delay);
  bool escaped = false;
  auto stop_laser = [&] {
    a.LaserOff = 1;
    LaserOffWrites(4);
    Guarded([&] { host_.SetLabelVisible("mark11", "Label6", -1, false); });
  };
  // Each segment from the point before, rounded by itself.
  const SegmentWaits waits{m.MarkSpeed, 0, m.MarkSpeed, 0, 0, m.MarkSpeed, 0};
  PathPoint previous = first;
  for (std::size_t i = 1; i < path->size() && !escaped; ++i) {
    const PathPoint& p = (*path)[i];
    // Remainders are not carried over here: three segments of 10.4 steps make 30, where MarkPath
    // would make 31.
    const std::array<int32_t, 3> counts{Steps(AngleStep(previous.c, p.c) * m.DegreeSteps),
                                        Steps((p.b - previous.b) * m.HeightStepsPerMicron),
                                        Steps((p.a - previous.a) * m.FocusStepsPerMicron)};
    escaped = RunSegment(counts, waits, stop_laser);
    m.SpindleDegree = p.c;
    m.HeadHeight = p.b;
    m.HeadFocus = p.a;
    ShowHeadPosition();
    previous = p;
  }
  a.LaserOff = 1;
  LaserOffWrites(4);
  Guarded([&] { host_.SetLabelVisible("mark11", "Label6", -1, false); });
  // Only the spindle goes back, to 0; height and focus stay at the last position.
  if (m.DegreeSteps > 0) {
    const int32_t back = ShortWaySteps(m.SpindleDegree, 0, m.DegreeSteps);
    StepAxis(1, back, 0);
    m.SpindleDegree = FoldDegree(vb::RoundDecimals(m.SpindleDegree + back / m.DegreeSteps, 1));
  }
  StepAxis(1, -m.RotationOffsetSteps, 0);
  ShowHeadPosition();
  op_.Tell("MARKING OVER ");
}

}  // namespace dorva::machine
