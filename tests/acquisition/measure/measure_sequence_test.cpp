// The measuring sequences with a scripted operator, frames from a test
// driver and the virtual machine behind the port: step counts, returns,
// Esc, the failure paths, and the stored sequences ending at a failed view.
#include "acquisition/measure/measure_sequences.h"

#include <cmath>

#include "acquisition/measure/edge_angles.h"
#include "acquisition/measure/measure_fixture.h"

namespace dorva::acquisition::measure_test {
namespace {

const Body kStone{325, 34.5, 40.75, 3, 57, 384.3, 540};

// Rendered on first use and kept for the whole run, because the rasteriser is costly next to the
// copy that a driver's frame function returns.
const raster::Image& StoneFrame() {
  static const raster::Image frame = RenderBody(kStone);
  return frame;
}
// Differs from kStone in crown (30) and pavilion (42) by far more than the test tolerances, so a
// measured angle tells which of the two frames it was read from.
const raster::Image& OtherFrame() {
  static const raster::Image frame = RenderBody({300, 30, 42, 2, 60, 384.3, 540});
  return frame;
}

// A rig whose capture driver always sees the stone, on a machine of 8 x S
// half-steps a turn.
struct SequenceRig {
  // The rig keeps pointers to the driver and the machine, so both have to be built before it. The
  // calibration is written after the rig has filled its own state, otherwise TestCalibration would
  // overwrite it.
  explicit SequenceRig(int16_t eighth = 200)
      : machine(MachineConfig(eighth)), rig(RigParts{nullptr, &driver, &machine}) {
    driver.frame = [](int) { return StoneFrame(); };
    rig.s().shell.calibration.StepsPerEighthTurn = eighth;
    // The live and measuring levels differ from each other and from the 128 the driver starts
    // with, so a final brightness of 120 proves that the live level was set again after measuring.
    rig.s().shell.calibration.LiveBrightness = 120;
    rig.s().shell.calibration.MeasureBrightness = 150;
  }
  static bench::VirtualMachineConfig MachineConfig(int16_t eighth) {
    bench::VirtualMachineConfig c;
    // A turn is eight eighths, so 25 gives 200 half-steps and 200 gives 1600. Zero or a negative
    // eighth falls back to 1600, which keeps the simulated turntable usable.
    c.steps_per_turn = eighth > 0 ? 8 * eighth : 1600;
    return c;
  }
  SharedState& s() { return rig.s(); }
  MeasureRig& r() { return rig.rig(); }
  // The signed net count kept by the machine, not the program's Motor1Position, so a test can
  // compare the two. Turning forward and then back by the same amount gives 0.
  int64_t Steps() const { return machine.turntable_steps(); }
  // Looks at all 16 plan entries, since a zero scale or edge window could leave a NaN or an
  // infinity in one of them without raising a box.
  bool PlansFinite() {
    const PlanRecord& p = rig.s().plan;
    for (int k = 0; k < 16; ++k)
      if (!std::isfinite(p.Diameter[k]) || !std::isfinite(p.BottomAngle[k]) || !std::isfinite(p.TopAngle[k]) ||
          !std::isfinite(p.CrownHeight[k]) || !std::isfinite(p.Girdle[k]) || !std::isfinite(p.TotalDepth[k]) ||
          !std::isfinite(p.TablePercent[k]))
        return false;
    return true;
  }

  // Members are built in the order declared here and destroyed in reverse. The rig must stay last,
  // as it holds pointers to the two above it.
  FrameDriver driver;
  bench::VirtualMachine machine;
  Rig rig;
};

TEST(MeasureSequenceFancy, RoundSubStepsAndReturn) {
  struct Case {
    const char* name;
    int16_t eighth, power, seventh, reversed;
    int64_t position_steps;  // half-steps after the positions, before the return
    int widths;
  };
  const Case cases[] = {
      // CInt(25 / 4 - 1) + 1 = 6 half-steps a sub-step, 24 a position.
      {"S = 25, four sub-steps", 25, 2, 0, 0, 8 * 24, 8 * 4},
      {"S = 200, no sub-steps", 200, 0, 0, 0, 1600, 8},
      // No step after position 7 and no second look at position 0.
      {"seventh turn", 200, 0, 1, 0, 1400, 8},
      {"seventh turn, motor reversed", 200, 0, 1, 1, -1400, 8},
      {"full turn, motor reversed", 200, 0, 0, 1, -1600, 8},
  };
  for (const Case& c : cases) {
    SequenceRig t(c.eighth);
    SharedState& s = t.s();
    s.shell.settings.SubStepPower = c.power;
    s.shell.settings.StopAtSeventhTurn = c.seventh;
    s.shell.settings.Motor1Reversed = c.reversed;
    int64_t before = 0;
    // Each pump overwrites the count, so what remains is the value at the last pump, after the
    // positions and before the return. With S = 25 that is 8 * 24 = 192, 8 short of a full turn of
    // 200, and the return has to make up the difference.
    t.rig.host.on_pump = [&](int) { before = t.Steps(); };
    MeasureFancySequence(t.r());
    EXPECT_EQ(before, c.position_steps) << c.name;
    // The stone is back at its start either way the motor is wired.
    EXPECT_EQ(t.Steps() % (8 * c.eighth), 0) << c.name;
    EXPECT_EQ(s.acq.Motor1Position, 0) << c.name;
    EXPECT_TRUE(t.rig.Boxes().empty()) << c.name;
    // One grab for each width, plus the second look at position 0 when the turn is completed: 32 +
    // 1 = 33 with four sub-steps, 8 + 0 with the seventh turn.
    EXPECT_EQ(t.driver.copies, c.widths + (c.seventh ? 0 : 1)) << c.name;
    // Every width is of the same stone: the mean is that width, entry 0 too.
    EXPECT_EQ(s.acq.DiameterMean, s.acq.DiameterMax) << c.name;
    EXPECT_EQ(s.plan.Diameter[0], s.acq.DiameterMean) << c.name;
    EXPECT_NEAR(s.plan.BottomAngle[0], 40.75, 0.3) << c.name;
    EXPECT_NEAR(s.plan.TopAngle[0], 34.5, 0.3) << c.name;
    EXPECT_EQ(t.rig.services.Count("Hot 1 0"), 2) << c.name;
    EXPECT_EQ(t.rig.services.Count("TableWeight"), 1) << c.name;
    EXPECT_EQ(s.planning.GradingBasis, 2) << c.name;
    EXPECT_EQ(s.acq.ViewIndex, 0) << c.name;
    EXPECT_EQ(t.driver.brightness, 120) << c.name;  // live levels at the end
  }
}

TEST(MeasureSequenceFancy, VacuumAsItWasAndFourViews) {
  for (int16_t was_off : {0, 1}) {
    SequenceRig t;
    t.s().acq.VacuumOff = was_off;
    MeasureFancySequence(t.r());
    // Bit 32 of the output is set while the vacuum is off, so the sequence must end with the bit
    // as the starting state had it, in both cases.
    EXPECT_EQ((t.machine.output() & 32) != 0, was_off == 1) << was_off;
  }
  // Four views of a marquise: one box before the second position, views 0..3 for all.
  SequenceRig t;
  SharedState& s = t.s();
  s.plan.ShapeType[0] = 2;
  s.acq.FourViewMode = 1;
  MeasureFancySequence(t.r());
  // An ASSERT, because the next line reads the first shown box and needs it to exist.
  ASSERT_EQ(t.rig.Boxes(), std::vector<std::string>{kAdjustSecondFace});
  EXPECT_EQ(t.rig.op.shown()[0].title, kFancyShapeTitle);
  const ViewMeasurementRecord& vm = s.acq.ViewMeasurement;
  // Row `from` lists the views that take over the values of measured view `from`. Views 0 to 3 and
  // the twelve entries together cover all 16 views once: view 0, for example, also fills 4, 9 and
  // 13.
  const int copies[4][3] = {{4, 9, 13}, {5, 8, 12}, {6, 11, 15}, {7, 10, 14}};
  for (int from = 0; from < 4; ++from)
    for (int to : copies[from]) EXPECT_EQ(vm.PavilionAngle[to], vm.PavilionAngle[from]) << from << " " << to;
  EXPECT_EQ(t.Steps() % 1600, 0);
}

TEST(MeasureSequenceFancy, EscStopsWithinThePosition) {
  // The first, a middle and the last position.
  for (int k : {0, 3, 7}) {
    SequenceRig t;
    SharedState& s = t.s();
    // A marker that the statistics would overwrite; finding -1 afterwards shows that they did not
    // run.
    s.plan.BottomAngle[5] = -1;
    int at = -1;
    t.rig.host.on_pump = [&](int) {
      // ViewIndex goes up by two from one position to the next, so position 3 is view 6. The `at`
      // guard makes Esc fire once, even if later pumps see the same view.
      if (s.acq.ViewIndex == 2 * k && at < 0) s.shell.EscapeStop = -1, at = s.acq.ViewIndex;
    };
    MeasureFancySequence(t.r());
    EXPECT_EQ(t.driver.copies, k + 1) << k;  // no scan after the position with Esc
    EXPECT_EQ(t.rig.services.Count("TableWeight"), 0) << k;
    EXPECT_EQ(s.plan.BottomAngle[5], -1) << k;  // no statistics
    EXPECT_EQ(t.rig.services.Count("Char 117"), 1) << k;  // "u"
    EXPECT_TRUE(t.rig.Boxes().empty()) << k;
    EXPECT_EQ(s.shell.MeasureFailed, 0) << k;
    // Exactly 0, not just a multiple of a turn: after Esc the stone goes back the way it came. At
    // position 3 that undoes 3 * 200 = 600 half-steps.
    EXPECT_EQ(t.Steps(), 0) << k;
    EXPECT_EQ(s.shell.PhotoMode, 0) << k;
    EXPECT_EQ(s.acq.FreezeCaption, "&Freeze") << k;
  }
}

TEST(MeasureSequenceFancy, BadFramesAndOddCalibration) {
  struct Case {
    const char* name;
    std::function<void(SequenceRig&)> set;
    bool fails;
  };
  // Cases with `fails` true give the scan no usable stone or table row and must end in one box.
  // The others are odd calibration values that the sequence has to get through with finite
  // results.
  const Case cases[] = {
      {"bright frame", [](SequenceRig& t) { t.driver.frame = [](int) { return raster::Image(768, 576, Grey(230)); }; },
       true},
      {"failed grab", [](SequenceRig& t) { t.driver.fail = true; }, true},
      {"stone off the picture",
       [](SequenceRig& t) {
         // With the axis at 700 and a half-width of 162.5 the right edge falls at 862.5, outside
         // the 768-pixel picture.
         t.driver.frame = [](int) { return RenderBody({325, 34.5, 40.75, 3, 57, 700, 540}); };
       },
       true},
      {"table offset beyond the base row", [](SequenceRig& t) { t.s().shell.calibration.TableOffsetRows = 600; },
       true},
      {"no steps per eighth", [](SequenceRig& t) { t.s().shell.calibration.StepsPerEighthTurn = 0; }, false},
      {"negative steps per eighth", [](SequenceRig& t) { t.s().shell.calibration.StepsPerEighthTurn = -5; }, false},
      {"no scale", [](SequenceRig& t) { t.s().shell.calibration.PixelsPerMm = 0; }, false},
      {"no edge window", [](SequenceRig& t) { t.s().shell.calibration.EdgeWindow = 0; }, false},
      {"negative edge window",
       [](SequenceRig& t) {
         // OldEdgeScan = 1 selects the threshold scan, so the negative window is tried on that
         // path and not on the gradient scan.
         t.s().shell.calibration.EdgeWindow = -4;
         t.s().shell.settings.OldEdgeScan = 1;
       },
       false},
  };
  for (const Case& c : cases) {
    SequenceRig t;
    SharedState& s = t.s();
    // Applied after the rig is built, so the machine keeps its 1600 half-steps a turn even where
    // the case gives the program an eighth of 0 or -5.
    c.set(t);
    s.plan.BottomAngle[3] = -1;
    MeasureFancySequence(t.r());
    std::vector<std::string> boxes;
    // Counts just this message, so that another box raised by an odd calibration does not change
    // the result.
    for (const auto& shown : t.rig.op.shown())
      if (shown.text == kCanNotMeasure) boxes.push_back(shown.text);
    EXPECT_EQ(boxes.size(), c.fails ? 1u : 0u) << c.name;
    EXPECT_EQ(s.plan.BottomAngle[3] == -1, c.fails) << c.name;
    EXPECT_TRUE(t.PlansFinite()) << c.name;
    EXPECT_EQ(t.driver.brightness, 120) << c.name;
    EXPECT_EQ(s.shell.MeasureFailed, 0) << c.name;
    EXPECT_EQ(t.Steps() % 1600, 0) << c.name;
  }
}

TEST(MeasureSequenceEightByTwo, HalfStepsAndTheSecondFace) {
  for (int16_t eighth : {25, 200}) {
    SequenceRig t(eighth);
    SharedState& s = t.s();
    // The first half-position sees one stone, the second another: with
    // SixteenFacetReport 0 the second faces still go to their own record.
    t.driver.frame = [](int copy) { return copy % 2 == 0 ? StoneFrame() : OtherFrame(); };
    s.shell.settings.SixteenFacetReport = 0;
    MeasureEightByTwo(t.r());
    // The half-position is an integer division: 25 / 2 = 12, and 16 * 12 = 192, not a full turn of
    // 200. The exact count also shows that no return move follows.
    EXPECT_EQ(t.Steps(), 16 * (eighth / 2)) << eighth;  // 192 with S = 25
    EXPECT_TRUE(t.rig.Boxes().empty());
    for (int v = 0; v < 16; ++v) {
      // Even-numbered copies show kStone and odd ones the other body, so 40.75 here and 42 below
      // prove that the two faces were not mixed up in any of the 16 entries.
      EXPECT_NEAR(s.acq.ViewMeasurement.PavilionAngle[v], 40.75, 0.3) << v;
      EXPECT_NEAR(s.acq.SecondFaceMeasurement.PavilionAngle[v], 42, 0.3) << v;
    }
    EXPECT_EQ(s.acq.SecondFaceActive, 0);
    EXPECT_NEAR(s.acq.SecondFaceDirection.CrownAngle[0], 30, 0.5);
    EXPECT_EQ(t.machine.output() & 32, 32);  // vacuum off
    EXPECT_EQ(t.rig.services.Count("CopyFrame"), 1);
    EXPECT_EQ(t.rig.services.Count("HideScratch"), 1);
    EXPECT_EQ(t.rig.services.Count("Refresh"), 1);
    EXPECT_EQ(s.planning.GradingBasis, 2);
  }
}

TEST(MeasureSequenceEightByTwo, FailureEndsWhereTheStoneIs) {
  SequenceRig t;
  // Copies 0 to 4 are good and copy 5 is blank. Copy 5 is odd, so the failure comes while the
  // second face is being measured, and SecondFaceActive must still be cleared.
  t.driver.frame = [](int copy) { return copy < 5 ? StoneFrame() : raster::Image(768, 576, Grey(230)); };
  MeasureEightByTwo(t.r());
  EXPECT_EQ(t.rig.Boxes(), std::vector<std::string>{kCanNotMeasure});
  // Five half-positions of 200 / 2 = 100 half-steps. The stone stays where the failure happened,
  // unlike in the fancy sequence, which turns it back.
  EXPECT_EQ(t.Steps(), 5 * 100);
  EXPECT_EQ(t.s().shell.MeasureFailed, 0);
  EXPECT_EQ(t.s().acq.SecondFaceActive, 0);
  EXPECT_EQ(t.rig.services.Count("HideScratch"), 1);
  EXPECT_EQ(t.rig.services.Count("TableWeight"), 0);
}

// The stored series: slot k holds the stone unless listed as missing.
void FillStore(Rig& r, std::initializer_list<int> missing = {}) {
  // All 80 slots are filled first and the missing ones cleared afterwards. A Rig without a driver
  // has no camera to fall back on, so a cleared slot is a picture that can't be had.
  for (int k = 0; k < 80; ++k) r.store.Set(k, StoneFrame());
  for (int k : missing) r.store.Clear(k);
  r.s().shell.PhotoMode = 1;
  r.s().shell.FrameFrozen = 1;
}

TEST(MeasureSequenceStored, EndsAtTheFirstFailedView) {
  struct Case {
    const char* name;
    int16_t shape;
    std::vector<int> missing;
    bool fails;
  };
  // A round is read at every tenth slot and a marquise at every twentieth. A gap between those
  // slots must go unnoticed, while a gap on one of them ends the sequence.
  const Case cases[] = {
      {"round, every slot", 1, {}, false},
      {"round, slots 0, 10 .. 70 enough", 1, {5, 15, 20 + 5, 75}, false},
      {"round, slot 30 missing", 1, {30}, true},
      {"marquise reads 0, 20, 40, 60", 2, {10, 30, 50, 70}, false},
      {"marquise, slot 40 missing", 2, {40}, true},
  };
  for (const Case& c : cases) {
    Rig r;
    FillStore(r);
    for (int k : c.missing) r.store.Clear(k);
    r.s().plan.ShapeType[0] = c.shape;
    r.s().plan.BottomAngle[4] = -1;
    MeasureFancySequence(r.rig());
    EXPECT_EQ(r.Boxes().size(), c.fails ? 1u : 0u) << c.name;
    EXPECT_EQ(r.s().plan.BottomAngle[4] == -1, c.fails) << c.name;
    // A failed run sends 117 and no 96, a finished one 96 and no 117.
    EXPECT_EQ(r.services.Count("Char 117"), c.fails ? 1 : 0) << c.name;
    EXPECT_EQ(r.services.Count("Char 96"), c.fails ? 0 : 1) << c.name;
    EXPECT_EQ(r.s().shell.MeasureFailed, 0) << c.name;
  }
}

TEST(MeasureSequenceSweep, StoredSlotsAndFirstFailure) {
  struct Case {
    int16_t power;
    std::vector<int> slots;  // the only slots filled
    int missing;             // one of them taken out
  };
  const Case cases[] = {
      // 16 pictures for the powers below 3: slots 0, 5, .., 75.
      {0, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75}, 35},
      {2, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75}, 75},
      // 64 pictures: CLng(80 k / 64) halves to even (2.5 -> 2, 7.5 -> 8), so
      // slots 3, 7, 13, 17, .. are never read; slot 2 is.
      {3, {}, 2},
  };
  for (const Case& c : cases) {
    Rig r;
    r.s().shell.settings.SubStepPower = c.power;
    r.s().shell.PhotoMode = 1;
    r.s().shell.FrameFrozen = 1;
    for (int k : c.slots) r.store.Set(k, StoneFrame());
    // An empty list stands for the 64-picture case. Leaving out the slots ending in 3 or 7 takes
    // 16 from 80, so the first sweep would fail if its rounding picked one of them.
    if (c.slots.empty())
      for (int k = 0; k < 80; ++k)
        if (k % 10 != 3 && k % 10 != 7) r.store.Set(k, StoneFrame());
    SweepDiameterStored(r.rig());
    EXPECT_TRUE(r.Boxes().empty()) << c.power;
    EXPECT_EQ(r.s().acq.DiameterMean, r.s().acq.DiameterMin) << c.power;
    EXPECT_EQ(r.s().plan.Diameter[0], r.s().acq.DiameterMin) << c.power;
    EXPECT_EQ(r.services.Count("AutoPlace"), 1) << c.power;
    // One of them missing: one box and the sweep ends there.
    r.store.Clear(c.missing);
    // Boxes and calls of the successful sweep are dropped, so the checks below see the second run
    // alone.
    r.op.clear();
    r.services.calls.clear();
    SweepDiameterStored(r.rig());
    EXPECT_EQ(r.Boxes(), std::vector<std::string>{kCanNotMeasure}) << c.power;
    EXPECT_EQ(r.services.Count("AutoPlace"), 0) << c.power;
    EXPECT_EQ(r.s().shell.MeasureFailed, 0) << c.power;
  }
}

TEST(MeasureSequenceSweep, LiveSweepsTurnsAndReturns) {
  SequenceRig t;
  SharedState& s = t.s();
  s.shell.settings.SubStepPower = 2;
  SweepDiameterLive(t.r());
  EXPECT_EQ(t.driver.copies, 32 + 1 + 1);  // 8 x 4 positions, the placement scan, the closing grab
  EXPECT_EQ(t.Steps() % 1600, 0);
  EXPECT_EQ(s.acq.DiameterMean, s.acq.DiameterMin);
  EXPECT_EQ(s.plan.Diameter[0], s.acq.DiameterMin);
  EXPECT_EQ(t.rig.services.Count("AutoPlace"), 1);
  EXPECT_EQ(t.machine.output() & 32, 32);

  // Esc at the third position: "u", the stone back, no placement.
  SequenceRig e;
  // The pump number starts at 1, as the host counts up before calling.
  e.rig.host.on_pump = [&](int pump) {
    if (pump == 3) e.s().shell.EscapeStop = -1;
  };
  SweepDiameterLive(e.r());
  EXPECT_EQ(e.rig.services.Count("Char 117"), 1);
  EXPECT_EQ(e.rig.services.Count("AutoPlace"), 0);
  EXPECT_EQ(e.Steps(), 0);

  // The overhang sweep: 40 positions of S / 10 half-steps, not turned back.
  SequenceRig o;
  // The overhang is measured against the planned outline: half of 300 is 150 around x = 384, while
  // the stone's half-width is 162.5, so about 12.5 pixels stick out. The tolerance below leaves
  // room for the stone's axis being at 384.3.
  o.s().plan.SideX[0] = 384, o.s().plan.Diameter[0] = 300;
  o.s().shell.settings.KeepPlanAxis = 1;  // the landmarks of no profile would move the plan
  SweepDiameterLive40(o.r());
  // Forty positions have 39 moves between them, each 200 / 10 = 20 half-steps, which leaves the
  // turntable at 780.
  EXPECT_EQ(o.Steps(), 39 * 20);
  for (int k = 0; k < 40; ++k) EXPECT_TRUE(o.rig.store.Has(k)) << k;
  EXPECT_NEAR(o.s().acq.DiameterMax, 325 / 2.0 - 150, 1.5);
  EXPECT_EQ(o.s().acq.DiameterMean, 0);

  Rig stored;
  FillStore(stored);
  stored.s().plan.SideX[0] = 384, stored.s().plan.Diameter[0] = 300;
  SweepDiameterStored40(stored.rig());
  EXPECT_TRUE(stored.Boxes().empty());
  // The live and the stored sweep see the same picture, so their results must agree almost to the
  // last bit.
  EXPECT_NEAR(stored.s().acq.DiameterMax, o.s().acq.DiameterMax, 1e-9);
  stored.store.Clear(17);
  SweepDiameterStored40(stored.rig());
  EXPECT_EQ(stored.Boxes(), std::vector<std::string>{kCanNotMeasure});
  EXPECT_EQ(stored.s().shell.MeasureFailed, 0);
}

TEST(MeasureSequenceGauge, ScaleFromAGaugeOfKnownDiameter) {
  SequenceRig t;
  SharedState& s = t.s();
  s.shell.calibration.GaugeDiameter = 650;  // 6.50 mm
  s.shell.calibration.GaugeHeight = 300;
  CalibrateFromGauge(t.r());
  const double width = s.plan.Diameter[0];
  EXPECT_NEAR(width, 324, 1);
  // The gauge size is in hundredths of a millimetre, hence the factor 100: 324 * 100 / 650 is
  // about 49.85 pixels per mm, which the whole-number scale rounds to 50.
  EXPECT_DOUBLE_EQ(s.shell.calibration.PixelsPerMm, width * 100 / 650);
  EXPECT_EQ(s.shell.calibration.SideScale1Whole, std::lround(width * 100 / 650));
  EXPECT_EQ(t.rig.services.Count("SaveCalibration"), 1);
  EXPECT_EQ(t.rig.services.Count("Char 106"), 1);  // "j"
  EXPECT_EQ(s.shell.calibration.SaveLiveCalibration, 0);
  EXPECT_TRUE(t.rig.Boxes().empty());
}

TEST(MeasureSequenceGauge, AGaugeThatGivesNoScaleWritesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    int16_t diameter;  // "Dia", hundredths of a mm
    bool bright;       // no stone in the frames
    const char* said;  // the one box, in part
  };
  const Case cases[] = {
      {"no gauge size", 0, false, "(\"Dia\") is not set."},
      {"a view fails", 650, true, kCanNotMeasure},
      // 324 px over 0.01 mm: a scale and a base row no box can hold.
      {"a scale beyond the record", 1, false, "beyond what the calibration holds."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SequenceRig z;
    if (c.bright) z.driver.frame = [](int) { return raster::Image(768, 576, Grey(230)); };
    CalibrationValues& cal = z.s().shell.calibration;
    cal.GaugeDiameter = c.diameter;
    cal.GaugeHeight = 300;
    // 42 differs from the 50 of TestCalibration and from the scale a good gauge would give, so any
    // write to either field shows up.
    cal.PixelsPerMm = 42;
    cal.SideScale1Whole = 42;
    z.s().plan.BaseRow[0] = 540;
    CalibrateFromGauge(z.r());
    EXPECT_EQ(cal.PixelsPerMm, 42);
    EXPECT_EQ(cal.SideScale1Whole, 42);
    EXPECT_EQ(z.s().plan.BaseRow[0], 540);
    EXPECT_EQ(z.rig.services.Count("SaveCalibration"), 0);
    EXPECT_EQ(z.rig.services.Count("Char 106"), 0);
    EXPECT_EQ(z.s().shell.MeasureFailed, 0);
    // Must stop the test on failure, because the next line indexes the first box.
    ASSERT_EQ(z.rig.Boxes().size(), 1u);
    EXPECT_NE(z.rig.Boxes()[0].find(c.said), std::string::npos) << z.rig.Boxes()[0];
  }
}

}  // namespace
}  // namespace dorva::acquisition::measure_test
