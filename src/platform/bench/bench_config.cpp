/*
 * Turns the text of a bench settings file into a BenchConfig and then settles the bench's
 * geometry. ParseBenchConfig looks each key up in a table of setters that write straight into the
 * config being built; a line it can't use is reported and parsing goes on with the next. Optional
 * fields that stay empty mean "not given", and ResolveGeometry relies on that to move on to the
 * calibration and then to the constants.
 */
#include "platform/bench/bench_config.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace dorva::bench {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool ToDouble(std::string_view w, double& out) {
  auto r = std::from_chars(w.data(), w.data() + w.size(), out);
  // The whole word must be used up, so "1.5mm" is refused; isfinite turns away "inf" and "nan",
  // which from_chars itself accepts.
  return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(out);
}

bool ToInt(std::string_view w, int32_t& out) {
  auto r = std::from_chars(w.data(), w.data() + w.size(), out);
  return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

}  // namespace

ParsedBenchConfig ParseBenchConfig(std::string_view text, const std::string& name) {
  ParsedBenchConfig out;
  BenchConfig& c = out.config;
  using Setter = std::function<bool(std::string_view)>;
  auto real = [](double& field) -> Setter { return [&field](std::string_view v) { return ToDouble(v, field); }; };
  // Parses into a local first, so a refused value leaves the optional as it was.
  auto optReal = [](std::optional<double>& field, bool positive) -> Setter {
    return [&field, positive](std::string_view v) {
      double d = 0;
      if (!ToDouble(v, d) || (positive && d <= 0)) return false;
      field = d;
      return true;
    };
  };
  // A whole number in min..max; the message names the range.
  std::string range;
  auto optInt = [&range](std::optional<int32_t>& field, int32_t min, int32_t max) -> Setter {
    return [&field, &range, min, max](std::string_view v) {
      int32_t i = 0;
      // Text that is no number takes the same path, so width=abc is also reported as outside
      // 1..2048.
      if (!ToInt(v, i) || i < min || i > max) {
        range = std::to_string(min) + ".." + std::to_string(max);
        return false;
      }
      field = i;
      return true;
    };
  };
  auto whole = [](int32_t& field) -> Setter { return [&field](std::string_view v) { return ToInt(v, field); }; };
  // The setters hold references to the config and to the range text, so the table must not outlive
  // this call.
  const std::map<std::string_view, Setter> keys = {
      {"stone", [&c](std::string_view v) { c.stone = std::string(v); return !v.empty(); }},
      {"gauge", [&c](std::string_view v) { c.gauge = std::string(v); return !v.empty(); }},
      {"offset_x", real(c.offset_x)},
      {"offset_y", real(c.offset_y)},
      {"tilt", real(c.tilt)},
      {"tilt_axis", real(c.tilt_axis)},
      {"pixels_per_mm", optReal(c.pixels_per_mm, true)},
      {"axis_x", optReal(c.axis_x, false)},
      {"base_row", optReal(c.base_row, false)},
      {"top_pixels_per_mm", optReal(c.top_pixels_per_mm, true)},
      {"top_axis_x", optReal(c.top_axis_x, false)},
      {"top_axis_y", optReal(c.top_axis_y, false)},
      {"steps_per_eighth_turn", optInt(c.steps_per_eighth_turn, 1, kMaxStepsPerEighthTurn)},
      {"width", optInt(c.width, 1, kMaxFrameSide)},
      {"height", optInt(c.height, 1, kMaxFrameSide)},
      {"turn_sense",
       [&c](std::string_view v) {
         int32_t i = 0;
         if (!ToInt(v, i) || (i != 1 && i != -1)) return false;
         c.turn_sense = i;
         return true;
       }},
      {"noise",
       [&c](std::string_view v) {
         double d = 0;
         if (!ToDouble(v, d) || d < 0) return false;
         c.noise = d;
         return true;
       }},
      {"seed",
       [&c](std::string_view v) {
         int32_t i = 0;
         if (!ToInt(v, i)) return false;
         // A negative seed wraps modulo 2^32: -1 becomes 4294967295.
         c.seed = static_cast<uint32_t>(i);
         return true;
       }},
      {"laser_inverted",
       [&c](std::string_view v) {
         if (v != "0" && v != "1") return false;
         c.laser_inverted = v == "1";
         return true;
       }},
      {"height_switch", whole(c.height_switch)},
      {"spindle_rpm", optReal(c.spindle_rpm, false)},
      {"focus_switch", whole(c.focus_switch)},
  };
  int line = 0;
  size_t pos = 0;
  auto report = [&](const std::string& what) {
    // The first problem is kept and later ones are dropped; line is captured by reference, so the
    // message names the line being read at that moment.
    if (!out.problem) out.problem = "\"" + name + "\", line " + std::to_string(line) + ": " + what;
  };
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++line;
    size_t hash = raw.find('#');
    // The cut comes before the split at '=', so a '#' inside a value ends it too: stone=a#1.obj
    // gives "a".
    if (hash != std::string_view::npos) raw = raw.substr(0, hash);
    raw = Trim(raw);
    if (raw.empty()) continue;
    // The first '=' splits the line; further ones belong to the value. A key given on two good
    // lines takes the later value.
    size_t eq = raw.find('=');
    if (eq == std::string_view::npos) {
      report("no '=' in the line");
      continue;
    }
    std::string_view key = Trim(raw.substr(0, eq));
    std::string_view value = Trim(raw.substr(eq + 1));
    auto it = keys.find(key);
    if (it == keys.end()) {
      report("unknown setting \"" + std::string(key) + "\"");
      continue;
    }
    // Emptied for each line, since a range left over from an earlier refusal would select the
    // wrong message below.
    range.clear();
    if (!it->second(value)) {
      if (range.empty())
        report("bad value for " + std::string(key));
      else
        report(std::string(key) + "=" + std::string(value) + " is outside " + range + "; the bench's own value is used");
    }
  }
  return out;
}

BenchGeometry ResolveGeometry(const BenchConfig& c, const CalibrationSeed& cal) {
  BenchGeometry g;
  auto pick = [](std::optional<double> file, double calibrated, double fallback) {
    // Presence decides here, not the value: axis_x=0 in the file is kept as 0, whereas a
    // calibrated 0 or less counts as not set.
    if (file) return *file;
    return calibrated > 0 ? calibrated : fallback;
  };
  auto side = [](double calibrated, int32_t fallback) {
    // The range is tested before the cast, because converting a double that does not fit an
    // int32_t is undefined. NaN fails the test as well, and a fraction is cut off: 640.7 gives
    // 640.
    return calibrated >= 1 && calibrated <= kMaxFrameSide ? static_cast<int32_t>(calibrated) : fallback;
  };
  g.width = c.width ? *c.width : side(cal.CaptureWidth, kCaptureWidth);
  g.height = c.height ? *c.height : side(cal.CaptureHeight, kCaptureHeight);
  g.pixels_per_mm = pick(c.pixels_per_mm, cal.PixelsPerMm, kPixelsPerMm);
  g.axis_x = pick(c.axis_x, cal.SideAxisX, kSideAxisX);
  g.base_row = pick(c.base_row, cal.BaseRow, kBaseRow);
  // Falls back on the side scale settled above, so it must come after it: pixels_per_mm=60 alone
  // gives the top camera 60 too when its calibration is not set.
  g.top_pixels_per_mm = pick(c.top_pixels_per_mm, cal.TopPixelsPerMm, g.pixels_per_mm);
  g.top_axis_x = pick(c.top_axis_x, cal.TopAxisX, kTopAxisX);
  g.top_axis_y = pick(c.top_axis_y, cal.TopAxisY, kTopAxisY);
  // Any calibrated count other than 0 is taken here, even a negative one; the check below then
  // replaces it. So 250 gives 2000 steps a turn, and -5 gives 1600.
  int32_t s = c.steps_per_eighth_turn ? *c.steps_per_eighth_turn
              : cal.StepsPerEighthTurn != 0 ? cal.StepsPerEighthTurn
                                            : kStepsPerEighthTurn;
  g.steps_per_turn = s > 0 && s <= kMaxStepsPerEighthTurn ? 8 * s : kFallbackStepsPerTurn;
  g.turn_sense = c.turn_sense;
  return g;
}

}  // namespace dorva::bench
