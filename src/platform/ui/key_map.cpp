#include "platform/ui/key_map.h"

#include <Qt>
#include <QList>
#include <QString>

#include "platform/runtime/vb_text.h"

namespace dorva::ui {

namespace {

// Keys off the letter and digit blocks whose code does not follow from the
// Qt value; shifted US symbols give the code of their key.
int PunctuationCode(int key) {
  switch (key) {
    case Qt::Key_Space: return 32;
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: return 0;
  }
}

int KeypadCode(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: case Qt::Key_Comma: return 110;  // the decimal key, whatever it prints
    case Qt::Key_Slash: return 111;
    default: return 0;  // Enter, arrows with NumLock off, ...: same as off the keypad
  }
}

int SpecialCode(int key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: case Qt::Key_AltGr: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: case Qt::Key_SysReq: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return 0;
  }
}

// Characters of the keys that type a control code without Ctrl.
int SpecialChar(int key) {
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: return 0;
  }
}

// The one character a printable key types, from the event text when it holds
// exactly one printable character, else from the key and Shift.
int PrintableChar(const KeyInput& in) {
  const QString text = QString::fromStdString(in.text);
  if (text.toUcs4().size() == 1) {
    const std::string ansi = vb::Utf8ToAnsi(in.text);  // "?" for what 1252 lacks
    const int c = ansi.size() == 1 ? static_cast<unsigned char>(ansi[0]) : 0;
    if (c >= 32 && c != 127) return c;
  }
  if (in.key >= 0x20 && in.key <= 0x7e) {
    const bool shift = (in.modifiers & Qt::ShiftModifier) != 0;
    if (in.key >= Qt::Key_A && in.key <= Qt::Key_Z) return shift ? in.key : in.key + 32;
    return in.key;
  }
  return 0;
}

}  // namespace

int VirtualKeyCode(int qt_key, bool keypad) {
  if (keypad) {
    if (int code = KeypadCode(qt_key)) return code;
  }
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return qt_key;
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return qt_key;
  if (int code = PunctuationCode(qt_key)) return code;
  return SpecialCode(qt_key);
}

int ShiftState(int qt_modifiers) {
  int shift = 0;
  if (qt_modifiers & Qt::ShiftModifier) shift |= kShiftMask;
  if (qt_modifiers & Qt::ControlModifier) shift |= kCtrlMask;
  if (qt_modifiers & Qt::AltModifier) shift |= kAltMask;
  return shift;
}

LegacyKey MapKey(const KeyInput& in) {
  const bool keypad = in.keypad || (in.modifiers & Qt::KeypadModifier) != 0;
  LegacyKey out;
  out.key_code = VirtualKeyCode(in.key, keypad);
  out.shift = ShiftState(in.modifiers);
  out.key_up = !in.auto_repeat;

  const bool ctrl = (out.shift & kCtrlMask) != 0;
  const bool alt = (out.shift & kAltMask) != 0;
  if (alt) return out;  // Alt keys go to the menus, never to KeyPress
  if (ctrl) {
    // Only Ctrl+letter types a character; Ctrl+[ and the like type nothing.
    if (in.key >= Qt::Key_A && in.key <= Qt::Key_Z) out.key_ascii = in.key - Qt::Key_A + 1;
    return out;
  }
  if (in.key >= 0x01000000) {
    out.key_ascii = SpecialChar(in.key);
    return out;
  }
  out.key_ascii = PrintableChar(in);
  return out;
}

}  // namespace dorva::ui
