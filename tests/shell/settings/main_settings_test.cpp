#include "shell/settings/main_settings.h"

#include <gtest/gtest.h>

#include <functional>

#include "settings_fixture.h"
#include "shell/settings/settings_windows.h"

namespace dorva::settings::test {
namespace {

TEST(SettingsMainRules, BoundsAndMachineModesInOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> slots;
    std::function<void(const MainSettingsValues&)> check;
  };
  const std::vector<Case> cases = {
      {"CheckBand below 5 becomes 5", {{43, 3}}, [](auto& v) { EXPECT_EQ(v.CheckBand, 5); }},
      {"CheckBand 5 stays", {{43, 5}}, [](auto& v) { EXPECT_EQ(v.CheckBand, 5); }},
      {"CheckBand 9 stays", {{43, 9}}, [](auto& v) { EXPECT_EQ(v.CheckBand, 9); }},
      {"reports 24 and -1 become 0", {{35, 24}, {37, -1}},
       [](auto& v) {
         EXPECT_EQ(v.Print1Report, 0);
         EXPECT_EQ(v.Print2Report, 0);
       }},
      {"reports 23 and 0 stay", {{35, 23}, {37, 0}},
       [](auto& v) {
         EXPECT_EQ(v.Print1Report, 23);
         EXPECT_EQ(v.Print2Report, 0);
       }},
      {"bruter inverts motor 0", {{31, 1}, {28, 0}, {14, 1}, {77, 0}},
       [](auto& v) {
         EXPECT_EQ(v.Motor1Reversed, 1);
         EXPECT_EQ(v.DualCamera, 0);
         EXPECT_EQ(v.Mapping3DOff, 1);
       }},
      {"bruter inverts motor 1", {{31, 1}, {28, 1}}, [](auto& v) { EXPECT_EQ(v.Motor1Reversed, 0); }},
      {"bruter inverts motor 2 to 0", {{31, 1}, {28, 2}}, [](auto& v) { EXPECT_EQ(v.Motor1Reversed, 0); }},
      {"fancy bruter alone", {{33, 1}, {31, 0}, {28, 1}, {17, 1}, {77, 1}},
       [](auto& v) {
         EXPECT_EQ(v.BruterMachine, 1);
         EXPECT_EQ(v.Motor1Reversed, 1);  // not inverted: the bruter rule ran before
         EXPECT_EQ(v.DualCamera, 1);
         EXPECT_EQ(v.KeepPlanAxis, 0);
         EXPECT_EQ(v.Mapping3DOff, 0);
       }},
      {"fancy bruter and fancy centering", {{33, 1}, {39, 1}, {17, 1}},
       [](auto& v) {
         EXPECT_EQ(v.BruterMachine, 0);
         EXPECT_EQ(v.FancyBruter, 1);
         EXPECT_EQ(v.DualCamera, 1);
         EXPECT_EQ(v.KeepPlanAxis, 0);
         EXPECT_EQ(v.Mapping3DOff, 0);
       }},
      {"prefix from slot 23", {{23, 5}}, [](auto& v) { EXPECT_EQ(v.LanFolderPrefix, "\\co\\"); }},
      {"no prefix", {{23, 0}}, [](auto& v) { EXPECT_EQ(v.LanFolderPrefix, "    "); }},
      {"table offset always 0", {{59, 12}}, [](auto& v) { EXPECT_EQ(v.MeasureOffsetTable, 0); }},
      {"stone width times 10 past 16 bits", {{29, 4000}}, [](auto& v) { EXPECT_EQ(v.MinStoneWidth, 40000); }},
      {"allowances by cut", {{61, 130}, {73, 7}, {84, 9}, {75, 3}},
       [](auto& v) {
         EXPECT_EQ(v.ShapeGirdleAllowance.Round, 130);
         EXPECT_EQ(v.ShapeGirdleAllowance.Triangle, 7.0f);
         EXPECT_EQ(v.ShapeGirdleAllowance.SqrRad, 9);
         EXPECT_EQ(v.ShapeGirdleAllowance.Radiant, 3);
       }},
      {"colour inside the palette", {{0, 15}, {13, 0}},
       [](auto& v) {
         EXPECT_EQ(v.FirstPlanColour, 15);
         EXPECT_EQ(v.LeftCornerBackColour, 0);
       }},
      {"colour outside the palette keeps the old one", {{0, 16}, {1, -1}, {8, 99}},
       [](auto& v) {
         EXPECT_EQ(v.FirstPlanColour, 4);
         EXPECT_EQ(v.SecondPlanColour, 4);
         EXPECT_EQ(v.AxisColour, 4);
       }},
      {"serial port", {{90, 3}}, [](auto& v) { EXPECT_EQ(v.AngleReaderPort, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainSettingsValues v;
    v.FirstPlanColour = v.SecondPlanColour = v.AxisColour = 4;  // the old colours
    vb::Int16Slots s{};
    for (auto [slot, value] : c.slots) s[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(value);
    ApplyMainSettingsValues(s, v);
    c.check(v);
  }
}

class SettingsMainWindow : public SettingsFixture {};

TEST_F(SettingsMainWindow, LoadAndUnloadAppliesAndKeepsTheSlotsPastTheBoxes) {
  Bytes record = Int16Record({{0, 12}, {43, 2}, {90, 3}, {31, 1}, {91, 911}, {95, -7}, {99, 32767}});
  WriteBytes(At("CLRS"), record);
  LoadAndUnload(SettingsWindow::CLRS, ctx());
  EXPECT_TRUE(op_.shown().empty());
  EXPECT_EQ(state_.shell.settings.FirstPlanColour, 12);
  EXPECT_EQ(state_.shell.settings.CheckBand, 5);
  EXPECT_EQ(state_.shell.settings.Motor1Reversed, 1);
  EXPECT_EQ(services_.ports, std::vector<int>{3});
  EXPECT_EQ(services_.activations, 1);
  EXPECT_EQ(files_.open_count(), 0u);
  // The record keeps what was typed (slot 43 = 2, slot 28 = 0), and the
  // unchanged record is not written at all.
  EXPECT_EQ(ReadBytes(At("CLRS")), record);
  EXPECT_FALSE(Exists("CLRS.bak"));
}

TEST_F(SettingsMainWindow, EditedBoxesAreSavedWithTheSlotsPastThem) {
  WriteBytes(At("CLRS"), Int16Record({{91, 911}, {99, -1}}));
  MainSettingsEditor clrs(ctx());
  clrs.Load();
  ASSERT_EQ(clrs.box_count(), 91);
  EXPECT_EQ(clrs.box(90), "0");
  clrs.SetBox(0, "12.5");   // halves to even: 12
  clrs.SetBox(1, "13.5");   // 14
  clrs.SetBox(2, "green");  // not a number: 0
  clrs.SetBox(90, "0");
  clrs.Unload();
  Bytes now = ReadBytes(At("CLRS"));
  EXPECT_EQ(Int16At(now, 0), 12);
  EXPECT_EQ(Int16At(now, 1), 14);
  EXPECT_EQ(Int16At(now, 2), 0);
  EXPECT_EQ(Int16At(now, 91), 911);
  EXPECT_EQ(Int16At(now, 99), -1);
  EXPECT_TRUE(services_.ports.empty());  // port 0: nothing opened
  EXPECT_EQ(ReadBytes(At("CLRS.bak")), Int16Record({{91, 911}, {99, -1}}));
}

TEST_F(SettingsMainWindow, MissingFileCreatedOnOkRefusedCreateAppliesNothing) {
  state_.shell.settings.CheckBand = 77;
  state_.shell.settings.FirstPlanColour = 9;
  op_.Expect(Answer::Cancel);
  LoadAndUnload(SettingsWindow::CLRS, ctx());
  EXPECT_EQ(op_.texts(), std::vector<std::string>{"The file CLRS does not exist. Do you want to create it?"});
  EXPECT_FALSE(Exists("CLRS"));
  EXPECT_EQ(state_.shell.settings.CheckBand, 77);  // no record: nothing applied
  EXPECT_EQ(state_.shell.settings.FirstPlanColour, 9);
  EXPECT_EQ(services_.activations, 1);

  op_.clear();
  op_.Expect(Answer::Ok);
  LoadAndUnload(SettingsWindow::CLRS, ctx());
  EXPECT_EQ(ReadBytes(At("CLRS")), Bytes(200, 0));
  EXPECT_EQ(state_.shell.settings.CheckBand, 5);
  EXPECT_EQ(state_.shell.settings.FirstPlanColour, 0);
  EXPECT_EQ(state_.shell.settings.LanFolderPrefix, "    ");
  EXPECT_TRUE(services_.ports.empty());
}

TEST_F(SettingsMainWindow, BoxesAreTypedOnlyWhileUnlocked) {
  WriteBytes(At("CLRS"), Int16Record({}));
  MainSettingsEditor clrs(ctx());
  clrs.Load();
  EXPECT_TRUE(clrs.BoxEditable(5));  // start-up reads unlocked
  state_.shell.StartupUnlock = false;
  EXPECT_FALSE(clrs.BoxEditable(5));
  state_.shell.PasswordMatched = true;
  EXPECT_TRUE(clrs.BoxEditable(5));
  EXPECT_EQ(clrs.focus_box(), 0);
  EXPECT_EQ(clrs.caption(), " Color-Selections & Main Setting File");
  // No box may be left out of the slots' range.
  clrs.SetBox(7, "40000");
  clrs.SetBox(9, "-40000");
  EXPECT_EQ(clrs.LeaveBoxMessage(7), std::string("Enter a number less than 32,768"));
  EXPECT_EQ(clrs.LeaveBoxMessage(9), std::string("Enter a number greater than -32,769"));
  EXPECT_EQ(clrs.FirstBoxOutOfRange(), 7);
  clrs.SetBox(7, "1");
  clrs.SetBox(9, "1");
  EXPECT_FALSE(clrs.FirstBoxOutOfRange());
  clrs.Unload();
}

}  // namespace
}  // namespace dorva::settings::test
