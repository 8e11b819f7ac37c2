// Report-file runs and the programs of the site: which file by report
// number and view, where it is found, where it goes, and what the operator
// is told when something cannot run.
#include <gtest/gtest.h>

#include <fstream>

#include "reports/report_runs.h"
#include "reports/reports_fixture.h"

namespace dorva::reports::testing {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the file is on disk when this
// returns. The parent folder must already exist.
void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

class ReportsFiles : public ReportsFixture {};

TEST_F(ReportsFiles, ReportNumberAndViewNameTheFile) {
  struct Case {
    int report;
    int16_t side_view;
    const char* file;
  };
  // The first digit is the report number less 13 and the second is the view: report 16 in view 1
  // gives 3 and 1, "rpt31.rpt".
  const Case cases[] = {{14, 1, "rpt11.rpt"}, {14, 0, "rpt10.rpt"}, {16, 1, "rpt31.rpt"},
                        {18, 1, "rpt51.rpt"}, {18, 0, "rpt50.rpt"}};
  for (const Case& c : cases) {
    host.runs.clear();
    state.shell.SideView = c.side_view;
    // No report file exists in the folder here, yet the run still reaches the host under its plain
    // name. A missing batch file or program, by contrast, is never started.
    room.RunReport(c.report);
    ASSERT_EQ(host.runs.size(), 1u) << c.report;
    EXPECT_EQ(host.runs[0].file.filename(), c.file) << c.report << " view " << c.side_view;
  }
}

TEST_F(ReportsFiles, ShapeReportNamesTheCurrentPlansCut) {
  const std::pair<int16_t, const char*> cases[] = {{1, "shp1.rpt"}, {8, "shp8.rpt"}, {12, "shp12.rpt"}};
  state.CurrentPlan = 1;
  state.plan.ShapeType[0] = 3;  // Plan-1 is not the one asked for
  for (const auto& [shape, file] : cases) {
    host.runs.clear();
    // Set for slot 1, the current plan; the number goes into the name without padding, so 8 gives
    // "shp8.rpt" and 12 gives "shp12.rpt".
    state.plan.ShapeType[1] = shape;
    room.RunReport(8);
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0].file.filename(), file);
  }
}

TEST_F(ReportsFiles, FilesAreFoundInTheProgramFolderWhateverTheirCase) {
  Touch(dir.path / "RPT11.RPT");
  Touch(dir.path / "Dorva.MDB");
  Touch(dir.path / "U1.BMP");
  fs::create_directories(dir.path / "sub");
  paths.ChDir("sub");  // the current folder does not matter
  state.shell.SideView = 1;
  state.shell.settings.ReportDestination = 1;
  room.RunReport(14);
  ASSERT_EQ(host.runs.size(), 1u);
  const ReportFileRun& run = host.runs[0];
  // The path must carry the spelling found on disk, not the lower-case name that was asked for.
  EXPECT_EQ(run.file, dir.path / "RPT11.RPT");
  EXPECT_EQ(run.database, dir.path / "Dorva.MDB");
  EXPECT_EQ(run.destination, std::optional<int>(kToPrinter));
  // The lookup travels with the run, so it is checked for being set before it is called. A picture
  // that is not in the folder gives nullopt, not a made-up path.
  ASSERT_TRUE(run.find_picture);
  EXPECT_EQ(run.find_picture("u1.bmp"), std::optional<fs::path>(dir.path / "U1.BMP"));
  EXPECT_EQ(run.find_picture("u3.bmp"), std::nullopt);
}

TEST_F(ReportsFiles, AFailedRunShowsTheEnginesTextInAnOkBox) {
  host.run_error = "rpt11.rpt, line 3: unknown keyword \"txt\"";
  room.RunReport(14);
  ASSERT_EQ(op.shown().size(), 1u);
  // The engine's text must arrive word for word, with nothing put around it.
  EXPECT_EQ(op.shown()[0].text, *host.run_error);
  EXPECT_EQ(op.shown()[0].buttons, Buttons::Ok);
  // The stone was saved before the run all the same.
  EXPECT_EQ(host.Calls("SaveStone").size(), 1u);
}

class ReportsBatch : public ReportsFixture {};

TEST_F(ReportsBatch, HandsTheRecordOverThenStartsItsBatchFile) {
  // All five files exist, so starting the wrong one would show up in the trace. The batch number
  // is the report number less 18: 21 starts dos3.BAT.
  for (int k = 1; k <= 5; ++k) Touch(dir.path / ("dos" + std::to_string(k) + ".BAT"));
  room.RunReport(21);
  // The first two calls are left out of the comparison; the order of the rest counts, because the
  // record must be built before it is written and written before the batch file starts.
  const std::vector<std::string> after(host.trace.begin() + 2, host.trace.end());
  EXPECT_EQ(after, (std::vector<std::string>{"BuildStoneRecord", "WriteTransferFile", "StartProgram dos3.BAT"}));
  EXPECT_EQ(host.started, std::vector<fs::path>{dir.path / "dos3.BAT"});
  EXPECT_TRUE(op.shown().empty());
}

TEST_F(ReportsBatch, WhatCannotRunIsToldOnceByName) {
  Touch(dir.path / "dos1.BAT");
  Touch(dir.path / "your.exe");
  struct Case {
    const char* name;
    int report;
    bool transfer_fails;
    bool start_fails;
    const char* told;  // "" nothing
    // Whether StartProgram is called at all, not whether it succeeds: a refused start still counts
    // as true.
    bool starts;
  };
  const Case cases[] = {
      {"transfer fails", 19, true, false, kTransferNotWritten, false},
      {"batch file missing", 23, false, false, "\"dos5.BAT\" is not in the program folder", false},
      {"batch file will not start", 19, false, true, "\"dos1.BAT\" could not be started", true},
      {"own program starts", 11, false, false, "", true},
      {"own program will not start", 11, false, true, "\"your.exe\" could not be started", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.trace.clear();
    host.started.clear();
    op.clear();
    // Both answers are set anew for each case, since one host serves the whole loop and an error
    // from the case before would otherwise carry over.
    host.transfer_error = c.transfer_fails ? std::optional<Error>(Error{61, "The disk is full."}) : std::nullopt;
    host.start_result = c.start_fails ? Status(Error{70, "Permission denied"}) : Status(Success());
    room.RunReport(c.report);
    EXPECT_EQ(host.started.size(), c.starts ? 1u : 0u);
    if (*c.told) {
      ASSERT_EQ(op.shown().size(), 1u);
      // Looks for a part of the text, so wording around the expected phrase may vary.
      EXPECT_NE(op.shown()[0].text.find(c.told), std::string::npos) << op.shown()[0].text;
    } else {
      EXPECT_TRUE(op.shown().empty());
    }
  }
}

TEST_F(ReportsBatch, AMissingOwnProgramIsToldByName) {
  room.RunReport(11);
  ASSERT_EQ(op.shown().size(), 1u);
  EXPECT_NE(op.shown()[0].text.find("\"your.exe\" is not in the program folder"), std::string::npos);
  EXPECT_TRUE(host.started.empty());
}

TEST_F(ReportsBatch, OnlyTheProgramFolderIsLookedIn) {
  fs::create_directories(dir.path / "data");
  Touch(dir.path / "data" / "dos2.BAT");
  // The file lies in the current folder, which must not help: dos2.BAT has to be in the program
  // folder itself to start.
  paths.ChDir("data");
  room.RunReport(20);
  EXPECT_TRUE(host.started.empty());
  EXPECT_EQ(op.shown().size(), 1u);
}

}  // namespace
}  // namespace dorva::reports::testing
