#pragma once
// The station folder: the program folder of this workstation (settings,
// calibration and data files; see path_layer.h for how legacy names map
// into it). Without --station it is $XDG_DATA_HOME/dorva/station, or
// ~/.local/share/dorva/station. A station that does not exist yet (or is an
// empty folder) is made from the station template shipped with the program;
// files already in a station are never overwritten.
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/runtime/result.h"

namespace dorva {

// The default station folder for these environment values (either may be
// null or empty). Error when neither gives an absolute folder.
Result<std::filesystem::path> DefaultStationFolder(const char* xdg_data_home, const char* home);

// Where a template may lie, in the order to try: next to the installed
// program (<exe dir>/../share/dorva/station-template), then the source tree.
std::vector<std::filesystem::path> StationTemplateCandidates(const std::filesystem::path& executable,
                                                             const std::filesystem::path& source_dir);
std::optional<std::filesystem::path> FindStationTemplate(const std::vector<std::filesystem::path>& candidates);

struct StationSetup {
  std::filesystem::path folder;
  bool made = false;       // filled from the template now
  int files_copied = 0;
};

// Makes sure folder exists; fills it from template_dir (when given) if it
// did not exist or was empty. A new station is built beside its final name
// and renamed into place, so a failed first start leaves no half station.
Result<StationSetup> PrepareStation(const std::filesystem::path& folder,
                                    const std::optional<std::filesystem::path>& template_dir);

}  // namespace dorva
