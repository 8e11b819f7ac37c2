#include "platform/runtime/vb_number.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace dorva::vb {
namespace {

[[noreturn]] void Overflow() { throw LegacyError(kOverflow, "Overflow"); }

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> kPow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Slow path for counts or magnitudes the product trick cannot take: the
// fixed-point text of the exact binary value is rounded half-even by the
// conversion itself, and read back.
double RoundThroughText(double x, int decimals) {
  std::string buf(400 + static_cast<size_t>(decimals), '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) return x;
  double out = x;
  std::from_chars(buf.data(), res.ptr, out);
  return out;
}

}  // namespace

double RoundDecimals(double x, int decimals) {
  if (decimals < 0) throw LegacyError(kInvalidProcedureCall, "Invalid procedure call or argument");
  // From 2^52 on every double is already whole.
  if (!std::isfinite(x) || std::fabs(x) >= 0x1p52) return x;
  if (decimals < static_cast<int>(kPow10.size())) {
    const double scale = kPow10[static_cast<size_t>(decimals)];
    const double p = x * scale;
    if (std::fabs(p) < 0x1p52) {
      // x * scale is exactly p + e; p alone may have rounded onto a half.
      const double e = std::fma(x, scale, -p);
      double r = std::nearbyint(p);
      const double d = p - r;  // exact
      if (std::fabs(d) == 0.5 && e != 0.0 && ((d > 0) == (e > 0))) r += 2.0 * d;
      return r / scale;
    }
  }
  return RoundThroughText(x, decimals);
}

float RoundDecimals(float x, int decimals) {
  return static_cast<float>(RoundDecimals(static_cast<double>(x), decimals));
}

std::optional<int16_t> ToInt16(double x) {
  const double r = RoundHalfEven(x);
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;  // NaN fails too
  return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double x) {
  const double r = RoundHalfEven(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<int32_t>(r);
}

int16_t CInt(double x) {
  auto v = ToInt16(x);
  if (!v) Overflow();
  return *v;
}

int32_t CLng(double x) {
  auto v = ToInt32(x);
  if (!v) Overflow();
  return *v;
}

std::optional<float> ToSingle(double x) {
  if (std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
  const float f = static_cast<float>(x);
  if (std::isinf(f) && std::isfinite(x)) return std::nullopt;
  return f;
}

float CSng(double x) {
  auto v = ToSingle(x);
  if (!v) Overflow();
  return *v;
}

int32_t IntDiv(double a, double b) {
  const int64_t na = CLng(a);
  const int64_t nb = CLng(b);
  if (nb == 0) throw LegacyError(kDivisionByZero, "Division by zero");
  const int64_t q = na / nb;
  if (q > std::numeric_limits<int32_t>::max()) Overflow();  // -2^31 \ -1
  return static_cast<int32_t>(q);
}

int32_t Mod(double a, double b) {
  const int64_t na = CLng(a);
  const int64_t nb = CLng(b);
  if (nb == 0) throw LegacyError(kDivisionByZero, "Division by zero");
  return static_cast<int32_t>(na % nb);
}

}  // namespace dorva::vb
