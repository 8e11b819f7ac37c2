/*
 * Traces the outline of a dark shape clockwise on the screen, from the bottom middle of the
 * picture round to the bottom again, and turns it into slice corners. CreateSlice first sets the
 * base row, brightness limit, last pixel offset and the list of recent spots, which the helpers
 * rely on. It then alternates between NextContourPoint, which moves the current position, and
 * StartDirection, which picks the first direction to probe from there. A corner is stored where
 * the step direction changes.
 */
#include "fitting/rough/cls_image.h"

#include <cmath>
#include <cstdlib>

namespace dorva::fitting {

namespace {

// Directions 1..8: left, up-left, up, up-right, right, down-right, down, down-left.
constexpr int kDx[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
constexpr int kDy[9] = {0, 0, -1, -1, -1, 0, 1, 1, 1};

int Wrap(int d) {
  while (d > 8) d -= 8;
  while (d < 1) d += 8;
  return d;
}

int32_t HalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

bool clsImage::IsBackground(int32_t x, int32_t y) const {
  // The offset points at the first of three bytes, and an offset outside the buffer counts as
  // background, so an empty picture is background throughout.
  const int64_t at = int64_t{y - 1} * BytesPerScanLine + int64_t{x - 1} * 3;
  if (at < 0 || at > lastPixel_) return true;
  const uint8_t* p = Image.data() + at;
  return p[0] >= limit_ || p[1] >= limit_ || p[2] >= limit_;
}

// Picks the direction by the eighth of the picture, seen from its centre, that holds the position.
// In a 100 x 100 picture, (20, 60) gives rx = -30 and ry = 10, which is not steep, so the result
// is 2, up-left. Going clockwise from the bottom, the results run from 1 to 8.
int clsImage::StartDirection() const {
  const int32_t rx = HalfEven(pos_.x - ImageWidth / 2.0);
  const int32_t ry = HalfEven(pos_.y - ImageHeight / 2.0);
  const bool steep = std::abs(rx) < std::abs(ry);
  if (ry < 0) {
    if (rx <= 0) return steep ? 4 : 3;
    return steep ? 5 : 6;
  }
  if (rx <= 0) return steep ? 1 : 2;
  return steep ? 8 : 7;
}

// Rows count downwards while heights count upwards from the middle of the picture: with 480 rows,
// row 100 becomes height 140.
int32_t clsImage::RowToHeight(int32_t row) const { return HalfEven(ImageHeight / 2.0 - row); }

std::optional<clsImage::Pos> clsImage::NextContourPoint(int direction, int& outDirection) {
  // When all eight directions look alike there is no edge within reach, so the search repeats with
  // a longer step, up to 100 times EdgePrecision.
  for (int scale = 1; scale <= 100; ++scale) {
    const int32_t s = int32_t{EdgePrecision} * scale;
    auto probe = [&](int d, Pos& at) {
      int32_t x = pos_.x + kDx[d] * s;
      int32_t y = pos_.y + kDy[d] * s;
      bool moved = false;
      if (x < 0) x = 0, moved = true;
      if (x >= ImageWidth) x = ImageWidth - 1, moved = true;
      if (y < 0) y = 0, moved = true;
      if (y >= base_) y = base_, moved = true;
      at = {x, y};
      // A probe that had to be pulled back inside the picture, or that reaches the base row,
      // counts as background whatever its pixel holds.
      return moved || IsBackground(x, y);
    };
    Pos first;
    const bool firstBackground = probe(direction, first);
    // From background the search turns clockwise to the first stone pixel. From stone it turns the
    // other way and keeps the last stone pixel before background: if 1 and 8 are stone and 7 is
    // background, the result is 8.
    const int sign = firstBackground ? 1 : -1;
    Pos candidate = first;
    int candidateDir = direction;
    bool found = false;
    for (int i = 1; i <= 7 && !found; ++i) {
      const int d = Wrap(direction + i * sign);
      Pos at;
      const bool background = probe(d, at);
      if (!firstBackground) {
        if (!background) {
          candidate = at;
          candidateDir = d;
        } else {
          found = true;
        }
      } else if (!background) {
        candidate = at;
        candidateDir = d;
        found = true;
      }
    }
    if (!found) continue;
    pos_ = candidate;
    bool recent = false;
    for (int i = 0; i < recentCount_; ++i) recent = recent || (recent_[i].x == pos_.x && recent_[i].y == pos_.y);
    // The position has already moved, so the next, longer probe starts from the repeated spot.
    // Refusing the last five spots keeps the walk from swinging between neighbours.
    if (recent) continue;
    recent_[recentNext_] = pos_;
    recentNext_ = (recentNext_ + 1) % 5;
    if (recentCount_ < 5) ++recentCount_;
    outDirection = candidateDir;
    return pos_;
  }
  return std::nullopt;
}

std::unique_ptr<clsSlice> clsImage::CreateSlice(double* actualHeight) {
  if (BasePosition <= 0) BasePosition = static_cast<float>(ImageHeight);
  if (ImageWidth <= 0 || ImageHeight <= 0 || BytesPerScanLine <= 0) return nullptr;
  base_ = HalfEven(BasePosition);
  limit_ = LightBGLimit;
  // Offset of the first byte of the last pixel; IsBackground reads two bytes beyond it, hence the
  // 3 taken off.
  lastPixel_ = int64_t{ImageHeight - 1} * BytesPerScanLine + int64_t{ImageWidth} * 3 - 3;
  // A buffer shorter than its stated size reads as background past its end.
  lastPixel_ = std::min<int64_t>(lastPixel_, static_cast<int64_t>(Image.size()) - 3);
  recentCount_ = recentNext_ = 0;

  auto slice = std::make_unique<clsSlice>();
  slice->ImageWidth = ImageWidth;
  pos_ = {HalfEven(ImageWidth / 2.0), base_ - 1};
  slice->EdgePoints.emplace_back(pos_.x, RowToHeight(pos_.y));

  // Bounds a walk that never closes: a 200 x 100 picture allows 600 steps, and going past that
  // ends the walk with the corners found so far.
  const int64_t maxSteps = 2 * (int64_t{ImageWidth} + ImageHeight);
  int direction = 1;
  int previousOut = 0;
  Pos previous{};
  int64_t steps = 0;
  while (true) {
    int out = 0;
    const std::optional<Pos> p = NextContourPoint(direction, out);
    if (!p) return nullptr;  // a broken walk is a failed view
    // The corner is the last point reached in the old direction, so a straight run adds no points
    // between its ends.
    if (steps > 0 && out != previousOut) slice->EdgePoints.emplace_back(previous.x, RowToHeight(previous.y));
    ++steps;
    previous = *p;
    previousOut = out;
    const int used = direction;
    direction = StartDirection();
    // Moving from direction 8 back to 1 means the walk has gone round the centre and is at the
    // bottom middle again.
    if ((used == 8 && direction == 1) || steps > maxSteps) break;
  }
  slice->EdgePoints.emplace_back(previous.x, RowToHeight(previous.y));

  const int32_t height = slice->MaxY() - slice->MinY();
  if (!(height > ImageHeight * 0.01)) return nullptr;
  if (actualHeight && height > *actualHeight) *actualHeight = height;
  return slice;
}

}  // namespace dorva::fitting
