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

#include "fitting/window/fitting_core.h"
#include "platform/bench/stone_model.h"
#include "shell/commands/key_tables.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/startup/station_devices.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"
#include "support/screenshot.h"

namespace dorva::shell::test {
namespace {

void Press(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(target, &release);
}

// A started station with the dispatchers wired and a tap on the status line.
struct Road {
  Station st;
  std::unique_ptr<WorkstationCommands> commands;
  std::vector<std::string> captions;  // each caption as it was shown
  bool status_shown = false;

  explicit Road(const std::string& stone) {
    // The bench camera takes the station's calibration (50 picture units
    // per mm); bench.txt only names the stone.
    if (!stone.empty()) WriteText(st.folder / "bench.txt", "stone=" + stone + "\n");
    st.Make();
    commands = std::make_unique<WorkstationCommands>(*st.ws, st.dir.path / "user-settings");
    commands->SetStatusTap([this](const std::string& caption, bool shown) {
      status_shown = shown;
      if (shown && (captions.empty() || captions.back() != caption)) captions.push_back(caption);
    });
    started = st.Start();
  }
  ~Road() {
    // The main window closes first, as the program's end does.
    if (st.ws && st.ws->forms().IsLoaded("main1")) st.Exit();
  }
  Main1& main1() { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }
  SharedState& s() { return st.s(); }
  fitting::FittingCore& fit() { return commands->fitting(); }
  void Ctrl1() { Press(main1().Piicture1, Qt::Key_1, Qt::ControlModifier); }
  // The operator chooses the brilliant, with its first standard, by F1.
  void F1() { Press(main1().Piicture1, Qt::Key_F1, Qt::NoModifier); }
  bool started = false;
};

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

// Whether a point (mm) lies inside the closed stone, or within tol of its
// surface: rays along three directions must all cross the surface an odd
// number of times (a ray that grazes an edge is outvoted).
bool InsideStone(const bench::StoneModel& m, const bench::Vec3& p, double tol) {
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
  return votes >= 2 || nearest <= tol;
}

struct RoadResult {
  double ratio = 0;  // fitted girdle / the stone's
};

// F1 (the brilliant and its first standard), then Ctrl+1, with what every
// road must show.
void DriveTheRoad(Road& r) {
  ASSERT_TRUE(r.started);
  ASSERT_TRUE(r.st.failures.empty()) << r.st.failures.front();
  SharedState& s = r.s();
  ASSERT_EQ(s.shell.settings.Mapping3DOff, 0);
  r.F1();
  const size_t cur = static_cast<size_t>(s.CurrentPlan);
  ASSERT_EQ(s.plan.ShapeType[cur], 1);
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
  if (s.shell.settings.Map3dFitMethod == 0) {
    // The method-0 fits move and turn the cut; its cut and angles stay.
    EXPECT_EQ(s.plan.ShapeType[cur], 1);
    EXPECT_NEAR(s.plan.BottomAngle[cur], bottom, 1e-5);
    EXPECT_NEAR(s.plan.TopAngle[cur], top, 1e-5);
  }
}

void RoadOnTheBrilliant(bool screenshot) {
  Road r("stones/round-brilliant.obj");
  DriveTheRoad(r);
  if (::testing::Test::HasFatalFailure()) return;
  SharedState& s = r.s();
  const double truth = 2 * bench::MaxRadius(r.st.ws->devices().bench().setup().stone);
  const double ratio = GirdleMm(s) / truth;
  std::printf("road_ctrl1: fitted girdle %.4f mm, stone %.4f mm, ratio %.4f\n", GirdleMm(s), truth, ratio);
  // Never larger than the stone. Below it by what the fit test costs: a
  // test point between two rough planes must lie inside both, and the
  // planes lie 5 units apart on a crown that narrows 1.46 units a unit.
  EXPECT_LE(ratio, 1.01);
  EXPECT_GE(ratio, 0.90);
  if (screenshot) {
    QApplication::processEvents();
    EXPECT_TRUE(dorva::test::Screenshot(r.main1(), "main1-after-ctrl1"));
  }
}

TEST(road_ctrl1_offscreen, OneKeyCapturesBuildsFitsAndWritesThePlanBack) { RoadOnTheBrilliant(false); }

TEST(road_ctrl1_offscreen, TheShippedRoughGetsARoundInsideIt) {
  Road r("");  // the bench's own stone, the shipped rough
  // Yields are weights over weights: diamond's 0.0176 ct per cubic mm.
  r.fit().txtDensity = "0.0176";
  DriveTheRoad(r);
  if (::testing::Test::HasFatalFailure()) return;
  const bench::StoneModel& stone = r.st.ws->devices().bench().setup().stone;
  ASSERT_FALSE(stone.triangles.empty());
  const fitting::clsPreDefObject& cut = *r.fit().CurrentShape();
  const double ppm = r.s().shell.calibration.PixelsPerMm;
  // Rough units are picture units: x along the picture at the turn's start,
  // z across it, y up from the plate's row (240 - 400 = -160).
  int corners = 0, outside = 0, outside_larger = 0;
  for (const fitting::clsPolygon& facet : cut.Polygons()) {
    for (const fitting::PointRef& v : facet.POINTS()) {
      const fitting::clsPoint p = cut.TransformPoint(*v, false);
      const bench::Vec3 mm{p.X / ppm, p.z / ppm, (p.Y + 160) / ppm};
      ++corners;
      if (!InsideStone(stone, mm, 0.5 / ppm)) ++outside;
      // The same cut a quarter wider sticks out: the test can see it.
      if (!InsideStone(stone, {1.25 * mm.x, 1.25 * mm.y, mm.z}, 0.5 / ppm)) ++outside_larger;
    }
  }
  EXPECT_GT(corners, 50);
  EXPECT_EQ(outside, 0) << "of " << corners;
  EXPECT_GT(outside_larger, 0);
  const float yield = r.fit().LastYield;
  std::printf("road_ctrl1 rough: fitted girdle %.4f mm, yield %.3f\n", GirdleMm(r.s()), yield);
  // A centred round in a regular octahedron keeps 35-46 %; the low end
  // here allows the slab rule's few per cent of girdle that the brilliant's
  // road shows as well (0.92 cubed of 35 %).
  EXPECT_GE(yield, 0.27f);
  EXPECT_LE(yield, 0.46f);
}

TEST(road_ctrl1_xvfb, OneKeyOnXcbWithScreenshot) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  if (!QCoreApplication::instance()) qputenv("QT_QPA_PLATFORM", "xcb");
  ::dorva::test::QtTestApp();
  // The offscreen platform a test run may have set gives way to xcb only
  // in a process of its own.
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "the application runs on " << QGuiApplication::platformName().toStdString();
  RoadOnTheBrilliant(true);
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
