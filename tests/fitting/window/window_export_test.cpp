// "*": the rough object file written from a fresh silhouette scan of each
// stored view, then opened as the current rough.
#include <gtest/gtest.h>

#include <cmath>

#include "../rough/split_roughs.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

namespace fs = std::filesystem;
using wintest::Window;

// 80 views of an upright cylinder: a dark block 200 pixels wide about the
// axis, from row 150 down to the base row 450.
struct SilhouetteExportWindow : ::testing::Test {
  Window w;
  FittingCore& f = w.Loaded();
  fs::path file = w.dir.path / "station" / "1.3dd";
  void SetUp() override {
    w.s.plan.BaseRow[0] = 450;
    for (int k = 0; k < 80; ++k) {
      raster::Image view(768, 576, 0xFFFFFF);
      for (int y = 150; y <= 450; ++y)
        for (int x = 284; x <= 484; ++x) view.SetPixel(x, y, 0x101010);
      w.host->Pictures().Set(k, view);
    }
    w.s.shell.EntryEditing = true;
    w.s.CurrentPlan = 1;
  }
};

TEST_F(SilhouetteExportWindow, AStoredCylinderSeriesBecomesTheCurrentRough) {
  f.WriteSilhouetteObjectFile();
  ASSERT_TRUE(fs::exists(file));
  const RoughRef rough = f.CurrentRough();
  ASSERT_TRUE(rough);
  EXPECT_EQ(rough->Filename(), file.string());
  // Half the 300-row stone in layers of two rows, the top 30 left out.
  ASSERT_EQ(rough->Planes().size(), 120u);
  EXPECT_EQ(rough->Planes().front()->Y(), 288 - 450 + 2 * 120);
  EXPECT_EQ(rough->Planes().back()->Y(), 288 - 450 + 2);
  // The left edge 100 pixels from the axis, doubled by the route's factor.
  for (const PlaneRef& p : {rough->Planes().front(), rough->Planes().back()}) {
    ASSERT_EQ(p->Count(), 80);
    for (int i = 0; i < p->Count(); ++i) EXPECT_NEAR(std::hypot(p->PointsArrX(i), p->PointsArrY(i)), 200, 1) << i;
  }
  EXPECT_EQ(w.host->main_shown, 1);
  EXPECT_FALSE(w.host->progress_window);
  EXPECT_EQ(w.host->progress_window_value, 79);
  EXPECT_FALSE(w.s.shell.EntryEditing);
  EXPECT_EQ(w.s.CurrentPlan, 0);
  ASSERT_TRUE(w.host->main_picture);
  EXPECT_EQ(*w.host->main_picture, *w.host->Pictures().Get(79));  // each view was shown to be scanned
}

TEST_F(SilhouetteExportWindow, EscMidwayWritesNothing) {
  const RoughRef before = splittest::CylinderRough(5);
  w.UseRough(before);
  int pumps = 0;
  w.host->OnPump = [&] {
    if (++pumps == 12) w.s.shell.AbortRequest = -1;
  };
  f.WriteSilhouetteObjectFile();
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(f.CurrentRough(), before);
  EXPECT_FALSE(w.host->progress_window);
  EXPECT_EQ(w.host->main_shown, 1);
}

TEST_F(SilhouetteExportWindow, WithoutAWholeSeriesNothingStarts) {
  w.host->Pictures().Clear(40);
  f.WriteSilhouetteObjectFile();
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(f.CurrentRough());
  EXPECT_EQ(w.host->main_shown, 0);
  EXPECT_NE(f.StatusBar1["STATUS"].Text.find("40"), std::string::npos) << f.StatusBar1["STATUS"].Text;
}

}  // namespace
}  // namespace dorva::fitting
