// The calculator exchange: the parameter file, the site's calculator
// program started with an argument list (a real script, no shell), the
// result file taken over all or nothing, and the window's place file.
#include "records/calculator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <sys/stat.h>

#include "platform/launch/program_launcher.h"
#include "records/records_fixture.h"

namespace dorva::records {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::WriteAll;

// Stands in for the window that the export code reaches through ctx.calculator. The paths in
// loaded stay in call order, so a test can tell a file that was written and handed on from one
// that was merely written.
class FakeCalculatorWindow : public CalculatorWindow {
 public:
  void Show() override { ++shown; }
  void Unload() override { ++unloads; }
  void LoadFile(const std::string& path) override { loaded.push_back(path); }
  int shown = 0, unloads = 0;
  std::vector<std::string> loaded;
};

// A round plan of 6.50 mm (100 pixels a millimetre) in slot 1.
void RoundPlanInSlot1(SharedState& s) {
  // The export reads the slot that CurrentPlan names. Slot 1 is used because an import lands in
  // slot 0, so the round trip can check both sides separately.
  s.CurrentPlan = 1;
  PlanRecord& p = s.plan;
  p.ShapeType[1] = 1;
  // Lengths are kept in pixels and leave in millimetres: 650 over the fixture's 100 pixels a
  // millimetre gives 6.50.
  p.Diameter[1] = 650;
  // The second diameter is not stored but follows from this ratio, so 1 makes both diameters equal
  // in the exchange file.
  p.AspectRatio[1] = 1;
  p.TopAngle[1] = 34.5f;
  p.BottomAngle[1] = 40.75;
  p.TablePercent[1] = 57;
  p.Girdle[1] = 3;
  s.planning.ShapeName = "Round";
  s.planning.StarFacets = 50;
  s.planning.LowerFacets = 75;
}

// Compared byte for byte, so the order of the lines, CR LF and the number of decimals all count:
// two for diameters and angles, one for percentages.
constexpr char kRoundExchange[] =
    "[Cut]\r\n"
    "Shape=Round\r\n"
    "Diameter,mm=6.50\r\n"
    "SecondDiameter,mm=6.50\r\n"
    "CrownAngle,deg=34.50\r\n"
    "PavilionAngle,deg=40.75\r\n"
    "TableDiameter,%=57.0\r\n"
    "GirdleBezel,%=3.0\r\n"
    "StarFacets,%=50.0\r\n"
    "LowerFacets,%=75.0\r\n";

TEST(Calculator_records, ExchangeFileOfTheCurrentPlan) {
  testing::Station st("calc_text");
  RoundPlanInSlot1(st.s);
  EXPECT_EQ(CalculatorExchangeText(st.s), kRoundExchange);
  // 6.50 mm times 1.5 gives 9.75, which shows that the second diameter is the first one multiplied
  // by the ratio.
  st.s.plan.AspectRatio[1] = 1.5;
  EXPECT_NE(CalculatorExchangeText(st.s).find("SecondDiameter,mm=9.75\r\n"), std::string::npos);
}

// Quotes only group: they are dropped from the word, and an empty pair still makes an empty word.
// Runs of blanks separate once, and shell signs such as ; $( ) ` and | are ordinary characters.
TEST(Calculator_records, CommandLineWordsGroupByQuotes) {
  const struct {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"calc", {"calc"}},
      {"  calc  -x   y ", {"calc", "-x", "y"}},
      {"\"/opt/fake calc\" \"a b\" ; touch pwned", {"/opt/fake calc", "a b", ";", "touch", "pwned"}},
      {"calc \"\" $(id) `id` |x", {"calc", "", "$(id)", "`id`", "|x"}},
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

// Ctrl+Y without a link file: "diamc.txt" in the program folder, handed to
// the window's control; with a link file, at its first item and not handed.
TEST(Calculator_records, ExportWritesWhereTheLinkFileSays) {
  testing::Station st("calc_export");
  FakeCalculatorWindow window;
  st.ctx.calculator = &window;
  RoundPlanInSlot1(st.s);
  ExportToCalculator(st.ctx);
  EXPECT_EQ(ReadAll(st.root / "diamc.txt"), kRoundExchange);
  ASSERT_EQ(window.loaded.size(), 1u);
  EXPECT_EQ(fs::path(window.loaded[0]), st.root / "diamc.txt");

  // The folder is "Calc" and the link file is written in capitals, while the link says "calc" and
  // the code looks for "diamcalc.txt". Both must be found whatever their case, with c:\kovtal
  // standing for the station's root.
  fs::create_directories(st.root / "Calc");
  WriteAll(st.root / "DIAMCALC.TXT", "\"c:\\kovtal\\calc\\plan.txt\",calc\r\n");
  ExportToCalculator(st.ctx);
  EXPECT_EQ(ReadAll(st.root / "Calc" / "plan.txt"), kRoundExchange);
  // Still the one path from the first export: a file placed by a link is written but not handed to
  // the control.
  EXPECT_EQ(window.loaded.size(), 1u);
  EXPECT_TRUE(st.op.shown().empty());
}

TEST(Calculator_records, ExportThatCannotBeDoneIsToldAndWritesNothing) {
  const struct {
    const char* name;
    const char* link;  // "diamcalc.txt"
    const char* told;  // part of the one message
  } cases[] = {
      {"empty item", "\"\",calc\r\n", "diamcalc.txt"},
      {"other drive", "\"d:\\plan.txt\",calc\r\n", "diamcalc.txt"},
      {"up and out", "\"..\\..\\plan.txt\",calc\r\n", "outside the station"},
      {"host path", "\"/tmp/plan.txt\",calc\r\n", "diamcalc.txt"},
      {"missing folder", "\"c:\\nowhere\\plan.txt\",calc\r\n", "could not be written"},
  };
  for (const auto& c : cases) {
    testing::Station st("calc_export_bad");
    FakeCalculatorWindow window;
    st.ctx.calculator = &window;
    RoundPlanInSlot1(st.s);
    WriteAll(st.root / "diamcalc.txt", c.link);
    // Listed from the sandbox above the station, so a file made beside the station would show too.
    // The link file is already written here and therefore stands in both listings.
    const auto before = testing::TreeOf(st.root.parent_path());
    ExportToCalculator(st.ctx);
    EXPECT_EQ(testing::TreeOf(st.root.parent_path()), before) << c.name;
    // An assertion and not an expectation, because the next line indexes the first message.
    ASSERT_EQ(st.op.shown().size(), 1u) << c.name;
    EXPECT_NE(st.op.shown()[0].text.find(c.told), std::string::npos) << c.name << ": " << st.op.shown()[0].text;
    EXPECT_TRUE(window.loaded.empty()) << c.name;
  }
}

// A full disk at the rename: the old file stays whole and the control is
// not handed a file.
TEST(Calculator_records, UnwritableExchangeFileIsToldNotHandedOn) {
  testing::Station st("calc_full");
  FakeCalculatorWindow window;
  st.ctx.calculator = &window;
  RoundPlanInSlot1(st.s);
  WriteAll(st.root / "diamc.txt", "old");
  // Fails the step between writing the new bytes and putting them under the final name, without
  // needing a disk that is really full.
  st.ctx.hooks.before_rename = [] { return ENOSPC; };
  ExportToCalculator(st.ctx);
  EXPECT_EQ(ReadAll(st.root / "diamc.txt"), "old");
  EXPECT_TRUE(window.loaded.empty());
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_NE(st.op.shown()[0].text.find("diamc.txt"), std::string::npos);
  // The listing holds the old file alone, so the temporary file of the failed write must have been
  // removed as well.
  EXPECT_EQ(testing::TreeOf(st.root), std::vector<std::string>{"diamc.txt"});
}

// What the state holds that a result may change.
struct Taken {
  // Held by value, so the copy stays as it was while an import works on the live state.
  PlanRecord plan;
  int16_t current;
  double star, lower;
  // Compares the whole plan record, all slots included, so a change to a slot the import had no
  // business with is caught as well.
  bool operator==(const Taken&) const = default;
};
Taken TakenOf(const SharedState& s) { return {s.plan, s.CurrentPlan, s.planning.StarFacets, s.planning.LowerFacets}; }

// The script runs as a separate process, so its files appear some time after ShowCalculator
// returns. On reaching the deadline this returns without a word, and the caller's own checks on
// the files then fail.
void WaitFor(const std::vector<fs::path>& files) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    bool all = true;
    for (const fs::path& f : files) all = all && fs::exists(f);
    if (all || std::chrono::steady_clock::now() > deadline) return;
    std::this_thread::yield();
  }
}

// The site's calculator is a script that logs its arguments, reads the
// exchange file and writes a result with its link. Its program line tries
// to run a second command: the words only ever reach the script.
TEST(Calculator_records, RoundTripWithTheSitesProgram) {
  testing::Station st("calc_trip");
  DetachedLauncher launcher;
  // The station's own context is bound to the fake launcher, so a second one is built around a
  // launcher that starts real processes. It shares the state, operator and services, and what
  // happens can still be read from st.
  RecordsContext ctx{st.s, st.paths, st.op, st.services, st.entry, launcher, st.clock, st.ctx.now, {}, 5};
  // Beside the station but inside its sandbox, so the Station destructor removes it too.
  const fs::path tools = st.root.parent_path() / "tools";
  fs::create_directories(tools);
  const fs::path script = tools / "fake calc.sh";
  // Files are written under .tmp names and then renamed, because WaitFor takes a file's existence
  // as proof that it is complete. The result is in place before its link, and the argument log
  // comes last. The relative paths work only if the program is started in the station folder.
  WriteAll(script,
           "#!/bin/sh\n"
           "dir=$(dirname \"$0\")\n"
           "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$dir/argv.tmp\"\n"
           "cp calc/plan.txt \"$dir/seen.txt\"\n"
           "printf '\"Shape\",1\\r\\n\"Diameter\",7.2\\r\\n\"Length\",9\\r\\n\"Crown\",33.5\\r\\n\"Pavilion\",41\\r\\n'"
           " > result.tmp\n"
           "printf '\"CrownHeight\",15\\r\\n\"Girdle\",3.5\\r\\n\"Star\",48\\r\\n\"Lower\",77\\r\\n' >> result.tmp\n"
           "mv result.tmp result.txt\n"
           "printf '\"c:\\\\kovtal\\\\result.txt\"\\r\\n' > diamread.tmp\n"
           "mv diamread.tmp diamread.txt\n"
           "mv \"$dir/argv.tmp\" \"$dir/argv.log\"\n");
  ::chmod(script.c_str(), 0755);
  // The export does not make missing folders, so the folder named in the link has to exist
  // beforehand.
  fs::create_directories(st.root / "calc");
  // The second item is a whole command line. The script's path contains a blank and must be quoted
  // to stay one word.
  WriteAll(st.root / "diamcalc.txt",
           "\"c:\\kovtal\\calc\\plan.txt\"\r\n\"" + script.string() + "\" \"a b\" ; touch pwned\r\n");
  RoundPlanInSlot1(st.s);

  // The export has to come first, as the script copies the exchange file as soon as it runs.
  ExportToCalculator(ctx);
  ShowCalculator(ctx);
  WaitFor({tools / "argv.log", st.root / "diamread.txt"});
  // Four arguments: the quoted pair stays together, and the semicolon arrives as a plain word. The
  // program's own path is not among them.
  EXPECT_EQ(ReadAll(tools / "argv.log"), "[a b]\n[;]\n[touch]\n[pwned]\n");
  EXPECT_EQ(ReadAll(tools / "seen.txt"), kRoundExchange);
  // A shell would have run the part after the semicolon and made this file in the working folder.
  // The script's folder is checked as well.
  EXPECT_FALSE(fs::exists(st.root / "pwned"));
  EXPECT_FALSE(fs::exists(tools / "pwned"));

  ImportFromCalculator(ctx);
  // The streamed text is evaluated only when the check fails, so indexing the first message is
  // fine with an empty list.
  EXPECT_TRUE(st.op.shown().empty()) << st.op.shown()[0].text;
  // The result goes into slot 0, which becomes the current plan, although the export came from
  // slot 1.
  EXPECT_EQ(st.s.CurrentPlan, 0);
  const PlanRecord& p = st.s.plan;
  EXPECT_EQ(p.ShapeType[0], 1);
  // The diameter is read in single precision and then scaled by 100 pixels a millimetre. 7.2 has
  // no exact single, so the expected value must take the same route.
  EXPECT_DOUBLE_EQ(p.Diameter[0], double(7.2f) * 100);
  // Length over diameter, divided in single precision: 9 / 7.2, about 1.25.
  EXPECT_DOUBLE_EQ(p.AspectRatio[0], double(9.0f / 7.2f));
  EXPECT_FLOAT_EQ(p.TopAngle[0], 33.5f);
  EXPECT_DOUBLE_EQ(p.BottomAngle[0], 41);
  EXPECT_DOUBLE_EQ(p.CrownHeight[0], 15);
  EXPECT_DOUBLE_EQ(p.Girdle[0], 3.5);
  EXPECT_DOUBLE_EQ(st.s.planning.StarFacets, 48);
  EXPECT_DOUBLE_EQ(st.s.planning.LowerFacets, 77);
  EXPECT_DOUBLE_EQ(p.Diameter[1], 650);  // Plan-2 stays as it was
  // The fake notes the current slot's shape type at the moment of the call, so a single 1 means
  // one load, for a round cut.
  EXPECT_EQ(st.services.table_loads, std::vector<int>{1});
  EXPECT_EQ(st.services.settings_loads, std::vector<std::string>{"set0"});
  EXPECT_EQ(st.services.refreshes, 1);
  EXPECT_EQ(st.services.activations, 1);
}

// Nine pairs in a fixed order. The labels are shorter than those the script writes and are
// accepted all the same, so a value is known by its position and not by its label.
constexpr char kGoodPairs[] =
    "\"Shape\",2\r\n\"D\",6\r\n\"L\",6\r\n\"C\",34\r\n\"P\",41\r\n\"CH\",15\r\n\"G\",3\r\n\"S\",50\r\n\"Lo\",75\r\n";

TEST(Calculator_records, ResultTakenOverWholeWithEqualDiametersGivingRatioOne) {
  testing::Station st("calc_good");
  RoundPlanInSlot1(st.s);
  // The file is made in lower case and linked in upper case, so the import must find it regardless
  // of case.
  WriteAll(st.root / "out" / "r.txt", kGoodPairs);
  WriteAll(st.root / "diamread.txt", "\"c:\\kovtal\\OUT\\R.TXT\"\r\n");
  ImportFromCalculator(st.ctx);
  EXPECT_TRUE(st.op.shown().empty());
  EXPECT_EQ(st.s.plan.ShapeType[0], 2);
  EXPECT_DOUBLE_EQ(st.s.plan.AspectRatio[0], 1);
  EXPECT_EQ(st.s.CurrentPlan, 0);
}

// Nothing of a faulty result is taken: one message names the file and the
// pair; CurrentPlan, the plan and the facets stay.
TEST(Calculator_records, FaultyResultChangesNothing) {
  // The message names the pair that fails: with four pairs present, pair 5 is the missing one. An
  // empty value does not count as 0, and &H2 is refused rather than read as 2.
  const struct {
    const char* name;
    const char* link;    // "diamread.txt"; nullptr: none
    const char* result;  // "r.txt"; nullptr: none
    const char* told;
  } cases[] = {
      {"no link", nullptr, kGoodPairs, "diamread.txt"},
      {"empty link item", "\"\"\r\n", kGoodPairs, "diamread.txt"},
      {"missing result", "\"c:\\kovtal\\none.txt\"\r\n", nullptr, "none.txt"},
      {"outside", "\"..\\..\\r.txt\"\r\n", kGoodPairs, "outside the station"},
      {"other drive", "\"d:\\r.txt\"\r\n", kGoodPairs, "diamread.txt"},
      {"short", "\"r.txt\"\r\n", "\"Shape\",2\r\n\"D\",6\r\n\"L\",6\r\n\"C\",34\r\n", "pair 5"},
      {"letters", "\"r.txt\"\r\n",
       "\"Shape\",2\r\n\"D\",six\r\n\"L\",6\r\n\"C\",34\r\n\"P\",41\r\n\"CH\",15\r\n\"G\",3\r\n\"S\",50\r\n\"Lo\",75\r\n",
       "pair 2"},
      {"empty value", "\"r.txt\"\r\n",
       "\"Shape\",2\r\n\"D\",6\r\n\"L\",6\r\n\"C\",34\r\n\"P\",\r\n\"CH\",15\r\n\"G\",3\r\n\"S\",50\r\n\"Lo\",75\r\n",
       "pair 5"},
      {"diameter 0", "\"r.txt\"\r\n",
       "\"Shape\",2\r\n\"D\",0\r\n\"L\",6\r\n\"C\",34\r\n\"P\",41\r\n\"CH\",15\r\n\"G\",3\r\n\"S\",50\r\n\"Lo\",75\r\n",
       "pair 2"},
      {"cut 13", "\"r.txt\"\r\n",
       "\"Shape\",13\r\n\"D\",6\r\n\"L\",6\r\n\"C\",34\r\n\"P\",41\r\n\"CH\",15\r\n\"G\",3\r\n\"S\",50\r\n\"Lo\",75\r\n",
       "pair 1"},
      {"hex", "\"r.txt\"\r\n",
       "\"Shape\",&H2\r\n\"D\",6\r\n\"L\",6\r\n\"C\",34\r\n\"P\",41\r\n\"CH\",15\r\n\"G\",3\r\n\"S\",50\r\n\"Lo\",75\r\n",
       "pair 1"},
      {"infinite", "\"r.txt\"\r\n",
       "\"Shape\",2\r\n\"D\",6\r\n\"L\",1e999\r\n\"C\",34\r\n\"P\",41\r\n\"CH\",15\r\n\"G\",3\r\n\"S\",50\r\n\"Lo\",75\r\n",
       "pair 3"},
      // A single holds it not: the ratio L / D would be infinite.
      {"past single precision", "\"r.txt\"\r\n",
       "\"Shape\",2\r\n\"D\",6\r\n\"L\",1e300\r\n\"C\",34\r\n\"P\",41\r\n\"CH\",15\r\n\"G\",3\r\n\"S\",50\r\n\"Lo\",75\r\n",
       "pair 3 (second diameter) is out of range (\"1e300\")"},
  };
  for (const auto& c : cases) {
    testing::Station st("calc_bad");
    RoundPlanInSlot1(st.s);
    if (c.link) WriteAll(st.root / "diamread.txt", c.link);
    if (c.result) WriteAll(st.root / "r.txt", c.result);
    // Taken after the setup and just before the import, so any difference comes from the import.
    const Taken before = TakenOf(st.s);
    ImportFromCalculator(st.ctx);
    EXPECT_TRUE(TakenOf(st.s) == before) << c.name;
    ASSERT_EQ(st.op.shown().size(), 1u) << c.name;
    EXPECT_NE(st.op.shown()[0].text.find(c.told), std::string::npos) << c.name << ": " << st.op.shown()[0].text;
    // Both counters only go up, so a sum of 0 means that neither call was made.
    EXPECT_EQ(st.services.activations + st.services.refreshes, 0) << c.name;
    EXPECT_TRUE(st.services.table_loads.empty()) << c.name;
  }
}

TEST(Calculator_records, SitesProgramThatCannotStartIsNamed) {
  const struct {
    const char* name;
    std::string link;
    const char* told;
  } cases[] = {
      {"no program", "\"c:\\kovtal\\x.txt\",\r\n", "names no calculator program"},
      {"missing", "\"c:\\kovtal\\x.txt\"\r\n\"c:\\kovtal\\nocalc.exe\" -x\r\n", "nocalc.exe"},
  };
  for (const auto& c : cases) {
    testing::Station st("calc_run_bad");
    WriteAll(st.root / "diamcalc.txt", c.link);
    ShowCalculator(st.ctx);
    ASSERT_EQ(st.op.shown().size(), 1u) << c.name;
    EXPECT_NE(st.op.shown()[0].text.find(c.told), std::string::npos) << c.name << ": " << st.op.shown()[0].text;
    EXPECT_NE(st.op.shown()[0].text.find("diamcalc.txt"), std::string::npos) << c.name;
    // The fake launcher would have accepted the start, so these cases are turned down before the
    // launcher is asked.
    EXPECT_TRUE(st.launcher.started.empty());
  }
  // A program that is there but refuses to start.
  testing::Station st("calc_run_refused");
  // The file has to exist, or the case would end as a missing program and never reach the
  // launcher's refusal.
  WriteAll(st.root / "calc.exe", "x");
  WriteAll(st.root / "diamcalc.txt", "\"c:\\kovtal\\x.txt\",\"c:\\kovtal\\calc.exe\"\r\n");
  st.launcher.start_ok = false;
  ShowCalculator(st.ctx);
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_NE(st.op.shown()[0].text.find("calc.exe"), std::string::npos);
  EXPECT_NE(st.op.shown()[0].text.find("Permission denied"), std::string::npos);
}

TEST(Calculator_records, WindowPlaceFileAndItsDefaults) {
  testing::Station st("calc_place");
  EXPECT_TRUE(ReadCalculatorPlace(st.ctx).values.empty());
  // Two lines give two values; the absent height and width are not filled in with defaults.
  WriteAll(st.root / "SiPo.txt", "Top=100\r\nLeft=200\r\n");
  EXPECT_EQ(ReadCalculatorPlace(st.ctx).values, (std::vector<float>{100, 200}));
  // One unreadable number discards the whole place: the sound Left, Height and Width give way to
  // the defaults too, and the file is rewritten with them.
  WriteAll(st.root / "SiPo.txt", "Top=1x00\r\nLeft=200\r\nHeight=3\r\nWidth=4\r\n");
  EXPECT_EQ(ReadCalculatorPlace(st.ctx).values, (std::vector<float>{50, 10900, 4230, 4230}));
  EXPECT_EQ(ReadAll(st.root / "SiPo.txt"), "Top=50\r\nLeft=10900\r\nHeight=4230\r\nWidth=4230\r\n");
  ASSERT_TRUE(WriteCalculatorPlace(st.ctx, 1.5f, 2, 3, 4));
  EXPECT_EQ(ReadCalculatorPlace(st.ctx).values, (std::vector<float>{1.5f, 2, 3, 4}));
}

// A place past any screen (a height of two billion twips would make a
// window of 133 million pixels) is brought within range, told once with the
// file, line and range; the file stays as it is.
TEST(Calculator_records, WindowPlacesPastAnyScreenAreBroughtWithinRangeAndTold) {
  // The first case sits exactly on the limits, which are allowed. In the others just the values
  // out of range move, 2000000000 to 57600 for instance, and the message quotes the number as the
  // file spells it.
  const struct {
    const char* file;
    std::vector<float> values;
    const char* told;  // "" for nothing told
  } cases[] = {
      {"Top=-150000\r\nLeft=150000\r\nHeight=0\r\nWidth=57600\r\n", {-150000, 150000, 0, 57600}, ""},
      {"Top=50\r\nLeft=10900\r\nHeight=2000000000\r\nWidth=4230\r\n", {50, 10900, 57600, 4230},
       "\"SiPo.txt\", line 3: Height 2000000000 is outside 0..57600 twips; the window is placed within it."},
      {"Top=-1E30\r\nLeft=10900\r\nHeight=4230\r\nWidth=-1\r\n", {-150000, 10900, 4230, 0},
       "\"SiPo.txt\", line 1: Top -1E30 is outside -150000..150000 twips; line 4: Width -1 is outside 0..57600 "
       "twips; the window is placed within it."},
  };
  for (const auto& c : cases) {
    testing::Station st("calc_place_far");
    WriteAll(st.root / "SiPo.txt", c.file);
    EXPECT_EQ(ReadCalculatorPlace(st.ctx).values, c.values) << c.file;
    if (*c.told) {
      ASSERT_EQ(st.op.shown().size(), 1u) << c.file;
      EXPECT_EQ(st.op.shown()[0].text, c.told);
    } else {
      EXPECT_TRUE(st.op.shown().empty()) << c.file;
    }
    // A number out of range leaves the file alone, unlike an unreadable one, which has it
    // rewritten.
    EXPECT_EQ(ReadAll(st.root / "SiPo.txt"), c.file);
  }
}

}  // namespace
}  // namespace dorva::records
