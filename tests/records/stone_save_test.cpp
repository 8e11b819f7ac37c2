// The save: its questions, keys, automatic serials and serial step, the
// follow-up steps, and what a failed write leaves behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "records/entry_commands.h"
#include "records/record_fields.h"
#include "records/records_db.h"
#include "records/records_fixture.h"
#include "records/stone_file_ops.h"

namespace dorva::records {
namespace {

using testing::ExpectedRecord;
using testing::FieldBytes;
using testing::ReadAll;
using testing::Station;
using testing::WriteAll;

// A stored record of Kapan K1, packet P1 and this serial text.
std::string Stored(const std::string& serial, const std::string& kapan = "K1") {
  // Only these five fields are given; a test compares a whole 1608-byte record with this text, so
  // ExpectedRecord settles how the remaining bytes look.
  return ExpectedRecord({{0, kapan}, {1, "P1"}, {2, serial}, {3, "1"}, {4, "0"}});
}

// Records are joined in order with nothing between them, so record n starts at byte (n - 1) *
// 1608. An empty list gives empty text.
std::string FileOf(const std::vector<std::string>& serials) {
  std::string bytes;
  for (const std::string& s : serials) bytes += Stored(s);
  return bytes;
}

// The texts come in the order they were asked, so comparing with want_prompts checks which
// questions came up and their sequence.
std::vector<std::string> Prompts(const ScriptedOperator& op) { return op.texts(); }

// One row of the matrix. The rows below fill it by position, so a new field or a changed order
// here has to be carried into every row.
struct SaveCase {
  const char* name;
  std::vector<std::string> stored;  // serials of K1/P1 records already in the file
  int32_t serial = 1;
  // These are 0 or 1. ask reads the natural way round here and is turned over when it goes into
  // AskBeforeSave.
  int16_t ask = 0, dont_save = 0, critical = 0, auto_serial = 0, serial_step = 0;
  std::vector<Answer> answers;
  std::vector<std::string> want_prompts;
  // Record numbers count from 1, which leaves 0 free to mean that the stone file must stay as it
  // was.
  int64_t want_at = 0;       // record written (0: none)
  std::string want_serial;   // field 2 of the written record
  int want_rows = 0;         // rows appended to the stone database
  // Differs from want_serial only where the save steps the serial: the SerialStep row stores 7 and
  // leaves 8 for the next stone.
  int32_t want_serial_after = 1;
};

// Each row sets the switches, queues the operator's answers, runs one save and then compares the
// stone file, the database, the transfer file, the entry fields and the batch start. The steps
// after the save are checked for refused saves too.
TEST(Save_records, QuestionKeyAndSerialMatrix) {
  const std::string kSave = "Save ?", kCritical = "Critical!! Do you want to save ?",
                    kReplace = "Already Exists!! Do you want to replace ?";
  // The three AutoSerial rows with records start from serial 9, which must be dropped for the
  // highest stored serial plus one. Stored serials 2, 1 give 3, where the last one plus one would
  // give 2; stored 1, 3, 2 give 4 as record 4.
  const std::vector<SaveCase> cases = {
      {"Save? No", {}, 1, 1, 0, 0, 0, 0, {Answer::No}, {kSave}, 0, "", 0, 1},
      {"Save? Yes", {}, 1, 1, 0, 0, 0, 0, {Answer::Yes}, {kSave}, 1, "1", 1, 1},
      {"D'Save", {"1"}, 1, 0, 1, 0, 0, 0, {}, {}, 0, "", 0, 1},
      {"Critical No", {}, 1, 0, 0, 1, 0, 0, {Answer::No}, {kCritical}, 0, "", 0, 1},
      {"Critical Yes", {}, 1, 0, 0, 1, 0, 0, {Answer::Yes}, {kCritical}, 1, "1", 1, 1},
      {"Replace No", {"1", "2"}, 2, 0, 0, 0, 0, 0, {Answer::No}, {kReplace}, 0, "", 0, 2},
      {"Replace Yes", {"1", "2"}, 2, 0, 0, 0, 0, 0, {Answer::Yes}, {kReplace}, 2, "2", 1, 2},
      {"new key", {"1", "2"}, 5, 0, 0, 0, 0, 0, {}, {}, 3, "5", 1, 5},
      {"AutoSerial (1,2)", {"1", "2"}, 9, 0, 0, 0, 1, 0, {}, {}, 3, "3", 1, 3},
      {"AutoSerial (2,1)", {"2", "1"}, 9, 0, 0, 0, 1, 0, {}, {}, 3, "3", 1, 3},
      {"AutoSerial (1,3,2)", {"1", "3", "2"}, 9, 0, 0, 0, 1, 0, {}, {}, 4, "4", 1, 4},
      {"AutoSerial, empty file keeps the serial", {}, 9, 0, 0, 0, 1, 0, {}, {}, 1, "9", 1, 9},
      {"SerialStep", {"1"}, 7, 0, 0, 0, 0, 1, {}, {}, 2, "7", 1, 8},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The row's index gives each station its own name. The pointer difference works only because
    // the loop takes the row by reference; a copy would not lie inside the vector.
    Station st(std::string("matrix") + std::to_string(&c - cases.data()));
    const std::string before = FileOf(c.stored);
    // A row with nothing stored starts without any stone file, so its before text is empty.
    if (!c.stored.empty()) WriteAll(st.Dpf(), before);
    WriteAll(st.root / "ORACLE.BAT", "echo\n");
    auto& set = st.s.shell.settings;
    // The setting is inverted: 0 makes the save ask and 1 makes it go ahead.
    set.AskBeforeSave = c.ask ? 0 : 1;
    set.DontSave = c.dont_save;
    set.AutoSerial = c.auto_serial;
    set.SerialStep = c.serial_step;
    set.OracleOnSave = 1;
    st.s.planning.CriticalFlag = c.critical;
    st.s.records.Serial = c.serial;
    // With no record current, a refused save must show up in the transfer file as record number 0.
    st.s.records.CurrentRecord = 0;
    // The answers are queued before the save because it asks while it runs. script_done() then
    // shows that none was left over.
    for (Answer a : c.answers) st.op.Expect(a);

    SaveStone(st.ctx);

    EXPECT_TRUE(st.op.script_done());
    EXPECT_EQ(Prompts(st.op), c.want_prompts);
    for (const ShownPrompt& p : st.op.shown()) {
      EXPECT_EQ(p.buttons, Buttons::YesNo);
      EXPECT_EQ(p.icon, Icon::Critical);
      // The plain question offers Yes as its default, while the critical and replace questions
      // default to the second button, No, so a hasty Enter does not overwrite a stone.
      EXPECT_EQ(p.default_button, p.text == kSave ? 1 : 2);
      EXPECT_EQ(p.title, p.text == kSave ? "Save" : p.text == kCritical ? "Critical" : "already exists");
    }
    const std::string after = ReadAll(st.Dpf());
    // A refused save must leave the file byte for byte the same, and SaveConfirmed must say that
    // nothing was stored.
    if (c.want_at == 0) {
      EXPECT_EQ(after, before);
      EXPECT_EQ(st.s.records.SaveConfirmed, 0);
    } else {
      // A replacement keeps the number of records and a new key adds one: record 2 of 2 stays at 2
      // records, record 3 after 2 makes 3.
      const std::size_t count = std::max<std::size_t>(c.stored.size(), static_cast<std::size_t>(c.want_at));
      ASSERT_EQ(after.size(), count * 1608);
      for (std::size_t i = 0; i < c.stored.size(); ++i) {
        // i counts from 0 and want_at from 1. The record just written is passed over here, since
        // it no longer matches its stored text.
        if (static_cast<int64_t>(i + 1) == c.want_at) continue;
        EXPECT_EQ(after.substr(i * 1608, 1608), Stored(c.stored[i])) << "record " << i + 1 << " kept";
      }
      const std::string rec = after.substr(static_cast<std::size_t>(c.want_at - 1) * 1608, 1608);
      EXPECT_EQ(FieldBytes(rec, 0), "K1      ");
      EXPECT_EQ(FieldBytes(rec, 2), T7(c.want_serial));
      EXPECT_EQ(FieldBytes(rec, 92), T7(std::to_string(c.want_at)));
      // Date as ddmmyy and time as hhmmss, six characters padded to eight.
      EXPECT_EQ(FieldBytes(rec, 27), "050312  ");
      EXPECT_EQ(FieldBytes(rec, 28), "090703  ");
      EXPECT_EQ(st.s.records.CurrentRecord, c.want_at);
      EXPECT_EQ(st.entry.Text(6), std::to_string(c.want_at));
      EXPECT_EQ(st.entry.count_caption, "of " + std::to_string(count));
    }
    // CountRows may give a negative number, which is folded to 0 so that a refused save passes
    // whether there is a database without rows or none to count.
    EXPECT_EQ(std::max(0, testing::CountRows(st.root / "stones.mdb")), c.want_rows);
    EXPECT_EQ(st.s.records.Serial, c.want_serial_after);
    EXPECT_EQ(st.entry.Text(2), c.want_at ? std::to_string(c.want_serial_after) : std::string(""));
    // Every path ends with the report row, the transfer file, the cut and the batch start.
    EXPECT_EQ(testing::CountRows(st.root / "dorva.mdb"), 1);
    // The transfer file is written after a refused save as well; its field 92 then holds the
    // unchanged current record, 0.
    const std::string tmp = ReadAll(st.root / "dorva.tmp");
    ASSERT_EQ(tmp.size(), 1608u);
    EXPECT_EQ(FieldBytes(tmp, 92), T7(std::to_string(st.s.records.CurrentRecord)));
    if (c.want_at) {
      // In the SerialStep row the shared serial already stands at 8 by now, yet the transfer must
      // still carry the stored 7.
      EXPECT_EQ(FieldBytes(tmp, 2), T7(c.want_serial)) << "the transfer carries the saved serial";
      EXPECT_EQ(testing::Column(st.root / "stones.mdb", "SER_NO").back(), c.want_serial);
    }
    EXPECT_EQ(st.services.activations, 1);
    EXPECT_EQ(st.launcher.started, std::vector<std::string>{"ORACLE.BAT"});
  }
}

// A missing file and a file of no bytes must end alike, with one record and a count of 1.
TEST(Save_records, EmptyOrMissingFileGetsRecordOne) {
  for (bool empty : {false, true}) {
    Station st(empty ? "empty" : "missing");
    if (empty) WriteAll(st.Dpf(), "");
    SaveStone(st.ctx);
    EXPECT_EQ(ReadAll(st.Dpf()).size(), 1608u);
    EXPECT_EQ(st.entry.count_caption, "of 1");
    EXPECT_EQ(st.s.records.RecordCount, 1);
  }
}

// OracleOnce asks for the batch on one save only. The save uses it up even when there is no batch
// to start.
TEST(Save_records, OracleOnceStartsTheBatchOnceAndMissingBatchIsSilent) {
  Station st("oracle");
  st.s.records.OracleOnce = 1;
  SaveStone(st.ctx);  // no ORACLE.BAT in the program folder: nothing started, no word
  EXPECT_TRUE(st.launcher.started.empty());
  EXPECT_TRUE(st.op.shown().empty());
  EXPECT_EQ(st.s.records.OracleOnce, 0);
  WriteAll(st.root / "data" / "ORACLE.BAT", "echo\n");  // elsewhere: never run
  // The current folder now holds a batch, so a lookup relative to the current folder instead of
  // the program folder would find and start it.
  ASSERT_TRUE(st.paths.ChDir("c:\\data").ok());
  // The first save cleared the flag, so without setting it again the second save would prove
  // nothing.
  st.s.records.OracleOnce = 1;
  SaveStone(st.ctx);
  EXPECT_TRUE(st.launcher.started.empty());
}

// The save reaches disk only as a whole: a full disk, a failure just before
// the rename and another workstation's lock each leave the stone file as it
// was, no temporary file, no row and one message.
TEST(Save_records, FailedWritesLeaveTheStoneFileAlone) {
  enum Fault { kDiskFull, kBeforeRename, kForeignLock };
  // Each fault gets its own station, so no hook, lock or file carries over to the next.
  for (Fault fault : {kDiskFull, kBeforeRename, kForeignLock}) {
    SCOPED_TRACE(static_cast<int>(fault));
    Station st("fault" + std::to_string(fault));
    const std::string before = FileOf({"1", "2"});
    WriteAll(st.Dpf(), before);
    st.s.shell.settings.SerialStep = 1;
    st.s.records.Serial = 3;
    ASSERT_TRUE(OpenStoneFile(st.ctx).ok());  // backups current, so the save's first write is the stone file
    // The hooks count through references to these, so they have to outlive the save.
    int writes = 0, renames = 0;
    int lock_fd = -1;
    if (fault == kDiskFull) {
      st.ctx.hooks.write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
        // Only the first write fails. Later writes would succeed, so a missing dorva.tmp further
        // down means the save skipped that step and not that the disk refused it too.
        if (writes++ == 0) {
          errno = ENOSPC;
          return -1;
        }
        return ::write(fd, data, size);
      };
    } else if (fault == kBeforeRename) {
      // The hook returns an error number, and 0 lets the rename go on. Here too only the first one
      // fails.
      st.ctx.hooks.before_rename = [&] { return renames++ == 0 ? EIO : 0; };
    } else {
      // flock belongs to the open file, not to the process, so this separate descriptor holds off
      // the save just as another workstation would.
      lock_fd = ::open((st.root / "stones.dpf.lock").c_str(), O_RDWR | O_CREAT, 0666);
      ASSERT_EQ(::flock(lock_fd, LOCK_EX), 0);
    }
    const double start = st.clock.Now();

    SaveStone(st.ctx);

    EXPECT_EQ(ReadAll(st.Dpf()), before);
    // Temporary files carry ".~" in their names; none may remain anywhere under the station's
    // folder.
    for (const std::string& name : testing::TreeOf(st.root))
      EXPECT_EQ(name.find(".~"), std::string::npos) << name << " left behind";
    EXPECT_EQ(testing::CountRows(st.root / "stones.mdb"), 0);
    ASSERT_EQ(st.op.shown().size(), 1u);
    EXPECT_NE(st.op.shown()[0].text.find(st.Dpf().string()), std::string::npos);
    EXPECT_EQ(st.s.records.SaveConfirmed, 0);
    EXPECT_EQ(st.s.records.Serial, 3) << "the serial does not step past a failed save";
    EXPECT_EQ(st.s.records.CurrentRecord, 0);
    // A record the stone file did not take goes into no database and to no
    // program; the plan shape is activated all the same.
    EXPECT_LE(testing::CountRows(st.root / "dorva.mdb"), 0);
    EXPECT_FALSE(std::filesystem::exists(st.root / "dorva.tmp"));
    EXPECT_EQ(st.services.activations, 1);
    if (fault == kForeignLock) {
      // The wait is measured on the station's clock: the save keeps trying for at least 5 before
      // it gives up, and pumps events meanwhile so the windows stay alive.
      EXPECT_GE(st.clock.Now() - start, 5.0);
      EXPECT_GT(st.services.pumps, 0);
      ::close(lock_fd);
    }
  }
}

TEST(Save_records, FailedBackupStopsTheWrite) {
  Station st("nobackup");
  const std::string before = FileOf({"1"});
  WriteAll(st.Dpf(), before);
  // A plain file takes the name of the backup folder, so the folder cannot be made and the backup
  // fails.
  WriteAll(st.root / "fox", "a file where the backup folder should be");
  st.s.records.Serial = 2;
  SaveStone(st.ctx);
  EXPECT_EQ(ReadAll(st.Dpf()), before);
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_NE(st.op.shown()[0].text.find("backup"), std::string::npos);
  EXPECT_EQ(st.s.records.SaveConfirmed, 0);
  EXPECT_EQ(testing::CountRows(st.root / "stones.mdb"), 0);
  // Reading goes on without the backup, without a word.
  LoadNextRecord(st.ctx);
  EXPECT_EQ(st.op.shown().size(), 1u);
  // The one stored record was still read, moving the current record from 0 to 1.
  EXPECT_EQ(st.s.records.CurrentRecord, 1);
}

TEST(Save_records, TornTailStaysInACopyNoLaterOpenOverwrites) {
  Station st("torn");
  // Two whole records and 100 stray bytes make 3316 bytes, which is no multiple of 1608.
  const std::string before = FileOf({"1", "2"}) + std::string(100, 'x');
  WriteAll(st.Dpf(), before);
  st.s.records.Serial = 3;
  SaveStone(st.ctx);
  const std::string after = ReadAll(st.Dpf());
  // The new record takes the third place, from byte 3216 on, where the stray bytes stood; the file
  // is whole again at 4824 bytes.
  ASSERT_EQ(after.size(), 3u * 1608);
  EXPECT_EQ(after.substr(0, 2 * 1608), FileOf({"1", "2"}));
  EXPECT_EQ(FieldBytes(after.substr(2 * 1608), 2), "3       ");
  const auto kept = st.root / "fox" / "stones-torn-1.dpf";
  EXPECT_EQ(ReadAll(kept), before);
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_NE(st.op.shown()[0].text.find("100 bytes"), std::string::npos);
  EXPECT_NE(st.op.shown()[0].text.find(kept.string()), std::string::npos);
  // The next open refreshes the plain backup; the torn bytes stay in their copy.
  ASSERT_TRUE(OpenStoneFile(st.ctx).ok());
  EXPECT_EQ(ReadAll(st.root / "fox" / "stones.dpf"), after);
  EXPECT_EQ(ReadAll(kept), before);
  // A second torn file gets a name of its own.
  const std::string torn_again = after + "yy";
  WriteAll(st.Dpf(), torn_again);
  st.s.records.Serial = 4;
  SaveStone(st.ctx);
  EXPECT_EQ(ReadAll(kept), before);
  EXPECT_EQ(ReadAll(st.root / "fox" / "stones-torn-2.dpf"), torn_again);
}

TEST(Save_records, BackupsAreRefreshedOnlyWhenTheFileChanged) {
  Station st("backup");
  WriteAll(st.Dpf(), FileOf({"1"}));
  ASSERT_TRUE(OpenStoneFile(st.ctx).ok());
  const auto fox = st.root / "fox" / "stones.dpf";
  EXPECT_EQ(ReadAll(fox), FileOf({"1"}));
  EXPECT_TRUE(std::filesystem::exists(st.root / "fox" / "stones.MDB"));
  // A later open with the stone file unchanged keeps the backup file itself.
  struct stat first {};
  ::stat(fox.c_str(), &first);
  ASSERT_TRUE(OpenStoneFile(st.ctx).ok());
  struct stat again {};
  ::stat(fox.c_str(), &again);
  // A backup written anew and renamed into place would have another inode, a change that comparing
  // the contents could not show.
  EXPECT_EQ(first.st_ino, again.st_ino);
  st.s.records.Serial = 2;
  SaveStone(st.ctx);  // the backup holds the file as it was before the save
  EXPECT_EQ(ReadAll(fox), FileOf({"1"}));
  ASSERT_TRUE(OpenStoneFile(st.ctx).ok());
  EXPECT_EQ(ReadAll(fox).size(), 2u * 1608);
}

TEST(Save_records, SecondPieceMakesTheStoneFolder) {
  Station st("folder");
  st.s.shell.settings.SecondPiece = 1;
  st.entry.SetText(0, "K1");
  st.entry.SetText(1, "P1");
  st.entry.SetText(2, "4");
  // The typed identity has to be read into the shared state before the save, which builds the
  // folder name from it.
  ReadEntryFields(st.s, st.entry);
  SaveStone(st.ctx);
  // The name is "stones", Kapan, packet and serial run together without the padding: K1, P1 and 4
  // give stonesK1P14.
  const auto folder = st.root / "data" / "stonesK1P14";
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(st.services.image_folders, std::vector<std::filesystem::path>{folder});
  EXPECT_EQ(st.services.fit_folders, std::vector<std::filesystem::path>{folder});
  EXPECT_EQ(st.paths.current_folder(), st.root) << "the save never changes the current folder";
  // A stone folder name that is not one name is skipped with a word.
  st.entry.SetText(1, "..\\..\\x");
  ReadEntryFields(st.s, st.entry);
  // Set after the fields are read, because reading takes the serial from the entry field, where 4
  // still stands.
  st.s.records.Serial = 5;
  SaveStone(st.ctx);
  EXPECT_EQ(st.services.image_folders.size(), 1u);
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_NE(st.op.shown()[0].text.find("stone folder"), std::string::npos);
}

TEST(Save_records, FancyReportRecordAsksOnceAndStampsNothing) {
  Station st("fancy");
  // Two records share one key, so a save that went on past the first match would ask twice and
  // change both.
  WriteAll(st.Dpf(), FileOf({"1", "1"}));
  // A recognisable old date: finding it in the record proves that this save did not put in
  // today's.
  st.s.records.SaveDate = "old";
  st.op.Expect(Answer::Yes);
  SaveFancyReportRecord(st.ctx);
  EXPECT_EQ(st.op.shown().size(), 1u);  // the first match only
  const std::string after = ReadAll(st.Dpf());
  ASSERT_EQ(after.size(), 2u * 1608);
  EXPECT_EQ(FieldBytes(after, 27), "old     ");
  EXPECT_EQ(after.substr(1608), Stored("1"));
  EXPECT_EQ(st.s.records.CurrentRecord, 1);
  EXPECT_EQ(st.services.fancy_shown, 1);
  EXPECT_FALSE(std::filesystem::exists(st.root / "dorva.tmp"));
}

}  // namespace
}  // namespace dorva::records
