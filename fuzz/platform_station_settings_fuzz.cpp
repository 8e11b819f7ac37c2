// "station.txt": a value read is one line without blanks around it, and
// written back as "key=value" it reads the same. The file is read for
// "calculator" and for a key of its own first bytes (the first byte tells
// how many).
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/runtime/station_settings.h"

using namespace dorva;

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void Check(const std::string& text, const std::string& key) {
  const std::string value = StationSettingIn(text, key);
  FUZZ_CHECK(value.find('\n') == std::string::npos);
  if (value.empty()) return;
  FUZZ_CHECK(!Blank(value.front()) && !Blank(value.back()));
  // Keys a line can hold.
  if (key.empty() || key[0] == '#' || Blank(key.front()) || Blank(key.back()) ||
      key.find_first_of("=\n") != std::string::npos)
    return;
  FUZZ_CHECK(StationSettingIn(key + "=" + value + "\n", key) == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes, "calculator");
  if (size > 0) {
    const std::size_t n = std::min<std::size_t>(data[0] % 16, size - 1);
    Check(bytes.substr(1 + n), bytes.substr(1, n));
  }
  FUZZ_CHECK(StationSettingIn(DefaultStationSettings(), "calculator").empty());
  return 0;
}
