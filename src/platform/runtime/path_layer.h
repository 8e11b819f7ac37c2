#pragma once
// Where the legacy file names land on this machine. The station folder
// stands for drive C: of the old workstation, whose program folder was
// c:\kovtal; both are the station folder itself:
//
//   legacy name                        host path
//   "CLRS", ".\CLRS", "data\6\x"       <current folder>/...  (starts as the station)
//   App.Path = "C:\kovtal"             <station>
//   "c:\kovtal\abc4.txt"               <station>/abc4.txt    (same file as ".\abc4.txt")
//   "c:\" and "\x" (root of drive)     <station>/x           ("\co\clas" -> <station>/co/clas)
//   "c:\windows\pci.dll"               <station>/windows/pci.dll
//   "C:\data\6\", "c:\data\"           <station>/data/6, <station>/data
//   "c:\fox\", "c:\crw\OutFile.txt"    <station>/fox, <station>/crw/OutFile.txt
//   "c:\tuli\QuasolDorva\plane1.osf"   <station>/tuli/QuasolDorva/plane1.osf
//   "/home/.../x" (host path)          as it is (dialog choices; program names only)
//   "d:\x", "\\server\x"               refused: only drive C: is mapped
//
// "\" and "/" both separate components; "." and empty components drop out,
// ".." goes up (never above the drive root), trailing blanks and dots of a
// component are dropped as the old file system did. Each component is
// matched to an existing entry whatever its letter case (the exact spelling
// first, else the first match in byte order); components that do not exist
// keep the spelling asked for.
//
// Names from settings files or typing go through Untrusted, which refuses
// "..", host paths, other drives and network names, so such a name can
// never lead out of the station (or out of the current folder when an
// operator's dialog choice made that the current folder).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/result.h"

namespace dorva {

class PathLayer {
 public:
  explicit PathLayer(std::filesystem::path station);

  const std::filesystem::path& station() const { return station_; }
  // App.Path: the program folder under its legacy name.
  static std::string AppPath() { return "C:\\kovtal"; }

  // The host path for a name written by the program itself. Creates nothing.
  Result<std::filesystem::path> Resolve(std::string_view name) const;
  // The same for a name that came from a setting or from typing; refused
  // with error 64 when it would leave the station.
  Result<std::filesystem::path> Untrusted(std::string_view name) const;
  // A path the operator chose in a file dialog: used as it is.
  static std::filesystem::path FromDialog(std::string_view host_path) { return std::filesystem::path(host_path); }

  // An existing file or folder of that name, whatever its letter case.
  std::optional<std::filesystem::path> Find(std::string_view name) const;
  bool Exists(std::string_view name) const { return Find(name).has_value(); }

  // The current folder: a value of this layer, not the process's.
  std::string CurDir() const;  // "C:\kovtal", "C:\data\6" or a host path
  const std::filesystem::path& current_folder() const { return current_; }
  // Error 76 when the folder does not exist.
  Status ChDir(std::string_view name);
  void ChDirProgramFolder() { current_ = station_; }
  // Makes the last folder of name. Error 75 when it exists, 76 when its
  // parent does not.
  Status MkDir(std::string_view name) const;

 private:
  struct Parsed {
    std::filesystem::path base;
    std::vector<std::string> parts;
  };
  Result<Parsed> Parse(std::string_view name, bool untrusted) const;
  static std::filesystem::path Walk(const Parsed& parsed);
  std::filesystem::path station_;
  std::filesystem::path current_;
};

}  // namespace dorva
