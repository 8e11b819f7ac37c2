// The window layout file at start-up and shut-down: the restore table, the
// written file against hand-written bytes, and the restart that restores it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "shell/startup/layout_file.h"
#include "shell/startup/layout_restore.h"
#include "shell/ui/station_fixture.h"
#include "viewer3d/viewer_services.h"

namespace dorva::shell::test {
namespace {

// Checks that the window layout survives between a file and the windows in both directions. A
// table of cases pairs a layout file, or none, and CLRS slots with the windows, places and menu
// marks expected after start-up; one parameterised test runs them all. Further tests cover what
// the machine mode overrides, and a round trip compares the bytes written at exit with a
// hand-built file, then starts again from them. Everything is built from the one table of places,
// so a wrong index or field order shows up as a misplaced window. Files must be in the station
// folder before Start.
struct Entry {
  int flag, left, width, top, height;
};
using Entries = std::array<Entry, kLayoutWindows>;

// winpos.txt as list output writes it: one item a line, the lab quoted
// between main16 and labo.
std::string LayoutFixture(const Entries& e, const std::string& lab) {
  std::string out;
  for (int w = 0; w < kLayoutWindows; ++w) {
    if (w == 7) out += "\"" + lab + "\"\r\n";
    const Entry& x = e[static_cast<std::size_t>(w)];
    // The order is flag, left, width, top, height: the width comes before the top, both here and
    // in the WindowPlace that PlaceOf builds.
    for (int v : {x.flag, x.left, x.width, x.top, x.height}) out += std::to_string(v) + "\r\n";
  }
  return out;
}

// Places distinct from the built-in ones; sizes in whole pixels.
const Entries kPlaces = {{
    {0, 10500, 4500, 300, 6000},    // main11
    {0, 10500, 4500, 6600, 3600},   // main12
    {0, 7500, 4500, 9300, 1800},    // main13
    {0, 0, 7800, 9000, 1800},       // main14
    {0, 4500, 4800, 10500, 1800},   // Main15
    {0, 150, 10200, 150, 8400},     // main1
    {0, 12000, 4500, 3000, 3000},   // main16
    {0, 13500, 4500, 4500, 2400},   // labo
    {0, 15000, 4500, 1500, 3000},   // mark11
    {0, 15000, 4500, 4995, 3000},   // frmMarkPanel
}};

// main1 is not in this list because the restore test checks it on its own, through
// main_place_stored.
const char* const kTools[] = {"main11", "main12", "main13", "main14", "Main15", "main16", "labo"};

// One row of the restore table. A window in shown but not in placed is expected at its built-in
// left and top; a window in neither is only checked to be hidden.
struct Case {
  const char* name;
  std::optional<std::string> file;  // nullopt: no file
  std::vector<std::pair<int, int>> clrs;
  std::set<std::string> shown;                        // of kTools
  std::map<std::string, WindowPlace> placed;          // at the file's place
  std::set<std::string> checked;                      // Window-menu marks
  bool main_place_stored;
};

WindowPlace PlaceOf(int w) {
  const Entry& e = kPlaces[static_cast<std::size_t>(w)];
  return {e.left, e.width, e.top, e.height};
}

// A flag of 0 lets a window show and 1 hides it; a negative flag on the first window is the case
// where the restore shows none of the tools.
Entries With(int window, int flag) {
  Entries e = kPlaces;
  e[static_cast<std::size_t>(window)].flag = flag;
  return e;
}

std::vector<Case> Cases() {
  const std::set<std::string> five = {"main11", "main12", "main13", "main14", "Main15"};
  std::map<std::string, WindowPlace> five_placed;
  for (int w = 0; w < 5; ++w) five_placed[LayoutWindowNames()[static_cast<std::size_t>(w)]] = PlaceOf(w);
  const std::set<std::string> five_marks = {"parwin", "entwin", "autwin", "tlbwin", "clrwin"};

  std::vector<Case> cases;
  // No file and an empty file differ: without a file the five tool windows show at their built-in
  // places, while an empty file leaves them all hidden. Neither sets a Window-menu mark.
  cases.push_back({"Missing", std::nullopt, {}, five, {}, {}, false});
  cases.push_back({"Empty", std::string(), {}, {}, {}, {}, false});
  cases.push_back({"FirstFlagNegative", LayoutFixture(With(0, -1), "L"), {}, {}, {}, {}, false});
  {
    // main16 has flag 0 in this file too, yet it is not expected, because the bruter slot in CLRS
    // is not set.
    Case c{"FullFile", LayoutFixture(kPlaces, "L"), {}, five, five_placed, five_marks, true};
    c.shown.insert("labo");
    c.placed["labo"] = PlaceOf(7);
    c.checked.insert("labwin");
    cases.push_back(c);
  }
  {
    Case c{"EntryWindowFlag1", LayoutFixture(With(1, 1), "L"), {}, five, five_placed, five_marks, true};
    c.shown.erase("main12");
    c.placed.erase("main12");
    c.checked.erase("entwin");
    c.shown.insert("labo");
    c.placed["labo"] = PlaceOf(7);
    c.checked.insert("labwin");
    cases.push_back(c);
  }
  {
    // The file still says flag 0 for main14; the CLRS slot overrides it and takes away the window
    // and its menu mark.
    Case c{"Mapping3DOff", LayoutFixture(kPlaces, "L"), {{kMapping3DOffSlot, 1}}, five, five_placed, five_marks, true};
    c.shown.erase("main14");
    c.placed.erase("main14");
    c.checked.erase("tlbwin");
    c.shown.insert("labo");
    c.placed["labo"] = PlaceOf(7);
    c.checked.insert("labwin");
    cases.push_back(c);
  }
  {
    Case c{"BruterMachine", LayoutFixture(kPlaces, "L"), {{kBruterMachineSlot, 1}}, five, five_placed, five_marks,
           true};
    // The bruting machine has no 3D mapping: no tool bar.
    c.shown.erase("main14");
    c.placed.erase("main14");
    c.checked.erase("tlbwin");
    c.shown.insert("labo");
    c.placed["labo"] = PlaceOf(7);
    c.checked.insert("labwin");
    c.shown.insert("main16");
    c.placed["main16"] = PlaceOf(6);
    c.checked.insert("Autocy");
    cases.push_back(c);
  }
  {
    // Ends inside main13's numbers: main13 on stands as without a file.
    std::string text = LayoutFixture(kPlaces, "L");
    // Each pass steps over one line and its two-byte ending. Twelve lines are five for main11,
    // five for main12, then main13's flag and left, so the text stops just before main13's width.
    std::size_t cut = 0;
    for (int line = 0; line < 12; ++line) cut = text.find("\r\n", cut) + 2;
    // The windows read whole keep the file's places. main13, main14 and Main15 fall back to their
    // built-in places but still get their marks, and labo, which comes later in the file, stays
    // hidden.
    Case c{"Short", text.substr(0, cut), {}, five, {}, five_marks, false};
    c.placed["main11"] = PlaceOf(0);
    c.placed["main12"] = PlaceOf(1);
    cases.push_back(c);
  }
  {
    std::string text = LayoutFixture(kPlaces, "L");
    // The line endings on both sides make the search match a whole line, so 7500 is not found
    // inside a longer number. The 8 characters replaced are 2 + 4 + 2.
    const std::size_t at = text.find("\r\n7500\r\n");  // main13's Left
    text.replace(at, 8, "\r\nabc\r\n");
    // Everything after the bad item is intact, yet the result is that of the cut file: places
    // after the first unreadable item are not used.
    Case c{"BadItem", text, {}, five, {}, five_marks, false};
    c.placed["main11"] = PlaceOf(0);
    c.placed["main12"] = PlaceOf(1);
    cases.push_back(c);
  }
  return cases;
}

class shell_Layout : public ::testing::TestWithParam<Case> {};

TEST_P(shell_Layout, RestoreShowsPlacesAndMarksAsTheFileSays) {
  const Case& c = GetParam();
  Station st;
  // An empty string still writes a file here; only nullopt leaves the station without one.
  if (c.file) WriteText(st.File(kLayoutFile), *c.file);
  SetInt16Slots(st.File("CLRS"), c.clrs);
  ASSERT_TRUE(st.Start());
  EXPECT_TRUE(st.op.shown().empty()) << st.op.shown().front().text;
  for (const char* w : kTools) {
    EXPECT_EQ(st.windows().Visible(w), c.shown.count(w) == 1) << w;
    auto placed = c.placed.find(w);
    if (placed != c.placed.end()) {
      EXPECT_EQ(st.windows().Place(w), placed->second) << w;
    } else if (c.shown.count(w) == 1) {
      EXPECT_EQ(st.windows().Place(w).left, BuiltInPlace(w).left) << w;
      EXPECT_EQ(st.windows().Place(w).top, BuiltInPlace(w).top) << w;
    }
  }
  // Each mark is compared both ways, so a mark set without cause fails as surely as a missing one.
  for (const char* item : {"parwin", "entwin", "autwin", "tlbwin", "clrwin", "labwin", "Autocy"})
    EXPECT_EQ(st.windows().MenuChecked(item), c.checked.count(item) == 1) << item;
  EXPECT_EQ(st.s().shell.MainPlaceStored, c.main_place_stored);
  if (c.main_place_stored) {
    EXPECT_EQ(st.windows().Place("main1"), PlaceOf(kLayoutMain1));
  }
  EXPECT_TRUE(st.windows().Visible("main1"));
}

INSTANTIATE_TEST_SUITE_P(Files, shell_Layout, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(shell_LayoutModes, Mapping3DOffHidesTheMappingMenusAndTheFittingWindow) {
  Station st;
  SetInt16Slots(st.File("CLRS"), {{kMapping3DOffSlot, 1}});
  ASSERT_TRUE(st.Start());
  EXPECT_FALSE(st.windows().MenuVisible("mapou1"));
  EXPECT_FALSE(st.windows().MenuVisible("map3d"));
  EXPECT_FALSE(st.ws->least_fitting()->Visible());
  // Without a layout file the tool bar is shown all the same.
  EXPECT_TRUE(st.windows().Visible("main14"));
}

// The same layout file without the CLRS slot gives draw style 0 and a visible mesh 1 in the next
// test, so the differences here come from the slot.
TEST(shell_LayoutModes, BruterMachineWithALayoutEndsInDrawStyle3WithThePlanModelsHidden) {
  Station st;
  WriteText(st.File(kLayoutFile), LayoutFixture(kPlaces, "L"));
  SetInt16Slots(st.File("CLRS"), {{kBruterMachineSlot, 1}});
  ASSERT_TRUE(st.Start());
  EXPECT_EQ(st.s().shell.DrawStyle, 3);
  viewer3d::ViewerServices& v = st.ctx().viewer();
  EXPECT_FALSE(v.MeshVisible(1));
  EXPECT_FALSE(v.MeshVisible(2));
  EXPECT_EQ(st.s().machine.BruterOperation, 2);
  EXPECT_EQ(st.s().shell.ClearBeforeOverlay, 1);
}

// The file gives main16 flag 0, which asks for it to be shown; the machine mode from CLRS has the
// last word.
TEST(shell_LayoutModes, ABruterLayoutOnAPlanningMachineKeepsTheBrutingWindowHidden) {
  Station st;
  WriteText(st.File(kLayoutFile), LayoutFixture(kPlaces, "L"));
  ASSERT_TRUE(st.Start());
  EXPECT_FALSE(st.windows().Visible("main16"));
  EXPECT_EQ(st.s().shell.DrawStyle, 0);
  EXPECT_TRUE(st.ctx().viewer().MeshVisible(1));
  // Without the marking board its items are unchecked and disabled.
  EXPECT_FALSE(st.windows().MenuEnabled("lasmark"));
  EXPECT_FALSE(st.windows().MenuChecked("manmark"));
}

// ---- the round trip ----

std::string LastFixture() {
  // SpindleDegree 0, HeadHeight -5000, HeadFocus 5000, FocusOffset 0,
  // MarkSpeed 0, RotateSpeed 0 in 14-column print zones.
  return std::string(" 0            ") + "-5000         " + " 5000         " + " 0            " +
         " 0            " + " 0 \r\n";
}

TEST(shell_LayoutRoundTrip, ExitWritesTheFilesByteForByteAndTheNextStartRestoresThem) {
  Station st;
  ASSERT_TRUE(st.Start());
  Entries expected = kPlaces;
  const auto& names = LayoutWindowNames();
  // Hidden windows get a place as well, since the file records place and flag separately and the
  // expected bytes keep both.
  for (int w = 0; w < kLayoutWindows; ++w)
    st.windows().SetPlace(names[static_cast<std::size_t>(w)], PlaceOf(w));
  // Hide the colour and brightness windows, show the Labs window.
  st.windows().SetVisible("Main15", false);
  st.windows().SetVisible("main13", false);
  st.windows().SetVisible("labo", true);
  expected[2].flag = 1;
  expected[4].flag = 1;
  // The test never hides these three: they are not visible on this station, so the exit is
  // expected to write flag 1 for them while keeping the places set above.
  for (int w : {6, 8, 9}) expected[static_cast<std::size_t>(w)].flag = 1;  // main16, mark11, frmMarkPanel
  st.s().shell.CurrentLab = "LAB-7";
  st.Exit();
  EXPECT_EQ(st.ended, std::vector<int>{0});
  EXPECT_EQ(::dorva::test::ReadText(st.File(kLayoutFile)), LayoutFixture(expected, "LAB-7"));
  EXPECT_EQ(::dorva::test::ReadText(st.File("last.txt")), LastFixture());
  EXPECT_TRUE(st.op.shown().empty());

  // The first workstation is destroyed before the second start, so what comes back can only have
  // come through the station's files.
  st.ws.reset();
  ASSERT_TRUE(st.Start());
  // These are main11, main12, main14 and labo, the tool windows left visible at exit; main1 is
  // checked separately below.
  for (int w : {0, 1, 3, 7}) {
    const char* name = names[static_cast<std::size_t>(w)];
    EXPECT_TRUE(st.windows().Visible(name)) << name;
    EXPECT_EQ(st.windows().Place(name), PlaceOf(w)) << name;
  }
  EXPECT_FALSE(st.windows().Visible("Main15"));
  EXPECT_FALSE(st.windows().Visible("main13"));
  EXPECT_FALSE(st.windows().MenuChecked("clrwin"));
  EXPECT_TRUE(st.windows().MenuChecked("labwin"));
  EXPECT_EQ(st.windows().Place("main1"), PlaceOf(kLayoutMain1));
  EXPECT_EQ(st.s().shell.CurrentLab, "LAB-7");
}

}  // namespace
}  // namespace dorva::shell::test
