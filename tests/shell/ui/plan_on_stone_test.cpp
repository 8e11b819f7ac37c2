// The plan on the stone: after F1 and Ctrl+1 on the simulated bench, the
// fitted brilliant's mesh in the main picture lies where the bench camera
// sees the true stone, held against the stone's own girdle and table
// projected here from the bench's stone and optics: in the side view, after
// a quarter turn of the turntable, and in the top view. A plan drawn upside
// down, mirrored or beside the stone fails here, whatever the fitting
// window shows. On xcb when there is a display (screenshots), else offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/bench/stone_model.h"
#include "platform/bench/virtual_bench.h"
#include "shell/menus/menu_actions.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/road_fixture.h"
#include "support/screenshot.h"
#include "viewer3d/scene_viewer.h"

namespace dorva::shell::test {
namespace {

constexpr double kTolerance = 3;  // picture units

struct Px {
  double x = 0, y = 0;
};

// The stone's girdle (its widest vertices) and table (its vertices on the
// plate), in mm.
struct TrueStone {
  std::vector<bench::Vec3> girdle, table;
  double girdle_low = 0, girdle_high = 0;  // heights of its two edges
};

TrueStone Describe(const bench::StoneModel& m) {
  double lo = 1e9, far = 0;
  bench::Vec3 centre{0, 0, 0};
  for (const bench::Vec3& v : m.vertices) lo = std::min(lo, v.z);
  // The axis of the stone: the centre of its table.
  int n = 0;
  for (const bench::Vec3& v : m.vertices)
    if (v.z - lo < 1e-6) centre = {centre.x + v.x, centre.y + v.y, 0}, ++n;
  centre = {centre.x / n, centre.y / n, 0};
  auto radius = [&](const bench::Vec3& v) { return std::hypot(v.x - centre.x, v.y - centre.y); };
  for (const bench::Vec3& v : m.vertices) far = std::max(far, radius(v));
  TrueStone t;
  t.girdle_low = 1e9;
  t.girdle_high = -1e9;
  for (const bench::Vec3& v : m.vertices) {
    if (v.z - lo < 1e-6) t.table.push_back(v);
    if (far - radius(v) < 1e-6) {
      t.girdle.push_back(v);
      t.girdle_low = std::min(t.girdle_low, v.z);
      t.girdle_high = std::max(t.girdle_high, v.z);
    }
  }
  return t;
}

// Where the bench camera puts a point of the stone (pixel centres at +0.5).
Px SideCamera(const bench::BenchGeometry& g, double angle, const bench::Vec3& v) {
  const double a = angle * M_PI / 180;
  return {g.axis_x + 0.5 + g.pixels_per_mm * (v.x * std::cos(a) - v.y * std::sin(a)),
          g.base_row + 0.5 - g.pixels_per_mm * v.z};
}
Px TopCamera(const bench::BenchGeometry& g, double angle, const bench::Vec3& v) {
  const double a = angle * M_PI / 180;
  const double x = v.x * std::cos(a) - v.y * std::sin(a), y = v.x * std::sin(a) + v.y * std::cos(a);
  // Rows run with y: the stored top view turns with the view angle as the
  // side view does, the picture's x the side view's at the same angle.
  return {g.top_axis_x + 0.5 + g.top_pixels_per_mm * x, g.top_axis_y + 0.5 + g.top_pixels_per_mm * y};
}

struct Span {
  double lo = 1e9, hi = -1e9;
  void Add(double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
};

struct OnStone {
  Road& r;
  TrueStone stone;
  const bench::BenchGeometry& g;
  viewer3d::Engine& e;

  explicit OnStone(Road& road)
      : r(road),
        stone(Describe(road.st.ws->devices().bench().setup().stone)),
        g(road.st.ws->devices().bench().setup().geometry),
        e(road.st.ws->scene_viewer()->engine()) {}

  Px Drawn(int v) const {
    const viewer3d::Vec3& p = e.ScreenVertices[static_cast<size_t>(v)];
    return {p.X, p.Y};
  }
  Span DrawnX(int first, int last) const {
    Span s;
    for (int v = first; v <= last; ++v) s.Add(Drawn(v).x);
    return s;
  }
  double DrawnY(int v) const { return Drawn(v).y; }
  // The wire-frame is in the picture: a plan-colour pixel at the vertex.
  bool PaintedNear(int v) const {
    Main1& m = r.main1();
    const raster::Image& pic = m.picture().Drawing();
    const auto colour = static_cast<int32_t>(r.s().shell.PickedColour & 0xFFFFFF);
    const Px p = Drawn(v);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (pic.GetPixel(std::lround(p.x) + dx, std::lround(p.y) + dy) == colour) return true;
    return false;
  }

  // The angle the main picture shows the stone at: the stored frame of the
  // view angle in photo mode (frame k 4.5 k degrees into the turn), else the
  // live camera at the turntable's angle.
  double PictureAngle() const {
    if (r.s().shell.PhotoMode == 1) return r.s().shell.ViewAngle;
    return r.st.ws->devices().bench().machine().angle_degrees();
  }
  double MeanY(int first, int last) const {
    double y = 0;
    for (int v = first; v <= last; ++v) y += DrawnY(v);
    return y / (last - first + 1);
  }

  // The side view: the girdle's middle and its two edges (a fitted tilt
  // averages out over the ring), the table on the plate, the culet away from
  // it, within the tolerance; the girdle's width as wide as the fit made it.
  void CheckSide(const char* what) {
    const double angle = PictureAngle();
    Span girdle;
    for (const bench::Vec3& v : stone.girdle) girdle.Add(SideCamera(g, angle, v).x);
    const double pavilion_edge = SideCamera(g, angle, {0, 0, stone.girdle_high}).y;
    const double crown_edge = SideCamera(g, angle, {0, 0, stone.girdle_low}).y;
    const double plate = SideCamera(g, angle, {0, 0, 0}).y;
    // Plan-1: the lower girdle ring B 10..25, the upper ring T 90..105, the table 114..121.
    const Span b = DrawnX(10, 25), t = DrawnX(90, 105);
    SCOPED_TRACE(::testing::Message() << what << " at " << angle << " degrees");
    EXPECT_NEAR((b.lo + b.hi) / 2, (girdle.lo + girdle.hi) / 2, kTolerance) << "the girdle's middle";
    EXPECT_NEAR((t.lo + t.hi) / 2, (girdle.lo + girdle.hi) / 2, kTolerance);
    ExpectFittedWidth(b.hi - b.lo, girdle.hi - girdle.lo);
    EXPECT_NEAR(MeanY(10, 25), pavilion_edge, kTolerance) << "the girdle's pavilion-side edge";
    EXPECT_NEAR(MeanY(90, 105), crown_edge, kTolerance) << "the girdle's crown-side edge";
    EXPECT_NEAR(MeanY(114, 121), plate, kTolerance) << "the table on the plate";
    // The table beyond the crown-side edge, the culet beyond the other.
    EXPECT_GT(MeanY(114, 121), MeanY(90, 105));
    EXPECT_LT(DrawnY(1), MeanY(10, 25));
    int leftmost = 10, rightmost = 10;
    for (int v = 10; v <= 25; ++v) {
      if (Drawn(v).x < Drawn(leftmost).x) leftmost = v;
      if (Drawn(v).x > Drawn(rightmost).x) rightmost = v;
    }
    EXPECT_TRUE(PaintedNear(leftmost) && PaintedNear(rightmost)) << "the girdle's ends are drawn";
  }

  // The fit keeps its cut inside the rough it built from the silhouettes,
  // up to 4 % under the stone (the one-key road's bound): no wider than the
  // stone, and no narrower than that.
  static void ExpectFittedWidth(double drawn, double truth) {
    EXPECT_LT(drawn, truth + 2 * kTolerance) << "the girdle's width";
    EXPECT_GT(drawn, 0.96 * truth - 2 * kTolerance) << "the girdle's width";
  }

  // The top view: the girdle's and the table's centres on the stone's, the
  // girdle as wide as the fit made it, the table further from the camera
  // than the culet.
  void CheckTop() {
    const double angle = PictureAngle();
    Px centre{0, 0};
    for (const bench::Vec3& v : stone.table) {
      const Px p = TopCamera(g, angle, v);
      centre = {centre.x + p.x / static_cast<double>(stone.table.size()),
                centre.y + p.y / static_cast<double>(stone.table.size())};
    }
    double girdle_r = 0;
    for (const bench::Vec3& v : stone.girdle) {
      const Px p = TopCamera(g, angle, v);
      girdle_r = std::max(girdle_r, std::hypot(p.x - centre.x, p.y - centre.y));
    }
    SCOPED_TRACE("top view");
    Px mid{0, 0}, table_mid{0, 0};
    for (int v = 10; v <= 25; ++v) mid = {mid.x + Drawn(v).x / 16, mid.y + Drawn(v).y / 16};
    for (int v = 114; v <= 121; ++v) table_mid = {table_mid.x + Drawn(v).x / 8, table_mid.y + Drawn(v).y / 8};
    EXPECT_NEAR(mid.x, centre.x, kTolerance) << "the girdle's centre";
    EXPECT_NEAR(mid.y, centre.y, kTolerance) << "the girdle's centre";
    EXPECT_NEAR(table_mid.x, centre.x, kTolerance) << "the table's centre";
    EXPECT_NEAR(table_mid.y, centre.y, kTolerance) << "the table's centre";
    const Span b = DrawnX(10, 25);
    ExpectFittedWidth(b.hi - b.lo, 2 * girdle_r);
    const auto depth = [&](int v) { return e.ScreenVertices[static_cast<size_t>(v)].Z; };
    EXPECT_LT(depth(1), depth(114)) << "the culet faces the top camera, the table the plate";
    EXPECT_TRUE(PaintedNear(10) || PaintedNear(18));
  }
};

void Shoot(Road& r, const std::string& name) {
  QApplication::processEvents();
  if (QGuiApplication::platformName() == "xcb") EXPECT_TRUE(dorva::test::Screenshot(r.main1(), name));
}

TEST(shell_PlanOnStone, TheFittedBrilliantIsDrawnWhereTheBenchSeesTheStone) {
  if (std::getenv("DISPLAY") && !QCoreApplication::instance()) qputenv("QT_QPA_PLATFORM", "xcb");
  ::dorva::test::QtTestApp();
  // Off the axis both ways, so that a mirrored or wrongly turned plan shows.
  Road r("stones/model-brilliant.obj", {}, "offset_x=0.6\noffset_y=-0.4\n");
  ASSERT_TRUE(r.started);
  ASSERT_TRUE(r.st.failures.empty()) << r.st.failures.front();
  SharedState& s = r.s();
  r.F1();
  r.Ctrl1();
  ASSERT_TRUE(r.fit().CurrentShape());
  EXPECT_TRUE(r.st.op.shown().empty()) << r.st.op.shown().front().text;
  ASSERT_EQ(s.plan.ShapeType[0], 1);
  ASSERT_EQ(s.shell.SideView, 1);
  // The start mode: the plan's visible faces in wire-frame.
  EXPECT_EQ(r.st.ws->context().viewer().RenderMode(s.viewer3d.CurrentCamera), 0);
  EXPECT_TRUE(r.st.ws->context().viewer().MeshVisible(1));
  QApplication::processEvents();
  r.st.ws->context().viewer().RedrawPlans3D();
  OnStone on(r);
  ASSERT_FALSE(on.stone.girdle.empty());
  on.CheckSide("after Ctrl+1");
  Shoot(r, "main1-plan-on-stone-side");

  // A quarter turn in the view mode: the turntable and the view turn together.
  Press(r.main1().Piicture1, Qt::Key_W, Qt::NoModifier, "w");
  ASSERT_EQ(s.shell.EditMode, 9);
  s.shell.EditStep = 50;
  Press(r.main1().Piicture1, Qt::Key_4, Qt::KeypadModifier, "4");
  EXPECT_NEAR(std::fabs(on.PictureAngle()), 90, 1e-6);
  QApplication::processEvents();
  r.st.ws->context().viewer().RedrawPlans3D();
  on.CheckSide("a quarter turn on");
  Shoot(r, "main1-plan-on-stone-side-90");

  Press(r.main1().Piicture1, Qt::Key_6, Qt::KeypadModifier, "6");
  // The live top camera: out of the photo mode, then the view key.
  if (s.shell.PhotoMode == 1) ASSERT_TRUE(menus::RunMenuItem(r.st.ws->context(), "pphoto", -1));
  ASSERT_EQ(s.shell.PhotoMode, 0);
  Press(r.main1().Piicture1, Qt::Key_E, Qt::ShiftModifier, "E");
  ASSERT_EQ(s.shell.SideView, 0);
  QApplication::processEvents();
  r.st.ws->context().viewer().RedrawPlans3D();
  on.CheckTop();
  Shoot(r, "main1-plan-on-stone-top");
}

}  // namespace
}  // namespace dorva::shell::test
