// The menu table against the Part: every key item's character or key code
// and shift state, written here from the menu lists, and the first states
// the handlers depend on.
#include <gtest/gtest.h>

#include <set>

#include "shell/menus/menu_table.h"

namespace dorva::shell::menus {
namespace {

// What one menu item should do when chosen. An index of -1 stands for an item without an index;
// code holds a character for kChar and a key code for kHot.
struct KeyCase {
  const char* item;
  int index;
  ActionKind kind;
  int code;
  int shift;
};

std::vector<KeyCase> KeyItems() {
  std::vector<KeyCase> c;
  // 48 is the code of the digit 0, so canmap(3) expects 51, the digit 3.
  for (int i = 0; i <= 9; ++i) c.push_back({"canmap", i, ActionKind::kHot, 48 + i, 2});
  // Function key codes run from 112 (F1) to 123 (F12), hence 111 + k. The stand items use the same
  // keys and differ only in shift state, 2 instead of 0.
  for (int k = 1; k <= 12; ++k) c.push_back({"shps", k, ActionKind::kHot, 111 + k, 0});
  for (int k = 1; k <= 12; ++k) c.push_back({"stand", k, ActionKind::kHot, 111 + k, 2});
  // Position in this string is the item's index less one: adjs(1) is P and adjs(18) is the minus
  // sign. A character added or dropped shifts every later item.
  const char adjustments[] = "PBTHDGRWL[]U0.MF+-";
  for (int i = 1; i <= 18; ++i) c.push_back({"adjs", i, ActionKind::kChar, adjustments[i - 1], 0});
  c.push_back({"adjs", 20, ActionKind::kHot, 'R', 2});
  c.push_back({"msr", 1, ActionKind::kChar, 'S', 0});
  c.push_back({"msr", 5, ActionKind::kChar, 'A', 0});
  c.push_back({"msr", 10, ActionKind::kChar, ':', 0});
  // The msr indices missing here, 1, 5, 9, 10 and 12, have their own lines around this list, so 1
  // to 13 are all covered.
  const std::pair<int, char> ctrl[] = {{2, 'S'}, {3, 'Z'}, {4, 'Q'}, {6, 'A'}, {7, 'W'}, {8, 'B'}, {11, 'T'}, {13, 'G'}};
  for (auto [i, k] : ctrl) c.push_back({"msr", i, ActionKind::kHot, k, 2});
  // Kept out of the list above because its keys are of type char, and 186 does not fit where char
  // is signed.
  c.push_back({"msr", 12, ActionKind::kHot, 186, 2});
  c.push_back({"msr", 9, ActionKind::kNone, 0, 0});  // the separator
  c.push_back({"lotka", -1, ActionKind::kChar, 'V', 0});
  c.push_back({"topvi", -1, ActionKind::kChar, 'E', 0});
  c.push_back({"grb", -1, ActionKind::kChar, ',', 0});
  c.push_back({"atpln", -1, ActionKind::kChar, 'J', 0});
  c.push_back({"paradis", -1, ActionKind::kChar, 'K', 0});
  c.push_back({"vacum", -1, ActionKind::kChar, ' ', 0});
  return c;
}

TEST(shell_Menus, KeyItemsCarryTheKeyTheirCaptionNames) {
  for (const KeyCase& k : KeyItems()) {
    const MenuItemDef* d = FindMenuItem(k.item, k.index);
    // ASSERT rather than EXPECT, since d is dereferenced below; the first item not found ends the
    // whole test.
    ASSERT_NE(d, nullptr) << k.item << "(" << k.index << ")";
    EXPECT_EQ(d->action.kind, k.kind) << k.item << "(" << k.index << ")";
    // An item without an action has no key to compare, so the separator is checked for its kind
    // only.
    if (k.kind == ActionKind::kNone) continue;
    EXPECT_EQ(d->action.code, k.code) << k.item << "(" << k.index << ")";
    EXPECT_EQ(d->action.shift, k.shift) << k.item << "(" << k.index << ")";
  }
}

TEST(shell_Menus, CaptionsAndFirstStatesAsDesigned) {
  struct Case {
    const char* item;
    int index;
    const char* caption;
    bool checked, enabled, visible;
  };
  // In a caption a single ampersand marks the access key and a doubled one shows as a plain
  // ampersand; a lone hyphen is a separator.
  const Case cases[] = {
      {"showmark", -1, "Hide Ma&rking", false, true, true},
      {"show3d", -1, "Show &3D", false, true, true},
      {"showim", -1, "Hide &Images", false, true, true},
      {"debgg", -1, "Show-&Debgg", false, true, true},
      {"pry", -1, "Show-&Labels", false, true, true},
      {"pry3", -1, "Hide-&All", true, true, true},
      {"newwd", -1, "&New-3D-Graph", true, true, true},
      {"plnu1", 0, "Plan-&1", true, true, true},
      {"plnu1", 1, "Plan-&2", false, true, true},
      {"split1", 7, "&Original", false, false, true},
      {"vids", -1, "&Video Size", false, true, false},
      {"d3set", -1, "3D-Settin&gs", false, false, false},
      {"black5", -1, "&Black && White Only", false, true, true},
      {"reportt", 0, "&0.  Polish Report", false, true, true},
      {"reportt", 2, "-", false, true, true},
      {"reportt", 23, "&23.dos5.bat", false, true, true},
      {"stand", 12, "&Extra-4--\"IDEAL\"", false, true, true},
      {"exit1", -1, "E&xit", false, true, true},
  };
  for (const Case& c : cases) {
    const MenuItemDef* d = FindMenuItem(c.item, c.index);
    ASSERT_NE(d, nullptr) << c.item;
    EXPECT_EQ(d->caption, c.caption) << c.item;
    EXPECT_EQ(d->checked, c.checked) << c.item;
    EXPECT_EQ(d->enabled, c.enabled) << c.item;
    EXPECT_EQ(d->visible, c.visible) << c.item;
  }
}

TEST(shell_Menus, EveryItemHasAParentBeforeItAndNoNameTwice) {
  // Holds the name of each item passed so far, whether or not it has children.
  std::set<std::string> parents;
  std::set<std::pair<std::string, int>> seen;
  for (const MenuItemDef& d : MainMenuTable()) {
    // Top-level items have no parent to look up.
    if (!d.parent.empty()) {
      EXPECT_TRUE(parents.count(d.parent)) << d.name;
    }
    // Items of one array share a name, so the pair of name and index must be unique, not the name
    // alone.
    EXPECT_TRUE(seen.insert({d.name, d.index}).second) << d.name << "(" << d.index << ")";
    // Added after the parent check, so an item that names itself as its parent fails unless an
    // earlier item has that name.
    parents.insert(d.name);
  }
  // The loop above would pass on an empty table; this lower bound catches one that has lost most
  // of its items.
  EXPECT_GT(MainMenuTable().size(), 150u);
}

TEST(shell_Menus, WindowTogglesPlaceFromTheMainWindowsSize) {
  // Main window 9000 x 6000 twips, its top at 450.
  struct Case {
    const char* window;
    int left, top;
  };
  // Beside the main window, left is 9000 + 150 = 9150; below it, top is 6000 + 150 = 6150, which
  // does not include the main window's own top of 450. Only main11 takes that top as it is.
  const Case cases[] = {{"main11", 9150, 450}, {"main12", 9150, 4600}, {"main13", 4850, 6150},
                        {"Main15", 0, 6150},   {"main14", 0, 6150},    {"labo", 9150, 4600},
                        {"mark11", 9150, 4600}, {"frmMarkPanel", 9150, 4600}};
  for (const Case& c : cases) {
    // The arguments are width, height and top. The main window's left is not passed, so the places
    // do not depend on it.
    const TogglePlace p = ToggleWindowPlace(c.window, 9000, 6000, 450);
    EXPECT_EQ(p.left, c.left) << c.window;
    EXPECT_EQ(p.top, c.top) << c.window;
  }
}

}  // namespace
}  // namespace dorva::shell::menus
