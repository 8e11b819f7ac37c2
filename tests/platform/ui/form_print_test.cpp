// Printing a window's image and saving window screenshots.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/operator/scripted_operator.h"
#include "platform/raster/picture_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/window_print.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"

namespace dorva::ui {
namespace {

class FormPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::QtTestApp();
    forms.Register("CLRS", [](Forms& f, const std::string& n) { return std::make_unique<Form>(f, n); });
    w = &forms.Use("CLRS");
    w->SetCaption(" Color-Selections & Main Setting File");
    w->SetClientSize(3000, 1500);
    auto* label = new Label(*w, "Label1");
    label->SetCaption("Clr1");
    label->Move(150, 150, 900, 300);
    // A picture box over a plain raster surface: a blue left half.
    pixels.assign(64 * 32, 0x00000000);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) pixels[static_cast<size_t>(y * 64 + x)] = 0x00FF0000;
    picture = new PictureBox(*w, "Picture1");
    // Fifteen units make one pixel here, so 960 by 480 gives a box of 64 by 32 pixels, exactly the
    // size of the surface below.
    picture->Move(1200, 150, 960, 480);
    // The pixel pointer is fetched again on each call, so changes to the vector show up at the
    // next paint. The size is fixed at 64 by 32, and the vector must hold at least that many
    // pixels.
    picture->SetSurface([this] { return SurfaceView{64, 32, pixels.data(), 64}; });
  }

  ScriptedOperator op;
  Forms forms{op, 0};
  Form* w = nullptr;
  PictureBox* picture = nullptr;
  std::vector<uint32_t> pixels;
};

TEST_F(FormPrintTest, PictureBoxShowsTheSurfaceColours) {
  const QImage img = picture->Image();
  // Colours keep red in the lowest byte and blue in the third, the reverse of Qt's usual 0xRRGGBB.
  // Column 5 lies in the filled left half and column 40 in the black right half.
  EXPECT_EQ(img.pixelColor(5, 5), QColor(0, 0, 255));    // 0x00FF0000 is blue
  EXPECT_EQ(img.pixelColor(40, 5), QColor(0, 0, 0));
}

TEST_F(FormPrintTest, AttachedRasterBoxFollowsTheWidgetSizeAndShows) {
  raster::PictureBox drawing;
  picture->Attach(&drawing);
  EXPECT_EQ(drawing.PixelWidth(), 64);
  EXPECT_EQ(drawing.PixelHeight(), 32);
  // Qt holds back resize events for a hidden widget until it is shown, so the raster box must
  // learn its new size without waiting for one.
  picture->Move(1200, 150, 1500, 750);  // 100 x 50 pixels, window not shown
  EXPECT_EQ(drawing.PixelWidth(), 100);
  EXPECT_EQ(drawing.PixelHeight(), 50);
  drawing.Drawing().SetPixel(7, 9, 0x000000FF);  // red
  EXPECT_EQ(picture->Image().pixelColor(7, 9), QColor(255, 0, 0));
}

TEST_F(FormPrintTest, WindowImageGoesToThePrinter) {
  const auto pdf = std::filesystem::temp_directory_path() / "dorva_form_print_test.pdf";
  // Removes the output of an earlier run, so the size check below cannot pass on an old file.
  std::filesystem::remove(pdf);
  QPrinter printer(QPrinter::HighResolution);
  // PDF output needs no installed printer, which lets this test run on any machine.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  EXPECT_TRUE(PrintWindowImage(*w->client(), op, &printer));
  EXPECT_GT(std::filesystem::file_size(pdf), 500u);
  EXPECT_TRUE(op.shown().empty());
  std::filesystem::remove(pdf);
}

TEST_F(FormPrintTest, NoPrinterIsToldToTheOperator) {
  // With a default printer present, PrintForm could really print, and the message checked below
  // would not appear.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  w->PrintForm();
  ASSERT_EQ(op.shown().size(), 1u);
  EXPECT_EQ(op.shown()[0].text, kNoPrinterText);
  EXPECT_EQ(op.shown()[0].icon, Icon::Exclamation);
}

TEST_F(FormPrintTest, ScreenshotHelperWritesAPng) {
  ASSERT_TRUE(test::Screenshot(*w, "form_layer_sample"));
  const auto file = test::ScreenshotDir() / "form_layer_sample.png";
  std::ifstream in(file, std::ios::binary);
  // Starts zeroed, so a file that cannot be read fails the comparison instead of comparing stray
  // memory. A PNG begins with one non-text byte before the letters, which is why the check starts
  // at the second.
  char magic[4] = {};
  in.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  const QImage img(QString::fromStdString(file.string()));
  EXPECT_EQ(img.width(), w->width());
}

}  // namespace
}  // namespace dorva::ui
