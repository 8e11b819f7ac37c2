#pragma once
// The polish report vemor1 ("Standard  Report for Finished Diamond") as
// texts: the grading it starts with, the three switched row captions, the
// header line, the shape label and the value labels field(0..71).
#include <array>
#include <optional>
#include <string>

#include "reports/reports_host.h"
#include "platform/runtime/vb_text.h"

namespace dorva::reports {

struct PolishReportTexts {
  static constexpr int kFields = 72;
  std::array<std::optional<std::string>, kFields> field;  // nullopt: left as it starts
  std::string label1_16, label1_17, label1_25;            // the switched row captions
  std::array<std::string, 4> label2;                      // date, lot, weight, rough weight
  std::string label3;                                     // the shape name
};

// The load: grades the current plan, switches the captions, fills the
// report (the thin-girdle statistics take the girdle ones when no girdle
// minimum was measured, and keep them).
PolishReportTexts LoadPolishReport(SharedState& s, ReportsHost& host, const vb::DateTime& today);

}  // namespace dorva::reports
