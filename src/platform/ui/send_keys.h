#pragma once
// The legacy SendKeys notation turned into key strokes: "+" Shift, "^" Ctrl,
// "%" Alt for the next key or a "(...)" group, "~" Enter, "{TAB}", "{F5}",
// "{LEFT 3}", "{+}" for a literal "+". Capitals and shifted US symbols are
// sent with Shift, as the keyboard would.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorva::ui {

struct SynthKey {
  int key = 0;        // Qt::Key
  int modifiers = 0;  // Qt::KeyboardModifiers
  std::string text;   // what the key types (UTF-8), empty for control keys
  bool operator==(const SynthKey&) const = default;
};

// nullopt for a malformed string (unknown {NAME}, unbalanced braces or
// parentheses, a modifier with nothing after it).
std::optional<std::vector<SynthKey>> ParseSendKeys(std::string_view keys);

}  // namespace dorva::ui
