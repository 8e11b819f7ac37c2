#pragma once
// Where the stone file, its database, their backup copies, the stone folder
// and the transfer file lie. Every name goes through the path layer; the
// data file name and the stone folder's parts come from typing and the
// file definition, so they must be single bare names.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/result.h"

namespace dorva::records {

// Why a typed name is not a bare file name (a separator, a drive colon, a
// control character, "." or ".."), or nullopt when it is one.
std::optional<std::string> BareNameProblem(std::string_view name);

struct StonePaths {
  std::filesystem::path dpf;         // the stone file
  std::filesystem::path mdb;         // its database beside it
  std::filesystem::path backup_dpf;  // "c:\fox\" copies
  std::filesystem::path backup_mdb;
  std::filesystem::path lock;        // held while a save scans and writes
  std::string name;                  // trimmed DataFileName
};

// The paths for the current DataFileName, LanFolderPrefix and UseDataFolder.
// Fails with a text for the operator when the name is not a bare name.
Result<StonePaths> ResolveStonePaths(const SharedState& s, const PathLayer& paths);

// "c:\data\" + the trimmed Entry texts of file name, Kapan, packet and
// serial run together; fails when that is not one bare name.
Result<std::filesystem::path> ResolveStoneFolder(const PathLayer& paths, std::string_view file_name,
                                                 std::string_view kapan, std::string_view packet,
                                                 std::string_view serial);

// "dorva.tmp", "dorva.mdb" and "DBF.MDB" in the program folder.
std::filesystem::path ProgramFile(const PathLayer& paths, std::string_view name);

// StoneDirectory trimmed, or "." when it names no existing folder.
std::string CheckedStoneDirectory(const SharedState& s, const PathLayer& paths);

}  // namespace dorva::records
