/*
 * Saves run down one path: WriteSettingsRecord patches a record into the file's bytes as read from
 * disk, ReplaceSettingsFile stops there if nothing changed, and SaveFileReplacing hands the rest
 * to WriteFileAtomic, under a folder lock when the options ask for it. The file number is then
 * closed and opened again on the same path. Single records are read through the open RecordFile,
 * whole files by its path. Failures come back as values, and each step returns the first one it
 * meets.
 */
#include "shell/settings/settings_store.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/legacy_error.h"

namespace dorva::settings {

namespace fs = std::filesystem;

namespace {

// An exclusive lock on the file's folder: the rename is a change of the
// folder, so the lock covers it as well as the write.
class FolderLock {
 public:
  // Polls rather than blocks: 500 tries 10 ms apart give up after about five seconds. A failed
  // Take may leave fd_ open, and the destructor closes it.
  Status Take(const fs::path& file) {
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return FileErrorFromErrno(errno);
    // Another workstation holds it for one save at most; wait a while.
    for (int attempt = 0; attempt < 500; ++attempt) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Success();
      if (errno != EWOULDBLOCK && errno != EINTR) return FileErrorFromErrno(errno);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Error{vb::kPermissionDenied, "locked by another workstation"};
  }
  ~FolderLock() {
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_UN);
      ::close(fd_);
    }
  }

 private:
  int fd_ = -1;
};

Result<vb::RecordFile*> OpenRecordFile(SettingsContext& ctx, int file_no) { return ctx.files.Random(file_no); }

// A missing file counts as empty content, so a first save needs no special case; other read errors
// are passed on.
Result<vb::Bytes> ReadOrEmpty(const fs::path& path) {
  Result<vb::Bytes> bytes = vb::ReadWholeFile(path);
  if (!bytes && bytes.error().code == vb::kFileNotFound) return vb::Bytes{};
  return bytes;
}

}  // namespace

Result<vb::RecordRead> ReadSettingsRecord(SettingsContext& ctx, int file_no, std::int64_t n) {
  Result<vb::RecordFile*> file = OpenRecordFile(ctx, file_no);
  if (!file) return file.error();
  return (*file)->Get(n);
}

Result<vb::Bytes> ReadSettingsFile(SettingsContext& ctx, int file_no) {
  Result<vb::RecordFile*> file = OpenRecordFile(ctx, file_no);
  if (!file) return file.error();
  return ReadOrEmpty((*file)->path());
}

Status SaveFileReplacing(SettingsContext& ctx, const fs::path& path, std::span<const std::uint8_t> bytes,
                         bool keep_backup, const SaveOptions& options) {
  // Declared outside the if so that the lock lasts until the rename is done. When Take was not
  // called, fd_ stays -1 and the destructor does nothing.
  FolderLock lock;
  if (options.lock) {
    if (Status s = lock.Take(path); !s) return s;
  }
  AtomicWriteOptions write;
  write.keep_backup = keep_backup;
  write.write = ctx.write;
  return WriteFileAtomic(path, bytes, write);
}

Status ReplaceSettingsFile(SettingsContext& ctx, int file_no, std::span<const std::uint8_t> content,
                           const SaveOptions& options) {
  Result<vb::RecordFile*> file = OpenRecordFile(ctx, file_no);
  if (!file) return file.error();
  const fs::path path = (*file)->path();
  const int length = (*file)->record_length();
  Result<vb::Bytes> old = ReadOrEmpty(path);
  if (!old) return old.error();
  if (std::equal(old->begin(), old->end(), content.begin(), content.end())) return Success();

  // An empty or missing old file gets no backup. If the save fails, the file number has not been
  // closed yet and stays open.
  if (Status s = SaveFileReplacing(ctx, path, content, !old->empty(), options); !s) return s;
  // The open number now reads the new file.
  (void)ctx.files.Close(file_no);
  // The rename puts a different file at the path, while the old handle would go on reading the
  // replaced one.
  return ctx.files.Open(file_no, path, vb::OpenMode::Random, length);
}

Status WriteSettingsRecord(SettingsContext& ctx, int file_no, std::int64_t n, std::span<const std::uint8_t> record,
                           const SaveOptions& options) {
  // Tested before the offset is worked out: n = 0 would turn into a huge unsigned offset.
  if (n < 1) return Error{vb::kBadRecordNumber, "Bad record number"};
  Result<vb::RecordFile*> file = OpenRecordFile(ctx, file_no);
  if (!file) return file.error();
  Result<vb::Bytes> content = ReadOrEmpty((*file)->path());
  if (!content) return content.error();
  // With a record length of 800, record 3 starts at byte 1600; a file of 1000 bytes is first
  // filled with zeros up to 1600 plus the size of the record given.
  const std::size_t offset = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>((*file)->record_length());
  if (content->size() < offset + record.size()) content->resize(offset + record.size(), 0);
  std::copy(record.begin(), record.end(), content->begin() + static_cast<std::ptrdiff_t>(offset));
  return ReplaceSettingsFile(ctx, file_no, *content, options);
}

}  // namespace dorva::settings
