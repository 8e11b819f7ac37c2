/*
 * Turns typed names and settings into the paths the record code works with. Names that come from
 * typing pass BareNameProblem before they are joined to a folder, and the joined text then goes
 * through the path layer, whose errors are handed back to the caller. ProgramFile and
 * CheckedStoneDirectory return a fallback instead of an error.
 */
#include "records/stone_paths.h"

#include "platform/runtime/vb_text.h"

namespace dorva::records {

namespace fs = std::filesystem;

namespace {
constexpr int kBadFileName = 52;
}

// "." and ".." are compared as whole names, so "a..b" passes. An empty name passes too;
// ResolveStoneFolder tests for that itself.
std::optional<std::string> BareNameProblem(std::string_view name) {
  if (name == "." || name == "..") {
    std::string why(name);
    why += " names a folder, not a file";
    return why;
  }
  for (char c : name) {
    // Without the cast, bytes from 0x80 up could be negative as char and be refused as control
    // characters.
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\') return "a file name may not hold \"/\" or \"\\\"";
    if (c == ':') return "a file name may not hold a drive \":\"";
    if (u < 0x20 || u == 0x7F) return "a file name may not hold control characters";
  }
  return std::nullopt;
}

Result<StonePaths> ResolveStonePaths(const SharedState& s, const PathLayer& paths) {
  StonePaths out;
  out.name = vb::Trim(s.records.DataFileName);
  if (auto problem = BareNameProblem(out.name))
    return Error{kBadFileName, "Bad file name \"" + out.name + "\": " + *problem};
  // The prefix is joined to the name without a separator, so it must end with its own: "d:\lan\"
  // and "a" give "d:\lan\a.dpf".
  const std::string folder =
      s.shell.settings.UseDataFolder != 0 ? vb::Trim(s.shell.settings.LanFolderPrefix) : std::string(".\\");
  auto dpf = paths.Resolve(folder + out.name + ".dpf");
  if (!dpf) return dpf.error();
  // ".mdb" and ".MDB" are one file: the path layer finds it in either spelling.
  auto mdb = paths.Resolve(folder + out.name + ".mdb");
  if (!mdb) return mdb.error();
  auto backup_dpf = paths.Resolve("c:\\fox\\" + out.name + ".dpf");
  if (!backup_dpf) return backup_dpf.error();
  auto backup_mdb = paths.Resolve("c:\\fox\\" + out.name + ".MDB");
  if (!backup_mdb) return backup_mdb.error();
  out.dpf = *dpf;
  out.mdb = *mdb;
  out.backup_dpf = *backup_dpf;
  out.backup_mdb = *backup_mdb;
  // The suffix is added to the whole name, as in "a.dpf.lock", so stations that share a stone file
  // share its lock.
  out.lock = out.dpf;
  out.lock += ".lock";
  return out;
}

Result<fs::path> ResolveStoneFolder(const PathLayer& paths, std::string_view file_name, std::string_view kapan,
                                    std::string_view packet, std::string_view serial) {
  const std::string name = vb::Trim(file_name) + vb::Trim(kapan) + vb::Trim(packet) + vb::Trim(serial);
  if (name.empty()) return Error{kBadFileName, "Bad folder name: the stone has no name"};
  // The check runs on the joined name, since parts that pass alone can fail together: "." and "."
  // make "..".
  if (auto problem = BareNameProblem(name)) return Error{kBadFileName, "Bad folder name \"" + name + "\": " + *problem};
  return paths.Resolve("c:\\data\\" + name);
}

fs::path ProgramFile(const PathLayer& paths, std::string_view name) {
  auto p = paths.Resolve(PathLayer::AppPath() + "\\" + std::string(name));
  return p ? *p : paths.station() / std::string(name);
}

std::string CheckedStoneDirectory(const SharedState& s, const PathLayer& paths) {
  const std::string dir = vb::Trim(s.records.StoneDirectory);
  if (dir.empty()) return ".";
  auto p = paths.Untrusted(dir);
  // The error code form does not throw; a folder that cannot be examined counts as missing. The
  // result is the trimmed text, not the resolved path.
  std::error_code ec;
  if (!p || !fs::is_directory(*p, ec)) return ".";
  return dir;
}

}  // namespace dorva::records
