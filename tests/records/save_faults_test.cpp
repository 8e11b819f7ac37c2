// Every step of the stone save failing in turn (backup, stone file, torn
// tail copy, transfer file): the old files or the new ones, whole, no
// temporary file, one message.
#include <gtest/gtest.h>

#include "records/records_fixture.h"
#include "records/stone_file_ops.h"
#include "records/transfer_file.h"
#include "support/save_fault_walk.h"

namespace dorva::records {
namespace {

using testing::ExpectedRecord;
using testing::Station;
using testing::WriteAll;

std::string Stored(const std::string& serial) {
  return ExpectedRecord({{0, "K1"}, {1, "P1"}, {2, serial}, {3, "1"}, {4, "0"}});
}

bool Database(const std::string& file) { return file.find(".mdb") != std::string::npos || file.find(".MDB") != std::string::npos; }

TEST(SaveFaults_records, EveryStepOfAStoneSaveFailsCleanly) {
  struct Case {
    const char* name;
    std::string stone_file;  // before the save
    bool backup_current;     // the backup already holds this stone file
  };
  const Case cases[] = {
      {"new record, backup made", Stored("1") + Stored("2"), false},
      {"new record, torn tail kept", Stored("1") + std::string(100, 'x'), true},
      {"first record of a new file", "", false},
  };
  for (const Case& c : cases) {
    Station st(std::string("faults") + std::to_string(&c - cases));
    const std::filesystem::path fox = st.root / "fox";
    dorva::test::SaveUnderTest t{c.name, st.root, {}, {}, {}};
    std::size_t shown_before = 0;
    const SharedState start = st.s;
    t.prepare = [&] {
      for (const auto& e : std::filesystem::directory_iterator(st.root))
        if (!Database(e.path().filename().string())) std::filesystem::remove_all(e.path());
      if (!c.stone_file.empty()) WriteAll(st.Dpf(), c.stone_file);
      WriteAll(st.root / "dorva.tmp", std::string(1608, 'o'));
      if (c.backup_current) {
        std::filesystem::create_directories(fox);
        std::filesystem::copy_file(st.Dpf(), fox / "stones.dpf", std::filesystem::copy_options::copy_symlinks);
        std::filesystem::last_write_time(fox / "stones.dpf", std::filesystem::last_write_time(st.Dpf()));
      }
      st.s = start;
      st.s.records.Serial = 3;
      st.s.shell.settings.OracleOnSave = 1;  // a program reads the hand-over: its failure is told
      WriteAll(st.root / "ORACLE.BAT", "echo\n");
      shown_before = st.op.shown().size();
    };
    t.save = [&] { SaveStone(st.ctx); };
    // What says the save failed; the torn tail's own box is not one.
    t.messages = [&] {
      int failures = 0;
      for (std::size_t i = shown_before; i < st.op.shown().size(); ++i) {
        const std::string& text = st.op.shown()[i].text;
        if (text.find("could not") != std::string::npos || text.find("not saved") != std::string::npos) ++failures;
      }
      return failures;
    };
    t.unwatched = Database;
    dorva::test::WalkSaveFaults(t);
  }
}

}  // namespace
}  // namespace dorva::records
