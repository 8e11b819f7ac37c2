/*
 * Converts between pictures in memory and uncompressed bitmap files of 24 or 8 bits. Encoding
 * writes the headers, then the palette if there is one, then the padded rows from the bottom up.
 * Decoding starts in ReadLayout, which checks headers, palette and pixel range against the size of
 * the input; FileRow and the decoders rely on that and do not test the bounds again. Colours hold
 * red in the low byte while the file stores blue first, so the channels change order in both
 * directions.
 */
#include "platform/raster/bmp.h"

#include <fstream>
#include <system_error>

#include "platform/runtime/atomic_file.h"

namespace dorva::raster {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

Error InvalidPicture() { return Fail("Invalid picture", 481); }

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// No range check here: the caller must know that the bytes read lie inside b.
uint32_t Get16(std::span<const uint8_t> b, size_t at) { return b[at] | (uint32_t{b[at + 1]} << 8); }
uint32_t Get32(std::span<const uint8_t> b, size_t at) {
  // Widened before the shift, since a byte of 0x80 or more moved up 24 bits would not fit a signed
  // int.
  return b[at] | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) | (uint32_t{b[at + 3]} << 24);
}

// Bytes per row, rounded up to a multiple of 4: 5 pixels give 15 bytes and so 16 at 24 bits, and 5
// bytes and so 8 at 8 bits. Holds for depths of whole bytes.
uint32_t Stride(int32_t width, uint32_t bits) { return ((static_cast<uint32_t>(width) * bits / 8) + 3) & ~3u; }

// Pixel data starts at 54 without a palette and at 1078 with 256 colours of 4 bytes. A 2 x 2
// picture at 24 bits has rows of 8 bytes, 16 bytes of data and a file size of 70. The fields must
// stay in this order, since ReadLayout finds them at fixed offsets.
void PutHeaders(std::vector<uint8_t>& out, int32_t width, int32_t height, uint32_t bits, uint32_t colours) {
  const uint32_t data = Stride(width, bits) * static_cast<uint32_t>(height);
  const uint32_t offset = kFileHeaderSize + kInfoHeaderSize + 4 * colours;
  out.reserve(offset + data);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + data);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, offset);
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));  // positive: bottom row first
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);  // no compression
  Put32(out, data);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, colours);
  Put32(out, 0);
}

struct Layout {
  int32_t width = 0;
  int32_t height = 0;
  bool top_down = false;
  uint32_t bits = 0;
  uint32_t stride = 0;
  size_t pixels_at = 0;
  std::vector<Colour> palette;
};

Result<Layout> ReadLayout(std::span<const uint8_t> b) {
  if (b.size() < kFileHeaderSize + kInfoHeaderSize || b[0] != 'B' || b[1] != 'M') return InvalidPicture();
  const uint32_t offset = Get32(b, 10);
  const uint32_t header = Get32(b, 14);
  // Added in 64 bits, so a huge header size cannot wrap round and pass.
  if (header < kInfoHeaderSize || kFileHeaderSize + static_cast<uint64_t>(header) > b.size()) return InvalidPicture();
  Layout l;
  const auto width = static_cast<int32_t>(Get32(b, 18));
  const auto height = static_cast<int32_t>(Get32(b, 22));
  const uint32_t planes = Get16(b, 26);
  l.bits = Get16(b, 28);
  const uint32_t compression = Get32(b, 30);
  const uint32_t used = Get32(b, 46);
  if (planes != 1 || compression != 0 || (l.bits != 24 && l.bits != 8)) return InvalidPicture();
  // INT32_MIN has no positive counterpart, so the negation below would overflow.
  if (width <= 0 || height == 0 || height == INT32_MIN) return InvalidPicture();
  l.width = width;
  l.top_down = height < 0;
  l.height = height < 0 ? -height : height;
  // Bounds the sides before the stride and the picture size are computed from them.
  if (l.width > Image::kMaxSide || l.height > Image::kMaxSide) return InvalidPicture();
  if (l.bits == 8) {
    // A count of 0 stands for the full 256 entries of an 8-bit picture.
    const uint32_t count = used == 0 ? 256 : used;
    if (count > 256) return InvalidPicture();
    // The palette follows the info header at its stated size, so the extra fields of a header
    // longer than 40 bytes are stepped over.
    const uint64_t at = kFileHeaderSize + uint64_t{header};
    if (at + 4 * uint64_t{count} > b.size()) return InvalidPicture();
    for (uint32_t i = 0; i < count; ++i) {
      const size_t e = static_cast<size_t>(at + 4 * i);
      l.palette.push_back(b[e + 2] | (Colour{b[e + 1]} << 8) | (Colour{b[e]} << 16));
    }
  }
  l.stride = Stride(l.width, l.bits);
  l.pixels_at = offset;
  // The last row must be present with its padding too. After this test the rows FileRow points at
  // lie inside the input.
  if (uint64_t{offset} + uint64_t{l.stride} * static_cast<uint64_t>(l.height) > b.size()) return InvalidPicture();
  return l;
}

const uint8_t* FileRow(std::span<const uint8_t> b, const Layout& l, int32_t y) {
  // y counts from the top: in a bottom-up picture 3 rows high, y = 0 is file row 2.
  const int64_t row = l.top_down ? y : (l.height - 1 - y);
  return b.data() + l.pixels_at + static_cast<size_t>(row) * l.stride;
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const Image& image) {
  std::vector<uint8_t> out;
  PutHeaders(out, image.Width(), image.Height(), 24, 0);
  const uint32_t pad = Stride(image.Width(), 24) - 3 * static_cast<uint32_t>(image.Width());
  for (int32_t y = image.Height() - 1; y >= 0; --y) {
    const Colour* row = image.Row(y);
    for (int32_t x = 0; x < image.Width(); ++x) {
      out.push_back(static_cast<uint8_t>(row[x] >> 16));  // blue
      out.push_back(static_cast<uint8_t>(row[x] >> 8));   // green
      out.push_back(static_cast<uint8_t>(row[x]));        // red
    }
    out.insert(out.end(), pad, 0);
  }
  return out;
}

Result<std::vector<uint8_t>> EncodeBmp8(const IndexedImage& image) {
  // Negative sides are ruled out first, as the casts to size_t would turn them into huge numbers.
  // Index values are not compared with the palette size.
  if (image.width < 0 || image.height < 0 || image.width > Image::kMaxSide || image.height > Image::kMaxSide ||
      image.palette.empty() || image.palette.size() > 256 ||
      image.indices.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
    return InvalidPicture();
  std::vector<uint8_t> out;
  PutHeaders(out, image.width, image.height, 8, static_cast<uint32_t>(image.palette.size()));
  for (Colour c : image.palette) {
    out.push_back(static_cast<uint8_t>(c >> 16));
    out.push_back(static_cast<uint8_t>(c >> 8));
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(0);
  }
  const uint32_t pad = Stride(image.width, 8) - static_cast<uint32_t>(image.width);
  for (int32_t y = image.height - 1; y >= 0; --y) {
    const auto* row = image.indices.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width);
    out.insert(out.end(), row, row + image.width);
    out.insert(out.end(), pad, 0);
  }
  return out;
}

Result<Image> DecodeBmp(std::span<const uint8_t> bytes) {
  Result<Layout> layout = ReadLayout(bytes);
  if (!layout) return layout.error();
  const Layout& l = *layout;
  Image image(l.width, l.height);
  for (int32_t y = 0; y < l.height; ++y) {
    const uint8_t* in = FileRow(bytes, l, y);
    Colour* out = image.Row(y);
    for (int32_t x = 0; x < l.width; ++x) {
      if (l.bits == 24) {
        const uint8_t* p = in + 3 * x;
        out[x] = p[2] | (Colour{p[1]} << 8) | (Colour{p[0]} << 16);
      } else {
        out[x] = in[x] < l.palette.size() ? l.palette[in[x]] : 0;
      }
    }
  }
  return image;
}

Result<IndexedImage> DecodeBmp8(std::span<const uint8_t> bytes) {
  Result<Layout> layout = ReadLayout(bytes);
  if (!layout) return layout.error();
  const Layout& l = *layout;
  // Colours are not reduced to a palette here, so a 24-bit file is refused.
  if (l.bits != 8) return InvalidPicture();
  IndexedImage image{l.width, l.height, l.palette, {}};
  image.indices.reserve(static_cast<size_t>(l.width) * static_cast<size_t>(l.height));
  for (int32_t y = 0; y < l.height; ++y) {
    const uint8_t* in = FileRow(bytes, l, y);
    // Copies width bytes and leaves the padding behind; indices past the palette are kept as they
    // are.
    image.indices.insert(image.indices.end(), in, in + l.width);
  }
  return image;
}

Result<Image> LoadPictureFile(const std::filesystem::path& path) {
  std::error_code ec;
  // With an error code passed in, a failed status query does not throw; it counts as not found,
  // and so does a folder.
  if (!std::filesystem::is_regular_file(path, ec)) return Fail("File not found: " + path.string(), 53);
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("Path/File access error: " + path.string(), 75);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Fail("Path/File access error: " + path.string(), 75);
  Result<Image> image = DecodeBmp(bytes);
  // Replaces the decoder's error with one that names the file.
  if (!image) return Fail("Invalid picture: " + path.string(), 481);
  return image;
}

Status SavePictureFile(const Image& image, const std::filesystem::path& path) {
  const std::vector<uint8_t> bytes = EncodeBmp24(image);
  return WriteFileAtomic(path, std::span<const uint8_t>(bytes));
}

Status SaveIndexedPictureFile(const IndexedImage& image, const std::filesystem::path& path) {
  Result<std::vector<uint8_t>> bytes = EncodeBmp8(image);
  // Returns before the target file is touched.
  if (!bytes) return bytes.error();
  return WriteFileAtomic(path, std::span<const uint8_t>(*bytes));
}

}  // namespace dorva::raster
