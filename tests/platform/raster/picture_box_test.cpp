/*
 * Tests the picture box as a whole: reading points, clearing, resizing, user scales, text, picture
 * copies, polygons and refused property values, together with the device mapping between logical
 * and device points. The box works in user units, so many tests first choose pixel mode or a scale
 * of their own, then draw, then read back through Point or straight from the drawing. Setting the
 * back colour or the background picture replaces what was drawn, so this setup has to come before
 * the drawing.
 */
#include "platform/raster/picture_box.h"

#include <gtest/gtest.h>

#include "platform/raster/bitmap_font.h"
#include "platform/raster/mapping.h"

namespace dorva::raster {
namespace {

// A reading of -1 has all bits set, so its green byte comes out as 255.
int Green(int32_t v) { return (v >> 8) & 0xFF; }

TEST(RasterPictureBox, PointReadsTheDrawingAndMinusOneOutside) {
  PictureBox box(8, 6);
  box.SetScaleMode(ScaleMode::Pixel);
  box.SetBackColor(0x112233);
  box.PSet(7, 5, 0x00AB00);
  struct Case {
    float x, y;
    int32_t want;
  };
  // Coordinates are rounded to the nearest pixel, halves to the even one: 6.6 reads column 7, but
  // 6.5 reads column 6 and finds the background. -0.6 rounds to -1 and is outside. The values of
  // 1e30 do not fit an integer and must still give -1.
  const Case cases[] = {{0, 0, 0x112233}, {7, 5, 0x00AB00}, {6.6f, 4.6f, 0x00AB00}, {6.5f, 5, 0x112233}, {-1, 0, -1}, {8, 0, -1},
                        {0, 6, -1},       {0, -0.6f, -1},   {1e30f, 0, -1},         {-1e30f, 3, -1}};
  for (const Case& c : cases) EXPECT_EQ(box.Point(c.x, c.y), c.want) << c.x << "," << c.y;
  EXPECT_EQ(Green(box.Point(-1, -1)), 255) << "the scans read outside as white";
  EXPECT_EQ(Green(box.Point(7, 5)), 0xAB);
}

TEST(RasterPictureBox, ClsGoesBackToTheBackgroundPicture) {
  PictureBox box(6, 4);
  box.SetScaleMode(ScaleMode::Pixel);
  box.SetBackColor(0x0000FF);
  Image picture(3, 2, 0x00FF00);
  box.SetPicture(picture);
  EXPECT_EQ(box.Point(1, 1), 0x00FF00);
  EXPECT_EQ(box.Point(4, 3), 0x0000FF) << "back colour beyond the picture";
  box.Line(0, 0, 5, 3, 0xFFFFFF, LineBox::FilledBox);
  // A nonzero position, so that the return to 0 by Cls can be seen.
  box.SetCurrentX(3);
  box.Cls();
  EXPECT_EQ(box.Point(1, 1), 0x00FF00);
  EXPECT_EQ(box.Point(5, 3), 0x0000FF);
  EXPECT_EQ(box.CurrentX(), 0);
  // The drawing survives a resize at the top-left; new room shows the background.
  box.PSet(5, 3, 0x777777);
  // In pixel mode the scale follows the new size, so ScaleWidth becomes 8 without being set.
  box.Resize(8, 5);
  EXPECT_EQ(box.Point(5, 3), 0x777777);
  EXPECT_EQ(box.Point(7, 4), 0x0000FF);
  EXPECT_EQ(box.ScaleWidth(), 8);
  // A new back colour or picture replaces the drawing.
  box.SetBackColor(0x000000);
  EXPECT_EQ(box.Point(5, 3), 0);
  EXPECT_EQ(box.Point(0, 0), 0x00FF00);
  box.SetPicture(std::nullopt);
  EXPECT_EQ(box.Point(0, 0), 0);
}

// The clear repaints the drawing where it stands, so every pixel must come
// back, whichever way the picture overhangs or falls short of the box.
TEST(RasterPictureBox, ClsRepaintsEveryPixelWhateverThePictureSize) {
  struct Case {
    int32_t width, height;  // of the background picture; 0 x 0 = none
  };
  // The box is 6 x 4. The pictures are absent, smaller, equal, larger, or larger in one direction
  // and smaller in the other.
  const Case cases[] = {{0, 0}, {3, 2}, {6, 4}, {9, 7}, {9, 2}, {2, 7}, {6, 1}};
  constexpr Colour kBack = 0x2040C0;
  for (const Case& c : cases) {
    PictureBox box(6, 4);
    box.SetScaleMode(ScaleMode::Pixel);
    Image picture(c.width, c.height);
    for (int32_t y = 0; y < c.height; ++y) {
      // Gives each picture pixel its own grey. The largest factor is 10 * 6 + 8 + 1 = 69, so no
      // channel carries into the next and a shifted repaint cannot match by chance.
      for (int32_t x = 0; x < c.width; ++x) picture.SetPixel(x, y, 0x010101u * static_cast<Colour>(10 * y + x + 1));
    }
    if (c.width > 0) box.SetPicture(picture);
    box.SetBackColor(kBack);
    // The second pass shows that the first clear left the stored background intact.
    for (int pass = 0; pass < 2; ++pass) {
      box.Line(0, 0, 5, 3, 0xFFFFFF, LineBox::FilledBox);
      box.Cls();
      for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 6; ++x) {
          const bool on_picture = x < c.width && y < c.height;
          EXPECT_EQ(box.Drawing().GetPixel(x, y), on_picture ? picture.GetPixel(x, y) : static_cast<int32_t>(kBack))
              << c.width << "x" << c.height << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(RasterPictureBox, ScaleMapsUserUnitsToPixels) {
  struct Case {
    const char* what;
    float left, top, width, height;  // NaN width: the mode given
    ScaleMode mode;
    float x, y;
    int px, py;
  };
  // Fills the width column of rows that use a built-in mode; the loop goes by the mode and does
  // not read it.
  const float kMode = 0;
  // A pixel is 15 twips, so 150 gives 10. With y up, y = -10 gives (-10 - 288) / -576 * 576 = 298.
  // In the shrunk case 7.68 / 76.8 * 768 = 76.8 rounds to 77. Halves go to the even pixel: 2.5 to
  // 2 and 3.5 to 4.
  const Case cases[] = {
      {"twips", 0, 0, kMode, 0, ScaleMode::Twip, 150, 300, 10, 20},
      {"pixels", 0, 0, kMode, 0, ScaleMode::Pixel, 10, 20, 10, 20},
      {"centre origin, y up", -384, 288, 768, -576, ScaleMode::User, 0, 0, 384, 288},
      {"centre origin, y up, corner", -384, 288, 768, -576, ScaleMode::User, -384, 288, 0, 0},
      {"centre origin, y up, below", -384, 288, 768, -576, ScaleMode::User, 10, -10, 394, 298},
      {"half to even", 0, 0, 768, 576, ScaleMode::User, 2.5f, 3.5f, 2, 4},
      {"shrunk", 0, 0, 76.8f, 57.6f, ScaleMode::User, 7.68f, 5.76f, 77, 58},
  };
  for (const Case& c : cases) {
    PictureBox box(768, 576);
    if (c.mode == ScaleMode::User) {
      // Scale takes two opposite corners rather than a size, so the extents are added to the
      // origin; a negative height makes y grow upwards.
      ASSERT_TRUE(box.Scale(c.left, c.top, c.left + c.width, c.top + c.height).ok());
    } else {
      box.SetScaleMode(c.mode);
    }
    box.SetBackColor(0);
    box.PSet(c.x, c.y, 0xFFFFFF);
    EXPECT_EQ(box.Drawing().GetPixel(c.px, c.py), 0xFFFFFF) << c.what;
    EXPECT_EQ(box.Point(c.x, c.y), 0xFFFFFF) << c.what;
  }
  PictureBox box(10, 10);
  EXPECT_FALSE(box.SetScaleWidth(0).ok());
  EXPECT_EQ(box.GetScaleMode(), ScaleMode::Twip) << "a refused scale changes nothing";
  // Setting one extent switches to a user scale and keeps the other: 10 pixels of 15 twips leave
  // the width at 150.
  ASSERT_TRUE(box.SetScaleHeight(-100).ok());
  EXPECT_EQ(box.GetScaleMode(), ScaleMode::User);
  EXPECT_EQ(box.ScaleWidth(), 150);
}

TEST(RasterPictureBox, PrintWritesAtTheCurrentPointAndMovesIt) {
  PictureBox box(200, 60);
  box.SetScaleMode(ScaleMode::Pixel);
  box.SetBackColor(0);
  box.SetForeColor(0x00FF00);
  EXPECT_EQ(box.TextWidth("Cut"), 3 * kCellWidth);
  EXPECT_EQ(box.TextHeight("Cut"), kCellHeight);
  EXPECT_EQ(box.TextHeight("a\r\nb"), 2 * kCellHeight);
  // The width is that of the longest line, here the six characters of "longer", and a carriage
  // return with line feed counts as one break.
  EXPECT_EQ(box.TextWidth("ab\r\nlonger"), 6 * kCellWidth);
  box.SetCurrentX(20);
  box.SetCurrentY(5);
  // With false as second argument the text ends without a line break, so the next Print goes on in
  // the same row, two cells further.
  box.Print("Hi", false);
  EXPECT_EQ(box.CurrentX(), 20 + 2 * kCellWidth);
  EXPECT_EQ(box.CurrentY(), 5);
  box.Print("!");
  EXPECT_EQ(box.CurrentX(), 0);
  EXPECT_EQ(box.CurrentY(), 5 + kCellHeight);
  // 'H' has a full-height left stroke in its cell.
  for (int r = 0; r < 7; ++r) EXPECT_EQ(box.Point(20, static_cast<float>(5 + kGlyphTop + r)), 0x00FF00);
  int inked = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) inked += box.Point(static_cast<float>(x), static_cast<float>(y)) != 0;
  EXPECT_GT(inked, 20);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x)
      if (box.Point(static_cast<float>(x), static_cast<float>(y)) != 0) {
        ASSERT_GE(x, 20);
        // The "!" printed second belongs to the same row, hence three cells. Ink outside this
        // rectangle would mean text spilling out of its cells.
        ASSERT_LT(x, 20 + 3 * kCellWidth);
        ASSERT_GE(y, 5);
        ASSERT_LT(y, 5 + kCellHeight);
      }
  // DrawMode does not touch text.
  ASSERT_TRUE(box.SetDrawMode(7).ok());
  box.SetCurrentX(100);
  box.SetCurrentY(30);
  box.Print("H");
  EXPECT_EQ(box.Point(100, static_cast<float>(30 + kGlyphTop)), 0x00FF00);
}

TEST(RasterPictureBox, PaintPictureInUserUnitsWithMirrors) {
  Image photo(4, 2);
  for (int x = 0; x < 4; ++x) photo.SetPixel(x, 0, static_cast<Colour>(x + 1));
  for (int x = 0; x < 4; ++x) photo.SetPixel(x, 1, static_cast<Colour>(x + 5));
  PictureBox box(4, 2);
  ASSERT_TRUE(box.Scale(-2, 1, 2, -1).ok());  // origin in the middle, y up
  // With y up, a negative height runs down the screen from the top edge, which is the box's own
  // direction, so the picture stays upright.
  box.PaintPicture(photo, box.ScaleLeft(), box.ScaleTop(), 4.0f, -2.0f);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(box.Drawing().GetPixel(x, y), photo.GetPixel(x, y));
  // The negative width now runs against the scale, so column 0 of the box takes column 3 of the
  // photo.
  box.PaintPicture(photo, 2, 1, -4.0f, -2.0f);  // from the right edge, leftwards: mirrored
  for (int x = 0; x < 4; ++x) EXPECT_EQ(box.Drawing().GetPixel(x, 0), photo.GetPixel(3 - x, 0));
}

TEST(RasterMapping, IsotropicWindowFitsTheViewport) {
  struct Case {
    int32_t vw, vh;                 // viewport extents asked for
    DeviceMapping::Extent fixed;    // after fitting
    IntPoint centre;                // device point of the logical origin
  };
  // The window is 4 to 3, and the viewport is cut down to that shape: for 400 x 400 the height
  // becomes 400 * 576 / 768 = 300, for 1000 x 300 the width becomes 300 * 768 / 576 = 400. The
  // logical origin lies in the middle of the window and so lands at half of each.
  const Case cases[] = {
      {400, 400, {400, 300}, {200, 150}},
      {768, 576, {768, 576}, {384, 288}},
      {1000, 300, {400, 300}, {200, 150}},
  };
  for (const Case& c : cases) {
    DeviceMapping m;
    m.SetMapMode(MapMode::Isotropic);
    m.SetWindowOrg(-384, 288);
    // Set before the viewport, so that the fit has the window's proportions to work with.
    ASSERT_TRUE(m.SetWindowExt(768, -576));
    m.SetViewportOrg(0, 0);
    ASSERT_TRUE(m.SetViewportExt(c.vw, c.vh));
    EXPECT_EQ(m.ViewportExt(), c.fixed) << c.vw << "x" << c.vh;
    EXPECT_EQ(m.LPtoDP({0, 0}), c.centre);
    EXPECT_EQ(m.LPtoDP({-384, 288}), (IntPoint{0, 0}));
    EXPECT_EQ(m.LPtoDP({384, -288}), (IntPoint{c.fixed.cx, c.fixed.cy}));
    EXPECT_EQ(m.DPtoLP(c.centre), (IntPoint{0, 0}));
  }
  DeviceMapping text;
  // The call succeeds but does not scale anything in text mode; the viewport origin set next still
  // shifts points, 7 + 5 = 12 and -3 + 5 = 2.
  EXPECT_TRUE(text.SetWindowExt(10, 10));
  EXPECT_EQ(text.LPtoDP({7, -3}), (IntPoint{7, -3})) << "text mode is one to one";
  text.SetViewportOrg(5, 5);
  EXPECT_EQ(text.LPtoDP({7, -3}), (IntPoint{12, 2}));
  DeviceMapping iso;
  iso.SetMapMode(MapMode::Isotropic);
  // A zero extent leaves no ratio to scale by.
  EXPECT_FALSE(iso.SetWindowExt(0, 5));
  // Top-left origin, y down, as the alternative scaling does.
  iso.SetWindowOrg(0, 0);
  ASSERT_TRUE(iso.SetWindowExt(768, 576));
  ASSERT_TRUE(iso.SetViewportExt(384, 288));
  EXPECT_EQ(iso.LPtoDP({768, 576}), (IntPoint{384, 288}));
}

TEST(RasterPictureBox, PolygonDrawsWithTheBoxPenBrushAndMode) {
  PictureBox box(30, 30);
  box.SetBackColor(0x0F0F0F);
  box.SetForeColor(0xFFFFFF);
  box.SetFillColor(0x00FF00);
  // These are pixels, although the box is still in its starting twip mode, where 27 units would be
  // less than two pixels.
  const IntPoint tri[] = {{2, 2}, {27, 2}, {2, 27}};
  box.Polygon(tri);  // fill style starts transparent: outline only
  EXPECT_EQ(box.Drawing().GetPixel(8, 8), 0x0F0F0F);
  EXPECT_EQ(box.Drawing().GetPixel(10, 2), 0xFFFFFF);
  ASSERT_TRUE(box.SetFillStyle(0).ok());
  // Takes the outline away for the second polygon, so the merge mode is seen on the fill alone:
  // 0x0F0F0F | 0x00FF00 = 0x0FFF0F.
  ASSERT_TRUE(box.SetDrawStyle(5).ok());
  ASSERT_TRUE(box.SetDrawMode(15).ok());  // merge pen: fill ORed onto the picture
  box.Polygon(tri);
  EXPECT_EQ(box.Drawing().GetPixel(8, 8), 0x0FFF0F);
  EXPECT_EQ(box.Drawing().GetPixel(20, 20), 0x0F0F0F) << "outside the triangle";
}

TEST(RasterPictureBox, BadPropertyValuesAreRefused) {
  PictureBox box(4, 4);
  EXPECT_EQ(box.SetDrawStyle(7).error().code, 380);
  EXPECT_EQ(box.SetFillStyle(8).error().code, 380);
  EXPECT_EQ(box.SetDrawWidth(0).error().code, 380);
  // The getters still give the starting values, so a refused call must check its argument before
  // storing it.
  EXPECT_EQ(box.GetDrawStyle(), PenStyle::Solid);
  EXPECT_EQ(box.GetFillStyle(), FillStyle::Transparent);
  EXPECT_EQ(box.DrawWidth(), 1);
}

}  // namespace
}  // namespace dorva::raster
