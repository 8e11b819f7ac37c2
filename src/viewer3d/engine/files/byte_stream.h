#pragma once
// Little-endian reads and writes over a file held whole in memory, as the
// mesh readers and writer use them. A read past the end gives what was
// there (0 for the rest) and marks the stream short; the position never
// passes the end.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/state/scene_records.h"

namespace dorva::viewer3d {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Position() const { return pos_; }
  size_t Length() const { return bytes_.size(); }
  void Seek(size_t position) { pos_ = position < bytes_.size() ? position : bytes_.size(); }
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // Some read wanted more bytes than were left.
  bool Short() const { return short_; }
  size_t Left() const { return bytes_.size() - pos_; }

  int16_t ReadInt16();
  uint16_t ReadUInt16();
  int32_t ReadInt32();
  uint8_t ReadByte();
  float ReadSingle();
  // Bytes up to a 0 byte (passed over) or the end, one character a byte.
  std::string ReadZString();
  // (x, y, z) of the file as the engine's (x, z, y).
  Vec3 Read3DSVector();

 private:
  bool Take(void* out, size_t n);
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool short_ = false;
};

class ByteWriter {
 public:
  void WriteInt16(int16_t v);
  void WriteInt32(int32_t v);
  void WriteByte(uint8_t v);
  void WriteSingle(float v);
  // One byte per character, then a 0 byte.
  void WriteZString(std::string_view text);
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace dorva::viewer3d

namespace dorva::viewer3d {

// 3D Studio chunks: a 16-bit id, a 32-bit length counting its 6 header bytes
// and all its contents, then the contents.
struct ChunkHeader {
  uint16_t id = 0;
  size_t start = 0;  // first byte of the header
  size_t end = 0;    // one past the chunk
};
// The header at the position, the position past it. Nothing (position
// kept) when the chunk is damaged: a length below 6, or an end past
// `parent_end` or the file's end.
bool ReadChunkHeader(ByteReader& r, size_t parent_end, ChunkHeader& out);
// The next chunk's id; the position does not move (0 at the end).
uint16_t PeekChunkId(const ByteReader& r);
// Past the chunk at the position; false when it is damaged (then the
// position stays).
bool SkipChunk(ByteReader& r, size_t parent_end);
// Walks the chunks from the position up to end; at the first with the id,
// stops after its header and returns its end; 0 when none comes first or a
// damaged chunk is met.
size_t FindChunk(ByteReader& r, uint16_t id, size_t end);

}  // namespace dorva::viewer3d
