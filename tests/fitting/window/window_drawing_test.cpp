/*
 * Draws roughs, cuts and photos into a FitView's picture and checks single pixels, colour counts
 * and mappings. Some tests build a bare FitView and hand it planes from RoughOf and Square; the
 * others take a loaded Window and its FittingCore. In a 768 by 576 picture one unit is one pixel
 * and the origin falls at (384, 288). ClearFlag is set before each direct DrawRoughObj call, so
 * that the pixels read belong to that drawing.
 */
#include <gtest/gtest.h>

#include "fitting/window/view_drawing.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

using wintest::Plane;
using wintest::Window;

constexpr raster::Colour kWhite = 0xFFFFFF;
constexpr raster::Colour kGrey = 0xAAAAAA;
constexpr raster::Colour kFill = 0xDCDCDC;

RoughRef RoughOf(std::vector<PlaneRef> planes) {
  auto r = std::make_shared<clsObject>();
  r->PlaneHeight = 5;
  r->Planes() = std::move(planes);
  return r;
}

std::vector<std::pair<int, int>> Square(int half, int cx = 0) {
  return {{cx - half, -half}, {cx + half, -half}, {cx + half, half}, {cx - half, half}};
}

clsTransformer Turned(int rotX) {
  clsTransformer t;
  t.SetRotationX(static_cast<int16_t>(rotX));
  return t;
}

int32_t At(const FitView& v, int x, int y) { return v.picDisplay().Drawing().GetPixel(x, y); }

TEST(FittingWindowDrawing, CentredUpwardMappingInAnOddShapedPicture) {
  FitView v;
  v.Init(768, 576);
  // The width would allow 1000 / 768, about 1.30 pixels per unit, and the height only 300 / 576,
  // about 0.52; the smaller has to govern or the drawing would leave the picture.
  v.picDisplay().Resize(1000, 300);
  (void)v.picDisplay().Scale(-384, 288, 384, -288);
  // One unit stays square: 300 / 576 pixels each way, so the 768 units
  // across take 400 pixels and the centre lies in their middle.
  const raster::DeviceMapping m = v.SetScaling();
  EXPECT_EQ(m.LPtoDP({0, 0}), (raster::IntPoint{200, 150}));
  EXPECT_EQ(m.LPtoDP({-384, 288}), (raster::IntPoint{0, 0}));
  EXPECT_EQ(m.LPtoDP({384, -288}), (raster::IntPoint{400, 300}));

  // A square of 200 units seen from above, and a plane seen edge-on at
  // height 100, which shows as a line above the centre.
  v.ClearFlag = true;
  v.DrawRoughObj(Turned(90), RoughOf({Plane(0, Square(100))}).get(), FitPen::kGrey);
  EXPECT_EQ(At(v, 200, 150), static_cast<int32_t>(kFill));
  EXPECT_EQ(At(v, 200 + 52, 150), static_cast<int32_t>(kGrey));  // 100 units = 52 pixels
  EXPECT_EQ(At(v, 200 - 52, 150), static_cast<int32_t>(kGrey));
  EXPECT_EQ(At(v, 200, 150 - 52), static_cast<int32_t>(kGrey));
  EXPECT_EQ(At(v, 200, 150 - 60), static_cast<int32_t>(kWhite));
  EXPECT_EQ(At(v, 200 + 60, 150), static_cast<int32_t>(kWhite));
  // The first drawing left fill at (200, 150); without a second clearing the check for white there
  // would fail.
  v.ClearFlag = true;
  v.DrawRoughObj(clsTransformer(), RoughOf({Plane(100, Square(100))}).get(), FitPen::kGrey);
  EXPECT_EQ(At(v, 200, 150 - 52), static_cast<int32_t>(kGrey));
  EXPECT_EQ(At(v, 200, 150 + 52), static_cast<int32_t>(kWhite));
  EXPECT_EQ(At(v, 200, 150), static_cast<int32_t>(kWhite));
  // The view centre, in picture units from the left edge, is kept from the
  // first drawing.
  ASSERT_TRUE(v.ViewCentreOffset());
  // The picture's own scale still spans 768 units over all 1000 pixels, so pixel 200 is 153.6
  // units from the left edge.
  EXPECT_FLOAT_EQ(*v.ViewCentreOffset(), 200 * 768.0f / 1000);
}

TEST(FittingWindowDrawing, PlanesAreDrawnBackToFront) {
  struct Case {
    int rotX;
    bool topPlaneOnTop;  // the top plane drawn last, its outline over the base's fill
  };
  // RotationX 90 takes a plane's height into the depth: the top plane's
  // transformed centre has the larger z.
  const Case cases[] = {{90, true}, {-90, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotX);
    FitView v;
    v.Init(768, 576);
    v.ClearFlag = true;
    // The top plane is the smaller one, so its edge at 384 + 40 falls inside the base, which
    // reaches 384 + 100. That one pixel tells which plane was drawn last.
    const RoughRef r = RoughOf({Plane(50, Square(40)), Plane(-50, Square(100))});
    v.DrawRoughObj(Turned(c.rotX), r.get(), FitPen::kGrey);
    if (c.rotX == 0) continue;  // seen along the planes there is nothing to cover
    EXPECT_EQ(At(v, 384 + 40, 288), static_cast<int32_t>(c.topPlaneOnTop ? kGrey : kFill));
  }
}

TEST(FittingWindowDrawing, OutlinesOfMoreThanAHundredPointsAreWhole) {
  FitView v;
  v.Init(768, 576);
  v.ClearFlag = true;
  v.DrawRoughObj(Turned(90), RoughOf({Plane(0, wintest::Ring(150, 200))}).get(), FitPen::kGrey);
  // Inside the ring near corners 120..140, which a 100-point list leaves out.
  for (int k : {110, 125, 140}) {
    // If the outline stopped at corner 99, the closing edge to corner 0 would pass about 96 units
    // from the centre and leave these points at radius 190 white. The mirrored point is read too,
    // so the check holds whichever way round the corners run.
    const double a = 2 * M_PI * k / 150;
    const int x = 384 + static_cast<int>(std::lround(190 * std::cos(a)));
    const int y = 288 - static_cast<int>(std::lround(190 * std::sin(a)));
    const int yFlipped = 288 + static_cast<int>(std::lround(190 * std::sin(a)));
    EXPECT_TRUE(At(v, x, y) == static_cast<int32_t>(kFill) && At(v, x, yFlipped) == static_cast<int32_t>(kFill))
        << k;
  }
}

TEST(FittingWindowDrawing, TheCutPenIsRememberedAndBlackFirst) {
  Window w;
  FittingCore& f = w.Loaded();
  ApplyFunctionKeyCut(w.s, 1);
  w.s.shell.ViewRotX = 30;
  f.convertto_Click();
  FitView v;
  v.Init(768, 576);
  auto count = [&](raster::Colour c) {
    const auto& px = v.picDisplay().Drawing().Pixels();
    return std::count(px.begin(), px.end(), c);
  };
  struct Step {
    FitPen pen;
    raster::Colour expect;
  };
  EXPECT_EQ(v.RememberedCutPen(), FitPen::kBlack);
  // kNone draws with the remembered pen: black at first, red once kRed has been used. Colours hold
  // red in the low byte, so 0x0000FF is red.
  for (const Step& s : {Step{FitPen::kNone, 0x000000}, Step{FitPen::kRed, 0x0000FF}, Step{FitPen::kNone, 0x0000FF}}) {
    v.picDisplay().Cls();
    v.Draw3D_Shape(*f.CurrentShape(), s.pen);
    EXPECT_GT(count(s.expect), 100);
    EXPECT_EQ(count(s.expect == 0 ? 0x0000FF : 0x000000), 0);
  }
  EXPECT_EQ(v.RememberedCutPen(), FitPen::kRed);
}

TEST(FittingWindowDrawing, EDraw3DWithoutARoughLeavesThePicture) {
  Window w;
  FittingCore& f = w.Loaded();
  // The green pixel makes the picture differ from a blank one, so a call that merely cleared it
  // would be noticed.
  f.View().picDisplay().PSet(10, 10, 0x00FF00);
  const raster::Image before = f.View().picDisplay().Drawing();
  f.EDraw3D();
  EXPECT_EQ(f.View().picDisplay().Drawing(), before);
}

TEST(FittingWindowDrawing, SplitPiecesInTheirPensTheSelectedOneGreyAndLast) {
  struct Case {
    int checked;  // -1: none
    int selected;
  };
  // Entries count from 0 and pieces from 1: checking entry 1 selects piece 2. With no entry
  // checked, piece 1 is taken.
  for (const Case& c : {Case{1, 2}, Case{-1, 1}}) {
    SCOPED_TRACE(c.checked);
    Window w;
    FittingCore& f = w.Loaded();
    w.s.shell.ViewRotX = 90;
    for (int piece = 1; piece <= 3; ++piece) {
      // Centres at -200, 0 and 200 keep the 100-unit squares apart, so each edge pixel shows one
      // piece's pen.
      f.SplitPiece[static_cast<size_t>(piece)] = RoughOf({Plane(0, Square(50, (piece - 2) * 200))});
      w.host->SetSplitEntry(piece - 1, true, piece - 1 == c.checked);
    }
    f.EDraw3D();
    const FitView& v = f.View();
    // Right edges of the pieces at x = -150, 50, 250.
    const raster::Colour piece1 = FitPenColour(PiecePen(1)), piece3 = FitPenColour(PiecePen(3));
    EXPECT_EQ(At(v, 384 - 150, 288), static_cast<int32_t>(c.selected == 1 ? kGrey : piece1));
    EXPECT_EQ(At(v, 384 + 50, 288), static_cast<int32_t>(c.selected == 2 ? kGrey : FitPenColour(PiecePen(2))));
    EXPECT_EQ(At(v, 384 + 250, 288), static_cast<int32_t>(piece3));
    EXPECT_EQ(f.CurrentRough(), f.SplitPiece[static_cast<size_t>(c.selected)]);
    EXPECT_EQ(f.Fitter().Rough(), f.CurrentRough());
    EXPECT_TRUE(v.ClearFlag);
  }
}

TEST(FittingWindowDrawing, AuxiliaryOperations) {
  // Rows are padded up to a multiple of four bytes: 641 pixels of three bytes make 1923, padded to
  // 1924, while 1920 already fits.
  EXPECT_EQ(ScanAlign(3 * 641), 1924);
  EXPECT_EQ(ScanAlign(1920), 1920);

  BackBuffer b;
  b.Create(641, 3);
  EXPECT_EQ(b.Stride, 1924);
  EXPECT_EQ(b.header.Size, 40);
  EXPECT_EQ(b.header.Width, 641);
  EXPECT_EQ(b.header.Height, -3);
  EXPECT_EQ(b.header.BitCount, 24);
  EXPECT_EQ(b.Bits.size(), 1924u * 3);
  FitView v;
  v.Init(641, 3);
  v.SetSectionPixel(2, 1, 0x00332211);
  const uint8_t* p = v.backBuffer().Bits.data() + 1924 + 6;
  EXPECT_EQ(p[0], 0x11);
  EXPECT_EQ(p[1], 0x22);
  EXPECT_EQ(p[2], 0x33);
  // The bytes show as they are: blue 0x11, green 0x22, red 0x33.
  v.ShowBackBuffer();
  EXPECT_EQ(v.picDisplay().Drawing().GetPixel(2, 1), 0x00112233);

  struct Bar {
    float slope;
    bool steep;
  };
  // A slope of exactly 5 is still shallow, and the bar runs between the left and right edges; just
  // above 5 it runs from top to bottom.
  for (const Bar& c : {Bar{5, false}, Bar{5.01f, true}}) {
    FitView u;
    u.Init(768, 576);
    (void)u.picDisplay().Scale(-384, 288, 384, -288);
    clsVector split(NewPoint(0, 0, 0), NewPoint(10, 0, 10 * c.slope));
    const FitView::SplitBar bar = u.PlaceSplitBar(split);
    if (c.steep) {
      EXPECT_FLOAT_EQ(bar.y1, 288);
      EXPECT_FLOAT_EQ(bar.y2, -288);
    } else {
      EXPECT_FLOAT_EQ(bar.x1, -384);
      EXPECT_FLOAT_EQ(bar.x2, 384);
    }
    EXPECT_FLOAT_EQ(bar.squareX, 10);
  }
}

TEST(FittingWindowDrawing, PhotoForTheViewAngle) {
  struct Case {
    int rotY;
    int bank;
    int slot;
  };
  // Photos stand 4.5 degrees apart and the nearest is taken: 2 / 4.5 rounds to 0, 3 / 4.5 to 1,
  // and 90 / 4.5 is 20. Bank 1 starts 81 slots on, which puts 3 degrees at slot 82.
  const Case cases[] = {{-2, 0, 0}, {2, 0, 0}, {3, 0, 1}, {90, 0, 20}, {3, 1, 82}};
  Window w;
  FittingCore& f = w.Loaded();
  // Each photo is filled with its slot number as the colour, so one pixel tells which was shown.
  for (int k = 0; k <= 161; ++k) w.host->Pictures().Set(k, raster::Image(768, 576, static_cast<raster::Colour>(k)));
  EXPECT_FALSE(f.ShowPhotoForView());  // no series ready
  w.s.acq.ImageSeriesReady = true;
  for (const Case& c : cases) {
    f.ViewTransform()->SetRotationY(static_cast<int16_t>(c.rotY));
    w.s.acq.PhotoBank = static_cast<int16_t>(c.bank);
    ASSERT_TRUE(f.ShowPhotoForView());
    EXPECT_EQ(f.View().picDisplay().Drawing().GetPixel(400, 300), c.slot) << c.rotY;
  }
  // Slot 1 is the photo for 3 degrees in bank 0; with it gone the call reports failure although
  // the series still counts as ready.
  w.host->Pictures().Clear(1);
  f.ViewTransform()->SetRotationY(3);
  w.s.acq.PhotoBank = 0;
  EXPECT_FALSE(f.ShowPhotoForView());
}

TEST(FittingWindowDrawing, MarkBackgroundDarkAndLight) {
  struct Case {
    uint8_t background, patch;
    bool patchMarked;
  };
  // The stone is lighter than its background in one case and darker in the other, so a fixed dark
  // or light threshold would fail one of them.
  for (const Case& c : {Case{10, 200, false}, Case{230, 20, false}}) {
    SCOPED_TRACE(static_cast<int>(c.background));
    Window w;
    FittingCore& f = w.Loaded();
    FitView& v = f.View();
    BackBuffer& b = v.backBuffer();
    std::fill(b.Bits.begin(), b.Bits.end(), c.background);
    for (int x = 600; x < 620; ++x)
      for (int y = 400; y < 420; ++y) v.SetSectionPixel(x, y, c.patch * 0x010101u);
    v.picDisplay().Cls();
    f.MarkBackground();
    EXPECT_EQ(f.CreationBaseRow, 999);
    const raster::Image& d = v.picDisplay().Drawing();
    EXPECT_EQ(d.GetPixel(500, 450), 0) << "background in the region";
    EXPECT_EQ(d.GetPixel(610, 410), static_cast<int32_t>(c.patchMarked ? 0 : kWhite)) << "the stone";
    // The buffer holds the background level at this point and the next as well, so their position
    // alone keeps them white.
    EXPECT_EQ(d.GetPixel(300, 450), static_cast<int32_t>(kWhite)) << "left of the region";
    EXPECT_EQ(d.GetPixel(500, 300), static_cast<int32_t>(kWhite)) << "above the region";
  }
}

}  // namespace
}  // namespace dorva::fitting
