#pragma once
// The texts the report windows share: numbers by picture pattern with
// halves to the even neighbour and no text for a value that is not a
// number, the grade and symmetry texts of a class, the date of the header
// line and the length-to-width line.
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "platform/runtime/vb_text.h"

namespace dorva::reports {

// Format(x, pattern) with halves to even; "" for infinities and NaN (a
// division by zero, a value never measured), never "nan".
std::string Num(double x, std::string_view pattern);
// a / b, NaN when b is 0 (Num then shows nothing).
double Div(double a, double b);

// The whole GradeNames entry of class c, or its first two characters; ""
// for a class outside 1..20.
std::string GradeText(const SharedState& s, int grade_class);
std::string SymmetryText(const SharedState& s, int grade_class);
// The girdle description of a class 0..7; "" outside.
std::string GirdleText(const SharedState& s, int girdle_class);

// "Date=" + the stone's save date, or today as day, month, year ("ddmmyyyy")
// when the setting "Date" is on.
std::string HeaderDate(const SharedState& s, const vb::DateTime& today);
// "Lot_no=" + packet, "Wt=" + the current plan's weight, "U.Wt=" + the
// rough weight in the general number form.
std::string LotText(const SharedState& s);
std::string WeightText(const SharedState& s);
std::string RoughWeightText(const SharedState& s);
// prefix + "0.000" ratio + " = " + width "X" length + "mm" of plan slot 0.
std::string LengthWidthText(const SharedState& s, std::string_view prefix);

// The current plan's slot, within the plan arrays.
inline std::size_t CurrentSlot(const SharedState& s) {
  return static_cast<std::size_t>(s.CurrentPlan >= 0 && s.CurrentPlan < PlanRecord::kSlots ? s.CurrentPlan : 0);
}

}  // namespace dorva::reports
