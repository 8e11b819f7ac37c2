/*
 * Compares fixed-length record files with byte images written out by hand, so that reading and
 * packing are not checked only against each other. Records are fetched and stored by number,
 * starting at 1, and each file is closed before its raw bytes are compared. Reads past the end
 * succeed with zeros and a byte count, while bad record numbers, oversized writes and numbers out
 * of range come back as errors. The last tests cover the conversion helpers without a file.
 */
#include "platform/runtime/record_file.h"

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
using test::ReadBytes;


void WriteBytes(const fs::path& p, const Bytes& b) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// 100 signed 16-bit little-endian slots: slots 0..4 and 99 set, the rest 0.
Bytes Int16Fixture() {
  // 100 slots of 2 bytes each make 200 bytes.
  Bytes b(200, 0x00);
  const std::uint8_t head[] = {0x01, 0x00,   // 1
                               0xFF, 0xFF,   // -1
                               0xFF, 0x7F,   // 32767
                               0x00, 0x80,   // -32768
                               0x34, 0x12};  // 0x1234
  std::copy(std::begin(head), std::end(head), b.begin());
  // Slot 99 starts at byte 99 * 2 = 198; its high byte at 199 stays 0.
  b[198] = 0x07;  // slot 99 = 7
  return b;
}
Int16Slots Int16Expected() {
  // The empty braces set every slot to 0, so only the slots that differ need to be named.
  Int16Slots s{};
  s[0] = 1, s[1] = -1, s[2] = 32767, s[3] = -32768, s[4] = 0x1234, s[99] = 7;
  return s;
}

// 100 IEEE doubles, little-endian: slots 0..2 and 99 set.
Bytes DoubleFixture() {
  // 100 slots of 8 bytes each make 800 bytes.
  Bytes b(800, 0x00);
  const std::uint8_t one[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F};        // 1.0
  // -2.5 is -1.25 * 2, stored as 0xC004000000000000; the sign and exponent come last because the
  // low byte is first.
  const std::uint8_t minus[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0};      // -2.5
  // 0.1 has no exact binary form, so this slot shows that the stored bits survive without a detour
  // through decimal text.
  const std::uint8_t tenth[] = {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F};      // 0.1
  const std::uint8_t hundred[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x59, 0x40};    // 100.0
  std::copy(std::begin(one), std::end(one), b.begin() + 0);
  std::copy(std::begin(minus), std::end(minus), b.begin() + 8);
  std::copy(std::begin(tenth), std::end(tenth), b.begin() + 16);
  // Slot 99 starts at byte 99 * 8 = 792, the last 8 bytes of the record.
  std::copy(std::begin(hundred), std::end(hundred), b.begin() + 792);
  return b;
}
DoubleSlots DoubleExpected() {
  DoubleSlots s{};
  s[0] = 1.0, s[1] = -2.5, s[2] = 0.1, s[99] = 100.0;
  return s;
}

TEST(RecordFile, Int16RecordFixtureReadsAndWritesBackIdentically) {
  TempDir dir;
  fs::path stored = dir.path / "CLRS";
  WriteBytes(stored, Int16Fixture());
  Result<RecordFile> f = RecordFile::Open(stored, kInt16RecordLength);
  ASSERT_TRUE(f.ok()) << f.error().message;
  EXPECT_EQ(f->RecordCount(), 1);
  Result<Int16Record> rec = GetInt16Record(*f, 1);
  ASSERT_TRUE(rec.ok());
  // Complete means that the whole record was in the file; a short read also gives ok, so ok alone
  // does not prove it.
  EXPECT_TRUE(rec->complete());
  EXPECT_EQ(rec->slot, Int16Expected());

  fs::path copy = dir.path / "copy";
  Result<RecordFile> out = RecordFile::Open(copy, kInt16RecordLength);
  ASSERT_TRUE(out.ok());
  ASSERT_TRUE(PutInt16Record(*out, 1, rec->slot).ok());
  ASSERT_TRUE(out->Close().ok());
  EXPECT_EQ(ReadBytes(copy), Int16Fixture());

  // The record goes back through the handle it was read from, which checks that Put finds its own
  // position after a Get.
  ASSERT_TRUE(PutInt16Record(*f, 1, rec->slot).ok());  // rewriting in place changes nothing
  ASSERT_TRUE(f->Close().ok());
  EXPECT_EQ(ReadBytes(stored), Int16Fixture());
}

TEST(RecordFile, DoubleRecordFixtureReadsAndWritesBackIdentically) {
  TempDir dir;
  fs::path stored = dir.path / "clas";
  WriteBytes(stored, DoubleFixture());
  Result<RecordFile> f = RecordFile::Open(stored, kDoubleRecordLength);
  ASSERT_TRUE(f.ok());
  Result<DoubleRecord> rec = GetDoubleRecord(*f, 1);
  ASSERT_TRUE(rec.ok());
  EXPECT_TRUE(rec->complete());
  EXPECT_EQ(rec->slot, DoubleExpected());
  EXPECT_EQ(PackDoubleSlots(rec->slot), DoubleFixture());

  fs::path copy = dir.path / "copy";
  Result<RecordFile> out = RecordFile::Open(copy, kDoubleRecordLength);
  ASSERT_TRUE(out.ok());
  ASSERT_TRUE(PutDoubleRecord(*out, 1, rec->slot).ok());
  ASSERT_TRUE(out->Close().ok());
  EXPECT_EQ(ReadBytes(copy), DoubleFixture());
}

TEST(RecordFile, ShortAndMissingRecordsReadAsZerosAndSaySo) {
  TempDir dir;
  fs::path stored = dir.path / "PLN";
  Bytes truncated = Int16Fixture();
  // 150 bytes / 2 leaves 75 whole slots, so slots 0 to 4 survive and slot 99 is lost.
  truncated.resize(150);  // slots 0..74 only
  WriteBytes(stored, truncated);
  Result<RecordFile> f = RecordFile::Open(stored, kInt16RecordLength);
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(f->RecordCount(), 0);  // no whole record
  EXPECT_EQ(f->ByteLength(), 150u);

  struct Case {
    std::int64_t n;
    std::size_t bytes_read;
  };
  // Record 1 asks for 200 bytes and gets 150. Record 2 would start at byte 200, past the end, and
  // gets 0, as does record 1000. All three still return ok, so callers must look at bytes_read or
  // complete() to tell zeros in the file from missing data.
  for (Case c : {Case{1, 150}, Case{2, 0}, Case{1000, 0}}) {
    Result<Int16Record> rec = GetInt16Record(*f, c.n);
    ASSERT_TRUE(rec.ok());
    EXPECT_EQ(rec->bytes_read, c.bytes_read) << "record " << c.n;
    EXPECT_FALSE(rec->complete());
    Int16Slots want{};
    if (c.n == 1) {
      want = Int16Expected();
      want[99] = 0;  // slot 99 lay in the missing part
    }
    EXPECT_EQ(rec->slot, want) << "record " << c.n;
  }
  // Numbers below 1 are errors, unlike numbers beyond the end, which read as zeros.
  for (std::int64_t bad : {0, -1}) EXPECT_EQ(f->Get(bad).error().code, kBadRecordNumber);
  ASSERT_TRUE(f->Close().ok());
  EXPECT_EQ(ReadBytes(stored), truncated);  // reading never changes the file
}

TEST(RecordFile, PutPastTheEndExtendsWithZeroRecords) {
  TempDir dir;
  fs::path p = dir.path / "new.dpf";
  Result<RecordFile> f = RecordFile::Open(p, 8);
  ASSERT_TRUE(f.ok());
  EXPECT_TRUE(fs::exists(p));  // the open makes the file, as the legacy open did
  const Bytes rec3 = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
  // With 8-byte records, record 3 starts at byte (3 - 1) * 8 = 16, so bytes 0 to 15 have to be
  // filled with zeros.
  ASSERT_TRUE(f->Put(3, rec3).ok());
  EXPECT_EQ(f->RecordCount(), 3);
  const Bytes part = {'x', 'y'};
  // Only the first two bytes are replaced, which turns ABCDEFGH into xyCDEFGH.
  ASSERT_TRUE(f->Put(3, part).ok());  // a short write keeps the rest of the record
  ASSERT_TRUE(f->Put(4, part).ok());  // past the end: the rest of the record is zeros
  // Nine bytes do not fit a record of 8. The write is refused as a whole, and record 1 is still
  // all zeros in the comparison below.
  EXPECT_EQ(f->Put(1, Bytes(9, 0)).error().code, 59);
  ASSERT_TRUE(f->Close().ok());
  // The expected file is 32 bytes: records 1 and 2 as zeros, the patched record 3, then record 4
  // with its zero tail.
  Bytes want(16, 0);
  for (char c : std::string("xyCDEFGH")) want.push_back(static_cast<std::uint8_t>(c));
  want.insert(want.end(), {'x', 'y', 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ReadBytes(p), want);
}

TEST(RecordFile, TextFieldsAreBlankPaddedAndCut) {
  // Three fields of 8 make 24 bytes: the short name is padded, the long one is cut to TOOLONGN and
  // the empty one becomes 8 blanks.
  Bytes b = PackTextFields({"ABC", "TOOLONGNAME", ""}, 8);
  EXPECT_EQ(std::string(b.begin(), b.end()), "ABC     TOOLONGN        ");
  std::vector<std::string> back = UnpackTextFields(b, b.size(), 3, 8);
  EXPECT_EQ(back, (std::vector<std::string>{"ABC     ", "TOOLONGN", "        "}));
  // A short record: the missing part reads as blanks, not as NUL characters.
  std::vector<std::string> shortread = UnpackTextFields(b, 10, 3, 8);
  // The second argument says how many bytes were really read. Ten bytes cover the first field and
  // two characters of the second, and the third gets none.
  EXPECT_EQ(shortread, (std::vector<std::string>{"ABC     ", "TO      ", "        "}));
}

TEST(RecordFile, Int16SlotReportsOverflowInsteadOfWrapping) {
  struct Case {
    double x;
    bool ok;
    std::int16_t v;
  };
  // Halves round to the even neighbour, and the range counts after rounding. So 32767.5 becomes
  // 32768 and overflows, while -32768.5 becomes -32768 and still fits.
  const Case cases[] = {
      {2.5, true, 2},           {3.5, true, 4},           {-2.5, true, -2},
      {32767.4, true, 32767},   {32767.5, false, 0},      {-32768.5, true, -32768},
      {-32769, false, 0},       {40000, false, 0},        {1e300, false, 0},
  };
  for (const Case& c : cases) {
    Result<std::int16_t> r = Int16Slot(c.x);
    // An assertion that ends the test here keeps the lines below from reading a value out of an
    // error.
    ASSERT_EQ(r.ok(), c.ok) << c.x;
    if (c.ok) {
      EXPECT_EQ(*r, c.v) << c.x;
    } else {
      EXPECT_EQ(r.error().code, kOverflow) << c.x;
    }
  }
}

}  // namespace
}  // namespace dorva::vb
