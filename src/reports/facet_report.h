#pragma once
// The facet reports as texts: EIGHT1 ("8-Facets Report"), one column per
// view direction and the mean, smallest and largest value of each row, and
// EIGHT2 ("16-Facets Report") with the second-face rows between. Their
// loads make the next grading use the measured statistics.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/runtime/vb_text.h"

namespace dorva::reports {

struct FacetReportTexts {
  static constexpr int kFields = 136;
  static constexpr int kStatistics = 55;
  std::array<std::optional<std::string>, kFields> field;       // per-direction cells; nullopt: not filled
  std::array<std::optional<std::string>, kStatistics> field1;  // Avrg, Min, Max and the bottom lines
  std::array<std::string, 4> label2;                           // date, lot, weight, rough weight
  // Row captions the load changes (Label1 index, caption) and hides.
  std::vector<std::pair<int, std::string>> captions;
  std::vector<int> hidden_captions;
  // EIGHT2 without every row: the table row's cells field(16..23), field1(6..8) hidden.
  bool table_row_hidden = false;
};

// The Label1 indexes the loads change.
inline constexpr int kEight1SecondGirdleMinimum = 29;
inline constexpr int kEight2GirdleBezel = 1, kEight2GirdleHalf = 25;
inline constexpr int kEight2GirdleMinimum1 = 23, kEight2GirdleMinimum2 = 29, kEight2Table = 5;

FacetReportTexts LoadEightFacetReport(SharedState& s, const vb::DateTime& today);
FacetReportTexts LoadSixteenFacetReport(SharedState& s, const vb::DateTime& today);

// The Exit command of both windows (closing by the frame does not).
inline void FacetReportExit(SharedState& s) { s.planning.GradingBasis = 1; }

// The two routines of the windows that nothing calls: the girdle band rows
// and the facet sweep table into the cells.
void ShowGirdleBandRows(const SharedState& s, FacetReportTexts& t);
void ShowFacetSweepTable(const SharedState& s, FacetReportTexts& t);

}  // namespace dorva::reports
