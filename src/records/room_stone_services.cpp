/*
 * Passes the shell's calls on to the records operations, all working on the one RecordsContext the
 * object refers to, which must therefore outlive it. The calls name the free functions with
 * records:: because the members of the same name would otherwise hide them. Little is decided
 * here: only the start of editing and the unloading of the calculator depend on what has been
 * handed in.
 */
#include "records/room_stone_services.h"

#include "platform/runtime/vb_text.h"
#include "records/calculator.h"
#include "records/entry_commands.h"
#include "records/stone_file_ops.h"
#include "records/stone_record.h"
#include "records/transfer_file.h"

namespace dorva::records {

void RoomStoneServices::OpenStoneFile() { records::OpenStoneFile(ctx_); }

void RoomStoneServices::ReadEntryFields() { records::ReadEntryFields(ctx_.s, ctx_.entry); }

void RoomStoneServices::BeginEntryEdit(int field) {
  // With a callback set, the editing flag is left to that callback. Without one there is nothing
  // to focus, so field goes unused and only the flag is raised.
  if (begin_edit_) {
    begin_edit_(field);
  } else {
    ctx_.s.shell.EntryEditing = true;
  }
}

void RoomStoneServices::EntryCommand(int button) { records::EntryCommand(ctx_, button); }

// Box 6 of the Entry fields holds the record number, and box 7 below the file name.
void RoomStoneServices::ShowEntryRecordNumber(int32_t number) { ctx_.entry.SetText(6, vb::CStr(number)); }

void RoomStoneServices::ShowEntryFileName(const std::string& name) { ctx_.entry.SetText(7, name); }

void RoomStoneServices::GotoRecord() { records::GotoRecord(ctx_); }
void RoomStoneServices::LoadPreviousRecord() { records::LoadPreviousRecord(ctx_); }
void RoomStoneServices::LoadNextRecord() { records::LoadNextRecord(ctx_); }
void RoomStoneServices::FindStoneRecord() { records::FindStoneRecord(ctx_); }
void RoomStoneServices::MenuSaveStone() { records::MenuSaveStone(ctx_); }
void RoomStoneServices::MenuLoadRecord() { records::MenuLoadRecord(ctx_); }
void RoomStoneServices::MenuNextRecord() { records::MenuNextRecord(ctx_); }
void RoomStoneServices::MenuGotoRecord() { records::MenuGotoRecord(ctx_); }
void RoomStoneServices::SaveStone() { records::SaveStone(ctx_); }
void RoomStoneServices::SaveAndPrintLabel() { records::SaveAndPrintLabel(ctx_); }
void RoomStoneServices::SaveFancyReportRecord() { records::SaveFancyReportRecord(ctx_); }
void RoomStoneServices::SaveOptionCommand(int option) { records::SaveOptionCommand(ctx_, option); }
void RoomStoneServices::SendToOracle() { records::SendToOracle(ctx_); }
void RoomStoneServices::BuildStoneRecord() { records::BuildStoneRecord(ctx_.s, ctx_.services); }
// The one call here that reports back: its Status goes to the caller unchanged.
Status RoomStoneServices::WriteTransferFile() { return records::WriteTransferFile(ctx_); }
void RoomStoneServices::UnpackStoneRecord() { records::UnpackStoneRecord(ctx_.s, ctx_.services, ctx_.entry); }

void RoomStoneServices::ShowCalculator() { records::ShowCalculator(ctx_); }
void RoomStoneServices::UnloadCalculator() {
  // A null calculator means there is no window, and the call does nothing. The pointer in the
  // context is not cleared here.
  if (ctx_.calculator) ctx_.calculator->Unload();
}
void RoomStoneServices::ExportToCalculator() { records::ExportToCalculator(ctx_); }
void RoomStoneServices::ImportFromCalculator() { records::ImportFromCalculator(ctx_); }

}  // namespace dorva::records
