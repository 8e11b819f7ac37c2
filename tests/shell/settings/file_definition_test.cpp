#include "shell/settings/file_definition.h"

#include <gtest/gtest.h>

#include <string>

#include "settings_fixture.h"
#include "shell/settings/settings_windows.h"

namespace dorva::settings::test {
namespace {

// Five fields of 8 characters, blank-padded.
Bytes Texts(std::initializer_list<std::string> fields) {
  std::string all;
  for (std::string f : fields) all += f.append(8 - f.size(), ' ');
  return Bytes(all.begin(), all.end());
}

class SettingsFileDefinition : public SettingsFixture {};

TEST_F(SettingsFileDefinition, TextsAreCutOrPaddedToEightAndApplied) {
  WriteBytes(At("comp.cfg"), Texts({"stones", "ACME", "Ravi", "STD", "data"}));
  FileDefinitionEditor filldef(ctx());
  filldef.Load();
  EXPECT_EQ(filldef.records(), 1);  // 40 bytes: one record of five texts
  EXPECT_EQ(filldef.box(1), "ACME    ");
  EXPECT_TRUE(filldef.BoxEditable(2));
  EXPECT_FALSE(filldef.BoxEditable(3));
  EXPECT_FALSE(filldef.BoxEditable(4));
  EXPECT_FALSE(filldef.LeaveBoxMessage(0));  // no number check on texts
  filldef.SetBox(0, "lot7");
  filldef.SetBox(1, "Brilliant Co");  // 12 characters: the first 8 kept
  filldef.Unload();
  EXPECT_EQ(ReadBytes(At("comp.cfg")), Texts({"lot7", "Brillian", "Ravi", "STD", "data"}));
  EXPECT_EQ(state_.records.DataFileName, "lot7");
  EXPECT_EQ(state_.records.CompanyName, "Brillian");
  EXPECT_EQ(state_.records.OperatorName, "Ravi");
  EXPECT_EQ(state_.records.LibraryPrefix, "STD");
  EXPECT_EQ(state_.records.StoneDirectory, "data");
  EXPECT_EQ(services_.entry_names, std::vector<std::string>{"lot7"});
  EXPECT_EQ(files_.open_count(), 0u);
}

TEST_F(SettingsFileDefinition, MissingFileIsCreatedWithFiveBlankTexts) {
  op_.Expect(Answer::Ok);
  LoadAndUnload(SettingsWindow::filldef, ctx());
  EXPECT_EQ(ReadBytes(At("comp.cfg")), Bytes(40, ' '));
  EXPECT_EQ(state_.records.DataFileName, "");
}

TEST_F(SettingsFileDefinition, OpenDataFilesOpensTheStoneAndLibraryFiles) {
  WriteBytes(At("comp.cfg"), Texts({"stones", "", "", "STD", "nowhere"}));
  WriteBytes(At("STD3.dpf"), Bytes(1608 * 2, ' '));
  state_.plan.ShapeType[0] = 3;
  state_.planning.WeightAdjustTable.Pear = 42;
  FileDefinitionEditor filldef(ctx());
  filldef.Load();
  filldef.Unload();
  filldef.Load();
  FileDefinitionEditor::DataFiles opened = filldef.OpenDataFiles();
  EXPECT_GT(opened.stone_file_no, 0);
  EXPECT_GT(opened.library_file_no, 0);
  EXPECT_TRUE(Exists("stones.dpf"));
  EXPECT_EQ(state_.records.StoneDirectory, ".");  // "nowhere" is no folder
  EXPECT_EQ(state_.records.CurrentRecord, 1);
  EXPECT_EQ(state_.records.LibraryFileNo, opened.library_file_no);
  EXPECT_EQ(state_.records.LibraryFileLength, 1608 * 2);
  EXPECT_EQ(state_.planning.WeightAdjust, 42);
  EXPECT_TRUE(op_.shown().empty());
}

}  // namespace
}  // namespace dorva::settings::test
