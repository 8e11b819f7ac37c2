#pragma once
// One traced view: the silhouette outline as a ring of corner points
// (x = picture column, y = height above the middle row) and the edge
// positions the plane builder asks for.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fitting/rough/cls_edge_point.h"

namespace dorva::fitting {

// Receives the segments of a drawing; the window paints them.
using LineSink = std::function<void(float x1, float y1, float x2, float y2)>;

class clsSlice {
 public:
  float Angle = 0;          // turntable angle of the view, degrees
  int16_t AxisOffset = 0;   // picture centre column minus the axis column
  int32_t ImageWidth = 0;   // bound of LeftX answers
  std::vector<clsEdgePoint> EdgePoints;

  // Leftmost / rightmost crossing of the outline with height y over the
  // point pairs (1,2) .. (n-1,n) (the closing pair is not looked at);
  // -1 when there is none or it lies outside the picture.
  int16_t LeftX(int16_t y) const;
  int16_t RightX(int16_t y) const;

  // Extremes of EdgePoints; MinX and MaxX include AxisOffset.
  int32_t MinX() const;
  int32_t MaxX() const;
  int32_t MinY() const;
  int32_t MaxY() const;

  // Lines between consecutive points, closing the ring.
  void Draw(const LineSink& sink) const;

 private:
  void ScanExtremes() const;
  void BuildCrossings() const;

  mutable bool scanned_ = false;
  mutable int32_t minX_ = 9999999, maxX_ = -1, minY_ = 9999999, maxY_ = -9999;
  // Per height from crossLow_: smallest and largest rounded crossing.
  mutable bool crossingsBuilt_ = false;
  mutable int32_t crossLow_ = 0;
  mutable std::vector<int32_t> leftMost_, rightMost_;
};

// The slices of one creation, keyed by view number (shown as "000").
class SliceCollection {
 public:
  static constexpr int kViews = 81;
  static std::string Key(int view);

  void Add(int view, std::unique_ptr<clsSlice> slice);
  const clsSlice* Find(int view) const {
    return view >= 0 && view < kViews ? slices_[static_cast<size_t>(view)].get() : nullptr;
  }
  clsSlice* Find(int view) {
    return view >= 0 && view < kViews ? slices_[static_cast<size_t>(view)].get() : nullptr;
  }
  // View numbers held, ascending.
  const std::vector<int>& Views() const { return views_; }
  int Count() const { return static_cast<int>(views_.size()); }
  void Clear();

 private:
  std::array<std::unique_ptr<clsSlice>, kViews> slices_{};
  std::vector<int> views_;
};

}  // namespace dorva::fitting
