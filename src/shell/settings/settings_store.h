#pragma once
// Reading and saving the records of an open settings file. A save never
// writes into the old file: the whole new file is written beside it and
// renamed over it, the old content kept as "<name>.bak". Bytes outside the
// saved record stay as they are, and a record equal to the stored one
// writes nothing at all.
#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/result.h"
#include "shell/settings/settings_context.h"

namespace dorva::settings {

// Record n (from 1) of the file open as #file_no.
Result<vb::RecordRead> ReadSettingsRecord(SettingsContext& ctx, int file_no, std::int64_t n);

struct SaveOptions {
  // Hold an exclusive lock for the write and the rename, so two
  // workstations sharing the table folder never interleave their saves.
  bool lock = false;
};

// Replaces the bytes of record n (from 1) of the file open as #file_no;
// the file is made longer with zeros when the record lies past its end.
Status WriteSettingsRecord(SettingsContext& ctx, int file_no, std::int64_t n, std::span<const std::uint8_t> record,
                           const SaveOptions& options = {});

// Replaces the whole content of the file open as #file_no (compaction,
// record deletion). Unchanged content writes nothing.
Status ReplaceSettingsFile(SettingsContext& ctx, int file_no, std::span<const std::uint8_t> content,
                           const SaveOptions& options = {});

// The whole content of the file open as #file_no, as it is on disk now.
Result<vb::Bytes> ReadSettingsFile(SettingsContext& ctx, int file_no);

// Saves bytes as the file at path by the same rule, for files that are
// not held open (the password file). keep_backup false: no "<name>.bak".
Status SaveFileReplacing(SettingsContext& ctx, const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         bool keep_backup, const SaveOptions& options = {});

}  // namespace dorva::settings
