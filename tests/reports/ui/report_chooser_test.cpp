// The report chooser over a recording engine: the dialog at the first
// showing only, the destination by the list's text, the copies and the
// output file of the two option windows, and every failure told while the
// chooser stays.
#include <gtest/gtest.h>

#include "reports/report_runs.h"
#include "reports/ui/repo1.h"
#include "reports/ui/report_windows_fixture.h"
#include "support/screenshot.h"

namespace dorva::reports::testing {
namespace {

namespace fs = std::filesystem;

// Gives the tests a chooser whose first file dialog is already answered. Later dialogs need an
// answer of their own queued before the click that opens them.
class ReportsChooser : public ReportWindows {
 protected:
  Repo1& Open(std::optional<std::string> file = std::string("/reports/my.rpt")) {
    // Must come before Show, because loading the window opens the dialog at once. An empty
    // optional stands for a cancelled dialog.
    op.ExpectFile(std::move(file));
    return Show<Repo1>("REPO1");
  }
  int FileDialogs() const {
    int n = 0;
    // Messages are recorded in the same list, so the kind is compared and the result added as 0 or
    // 1.
    for (const ShownPrompt& p : op.shown()) n += p.kind == ShownPrompt::kFile;
    return n;
  }
};

TEST_F(ReportsChooser, TheDialogOpensAtTheFirstShowingAndOnSelectReport) {
  state.records.Kapan = "K1      ";
  state.records.Packet = "P2";
  state.records.Serial = 7;
  Repo1& w = Open();
  EXPECT_EQ(w.Caption(), "CHOOSE YOUR REPORT");
  EXPECT_EQ(FileDialogs(), 1);
  EXPECT_EQ(op.shown()[0].filter, "Report Files(*.rpt)|*.rpt|All Files (*.*)|*.*");
  // The Kapan appears with its padding blanks, exactly as the state holds it.
  EXPECT_EQ(w.txtkap->Text(), "K1      ");
  EXPECT_EQ(w.txtser2->Text(), "7");
  EXPECT_EQ(w.OutputList->Text(), "Window");
  EXPECT_TRUE(::dorva::test::Screenshot(w, "report-window-REPO1"));
  ASSERT_TRUE(forms.Show("REPO1"));  // brought forward, not loaded again
  EXPECT_EQ(FileDialogs(), 1);
  // The answer is queued before the click, since the dialog is shown and answered while the click
  // is handled.
  op.ExpectFile(std::string("/reports/other.rpt"));
  w.Command1->Click();
  EXPECT_EQ(FileDialogs(), 2);
  w.Print_Report->Click();
  ASSERT_EQ(host.runs.size(), 1u);
  // The run takes the file chosen last, not the one from the first showing.
  EXPECT_EQ(host.runs[0].file, fs::path("/reports/other.rpt"));
  EXPECT_EQ(host.runs[0].database.filename(), "dorva.mdb");
  // A cancelled dialog keeps the last choice.
  op.ExpectFile(std::nullopt);
  w.Command1->Click();
  EXPECT_EQ(w.ReportFile(), "/reports/other.rpt");
}

// One row per text in the destination box: the number that must reach the run and the option
// window that must open with it.
struct DestinationCase {
  const char* name;
  const char* text;
  // Empty when the text is none of the list's own: the run is still made, but without a
  // destination.
  std::optional<int> destination;
  const char* options_window;  // "" none
};

const DestinationCase kDestinations[] = {
    {"Window", "Window", 0, ""},
    {"Printer", "Printer", 1, "REPO2"},
    {"File", "File", 2, "REPO3"},
    {"Typed", "Fax", std::nullopt, ""},
};

class ReportsChooserDestination : public ReportsChooser, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(ReportsChooserDestination, TheListsTextGivesTheDestination) {
  const DestinationCase& c = GetParam();
  Repo1& w = Open();
  // A text that is not in the list gives -1. "Fax" goes that way and is set as typed text, while
  // the others are picked by their index as an operator would do.
  const int item = w.OutputList->findText(c.text);
  if (item >= 0) {
    w.OutputList->SetListIndex(item);
  } else {
    w.OutputList->SetText(c.text);
  }
  for (const char* options : {"REPO2", "REPO3"}) {
    // Loaded is asked first, so that Find is used only on a window that exists. Both option
    // windows are checked in each case, so one that opens for the wrong destination is caught too.
    const bool shown = forms.IsLoaded(options) && forms.Find(options)->Visible();
    EXPECT_EQ(shown, std::string(options) == c.options_window) << options;
  }
  w.Print_Report->Click();
  ASSERT_EQ(host.runs.size(), 1u);
  EXPECT_EQ(host.runs[0].destination, c.destination);
}

// The names end up in the test names, where GoogleTest accepts only letters, digits and
// underscores, each name used once.
INSTANTIATE_TEST_SUITE_P(ReportsChooser, ReportsChooserDestination, ::testing::ValuesIn(kDestinations),
                         [](const ::testing::TestParamInfo<DestinationCase>& info) { return std::string(info.param.name); });

TEST_F(ReportsChooser, CopiesReachThePrinterRunAndOnlyWholeNumbersFromOne) {
  Repo1& w = Open();
  // Choosing the printer is what loads REPO2, so the lookup on the next line depends on it.
  w.OutputList->SetListIndex(1);
  auto& options = dynamic_cast<Repo2&>(*forms.Find("REPO2"));
  EXPECT_EQ(options.Caption(), "Printer Options");
  EXPECT_EQ(options.Num_Copies->Text(), "1");
  EXPECT_TRUE(::dorva::test::Screenshot(options, "report-window-REPO2"));
  options.Num_Copies->SetText("3");
  options.Accept->Click();
  // Accept only hides the window. The run reads the number from it later, so unloading it here
  // would lose the 3.
  EXPECT_FALSE(options.Visible());
  EXPECT_TRUE(forms.IsLoaded("REPO2"));  // hidden, the number kept
  w.Print_Report->Click();
  ASSERT_EQ(host.runs.size(), 1u);
  EXPECT_EQ(host.runs[0].copies, 3);
  // Zero, a negative, a fraction, a word and an empty box. For each the run count stays at 1 and
  // exactly one message is added, so a refused number never reaches the engine.
  for (const char* bad : {"0", "-2", "2.5", "x", ""}) {
    SCOPED_TRACE(bad);
    options.Num_Copies->SetText(bad);
    const std::size_t prompts = op.shown().size();
    w.Print_Report->Click();
    EXPECT_EQ(host.runs.size(), 1u);
    ASSERT_EQ(op.shown().size(), prompts + 1);
    EXPECT_EQ(op.shown().back().text, kBadCopies);
  }
  options.Reset->Click();
  EXPECT_EQ(options.Num_Copies->Text(), "1");
}

TEST_F(ReportsChooser, TheFileGoesWhereTheSettingsSayWithinTheStation) {
  Repo1& w = Open();
  w.OutputList->SetListIndex(2);
  auto& settings = dynamic_cast<Repo3&>(*forms.Find("REPO3"));
  EXPECT_EQ(settings.Caption(), "Print To File Settings");
  EXPECT_EQ(settings.OutputFileName->Text(), "c:\\crw\\OutFile.txt");
  EXPECT_EQ(settings.OutputFileType->Text(), "Comma Separated");
  EXPECT_TRUE(::dorva::test::Screenshot(settings, "report-window-REPO3"));
  // The list's position is not the engine's code: entry 3 stands for type code 2.
  settings.OutputFileType->SetListIndex(3);
  settings.Accept->Click();
  EXPECT_EQ(settings.type_code, 2);  // Text Format
  EXPECT_FALSE(settings.Visible());
  w.Print_Report->Click();
  ASSERT_EQ(host.runs.size(), 1u);
  // The path is resolved through the station's path layer, so the drive path shown in the box is
  // not used on the machine as it is.
  EXPECT_EQ(host.runs[0].output, *paths.Resolve("c:\\crw\\OutFile.txt"));
  // Climbs out of the station's folder. The run must be refused before the engine is called, and
  // the message carries the settings window's title.
  settings.OutputFileName->SetText("..\\..\\outside.pdf");
  w.Print_Report->Click();
  EXPECT_EQ(host.runs.size(), 1u);
  ASSERT_FALSE(op.shown().empty());
  EXPECT_EQ(op.shown().back().title, "Print To File Settings");
}

TEST_F(ReportsChooser, ACancelledDialogRunsNothingUsableAndTheEnginesTextIsTold) {
  Repo1& w = Open(std::nullopt);
  // The fake engine's answer to the run; the chooser shows an engine's error text unchanged.
  host.run_error = "No report file was chosen.";
  w.Print_Report->Click();
  // The chooser does not stop an empty choice itself: the run goes out with an empty file, and it
  // is the engine that turns it down.
  ASSERT_EQ(host.runs.size(), 1u);
  EXPECT_TRUE(host.runs[0].file.empty());
  // The first entry is the cancelled dialog, the second the engine's message.
  ASSERT_EQ(op.shown().size(), 2u);
  EXPECT_EQ(op.shown()[1].text, "No report file was chosen.");
  EXPECT_EQ(op.shown()[1].buttons, Buttons::Ok);
  EXPECT_TRUE(forms.IsLoaded("REPO1"));
}

}  // namespace
}  // namespace dorva::reports::testing
