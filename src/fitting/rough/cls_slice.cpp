/*
 * Answers where a traced silhouette's outline lies at a given height, and keeps the slices of one
 * creation by view number. Extremes and crossings are worked out at the first question and never
 * refreshed, so EdgePoints has to be complete before then. AxisOffset is added at each MinX or
 * MaxX call and may still change later.
 */
#include "fitting/rough/cls_slice.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace dorva::fitting {

namespace {
constexpr int32_t kNone = INT32_MIN;
}

void clsSlice::ScanExtremes() const {
  if (scanned_) return;
  for (const clsEdgePoint& p : EdgePoints) {
    minX_ = std::min(minX_, p.Xi());
    maxX_ = std::max(maxX_, p.Xi());
    minY_ = std::min(minY_, p.Yi());
    maxY_ = std::max(maxY_, p.Yi());
  }
  scanned_ = true;
}

int32_t clsSlice::MinX() const {
  ScanExtremes();
  return minX_ + AxisOffset;
}
int32_t clsSlice::MaxX() const {
  ScanExtremes();
  return maxX_ + AxisOffset;
}
int32_t clsSlice::MinY() const {
  ScanExtremes();
  return minY_;
}
int32_t clsSlice::MaxY() const {
  ScanExtremes();
  return maxY_;
}

// Every height is asked for by every plane, so the crossings of all heights
// are found once: each pair fills the heights of its half-open span.
void clsSlice::BuildCrossings() const {
  crossingsBuilt_ = true;
  leftMost_.clear();
  rightMost_.clear();
  if (EdgePoints.size() < 2) return;
  ScanExtremes();
  crossLow_ = minY_;
  const size_t rows = static_cast<size_t>(maxY_ - minY_ + 1);
  leftMost_.assign(rows, kNone);
  rightMost_.assign(rows, kNone);
  for (size_t i = 0; i + 1 < EdgePoints.size(); ++i) {
    const int32_t x1 = EdgePoints[i].Xi(), y1 = EdgePoints[i].Yi();
    const int32_t x2 = EdgePoints[i + 1].Xi(), y2 = EdgePoints[i + 1].Yi();
    if (y1 == y2) continue;
    // y above y1 and at most y2, or below y1 and at least y2.
    const int32_t from = y1 < y2 ? y1 + 1 : y2;
    // A pair leaves out the height it starts at, which the pair before it may have filled: (10, 0)
    // to (20, 5) fills 1 to 5, and going on to (30, 2) fills 2 to 4.
    const int32_t to = y1 < y2 ? y2 : y1 - 1;
    for (int32_t y = from; y <= to; ++y) {
      const double x = x1 + static_cast<double>(y - y1) * (x2 - x1) / (y2 - y1);
      const int32_t c = RoundToInt32(x);
      int32_t& lo = leftMost_[static_cast<size_t>(y - crossLow_)];
      int32_t& hi = rightMost_[static_cast<size_t>(y - crossLow_)];
      if (lo == kNone || c < lo) lo = c;
      if (hi == kNone || c > hi) hi = c;
    }
  }
}

// The answer is a picture column without AxisOffset. Column 0 also gives -1, and so does every
// height while ImageWidth is 0.
int16_t clsSlice::LeftX(int16_t y) const {
  if (!crossingsBuilt_) BuildCrossings();
  const int64_t i = int64_t{y} - crossLow_;
  if (i < 0 || i >= static_cast<int64_t>(leftMost_.size())) return -1;
  const int32_t c = leftMost_[static_cast<size_t>(i)];
  // Bounded by the picture: a crossing at or past its right side is no edge.
  if (c == kNone || c <= 0 || c >= ImageWidth || c > INT16_MAX) return -1;
  return static_cast<int16_t>(c);
}

int16_t clsSlice::RightX(int16_t y) const {
  if (!crossingsBuilt_) BuildCrossings();
  const int64_t i = int64_t{y} - crossLow_;
  if (i < 0 || i >= static_cast<int64_t>(rightMost_.size())) return -1;
  const int32_t c = rightMost_[static_cast<size_t>(i)];
  if (c == kNone || c <= 0 || c > INT16_MAX) return -1;
  return static_cast<int16_t>(c);
}

void clsSlice::Draw(const LineSink& sink) const {
  const size_t n = EdgePoints.size();
  if (n < 2 || !sink) return;
  for (size_t i = 0; i < n; ++i) {
    const clsEdgePoint& a = EdgePoints[i];
    // The modulo joins the last point to the first; with two points the same line is drawn there
    // and back.
    const clsEdgePoint& b = EdgePoints[(i + 1) % n];
    sink(a.X(), a.Y(), b.X(), b.Y());
  }
}

std::string SliceCollection::Key(int view) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", view);
  return buf;
}

void SliceCollection::Add(int view, std::unique_ptr<clsSlice> slice) {
  if (view < 0 || view >= kViews || !slice) return;
  auto& slot = slices_[static_cast<size_t>(view)];
  // A view added again replaces its slice but keeps its single entry in the list; upper_bound
  // keeps the numbers ascending whatever the order of the calls.
  if (!slot) {
    views_.insert(std::upper_bound(views_.begin(), views_.end(), view), view);
  }
  slot = std::move(slice);
}

// Destroys the slices, so pointers obtained from Find must not be used afterwards.
void SliceCollection::Clear() {
  for (auto& s : slices_) s.reset();
  views_.clear();
}

}  // namespace dorva::fitting
