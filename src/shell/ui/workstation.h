#pragma once
// Runs the workstation: start-up, the main window's event loop, shut-down.
#include <filesystem>

namespace dorva::shell {

struct LaunchOptions {
  // The station folder, already made from the template (platform/runtime/station.h).
  std::filesystem::path station;
};

int RunWorkstation(int argc, char** argv, const LaunchOptions& options);

}  // namespace dorva::shell
