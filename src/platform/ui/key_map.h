#pragma once
// Turns a Qt key event into what the legacy handlers receive: the KeyPress
// character (an ANSI code) and the KeyDown/KeyUp virtual-key code with the
// Shift/Ctrl/Alt state. Plain ints in and out, so the table is testable
// without a display; the values are Qt::Key and Qt::KeyboardModifiers.
#include <string>

namespace dorva::ui {

// Shift-state bits of KeyDown/KeyUp/MouseDown.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

struct KeyInput {
  int key = 0;             // Qt::Key
  int modifiers = 0;       // Qt::KeyboardModifiers as int
  bool keypad = false;     // the key sits on the keypad (also read from KeypadModifier)
  std::string text;        // QKeyEvent::text() as UTF-8, may be empty
  bool auto_repeat = false;
};

struct LegacyKey {
  int key_ascii = 0;  // KeyPress character 1..255; 0 = no KeyPress for this key
  int key_code = 0;   // virtual-key code for KeyDown/KeyUp; 0 = unknown key
  int shift = 0;      // kShiftMask | kCtrlMask | kAltMask
  bool key_up = true; // a release that raises KeyUp (auto-repeat releases do not)
};

// The virtual-key code of a Qt key (US layout; shifted symbols give the code
// of the key they sit on, "!" gives 49). 0 when the key has none.
int VirtualKeyCode(int qt_key, bool keypad);

// Shift state 1/2/4 of Qt modifiers.
int ShiftState(int qt_modifiers);

// The whole mapping. On a press the caller raises KeyDown(key_code, shift)
// and then KeyPress(key_ascii) when non-zero; on a release KeyUp(key_code,
// shift) only when key_up is set.
LegacyKey MapKey(const KeyInput& in);

}  // namespace dorva::ui
