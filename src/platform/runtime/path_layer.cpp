/*
 * Turns legacy file names into host paths in two steps. Parse works on the text alone and yields a
 * base folder with cleaned components; Walk then follows those components on disk to find their
 * actual letter case. Resolve and Untrusted differ only in the flag that makes Parse refuse more
 * kinds of names. Relative names start from current_, which ChDir replaces only after the new
 * folder has been found to exist, and the other operations build on Resolve.
 */
#include "platform/runtime/path_layer.h"

#include <algorithm>
#include <system_error>

#include "platform/runtime/legacy_error.h"

namespace dorva {

namespace fs = std::filesystem;

namespace {

constexpr int kBadFileName = 64;
constexpr int kDeviceUnavailable = 68;
constexpr int kPathFileAccess = 75;

// Only ASCII letters are folded, so other bytes must match exactly and the locale plays no part.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Doubled, leading and trailing separators give empty parts, which Parse drops later.
std::vector<std::string> SplitParts(std::string_view s) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : s) {
    if (IsSeparator(c)) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}

// Relative components of p under root, or nullopt when p is not inside it.
std::optional<std::vector<std::string>> PartsWithin(const fs::path& p, const fs::path& root) {
  // Whole components are compared, so /st/ab does not count as inside /st/a. The comparison is by
  // text and case-sensitive, which is why station_ and current_ are both kept normalized.
  auto pi = p.begin();
  for (auto ri = root.begin(); ri != root.end(); ++ri, ++pi) {
    if (ri->empty()) continue;  // a trailing separator of root
    if (pi == p.end() || *pi != *ri) return std::nullopt;
  }
  std::vector<std::string> parts;
  for (; pi != p.end(); ++pi)
    if (!pi->empty()) parts.push_back(pi->string());
  return parts;
}

Error Refused(std::string_view name, const char* why) {
  return Error{kBadFileName, "Bad file name \"" + std::string(name) + "\": " + why};
}

}  // namespace

PathLayer::PathLayer(fs::path station) {
  std::error_code ec;
  fs::path abs = fs::absolute(station, ec);
  // If no absolute path can be formed, the station is used as it was given.
  station_ = (ec ? station : abs).lexically_normal();
  // No trailing separator, so the station compares equal to itself.
  if (station_.has_relative_path() && station_.filename().empty()) station_ = station_.parent_path();
  current_ = station_;
}

Result<PathLayer::Parsed> PathLayer::Parse(std::string_view name, bool untrusted) const {
  if (name.find('\0') != std::string_view::npos) return Refused("?", "it holds a NUL character");
  Parsed out;
  bool drive_root = false;
  std::string_view rest = name;

  // This must come before the single "/" test, which would otherwise take "//server/x" for a host
  // path.
  if (rest.size() >= 2 && IsSeparator(rest[0]) && IsSeparator(rest[1])) {
    if (untrusted) return Refused(name, "network names are not part of the station");
    return Error{kDeviceUnavailable, "Device unavailable: network names are not mapped into the station"};
  }
  if (!rest.empty() && rest[0] == '/') {
    if (untrusted) return Refused(name, "it is a path of the host outside the station");
    out.base = "/";
    for (std::string& p : SplitParts(rest)) out.parts.push_back(std::move(p));
  } else {
    if (rest.size() >= 2 && rest[1] == ':' &&
        ((rest[0] >= 'a' && rest[0] <= 'z') || (rest[0] >= 'A' && rest[0] <= 'Z'))) {
      if (Lower(rest[0]) != 'c') {
        if (untrusted) return Refused(name, "only drive C: is part of the station");
        return Error{kDeviceUnavailable,
                     "Device unavailable: drive " + std::string(1, rest[0]) + ": is not mapped into the station"};
      }
      // What follows the drive decides the rest: "c:\x" starts at the station, while "c:x" is
      // relative to the current folder.
      rest.remove_prefix(2);
    }
    if (!rest.empty() && IsSeparator(rest[0])) {
      // Remembered because only names from the drive root may lose a leading kovtal component; a
      // relative "kovtal\x" keeps it.
      drive_root = true;
      out.base = station_;
    } else if (auto inside = PartsWithin(current_, station_)) {
      out.base = station_;
      // The current folder's components go in front as parts, not into the base, so that ".." can
      // remove them. From <station>/data/6, "..\x" becomes data, 6, .., x and ends as
      // <station>/data/x.
      out.parts = *inside;
    } else {
      out.base = "/";
      for (const auto& p : current_.relative_path()) {
        if (!p.empty()) out.parts.push_back(p.string());
      }
    }
    for (std::string& p : SplitParts(rest)) out.parts.push_back(std::move(p));
  }

  std::vector<std::string> parts;
  for (std::string p : out.parts) {
    // Tested before the trimming below, which would strip ".." to nothing and lose the step up.
    if (p == "..") {
      if (untrusted) return Refused(name, "\"..\" could lead out of the station");
      // At the base there is nothing left to remove, so a further ".." has no effect.
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    while (!p.empty() && (p.back() == ' ' || p.back() == '.')) p.pop_back();
    // Besides empty parts this drops "." and "...", which the trimming has emptied.
    if (p.empty()) continue;
    parts.push_back(std::move(p));
  }
  // c:\kovtal was the program folder: the station itself.
  if (drive_root && !parts.empty() && SameIgnoringCase(parts.front(), "kovtal")) parts.erase(parts.begin());
  out.parts = std::move(parts);
  return out;
}

fs::path PathLayer::Walk(const Parsed& parsed) {
  fs::path at = parsed.base;
  // Once a component is missing, nothing below it can exist, so the rest is appended without
  // searching.
  bool looking = true;
  for (const std::string& part : parsed.parts) {
    std::error_code ec;
    // The status of the link itself is asked for, so a link with a missing target still counts as
    // an exact match.
    if (looking && !fs::exists(fs::symlink_status(at / part, ec))) {
      std::optional<std::string> best;
      for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // Directory order is unspecified; taking the smallest name makes the choice repeatable.
        // For "CLRS" with "clrs" and "Clrs" present, "Clrs" wins.
        if (SameIgnoringCase(entry, part) && (!best || entry < *best)) best = entry;
      }
      if (best) {
        at /= *best;
        continue;
      }
      looking = false;
    }
    at /= part;
  }
  return at;
}

Result<fs::path> PathLayer::Resolve(std::string_view name) const {
  Result<Parsed> p = Parse(name, false);
  if (!p) return p.error();
  return Walk(*p);
}

Result<fs::path> PathLayer::Untrusted(std::string_view name) const {
  Result<Parsed> p = Parse(name, true);
  if (!p) return p.error();
  return Walk(*p);
}

std::optional<fs::path> PathLayer::Find(std::string_view name) const {
  Result<fs::path> p = Resolve(name);
  std::error_code ec;
  // A refused name and a missing file give the same empty result.
  if (!p || !fs::exists(*p, ec)) return std::nullopt;
  return *p;
}

std::string PathLayer::CurDir() const {
  auto inside = PartsWithin(current_, station_);
  if (!inside) return current_.string();
  // The station itself is reported as the program folder, not as "C:\"; folders below it appear
  // directly under the drive.
  if (inside->empty()) return AppPath();
  std::string s = "C:";
  for (const std::string& p : *inside) s += "\\" + p;
  return s;
}

Status PathLayer::ChDir(std::string_view name) {
  Result<fs::path> p = Resolve(name);
  if (!p) return p.error();
  std::error_code ec;
  if (!fs::is_directory(*p, ec)) return Error{vb::kPathNotFound, "Path not found"};
  current_ = p->lexically_normal();
  // A trailing separator would leave an empty last component, so it is removed as in the
  // constructor.
  if (current_.has_relative_path() && current_.filename().empty()) current_ = current_.parent_path();
  return Success();
}

Status PathLayer::MkDir(std::string_view name) const {
  Result<fs::path> p = Resolve(name);
  if (!p) return p.error();
  std::error_code ec;
  if (fs::exists(*p, ec)) return Error{kPathFileAccess, "Path/File access error"};
  if (!fs::is_directory(p->parent_path(), ec)) return Error{vb::kPathNotFound, "Path not found"};
  // A false result without an error code means that the folder already existed, for instance
  // because it was created after the test above.
  if (!fs::create_directory(*p, ec) || ec) return Error{kPathFileAccess, "Path/File access error"};
  return Success();
}

}  // namespace dorva
