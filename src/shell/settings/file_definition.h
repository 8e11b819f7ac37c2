#pragma once
// The file definition "comp.cfg" (window filldef, caption " File-Defination"):
// record 1 holds five 8-character ANSI texts, the data file name, company,
// operator, planning-library prefix and stone folder.
#include <string>

#include "shell/settings/settings_editor.h"

namespace dorva::settings {

inline constexpr int kStoneRecordLength = 1608;

class FileDefinitionEditor : public SettingsEditor {
 public:
  explicit FileDefinitionEditor(SettingsContext& ctx);
  static const EditorLayout& Layout();
  // Texts 3 and 4 are out of sight and never typed.
  bool BoxEditable(int i) const override { return i < 3 && SettingsEditor::BoxEditable(i); }
  bool BoxVisible(int i) const override { return i < 3; }
  // Its compaction only ever reopened the file: nothing to rewrite.
  void Compact() override {}
  std::optional<std::string> ImplausibleRecord(const vb::Bytes& record) const override;

  // The data files of the definition: every file closed, the stone file
  // (LanFolderPrefix + DataFileName + ".dpf") opened for random access,
  // the planning library (LanFolderPrefix + LibraryPrefix + ShapeType +
  // ".dpf") opened to be read when it exists, WeightAdjust of the cut.
  struct DataFiles {
    int stone_file_no = 0;
    int library_file_no = 0;
  };
  DataFiles OpenDataFiles();

 protected:
  std::string BuildFileName() override { return "comp.cfg"; }
  // The five texts into the values, then record 1 written through a new
  // open of "comp.cfg" (no prompt), always.
  void ApplyOnUnload() override;
  void AfterClose() override { ctx_.services.ShowEntryFileName(ctx_.state.records.DataFileName); }
};

}  // namespace dorva::settings
