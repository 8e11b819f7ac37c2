/*
 * Carries the eight step values between the record in SharedState, the file and the captions,
 * which show one decimal. Load fills the captions and accepted_ that later calls read. A step
 * changes one caption, then SaveEmeraldSteps reads all eight back, checks the middle angles
 * against the current plan and either stores, writes and refreshes, or falls back to accepted_.
 * The redisplay that follows reads the file first, so a readable file wins over the record.
 */
#include "viewer3d/plan/emerald_steps.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "common/step_levels.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/list_file.h"
#include "platform/runtime/vb_text.h"

namespace dorva::viewer3d {
namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr const char* kHeader[] = {"EMARALD-PARAMETERS", "deg-%-deg-%-deg-%-deg-%", "B1-P1-B3-P3-T1-C1-T3-C3"};
constexpr char kNotANumber[] = "Please insert a number less than or equal to 1 and less then 90.";

// A number as the labels and the file write it: sign, digits with one
// point, an optional exponent; nothing else, and within the double range.
bool IsNumberText(std::string_view t) {
  if (!vb::IsNumericText(t)) return false;
  const std::optional<double> v = vb::ValInRange(t);  // nothing past every range ("1E999")
  return v && std::isfinite(*v);
}

// The run of a step over its height; an angle of 0 is no step.
double Inset(double height, double angle_deg) { return angle_deg == 0 ? 0 : height / std::tan(angle_deg * kDeg); }

// Only ever clears room, so one flag gathers the verdict of both calls in MiddleStepAngles. The
// negated comparison also catches NaN, and a half width of 0 gives 90 degrees without dividing. A
// height of 10 over a half width of 10 gives 45.
double MiddleAngle(double height, double half_width, bool& room) {
  if (!(half_width > 0)) room = false;
  const double a = half_width == 0 ? 90 : std::atan(height / half_width) / kDeg;
  if (!std::isfinite(a)) room = false;
  return a;
}

}  // namespace

// The cases must keep the order of the values in EmeraldFileText, because ParseEmeraldFile stores
// each value by this index. An index outside 0 to 7 reads as 0, and SetEmeraldField ignores it.
double EmeraldField(const EmeraldStepParams& p, int i) {
  switch (i) {
    case 0: return p.B1;
    case 1: return p.P1;
    case 2: return p.B3;
    case 3: return p.P3;
    case 4: return p.T1;
    case 5: return p.C1;
    case 6: return p.T3;
    case 7: return static_cast<double>(p.C3);
    default: return 0;
  }
}

void SetEmeraldField(EmeraldStepParams& p, int i, double v) {
  switch (i) {
    case 0: p.B1 = v; break;
    case 1: p.P1 = v; break;
    case 2: p.B3 = v; break;
    case 3: p.P3 = v; break;
    case 4: p.T1 = v; break;
    case 5: p.C1 = v; break;
    case 6: p.T3 = v; break;
    // Narrowing to float drops digits: 12.3 read back as a double is about 12.3000002.
    case 7: p.C3 = static_cast<float>(v); break;
    default: break;
  }
}

std::string EmeraldFileText(const EmeraldStepParams& p) {
  vb::ListWriter out;
  for (const char* line : kHeader) out.Print(line).EndLine();
  out.PrintLine({p.B1, p.P1, p.B3, p.P3, p.T1, p.C1, p.T3, p.C3});
  return out.bytes();
}

// One pass over the bytes, with line kept only for the messages. The values gather in a local
// record, so a failure part way hands the caller no half-filled one.
Result<EmeraldStepParams> ParseEmeraldFile(std::string_view bytes) {
  size_t pos = 0;
  int line = 1;
  auto at_end = [&] { return pos >= bytes.size(); };
  auto line_end = [&](char c) { return c == '\r' || c == '\n'; };
  auto skip_line_end = [&] {
    // CR LF counts as one line end, a lone CR or LF as one too. Needs pos to stand on a line end.
    if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ++pos;
    ++pos;
    ++line;
  };
  // The header items as Input # takes them: up to a comma or a line end.
  for (int item = 0; item < 3; ++item) {
    while (!at_end() && (bytes[pos] == ' ' || line_end(bytes[pos]))) {
      if (line_end(bytes[pos])) {
        skip_line_end();
      } else {
        ++pos;
      }
    }
    if (at_end()) return Fail("line " + std::to_string(line) + ": the heading ends early", 62);
    // A comma or line end inside quotes belongs to the item. Without a closing quote the item
    // takes the rest of the bytes, so the next item or value fails as missing.
    if (bytes[pos] == '"') {
      const size_t close = bytes.find('"', pos + 1);
      pos = close == std::string_view::npos ? bytes.size() : close + 1;
    }
    while (!at_end() && bytes[pos] != ',' && !line_end(bytes[pos])) ++pos;
    // Takes the one comma that ended the item, so three headings on one line, as in a,b,c, count
    // as three items.
    if (!at_end() && bytes[pos] == ',') ++pos;
  }
  EmeraldStepParams p;
  for (int field = 0; field < 8; ++field) {
    // Separators in a row count as one: "1,,2" is two values, not three with an empty one between.
    while (!at_end() && (bytes[pos] == ' ' || bytes[pos] == ',' || bytes[pos] == '\t' || line_end(bytes[pos]))) {
      if (line_end(bytes[pos])) {
        skip_line_end();
      } else {
        ++pos;
      }
    }
    // field is the count read so far, so a file that stops after five values reports "5 of the 8
    // values".
    if (at_end())
      return Fail("line " + std::to_string(line) + ": " + std::to_string(field) + " of the 8 values", 62);
    const size_t start = pos;
    while (!at_end() && bytes[pos] != ' ' && bytes[pos] != ',' && bytes[pos] != '\t' && !line_end(bytes[pos])) ++pos;
    const std::string_view item = bytes.substr(start, pos - start);
    if (!IsNumberText(item))
      return Fail("line " + std::to_string(line) + ": \"" + std::string(item) + "\" is not a number", 13);
    const double value = vb::Val(item);
    // C3 is a single: a value past its range would be saved as no number.
    if (field == 7 && std::fabs(value) > std::numeric_limits<float>::max())
      return Fail("line " + std::to_string(line) + ": \"" + std::string(item) + "\" is past the range of C3", 6);
    SetEmeraldField(p, field, value);
  }
  // Set only once all eight values are in. Text after the eighth value is ignored.
  p.Read = true;
  return p;
}

// Works in % of the width, so the half width is 50. With ba 40, P1 and P3 20, B1 and B3 45: the
// middle height is 60 * 40 * 0.01 = 24, each outer step takes 8 of the half width, 34 is left, and
// B2 is atan(24 / 34), about 35.2 degrees.
MiddleSteps MiddleStepAngles(const EmeraldStepParams& p, double ba, double ch, double table) {
  MiddleSteps m;
  const double c3 = static_cast<double>(p.C3);
  m.B2 = MiddleAngle((100 - p.P3 - p.P1) * ba * 0.01,
                     50 - Inset(p.P3 * ba * 0.01, p.B3) - Inset(p.P1 * ba * 0.01, p.B1), m.room);
  // The crown's steps end at the table edge, so half the table comes off first: a table of 60
  // leaves 20 for all three steps.
  m.T2 = MiddleAngle((100 - c3 - p.C1) * ch * 0.01,
                     50 - 0.5 * table - Inset(c3 * ch * 0.01, p.T3) - Inset(p.C1 * ch * 0.01, p.T1), m.room);
  return m;
}

bool StepsAccepted(const EmeraldStepParams& p, const MiddleSteps& m) {
  const double c3 = static_cast<double>(p.C3);
  // Every comparison is strict, so a middle angle equal to an outer one is refused, and so is a
  // sum of exactly 90. NaN fails them as well.
  return m.room && p.B1 < m.B2 && m.B2 < p.B3 && p.T1 < m.T2 && m.T2 < p.T3 && p.C1 + c3 < 90 && p.P1 + p.P3 < 90;
}

std::string RefusalText(const MiddleSteps& m) {
  auto shown = [](double a) { return vb::Format(std::isfinite(a) ? a : 0.0, "0.0"); };
  return "The center value for Bottom Angle is  " + shown(m.B2) + "  and for Top Angle is " + shown(m.T2);
}

// ---- the file ----

std::string EmeraldStepFile::Name() const { return PathLayer::AppPath() + "\\" + kEmeraldFile; }

bool EmeraldStepFile::Exists() const { return paths_.Exists(Name()); }

// The record is replaced only after a complete parse. A missing file returns false without a
// message.
bool EmeraldStepFile::Read() {
  const std::optional<std::filesystem::path> path = paths_.Find(Name());
  if (!path) return false;
  Result<vb::Bytes> bytes = vb::ReadWholeFile(*path);
  Result<EmeraldStepParams> read =
      bytes ? ParseEmeraldFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
            : Result<EmeraldStepParams>(bytes.error());
  if (!read) {
    const std::string text = "The emerald steps could not be read from " + path->string() + ", " +
                             read.error().message + ". The steps in use are kept.";
    // Told once, not at every redisplay, until the file changes.
    if (text != reported_) op_.Message({text, "Emerald Parameters", Buttons::Ok, Icon::Exclamation, 1});
    reported_ = text;
    return false;
  }
  // After a good read the same fault is told again if it comes back.
  reported_.clear();
  s_.viewer3d.EmeraldSteps = *read;
  return true;
}

// Writes the record, not the captions, so callers store EmeraldSteps first. A missing file without
// create counts as success.
Status EmeraldStepFile::Write(bool create) {
  std::optional<std::filesystem::path> path = paths_.Find(Name());
  if (!path && !create) return Success();
  if (!path) {
    Result<std::filesystem::path> resolved = paths_.Resolve(Name());
    if (!resolved) return resolved.error();
    path = *resolved;
  }
  Status written = WriteFileAtomic(*path, EmeraldFileText(s_.viewer3d.EmeraldSteps), options);
  if (!written)
    op_.Message({"Can not write the file " + path->string() + ": " + written.error().message +
                     ". The file keeps the steps it had.",
                 "Emerald Parameters", Buttons::Ok, Icon::Exclamation, 1});
  return written;
}

// ---- the window ----

EmeraldStepsWindow::EmeraldStepsWindow(SharedState& s, const PathLayer& paths, Operator& op,
                                       std::function<void()> refresh)
    : s_(s), op_(op), file_(s, paths, op), refresh_(std::move(refresh)) {}

void EmeraldStepsWindow::ShowValues() {
  for (int i = 0; i < kSteps; ++i)
    captions_[static_cast<size_t>(i)] = vb::Format(EmeraldField(s_.viewer3d.EmeraldSteps, i), "00.0");
}

// After a refused save this redisplay is what takes the refused value off the label.
void EmeraldStepsWindow::ShowEmeraldSteps() {
  file_.Read();
  ShowValues();
}

// Starts from the record so that what has no caption, such as Read, carries over. The values come
// back rounded as shown: 41.26 returns as 41.3.
EmeraldStepParams EmeraldStepsWindow::FromLabels() const {
  EmeraldStepParams p = s_.viewer3d.EmeraldSteps;
  for (int i = 0; i < kSteps; ++i) SetEmeraldField(p, i, vb::Val(captions_[static_cast<size_t>(i)]));
  return p;
}

void EmeraldStepsWindow::Load() {
  file_.Read();
  ShowValues();
  accepted_ = s_.viewer3d.EmeraldSteps;
  selected_ = 0;
  focus_box_ = 0;
}

void EmeraldStepsWindow::Unload() {
  s_.viewer3d.EmeraldSteps = FromLabels();
  file_.Write(false);
}

void EmeraldStepsWindow::SaveEmeraldSteps() {
  EmeraldStepParams candidate = FromLabels();
  // A CurrentPlan outside the slots falls back to slot 0, which keeps the array reads below in
  // range.
  const auto cur = static_cast<size_t>(s_.CurrentPlan >= 0 && s_.CurrentPlan < PlanRecord::kSlots ? s_.CurrentPlan : 0);
  const MiddleSteps m = MiddleStepAngles(candidate, s_.plan.BottomAngle[cur], s_.plan.CrownHeight[cur],
                                         static_cast<double>(s_.plan.TablePercent[cur]));
  if (!StepsAccepted(candidate, m)) {
    op_.Message({RefusalText(m), "", Buttons::Ok, Icon::None, 1});
    s_.viewer3d.EmeraldSteps = accepted_;
    return;
  }
  candidate.Read = true;  // the operator's steps from now on
  s_.viewer3d.EmeraldSteps = candidate;
  // Moved on before the write, so the accepted values stand even if the file can't be written.
  accepted_ = candidate;
  // An accepted change is kept even where there was no file yet.
  file_.Write(true);
  // The callback may be empty, as in LoadAndUnloadEmeraldWindow, and calling an empty
  // std::function throws.
  if (refresh_) refresh_();
}

void EmeraldStepsWindow::LoadButton() {
  file_.Read();
  ShowEmeraldSteps();
  // Taken after the read, so a later refusal falls back to the loaded values.
  accepted_ = s_.viewer3d.EmeraldSteps;
}

void EmeraldStepsWindow::SaveButton() {
  SaveEmeraldSteps();
  ShowEmeraldSteps();
}

// The caption is the input of the save, so it changes first. "41.0" with 0.1 becomes "41.1"; a
// delta of 0.04 is lost in the rounding. Callers check the range of label.
void EmeraldStepsWindow::StepValue(int label, double delta) {
  std::string& caption = captions_[static_cast<size_t>(label)];
  caption = vb::Format(vb::Val(caption) + delta, "00.0");
  SaveEmeraldSteps();
  ShowEmeraldSteps();
}

void EmeraldStepsWindow::LabelMouseDown(int label, int button) {
  if (label < 0 || label >= kSteps) return;
  const double step = s_.shell.EditStep * 0.1;
  if (button == 1) {
    StepValue(label, step);
  } else if (button == 2) {
    StepValue(label, -step);
  } else {
    SaveEmeraldSteps();
    ShowEmeraldSteps();
  }
  selected_ = label;
}

void EmeraldStepsWindow::KeyDown(int box, int key_code) {
  caret_ = -1;
  if (box < 0 || box >= kSteps) return;
  ShellState& sh = s_.shell;
  if (!IsNumberText(captions_[static_cast<size_t>(box)])) {
    focus_box_ = box;
    op_.Message({kNotANumber, "Text1(index)", Buttons::Ok, Icon::None, 1});
    s_.viewer3d.EmeraldSteps = accepted_;
    ShowEmeraldSteps();
    caret_ = 0;
  } else {
    // The level runs round 0 to 9: up from 9 gives 0, down from 0 gives 9.
    if (key_code == 107) sh.StepLevel = static_cast<int16_t>(sh.StepLevel >= 9 ? 0 : sh.StepLevel + 1);
    if (key_code == 189) sh.StepLevel = static_cast<int16_t>(sh.StepLevel <= 0 ? 9 : sh.StepLevel - 1);
    if (key_code == 13) selected_ = (selected_ + 1) % kSteps;
    // Level 0 has no row in kStepLevels, so the steps last set stay in force.
    if (sh.StepLevel >= 1 && sh.StepLevel <= 9) {
      const StepLevelRow& row = kStepLevels[static_cast<size_t>(sh.StepLevel - 1)];
      sh.EditStep = row.EditStep;
      sh.EditFineStep = row.EditFineStep;
    }
    const double step = sh.EditStep * 0.1;
    if (key_code == 38 || key_code == 39 || key_code == 104 || key_code == 102) StepValue(box, step);
    if (key_code == 40 || key_code == 37 || key_code == 98 || key_code == 100) StepValue(box, -step);
  }
  focus_box_ = selected_;
}

void LoadAndUnloadEmeraldWindow(SharedState& s, const PathLayer& paths, Operator& op) {
  EmeraldStepsWindow w(s, paths, op, {});
  w.Load();
  w.Unload();
}

}  // namespace dorva::viewer3d
