#pragma once
// "station.txt" in the station folder: the settings of this workstation
// that belong to the host rather than to the legacy settings records (the
// programs it starts, its devices). One "key=value" a line; "#" starts a
// comment line; keys compare exactly; a missing key is an empty value.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/result.h"

namespace dorva {

inline constexpr char kStationSettingsFile[] = "station.txt";

// The value of key, blanks around it removed; "" when the file or key is
// missing.
std::string StationSetting(const std::filesystem::path& station, std::string_view key);
// The same from the file's text.
std::string StationSettingIn(std::string_view text, std::string_view key);

// Writes the file with its keys explained and empty, when it is missing.
Status EnsureStationSettings(const std::filesystem::path& station);

// The text of a fresh "station.txt".
std::string DefaultStationSettings();

}  // namespace dorva
