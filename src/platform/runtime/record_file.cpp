/*
 * Reads and writes fixed-length records by number on top of BinaryFile, and converts between
 * record bytes and slots or text fields. RecordFile turns a record number into a byte position
 * counted from 1 and checks its range. The slot functions pack an array before Put or unpack it
 * after Get, while the text field functions work on bytes alone and leave the file access to the
 * caller.
 */
#include "platform/runtime/record_file.h"

#include <algorithm>

#include "platform/runtime/legacy_error.h"
#include "platform/runtime/vb_number.h"

namespace dorva::vb {

namespace {
constexpr int kBadRecordLength = 59;
}  // namespace

Result<RecordFile> RecordFile::Open(const std::filesystem::path& path, int record_length) {
  if (record_length < 1 || record_length > 32767) return Error{kBadRecordLength, "Bad record length"};
  Result<BinaryFile> file = BinaryFile::Open(path);
  if (!file) return file.error();
  return RecordFile(std::move(*file), record_length);
}

Result<RecordRead> RecordFile::Get(std::int64_t n) {
  // Dividing the limit avoids overflow in the multiplication below and keeps the record's last
  // byte within 0x7FFFFFFF. With 128-byte records the highest number is 16777215.
  if (n < 1 || n > 0x7FFFFFFF / length_) return Error{kBadRecordNumber, "Bad record number"};
  RecordRead r;
  r.bytes.resize(static_cast<std::size_t>(length_));
  // Positions count from 1: record 3 of 128 bytes starts at 257. The buffer has the full record
  // length even on a short read; bytes_read tells how much was read.
  Result<std::size_t> got = file_.Get((n - 1) * length_ + 1, r.bytes);
  if (!got) return got.error();
  r.bytes_read = *got;
  return r;
}

Status RecordFile::Put(std::int64_t n, std::span<const std::uint8_t> record) {
  if (n < 1 || n > 0x7FFFFFFF / length_) return Error{kBadRecordNumber, "Bad record number"};
  if (record.size() > static_cast<std::size_t>(length_)) return Error{kBadRecordLength, "Bad record length"};
  std::int64_t start = (n - 1) * length_ + 1;
  // A record written past the end makes the file whole records long.
  if (static_cast<std::uint64_t>(start - 1) >= file_.Length() && record.size() < static_cast<std::size_t>(length_)) {
    // In a 256-byte file with 128-byte records, record 3 starts just past the end, so 10 bytes
    // given are filled up with 118 zeros.
    Bytes full(record.begin(), record.end());
    full.resize(static_cast<std::size_t>(length_), 0);
    return file_.Put(start, full);
  }
  // A short record inside the file replaces only its own bytes; the rest of the old record stays.
  return file_.Put(start, record);
}

Bytes PackInt16Slots(const Int16Slots& slots) {
  Bytes b(kInt16RecordLength);
  // Slot i lies at byte 2 * i, so kInt16RecordLength must cover 2 * kSlotCount bytes.
  for (int i = 0; i < kSlotCount; ++i) StoreLe<std::int16_t>(&b[2 * i], slots[i]);
  return b;
}

Bytes PackDoubleSlots(const DoubleSlots& slots) {
  Bytes b(kDoubleRecordLength);
  for (int i = 0; i < kSlotCount; ++i) StoreLe<double>(&b[8 * i], slots[i]);
  return b;
}

Int16Slots UnpackInt16Slots(std::span<const std::uint8_t> bytes) {
  // Surplus bytes are cut off and missing ones become zero. From 5 bytes, slots 0 and 1 are
  // complete, slot 2 joins byte 4 with a zero, and later slots are 0.
  Bytes full(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), kInt16RecordLength));
  full.resize(kInt16RecordLength, 0);
  Int16Slots s{};
  for (int i = 0; i < kSlotCount; ++i) s[i] = LoadLe<std::int16_t>(&full[2 * i]);
  return s;
}

DoubleSlots UnpackDoubleSlots(std::span<const std::uint8_t> bytes) {
  // The same cut and fill with 8 bytes a slot: 12 bytes give slot 0 whole and half of slot 1.
  Bytes full(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), kDoubleRecordLength));
  full.resize(kDoubleRecordLength, 0);
  DoubleSlots s{};
  for (int i = 0; i < kSlotCount; ++i) s[i] = LoadLe<double>(&full[8 * i]);
  return s;
}

namespace {

template <typename Record, typename Unpack>
Result<Record> GetSlots(RecordFile& file, std::int64_t n, std::size_t size, Unpack unpack) {
  Result<RecordRead> r = file.Get(n);
  if (!r) return r.error();
  Record rec;
  // The file's record length may differ from the slot size. With 128-byte records and a size of
  // 40, the other 88 bytes are ignored and bytes_read is capped at 40.
  std::size_t used = std::min(size, r->bytes.size());
  rec.slot = unpack(std::span<const std::uint8_t>(r->bytes.data(), used));
  rec.bytes_read = std::min(r->bytes_read, size);
  return rec;
}

}  // namespace

Result<Int16Record> GetInt16Record(RecordFile& file, std::int64_t n) {
  return GetSlots<Int16Record>(file, n, kInt16RecordLength, UnpackInt16Slots);
}

Result<DoubleRecord> GetDoubleRecord(RecordFile& file, std::int64_t n) {
  return GetSlots<DoubleRecord>(file, n, kDoubleRecordLength, UnpackDoubleSlots);
}

Status PutInt16Record(RecordFile& file, std::int64_t n, const Int16Slots& slots) {
  // Put refuses this with error 59 when the file's record length is smaller than the packed slots.
  return file.Put(n, PackInt16Slots(slots));
}

Status PutDoubleRecord(RecordFile& file, std::int64_t n, const DoubleSlots& slots) {
  return file.Put(n, PackDoubleSlots(slots));
}

Result<std::int16_t> Int16Slot(double value) {
  std::optional<std::int16_t> v = ToInt16(value);
  // A value that ToInt16 cannot give is returned as error 6, not thrown.
  if (!v) return Error{kOverflow, "Overflow"};
  return *v;
}

Bytes PackTextFields(const std::vector<std::string>& fields, int width) {
  Bytes b;
  b.reserve(fields.size() * static_cast<std::size_t>(width));
  for (const std::string& f : fields) {
    // Fields have no separator, so each must fill its width: "ab" and "cdef" at width 3 give "ab
    // cde", the longer one cut.
    for (int i = 0; i < width; ++i)
      b.push_back(i < static_cast<int>(f.size()) ? static_cast<std::uint8_t>(f[i]) : std::uint8_t{' '});
  }
  return b;
}

std::vector<std::string> UnpackTextFields(std::span<const std::uint8_t> bytes, std::size_t bytes_read,
                                          int count, int width) {
  std::vector<std::string> fields;
  fields.reserve(static_cast<std::size_t>(count));
  // Bytes past what was read count as blanks, whatever the buffer holds. At width 3, "ab c" gives
  // "ab " and "c  "; the padding is not trimmed.
  std::size_t have = std::min(bytes_read, bytes.size());
  for (int k = 0; k < count; ++k) {
    std::string f(static_cast<std::size_t>(width), ' ');
    for (int i = 0; i < width; ++i) {
      std::size_t at = static_cast<std::size_t>(k) * width + i;
      if (at < have) f[i] = static_cast<char>(bytes[at]);
    }
    fields.push_back(std::move(f));
  }
  return fields;
}

}  // namespace dorva::vb
