/*
 * Stands in for the stone services by counting the stone file's whole records and keeping the
 * EntryEditing flag, without reading or writing a record.
 */
#include "records/stone_services.h"

#include <filesystem>
#include <system_error>

#include "platform/runtime/vb_text.h"

namespace dorva::records {

namespace {
constexpr std::uintmax_t kStoneRecordBytes = 1608;
}  // namespace

void LeastStoneServices::OpenStoneFile() {
  Note("OpenStoneFile");
  const std::string name =
      vb::Trim(s_.shell.settings.LanFolderPrefix) + vb::Trim(s_.records.DataFileName) + ".dpf";
  // Zeroed first, so a refused path or an unreadable size leaves no old count behind.
  s_.records.RecordCount = 0;
  // The name comes from the file definition: it may not lead out of the station.
  auto path = paths_.Untrusted(name);
  if (!path) return;
  std::error_code ec;
  const auto size = std::filesystem::file_size(*path, ec);
  // Whole-number division drops an incomplete last record: 3300 / 1608 gives 2.
  if (!ec) s_.records.RecordCount = static_cast<int32_t>(size / kStoneRecordBytes);
}

void LeastStoneServices::ReadEntryFields() {
  Note("ReadEntryFields");
  s_.shell.EntryEditing = false;
}

void LeastStoneServices::BeginEntryEdit(int field) {
  Note("BeginEntryEdit " + std::to_string(field));
  s_.shell.EntryEditing = true;
}

}  // namespace dorva::records
