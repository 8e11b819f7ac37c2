// Start-up on a station whose files are torn, random or empty, one file at
// a time: the workstation starts, names the file in one box, and every
// station file is as it was after start-up and exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>

#include "platform/operator/gathering_operator.h"
#include "shell/settings/password.h"
#include "shell/settings/ui/qt_password_digest.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {
namespace {

// Answers every question with its preselected button and records it.
class DefaultOperator : public Operator {
 public:
  std::vector<MessageRequest> shown;
  Answer Message(const MessageRequest& r) override {
    shown.push_back(r);
    const bool first = r.default_button != 2;
    switch (r.buttons) {
      case Buttons::Ok: return Answer::Ok;
      case Buttons::OkCancel: return first ? Answer::Ok : Answer::Cancel;
      case Buttons::YesNo:
      case Buttons::YesNoCancel: return first ? Answer::Yes : Answer::No;
      case Buttons::RetryCancel: return Answer::Cancel;
      case Buttons::AbortRetryIgnore: return Answer::Abort;
    }
    return Answer::Ok;
  }
  std::optional<std::string> Input(const InputRequest& r) override {
    shown.push_back({"input: " + r.prompt, r.title});
    return std::nullopt;
  }
  std::optional<std::string> ChooseFile(const FileRequest& r) override {
    shown.push_back({"file dialog: " + r.title, r.title});
    return std::nullopt;
  }
  std::string All() const {
    std::string out;
    for (const MessageRequest& m : shown) out += "\n  [" + m.title + "] " + m.text;
    return out;
  }
};

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) out[fs::relative(e.path(), folder).string()] = ::dorva::test::ReadText(e.path());
  return out;
}

std::string FastPassword() {
  settings::QtPasswordDigest digest;
  return settings::ProtectPassword(digest, 0, 1) + "\r\n";
}

// The scripted-by-default operator, and the template's password with one
// round, not 100000 (start-up checks it).
void Prepare(Station& st, DefaultOperator& op) {
  st.options.op = &op;
  WriteText(st.File("pas.pas"), FastPassword());
}

enum class Damage { kTruncated, kRandom, kEmpty, kFolder };

std::string Damaged(std::string bytes, Damage how) {
  switch (how) {
    case Damage::kTruncated:
      bytes.resize(bytes.size() / 2);
      break;
    case Damage::kEmpty:
    case Damage::kFolder:
      bytes.clear();
      break;
    case Damage::kRandom: {
      if (bytes.size() < 200) bytes.resize(200);
      uint32_t x = 12345;
      for (char& c : bytes) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
      break;
    }
  }
  return bytes;
}

// The station files start-up reads (the round brilliant's tables: the cut
// a new station starts on).
const char* const kStartupFiles[] = {"CLRS", "PLN",  "PLN2", "comp.cfg", "pas.pas",     "clas",    "crit",
                                     "mxmn1", "pet0", "set0", "winpos.txt", "station.txt", "rap.mdb"};

// Written at exit by design (the window layout, the marking head's place),
// so not compared.
bool WrittenAtExit(const std::string& name) { return name == "winpos.txt" || name == "last.txt"; }

// Damages one file, starts and exits; checks one box at most, the file
// named in one message at most, no "line 0", every file unchanged but
// those the exit writes.
void StartWithDamaged(Station& st, const std::string& name, Damage how) {
  SCOPED_TRACE(name);
  DefaultOperator op;
  Prepare(st, op);
  const std::string bytes = Damaged(::dorva::test::ReadText(st.File(name)), how);
  if (how == Damage::kFolder) {
    fs::remove(st.File(name));
    fs::create_directories(st.File(name));
  } else {
    WriteText(st.File(name), bytes);
  }
  const auto before = Snapshot(st.folder);
  ASSERT_TRUE(st.Start()) << op.All();
  EXPECT_LE(op.shown.size(), 1u) << op.All();
  const std::size_t at_start = op.shown.size();
  st.Exit();
  // A folder in the place of a file the exit writes: the exit says so.
  if (how == Damage::kFolder && WrittenAtExit(name) && op.shown.size() == at_start + 1) {
    EXPECT_EQ(op.shown.back().title, "Shut-down");
    op.shown.pop_back();
  }
  EXPECT_EQ(op.shown.size(), at_start) << op.All();
  int naming = 0;
  for (const MessageRequest& m : op.shown) {
    if (m.text.find(name) != std::string::npos) ++naming;
    EXPECT_EQ(m.text.find("line 0"), std::string::npos) << m.text;
  }
  EXPECT_LE(naming, 1) << op.All();
  if (std::getenv("DORVA_SHOW_BOXES")) std::cout << name << ":" << op.All() << "\n";  // the table of messages
  const auto after = Snapshot(st.folder);
  for (const auto& [file, was] : before) {
    if (WrittenAtExit(file)) continue;
    auto now = after.find(file);
    ASSERT_NE(now, after.end()) << file << " is gone";
    EXPECT_TRUE(now->second == was) << file << " changed";
  }
}

class shell_BadStationFiles : public ::testing::TestWithParam<Damage> {};

TEST_P(shell_BadStationFiles, EachFileIsNamedOnceAndLeftAsItWas) {
  for (const char* name : kStartupFiles) {
    Station st(true);
    StartWithDamaged(st, name, GetParam());
  }
}

// The files of a station with a marking machine, and the simulated bench's.
TEST_P(shell_BadStationFiles, MarkingAndBenchFilesAreNamedOnceAndLeftAsTheyWere) {
  std::string para;
  for (int i = 1; i <= 16; ++i) para += std::string(i == 15 ? "1" : "10") + ", note\r\n";
  for (const char* name : {"para.txt", "last.txt", "windows/pci.dll", "bench.txt"}) {
    Station st(true);
    WriteText(st.File("windows/pci.dll"), "888\r\n");
    WriteText(st.File("para.txt"), para);
    WriteText(st.File("last.txt"), " 12.5         -250          0             5000\r\n");
    WriteText(st.File("bench.txt"), "width=640\nheight=480\nsteps_per_eighth_turn=200\nnoise=0\n");
    StartWithDamaged(st, name, GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, shell_BadStationFiles,
                         ::testing::Values(Damage::kTruncated, Damage::kRandom, Damage::kEmpty, Damage::kFolder),
                         [](const auto& info) {
                           switch (info.param) {
                             case Damage::kTruncated: return std::string("Truncated");
                             case Damage::kRandom: return std::string("Random");
                             case Damage::kEmpty: return std::string("Empty");
                             case Damage::kFolder: return std::string("FolderInItsPlace");
                           }
                           return std::string();
                         });


// A CLRS that puts the tables in a LAN folder this station does not have:
// every table open fails the same way. Once, in one box, no question.
TEST(shell_BadStationFiles, ALanFolderThatIsNotThereIsToldInOneBox) {
  Station st(true);
  DefaultOperator op;
  Prepare(st, op);
  SetInt16Slots(st.File("CLRS"), {{23, 1}});
  ASSERT_TRUE(st.Start());
  ASSERT_EQ(op.shown.size(), 1u) << op.All();
  EXPECT_EQ(op.shown[0].buttons, Buttons::Ok);
  EXPECT_NE(op.shown[0].text.find("That path doesn't exist."), std::string::npos) << op.All();
}


// What stands in for a bad record is the template's: the run measures and
// draws as a new station would.
TEST(shell_BadStationFiles, ABadRecordRunsOnTheTemplatesValues) {
  Station st(true);
  DefaultOperator op;
  Prepare(st, op);
  WriteText(st.File("CLRS"), Damaged("", Damage::kRandom));
  WriteText(st.File("PLN2"), "");
  ASSERT_TRUE(st.Start());
  EXPECT_EQ(st.s().shell.settings.FirstPlanColour, 12);
  EXPECT_EQ(st.s().shell.settings.LanFolderPrefix, "    ");
  EXPECT_EQ(st.s().shell.calibration.LiveBrightness, 128);
  // Both told in the one box.
  ASSERT_EQ(op.shown.size(), 1u) << op.All();
  EXPECT_EQ(op.shown[0].text.find(kStartupListHead), 0u);
  EXPECT_NE(op.shown[0].text.find("The settings file CLRS holds the colour"), std::string::npos);
  EXPECT_NE(op.shown[0].text.find("The settings file PLN2 is empty."), std::string::npos);
}

}  // namespace
}  // namespace dorva::shell::test
