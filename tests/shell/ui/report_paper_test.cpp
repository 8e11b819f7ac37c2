// The reports on paper: on the model brilliant after F1, Ctrl+1 and the
// measuring key "A", each report window printed to PDF, the page rendered
// as build/screenshots/report-<window>.png, its text read back, and the
// polish report's frame and the girdle plot's curves where their twips
// and pixels put them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/runtime/vb_text.h"
#include "reports/ui/eight_facet.h"
#include "reports/ui/gplot.h"
#include "reports/ui/marqu.h"
#include "reports/ui/vemor1.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/ui/main1.h"
#include "shell/ui/reports_room.h"
#include "shell/ui/report_paper_fixture.h"
#include "support/pdf_page.h"
#include "support/screenshot.h"

namespace dorva::shell::test {
namespace {

namespace fs = std::filesystem;

TEST(ReportsPaper, ReportWindowsOfAMeasuredStoneOnPaper) {
  MeasuredStone m;
  ASSERT_TRUE(m.started);
  SharedState& s = m.st.s();
  ASSERT_GT(s.acq.GrdMean, 0) << "the measurement gave no turn";
  const double ppm = s.shell.calibration.PixelsPerMm;
  const std::string weight = "Wt=" + vb::Format(s.plan.Weight[s.CurrentPlan], "0.000", vb::Halves::kToEven);

  // The polish report: captions, weight and mm; its green frame at (120, 600)-(5400, 3600) twips.
  auto* vemor1 = dynamic_cast<reports::Vemor1*>(m.PrintReport(0, "vemor1", "prt"));
  ASSERT_NE(vemor1, nullptr);
  {
    auto page = m.Page("vemor1");
    ASSERT_TRUE(page.ok());
    for (const std::string& text : {std::string("Parameter"), std::string("Crn-Ang"), std::string("In MM"), weight,
                                    vemor1->field(4).Caption(), vemor1->field(50).Caption()})
      EXPECT_TRUE(page.Has(text)) << "[" << text << "] in " << page.text();
    EXPECT_NEAR(std::stod(vemor1->field(50).Caption()), s.acq.DiameterMean / ppm, 0.006);
    const QImage img = page.Render(kDpi);
    const QPointF o = m.Origin();
    for (const QPointF twips : {QPointF(2000, 600), QPointF(2000, 3600), QPointF(120, 2000), QPointF(5400, 2000),
                                QPointF(3000, 960), QPointF(1320, 3000)})
      EXPECT_TRUE(Near(img, o + twips / 20, 2, Green)) << twips.x() << ", " << twips.y();
    EXPECT_FALSE(Near(img, o + QPointF(2000, 2200) / 20, 1, Green));
  }

  auto* eight = dynamic_cast<reports::Eight1*>(m.PrintReport(6, "EIGHT1", "prt"));
  ASSERT_NE(eight, nullptr);
  {
    auto page = m.Page("EIGHT1");
    ASSERT_TRUE(page.ok());
    for (const std::string& text : {std::string("Dia-mm"), std::string("Avrg"), std::string("Twist"), weight,
                                    eight->field1(0).Caption(), eight->field(12).Caption()})
      EXPECT_TRUE(page.Has(text)) << "[" << text << "] in " << page.text();
  }

  s.shell.settings.SixteenFacetReport = 1;  // the 16-facet window with every row
  auto* sixteen = dynamic_cast<reports::Eight2*>(m.PrintReport(6, "EIGHT2", "prt"));
  ASSERT_NE(sixteen, nullptr);
  {
    auto page = m.Page("EIGHT2");
    ASSERT_TRUE(page.ok());
    for (const std::string& text : {std::string("Dia-bzl"), std::string("Crn-* Hlf"), std::string("Tot-Hgt"), weight,
                                    sixteen->field(12).Caption()})
      EXPECT_TRUE(page.Has(text)) << "[" << text << "] in " << page.text();
    EXPECT_FALSE(page.Has("Twist"));  // below the client area
  }

  auto* plot = dynamic_cast<reports::Gplot*>(m.PrintReport(7, "gplot", "prnt"));
  ASSERT_NE(plot, nullptr);
  {
    auto page = m.Page("gplot");
    ASSERT_TRUE(page.ok());
    EXPECT_TRUE(page.Has("8"));
    const QImage img = page.Render(kDpi);
    const QPointF o = m.Origin();
    // A window pixel is 15 twips, 0.75 point.
    for (int j = 0; j < 8; ++j) {
      const double g = s.plan.Girdle[static_cast<std::size_t>(j)];
      const double x = 150 + 29 * (j + 1);
      if (!std::isfinite(g) || std::fabs(g) > 10) continue;
      EXPECT_TRUE(Near(img, o + QPointF(x, 50 + 10 * (g - 1.3)) * 0.75, 2, Dark)) << "upper, direction " << j + 1;
      EXPECT_TRUE(Near(img, o + QPointF(x, 130 - 10 * (g - 1.3)) * 0.75, 2, Dark)) << "lower, direction " << j + 1;
    }
  }

  // The brilliant of F1: no facet lines, no shape name or ratio line.
  ASSERT_NE(m.PrintReport(10, "Marqu", "prt"), nullptr);
  {
    auto page = m.Page("Marqu-brilliant");
    ASSERT_TRUE(page.ok());
    EXPECT_TRUE(page.Has("CLASS="));
    EXPECT_FALSE(page.Has("Facet"));
    EXPECT_FALSE(page.Has("Ratio="));
  }
  s.plan.ShapeType[s.CurrentPlan] = 2;  // a marquise plan on the same stone
  s.plan.AspectRatio[s.CurrentPlan] = 1.9;
  auto* marqu = dynamic_cast<reports::Marqu*>(m.PrintReport(10, "Marqu", "prt", true));
  ASSERT_NE(marqu, nullptr);
  {
    auto page = m.Page("Marqu");
    ASSERT_TRUE(page.ok());
    for (const std::string& text : {std::string("CLASS="), std::string("Dia="), std::string("Top Wing Facet"),
                                    std::string("33.75[Blue"), marqu->Label3(12).Caption()})
      EXPECT_TRUE(page.Has(text)) << "[" << text << "] in " << page.text();
  }
  EXPECT_TRUE(m.st.failures.empty()) << m.st.failures.front();
}

}  // namespace
}  // namespace dorva::shell::test
