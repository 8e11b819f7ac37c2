/*
 * Reads, scans, rewrites and backs up a file of fixed-length records numbered from 1. A write
 * never changes the target in place: TempBeside builds a complete new file in the same folder,
 * flushes it and only then gives it the target's name, so a failure before that step leaves the
 * old file whole. The write functions take no lock themselves; a caller sharing the file must hold
 * a StoneFileLock from counting the records until the write is done.
 */
#include "records/stone_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/legacy_error.h"
#include "records/record_fields.h"

namespace dorva::records {

namespace fs = std::filesystem;

namespace {

// One scan block is 1024 * 1608 = 1646592 bytes.
constexpr std::int64_t kBlockRecords = 1024;
// Marks a taken name apart from other failures, so that KeepTornCopy can go on to the next number.
constexpr int kNameTaken = -17;

// Owns one descriptor and closes it on every way out; -1 means none. Copying is barred because two
// owners would close the same number twice.
struct Fd {
  int fd = -1;
  explicit Fd(int f = -1) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Fills the whole buffer or fails: short reads are continued and interrupted ones repeated. The
// offset is passed explicitly, so the descriptor's own position is neither used nor moved.
Status ReadFully(int fd, char* data, std::size_t size, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileErrorFromErrno(errno);
    }
    if (n == 0) return Error{vb::kInputPastEnd, "Input past end of file"};
    done += static_cast<std::size_t>(n);
  }
  return Success();
}

Status WriteFully(int fd, const char* data, std::size_t size, const FileHooks& hooks) {
  std::size_t done = 0;
  while (done < size) {
    // A non-zero SaveFault counts as a failed write, and nothing reaches the descriptor. Otherwise
    // the hook, when set, takes the place of the system call.
    const ssize_t n = SaveFault(SaveStep::kWrite) != 0 ? -1
                      : hooks.write                 ? hooks.write(fd, data + done, size - done)
                                                    : ::write(fd, data + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileErrorFromErrno(errno);
    }
    // A write that takes no bytes would keep the loop going for ever, so it is reported as a full
    // disk.
    if (n == 0) return FileErrorFromErrno(ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  return Success();
}

// A new file beside target, removed unless it was renamed into place.
class TempBeside {
 public:
  explicit TempBeside(const fs::path& target) : target_(target) {}
  // Runs on every way out, so an abandoned write leaves no temporary file. After CommitNew
  // renamed_ is still false: the temporary name is removed while the target's link keeps the data.
  ~TempBeside() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty() && !renamed_) ::unlink(path_.c_str());
  }
  Status Open() {
    static unsigned counter = 0;
    // A file left by an earlier process with the same process id can hold a name, so taken names
    // are passed over, up to 100 of them.
    for (int attempt = 0; attempt < 100; ++attempt) {
      const fs::path candidate = TempNameBeside(target_, std::to_string(++counter));
      if (const int err = SaveFault(SaveStep::kOpen)) return FileErrorFromErrno(err);
      // O_EXCL makes the call fail on an existing file, so nobody else's temporary file is opened
      // or overwritten.
      const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        fd_ = fd;
        path_ = candidate;
        struct stat old {};
        // The new file takes over the permissions of the one it will replace; without this the
        // umask would decide them at each save.
        if (::stat(target_.c_str(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
        return Success();
      }
      if (errno != EEXIST) return FileErrorFromErrno(errno);
    }
    return FileErrorFromErrno(EEXIST);
  }
  int fd() const { return fd_; }
  // Flush, the caller's last look, rename, and the folder flushed.
  Status Commit(const FileHooks& hooks, const struct timespec* mtime = nullptr) {
    // The flush must come first: after a power loss, a rename that reached the disk before the
    // data could leave the target's name on an incomplete file.
    if (Status s = Flush(hooks, mtime); !s) return s;
    if (SaveFault(SaveStep::kRename) != 0 || ::rename(path_.c_str(), target_.c_str()) != 0)
      return FileErrorFromErrno(errno);
    renamed_ = true;
    FlushFolder();
    return Success();
  }
  // As Commit, for a target that must not exist yet (kNameTaken when it does).
  Status CommitNew(const FileHooks& hooks) {
    if (Status s = Flush(hooks, nullptr); !s) return s;
    // link fails with EEXIST when the target exists, making the check and the creation a single
    // step; rename would replace the other file silently.
    if (SaveFault(SaveStep::kRename) != 0 || ::link(path_.c_str(), target_.c_str()) != 0) {
      if (errno == EEXIST) return Error{kNameTaken, "the name is taken"};
      return FileErrorFromErrno(errno);
    }
    FlushFolder();
    return Success();  // the temp name goes with the object
  }

 private:
  Status Flush(const FileHooks& hooks, const struct timespec* mtime) {
    if (mtime) {
      // Only the modification time is set; the access time is left out. This has to follow the
      // last write, which would change the time again.
      const struct timespec times[2] = {{0, UTIME_OMIT}, *mtime};
      ::futimens(fd_, times);
    }
    if (SaveFault(SaveStep::kFsync) != 0 || ::fsync(fd_) != 0) return FileErrorFromErrno(errno);
    const int fd = fd_;
    // Given up before the close, so that the destructor does not close the same number again when
    // close reports an error.
    fd_ = -1;
    if (::close(fd) != 0) return FileErrorFromErrno(errno);
    if (hooks.before_rename) {
      if (const int err = hooks.before_rename(); err != 0) return FileErrorFromErrno(err);
    }
    return Success();
  }
  // Flushing the folder makes the new name itself last through a power loss. Failures are not
  // reported, since the file is already in place by then. A target without a folder part uses the
  // current directory.
  void FlushFolder() {
    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }

  fs::path target_;
  fs::path path_;
  int fd_ = -1;
  bool renamed_ = false;
};

// Copies bytes [from, from + size) of src into the temp file.
Status CopyRange(int src, std::uint64_t from, std::uint64_t size, int dst, const FileHooks& hooks) {
  // The buffer holds at most 1 MiB, and less for a small range: 2500000 bytes go in pieces of
  // 1048576, 1048576 and 402848. A size of 0 copies nothing and succeeds.
  std::vector<char> buf(static_cast<std::size_t>(std::min<std::uint64_t>(size, 1 << 20)));
  while (size > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, buf.size()));
    if (Status s = ReadFully(src, buf.data(), n, from); !s) return s;
    if (Status s = WriteFully(dst, buf.data(), n, hooks); !s) return s;
    from += n;
    size -= n;
  }
  return Success();
}

}  // namespace

// For stones.dat, process 4321 and tag 1 the name is .stones.dat.~4321-1. It lies in the target's
// own folder because rename and link do not work across file systems.
fs::path TempNameBeside(const fs::path& target, std::string_view tag) {
  std::string name = ".";
  name += target.filename().string();
  name += ".~";
  name += std::to_string(::getpid());
  name += '-';
  name += tag;
  return target.parent_path() / name;
}

StoneFileInfo StatStoneFile(const fs::path& file) {
  StoneFileInfo info;
  struct stat st {};
  // A missing file and one that is not a regular file, such as a folder, both give the default
  // info.
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return info;
  info.exists = true;
  info.length = static_cast<std::uint64_t>(st.st_size);
  // Whole records and the leftover bytes are kept apart: a length of 5000 gives a count of 3 and a
  // tail of 5000 - 4824 = 176.
  info.count = static_cast<std::int64_t>(info.length / kRecordLength);
  info.tail = info.length % kRecordLength;
  return info;
}

Result<std::string> ReadStoneRecord(const fs::path& file, std::int64_t n) {
  if (n < 1) return Error{vb::kBadRecordNumber, "Bad record number"};
  Fd f(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (f.fd < 0) return FileErrorFromErrno(errno);
  std::string rec(kRecordLength, '\0');
  // Record n starts at (n - 1) * 1608, so record 3 is at byte 3216. A record cut short by the end
  // of the file is an error and is never returned in part.
  if (Status s = ReadFully(f.fd, rec.data(), rec.size(), static_cast<std::uint64_t>(n - 1) * kRecordLength); !s)
    return s.error();
  return rec;
}

// Visits records 1 to count in order, with count taken from the caller: a file that holds fewer
// fails with the end-of-file error. Stopping early is no error; the result is the number of
// records visited, including the one at which each returned false.
Result<std::int64_t> ScanStoneRecords(const fs::path& file, std::int64_t count,
                                      const std::function<bool(std::int64_t, std::string_view)>& each,
                                      const std::function<bool()>& between_blocks) {
  if (count <= 0) return std::int64_t{0};
  Fd f(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (f.fd < 0) return FileErrorFromErrno(errno);
  ::posix_fadvise(f.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  std::vector<char> block(static_cast<std::size_t>(kBlockRecords * kRecordLength));
  std::int64_t visited = 0;
  for (std::int64_t first = 1; first <= count; first += kBlockRecords) {
    // Asked before the second and each later block, never before the first, so a scan of up to
    // 1024 records cannot be stopped here.
    if (first > 1 && between_blocks && !between_blocks()) break;
    // The last block may be shorter: a count of 2500 is read as 1024, 1024 and 452 records.
    const std::int64_t in_block = std::min(kBlockRecords, count - first + 1);
    const std::size_t bytes = static_cast<std::size_t>(in_block * kRecordLength);
    if (Status s = ReadFully(f.fd, block.data(), bytes, static_cast<std::uint64_t>(first - 1) * kRecordLength); !s)
      return s.error();
    for (std::int64_t k = 0; k < in_block; ++k) {
      ++visited;
      // The view points into the block buffer, which the next read overwrites; each must copy
      // whatever it wants to keep.
      const std::string_view rec(block.data() + k * kRecordLength, kRecordLength);
      if (!each(first + k, rec)) return visited;
    }
  }
  return visited;
}

Status WriteStoneRecord(const fs::path& file, std::int64_t count, std::int64_t n, std::string_view record,
                        const FileHooks& hooks) {
  // n = count + 1 appends a record; anything higher would leave a gap.
  if (n < 1 || n > count + 1) return Error{vb::kBadRecordNumber, "Bad record number"};
  if (record.size() != static_cast<std::size_t>(kRecordLength)) return Error{59, "Bad record length"};
  std::error_code ec;
  const bool exists = fs::exists(file, ec);
  // A read-only stone file stays as it is, although a rename could pass it by.
  if (exists && ::access(file.c_str(), W_OK) != 0) return FileErrorFromErrno(errno);
  Fd src(exists ? ::open(file.c_str(), O_RDONLY | O_CLOEXEC) : -1);
  if (exists && src.fd < 0) return FileErrorFromErrno(errno);

  TempBeside temp(file);
  if (Status s = temp.Open(); !s) return s;
  // The new file is the records before n, the new record, then those after it. With 5 records and
  // n = 2, bytes 0-1607 and 3216-8039 are copied around the new record. Bytes past the last whole
  // record are not carried over: appending to a 5000-byte file with 3 records gives 6432 bytes.
  const std::uint64_t before = static_cast<std::uint64_t>(n - 1) * kRecordLength;
  const std::uint64_t after_from = static_cast<std::uint64_t>(n) * kRecordLength;
  const std::uint64_t whole = static_cast<std::uint64_t>(count) * kRecordLength;
  // With a count of 0, n can only be 1 and both copies are skipped, so a file that does not exist
  // yet is not read.
  if (before > 0) {
    if (Status s = CopyRange(src.fd, 0, before, temp.fd(), hooks); !s) return s;
  }
  if (Status s = WriteFully(temp.fd(), record.data(), record.size(), hooks); !s) return s;
  if (after_from < whole) {
    if (Status s = CopyRange(src.fd, after_from, whole - after_from, temp.fd(), hooks); !s) return s;
  }
  return temp.Commit(hooks);
}

Status ReplaceFile(const fs::path& file, std::string_view bytes, const FileHooks& hooks) {
  TempBeside temp(file);
  if (Status s = temp.Open(); !s) return s;
  if (Status s = WriteFully(temp.fd(), bytes.data(), bytes.size(), hooks); !s) return s;
  return temp.Commit(hooks);
}

namespace {

// The backup's folder made when missing, and the source opened to be copied.
Status OpenForBackup(const fs::path& source, const fs::path& backup, Fd& in) {
  std::error_code ec;
  if (backup.has_parent_path() && !fs::is_directory(backup.parent_path(), ec)) {
    fs::create_directories(backup.parent_path(), ec);
    if (ec) return FileErrorFromErrno(ec.value());
  }
  in.fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in.fd < 0) return FileErrorFromErrno(errno);
  return Success();
}

}  // namespace

Status RefreshBackup(const fs::path& source, const fs::path& backup, const FileHooks& hooks) {
  struct stat src {};
  // Without a source there is nothing to copy; this counts as success and an existing backup stays
  // as it is.
  if (::stat(source.c_str(), &src) != 0 || !S_ISREG(src.st_mode)) return Success();
  struct stat old {};
  // Equal size and equal modification time, down to the nanosecond, mean the backup is current and
  // the copy can be spared.
  if (::stat(backup.c_str(), &old) == 0 && old.st_size == src.st_size &&
      old.st_mtim.tv_sec == src.st_mtim.tv_sec && old.st_mtim.tv_nsec == src.st_mtim.tv_nsec)
    return Success();
  Fd in;
  if (Status s = OpenForBackup(source, backup, in); !s) return s;
  TempBeside temp(backup);
  if (Status s = temp.Open(); !s) return s;
  if (Status s = CopyRange(in.fd, 0, static_cast<std::uint64_t>(src.st_size), temp.fd(), hooks); !s) return s;
  // The copy carries the source's time, which is how the next look knows it is current.
  return temp.Commit(hooks, &src.st_mtim);
}

// Keeps a numbered copy and returns its path: for a backup called stones.bak the names tried are
// stones-torn-1.bak, stones-torn-2.bak and so on. Earlier copies are not overwritten.
Result<fs::path> KeepTornCopy(const fs::path& source, const fs::path& backup, const FileHooks& hooks) {
  struct stat src {};
  if (::stat(source.c_str(), &src) != 0) return FileErrorFromErrno(errno);
  Fd in;
  if (Status s = OpenForBackup(source, backup, in); !s) return s.error();
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    const fs::path name =
        backup.parent_path() / (backup.stem().string() + "-torn-" + std::to_string(n) + backup.extension().string());
    // A name that is taken, or cannot be checked, is passed over.
    if (fs::exists(name, ec) || ec) continue;
    // Made anew for each number, so a copy that loses its name to another process is removed
    // before the next try.
    TempBeside temp(name);
    if (Status s = temp.Open(); !s) return s.error();
    if (Status s = CopyRange(in.fd, 0, static_cast<std::uint64_t>(src.st_size), temp.fd(), hooks); !s)
      return s.error();
    // A link, not a rename: a copy made meanwhile under this name is never replaced.
    if (Status s = temp.CommitNew(hooks); !s) {
      if (s.error().code == kNameTaken) continue;
      return s.error();
    }
    return name;
  }
  return FileErrorFromErrno(EEXIST);
}

// flock locks the opened file and not its name, so lock_file must be one that is not replaced by a
// rename, as the stone file is at each write.
Result<StoneFileLock> StoneFileLock::Acquire(const fs::path& lock_file, Clock& clock, double wait_seconds,
                                             const std::function<void()>& pump) {
  const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return FileErrorFromErrno(errno);
  const double start = clock.Now();
  for (;;) {
    // LOCK_NB returns at once when another holder has the lock, which leaves room for the time
    // limit and for pump between tries. The first try comes before the time check, so even a wait
    // of 0 can get a free lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return StoneFileLock(fd);
    const int err = errno;
    if (err != EWOULDBLOCK && err != EINTR) {
      ::close(fd);
      return FileErrorFromErrno(err);
    }
    if (clock.ElapsedSince(start) >= wait_seconds) {
      ::close(fd);
      return Error{70, "the file is in use on another workstation"};
    }
    if (pump) pump();
    // A pause of 0.05 seconds means at most about 100 tries in a wait of 5 seconds.
    clock.SleepFor(0.05);
  }
}

// The lock file stays on disk: if it were deleted, a waiting process could lock the old file while
// another locked a new one of the same name.
StoneFileLock::~StoneFileLock() {
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
}

}  // namespace dorva::records
