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
  int begun = -1;
  seam.SetBeginEntryEdit([&](int field) { begun = field; });
  seam.BeginEntryEdit(3);
  EXPECT_EQ(begun, 3);
}

}  // namespace
}  // namespace dorva::records
