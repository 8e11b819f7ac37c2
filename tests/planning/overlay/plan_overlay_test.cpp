// The overlay entry and the guides: drawing order and colours, the one-shot
// second plan, the bruting variants, the guide lines against the profile
// they extend, the plan number at the pen position, the scanned outline,
// and the raster picture against a rasterisation done here.
#include "planning/overlay/plan_overlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "planning/overlay/overlay_fixture.h"
#include "planning/overlay/profile_builders.h"
#include "planning/overlay/raster_canvas.h"
#include "planning/overlay/recording_canvas.h"
#include "platform/runtime/palette.h"

namespace dorva {
namespace {

using testing::RecordingCanvas;
using testing::Segment;

// Supplies what the drawing asks of its window. The inner height of 560 differs from the picture's
// 575 rows, so a line drawn to the window's height can be told from one drawn to the picture's
// bottom.
class Host : public OverlayHost {
 public:
  double MainInnerHeight() const override { return 560; }
  void ShowLevelLabels() override { ++level_labels; }
  int level_labels = 0;
};

// Slot 0 keeps the fixture's round plan; slot 1 gets another shape centred at x 300. The distance
// from the axis at 383.5 lets the tests tell by x alone which plan a vertical line belongs to.
SharedState TwoPlans(int side_view) {
  SharedState s = testing::OverlayState(1);
  s.shell.SideView = static_cast<int16_t>(side_view);
  PlanRecord& p = s.plan;
  p.ShapeType[1] = 2;
  p.Diameter[1] = 400;
  p.AspectRatio[1] = 1.8;
  p.BottomAngle[1] = 41;
  p.TopAngle[1] = 34;
  p.CrownHeight[1] = 14;
  p.Girdle[1] = 3;
  p.SideX[1] = 300;
  p.SideY[1] = 320;
  p.TopX[1] = 300;
  p.TopY[1] = 250;
  p.BaseRow[1] = 517.5;
  s.planning.GirdleLevelY = 420;
  s.planning.TopLevelY = 210;
  return s;
}

// Index of the first segment from `from` on in the colour.
size_t FirstIn(const RecordingCanvas& c, int colour, size_t from = 0) {
  // Returns the segment count when the colour does not occur, so callers compare the result with
  // size() and must not index with it unchecked.
  for (size_t i = from; i < c.segments.size(); ++i)
    if (c.segments[i].colour == colour) return i;
  return c.segments.size();
}

TEST(OverlayEntry, OrderAndColoursWithTheSecondPlan) {
  for (const int view : {1, 0}) {
    SharedState s = TwoPlans(view);
    s.shell.settings.ShowLevelLines = 1;
    s.shell.ShowOtherPlan = 1;
    // Set to 1 only so that the check at the end can show the overlay leaves it at 0.
    s.planning.GradingBasis = 1;
    RecordingCanvas c;
    Host host;
    DrawPlanOverlay(s, c, host, 1);
    const auto& segs = c.segments;
    ASSERT_GT(segs.size(), 10u);
    // Level lines first, dotted, in the outline colour, x 150..700.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(segs[i].colour, 11);
      EXPECT_EQ(segs[i].style, 2);
      EXPECT_EQ(segs[i].x1, 150);
      EXPECT_EQ(segs[i].x2, 700);
    }
    // The side view has one more segment, the plan's axis, ahead of Plan-2, so Plan-2 starts at
    // index 3 there and at index 2 in the top view.
    size_t next = 2;
    if (view == 1) {
      EXPECT_EQ(segs[2].colour, 6) << "the plan's vertical axis";
      EXPECT_EQ(segs[2].x1, 383.5);
      EXPECT_EQ(segs[2].y2, 575);
      next = 3;
    }
    EXPECT_EQ(segs[next].colour, 9) << "Plan-2 first, in the second colour";
    EXPECT_EQ(segs[next].style, 0);
    const size_t second = FirstIn(c, 10);
    EXPECT_LT(second, segs.size()) << "then the current plan";
    EXPECT_EQ(FirstIn(c, 9, second), segs.size()) << "no Plan-2 line after it";
    // The request for the second plan is used up by one drawing, and the current plan is still
    // slot 0 although slot 1 was drawn too.
    EXPECT_EQ(s.shell.ShowOtherPlan, 0);
    EXPECT_EQ(s.CurrentPlan, 0);
    EXPECT_EQ(s.planning.GradingBasis, 0);
  }
}

TEST(OverlayEntry, WithoutPlanColoursEverythingIsLightMagenta) {
  for (const int view : {1, 0}) {
    SharedState s = TwoPlans(view);
    s.shell.settings.ShowLevelLines = 1;
    s.shell.ShowOtherPlan = 1;
    RecordingCanvas c;
    Host host;
    // The last argument 0 turns the plan colours off. Level lines, axis and both plans must then
    // share colour 13, whatever the settings hold.
    DrawPlanOverlay(s, c, host, 0);
    for (const Segment& seg : c.segments) ASSERT_EQ(seg.colour, 13) << view;
  }
}

TEST(OverlayEntry, SecondPlanCurrentIsDrawnTwice) {
  SharedState s = TwoPlans(1);
  // With slot 1 current, the second plan and the current plan are the same one: it is drawn first
  // in colour 9, then over it in colour 10.
  s.CurrentPlan = 1;
  s.shell.ShowOtherPlan = 1;
  RecordingCanvas c;
  Host host;
  DrawPlanOverlay(s, c, host, 1);
  // Both drawings start with the axis cross at the side axis.
  int crosses = 0;
  // 373.5 and 287.5 are exact in binary, so comparing with == is reliable here. Each match adds 1
  // to the count.
  for (const Segment& seg : c.segments) crosses += seg.x1 == 383.5 - 10 && seg.y1 == 287.5;
  EXPECT_EQ(crosses, 2);
  EXPECT_LT(FirstIn(c, 9), FirstIn(c, 10));
  EXPECT_EQ(s.CurrentPlan, 1);
}

TEST(OverlayEntry, BrutingVariantForTheCurrentPlanOnly) {
  struct Case {
    int fancy_bruter, bruting_mode;
    bool current_bruting, second_bruting;
  };
  // FancyBruter turns the variant on, and BrutingMode 1 extends it to the second plan. With
  // FancyBruter 0 the mode has no effect.
  const Case cases[] = {{1, 0, true, false}, {1, 1, true, true}, {0, 1, false, false}};
  for (const Case& k : cases) {
    SharedState s = TwoPlans(1);
    s.shell.settings.FancyBruter = static_cast<int16_t>(k.fancy_bruter);
    s.machine.BrutingMode = static_cast<int16_t>(k.bruting_mode);
    s.shell.ShowOtherPlan = 1;
    RecordingCanvas c;
    Host host;
    DrawPlanOverlay(s, c, host, 1);
    // The bruting twin ends with the plan's axis down to the window's height.
    auto brutingAxis = [&](double x) {
      // Ending at 560 is what sets this line apart from the ordinary axis, which runs to 575.
      for (const Segment& seg : c.segments)
        if (seg.x1 == x && seg.x2 == x && seg.y1 == 0 && seg.y2 == 560) return true;
      return false;
    };
    EXPECT_EQ(brutingAxis(383.5), k.current_bruting) << k.fancy_bruter << k.bruting_mode;
    EXPECT_EQ(brutingAxis(300), k.second_bruting) << k.fancy_bruter << k.bruting_mode;
  }
}

TEST(OverlayGuides, ExtensionsContinueTheProfileLines) {
  struct Case {
    int style;
    int extensions;
  };
  const Case cases[] = {{3, 2}, {4, 2}, {5, 4}, {1, 0}, {0, 0}};
  for (const Case& k : cases) {
    SharedState s = TwoPlans(1);
    s.plan.RotationZ[0] = 8;
    s.plan.TopX[0] = s.plan.SideX[0];
    // The profile has to be built before DrawGuides, because the extensions start from the points
    // it stores.
    BuildRoundProfile(s);
    s.shell.settings.GuideStyle = static_cast<int16_t>(k.style);
    RecordingCanvas c;
    Host host;
    DrawGuides(s, c, host);
    // The points lie in one flat array, x and y in turn, so point i is at 2 * i and 2 * i + 1.
    const auto& pp = s.planning.ProfilePoints;
    auto P = [&](int i) { return std::pair{pp[2 * i], pp[2 * i + 1]}; };
    // Each pair gives the profile point the line passes through and the point it starts from.
    // Point 1 is shared by the first two pairs: it is the culet, with the girdle ends 0 and 2 on
    // either side.
    const std::pair<int, int> lines[] = {{1, 0}, {1, 2}, {5, 6}, {4, 3}};
    int found = 0;
    for (const Segment& seg : c.segments) {
      // An extension is recognised by its end on row 575, the bottom of the picture; other guides
      // are passed over.
      if (seg.y2 != 575) continue;
      for (const auto& [through, from] : lines) {
        const auto [fx, fy] = P(from);
        const auto [tx, ty] = P(through);
        // Exact comparison works because the guide starts at the stored profile point itself.
        if (seg.x1 != fx || seg.y1 != fy) continue;
        // Collinear with the two profile points.
        EXPECT_NEAR((seg.x2 - tx) * (fy - ty) - (seg.y2 - ty) * (fx - tx), 0, 1e-6) << k.style;
        ++found;
      }
    }
    EXPECT_EQ(found, k.extensions) << "style " << k.style;
  }
  // A girdle end level with the culet gives no pavilion line on its side.
  SharedState s = TwoPlans(1);
  s.plan.TopX[0] = s.plan.SideX[0];
  BuildRoundProfile(s);
  // Gives point 0 the same y as point 1. The line through them is then level and can never reach
  // row 575, so only the extension from point 2 remains.
  s.planning.ProfilePoints[1] = s.planning.ProfilePoints[3];
  s.shell.settings.GuideStyle = 3;
  RecordingCanvas c;
  Host host;
  DrawGuides(s, c, host);
  int toBottom = 0;
  for (const Segment& seg : c.segments) toBottom += seg.y2 == 575;
  EXPECT_EQ(toBottom, 1);
}

TEST(OverlayGuides, SideViewCrossesBaseAndLevelLinesPlanNumber) {
  SharedState s = TwoPlans(1);
  s.shell.settings.GuideStyle = 6;
  s.shell.settings.BaseRowStyle = 3;
  s.shell.settings.ShowLevelLines = 1;
  // At 100 units per mm, a focus of 1000 moves the cross 100 units left of the axis and a height
  // of -500 moves it 50 units down, since y grows downwards.
  s.machine.HeadFocus = 1000;   // micrometres: 0.1 mm x 100 units
  s.machine.HeadHeight = -500;
  RecordingCanvas c;
  Host host;
  DrawGuides(s, c, host);
  const auto& segs = c.segments;
  // The checks below index by drawing order: 0 is part of the laser cross, 4 the base line, 5 the
  // first level line. An added guide shifts the later ones, so the count is asserted first.
  ASSERT_EQ(segs.size(), 7u);
  // Laser cross in yellow about the head's point.
  EXPECT_EQ(segs[0].colour, 14);
  EXPECT_EQ((segs[0].x1 + segs[0].x2) / 2, 383.5 - 100);
  EXPECT_EQ((segs[0].y1 + segs[0].y2) / 2, 287.5 + 50);
  // Base line: 2 x CaptureHeight long through (CaptureHeight, BaseRow).
  EXPECT_NEAR(segs[4].x1, 0, 1e-9);
  // The line is 1150 long and runs past the picture's 767 columns; the canvas records it
  // unclipped.
  EXPECT_NEAR(segs[4].x2, 2 * 575, 1e-9);
  EXPECT_NEAR(segs[4].y1, 517.5, 1e-9);
  EXPECT_EQ(segs[4].style, 3);
  EXPECT_EQ(segs[4].colour, 11);
  // Level lines across the capture window, dotted.
  EXPECT_EQ(segs[5].x1, 0);
  EXPECT_EQ(segs[5].x2, 767);
  EXPECT_EQ(segs[5].style, 2);
  EXPECT_EQ(host.level_labels, 1);
  // The plan number printed from the dot above the girdle.
  ASSERT_EQ(c.points.size(), 1u);
  EXPECT_EQ(c.points[0].x, 383.5);
  EXPECT_EQ(c.points[0].y, 285);
  ASSERT_EQ(c.texts.size(), 1u);
  EXPECT_EQ(c.texts[0].text, " 1 ");
  // The text has the dot's coordinates because it is printed at the pen position, which the dot
  // has just set.
  EXPECT_EQ(c.texts[0].x, 383.5);
  EXPECT_EQ(c.texts[0].y, 285);
  // Left dashed in the outline colour.
  EXPECT_EQ(c.DrawStyle(), 1);
  EXPECT_EQ(c.Colour(), 11);

  // Editing the base line draws it solid; report pictures get no number.
  s.shell.EditMode = 10;
  s.reports.PrintPictureMode = 1;
  RecordingCanvas e;
  DrawGuides(s, e, host);
  EXPECT_EQ(e.segments[4].style, 0);
  EXPECT_TRUE(e.texts.empty());
  EXPECT_EQ(e.points.size(), 1u);
}

TEST(OverlayGuides, TopViewNumberAtThePenThenTheCross) {
  SharedState s = TwoPlans(0);
  s.CurrentPlan = 1;
  s.shell.settings.GuideStyle = 1;
  RecordingCanvas c;
  // The top view sets no dot before the number, so the number lands wherever the pen was left.
  // This line puts the pen at a known place, (123, 45), and also counts as segment 0.
  c.Line(10, 20, 123, 45);  // where the last drawing ended
  Host host;
  DrawGuides(s, c, host);
  ASSERT_EQ(c.texts.size(), 1u);
  EXPECT_EQ(c.texts[0].text, " 2 ");
  EXPECT_EQ(c.texts[0].x, 123);
  EXPECT_EQ(c.texts[0].y, 45);
  EXPECT_EQ(c.texts[0].after_segments, 1u) << "before the axis cross";
  // The line drawn above, two for the axis cross and two for the plan's axis lines.
  ASSERT_EQ(c.segments.size(), 5u);
  EXPECT_EQ(c.segments[1].x1, 383.5);
  EXPECT_EQ(c.segments[1].y1, 287.5 - 10);
  // Axis lines through the plan's top-view centre.
  EXPECT_EQ(c.segments[3].x1, 300);
  EXPECT_EQ(c.segments[4].y1, 250);
  EXPECT_EQ(c.segments[4].x2, 767);
}

TEST(OverlayGuides, MarkLineInMachineMode) {
  SharedState s = TwoPlans(1);
  s.shell.EditMode = 100;
  // Four values in the order x1, y1, x2, y2; the colour expected is the second plan's 9.
  s.planning.MarkLine = {10, 20, 30, 40};
  RecordingCanvas c;
  Host host;
  DrawGuides(s, c, host);
  ASSERT_FALSE(c.segments.empty());
  const Segment& m = c.segments[0];
  EXPECT_EQ(m.colour, 9);
  EXPECT_EQ(m.x1, 10);
  EXPECT_EQ(m.y2, 40);
  EXPECT_EQ(c.Colour(), 11) << "the line's colour does not stay";
}

// A silhouette: rows 300..510 of a box 200 wide, the top row 300.
void BoxSilhouette(SharedState& s) {
  // Both ends are included, which makes 211 rows, with edges 100 units either side of the axis at
  // 383.5.
  for (int r = 300; r <= 510; ++r) {
    s.acq.LeftEdgeX[r] = 283.5;
    s.acq.RightEdgeX[r] = 483.5;
  }
  // The outline runs from the start row up to this row, so it sets how many rows are drawn.
  s.acq.ProfileLandmarks[49] = 300;
  s.acq.TopProfileStartX = 290;
  s.acq.ColumnTopRow[290] = 301;
}

TEST(OverlayGuides, ScannedOutlineAndItsReducedCopy) {
  struct Case {
    int second_colour, reduced_colour;
  };
  const Case cases[] = {{9, 5}, {2, 2}};  // 2 has no darker partner
  for (const Case& k : cases) {
    SharedState s = TwoPlans(1);
    BoxSilhouette(s);
    s.shell.settings.DrawScannedRows = 1;
    s.shell.settings.SecondPlanColour = static_cast<int16_t>(k.second_colour);
    s.shell.settings.ReducedDiameterPercent = 50;
    s.shell.calibration.TableOffsetRows = 7;
    s.plan.BaseRow[0] = 517.5;
    RecordingCanvas c;
    Host host;
    DrawGuides(s, c, host);
    size_t outline = 0, reduced = 0;
    for (const Segment& seg : c.segments) {
      // When the reduced copy has the outline's own colour, its lines cannot be told apart and are
      // counted here as well; the expected total allows for that.
      outline += seg.colour == k.second_colour && seg.style == 0;
      if (seg.colour == k.reduced_colour && seg.colour != k.second_colour) ++reduced;
    }
    // 517.5 - 7 is 510.5, which rounds to the even 510, the last row the box fills. Rounding up
    // would start at row 511, which has no edges set.
    const int start = 510;  // 517.5 - 7 rounded half to even
    const int rows = start - 300 + 1;
    // Across the start row, up the left, two across the top, down the right,
    // the upright end; the reduced copy's lines between its rows.
    const int reducedLines = start - 300;
    const bool shared = k.reduced_colour == k.second_colour;
    // With 211 rows this is 1 + 211 + 2 + 211 + 1 = 426 lines, plus the 210 reduced lines when
    // both share a colour, 636 in all.
    EXPECT_EQ(outline, static_cast<size_t>(1 + rows + 2 + rows + 1 + (shared ? reducedLines : 0)));
    if (!shared) {
      EXPECT_EQ(reduced, static_cast<size_t>(reducedLines));
    }
    // The reduced left edge: twice as far from the axis.
    ASSERT_EQ(c.points.size(), 3u);
    EXPECT_EQ(c.points[1].colour, 2);
    // The left edge lies 100 units from the axis; at 50 % the distance is divided by 0.5, so the
    // point is at 183.5.
    EXPECT_EQ(c.points[2].x, 383.5 - 100 * 2);
    EXPECT_EQ(c.points[2].colour, k.reduced_colour);
    EXPECT_EQ(c.DrawStyle(), 0);
  }
}

TEST(OverlayGuides, ScannedRowsOutsideTheTablesDrawNothing) {
  SharedState s = TwoPlans(1);
  BoxSilhouette(s);
  s.shell.settings.DrawScannedRows = 1;
  s.plan.BaseRow[0] = 2100;  // the start row lies below the edge tables
  // Must follow BoxSilhouette, which sets the top row to 300. The range asked for is now 2040 up
  // to a start row beyond 2047, so only its first eight rows are in the tables.
  s.acq.ProfileLandmarks[49] = 2040;
  RecordingCanvas c;
  Host host;
  DrawGuides(s, c, host);
  int outline = 0;
  for (const Segment& seg : c.segments) {
    if (seg.colour != 9) continue;
    ++outline;
    for (const double y : {seg.y1, seg.y2}) {
      EXPECT_GE(y, 2040);
      EXPECT_LT(y, 2048) << "only rows inside the tables";
    }
  }
  // Without this the loop would also pass if no outline were drawn at all.
  EXPECT_GT(outline, 0);
}

TEST(OverlayRedraw, ClearsThenGuidesThenPlansWhileOldGraphIsOn) {
  for (const int newGraphOnly : {1, 0}) {
    SharedState s = TwoPlans(1);
    s.shell.NewGraphOnly = static_cast<int16_t>(newGraphOnly);
    RecordingCanvas c;
    // Something already on the canvas before the redraw.
    c.Line(1, 1, 2, 2);
    Host host;
    RedrawPlans3D(s, c, host);
    EXPECT_EQ(c.clears, 1);
    // Each pass of the guides prints one plan number, so the number of texts counts the passes:
    // one with NewGraphOnly on, two with it off.
    EXPECT_EQ(c.texts.size(), newGraphOnly ? 1u : 2u) << "the guides once or twice";
    // Colour 10 belongs to the current plan alone in this state, so finding it means that the
    // plans were drawn.
    EXPECT_EQ(FirstIn(c, 10) < c.segments.size(), newGraphOnly == 0);
  }
}

// The raster picture within a pixel of the segments rasterised here.
TEST(OverlayRaster, PictureMatchesTheSegmentsWithinAPixel) {
  for (const int view : {1, 0}) {
    SharedState base = TwoPlans(view);
    base.plan.RotationZ[0] = 6;
    base.plan.ShapeType[0] = view == 1 ? 1 : 3;
    base.plan.AspectRatio[0] = view == 1 ? 1 : 1.6;
    base.shell.ShowOtherPlan = 1;
    base.shell.settings.ShowLevelLines = 1;
    // Two copies, because a drawing clears ShowOtherPlan; a second drawing from the same state
    // would lack Plan-2 and the pictures could not match.
    SharedState a = base, b = base;
    Host host;
    RecordingCanvas rec;
    DrawPlanOverlay(a, rec, host, 1);
    raster::PictureBox box(767, 575);
    // In pixel scale the recorded coordinates can be compared with pixel positions directly.
    box.SetScaleMode(raster::ScaleMode::Pixel);
    RasterCanvas canvas(box);
    DrawPlanOverlay(b, canvas, host, 1);

    const raster::Image& img = box.Drawing();
    const raster::Colour white = vb::QBColor(15);
    // Two sets for two directions. Each drawn pixel must lie near some segment of any style, but
    // only solid lines can demand pixels, since dotted and dashed ones have gaps.
    std::set<std::pair<int, int>> expected, solidExpected;
    for (const Segment& seg : rec.segments) {
      // About four samples per pixel of length, so no pixel along the line is skipped: a length of
      // 10 gives 41 steps. The added 1 keeps n above zero for a segment of no length, where t
      // would divide by it.
      const int n = static_cast<int>(std::ceil(seg.Length() * 4)) + 1;
      for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const std::pair<int, int> px{static_cast<int>(std::lround(seg.x1 + t * (seg.x2 - seg.x1))),
                                     static_cast<int>(std::lround(seg.y1 + t * (seg.y2 - seg.y1)))};
        expected.insert(px);
        // The picture leaves out a line's last pixel.
        if (seg.style == 0 && t < 1 - 1.5 / std::max(1.0, seg.Length())) solidExpected.insert(px);
      }
    }
    // Accepts the pixel itself or one of its eight neighbours, which absorbs differences in
    // rounding between the two rasterisations.
    auto near = [](const std::set<std::pair<int, int>>& set, int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (set.count({x + dx, y + dy})) return true;
      return false;
    };
    int drawn = 0;
    for (int y = 0; y < img.Height(); ++y) {
      for (int x = 0; x < img.Width(); ++x) {
        if (static_cast<raster::Colour>(img.GetPixel(x, y)) == white) continue;
        ++drawn;
        ASSERT_TRUE(near(expected, x, y)) << "stray pixel " << x << "," << y << " view " << view;
      }
    }
    // The reverse check needs the drawn pixels as a set, so that near can search it in the same
    // way.
    std::set<std::pair<int, int>> drawnSet;
    for (int y = 0; y < img.Height(); ++y)
      for (int x = 0; x < img.Width(); ++x)
        if (static_cast<raster::Colour>(img.GetPixel(x, y)) != white) drawnSet.insert({x, y});
    for (const auto& [x, y] : solidExpected) {
      // Segments may run beyond the picture, where no pixel can be expected.
      if (x < 0 || y < 0 || x >= 767 || y >= 575) continue;
      ASSERT_TRUE(near(drawnSet, x, y)) << "missing pixel " << x << "," << y << " view " << view;
    }
    // A blank picture would pass the stray pixel check, so a minimum amount of drawing is required
    // as well.
    EXPECT_GT(drawn, 1000);
  }
}

}  // namespace
}  // namespace dorva

namespace dorva {
namespace {

TEST(OverlayCanvasSeam, NonFiniteSegmentsAreSkippedAndThePenStays) {
  RecordingCanvas c;
  c.Line(1, 2, 3, 4);
  // A single NaN or infinite coordinate drops the whole segment, and the pen stays at (3, 4).
  c.Line(3, 4, std::nan(""), 5);
  c.Line(INFINITY, 0, 1, 1);
  c.LineTo(7, 8);
  c.Point(std::nan(""), 1);
  ASSERT_EQ(c.segments.size(), 2u);
  // Had the infinite line moved the pen, this segment would start at 1, that line's end.
  EXPECT_EQ(c.segments[1].x1, 3) << "on from the last drawn end";
  EXPECT_TRUE(c.points.empty());
  // Style 9 and colour 16 are out of range and become 0; neither is kept nor cut to the highest
  // valid value.
  c.SetDrawStyle(9);
  c.SetColour(16);
  EXPECT_EQ(c.DrawStyle(), 0);
  EXPECT_EQ(c.Colour(), 0);
}

}  // namespace
}  // namespace dorva
