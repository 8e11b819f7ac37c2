// The report catalogue and RunReport: the entry fields, the save and the
// report of each number, in that order, for every 16-bit number class.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/report_catalogue.h"
#include "reports/reports_fixture.h"

namespace dorva::reports::testing {
namespace {

TEST(ReportsCatalogue, CaptionsAndPicturesAsTheMenuShowsThem) {
  struct Row {
    int n;
    const char* caption;
    bool pictures;
  };
  // The separators at 2 and 9 have numbers of their own, so the numbers run from 0 to 23 without a
  // gap and a menu position equals its report number.
  const Row rows[] = {
      {0, "&0.  Polish Report", false}, {1, "&1.  Large Label", false}, {2, "-", false},
      {3, "&3.  Select Reports", true}, {4, "&4.  Photo-Print", true},  {5, "&5.  Print-Screen", false},
      {6, "&6.  Mfg  Report", false},   {7, "&7.  Girdle-plot", false}, {8, "&8.  Top-Pav", false},
      {9, "-", false},                  {10, "&10. Fancy Report", false}, {11, "&11. Your own", false},
      {12, "&12. Rappaport", false},    {13, "&13. Four-Plans", false},   {14, "&14. rpt1.rpt", true},
      {15, "&15. rpt2.rpt", true},      {16, "&16. rpt3.rpt", true},      {17, "&17. rpt4.rpt", true},
      {18, "&18. rpt5.rpt", true},      {19, "&19.dos1.bat", false},      {20, "&20.dos2.bat", false},
      {21, "&21.dos3.bat", false},      {22, "&22.dos4.bat", false},      {23, "&23.dos5.bat", false},
  };
  // Equal sizes, together with finding each number below, rule out an extra catalogue entry that
  // this table does not know.
  ASSERT_EQ(ReportCatalogue().size(), std::size(rows));
  for (const Row& r : rows) {
    const CatalogueEntry* e = FindReport(r.n);
    ASSERT_NE(e, nullptr) << r.n;
    EXPECT_EQ(e->number, r.n);
    EXPECT_STREQ(e->caption, r.caption) << r.n;
    EXPECT_EQ(e->pictures, r.pictures) << r.n;
  }
  // The numbers just outside both ends, and the two extremes of a 16-bit integer, must give null
  // and not a neighbouring entry.
  for (int n : {-1, 24, 32767, -32768}) EXPECT_EQ(FindReport(n), nullptr) << n;
}

// What report n runs after the save: its first call on the host, or a note
// of a part not built here, and the file index it leaves.
struct DispatchCase {
  // One row of the dispatch table: a report number and what must be seen after running it. Besides
  // the catalogue's own numbers the table holds unknown ones, which still read the fields and save
  // but then run nothing.
  int n;
  const char* host_call;  // "" none
  const char* room_note;  // "" none
  int needs_pictures;
  int file_index;  // -1: left as it was
};

// For 14 to 18 the file index is the number less 13, and the file run is that index followed by a
// 1: number 16 gives index 3 and rpt31.rpt, although its menu caption says rpt3.rpt. For 19 to 23
// the index is the number less 18.
const DispatchCase kDispatch[] = {
    {-1, "", "", 0, -1},
    {0, "ShowReportWindow vemor1 afresh", "", 0, -1},
    {1, "SaveAndPrintLabel", "", 0, -1},
    {2, "", "", 0, -1},
    {3, "ShowReportWindow REPO1", "", 1, -1},
    {4, "Label52_Click", "", 1, -1},
    {5, "Label52_Click", "", 0, -1},
    {6, "ShowReportWindow EIGHT1 afresh", "", 0, -1},
    {7, "ShowReportWindow gplot afresh", "", 0, -1},
    {8, "RunReportFile shp1.rpt to 0", "", 0, -1},
    {9, "", "", 0, -1},
    {10, "SaveFancyReportRecord", "", 0, -1},
    {11, "", "", 0, -1},  // no "your.exe" in the program folder: told, nothing started
    {12, "ShowReportWindow rap afresh", "", 0, -1},
    {13, "ShowNewReportWindow fourpln", "", 0, -1},
    {14, "RunReportFile rpt11.rpt to 0", "", 1, 1},
    {15, "RunReportFile rpt21.rpt to 0", "", 1, 2},
    {16, "RunReportFile rpt31.rpt to 0", "", 1, 3},
    {17, "RunReportFile rpt41.rpt to 0", "", 1, 4},
    {18, "RunReportFile rpt51.rpt to 0", "", 1, 5},
    {19, "BuildStoneRecord", "", 0, 1},
    {20, "BuildStoneRecord", "", 0, 2},
    {21, "BuildStoneRecord", "", 0, 3},
    {22, "BuildStoneRecord", "", 0, 4},
    {23, "BuildStoneRecord", "", 0, 5},
    {24, "", "", 0, -1},
    {32767, "", "", 0, -1},
    {-32768, "", "", 0, -1},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DispatchCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << "report " << c.n; }

class ReportsCatalogueDispatch : public ReportsFixture, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(ReportsCatalogueDispatch, ReadsTheFieldsSavesThenRunsTheRow) {
  const DispatchCase& c = GetParam();
  state.shell.settings.ReportSizePercent = 0;  // the pictures themselves are tested on their own
  // No row expects an index of 9 or a picture flag of 7. A 9 afterwards therefore means the index
  // was left alone, and a 7 means the flag was not set for this report.
  state.reports.ReportFileIndex = 9;
  state.reports.ReportNeedsPictures = 7;
  // Starts at a count the test does not expect, so a save that never calls the hook fails the
  // check for 0 below. The hook counts the room's notes at the moment of the save, which catches a
  // report part that runs too early.
  std::size_t notes_at_save = 99;
  host.on_save = [&] { notes_at_save = room.calls().size(); };
  room.RunReport(c.n);

  // Asserted, because the first two trace entries are read next and the rest is copied from the
  // third on.
  ASSERT_GE(host.trace.size(), 2u);
  EXPECT_EQ(host.trace[0], "ReadEntryFields");
  EXPECT_EQ(host.trace[1], "SaveStone needs=" + std::to_string(c.needs_pictures) + " reshow=2");
  EXPECT_EQ(notes_at_save, 0u) << "a report ran before the save";
  std::vector<std::string> after(host.trace.begin() + 2, host.trace.end());
  // Tests the first character, which is the terminating zero for an empty string. Just the first
  // call after the save is compared, so a report may make more calls without failing here.
  if (*c.host_call) {
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), c.host_call);
  } else {
    // The streamed front() is evaluated only when the check fails, and then the list has at least
    // one entry.
    EXPECT_TRUE(after.empty()) << after.front();
  }
  if (*c.room_note) {
    EXPECT_EQ(room.calls(), std::vector<std::string>{c.room_note});
  } else {
    EXPECT_TRUE(room.calls().empty()) << room.calls().front();
  }
  EXPECT_EQ(state.reports.ReportFileIndex, c.file_index < 0 ? 9 : c.file_index);
  EXPECT_EQ(state.reports.ReportNeedsPictures, c.needs_pictures);
  EXPECT_EQ(state.shell.ReshowMainPending, 2);
  // The one-shot picture requests never outlive a report.
  EXPECT_EQ(state.reports.PrintScreenPending, 0);
  EXPECT_EQ(state.reports.PrintPictureMode, 0);
}

// Test names may hold letters and digits but no minus sign, so -1 becomes minus1 while 14 becomes
// n14. The prefixes also keep a negative number and its positive counterpart apart.
INSTANTIATE_TEST_SUITE_P(ReportsCatalogue, ReportsCatalogueDispatch, ::testing::ValuesIn(kDispatch),
                         [](const ::testing::TestParamInfo<DispatchCase>& info) {
                           const int n = info.param.n;
                           return n < 0 ? "minus" + std::to_string(-n) : "n" + std::to_string(n);
                         });

class ReportsCatalogueWindows : public ReportsFixture {};

TEST_F(ReportsCatalogueWindows, TheFacetSettingChoosesTheWindow) {
  // Zero selects EIGHT1, and the non-zero values tried here, the negative one included, select
  // EIGHT2.
  const std::pair<int16_t, const char*> cases[] = {{0, "EIGHT1"}, {1, "EIGHT2"}, {2, "EIGHT2"}, {-1, "EIGHT2"}};
  for (const auto& [setting, window] : cases) {
    // The fixture is shared by the loop's rounds, so without clearing, the second comparison would
    // also see the first window.
    host.trace.clear();
    state.shell.settings.SixteenFacetReport = setting;
    room.ShowFacetReport();
    EXPECT_EQ(host.trace, std::vector<std::string>{std::string("ShowReportWindow ") + window + " afresh"}) << setting;
  }
}

TEST_F(ReportsCatalogueWindows, FacetReportAgainIsTheEightFacetWindowWithItsRequest) {
  // With this setting ShowFacetReport would choose EIGHT2. The window expected below is EIGHT1, so
  // the repeat request must go past the setting.
  state.shell.settings.SixteenFacetReport = 1;
  room.ShowEightFacetAgain();
  EXPECT_EQ(state.reports.EightFacetRequest, 1);
  EXPECT_EQ(host.trace, std::vector<std::string>{"ShowReportWindow EIGHT1 afresh"});
}

TEST_F(ReportsCatalogueWindows, EveryReportWindowRequestFillsItAfresh) {
  room.ShowFancyReport();
  room.ShowGirdlePlot();
  room.ShowPolishReport();
  EXPECT_EQ(host.trace, (std::vector<std::string>{"ShowReportWindow Marqu afresh", "ShowReportWindow gplot afresh",
                                                  "ShowReportWindow vemor1 afresh"}));
}

TEST_F(ReportsCatalogueWindows, PhotoCompositionsHoldTheOutlineSettingAtZero) {
  state.shell.settings.OutlineReports = 1;
  state.shell.settings.ReportSizePercent = 0;
  state.shell.settings.Mapping3DOff = 0;  // the preparation starts with the snapshots
  std::vector<int16_t> during;
  // The hook reads the setting in the middle of each composition, which a check after the calls
  // could not do, because the value is back at 1 by then.
  host.on_snapshots = [&] { during.push_back(state.shell.settings.OutlineReports); };
  room.PrintPhotoPictures();
  room.PrintPhotoScreen();
  room.PrintOutlinePictures();
  // The two photo compositions see 0 and the outline one sees the user's 1. The next check shows
  // that the photo calls put the setting back.
  EXPECT_EQ(during, (std::vector<int16_t>{0, 0, 1}));
  EXPECT_EQ(state.shell.settings.OutlineReports, 1);
  EXPECT_EQ(state.reports.OutlinePicture, 0);  // one-shot, cleared by the preparation
  EXPECT_EQ(host.Calls("ShowReportWindow"),
            (std::vector<std::string>{"ShowReportWindow imagform afresh", "ShowReportWindow imagfor1 afresh",
                                      "ShowReportWindow imagform afresh"}));
}

}  // namespace
}  // namespace dorva::reports::testing
