#pragma once
// The small report cards as texts: the side-view card sid (plan slot 0 or
// the mean statistics of the measured turn), the label-sized card sml, and
// the three cards no command opens: the facet diagram crown, the label
// card labell2 and the weight table wtdis1. ANSI texts ("\xB0" the degree
// sign); a ratio over a rough weight of 0 shows nothing.
#include <array>
#include <optional>
#include <string>

#include "common/shared_state.h"
#include "platform/runtime/vb_text.h"

namespace dorva::reports {

// sid: Label1(0..17); nullopt leaves a label as it was (label 17 in the
// average view).
using SideViewTexts = std::array<std::optional<std::string>, 18>;
SideViewTexts FillSideViewFirst(const SharedState& s, const vb::DateTime& now);
SideViewTexts FillSideViewAverage(const SharedState& s, const vb::DateTime& now);

// sml: Label1(0..14) of the current plan.
std::array<std::string, 15> FillSmallView(const SharedState& s);

// crown: the facet angles round the stone (Label1), the gaps to the next
// facet (Label2), the facet numbers (Label3) and the crown or pavilion
// angles (Text1) of the view shown.
struct CrownTexts {
  int offset = 0;  // 1 when the last main facet lies past 360 degrees
  std::array<std::string, 8> label1, label2, label3, text1;
  const char* background = "top5.jpg";
};
// The facet part of the load, then the view: crown (false) or pavilion.
CrownTexts LoadCrown(const SharedState& s, bool pavilion);

// labell2: Label2(0..30); only the 5% weight ratio (25) and the rough
// height over the diameter (27) have values.
std::array<std::string, 31> LoadLabelCard(const SharedState& s);

// wtdis1: the header Label2(0..3) and the grid field(0..24): heights in %
// (0..5), in mm (6..11), the girdle marks (12..16), the weight shares in %
// (17..20) and in carats (21..24).
struct WeightTableTexts {
  std::array<std::string, 4> header;
  std::array<std::string, 25> field;
};
WeightTableTexts LoadWeightTable(const SharedState& s, const vb::DateTime& today);

}  // namespace dorva::reports
