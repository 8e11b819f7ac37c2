// The settings windows and the Entry window in a running station: the
// Settings menu opens the real windows behind the lock, main12 is the
// records room's window and the shell's writes reach its controls.
#include <gtest/gtest.h>

#include <string>

#include "records/ui/main12.h"
#include "shell/menus/menu_actions.h"
#include "shell/settings/ui/settings_form.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {
namespace {

Main1& MainWindow(Station& st) { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }

TEST(shell_SettingsMenu, ItemsOpenTheSettingsWindowsOnlyWhileUnlocked) {
  struct Case {
    const char* item;
    const char* window;
    const char* caption;
    bool locked_opens;    // the password window is the way to unlock
    bool asks_on_close;   // the diameter calibration asks before it calibrates
  };
  const Case cases[] = {{"clppr", "CLRS", " Color-Selections & Main Setting File", false, false},
                        {"diacl", "txtnm", "Cal", false, true},
                        {"pewrd", "passw", "Password", true, false}};
  for (bool unlocked : {false, true}) {
    Station st;
    ASSERT_TRUE(st.Start());
    st.s().shell.PasswordMatched = unlocked;
    menus::ApplyDisplayScheme(st.ctx());
    ui::Forms& forms = st.ws->forms();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.item) + (unlocked ? " unlocked" : " locked"));
      const bool opens = unlocked || c.locked_opens;
      ui::Menu* menu = MainWindow(st).Item(c.item, -1);
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(menu->Enabled(), opens);
      // A locked item is greyed out; only an enabled one can be chosen.
      if (menu->Enabled()) menu->Click();
      EXPECT_EQ(st.windows().Visible(c.window), opens);
      if (opens) {
        EXPECT_EQ(st.windows().Caption(c.window), c.caption);
        if (c.asks_on_close) st.op.Expect(Answer::No);
        EXPECT_TRUE(forms.Unload(c.window));
      }
    }
    EXPECT_TRUE(st.failures.empty()) << (st.failures.empty() ? "" : st.failures[0]);
  }
}

TEST(shell_SettingsMenu, ClrsOpensAsTheRecordWindowWithItsBoxes) {
  Station st;
  ASSERT_TRUE(st.Start());
  st.s().shell.PasswordMatched = true;
  menus::ApplyDisplayScheme(st.ctx());
  MainWindow(st).Item("clppr", -1)->Click();
  auto* clrs = dynamic_cast<settings::SettingsForm*>(st.ws->forms().Find("CLRS"));
  ASSERT_NE(clrs, nullptr);
  EXPECT_FALSE(clrs->FieldBoxes(5).Locked());
  EXPECT_EQ(clrs->FieldBoxes(5).Text(), "12");  // the template's weight colour
  EXPECT_TRUE(st.ws->forms().Unload("CLRS"));
  EXPECT_TRUE(st.ws->settings().shows_not_made().empty());
}

TEST(shell_EntryWindow, Main12IsTheRecordsEntryWindowAndTheShellReachesIt) {
  Station st;
  ASSERT_TRUE(st.Start());
  auto* entry = dynamic_cast<records::Main12*>(st.ws->forms().Find("main12"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Caption(), "Entry Window");

  // The seam's calls land in the window's boxes.
  st.ctx().records().ShowEntryFileName("stones");
  st.ctx().records().ShowEntryRecordNumber(7);
  EXPECT_EQ(entry->Text1(7).Text(), "stones");
  EXPECT_EQ(entry->Text1(6).Text(), "7");

  // Labels the dispatchers and the refresh write, by their legacy names.
  st.windows().SetLabelCaption("main12", "Label13", 3, "Planning Mode");
  EXPECT_EQ(entry->label13(3).Caption(), "Planning Mode");
  ProportionDisplay d;
  d.main12_llb1_2.Text = "62.50 %";
  st.windows().ApplyDisplay(d);
  EXPECT_EQ(entry->llb1(2).Caption(), "62.50 %");

  // Closing it unchecks its Window-menu item.
  st.windows().SetMenuChecked("entwin", -1, true);
  EXPECT_TRUE(st.ws->forms().Unload("main12"));
  EXPECT_FALSE(st.windows().MenuChecked("entwin", -1));
  EXPECT_TRUE(st.failures.empty()) << (st.failures.empty() ? "" : st.failures[0]);
}

TEST(shell_EntryWindow, TheDataMenuSavesWhatTheEntryWindowHolds) {
  Station st;
  ASSERT_TRUE(st.Start());
  auto& entry = dynamic_cast<records::Main12&>(*st.ws->forms().Find("main12"));
  entry.Text1(7).SetText("stones");
  entry.Text1(0).SetText("KP7");
  entry.Text1(1).SetText("PK3");
  st.op.Expect(Answer::Yes);  // "Save ?"
  MainWindow(st).Item("ssave", -1)->Click();
  EXPECT_TRUE(st.failures.empty()) << (st.failures.empty() ? "" : st.failures[0]);

  fs::path dpf;
  for (const auto& e : fs::recursive_directory_iterator(st.folder))
    if (e.path().filename() == "stones.dpf") dpf = e.path();
  ASSERT_FALSE(dpf.empty());
  const std::string bytes = ::dorva::test::ReadText(dpf);
  EXPECT_EQ(bytes.size(), 1608u);
  EXPECT_NE(bytes.find("KP7"), std::string::npos);
  EXPECT_NE(bytes.find("PK3"), std::string::npos);
  // The count comes back into the window.
  st.ctx().records().OpenStoneFile();
  EXPECT_EQ(st.s().records.RecordCount, 1);
  EXPECT_EQ(entry.llb1(1).Caption(), "of 1");
}

}  // namespace
}  // namespace dorva::shell::test
