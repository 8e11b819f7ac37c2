// The Labs window on a started station: saving and loading table families,
// lab names that are refused, a lab file that overwrites the program's
// whatever its case, the lock, and the folder list.
#include "shell/labs/ui/labo.h"

#include <gtest/gtest.h>

#include "shell/labs/lab_sets.h"
#include "shell/ui/station_fixture.h"
#include "support/screenshot.h"

namespace dorva::shell::test {
namespace {

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // Directory iteration has no set order, so the names are sorted to make lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// Holds paths relative to root, folders included. Two equal trees mean that nothing was created,
// removed or renamed; contents are not compared.
std::vector<std::string> Tree(const fs::path& root) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(root)) names.push_back(fs::relative(e.path(), root).string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // Binary mode keeps line ends as stored. A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class LabsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(st.Start());
    // Opens the lock for the tests; the one on locked settings takes this back.
    st.s().shell.PasswordMatched = 1;
    st.windows().SetVisible("labo", true);
    w = dynamic_cast<Labo*>(st.ws->forms().Find("labo"));
    // A fatal failure in SetUp skips the test body, so the tests may use w without checking it.
    ASSERT_NE(w, nullptr);
  }
  std::size_t Told() const { return st.op.shown().size(); }
  std::string LastTold() const { return st.op.shown().empty() ? "" : st.op.shown().back().text; }

  Station st;
  // Borrowed from the station's forms and no longer valid once "labo" is unloaded.
  Labo* w = nullptr;
};

TEST_F(LabsWindow, SaveCopiesTheChosenFamiliesByteForByte) {
  // Option number and the files it must save. Option 0 takes every family: 10 + 20 + 10 + 10 = 50.
  const std::pair<int, std::size_t> options[] = {{0, 50}, {1, 10}, {2, 20}, {3, 10}, {4, 10}};
  for (const auto& [option, count] : options) {
    const std::string lab = "lab" + std::to_string(option);
    w->Text1->SetText(lab);
    w->Option1[static_cast<std::size_t>(option)]->SetValue(true);
    w->Command1[1]->Click();
    EXPECT_EQ(LastTold(), "Successful Saving") << option;
    // Each option saves into a lab folder of its own, so the count is not raised by files from an
    // earlier option.
    const std::vector<std::string> saved = Names(st.File(lab));
    EXPECT_EQ(saved.size(), count) << option;
    for (const std::string& f : saved) EXPECT_EQ(Bytes(st.File(lab) / f), Bytes(st.File(f))) << f;
  }
  EXPECT_TRUE(fs::exists(st.File("lab3") / "crit_T"));  // the program's spelling
  EXPECT_FALSE(fs::exists(st.File("lab0") / "clas_l"));
  EXPECT_TRUE(fs::exists(st.File("lab2") / "mxmn1"));
  EXPECT_TRUE(::dorva::test::Screenshot(*w, "shell_labs_window"));
}

TEST_F(LabsWindow, NamesThatAreNotOnePlainFolderTouchNothing) {
  // Taken from the parent folder, so that a name such as ".." which led out of the station folder
  // would show as well.
  const auto before = Tree(st.folder.parent_path());
  const char* names[] = {"..", ".", "a/b", "a\\b", "c:x", "/tmp/x", " ", "", "x\ty"};
  for (const char* name : names) {
    // Button 0 loads and button 1 saves; both have to refuse the name.
    for (int button : {0, 1}) {
      const std::size_t told = Told();
      w->Text1->SetText(name);
      w->Command1[static_cast<std::size_t>(button)]->Click();
      // Exactly one new message per click. Without this count, the refusal left by the previous
      // name could satisfy the text check below.
      ASSERT_EQ(Told(), told + 1) << name;
      EXPECT_NE(LastTold().find("one plain folder name"), std::string::npos) << name;
    }
  }
  EXPECT_EQ(Tree(st.folder.parent_path()), before);
}

// A lab's "crit_t." is the program's "crit_T": it overwrites it, no twin is
// made; the lab's missing files are listed and "Successful" is not said.
TEST_F(LabsWindow, LoadOverwritesWhateverTheCaseAndListsWhatFailed) {
  // The folder is "Lab1" while "lab1" is typed, so the folder too must be found whatever its case.
  fs::create_directories(st.File("Lab1"));
  { std::ofstream(st.File("Lab1") / "crit_t.", std::ios::binary) << "LAB TABLE"; }
  w->Text1->SetText("lab1");
  w->Option1[3]->SetValue(true);
  w->Command1[0]->Click();
  EXPECT_EQ(Bytes(st.File("crit_T")), "LAB TABLE");
  // Tells the twin apart from "crit_T" only where file names are case sensitive.
  EXPECT_FALSE(fs::exists(st.File("crit_t")));
  EXPECT_FALSE(fs::exists(st.File("crit_t.")));
  EXPECT_EQ(LastTold().find("Successful"), std::string::npos);
  for (const char* missing : {"crit:", "crit_m:", "crit_w:"}) EXPECT_NE(LastTold().find(missing), std::string::npos) << missing;
  // The file that was copied must not be listed among the missing ones.
  EXPECT_EQ(LastTold().find("crit_t:"), std::string::npos);

  // The whole set back: every copy made, "Successful Loading ".
  w->Text1->SetText("full");
  w->Option1[0]->SetValue(true);
  // Saving first creates the folder "full" with the whole set, so the load that follows has
  // nothing missing to report.
  w->Command1[1]->Click();
  w->Command1[0]->Click();
  EXPECT_EQ(LastTold(), "Successful Loading ");

  w->Text1->SetText("nolab");
  w->Command1[0]->Click();
  EXPECT_EQ(LastTold(), kNoLabFolder);
  EXPECT_EQ(st.op.shown().back().title, "No Directory");
}

TEST_F(LabsWindow, LockedSettingsLoadAndSaveNothing) {
  st.s().shell.PasswordMatched = 0;
  // Both flags are set to 0 for the locked state, since the fixture has already set the other one.
  st.s().shell.StartupUnlock = 0;
  const auto before = Tree(st.folder);
  w->Text1->SetText("locked");
  for (int button : {0, 1}) {
    w->Command1[static_cast<std::size_t>(button)]->Click();
    EXPECT_EQ(LastTold(), kLabsLocked);
  }
  // A save that went through would have added a folder "locked" here.
  EXPECT_EQ(Tree(st.folder), before);
}

TEST_F(LabsWindow, FolderListNamesTheCurrentLab) {
  fs::create_directories(st.File("GIA set"));
  { std::ofstream(st.File("notafolder"), std::ios::binary) << "x"; }
  // The window was opened in SetUp, before this folder existed, so its list has to be filled
  // again.
  w->FillFolders();
  int at = -1;
  for (int i = 0; i < w->Dir1->ListCount(); ++i) {
    EXPECT_NE(w->Dir1->List(i), "notafolder");
    if (w->Dir1->List(i) == "GIA set") at = i;
  }
  // Stays -1 when the folder is not listed; the test then stops before selecting a line that is
  // not there.
  ASSERT_GE(at, 0);
  // Selecting the line is the only action: the text box, the caption and the shared CurrentLab
  // must all follow from it.
  w->Dir1->SetListIndex(at);
  EXPECT_EQ(w->Text1->Text(), "GIA set");
  EXPECT_EQ(w->Caption(), "GIA set");
  EXPECT_EQ(st.s().shell.CurrentLab, "GIA set");
  st.windows().SetVisible("main14", true);
  st.windows().RefreshToolBar();
  EXPECT_EQ(st.windows().Caption("main14"), "ToolBar Window - Current Lab := GIA set");
  st.windows().Unload("labo");
  // The chosen lab lives in the shared state, so it outlasts the window.
  EXPECT_EQ(st.s().shell.CurrentLab, "GIA set");
  EXPECT_FALSE(st.windows().MenuChecked("labwin"));
}

}  // namespace
}  // namespace dorva::shell::test
