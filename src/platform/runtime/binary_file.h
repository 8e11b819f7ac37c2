#pragma once
// Files opened for binary access: byte positions counted from 1, reads past
// the end come back zero-filled with the count of bytes really read, writes
// past the end extend the file. The file is held in memory while open and
// saved by replacing it (atomic_file.h) on Flush or Close, so a failed save
// never leaves half a file.
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/result.h"

namespace dorva::vb {

using Bytes = std::vector<std::uint8_t>;

// Little-endian values in a byte buffer (the layout of every legacy binary
// and record file on the x86 machines that wrote them).
template <typename T>
  requires std::is_arithmetic_v<T>
T LoadLe(const std::uint8_t* p) {
  std::uint8_t raw[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) raw[i] = p[i];
  if constexpr (std::endian::native == std::endian::big)
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(raw[i], raw[sizeof(T) - 1 - i]);
  T v;
  std::memcpy(&v, raw, sizeof(T));
  return v;
}
template <typename T>
  requires std::is_arithmetic_v<T>
void StoreLe(std::uint8_t* p, T v) {
  std::uint8_t raw[sizeof(T)];
  std::memcpy(raw, &v, sizeof(T));
  if constexpr (std::endian::native == std::endian::big)
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(raw[i], raw[sizeof(T) - 1 - i]);
  for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = raw[i];
}

class BinaryFile {
 public:
  // Opens path for reading and writing; a missing file is created empty
  // (as the legacy open did). Errors: 76 path not found, 70 permission denied.
  static Result<BinaryFile> Open(const std::filesystem::path& path);

  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;
  // Saves unsaved writes; call Close to learn whether that worked.
  ~BinaryFile();

  const std::filesystem::path& path() const { return path_; }
  std::uint64_t Length() const { return data_.size(); }  // LOF
  std::int64_t Position() const { return position_; }     // next byte, from 1 (Seek)
  void Seek(std::int64_t position) { position_ = position < 1 ? 1 : position; }
  bool Eof() const { return static_cast<std::uint64_t>(position_) > data_.size(); }

  // Reads out.size() bytes from position (1-based); what lies past the end
  // is zero-filled. Returns the count of bytes really read and moves the
  // position past the bytes asked for. Position < 1: error 63.
  Result<std::size_t> Get(std::int64_t position, std::span<std::uint8_t> out);
  std::size_t Read(std::span<std::uint8_t> out) { return *Get(position_, out); }
  // Writes at position (1-based), zero-filling any gap; moves the position.
  Status Put(std::int64_t position, std::span<const std::uint8_t> bytes);
  Status Write(std::span<const std::uint8_t> bytes) { return Put(position_, bytes); }

  // Typed little-endian reads and writes at the current position.
  template <typename T>
  T ReadLe() {
    std::uint8_t raw[sizeof(T)];
    Read(raw);
    return LoadLe<T>(raw);
  }
  template <typename T>
  Status WriteLe(T v) {
    std::uint8_t raw[sizeof(T)];
    StoreLe(raw, v);
    return Write(raw);
  }

  bool dirty() const { return dirty_; }
  Status Flush();
  Status Close();

 private:
  BinaryFile(std::filesystem::path path, Bytes data) : path_(std::move(path)), data_(std::move(data)) {}
  std::filesystem::path path_;
  Bytes data_;
  std::int64_t position_ = 1;
  bool dirty_ = false;
  bool open_ = true;
};

// Reads a whole file. Errors: 53 file not found, 76 path not found, 70.
Result<Bytes> ReadWholeFile(const std::filesystem::path& path);

}  // namespace dorva::vb
