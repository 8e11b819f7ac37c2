/*
 * Builds the report texts from the shared state, with number patterns going through Num. Missing
 * values travel as NaN from Div to Num and end as empty text, so the callers need no checks of
 * their own.
 */
#include "reports/report_text.h"

#include <cmath>


namespace dorva::reports {

std::string Num(double x, std::string_view pattern) {
  if (!std::isfinite(x)) return "";
  return vb::Format(x, pattern, vb::Halves::kToEven);
}

double Div(double a, double b) { return b == 0 ? std::nan("") : a / b; }

std::string GradeText(const SharedState& s, int grade_class) {
  // Classes count from 1 and the array from 0, so class 1 reads entry 0.
  if (grade_class < 1 || grade_class > static_cast<int>(s.planning.GradeNames.size())) return "";
  return s.planning.GradeNames[static_cast<std::size_t>(grade_class - 1)];
}

std::string SymmetryText(const SharedState& s, int grade_class) { return vb::Left(GradeText(s, grade_class), 2); }

std::string GirdleText(const SharedState& s, int girdle_class) {
  // Girdle classes count from 0 and index directly, unlike the grades.
  if (girdle_class < 0 || girdle_class >= static_cast<int>(s.planning.GirdleDescriptions.size())) return "";
  return s.planning.GirdleDescriptions[static_cast<std::size_t>(girdle_class)];
}

std::string HeaderDate(const SharedState& s, const vb::DateTime& today) {
  if (s.shell.settings.ReportDateToday == 0) return "Date=" + s.records.SaveDate;
  return "Date=" + vb::FormatDateTime(today, "ddmmyyyy");
}

std::string LotText(const SharedState& s) { return "Lot_no=" + s.records.Packet; }

std::string WeightText(const SharedState& s) { return "Wt=" + Num(s.plan.Weight[CurrentSlot(s)], "0.000"); }

std::string RoughWeightText(const SharedState& s) {
  return std::isfinite(s.records.RoughWeight) ? "U.Wt=" + vb::CStr(s.records.RoughWeight) : "U.Wt=";
}

// Diameter 200, ratio 1.5 and 40 pixels per mm give "1.500 = 5.00X7.50mm" after the prefix. With 0
// pixels per mm both sizes stay blank and the "X" and "mm" remain.
std::string LengthWidthText(const SharedState& s, std::string_view prefix) {
  const double ppm = s.shell.calibration.PixelsPerMm;
  const double d = s.plan.Diameter[0], ar = s.plan.AspectRatio[0];
  return std::string(prefix) + Num(ar, "0.000") + " = " + Num(Div(d, ppm), "0.00") + "X" + Num(Div(d * ar, ppm), "0.00") +
         "mm";
}

}  // namespace dorva::reports
