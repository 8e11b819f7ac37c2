/*
 * Reads one setting from lines of key=value text, first from strings and then from a file in a
 * station folder. The first line with the key wins, blanks around key and value are dropped, and a
 * missing key or file gives an empty string.
 */
#include "platform/runtime/station_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace dorva {
namespace {

TEST(StationSettings, AValueIsItsLineWithoutBlanksAround) {
  struct Case {
    const char* text;
    const char* value;
  };
  // The key must match whole: neither calc, calculators nor a calculator line without an equals
  // sign counts.
  const Case cases[] = {
      {"calculator=/opt/calc -x\r\n", "/opt/calc -x"},
      {"# calculator=no\n  calculator = a \"b c\" \t\n", "a \"b c\""},
      {"calculator= \r\xff o/t\r\n", "\xff o/t"},  // a line end of another system is a blank
      {"calc=1\ncalculator\ncalculators=2\n", ""},
      {"calculator=first\ncalculator=second\n", "first"},
      {"calculator=last line without an end", "last line without an end"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StationSettingIn(c.text, "calculator"), c.value);
  }
  EXPECT_EQ(StationSettingIn(DefaultStationSettings(), "calculator"), "");

  test::TempDir station("station-settings");
  EXPECT_EQ(StationSetting(station.path, "calculator"), "");  // no file
  std::ofstream(station.path / kStationSettingsFile, std::ios::binary) << cases[1].text;
  EXPECT_EQ(StationSetting(station.path, "calculator"), cases[1].value);
}

}  // namespace
}  // namespace dorva
