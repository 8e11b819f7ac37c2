#pragma once
// The stone file on disk: records of 1608 bytes numbered from 1, no header.
// Only whole records count. Reads go straight to the file; every write
// makes a new file beside it (the records before, the record, the records
// after), flushes it and renames it over the old one, so a failure at any
// point leaves the old file as it was. A lock file beside the stone file
// keeps two workstations from saving into it at once.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/clock.h"
#include "platform/runtime/result.h"
#include "records/records_services.h"

namespace dorva::records {

struct StoneFileInfo {
  bool exists = false;
  std::uint64_t length = 0;  // bytes
  std::int64_t count = 0;    // whole records
  std::uint64_t tail = 0;    // bytes after the last whole record
};

StoneFileInfo StatStoneFile(const std::filesystem::path& file);

// Record n (1..count) of the file.
Result<std::string> ReadStoneRecord(const std::filesystem::path& file, std::int64_t n);

// Calls each(n, record) for records 1..count in order until it returns
// false; between blocks of records it calls between_blocks, which may stop
// the scan by returning false. Returns the number of records visited.
Result<std::int64_t> ScanStoneRecords(const std::filesystem::path& file, std::int64_t count,
                                      const std::function<bool(std::int64_t, std::string_view)>& each,
                                      const std::function<bool()>& between_blocks = {});

// Writes record as number n (1..count + 1) of a file holding count whole
// records: the new file holds records 1..max(count, n); a torn tail is not
// carried over. Error 70 when the old file may not be written.
Status WriteStoneRecord(const std::filesystem::path& file, std::int64_t count, std::int64_t n,
                        std::string_view record, const FileHooks& hooks);

// Copies source to backup (temp + rename, the backup's folder made when
// missing) unless the backup already holds this version of the source
// (same size and modification time). A missing source copies nothing.
Status RefreshBackup(const std::filesystem::path& source, const std::filesystem::path& backup,
                     const FileHooks& hooks);

// Copies source, torn tail and all, to the first free name of
// "<backup stem>-torn-<n><backup extension>" (n from 1) beside backup: a name
// no later open or save writes to. Returns the copy's path.
Result<std::filesystem::path> KeepTornCopy(const std::filesystem::path& source, const std::filesystem::path& backup,
                                           const FileHooks& hooks);

// A hidden name beside target for a file that is renamed over it when done:
// ".<name>.~<pid>-<tag>".
std::filesystem::path TempNameBeside(const std::filesystem::path& target, std::string_view tag);

// Writes bytes as the whole new content of file (temp + flush + rename).
Status ReplaceFile(const std::filesystem::path& file, std::string_view bytes, const FileHooks& hooks);

// An exclusive lock on a lock file, released when the object goes.
class StoneFileLock {
 public:
  // Waits up to wait_seconds (clock time, letting events run through pump)
  // for another holder to let go.
  static Result<StoneFileLock> Acquire(const std::filesystem::path& lock_file, Clock& clock, double wait_seconds,
                                       const std::function<void()>& pump);
  StoneFileLock(StoneFileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  StoneFileLock& operator=(StoneFileLock&&) = delete;
  StoneFileLock(const StoneFileLock&) = delete;
  ~StoneFileLock();

 private:
  explicit StoneFileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace dorva::records
