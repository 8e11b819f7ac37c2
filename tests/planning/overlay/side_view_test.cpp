// Side-view wire-frames: the plan given back exactly by every drawer, the
// profiles each cut shows (widths worked out here), the turned rings, the
// reduced diameter, the base line and the bruting twin's differences.
#include "planning/overlay/side_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "planning/overlay/overlay_fixture.h"
#include "planning/overlay/profile_builders.h"
#include "planning/overlay/recording_canvas.h"
#include "planning/overlay/rotated_views.h"
#include "planning/table_weight.h"

namespace dorva {
namespace {

using testing::kDeg;
using testing::RecordingCanvas;
using testing::Segment;

// Stands in for the window behind the bruting drawer. The 560 comes back as the lower end of the
// axis in BaseLineAndColours, so the two numbers have to change together.
class FixedHost : public OverlayHost {
 public:
  double MainInnerHeight() const override { return 560; }
};

// Shapes below 7 keep the fixture's pavilion angle, and the culet rows worked out below rest on
// its 40.8 degrees. From shape 7 on the angle is 45. The taper is set apart for the princess,
// shape 6.
SharedState SideState(int shape, double ry = 0, double rz = 0) {
  SharedState s = testing::OverlayState(shape);
  s.shell.SideView = 1;
  s.plan.RotationY[0] = ry;
  s.plan.RotationZ[0] = rz;
  s.plan.TaperAngle[0] = shape == 6 ? 58 : 50;
  if (shape >= 7) s.plan.BottomAngle[0] = 45;
  return s;
}

// Lengths of the level lines at row y (the girdle lines of unturned profiles).
std::vector<double> LevelLengths(const RecordingCanvas& c, double y, double longer_than = 100) {
  // Both ends must lie on the row within 1e-9, so a line with even a slight slope is left out, as
  // are level lines of longer_than or less. Equal lengths stay in the list; ExpectLengths merges
  // them.
  std::vector<double> out;
  for (const Segment& s : c.segments)
    if (std::fabs(s.y1 - y) < 1e-9 && std::fabs(s.y2 - y) < 1e-9 && s.Length() > longer_than) out.push_back(s.Length());
  // The order matters to ExpectLengths: its std::unique merges neighbours and would miss equal
  // lengths lying apart.
  std::sort(out.begin(), out.end());
  return out;
}

// Compares sets of lengths: got must arrive sorted and may repeat a length, while want may be in
// any order but must name each length once. A different number of lengths ends this helper, not
// the test that called it.
void ExpectLengths(std::vector<double> got, std::vector<double> want, const std::string& what) {
  std::sort(want.begin(), want.end());
  got.erase(std::unique(got.begin(), got.end(), [](double a, double b) { return std::fabs(a - b) < 1e-6; }), got.end());
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << what << " " << i;
}

// Runs 12 shapes, 3 turns and 2 drawers, 72 drawings in all. The height correction, the reduced
// diameter and the fancy bruter are switched on so that the drawers work with values that differ
// from the plan's, and the plan must still match to the last bit afterwards.
TEST(SideViewDrawers, GiveThePlanBackExactly) {
  for (int shape = 1; shape <= 12; ++shape) {
    for (const double ry : {0.0, 30.0, -45.0}) {
      for (const bool bruting : {false, true}) {
        SharedState s = SideState(shape, ry, 7.3);
        s.shell.calibration.HeightCorrection = 100;
        s.shell.settings.ReducedDiameterPercent = 90;
        s.shell.settings.FancyBruter = 1;
        // Taken after the settings and before the drawing, so a difference found below can come
        // from the drawer alone.
        const PlanRecord before = s.plan;
        RecordingCanvas c;
        FixedHost host;
        bruting ? DrawSideViewBruting(s, c, host, 10) : DrawSideView(s, c, 10);
        const PlanRecord& p = s.plan;
        const std::string what = "shape " + std::to_string(shape) + " RY " + std::to_string(ry) +
                                 (bruting ? " bruting" : " planning");
        EXPECT_EQ(p.Diameter, before.Diameter) << what;
        EXPECT_EQ(p.AspectRatio, before.AspectRatio) << what;
        EXPECT_EQ(p.TopAngle, before.TopAngle) << what;
        EXPECT_EQ(p.BottomAngle, before.BottomAngle) << what;
        EXPECT_EQ(p.CrownHeight, before.CrownHeight) << what;
        EXPECT_EQ(p.Girdle, before.Girdle) << what;
        EXPECT_EQ(p.TaperAngle, before.TaperAngle) << what;
        EXPECT_EQ(p.RotationY, before.RotationY) << what;
        EXPECT_EQ(p.RotationZ, before.RotationZ) << what;
        EXPECT_EQ(p.TopX, before.TopX) << what;
        EXPECT_EQ(p.SideX, before.SideX) << what;
        EXPECT_EQ(p.SideY, before.SideY) << what;
        // One sum covers four coordinates: a NaN or an infinity in one of them leaves the sum not
        // finite, even when two infinities of opposite sign meet.
        for (const Segment& seg : c.segments)
          ASSERT_TRUE(std::isfinite(seg.x1 + seg.y1 + seg.x2 + seg.y2)) << what;
        if (!bruting) {
          // Table and weight describe the unchanged plan.
          SharedState fresh = SideState(shape, ry, 7.3);
          // The fresh state has the same plan but not the height correction of 100 set above.
          // Exact equality therefore shows that the drawer's table and weight were not taken from
          // the corrected heights.
          ComputeTableAndWeight(fresh);
          EXPECT_EQ(s.plan.TablePercent[0], fresh.plan.TablePercent[0]) << what;
          EXPECT_EQ(s.plan.Weight[0], fresh.plan.Weight[0]) << what;
        }
      }
    }
  }
}

TEST(SideViewDrawers, HeightCorrectionScalesTheDrawnHeights) {
  for (const int correction : {0, 100}) {
    SharedState s = SideState(1);
    s.shell.calibration.HeightCorrection = static_cast<int16_t>(correction);
    RecordingCanvas c;
    DrawSideView(s, c, 10);
    // The correction counts in thousandths: 100 gives k = 0.9. The culet then lies about 252.5
    // above the girdle line instead of 280.5, and the girdle height of 19.5 shrinks to 17.55,
    // which puts its lower line on row 317.55.
    const double k = (1000 - correction) / 1000.0;
    // The culet drawn: its tangent scaled by k.
    const double culet = s.planning.ProfilePoints[3];
    EXPECT_NEAR(300 - culet, 325 * std::tan(40.8 * kDeg) * k, 1e-9) << correction;
    int toCulet = 0;
    // Compared without a tolerance: the line ends must carry the very row stored in the profile,
    // not a rounded one.
    for (const Segment& seg : c.segments) toCulet += seg.y2 == culet || seg.y1 == culet;
    EXPECT_EQ(toCulet, 2) << "both pavilion lines";
    // Girdle and crown heights k times as high.
    ExpectLengths(LevelLengths(c, 300 + 19.5 * k), {650}, "crown-side girdle line");
  }
}

// The level lines on row 300 tell which profiles were drawn, since a profile's girdle line is as
// long as the stone looks wide from that side. Two profiles of one width count once; an unexpected
// width fails the count.
TEST(SideViewShapes, ProfilesEachCutShows) {
  struct Case {
    int shape;
    std::vector<double> girdle_lines;  // lengths at SideY
  };
  // SideState leaves the aspect ratio alone, so AR has to agree with the fixture's plan. For the
  // princess the four widths come to 650, about 919.2, 975 and about 1378.9.
  const double D = 650, r2 = std::sqrt(2.0), AR = 1.5;
  const Case cases[] = {
      {1, {D}},
      {6, {D, D * r2, AR * D, AR * D * r2}},  // width, diagonal, length, the length's diagonal
      {8, {D, AR * D}},                       // width and length profiles
      {2, {D, AR * D}},                       // unturned marquise: width and length
      {4, {D, AR * D}},
  };
  for (const Case& k : cases) {
    SharedState s = SideState(k.shape);
    RecordingCanvas c;
    DrawSideView(s, c, 10);
    ExpectLengths(LevelLengths(c, 300), k.girdle_lines, "shape " + std::to_string(k.shape));
  }
}

TEST(SideViewShapes, BaseLineAndColours) {
  SharedState s = SideState(1);
  RecordingCanvas c;
  DrawSideView(s, c, 10);
  // The planning view draws its base line last, which is why back() finds it. The start row keeps
  // its half, 517.5, and the end row alone is rounded.
  const Segment& base = c.segments.back();
  EXPECT_NEAR(base.x1, 0, 1e-9);
  EXPECT_NEAR(base.x2, 800, 1e-9);
  EXPECT_NEAR(base.y1, 517.5, 1e-9);
  EXPECT_EQ(base.y2, 518) << "the end row is whole (halves to even)";
  EXPECT_EQ(base.colour, 11);
  EXPECT_EQ(c.segments.front().colour, 10);
  // This is the colour left set on the canvas, not that of the last segment, which is 11.
  EXPECT_EQ(c.Colour(), 6) << "axis colour last";

  SharedState z = SideState(1);
  RecordingCanvas c0;
  // Colour 0 overrides the separate colours too: the base line, 11 in the drawing above, turns 13
  // like the rest.
  DrawSideView(z, c0, 0);
  for (const Segment& seg : c0.segments) EXPECT_EQ(seg.colour, 13);

  SharedState b = SideState(1);
  b.shell.settings.ShowLevelLines = 1;
  b.planning.GirdleLevelY = 420;
  b.planning.TopLevelY = 220;
  RecordingCanvas cb;
  FixedHost host;
  DrawSideViewBruting(b, cb, host, 10);
  const auto& segs = cb.segments;
  // Also guards the indices below: size() is unsigned, so with fewer than four segments size() - 4
  // would wrap to a huge index.
  ASSERT_GE(segs.size(), 4u);
  EXPECT_NEAR(segs[segs.size() - 4].x1, 150, 1e-9) << "bruting base line from 550 - 400";
  // Counted from the end, so the number of profile lines before does not matter: base line, girdle
  // level line, one more line, axis.
  EXPECT_NEAR(segs[segs.size() - 3].y1, 420, 1e-12);
  EXPECT_EQ(segs[segs.size() - 3].x1, 150);
  EXPECT_EQ(segs[segs.size() - 3].x2, 700);
  const Segment& axis = segs.back();
  EXPECT_EQ(axis.x1, 383.5);
  // The axis runs down to the inner height that FixedHost reports.
  EXPECT_EQ(axis.y2, 560);
  EXPECT_EQ(axis.colour, 6);
}

TEST(SideViewShapes, ReducedDiameterAddsTheRightHalfOfTheSmallerStone) {
  SharedState s = SideState(1);
  RecordingCanvas plain, reduced;
  // One state serves both drawings. That works because the drawer gives the plan back, so the
  // second drawing starts from the same stone and differs by the setting alone.
  DrawSideView(s, plain, 10);
  s.shell.settings.ReducedDiameterPercent = 90;
  DrawSideView(s, reduced, 10);
  ASSERT_EQ(reduced.segments.size(), plain.segments.size() + 3);
  // The index rests on the drawing order, so a line added earlier in the drawer moves it. At 90
  // percent the half-width is 292.5, which puts the lower end of this line at x = 676 on the
  // girdle row.
  const Segment& down = reduced.segments[11];  // after polyline 0..7 and lines 0-2, 3-6 (and the cross)
  EXPECT_NEAR(down.x2, 383.5 + 0.9 * 325, 1e-9);
  EXPECT_NEAR(down.y2, 300, 1e-9);
}

// The turned round: rings flat at no tilt, concentric seen from above,
// back halves dotted from 180 degrees.
TEST(SideViewRotatedRound, RingsByTiltAndTurn) {
  {
    // With RZ 0 the apparent tilt is 0 whatever RY is, so the rings are seen edge on and collapse
    // to the level rows 300, 319.5 and 417.
    SharedState s = SideState(1, 30, 0);
    RecordingCanvas c;
    DrawSideView(s, c, 10);
    const double g = 19.5, C = 97.5;
    for (const Segment& seg : c.segments) {
      for (const double y : {seg.y1, seg.y2}) {
        const bool onRing = std::fabs(y - 300) < 1e-9 || std::fabs(y - 300 - g) < 1e-9 ||
                            std::fabs(y - 300 - g - C) < 1e-9;
        const bool culet = std::fabs(y - (300 - 325 * std::tan(40.8 * kDeg))) < 1e-9;
        // The ranges stay clear of the ring rows: the cross may reach from 276.5 to 298.5, just
        // short of 300, and the squares end at 300 - 325 = -25 and 300 + 325 = 625.
        const bool other = std::fabs(y - 287.5) < 11 || y > 500 || y < 0;  // cross, base line, squares
        EXPECT_TRUE(onRing || culet || other) << y;
      }
    }
    // The first dotted ring segment ends at 180 degrees, the one before at 171.
    const auto first = std::find_if(c.segments.begin(), c.segments.end(), [](const Segment& k) { return k.style == 2; });
    ASSERT_NE(first, c.segments.end());
    // The flat ring leaves x as the measure of the angle. A chord spans 9 degrees, so this one
    // runs from x of about 62.5 at 171 degrees to 58.5 at 180, the left girdle end.
    EXPECT_NEAR(first->x2, 383.5 - 325, 1e-9);
    EXPECT_NEAR(first->x1, 383.5 - 325 * std::cos(9 * kDeg), 1e-9);
    // The style must be set back after the dotted halves, or whatever is drawn next would come out
    // dotted.
    EXPECT_EQ(c.DrawStyle(), 0);
  }
  {
    // At RY 90 and RZ 90 the view runs along the stone's axis: the rings open to full circles
    // about one centre, two of radius 325 for the girdle and one for the table.
    SharedState s = SideState(1, 90, 90);
    RecordingCanvas c;
    DrawSideView(s, c, 10);
    const double table = s.planning.TableMm * 100;
    int onRings = 0;
    for (const Segment& seg : c.segments) {
      const double d = std::hypot(seg.x2 - 383.5, seg.y2 - 300);
      if (std::fabs(d - 325) < 1e-6 || std::fabs(d - table / 2) < 1e-6) ++onRings;
    }
    // A ring has 40 chords of 9 degrees. The count is a lower bound because other lines may also
    // end on one of the circles.
    EXPECT_GE(onRings, 3 * 40) << "three concentric rings";
  }
}

TEST(SideViewRotatedRound, DiagonalFacetsTakeTheGuideStyle) {
  for (const int guide : {3, 6}) {
    SharedState s = SideState(1, 30, 20);
    s.shell.settings.GuideStyle = static_cast<int16_t>(guide);
    RecordingCanvas c;
    DrawSideView(s, c, 10);
    // Read after the drawing, since the drawer fills the profile. The facet lines run towards the
    // culet, so their y2 is the end to compare.
    const double culetY = s.planning.ProfilePoints[3];
    int styled = 0;
    for (const Segment& seg : c.segments)
      if (seg.y2 == culetY && seg.style == guide) ++styled;
    // Style 3 reaches the four diagonal facets, whereas a setting of 6 must not turn up as a style
    // on lines to the culet.
    EXPECT_EQ(styled, guide == 3 ? 4 : 0) << guide;
  }
}

TEST(SideViewRotatedMarquise, RingsAndLongAxisOutline) {
  SharedState s = SideState(2, 40, 15);
  s.plan.AspectRatio[0] = 2;
  // A style of its own makes the outline lines countable and lets the facet search below tell them
  // from the facets.
  s.shell.settings.HiddenLineStyle = 1;
  RecordingCanvas c;
  DrawSideView(s, c, 10);
  int dashed = 0;
  for (const Segment& seg : c.segments) dashed += seg.style == 1;
  EXPECT_EQ(dashed, 7) << "0-culet, 2-culet, 3-4, 3-5, 4-6, 5-6, 0-2";
  ASSERT_EQ(s.planning.ArcPointX.size(), 9u);
  // The lower girdle ring: its facet lines to the culet start on the ellipse
  // of half-axes D/2 x AR' along and D/2 sin RY sin RZ across.
  const double cx = 383.5, cy = 300, culetY = s.planning.ProfilePoints[3];
  std::vector<Segment> facets;
  // Two of the dashed lines also end at the culet, so the row alone would not single out the
  // facets.
  for (const Segment& seg : c.segments)
    if (seg.y2 == culetY && seg.style != 1) facets.push_back(seg);
  ASSERT_GE(facets.size(), 9u);
  const double along = 325 * s.planning.ApparentRatio;
  const double across = 325 * std::sin(40 * kDeg) * std::sin(15 * kDeg);
  // Facets 0, 2 and 4 start a quarter turn apart, hence along, across, along. Across comes to
  // about 54.1, the half-width the tilt leaves visible.
  EXPECT_NEAR(std::hypot(facets[0].x1 - cx, facets[0].y1 - cy), along, 1e-9);
  EXPECT_NEAR(std::hypot(facets[2].x1 - cx, facets[2].y1 - cy), across, 1e-9);
  EXPECT_NEAR(std::hypot(facets[4].x1 - cx, facets[4].y1 - cy), along, 1e-9);

  // A crown too high for its angle: no table ring and no corners, no NaN.
  SharedState h = SideState(2, 40, 15);
  // A crown 195 high at 10 degrees would take about 1106 off each side of a stone with a
  // half-width of 325, so no table width is left.
  h.plan.CrownHeight[0] = 30;
  h.plan.TopAngle[0] = 10;
  h.shell.settings.HiddenLineStyle = 1;
  RecordingCanvas ch;
  DrawSideView(h, ch, 10);
  dashed = 0;
  for (const Segment& seg : ch.segments) dashed += seg.style == 1;
  EXPECT_EQ(dashed, 4) << "0-culet, 2-culet, 5-6, 0-2";
  for (double v : h.planning.ProfilePoints) EXPECT_TRUE(std::isfinite(v));
}

// The sign of RY picks the side: at 35 lines end at point 17 and none at point 15, at -35 the
// other way round.
TEST(SideViewRotatedPear, OneSideOfTheLengthConstruction) {
  for (const double ry : {35.0, -35.0}) {
    SharedState s = SideState(3, ry, 0);
    RecordingCanvas c;
    DrawSideView(s, c, 10);
    const double left = s.planning.ProfilePoints[30], right = s.planning.ProfilePoints[34];  // points 15 and 17
    int toLeft = 0, toRight = 0;
    for (const Segment& seg : c.segments) {
      toLeft += seg.x1 == left || seg.x2 == left;
      toRight += seg.x1 == right || seg.x2 == right;
    }
    EXPECT_EQ(toLeft > 0, ry < 0) << ry;
    EXPECT_EQ(toRight > 0, ry > 0) << ry;
  }
}

// With FancyCentering off the turn of 30 degrees is ignored, and the marquise shows its plain
// widths 650 and 1.5 x 650 = 975. Switching it on brings the turned drawing with its rings.
TEST(SideViewBruting, CentringMachineDrawsFancyStonesUnturned) {
  SharedState s = SideState(2, 30, 0);
  s.shell.settings.FancyBruter = 1;
  s.shell.settings.FancyCentering = 0;
  RecordingCanvas c;
  FixedHost host;
  DrawSideViewBruting(s, c, host, 10);
  ExpectLengths(LevelLengths(c, 300), {650, 975}, "width and length, no rings");
  s.shell.settings.FancyCentering = 1;
  RecordingCanvas turned;
  DrawSideViewBruting(s, turned, host, 10);
  EXPECT_GT(turned.segments.size(), c.segments.size() + 80) << "the rings";
  // Counted over the first, unturned drawing: it must hold no dotted segments, the style the
  // turned round uses for its back halves.
  int ticks = 0;
  for (const Segment& seg : c.segments) ticks += seg.style == 2;
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace dorva

namespace dorva {
namespace {

// The elongated ring drawing no view calls: rings at the apparent ratio, no
// dotted back halves, the diagonal facets in the guide style.
TEST(SideViewRotatedElongated, RingsAtTheApparentRatio) {
  SharedState s = SideState(4, 30, 0);
  s.plan.AspectRatio[0] = 2;
  // Puts both views on one centre, x = 383.5, from which the widest reach is measured below.
  s.plan.TopX[0] = s.plan.SideX[0];
  s.shell.settings.GuideStyle = 3;
  // No view drawer runs here, so the test has to build the round profile itself before the rings
  // are drawn.
  BuildRoundProfile(s);
  RecordingCanvas c;
  DrawRotatedElongated(s, c);
  // At 30 degrees the ratio is about 1.201, well short of the plan's 2, and the ring reaches about
  // 390.3 from the centre.
  const double ar = 1 + 3 * (1 - std::cos(30 * kDeg)) / 2;
  EXPECT_NEAR(s.planning.ApparentRatio, ar, 1e-12);
  double widest = 0;
  int guide = 0;
  for (const Segment& seg : c.segments) {
    widest = std::max(widest, std::fabs(seg.x2 - 383.5));
    EXPECT_NE(seg.style, 2);
    guide += seg.style == 3;
  }
  EXPECT_NEAR(widest, 325 * ar, 1e-9);
  EXPECT_EQ(guide, 4 * 3) << "three facet lines at each diagonal";
}

}  // namespace
}  // namespace dorva
