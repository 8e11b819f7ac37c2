/*
 * Checks the table that maps legacy file numbers to open files. Numbers are handed out lowest
 * first, a refused Open reports a legacy error code and leaves the table unchanged, and Input,
 * Output and Random give access to an open file according to its mode. Text output stays in memory
 * until the close, so the last test compares the disk before and after CloseAll.
 */
#include "platform/runtime/file_table.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/runtime/legacy_error.h"

namespace dorva::vb {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::ReadText;


TEST(FileTable, FreeFileGivesTheLowestUnusedNumber) {
  TempDir dir;
  FileTable files;
  EXPECT_EQ(*files.FreeFile(), 1);
  ASSERT_TRUE(files.Open(1, dir.path / "a", OpenMode::Binary).ok());
  ASSERT_TRUE(files.Open(3, dir.path / "b", OpenMode::Binary).ok());
  EXPECT_EQ(*files.FreeFile(), 2);
  ASSERT_TRUE(files.Close(1).ok());
  EXPECT_EQ(*files.FreeFile(), 1);
}

TEST(FileTable, OpenErrorsCarryTheLegacyNumbers) {
  TempDir dir;
  FileTable files;
  // This file stays open during the whole loop; the first two cases need it, one for its number
  // and the other for its path.
  ASSERT_TRUE(files.Open(1, dir.path / "out.txt", OpenMode::Output).ok());
  struct Case {
    const char* what;
    int number;
    fs::path path;
    OpenMode mode;
    int code;
  };
  const Case cases[] = {
      {"number in use", 1, dir.path / "other.txt", OpenMode::Binary, kFileAlreadyOpen},
      {"file open for output", 2, dir.path / "out.txt", OpenMode::Input, kFileAlreadyOpen},
      {"number 0", 0, dir.path / "x", OpenMode::Binary, 52},
      {"number 256", 256, dir.path / "x", OpenMode::Binary, 52},
      {"input of a missing file", 2, dir.path / "missing.txt", OpenMode::Input, kFileNotFound},
      {"missing folder", 2, dir.path / "nofolder" / "x.txt", OpenMode::Output, kPathNotFound},
      {"bad record length", 2, dir.path / "r", OpenMode::Random, 59},
  };
  for (const Case& c : cases) {
    // Only the Random case gets the record length 0 that makes it fail; the others pass a valid
    // 128, so their errors must come from elsewhere.
    Status s = files.Open(c.number, c.path, c.mode, c.mode == OpenMode::Random ? 0 : 128);
    ASSERT_FALSE(s.ok()) << c.what;
    EXPECT_EQ(s.error().code, c.code) << c.what;
  }
  // None of the refused opens may have taken up a number.
  EXPECT_EQ(files.open_count(), 1u);
  // Number 1 is open, but for output, which is a different error from number 9, which is not open
  // at all.
  EXPECT_EQ(files.Input(1).error().code, kBadFileMode);
  EXPECT_EQ(files.Random(9).error().code, 52);
  EXPECT_EQ(files.Close(9).error().code, 52);
}

TEST(FileTable, CloseAllClosesAndSavesEveryOpenFile) {
  TempDir dir;
  {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the table opens it.
    std::ofstream(dir.path / "log.txt", std::ios::binary) << "old\r\n";
    std::ofstream(dir.path / "in.txt", std::ios::binary) << "5\r\n";
  }
  FileTable files;
  ASSERT_TRUE(files.Open(1, dir.path / "winpos.txt", OpenMode::Output).ok());
  ASSERT_TRUE(files.Open(2, dir.path / "log.txt", OpenMode::Append).ok());
  ASSERT_TRUE(files.Open(3, dir.path / "CLRS", OpenMode::Random, kInt16RecordLength).ok());
  ASSERT_TRUE(files.Open(4, dir.path / "in.txt", OpenMode::Input).ok());
  (*files.Output(1))->WriteLine({0});
  (*files.Output(2))->WriteLine({"new"});
  Int16Slots slots{};
  slots[0] = 12;
  ASSERT_TRUE(PutInt16Record(**files.Random(3), 1, slots).ok());
  EXPECT_EQ(*(*files.Input(4))->ReadNumber(), 5);
  // Nothing reaches the disk before the close: a save is one piece.
  EXPECT_EQ(ReadText(dir.path / "log.txt"), "old\r\n");

  ASSERT_TRUE(files.CloseAll().ok());
  EXPECT_EQ(files.open_count(), 0u);
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(files.IsOpen(n));
  EXPECT_EQ(ReadText(dir.path / "winpos.txt"), "0\r\n");
  // The old text is kept and the new line follows it, quoted because WriteLine quotes texts,
  // whereas the number in the other file stays bare.
  EXPECT_EQ(ReadText(dir.path / "log.txt"), "old\r\n\"new\"\r\n");
  std::string clrs = ReadText(dir.path / "CLRS");
  // The single record takes up 200 bytes although only one slot was set. The value 12 appears in
  // the first byte because the low byte is stored first.
  ASSERT_EQ(clrs.size(), 200u);
  EXPECT_EQ(clrs[0], 12);
  // A window that kept its file open opens it again after the close.
  ASSERT_TRUE(files.Open(3, dir.path / "CLRS", OpenMode::Random, kInt16RecordLength).ok());
  EXPECT_EQ((*GetInt16Record(**files.Random(3), 1)).slot[0], 12);
}

}  // namespace
}  // namespace dorva::vb
