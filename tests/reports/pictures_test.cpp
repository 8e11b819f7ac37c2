// The report pictures from a test-drawn frame: the files of the view shown,
// the cut-out boxes from their formulas, the scaled pass, and every entry
// value back afterwards, also after a failure at any file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/raster/bmp.h"
#include "reports/report_pictures.h"
#include "reports/reports_fixture.h"

namespace dorva::reports::testing {
namespace {

namespace fs = std::filesystem;

// Runs PrepareReportPictures against a recording host and compares the written bitmaps pixel by
// pixel with images built here from the same formulas. A 64 x 48 frame goes in; a whole picture, a
// cut-out, a scaled picture and a cut-out of that come out, under names that depend on the view.
// The preparation changes plan positions, scale, back colour and request flags while it works, so
// tests take a copy with Keep after their setup and hand it to ExpectRestored after the run. The
// host's repaint list shows what the state was in between.
constexpr int kW = 64, kH = 48;
// Magenta differs from every frame pixel, so back colour in a saved file can't pass for picture
// content.
constexpr raster::Colour kMagenta = 0xFF00FF;

// A colour per pixel, never white or magenta.
raster::Colour FrameColour(int x, int y) { return static_cast<raster::Colour>(0x100000 | (y << 8) | x); }
// A nonzero tag changes each pixel by XOR, so frames with different tags can't be mistaken for one
// another at any position.
raster::Image Frame(int w = kW, int h = kH, raster::Colour tag = 0) {
  raster::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.SetPixel(x, y, FrameColour(x, y) ^ tag);
  return img;
}

// In the default rounding mode ties go to the even neighbour: 25.5 becomes 26 and 24.5 becomes 24.
int64_t Rounded(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

// The block of a picture at (left, top), side x side, cleared past its edges.
raster::Image Expected(const raster::Image& from, int64_t side, int64_t left, int64_t top) {
  raster::Image out(static_cast<int32_t>(side), static_cast<int32_t>(side), kClearedColour);
  for (int64_t y = 0; y < side; ++y)
    for (int64_t x = 0; x < side; ++x) {
      // A read outside the picture gives a negative value, so the result stays signed until it has
      // been tested; such pixels keep the cleared colour.
      const int32_t c = from.GetPixel(left + x, top + y);
      if (c >= 0) out.SetPixel(x, y, static_cast<raster::Colour>(c));
    }
  return out;
}

// The main picture after the scaled pass: the frame scaled to w x h at the
// top-left by nearest pixel, the back colour beside it.
raster::Image ScaledMain(const raster::Image& frame, double s, raster::Colour back) {
  const int64_t w = Rounded(kW * s), h = Rounded(kH * s);
  raster::Image out(kW, kH, back);
  // Sampling takes the source pixel under the centre of the target pixel, in whole numbers: at
  // half size, column 0 reads column 1 * 64 / 64 = 1. The loops stop at the canvas even if the
  // scaled size were larger.
  for (int64_t y = 0; y < std::min<int64_t>(h, kH); ++y)
    for (int64_t x = 0; x < std::min<int64_t>(w, kW); ++x)
      out.SetPixel(x, y, static_cast<raster::Colour>(frame.GetPixel((2 * x + 1) * kW / (2 * w), (2 * y + 1) * kH / (2 * h))));
  return out;
}

class ReportsPictures : public ReportsFixture {
 protected:
  void SetUp() override {
    SharedState& s = state;
    s.shell.calibration.CaptureWidth = kW;
    s.shell.calibration.CaptureHeight = kH;
    s.shell.calibration.PixelsPerMm = 10;
    // The two scales differ on purpose, so that the top view's boxes need the factor 12 / 10 =
    // 1.2.
    s.shell.calibration.TopPixelsPerMm = 12;
    s.shell.settings.Mapping3DOff = 1;
    s.shell.settings.ReportSizePercent = 50;
    s.shell.SideView = 1;
    s.shell.ImageScale = 1;
    // Different SideY values let a test see which of the four plans were moved.
    for (int k = 0; k < 4; ++k) {
      s.plan.SideY[static_cast<std::size_t>(k)] = 20 + k;
      s.plan.BaseRow[static_cast<std::size_t>(k)] = 40;
    }
    // With length 20 the side box is 24 wide at (30 - 12, 25 - 14) = (18, 11). The top box is
    // 33.6, rounded to 34, at (16, 5).
    s.plan.Diameter[0] = 20;
    s.plan.AspectRatio[0] = 1.0;
    s.plan.SideX[0] = 30;
    s.plan.SideY[0] = 25;
    s.plan.TopX[0] = 33;
    s.plan.TopY[0] = 22;
    host.main = raster::PictureBox(kW, kH);
    host.main.SetScaleMode(raster::ScaleMode::Pixel);
    host.main.SetBackColor(kMagenta);
    host.frame = Frame();
  }
  fs::path File(const char* name) const { return dir.path / name; }
  // A missing or unreadable file is recorded as a failure and an empty image returned, so the test
  // goes on to its other checks.
  raster::Image Read(const char* name) const {
    auto img = raster::LoadPictureFile(File(name));
    EXPECT_TRUE(img.ok()) << name;
    return img.ok() ? *img : raster::Image();
  }
  // A folder standing in a file's place doesn't count as written.
  std::vector<std::string> Written() const {
    std::vector<std::string> out;
    for (const char* n : {"u1.bmp", "u2.bmp", "u3.bmp", "u4.bmp", "u8.bmp", "u9.bmp", "u11.bmp", "u12.bmp"})
      if (fs::exists(File(n)) && !fs::is_directory(File(n))) out.push_back(n);
    return out;
  }
  // The values that must be back after any preparation.
  struct Entry {
    std::array<double, 4> side_y;
    double base_row;
    int16_t frozen, scanned_rows;
    std::optional<raster::Image> picture;
  };
  // Call it when the test's setup is complete, just before the preparation; a later change to the
  // state would look like a value that wasn't restored.
  Entry Keep() {
    Entry e{};
    for (int k = 0; k < 4; ++k) e.side_y[static_cast<std::size_t>(k)] = state.plan.SideY[static_cast<std::size_t>(k)];
    // Just the current plan's base row is kept, so CurrentPlan must be the same at both calls.
    e.base_row = state.plan.BaseRow[static_cast<std::size_t>(state.CurrentPlan)];
    e.frozen = state.shell.FrameFrozen;
    e.scanned_rows = state.acq.DrawScannedRowsRequest;
    e.picture = host.main.Picture();
    return e;
  }
  // Some values are compared with the entry and others with fixed ones: the scale must be 1, and
  // the requests must be 0 even if one was set on entry, because the preparation uses them up.
  void ExpectRestored(const Entry& e) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(state.plan.SideY[static_cast<std::size_t>(k)], e.side_y[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(state.plan.BaseRow[static_cast<std::size_t>(state.CurrentPlan)], e.base_row);
    EXPECT_EQ(state.shell.ImageScale, 1);
    EXPECT_EQ(state.shell.FrameFrozen, e.frozen);
    EXPECT_EQ(state.acq.DrawScannedRowsRequest, e.scanned_rows);
    EXPECT_EQ(state.reports.PrintPictureMode, 0);
    EXPECT_EQ(state.reports.OutlinePicture, 0);
    EXPECT_EQ(state.reports.PrintScreenPending, 0);
    EXPECT_EQ(host.main.BackColor(), kMagenta);
    // Presence is compared before content: a box that had no picture on entry must have none
    // again, not merely an unchanged image.
    EXPECT_EQ(host.main.Picture().has_value(), e.picture.has_value());
    if (e.picture && host.main.Picture()) {
      EXPECT_TRUE(*host.main.Picture() == *e.picture);
    }
    // The last repaint must already see the restored state, otherwise the window would go on
    // showing the report's version. The assertion guards the call to back on an empty list.
    ASSERT_FALSE(host.repaints.empty());
    EXPECT_EQ(host.repaints.back().print_picture_mode, 0);
    EXPECT_EQ(host.repaints.back().image_scale, 1);
  }
};

struct PictureCase {
  const char* name;
  int16_t side_view;
  int16_t size_percent;
  int16_t plan;
  bool frozen;
  bool print_screen;
};

// The -20 row stands for sizes below zero, which count as full size. Zero behaves differently and
// has its own test.
const PictureCase kCases[] = {
    {"Side50", 1, 50, 0, false, false},  {"Side100", 1, 100, 0, false, false},
    {"SideMinus20", 1, -20, 0, false, false}, {"Top50", 0, 50, 0, false, false},
    {"Top100", 0, 100, 0, false, false}, {"SidePlan2", 1, 50, 1, false, false},
    {"TopPlan2", 0, 50, 1, false, false}, {"SideFrozen", 1, 50, 0, true, false},
    {"SidePrintScreen", 1, 50, 0, false, true}, {"TopPrintScreen", 0, 75, 0, false, true},
};

class ReportsPicturesViews : public ReportsPictures, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ReportsPicturesViews, FilesBoxesScaledPassAndEntryValuesBack) {
  const PictureCase& c = GetParam();
  SharedState& s = state;
  s.shell.SideView = c.side_view;
  s.shell.settings.ReportSizePercent = c.size_percent;
  s.CurrentPlan = c.plan;
  if (c.plan == 1) {
    // The second plan's length is 16 x 1.5 = 24 and its positions differ from slot 0, so boxes
    // taken from the wrong slot would not match.
    s.plan.Diameter[1] = 16;
    s.plan.AspectRatio[1] = 1.5;
    s.plan.SideX[1] = 40;
    s.plan.SideY[1] = 33;
    s.plan.TopX[1] = 25;
    s.plan.TopY[1] = 30;
  }
  const raster::Image frozen_picture = Frame(kW, kH, 0x010101);
  if (c.frozen) {
    s.shell.FrameFrozen = 1;
    host.main.SetPicture(frozen_picture);
  }
  if (c.print_screen) {
    s.reports.PrintScreenPending = 1;
    // The screen is larger than the picture box, 80 x 56 against 64 x 48, so the size of the saved
    // file also tells which source was used.
    host.screen = Frame(kW + 16, kH + 8, 0x020202);
  }
  const Entry entry = Keep();
  const std::size_t p = static_cast<std::size_t>(c.plan);
  const raster::Image& frame = c.frozen ? frozen_picture : *host.frame;

  room.PrepareReportPictures();
  // The message text is evaluated only when the check fails, and then the list has a first entry.
  EXPECT_TRUE(op.shown().empty()) << op.shown().front().text;

  const double sc = c.size_percent > 0 ? c.size_percent / 100.0 : 1.0;
  const double L = s.plan.Diameter[p] * s.plan.AspectRatio[p];
  int64_t side, left, top;
  if (c.side_view == 1) {
    // The side box isn't centred vertically: it reaches 0.7 of the length above the plan's
    // position and 0.5 below it.
    side = Rounded(1.2 * L), left = Rounded(s.plan.SideX[p] - 0.6 * L), top = Rounded(s.plan.SideY[p] - 0.7 * L);
  } else {
    // The top box is centred, with the length converted from side view pixels to top view pixels.
    const double k = 12.0 / 10.0;
    side = Rounded(1.4 * L * k), left = Rounded(s.plan.TopX[p] - 0.7 * L * k), top = Rounded(s.plan.TopY[p] - 0.7 * L * k);
  }
  const ViewFiles f = ReportPictureFiles(c.side_view);
  std::vector<std::string> want = {f.whole, f.cut_out, f.scaled, f.scaled_cut_out};
  // Both lists are sorted as text, since the order of Written is by number and would put u8 before
  // u11. Equality then means these four files and no others of the eight.
  std::sort(want.begin(), want.end());
  std::vector<std::string> got = Written();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);

  const raster::Image whole = Read(f.whole);
  // A screen grab replaces the source of the whole picture and its cut-out, and of nothing else.
  const raster::Image& whole_want = c.print_screen ? host.screen : frame;
  EXPECT_TRUE(whole == whole_want) << "whole picture";
  const raster::Image cut = Read(f.cut_out);
  EXPECT_EQ(cut.Width(), side);
  EXPECT_TRUE(cut == Expected(whole_want, side, left, top)) << "cut-out";
  // The scaled pass starts from the frame, also after a screen grab.
  const raster::Image scaled = Read(f.scaled);
  EXPECT_TRUE(scaled == ScaledMain(frame, sc, kMagenta)) << "scaled picture";
  const raster::Image scaled_cut = Read(f.scaled_cut_out);
  // The box is rounded before it is scaled and then rounded again. For the top view at 75%, 33.6
  // becomes 34, then 25.5, then 26; scaling the exact side would give 25.
  EXPECT_EQ(scaled_cut.Width(), Rounded(static_cast<double>(side) * sc));
  EXPECT_TRUE(scaled_cut == Expected(scaled, Rounded(static_cast<double>(side) * sc),
                                     Rounded(static_cast<double>(left) * sc), Rounded(static_cast<double>(top) * sc)))
      << "scaled cut-out";

  // The scaled pass was drawn at scale s with the plans moved down.
  const Repaint* pass = nullptr;
  // The loop keeps the last match, so the values checked are those at the end of the pass.
  for (const Repaint& r : host.repaints)
    if (r.rebuild == 1 && r.print_picture_mode == 1) pass = &r;
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->image_scale, sc);
  // At half size this is (1 - 0.5) x 48 / 2 = 12 pixels, the same for any plan that moves.
  const double shift = (1 - sc) * kH / 2;
  for (std::size_t k = 0; k < 4; ++k) {
    // In the side view all four plans move; in the top view just the current one does.
    const bool moves = c.side_view == 1 || k == p;
    EXPECT_DOUBLE_EQ(pass->side_y[k], entry.side_y[k] + (moves ? shift : 0)) << k;
  }
  // The base row is scaled instead of shifted: 40 becomes 20 at half size.
  EXPECT_DOUBLE_EQ(pass->base_row, entry.base_row * sc);
  EXPECT_TRUE(host.Calls("ScanSilhouette").empty());
  // A frozen picture is used as it stands, so no new frame may be grabbed over it.
  EXPECT_EQ(host.Calls("GrabFrame").size(), c.frozen ? 0u : 1u);
  EXPECT_EQ(host.Calls("PressPrintScreen").size(), c.print_screen ? 1u : 0u);
  ExpectRestored(entry);
}

INSTANTIATE_TEST_SUITE_P(ReportsPictures, ReportsPicturesViews, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

// Googletest finds this by the argument's namespace and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

TEST_F(ReportsPictures, SizeZeroWritesNothingButStillTakesTheSnapshots) {
  state.shell.settings.ReportSizePercent = 0;
  state.shell.settings.Mapping3DOff = 0;
  state.reports.PrintScreenPending = 1;
  state.reports.OutlinePicture = 1;
  room.PrepareReportPictures();
  EXPECT_TRUE(Written().empty());
  // One click is the whole trace: no frame is grabbed and no key pressed, although a screen grab
  // was requested.
  EXPECT_EQ(host.trace, std::vector<std::string>{"Label52_Click"});
  EXPECT_TRUE(host.repaints.empty());
  EXPECT_EQ(state.reports.PrintPictureMode, 0);
  // Both requests are cleared even though no file was made for them, so they can't carry over to
  // the next report.
  EXPECT_EQ(state.reports.PrintScreenPending, 0);
  EXPECT_EQ(state.reports.OutlinePicture, 0);
}

TEST_F(ReportsPictures, SideOutlineDrawsOnWhiteFromScansOfTheScaledPicture) {
  state.shell.settings.OutlineReports = 1;
  const Entry entry = Keep();
  room.PrepareReportPictures();
  const auto scans = host.Calls("ScanSilhouette");
  // One scan belongs to each pass. The second runs with the frame frozen on the scaled picture,
  // whose width is 64 x 0.5 = 32.
  ASSERT_EQ(scans.size(), 2u);
  EXPECT_EQ(scans[0], "ScanSilhouette frozen=0 picture=64");
  EXPECT_EQ(scans[1], "ScanSilhouette frozen=1 picture=32");  // reads the half-size picture
  // Nothing of the frame may remain in either file, just the outline's back colour.
  EXPECT_TRUE(Read("u1.bmp") == raster::Image(kW, kH, kOutlineBackColour));
  EXPECT_TRUE(Read("u8.bmp") == raster::Image(kW, kH, kOutlineBackColour));
  for (const Repaint& r : host.repaints)
    if (r.scanned_rows == 1) {
      // While the scanned rows are drawn the box must hold no picture, or the frame would show
      // behind the outline.
      EXPECT_FALSE(r.has_picture);
    }
  ExpectRestored(entry);
}

TEST_F(ReportsPictures, TopViewHasNoOutlinePassAndClearsTheRequest) {
  state.shell.SideView = 0;
  state.reports.OutlinePicture = 1;
  room.PrepareReportPictures();
  EXPECT_TRUE(host.Calls("ScanSilhouette").empty());
  // The request doesn't change the file: the top view still saves the grabbed frame.
  EXPECT_TRUE(Read("u2.bmp") == *host.frame);
  EXPECT_EQ(state.reports.OutlinePicture, 0);
}

TEST_F(ReportsPictures, ABoxPastTheEdgeCopiesWhatLiesInside) {
  state.plan.SideX[0] = 2;
  state.plan.SideY[0] = 3;
  room.PrepareReportPictures();
  const raster::Image cut = Read("u3.bmp");
  ASSERT_EQ(cut.Width(), 24);
  EXPECT_EQ(cut.GetPixel(0, 0), static_cast<int32_t>(kClearedColour));
  // x0 = 2 - 12 = -10, y0 = 3 - 14 = -11: picture (0, 0) lands at (10, 11).
  EXPECT_EQ(cut.GetPixel(10, 11), static_cast<int32_t>(FrameColour(0, 0)));
  // The far corner maps back to picture (23 - 10, 23 - 11) = (13, 12), so the block is offset and
  // not squeezed.
  EXPECT_EQ(cut.GetPixel(23, 23), static_cast<int32_t>(FrameColour(13, 12)));
}

TEST_F(ReportsPictures, ASideBeyondFourTimesThePictureFailsAndRestores) {
  state.plan.Diameter[0] = 1000;  // 1200 pixels against a 64-pixel picture
  const Entry entry = Keep();
  room.PrepareReportPictures();
  // The whole picture is written before the cut-out is measured, so it remains on disk while the
  // three later files are missing.
  EXPECT_EQ(Written(), std::vector<std::string>{"u1.bmp"});
  ASSERT_EQ(op.shown().size(), 1u);
  EXPECT_NE(op.shown()[0].text.find(kCutOutTooLarge), std::string::npos);
  ExpectRestored(entry);
}

TEST_F(ReportsPictures, APlanWithoutASizeFailsAndRestores) {
  // A length that is not a number makes the box's side and corners not a number as well; the
  // preparation must stop there and not round them.
  state.plan.AspectRatio[0] = std::nan("");
  const Entry entry = Keep();
  room.PrepareReportPictures();
  EXPECT_EQ(Written(), std::vector<std::string>{"u1.bmp"});
  EXPECT_EQ(op.shown().size(), 1u);
  ExpectRestored(entry);
}

TEST_F(ReportsPictures, AnUnwritableFileIsToldOnceAndEverythingComesBack) {
  // The four names are the side view's files, so the failure is provoked at each stage of the work
  // in turn.
  for (const char* blocked : {"u1.bmp", "u3.bmp", "u8.bmp", "u11.bmp"}) {
    SCOPED_TRACE(blocked);
    // This clears the files and the blocking folder of the round before, so one name alone is
    // blocked at a time.
    for (const char* n : {"u1.bmp", "u3.bmp", "u8.bmp", "u11.bmp"}) fs::remove_all(File(n));
    // A folder can't be opened as a file for writing.
    fs::create_directory(File(blocked));  // a folder in the file's place
    op.clear();
    host.repaints.clear();
    state.shell.FrameFrozen = 0;
    host.main.SetPicture(std::nullopt);
    // A fresh copy per round, taken after the reset above, keeps a leftover of one round from
    // being accepted in the next.
    const Entry entry = Keep();
    room.PrepareReportPictures();
    ASSERT_EQ(op.shown().size(), 1u);
    EXPECT_NE(op.shown()[0].text.find(kPictureNotWritten), std::string::npos);
    EXPECT_NE(op.shown()[0].text.find(blocked), std::string::npos);
    ExpectRestored(entry);
  }
}

TEST_F(ReportsPictures, AMissingOverlayFrameIsToldAndNothingIsWritten) {
  state.shell.settings.OverlayCaptureMode = 1;
  // With no frame to give, the overlay grab is still called once but leaves no picture to load.
  host.frame.reset();
  const Entry entry = Keep();
  room.PrepareReportPictures();
  EXPECT_EQ(host.Calls("OverlayGrab").size(), 1u);
  EXPECT_TRUE(Written().empty());
  ASSERT_EQ(op.shown().size(), 1u);
  EXPECT_NE(op.shown()[0].text.find("1.bmp"), std::string::npos);
  ExpectRestored(entry);
}

TEST_F(ReportsPictures, ALivePictureIsLiveAgainAndTheProgramFolderIsCurrent) {
  fs::create_directory(dir.path / "data");
  // Starting in another folder shows that the preparation returns to the program folder before it
  // writes by plain file name.
  ASSERT_TRUE(paths.ChDir("data").ok());
  room.PrepareReportPictures();
  EXPECT_EQ(paths.current_folder(), dir.path);
  EXPECT_TRUE(fs::exists(File("u1.bmp")));
  // Live means the box holds no picture of its own, so the frame set during the preparation has to
  // be taken out again.
  EXPECT_FALSE(host.main.Picture().has_value());
  EXPECT_EQ(host.Calls("ShowMainWindow").size(), 1u);
}

}  // namespace
}  // namespace dorva::reports::testing
