/*
 * Checks how Qt key events become the legacy character code, key code and shift bits. A table of
 * keys goes straight through MapKey, and then real key events are sent to a text box to see which
 * handlers run and in what order. The two levels meet in auto-repeat: MapKey marks a repeated key
 * as having no key-up, and the text box accordingly stays silent on the releases that come with
 * repeats.
 */
#include "platform/ui/key_map.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "platform/operator/scripted_operator.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "support/qt_test_app.h"

namespace dorva::ui {
namespace {

// Plain ints, so they combine with | into the int field that KeyCase and KeyInput carry.
constexpr int kNone = Qt::NoModifier;
constexpr int kShift = Qt::ShiftModifier;
constexpr int kCtrl = Qt::ControlModifier;
constexpr int kAlt = Qt::AltModifier;
constexpr int kPad = Qt::KeypadModifier;

// One key as Qt reports it, followed by the three legacy values expected for it.
struct KeyCase {
  const char* what;
  int key;
  int modifiers;
  const char* text;  // as X11 delivers it (Ctrl+[ brings ESC text)
  bool repeat;
  // 0 means that the key types no character, so no character code is expected even if Qt delivered
  // some text, as with Delete.
  int key_ascii;
  // Names the key, not the character: "s", "S" and Ctrl+S all give 83. It is 0 where the table
  // expects no legacy code, as for the euro sign.
  int key_code;
  // A sum of 1 for Shift, 2 for Ctrl and 4 for Alt, so Ctrl+Shift gives 3. The keypad modifier
  // adds nothing.
  int shift;
};

// Ctrl with a letter gives the letter's place in the alphabet, so S is 19. Keypad digits count
// from 96, making 8 into 104, while the same digit in the top row keeps its character code, 56. A
// shifted sign shares the code of its key: ";" and ":" are both 186. A letter that arrives without
// text is worked out from the key, in lower case when Shift is up. Characters outside ASCII take
// their Windows ANSI value, the euro sign 0x80, or "?" if they have none.
const KeyCase kKeys[] = {
    {"Ctrl+S", Qt::Key_S, kCtrl, "\x13", false, 19, 83, 2},
    {"Ctrl+Shift+S", Qt::Key_S, kCtrl | kShift, "\x13", false, 19, 83, 3},
    {"Ctrl+A", Qt::Key_A, kCtrl, "\x01", false, 1, 65, 2},
    {"Ctrl+Z", Qt::Key_Z, kCtrl, "\x1a", false, 26, 90, 2},
    {"s", Qt::Key_S, kNone, "s", false, 's', 83, 0},
    {"S", Qt::Key_S, kShift, "S", false, 'S', 83, 1},
    {"letter without text", Qt::Key_Q, kNone, "", false, 'q', 81, 0},
    {"keypad 8", Qt::Key_8, kPad, "8", false, '8', 104, 0},
    {"keypad 0", Qt::Key_0, kPad, "0", false, '0', 96, 0},
    {"digit row 8", Qt::Key_8, kNone, "8", false, '8', 56, 0},
    {"keypad *", Qt::Key_Asterisk, kPad, "*", false, '*', 106, 0},
    {"keypad +", Qt::Key_Plus, kPad, "+", false, '+', 107, 0},
    {"keypad -", Qt::Key_Minus, kPad, "-", false, '-', 109, 0},
    {"keypad .", Qt::Key_Period, kPad, ".", false, '.', 110, 0},
    {"keypad /", Qt::Key_Slash, kPad, "/", false, '/', 111, 0},
    {"keypad Enter", Qt::Key_Enter, kPad, "\r", false, 13, 13, 0},
    {"keypad 8, NumLock off", Qt::Key_Up, kPad, "", false, 0, 38, 0},
    {"F5", Qt::Key_F5, kNone, "", false, 0, 116, 0},
    {"F1", Qt::Key_F1, kNone, "", false, 0, 112, 0},
    {"Ctrl+F12", Qt::Key_F12, kCtrl, "", false, 0, 123, 2},
    {"Alt+F3", Qt::Key_F3, kAlt, "", false, 0, 114, 4},
    {";", Qt::Key_Semicolon, kNone, ";", false, ';', 186, 0},
    {":", Qt::Key_Colon, kShift, ":", false, ':', 186, 1},
    {"=", Qt::Key_Equal, kNone, "=", false, '=', 187, 0},
    {",", Qt::Key_Comma, kNone, ",", false, ',', 188, 0},
    {"-", Qt::Key_Minus, kNone, "-", false, '-', 189, 0},
    {".", Qt::Key_Period, kNone, ".", false, '.', 190, 0},
    {"/", Qt::Key_Slash, kNone, "/", false, '/', 191, 0},
    {"?", Qt::Key_Question, kShift, "?", false, '?', 191, 1},
    {"`", Qt::Key_QuoteLeft, kNone, "`", false, '`', 192, 0},
    {"[", Qt::Key_BracketLeft, kNone, "[", false, '[', 219, 0},
    {"{", Qt::Key_BraceLeft, kShift, "{", false, '{', 219, 1},
    {"backslash", Qt::Key_Backslash, kNone, "\\", false, '\\', 220, 0},
    {"]", Qt::Key_BracketRight, kNone, "]", false, ']', 221, 0},
    {"'", Qt::Key_Apostrophe, kNone, "'", false, '\'', 222, 0},
    {"! on the 1 key", Qt::Key_Exclam, kShift, "!", false, '!', 49, 1},
    {") on the 0 key", Qt::Key_ParenRight, kShift, ")", false, ')', 48, 1},
    {"Ctrl+[ is not Esc", Qt::Key_BracketLeft, kCtrl, "\x1b", false, 0, 219, 2},
    {"Ctrl+] types nothing", Qt::Key_BracketRight, kCtrl, "\x1d", false, 0, 221, 2},
    {"Ctrl+Enter types nothing", Qt::Key_Return, kCtrl, "\n", false, 0, 13, 2},
    {"Ctrl+1", Qt::Key_1, kCtrl, "1", false, 0, 49, 2},
    {"Alt+F types nothing", Qt::Key_F, kAlt, "f", false, 0, 70, 4},
    {"Enter", Qt::Key_Return, kNone, "\r", false, 13, 13, 0},
    {"Esc", Qt::Key_Escape, kNone, "\x1b", false, 27, 27, 0},
    {"Backspace", Qt::Key_Backspace, kNone, "\b", false, 8, 8, 0},
    {"Tab", Qt::Key_Tab, kNone, "\t", false, 9, 9, 0},
    {"Space", Qt::Key_Space, kNone, " ", false, ' ', 32, 0},
    {"Delete types nothing", Qt::Key_Delete, kNone, "\x7f", false, 0, 46, 0},
    {"Insert", Qt::Key_Insert, kNone, "", false, 0, 45, 0},
    {"Left", Qt::Key_Left, kNone, "", false, 0, 37, 0},
    {"Up", Qt::Key_Up, kNone, "", false, 0, 38, 0},
    {"Right", Qt::Key_Right, kNone, "", false, 0, 39, 0},
    {"Down", Qt::Key_Down, kNone, "", false, 0, 40, 0},
    {"Shift alone", Qt::Key_Shift, kShift, "", false, 0, 16, 1},
    {"e acute in ANSI", Qt::Key_Eacute, kNone, "\xc3\xa9", false, 0xE9, 0, 0},
    {"euro sign in ANSI", 0x20AC, kNone, "\xe2\x82\xac", false, 0x80, 0, 0},
    {"no ANSI form", 0x4E2D, kNone, "\xe4\xb8\xad", false, '?', 0, 0},
    {"auto-repeat a", Qt::Key_A, kNone, "a", true, 'a', 65, 0},
};

TEST(KeyMapTest, QtKeysGiveLegacyCharacterCodeAndShift) {
  for (const auto& c : kKeys) {
    // Names the row in each failure message, since the checks go on after a mismatch.
    SCOPED_TRACE(c.what);
    const LegacyKey k = MapKey(KeyInput{c.key, c.modifiers, false, c.text, c.repeat});
    EXPECT_EQ(k.key_ascii, c.key_ascii);
    EXPECT_EQ(k.key_code, c.key_code);
    EXPECT_EQ(k.shift, c.shift);
    // A release that belongs to an auto-repeat is not the operator letting go, so no key-up may
    // follow from it.
    EXPECT_EQ(k.key_up, !c.repeat);
  }
}

TEST(KeyMapTest, KeypadFlagWithoutModifierStillGivesKeypadCodes) {
  // The third field says that the key is on the keypad, for callers that know this without the
  // modifier. It alone moves the code from 56 to 104.
  EXPECT_EQ(MapKey(KeyInput{Qt::Key_8, 0, true, "8", false}).key_code, 104);
  EXPECT_EQ(MapKey(KeyInput{Qt::Key_8, 0, false, "8", false}).key_code, 56);
}

// The mapping as the window code sees it: a held key repeats KeyDown and
// KeyPress, and only the real release raises KeyUp.
TEST(KeyMapTest, HeldKeyRepeatsKeyPressAndRaisesOneKeyUp) {
  test::QtTestApp();
  ScriptedOperator op;
  Forms forms(op, 0);
  forms.Register("w", [](Forms& f, const std::string& n) { return std::make_unique<Form>(f, n); });
  Form& w = forms.Use("w");
  auto* box = new TextBox(w, "Text1");
  std::vector<std::string> seen;
  // The handlers receive the code by reference and could change it; these only record it, so the
  // key goes on to the box unaltered.
  box->OnKeyDown = [&](int& code, int shift) { seen.push_back("down " + std::to_string(code) + "/" + std::to_string(shift)); };
  box->OnKeyPress = [&](int& ascii) { seen.push_back("press " + std::to_string(ascii)); };
  box->OnKeyUp = [&](int& code, int shift) { seen.push_back("up " + std::to_string(code) + "/" + std::to_string(shift)); };

  // sendEvent delivers before it returns, so an event on the stack is enough and the entries are
  // complete after each call.
  auto send = [&](QEvent::Type type, bool repeat) {
    QKeyEvent e(type, Qt::Key_A, Qt::NoModifier, "a", repeat);
    QApplication::sendEvent(box, &e);
  };
  // Three presses give a down and a press entry each, the two repeat releases give nothing, and
  // the last release gives the single up: seven entries from six events.
  send(QEvent::KeyPress, false);
  send(QEvent::KeyRelease, true);  // X11 pairs every repeat with a release
  send(QEvent::KeyPress, true);
  send(QEvent::KeyRelease, true);
  send(QEvent::KeyPress, true);
  send(QEvent::KeyRelease, false);

  const std::vector<std::string> want = {"down 65/0", "press 97", "down 65/0", "press 97",
                                         "down 65/0", "press 97", "up 65/0"};
  EXPECT_EQ(seen, want);
  // The repeats must also type, so the three presses leave three letters.
  EXPECT_EQ(box->Text(), "aaa");
}

}  // namespace
}  // namespace dorva::ui
