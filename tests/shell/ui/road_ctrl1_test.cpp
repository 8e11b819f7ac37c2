// The one-key road: on a fresh station with the simulated bench, a real
// Ctrl+1 on the main picture captures the turn, builds the rough, fits the
// plan's cut and writes it back into the plan; the status line shows each
// stage. Offscreen, and on xcb with a screenshot when a display is there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "fitting/fit/fit_test_support.h"
#include "fitting/window/fitting_core.h"
#include "platform/bench/stone_model.h"
#include "shell/commands/key_tables.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/road_fixture.h"
#include "shell/ui/station_fixture.h"
#include "support/screenshot.h"

namespace dorva::shell::test {
namespace {

// The captions the road must show, in this order, among what the fitting
// window shows between them.
std::vector<std::string> RoadCaptions(const SharedState& s) {
  std::vector<std::string> c = {kCapturingImages, kMapping3D, " Now.... Creating 3D Object ... ",
                                " .... Finding Quick Fit ... "};
  const bool straight = s.shell.settings.StraightFit != 0;
  switch (s.shell.settings.Map3dFitMethod) {
    case 0: c.push_back(straight ? kStraightBestFit : kQuickTiltedFit); break;
    case 1: c.push_back(kParametersFit); break;
    case 2: c.push_back(k360Fit); break;
    case 3: c.push_back(k360CuttingsFit); break;
    default: break;
  }
  c.push_back(kOver);
  return c;
}

bool InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
  size_t i = 0;
  for (const std::string& s : seen)
    if (i < wanted.size() && s == wanted[i]) ++i;
  return i == wanted.size();
}

std::string Joined(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += "[" + s + "] ";
  return out;
}

// The girdle diameter of the plan in mm.
double GirdleMm(const SharedState& s) {
  const size_t cur = static_cast<size_t>(s.CurrentPlan);
  return (s.plan.Diameter[cur] - 3 - s.shell.settings.SizeAllowance) / s.shell.calibration.PixelsPerMm;
}

// How far a point (mm) lies outside the closed stone, 0 inside: inside
// when rays along three directions cross the surface an odd number of
// times (a ray that grazes an edge is outvoted), else the distance to the
// nearest face's plane.
double OutsideStone(const bench::StoneModel& m, const bench::Vec3& p) {
  auto sub = [](bench::Vec3 a, bench::Vec3 b) { return bench::Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; };
  auto dot = [](bench::Vec3 a, bench::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  auto cross = [](bench::Vec3 a, bench::Vec3 b) {
    return bench::Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  const bench::Vec3 rays[] = {{0.31, 0.17, 0.93}, {-0.52, 0.71, 0.47}, {0.66, -0.43, -0.61}};
  int votes = 0;
  double nearest = 1e9;
  for (const auto& tri : m.triangles) {
    const bench::Vec3 a = m.vertices[static_cast<size_t>(tri[0])], b = m.vertices[static_cast<size_t>(tri[1])],
                      c = m.vertices[static_cast<size_t>(tri[2])];
    const bench::Vec3 n = cross(sub(b, a), sub(c, a));
    const double len = std::sqrt(dot(n, n));
    if (len > 0) nearest = std::min(nearest, std::fabs(dot(n, sub(p, a))) / len);
  }
  for (const bench::Vec3& d : rays) {
    int crossings = 0;
    for (const auto& tri : m.triangles) {
      const bench::Vec3 a = m.vertices[static_cast<size_t>(tri[0])], b = m.vertices[static_cast<size_t>(tri[1])],
                        c = m.vertices[static_cast<size_t>(tri[2])];
      const bench::Vec3 e1 = sub(b, a), e2 = sub(c, a), h = cross(d, e2);
      const double det = dot(e1, h);
      if (std::fabs(det) < 1e-12) continue;
      const bench::Vec3 s = sub(p, a);
      const double u = dot(s, h) / det;
      const bench::Vec3 q = cross(s, e1);
      const double v = dot(d, q) / det;
      const double w = dot(e2, q) / det;
      if (u >= 0 && v >= 0 && u + v <= 1 && w > 0) ++crossings;
    }
    if (crossings % 2 == 1) ++votes;
  }
  return votes >= 2 ? 0 : nearest;
}

// The F-key of the cut (F1 the brilliant, with its first standard), then
// Ctrl+1, with what every road must show.
void DriveTheRoad(Road& r, int16_t cut = 1) {
  ASSERT_TRUE(r.started);
  ASSERT_TRUE(r.st.failures.empty()) << r.st.failures.front();
  SharedState& s = r.s();
  ASSERT_EQ(s.shell.settings.Mapping3DOff, 0);
  r.ChooseCut(cut);
  const size_t cur = static_cast<size_t>(s.CurrentPlan);
  ASSERT_EQ(s.plan.ShapeType[cur], cut);
  const double bottom = s.plan.BottomAngle[cur];
  const float top = s.plan.TopAngle[cur];
  r.Ctrl1();
  EXPECT_TRUE(r.st.failures.empty()) << r.st.failures.front();
  EXPECT_TRUE(r.st.op.shown().empty()) << r.st.op.shown().front().text;
  EXPECT_TRUE(InOrder(r.captions, RoadCaptions(s))) << Joined(r.captions);
  ASSERT_FALSE(r.captions.empty());
  EXPECT_EQ(r.captions.back(), kOver);
  EXPECT_FALSE(r.status_shown);
  EXPECT_FALSE(r.main1().Label2(0).isVisible());
  EXPECT_FALSE(r.main1().ProgressBar1->isVisible());
  ASSERT_TRUE(r.fit().CurrentRough());
  EXPECT_TRUE(s.shell.FitFinished);
  EXPECT_EQ(s.shell.AbortRequest, 0);
  EXPECT_GE(r.fit().Results().lstresults().ListCount(), 2);  // the quick fit's and the method's
  EXPECT_EQ(s.shell.LongRunDepth, 0);
  ASSERT_TRUE(r.fit().CurrentShape());
  EXPECT_EQ(r.fit().CurrentShape()->ShapeType(), cut);
  if (s.shell.settings.Map3dFitMethod == 0) {
    // The method-0 fits move and turn the cut; its cut and angles stay.
    EXPECT_EQ(s.plan.ShapeType[cur], cut);
    EXPECT_NEAR(s.plan.BottomAngle[cur], bottom, 1e-5);
    EXPECT_NEAR(s.plan.TopAngle[cur], top, 1e-5);
  }
}

// The fitted girdle over the stone's own diameter, from the road on a
// brilliant stone.
double RoadOnABrilliant(const std::string& stone, bool screenshot) {
  Road r(stone);
  DriveTheRoad(r);
  if (::testing::Test::HasFatalFailure()) return 0;
  SharedState& s = r.s();
  const double truth = 2 * bench::MaxRadius(r.st.ws->devices().bench().setup().stone);
  const double ratio = GirdleMm(s) / truth;
  std::printf("road_ctrl1 %s: fitted girdle %.4f mm, stone %.4f mm, ratio %.4f\n", stone.c_str(), GirdleMm(s), truth,
              ratio);
  if (screenshot) {
    QApplication::processEvents();
    EXPECT_TRUE(dorva::test::Screenshot(r.main1(), "main1-after-ctrl1"));
  }
  return ratio;
}

// The planner's own brilliant at the first standard: the cut can fill it,
// so the fit comes within what the whole-unit rough, the 5-unit plane step,
// the 0.01 size step and whole-unit shifts cost.
constexpr char kModelBrilliant[] = "stones/model-brilliant.obj";

TEST(road_ctrl1_offscreen, OneKeyCapturesBuildsFitsAndWritesThePlanBack) {
  const double ratio = RoadOnABrilliant(kModelBrilliant, false);
  EXPECT_LE(ratio, 1.01);
  EXPECT_GE(ratio, 0.96);
}

TEST(road_ctrl1_offscreen, AFacetedBrilliantHoldsTheModelSmaller) {
  // This stone's crown runs straight from its table to a round girdle and
  // its pavilion is a cone: the model's star points and culet ring stick
  // out of it unless the cut shrinks, to about 0.95 even in exact geometry.
  const double ratio = RoadOnABrilliant("stones/round-brilliant.obj", false);
  EXPECT_LE(ratio, 0.96);
  EXPECT_GE(ratio, 0.92);
}

double Volume(const bench::StoneModel& m) {
  double v = 0;
  for (const auto& tri : m.triangles) {
    const bench::Vec3 a = m.vertices[static_cast<size_t>(tri[0])], b = m.vertices[static_cast<size_t>(tri[1])],
                      c = m.vertices[static_cast<size_t>(tri[2])];
    v += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x)) / 6;
  }
  return v;
}

// How far a point (mm) lies outside what the 80 views of a series see of
// the stone: beyond the silhouette of its section at the point's height in
// any view (a view at angle a sees x cos a - y sin a; a dent no view looks
// into is filled), 0 inside.
double OutsideSeenStone(const bench::StoneModel& m, const bench::Vec3& p) {
  double lo = 1e300, hi = -1e300;
  for (const bench::Vec3& v : m.vertices) {
    lo = std::min(lo, v.z);
    hi = std::max(hi, v.z);
  }
  if (p.z <= lo || p.z >= hi) return std::max(lo - p.z, p.z - hi);
  std::vector<bench::Vec3> section;
  for (const auto& tri : m.triangles) {
    for (int i = 0; i < 3; ++i) {
      const bench::Vec3 a = m.vertices[static_cast<size_t>(tri[i])], b = m.vertices[static_cast<size_t>(tri[(i + 1) % 3])];
      if (a.z == p.z) section.push_back(a);
      if ((a.z - p.z) * (b.z - p.z) >= 0) continue;
      const double t = (p.z - a.z) / (b.z - a.z);
      section.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), p.z});
    }
  }
  double outside = 0;
  for (int k = 0; k < 80; ++k) {
    const double c = std::cos(4.5 * k * M_PI / 180), s = std::sin(4.5 * k * M_PI / 180);
    double from = 1e300, to = -1e300;
    for (const bench::Vec3& v : section) {
      from = std::min(from, v.x * c - v.y * s);
      to = std::max(to, v.x * c - v.y * s);
    }
    const double u = p.x * c - p.y * s;
    outside = std::max({outside, u - to, from - u});
  }
  return outside;
}

// What a fitted corner is held against: the stone itself, or the stone
// save what the silhouettes cannot see of it.
enum class Truth { kStone, kSeenStone };

struct RoughRoad {
  double yield = 0;       // the fitting window's: cut over rough
  double true_yield = 0;  // cut over the stone's own volume
  size_t polygons = 0;    // of the fitted cut's model
  double worst = 0;       // the corner furthest outside the stone, units
  double worst_outside_stone = 0;  // units, outside the stone itself
  double girdle_mm = 0;
  double rough_carats = 0;   // the stone record's rough weight
  double stone_carats = 0;   // the stone's own volume at diamond's 0.0176 ct per cubic mm
  std::vector<bench::Vec3> tested;  // the points the fitter tests, placed, in mm
};

// How far a fitted corner may lie outside the shipped rough, in units.
constexpr double kShippedRoughTolerance = 2;

// The road on a rough stone (the bench's own when stone_file is empty; a
// file the test writes into the station when stone_text is given). Every
// corner of the fitted cut must lie inside the stone to within the given
// picture units: the rough's outlines come from whole-column edges, clipped
// to every view's silhouette.
RoughRoad RoadOnARough(double tolerance_units, const std::string& stone_file, const std::string& stone_text = {},
                       int16_t cut_code = 1, Truth truth = Truth::kStone, const std::string& screenshot = {}) {
  Road r(stone_file, stone_text);
  DriveTheRoad(r, cut_code);
  if (::testing::Test::HasFatalFailure()) return {};
  if (!screenshot.empty()) {
    QApplication::processEvents();
    EXPECT_TRUE(dorva::test::Screenshot(r.main1(), screenshot));
  }
  const bench::StoneModel& stone = r.st.ws->devices().bench().setup().stone;
  EXPECT_FALSE(stone.triangles.empty());
  const fitting::clsPreDefObject& cut = *r.fit().CurrentShape();
  // The camera's own scale and plate, not the station's calibration of them.
  const bench::BenchGeometry& g = r.st.ws->devices().bench().setup().geometry;
  const double ppm = g.pixels_per_mm;
  // The tracer's row k is picture row k - 1, its height half the picture less k.
  const double plate = g.height / 2.0 - (g.base_row + 1);
  // Rough units are picture units: x along the picture at the turn's start,
  // z across it, y up from the plate (240 - 401 = -161: the plate lies at
  // the centre of picture row 400, tracer row 401).
  // Held against what the silhouettes see, a corner counts as outside only
  // where it leaves both the stone and the seen stone: only a concavity no
  // view looks into is let off.
  auto outside_of = [&](const bench::Vec3& mm) {
    const double off = OutsideStone(stone, mm);
    return (truth == Truth::kStone ? off : std::min(off, OutsideSeenStone(stone, mm))) * ppm;
  };
  int corners = 0, outside = 0, outside_larger = 0;
  double worst = 0, worst_in_stone = 0;
  for (const fitting::clsPolygon& facet : cut.Polygons()) {
    for (const fitting::PointRef& v : facet.POINTS()) {
      const fitting::clsPoint p = cut.TransformPoint(*v, false);
      const bench::Vec3 mm{p.X / ppm, p.z / ppm, (p.Y - plate) / ppm};
      ++corners;
      const double off = outside_of(mm);
      worst = std::max(worst, off);
      if (truth != Truth::kStone) worst_in_stone = std::max(worst_in_stone, OutsideStone(stone, mm) * ppm);
      if (off > tolerance_units) ++outside;
      // The same cut a quarter wider sticks out: the test can see it.
      if (outside_of({1.25 * mm.x, 1.25 * mm.y, mm.z}) > tolerance_units) ++outside_larger;
    }
  }
  if (truth == Truth::kStone) worst_in_stone = worst;
  EXPECT_GT(corners, 50);
  EXPECT_EQ(outside, 0) << "of " << corners << ", the worst " << worst << " units outside";
  EXPECT_GT(outside_larger, 0);
  RoughRoad out;
  out.yield = r.fit().LastYield;
  out.true_yield = cut.Volume() / Volume(stone);  // both in cubic mm
  out.polygons = cut.Polygons().size();
  out.worst = worst;
  out.worst_outside_stone = worst_in_stone;
  out.girdle_mm = GirdleMm(r.s());
  out.rough_carats = r.s().records.RoughWeight;
  out.stone_carats = Volume(stone) * 0.0176;
  // The fitter tests the skeleton points, or without them the corners.
  std::vector<fitting::PointRef> tested = cut.SkeletonPoints();
  if (tested.empty())
    for (const fitting::clsPolygon& facet : cut.Polygons()) tested.insert(tested.end(), facet.POINTS().begin(), facet.POINTS().end());
  for (const fitting::PointRef& v : tested) {
    const fitting::clsPoint p = cut.TransformPoint(*v, false);
    out.tested.push_back({p.X / ppm, p.z / ppm, (p.Y - plate) / ppm});
  }
  std::printf("road_ctrl1 %s, cut %d: fitted girdle %.4f mm, yield %.3f, of the stone's own volume %.3f, worst corner "
              "%.2f units outside (%.2f outside the stone itself)\n",
              stone_file.empty() ? "shipped rough" : stone_file.c_str(), cut_code, GirdleMm(r.s()), out.yield,
              out.true_yield, worst, worst_in_stone);
  return out;
}

TEST(road_ctrl1_offscreen, TheShippedRoughGetsARoundInsideIt) {
  // The shipped rough is irregular (corners 0.90 to 1.07 of an octahedron's)
  // with one dented corner the silhouettes cannot see, which the rough
  // fills (the round's culet reaches into it): it keeps less than a regular
  // octahedron's 35-46 %.
  const RoughRoad road = RoadOnARough(kShippedRoughTolerance, "", {}, 1, Truth::kSeenStone);
  EXPECT_GE(road.yield, 0.27);
  EXPECT_LE(road.yield, 0.46);
  EXPECT_GT(road.true_yield, road.yield);
}

TEST(road_ctrl1_offscreen, ARegularOctahedronYieldsWhatTheFitterPromises) {
  // A 7 mm regular octahedron standing on a corner: one centred round
  // keeps 35-46 % of it. Its square sections have sharp corners whose
  // crossed edge lines reach out along the flats; the clip to the
  // silhouettes takes them back.
  std::string obj = "v 3.5 0 3.5\nv -3.5 0 3.5\nv 0 3.5 3.5\nv 0 -3.5 3.5\nv 0 0 7\nv 0 0 0\n";
  obj += "f 1 3 5\nf 3 2 5\nf 2 4 5\nf 4 1 5\nf 3 1 6\nf 2 3 6\nf 4 2 6\nf 1 4 6\n";
  const RoughRoad road = RoadOnARough(0.5, "octahedron.obj", obj);
  EXPECT_LE(road.worst_outside_stone, 0.5);
  // The bound: the largest copy of the fitted cut, turned as the fitter
  // turned it and placed anywhere, inside the exact octahedron
  // |x| + |y| + |z - 3.5| <= 3.5. For a placement t the scale about the
  // cut's centre is limited by every point and face; the best placement is
  // found by nested golden-section searches (the limit is concave in t).
  ASSERT_FALSE(road.tested.empty());
  bench::Vec3 c;
  for (const bench::Vec3& v : road.tested) c = {c.x + v.x, c.y + v.y, c.z + v.z};
  const double n = static_cast<double>(road.tested.size());
  c = {c.x / n, c.y / n, c.z / n};
  auto scale = [&](double tx, double ty, double tz) {
    double best = 1e9;
    for (int f = 0; f < 8; ++f) {
      const double sx = f & 1 ? -1 : 1, sy = f & 2 ? -1 : 1, sz = f & 4 ? -1 : 1;
      const double room = 3.5 - (sx * (c.x + tx) + sy * (c.y + ty) + sz * (c.z + tz - 3.5));
      for (const bench::Vec3& v : road.tested) {
        const double reach = sx * (v.x - c.x) + sy * (v.y - c.y) + sz * (v.z - c.z);
        if (reach > 0) best = std::min(best, room / reach);
      }
      if (room < 0) return 0.0;
    }
    return best;
  };
  auto golden = [](double lo, double hi, const std::function<double(double)>& f) {
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = hi - g * (hi - lo), b = lo + g * (hi - lo), fa = f(a), fb = f(b);
    for (int i = 0; i < 40; ++i) {
      if (fa < fb) lo = a, a = b, fa = fb, b = lo + g * (hi - lo), fb = f(b);
      else hi = b, b = a, fb = fa, a = hi - g * (hi - lo), fa = f(a);
    }
    return std::max(fa, fb);
  };
  const double most = golden(-1, 1, [&](double tz) {
    return golden(-1, 1, [&](double ty) { return golden(-1, 1, [&](double tx) { return scale(tx, ty, tz); }); });
  });
  const double bound = most * road.girdle_mm;
  std::printf("road_ctrl1 octahedron: fitted girdle %.4f mm, the cut's bound %.4f mm, ratio %.4f\n", road.girdle_mm,
              bound, road.girdle_mm / bound);
  EXPECT_GE(road.girdle_mm / bound, 0.97);
  EXPECT_LE(road.girdle_mm / bound, 1.0);
  // A fresh user's density weighs the rough in carats.
  std::printf("road_ctrl1 octahedron: rough weight %.4f ct, the stone %.4f ct\n", road.rough_carats, road.stone_carats);
  EXPECT_NEAR(road.rough_carats / road.stone_carats, 1, 0.03);
  EXPECT_GE(road.yield, 0.35);
  EXPECT_LE(road.yield, 0.46);
}

// Each modelled cut by its F-key on the shipped rough: its own model is
// fitted, every corner inside what the silhouettes see of the stone, the
// cut a quarter wider not. (A wide table such as the princess's reaches
// over the stone's dented top, which no view looks into.)
struct CutRow {
  int16_t code;
  const char* cut;
  size_t polygons;
};
void PrintTo(const CutRow& c, std::ostream* os) { *os << c.cut; }

class road_ctrl1_offscreen_cuts : public ::testing::TestWithParam<CutRow> {};

TEST_P(road_ctrl1_offscreen_cuts, TheShippedRoughGetsTheCutInsideIt) {
  const CutRow& c = GetParam();
  const RoughRoad road = RoadOnARough(kShippedRoughTolerance, "", {}, c.code, Truth::kSeenStone,
                                      "main1-after-f" + std::to_string(c.code) + "-ctrl1");
  EXPECT_EQ(road.polygons, c.polygons);
  EXPECT_GT(road.yield, 0.1);
  EXPECT_GT(road.true_yield, road.yield);
}

const CutRow kCutRows[] = {
    {2, "Marquise", 159},
    {3, "Pear", 124},
    {4, "Oval", 89},
    {5, "Heart", 103},
    {6, "Princess", 61},
    {7, "Baguette", 29},
    {8, "Emerald", 59},
    {9, "Triangle", 22},
    {10, "Radiant", 61},
    {11, "Trilliant", 73},
};

INSTANTIATE_TEST_SUITE_P(FancyCuts, road_ctrl1_offscreen_cuts, ::testing::ValuesIn(kCutRows),
                         [](const ::testing::TestParamInfo<CutRow>& info) { return std::string(info.param.cut); });

TEST(road_ctrl1_xvfb, OneKeyOnXcbWithScreenshot) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  if (!QCoreApplication::instance()) qputenv("QT_QPA_PLATFORM", "xcb");
  ::dorva::test::QtTestApp();
  // The offscreen platform a test run may have set gives way to xcb only
  // in a process of its own.
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "the application runs on " << QGuiApplication::platformName().toStdString();
  EXPECT_GE(RoadOnABrilliant(kModelBrilliant, true), 0.96);
}

}  // namespace
}  // namespace dorva::shell::test

namespace dorva::shell::test {
namespace {

TEST(road_ctrl1_offscreen, EscDuringTheCaptureStopsTheRoad) {
  Road r("stones/round-brilliant.obj");
  ASSERT_TRUE(r.started);
  SharedState& s = r.s();
  r.F1();
  const double diameter = s.plan.Diameter[0];
  // Queued now, Esc reaches the picture at the capture's first event run.
  QWidget* picture = r.main1().Piicture1;
  QApplication::postEvent(picture, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
  QApplication::postEvent(picture, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
  r.Ctrl1();
  EXPECT_TRUE(r.st.failures.empty()) << r.st.failures.front();
  EXPECT_FALSE(s.acq.ImageSeriesReady);
  EXPECT_FALSE(r.fit().CurrentRough());
  EXPECT_EQ(r.fit().Results().lstresults().ListCount(), 0);
  EXPECT_EQ(s.plan.Diameter[0], diameter);  // no fit reached the plan
  EXPECT_EQ(s.shell.EscapeStop, -1);
  EXPECT_FALSE(r.status_shown);
  EXPECT_FALSE(r.main1().ProgressBar1->isVisible());
  EXPECT_EQ(std::find(r.captions.begin(), r.captions.end(), kMapping3D) != r.captions.end(), true);
  EXPECT_EQ(std::find(r.captions.begin(), r.captions.end(), kOver), r.captions.end());
  // Live light back, the turntable at its start.
  bench::VirtualBench& bench = r.st.ws->devices().bench();
  EXPECT_EQ(bench.brightness(), s.shell.calibration.LiveBrightness);
  EXPECT_EQ(bench.contrast(), s.shell.calibration.LiveContrast);
  EXPECT_NEAR(std::remainder(bench.machine().angle_degrees(), 360.0), 0, 1e-9);
  EXPECT_EQ(s.shell.LongRunDepth, 0);
}

}  // namespace
}  // namespace dorva::shell::test
