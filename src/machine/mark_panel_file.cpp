/*
 * Writes the marking window's choices as text and reads them back. PanelText fixes the order of
 * the lines and ApplyPanelText relies on that order, so a change to one has to be made in the
 * other. Reading alters the caller's choices in place and returns notes for the values it
 * replaced, while TrialIndex turns the stored repeat text into a list position.
 */
#include "machine/mark_panel_file.h"

#include <cmath>

#include "platform/runtime/vb_text.h"

namespace dorva::machine {

std::string PanelText(const PanelChoices& c, const PanelPlace& place) {
  std::string text;
  auto line = [&text](const char* key, const std::string& value) { text += key + value + "\r\n"; };
  line("All=", std::to_string(c.all));
  line("Upper=", std::to_string(c.upper));
  line("Lower=", std::to_string(c.lower));
  line("Center=", std::to_string(c.center));
  line("Table=", std::to_string(c.table));
  line("Tik=", std::to_string(c.tik));
  line("Focus=", c.focus);
  line("Height=", c.height);
  line("Trial=", c.trial);
  // The key "Height=" is now in the text twice, for the adjustment and for the window, so a reader
  // that searched by key could mix them up.
  line("Height=", std::to_string(place.height));
  line("Width=", std::to_string(place.width));
  line("Top=", std::to_string(place.top));
  line("Left=", std::to_string(place.left));
  return text;
}

std::vector<std::string> ApplyPanelText(std::string_view bytes, PanelChoices& c) {
  int* boxes[] = {&c.all, &c.upper, &c.lower, &c.center, &c.table, &c.tik};
  std::string* texts[] = {&c.focus, &c.height, &c.trial};
  std::vector<std::string> notes;
  std::size_t pos = 0;
  for (int n = 0; n < 9 && pos < bytes.size(); ++n) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t eq = line.find('=');
    // A line without "=" counts as an empty value: it checks a box, since empty is not "0", and
    // empties a text.
    const std::string value(eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1));
    if (n < 6) {
      *boxes[n] = value == "0" ? 0 : 1;
      continue;
    }
    *texts[n - 6] = value;
    // The repeat text is stored as it stands; TrialIndex limits it when it is used.
    if (n == 8) continue;
    const double limit = n == 6 ? kFocusAdjustLimit : kHeightAdjustLimit;
    const std::optional<double> v = vb::ValInRange(value);
    if (v && *v >= -limit && *v <= limit) continue;
    const std::string bound = std::to_string(static_cast<int>(limit));
    notes.push_back("\"Panel.txt\", line " + std::to_string(n + 1) + ": " + (n == 6 ? "Focus=" : "Height=") + value +
                    " is outside -" + bound + ".." + bound + " micrometres; 0 is used.");
    *texts[n - 6] = "0";
  }
  return notes;
}

int TrialIndex(const std::string& value) {
  const double v = vb::ValInRange(value).value_or(0);  // past every range: the second entry
  if (!(v > 0 && v < 6)) return 1;
  // "3" gives entry 2 and "5.9" gives 4. Without the test below 1, "0.5" would give -1.
  return v < 1 ? 0 : static_cast<int>(v) - 1;  // whole toward 0: 0.5 is the first entry
}

}  // namespace dorva::machine
