/*
 * Reads the size and depth from a bitmap's header, loads files into memory and reduces true-colour
 * pictures to a palette of at most 256 entries. The quantiser first counts the distinct colours;
 * if they fit, they become the palette, otherwise MedianCut builds one from the counts. A second
 * pass over the pixels then gives each its palette index. Sorting and fixed tie rules make the
 * same picture give the same result every time.
 */
#include "platform/image/bmp_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace dorva::image {

namespace {

// Little-endian, with no bounds check: the caller makes sure four bytes exist at `at`. The top
// byte is widened first so that its shift does not run into the sign bit of an int.
uint32_t Get32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Get16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

}  // namespace
Result<BmpInfo> ReadBmpInfo(std::span<const uint8_t> b) {
  if (b.size() < kFileHeader + kInfoHeader || b[0] != 'B' || b[1] != 'M') return Fail("not a bitmap file");
  uint32_t headerSize = Get32(b, 14);
  // The older 12-byte header stores 16-bit sizes, so the offsets below would misread it.
  if (headerSize < kInfoHeader) return Fail("unsupported bitmap header");
  BmpInfo info;
  info.width = static_cast<int32_t>(Get32(b, 18));
  const int64_t h = static_cast<int32_t>(Get32(b, 22));  // wide: the lowest height has no positive twin
  // A stored height of -480 becomes height 480 with top_down set.
  info.top_down = h < 0;
  info.height = static_cast<int32_t>(std::min<int64_t>(h < 0 ? -h : h, INT32_MAX));
  info.bits = Get16(b, 28);
  if (info.width <= 0 || info.height <= 0 || info.width > raster::Image::kMaxSide ||
      info.height > raster::Image::kMaxSide)
    return Fail("bad bitmap size");
  return info;
}

// An empty file is no failure; it gives an empty vector.
Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  // (A folder opens, then throws when read.)
  if (!in || !std::filesystem::is_regular_file(file, ec)) return Fail("cannot open " + file.string(), 53);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {

// Channel 0 is the low byte, red; 1 is green and 2 is blue.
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
      // A box of one colour cannot be divided further.
      if (boxes[i].size() < 2) continue;
      for (int ch = 0; ch < 3; ++ch) {
        auto [lo, hi] = std::minmax_element(boxes[i].begin(), boxes[i].end(), [ch](auto& a, auto& b) {
          return Channel(a.first, ch) < Channel(b.first, ch);
        });
        int range = Channel(hi->first, ch) - Channel(lo->first, ch);
        // Strictly greater, so on a tie the first box and the lowest channel win.
        if (range > bestRange) { bestRange = range; best = i; bestChannel = ch; }
      }
    }
    if (best == boxes.size()) break;
    auto& box = boxes[best];
    std::sort(box.begin(), box.end(), [bestChannel](auto& a, auto& b) {
      int ca = Channel(a.first, bestChannel), cb = Channel(b.first, bestChannel);
      // The whole colour settles ties, because std::sort keeps no order among equals.
      return ca != cb ? ca < cb : a.first < b.first;
    });
    uint64_t total = 0;
    for (auto& e : box) total += e.second;
    // The lower part takes colours while it holds at most half the pixels: counts 5, 3, 2 cut
    // after the 5. Stopping at size - 1 leaves at least one colour for the upper part.
    uint64_t half = 0;
    size_t cut = 0;
    while (cut < box.size() - 1 && half + box[cut].second <= total / 2) half += box[cut++].second;
    // Counts 9, 1 stop at once, since 9 is over half of 10. An empty lower box would later divide
    // by zero in the average.
    if (cut == 0) cut = 1;
    std::vector<std::pair<raster::Colour, uint32_t>> upper(box.begin() + static_cast<long>(cut), box.end());
    // Last use of `box`: the push_back below may move the boxes and leave the reference dangling.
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
    // Weighted mean rounded to nearest: value 10 three times and 13 once gives (43 + 2) / 4 = 11.
    for (int ch = 0; ch < 3; ++ch) c |= static_cast<raster::Colour>((sum[ch] + n / 2) / n) << (8 * ch);
    palette.push_back(c);
  }
  return palette;
}

}  // namespace

raster::IndexedImage QuantizeTo256(const raster::Image& picture) {
  raster::IndexedImage out;
  out.width = picture.Width();
  out.height = picture.Height();
  out.indices.resize(static_cast<size_t>(out.width) * out.height);
  std::unordered_map<raster::Colour, uint32_t> histogram;
  {
    // Runs of one colour (borders, flat ground) cost one look-up.
    raster::Colour last = 0;
    uint32_t* count = nullptr;
    for (raster::Colour c : picture.Pixels()) {
      if (!count || c != last) {
        // The pointer may be kept across insertions, as a rehash of unordered_map does not move
        // its elements.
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
  // -1 marks that no pixel has been mapped yet; otherwise a first pixel of colour 0 would match
  // lastColour by accident.
  int lastIndex = -1;
  for (size_t i = 0; i < picture.Pixels().size(); ++i) {
    raster::Colour c = picture.Pixels()[i];
    if (lastIndex >= 0 && c == lastColour) {
      out.indices[i] = static_cast<uint8_t>(lastIndex);
      continue;
    }
    auto it = lookup.find(c);
    // The palette is searched once per distinct colour; later pixels of that colour use the stored
    // index.
    if (it == lookup.end()) {
      int best = 0;
      long bestD = -1;
      for (size_t p = 0; p < out.palette.size(); ++p) {
        long d = 0;
        for (int ch = 0; ch < 3; ++ch) {
          long diff = Channel(c, ch) - Channel(out.palette[p], ch);
          d += diff * diff;
        }
        // Squared distance over the three channels; on a tie the lower index stays. A colour that
        // is itself in the palette has distance 0.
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
