#pragma once
// Box texts of the settings windows: what counts as a number, how a slot is
// shown and how a box text is stored. Always the legacy forms (a "." decimal
// point, no thousands separators), never the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorva::settings {

// IsNumeric: optional blanks, a sign, digits with at most one point (at
// least one digit), an optional exponent, optional blanks. "" is not.
bool IsNumeric(std::string_view text);

// A number as a box shows it: its plain decimal text, no leading blank.
std::string ShowNumber(double x);
std::string ShowNumber(std::int16_t x);

// A 16-bit box into its slot: a numeric text rounded to the nearest whole
// number (halves to even), else 0; nullopt when it cannot be held.
std::optional<std::int16_t> BoxToInt16(std::string_view text);
// A box of a table of doubles: a numeric text as a double, else 0.
double BoxToDouble(std::string_view text);

inline constexpr int kBoxMaximum = 32767;
inline constexpr int kBoxMinimum = -32768;
inline constexpr char kAboveRangeMessage[] = "Enter a number less than 32,768";
inline constexpr char kBelowRangeMessage[] = "Enter a number greater than -32,769";
inline constexpr char kNotNumericMessage[] = "Please insert a numeric number ";

// The message a box left with this text brings, or nullopt when it may be
// left. Every window refuses values above 32767; windows of 16-bit slots
// also refuse values below -32768, which no slot can hold.
std::optional<std::string> BoxRangeMessage(std::string_view text, bool int16_slots);

// The degree factor of the tables' derived columns (the start-up DegToRad).
inline constexpr double kDegToRad = 0.017453292519943278;

}  // namespace dorva::settings
