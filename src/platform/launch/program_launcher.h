#pragma once
// Starting an outside program of the site (batch files and the like)
// without waiting for it: the program runs detached in its own session, its
// result is never looked at. A ".bat" file is run as "/bin/sh <path>"; any
// other file is run directly. No shell command line is ever built: the
// arguments are handed over one by one, as they are, so no text of ours can
// become part of a command.
#include <filesystem>
#include <memory>
#include <sys/types.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/result.h"

namespace dorva {

// A program started to be watched: whether it still runs.
class WatchedProgram {
 public:
  virtual ~WatchedProgram() = default;
  virtual bool Running() = 0;
};

class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // Starts program with working_folder as its current folder. Fails when
  // the program cannot be started (missing, not runnable).
  virtual Status Start(const std::filesystem::path& program, const std::filesystem::path& working_folder) = 0;
  // The same, for a caller that must not start it again while it runs. A
  // launcher that cannot watch what it starts answers a program that is
  // never running.
  virtual Result<std::unique_ptr<WatchedProgram>> StartWatched(const std::filesystem::path& program,
                                                               const std::filesystem::path& working_folder);
  // The same with arguments; answers the started program's process id.
  virtual Result<int> StartWithArguments(const std::filesystem::path& program,
                                         const std::vector<std::string>& arguments,
                                         const std::filesystem::path& working_folder) {
    (void)program, (void)arguments, (void)working_folder;
    return Fail("This launcher passes no arguments");
  }
};

// The real one: fork, new session, fork again, exec; the middle process is
// reaped at once, so no zombie is left behind.
class DetachedLauncher : public ProgramLauncher {
 public:
  Status Start(const std::filesystem::path& program, const std::filesystem::path& working_folder) override;
  // One fork only: the program stays our child, so whether it runs can be
  // asked (which also reaps it once it ended). One still running when its
  // handle goes is left to run.
  Result<std::unique_ptr<WatchedProgram>> StartWatched(const std::filesystem::path& program,
                                                       const std::filesystem::path& working_folder) override;
  Result<int> StartWithArguments(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& working_folder) override;
};

// Whether the file is started through /bin/sh (".bat" in any letter case).
bool IsBatchFile(const std::filesystem::path& program);

// A program name as a command line gives it: a name with a "/" is a path, a
// bare name is looked up along PATH (the first runnable file).
std::optional<std::filesystem::path> FindProgram(std::string_view name, const char* path_variable);

// Whether a process of that id still runs (a detached program we started).
bool ProcessRunning(int pid);

}  // namespace dorva
