// Saving a settings record: new file and rename, the old one kept as .bak,
// the bytes around the record kept, failures told and harmless.
#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

#include "settings_fixture.h"
#include "support/save_fault_walk.h"
#include "shell/settings/main_settings.h"
#include "shell/settings/settings_store.h"
#include "shell/settings/settings_windows.h"
#include "shell/settings/shape_table_editors.h"

namespace dorva::settings::test {
namespace {

class SettingsSave : public SettingsFixture {};

// The file is record 1, record 2 and three stray bytes, 403 in all. Saving record 1 must carry the
// other 203 bytes over unchanged.
TEST_F(SettingsSave, RecordOneIsReplacedTheRestOfTheFileKept) {
  Bytes file = Int16Record({{0, 1}, {99, 99}});
  Bytes second = Int16Record({{0, 2}});
  Bytes tail = {0xAB, 0xCD, 0xEF};
  file.insert(file.end(), second.begin(), second.end());
  file.insert(file.end(), tail.begin(), tail.end());
  WriteBytes(At("CLRS"), file);
  MainSettingsEditor clrs(ctx());
  clrs.Load();
  EXPECT_EQ(clrs.records(), 2);
  clrs.SetBox(0, "5");
  clrs.Unload();

  // Changing slot 0 from 1 to 5 touches only the low byte of that slot, so a single byte differs
  // from the old file.
  Bytes expected = file;
  expected[0] = 5;
  EXPECT_EQ(ReadBytes(At("CLRS")), expected);
  EXPECT_EQ(ReadBytes(At("CLRS.bak")), file);
  // No temporary file is left beside it.
  int entries = 0;
  // The bool adds 1 for each regular file; the two expected are CLRS and CLRS.bak.
  for (auto& e : fs::directory_iterator(station_)) entries += e.is_regular_file();
  EXPECT_EQ(entries, 2);
}

TEST_F(SettingsSave, FailedWritesAreToldAndHarmless) {
  struct Case {
    const char* what;
    std::function<ssize_t(int, const void*, std::size_t)> write;
    const char* message;
  };
  // The rename fails when the new file is gone by then: unlink it from
  // inside its own write (the .bak's write, which comes next, goes through).
  auto rename_fails = [first = std::make_shared<bool>(true)](int fd, const void* data, std::size_t size) -> ssize_t {
    // The flag sits behind a shared_ptr because the writer is copied, into the case and again into
    // ctx().write, and all copies must agree on which call was the first.
    if (*first) {
      *first = false;
      char link[PATH_MAX] = {};
      // readlink adds no terminating zero. The buffer starts zeroed and one byte is held back, so
      // the path always ends properly.
      ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link - 1);
      if (n > 0) ::unlink(link);
    }
    // The descriptor stays valid after the unlink, so this write succeeds and the trouble only
    // appears when the file is renamed by its path.
    return ::write(fd, data, size);
  };
  const Case cases[] = {
      {"disk full", DiskFullWrite, "The disk is full."},
      {"rename fails", rename_fails, "That path doesn't exist."},
  };
  // Both files are written afresh for each case, and op_.clear() drops the previous case's
  // message, so the count of one below belongs to this save alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes old = Int16Record({{0, 1}, {91, 7}});
    const Bytes older = Int16Record({{0, 9}});
    WriteBytes(At("CLRS"), old);
    WriteBytes(At("CLRS.bak"), older);
    op_.clear();
    ctx().write = c.write;
    MainSettingsEditor clrs(ctx());
    clrs.Load();
    clrs.SetBox(0, "3");
    clrs.Unload();
    ctx().write = nullptr;
    EXPECT_EQ(ReadBytes(At("CLRS")), old);
    const Bytes bak = ReadBytes(At("CLRS.bak"));
    EXPECT_TRUE(bak == older || bak == old);  // the backup is a whole earlier file
    // An ASSERT, because the next lines index the first message.
    ASSERT_EQ(op_.shown().size(), 1u);
    EXPECT_EQ(op_.shown()[0].text, c.message);
    EXPECT_EQ(op_.shown()[0].title, "File Error");
    // The values were applied all the same: only the save failed.
    EXPECT_EQ(state_.shell.settings.FirstPlanColour, 3);
  }
}

// The fault walk drives the save through three callbacks: prepare rebuilds the same starting
// folder and a loaded, edited editor, save is the one Unload under test, and messages counts what
// the operator was shown since prepare cleared it. The editor lives outside the callbacks because
// prepare creates it and save uses it.
TEST_F(SettingsSave, EveryStepOfARecordSaveFailsCleanlyAndIsToldOnce) {
  const Bytes old = Int16Record({{0, 1}, {91, 7}});
  const Bytes older = Int16Record({{0, 9}});
  dorva::test::SaveUnderTest t{"CLRS record", station_, {}, {}, {}};
  std::unique_ptr<MainSettingsEditor> clrs;
  t.prepare = [&] {
    // The previous run's editor goes first, then its open files, and only then the folder's
    // content, so nothing of an earlier run reaches into the new one.
    clrs.reset();
    (void)files_.CloseAll();
    // Empties the folder but keeps it, since the fixture's paths go on pointing there.
    for (const auto& e : fs::directory_iterator(station_)) fs::remove_all(e.path());
    WriteBytes(At("CLRS"), old);
    WriteBytes(At("CLRS.bak"), older);
    op_.clear();
    clrs = std::make_unique<MainSettingsEditor>(ctx());
    clrs->Load();
    clrs->SetBox(0, "3");
  };
  t.save = [&] { clrs->Unload(); };
  t.messages = [&] { return static_cast<int>(op_.shown().size()); };
  dorva::test::WalkSaveFaults(t);
  clrs.reset();
}

// A record cut off at 5 bytes still yields the slots that are whole; the rest read as 0. The
// message must name both the file and its backup, because the Unload then replaces the short file
// and the .bak is where the original bytes remain.
TEST_F(SettingsSave, ShortFileIsToldReadAsFarAsItGoesAndKept) {
  Bytes part = Int16Record({{0, 11}, {1, 12}});
  part.resize(5);  // slots 0, 1 and half of slot 2
  WriteBytes(At("CLRS"), part);
  MainSettingsEditor clrs(ctx());
  clrs.Load();
  ASSERT_EQ(op_.shown().size(), 1u);
  EXPECT_NE(op_.shown()[0].text.find("CLRS"), std::string::npos);
  EXPECT_NE(op_.shown()[0].text.find("CLRS.bak"), std::string::npos);
  EXPECT_EQ(clrs.box(0), "11");
  EXPECT_EQ(clrs.box(1), "12");
  EXPECT_EQ(clrs.box(2), "0");
  clrs.Unload();
  // The saved file is a full 200-byte record, not the 5 bytes that were read.
  EXPECT_EQ(ReadBytes(At("CLRS")), Int16Record({{0, 11}, {1, 12}}));
  EXPECT_EQ(ReadBytes(At("CLRS.bak")), part);
  EXPECT_EQ(state_.shell.settings.SecondPlanColour, 12);
}

TEST_F(SettingsSave, ClassSaveHoldsTheFolderLockThroughWriteAndRename) {
  // With this at 0 an Unload leaves the table file alone, and the write hook below would have
  // nothing to observe.
  state_.shell.settings.AllowTableSave = 1;
  WriteBytes(At("clas"), DoubleRecord({{0, 1}}));
  int writes = 0, locked_out = 0;
  // Tries to take the folder lock from inside each write of the save, the moment at which it has
  // to be held.
  ctx().write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
    ++writes;
    int other = ::open(station_.c_str(), O_RDONLY | O_DIRECTORY);
    // flock locks belong to the open file description, so a second open conflicts even within the
    // same process. LOCK_NB makes the attempt fail at once; without it the save would wait for
    // itself forever.
    if (::flock(other, LOCK_EX | LOCK_NB) != 0) ++locked_out;
    ::close(other);
    return ::write(fd, data, size);
  };
  ClassTableEditor clas(ctx());
  clas.Load();
  clas.SetBox(0, "2");
  clas.Unload();
  // Without this check the next one would also pass with no write at all, as 0 == 0.
  EXPECT_GT(writes, 0);
  EXPECT_EQ(locked_out, writes);
  EXPECT_EQ(DoubleAt(ReadBytes(At("clas")), 0), 2);
  // The lock is gone afterwards.
  int other = ::open(station_.c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
}

TEST_F(SettingsSave, WindowsOpenTogetherSaveIntoTheirOwnFiles) {
  // Closing form1 closes every file, CLRS's too; clas then gets the
  // number CLRS had. CLRS must still save into "CLRS".
  state_.shell.settings.AllowTableSave = 1;
  WriteBytes(At("CLRS"), Int16Record({{0, 1}}));
  WriteBytes(At("PLN"), Int16Record({}));
  const Bytes clas_before = DoubleRecord({{0, 9}});
  WriteBytes(At("clas"), clas_before);
  MainSettingsEditor clrs(ctx());
  clrs.Load();
  std::unique_ptr<SettingsEditor> form1 = MakeSettingsEditor(SettingsWindow::form1, ctx());
  form1->Load();
  form1->Unload();
  ClassTableEditor clas(ctx());
  clas.Load();
  // Confirms that the situation under test has come about: clas really holds the low number that
  // was free again after form1 closed.
  EXPECT_EQ(clas.file_no(), 1);
  clrs.SetBox(0, "6");
  clrs.Unload();
  EXPECT_EQ(Int16At(ReadBytes(At("CLRS")), 0), 6);
  // A settings record is 200 bytes and a class record 800, so the size also shows that the two
  // files weren't mixed up.
  EXPECT_EQ(ReadBytes(At("CLRS")).size(), 200u);
  clas.Unload();
  EXPECT_EQ(ReadBytes(At("clas")), clas_before);
  EXPECT_TRUE(op_.shown().empty());
}

// Walks one record editor through its whole life: the step limits, adding, moving, deleting one of
// two records, and deleting the last one. Each stage starts from the file the previous stage left,
// so the order of the blocks matters.
TEST_F(SettingsSave, RecordOperationsOfTheFamily) {
  WriteBytes(At("PLN2"), Int16Record({{0, 1}}));
  std::unique_ptr<SettingsEditor> rec2 = MakeSettingsEditor(SettingsWindow::rec2, ctx());
  rec2->Load();
  EXPECT_EQ(rec2->RecordCaption(), "PLN2: Record 1 of 1");
  // With a single record both steps are refused, each with a message naming the limit, and record
  // 1 stays current.
  rec2->NextRecord();
  rec2->PreviousRecord();
  EXPECT_EQ(op_.texts(), (std::vector<std::string>{"There are no records greater than 1.",
                                                   "There are no records less than 1."}));
  rec2->SetBox(0, "5");
  rec2->AddRecord();  // record 1 saved, an empty record 2 shown
  EXPECT_EQ(rec2->RecordCaption(), "PLN2: Record 2 of 2");
  EXPECT_EQ(rec2->box(0), "0");
  rec2->SetBox(0, "6");
  // Moving away saves the record being left: its 6 is in the file checked below although Unload
  // hasn't been called.
  rec2->PreviousRecord();
  EXPECT_EQ(rec2->box(0), "5");
  Bytes two = Int16Record({{0, 5}});
  Bytes r2 = Int16Record({{0, 6}});
  two.insert(two.end(), r2.begin(), r2.end());
  EXPECT_EQ(ReadBytes(At("PLN2")), two);

  // Deleting record 1 moves record 2 down; the program goes on.
  EXPECT_FALSE(rec2->DeleteRecord());
  EXPECT_EQ(rec2->RecordCaption(), "PLN2: Record 1 of 1");
  EXPECT_EQ(rec2->box(0), "6");
  EXPECT_EQ(ReadBytes(At("PLN2")), Int16Record({{0, 6}}));

  // The last record: the question, and OK deletes the file (its content
  // kept as .bak) and closes the window.
  op_.clear();
  // The answers are used up in order: Cancel goes to the first DeleteRecord, which leaves the file
  // and returns false, and Ok to the second, which returns true because the window closes.
  op_.Expect(Answer::Cancel).Expect(Answer::Ok);
  EXPECT_FALSE(rec2->DeleteRecord());
  EXPECT_TRUE(Exists("PLN2"));
  EXPECT_TRUE(rec2->DeleteRecord());
  EXPECT_EQ(op_.shown()[0].text,
            "This is the last record in the file. Deleting it will delete the entire file. Record Editor will also "
            "be closed. Choose OK to delete the file.");
  EXPECT_EQ(op_.shown()[0].title, "About to delete file!");
  EXPECT_FALSE(Exists("PLN2"));
  EXPECT_EQ(ReadBytes(At("PLN2.bak")), Int16Record({{0, 6}}));
  EXPECT_FALSE(rec2->has_record());
  rec2->Unload();  // nothing applied, nothing written
  EXPECT_FALSE(Exists("PLN2"));
}

}  // namespace
}  // namespace dorva::settings::test
