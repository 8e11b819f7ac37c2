/*
 * Checks that WriteFileAtomic either replaces a file completely or leaves it as it was. The tests
 * read the target back and count the folder's entries, so leftover temporary files show up. Write
 * failures are staged through the write hook in the options, which takes the place of the system
 * call and reports errors as it does, by returning -1 with errno set.
 */
#include "platform/runtime/atomic_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/runtime/legacy_error.h"

namespace dorva {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::ReadText;


int EntryCount(const fs::path& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
  return n;
}

TEST(AtomicFile, ReplacesTheFileAndKeepsABackupWhenAsked) {
  TempDir dir;
  fs::path target = dir.path / "CLRS";
  ASSERT_TRUE(WriteFileAtomic(target, std::string_view("first")).ok());
  EXPECT_EQ(ReadText(target), "first");
  AtomicWriteOptions backup;
  backup.keep_backup = true;
  ASSERT_TRUE(WriteFileAtomic(target, std::string_view("second"), backup).ok());
  EXPECT_EQ(ReadText(target), "second");
  EXPECT_EQ(ReadText(dir.path / "CLRS.bak"), "first");
  EXPECT_EQ(EntryCount(dir.path), 2);  // no temporary file left behind
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
  struct Case {
    const char* what;
    int err;
    bool partial;  // some bytes get written before the failure
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"disk full at once", ENOSPC, false, vb::kDiskFull, "The disk is full."},
      {"disk full midway", ENOSPC, true, vb::kDiskFull, "The disk is full."},
      {"quota", EDQUOT, true, vb::kDiskFull, "The disk is full."},
      {"i/o error", EIO, true, 57, "Device I/O error"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::path target = dir.path / "winpos.txt";
    ASSERT_TRUE(WriteFileAtomic(target, std::string_view("old contents")).ok());
    int calls = 0;
    AtomicWriteOptions faulty;
    // A backup is requested although the write will fail, so the entry count below also proves
    // that none was made too early.
    faulty.keep_backup = true;
    faulty.write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
      // The first call accepts just three bytes, a legal short write, so the writer must call
      // again for the rest. That second call fails, with part of the new contents already written.
      if (c.partial && calls++ == 0) return ::write(fd, data, size < 3 ? size : 3);
      errno = c.err;
      return -1;
    };
    Status s = WriteFileAtomic(target, std::string_view("new contents that do not fit"), faulty);
    ASSERT_FALSE(s.ok()) << c.what;
    EXPECT_EQ(s.error().code, c.code) << c.what;
    EXPECT_EQ(s.error().message, c.message) << c.what;
    EXPECT_EQ(ReadText(target), "old contents") << c.what;
    EXPECT_EQ(EntryCount(dir.path), 1) << c.what;  // neither temporary nor backup
  }
}

TEST(AtomicFile, MissingFolderIsPathNotFound) {
  // The parent folder does not exist, so the failure comes before any data could be written.
  Status s = WriteFileAtomic("/nonexistent-dorva-folder-for-test/x", std::string_view("x"));
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error().code, vb::kPathNotFound);
}

}  // namespace
}  // namespace dorva
