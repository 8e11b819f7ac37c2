#include "platform/image/bmp_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace dorva::image {

namespace {

uint32_t Get32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Get16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

void PutHeaders(std::vector<uint8_t>& out, int32_t width, int32_t height, uint16_t bits, uint32_t paletteEntries) {
  uint32_t stride = ((width * bits / 8) + 3) & ~3u;
  uint32_t offset = static_cast<uint32_t>(kFileHeader + kInfoHeader + paletteEntries * 4);
  uint32_t image = stride * static_cast<uint32_t>(height);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + image);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, kInfoHeader);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);  // no compression
  Put32(out, image);
  Put32(out, 3780);  // 96 dpi
  Put32(out, 3780);
  Put32(out, paletteEntries);
  Put32(out, 0);
}

}  // namespace

Result<BmpInfo> ReadBmpInfo(std::span<const uint8_t> b) {
  if (b.size() < kFileHeader + kInfoHeader || b[0] != 'B' || b[1] != 'M') return Fail("not a bitmap file");
  uint32_t headerSize = Get32(b, 14);
  if (headerSize < kInfoHeader) return Fail("unsupported bitmap header");
  BmpInfo info;
  info.width = static_cast<int32_t>(Get32(b, 18));
  int32_t h = static_cast<int32_t>(Get32(b, 22));
  info.top_down = h < 0;
  info.height = h < 0 ? -h : h;
  info.bits = Get16(b, 28);
  if (info.width <= 0 || info.height <= 0 || info.width > raster::Image::kMaxSide ||
      info.height > raster::Image::kMaxSide)
    return Fail("bad bitmap size");
  return info;
}

Result<cDIBSection> DecodeBmp(std::span<const uint8_t> b) {
  auto info = ReadBmpInfo(b);
  if (!info) return info.error();
  const BmpInfo& in = *info;
  uint32_t compression = Get32(b, 30);
  uint32_t offset = Get32(b, 10);
  uint32_t headerSize = Get32(b, 14);
  if (compression != 0 && !(compression == 3 && in.bits == 32)) return Fail("compressed bitmap");
  if (in.bits != 8 && in.bits != 24 && in.bits != 32) return Fail("unsupported bit depth");
  size_t stride = ((static_cast<size_t>(in.width) * in.bits / 8) + 3) & ~size_t{3};
  if (offset > b.size() || b.size() - offset < stride * in.height) return Fail("bitmap data cut short");
  std::array<raster::Colour, 256> palette{};
  if (in.bits == 8) {
    uint32_t used = Get32(b, 46);
    if (used == 0 || used > 256) used = 256;
    size_t at = kFileHeader + headerSize;
    for (uint32_t i = 0; i < used && at + 4 <= offset; ++i, at += 4)
      palette[i] = b[at + 2] | (b[at + 1] << 8) | (b[at] << 16);
  }
  cDIBSection dib;
  if (!dib.Create(in.width, in.height)) return Fail("Not enough memory");
  for (int32_t y = 0; y < in.height; ++y) {
    int32_t fileRow = in.top_down ? y : in.height - 1 - y;
    const uint8_t* src = b.data() + offset + stride * fileRow;
    uint8_t* dst = dib.TopRow(y);
    for (int32_t x = 0; x < in.width; ++x) {
      if (in.bits == 8) {
        raster::Colour c = palette[src[x]];
        dst[x * 3] = static_cast<uint8_t>(c >> 16);
        dst[x * 3 + 1] = static_cast<uint8_t>(c >> 8);
        dst[x * 3 + 2] = static_cast<uint8_t>(c);
      } else {
        const uint8_t* p = src + x * (in.bits / 8);
        dst[x * 3] = p[0];
        dst[x * 3 + 1] = p[1];
        dst[x * 3 + 2] = p[2];
      }
    }
  }
  return dib;
}

std::vector<uint8_t> EncodeBmp24(const cDIBSection& dib) {
  std::vector<uint8_t> out;
  PutHeaders(out, dib.Width(), dib.Height(), 24, 0);
  const uint8_t* bits = dib.DIBSectionBitsPtr();
  if (bits) out.insert(out.end(), bits, bits + static_cast<size_t>(dib.BytesPerScanLine()) * dib.Height());
  return out;
}

std::vector<uint8_t> EncodeBmp8(const PaletteImage& picture) {
  std::vector<uint8_t> out;
  PutHeaders(out, picture.width, picture.height, 8, 256);
  for (size_t i = 0; i < 256; ++i) {
    raster::Colour c = i < picture.palette.size() ? picture.palette[i] : 0;
    out.push_back(static_cast<uint8_t>(c >> 16));
    out.push_back(static_cast<uint8_t>(c >> 8));
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(0);
  }
  size_t stride = (static_cast<size_t>(picture.width) + 3) & ~size_t{3};
  for (int32_t y = picture.height - 1; y >= 0; --y) {
    const uint8_t* row = picture.indices.data() + static_cast<size_t>(y) * picture.width;
    out.insert(out.end(), row, row + picture.width);
    out.insert(out.end(), stride - picture.width, 0);
  }
  return out;
}

Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail("cannot open " + file.string(), 53);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {

int Channel(raster::Colour c, int ch) { return static_cast<int>((c >> (8 * ch)) & 0xFF); }

// Median cut over the distinct colours, weighted by pixel count.
std::vector<raster::Colour> MedianCut(const std::unordered_map<raster::Colour, uint32_t>& histogram) {
  std::vector<std::pair<raster::Colour, uint32_t>> all(histogram.begin(), histogram.end());
  std::sort(all.begin(), all.end());  // a fixed order keeps the palette repeatable
  std::vector<std::vector<std::pair<raster::Colour, uint32_t>>> boxes{all};
  while (boxes.size() < 256) {
    // Split the box with the widest channel range.
    size_t best = boxes.size();
    int bestRange = 0, bestChannel = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].size() < 2) continue;
      for (int ch = 0; ch < 3; ++ch) {
        auto [lo, hi] = std::minmax_element(boxes[i].begin(), boxes[i].end(), [ch](auto& a, auto& b) {
          return Channel(a.first, ch) < Channel(b.first, ch);
        });
        int range = Channel(hi->first, ch) - Channel(lo->first, ch);
        if (range > bestRange) { bestRange = range; best = i; bestChannel = ch; }
      }
    }
    if (best == boxes.size()) break;
    auto& box = boxes[best];
    std::sort(box.begin(), box.end(), [bestChannel](auto& a, auto& b) {
      int ca = Channel(a.first, bestChannel), cb = Channel(b.first, bestChannel);
      return ca != cb ? ca < cb : a.first < b.first;
    });
    uint64_t total = 0;
    for (auto& e : box) total += e.second;
    uint64_t half = 0;
    size_t cut = 0;
    while (cut < box.size() - 1 && half + box[cut].second <= total / 2) half += box[cut++].second;
    if (cut == 0) cut = 1;
    std::vector<std::pair<raster::Colour, uint32_t>> upper(box.begin() + static_cast<long>(cut), box.end());
    box.resize(cut);
    boxes.push_back(std::move(upper));
  }
  std::vector<raster::Colour> palette;
  for (auto& box : boxes) {
    uint64_t sum[3] = {0, 0, 0}, n = 0;
    for (auto& e : box) {
      for (int ch = 0; ch < 3; ++ch) sum[ch] += static_cast<uint64_t>(Channel(e.first, ch)) * e.second;
      n += e.second;
    }
    raster::Colour c = 0;
    for (int ch = 0; ch < 3; ++ch) c |= static_cast<raster::Colour>((sum[ch] + n / 2) / n) << (8 * ch);
    palette.push_back(c);
  }
  return palette;
}

}  // namespace

PaletteImage QuantizeTo256(const cDIBSection& dib) {
  PaletteImage out;
  out.width = dib.Width();
  out.height = dib.Height();
  out.indices.resize(static_cast<size_t>(out.width) * out.height);
  raster::Image picture = dib.ToPicture();
  std::unordered_map<raster::Colour, uint32_t> histogram;
  {
    // Runs of one colour (borders, flat ground) cost one look-up.
    raster::Colour last = 0;
    uint32_t* count = nullptr;
    for (raster::Colour c : picture.Pixels()) {
      if (!count || c != last) {
        count = &histogram[c];
        last = c;
      }
      ++*count;
    }
  }
  if (histogram.size() <= 256) {
    std::vector<std::pair<raster::Colour, uint32_t>> sorted(histogram.begin(), histogram.end());
    std::sort(sorted.begin(), sorted.end());
    for (auto& e : sorted) out.palette.push_back(e.first);
  } else {
    out.palette = MedianCut(histogram);
  }
  std::unordered_map<raster::Colour, uint8_t> lookup;
  raster::Colour lastColour = 0;
  int lastIndex = -1;
  for (size_t i = 0; i < picture.Pixels().size(); ++i) {
    raster::Colour c = picture.Pixels()[i];
    if (lastIndex >= 0 && c == lastColour) {
      out.indices[i] = static_cast<uint8_t>(lastIndex);
      continue;
    }
    auto it = lookup.find(c);
    if (it == lookup.end()) {
      int best = 0;
      long bestD = -1;
      for (size_t p = 0; p < out.palette.size(); ++p) {
        long d = 0;
        for (int ch = 0; ch < 3; ++ch) {
          long diff = Channel(c, ch) - Channel(out.palette[p], ch);
          d += diff * diff;
        }
        if (bestD < 0 || d < bestD) { bestD = d; best = static_cast<int>(p); }
      }
      it = lookup.emplace(c, static_cast<uint8_t>(best)).first;
    }
    out.indices[i] = it->second;
    lastColour = c;
    lastIndex = it->second;
  }
  return out;
}

}  // namespace dorva::image
