/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target.
 * WriteFileAtomic runs the steps in order, and the TempFile guard unlinks the temporary file on an
 * early return. A wanted backup goes through the same function for a second file, just before the
 * rename. Opening, writing, syncing and renaming first ask SaveFault, whose hook belongs to the
 * current thread. RemoveUnfinishedSaves later finds abandoned temporary files by the process id in
 * their names.
 */
#include "platform/runtime/atomic_file.h"

#include "platform/runtime/binary_file.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/legacy_error.h"

namespace dorva {

namespace fs = std::filesystem;

Error FileErrorFromErrno(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Error{vb::kDiskFull, "The disk is full."};
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return Error{vb::kPermissionDenied, "Permission denied"};
    case ENOENT:
    case ENOTDIR:
      return Error{vb::kPathNotFound, "Path not found"};
    default:
      return Error{57, "Device I/O error"};
  }
}

namespace {
thread_local SaveFaultHook* g_save_faults = nullptr;
}  // namespace

// The global points at the member hook_, so the hook lives exactly as long as this object. Scopes
// nest by remembering the outer pointer, which means they must end in reverse order and on the
// thread that made them.
ScopedSaveFaults::ScopedSaveFaults(SaveFaultHook hook) : hook_(std::move(hook)), previous_(g_save_faults) {
  g_save_faults = &hook_;
}

ScopedSaveFaults::~ScopedSaveFaults() { g_save_faults = previous_; }

int SaveFault(SaveStep step) {
  if (!g_save_faults || !*g_save_faults) return 0;
  const int err = (*g_save_faults)(step);
  // WriteAll and the sync and rename checks read errno after a failure, so an injected error has
  // to arrive the way a system call's would.
  if (err != 0) errno = err;
  return err;
}

namespace {

// Removes the temporary file unless the rename took it over.
struct TempFile {
  fs::path path;
  int fd = -1;
  bool keep = false;
  ~TempFile() {
    if (fd >= 0) ::close(fd);
    if (!keep && !path.empty()) ::unlink(path.c_str());
  }
};

Status OpenTemp(const fs::path& target, TempFile& temp) {
  // Same folder as the target, so the rename never crosses file systems.
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = target.parent_path() /
        ("." + target.filename().string() + ".~" + std::to_string(::getpid()) + "-" +
         std::to_string(++counter));
    if (const int err = SaveFault(SaveStep::kOpen)) return FileErrorFromErrno(err);
    // O_EXCL refuses a name that already exists, and the loop then tries the next counter value.
    // For target a.dat and pid 12 the first name is .a.dat.~12-1. Errors other than EEXIST end the
    // loop at once, as a new name would not cure them.
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      temp.path = candidate;
      temp.fd = fd;
      return Success();
    }
    if (errno != EEXIST) return FileErrorFromErrno(errno);
  }
  return FileErrorFromErrno(EEXIST);
}

Status WriteAll(int fd, std::string_view bytes, const AtomicWriteOptions& options) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One call may take only part of the bytes: if 4 of 10 are written, the next call gets the
    // remaining 6 from offset 4. An injected fault calls neither writer.
    ssize_t n = SaveFault(SaveStep::kWrite) != 0 ? -1
                : options.write                 ? options.write(fd, bytes.data() + done, bytes.size() - done)
                                                : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileErrorFromErrno(errno);
    }
    // No progress and no errno would loop for ever, so this counts as a full disk.
    if (n == 0) return FileErrorFromErrno(ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  return Success();
}

Status CopyToBackup(const fs::path& target, const AtomicWriteOptions& options) {
  std::error_code ec;
  if (!fs::exists(target, ec)) return Success();
  auto old = vb::ReadWholeFile(target);
  if (!old) return old.error();
  AtomicWriteOptions plain = options;
  // The backup is saved by WriteFileAtomic too; with the flag left on, an existing .bak would get
  // its own .bak.bak, and so on.
  plain.keep_backup = false;
  fs::path backup = target;
  backup += ".bak";
  return WriteFileAtomic(backup, std::string_view(reinterpret_cast<const char*>(old->data()), old->size()), plain);
}

}  // namespace

Status WriteFileAtomic(const fs::path& requested, std::string_view bytes,
                       const AtomicWriteOptions& options) {
  std::error_code ec;
  // Saving through a link replaces the file it points to, not the link.
  fs::path target = fs::is_symlink(requested, ec) ? fs::weakly_canonical(requested, ec) : requested;
  // If the link cannot be resolved, the path is used as it was given.
  if (ec || target.empty()) target = requested;
  if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec))
    return FileErrorFromErrno(ENOENT);

  TempFile temp;
  if (Status s = OpenTemp(target, temp); !s) return s;
  // A replaced file keeps its permissions.
  struct stat old_stat {};
  // The mask keeps the permission, set-id and sticky bits and drops the file type. For a new
  // target stat fails and the mode from open stands.
  if (::stat(target.c_str(), &old_stat) == 0) ::fchmod(temp.fd, old_stat.st_mode & 07777);
  if (Status s = WriteAll(temp.fd, bytes, options); !s) return s;
  if (options.sync && (SaveFault(SaveStep::kFsync) != 0 || ::fsync(temp.fd) != 0))
    return FileErrorFromErrno(errno);
  int fd = temp.fd;
  // Cleared before the close, so the guard does not close the same descriptor number a second time
  // when close reports an error.
  temp.fd = -1;
  if (::close(fd) != 0) return FileErrorFromErrno(errno);

  // The rename takes the old content away, so the copy must be made before it. A failed backup
  // ends the save with the target untouched.
  if (options.keep_backup) {
    if (Status s = CopyToBackup(target, options); !s) return s;
  }
  if (SaveFault(SaveStep::kRename) != 0 || ::rename(temp.path.c_str(), target.c_str()) != 0)
    return FileErrorFromErrno(errno);
  // The temporary name is gone after the rename, so the guard must no longer unlink it.
  temp.keep = true;

  if (!options.sync) return Success();
  // Make the rename itself durable; a failure here loses nothing.
  fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return Success();
}

namespace {

// The pid of a temporary name ".<name>.~<pid>-<n>", 0 when it is none.
pid_t TempOwner(const std::string& name) {
  if (name.size() < 6 || name[0] != '.') return 0;
  // The last ".~" is taken because the target's own name may contain one. ".a.dat.~123-4" gives
  // 123; a mark before index 2 would leave no name between the dot and the mark.
  const std::size_t mark = name.rfind(".~");
  if (mark == std::string::npos || mark < 2) return 0;
  std::size_t i = mark + 2;
  long long pid = 0;
  const std::size_t digits = i;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 1'000'000'000) pid = pid * 10 + (name[i++] - '0');
  if (i == digits || i >= name.size() || name[i] != '-' || i + 1 >= name.size()) return 0;
  for (std::size_t k = i + 1; k < name.size(); ++k)
    if (name[k] < '0' || name[k] > '9') return 0;
  return static_cast<pid_t>(pid);
}

void SweepFolder(const fs::path& folder, int depth, std::vector<fs::path>& removed) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& e = *it;
    std::error_code type_ec;
    // Links are not followed, so the walk stays below the starting folder and cannot run in
    // circles.
    if (e.is_symlink(type_ec)) continue;
    if (e.is_directory(type_ec)) {
      if (depth > 0) SweepFolder(e.path(), depth - 1, removed);
      continue;
    }
    const pid_t owner = TempOwner(e.path().filename().string());
    // Zero means the name did not match, and must not reach kill, where it stands for the caller's
    // process group. This process's own files may belong to a save still under way.
    if (owner <= 0 || owner == ::getpid()) continue;
    // A live owner may still be saving; only a gone one left it for good.
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    if (::unlink(e.path().c_str()) == 0) removed.push_back(e.path());
  }
}

}  // namespace

std::vector<fs::path> RemoveUnfinishedSaves(const fs::path& folder, int depth) {
  std::vector<fs::path> removed;
  SweepFolder(folder, depth, removed);
  return removed;
}

Status WriteFileAtomic(const fs::path& target, std::span<const std::uint8_t> bytes,
                       const AtomicWriteOptions& options) {
  return WriteFileAtomic(
      target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), options);
}

}  // namespace dorva
