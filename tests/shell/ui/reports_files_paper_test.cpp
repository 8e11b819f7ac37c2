// Report files and the picture print and card windows on paper, on the
// model brilliant after F1 and Ctrl+1: report 14 straight to the printer
// ("To-Prn" 1) with the stone's Kapan, weight and diameter and the side
// picture where the report file's millimetres put it; the picture print
// window and each card printed from its menu; every page kept as a PNG.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "platform/raster/bmp.h"
#include "platform/runtime/vb_text.h"
#include "shell/ui/records_room.h"
#include "shell/ui/report_paper_fixture.h"

namespace dorva::shell::test {
namespace {

namespace fs = std::filesystem;

QPointF MmAt(double x, double y) { return {x * kDpi / 25.4, y * kDpi / 25.4}; }

TEST(ReportsFilesPaper, StoneReportPicturePrintAndCardsOfTheModelBrilliant) {
  MeasuredStone m(false);
  ASSERT_TRUE(m.started);
  SharedState& s = m.st.s();
  m.st.ws->records_room()->context().entry.SetText(0, "PAPER1");
  s.shell.settings.ReportDestination = 1;

  m.st.op.Expect(Answer::No);  // "Save ?"
  m.st.ctx().reports().RunReport(14);
  ASSERT_EQ(m.pdf.filename(), "rpt11.rpt.pdf") << "report 14 of the side view went elsewhere";
  {
    auto page = m.Page("rpt11");
    ASSERT_TRUE(page.ok());
    const std::size_t c = static_cast<std::size_t>(s.CurrentPlan);
    const double ppm = s.shell.calibration.PixelsPerMm;
    for (const std::string& text : {std::string("Kapan PAPER1"), "weight " + vb::Format(s.plan.Weight[c], "0.0000"),
                                    "D= " + vb::Format(s.plan.Diameter[c] / ppm, "0.00") + " mm"})
      EXPECT_TRUE(page.Has(text)) << "[" << text << "] in " << page.text();
    // The side picture fills its 120 x 90 mm box at (20, 52) mm: its middle
    // on the page as in "u1.bmp", the page white beside the box.
    Result<raster::Image> u1 = raster::LoadPictureFile(m.st.folder / "u1.bmp");
    ASSERT_TRUE(u1.ok());
    const QImage img = page.Render(kDpi);
    // Mean colours over a tenth of the picture each way, in "u1.bmp" and on the page.
    const auto picture_mean = [&](double fx, double fy) {
      double r = 0, g = 0, b = 0, n = 0;
      for (int y = static_cast<int>(fy * u1->Height()); y < static_cast<int>((fy + 0.1) * u1->Height()); ++y)
        for (int x = static_cast<int>(fx * u1->Width()); x < static_cast<int>((fx + 0.1) * u1->Width()); ++x) {
          const auto c = static_cast<uint32_t>(u1->GetPixel(x, y));
          r += c & 0xFF, g += (c >> 8) & 0xFF, b += (c >> 16) & 0xFF, n += 1;
        }
      return std::array<double, 3>{r / n, g / n, b / n};
    };
    const auto page_mean = [&](double fx, double fy) {
      const QPoint a = MmAt(20 + 120 * fx, 52 + 90 * fy).toPoint(), z = MmAt(20 + 120 * (fx + 0.1), 52 + 90 * (fy + 0.1)).toPoint();
      double r = 0, g = 0, b = 0, n = 0;
      for (int y = a.y(); y < z.y(); ++y)
        for (int x = a.x(); x < z.x(); ++x) {
          const QColor c = img.pixelColor(x, y);
          r += c.red(), g += c.green(), b += c.blue(), n += 1;
        }
      return std::array<double, 3>{r / n, g / n, b / n};
    };
    for (const auto& [fx, fy] : {std::pair{0.45, 0.45}, std::pair{0.1, 0.7}, std::pair{0.8, 0.2}}) {
      const auto want = picture_mean(fx, fy), got = page_mean(fx, fy);
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k)], 24) << fx << ", " << fy << " channel " << k;
    }
    // Nothing is painted beside the box.
    const QColor beside = img.pixelColor(MmAt(15, 97).toPoint());
    EXPECT_TRUE(beside.alpha() == 0 || beside == QColor(Qt::white)) << beside.name().toStdString();
  }

  // The File menu's photo print: the picture print window on paper.
  m.st.ctx().reports().PrintPhotoPictures();
  ui::Form* imagform = m.st.ws->forms().Find("imagform");
  ASSERT_NE(imagform, nullptr);
  EXPECT_TRUE(::dorva::test::Screenshot(*imagform, "imagform-model-brilliant"));
  imagform->FindMenu("pro")->Click();
  EXPECT_FALSE(m.st.ws->forms().IsLoaded("imagform"));
  {
    auto page = m.Page("imagform");
    ASSERT_TRUE(page.ok());
    EXPECT_TRUE(page.Has("L=PAPER1-")) << page.text();
    EXPECT_TRUE(page.Has("D=")) << page.text();
  }

  // The cards no command opens, and the plan comparison, each from its Print menu.
  struct Card {
    const char* window;
    const char* print;
    const char* text;
  };
  for (const Card& card : {Card{"sid", "prnt", "Sht=PAPER1"}, Card{"sml", "prnt", "D="}, Card{"crown", "prnn", "1"},
                           Card{"labell2", "prt", "Make="}, Card{"wtdis1", "prt", "Girdle-Mark"}}) {
    SCOPED_TRACE(card.window);
    ASSERT_TRUE(m.st.ws->forms().Show(card.window));
    m.st.ws->forms().Find(card.window)->FindMenu(card.print)->Click();
    auto page = m.Page(card.window);
    ASSERT_TRUE(page.ok());
    EXPECT_TRUE(page.Has(card.text)) << page.text();
    m.st.ws->forms().Unload(card.window);
  }
  m.st.op.Expect(Answer::No);  // "Save ?"
  m.st.ctx().reports().RunReport(13);
  ui::Form* plans = m.st.ws->forms().Find("fourpln");
  ASSERT_NE(plans, nullptr);
  plans->FindMenu("prnt")->Click();
  {
    auto page = m.Page("fourpln");
    ASSERT_TRUE(page.ok());
    EXPECT_TRUE(page.Has("BRILLIANT")) << page.text();
  }
  EXPECT_TRUE(m.st.failures.empty()) << m.st.failures.front();
}

}  // namespace
}  // namespace dorva::shell::test
