#pragma once
// Starting an outside program of the site (batch files and the like)
// without waiting for it: the program runs detached in its own session, its
// result is never looked at. A ".bat" file is run as "/bin/sh <path>"; any
// other file is run directly. No shell command line is ever built and no
// arguments are passed, so no text of ours can become part of a command.
#include <filesystem>

#include "platform/runtime/result.h"

namespace dorva {

class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // Starts program with working_folder as its current folder. Fails when
  // the program cannot be started (missing, not runnable).
  virtual Status Start(const std::filesystem::path& program, const std::filesystem::path& working_folder) = 0;
};

// The real one: fork, new session, fork again, exec; the middle process is
// reaped at once, so no zombie is left behind.
class DetachedLauncher : public ProgramLauncher {
 public:
  Status Start(const std::filesystem::path& program, const std::filesystem::path& working_folder) override;
};

// Whether the file is started through /bin/sh (".bat" in any letter case).
bool IsBatchFile(const std::filesystem::path& program);

}  // namespace dorva
