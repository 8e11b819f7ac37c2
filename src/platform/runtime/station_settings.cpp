/*
 * Looks up single values in the station's settings text and writes a starter file when there is
 * none. Nothing is cached: StationSetting reads the whole file on each call and hands the text to
 * StationSettingIn, so an edit shows at the next lookup.
 */
#include "platform/runtime/station_settings.h"

#include <fstream>
#include <iterator>

#include "platform/runtime/atomic_file.h"

namespace dorva {

namespace fs = std::filesystem;

namespace {

// Stripping "\r" as well lets files with CRLF line ends read the same.
std::string Trimmed(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace

std::string DefaultStationSettings() {
  return "# Settings of this workstation, one \"key=value\" a line.\n"
         "#\n"
         "# calculator: the diamond calculator program that the calculator window\n"
         "#   starts, with its arguments (blanks separate, double quotes group);\n"
         "#   the path of the parameter file is added as the last argument.\n"
         "#   Empty: the window only shows what it was handed.\n"
         "calculator=\n";
}

std::string StationSettingIn(std::string_view text, std::string_view key) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string t = Trimmed(text.substr(0, end));
    // Without a final newline end is npos, and end + 1 would wrap to 0 and remove nothing, so the
    // loop would never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (t.empty() || t[0] == '#') continue;
    const std::size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    // The first matching line wins, and only its first "=" splits: "calculator=x --a=b" gives "x
    // --a=b".
    if (Trimmed(std::string_view(t).substr(0, eq)) == key) return Trimmed(std::string_view(t).substr(eq + 1));
  }
  return "";
}

std::string StationSetting(const fs::path& station, std::string_view key) {
  std::ifstream in(station / kStationSettingsFile, std::ios::binary);
  // A file that cannot be opened yields empty text, and so an empty value.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return StationSettingIn(text, key);
}

Status EnsureStationSettings(const fs::path& station) {
  std::error_code ec;
  if (fs::exists(station / kStationSettingsFile, ec)) return Success();
  return WriteFileAtomic(station / kStationSettingsFile, DefaultStationSettings());
}

}  // namespace dorva
