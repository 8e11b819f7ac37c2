#pragma once
// Random-access files of fixed-length records, numbered from 1, and the
// record layouts the settings and stone files use: 100 signed 16-bit
// slots (200 bytes), 100 doubles (800 bytes), fixed-width ANSI text fields.
// All numbers little-endian.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/result.h"

namespace dorva::vb {

// One record as read. Past the end of the file the missing part is zeros;
// bytes_read says how much really came from the file, so callers can tell
// a missing or truncated record from a stored one.
struct RecordRead {
  Bytes bytes;
  std::size_t bytes_read = 0;
  bool complete() const { return bytes_read == bytes.size(); }
};

class RecordFile {
 public:
  // Opens (creating when missing) with records of record_length bytes.
  static Result<RecordFile> Open(const std::filesystem::path& path, int record_length);

  int record_length() const { return length_; }
  std::uint64_t ByteLength() const { return file_.Length(); }  // LOF
  // Whole records in the file (a trailing part record is not counted).
  std::int64_t RecordCount() const { return static_cast<std::int64_t>(file_.Length() / length_); }
  const std::filesystem::path& path() const { return file_.path(); }

  // Record n (from 1). n < 1: error 63.
  Result<RecordRead> Get(std::int64_t n);
  // Writes record n (from 1), extending the file with zeros as needed. A
  // record shorter than the record length leaves the rest of the record as
  // it was; a longer one is error 59.
  Status Put(std::int64_t n, std::span<const std::uint8_t> record);

  bool dirty() const { return file_.dirty(); }
  Status Flush() { return file_.Flush(); }
  Status Close() { return file_.Close(); }

 private:
  RecordFile(BinaryFile file, int length) : file_(std::move(file)), length_(length) {}
  BinaryFile file_;
  int length_;
};

inline constexpr int kSlotCount = 100;
inline constexpr int kInt16RecordLength = 2 * kSlotCount;   // 200
inline constexpr int kDoubleRecordLength = 8 * kSlotCount;  // 800

using Int16Slots = std::array<std::int16_t, kSlotCount>;
using DoubleSlots = std::array<double, kSlotCount>;

template <typename Slots>
struct SlotRecord {
  Slots slot{};
  std::size_t bytes_read = 0;  // of the record's length; less = short record
  bool complete() const { return bytes_read == sizeof(typename Slots::value_type) * kSlotCount; }
};
using Int16Record = SlotRecord<Int16Slots>;
using DoubleRecord = SlotRecord<DoubleSlots>;

Bytes PackInt16Slots(const Int16Slots& slots);
Bytes PackDoubleSlots(const DoubleSlots& slots);
// Missing bytes (a short buffer) read as zero.
Int16Slots UnpackInt16Slots(std::span<const std::uint8_t> bytes);
DoubleSlots UnpackDoubleSlots(std::span<const std::uint8_t> bytes);

Result<Int16Record> GetInt16Record(RecordFile& file, std::int64_t n);
Result<DoubleRecord> GetDoubleRecord(RecordFile& file, std::int64_t n);
Status PutInt16Record(RecordFile& file, std::int64_t n, const Int16Slots& slots);
Status PutDoubleRecord(RecordFile& file, std::int64_t n, const DoubleSlots& slots);

// A computed value for a 16-bit slot: rounded halves to even; out of range
// is error 6 "Overflow" instead of a wrapped value.
Result<std::int16_t> Int16Slot(double value);

// Fixed-width text fields: each field cut or blank-padded to width.
Bytes PackTextFields(const std::vector<std::string>& fields, int width);
// count fields of width bytes; bytes missing from a short record read as
// blanks (the blank record), so a trimmed field is empty.
std::vector<std::string> UnpackTextFields(std::span<const std::uint8_t> bytes, std::size_t bytes_read,
                                          int count, int width);

}  // namespace dorva::vb
