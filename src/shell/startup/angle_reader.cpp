#include "shell/startup/angle_reader.h"

#include <cmath>
#include <charconv>
#include <string>

#include "platform/runtime/vb_number.h"
#include "shell/startup/main1_load.h"

namespace dorva::shell {

namespace {

constexpr std::string_view kTag = "Angle:";
constexpr std::size_t kValueOffset = 7;  // the tag and one separator
constexpr std::size_t kMaxPending = 256;

}  // namespace

std::optional<double> FirstSensorAngle(std::string_view text) {
  const std::size_t tag = text.find(kTag);
  if (tag == std::string_view::npos) return std::nullopt;
  const std::size_t start = tag + kValueOffset;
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
  // The leading decimal number only; the locale never changes the point.
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), a, std::chars_format::fixed);
  if (ec != std::errc() || end == value.data() || !std::isfinite(a) || a < 0 || a > 360) return std::nullopt;
  return a;
}

std::string UnfinishedReading(std::string_view text) {
  const std::size_t tag = text.rfind(kTag);
  if (tag != std::string_view::npos) {
    if (text.find('C', tag + kValueOffset) != std::string_view::npos) return "";
    if (text.size() - tag > kMaxPending) return "";
    return std::string(text.substr(tag));
  }
  // The start of a tag at the very end.
  for (std::size_t n = kTag.size() - 1; n > 0; --n)
    if (text.size() >= n && text.substr(text.size() - n) == kTag.substr(0, n)) return std::string(kTag.substr(0, n));
  return "";
}

void OpenAngleSensor(ShellContext& c, int port) {
  ShellState& v = c.s.shell;
  if (port <= 0) return;
  if (c.devices.SerialOpen() && v.AngleSensorPort == port) {
    c.windows.SetTimerEnabled(2, true);
    return;
  }
  if (c.devices.SerialOpen()) c.devices.CloseSerial();
  v.AngleSensorPending.clear();
  if (c.devices.OpenSerial(port)) {
    v.AngleSensorPort = static_cast<int16_t>(port);
    c.windows.SetTimerEnabled(2, true);
  } else {
    // Start-up applies the settings more than once: one message a port.
    const bool told = v.AngleSensorPort == -port;
    v.AngleSensorPort = static_cast<int16_t>(-port);
    c.windows.SetTimerEnabled(2, false);
    if (!told) c.op.Tell(kSerialOpenFailed, "Angle sensor", Icon::Exclamation);
  }
}

void ReadAngleSensor(ShellContext& c) {
  if (!c.devices.SerialOpen()) return;
  ShellState& v = c.s.shell;
  const std::string text = v.AngleSensorPending + c.devices.ReadSerial();
  if (c.devices.SerialLost()) {
    c.devices.CloseSerial();
    v.AngleSensorPort = 0;
    v.AngleSensorPending.clear();
    c.windows.SetTimerEnabled(2, false);
    c.op.Tell(kSerialLost, "Angle sensor", Icon::Exclamation);
    return;
  }
  v.AngleSensorPending = UnfinishedReading(text);
  std::optional<double> read = FirstSensorAngle(text);
  if (!read) return;
  double a = *read;
  if (a > 180) a -= 360;
  const double angle = -a;  // the sensor counts the other way round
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
