#pragma once
// The records room behind the shell's StoneServices seam: every call runs
// the room's own operation in one context. The Entry window, when it is
// there, is handed in for the editing start; without it the fields live in
// the context's plain EntryView.
#include <functional>

#include "records/records_services.h"
#include "records/stone_services.h"

namespace dorva::records {

class RoomStoneServices : public StoneServices {
 public:
  explicit RoomStoneServices(RecordsContext& ctx) : ctx_(ctx) {}

  // The Entry window's BeginEntryEdit (focus and enabling need the window).
  void SetBeginEntryEdit(std::function<void(int)> begin) { begin_edit_ = std::move(begin); }

  void OpenStoneFile() override;
  void ReadEntryFields() override;
  void BeginEntryEdit(int field) override;
  void EntryCommand(int button) override;
  void ShowEntryRecordNumber(int32_t number) override;
  void ShowEntryFileName(const std::string& name) override;
  void GotoRecord() override;
  void LoadPreviousRecord() override;
  void LoadNextRecord() override;
  void FindStoneRecord() override;
  void MenuSaveStone() override;
  void MenuLoadRecord() override;
  void MenuNextRecord() override;
  void MenuGotoRecord() override;
  void SaveStone() override;
  void SaveAndPrintLabel() override;
  void SaveFancyReportRecord() override;
  void SaveOptionCommand(int option) override;
  void SendToOracle() override;
  void BuildStoneRecord() override;
  void UnpackStoneRecord() override;
  Status WriteTransferFile() override;
  void ShowCalculator() override;
  void UnloadCalculator() override;
  void ExportToCalculator() override;
  void ImportFromCalculator() override;

 private:
  RecordsContext& ctx_;
  std::function<void(int)> begin_edit_;
};

}  // namespace dorva::records
