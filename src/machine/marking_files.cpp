/*
 * Moves the marking machine's settings and last head position between text and MachineState.
 * Parameters come as number and comment pairs and go through Store, which picks the field by the
 * value's place in the file; the position is one line of six numbers, written and read in the same
 * order. Both readers write into the state as they go, so a read that stops early leaves a mix of
 * new and earlier values, and callers have to look at the returned status or count.
 */
#include "machine/marking_files.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/legacy_error.h"
#include "platform/runtime/list_file.h"
#include "platform/runtime/vb_number.h"

namespace dorva::machine {

void DeriveDegreeSteps(SharedState& s) {
  // 450 steps per eighth turn give 3600 a turn and 10 a degree. The result is a stored copy, so it
  // has to be derived again whenever the calibration changes.
  s.machine.DegreeSteps = 8.0 * s.shell.calibration.StepsPerEighthTurn / 360.0;
}

void SetMarkingDefaults(SharedState& s) {
  MachineState& m = s.machine;
  m.LaserWarmUp = 10;
  m.HeightMotorDelay = 10;
  m.FocusMotorDelay = 10;
  m.HomeHeight = -6700;
  m.HomeFocus = 8700;
  // One height step is 2.5 micrometres and one focus step 5, so the same distance takes twice as
  // many steps in height.
  m.HeightStepsPerMicron = 0.4;
  m.FocusStepsPerMicron = 0.2f;
  m.HeightMotorInverted = 0;
  m.FocusMotorInverted = 0;
  m.RotationOffsetSteps = 0;
  m.PathStepLimit = 500;
  m.LaserInverted = 0;
  DeriveDegreeSteps(s);
}

namespace {

// For a file that ended too soon, where a line number would not help; BadValueAt is for a value
// that was found but cannot be used.
Error BadValue(int n, const std::string& why, int code = 13) {
  return Fail("\"para.txt\", value " + std::to_string(n) + ": " + why, code);
}

Error BadValueAt(const vb::ListReader& in, int n, const std::string& why, int code = 13) {
  return Fail("\"para.txt\", line " + std::to_string(in.Line()) + ", value " + std::to_string(n) + ": " + why, code);
}

// One value into its field; false when it does not fit.
bool Store(int n, double v, MachineState& m) {
  // The field is written only when the value fits 16 bits, so a refused value leaves the earlier
  // one in place.
  auto i16 = [&](int16_t& field) {
    auto r = vb::ToInt16(v);
    if (r) field = *r;
    return r.has_value();
  };
  auto i32 = [&](int32_t& field) {
    auto r = vb::ToInt32(v);
    if (r) field = *r;
    return r.has_value();
  };
  switch (n) {
    case 1: return i16(m.LaserWarmUp);
    case 4: return i16(m.HeightMotorDelay);
    case 5: return i16(m.FocusMotorDelay);
    case 6: return i32(m.HomeHeight);
    case 7: return i32(m.HomeFocus);
    case 8: m.HeightStepsPerMicron = v; return std::isfinite(v);
    case 9: {
      auto f = vb::ToSingle(v);
      if (f) m.FocusStepsPerMicron = *f;
      return f.has_value();
    }
    case 11: return i16(m.HeightMotorInverted);
    case 12: return i16(m.FocusMotorInverted);
    case 13: return i32(m.RotationOffsetSteps);
    case 14: return i32(m.PathStepLimit);
    case 15: return i16(m.LaserInverted);
    case 16: return i16(m.ManualJog);
    // They still have to be present as numbers with their comments, because they hold the places
    // of the values after them.
    default: return true;  // values 2, 3 and 10 are read and not used
  }
}

}  // namespace

Status ApplyMarkingParameterText(std::string_view bytes, MachineState& m) {
  vb::ListReader in{std::string(bytes)};
  for (int n = 1; n <= kMarkingParameterCount; ++n) {
    Result<double> value = in.ReadNumber();
    // Overflow is told apart from the other read errors because here the value is in the file, so
    // its line can be named.
    if (!value && value.error().code == vb::kOverflow) return BadValueAt(in, n, "Overflow", vb::kOverflow);
    if (!value) return BadValue(n, "the file ends before it");
    if (!Store(n, *value, m)) return BadValueAt(in, n, "out of range");
    Result<std::string> comment = in.ReadString();
    // The last comment may be missing at the very end of the file.
    if (!comment && n < kMarkingParameterCount) return BadValue(n + 1, "the file ends before it");
  }
  return Success();
}

Status ReadMarkingParameterFile(const PathLayer& paths, MachineState& m) {
  auto path = paths.Resolve(kMarkingParameterFile);
  if (!path) return path.error();
  Result<vb::Bytes> data = vb::ReadWholeFile(*path);
  // The error code is passed on unchanged, since ReadParameters tells a missing file (53) from a
  // bad one by it.
  if (!data) return Error{data.error().code, "\"" + std::string(kMarkingParameterFile) + "\" cannot be read (" +
                                                 data.error().message + ")"};
  return ApplyMarkingParameterText(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()), m);
}

std::string MarkingPositionText(const MachineState& m) {
  vb::ListWriter out;
  out.PrintLine({m.SpindleDegree, m.HeadHeight, m.HeadFocus, m.FocusOffset, m.MarkSpeed, m.RotateSpeed});
  return out.bytes();
}

std::optional<double> NumberItem(std::string_view item) {
  std::string text(item);
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  // "+.5" has lost its sign by now and becomes "0.5"; "-.5" becomes "-0.5" below.
  if (!text.empty() && text[0] == '.') text.insert(0, "0");
  if (text.size() > 1 && text[0] == '-' && text[1] == '.') text.insert(1, "0");
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end check refuses "12abc", and the finite check refuses "inf" and "nan", which from_chars
  // accepts as numbers.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

int ApplyMarkingPositionText(std::string_view bytes, MachineState& m) {
  // A run of gap characters separates once, so "1,,2" is two numbers and an empty place does not
  // hold a field's position.
  auto is_gap = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; };
  int taken = 0;
  std::size_t pos = 0;
  while (taken < 6) {
    while (pos < bytes.size() && is_gap(bytes[pos])) ++pos;
    if (pos >= bytes.size()) break;
    std::size_t end = pos;
    while (end < bytes.size() && !is_gap(bytes[end])) ++end;
    std::optional<double> v = NumberItem(bytes.substr(pos, end - pos));
    pos = end;
    if (!v) break;
    switch (taken) {
      case 0: m.SpindleDegree = *v; break;
      case 1: m.HeadHeight = *v; break;
      case 2: m.HeadFocus = *v; break;
      case 3: m.FocusOffset = *v; break;
      case 4: {
        auto r = vb::ToInt16(*v);
        // A speed beyond 16 bits ends the read: "90 100 200 0 70000" returns 4, with four fields
        // set and both speeds unchanged.
        if (!r) return taken;
        m.MarkSpeed = *r;
        break;
      }
      case 5: {
        auto r = vb::ToInt16(*v);
        if (!r) return taken;
        m.RotateSpeed = *r;
        break;
      }
    }
    ++taken;
  }
  return taken;
}

// An empty file gives 0, which differs from the -1 of one that cannot be read.
int ReadMarkingPositionFile(const PathLayer& paths, MachineState& m) {
  auto path = paths.Resolve(kMarkingPositionFile);
  if (!path) return -1;
  Result<vb::Bytes> data = vb::ReadWholeFile(*path);
  if (!data) return -1;
  return ApplyMarkingPositionText(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()), m);
}

Status WriteMarkingPositionFile(const PathLayer& paths, const MachineState& m, const AtomicWriteOptions& options) {
  auto path = paths.Resolve(kMarkingPositionFile);
  if (!path) return path.error();
  return WriteFileAtomic(*path, MarkingPositionText(m), options);
}

}  // namespace dorva::machine
