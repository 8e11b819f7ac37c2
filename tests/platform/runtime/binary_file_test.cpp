/*
 * Checks binary file access with little-endian values and positions that count from 1. The first
 * test writes values in sequence, compares the raw bytes, then reopens the same file to read them
 * back and goes past its end in both directions of transfer. The second covers a failed open.
 */
#include "platform/runtime/binary_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace dorva::vb {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::ReadBytes;


TEST(BinaryFile, LittleEndianValuesAtThePositionAndZerosPastTheEnd) {
  TempDir dir;
  fs::path p = dir.path / "m.dex";
  {
    Result<BinaryFile> f = BinaryFile::Open(p);
    ASSERT_TRUE(f.ok());
    ASSERT_TRUE(f->WriteLe<std::int16_t>(-2).ok());
    ASSERT_TRUE(f->WriteLe<std::int32_t>(0x01020304).ok());
    ASSERT_TRUE(f->WriteLe<float>(1.0f).ok());
    ASSERT_TRUE(f->WriteLe<std::uint8_t>(0xAB).ok());
    // 2 + 4 + 4 + 1 bytes were written, so the next one is number 12.
    EXPECT_EQ(f->Position(), 12);
    ASSERT_TRUE(f->Close().ok());
  }
  EXPECT_EQ(ReadBytes(p), (Bytes{0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F, 0xAB}));

  Result<BinaryFile> f = BinaryFile::Open(p);
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(f->ReadLe<std::int16_t>(), -2);
  EXPECT_EQ(f->ReadLe<std::int32_t>(), 0x01020304);
  EXPECT_EQ(f->ReadLe<float>(), 1.0f);
  EXPECT_FALSE(f->Eof());
  std::uint8_t tail[4] = {9, 9, 9, 9};
  EXPECT_EQ(f->Read(tail), 1u);  // one byte was left; the rest is zero-filled
  EXPECT_EQ(tail[0], 0xAB);
  EXPECT_EQ(tail[1], 0);
  EXPECT_EQ(tail[3], 0);
  EXPECT_TRUE(f->Eof());
  // A read wholly past the end succeeds with a count of zero, while position 0 is an error because
  // the first byte is number 1.
  EXPECT_EQ(*f->Get(100, tail), 0u);
  EXPECT_FALSE(f->Get(0, tail).ok());
  // Writing past the end fills the gap with zeros.
  const std::uint8_t z[] = {'Z'};
  ASSERT_TRUE(f->Put(14, z).ok());
  EXPECT_EQ(f->Length(), 14u);
  ASSERT_TRUE(f->Close().ok());
  Bytes b = ReadBytes(p);
  ASSERT_EQ(b.size(), 14u);
  // The file held 11 bytes and Put wrote byte 14, so bytes 12 and 13, at indexes 11 and 12, form
  // the gap.
  EXPECT_EQ(b[11], 0);
  EXPECT_EQ(b[12], 0);
  EXPECT_EQ(b[13], 'Z');
}

TEST(BinaryFile, OpenInAMissingFolderFails) {
  Result<BinaryFile> f = BinaryFile::Open("/nonexistent-dorva-folder-for-test/x.bin");
  ASSERT_FALSE(f.ok());
  EXPECT_EQ(f.error().code, 76);
}

}  // namespace
}  // namespace dorva::vb
