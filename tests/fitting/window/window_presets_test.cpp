// The window's view presets, rotation scroll bars and trackball, and the
// snapshot series "p7.bmp", "p0.bmp".."p6.bmp" in the program folder.
#include <gtest/gtest.h>

#include <cmath>

#include "../rough/split_roughs.h"
#include "platform/raster/bmp.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

namespace fs = std::filesystem;
using wintest::Window;

struct Angles {
  double rotX, angle, rotZ;  // ViewRotX, ViewAngle, ViewRotZ
  int x, y, z;               // the scroll values
};

Angles Now(const Window& w, const FittingCore& f) {
  return {w.s.shell.ViewRotX,  w.s.shell.ViewAngle, w.s.shell.ViewRotZ,
          f.scrViewRotX.Value, f.scrViewRotY.Value, f.scrViewRotZ.Value};
}

void ExpectAngles(const Window& w, const FittingCore& f, const Angles& a) {
  const Angles n = Now(w, f);
  EXPECT_DOUBLE_EQ(n.rotX, a.rotX);
  EXPECT_DOUBLE_EQ(n.angle, a.angle);
  EXPECT_DOUBLE_EQ(n.rotZ, a.rotZ);
  EXPECT_EQ(n.x, a.x);
  EXPECT_EQ(n.y, a.y);
  EXPECT_EQ(n.z, a.z);
  // The redraw's Shape Ref gave the view transform the shared angles.
  EXPECT_EQ(f.ViewTransform()->RotationX(), std::lround(a.rotX));
  EXPECT_EQ(f.ViewTransform()->RotationY(), std::lround(a.angle));
  EXPECT_EQ(f.ViewTransform()->RotationZ(), std::lround(a.rotZ));
}

struct ViewPresetWindow : ::testing::Test {
  Window w;
  FittingCore& f = w.Loaded();
  void SetUp() override { f.optPreset_Click(6); }
  void Plan(double rotX, double rotZ) {
    w.s.plan.RotationX[0] = rotX;
    w.s.plan.RotationZ[0] = rotZ;
    w.s.plan.RotationY[0] = 0;
  }
};

TEST_F(ViewPresetWindow, EachPresetFromTheResetView) {
  Plan(10, 10);  // tilt direction -45
  struct Case {
    int preset;
    Angles a;
  };
  const Case cases[] = {
      {0, {90, 0, 0, 90, 0, 0}}, {1, {0, 0, 0, 0, 0, 0}},       {2, {-90, 90, 0, -90, 90, 0}},
      {3, {0, 90, 0, 0, 90, 0}}, {4, {0, -135, 0, 0, -135, 0}}, {5, {0, -45, 0, 0, -45, 0}},
      {6, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    f.optPreset_Click(6);
    w.s.shell.ViewRotZ = 7;  // presets 0 to 3 leave the roll alone
    f.optPreset_Click(c.preset);
    Angles want = c.a;
    if (c.preset <= 3) want.rotZ = 7;
    ExpectAngles(w, f, want);
    EXPECT_EQ(f.OPTPRESET, c.preset);
    EXPECT_FALSE(f.PresetInProgress);
  }
}

TEST_F(ViewPresetWindow, SideViewThriceTurnsAndFolds) {
  const std::pair<double, int> after[] = {{90, 90}, {180, 180}, {270, -90}};
  for (const auto& [angle, y] : after) {
    f.views_Click(3);
    EXPECT_DOUBLE_EQ(w.s.shell.ViewAngle, angle);
    EXPECT_EQ(f.scrViewRotY.Value, y);
    EXPECT_EQ(f.ViewTransform()->RotationY(), angle);
  }
}

TEST_F(ViewPresetWindow, TiltDirectionFromThePlan) {
  struct Case {
    double rotX, rotZ;
    double t;
  };
  // -45 exactly; 90 without a roll; 8.53 rounds to 9, already a step; 20
  // degrees snaps to 18; 0.57 to 0.
  const Case cases[] = {{10, 10, -45}, {10, 0, 90}, {-3, 20, 9}, {-0.36397, 1, 18}, {-1, 100, 0}};
  for (const Case& c : cases) {
    Plan(c.rotX, c.rotZ);
    EXPECT_DOUBLE_EQ(f.TiltDirection(), c.t) << c.rotX << " " << c.rotZ;
  }
  Plan(-3, 20);
  f.optPreset_Click(5);
  EXPECT_DOUBLE_EQ(w.s.shell.ViewAngle, 9);
  Plan(10, 0);
  f.optPreset_Click(4);
  EXPECT_DOUBLE_EQ(w.s.shell.ViewAngle, 0);
}

TEST_F(ViewPresetWindow, ATurnByHandSelectsTheUserOptionOnly) {
  f.optPreset_Click(1);
  const double angle = w.s.shell.ViewAngle;
  f.SetViewRotation(0, 45);
  EXPECT_EQ(f.OPTPRESET, 4);
  EXPECT_EQ(f.ViewTransform()->RotationX(), 45);
  // Preset 4 is not applied: it would have set the angles.
  EXPECT_DOUBLE_EQ(w.s.shell.ViewAngle, angle);
  EXPECT_DOUBLE_EQ(w.s.shell.ViewRotX, 0);
  f.SetViewRotation(2, -30);
  EXPECT_EQ(f.ViewTransform()->RotationZ(), -30);
  // The scroll bars keep to their range.
  f.SetViewRotation(1, 400);
  EXPECT_EQ(f.scrViewRotY.Value, 180);
}

TEST_F(ViewPresetWindow, TrackballTurns) {
  // No movement: no turn.
  f.DragRotateView(0, 0);
  EXPECT_EQ(f.scrViewRotX.Value, 0);
  EXPECT_EQ(f.scrViewRotY.Value, 0);
  // Half the picture's height up the unit sphere tilts by 30 degrees.
  const float h = f.View().picDisplay().ScaleHeight();
  f.DragRotateView(0, 0.5f * h);
  EXPECT_EQ(f.scrViewRotX.Value, 30);
  EXPECT_EQ(f.scrViewRotY.Value, 0);
  EXPECT_EQ(f.ViewTransform()->RotationX(), 30);
  // Past the end of the scroll bar the value comes round from the other end.
  f.optPreset_Click(6);
  f.scrViewRotX.Set(170);
  f.DragRotateView(0, 0.5f * h);
  EXPECT_EQ(f.scrViewRotX.Value, -160);
}

// ---- snapshots

struct SnapshotWindow : ViewPresetWindow {
  fs::path station = w.dir.path / "station";
  void SetUp() override {
    ViewPresetWindow::SetUp();
    w.UseRough(splittest::OffAxisEllipseRough(5));
    Plan(10, 10);
    // The view the operator had.
    w.s.shell.ViewRotX = 20;
    w.s.shell.ViewAngle = 40;
    w.s.shell.ViewRotZ = 5;
    f.SetViewRotation(0, 20);
    f.SetViewRotation(1, 40);
    f.SetViewRotation(2, 5);
  }
  fs::path Snapshot(int k) const { return station / ("p" + std::to_string(k) + ".bmp"); }
};

TEST_F(SnapshotWindow, EightPicturesEachOfItsPresetAndTheViewComesBack) {
  f.EDraw3D();
  f.Draw_Shape();
  const raster::Image asWas = f.View().picDisplay().Drawing();
  const size_t keys = w.host->hot_keys.size();
  ASSERT_TRUE(f.Label52_Click());
  EXPECT_EQ(Now(w, f).rotX, 20);
  ExpectAngles(w, f, {20, 40, 5, 20, 40, 5});
  ASSERT_GT(w.host->hot_keys.size(), keys);
  EXPECT_EQ(w.host->hot_keys.back(), std::make_pair(1, 0));

  Result<raster::Image> p7 = raster::LoadPictureFile(Snapshot(7));
  ASSERT_TRUE(p7);
  EXPECT_EQ(*p7, asWas);
  // Each preset's picture, replayed in the series' order (preset 3 turns on
  // from preset 2's angle).
  std::vector<raster::Image> pictures;
  for (int k = 0; k <= 6; ++k) {
    f.optPreset_Click(k);
    f.EDraw3D();
    f.Draw_Shape();
    Result<raster::Image> file = raster::LoadPictureFile(Snapshot(k));
    ASSERT_TRUE(file) << k;
    EXPECT_EQ(*file, f.View().picDisplay().Drawing()) << "p" << k;
    pictures.push_back(*file);
  }
  EXPECT_NE(pictures[0], pictures[1]) << "top and front differ";
  EXPECT_NE(pictures[2], pictures[3]);
}

TEST_F(SnapshotWindow, APictureThatCannotBeWrittenStopsTheSeriesAndTheViewComesBack) {
  struct Case {
    int blocked;  // a folder stands where this picture goes
    std::vector<int> written;
  };
  const Case cases[] = {{7, {}}, {0, {7}}, {4, {7, 0, 1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    for (int k = 0; k <= 7; ++k) fs::remove_all(Snapshot(k));
    fs::create_directories(Snapshot(c.blocked) / "x");
    w.op.clear();
    const size_t keys = w.host->hot_keys.size();
    const Status done = f.Label52_Click();
    ASSERT_FALSE(done);
    EXPECT_NE(done.error().message.find("p" + std::to_string(c.blocked) + ".bmp"), std::string::npos)
        << done.error().message;
    ASSERT_EQ(w.op.shown().size(), 1u);
    EXPECT_EQ(w.op.shown()[0].text, done.error().message);
    for (int k = 0; k <= 7; ++k) {
      if (k == c.blocked) continue;
      const bool want = std::find(c.written.begin(), c.written.end(), k) != c.written.end();
      EXPECT_EQ(fs::exists(Snapshot(k)), want) << "p" << k;
    }
    ExpectAngles(w, f, {20, 40, 5, 20, 40, 5});
    EXPECT_GT(w.host->hot_keys.size(), keys);
    // No half-written picture beside them.
    for (const auto& e : fs::directory_iterator(station)) {
      const std::string name = e.path().filename().string();
      EXPECT_TRUE(name.size() == 6 && name[0] == 'p' && name.substr(2) == ".bmp") << name;
    }
    fs::remove_all(Snapshot(c.blocked));
  }
}

}  // namespace
}  // namespace dorva::fitting
