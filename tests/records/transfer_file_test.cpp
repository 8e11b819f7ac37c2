// The transfer file, the batch starts, the label print and the save options.
#include <gtest/gtest.h>

#include "records/entry_commands.h"
#include "records/record_fields.h"
#include "records/records_db.h"
#include "records/records_fixture.h"
#include "records/stone_file_ops.h"
#include "records/transfer_file.h"

namespace dorva::records {
namespace {

using testing::FieldBytes;
using testing::ReadAll;
using testing::Station;
using testing::WriteAll;

// Both batches go into the program folder. A save without ORACLE.BAT there starts nothing and says
// nothing, so a test that expects a start needs it first.
void BatchFiles(const Station& st) {
  WriteAll(st.root / "ORACLE.BAT", "echo oracle\n");
  WriteAll(st.root / "labe.bat", "echo label\n");
}

// Hands the stone over without saving it. Field 92 then carries the number after the current
// record, 4 + 1 = 5, whereas the transfer made by a save carries the current record itself.
TEST(Transfer_records, ActivateHandsOverTheRecordAndStartsOracle) {
  Station st("activate");
  BatchFiles(st);
  st.s.records.CurrentRecord = 4;
  SendToOracle(st.ctx);
  const std::string tmp = ReadAll(st.root / "dorva.tmp");
  ASSERT_EQ(tmp.size(), 1608u);
  EXPECT_EQ(FieldBytes(tmp, 92), "5       ");
  EXPECT_EQ(st.launcher.started, std::vector<std::string>{"ORACLE.BAT"});
  // The batch has to start in the program folder, where dorva.tmp was written.
  EXPECT_EQ(st.launcher.folders.front(), st.root);
}

TEST(Transfer_records, FailedHandOverKeepsTheOldFileSaysSoAndStartsNothing) {
  Station st("handover");
  BatchFiles(st);
  // The old file is as long as a real record, so only its contents can tell whether it was
  // replaced.
  WriteAll(st.root / "dorva.tmp", std::string(1608, 'o'));
  // Fails every rename, so the new contents never take the place of the old file.
  st.ctx.hooks.before_rename = [] { return EIO; };
  SendToOracle(st.ctx);
  EXPECT_EQ(ReadAll(st.root / "dorva.tmp"), std::string(1608, 'o'));
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_NE(st.op.shown()[0].text.find("dorva.tmp"), std::string::npos);
  // A batch started now would pick up the previous stone from the old file.
  EXPECT_TRUE(st.launcher.started.empty());
  for (const std::string& name : testing::TreeOf(st.root)) EXPECT_EQ(name.find(".~"), std::string::npos) << name;
}

// The label command looks for a record with the same key and the same shape, field 3. Only when
// there is none does it save before printing.
TEST(Transfer_records, LabelSavesOnlyAStoneNotStoredUnderItsKeyAndShape) {
  struct Case {
    const char* name;
    std::string stored_shape;  // "" = empty file
    bool want_saved;
  };
  const Case cases[] = {{"empty file", "", true}, {"stored", "1", false}, {"stored under another cut", "8", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station st("label");
    BatchFiles(st);
    const std::string stored =
        testing::ExpectedRecord({{0, "K1"}, {1, "P1"}, {2, "1"}, {3, c.stored_shape}, {4, "0"}});
    // The empty row leaves the stone file missing, so the text built above goes unused there.
    if (!c.stored_shape.empty()) WriteAll(st.Dpf(), stored);
    st.s.shell.settings.ReportDateToday = 1;
    // The same key under another cut: the save asks to replace it.
    if (c.stored_shape == "8") st.op.Expect(Answer::Yes);
    SaveAndPrintLabel(st.ctx);
    EXPECT_TRUE(st.op.script_done());
    const std::string dpf = ReadAll(st.Dpf());
    ASSERT_EQ(dpf.size(), 1608u);
    if (c.want_saved) {
      // The replaced record now has shape 1 instead of 8, and the size check above shows that it
      // was not added as a second one.
      EXPECT_EQ(FieldBytes(dpf, 3), "1       ");
      // The stone file keeps the short ddmmyy date even with ReportDateToday set; only the
      // transfer file gets the long form.
      EXPECT_EQ(FieldBytes(dpf, 27), "050312  ");
    } else {
      EXPECT_EQ(dpf, stored);
    }
    const std::string tmp = ReadAll(st.root / "dorva.tmp");
    EXPECT_EQ(FieldBytes(tmp, 27), "0503201 ");  // ddmmyyyy keeps 7
    // 09:07:03 has eight characters and loses the last one, as the date does.
    EXPECT_EQ(FieldBytes(tmp, 28), "09:07:0 ");
    // The record number as it stands in memory: a stored stone is labelled as it is.
    EXPECT_EQ(FieldBytes(tmp, 92), c.want_saved ? "1       " : "0       ");
    // Only the last start is compared, because the label must come after anything else that was
    // started.
    EXPECT_EQ(st.launcher.started.back(), "labe.bat");
    // Called directly, the label leaves Kapan alone; clearing it belongs to the save options
    // command.
    EXPECT_EQ(st.s.records.Kapan, "K1      ");
  }
}

// "Save && Print": one record, the label and the folder with the saved
// serial, and the serial stepping on after them.
TEST(Transfer_records, SaveAndPrintStoresOnceAndStepsTheSerialAfterTheLabel) {
  Station st("saveprint");
  BatchFiles(st);
  st.s.shell.settings.SerialStep = 1;
  // The serial is set both in memory and in the entry field, so the save finds 7 whichever of the
  // two it goes by.
  st.s.records.Serial = 7;
  st.entry.SetText(0, "K1");
  st.entry.SetText(1, "P1");
  st.entry.SetText(2, "7");
  SaveOptionCommand(st.ctx, 2);
  const std::string dpf = ReadAll(st.Dpf());
  ASSERT_EQ(dpf.size(), 1608u) << "no second record for the label";
  EXPECT_EQ(FieldBytes(dpf, 2), "7       ");
  // The label still shows 7 while the serial ends at 8, which holds only if the step waits until
  // the transfer file is written.
  EXPECT_EQ(FieldBytes(ReadAll(st.root / "dorva.tmp"), 2), "7       ");
  EXPECT_EQ(st.s.records.Serial, 8);
  EXPECT_EQ(st.entry.Text(2), "8");
  EXPECT_EQ(st.launcher.started, std::vector<std::string>{"labe.bat"});
  // The options close, Kapan and packet are cleared, and V opens the next stone.
  EXPECT_EQ(st.entry.Text(0), "");
  EXPECT_EQ(st.entry.Text(1), "");
  EXPECT_EQ(st.s.records.Kapan, "        ");
  EXPECT_EQ(st.services.sent_keys, std::vector<std::string>{"V"});
  EXPECT_FALSE(st.entry.save_options_shown);
  // Two rows: the save's and the label's own export.
  EXPECT_EQ(testing::CountRows(st.root / "stones.mdb"), 2);
}

TEST(Transfer_records, SaveOptionsOracleAndExit) {
  Station st("options");
  BatchFiles(st);
  st.entry.ShowSaveOptions(true);
  // A marker: the printing option clears Kapan, so finding K9 afterwards shows that Exit did not
  // run that clearing.
  st.s.records.Kapan = "K9      ";
  SaveOptionCommand(st.ctx, 4);  // Exit only hides the options
  EXPECT_FALSE(st.entry.save_options_shown);
  EXPECT_EQ(st.s.records.Kapan, "K9      ");
  EXPECT_FALSE(std::filesystem::exists(st.Dpf()));
  SaveOptionCommand(st.ctx, 1);  // Save on Oracle
  EXPECT_EQ(st.launcher.started, std::vector<std::string>{"ORACLE.BAT"});
  // The Oracle option works through the one-time flag, which must be used up so that the next
  // plain save does not start the batch again.
  EXPECT_EQ(st.s.records.OracleOnce, 0);
  SaveOptionCommand(st.ctx, 3);  // Save on Oracle && Print
  // The launcher's list keeps growing: the first start is from option 1, the other two from option
  // 3, with Oracle before the label.
  EXPECT_EQ(st.launcher.started, (std::vector<std::string>{"ORACLE.BAT", "ORACLE.BAT", "labe.bat"}));
}

TEST(Entry_records, ReadEntryFieldsTakesTheTypedIdentity) {
  struct Case {
    const char* name;
    int field;
    std::string text;
    std::function<void(const SharedState&)> check;
  };
  // Each row types into one field. "12a" keeps its leading number 12, 40000 must survive although
  // it is beyond a 16-bit integer, and 1.1 is compared with 1.1f because the weight is held in
  // single precision.
  const Case cases[] = {
      {"nine characters of Kapan", 0, "ABCDEFGHI", [](const SharedState& s) { EXPECT_EQ(s.records.Kapan, "ABCDEFGH"); }},
      {"short Kapan padded", 0, "AB", [](const SharedState& s) { EXPECT_EQ(s.records.Kapan, "AB      "); }},
      {"serial 12a", 2, "12a", [](const SharedState& s) { EXPECT_EQ(s.records.Serial, 12); }},
      {"serial 40000", 2, "40000", [](const SharedState& s) { EXPECT_EQ(s.records.Serial, 40000); }},
      {"empty weight", 3, "", [](const SharedState& s) { EXPECT_FLOAT_EQ(s.records.RoughWeight, 0); }},
      {"weight single", 3, "1.1", [](const SharedState& s) { EXPECT_EQ(s.records.RoughWeight, 1.1f); }},
      {"expected", 4, "47.5x", [](const SharedState& s) { EXPECT_DOUBLE_EQ(s.records.ExpectedPercent, 47.5); }},
      {"file name", 7, "lot9", [](const SharedState& s) { EXPECT_EQ(s.records.DataFileName, "lot9"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state for each row, so no value is left over from the row before.
    SharedState s = MakeStartState();
    s.shell.EntryEditing = true;
    EntryFields entry;
    entry.SetText(c.field, c.text);
    ReadEntryFields(s, entry);
    c.check(s);
    EXPECT_FALSE(s.shell.EntryEditing);
    // Purity and colour were not typed, so they must come out as the entry fields' start texts.
    EXPECT_EQ(s.records.Purity, "VVS1");
    EXPECT_EQ(s.records.StoneColour, "D");
  }
}

TEST(Entry_records, ButtonsRunTheirCommands) {
  Station st("buttons");
  auto& set = st.s.shell.settings;
  // Two different report numbers show which button printed which: command 1 prints 4 and command 2
  // prints 9.
  set.Print1Report = 4;
  set.Print2Report = 9;
  EntryCommand(st.ctx, 1);
  EXPECT_EQ(st.s.shell.ReshowMainPending, 2);
  // Cleared so that the next check can tell whether the second print button sets it as well; it
  // must not.
  st.s.shell.ReshowMainPending = 0;
  EntryCommand(st.ctx, 2);
  EXPECT_EQ(st.s.shell.ReshowMainPending, 0);
  EXPECT_EQ(st.services.reports, (std::vector<int>{4, 9}));
  st.entry.SetText(0, "k7");
  EntryCommand(st.ctx, 0);  // SAVE with report 4 wanting pictures
  EXPECT_EQ(st.s.reports.ReportNeedsPictures, 1);
  EXPECT_EQ(st.services.pictures, 1);
  // Typed as "k7": the SAVE button stores Kapan in capitals.
  EXPECT_EQ(FieldBytes(ReadAll(st.Dpf()), 0), "K7      ");
  set.LotEntryRequired = 1;
  EntryCommand(st.ctx, 0);  // shows the save options instead
  EXPECT_TRUE(st.entry.save_options_shown);
  // Still one record: with LotEntryRequired set, SAVE stops at showing the options.
  EXPECT_EQ(ReadAll(st.Dpf()).size(), 1608u);
  EntryCommand(st.ctx, 6);
  EXPECT_EQ(st.services.main_shown, 1);
  // Each button ends with the refresh and the refresh key.
  EXPECT_EQ(st.services.refreshes, 5);
  EXPECT_EQ(st.services.hotkeys.size(), 5u);
  EXPECT_EQ(st.services.hotkeys.back(), std::make_pair(1, 0));
}

TEST(Entry_records, SelectorsAndDataMenu) {
  Station st("selectors");
  // Selectors 0 and 1 send P, 2 and 3 send ^X; within each pair the even one sets AxisSelector to
  // 1 and the odd one to 0.
  const std::pair<int, std::string> keys[] = {{0, "P"}, {1, "P"}, {2, "^X"}, {3, "^X"}};
  for (const auto& [i, k] : keys) {
    SelectAxis(st.ctx, i);
    EXPECT_EQ(st.s.shell.AxisSelector, i == 0 || i == 2 ? 1 : 0);
    EXPECT_EQ(st.services.sent_keys.back(), k);
  }
  MenuSaveStone(st.ctx);
  // The menu entry passes on the character D and stores the stone as well.
  EXPECT_EQ(st.services.chars, std::vector<int>{'D'});
  EXPECT_EQ(ReadAll(st.Dpf()).size(), 1608u);
}

}  // namespace
}  // namespace dorva::records
