#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "fitting/rough/silhouette_views.h"
#include "platform/image/dib_section.h"
#include "platform/image/jpeg_file.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

namespace fs = std::filesystem;
using wintest::Window;

constexpr double kAxis = 384;   // camera column of the turntable axis
constexpr int16_t kBase = 451;  // the solid ends at picture row 450

// Views 0..80 of the solid as JPEG files, drawn by the tests' projection.
void WriteSeries(const fs::path& folder, const testviews::Solid& solid) {
  fs::create_directories(folder);
  for (int k = 0; k <= 80; ++k) {
    const testviews::Frame frame = testviews::RenderView(solid, 4.5 * k, kAxis);
    image::cDIBSection dib;
    ASSERT_TRUE(dib.Create(frame.width, frame.height));
    for (int32_t y = 0; y < frame.height; ++y)
      std::memcpy(dib.TopRow(y), frame.bytes.data() + static_cast<size_t>(y) * frame.stride,
                  static_cast<size_t>(frame.width) * 3);
    ASSERT_TRUE(image::WriteJpegFile(dib, folder / (std::to_string(k) + ".jpg"), 90, false));
  }
}

// Every facet corner of the placed cut inside the true solid, within tol:
// rough height y is picture row 287.5 - y, and the solid's slice there is
// the circle of radius r(row) about the axis.
void ExpectInsideTheSolid(const clsPreDefObject& cut, const testviews::Solid& solid, double tol) {
  int corners = 0;
  for (const clsPolygon& facet : cut.Polygons()) {
    for (const PointRef& v : facet.POINTS()) {
      const clsPoint p = cut.TransformPoint(*v, false);
      const double row = 287.5 - p.Y;
      ASSERT_GE(row, 170 - tol);
      ASSERT_LE(row, 450 + tol);
      const testviews::Ellipse e = solid(std::clamp(row, 170.0, 450.0));
      const double r = std::hypot(p.X - e.cx, p.z - e.cz);
      EXPECT_LE(r, e.a + tol) << "corner at row " << row;
      ++corners;
    }
  }
  EXPECT_GT(corners, 50);
}

struct SeriesWindow : Window {
  fs::path folder = dir.path / "stone";
  testviews::Solid solid = testviews::TurnedStone();
  SeriesWindow() {
    WriteSeries(folder, solid);
    core->Load();
    ApplyFunctionKeyCut(s, 1);
    s.plan.BaseRow[0] = kBase;
    s.shell.FitFinished = true;
    // The refresh's weight estimate of a round (about 0.0037 D^3 ct for D
    // in mm) and diamond's 0.0176 ct per cubic mm, so yields are real ones.
    host->Refresh = [this] {
      const double mm = s.plan.Diameter[0] / s.shell.calibration.PixelsPerMm;
      s.plan.Weight[0] = 0.0037 * mm * mm * mm;
    };
    core->txtDensity = "0.0176";
    op.ExpectFile((folder / "0.jpg").string());
    core->loadimages();
  }
};

TEST(FittingWindowEndToEnd, SeriesToQuickFit) {
  SeriesWindow w;
  FittingCore& f = *w.core;
  ASSERT_TRUE(w.s.acq.ImageSeriesReady);
  f.InitCreate();
  ASSERT_TRUE(f.CurrentRough());
  EXPECT_GT(f.CurrentRough()->Planes().size(), 40u);
  EXPECT_EQ(f.CurrentRough()->SourceDir, w.folder.string() + "/");
  EXPECT_EQ(f.Fitter().Rough(), f.CurrentRough());
  EXPECT_EQ(w.s.fitting.Shown.MainStatus, " .... Finding Quick Fit ... ");
  // The quick fit's one result, written into the plan.
  ASSERT_EQ(f.Results().lstresults().ListCount(), 1);
  EXPECT_TRUE(w.s.shell.FitFinished);
  const clsPreDefObject& cut = *f.CurrentShape();
  EXPECT_EQ(cut.ShapeType(), 1);
  EXPECT_GT(cut.Enlargement(), 1.0f);  // the stone is 320 units across
  EXPECT_NEAR(w.s.plan.Diameter[0], 100 * cut.Enlargement() + 3, 1e-3);
  ExpectInsideTheSolid(cut, w.solid, 2.0);
  // The picture's origin is the centre again, and the view is the reset one.
  EXPECT_EQ(f.View().picDisplay().ScaleLeft(), -384);
  EXPECT_EQ(f.View().picDisplay().ScaleTop(), 288);
  EXPECT_EQ(f.ViewTransform()->RotationX(), 0);
  EXPECT_GT(f.LastYield, 0.05);
  EXPECT_LT(f.LastYield, 0.8);
}

TEST(FittingWindowEndToEnd, AStoppedCreationLeavesNoRough) {
  SeriesWindow w;
  FittingCore& f = *w.core;
  w.UseRough(wintest::Cylinder());
  const int pumps = w.host->pumps;
  w.host->OnPump = [&] {
    if (w.host->pumps == pumps + 10) w.s.shell.AbortRequest = -1;
  };
  f.InitCreate();
  EXPECT_FALSE(f.CurrentRough());
  EXPECT_FALSE(f.Fitter().Rough());
  EXPECT_EQ(f.Results().lstresults().ListCount(), 0);
  EXPECT_EQ(f.View().picDisplay().ScaleLeft(), -384);
  EXPECT_EQ(f.View().picDisplay().ScaleTop(), 288);
  EXPECT_FALSE(f.View().AutoRedraw);
  // The back buffer is the window's again, whole.
  EXPECT_EQ(f.View().backBuffer().Bits.size(), static_cast<size_t>(f.View().backBuffer().Stride) * 576);
}

}  // namespace
}  // namespace dorva::fitting
