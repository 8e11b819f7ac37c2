/*
 * Checks the text rules of the settings boxes with tables of cases: which texts are numbers, what
 * a text becomes in a 16-bit or double slot, which message a box gives when left, and how a number
 * is shown. The rules lean on each other: a text that is no number is stored as 0 and may be left,
 * while one beyond 16 bits has no slot value and draws a message.
 */
#include "shell/settings/settings_text.h"

#include <gtest/gtest.h>

namespace dorva::settings {
namespace {

TEST(SettingsBoxText, NumericTexts) {
  struct Case {
    const char* text;
    bool numeric;
  };
  // Blanks may surround a number but not split it. The exponent letter may be E or D and needs
  // digits after it; a comma is not taken as a decimal point.
  const Case cases[] = {
      {"12", true},   {" 12 ", true},  {"-3", true},   {"+3", true},  {"12.5", true}, {".5", true},
      {"5.", true},   {"1E3", true},   {"1e-2", true}, {"2D1", true}, {"", false},    {" ", false},
      {"-", false},   {".", false},    {"1,5", false}, {"12a", false}, {"a12", false}, {"1E", false},
      {"1 2", false}, {"1.2.3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

TEST(SettingsBoxText, SixteenBitBoxesRoundHalvesToEven) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> slot;
  };
  // A half goes to the even neighbour, so 12.5 gives 12 but 13.5 gives 14. Text that is no number
  // gives 0, whereas 40000 gives nullopt, so a caller can tell "empty" from "doesn't fit".
  const Case cases[] = {
      {"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {"7", 7}, {"abc", 0}, {"", 0},
      {"32767", 32767}, {"-32768", -32768}, {"40000", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(BoxToInt16(c.text), c.slot) << c.text;
  EXPECT_EQ(BoxToDouble("-150"), -150);
  EXPECT_EQ(BoxToDouble(""), 0);
  EXPECT_EQ(BoxToDouble("x"), 0);
}

TEST(SettingsBoxText, RangeOfABoxWhenLeft) {
  struct Case {
    const char* text;
    bool int16_slots;
    const char* message;  // nullptr: may be left
  };
  // The two limits differ: the upper one holds for boxes of both kinds, the lower one only for
  // 16-bit slots.
  const Case cases[] = {
      {"32767", true, nullptr},
      {"32768", true, kAboveRangeMessage},
      {"40000", false, kAboveRangeMessage},
      {"-32768", true, nullptr},
      {"-32769", true, kBelowRangeMessage},
      {"-40000", false, nullptr},  // a double holds it
      {"abc", true, nullptr},      // not a number: stored as 0
  };
  for (const Case& c : cases) {
    std::optional<std::string> m = BoxRangeMessage(c.text, c.int16_slots);
    if (c.message) {
      EXPECT_EQ(m, std::string(c.message)) << c.text;
    } else {
      EXPECT_FALSE(m) << c.text;
    }
  }
  EXPECT_STREQ(kAboveRangeMessage, "Enter a number less than 32,768");
}

TEST(SettingsBoxText, NumbersShowWithoutALeadingBlank) {
  EXPECT_EQ(ShowNumber(std::int16_t{-5}), "-5");
  EXPECT_EQ(ShowNumber(std::int16_t{130}), "130");
  EXPECT_EQ(ShowNumber(40.5), "40.5");
  EXPECT_EQ(ShowNumber(0.5), "0.5");
}

}  // namespace
}  // namespace dorva::settings
