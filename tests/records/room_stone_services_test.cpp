// The shell's seam reaches the room's own operations.
#include "records/room_stone_services.h"

#include <gtest/gtest.h>

#include "records/records_fixture.h"

namespace dorva::records {
namespace {

TEST(Seam_records, ShellCallsRunTheRoomsOperations) {
  testing::Station st("seam");
  RoomStoneServices seam(st.ctx);
  seam.ShowEntryFileName("stones");
  // 40000 is past the 32767 of a signed 16-bit number, so the record number has to reach the field
  // through a wider type.
  seam.ShowEntryRecordNumber(40000);
  EXPECT_EQ(st.entry.Text(7), "stones");
  EXPECT_EQ(st.entry.Text(6), "40000");
  seam.BeginEntryEdit(7);
  EXPECT_TRUE(st.s.shell.EntryEditing);
  seam.ReadEntryFields();
  EXPECT_FALSE(st.s.shell.EntryEditing);
  seam.MenuSaveStone();
  EXPECT_EQ(testing::ReadAll(st.Dpf()).size(), 1608u);
  EXPECT_EQ(st.services.chars, std::vector<int>{'D'});
  seam.OpenStoneFile();
  EXPECT_EQ(st.s.records.RecordCount, 1);
  // The call below passes 3, so begun can leave -1 only if the installed handler really ran with
  // that field number.
  int begun = -1;
  seam.SetBeginEntryEdit([&](int field) { begun = field; });
  seam.BeginEntryEdit(3);
  EXPECT_EQ(begun, 3);
}

// The stand-in activation: the cut's weight adjust and girdle allowance,
// then the Entry fields read.
TEST(Seam_records, StandInActivationCopiesTheCutsCorrections) {
  SharedState s = MakeStartState();
  s.planning.WeightAdjustTable.Princess = 60;
  s.planning.WeightAdjustTable.Triangle = 45;
  s.shell.settings.ShapeGirdleAllowance.Princess = 110;
  s.shell.settings.ShapeGirdleAllowance.Triangle = 2.5f;
  EntryFields entry;
  entry.SetText(0, "STONE");
  StandInServices stand_in(s, entry);
  const struct {
    int16_t shape;
    double adjust, allowance;
  } cases[] = {{6, 60, 110}, {9, 45, 2.5}, {13, 45, 2.5}};  // 13: no cut, nothing copied
  // The cases share one state and their order matters: shape 13 copies nothing, so it must still
  // find the 45 and 2.5 that shape 9 left behind.
  for (const auto& c : cases) {
    s.plan.ShapeType[0] = c.shape;
    // Raised again on every pass, since reading the Entry fields clears it and the check below
    // would otherwise pass without a read.
    s.shell.EntryEditing = true;
    stand_in.ActivatePlanShape();
    EXPECT_DOUBLE_EQ(s.planning.WeightAdjust, c.adjust) << c.shape;
    EXPECT_DOUBLE_EQ(s.planning.GirdleAllowance, c.allowance) << c.shape;
    EXPECT_FALSE(s.shell.EntryEditing);
    EXPECT_EQ(s.records.Kapan, "STONE   ");
  }
  EXPECT_TRUE(stand_in.PlanMeshVisible(0));
  EXPECT_FALSE(stand_in.PlanMeshVisible(1));
}

}  // namespace
}  // namespace dorva::records
