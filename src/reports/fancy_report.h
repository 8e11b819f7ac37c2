#pragma once
// The fancy report Marqu ("Fancy Shape Facet Angle / Location") as texts:
// the data block Label3(0..32) of the stone and the current plan, and for
// the marquise and the pear the polishing lines Label2(0..8) with each
// facet's angle and location, by the length-to-width band.
#include <array>
#include <optional>
#include <string>

#include "common/shared_state.h"

namespace dorva::reports {

// Band b = 0..4: location text (position and colour mark, held in a
// 20-character field) and the degrees taken off the crown and pavilion angles.
struct FancyBand {
  const char* location;
  double top_wing, top_point, bottom_wing;
};
const std::array<FancyBand, 5>& FancyBands();
// The band of a marquise (cut 2) or a pear (cut 3) by its ratio; 0 for other cuts.
int FancyRatioBand(int16_t shape, double ratio);

struct FancyReportTexts {
  std::array<std::optional<std::string>, 33> label3;  // the data block; nullopt: not filled
  std::array<std::optional<std::string>, 11> label2;  // facet lines 0..8, shape name 9, ratio line 10
  std::array<bool, 11> label2_visible{};
  int band = 0;
};

// ANSI texts ("\xB0" the degree sign).
FancyReportTexts LoadFancyReport(const SharedState& s);

}  // namespace dorva::reports
