#pragma once
// "Panel.txt", the choices of the manual marking window: 13 lines, each a
// key and its value, read by position (lines 10 to 13, the window's place,
// are written and not read back).
#include <string>
#include <string_view>
#include <vector>

namespace dorva::machine {

inline constexpr char kMarkPanelFile[] = "C:\\kovtal\\Panel.txt";
// The adjustment boxes' ranges, micrometres either side of 0.
inline constexpr double kFocusAdjustLimit = 3000;
inline constexpr double kHeightAdjustLimit = 1000;

struct PanelChoices {
  int all = 0, upper = 1, lower = 0, center = 0, table = 0, tik = 0;  // the boxes, by their keys
  std::string focus = "0", height = "0", trial = "1";
  bool operator==(const PanelChoices&) const = default;
};
struct PanelPlace {
  int height = 0, width = 0, top = 0, left = 0;  // twips
};
// The 13 lines, CR LF each.
std::string PanelText(const PanelChoices& choices, const PanelPlace& place);
// The file read by position: each value after its line's first "="; a box
// is checked unless its value is exactly "0". Lines missing at the end
// keep what choices held. A Focus= or Height= value past its box's range
// (or past every range) would move the head off the stone: it reads as
// "0", and the returned notes name the file, line, key and range.
std::vector<std::string> ApplyPanelText(std::string_view bytes, PanelChoices& choices);
// The repeat count's list entry for a "Trial=" value: whole(value - 1)
// above 0 and below 6, else the second entry.
int TrialIndex(const std::string& value);

}  // namespace dorva::machine
