#include "platform/ui/send_keys.h"

#include <Qt>
#include <cctype>
#include <cstring>

namespace dorva::ui {

namespace {

struct NamedKey {
  const char* name;
  int key;
  int modifiers;
};

constexpr NamedKey kNamed[] = {
    {"BACKSPACE", Qt::Key_Backspace, 0}, {"BS", Qt::Key_Backspace, 0},     {"BKSP", Qt::Key_Backspace, 0},
    {"BREAK", Qt::Key_Pause, 0},         {"CAPSLOCK", Qt::Key_CapsLock, 0}, {"DELETE", Qt::Key_Delete, 0},
    {"DEL", Qt::Key_Delete, 0},          {"DOWN", Qt::Key_Down, 0},         {"END", Qt::Key_End, 0},
    {"ENTER", Qt::Key_Return, 0},        {"ESC", Qt::Key_Escape, 0},        {"ESCAPE", Qt::Key_Escape, 0},
    {"HELP", Qt::Key_Help, 0},           {"HOME", Qt::Key_Home, 0},         {"INSERT", Qt::Key_Insert, 0},
    {"INS", Qt::Key_Insert, 0},          {"LEFT", Qt::Key_Left, 0},         {"NUMLOCK", Qt::Key_NumLock, 0},
    {"PGDN", Qt::Key_PageDown, 0},       {"PGUP", Qt::Key_PageUp, 0},       {"PRTSC", Qt::Key_Print, 0},
    {"RIGHT", Qt::Key_Right, 0},         {"SCROLLLOCK", Qt::Key_ScrollLock, 0}, {"TAB", Qt::Key_Tab, 0},
    {"UP", Qt::Key_Up, 0},               {"ADD", Qt::Key_Plus, Qt::KeypadModifier},
    {"SUBTRACT", Qt::Key_Minus, Qt::KeypadModifier}, {"MULTIPLY", Qt::Key_Asterisk, Qt::KeypadModifier},
    {"DIVIDE", Qt::Key_Slash, Qt::KeypadModifier},
};

// Shifted symbols of the US layout.
bool NeedsShift(char c) { return std::isupper(static_cast<unsigned char>(c)) || std::strchr("~!@#$%^&*()_+{}|:\"<>?", c); }

SynthKey CharKey(char c) {
  SynthKey k;
  const unsigned char u = static_cast<unsigned char>(c);
  k.key = std::isalpha(u) ? std::toupper(u) : u;  // Qt keys of ASCII symbols are their codes
  if (NeedsShift(c)) k.modifiers |= Qt::ShiftModifier;
  k.text = std::string(1, c);
  return k;
}

std::optional<SynthKey> ControlKey(int key, int modifiers) {
  SynthKey k;
  k.key = key;
  k.modifiers = modifiers;
  char typed = 0;  // what the key types, as a real key event carries it
  switch (key) {
    case Qt::Key_Return: typed = '\r'; break;
    case Qt::Key_Tab: typed = '\t'; break;
    case Qt::Key_Backspace: typed = '\b'; break;
    case Qt::Key_Escape: typed = '\x1b'; break;
    default:
      if (modifiers & Qt::KeypadModifier) typed = static_cast<char>(key);
  }
  if (typed) k.text.push_back(typed);
  return k;
}

// One {...} item: a name or a single character, with an optional count.
bool ParseBraced(std::string_view body, std::vector<SynthKey>& out) {
  std::string_view name = body;
  int count = 1;
  const size_t space = body.rfind(' ');
  if (space != std::string_view::npos && space > 0) {
    std::string_view digits = body.substr(space + 1);
    if (digits.empty()) return false;
    count = 0;
    for (char d : digits) {
      if (!std::isdigit(static_cast<unsigned char>(d))) return false;
      count = count * 10 + (d - '0');
      if (count > 1000) return false;
    }
    name = body.substr(0, space);
  }
  std::optional<SynthKey> key;
  if (name.size() == 1) {
    key = CharKey(name[0]);
  } else if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3 &&
             std::isdigit(static_cast<unsigned char>(name[1])) &&
             (name.size() == 2 || std::isdigit(static_cast<unsigned char>(name[2])))) {
    const int n = std::stoi(std::string(name.substr(1)));
    if (n < 1 || n > 16) return false;
    key = ControlKey(Qt::Key_F1 + n - 1, 0);
  } else {
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& nk : kNamed) {
      if (upper == nk.name) key = ControlKey(nk.key, nk.modifiers);
    }
  }
  if (!key) return false;
  for (int i = 0; i < count; ++i) out.push_back(*key);
  return true;
}

}  // namespace

std::optional<std::vector<SynthKey>> ParseSendKeys(std::string_view keys) {
  std::vector<SynthKey> out;
  int pending = 0;            // modifiers waiting for the next key or group
  std::vector<int> groups;    // modifiers of the open groups
  auto held = [&] {
    int m = pending;
    for (int g : groups) m |= g;
    return m;
  };
  auto push_key = [&](SynthKey k) {
    k.modifiers |= held();
    pending = 0;
    out.push_back(std::move(k));
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    const char c = keys[i];
    switch (c) {
      case '+': pending |= Qt::ShiftModifier; break;
      case '^': pending |= Qt::ControlModifier; break;
      case '%': pending |= Qt::AltModifier; break;
      case '~': push_key(*ControlKey(Qt::Key_Return, 0)); break;
      case '(':
        groups.push_back(pending);
        pending = 0;
        break;
      case ')':
        if (groups.empty() || pending) return std::nullopt;
        groups.pop_back();
        break;
      case '{': {
        // "{}}" names the closing brace itself.
        size_t close = keys.find('}', i + 2);
        if (i + 1 < keys.size() && keys[i + 1] == '}') close = i + 2 < keys.size() && keys[i + 2] == '}' ? i + 2 : std::string_view::npos;
        if (close == std::string_view::npos) return std::nullopt;
        std::vector<SynthKey> braced;
        if (!ParseBraced(keys.substr(i + 1, close - i - 1), braced)) return std::nullopt;
        const int m = held();
        pending = 0;
        for (auto& k : braced) {
          k.modifiers |= m;
          out.push_back(std::move(k));
        }
        i = close;
        break;
      }
      case '}': return std::nullopt;
      default: push_key(CharKey(c)); break;
    }
  }
  if (pending || !groups.empty()) return std::nullopt;
  return out;
}

}  // namespace dorva::ui
