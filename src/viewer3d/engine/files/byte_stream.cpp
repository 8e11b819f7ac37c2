/*
 * Reads and writes little-endian values in memory and walks length-prefixed chunks on top of them.
 * Number reads go through Take, which moves the position and sets the short flag, so a caller can
 * read on and ask Short once at the end. The chunk functions check a header against its parent's
 * end first, and the end they give can limit a nested walk.
 */
#include "viewer3d/engine/files/byte_stream.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/binary_file.h"

namespace dorva::viewer3d {

bool ByteReader::Take(void* out, size_t n) {
  const size_t have = std::min(n, Left());
  // Zeroed first, so a cut value keeps its low bytes: a 4-byte read with 34 12 left gives 0x1234.
  // Seek does not clear the short flag.
  std::memset(out, 0, n);
  if (have > 0) std::memcpy(out, bytes_.data() + pos_, have);
  pos_ += have;
  if (have < n) short_ = true;
  return have == n;
}

int16_t ByteReader::ReadInt16() {
  uint8_t raw[2];
  Take(raw, 2);
  return vb::LoadLe<int16_t>(raw);
}

uint16_t ByteReader::ReadUInt16() {
  uint8_t raw[2];
  Take(raw, 2);
  return vb::LoadLe<uint16_t>(raw);
}

int32_t ByteReader::ReadInt32() {
  uint8_t raw[4];
  Take(raw, 4);
  return vb::LoadLe<int32_t>(raw);
}

uint8_t ByteReader::ReadByte() {
  uint8_t raw = 0;
  Take(&raw, 1);
  return raw;
}

float ByteReader::ReadSingle() {
  uint8_t raw[4];
  Take(raw, 4);
  return vb::LoadLe<float>(raw);
}

std::string ByteReader::ReadZString() {
  std::string out;
  while (!AtEnd()) {
    const uint8_t c = bytes_[pos_++];
    if (c == 0) return out;
    out.push_back(static_cast<char>(c));
  }
  short_ = true;  // no end mark
  return out;
}

Vec3 ByteReader::Read3DSVector() {
  const float x = ReadSingle();
  const float y = ReadSingle();
  const float z = ReadSingle();
  return {x, z, y};
}

void ByteWriter::WriteInt16(int16_t v) {
  uint8_t raw[2];
  vb::StoreLe(raw, v);
  bytes_.insert(bytes_.end(), raw, raw + 2);
}

void ByteWriter::WriteInt32(int32_t v) {
  uint8_t raw[4];
  vb::StoreLe(raw, v);
  bytes_.insert(bytes_.end(), raw, raw + 4);
}

void ByteWriter::WriteByte(uint8_t v) { bytes_.push_back(v); }

void ByteWriter::WriteSingle(float v) {
  uint8_t raw[4];
  vb::StoreLe(raw, v);
  bytes_.insert(bytes_.end(), raw, raw + 4);
}

void ByteWriter::WriteZString(std::string_view text) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  bytes_.push_back(0);
}

}  // namespace dorva::viewer3d

namespace dorva::viewer3d {

bool ReadChunkHeader(ByteReader& r, size_t parent_end, ChunkHeader& out) {
  const size_t start = r.Position();
  const size_t limit = std::min(parent_end, r.Length());
  if (start + 6 > limit) return false;
  const uint16_t id = r.ReadUInt16();
  const auto length = static_cast<uint32_t>(r.ReadInt32());
  // Compared with the room left, not by adding to start, so a huge length cannot wrap the sum. A
  // length of 6 is an empty chunk.
  if (length < 6 || length > limit - start) {
    r.Seek(start);
    return false;
  }
  out = {id, start, start + length};
  return true;
}

uint16_t PeekChunkId(const ByteReader& r) {
  // The copy takes the read, so the position and short flag of r stay.
  ByteReader copy = r;
  return copy.Left() >= 2 ? copy.ReadUInt16() : 0;
}

bool SkipChunk(ByteReader& r, size_t parent_end) {
  ChunkHeader c;
  if (!ReadChunkHeader(r, parent_end, c)) return false;
  r.Seek(c.end);
  return true;
}

// A found chunk ends at 6 or later, so 0 is free to mean none. Each pass moves on by at least 6
// bytes, which ends the loop.
size_t FindChunk(ByteReader& r, uint16_t id, size_t end) {
  while (r.Position() < end) {
    ChunkHeader c;
    if (!ReadChunkHeader(r, end, c)) return 0;
    if (c.id == id) return c.end;
    r.Seek(c.end);
  }
  return 0;
}

}  // namespace dorva::viewer3d
