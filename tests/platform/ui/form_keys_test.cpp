// Keys in the windows: locked and masked boxes, Enter moving on, default and
// cancel buttons, key preview, and synthesised keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "platform/operator/scripted_operator.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/send_keys.h"
#include "support/qt_test_app.h"

namespace dorva::ui {
namespace {

// sendEvent delivers directly and returns after the handlers have run, so a test can check results
// on the next line. It does not take ownership, which allows events on the stack. The target gets
// the key whether or not it has the focus.
void Type(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(target, &release);
}

void TypeText(QWidget* target, const std::string& s) {
  for (char c : s) {
    // Qt names letter keys by their capitals, so 'a' (97) becomes key 65, while digits such as '1'
    // (49) are already their own key code. The text keeps the typed case.
    const int key = c >= 'a' && c <= 'z' ? c - 32 : c;
    Type(target, key, QString(QChar(c)));
  }
}

class FormKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before any widget is constructed, so this call stays ahead
    // of Use, which yields the form.
    test::QtTestApp();
    forms.Register("w", [](Forms& f, const std::string& n) { return std::make_unique<Form>(f, n); });
    w = &forms.Use("w");
  }
  void TearDown() override { forms.RethrowHandlerFailure(); }
  // Lets queued key deliveries run to the end.
  void Drain() {
    // The limit of 100 rounds keeps a queue that never empties from hanging the test. The extra
    // pump afterwards handles events the last key left behind.
    for (int i = 0; i < 100 && forms.KeysPending(); ++i) forms.PumpEvents();
    forms.PumpEvents();
  }

  // Declared before forms, whose constructor takes it. Members are destroyed in reverse order, so
  // it also outlives forms.
  ScriptedOperator op;
  Forms forms{op, 0};
  // Not owned by the fixture: the factory hands the form over as a unique_ptr, and this only
  // points to it.
  Form* w = nullptr;
};

TEST_F(FormKeysTest, LockedMaskedAndLimitedBoxes) {
  struct Case {
    const char* what;
    bool locked;
    int max_length;
    const char* mask;
    const char* typed;
    const char* want;
  };
  const Case cases[] = {
      {"plain box", false, 0, "", "12345", "12345"},
      {"locked box stays as it was", true, 0, "", "12345", "old"},
      {"MaxLength cuts typing", false, 3, "", "12345", "123"},
      {"masked box keeps the typed text", false, 0, "*", "123", "123"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* box = new TextBox(*w, "Text1");
    box->SetText(c.locked ? "old" : "");
    box->SetLocked(c.locked);
    box->SetMaxLength(c.max_length);
    box->SetPasswordChar(c.mask);
    int presses = 0;
    // Captures the counter of this round by reference, so the box must be gone before the round
    // ends. The delete at the bottom of the loop sees to that.
    box->OnKeyPress = [&](int&) { ++presses; };
    TypeText(box, c.typed);
    EXPECT_EQ(box->Text(), c.want);
    // The count covers keys that change nothing: with MaxLength 3, five presses are heard and
    // three characters stay.
    EXPECT_EQ(presses, static_cast<int>(std::string(c.typed).size()));  // locked boxes still hear keys
    EXPECT_EQ(box->isReadOnly(), c.locked);
    if (*c.mask) {
      EXPECT_NE(box->displayText().toStdString(), c.want);
    }
    delete box;
  }
}

TEST_F(FormKeysTest, EnterMovesOnAndKeyPressHandlersDecideFirst) {
  ControlArray<TextBox> FieldBoxes{"FieldBoxes"};
  for (int i = 0; i < 3; ++i) FieldBoxes.Create(*w, i).SetEnterMovesOn(true);
  // The box refuses Enter while its text is not a number, as CLRS does.
  FieldBoxes(1).OnKeyPress = [&](int& key) {
    if (key == 13 && FieldBoxes(1).Text() == "x") key = 0;
  };
  w->Show();
  FieldBoxes(0).SetFocus();
  Type(&FieldBoxes(0), Qt::Key_Return, "\r");
  // focusWidget gives the child that has the focus within this window, so the check does not need
  // the window to be the active one.
  EXPECT_EQ(w->focusWidget(), &FieldBoxes(1));
  FieldBoxes(1).SetText("x");
  Type(&FieldBoxes(1), Qt::Key_Return, "\r");
  EXPECT_EQ(w->focusWidget(), &FieldBoxes(1));
  FieldBoxes(1).SetText("7");
  // The keypad's Enter is a separate Qt key with the same "\r" text, and it has to move on in the
  // same way.
  Type(&FieldBoxes(1), Qt::Key_Enter, "\r", Qt::KeypadModifier);
  EXPECT_EQ(w->focusWidget(), &FieldBoxes(2));
}

TEST_F(FormKeysTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  auto* text1 = new TextBox(*w, "Text1");
  text1->SetPasswordChar("*");
  auto* ok = new CommandButton(*w, "Command1");
  auto* change = new CommandButton(*w, "Command2");
  ok->SetDefault(true);
  change->SetCancel(true);
  std::vector<std::string> seen;
  ok->OnClick = [&] { seen.push_back("ok"); };
  change->OnClick = [&] { seen.push_back("change"); };
  text1->OnKeyPress = [&](int& k) { seen.push_back("press " + std::to_string(k)); };

  Type(text1, Qt::Key_Return, "\r");   // the default button, the box hears nothing
  Type(text1, Qt::Key_Escape, "\x1b");
  Type(change, Qt::Key_Return, "\r");  // Enter on a button clicks that button
  Type(text1, Qt::Key_1, "1");
  // The second "change" comes from Enter on that button itself, although the other one is the
  // default. Neither Enter nor Esc leaves a "press" entry from the box, and 49 is the character
  // '1'.
  EXPECT_EQ(seen, (std::vector<std::string>{"ok", "change", "change", "press 49"}));
}

TEST_F(FormKeysTest, KeyPreviewSeesKeysFirstAndMayChangeOrSwallowThem) {
  struct Preview : Form {
    using Form::Form;
    // Null until the test sets it. The handlers write through it without a check, so it must be
    // set before the first key.
    std::vector<std::string>* seen = nullptr;
    void OnKeyDown(int& code, int) override { seen->push_back("form down " + std::to_string(code)); }
    // The key is passed by reference, and the box receives what the form leaves in it: 97 goes in
    // and the box hears 65. For 'q' the value is 0 by the time of the second test, so it stays
    // swallowed and the box gets no press.
    void OnKeyPress(int& k) override {
      seen->push_back("form press " + std::to_string(k));
      if (k == 'q') k = 0;          // swallowed
      if (k >= 'a' && k <= 'z') k -= 32;  // typed in capitals
    }
    void OnKeyUp(int& code, int shift) override {
      seen->push_back("form up " + std::to_string(code) + "/" + std::to_string(shift));
    }
  };
  forms.Register("p", [](Forms& f, const std::string& n) { return std::make_unique<Preview>(f, n); });
  auto& p = forms.Use<Preview>("p");
  std::vector<std::string> seen;
  p.seen = &seen;
  p.SetKeyPreview(true);
  auto* box = new TextBox(p, "Text1");
  box->OnKeyDown = [&](int& code, int) { seen.push_back("box down " + std::to_string(code)); };
  box->OnKeyPress = [&](int& k) { seen.push_back("box press " + std::to_string(k)); };
  TypeText(box, "aq");
  Type(box, Qt::Key_S, "\x13", Qt::ControlModifier);
  EXPECT_EQ(box->Text(), "A");
  // Down and up carry key codes, which are capitals, while press carries the character. Ctrl+S
  // therefore shows as 83 for the key and 19 for the press, with 2 as the Ctrl state on release.
  // It adds nothing to the box text, which stays "A".
  const std::vector<std::string> want = {
      "form down 65", "box down 65", "form press 97",  "box press 65", "form up 65/0",
      "form down 81", "box down 81", "form press 113", "form up 81/0",
      "form down 83", "box down 83", "form press 19",  "box press 19", "form up 83/2"};
  EXPECT_EQ(seen, want);
}

TEST_F(FormKeysTest, SendKeysNotation) {
  using K = SynthKey;
  const int S = Qt::ShiftModifier, C = Qt::ControlModifier, A = Qt::AltModifier;
  struct Case {
    const char* keys;
    std::vector<SynthKey> want;
  };
  // A capital brings Shift with it, so "^X" is Ctrl and Shift while "^x" is Ctrl alone. A modifier
  // covers one key or one bracketed group: in "+(ab)c" the c is plain, and the texts of a and b
  // stay lower case. A count in braces expands to that many separate keys.
  const Case cases[] = {
      {"P", {K{Qt::Key_P, S, "P"}}},
      {"p", {K{Qt::Key_P, 0, "p"}}},
      {"^X", {K{Qt::Key_X, C | S, "X"}}},
      {"^x", {K{Qt::Key_X, C, "x"}}},
      {"{TAB}", {K{Qt::Key_Tab, 0, "\t"}}},
      {"~", {K{Qt::Key_Return, 0, "\r"}}},
      {"{enter}", {K{Qt::Key_Return, 0, "\r"}}},
      {"{LEFT 3}", {K{Qt::Key_Left, 0, ""}, K{Qt::Key_Left, 0, ""}, K{Qt::Key_Left, 0, ""}}},
      {"+(ab)c", {K{Qt::Key_A, S, "a"}, K{Qt::Key_B, S, "b"}, K{Qt::Key_C, 0, "c"}}},
      {"%{F4}", {K{Qt::Key_F4, A, ""}}},
      {"{+}{}}", {K{'+', S, "+"}, K{'}', S, "}"}}},
      {"1;", {K{Qt::Key_1, 0, "1"}, K{Qt::Key_Semicolon, 0, ";"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto got = ParseSendKeys(c.keys);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.want);
  }
  // One bad piece rejects the whole string: unknown names, an unclosed brace, a modifier with
  // nothing after it, and unpaired brackets. The form layer turns the empty result into a
  // LegacyError.
  for (const char* bad : {"{NOPE}", "{TAB", "^", "(a", "a)", "{F17}", "}"}) {
    EXPECT_FALSE(ParseSendKeys(bad).has_value()) << bad;
  }
  EXPECT_THROW(forms.SendKeys("{NOPE}"), vb::LegacyError);
}

TEST_F(FormKeysTest, SentKeysReachTheFocusedControlOneByOne) {
  auto* text1 = new TextBox(*w, "Text1");
  auto* text2 = new TextBox(*w, "Text2");
  auto* picture = new PictureBox(*w, "Piicture1");
  std::vector<std::string> ups;
  picture->OnKeyUp = [&](int& code, int shift) {
    // Keeps only the Ctrl bit, because "^X" carries Shift as well. 88 is the key code of X.
    ups.push_back(std::to_string(code) + "/" + std::to_string(shift & 2));
  };
  w->Show();
  text1->SetFocus();
  forms.SendKeys("ab{TAB}cd");
  EXPECT_EQ(text1->Text(), "");  // queued, not typed yet
  // The Tab in the middle moves the focus, so each key has to go to whichever control has the
  // focus when it is delivered. Aimed at the time of sending, "cd" would land in the first box.
  Drain();
  EXPECT_EQ(text1->Text(), "ab");
  EXPECT_EQ(text2->Text(), "cd");
  picture->SetFocus();
  forms.SendKeys("^X");
  Drain();
  EXPECT_EQ(ups, (std::vector<std::string>{"88/2"}));
}

}  // namespace
}  // namespace dorva::ui
