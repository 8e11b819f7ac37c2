// The search by key, the steps through records, the stone file's place.
#include <gtest/gtest.h>

#include "records/entry_commands.h"
#include "records/record_fields.h"
#include "records/records_db.h"
#include "records/records_fixture.h"
#include "records/stone_file_ops.h"

namespace dorva::records {
namespace {

using testing::ExpectedRecord;
using testing::ReadAll;
using testing::Station;
using testing::WriteAll;

// A stored stone: its key, its diameter in mm (at 100 units per mm) and cut.
std::string Stone(const std::string& kapan, const std::string& packet, const std::string& serial,
                  const std::string& dia = "6.50", const std::string& shape = "1") {
  // Field 4 is the plan slot. It is "0" here, so a loaded stone lands in slot 0, where the tests
  // look: "6.50" in field 6 becomes Diameter[0] = 650.
  return ExpectedRecord({{0, kapan}, {1, packet}, {2, serial}, {3, shape}, {4, "0"}, {6, dia}, {32, "Brillia"}});
}

const std::string kFound = "Found!! Want to Load ?  [Select [No] to search ahead]";

struct Loaded {
  double diameter;
  int32_t current;
  std::string field6, kapan_field;
};
// Copies the values out, so a snapshot taken before a search still holds the old ones after it. It
// reads slot 0 to match the slot that Stone() writes.
Loaded Look(const Station& st) {
  return {st.s.plan.Diameter[0], st.s.records.CurrentRecord, st.entry.Text(6), st.entry.Text(0)};
}

TEST(Find_records, EmptyCriteriaOfferEveryRecordAndNoRestores) {
  Station st("findall");
  WriteAll(st.Dpf(), Stone("A", "P", "1", "1.00") + Stone("B", "Q", "2", "2.00") + Stone("C", "R", "3", "3.00"));
  // A blank key, an empty packet and serial 0 each place no limit on the search, so all three
  // records match.
  st.s.records.Kapan = "        ";
  st.s.records.Packet = "";
  st.s.records.Serial = 0;
  st.s.records.CurrentRecord = 9;
  // 444 and "typed" occur in none of the records, which load as 100, 200 and 300, so a value left
  // over from an offered record would show.
  st.s.plan.Diameter[0] = 444;
  st.entry.SetText(0, "typed");
  const Loaded before = Look(st);
  // One answer is queued per expected box, in the order the boxes come: three refusals, then the
  // closing "not found" box.
  st.op.Expect(Answer::No).Expect(Answer::No).Expect(Answer::No).Expect(Answer::Ok);
  FindStoneRecord(st.ctx);
  const auto& shown = st.op.shown();
  ASSERT_EQ(shown.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shown[i].title, kFound);
    EXPECT_EQ(shown[i].buttons, Buttons::YesNo);
    // Eighteen characters is the length of "Record_no = 1 of 3"; the rest of the text differs per
    // stone and is checked in full for the second record below.
    EXPECT_EQ(shown[i].text.substr(0, 18), "Record_no = " + std::to_string(i + 1) + " of 3");
  }
  EXPECT_EQ(shown[1].text,
            "Record_no = 2 of 3   [Brillia ]\r\nKapan = B       \r\nLotno = Q       \r\nSerno = 2\r\n"
            "Dia   = 2.00mm  and Wgt=0.0000Cts");
  EXPECT_EQ(shown[3].text, "not Found!");
  EXPECT_EQ(shown[3].title, "not found");
  EXPECT_EQ(shown[3].buttons, Buttons::OkCancel);
  EXPECT_EQ(shown[3].default_button, 2);
  // Nothing stays loaded after No.
  const Loaded after = Look(st);
  EXPECT_DOUBLE_EQ(after.diameter, before.diameter);
  EXPECT_EQ(after.current, 9);
  EXPECT_EQ(after.field6, before.field6);
  EXPECT_EQ(after.kapan_field, "typed");
  // The records carry "Brillia" as their cut name, so "Round" shows that the label was not left on
  // an offered stone. The three refusals together cost one activation, not one each.
  EXPECT_EQ(st.services.shape_label, "Round");
  EXPECT_EQ(st.services.activations, 1);
}

TEST(Find_records, YesLoadsTheRecordAndStops) {
  Station st("findyes");
  WriteAll(st.Dpf(), Stone("A", "P", "1", "1.00") + Stone("A", "P", "2", "2.00") + Stone("A", "P", "3", "3.00"));
  // Lower case on purpose: the stored key is "A" and "P", so the comparison has to ignore case.
  // All three records match, and a third box would mean that the search ran on after Yes.
  st.s.records.Kapan = "a       ";
  st.s.records.Packet = "p";
  st.s.records.Serial = 0;
  st.op.Expect(Answer::No).Expect(Answer::Yes);
  FindStoneRecord(st.ctx);
  EXPECT_EQ(st.op.shown().size(), 2u);
  // 2.00 mm at 100 units per mm.
  EXPECT_DOUBLE_EQ(st.s.plan.Diameter[0], 200);
  EXPECT_EQ(st.s.records.CurrentRecord, 2);
  EXPECT_EQ(st.entry.Text(6), "2");
  EXPECT_EQ(st.entry.Text(2), "2");
  EXPECT_EQ(st.entry.Text(0), "A       ");
  EXPECT_EQ(st.services.activations, 1);
}

TEST(Find_records, KeyCutToSevenAndSerialCriteria) {
  struct Case {
    const char* name;
    std::string kapan, packet;
    int32_t serial;
    int want_hits;
  };
  // The eight-letter key finds "ABCDEFG" because the search compares seven characters. The last
  // case has the right Kapan but serial 3, which no record holds, so one matching criterion is not
  // enough for a hit.
  const Case cases[] = {{"eight characters", "ABCDEFGH", "", 0, 1},
                        {"serial only", "", "", 40000, 1},
                        {"packet and serial", "", "LOT1", 2, 1},
                        {"no such serial", "ABCDEFGH", "", 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station st(std::string("key") + c.name[0] + c.name[1]);
    // Saved records keep seven characters of an eight-character Kapan.
    WriteAll(st.Dpf(), Stone("ABCDEFG", "LOT1", "2") + Stone("X", "LOT2", "40000"));
    st.s.records.Kapan = c.kapan;
    st.s.records.Packet = c.packet;
    st.s.records.Serial = c.serial;
    // Yes ends the search at the first match, so a case can want one hit at most and the total of
    // boxes stays at one either way.
    for (int i = 0; i < c.want_hits; ++i) st.op.Expect(Answer::Yes);
    if (c.want_hits == 0) st.op.Expect(Answer::Ok);
    FindStoneRecord(st.ctx);
    EXPECT_EQ(st.op.shown().size(), 1u);
    EXPECT_EQ(st.op.shown()[0].title, c.want_hits ? kFound : "not found");
  }
}

TEST(Find_records, EscEndsTheSearchAsNotFound) {
  Station st("findesc");
  std::string bytes;
  // The only match is record 1500 of 2000, far enough in for the search to pump messages, and so
  // see the stop request, before it gets there.
  for (int i = 1; i <= 2000; ++i) bytes += Stone(i == 1500 ? "HIT" : "X", "P", std::to_string(i));
  WriteAll(st.Dpf(), bytes);
  st.s.records.Kapan = "HIT";
  st.s.records.Packet = "";
  st.s.records.Serial = 0;
  st.services.on_pump = [&] { st.s.records.FindStopRequest = true; };
  st.op.Expect(Answer::Ok);
  FindStoneRecord(st.ctx);
  // A single "not Found!" box proves that record 1500 was never offered.
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_EQ(st.op.shown()[0].text, "not Found!");
  EXPECT_GT(st.services.pumps, 0);
  // The search takes back the request that ended it.
  EXPECT_FALSE(st.s.records.FindStopRequest);
}

TEST(Find_records, DamagedRecordIsRefusedAndTheSearchGoesOn) {
  Station st("finddamaged");
  std::string bad = Stone("A", "P", "1");
  // Field n starts at byte 8n, so this overwrites field 100, whose last two bytes (806 and 807)
  // are the first line end. Eight bytes replace eight, which keeps the second record at offset
  // 1608.
  bad.replace(800, 8, "xxxxxxxx");
  WriteAll(st.Dpf(), bad + Stone("A", "P", "2", "2.00"));
  st.s.records.Kapan = "A";
  st.s.records.Packet = "";
  st.s.records.Serial = 0;
  // Ok closes the damage message for record 1, then Yes accepts record 2.
  st.op.Expect(Answer::Ok).Expect(Answer::Yes);
  FindStoneRecord(st.ctx);
  ASSERT_EQ(st.op.shown().size(), 2u);
  EXPECT_NE(st.op.shown()[0].text.find("Record 1 of " + st.Dpf().string()), std::string::npos);
  EXPECT_EQ(st.s.records.CurrentRecord, 2);
}

TEST(Navigate_records, PreviousNextAndGoAtTheEdges) {
  struct Case {
    const char* name;
    int32_t current;
    std::function<void(Station&)> command;
    int32_t want_current;
    double want_diameter;  // 0: nothing loaded
  };
  // Stepping is held inside the file: from 7 in a file of three, the next record is 3, and it is
  // loaded. Go does not clamp: 0, 4 and text leave the current record alone and load nothing,
  // while 2.6 rounds to 3.
  const Case cases[] = {
      {"< on 1 stays", 1, [](Station& st) { LoadPreviousRecord(st.ctx); }, 1, 100},
      {"< on 3", 3, [](Station& st) { LoadPreviousRecord(st.ctx); }, 2, 200},
      {"> on last stays", 3, [](Station& st) { LoadNextRecord(st.ctx); }, 3, 300},
      {"> past a shorter file", 7, [](Station& st) { LoadNextRecord(st.ctx); }, 3, 300},
      {"Go 2", 1, [](Station& st) { st.entry.SetText(6, "2"); GotoRecord(st.ctx); }, 2, 200},
      {"Go 0", 1, [](Station& st) { st.entry.SetText(6, "0"); GotoRecord(st.ctx); }, 1, 0},
      {"Go past the end", 1, [](Station& st) { st.entry.SetText(6, "4"); GotoRecord(st.ctx); }, 1, 0},
      {"Go 2.6", 1, [](Station& st) { st.entry.SetText(6, "2.6"); GotoRecord(st.ctx); }, 3, 300},
      {"Go text", 1, [](Station& st) { st.entry.SetText(6, "abc"); GotoRecord(st.ctx); }, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station st("nav");
    WriteAll(st.Dpf(), Stone("A", "P", "1", "1.00") + Stone("B", "P", "2", "2.00") + Stone("C", "P", "3", "3.00"));
    st.s.records.CurrentRecord = c.current;
    // No record has diameter 0, so a 0 afterwards means that nothing was loaded.
    st.s.plan.Diameter[0] = 0;
    c.command(st);
    EXPECT_EQ(st.s.records.CurrentRecord, c.want_current);
    EXPECT_DOUBLE_EQ(st.s.plan.Diameter[0], c.want_diameter);
    EXPECT_EQ(st.entry.count_caption, "of 3");
    // The Go cases are left out by the first letter of their name, because they type into field 6
    // themselves. A new Go case must keep that initial.
    if (c.want_diameter != 0 && c.name[0] != 'G') {
      EXPECT_EQ(st.entry.Text(6), std::to_string(c.want_current));
    }
    EXPECT_TRUE(st.op.shown().empty());
  }
}

TEST(Navigate_records, MissingFileAndDamagedRecordLoadNothing) {
  Station st("navmissing");
  st.s.plan.Diameter[0] = 55;
  // Both calls must stay silent on a missing file; the one answer queued below is for the search.
  LoadNextRecord(st.ctx);
  GotoRecord(st.ctx);
  st.op.Expect(Answer::Ok);
  FindStoneRecord(st.ctx);
  EXPECT_DOUBLE_EQ(st.s.plan.Diameter[0], 55);
  EXPECT_EQ(st.entry.count_caption, "of 0");
  EXPECT_FALSE(std::filesystem::exists(st.Dpf())) << "reading never makes the stone file";
  std::string bad = Stone("A", "P", "1");
  // Byte 32 is field 4, the plan slot; 5 is outside the slots and makes the record damaged
  // although its length is right.
  bad.replace(32, 8, "5       ");
  WriteAll(st.Dpf(), bad);
  // From 0 the next record is 1, the damaged one. The refusal must leave the current record at 0.
  st.s.records.CurrentRecord = 0;
  LoadNextRecord(st.ctx);
  EXPECT_DOUBLE_EQ(st.s.plan.Diameter[0], 55);
  EXPECT_EQ(st.s.records.CurrentRecord, 0);
  EXPECT_EQ(st.op.shown().back().text.find("Record 1 of "), 0u);
}

TEST(StonePath_records, SettingsPlaceTheStoneFileAndItsDatabase) {
  struct Case {
    const char* name;
    int16_t use_data_folder;
    std::string prefix, chdir;
    std::string want_dpf;
  };
  // The prefix counts only with UseDataFolder on and when it is not blank; otherwise the file goes
  // to the current folder, which ChDir can move.
  const Case cases[] = {{"current folder", 0, "\\co\\", "", "stones.dpf"},
                        {"data folder without Lan-Ac", 1, "    ", "", "stones.dpf"},
                        {"Lan-Ac prefix", 1, "\\co\\", "", "co/stones.dpf"},
                        {"current folder moved", 0, "", "c:\\data", "data/stones.dpf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station st("paths");
    std::filesystem::create_directories(st.root / "co");
    std::filesystem::create_directories(st.root / "data");
    if (!c.chdir.empty()) {
      ASSERT_TRUE(st.paths.ChDir(c.chdir).ok());
    }
    st.s.shell.settings.UseDataFolder = c.use_data_folder;
    st.s.shell.settings.LanFolderPrefix = c.prefix;
    SaveStone(st.ctx);
    const auto dpf = st.root / c.want_dpf;
    EXPECT_EQ(ReadAll(dpf).size(), 1608u);
    // The database lies beside the stone file under the same stem, so it has to follow every
    // change of folder.
    auto mdb = dpf;
    mdb.replace_extension(".mdb");
    EXPECT_EQ(testing::CountRows(mdb), 1);
  }
}

TEST(StonePath_records, UppercaseDatabaseIsTheSameFile) {
  Station st("mdbcase");
  st.s.shell.settings.UseDataFolder = 1;
  SaveStone(st.ctx);
  std::filesystem::rename(st.root / "stones.mdb", st.root / "stones.MDB");
  // A second serial gives the second save a row of its own; two rows in the renamed database show
  // that the save found it despite the different case.
  st.s.records.Serial = 2;
  SaveStone(st.ctx);
  EXPECT_FALSE(std::filesystem::exists(st.root / "stones.mdb"));
  EXPECT_EQ(testing::CountRows(st.root / "stones.MDB"), 2);
}

// A typed file name must be a bare name: anything else is told and touches
// no stone file, inside the station or out of it.
TEST(StonePath_records, NamesThatAreNotBareTouchNothing) {
  for (const std::string name : {"../x", "a\\b", "c:x", "..", "a\tb"}) {
    SCOPED_TRACE(name);
    Station st("badname");
    // With folder "a" in place, "a\b" would have somewhere to land if the backslash were taken as
    // a separator.
    std::filesystem::create_directories(st.root / "a");
    st.s.records.DataFileName = name;
    SaveStone(st.ctx);
    EXPECT_FALSE(std::filesystem::exists(st.root / "a" / "b.dpf"));
    EXPECT_FALSE(std::filesystem::exists(st.root / "x.dpf"));
    EXPECT_FALSE(std::filesystem::exists(st.root / "fox"));
    for (const std::string& f : testing::TreeOf(st.root))
      EXPECT_TRUE(f == "a" || f == "dorva.mdb" || f == "dorva.tmp") << f;
    // "../x" would climb out of the station, so its parent folder is searched as well.
    for (const auto& e : std::filesystem::directory_iterator(st.root.parent_path()))
      EXPECT_EQ(e.path().filename(), "station") << "made beside the station";
    ASSERT_GE(st.op.shown().size(), 1u);
    EXPECT_NE(st.op.shown()[0].text.find("Bad file name"), std::string::npos);
    EXPECT_EQ(st.s.records.SaveConfirmed, 0);
    st.op.Expect(Answer::Ok);
    FindStoneRecord(st.ctx);  // told again, nothing read
    EXPECT_TRUE(st.launcher.started.empty());
  }
}

TEST(StonePath_records, StartUpShowsRecordOne) {
  Station st("startup");
  // Two records of 1.00 and 2.00 mm, so diameter 100 can only have come from the first.
  WriteAll(st.Dpf(), Stone("A", "P", "1", "1.00") + Stone("B", "P", "2", "2.00"));
  StartUpRecords(st.ctx);
  EXPECT_EQ(st.s.records.CurrentRecord, 1);
  EXPECT_DOUBLE_EQ(st.s.plan.Diameter[0], 100);
  EXPECT_EQ(st.entry.count_caption, "of 2");
  EXPECT_EQ(st.services.resumes, 1);
}

}  // namespace
}  // namespace dorva::records
