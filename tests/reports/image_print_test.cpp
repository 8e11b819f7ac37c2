// The picture print windows without their widgets: the layout file read
// only behind its marker, a load's places and magnifications, the resize
// rule worked out by hand, the value fields and the saved pictures' name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "reports/image_print.h"
#include "support/temp_dir.h"

namespace dorva::reports {
namespace {

namespace fs = std::filesystem;

// Follows a picture print window from its stored layout to its final places. ReadImagePrintLayout
// yields eleven 32-bit records, or zeros; LoadImagePrint combines them with the capture size and
// the plan into window places, magnifications and a scroll value; ResizeImagePrint then works out
// the picture boxes. The value fields and the saved pictures' base name come from the shared state
// alone. Files are written byte by byte into a temporary folder, so the stored format is checked
// apart from the code that writes it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are on file before the
  // reader opens it; binary mode keeps newline bytes as they are.
  std::ofstream(file, std::ios::binary) << bytes;
}

// Eleven little-endian 32-bit records, written out byte by byte.
std::string Records(const std::array<int32_t, 11>& v) {
  std::string out;
  for (int32_t x : v) {
    // Shifting the unsigned value gives the two's complement bytes of a negative record, low byte
    // first on any host.
    const auto u = static_cast<uint32_t>(x);
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
  }
  return out;
}

struct MarkerCase {
  const char* name;
  int marker_bytes;  // -1: no marker file
  bool read;
};

// Two and three bytes sit on either side of the limit; what the marker contains plays no part
// here.
const MarkerCase kMarkers[] = {{"NoMarker", -1, false}, {"TwoBytes", 2, false}, {"ThreeBytes", 3, true}};

class ReportsImagePrintMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(ReportsImagePrintMarker, RecordsAreReadOnlyBehindAMarkerOfMoreThanTwoBytes) {
  const MarkerCase& c = GetParam();
  ::dorva::test::TempDir dir{"dorva-image-layout"};
  const std::array<int32_t, 11> stored = {100, 200, 5000, 6000, 30, -40, 250, 50, 60, 99, 1};
  // 44 bytes: 100 = 64 00 00 00, -40 = D8 FF FF FF.
  const std::string bytes = Records(stored);
  ASSERT_EQ(bytes.size(), 44u);
  // The sixth record starts at byte 5 x 4 = 20.
  EXPECT_EQ(bytes.substr(20, 4), std::string("\xD8\xFF\xFF\xFF", 4));
  WriteBytes(dir.path / "image0", bytes);
  if (c.marker_bytes >= 0) WriteBytes(dir.path / "image", std::string(static_cast<std::size_t>(c.marker_bytes), 'x'));
  const ImagePrintLayout got = ReadImagePrintLayout(dir.path / "image0", dir.path / "image");
  // Without a sufficient marker the result is eleven zeros, although the layout file is present
  // and complete.
  EXPECT_EQ(got, c.read ? stored : ImagePrintLayout{});
}

INSTANTIATE_TEST_SUITE_P(ReportsImagePrint, ReportsImagePrintMarker, ::testing::ValuesIn(kMarkers),
                         [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

TEST(ReportsImagePrint, OpeningCreatesAMissingLayoutFileAndAShortOneReadsZeros) {
  ::dorva::test::TempDir dir{"dorva-image-layout"};
  WriteBytes(dir.path / "image", "abc");
  EXPECT_EQ(ReadImagePrintLayout(dir.path / "imag11", dir.path / "image"), ImagePrintLayout{});
  // Reading has a side effect: a layout file that isn't there is created, while the caller gets
  // zeros.
  EXPECT_TRUE(fs::exists(dir.path / "imag11"));
  // Ten bytes hold two whole records and half of the third. The half record reads as 0 even though
  // its low byte with the 9 is there.
  WriteBytes(dir.path / "imag10", Records({7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0}).substr(0, 10));
  EXPECT_EQ(ReadImagePrintLayout(dir.path / "imag10", dir.path / "image"),
            (ImagePrintLayout{7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Writing over the ten-byte file must leave the full 44 bytes, in the same byte order the reader
  // expects.
  ASSERT_TRUE(WriteImagePrintLayout(dir.path / "imag10", {1, -2, 3, 4, 5, 6, 7, 8, 9, 10, 11}).ok());
  std::ifstream in(dir.path / "imag10", std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, Records({1, -2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(LayoutFileName(false, 0), "image0");
  EXPECT_EQ(LayoutFileName(false, 1), "image1");
  EXPECT_EQ(LayoutFileName(true, 0), "imag10");
  EXPECT_EQ(LayoutFileName(true, 1), "imag11");
}

// The defaults are chosen so that the magnification formulas give short numbers, such as 768 /
// (1.2 x 256) = 2.5.
ImagePrintGeometry Geometry(int side_view, bool one_picture = false) {
  ImagePrintGeometry g;
  g.one_picture = one_picture;
  g.side_view = side_view;
  g.capture_width = 768;
  g.capture_height = 576;
  g.diameter = 256;
  g.aspect_ratio = 1.25;
  return g;
}

TEST(ReportsImagePrint, ALoadPlacesTheWindowAndMagnifiesAsTheRecordsSay) {
  // Magnifications are stored in hundredths, so 250 means 2.5. The scroll bar takes the stored
  // number of the selected picture, here picture 0.
  const ImagePrintLoad l = LoadImagePrint({100, 200, 5000, 6000, 30, 40, 250, 50, 60, 99, 1}, Geometry(0));
  EXPECT_EQ(l.window.left, 100);
  EXPECT_EQ(l.window.top, 200);
  EXPECT_EQ(l.window.width, 5000);
  EXPECT_EQ(l.window.height, 6000);
  EXPECT_EQ(l.picture0.left, 30);
  EXPECT_EQ(l.picture0.top, 40);
  EXPECT_EQ(l.picture1_left, 50);
  EXPECT_EQ(l.picture1_top, 60);
  EXPECT_FALSE(l.auto_magnify);
  EXPECT_EQ(l.magnification[0], 2.5);
  EXPECT_EQ(l.magnification[1], 1);  // 99 is below 100
  EXPECT_EQ(l.selected, 0);
  EXPECT_EQ(l.scroll_value, 250);
}

// A layout file may hold anything: places and sizes past any screen are
// brought within reach and each such record is named; in range, nothing is.
TEST(ReportsImagePrint, RecordsPastAnyScreenAreBroughtWithinRangeAndNamed) {
  // Records 2, 4, 6 and 9 are in range and must pass through unnamed. Record 8 is one past its
  // limit, which pins the edge.
  const ImagePrintLoad far = LoadImagePrint(
      {2000000000, 7, 2000000000, 11, -2000000000, 0, 2000000000, 150001, 0, 2000000000, 1}, Geometry(1));
  EXPECT_EQ(far.window.left, kImagePrintPlaceLimit);
  EXPECT_EQ(far.window.top, 7);
  EXPECT_EQ(far.window.width, kImagePrintSizeLimit);
  EXPECT_EQ(far.window.height, 11);
  EXPECT_EQ(far.picture0.left, -kImagePrintPlaceLimit);
  EXPECT_EQ(far.picture1_left, kImagePrintPlaceLimit);
  // Neither picture magnifies past the scroll bar's 10, selected or not.
  EXPECT_EQ(far.magnification[0], 10);
  EXPECT_EQ(far.magnification[1], 10);
  // At the cut magnification of 10 the bar shows 100, not 1000.
  EXPECT_EQ(far.scroll_value, 100);
  // Messages count records from 1, keep the order of the file and quote the value as stored,
  // before it is brought into range.
  const std::vector<std::string> want = {
      "record 1 (window left) 2000000000 is outside 0..150000 twips",
      "record 3 (window width) 2000000000 is outside 11..57600 twips",
      "record 5 (picture 0 left) -2000000000 is outside -150000..150000 twips",
      "record 7 (magnification 0) 2000000000 is outside 100..1000",
      "record 8 (picture 1 left) 150001 is outside -150000..150000 twips",
      "record 10 (magnification 1) 2000000000 is outside 100..1000"};
  EXPECT_EQ(far.out_of_range, want);
  // The limits themselves are allowed: 150000, -150000, 57600 and 1000 name no record.
  EXPECT_TRUE(LoadImagePrint({150000, 150000, 57600, 57600, -150000, 150000, 1000, 0, 0, 1000, 1}, Geometry(0))
                  .out_of_range.empty());
}

struct LoadCase {
  const char* name;
  int side_view;
  bool one_picture;
  double diameter;
  int selected;
  double magnification;  // of the selected picture
  int scroll;
};

// 768 / (1.5 x 256 x 1.25) = 1.6; 768 / (1.2 x 256) = 2.5; 768 / (1.4 x 256 x 1.25) = 1.714...;
// a small plan's 768 / (1.2 x 40) = 16 is cut to 10, which shows the bar at 100.
const LoadCase kLoads[] = {
    {"TopView", 0, false, 256, 0, 1.6, 160},
    {"SideView", 1, false, 256, 1, 2.5, 250},
    {"OnePictureSide", 1, true, 256, 0, 768 / (1.4 * 256 * 1.25), 171},
    {"CutToTen", 1, false, 40, 1, 10, 100},
    {"NoPlan", 1, false, 0, 1, 1, 100},
};

class ReportsImagePrintLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ReportsImagePrintLoad, WithoutAMarkerTheWindowOpensAtTheCornerAndMagnifiesByThePlan) {
  const LoadCase& c = GetParam();
  ImagePrintGeometry g = Geometry(c.side_view, c.one_picture);
  // A diameter of 0 has no quotient to magnify by; that row expects magnification 1 and the bar at
  // 100.
  g.diameter = c.diameter;
  const ImagePrintLoad l = LoadImagePrint({}, g);
  EXPECT_EQ(l.window.left, 0);
  EXPECT_EQ(l.window.top, 0);
  EXPECT_EQ(l.window.width, 3615);
  EXPECT_EQ(l.window.height, 4680);
  EXPECT_TRUE(l.auto_magnify);
  // The side view selects picture 1, except when there is one picture, which is picture 0 in
  // either view.
  EXPECT_EQ(l.selected, c.selected);
  EXPECT_DOUBLE_EQ(l.magnification[static_cast<std::size_t>(c.selected)], c.magnification);
  // The bar holds a whole number of hundredths: 1.714... gives 171.
  EXPECT_EQ(l.scroll_value, c.scroll);
}

INSTANTIATE_TEST_SUITE_P(ReportsImagePrint, ReportsImagePrintLoad, ::testing::ValuesIn(kLoads),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(ReportsImagePrint, ResizeCentresEachPictureAndShiftsItByThePlansOffset) {
  ResizeInput in;
  in.window_width = 3615;
  in.inner_width = 3495;
  in.magnification = {1.2, 1.5};
  // The left and top given here matter only with automatic magnification off; with it on they are
  // replaced by computed places.
  in.picture = {Rect{11, 22, 0, 0}, Rect{33, 44, 0, 0}};
  in.capture_width = 768;
  in.capture_height = 576;
  in.side_x = 300;
  in.side_y = 250;
  in.top_x = 400;
  in.top_y = 280;
  const ImagePrintResize on = ResizeImagePrint(in);
  // The inner width scaled to the capture's proportions is 2621.25, plus 1705 gives 4326.25.
  const double height = 1705 + 3495 * 576.0 / 768;
  EXPECT_DOUBLE_EQ(on.window_height, height);
  const double w1 = 1.5 * 3495, h1 = 576 * w1 / 768;
  EXPECT_DOUBLE_EQ(on.picture[1].width, w1);
  EXPECT_DOUBLE_EQ(on.picture[1].height, h1);
  // Centring gives (3615 - 5242.5) / 2 = -813.75, and the plan lies 84 pixels left of the
  // capture's middle, which adds 1.5 x 7 x 84 = 882, so the left edge ends at 68.25. A negative
  // place is normal for a picture wider than the window.
  EXPECT_DOUBLE_EQ(on.picture[1].left, (3615 - w1) / 2 + 1.5 * 7 * (384 - 300));
  EXPECT_DOUBLE_EQ(on.picture[1].top, (height - h1) / 2 + 1.5 * 7 * (288 - 250));
  const double w0 = 1.2 * 3495, h0 = 576 * w0 / 768;
  // Picture 0 uses the top view's position. Its plan lies 16 pixels right of the middle, so the
  // shift is negative: -289.5 - 134.4 = -423.9.
  EXPECT_DOUBLE_EQ(on.picture[0].left, (3615 - w0) / 2 + 1.2 * 7 * (384 - 400));
  EXPECT_DOUBLE_EQ(on.picture[0].top, (height - h0) / 2 + 1.2 * 7 * (288 - 280));

  in.auto_magnify = false;
  const ImagePrintResize off = ResizeImagePrint(in);
  // With automatic magnification off the window is 1000 lower, and the pictures take half the
  // width they had before.
  EXPECT_DOUBLE_EQ(off.window_height, 705 + 3495 * 576.0 / 768);
  EXPECT_DOUBLE_EQ(off.picture[1].width, 1.5 * 3495 / 2);
  EXPECT_DOUBLE_EQ(off.picture[1].height, 576 * (1.5 * 3495 / 2) / 768);
  EXPECT_EQ(off.picture[1].left, 33);  // the places stay
  EXPECT_EQ(off.picture[0].top, 22);
}

SharedState Plan(int16_t shape) {
  SharedState s = MakeStartState();
  s.shell.calibration.PixelsPerMm = 50;
  PlanRecord& p = s.plan;
  p.ShapeType[0] = shape;
  p.Diameter[0] = 300;
  p.AspectRatio[0] = 1.8;
  p.Girdle[0] = 3;
  p.CrownHeight[0] = 15;
  p.TotalDepth[0] = 60;
  p.BottomAngle[0] = 40.75;
  p.TopAngle[0] = 34.5f;
  p.TablePercent[0] = 55;
  p.Weight[0] = 0.5;
  s.records.RoughWeight = 1.25f;
  // The blanks around the kapan and packet are deliberate: the label and the file name are both
  // expected without them.
  s.records.Kapan = " K1     ";
  s.records.Packet = "P2 ";
  s.records.Serial = 3;
  s.records.OperatorName = "Op";
  s.planning.ShapeName = "Marquise";
  s.planning.Charni = 6.5f;
  s.planning.WeightAdjust = 50;
  s.planning.TableLine = 0.5;
  s.planning.CuletLine = 0.25;
  s.acq.ActualHeight = 180;
  s.acq.DiameterMax = 320;
  s.acq.DiameterMin = 290;
  s.acq.DiameterMean = 300;
  return s;
}

TEST(ReportsImagePrint, ValueFieldsOfAMarquise) {
  const ImagePrintFields f = FillImagePrintFields(Plan(2));
  // Diameter 300 / 50 = 6.00 and times 1.8 is 10.80; the yield is 0.5 / 1.25 = 40.0%. In the line
  // of heights, h is the crown's 0.90 plus the table line's 0.50, and G adds the girdle's 0.18 to
  // reach 1.58. The deviation is (320 - 290) / 300 = 10.00%.
  const char* const want[15] = {"L=K1-P2-3", "C=6.5  [M]", "50.0 / 125.0", "40.0%Op", "D=6.00-10.80",
                                "G=3.00[2.50]", "h=15.00%", "H=60.00%", "B=40.75'", "T=34.50'",
                                "Tb=55.00%", "H=60.00%", "CL=.25TL=.50h=1.40G=1.58", "d=10.00%", "Y=1.800"};
  for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(f.text[i], want[i]) << "label1(" << i << ")";
  EXPECT_TRUE(f.label14_visible);
}

TEST(ReportsImagePrint, TheRoundShowsItsLargestDiameterAndNoRoughWeightKeepsText1) {
  SharedState s = Plan(1);
  s.records.RoughWeight = 0;
  s.acq.DiameterMean = 0;
  const ImagePrintFields f = FillImagePrintFields(s);
  // For the round the second number is the largest diameter, 320 / 50 = 6.40, not the length by
  // aspect ratio.
  EXPECT_EQ(f.text[4], "D=6.00-6.40");
  EXPECT_FALSE(f.label14_visible);
  // Fields 2 and 3 need a rough weight and field 13 a mean diameter; with a zero there they get no
  // text rather than a division by zero.
  for (std::size_t i : {2u, 3u, 13u}) EXPECT_EQ(f.text[i], std::nullopt) << i;
}

TEST(ReportsImagePrint, SavedPicturesAreNamedByStoneOnlyWhenThatIsOnePlainName) {
  // Kapan, packet and serial are joined without the dashes of the label: "K1", "P2" and 3.
  EXPECT_EQ(SavedPictureBase(Plan(1)).value(), "K1P23");
  struct Bad {
    const char* kapan;
    const char* packet;
  };
  // Separators, a colon and control characters each refuse the name, in the packet as well as in
  // the kapan. The failure comes back as a result for the caller to handle.
  for (const Bad& b : {Bad{"a/b", ""}, Bad{"a", "\\b"}, Bad{"c:", ""}, Bad{"a\x01", ""}, Bad{"a\x7F", ""}}) {
    SharedState s = Plan(1);
    s.records.Kapan = b.kapan;
    s.records.Packet = b.packet;
    EXPECT_FALSE(SavedPictureBase(s).ok()) << b.kapan << b.packet;
  }
}

}  // namespace
}  // namespace dorva::reports
