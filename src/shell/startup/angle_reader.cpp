#include "shell/startup/angle_reader.h"

#include <cmath>
#include <charconv>
#include <string>

#include "platform/runtime/vb_number.h"

namespace dorva::shell {

std::optional<double> FirstSensorAngle(std::string_view text) {
  const std::size_t tag = text.find("Angle:");
  if (tag == std::string_view::npos) return std::nullopt;
  const std::size_t start = tag + 7;  // the tag and one separator
  if (start > text.size()) return std::nullopt;
  const std::size_t c = text.find('C', start);
  if (c == std::string_view::npos) return std::nullopt;
  std::string value(text.substr(start, c - start));
  std::size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
  value.erase(0, i);
  if (!value.empty() && value[0] == '+') value.erase(0, 1);
  if (!value.empty() && value[0] == '.') value.insert(0, "0");
  if (value.size() > 1 && value[0] == '-' && value[1] == '.') value.insert(1, "0");
  double a = 0;
  // The leading number only; the locale never changes the point.
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), a, std::chars_format::fixed);
  if (ec != std::errc() || end == value.data() || !std::isfinite(a)) return std::nullopt;
  return a;
}

void ReadAngleSensor(ShellContext& c) {
  if (!c.devices.SerialOpen()) return;
  std::optional<double> read = FirstSensorAngle(c.devices.ReadSerial());
  if (!read) return;
  double a = *read;
  if (a > 180) a -= 360;
  const double angle = -a;  // the sensor counts the other way round
  ShellState& v = c.s.shell;
  const double d = std::fabs(angle - v.ViewAngle);
  if (!(d > 1.8 && d != 360)) return;
  v.ViewAngle = vb::RoundDecimals(angle, 1);
  c.s.machine.SpindleDegree = v.ViewAngle;
  c.s.acq.Motor1Position =
      static_cast<int32_t>(vb::RoundHalfEven(v.ViewAngle * 8 * v.calibration.StepsPerEighthTurn / 360));
  c.dispatcher().CharKeyCommand(kRefreshKey);
  c.planning().RefreshProportions();
}

}  // namespace dorva::shell
