/*
 * Starts outside programs with fork and exec and finds out whether a process still runs. A start
 * checks the file, prepares all strings and argument arrays, forks, and then reads a close-on-exec
 * pipe: an errno in it means the child failed before or at exec, end of file means exec went
 * through. Detached starts fork twice and reap the middle process at once; a watched start forks
 * once, so that its handle can ask for the child with waitpid.
 */
#include "platform/launch/program_launcher.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/atomic_file.h"

namespace dorva {

namespace fs = std::filesystem;

namespace {

// A signal may interrupt the read before data arrives, so EINTR tries again. The result is the
// byte count, 0 when the writers closed without sending, or -1.
ssize_t ReadFully(int fd, void* into, std::size_t size) {
  ssize_t got = 0;
  do {
    got = ::read(fd, into, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

// Runs file with argv (argv[0] included) detached in folder; the pid of the
// program when it started.
Result<int> Spawn(const std::string& file, std::vector<std::string> args, const std::string& folder) {
  // Everything the children need is made before fork: after it only
  // async-signal-safe calls are allowed.
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must not change or go away before the fork;
  // each child then has its own copy of the memory.
  for (std::string& a : args) argv.push_back(a.data());
  // execv finds the end of the list by this null.
  argv.push_back(nullptr);

  // The grandchild reports a failed exec through `report` (closed on exec),
  // the middle process the grandchild's id through `ids`.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return FileErrorFromErrno(errno);
  int ids[2];
  if (::pipe2(ids, O_CLOEXEC) != 0) {
    // Saved first, because close may overwrite errno.
    const int err = errno;
    ::close(report[0]);
    ::close(report[1]);
    return FileErrorFromErrno(err);
  }

  const pid_t middle = ::fork();
  if (middle < 0) {
    const int err = errno;
    for (int fd : {report[0], report[1], ids[0], ids[1]}) ::close(fd);
    return FileErrorFromErrno(err);
  }
  if (middle == 0) {
    ::close(report[0]);
    ::close(ids[0]);
    ::setsid();
    // The middle process exits right after this fork, so the runner is handed to another parent,
    // which reaps it in our place.
    const pid_t runner = ::fork();
    if (runner == 0) {
      if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
        const int err = errno;
        (void)!::write(report[1], &err, sizeof err);
        ::_exit(127);
      }
      ::execv(file.c_str(), argv.data());
      const int err = errno;
      (void)!::write(report[1], &err, sizeof err);
      ::_exit(127);
    }
    (void)!::write(ids[1], &runner, sizeof runner);
    ::_exit(runner < 0 ? 1 : 0);
  }
  ::close(report[1]);
  ::close(ids[1]);
  // Starts at 0, which reads as a normal exit: if waitpid fails for a reason other than EINTR, the
  // pipes alone decide.
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  pid_t runner = 0;
  // The id is small enough to wait in the pipe after its writer has exited.
  const ssize_t got_id = ReadFully(ids[0], &runner, sizeof runner);
  ::close(ids[0]);
  int child_errno = 0;
  // Blocks until the runner execs or exits, since it holds the last write end. That is why our own
  // copy had to be closed above.
  const ssize_t got = ReadFully(report[0], &child_errno, sizeof child_errno);
  ::close(report[0]);
  // Tested before the report: when the second fork fails nobody writes an errno, and the empty
  // pipe alone would look like a good start.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Fail("The program could not be started", 5);
  if (got == static_cast<ssize_t>(sizeof child_errno)) return FileErrorFromErrno(child_errno);
  // 0 means the program started but its id did not arrive.
  return got_id == static_cast<ssize_t>(sizeof runner) ? static_cast<int>(runner) : 0;
}

}  // namespace

bool IsBatchFile(const fs::path& program) {
  std::string ext = program.extension().string();
  // Lowers ASCII letters only, whatever the locale: "RUN.BAT" gives ".bat". A file named just
  // ".bat" has no extension for std::filesystem and is not a batch file.
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext == ".bat";
}

namespace {

// What both starts need made before fork: after it only async-signal-safe
// calls are allowed.
struct ExecPlan {
  bool batch = false;
  std::string path, folder, prog_name;
  // Both arrays point into the strings of this same plan and end in a null. A copied plan would
  // still point into the first one, so it is passed by reference.
  char* argv_sh[3] = {nullptr, nullptr, nullptr};
  char* argv_direct[2] = {nullptr, nullptr};
};

// Writable arrays, since the argv slots take char* and a string literal would not convert.
char kSh[] = "/bin/sh";
char kShName[] = "sh";

Status Prepare(const fs::path& program, const fs::path& working_folder, ExecPlan& plan) {
  plan.batch = IsBatchFile(program);
  std::error_code ec;
  // A folder or other special file is answered as missing too.
  if (!fs::is_regular_file(program, ec)) return FileErrorFromErrno(ENOENT);
  // The shell only reads a batch file, so "x.bat" needs no execute permission; a file run directly
  // does.
  if (::access(program.c_str(), plan.batch ? R_OK : X_OK) != 0) return FileErrorFromErrno(errno);
  plan.path = program.string();
  plan.folder = working_folder.string();
  plan.prog_name = program.filename().string();
  plan.argv_sh[0] = kShName;
  // Taken only after path has its final value, as a later assignment could move the characters.
  plan.argv_sh[1] = plan.path.data();
  plan.argv_direct[0] = plan.prog_name.data();
  return Success();
}

// In the child: the folder, then the program; a failure goes down the pipe.
[[noreturn]] void ExecOrReport(const ExecPlan& plan, int report) {
  // An empty folder leaves the child in the caller's current folder.
  if (!plan.folder.empty() && ::chdir(plan.folder.c_str()) != 0) {
    const int err = errno;
    (void)!::write(report, &err, sizeof err);
    ::_exit(127);
  }
  if (plan.batch) {
    ::execv(kSh, const_cast<char* const*>(plan.argv_sh));
  } else {
    ::execv(plan.path.c_str(), const_cast<char* const*>(plan.argv_direct));
  }
  // Reached only when execv failed, as a successful one does not return.
  const int err = errno;
  (void)!::write(report, &err, sizeof err);
  ::_exit(127);
}

// The errno the child sent before exec failed, 0 when exec went through.
int ReadReport(int report) {
  // The caller must have closed its own write end, or this read would never see the end of the
  // pipe.
  int child_errno = 0;
  ssize_t got = 0;
  do {
    got = ::read(report, &child_errno, sizeof child_errno);
  } while (got < 0 && errno == EINTR);
  ::close(report);
  return got == static_cast<ssize_t>(sizeof child_errno) ? child_errno : 0;
}

// Holds the id of a direct child until waitpid has reaped it.
class ChildProgram : public WatchedProgram {
 public:
  explicit ChildProgram(pid_t pid) : pid_(pid) {}
  bool Running() override {
    // Keeps 0 and negative ids from waitpid, where they mean a group of children or any child. It
    // also makes false the lasting answer once the child has ended.
    if (pid_ <= 0) return false;
    int status = 0;
    pid_t got = 0;
    do {
      got = ::waitpid(pid_, &status, WNOHANG);
    } while (got < 0 && errno == EINTR);
    // With WNOHANG, 0 means the child exists and has not ended.
    if (got == 0) return true;
    pid_ = 0;  // ended (and reaped), or no longer ours
    return false;
  }

 private:
  pid_t pid_;
};

class NeverRunning : public WatchedProgram {
 public:
  bool Running() override { return false; }
};

}  // namespace

Result<std::unique_ptr<WatchedProgram>> ProgramLauncher::StartWatched(const fs::path& program,
                                                                      const fs::path& working_folder) {
  // A launcher that overrides only Start gets this version: the program is started, but the handle
  // cannot follow it.
  if (Status st = Start(program, working_folder); !st) return st.error();
  return std::unique_ptr<WatchedProgram>(std::make_unique<NeverRunning>());
}

Status DetachedLauncher::Start(const fs::path& program, const fs::path& working_folder) {
  ExecPlan plan;
  if (Status st = Prepare(program, working_folder, plan); !st) return st;

  // The grandchild reports a failed exec through this pipe (closed on exec).
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return FileErrorFromErrno(errno);

  const pid_t middle = ::fork();
  if (middle < 0) {
    const int err = errno;
    ::close(report[0]);
    ::close(report[1]);
    return FileErrorFromErrno(err);
  }
  if (middle == 0) {
    ::close(report[0]);
    ::setsid();
    const pid_t runner = ::fork();
    // ExecOrReport does not return, so only the middle process reaches the exit below.
    if (runner == 0) ExecOrReport(plan, report[1]);
    ::_exit(runner < 0 ? 1 : 0);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  const int child_errno = ReadReport(report[0]);
  // A failed second fork leaves no report, so the middle's exit status has to be looked at before
  // child_errno is believed.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Fail("The program could not be started", 5);
  if (child_errno != 0) return FileErrorFromErrno(child_errno);
  return Success();
}

Result<std::unique_ptr<WatchedProgram>> DetachedLauncher::StartWatched(const fs::path& program,
                                                                       const fs::path& working_folder) {
  ExecPlan plan;
  if (Status st = Prepare(program, working_folder, plan); !st) return st.error();
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return FileErrorFromErrno(errno);
  const pid_t child = ::fork();
  if (child < 0) {
    const int err = errno;
    ::close(report[0]);
    ::close(report[1]);
    return FileErrorFromErrno(err);
  }
  if (child == 0) {
    ::close(report[0]);
    ::setsid();
    ExecOrReport(plan, report[1]);
  }
  ::close(report[1]);
  // No handle will exist for a child that failed to exec, so it is reaped here or it would stay a
  // zombie.
  if (const int child_errno = ReadReport(report[0]); child_errno != 0) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return FileErrorFromErrno(child_errno);
  }
  return std::unique_ptr<WatchedProgram>(std::make_unique<ChildProgram>(child));
}

Result<int> DetachedLauncher::StartWithArguments(const fs::path& program, const std::vector<std::string>& arguments,
                                                 const fs::path& working_folder) {
  std::error_code ec;
  if (!fs::is_regular_file(program, ec)) return FileErrorFromErrno(ENOENT);
  // Execute permission is asked of every file here, as Spawn hands the file straight to execv.
  if (::access(program.c_str(), X_OK) != 0) return FileErrorFromErrno(errno);
  std::vector<std::string> argv{program.filename().string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return Spawn(program.string(), std::move(argv), working_folder.string());
}

std::optional<fs::path> FindProgram(std::string_view name, const char* path_variable) {
  if (name.empty()) return std::nullopt;
  // Returned as given, without a check that the file exists or can be run.
  if (name.find('/') != std::string_view::npos) return fs::path(name);
  const std::string path = path_variable ? path_variable : "/usr/local/bin:/usr/bin:/bin";
  std::size_t from = 0;
  // The <= lets an empty last entry count. For "/a:" the first pass tries "/a" and sets from to 3,
  // the second finds an empty entry, tries ".", and sets from to 4, which ends the loop.
  while (from <= path.size()) {
    std::size_t colon = path.find(':', from);
    if (colon == std::string::npos) colon = path.size();
    const std::string dir = path.substr(from, colon - from);
    const fs::path candidate = fs::path(dir.empty() ? "." : dir) / std::string(name);
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    from = colon + 1;
  }
  return std::nullopt;
}

bool ProcessRunning(int pid) {
  // For kill, 0 and negative ids address process groups, not one process.
  if (pid <= 0) return false;
  // Signal 0 only tests for the process; EPERM means it exists but may not be signalled by us.
  if (::kill(pid, 0) != 0) return errno == EPERM;
  // A finished child not yet reaped still answers; its state says so (the
  // letter after the name in parentheses, which may hold blanks).
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  // kill has already found the process, so an unreadable state counts as running.
  if (!std::getline(stat, line)) return true;
  // The last ")" is sought because the name may hold one itself. In "12 (a) b) Z 1" the letter two
  // places after it is Z, a finished child.
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

}  // namespace dorva
