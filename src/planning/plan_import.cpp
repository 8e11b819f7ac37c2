#include "planning/plan_import.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::planning {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTailLength = 10;

bool Blank(char c) { return c == ' ' || c == '\t'; }

// A failure at a line of the file.
struct Fault {
  int line;
  std::string what;
};

std::string Message(const fs::path& path, const Fault& f) {
  return "The plan file \"" + path.filename().string() + "\", line " + std::to_string(f.line) + ": " + f.what +
         ". Nothing was imported.";
}

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A number as single precision, or why not.
Result<float> Single(std::string_view text) {
  const std::optional<double> v = vb::NumberOf(text);
  if (!v) return Fail("\"" + std::string(vb::Trim(text)) + "\" is not a number");
  if (!vb::ToSingle(*v)) return Fail("\"" + std::string(vb::Trim(text)) + "\" is out of range");
  return static_cast<float>(*v);
}

int16_t WholeCut(double v) { return static_cast<int16_t>(vb::RoundHalfEven(v)); }

}  // namespace

std::vector<TextField> ReadTextFields(std::string_view b) {
  std::vector<TextField> fields;
  std::size_t i = 0;
  int line = 1;
  const std::size_t n = b.size();
  auto at_line_end = [&](std::size_t k) { return k < n && (b[k] == '\n' || b[k] == '\r'); };
  auto skip_line_end = [&] {
    if (i < n && b[i] == '\r') ++i;
    if (i < n && b[i] == '\n') ++i;
    ++line;
  };
  while (i < n) {
    while (i < n && Blank(b[i])) ++i;
    if (i >= n) break;
    if (at_line_end(i)) {  // a blank line
      skip_line_end();
      continue;
    }
    TextField f;
    f.line = line;
    if (b[i] == '"') {
      ++i;
      while (i < n && b[i] != '"') {
        if (b[i] == '\n') ++line;
        f.text += b[i++];
      }
      if (i < n) ++i;  // the closing quote
      while (i < n && b[i] != ',' && !at_line_end(i)) ++i;
    } else {
      while (i < n && b[i] != ',' && !at_line_end(i)) f.text += b[i++];
      while (!f.text.empty() && Blank(f.text.back())) f.text.pop_back();
    }
    fields.push_back(f);
    if (i < n && b[i] == ',') {
      ++i;
      // A comma at the end of a line leaves an empty field.
      std::size_t k = i;
      while (k < n && Blank(b[k])) ++k;
      if (k >= n || at_line_end(k)) {
        fields.push_back({"", line});
        i = k;
        if (i < n) skip_line_end();
      }
    } else if (i < n) {
      skip_line_end();
    }
  }
  return fields;
}

namespace {

// The staged result of a keyed file.
struct Keyed {
  PlanRecord plan;
  float rough_weight = 0;
  bool weight_read = false;
};

Result<Keyed> ParseKeyed(const SharedState& s, const std::vector<TextField>& fields, std::vector<Fault>& fault) {
  Keyed k{s.plan, s.records.RoughWeight, false};
  const auto slot = static_cast<std::size_t>(s.CurrentPlan >= 0 && s.CurrentPlan < PlanRecord::kSlots ? s.CurrentPlan : 0);
  PlanRecord& p = k.plan;
  std::size_t i = 0;
  auto values = [&](int count, const TextField& key, float* out) -> bool {
    for (int v = 0; v < count; ++v) {
      if (i >= fields.size()) {
        const int last = fields.empty() ? key.line : fields.back().line;
        fault.push_back({last, "\"" + key.text + "\" needs " + std::to_string(count) + " values, the file ends"});
        return false;
      }
      const TextField& f = fields[i++];
      Result<float> x = Single(f.text);
      if (!x) {
        fault.push_back({f.line, "value " + std::to_string(v + 1) + " of \"" + key.text + "\": " + x.error().message});
        return false;
      }
      out[v] = *x;
    }
    return true;
  };
  while (i < fields.size()) {
    const TextField& key = fields[i++];
    float v[6] = {};
    const std::string& name = key.text;
    if (name == "S1") {
      if (!values(1, key, v)) break;
      const double cut = vb::RoundHalfEven(v[0]);
      if (cut < 1 || cut > 12) {
        fault.push_back({fields[i - 1].line, "\"S1\" names no cut (1 to 12)"});
        break;
      }
      p.ShapeType[slot] = WholeCut(v[0]);
    } else if (name == "S2") {
      if (!values(6, key, v)) break;
      if (v[0] <= 0) {
        fault.push_back({fields[i - 6].line, "the diameter of \"S2\" is not above 0"});
        break;
      }
      p.Diameter[slot] = v[0];
      p.AspectRatio[slot] = v[1];
      p.TopAngle[slot] = v[2];
      p.BottomAngle[slot] = v[3];
      p.Girdle[slot] = v[4];
      p.CrownHeight[slot] = v[5];
    } else if (name == "S3") {
      if (!values(1, key, v)) break;
      p.TaperAngle[slot] = v[0];
    } else if (name == "S4") {
      if (!values(1, key, v)) break;
      k.rough_weight = v[0] / 230000.0f;
      k.weight_read = true;
    } else if (name == "S10") {
      if (!values(3, key, v)) break;
      p.RotationX[slot] = v[0];
      p.RotationY[slot] = v[1];
      p.RotationZ[slot] = v[2];
    } else if (name == "S11") {
      if (!values(3, key, v)) break;
      p.SideX[slot] = s.shell.calibration.SideAxisX + v[0];
      p.SideY[slot] = 230 - v[1];
      p.TopY[slot] = s.shell.calibration.TopAxisY + v[2];
    } else if (name == "S12") {
      if (!values(1, key, v)) break;
      if (v[0] <= 0) {
        fault.push_back({fields[i - 1].line, "the diameter of \"S12\" is not above 0"});
        break;
      }
      p.Diameter[slot] = 100.0 * v[0];
      if (p.ShapeType[slot] >= 3) p.Diameter[slot] /= 2;
    }
    // Any other field where a key is expected is passed over.
  }
  if (!fault.empty()) return Fail("fault");
  return k;
}

}  // namespace

void ImportPlanKeyed(SharedState& s, const fs::path& path, PlanImportHost& host) {
  const std::optional<std::string> bytes = ReadWhole(path);
  if (!bytes) {
    host.ShowStatus("No plan file \"" + path.filename().string() + "\": nothing imported.");
    return;
  }
  std::vector<Fault> fault;
  Result<Keyed> k = ParseKeyed(s, ReadTextFields(*bytes), fault);
  if (!k) return host.Tell(Message(path, fault.front()));
  s.plan = k->plan;
  if (k->weight_read) {
    s.records.RoughWeight = k->rough_weight;
    host.SetEntryRoughWeight(vb::Format(s.records.RoughWeight, "0.000"));
  }
  s.shell.ViewRotX = 0;
  s.shell.ViewAngle = 0;
  s.shell.ViewRotZ = 0;
  host.LoadAndUnload("mxmn1");
  host.LoadAndUnload("clas");
  host.ActivatePlanShape();
}

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The comma-separated lines, their fields and tails as whole numbers.
class CsvLines {
 public:
  explicit CsvLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  const std::vector<Fault>& faults() const { return faults_; }

  // Field k (from 1): between comma k-1 and comma k.
  double Field(int line, int k) {
    if (!Has(line)) return 0;
    const std::string& l = lines_[static_cast<std::size_t>(line - 1)];
    std::size_t from = 0;
    for (int c = 1; c < k; ++c) {
      from = l.find(',', from);
      if (from == std::string::npos) return Missing(line, "field " + std::to_string(k));
      ++from;
    }
    std::size_t to = l.find(',', from);
    return Whole(line, l.substr(from, to == std::string::npos ? std::string::npos : to - from),
                 "field " + std::to_string(k));
  }
  // The 10 characters after comma k, as far as the next comma.
  double Tail(int line, int k) {
    const std::optional<std::string> t = TailText(line, k);
    if (!t) return 0;
    const std::string s = t->substr(0, t->find(','));
    return Whole(line, s, "the value after comma " + std::to_string(k));
  }
  std::optional<std::string> TailText(int line, int k) {
    if (!Has(line)) return std::nullopt;
    const std::string& l = lines_[static_cast<std::size_t>(line - 1)];
    std::size_t at = std::string::npos, from = 0;
    for (int c = 0; c < k; ++c) {
      at = l.find(',', from);
      if (at == std::string::npos) {
        Missing(line, "comma " + std::to_string(k));
        return std::nullopt;
      }
      from = at + 1;
    }
    return l.substr(at + 1, kTailLength);
  }

 private:
  bool Has(int line) {
    if (line <= static_cast<int>(lines_.size())) return true;
    if (faults_.empty()) faults_.push_back({line, "the line is missing"});
    return false;
  }
  double Missing(int line, const std::string& what) {
    if (faults_.empty()) faults_.push_back({line, what + " is missing"});
    return 0;
  }
  double Whole(int line, const std::string& text, const std::string& what) {
    Result<float> v = Single(text);
    if (!v) {
      if (faults_.empty()) faults_.push_back({line, what + ": " + v.error().message});
      return 0;
    }
    return vb::RoundHalfEven(*v);
  }
  std::vector<std::string> lines_;
  std::vector<Fault> faults_;
};

}  // namespace

void ImportPlanCsv(SharedState& s, const fs::path& path, PlanImportHost& host) {
  const std::optional<std::string> bytes = ReadWhole(path);
  if (!bytes) {
    host.ShowStatus("No plan file \"" + path.filename().string() + "\": nothing imported.");
    return;
  }
  CsvLines csv(Lines(*bytes));
  const auto slot = static_cast<std::size_t>(s.CurrentPlan >= 0 && s.CurrentPlan < PlanRecord::kSlots ? s.CurrentPlan : 0);
  PlanRecord p = s.plan;
  // Line 1: one digit after the first comma, the cut less one.
  if (std::optional<std::string> t = csv.TailText(1, 1)) {
    const char c = t->empty() ? ' ' : (*t)[0];
    if (c < '0' || c > '9') {
      return host.Tell(Message(path, {1, "the cut after the first comma is not a digit"}));
    }
    p.ShapeType[slot] = static_cast<int16_t>(c - '0' + 1);
  }
  p.Diameter[slot] = 4.8 * csv.Field(2, 2);
  p.AspectRatio[slot] = csv.Field(2, 3);
  p.TopAngle[slot] = static_cast<float>(csv.Field(2, 4));
  p.BottomAngle[slot] = csv.Field(2, 5);
  p.Girdle[slot] = csv.Field(2, 6);
  p.CrownHeight[slot] = csv.Tail(2, 6);
  p.RotationX[slot] = csv.Field(3, 2);
  p.RotationY[slot] = csv.Field(3, 3);
  p.RotationZ[slot] = -csv.Tail(3, 3);
  p.SideX[slot] = s.shell.calibration.SideAxisX + csv.Field(4, 2);
  p.SideY[slot] = p.BaseRow[0] - (p.CrownHeight[slot] + p.Girdle[slot]) * p.Diameter[slot] * 0.01 + csv.Field(4, 3);
  p.TopY[slot] = s.shell.calibration.TopAxisY + csv.Tail(4, 3);
  p.Diameter[slot] = csv.Tail(5, 1) * p.Diameter[slot];
  if (!csv.faults().empty()) return host.Tell(Message(path, csv.faults().front()));
  if (!(p.Diameter[slot] > 0)) return host.Tell(Message(path, {5, "the diameter is not above 0"}));
  s.plan = p;
}

}  // namespace dorva::planning
