/*
 * Keeps the five names that say which data files the shell works on, and opens those files.
 * ApplyOnUnload cuts the record into RecordsState and writes it back to "comp.cfg". OpenDataFiles
 * then builds the stone file and library names from RecordsState, the LAN prefix and the current
 * plan's shape, so the names must be in place before it is called.
 */
#include "shell/settings/file_definition.h"

#include <filesystem>
#include <system_error>

#include "platform/runtime/vb_text.h"
#include "shell/settings/file_open.h"
#include "shell/settings/shape_tables.h"

namespace dorva::settings {

const EditorLayout& FileDefinitionEditor::Layout() {
  static const EditorLayout layout{"filldef", " File-Defination", RecordKind::kText, 80, 40, 40, 5, 0};
  return layout;
}

FileDefinitionEditor::FileDefinitionEditor(SettingsContext& ctx) : SettingsEditor(ctx, Layout()) {}

std::optional<std::string> FileDefinitionEditor::ImplausibleRecord(const vb::Bytes& record) const {
  // The base class's reason takes precedence; the name is looked at only when that check passes.
  if (std::optional<std::string> why = SettingsEditor::ImplausibleRecord(record)) return why;
  // Without the stone file's name every save would go to ".dpf".
  if (vb::Trim(std::string(record.begin(), record.begin() + std::min<std::size_t>(record.size(), 8))).empty())
    return std::string("names no stone file");
  return std::nullopt;
}

void FileDefinitionEditor::ApplyOnUnload() {
  BoxesIntoBuffer();
  const vb::Bytes& b = buffer();
  // Text i fills bytes 8i to 8i + 7, so the stone folder, text 4, is bytes 32 to 39. Trailing
  // blanks are padding and are cut off.
  auto text = [&](int i) { return vb::RTrim(std::string(b.begin() + i * 8, b.begin() + (i + 1) * 8)); };
  RecordsState& r = ctx_.state.records;
  r.DataFileName = text(0);
  r.CompanyName = text(1);
  r.OperatorName = text(2);
  r.LibraryPrefix = text(3);
  r.StoneDirectory = text(4);
  // The new names are in force by now; just the writing is skipped.
  if (holding_file()) return;

  const std::int16_t again = OpenFileWithPrompts(ctx_.op, ctx_.paths, ctx_.files, "comp.cfg", 4, 80, false);
  // OpenFileWithPrompts has told the operator about the failure, so nothing more is said here.
  if (again == 0) return;
  if (Status s = WriteSettingsRecord(ctx_, again, 1, b); !s) ReportFailure(s.error(), true);
}

FileDefinitionEditor::DataFiles FileDefinitionEditor::OpenDataFiles() {
  SharedState& s = ctx_.state;
  RecordsState& r = s.records;
  DataFiles out;
  // This invalidates file numbers handed out earlier. A failed close is told, and the opening
  // still goes on.
  if (Status closed = ctx_.files.CloseAll(); !closed) ReportFileError(ctx_.op, closed.error(), "", true);

  std::error_code ec;
  std::optional<std::filesystem::path> folder = ctx_.paths.Find(vb::Trim(r.StoneDirectory));
  // An empty, unknown or non-folder entry becomes the current folder, ".".
  if (vb::Trim(r.StoneDirectory).empty() || !folder || !std::filesystem::is_directory(*folder, ec))
    r.StoneDirectory.assign(1, '.');  // assign, not = "": GCC 12 warns falsely (-Wrestrict)

  // Main settings without a LAN folder give four blanks, which trim to no prefix at all.
  const std::string prefix = vb::Trim(s.shell.settings.LanFolderPrefix);
  // Returns 0 when the file is not open, after telling why, so callers test for 0 and need no
  // message of their own.
  auto open = [&](const std::string& name, int length) -> int {
    Result<std::filesystem::path> path = ctx_.paths.Untrusted(name);
    if (!path) {
      ReportFileError(ctx_.op, path.error(), name, false);
      return 0;
    }
    Result<int> number = ctx_.files.FreeFile();
    // A failure to get a number is turned into a Status, so one branch reports both kinds of
    // error.
    Status opened = number ? ctx_.files.Open(*number, *path, vb::OpenMode::Random, length) : Status(number.error());
    if (!opened) {
      ReportFileError(ctx_.op, opened.error(), name, false);
      return 0;
    }
    return *number;
  };

  out.stone_file_no = open(prefix + vb::Trim(r.DataFileName) + ".dpf", kStoneRecordLength);
  // The position goes back to record 1 only when the stone file did open.
  if (out.stone_file_no != 0) r.CurrentRecord = 1;

  const int16_t cur = s.CurrentPlan >= 0 && s.CurrentPlan < PlanRecord::kSlots ? s.CurrentPlan : 0;
  const int shape = s.plan.ShapeType[static_cast<std::size_t>(cur)];
  // A library prefix of LIB and shape 3 give "LIB3.dpf".
  const std::string library = prefix + vb::Trim(r.LibraryPrefix) + vb::CStr(shape) + ".dpf";
  // Only read: a library that is not there is not made.
  if (std::optional<std::filesystem::path> found = ctx_.paths.Find(library)) {
    out.library_file_no = open(library, kStoneRecordLength);
    if (out.library_file_no != 0) {
      r.LibraryFileNo = static_cast<int16_t>(out.library_file_no);
      // The length is in bytes, not in records.
      if (Result<vb::RecordFile*> f = ctx_.files.Random(out.library_file_no))
        r.LibraryFileLength = static_cast<int32_t>((*f)->ByteLength());
    }
  }
  // Depends on the cut alone, so it is set whether or not the files opened.
  s.planning.WeightAdjust = WeightAdjustOf(s.planning.WeightAdjustTable, shape);
  return out;
}

}  // namespace dorva::settings
