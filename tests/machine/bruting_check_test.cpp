// The camera check of the girdle against the bench camera, which clips the
// stone at the radius the feed has left: the three checks on both frame
// routes, an off-centre stone turning in the machine, the upside-down row,
// the second piece's band, a blind camera and the fancy check's dark greys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "machine/bruting_check.h"
#include "machine/bruting_rig.h"

namespace dorva::machine::bruting_test {
namespace {

enum class Variant { kCheck, kMarked, kFancy };

struct CheckCase {
  Variant variant;
  bool overlay;
};

std::string Name(const CheckCase& c) {
  const char* v[] = {"BrutingCheck", "BrutingCheckMarked", "BrutingCheckFancy"};
  return std::string(v[static_cast<int>(c.variant)]) + (c.overlay ? "Overlay" : "Capture");
}

RigOptions OptionsOf(const CheckCase& c) {
  RigOptions o;
  o.fancy = c.variant == Variant::kFancy;
  o.overlay = c.overlay;
  return o;
}

void UseVariant(Rig& r, Variant v) { r.s.shell.settings.OldEdgeScan = v == Variant::kCheck ? 1 : 0; }

// Feeds the stone by that much on the machine: motor 1's half-steps.
void Feed(Rig& r, double mm) {
  const int steps = static_cast<int>(std::lround(mm * 1000 / 0.5));
  for (int i = 0; i < steps; ++i) r.station->io().StepMotor(1, 0);
  r.s.acq.Motor1Energized = 0;
  r.station->io().WriteOutputState();
}

bool Check(Rig& r) {
  MachineState& m = r.s.machine;
  m.CheckMaxRight = m.CheckMaxB = 5;
  m.CheckMinRight = m.CheckMinB = 999;
  CheckRig rig{r.s, r.host};
  return RunBrutingCheck(rig);
}

class bruting_CameraCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(bruting_CameraCheck, TheOuterGirdleEdgeIsTheRadiusTheFeedLeft) {
  const CheckCase& c = GetParam();
  Rig r(OptionsOf(c));
  UseVariant(r, c.variant);
  double fed = 0;
  for (double feed : {0.1, 0.3}) {
    Feed(r, feed);
    fed += feed;
    r.host.levels.clear();
    ASSERT_TRUE(Check(r)) << fed;
    const double radius_px = (2.0 - fed) * kPpm;
    EXPECT_NEAR(r.s.machine.CheckMaxRight - r.s.plan.SideX[0], radius_px, 2) << fed;
    EXPECT_NEAR(r.s.machine.CheckMinRight - r.s.plan.SideX[0], radius_px, 2) << fed;
    // Measuring levels for the frames, the live ones back after them.
    ASSERT_FALSE(r.host.levels.empty());
    EXPECT_EQ(r.host.levels.front(), (std::pair<int, int>{140, 130}));
    EXPECT_EQ(r.host.levels.back(), (std::pair<int, int>{128, 128}));
  }
  EXPECT_TRUE(r.host.op.shown().empty()) << r.host.op.shown().front().text;
}

INSTANTIATE_TEST_SUITE_P(Routes, bruting_CameraCheck,
                         ::testing::Values(CheckCase{Variant::kCheck, false}, CheckCase{Variant::kCheck, true},
                                           CheckCase{Variant::kMarked, false}, CheckCase{Variant::kMarked, true},
                                           CheckCase{Variant::kFancy, false}, CheckCase{Variant::kFancy, true}),
                         [](const auto& info) { return Name(info.param); });

TEST(bruting_CameraCheck, AnOffCentreStoneGivesTheLargestAndSmallestEdgeOfTheFramesAngles) {
  constexpr double kOffset = 0.3, kRadius = 1.5;
  // Frames a millisecond apart on a spindle at 3000 rpm: 18 degrees apart.
  Rig r({.stone_radius = kRadius, .offset_x = kOffset, .delay_unit_micros = 10});
  r.s.acq.OutputLatch = 0;  // a pattern that turns the spindle
  r.station->io().WriteOutputState();
  ASSERT_TRUE(r.vm().spindle_turning());
  r.clock.Advance(0.0123);
  r.host.grab_angles.clear();
  ASSERT_TRUE(Check(r));
  ASSERT_EQ(r.host.grab_angles.size(), 10u);
  // The right edge of the circle about (offset, 0) turned by each frame's angle.
  double largest = -1e9, smallest = 1e9;
  for (double a : r.host.grab_angles) {
    const double x = kAxis + 0.5 + kPpm * (kOffset * std::cos(a * std::numbers::pi / 180) + kRadius);
    largest = std::max(largest, x);
    smallest = std::min(smallest, x);
  }
  EXPECT_GT(largest - smallest, 6);  // the frames saw the stone swing
  EXPECT_NEAR(r.s.machine.CheckMaxRight, largest, 2);
  EXPECT_NEAR(r.s.machine.CheckMinRight, smallest, 2);
}

TEST(bruting_CameraCheck, AnUpsideDownPlanIsCheckedAboveTheGirdleLine) {
  struct Case {
    double rz;
    bool upside_down;
  };
  const Case cases[] = {{0, false}, {180, true}, {176, true}, {184.5, true}, {-180, true}, {-176, true},
                        {175, false}, {185, false}, {-185, false}, {90, false}};
  for (const Case& c : cases) {
    SharedState s = MakeStartState();
    s.plan.SideY[0] = 150;
    s.plan.Diameter[0] = 120;
    s.plan.Girdle[0] = 5;
    s.plan.RotationZ[0] = c.rz;
    s.shell.calibration.GraphOffsetY = 2;
    EXPECT_DOUBLE_EQ(GirdleRow(s), c.upside_down ? 146 : 158) << c.rz;
  }
  // Only the row above the girdle line shows the stone: the check finds it
  // there for the upside-down plan and nothing for the upright one.
  for (double rz : {180.0, 0.0}) {
    Rig r;
    r.s.plan.RotationZ[0] = rz;
    r.host.frame = [](raster::Image& into) {
      into = Synthetic(kWidth, kHeight, 0, -1);
      raster::Colour* row = into.Row(144);
      for (int x = 20; x <= 251; ++x) row[x] = 0x191919;
      return true;
    };
    const bool found = Check(r);
    EXPECT_EQ(found, rz == 180.0) << rz;
    if (found) {
      EXPECT_EQ(r.s.machine.CheckMaxRight, 250);
    }
  }
}

TEST(bruting_CameraCheck, TheSecondPieceIsTheLeftmostEdgeOfItsBand) {
  // The girdle row 156 shows the first piece from 110; two rows of the band
  // show the second piece from 60; the band's other rows find no jump before
  // the plan's left end (100).
  auto frame = [](raster::Image& into) {
    into = Synthetic(kWidth, kHeight, 110, 251);
    for (int y : {153, 159}) {
      raster::Colour* row = into.Row(y);
      for (int x = 60; x < 110; ++x) row[x] = 0x191919;
    }
    return true;
  };
  struct Case {
    Variant variant;
    int16_t second_piece;
    double min_b;
  };
  const Case cases[] = {{Variant::kMarked, 1, 59}, {Variant::kCheck, 1, 60}, {Variant::kMarked, 0, 100},
                        {Variant::kCheck, 0, 100}};
  for (const Case& c : cases) {
    Rig r;
    UseVariant(r, c.variant);
    r.s.shell.settings.SecondPiece = c.second_piece;
    r.host.frame = frame;
    ASSERT_TRUE(Check(r));
    EXPECT_EQ(r.s.machine.CheckMaxRight, 250);
    EXPECT_EQ(r.s.machine.CheckMinB, c.min_b) << static_cast<int>(c.variant) << c.second_piece;
    EXPECT_EQ(r.s.machine.CheckEdgeB[9], c.min_b);
  }
}

TEST(bruting_CameraCheck, TheFancyCheckReadsTheGreenByteOfDarkGreys) {
  for (int grey = 1; grey <= 15; ++grey) {
    Rig r({.fancy = true});
    r.host.frame = [grey](raster::Image& into) {
      into = Synthetic(kWidth, kHeight, 0, 84, grey, 200);
      return true;
    };
    ASSERT_TRUE(Check(r)) << grey;
    // The first dark column 84 stands 16 columns outside the plan's left
    // end (100): the right end 220 plus 16, less the scan's one.
    EXPECT_EQ(r.s.machine.CheckMaxRight, 235) << grey;
    EXPECT_EQ(r.s.machine.CheckMinRight, 235) << grey;
  }
}

TEST(bruting_CameraCheck, AFrameWithoutAnEdgeAddsNothingAndNoEdgeAtAllFailsTheCheck) {
  for (Variant v : {Variant::kCheck, Variant::kMarked}) {
    Rig r;
    UseVariant(r, v);
    int n = 0;
    // A failed grab, a frame without the stone, then frames with it.
    r.host.frame = [&n](raster::Image& into) {
      const int i = n++;
      if (i == 0) return false;
      into = i == 1 ? Synthetic(kWidth, kHeight, 0, -1) : Synthetic(kWidth, kHeight, 20, 241 + i % 2);
      return true;
    };
    ASSERT_TRUE(Check(r));
    EXPECT_EQ(r.s.machine.CheckMaxRight, 241);
    EXPECT_EQ(r.s.machine.CheckMinRight, 240);
    EXPECT_EQ(r.s.machine.CheckEdge[0], 0);
    EXPECT_EQ(r.s.machine.CheckEdge[1], 0);
  }
}

TEST(bruting_CameraCheck, ABlindCameraPausesTheRunTellsOnceAndFeedsNothing) {
  for (bool overlay : {false, true}) {
    for (Variant v : {Variant::kCheck, Variant::kMarked, Variant::kFancy}) {
      if (overlay && v == Variant::kFancy) continue;  // the overlay grab is Marked's
      RigOptions o;
      o.overlay = overlay;
      o.fancy = v == Variant::kFancy;
      Rig r(o);
      UseVariant(r, v);
      r.station->bench().set_lights(false);
      r.s.shell.calibration.BruterOffTime = 0;  // would feed at every cycle
      r.Key('S');
      r.Tick(5);
      const std::string name = Name({v, overlay});
      EXPECT_TRUE(r.vm().feed_log().empty()) << name;
      EXPECT_EQ(r.s.machine.BruterRunMode, 0) << name;
      EXPECT_EQ(r.s.machine.BruterPaused, 1) << name;
      EXPECT_EQ(r.host.Caption("main16", "Label13", 2), kGirdleNotFound) << name;
      ASSERT_EQ(r.host.op.shown().size(), 1u) << name;
      EXPECT_EQ(r.host.op.shown()[0].text, kGirdleNotFoundMessage);
      // The pause's patterns went out before the message: the machine is at rest.
      EXPECT_EQ(r.vm().output() & 0xF0, o.fancy ? 16 : 96) << name;
    }
  }
}

TEST(bruting_CameraCheck, TheLampsAndTheParameterWindowShowTheResults) {
  Rig r;
  int n = 0;
  r.host.frame = [&n](raster::Image& into) {
    into = Synthetic(kWidth, kHeight, 20, (n++ % 2 ? 246 : 250) + 1);
    return true;
  };
  r.s.shell.calibration.BruterOffTime = 1000;
  r.Key('S');
  EXPECT_EQ(r.host.Caption("main11", "Label2", 18), " Av= 3.00 Dv=06.7%K-00]");
  EXPECT_EQ(r.host.Caption("main11", "Label2", 19), " Mn = 4.30 Mx=  4.50");
  EXPECT_EQ(r.host.Caption("main11", "Label1", 19), " 3.00");
  EXPECT_EQ(r.host.Caption("main11", "Label1", 18), " 1.00");
  ShowBrutingCheck(r.s, r.host);
  EXPECT_EQ(r.host.Caption("main16", "Label18", 10), "Rq220=3.00");
  EXPECT_EQ(r.host.Caption("main16", "Label18", 11), "Mx250=4.50");
  EXPECT_EQ(r.host.Caption("main16", "Label18", 12), "Mn246=4.30");
  EXPECT_EQ(r.host.Caption("main16", "Label18", 13), "Dv6.70");
  EXPECT_EQ(r.host.Caption("main16", "Label18", 0), " 250");
  EXPECT_EQ(r.host.Caption("main16", "Label18", 1), " 246");
  EXPECT_TRUE(r.host.visible.at(RecordingHost::Key("main16", "Label18", 13)));
  r.s.shell.settings.SecondPiece = 1;
  r.s.acq.CheckedDiameter = 50;
  ShowBrutingCheck(r.s, r.host);
  EXPECT_EQ(r.host.Caption("main16", "Label18", 10), "Rq220=3.00- 1.00");
  EXPECT_EQ(r.host.Caption("main16", "Label18", 11), "Mx250=4.50- 1.25");
  EXPECT_EQ(r.host.Caption("main16", "Label18", 0), " 250-100");
  // With the debug display off the timer hides the lamps.
  r.host.debug = false;
  r.Tick();
  EXPECT_FALSE(r.host.visible.at(RecordingHost::Key("main16", "Label18", 13)));
}

}  // namespace
}  // namespace dorva::machine::bruting_test
