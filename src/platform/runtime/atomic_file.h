#pragma once
// Saving a file without ever damaging the old one: the new bytes go into a
// temporary file next to the target, are flushed to disk and then renamed
// over it. A failure anywhere leaves the old file as it was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>
#include <sys/types.h>

#include "platform/runtime/result.h"

namespace dorva {

struct AtomicWriteOptions {
  // Keep the replaced file as "<name>.bak" beside the new one.
  bool keep_backup = false;
  // The low-level write; tests hand in one that fails (e.g. errno ENOSPC).
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  // Force the file and the rename to the disk. Files the program makes again
  // from others whenever asked (and checks whole before use) may skip it.
  bool sync = true;
};

// Replaces (or creates) target with bytes. Errors: 61 "The disk is full.",
// 70 permission denied, 76 path not found, 57 other device errors.
Status WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                       const AtomicWriteOptions& options = {});
Status WriteFileAtomic(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                       const AtomicWriteOptions& options = {});

// Test seam for fault injection: every save, here and in the stone file,
// asks before each of its file system steps. A test installs a hook for
// the thread it runs on; the hook returns the errno to fail that step with
// (ENOSPC, EIO, EACCES, ...) or 0 to let it run. Without a hook nothing is
// asked.
enum class SaveStep { kOpen, kWrite, kFsync, kRename };
using SaveFaultHook = std::function<int(SaveStep)>;
class ScopedSaveFaults {
 public:
  explicit ScopedSaveFaults(SaveFaultHook hook);
  ~ScopedSaveFaults();
  ScopedSaveFaults(const ScopedSaveFaults&) = delete;
  ScopedSaveFaults& operator=(const ScopedSaveFaults&) = delete;

 private:
  SaveFaultHook hook_;
  SaveFaultHook* previous_;
};
// The errno the installed hook gives this step (0: go on). Sets errno too.
int SaveFault(SaveStep step);

// The temporary files of saves that never finished (".<name>.~<pid>-<n>"
// of a process that is gone: killed before its rename), in folder and the
// folders below it down to depth levels, are removed; the files they were
// to replace hold what they held before. Returns what was removed.
std::vector<std::filesystem::path> RemoveUnfinishedSaves(const std::filesystem::path& folder, int depth = 3);

// The legacy error for a failed file operation with this errno value
// (61 disk full, 70 permission denied, 76 path not found, 57 anything else).
Error FileErrorFromErrno(int err);

}  // namespace dorva
