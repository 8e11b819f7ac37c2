// Elliptical arcs: every chord end on its (turned) ellipse, exact ends, the
// shifted start and end, the single chord of a reversed range, the points
// recorded at multiples of 45 degrees.
#include "planning/overlay/arcs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "planning/overlay/overlay_fixture.h"
#include "planning/overlay/recording_canvas.h"

namespace dorva {
namespace {

using testing::kDeg;

// Where (x, y) lies on the ellipse (b along x, a along y) turned by turn
// degrees about (cx, cy): 1 on the curve.
double EllipseLevel(double x, double y, double cx, double cy, double a, double b, double turn) {
  const double c = std::cos(turn * kDeg), s = std::sin(turn * kDeg);
  const double dx = x - cx, dy = y - cy;
  const double px = dx * c - dy * s, py = dx * s + dy * c;  // undo the turn
  return std::hypot(px / b, py / a);
}

TEST(ArcDraw, QuarterFromTheLeftToTheTop) {
  SharedState s = testing::OverlayState();
  testing::RecordingCanvas c;
  double start = 0, end = 90;
  DrawArc(s, c, 100, 100, start, end, 20, 40);
  EXPECT_EQ(start, 180);
  EXPECT_EQ(end, 270);
  ASSERT_FALSE(c.segments.empty());
  EXPECT_NEAR(c.segments.front().x1, 60, 1e-12);
  EXPECT_NEAR(c.segments.front().y1, 100, 1e-12);
  EXPECT_NEAR(c.segments.back().x2, 100, 1e-12);
  EXPECT_NEAR(c.segments.back().y2, 80, 1e-12);
  // Chords join: each starts where the last ended.
  for (size_t i = 1; i < c.segments.size(); ++i) {
    EXPECT_DOUBLE_EQ(c.segments[i].x1, c.segments[i - 1].x2);
    EXPECT_DOUBLE_EQ(c.segments[i].y1, c.segments[i - 1].y2);
  }
  for (const auto& seg : c.segments) EXPECT_NEAR(EllipseLevel(seg.x2, seg.y2, 100, 100, 20, 40, 0), 1, 1e-9);
  // The loop stops at 261 degrees: a 9-degree closing chord.
  EXPECT_GT(c.segments.back().Length(), 1);
}

TEST(ArcDraw, ReversedRangeIsOneChord) {
  SharedState s = testing::OverlayState();
  testing::RecordingCanvas c;
  double start = 60, end = 10;
  DrawArc(s, c, 0, 0, start, end, 10, 10);
  ASSERT_EQ(c.segments.size(), 1u);
  EXPECT_NEAR(c.segments[0].x1, 10 * std::cos(240 * kDeg), 1e-12);
  EXPECT_NEAR(c.segments[0].x2, 10 * std::cos(190 * kDeg), 1e-12);
  EXPECT_NEAR(c.segments[0].y2, 10 * std::sin(190 * kDeg), 1e-12);
}

TEST(ArcDraw, RangeOffTheStepEndsWithAShortChord) {
  SharedState s = testing::OverlayState();
  testing::RecordingCanvas c;
  double start = 0, end = 40;
  DrawArc(s, c, 0, 0, start, end, 10, 10);
  // 180, 189, ..., 216 as loop points (the first chord of none), then to 220.
  ASSERT_EQ(c.segments.size(), 6u);
  EXPECT_NEAR(c.segments.back().Length(), 2 * 10 * std::sin(2 * kDeg), 1e-9);
  EXPECT_NEAR(c.segments.back().x2, 10 * std::cos(220 * kDeg), 1e-12);
}

TEST(ArcRotated, VerticesOnTheTurnedEllipse) {
  struct Case {
    double start, end, a, b, turn;
  };
  const Case cases[] = {{0, 360, 30, 80, 0}, {0, 360, 30, 80, 25}, {-45, 200, 12, 40, -70}, {10, 100, 50, 50, 33}};
  for (const Case& k : cases) {
    SharedState s = testing::OverlayState();
    testing::RecordingCanvas c;
    double start = k.start, end = k.end;
    DrawRotatedArc(s, c, 300, 200, start, end, k.a, k.b, k.turn, 0);
    EXPECT_EQ(start, k.start + 180);
    for (const auto& seg : c.segments) {
      EXPECT_NEAR(EllipseLevel(seg.x1, seg.y1, 300, 200, k.a, k.b, k.turn), 1, 1e-9);
      EXPECT_NEAR(EllipseLevel(seg.x2, seg.y2, 300, 200, k.a, k.b, k.turn), 1, 1e-9);
    }
    // Exact end: the point of end + 180 turned.
    const double t = (k.end + 180) * kDeg, tr = k.turn * kDeg;
    const double px = k.b * std::cos(t), py = k.a * std::sin(t);
    EXPECT_NEAR(c.segments.back().x2, 300 + px * std::cos(tr) + py * std::sin(tr), 1e-9);
    EXPECT_NEAR(c.segments.back().y2, 200 - px * std::sin(tr) + py * std::cos(tr), 1e-9);
  }
}

TEST(ArcRotated, NoTurnDrawsWhatDrawArcDraws) {
  SharedState s = testing::OverlayState();
  testing::RecordingCanvas a, b;
  double s1 = 15, e1 = 250, s2 = 15, e2 = 250;
  DrawArc(s, a, 50, 60, s1, e1, 7, 19);
  DrawRotatedArc(s, b, 50, 60, s2, e2, 7, 19, 0, 0);
  ASSERT_EQ(a.segments.size(), b.segments.size());
  for (size_t i = 0; i < a.segments.size(); ++i) {
    EXPECT_NEAR(a.segments[i].x2, b.segments[i].x2, 1e-12);
    EXPECT_NEAR(a.segments[i].y2, b.segments[i].y2, 1e-12);
  }
}

TEST(ArcRotated, RecordsTheFortyFiveDegreePoints) {
  struct Case {
    double start, end;
    size_t recorded;
  };
  // A full turn keeps nine (both ends of the long axis twice); two turns 17.
  const Case cases[] = {{0, 360, 9}, {0, 720, 17}, {0, 90, 2}, {10, 100, 0}};
  for (const Case& k : cases) {
    SharedState s = testing::OverlayState();
    s.planning.ArcPointX.assign(3, -1);  // a previous recording is replaced
    testing::RecordingCanvas c;
    double start = k.start, end = k.end;
    DrawRotatedArc(s, c, 0, 0, start, end, 10, 20, 30, 1);
    ASSERT_EQ(s.planning.ArcPointX.size(), k.recorded) << k.start << ".." << k.end;
    ASSERT_EQ(s.planning.ArcPointY.size(), k.recorded);
  }
  SharedState s = testing::OverlayState();
  testing::RecordingCanvas c;
  double start = 0, end = 360;
  DrawRotatedArc(s, c, 0, 0, start, end, 10, 20, 30, 1);
  const auto& X = s.planning.ArcPointX;
  const auto& Y = s.planning.ArcPointY;
  for (int i = 0; i < 9; ++i) {
    const double t = (180 + 45 * i) * kDeg, tr = 30 * kDeg;
    const double px = 20 * std::cos(t), py = 10 * std::sin(t);
    EXPECT_NEAR(X[i], px * std::cos(tr) + py * std::sin(tr), 1e-9) << i;
    EXPECT_NEAR(Y[i], -px * std::sin(tr) + py * std::cos(tr), 1e-9) << i;
  }
  EXPECT_NEAR(X[0], X[8], 1e-9);
  EXPECT_NEAR(X[4], -X[0], 1e-9);
}

}  // namespace
}  // namespace dorva
