#pragma once
// What the records room offers the shell: the stone file, the stone record
// buffers, the Entry window's commands and fields, the calculator exchange
// and the save options. LeastStoneServices stands in until the room's own
// is wired: it does what callers rely on where that is plain (the record
// count of the stone file, EntryEditing cleared by reading the fields) and
// notes every call.
#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/result.h"

namespace dorva::records {

class StoneServices {
 public:
  virtual ~StoneServices() = default;

  virtual void OpenStoneFile() = 0;
  virtual void ReadEntryFields() = 0;
  virtual void BeginEntryEdit(int field) = 0;
  // Entry window buttons: 0 save, 1 and 2 print, 3 find, 4 previous, 5 next,
  // 6 main window, 7 "Out", 8 go to the record number.
  virtual void EntryCommand(int button) = 0;
  // Entry window fields Text1(6) (record number) and Text1(7) (file name).
  virtual void ShowEntryRecordNumber(int32_t number) = 0;
  virtual void ShowEntryFileName(const std::string& name) = 0;
  virtual void GotoRecord() = 0;
  virtual void LoadPreviousRecord() = 0;
  virtual void LoadNextRecord() = 0;
  virtual void FindStoneRecord() = 0;
  virtual void MenuSaveStone() = 0;
  virtual void MenuLoadRecord() = 0;
  virtual void MenuNextRecord() = 0;
  virtual void MenuGotoRecord() = 0;
  virtual void SaveStone() = 0;
  virtual void SaveAndPrintLabel() = 0;
  virtual void SaveFancyReportRecord() = 0;
  virtual void SaveOptionCommand(int option) = 0;
  virtual void SendToOracle() = 0;
  virtual void BuildStoneRecord() = 0;
  virtual void UnpackStoneRecord() = 0;
  // "dorva.tmp" rewritten with StoneRecordOut as it stands.
  virtual Status WriteTransferFile() = 0;
  // The outside calculator: its window DDiamc, the export and the import.
  virtual void ShowCalculator() = 0;
  virtual void UnloadCalculator() = 0;
  virtual void ExportToCalculator() = 0;
  virtual void ImportFromCalculator() = 0;
};

class LeastStoneServices : public StoneServices {
 public:
  LeastStoneServices(SharedState& state, const PathLayer& paths) : s_(state), paths_(paths) {}

  // RecordCount = the stone file's whole records; no file, no records. The
  // stone file is not made here.
  void OpenStoneFile() override;
  void ReadEntryFields() override;
  void BeginEntryEdit(int field) override;
  void EntryCommand(int button) override { Note("EntryCommand " + std::to_string(button)); }
  void ShowEntryRecordNumber(int32_t number) override { entry_record_number_ = number; }
  void ShowEntryFileName(const std::string& name) override { entry_file_name_ = name; }
  void GotoRecord() override { Note("GotoRecord"); }
  void LoadPreviousRecord() override { Note("LoadPreviousRecord"); }
  void LoadNextRecord() override { Note("LoadNextRecord"); }
  void FindStoneRecord() override { Note("FindStoneRecord"); }
  void MenuSaveStone() override { Note("MenuSaveStone"); }
  void MenuLoadRecord() override { Note("MenuLoadRecord"); }
  void MenuNextRecord() override { Note("MenuNextRecord"); }
  void MenuGotoRecord() override { Note("MenuGotoRecord"); }
  void SaveStone() override { Note("SaveStone"); }
  void SaveAndPrintLabel() override { Note("SaveAndPrintLabel"); }
  void SaveFancyReportRecord() override { Note("SaveFancyReportRecord"); }
  void SaveOptionCommand(int option) override { Note("SaveOptionCommand " + std::to_string(option)); }
  void SendToOracle() override { Note("SendToOracle"); }
  void BuildStoneRecord() override { Note("BuildStoneRecord"); }
  void UnpackStoneRecord() override { Note("UnpackStoneRecord"); }
  Status WriteTransferFile() override {
    Note("WriteTransferFile");
    return Success();
  }
  void ShowCalculator() override { Note("ShowCalculator"); }
  void UnloadCalculator() override { Note("UnloadCalculator"); }
  void ExportToCalculator() override { Note("ExportToCalculator"); }
  void ImportFromCalculator() override { Note("ImportFromCalculator"); }

  int32_t entry_record_number() const { return entry_record_number_; }
  const std::string& entry_file_name() const { return entry_file_name_; }
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void Note(std::string what) { calls_.push_back(std::move(what)); }
  SharedState& s_;
  const PathLayer& paths_;
  int32_t entry_record_number_ = 0;
  std::string entry_file_name_;
  std::vector<std::string> calls_;
};

}  // namespace dorva::records
