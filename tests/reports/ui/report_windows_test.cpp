// The report windows on the screen and on paper: their texts in place,
// printing to PDF with the twips layout kept, the print button that leaves
// itself out, the font command, Exit against the close box, the plot.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>

#include "platform/ui/window_print.h"
#include "reports/ui/report_windows_fixture.h"
#include "reports/ui/eight_facet.h"
#include "reports/ui/gplot.h"
#include "reports/ui/marqu.h"
#include "reports/ui/vemor1.h"
#include "support/pdf_page.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"

namespace dorva::reports::testing {
namespace {

namespace fs = std::filesystem;

using ReportsPrint = ReportWindows;
using ReportsFancyWindow = ReportWindows;
using ReportsFacetWindow = ReportWindows;
using ReportsGirdlePlotWindow = ReportWindows;

// Prints through the menu to a PDF and reads it back, so that both the texts and their distances
// on paper are compared with the window's layout in twips.
TEST_F(ReportsPrint, KeepsTheTwipsLayoutAndTheTextOnPaper) {
  auto& w = Show<Vemor1>("vemor1");
  ASSERT_NE(w.FindMenu("prt"), nullptr);
  w.FindMenu("prt")->Click();
  // A successful print tells the operator nothing.
  EXPECT_TRUE(op.shown().empty());
  ::dorva::test::PdfPage page(pdf);
  ASSERT_TRUE(page.ok());
  EXPECT_EQ(page.pages(), 1);
  for (const char* text : {"Parameter", "Diameter", "Over-All", "Wt=0.845", "In MM", "Girdle Brk"})
    EXPECT_TRUE(page.Has(text)) << text << " in " << page.text();
  // 20 twips to the point: "Parameter" at x 240, "Sym" at 4920; "Over-All" 3000 twips below the headings.
  const auto parameter = page.Where("Parameter"), sym = page.Where("Sym"), over = page.Where("Over-All");
  ASSERT_TRUE(parameter && sym && over);
  // Distances between texts are compared, not places on the page, so the margins cancel out.
  // Expected are 234 points to the right, then 150 down and 6 to the left, each within 3 points
  // for the differences between fonts.
  EXPECT_NEAR(sym->x() - parameter->x(), (4920 - 240) / 20.0, 3);
  EXPECT_NEAR(over->y() - parameter->y(), (3720 - 720) / 20.0, 3);
  EXPECT_NEAR(over->x() - parameter->x(), (120 - 240) / 20.0, 3);
  EXPECT_TRUE(::dorva::test::Screenshot(w, "report-window-vemor1"));
}

TEST_F(ReportsPrint, WithoutAPrinterTellsAndTheWindowStays) {
  // An empty target leaves the machine's own printer to be used, so the message can be expected
  // only where there is none.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  printer.target = {};
  auto& w = Show<Vemor1>("vemor1");
  w.FindMenu("prt")->Click();
  ASSERT_EQ(op.shown().size(), 1u);
  EXPECT_EQ(op.shown()[0].text, ui::kNoPrinterText);
  EXPECT_TRUE(forms.IsLoaded("vemor1"));
}

TEST_F(ReportsFancyWindow, PrintButtonLeavesItselfOutTheMenuPrintsIt) {
  auto& w = Show<Marqu>("Marqu");
  std::vector<bool> button_shown;
  // Called when the window asks for its printer, so it catches the button's state during the print
  // and not after it.
  on_print = [&](const std::string&) { button_shown.push_back(w.Command1->isVisibleTo(&w)); };
  w.Command1->Click();
  // The button is hidden for the print alone and must be back once the click returns. The menu
  // prints the window as it stands, so the second entry is true.
  EXPECT_TRUE(w.Command1->isVisibleTo(&w));
  w.FindMenu("prt")->Click();
  EXPECT_EQ(button_shown, (std::vector<bool>{false, true}));
  ::dorva::test::PdfPage page(pdf);
  ASSERT_TRUE(page.ok());
  EXPECT_TRUE(page.Has("Top Wing Facet = 33.0")) << page.text();  // the reader folds runs of blanks
  // The state holds the letter as the single ANSI byte C4; on paper it has to come out as the
  // letter itself, so the text must be converted on its way to the window.
  EXPECT_TRUE(page.Has("K\u00C4P")) << page.text();  // the ANSI Kapan as its letter
  EXPECT_TRUE(::dorva::test::Screenshot(w, "report-window-Marqu"));
}

TEST_F(ReportsFancyWindow, FontCommandSetsTheClassLabelAndThePrinterFont) {
  auto& w = Show<Marqu>("Marqu");
  const FontChoice chosen{"Liberation Serif", 14, true, false};
  // Queued before the click, as the font dialog is answered while the click is handled.
  op.ExpectFont(chosen);
  w.FindMenu("font")->Click();
  // One choice goes to two places: the printer's font for later prints and the class label on the
  // window.
  EXPECT_EQ(printer.font, chosen);
  EXPECT_EQ(w.Label3(11).font().family().toStdString(), "Liberation Serif");
  EXPECT_EQ(w.Label3(11).font().pointSizeF(), 14);
  // Cancelled: nothing changes.
  op.ExpectFont(std::nullopt);
  w.FindMenu("font")->Click();
  // A cancelled dialog must keep the font chosen before, not reset it to none.
  EXPECT_EQ(printer.font, chosen);
}

TEST_F(ReportsFancyWindow, LoadedAgainShowsTheStoneOfNow) {
  auto& first = Show<Marqu>("Marqu");
  // At an aspect ratio of 1.75 the wing lies 1.5 degrees below the top angle: 34.5 - 1.5 = 33.0.
  EXPECT_EQ(first.Label2(1).Caption().substr(0, 24), "Top Wing  Facet =  33.0 ");
  state.plan.AspectRatio[0] = 2.2;  // band 4: wing 3 degrees off
  // The texts are worked out at loading, so the changed ratio shows only after an unload. It then
  // gives 34.5 - 3 = 31.5.
  forms.Unload("Marqu");
  auto& second = Show<Marqu>("Marqu");
  EXPECT_EQ(second.Label2(1).Caption().substr(0, 24), "Top Wing  Facet =  31.5 ");
  EXPECT_FALSE(second.Label2(5).isVisibleTo(&second));
}

TEST_F(ReportsFacetWindow, ExitSetsTheGradingBasisTheCloseBoxDoesNot) {
  // Both facet windows follow the same rule, and the trace names the one that failed.
  for (const char* name : {"EIGHT1", "EIGHT2"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(forms.Show(name));
    EXPECT_EQ(state.planning.GradingBasis, 1);
    // Loading has already set 1, so the basis is put to 0 by hand; otherwise it could not be told
    // whether closing wrote it.
    state.planning.GradingBasis = 0;
    forms.Find(name)->close();  // the frame's close box
    EXPECT_FALSE(forms.IsLoaded(name));
    EXPECT_EQ(state.planning.GradingBasis, 0);
    ASSERT_TRUE(forms.Show(name));
    // Showing the window again has loaded it again and set the basis to 1, so it is cleared once
    // more before Exit is tried.
    state.planning.GradingBasis = 0;
    forms.Find(name)->FindMenu("exit")->Click();
    EXPECT_FALSE(forms.IsLoaded(name));
    // Exit writes the 1 itself, while the close box above left the 0 alone.
    EXPECT_EQ(state.planning.GradingBasis, 1);
  }
}

TEST_F(ReportsFacetWindow, CaptionsAndHiddenRowsOnTheWindow) {
  // The captions depend on the shape, so it is set before the window loads.
  state.plan.ShapeType[0] = 6;
  auto& e1 = Show<Eight1>("EIGHT1");
  EXPECT_EQ(e1.Label1(kEight1SecondGirdleMinimum).Caption(), "Grdbrk");
  EXPECT_EQ(e1.Label1(28).Caption(), "G-Min");
  EXPECT_TRUE(::dorva::test::Screenshot(e1, "report-window-EIGHT1"));
  // Read when the second window loads; with this setting the rows checked below are hidden, and
  // labels and fields have to disappear together.
  state.shell.settings.SixteenFacetReport = 2;
  auto& e2 = Show<Eight2>("EIGHT2");
  EXPECT_EQ(e2.Label1(kEight2GirdleBezel).Caption(), "G-min");
  EXPECT_EQ(e2.Label1(kEight2GirdleHalf).Caption(), "G-min");
  for (int i : {kEight2GirdleMinimum1, kEight2GirdleMinimum2, kEight2Table}) EXPECT_FALSE(e2.Label1(i).isVisibleTo(&e2)) << i;
  EXPECT_FALSE(e2.field(16).isVisibleTo(&e2));
  EXPECT_FALSE(e2.field1(8).isVisibleTo(&e2));
  EXPECT_TRUE(e2.field(24).isVisibleTo(&e2));
  EXPECT_TRUE(::dorva::test::Screenshot(e2, "report-window-EIGHT2"));
}

TEST_F(ReportsGirdlePlotWindow, DrawsWhereThePixelsSay) {
  for (std::size_t j = 0; j < 8; ++j) state.plan.Girdle[j] = 1.3;
  // One reading a full per cent above the other seven, so the line must leave its level at one
  // place and return to it.
  state.plan.Girdle[2] = 2.3;
  auto& w = Show<Gplot>("gplot");
  const raster::Image& d = w.drawing.Drawing();
  EXPECT_EQ(d.Width(), 570);
  EXPECT_EQ(d.Height(), 200);
  // The line leaves the 1.3 % level at this column: it is black at heights 60 and 120 but white at
  // 50, where it would run if the readings were all equal.
  EXPECT_EQ(d.GetPixel(237, 60), 0);
  EXPECT_EQ(d.GetPixel(237, 120), 0);
  EXPECT_EQ(d.GetPixel(300, 50), 0);   // back on the 1.3 % line
  EXPECT_EQ(d.GetPixel(237, 50), 0xFFFFFF);
  // Eight readings use eight labels, numbered from 1. The ninth exists on the window but stays
  // hidden.
  for (int j = 0; j < 8; ++j) {
    EXPECT_TRUE(w.Label1(j).isVisibleTo(&w));
    EXPECT_EQ(w.Label1(j).Caption(), std::to_string(j + 1));
  }
  EXPECT_FALSE(w.Label1(8).isVisibleTo(&w));
  EXPECT_TRUE(::dorva::test::Screenshot(w, "report-window-gplot"));
}

}  // namespace
}  // namespace dorva::reports::testing
