// OneClik offscreen over a snapshot whose colour tells each pixel's place:
// both diagonals cut the same "u6.bmp", a click and Esc write nothing, and
// "u7.bmp" keeps a four-colour region's quadrants.
#include "acquisition/ui/one_clik.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/operator/scripted_operator.h"
#include "platform/raster/bmp.h"
#include "platform/ui/forms.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace dorva::acquisition::ui {
namespace {

namespace fs = std::filesystem;

// Red and green the low bytes of x and y, blue their high nibbles.
QImage PlaceSnapshot() {
  // The low bytes alone repeat every 256 pixels, so blue carries the higher bits to make each
  // pixel unique. Pixel (309, 269) becomes red 53, green 13 and blue 17, which is (1 << 4) | 1.
  QImage img(800, 600, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
  return img;
}

// Four colours, one per quadrant of the region 100..299 x 100..249.
QImage QuadrantSnapshot() {
  QImage img(800, 600, QImage::Format_RGB32);
  img.fill(Qt::white);
  // The region is split at its middle, x = 200 and y = 175, so each colour covers 100 by 75
  // pixels.
  for (int y = 100; y < 250; ++y)
    for (int x = 100; x < 300; ++x)
      img.setPixel(x, y, x < 200 ? (y < 175 ? qRgb(255, 0, 0) : qRgb(0, 255, 0)) : (y < 175 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
  return img;
}

// The window gets its snapshot through a lambda that reads the member when called. A test can
// therefore replace the snapshot after building the rig, as long as it does so before Open.
struct Rig {
  test::TempDir dir{"dorva-oneclik"};
  PathLayer paths{dir.path};
  ScriptedOperator op;
  dorva::ui::Forms forms{op, 0};
  QImage snapshot = PlaceSnapshot();
  Rig() {
    test::QtTestApp();
    forms.Register<OneClik>("OneClik", &paths, static_cast<Operator*>(&op), OneClik::Snapshot([this] { return snapshot; }));
  }
  OneClik& Open() {
    EXPECT_TRUE(forms.Show("OneClik"));
    return dynamic_cast<OneClik&>(*forms.Find("OneClik"));
  }
  std::string Bytes(const char* name) const {
    std::ifstream in(dir.path / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// The drag between (10, 20) and (310, 270) is made once from each end. The far edge is not
// included, so the picture is 300 by 250 and its last pixel is screen pixel (309, 269).
TEST(RegionGrab, BothDiagonalsCutTheSameRegionPixelForPixel) {
  std::string first;
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse);
    Rig r;
    OneClik& w = r.Open();
    EXPECT_TRUE(w.on_top());
    if (!reverse) {
      w.MouseDown(1, 10, 20);
      w.MouseMove(1, 30, 40);
      w.MouseMove(1, 310, 270);
      w.MouseUp(1, 310, 270);
    } else {
      w.MouseDown(4, 310, 270);  // the middle button draws too
      w.MouseMove(4, 10, 20);
      w.MouseUp(4, 10, 20);
    }
    // Releasing the button closes the window, so from here on the test looks only at the files.
    EXPECT_FALSE(r.forms.IsLoaded("OneClik"));
    auto u6 = raster::LoadPictureFile(r.dir.path / kRegionPicture);
    ASSERT_TRUE(u6.ok());
    EXPECT_EQ(u6->Width(), 300);
    EXPECT_EQ(u6->Height(), 250);
    // Pixel (0, 0) is screen pixel (10, 20); the last one (309, 269).
    EXPECT_EQ(u6->GetPixel(0, 0), 10 | (20 << 8));
    // GetPixel has red in the lowest byte, so 53, 13 and 17 are expected as 0x110D35.
    EXPECT_EQ(u6->GetPixel(299, 249), (309 & 0xFF) | ((269 & 0xFF) << 8) | (((1 << 4) | 1) << 16));
    // The first round stores the file's bytes and the second is held against them, headers
    // included.
    if (first.empty()) first = r.Bytes(kRegionPicture);
    EXPECT_EQ(r.Bytes(kRegionPicture), first);
    EXPECT_TRUE(fs::exists(r.dir.path / kRegionBoxPicture));
  }
}

TEST(RegionGrab, AStraightDragKeepsTheCornerWhereItWas) {
  RubberBand b;
  b.Down(100, 100);
  b.Move(50, 40);
  EXPECT_EQ(b.left, 50);
  EXPECT_EQ(b.top, 40);
  b.Move(150, 100);  // one coordinate equal: width and height follow, the corner stays
  EXPECT_EQ(b.left, 50);
  EXPECT_EQ(b.top, 40);
  // Width is measured from the point where the button went down, |150 - 100| = 50, and not from
  // the corner left at 50, which would give 100.
  EXPECT_EQ(b.width, 50);
  EXPECT_EQ(b.height, 0);
  // A height of 0 encloses nothing, so the region is not worth keeping.
  EXPECT_FALSE(b.Keeps());
}

TEST(RegionGrab, AClickEscAndTheRightButtonWriteNothing) {
  struct Case {
    const char* name;
    std::function<void(OneClik&, dorva::ui::Forms&)> act;
  };
  const Case cases[] = {
      {"click", [](OneClik& w, dorva::ui::Forms&) {
         // A drag of one pixel each way still counts as a click: the window closes without
         // writing.
         w.MouseDown(1, 50, 50);
         w.MouseMove(1, 51, 51);
         w.MouseUp(1, 51, 51);
       }},
      {"esc", [](OneClik& w, dorva::ui::Forms&) {
         int esc = 27;
         w.OnKeyPress(esc);
       }},
      {"right button", [](OneClik& w, dorva::ui::Forms& forms) {
         w.MouseDown(2, 50, 50);
         // The right button takes the window off the top, and its drag draws no region and leaves
         // the window loaded. Esc is then needed to close it, so that the checks shared by all
         // cases hold.
         EXPECT_FALSE(w.on_top());
         w.MouseMove(2, 200, 200);
         w.MouseUp(2, 200, 200);
         EXPECT_TRUE(forms.IsLoaded("OneClik"));
         int esc = 27;
         w.OnKeyPress(esc);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    OneClik& w = r.Open();
    c.act(w, r.forms);
    EXPECT_FALSE(r.forms.IsLoaded("OneClik"));
    EXPECT_FALSE(fs::exists(r.dir.path / kRegionPicture));
    EXPECT_FALSE(fs::exists(r.dir.path / kRegionBoxPicture));
  }
}

TEST(RegionGrab, TheBoxPictureKeepsTheQuadrantsAndAFailedSnapshotWritesNothing) {
  Rig r;
  r.snapshot = QuadrantSnapshot();
  OneClik& w = r.Open();
  // Taken before the drag, because the release at its end closes the window.
  EXPECT_TRUE(::dorva::test::Screenshot(w, "one-clik"));
  w.MouseDown(1, 100, 100);
  w.MouseMove(1, 300, 250);
  w.MouseUp(1, 300, 250);
  auto u7 = raster::LoadPictureFile(r.dir.path / kRegionBoxPicture);
  ASSERT_TRUE(u7.ok());
  // The 200 by 150 region is scaled to a height of 100 with its proportions kept: 200 x 100 / 150
  // = 133.3, cut to 133.
  EXPECT_EQ(u7->Width(), 133);
  EXPECT_EQ(u7->Height(), 100);
  // The sample points lie well away from the seams near x = 66 and y = 50, where scaling may blend
  // neighbouring colours.
  EXPECT_EQ(u7->GetPixel(10, 10), 0x0000FF);    // red
  EXPECT_EQ(u7->GetPixel(10, 90), 0x00FF00);    // green
  EXPECT_EQ(u7->GetPixel(120, 10), 0xFF0000);   // blue
  EXPECT_EQ(u7->GetPixel(120, 90), 0x00FFFF);   // yellow

  Rig failed;
  failed.snapshot = QImage();
  // Calls Show directly, since Open expects success and then uses the window. With a null image
  // the window must not stay loaded.
  failed.forms.Show("OneClik");
  EXPECT_FALSE(failed.forms.IsLoaded("OneClik"));
  EXPECT_EQ(failed.op.texts(), (std::vector<std::string>{kSnapshotFailed}));
  EXPECT_FALSE(fs::exists(failed.dir.path / kRegionPicture));
}

}  // namespace
}  // namespace dorva::acquisition::ui
