/*
 * Keeps a whole file in memory and edits it there by positions counted from 1. Open creates a
 * missing file and loads it; Get and Put work on the buffer and move the position. Flush hands the
 * entire buffer to WriteFileAtomic, and Close, the destructor and move assignment save through
 * Flush. The open_ and dirty_ flags decide whether an object being destroyed or overwritten still
 * has something to save.
 */
#include "platform/runtime/binary_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/legacy_error.h"

namespace dorva::vb {

namespace fs = std::filesystem;

namespace {
constexpr std::uint64_t kMaxFileLength = 0x7FFFFFFF;
}  // namespace

Result<Bytes> ReadWholeFile(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Saved first because the folder check below may change errno. ENOENT with an existing folder
    // means only the file is missing, which has its own legacy error.
    int err = errno;
    std::error_code ec;
    if (err == ENOENT && (!path.has_parent_path() || fs::is_directory(path.parent_path(), ec)))
      return Error{kFileNotFound, "File not found"};
    return FileErrorFromErrno(err);
  }
  Bytes data;
  std::uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Taken before close, which may overwrite errno.
      int err = errno;
      ::close(fd);
      return FileErrorFromErrno(err);
    }
    if (n == 0) break;
    data.insert(data.end(), buf, buf + n);
  }
  ::close(fd);
  return data;
}

Result<BinaryFile> BinaryFile::Open(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    // The legacy open made the file at once; a new file cannot hurt anything.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // EEXIST means the file appeared after the exists check; it is then loaded like any other.
    if (fd < 0 && errno != EEXIST) return FileErrorFromErrno(errno);
    if (fd >= 0) ::close(fd);
  }
  if (fs::is_directory(path, ec)) return Error{kPermissionDenied, "Path/File access error"};
  Result<Bytes> data = ReadWholeFile(path);
  if (!data) return data.error();
  return BinaryFile(path, std::move(*data));
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : path_(std::move(other.path_)),
      data_(std::move(other.data_)),
      position_(other.position_),
      dirty_(other.dirty_),
      open_(other.open_) {
  // Without this the moved-from object's destructor could save its emptied buffer over the file.
  other.dirty_ = false;
  other.open_ = false;
}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    // Unsaved writes to the old file must go out before its path and buffer are replaced.
    if (open_ && dirty_) (void)Flush();
    path_ = std::move(other.path_);
    data_ = std::move(other.data_);
    position_ = other.position_;
    dirty_ = other.dirty_;
    open_ = other.open_;
    other.dirty_ = false;
    other.open_ = false;
  }
  return *this;
}

BinaryFile::~BinaryFile() {
  if (open_ && dirty_) (void)Flush();
}

Result<std::size_t> BinaryFile::Get(std::int64_t position, std::span<std::uint8_t> out) {
  if (position < 1) return Error{kBadRecordNumber, "Bad record number"};
  std::uint64_t start = static_cast<std::uint64_t>(position - 1);
  std::size_t available = 0;
  if (start < data_.size())
    available = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), data_.size() - start));
  // A start past the end falls back to offset 0 with a count of 0, so no iterator beyond the
  // buffer is formed. Reading 4 bytes at position 9 of a 10-byte file copies 2, zeroes 2 and
  // leaves the position at 13.
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start < data_.size() ? start : 0), available,
              out.begin());
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(available), out.end(), std::uint8_t{0});
  position_ = position + static_cast<std::int64_t>(out.size());
  return available;
}

Status BinaryFile::Put(std::int64_t position, std::span<const std::uint8_t> bytes) {
  if (position < 1) return Error{kBadRecordNumber, "Bad record number"};
  std::uint64_t start = static_cast<std::uint64_t>(position - 1);
  std::uint64_t end = start + bytes.size();
  // The legacy file positions were 32-bit; beyond that is a bad position.
  if (end > kMaxFileLength) return Error{kBadRecordNumber, "Bad record number"};
  // Putting 2 bytes at position 6 of a 3-byte file gives start 5 and end 7: the buffer grows to 7,
  // with zeros at offsets 3 and 4.
  if (end > data_.size()) data_.resize(static_cast<std::size_t>(end), 0);
  std::copy(bytes.begin(), bytes.end(), data_.begin() + static_cast<std::ptrdiff_t>(start));
  position_ = position + static_cast<std::int64_t>(bytes.size());
  if (!bytes.empty()) dirty_ = true;
  return Success();
}

Status BinaryFile::Flush() {
  if (!dirty_) return Success();
  Status s = WriteFileAtomic(path_, std::span<const std::uint8_t>(data_));
  // After a failed save the flag stays set, so a later Flush tries again.
  if (s) dirty_ = false;
  return s;
}

Status BinaryFile::Close() {
  Status s = Flush();
  // A failed save is reported once; the handle is closed all the same, as
  // the legacy Close was.
  dirty_ = false;
  open_ = false;
  return s;
}

}  // namespace dorva::vb
