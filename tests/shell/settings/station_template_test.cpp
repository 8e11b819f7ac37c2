// The station template: its settings files are exactly what the readable
// sources say, and a new station built from it starts without a question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/bench/bench_constants.h"
#include "platform/runtime/station.h"
#include "settings_fixture.h"
#include "shell/settings/password.h"
#include "shell/settings/settings_windows.h"
#include "shell/settings/shape_tables.h"

namespace dorva::settings::test {
namespace {

const fs::path kSourceDir = fs::path(DORVA_SOURCE_DIR) / "station-template-src";
const fs::path kTemplateDir = fs::path(DORVA_SOURCE_DIR) / "station-template";

// The kind decides which map is filled: keys for a pbkdf2 section, slots for the others. Values
// stay text until Expected() converts them according to the kind.
struct Section {
  std::string kind;
  std::map<int, std::string> slots;
  std::map<std::string, std::string> keys;
};

// The sources read here independently of the generator script.
std::map<std::string, Section> ReadSources() {
  std::map<std::string, Section> out;
  for (const auto& entry : fs::directory_iterator(kSourceDir)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::string line;
    // Starts as null for each source file, so lines ahead of its first section header are skipped.
    Section* cur = nullptr;
    while (std::getline(in, line)) {
      bool quoted = false;  // a "#" inside a quoted text is no comment
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) {
          line.erase(i);
          break;
        }
      }
      const std::size_t quote = line.find('"');
      std::istringstream words(line);
      std::string first;
      if (!(words >> first)) continue;
      if (first.front() == '[') {
        // A header line is the template file's name in square brackets followed by the kind, as in
        // "[CLRS] int16". The name is read as one word and can't contain blanks.
        cur = &out[first.substr(1, first.size() - 2)];
        words >> cur->kind;
      } else if (cur && cur->kind == "pbkdf2") {
        // The key loses its last character, the mark that separates it from the value.
        words >> cur->keys[first.substr(0, first.size() - 1)];
      } else if (cur && cur->kind == "text8") {
        // Cut from the raw line and not from the word stream, so that blanks inside the quotes are
        // kept.
        cur->slots[std::stoi(first)] = line.substr(quote + 1, line.find('"', quote + 1) - quote - 1);
      } else if (cur) {
        // A line gives a starting slot and then any number of values for consecutive slots: "12 34
        // 35" puts 34 into slot 12 and 35 into slot 13.
        int slot = std::stoi(first);
        for (std::string v; words >> v;) cur->slots[slot++] = v;
      }
    }
  }
  return out;
}

// Turns a section into the bytes its file must have. Slots the source doesn't mention become 0 in
// the numeric kinds and blanks in the text kind.
Bytes Expected(const Section& s) {
  if (s.kind == "int16") {
    std::vector<std::pair<int, int>> slots;
    for (auto& [k, v] : s.slots) slots.push_back({k, std::stoi(v)});
    return Int16Record(slots);
  }
  if (s.kind == "double") {
    std::vector<std::pair<int, double>> slots;
    for (auto& [k, v] : s.slots) slots.push_back({k, std::strtod(v.c_str(), nullptr)});
    return DoubleRecord(slots);
  }
  std::string all;
  for (int i = 0; i < 5; ++i) {
    // Five fields of exactly eight characters, 40 bytes in all: longer texts are cut, shorter ones
    // padded, so "stones" gets two blanks. The min() keeps the unsigned subtraction from wrapping
    // when a text is longer than eight.
    std::string f = s.slots.count(i) ? s.slots.at(i) : "";
    all += f.substr(0, 8) + std::string(8 - std::min<std::size_t>(8, f.size()), ' ');
  }
  return Bytes(all.begin(), all.end());
}

TEST(SettingsTemplate, FilesAreTheRecordsTheSourcesDescribe) {
  std::map<std::string, Section> sources = ReadSources();
  int tables = 0;
  for (auto& [name, section] : sources) {
    SCOPED_TRACE(name);
    Bytes actual = ReadBytes(kTemplateDir / name);
    // The password line is checked by its parts instead of by comparing whole files: the line
    // ending, the parsed form, the iteration count and the salt.
    if (section.kind == "pbkdf2") {
      const std::string line(actual.begin(), actual.end());
      ASSERT_GE(line.size(), 2u);
      EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
      StoredPassword stored = ParseStoredPassword(line);
      ASSERT_EQ(stored.form, StoredPassword::kDigest);
      EXPECT_EQ(std::to_string(stored.iterations), section.keys["iterations"]);
      // Finding the salt is not enough; its position is checked too. It must follow directly after
      // "pbkdf2-sha256$" (14 characters) and the digits of the iteration count, so a six-digit
      // count puts it at 20.
      EXPECT_EQ(line.find("$" + section.keys["salt"] + "$"), std::string("pbkdf2-sha256$").size() +
                                                                 section.keys["iterations"].size());
      continue;
    }
    EXPECT_EQ(actual, Expected(section));
    tables += section.kind == "double";
  }
  // Guards the loop above, which would pass without checking anything if no sources were found.
  // Only sections of kind double are counted.
  EXPECT_EQ(tables, 60);
  // Every table file a cut reads is there.
  for (int shape = 1; shape <= 12; ++shape)
    for (TableKind k : {TableKind::kClass, TableKind::kCritical, TableKind::kMaxMin, TableKind::kStandards,
                        TableKind::kAutoPlan})
      EXPECT_TRUE(sources.count(ShapeTableFileName(k, shape, "    "))) << shape;
  for (const char* f : {"CLRS", "PLN", "PLN2", "comp.cfg", "pas.pas"}) EXPECT_TRUE(sources.count(f)) << f;
}

TEST(SettingsTemplate, GeneratorScriptAgreesWithTheFiles) {
  const std::string cmd = "python3 \"" + (kSourceDir / "build-template.py").string() + "\" --check >/dev/null 2>&1";
  // Only a missing interpreter skips the test. Once python3 runs, any non-zero exit of the script
  // is a failure, including a script that can't be found.
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
}

class SettingsNewStation : public SettingsFixture {
 protected:
  SettingsNewStation() {
    // The base fixture has already created the folder. It has to go, because this test wants
    // PrepareStation to make the station from the template and report that it did.
    fs::remove_all(station_);
    Result<StationSetup> setup = PrepareStation(station_, kTemplateDir);
    EXPECT_TRUE(setup.ok());
    EXPECT_TRUE(setup->made);
  }
};

TEST_F(SettingsNewStation, EverySettingsWindowLoadsAndUnloadsWithoutAQuestion) {
  op_.set_ok_boxes_answer_themselves(false);
  // Maps every file name to its content, so comparing the two maps catches changed bytes as well
  // as files added or removed.
  std::map<std::string, Bytes> before;
  for (const auto& e : fs::directory_iterator(station_)) before[e.path().filename().string()] = ReadBytes(e.path());

  // The start-up order, then every window once more with each cut.
  for (SettingsWindow w : {SettingsWindow::CLRS, SettingsWindow::form1, SettingsWindow::rec2, SettingsWindow::clas,
                           SettingsWindow::mxmn1, SettingsWindow::pet0})
    LoadAndUnload(w, ctx());
  for (int shape = 1; shape <= 12; ++shape) {
    // The table windows take their file from this cut, so the inner loop opens that cut's own five
    // tables under the same five window names.
    state_.plan.ShapeType[0] = static_cast<std::int16_t>(shape);
    for (SettingsWindow w : {SettingsWindow::clas, SettingsWindow::crit, SettingsWindow::mxmn1, SettingsWindow::set0,
                             SettingsWindow::pet0})
      LoadAndUnload(w, ctx());
  }
  for (SettingsWindow w : {SettingsWindow::filldef, SettingsWindow::passw}) LoadAndUnload(w, ctx());
  EXPECT_TRUE(op_.shown().empty());

  std::map<std::string, Bytes> after;
  for (const auto& e : fs::directory_iterator(station_)) after[e.path().filename().string()] = ReadBytes(e.path());
  EXPECT_EQ(after, before);  // byte for byte, and no .bak or new file

  // What the fresh station applies: the simulated bench, a planning machine.
  const MainSettingsValues& m = state_.shell.settings;
  const CalibrationValues& c = state_.shell.calibration;
  // The gauge calibration's scale: the bench's 50 less what the scans' first
  // to last dark pixel leave out of the 6.50 mm gauge (one pixel).
  EXPECT_NEAR(c.PixelsPerMm, bench::kPixelsPerMm - 1 / 6.5, 0.01);
  // The scale checked above comes to 50 - 1/6.5 = 49.846. The top scale has to equal it exactly,
  // not merely within the tolerance.
  EXPECT_EQ(c.TopPixelsPerMm, c.PixelsPerMm);
  EXPECT_EQ(c.StepsPerEighthTurn, bench::kStepsPerEighthTurn);
  EXPECT_EQ(c.CaptureWidth, bench::kCaptureWidth);
  EXPECT_EQ(c.CaptureHeight, bench::kCaptureHeight);
  EXPECT_EQ(c.SideAxisX, bench::kSideAxisX);
  EXPECT_EQ(c.TopAxisX, bench::kTopAxisX);
  EXPECT_EQ(c.TopAxisY, bench::kTopAxisY);
  EXPECT_EQ(state_.plan.BaseRow[0], bench::kBaseRow);
  EXPECT_EQ(c.ZoomLevel, 1);
  EXPECT_EQ(m.BruterMachine, 0);
  EXPECT_EQ(m.FancyBruter, 0);
  EXPECT_EQ(m.OverlayCaptureMode, 0);
  EXPECT_EQ(m.AngleReaderPort, 0);
  EXPECT_EQ(m.LotEntryRequired, 0);
  EXPECT_EQ(m.AllowTableSave, 1);
  // Four blanks mean that no folder prefix is set, so table names are used without one.
  EXPECT_EQ(m.LanFolderPrefix, "    ");
  EXPECT_TRUE(services_.ports.empty());
  EXPECT_EQ(state_.records.DataFileName, "stones");
  EXPECT_EQ(ParseStoredPassword(state_.shell.StoredPassword).form, StoredPassword::kDigest);
  // Tables that grade and plan: an EX class in the middle, standards > 0.
  EXPECT_LT(state_.planning.ClassTable.BottomAngle[4], state_.planning.ClassTable.BottomAngle[5]);
  // The loop over the cuts ended at 12, so the rows checked here are the ones read for that cut.
  EXPECT_GT(state_.planning.AutoPlanTable.BottomAngle[0], 0);
  EXPECT_LT(state_.planning.CriticalWeightTable.Low[0], state_.planning.CriticalWeightTable.High[0]);
}

}  // namespace
}  // namespace dorva::settings::test
