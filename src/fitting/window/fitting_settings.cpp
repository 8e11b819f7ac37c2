/*
 * Converts between stored settings text and numbers or Booleans, and holds, writes and reads the
 * default proportions per cut. Typed reads fetch the text through SettingsRecords::Text and run it
 * through ParseNumber or ParseBool, so a missing key and an unreadable text both end in the
 * caller's default. Writing goes the other way, through NumberText and Save, with the cut defaults
 * grouped in one batch. Reading and writing cut sections share ShapeDefaultSection, so their
 * section names agree.
 */
#include "fitting/window/fitting_settings.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "fitting/cuts/cut_numbers.h"
#include "platform/runtime/vb_text.h"

namespace dorva::fitting {

std::string NumberText(float v) { return vb::CStr(v); }
std::string NumberText(double v) { return vb::CStr(v); }
std::string NumberText(int v) { return vb::CStr(static_cast<int64_t>(v)); }

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  std::string s(text);
  // from_chars takes no leading plus, so "+2.5" has to lose its sign first.
  if (s.front() == '+') s.erase(0, 1);
  for (char& c : s) {
    if (c == 'D' || c == 'd') c = 'E';  // the old exponent letter
  }
  // Only digits, one point, a sign and an exponent: no "inf", "nan", hex.
  for (char c : s) {
    // The cast matters: isdigit is undefined for a negative char other than EOF. A comma fails
    // here too, so "1,5" is refused rather than read as 1.
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e'))
      return std::nullopt;
  }
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // The whole text must be used up: "1.2.3" parses as 1.2 and stops at the second point, so it
  // counts as no number. An overflow such as "1E999" comes back as an error code.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Words are tried before numbers: "TRUE" and "-1" give true, "0" gives false, and "yes" gives
// nullopt.
std::optional<bool> ParseBool(std::string_view text) {
  const std::string t = vb::LCase(vb::Trim(text));
  if (t == "true") return true;
  if (t == "false") return false;
  if (std::optional<double> n = ParseNumber(text)) return *n != 0;
  return std::nullopt;
}

double SettingsRecords::Number(std::string_view section, std::string_view key, double def) {
  const std::optional<std::string> t = Text(section, key);
  if (!t) return def;
  return ParseNumber(*t).value_or(def);
}

bool SettingsRecords::Boolean(std::string_view section, std::string_view key, bool def) {
  const std::optional<std::string> t = Text(section, key);
  if (!t) return def;
  return ParseBool(*t).value_or(def);
}

// Hands back the stored text itself, not a reformatted number, so "2.50" keeps its last zero.
std::string SettingsRecords::NumberTextOr(std::string_view section, std::string_view key, std::string_view def) {
  const std::optional<std::string> t = Text(section, key);
  if (!t || !ParseNumber(*t)) return std::string(def);
  return *t;
}

// The values fill ShapeDefault by position, so the columns must keep the struct's member order.
// The row order matters as well: row 0 is written as "ShapeDft1".
const std::array<ShapeDefault, 12>& ShapeDefaultRows() {
  // Shape, BottomAngle, TopAngle, Girdle, Crown, LWRatio, Taper, Corner.
  static const std::array<ShapeDefault, 12> rows = {{
      {"Brill", 41, 35, 3, 14.4f, 1, 0, 0},
      {"Marqs", 41, 34.5f, 5, 14.4f, 2, 0, 0},
      {"Pear", 41, 34.5f, 5, 14.4f, 1.5f, 0, 0},
      {"Oval", 41, 34.5f, 5, 14.4f, 1.35f, 0, 0},
      {"Heart", 41, 34.5f, 5, 14.4f, 1, 0, 0},
      {"Princ", 41, 18, 2.5f, 8, 1, 58, 0},
      {"Bugut", 46.5f, 30, 2.5f, 11, 1.5f, 100, 0},
      {"Emrld", 46.5f, 30, 2.5f, 11, 1.5f, 15, 0},
      {"Trian", 41, 34, 4, 12, 1.15f, 15, 0},
      {"Radi", 41, 30, 2.5f, 11, 1.2f, 58, 10},
      {"Tril", 45, 34, 2, 13, 1.8f, 58, 10},
      {"P001", 43, 29, 6, 12, 6, 58, 10},
  }};
  return rows;
}

std::string RecentKey(int k) {
  std::string key(" ");  // appended: GCC 12 misreads " " + temporary as an overlapping copy
  key += std::to_string(k);
  return key;
}

std::string ShapeDefaultSection(int n) { return std::string(kShapeDefaultPrefix) + std::to_string(n); }

Status WriteShapeDefaults(SettingsRecords& records) {
  // The results of the single saves are dropped; the caller learns of success or failure from
  // Commit alone.
  UserSettingsStore::Batch batch(records.store());
  int n = 1;
  for (const ShapeDefault& row : ShapeDefaultRows()) {
    const std::string section = ShapeDefaultSection(n++);
    (void)records.Save(section, "Shape", row.Shape);
    (void)records.Save(section, "BottomAngle", NumberText(row.BottomAngle));
    (void)records.Save(section, "TopAngle", NumberText(row.TopAngle));
    (void)records.Save(section, "Girdle", NumberText(row.Girdle));
    (void)records.Save(section, "Crown", NumberText(row.CrownHeight));
    (void)records.Save(section, "LWRatio", NumberText(row.AspectRatio));
    (void)records.Save(section, "Taper", NumberText(row.Taper));
    (void)records.Save(section, "Corner", NumberText(row.Corner));
  }
  return batch.Commit();
}

std::array<ShapeDefault, 20> ReadShapeDefaults(SettingsRecords& records) {
  std::array<ShapeDefault, 20> list{};
  // Reads 20 sections though only 12 have written defaults. A missing key takes the general
  // default below, not the cut's own row: without "Crown", section 1 reads 20, not 14.4.
  for (int n = 1; n <= 20; ++n) {
    const std::string section = ShapeDefaultSection(n);
    ShapeDefault& d = list[static_cast<size_t>(n - 1)];
    d.Shape = records.Text(section, "Shape").value_or("");
    d.AspectRatio = FiniteSingle(records.Number(section, "LWRatio", 1));
    d.BottomAngle = FiniteSingle(records.Number(section, "BottomAngle", 41));
    d.TopAngle = FiniteSingle(records.Number(section, "TopAngle", 35));
    d.Girdle = FiniteSingle(records.Number(section, "Girdle", 5));
    d.CrownHeight = FiniteSingle(records.Number(section, "Crown", 20));
    d.Corner = FiniteSingle(records.Number(section, "Corner", 20));
    d.Taper = FiniteSingle(records.Number(section, "Taper", 0));
  }
  return list;
}

}  // namespace dorva::fitting
