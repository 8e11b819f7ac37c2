#include "shell/settings/settings_text.h"

#include <cmath>

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::settings {

bool IsNumeric(std::string_view t) { return vb::IsNumeric(t); }

std::string ShowNumber(double x) { return vb::CStr(x); }
std::string ShowNumber(std::int16_t x) { return vb::CStr(x); }

namespace {
// Val of a numeric text; an exponent beyond the double range counts as not
// numeric rather than raising inside a box event.
std::optional<double> NumericValue(std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  try {
    double v = vb::Val(text);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}
}  // namespace

std::optional<std::int16_t> BoxToInt16(std::string_view text) {
  std::optional<double> v = NumericValue(text);
  if (!v) return std::int16_t{0};
  return vb::ToInt16(*v);
}

double BoxToDouble(std::string_view text) { return NumericValue(text).value_or(0.0); }

std::optional<std::string> BoxRangeMessage(std::string_view text, bool int16_slots) {
  std::optional<double> v = NumericValue(text);
  if (!v) return std::nullopt;
  if (*v > kBoxMaximum) return std::string(kAboveRangeMessage);
  if (int16_slots && *v < kBoxMinimum) return std::string(kBelowRangeMessage);
  return std::nullopt;
}

}  // namespace dorva::settings
