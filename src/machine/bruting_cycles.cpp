// The bruting machine's cycles, one a timer tick: the feed and no-feed
// runs' time and feed, and the auto-stop run's check, feed, zoeting and end.
#include <cmath>

#include "machine/bruting_machine.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::machine {

namespace {

double Whole(double x) { return vb::RoundHalfEven(x); }
// A zero divisor gives 0, so the labels still get a number when the scale or a diameter is 0.
double Div(double a, double b) { return b != 0 ? a / b : 0; }

// Maxima start low and minima high, so that the first edge a check finds can replace both.
void ResetExtremes(MachineState& m) {
  m.CheckMaxRight = 5;
  m.CheckMaxB = 5;
  m.CheckMinRight = 999;
  m.CheckMinB = 999;
}

}  // namespace

void BrutingMachine::FeedCycleTick() {
  MachineState& m = s_.machine;
  const CalibrationValues& c = s_.shell.calibration;
  Panel("Label13", 1, "time= " + RunClock(Elapsed(), false));
  ResetExtremes(m);
  // Only mode 2 feeds; mode 3, the no-feed run, passes through here just for its clock and its
  // end. LastFeedTime is read again after the batch, so the pause between feeds is counted from
  // the end of the feeding.
  if (m.BruterRunMode == 2 && Reached(host_.Now() - m.LastFeedTime, c.BruterOffTime)) {
    FeedBatch();
    WriteSituation(PatternSituation::kAfterFeed);
    m.LastFeedTime = host_.Now();
    FeedLabel("Feed = ");
  }
  if (Reached(Elapsed(), c.ZoetTime)) {
    ShowRunOver();
    m.ZoetingPhase = 0;
    m.BruterRunMode = 0;
    m.BruterPaused = 0;
    BrakeAndFinal(PatternSituation::kStopBrake, PatternSituation::kStopFinal, 1);
    m.RunOver = 1;
    ShowPictureFile("over1.bmp");
  }
}

bool BrutingMachine::Check() {
  CheckRig rig{s_, host_};
  if (RunBrutingCheck(rig)) return true;
  // A blind camera never lets the machine feed: the run waits for the operator.
  PauseBruter(1);
  // Written after the pause, because Halt puts its own PAUSED text on the same label.
  Status(kGirdleNotFound);
  op_.Tell(kGirdleNotFoundMessage, "Bruting", Icon::Exclamation);
  return false;
}

void BrutingMachine::ShowAutoStopResults() {
  SharedState& s = s_;
  const AcquisitionState& a = s.acq;
  CheckDiameters(s);
  // The span over both stones less the first one's diameter: 700 - 300 - 250 gives 150.
  // CheckDiameters has to run first, as DiameterMax comes from it.
  if (s.shell.settings.SecondPiece == 1)
    s.acq.CheckedDiameter = s.machine.CheckMaxRight - s.machine.CheckMinB - a.DiameterMax;
  const double P = s.shell.calibration.PixelsPerMm;
  const double d1 = s.plan.Diameter[0], d2 = s.plan.Diameter[1];
  const double current = s.plan.Diameter[static_cast<size_t>(s.CurrentPlan)];
  auto label = [&](const char* name, int index, const std::string& text) {
    host_.SetLabelCaption("main11", name, index, text);
  };
  label("Label1", 18, "%Dv");
  if (a.DiameterMean != 0)
    label("Label2", 19, " Mn =" + vb::Format(Div(a.DiameterMin, P), " 0.00") + " Mx= " + vb::Format(Div(a.DiameterMax, P), " 0.00"));
  label("Label2", 18, " Av=" + vb::Format(Div(a.DiameterMean, P), " 0.00") + " Dv=" +
                          vb::Format(Div(a.DiameterMax - a.DiameterMin, current), "00.0%K-") +
                          vb::Format(s.fitting.GirdleTouchCount, "00") + "]");
  label("Label1", 19, vb::Format(Div(d1, P), " 0.00"));
  label("Label1", 18, vb::Format(Div(d2, P), " 0.00"));
  // While the second piece is still at or above its plan, this replaces the mean written to the
  // same label above. 150 against a planned 120 shows 20 %.
  if (s.shell.settings.SecondPiece == 1 && a.CheckedDiameter >= d2)
    label("Label2", 18, "[2]" + vb::Format(Div(a.CheckedDiameter, P), " 0.00") + "=" +
                            vb::Format(Div(a.CheckedDiameter - d2, a.CheckedDiameter), "0.00%"));
}

void BrutingMachine::AutoStopCycle() {
  MachineState& m = s_.machine;
  const CalibrationValues& c = s_.shell.calibration;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  Panel("Label13", 1, "Tim=" + RunClock(Elapsed(), true));
  // A failed check has already paused the run, so the cycle returns before it can feed. Between
  // checks the extremes of the last one stay in force.
  if (m.CheckDue || Beyond(host_.Now() - m.LastCheckTime, c.BruterCheckTime)) {
    m.CheckDue = false;
    ResetExtremes(m);
    if (!Check()) return;
    m.LastCheckTime = host_.Now();
  }
  // More than display: it also sets CheckedDiameter, which the second-piece test below reads.
  ShowAutoStopResults();
  // How far the outermost girdle edge lies beyond Plan-1's radius.
  const double excess = Whole(std::fabs(m.CheckMaxRight)) - Whole(s_.plan.SideX[0] + s_.plan.Diameter[0] * 0.5);
  if (s_.shell.settings.SecondPiece == 1 &&
      s_.acq.CheckedDiameter - s_.plan.Diameter[1] <= s_.shell.settings.BruterPixelLimit) {
    FinishSecondPiece();
    return;
  }
  // ZPos of the current plan serves here as the excess at which feeding ends. With SideX 400 and
  // Diameter 200 the planned edge is at 500; an edge at 512 gives excess 12, which feeds while the
  // margin is 3.
  const double margin = Whole(cur < PlanRecord::kSlots ? s_.plan.ZPos[cur] : 0);
  if (m.ZoetingPhase == 0 && excess > margin) AutoStopFeed(excess);
  // AutoStopFeed does not change excess, so one tick either feeds or starts zoeting. Once the
  // phase is 1 a larger excess at a later check does not bring the feed back.
  if (m.ZoetingPhase == 0 && excess <= margin) {
    m.ZoetingPhase = 1;
    m.ZoetStartTime = host_.Now();
  }
  if (m.ZoetingPhase == 1) Zoeting(excess);
  host_.DrawPlanOverlay();
}

void BrutingMachine::AutoStopFeed(double excess) {
  MachineState& m = s_.machine;
  const CalibrationValues& c = s_.shell.calibration;
  // Slower as the girdle nears the planned radius.
  double factor = 1;
  // With limits 10 and 30 and an off time of 2 s, an excess of 8 waits 8 s, 20 waits 4 s and 30
  // waits 2 s.
  if (excess <= c.BruterLimit1) {
    factor = 4;
  } else if (excess < c.BruterLimit2) {
    factor = 2;
  }
  if (!Reached(host_.Now() - m.LastFeedTime, c.BruterOffTime * factor)) return;
  FeedBatch();
  for (int batch = 0; batch < 2; ++batch) {
    WriteSituation(PatternSituation::kAfterAutoStopFeed);
    host_.DelayLoop(kAutoStopFeedWait);
  }
  m.LastFeedTime = host_.Now();
  FeedLabel(" Feed= ");
}

void BrutingMachine::Zoeting(double excess) {
  MachineState& m = s_.machine;
  const CalibrationValues& c = s_.shell.calibration;
  const double z = host_.Now() - m.ZoetStartTime;
  Status("ZOETING  = " + vb::CStr(std::floor(std::max(0.0, z))) + " Sec");
  if (!Fancy()) {
    PatternSituation half = PatternSituation::kZoetFirstHalf;
    // ReverseBrakePending does two jobs: it lets the start pattern of the second half out only
    // once, and it makes BrakeAndFinal send the brake rows when the run ends.
    if (z > c.ZoetTime / 2) {
      if (m.ReverseBrakePending == 0) {
        WriteSituation(PatternSituation::kZoetSecondStart);
        m.ReverseBrakePending = 1;
      }
      half = PatternSituation::kZoetSecondHalf;
    }
    const std::vector<uint8_t> pattern = PatternsOf(half);
    WriteBatches({pattern.front(), pattern.front()}, kBatchWait);
  }
  // Zoeting also ends early when the smallest diameter is more than 1 and less than 5 below the
  // plan: 197 against 200 ends it, 190 does not.
  const double short_of_plan = s_.plan.Diameter[0] - s_.acq.DiameterMin;
  if (Reached(z, c.ZoetTime) || excess <= 0 || c.BruterAZot == 1 || (1 < short_of_plan && short_of_plan < 5))
    EndAutoStop();
}

void BrutingMachine::EndAutoStop() {
  MachineState& m = s_.machine;
  ShowPictureFile("over1.bmp");
  ShowRunOver();
  CheckRig rig{s_, host_};
  // Called directly and not through Check, so a girdle not found here neither pauses the run nor
  // raises the message.
  RunBrutingCheck(rig);
  ShowBrutingCheck(s_, host_);
  m.ZoetingPhase = 0;
  m.BruterRunMode = 0;
  // Comes before StopBruter, whose Halt then finds no brake pending and adds only its own final
  // rows.
  BrakeAndFinal(PatternSituation::kOverBrake, PatternSituation::kOverFinal, 3);
  m.BruterPaused = 0;
  StopBruter(1);
  m.RunOver = 1;
  // "over.bmp" is what stays shown.
  ShowPictureFile("over1.bmp");
  ShowRunOver();
}

void BrutingMachine::FinishSecondPiece() {
  MachineState& m = s_.machine;
  host_.ShowOnMainPicture(PictureFile("over2.bmp"));
  ShowRunOver();
  CheckRig rig{s_, host_};
  RunBrutingCheck(rig);
  m.ZoetingPhase = 0;
  m.BruterRunMode = 0;
  BrakeAndFinal(PatternSituation::kOverBrake, PatternSituation::kSecondPieceFinal, 1);
  m.BruterPaused = 0;
  // The run mode is already 0, so this pause arms nothing to resume. It does clear RunOver and
  // unload the run-over window, which is why RunOver is set again below.
  PauseBruter(1);
  StopBruter(1);
  m.RunOver = 1;
}

}  // namespace dorva::machine
