// The reports room in a running station: the Reports menu from the
// catalogue, a report after a declined save, PRN1 and PRN2, the fancy
// report through the records room, and the report pictures of "&4."
// on the default station.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/raster/bmp.h"
#include "records/ui/main12.h"
#include "reports/report_catalogue.h"
#include "reports/ui/gplot.h"
#include "reports/ui/marqu.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {
namespace {

// Each test starts its own Station, triggers reports from the menu, the entry window's buttons or
// RunReport, then reads back windows, captions, pixels, files and shared state. Call this helper
// only once Start has succeeded: it dereferences what Find returns, and the reference cast throws
// if the form is not a Main1.
Main1& MainWindow(Station& st) { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }

TEST(ReportsCatalogue, TheReportsMenuShowsTheCatalogue) {
  Station st;
  ASSERT_TRUE(st.Start());
  for (const reports::CatalogueEntry& e : reports::ReportCatalogue()) {
    // Items are looked up by the entry's own number, not by its position in the catalogue.
    ui::Menu* item = MainWindow(st).Item("reportt", e.number);
    ASSERT_NE(item, nullptr) << e.number;
    EXPECT_EQ(item->Caption(), e.caption);
  }
}

TEST(ReportsCatalogue, AReportRunsAfterADeclinedSave) {
  Station st;
  ASSERT_TRUE(st.Start());
  // The answer is queued before the click because the question comes up while the click is being
  // handled.
  st.op.Expect(Answer::No);  // "Save ?"
  MainWindow(st).Item("reportt", 0)->Click();
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(st.failures.empty()) << st.failures.front();
  ASSERT_FALSE(st.op.shown().empty());
  EXPECT_EQ(st.op.shown()[0].text, "Save ?");
  EXPECT_TRUE(st.windows().Visible("vemor1"));
  EXPECT_EQ(st.s().records.SaveConfirmed, 0);
  EXPECT_EQ(st.s().shell.ReshowMainPending, 2);
}

TEST(ReportsCatalogue, EntryPrintButtonsRunTheirSettingsReports) {
  Station st;
  ASSERT_TRUE(st.Start());
  st.s().shell.settings.AskBeforeSave = 1;  // "D' Ask": no question
  st.s().shell.settings.DontSave = 1;
  st.s().shell.settings.Print1Report = 7;
  st.s().shell.settings.Print2Report = 0;
  auto& entry = dynamic_cast<records::Main12&>(*st.ws->forms().Find("main12"));
  entry.scom2(1).Click();
  EXPECT_TRUE(st.windows().Visible("gplot"));
  // Checked between the two clicks, so a first button that also ran the second one's report would
  // show here.
  EXPECT_FALSE(st.ws->forms().IsLoaded("vemor1"));
  entry.scom2(2).Click();
  EXPECT_TRUE(st.windows().Visible("vemor1"));
  EXPECT_TRUE(st.failures.empty()) << st.failures.front();
}

TEST(ReportsCatalogue, OpenFancyReportAndGirdlePlotAreFilledAfresh) {
  Station st;
  ASSERT_TRUE(st.Start());
  SharedState& s = st.s();
  // With these two settings "Save ?" stays silent, so the single answer queued below belongs to
  // the replace question of the second run.
  s.shell.settings.AskBeforeSave = 1;
  s.shell.settings.DontSave = 1;
  s.plan.ShapeType[0] = 2;
  s.plan.AspectRatio[0] = 1.75;
  s.plan.TopAngle[0] = 34.5f;
  st.ctx().reports().RunReport(10);
  ui::Forms& forms = st.ws->forms();
  auto* marqu = dynamic_cast<reports::Marqu*>(forms.Find("Marqu"));
  ASSERT_NE(marqu, nullptr);
  // The first 23 characters end at the first decimal, which leaves the rest of the caption out of
  // the comparison.
  EXPECT_EQ(marqu->Label2(1).Caption().substr(0, 23), "Top Wing  Facet =  33.0");
  s.plan.AspectRatio[0] = 2.2;
  st.op.Expect(Answer::No);  // "Already Exists!! Do you want to replace ?"
  st.ctx().reports().RunReport(10);
  // Looked up again, so the check reads the window open now and not a pointer kept from before the
  // second run.
  marqu = dynamic_cast<reports::Marqu*>(forms.Find("Marqu"));
  ASSERT_NE(marqu, nullptr);
  EXPECT_EQ(marqu->Label2(1).Caption().substr(0, 23), "Top Wing  Facet =  31.5");

  for (std::size_t j = 0; j < 8; ++j) s.plan.Girdle[j] = 1.3;
  st.ctx().reports().RunReport(7);
  s.plan.Girdle[2] = 2.3;
  st.ctx().reports().RunReport(7);
  auto* plot = dynamic_cast<reports::Gplot*>(forms.Find("gplot"));
  ASSERT_NE(plot, nullptr);
  // Direction 3 (index 2) lies at x = 150 + 29 * 3 = 237, and its girdle of 2.3 at y = 50 + 10 *
  // (2.3 - 1.3) = 60; at the earlier 1.3 the point would be at y = 50.
  EXPECT_EQ(plot->drawing.Drawing().GetPixel(237, 60), 0);
  EXPECT_TRUE(st.failures.empty()) << st.failures.front();
}

TEST(ReportsPictures, PhotoPrintOnTheDefaultStationLeavesTheSideViewsFourPictures) {
  Station st;
  ASSERT_TRUE(st.Start());
  SharedState& s = st.s();
  s.shell.settings.AskBeforeSave = 1;
  s.shell.settings.DontSave = 1;
  ASSERT_EQ(s.shell.SideView, 1);
  ASSERT_EQ(s.shell.FrameFrozen, 0);
  Main1& m = MainWindow(st);
  // Repainted first, so that the image kept for the final comparison shows the current state.
  st.windows().RepaintMain();
  const raster::Image before = m.picture().Drawing();
  const auto side_y = s.plan.SideY;

  MainWindow(st).Item("reportt", 4)->Click();
  EXPECT_TRUE(st.failures.empty()) << st.failures.front();
  EXPECT_TRUE(st.op.shown().empty()) << st.op.shown().front().text;

  const double scale = s.shell.settings.ReportSizePercent / 100.0;
  ASSERT_GT(scale, 0);
  const std::size_t cur = static_cast<std::size_t>(s.CurrentPlan);
  const double L = s.plan.Diameter[cur] * s.plan.AspectRatio[cur];
  const auto side = static_cast<int32_t>(std::nearbyint(1.2 * L));
  // Scaled from the already rounded side, so the order of rounding matters: L = 101 gives 121.2,
  // hence 121, and at 50 percent 60.5, which nearbyint takes to the even 60; scaling 121.2
  // directly would give 61.
  const auto scaled_side = static_cast<int32_t>(std::nearbyint(side * scale));
  struct Want {
    const char* file;
    int32_t w, h;
  };
  const Want wants[] = {{"u1.bmp", before.Width(), before.Height()},
                        {"u3.bmp", side, side},
                        {"u8.bmp", before.Width(), before.Height()},
                        {"u11.bmp", scaled_side, scaled_side}};
  for (const Want& w : wants) {
    auto img = raster::LoadPictureFile(st.File(w.file));
    ASSERT_TRUE(img.ok()) << w.file;
    EXPECT_EQ(img->Width(), w.w) << w.file;
    EXPECT_EQ(img->Height(), w.h) << w.file;
  }
  // Exactly the side view's files may appear, which is why SideView is asserted to be 1 above.
  for (const char* other : {"u2.bmp", "u4.bmp", "u9.bmp", "u12.bmp"}) EXPECT_FALSE(std::filesystem::exists(st.File(other)));
  // The main window shows what it showed before.
  EXPECT_TRUE(m.picture().Drawing() == before);
  EXPECT_EQ(s.plan.SideY, side_y);
  EXPECT_EQ(s.shell.ImageScale, 1);
  EXPECT_EQ(s.reports.PrintPictureMode, 0);
}

}  // namespace
}  // namespace dorva::shell::test
