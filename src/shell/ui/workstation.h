#pragma once
// Runs the workstation: start-up, the main window's event loop, shut-down.
#include <filesystem>

namespace dorva::shell {

struct LaunchOptions {
  std::filesystem::path station;  // the station folder (already made from the template)
};

int RunWorkstation(int argc, char** argv, const LaunchOptions& options);

}  // namespace dorva::shell
