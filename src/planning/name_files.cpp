/*
 * Fills the name tables of the planning state with built-in texts and lets two program-folder
 * files replace some of the values. The Read functions load a whole file and hand its bytes to the
 * matching Apply function, which does the parsing. FillNameTables has to run before
 * ReadClassNamesFile, because it rewrites every grade name.
 */
#include "planning/name_files.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/runtime/list_file.h"
#include "platform/runtime/vb_text.h"

namespace dorva {

namespace {

// A width above 0 cuts or pads each text to that many characters; 0 stores the text as written.
// Indexes missing from the list keep what they held.
template <std::size_t N>
void Fill(std::array<std::string, N>& table, std::initializer_list<std::pair<int, const char*>> entries, int width) {
  for (const auto& [index, text] : entries) table[index] = width > 0 ? vb::LSet(text, width) : std::string(text);
}

// A whole item that reads as a number (blanks around it allowed).
bool ParseNumber(const std::string& item, double& out) {
  const std::string t = vb::Trim(item);
  if (t.empty()) return false;
  // Plain decimal numbers only (no hex, no "inf").
  if (t.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  // strtod sets errno only on a failure, so an old ERANGE would otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The end check refuses text with a numeric start only: "1-2" passes the character test, but
  // strtod stops at the minus.
  if (errno == ERANGE || end != t.c_str() + t.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

std::optional<std::string> ReadProgramFile(const PathLayer& paths, std::string_view name) {
  const auto path = paths.Find(PathLayer::AppPath() + "\\" + std::string(name));
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

void FillNameTables(PlanningState& p) {
  Fill(p.CuletDescriptions,
       {{0, "V.LARGE"}, {1, "LARGE"}, {2, "MEDIUM "}, {3, "SMALL"}, {4, "V.SMALL"}, {5, "SMALL"}, {6, "MEDIUM "},
        {7, "LARGE"}, {8, "V.LARGE"}},
       7);
  // The list below skips indexes 9 to 17, so blanking first leaves five spaces there instead of
  // old text.
  for (auto& name : p.GradeNames) name = vb::LSet("", 5);
  Fill(p.GradeNames,
       {{0, "PR-F"}, {1, "FR-F"}, {2, "GD-F"}, {3, "VG-F"}, {4, "EX  "}, {5, "VG-S"}, {6, "GD-S"}, {7, "FR-S"},
        {8, "PR-S"}, {18, "IDEAL"}, {19, "FANC"}},
       5);
  // Width 4 shortens the longer texts here: "2.5p/c" is stored as "2.5p" and "+11   " as "+11 ".
  Fill(p.SizeNames,
       {{0, "-11   "}, {1, "+11   "}, {2, "5p/c  "}, {3, "4p/c  "}, {4, "3p/c  "}, {5, "2.5p/c"}, {6, "2p/c"},
        {7, "+0.50 "}, {8, "3/4   "}, {9, "+.90  "}, {10, "+.95  "}, {11, "+1.00 "}, {12, "+1.50 "}},
       4);
  Fill(p.GirdleDescriptions,
       {{0, "EX.THIN"}, {1, "V. THiN"}, {2, "THIN   "}, {3, "MEDIUM "}, {4, "S.THICK"}, {5, "THICK  "},
        {6, "V.THICK"}, {7, "EX.THIK"}},
       0);
}

int ApplyClassNames(PlanningState& p, std::string_view file_bytes) {
  vb::ListReader in{std::string(file_bytes)};
  int taken = 0;
  for (; taken < 10 && !in.Eof(); ++taken) {
    auto item = in.ReadString();
    // A failed item ends the loop before the increment, so it is not counted, and names already
    // replaced stay replaced.
    if (!item.ok()) break;
    p.GradeNames[taken < 9 ? taken : 18] = vb::LSet(*item, 5);
  }
  return taken;
}

bool ApplyIdealWindow(PlanningState& p, std::string_view file_bytes) {
  // Numbers are list items ended by a comma, a blank or a line end.
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  // Values collect in a local array, so a failure at the tenth number cannot leave a half-changed
  // window.
  std::array<double, 10> window{};
  std::size_t pos = 0;
  for (double& v : window) {
    while (pos < file_bytes.size() && isBlank(file_bytes[pos])) ++pos;
    if (pos >= file_bytes.size()) return false;
    const std::size_t start = pos;
    while (pos < file_bytes.size() && file_bytes[pos] != ',' && !isBlank(file_bytes[pos])) ++pos;
    // An empty field fails here: in "1,,2" the second item starts on a comma and has no
    // characters.
    if (!ParseNumber(std::string(file_bytes.substr(start, pos - start)), v)) return false;
    while (pos < file_bytes.size() && (file_bytes[pos] == ' ' || file_bytes[pos] == '\t')) ++pos;
    // One comma after optional spaces belongs to the number before it, so "5 , 6" has a single
    // separator.
    if (pos < file_bytes.size() && file_bytes[pos] == ',') ++pos;
  }
  // GradeCut reads the entries as low and high pairs: top angle, table, bottom angle, depth,
  // girdle.
  p.IdealWindow = window;
  return true;
}

int ReadClassNamesFile(PlanningState& p, const PathLayer& paths) {
  const auto bytes = ReadProgramFile(paths, "clasname");
  return bytes ? ApplyClassNames(p, *bytes) : 0;
}

bool ReadIdealFile(PlanningState& p, const PathLayer& paths) {
  const auto bytes = ReadProgramFile(paths, "IDEAL");
  return bytes ? ApplyIdealWindow(p, *bytes) : false;
}

}  // namespace dorva
