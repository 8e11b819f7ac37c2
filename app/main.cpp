// dorva: parses the command line, prepares the station folder and runs the shell.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/runtime/station.h"
#include "shell/ui/workstation.h"

namespace {

const char kUsage[] =
    "Usage: dorva [--station DIR] [MODEL]\n"
    "\n"
    "Diamond planning workstation.\n"
    "\n"
    "  --station DIR  use DIR as the station folder: the program folder with the\n"
    "                 settings, calibration and data files. Legacy paths map into\n"
    "                 it: c:\\kovtal\\ is the station itself, c:\\windows\\pci.dll is\n"
    "                 DIR/windows/pci.dll, C:\\data\\6\\ is DIR/data/6, and so on.\n"
    "                 Without it the station is $XDG_DATA_HOME/dorva/station\n"
    "                 (~/.local/share/dorva/station when XDG_DATA_HOME is unset).\n"
    "                 A station folder that does not exist yet (or is empty) is\n"
    "                 made from the station template shipped with the program\n"
    "                 (share/dorva/station-template beside the installed program,\n"
    "                 or station-template/ of the source tree); files already in\n"
    "                 a station are never overwritten.\n"
    "  MODEL          a mesh file (.dex) or 3D Studio file (.3ds) to load at start.\n"
    "  --help         show this text.\n"
    "\n"
    "With no hardware configured the workstation runs on the simulated bench.\n";

// On Linux the /proc/self/exe link names the running binary even when argv[0] is a bare name found
// through PATH. Where the link cannot be read, argv[0] is made absolute against the current
// folder. Both calls report through ec, so a failure yields a path that matches no template
// instead of an exception.
std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
  return std::filesystem::absolute(argv0 ? argv0 : "", ec);
}

}  // namespace

// Exit codes: 0 after the help text, 2 when the command line or the environment gives no station
// folder, 1 when the folder cannot be prepared, otherwise whatever RunWorkstation returns.
int main(int argc, char** argv) {
  std::optional<std::filesystem::path> station;
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    // Help ends the program as soon as it is met, before a folder is touched. After --station the
    // next word is taken as the folder whatever it says.
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (!std::strcmp(argv[i], "--station")) {
      // The bound is tested first because argv[argc] is a null pointer and must not be indexed.
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        std::fputs("dorva: --station needs a folder\n", stderr);
        return 2;
      }
      // The increment consumes the folder so that the loop does not also take it for a model. If
      // the option is repeated, the last one wins.
      station = argv[++i];
      continue;
    }
    arguments.emplace_back(argv[i]);  // a mesh file to show (".dex", ".3ds")
  }

  // The environment is consulted only without --station. getenv gives null for an unset variable,
  // and that null is passed on as it is.
  if (!station) {
    dorva::Result<std::filesystem::path> folder =
        dorva::DefaultStationFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!folder) {
      dorva::shell::TellStartupProblem(argc, argv, folder.error().message);
      return 2;
    }
    station = *folder;
  }

  // Finding no template is not an error at this point: the empty optional goes on to
  // PrepareStation, and an empty station is reported further down.
  std::optional<std::filesystem::path> station_template = dorva::FindStationTemplate(
      dorva::StationTemplateCandidates(ExecutablePath(argv[0]), DORVA_SOURCE_DIR));
  dorva::Result<dorva::StationSetup> setup = dorva::PrepareStation(*station, station_template);
  if (!setup) {
    dorva::shell::TellStartupProblem(argc, argv, "cannot prepare the station folder: " + setup.error().message);
    return 1;
  }
  // This branch dereferences station_template without a test, so it relies on made being set only
  // when a template was there to copy from.
  if (setup->made)
    std::fprintf(stderr, "dorva: made the station folder %s from %s\n", setup->folder.c_str(),
                 station_template->c_str());
  else if (!station_template && std::filesystem::is_empty(setup->folder))
    std::fprintf(stderr, "dorva: no station template found; the station %s starts empty\n",
                 setup->folder.c_str());

  dorva::shell::LaunchOptions options;
  options.station = setup->folder;
  // The program's own files (the bench's stones) lie beside the template.
  options.shipped = station_template ? station_template->parent_path() : std::filesystem::path(DORVA_SOURCE_DIR);
  // Holds what is left after --station and its folder are taken out; argv itself still goes to the
  // shell whole.
  options.arguments = arguments;
  return dorva::shell::RunWorkstation(argc, argv, options);
}
