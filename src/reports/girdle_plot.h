#pragma once
// The girdle plot gplot: the girdle % of the eight view directions as two
// curves mirrored about a middle line, in pixels of the window (y down).
#include <vector>

#include "common/shared_state.h"

namespace dorva::reports {

struct PlotSegment {
  double x1, y1, x2, y2;
  bool operator==(const PlotSegment&) const = default;
};

// Each curve: a lead-in from x 150 to 159, then the eight directions 29
// pixels apart; 1 % moves a point 10 pixels, 1.3 % lies on y 50 (upper)
// and y 130 (lower). A segment with an end that is not a finite value
// within reach of the window is left out.
std::vector<PlotSegment> GirdlePlotSegments(const SharedState& s);

}  // namespace dorva::reports
