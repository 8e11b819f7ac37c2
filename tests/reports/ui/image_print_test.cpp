// The picture print windows on the screen: the pictures of the last
// preparation, the first layout by the resize rule, the saved pictures
// under the stone's name (JPEG content), the print that leaves the button
// out and closes, and the close that keeps the layout of the view then
// shown.
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <fstream>

#include "platform/image/jpeg_file.h"
#include "platform/raster/bmp.h"
#include "platform/ui/window_print.h"
#include "reports/ui/imagform.h"
#include "reports/ui/report_windows_fixture.h"
#include "support/pdf_page.h"
#include "support/screenshot.h"

namespace dorva::reports::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unaltered, which the layout records and the JPEG mark depend on. A
// file that can't be opened gives an empty string, so callers check the size before they read from
// it.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Adds to the base a capture size, a plan centred in it and the two picture files, all in place
// before a test shows a window, because the window takes its pictures when it loads.
class ReportsImagePrintWindow : public ReportWindows {
 protected:
  ReportsImagePrintWindow() {
    state.shell.calibration.CaptureWidth = 768;
    state.shell.calibration.CaptureHeight = 576;
    // Chosen for a round first magnification, 768 / (1.2 x 256) = 2.5.
    state.plan.Diameter[0] = 256;
    state.plan.AspectRatio[0] = 1;
    // 384 and 288 are half of 768 and 576, so both views have the stone at the centre of the
    // picture and the first layout needs no shift to either side.
    state.plan.SideX[0] = 384;
    state.plan.SideY[0] = 288;
    state.plan.TopX[0] = 384;
    state.plan.TopY[0] = 288;
    state.records.Kapan = "K1      ";
    state.records.Packet = "P2";
    state.records.Serial = 3;
    state.records.RoughWeight = 1.5f;
    // The preparation's pictures: the side view red, the top view blue.
    EXPECT_TRUE(raster::SavePictureFile(raster::Image(96, 72, 0x0000FF), dir.path / "u1.bmp").ok());
    // Colours here carry red in the lowest byte: 0x0000FF reads back as QColor(255, 0, 0) and
    // 0xFF0000 as blue. The checks are EXPECT because the ASSERT macros return from the function,
    // which a constructor does not allow.
    EXPECT_TRUE(raster::SavePictureFile(raster::Image(96, 72, 0xFF0000), dir.path / "u2.bmp").ok());
  }
};

TEST_F(ReportsImagePrintWindow, OpensWithThePicturesAndTheFirstLayout) {
  state.shell.SideView = 1;
  auto& w = Show<ImagePrint>("imagform");
  EXPECT_EQ(w.Caption(), "Image Print");
  // Stops the test before the pixel checks below if either picture is missing.
  ASSERT_TRUE(w.Image0->HasPicture() && w.Image1->HasPicture());
  EXPECT_EQ(w.Image1->Picture().pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(w.Image0->Picture().pixelColor(5, 5), QColor(0, 0, 255));
  // Follows SideView = 1: the window starts with the picture of the view shown.
  EXPECT_EQ(w.SelectedPicture(), 1);
  EXPECT_DOUBLE_EQ(w.Magnification(1), 2.5);  // 768 / (1.2 x 256)
  // No marker: at the corner, 3615 wide, the height by the auto-magnify rule.
  EXPECT_EQ(w.Left(), 0);
  EXPECT_EQ(w.Top(), 0);
  // Within the few pixels of frame the platform adds once the window shows.
  constexpr double kFrame = 5 * 15;
  EXPECT_NEAR(w.Width(), 3615, kFrame);
  EXPECT_NEAR(w.Height(), 1705 + w.ScaleWidth() * 576 / 768, kFrame);
  // The side picture centred (the plan sits at the picture's centre).
  EXPECT_NEAR(w.Image1->Width(), 2.5 * w.ScaleWidth(), 15);
  // The picture is wider than the window, so its left edge is negative: with an inner width of
  // 3615 it would be 2.5 x 3615 = 9037.5 wide and start near -2711. The tolerance of 15 twips is
  // one pixel.
  EXPECT_NEAR(w.Image1->Left(), (w.Width() - w.Image1->Width()) / 2, 15);
  EXPECT_FALSE(w.HScroll1->isVisibleTo(&w));
  // The blanks that pad the Kapan are dropped before the parts are joined.
  EXPECT_EQ(w.label1(0).Text(), "L=K1-P2-3");
  EXPECT_EQ(w.label1(14).isVisibleTo(&w), true);  // a marquise
  EXPECT_TRUE(::dorva::test::Screenshot(w, "report-window-imagform"));
}

TEST_F(ReportsImagePrintWindow, OnePictureTakesTheWholePictureOfTheViewShown) {
  state.shell.SideView = 1;
  auto& side = Show<ImagePrint>("imagfor1");
  EXPECT_EQ(side.Image0->Picture().pixelColor(5, 5), QColor(255, 0, 0));
  // The same class serves both windows; in this one the second picture control and the labels do
  // not exist, so code shared by the two has to allow for a null Image1.
  EXPECT_EQ(side.Image1, nullptr);
  EXPECT_EQ(side.label1.Count(), 0);
  EXPECT_TRUE(::dorva::test::Screenshot(side, "report-window-imagfor1"));
  // The view is read at loading, so the window must be unloaded first; showing a loaded one would
  // only bring it forward with the red picture.
  forms.Unload("imagfor1");
  state.shell.SideView = 0;
  auto& top = Show<ImagePrint>("imagfor1");
  EXPECT_EQ(top.Image0->Picture().pixelColor(5, 5), QColor(0, 0, 255));
}

TEST_F(ReportsImagePrintWindow, CloseWritesTheLayoutOfTheViewShownThen) {
  for (const char* window : {"imagform", "imagfor1"}) {
    SCOPED_TRACE(window);
    const bool one = std::string(window) == "imagfor1";
    // The window is loaded on the side view and closed on the top view, so the two file names tell
    // which moment decides where the layout goes.
    state.shell.SideView = 1;
    state.reports.PrintPictureMode = 1;
    auto& w = Show<ImagePrint>(window);
    // Both values are whole pixels at 15 twips each (8 and 72), so the move itself loses nothing
    // to rounding.
    w.Image0->Move(120, 1080);
    state.shell.SideView = 0;  // the operator turned to the top view
    w.FindMenu("ext")->Click();
    EXPECT_FALSE(forms.IsLoaded(window));
    EXPECT_EQ(state.reports.PrintPictureMode, 0);
    const fs::path written = dir.path / (one ? "imag10" : "image0");
    const std::string bytes = FileBytes(written);
    // Eleven 4-byte integers. The check must stop the test, since the copies below read up to byte
    // 24.
    ASSERT_EQ(bytes.size(), 44u);
    int32_t left = 0, picture_top = 0;
    std::memcpy(&left, bytes.data(), 4);
    // Byte 20 is where the sixth integer starts, the top of picture 0; the window's own left edge
    // is the first.
    std::memcpy(&picture_top, bytes.data() + 20, 4);
    EXPECT_EQ(left, 0);
    EXPECT_NEAR(picture_top, 1080, 15);
    // The side view's file was opened (created) but never written.
    EXPECT_EQ(fs::file_size(dir.path / (one ? "imag11" : "image1")), 0u);
  }
}

TEST_F(ReportsImagePrintWindow, SaveWritesJpegUnderTheStonesNameAndLoadReadsItBack) {
  auto& w = Show<ImagePrint>("imagform");
  w.FindMenu("save")->Click();
  // The text after << is evaluated only when the check fails, so indexing the first prompt does no
  // harm while the list is empty.
  EXPECT_TRUE(op.shown().empty()) << op.shown()[0].text;
  // The name is Kapan without its blanks, packet, serial and the picture's index plus one: K1, P2,
  // 3, then 1 or 2.
  for (const char* name : {"K1P231.bmp", "K1P232.bmp"}) {
    const std::string bytes = FileBytes(dir.path / name);
    ASSERT_GE(bytes.size(), 2u) << name;
    // FF D8 is how a JPEG begins; the content is JPEG although the name ends in .bmp.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8") << name;
  }
  // Emptied first, so a picture found afterwards can only have come from the file.
  w.Image0->SetPicture({});
  w.FindMenu("load")->Click();
  ASSERT_TRUE(w.Image0->HasPicture());
  const QColor c = w.Image0->Picture().pixelColor(40, 30);
  // JPEG does not keep colours exactly, hence limits near pure blue in place of an equal colour.
  EXPECT_LT(c.red(), 20);
  EXPECT_GT(c.blue(), 230);

  // The slash would turn the name into a path inside a folder "a". The save is refused with one
  // message, and no such folder may be left behind.
  state.records.Kapan = "a/b";
  w.FindMenu("save")->Click();
  ASSERT_EQ(op.shown().size(), 1u);
  EXPECT_NE(op.shown()[0].text.find(kBadPictureName), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.path / "a"));
}

TEST_F(ReportsImagePrintWindow, AFailedSaveIsToldTwiceAndTheOtherPictureIsStillSaved) {
  fs::remove(dir.path / "u1.bmp");
  auto& w = Show<ImagePrint>("imagform");
  EXPECT_FALSE(w.Image1->HasPicture());  // no side picture: the control stays empty
  // Gives the second picture something to save. Its content does not matter, as only the opening
  // bytes of the file are looked at.
  w.Image1->SetPicture(QImage(32, 24, QImage::Format_RGB32));
  fs::create_directory(dir.path / "K1P231.bmp");  // picture 0's name taken by a folder
  w.FindMenu("save")->Click();
  // Two messages for the one failure: first the JPEG writer's warning, then the window's own text
  // with the file name. The second picture adds none.
  ASSERT_EQ(op.shown().size(), 2u);
  EXPECT_EQ(op.shown()[0].text.rfind(image::kJpegSaveWarning, 0), 0u) << op.shown()[0].text;
  EXPECT_EQ(op.shown()[1].text, "Failed to save the picture to the file: 'K1P231.bmp'");
  EXPECT_EQ(FileBytes(dir.path / "K1P232.bmp").substr(0, 2), "\xFF\xD8");
}

TEST_F(ReportsImagePrintWindow, PrintLeavesTheButtonOutAndCloses) {
  auto& w = Show<ImagePrint>("imagform");
  std::vector<bool> button_shown;
  // The hook runs when the printer is asked for, before the page is made, so it records whether
  // the button was visible at the moment of printing.
  on_print = [&](const std::string&) { button_shown.push_back(w.Command1->isVisibleTo(&w)); };
  w.Command1->Click();
  EXPECT_EQ(button_shown, std::vector<bool>{false});
  EXPECT_FALSE(forms.IsLoaded("imagform"));
  ::dorva::test::PdfPage page(pdf);
  ASSERT_TRUE(page.ok());
  EXPECT_TRUE(page.Has("L=K1-P2-3")) << page.text();
  EXPECT_FALSE(page.Has("PRINT")) << page.text();
}

TEST_F(ReportsImagePrintWindow, WithoutAPrinterTheWindowStays) {
  // With no target set, a default printer on the machine could take the job and the message would
  // not come, so the test makes sense only where there is none.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  printer.target = {};
  auto& w = Show<ImagePrint>("imagform");
  w.FindMenu("pro")->Click();
  ASSERT_EQ(op.shown().size(), 1u);
  EXPECT_EQ(op.shown()[0].text, ui::kNoPrinterText);
  EXPECT_TRUE(forms.IsLoaded("imagform"));
  EXPECT_TRUE(w.Command1->isVisibleTo(&w));
}

TEST_F(ReportsImagePrintWindow, AStoredLayoutOffTheScreenStaysInViewAndIsTold) {
  // This file is the marker that a layout has been stored; without it the window would use the
  // first layout and ignore the records.
  std::ofstream(dir.path / "image", std::ios::binary) << "yes";
  std::string records(44, '\0');
  const int32_t far_away = 600000;  // twips: 40000 pixels to the right
  std::memcpy(records.data(), &far_away, 4);
  std::memcpy(records.data() + 4, &far_away, 4);
  const int32_t past_any_screen = 2000000000;  // a width of 133 million pixels
  std::memcpy(records.data() + 8, &past_any_screen, 4);
  // The layout of the view shown.
  std::ofstream(dir.path / LayoutFileName(false, state.shell.SideView), std::ios::binary) << records;
  auto& w = Show<ImagePrint>("imagform");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LT(w.frameGeometry().left(), screen.right());
  EXPECT_LT(w.frameGeometry().top(), screen.bottom());
  // 3840 pixels is the upper width limit of 57600 twips at 15 to the pixel.
  EXPECT_LE(w.width(), 3840);
  ASSERT_EQ(op.shown().size(), 1u);
  // All three values out of range are told in a single message, numbered from 1, and the window
  // still opens.
  EXPECT_EQ(op.shown()[0].text,
            "\"" + LayoutFileName(false, state.shell.SideView) + "\": record 1 (window left) 600000 is outside 0..150000 twips; record 2 (window top) 600000 is "
            "outside 0..150000 twips; record 3 (window width) 2000000000 is outside 11..57600 twips. The window is "
            "placed within range.");
}

TEST_F(ReportsImagePrintWindow, MagnifyShowsTheBarAndItsValueZooms) {
  state.shell.SideView = 1;
  auto& w = Show<ImagePrint>("imagform");
  w.FindMenu("scrl")->Click();
  EXPECT_EQ(w.FindMenu("scrl")->Caption(), "No &Magnify");
  EXPECT_TRUE(w.HScroll1->isVisibleTo(&w));
  // The bar works in hundredths: 2.50 times is 250, and setting it to 400 gives a magnification of
  // 4.
  EXPECT_EQ(w.HScroll1->Value(), 250);
  EXPECT_EQ(w.labl(0).Text(), "X=2.50");
  w.HScroll1->SetValue(400);
  EXPECT_DOUBLE_EQ(w.Magnification(1), 4);
  EXPECT_NEAR(w.Image1->Width(), 4 * w.ScaleWidth(), 15);
  w.FindMenu("sel")->Click();
  EXPECT_EQ(w.SelectedPicture(), 0);
  EXPECT_EQ(w.FindMenu("sel")->Caption(), "&Select-0");
  // The bar must follow the selection. Picture 0 has its own magnification of 1, untouched by the
  // zoom of picture 1; a bar left at 400 would show the wrong picture's value.
  EXPECT_EQ(w.HScroll1->Value(), 100);
}

TEST_F(ReportsImagePrintWindow, ThePrinterFontStepGivesTheNextFontAtSevenPoints) {
  auto& w = Show<ImagePrint>("imagform");
  w.NextPrinterFont();
  ASSERT_TRUE(printer.font.has_value());
  EXPECT_EQ(printer.font->size, 7);
  // The window's labels up to index 10 follow the printer's font, so the screen shows what the
  // paper will.
  EXPECT_EQ(w.label1(10).font().family().toStdString(), printer.font->name);
  EXPECT_EQ(w.label1(10).font().pointSizeF(), 7);
  EXPECT_NE(w.label1(11).font().pointSizeF(), 7);  // the fields past 10 keep theirs
}

}  // namespace
}  // namespace dorva::reports::testing
