// Top-view wire-frames against the outline geometry worked out here, in
// the plan frame (u across, v along the long axis, turned by RotationY):
// circles and tilted ellipses, the marquise's and the pear's arc circles
// with their tips, rectangles, the heart's point, the colours, the scale
// of the top camera, and the bruting machine's variants.
#include "planning/overlay/top_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "planning/overlay/overlay_fixture.h"
#include "planning/overlay/recording_canvas.h"

namespace dorva {
namespace {

using testing::kDeg;
using testing::PlanUV;
using testing::RecordingCanvas;
using testing::Segment;

// Centre of the top outline in the fixture's plan. UV measures from here, so a moved fixture would
// upset the expected values in this file.
constexpr double kX0 = 383.5, kY0 = 287.5;

// The drawing cut into pieces: every arc starts with a chord of no length
// (an arc whose loop reaches its end closes with one too: empty, dropped).
struct Pieces {
  std::vector<Segment> lines;               // straight lines before the first arc
  std::vector<std::vector<Segment>> arcs;   // the chords of each arc
};
// A chord of no length opens a new arc, and whatever follows goes into it. Straight lines are
// therefore recognised before the first arc only; one drawn later would be counted among the
// chords of the arc before it.
Pieces Split(const std::vector<Segment>& segs) {
  Pieces p;
  for (const Segment& s : segs) {
    if (s.Length() < 1e-9) {
      p.arcs.emplace_back();
    } else if (p.arcs.empty()) {
      p.lines.push_back(s);
    } else {
      p.arcs.back().push_back(s);
    }
  }
  // The tests pick arcs by position, so an empty entry left by a closing chord would shift those
  // behind it.
  std::erase_if(p.arcs, [](const std::vector<Segment>& a) { return a.empty(); });
  return p;
}

// Theta must be the RotationY of the state that was drawn; with another angle u and v no longer
// follow the stone's axes.
PlanUV UV(double x, double y, double theta) { return testing::ToPlan(x, y, kX0, kY0, theta); }

// Largest distance of a piece's vertices from the circle about (cu, cv).
double OffCircle(const std::vector<Segment>& arc, double theta, double cu, double cv, double r) {
  // Checks both ends of each chord, not the points between, which lie inside the circle. An empty
  // arc would give 0, but Split hands out none.
  double worst = 0;
  for (const Segment& s : arc) {
    for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
      const PlanUV p = UV(x, y, theta);
      worst = std::max(worst, std::fabs(std::hypot(p.u - cu, p.v - cv) - r));
    }
  }
  return worst;
}

// Needs an arc with at least one chord, which Split guarantees.
PlanUV StartOf(const std::vector<Segment>& arc, double theta) { return UV(arc.front().x1, arc.front().y1, theta); }
PlanUV EndOf(const std::vector<Segment>& arc, double theta) { return UV(arc.back().x2, arc.back().y2, theta); }

// The tilt is left as the fixture has it; tests that need one set RotationZ themselves.
SharedState TopState(int shape, double ar, double theta) {
  SharedState s = testing::OverlayState(shape);
  s.plan.AspectRatio[0] = ar;
  s.plan.RotationY[0] = theta;
  return s;
}

TEST(TopViewBrilliant, CirclesOrTiltedEllipses) {
  for (const double rz : {0.0, 20.0}) {
    SharedState s = TopState(1, 1, 30);
    s.plan.RotationZ[0] = rz;
    RecordingCanvas c;
    DrawTopView(s, c, 10);
    const auto& segs = c.segments;
    // The order of drawing gives the indices: 0 and 1 are the axes, 2 to 41 the girdle, 42 to 81
    // the table, and the culet circle follows from 82.
    ASSERT_GE(segs.size(), 82u);
    const double D = 650, crz = std::cos(rz * kDeg);
    const double T0 = D - 2 * 0.15 * D / std::tan(34.5 * kDeg);
    // The table lies 18 percent of D above the girdle line, 3 for the girdle and 15 for the crown,
    // so a tilt of 20 degrees moves it by about 40 pixels along u.
    const double shift = D * 0.18 * std::sin(rz * kDeg);
    for (size_t i = 2; i < 82; ++i) {
      const bool girdle = i < 42;
      const double half = girdle ? D / 2 : T0 / 2, cu = girdle ? 0 : shift;
      const PlanUV p = UV(segs[i].x2, segs[i].y2, 30);
      // The tilt shortens u alone. Dividing by the two half-axes turns the ellipse into a unit
      // circle, so one check covers both rings with and without tilt.
      EXPECT_NEAR(std::hypot((p.u - cu) / (half * crz), p.v / half), 1, 1e-9) << "rz " << rz << " chord " << i;
      EXPECT_EQ(segs[i].colour, 10);
    }
    // The culet circle in red, offset against the tilt.
    const Pieces culet = Split({segs.begin() + 82, segs.end()});
    ASSERT_EQ(culet.arcs.size(), 1u);
    // The culet lies about 280.5 on the other side of the girdle, so at 20 degrees it moves by
    // about 96 against the table's direction. Its circle has radius 650 / 50 = 13.
    const double p = D / 2 * std::tan(40.8 * kDeg);
    EXPECT_LT(OffCircle(culet.arcs[0], 30, -p * std::sin(rz * kDeg), 0, D / 50), 1e-9);
    EXPECT_EQ(culet.arcs[0].front().colour, 4);
  }
}

TEST(TopViewBrilliant, UntiltedSettingIgnoresTiltAndTurnButNotTheAxes) {
  SharedState s = TopState(1, 1, 30);
  s.plan.RotationZ[0] = 20;
  s.shell.calibration.TopViewUntilted = 1;
  RecordingCanvas c;
  DrawTopView(s, c, 10);
  // The axes still turn by 30 degrees, so their end is on the u axis in the plan frame. A circle
  // looks the same at any turn, so the girdle below is measured on the picture itself.
  const PlanUV axisEnd = UV(c.segments[0].x2, c.segments[0].y2, 30);
  EXPECT_NEAR(axisEnd.u, 325, 1e-9);
  EXPECT_NEAR(axisEnd.v, 0, 1e-9);
  for (size_t i = 2; i < 42; ++i)
    EXPECT_NEAR(std::hypot(c.segments[i].x2 - kX0, c.segments[i].y2 - kY0), 325, 1e-9);
}

TEST(TopViewMarquise, ArcsAboutTheirCentresMeetAtTheTips) {
  const double ar = 2, theta = 30, D = 650;
  SharedState s = TopState(2, ar, theta);
  RecordingCanvas c;
  DrawTopView(s, c, 10);
  const Pieces p = Split(c.segments);
  ASSERT_EQ(p.lines.size(), 2u);
  ASSERT_EQ(p.arcs.size(), 5u);  // two girdle arcs, two table arcs, the culet
  // For ar = 2, N = 487.5 and R = 812.5. The circles about -N and N then cross at v = sqrt(R^2 -
  // N^2) = 650, which is ar x D / 2, the tip.
  const double N = D / 4 * (ar * ar - 1), R = D / 2 + N;
  EXPECT_LT(OffCircle(p.arcs[0], theta, -N, 0, R), 1e-3);
  EXPECT_LT(OffCircle(p.arcs[1], theta, N, 0, R), 1e-3);
  for (const auto* arc : {&p.arcs[0], &p.arcs[1]}) {
    const PlanUV a = StartOf(*arc, theta), b = EndOf(*arc, theta);
    EXPECT_NEAR(a.u, 0, 1e-3);
    EXPECT_NEAR(b.u, 0, 1e-3);
    EXPECT_NEAR(std::fabs(a.v), ar * D / 2, 1e-3);
    // Compared by sign alone, so an arc may run from either tip to the other.
    EXPECT_NEAR(a.v, -b.v, 1e-3);
  }
  // The girdle's widest points lie D/2 off the long axis.
  EXPECT_NEAR(R - N, D / 2, 1e-3);
  // Shows that a real table was worked out and not the floor of 0.1 that a crown without a table
  // gets.
  EXPECT_GT(s.planning.TableMm, 0.1);
}

TEST(TopViewMarquise, TiltNarrowsTheGirdleUpToEightyDegrees) {
  for (const double rz : {85.0, 80.0}) {
    SharedState s = TopState(2, 2, 0);
    s.plan.RotationZ[0] = rz;
    RecordingCanvas c;
    DrawTopView(s, c, 10);
    const Pieces p = Split(c.segments);
    // 85 degrees must draw the same girdle as 80, so both cases are measured against the cosine of
    // 80. Towards 90 the cosine goes to 0 and N, which is divided by it, would grow without bound.
    const double cz = std::cos(80 * kDeg), D = 650;
    // The half-width shrinks to about 56.4 while the tips stay at 650, which takes a centre about
    // 3715 away. N is rounded to float before R is formed from it; at this size the rounding would
    // otherwise show against the bound of 1e-6.
    const double N = static_cast<float>(D / 4 * (4 - cz * cz) / cz), R = D / 2 * cz + N;
    EXPECT_LT(OffCircle(p.arcs[0], 0, -N, 0, R), 1e-6) << rz;
  }
}

TEST(TopViewPear, ThePointLiesAtTheLengthLessHalfTheWidth) {
  for (const double ar : {1.0, 1.5, 1.7}) {
    const double theta = -20, D = 650;
    SharedState s = TopState(3, ar, theta);
    RecordingCanvas c;
    DrawTopView(s, c, 10);
    const Pieces p = Split(c.segments);
    ASSERT_EQ(p.arcs.size(), 6u) << ar;
    // For ar = 1.5, L = 2 puts the tip at 650, with d = 487.5 and R = 812.5. For ar = 1, L = 1
    // makes d zero, and the flanks fall on the round end's own circle.
    const double L = ar * 2 - 1;  // the tip at (D/2)(2AR - 1)
    const double d = D / 4 * (L * L - 1), R = D / 2 + d;
    EXPECT_LT(OffCircle(p.arcs[0], theta, -d, 0, R), 1e-3) << ar;
    EXPECT_LT(OffCircle(p.arcs[1], theta, d, 0, R), 1e-3) << ar;
    EXPECT_LT(OffCircle(p.arcs[2], theta, 0, 0, D / 2), 1e-9) << ar;
    const PlanUV tip = EndOf(p.arcs[0], theta);
    EXPECT_NEAR(tip.u, 0, 1e-3) << ar;
    EXPECT_NEAR(tip.v, D / 2 * L, 1e-3) << ar;
    EXPECT_NEAR(StartOf(p.arcs[0], theta).u, D / 2, 1e-3) << ar;
    // The round end lies on the other side.
    const PlanUV mid = EndOf(std::vector<Segment>(p.arcs[2].begin(), p.arcs[2].begin() + 10), theta);
    // Ten chords of 9 degrees make a quarter turn, which brings the round end to its far point at
    // v = -325, opposite the tip.
    EXPECT_LT(mid.v, -D / 2 + 1e-6) << ar;
  }
}

TEST(TopViewRectangles, PrincessAndStepCutCorners) {
  struct Case {
    int shape;
    double table_half_width;  // of D
  };
  const double W = 650 - 2 * 0.15 * 650 / std::tan(34.5 * kDeg);
  // The princess takes its table from TablePercent, 62 percent or a half-width of 201.5. The
  // others take it from the crown height and angle, about 183.1, and must not follow the 62.
  const Case cases[] = {{6, 0.62 / 2}, {7, W / 650 / 2}, {8, W / 650 / 2}, {9, W / 650 / 2}};
  for (const Case& k : cases) {
    const double ar = 1.5, theta = 15, D = 650;
    SharedState s = TopState(k.shape, ar, theta);
    s.plan.TablePercent[0] = 62;
    RecordingCanvas c;
    DrawTopView(s, c, 10);
    ASSERT_EQ(c.segments.size(), 10u) << k.shape;  // two axes, two rectangles
    for (int i = 0; i < 8; ++i) {
      // The girdle's four sides are drawn before the table's. Absolute values are compared, so the
      // order of the corners within a rectangle is free.
      const double hw = i < 4 ? 0.5 : k.table_half_width;
      const PlanUV p = UV(c.segments[2 + i].x2, c.segments[2 + i].y2, theta);
      EXPECT_NEAR(std::fabs(p.u), hw * D, 1e-9) << k.shape << " corner " << i;
      EXPECT_NEAR(std::fabs(p.v), hw * D * ar, 1e-9) << k.shape << " corner " << i;
    }
  }
}

TEST(TopViewOutlines, HeartPointAndCutsWithAxesOnly) {
  SharedState s = TopState(5, 1, 0);
  RecordingCanvas c;
  DrawTopView(s, c, 10);
  const Pieces p = Split(c.segments);
  ASSERT_EQ(p.arcs.size(), 8u);
  // The whole drawing is searched, so the test does not depend on which arc ends at the point, at
  // v = 459.55.
  bool found = false;
  for (const Segment& seg : c.segments) {
    const PlanUV e = UV(seg.x2, seg.y2, 0);
    if (std::fabs(e.u) < 1e-9 && std::fabs(e.v - 0.707 * 650) < 1e-9) found = true;
  }
  EXPECT_TRUE(found) << "the point at 0.707 x AR x D";

  // These shapes have no outline of their own in this view: the two axes are drawn and nothing
  // else.
  for (int shape : {10, 11, 12}) {
    SharedState t = TopState(shape, 1.3, 10);
    RecordingCanvas k;
    DrawTopView(t, k, 10);
    EXPECT_EQ(k.segments.size(), 2u) << shape;
  }
}

TEST(TopViewColours, ZeroDrawsEverythingLightMagenta) {
  struct Case {
    int colour, outline, culet, level;
  };
  const Case cases[] = {{0, 13, 13, 13}, {10, 10, 4, 11}};
  for (const Case& k : cases) {
    SharedState s = TopState(1, 1, 0);
    s.shell.settings.ShowLevelLines = 1;
    s.planning.GirdleLevelY = 400;
    s.planning.TopLevelY = 200;
    RecordingCanvas c;
    DrawTopView(s, c, k.colour);
    // Index 0 is an axis, 5 lies in the girdle ring and 90 in the culet circle, which starts at
    // 82. The two level lines come last, the girdle's before the other.
    const auto& segs = c.segments;
    EXPECT_EQ(segs[0].colour, k.outline);
    EXPECT_EQ(segs[5].colour, k.outline);
    EXPECT_EQ(segs[90].colour, k.culet);
    const Segment& level = segs[segs.size() - 2];
    EXPECT_EQ(level.colour, k.level);
    EXPECT_EQ(level.style, 2);
    EXPECT_EQ(level.y1, 400);
    EXPECT_EQ(level.x1, s.shell.calibration.CaptureOffsetX);
    EXPECT_EQ(level.x2, s.shell.calibration.CaptureWidth);
    EXPECT_EQ(c.DrawStyle(), 0);
  }
}

// At 100 pixels per mm the half-width is 325, at 200 it is 650. The axes, the girdle and the
// stored axis ends must grow together while the centre stays.
TEST(TopViewScale, TopCameraScaleDoublesTheLengths) {
  for (const double tppm : {100.0, 200.0}) {
    SharedState s = TopState(1, 1, 0);
    s.shell.calibration.TopPixelsPerMm = tppm;
    RecordingCanvas c;
    DrawTopView(s, c, 10);
    const double k = tppm / 100;
    EXPECT_NEAR(c.segments[0].x1, kX0 - 325 * k, 1e-9);
    EXPECT_NEAR(c.segments[0].x2, kX0 + 325 * k, 1e-9);
    EXPECT_NEAR(std::hypot(c.segments[10].x2 - kX0, c.segments[10].y2 - kY0), 325 * k, 1e-9);
    // Axis ends kept in the profile list.
    EXPECT_NEAR(s.planning.ProfilePoints[30], kX0 + 325 * k, 1e-9);
    EXPECT_NEAR(s.planning.ProfilePoints[28], kX0 - 325 * k, 1e-9);
  }
}

TEST(TopViewTable, FancyTablesHaveAFloorTheBrilliantKeepsItsOwn) {
  SharedState s = TopState(4, 1.5, 0);
  // The crown would take about 2212 off a width of 650, so the table width comes out negative and
  // the floor of 0.1 must replace it exactly.
  s.plan.CrownHeight[0] = 30;
  s.plan.TopAngle[0] = 10;
  RecordingCanvas c;
  DrawTopView(s, c, 10);
  EXPECT_EQ(s.planning.TableMm, 0.1);

  SharedState b = TopState(1, 1, 0);
  // Doubling the camera scale must not change the table, which stays at about 3.66 mm. The canvas
  // still holds the first drawing, but just the state is checked here.
  b.shell.calibration.TopPixelsPerMm = 200;
  DrawTopView(b, c, 10);
  // The brilliant leaves the side-view table of the round profile.
  EXPECT_NEAR(b.planning.TableMm, (650 - 2 * 0.15 * 650 / std::tan(34.5 * kDeg)) / 100, 1e-9);
}

// The bruting machine's marquise by mode: which arcs follow the first.
TEST(TopViewBruting, MarquiseGirdleByMode) {
  struct Case {
    int mode, centering, doubled;
    int arcs;          // with the culet
    double half_centre;  // u of the half circle's centre, 0 = none
  };
  // As for the marquise above, N = 487.5 and the radius is 812.5. In the last case the extra half
  // circle shares the first arc's centre at -N; in the two before it, a half circle about N takes
  // the second arc's place.
  const double D = 650, N = D / 4 * 3;
  const Case cases[] = {{0, 1, 0, 3, 0}, {1, 0, 0, 3, N}, {1, 1, 1, 3, N}, {1, 1, 0, 4, -N}};
  for (const Case& k : cases) {
    SharedState s = TopState(2, 2, 0);
    s.machine.BrutingMode = static_cast<int16_t>(k.mode);
    s.shell.settings.FancyCentering = static_cast<int16_t>(k.centering);
    s.shell.settings.FancyDouble = static_cast<int16_t>(k.doubled);
    RecordingCanvas c;
    DrawTopViewBruting(s, c, 10);
    const Pieces p = Split(c.segments);
    ASSERT_EQ(p.lines.size(), 4u) << "cross, then the axes";
    EXPECT_NEAR(p.lines[0].x1, s.shell.calibration.TopAxisX - 10, 1e-12);
    ASSERT_EQ(static_cast<int>(p.arcs.size()), k.arcs) << k.mode << k.centering << k.doubled;
    if (k.half_centre != 0) {
      // The culet is drawn last, so the half circle is the arc before it.
      const auto& half = p.arcs[k.arcs - 2];
      EXPECT_LT(OffCircle(half, 0, k.half_centre, 0, D / 2 + N), 1e-3);
      // A half circle: its ends a diameter apart along v.
      EXPECT_NEAR(std::fabs(StartOf(half, 0).v - EndOf(half, 0).v), 2 * (D / 2 + N), 1e-3);
    }
  }
}

TEST(TopViewBruting, PearHalfCirclesNearTheReferenceTurns) {
  struct Case {
    double ry;
    int centering;
    int arcs;
    bool replaced_flank;  // the second girdle arc a half circle
  };
  // The turn is compared with the reference as a plain number, without wrapping: 178.5 is within 2
  // of 180, but -179 counts as 359 away.
  const Case cases[] = {
      {-89, 0, 4, false},  // within 2 of ref2 = -90: the extra half circle
      {90, 0, 3, true},    // ref1 = 90: the flank becomes a half circle
      {178.5, 1, 3, true}, // ends centred: ref1 = 180
      {-179, 1, 3, false}, // -179 is not near 180
      {30, 0, 3, false},
  };
  for (const Case& k : cases) {
    SharedState s = TopState(3, 1.5, k.ry);
    s.machine.BrutingMode = 1;
    s.shell.settings.FancyCentering = static_cast<int16_t>(k.centering);
    RecordingCanvas c;
    DrawTopViewBruting(s, c, 10);
    const Pieces p = Split(c.segments);
    ASSERT_EQ(static_cast<int>(p.arcs.size()), k.arcs) << k.ry;
    const auto& flank = p.arcs[k.arcs - 2];
    const PlanUV a = StartOf(flank, k.ry), b = EndOf(flank, k.ry);
    // With ar = 1.5 the flank has radius 812.5. A plain flank covers about 650 in v, from the
    // widest point to the tip, and a half circle 1625, so the bound below separates them clearly.
    const double R = 650 / 2.0 + 650 / 4.0 * 3;
    EXPECT_EQ(std::fabs(a.v - b.v) > 2 * R - 1e-3, k.replaced_flank) << k.ry;
  }
}

TEST(TopViewBruting, PrincessShowsGirdleAndTablePercentTable) {
  SharedState s = TopState(6, 1.2, 0);
  s.plan.TablePercent[0] = 60;
  RecordingCanvas c;
  DrawTopViewBruting(s, c, 10);
  // Two lines for the cross, two axes and four sides each for girdle and table.
  ASSERT_EQ(c.segments.size(), 12u);
  const PlanUV corner = UV(c.segments[11].x2, c.segments[11].y2, 0);
  EXPECT_NEAR(std::fabs(corner.u), 650 * 0.3, 1e-9);
  // The drawn table is 60 percent of D, 390 wide, but TableMm comes from the crown at 34.5 + 12
  // degrees, about 4.65 mm. The two are worked out separately and must not be made to agree.
  const double W = (650 - 2 * 0.15 * 650 / std::tan((34.5 + 12) * kDeg)) / 100;
  EXPECT_NEAR(s.planning.TableMm, W, 1e-6);
}

}  // namespace
}  // namespace dorva
