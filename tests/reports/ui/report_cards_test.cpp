// The plan comparison and the small cards as windows: another comparison
// per request, the marked plan's colours, the side-view card's two views,
// the small card printed and gone, the facet diagram's two views, the
// weight table's grading basis, each on paper or on the screen.
#include <gtest/gtest.h>

#include "reports/ui/fourpln.h"
#include "reports/ui/report_cards.h"
#include "reports/ui/report_windows_fixture.h"
#include "support/pdf_page.h"
#include "support/screenshot.h"

namespace dorva::reports::testing {
namespace {

using ReportsFourPlansWindow = ReportWindows;
using ReportsCardsWindow = ReportWindows;

// Red is the lowest byte in these colours, so cyan is full blue and green without red.
constexpr uint32_t kCyan = 0xFFFF00;

// Two comparisons are open at once, and the state changes between them. The first must keep its
// own texts and the second show the new ones, which proves that a window takes its values at
// opening.
TEST_F(ReportsFourPlansWindow, EachRequestOpensAnotherWithTheValuesOfItsMoment) {
  state.plan.ShapeType = {1, 8, 0, 0};
  state.plan.Weight = {0.5, 0.75, 0.25, 0.125};
  // Plans 1 and 2 cost the same, which makes this the tie case; the third price belongs to a plan
  // without a shape type and still goes into the total.
  host.prices = {120, 120, 30, 0};
  const std::string first = ShowNewReportWindow(forms, &ctx, "fourpln");
  host.prices = {200, 100, 0, 0};
  state.plan.ShapeType[1] = 11;
  const std::string second = ShowNewReportWindow(forms, &ctx, "fourpln");
  // The name is the handle by which an open window is found, so two open comparisons need
  // different ones.
  ASSERT_NE(first, second);
  ASSERT_TRUE(forms.IsLoaded(first) && forms.IsLoaded(second));
  auto& a = dynamic_cast<FourPln&>(*forms.Find(first));
  auto& b = dynamic_cast<FourPln&>(*forms.Find(second));
  EXPECT_EQ(a.Caption(), "Four-Plans");
  // Still the shape type 8 text, although the state already holds 11 when this is checked.
  EXPECT_EQ(a.Label2(1).Caption(), "EMARALD ");
  EXPECT_EQ(b.Label2(1).Caption(), "Round");
  // 120 + 120 + 30 = 270.
  EXPECT_EQ(a.Label2(25).Caption(), "270.00");  // slot 2 counts in the total
  // 0.5 + 0.75 + 0.25 + 0.125 = 1.625, a half that goes to the even neighbour, 1.62.
  EXPECT_EQ(a.Label2(24).Caption(), "1.62");
  // Equal prices: Plan-2 in red on cyan; then Plan-1 by its higher price.
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(a.Label2(1 + 4 * k).BackColor(), kCyan) << k;
    EXPECT_EQ(a.Label2(1 + 4 * k).ForeColor(), kRed) << k;
    EXPECT_EQ(a.Label2(4 * k).ForeColor(), kBlue) << k;
    EXPECT_EQ(b.Label2(4 * k).BackColor(), kCyan) << k;
  }
  // The headings count from 1, unlike the value columns: Label1(2) belongs to column 1.
  EXPECT_EQ(a.Label1(2).BackColor(), kCyan);
  EXPECT_EQ(a.Label1(2).Caption(), "plan-2");
  EXPECT_EQ(b.Label1(1).BackColor(), kCyan);
  EXPECT_TRUE(::dorva::test::Screenshot(a, "report-window-fourpln"));
  // A closed one's name serves the next request.
  a.FindMenu("exit")->Click();
  EXPECT_FALSE(forms.IsLoaded(first));
  // The second window is still open here, so getting the first name back shows that a free name is
  // looked for and not simply the next number taken.
  EXPECT_EQ(ShowNewReportWindow(forms, &ctx, "fourpln"), first);
  b.FindMenu("prnt")->Click();
  ::dorva::test::PdfPage page(pdf);
  ASSERT_TRUE(page.ok());
  // 200.00 is the second window's price for Plan-1; the first one had 120.
  EXPECT_TRUE(page.Has("200.00")) << page.text();
}

TEST_F(ReportsCardsWindow, SideViewSwitchesBetweenPlanAndMeans) {
  state.plan.TotalDepth[0] = 60;
  // A depth and a diameter that both differ from the plan's: 61.5 % of 310 / 50 = 6.20 mm is 3.81
  // mm, against 3.60 mm on the plan.
  state.acq.TotalDepthMean = 61.5;
  state.acq.DiameterMean = 310;
  state.records.Kapan = "K1      ";
  auto& w = Show<Sid>("sid");
  EXPECT_EQ(w.Caption(), "Side-View");
  ui::Menu* avrg = w.FindMenu("avrg");
  ASSERT_NE(avrg, nullptr);
  // The menu's caption names the view on the screen and not the one a click would lead to.
  EXPECT_EQ(avrg->Caption(), "Fi&rst");
  EXPECT_EQ(w.Label1(2).Caption().substr(0, 13), "Tht=60.0 % 3.");
  // Kept for comparison after the switch: the averages bring no text for this label, and the
  // window must not blank it.
  const std::string act = w.Label1(17).Caption();
  avrg->Click();
  EXPECT_EQ(avrg->Caption(), "Ave&rage");
  EXPECT_EQ(w.Label1(2).Caption(), "Tht=61.5 % 3.81 mm");
  EXPECT_EQ(w.Label1(17).Caption(), act);  // left as the first view had it
  avrg->Click();
  EXPECT_EQ(avrg->Caption(), "Fi&rst");
  EXPECT_EQ(w.Label1(2).Caption().substr(0, 13), "Tht=60.0 % 3.");
  EXPECT_TRUE(::dorva::test::Screenshot(w, "report-window-sid"));
  w.FindMenu("prnt")->Click();
  ::dorva::test::PdfPage page(pdf);
  ASSERT_TRUE(page.ok());
  EXPECT_TRUE(page.Has("Sht=K1")) << page.text();
  // Unlike the small card, this one stays open after printing.
  EXPECT_TRUE(forms.IsLoaded("sid"));
}

TEST_F(ReportsCardsWindow, SmallViewPrintsInOneStepAndGoes) {
  state.records.Packet = "LOT7";
  auto& w = Show<Sml>("sml");
  EXPECT_EQ(w.Caption(), "small-View");
  EXPECT_EQ(w.Label1(0).Caption(), "L=LOT7");
  EXPECT_EQ(w.Label1(4).Caption(), "D=6.00");
  EXPECT_TRUE(::dorva::test::Screenshot(w, "report-window-sml"));
  w.FindMenu("prnt")->Click();
  // Printing also unloads the window, so w must not be used from here on; the checks that follow
  // read the PDF.
  EXPECT_FALSE(forms.IsLoaded("sml"));
  ::dorva::test::PdfPage page(pdf);
  ASSERT_TRUE(page.ok());
  EXPECT_TRUE(page.Has("L=LOT7")) << page.text();
}

TEST_F(ReportsCardsWindow, CrownMenuNamesTheViewShown) {
  // The angles run from 10 to 325, short of the full circle, so the facets keep their places
  // without a shift.
  for (int i = 0; i < 8; ++i) state.acq.FacetSweepTable[static_cast<std::size_t>(51 + i)] = 10 + 45 * i;
  // One figure for the whole crown and another for the whole pavilion: whichever field is looked
  // at, 33.0 or 41.0 tells which set of angles is shown.
  for (std::size_t k = 1; k <= 8; ++k) state.plan.TopAngle[k] = 33;
  for (std::size_t k = 1; k <= 8; ++k) state.plan.BottomAngle[k] = 41;
  auto& w = Show<Crown>("crown");
  ui::Menu* crr = w.FindMenu("crr");
  ASSERT_NE(crr, nullptr);
  EXPECT_EQ(crr->Caption(), "Crow&n");
  EXPECT_FALSE(w.PavilionShown());
  EXPECT_EQ(w.Text1(3).Text(), "33.0");
  // Place 1 is numbered 2 from above and 8 from below, since the pavilion counts the other way
  // round.
  EXPECT_EQ(w.Label3(1).Caption(), "2");
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(w.Label2(k).isVisibleTo(&w)) << k;
  EXPECT_TRUE(::dorva::test::Screenshot(w, "report-window-crown"));
  crr->Click();
  EXPECT_EQ(crr->Caption(), "Pavalio&n");
  EXPECT_TRUE(w.PavilionShown());
  EXPECT_EQ(w.Text1(3).Text(), "41.0");
  EXPECT_EQ(w.Label3(1).Caption(), "8");
  // A second click must bring back the numbering as well as the caption.
  crr->Click();
  EXPECT_EQ(crr->Caption(), "Crow&n");
  EXPECT_EQ(w.Label3(1).Caption(), "2");
}

TEST_F(ReportsCardsWindow, LabelCardAndWeightTable) {
  state.records.RoughWeight = 1;
  state.plan.Weight[0] = 0.5;
  auto& label = Show<Labell2>("labell2");
  EXPECT_EQ(label.Caption(), "label");
  EXPECT_EQ(label.Label2(25).Caption(), "[5%= 52.50  ]");
  EXPECT_EQ(label.Label2(0).Caption(), "");
  EXPECT_EQ(label.Label1(21).Caption(), "Make=");
  EXPECT_TRUE(::dorva::test::Screenshot(label, "report-window-labell2"));

  // Set to 0 so that the change made by opening the table can be seen: the basis is 1 while the
  // table is open, and its Exit puts it back to 0.
  state.planning.GradingBasis = 0;
  auto& table = Show<Wtdis1>("wtdis1");
  EXPECT_EQ(table.Caption(), "Table");
  EXPECT_EQ(state.planning.GradingBasis, 1);
  EXPECT_EQ(table.Label2(2).Caption(), "Wt=0.500");
  // Field 20 is the total of the weight shares in per cent.
  EXPECT_EQ(table.field(20).Caption(), "100.00");
  EXPECT_TRUE(::dorva::test::Screenshot(table, "report-window-wtdis1"));
  table.FindMenu("prt")->Click();
  ::dorva::test::PdfPage page(pdf);
  ASSERT_TRUE(page.ok());
  EXPECT_TRUE(page.Has("Girdle-Mark")) << page.text();
  table.FindMenu("exit")->Click();
  EXPECT_FALSE(forms.IsLoaded("wtdis1"));
  EXPECT_EQ(state.planning.GradingBasis, 0);
}

}  // namespace
}  // namespace dorva::reports::testing
