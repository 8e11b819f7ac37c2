// dorva: parses the command line, prepares the station folder and runs the shell.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "shell/ui/workstation.h"

namespace {

const char kUsage[] =
    "Usage: dorva [--station DIR]\n"
    "\n"
    "Diamond planning workstation.\n"
    "\n"
    "  --station DIR  use DIR as the station folder: the program folder with the\n"
    "                 settings, calibration and data files (legacy paths such as\n"
    "                 c:\\kovtal\\ map into it). Without it the station is\n"
    "                 $XDG_DATA_HOME/dorva/station (~/.local/share/dorva/station),\n"
    "                 made from the shipped station template at first start;\n"
    "                 files already there are never overwritten.\n"
    "  --help         show this text.\n"
    "\n"
    "With no hardware configured the workstation runs on the simulated bench.\n";

}  // namespace

int main(int argc, char** argv) {
  dorva::shell::LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (!std::strcmp(argv[i], "--station")) {
      if (i + 1 >= argc) {
        std::fputs("dorva: --station needs a folder\n", stderr);
        return 2;
      }
      options.station = argv[++i];
    }
  }
  return dorva::shell::RunWorkstation(argc, argv, options);
}
