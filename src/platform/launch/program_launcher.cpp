#include "platform/launch/program_launcher.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/atomic_file.h"

namespace dorva {

namespace fs = std::filesystem;

bool IsBatchFile(const fs::path& program) {
  std::string ext = program.extension().string();
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext == ".bat";
}

Status DetachedLauncher::Start(const fs::path& program, const fs::path& working_folder) {
  const bool batch = IsBatchFile(program);
  std::error_code ec;
  if (!fs::is_regular_file(program, ec)) return FileErrorFromErrno(ENOENT);
  if (::access(program.c_str(), batch ? R_OK : X_OK) != 0) return FileErrorFromErrno(errno);

  // Everything the children need is made before fork: after it only
  // async-signal-safe calls are allowed.
  const std::string path = program.string();
  const std::string folder = working_folder.string();
  static char sh[] = "/bin/sh";
  static char sh_name[] = "sh";
  std::string prog_name = program.filename().string();
  char* argv_sh[] = {sh_name, const_cast<char*>(path.c_str()), nullptr};
  char* argv_direct[] = {prog_name.data(), nullptr};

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
    if (runner == 0) {
      if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
        const int err = errno;
        (void)!::write(report[1], &err, sizeof err);
        ::_exit(127);
      }
      if (batch) {
        ::execv(sh, argv_sh);
      } else {
        ::execv(path.c_str(), argv_direct);
      }
      const int err = errno;
      (void)!::write(report[1], &err, sizeof err);
      ::_exit(127);
    }
    ::_exit(runner < 0 ? 1 : 0);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  int child_errno = 0;
  ssize_t got = 0;
  do {
    got = ::read(report[0], &child_errno, sizeof child_errno);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Fail("The program could not be started", 5);
  if (got == static_cast<ssize_t>(sizeof child_errno)) return FileErrorFromErrno(child_errno);
  return Success();
}

}  // namespace dorva
