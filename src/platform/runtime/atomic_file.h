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

// The legacy error for a failed file operation with this errno value
// (61 disk full, 70 permission denied, 76 path not found, 57 anything else).
Error FileErrorFromErrno(int err);

}  // namespace dorva
