// The settings windows on screen (offscreen): what the operator can type,
// the password opening them, boxes out of range, and their screenshots.
#include "shell/settings/ui/settings_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <map>

#include "platform/runtime/station.h"
#include "platform/ui/forms.h"
#include "shell/settings/password.h"
#include "shell/settings/settings_fixture.h"
#include "shell/settings/settings_lock.h"
#include "shell/settings/ui/password_forms.h"
#include "shell/settings/ui/qt_password_digest.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"

namespace dorva::settings::test {
namespace {

// Events go straight to the target, whichever widget has the focus. sendEvent handles them before
// it returns, so they can live on the stack.
void Type(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// The character doubles as the key code, which works for digits because Qt::Key_0 to Qt::Key_9
// equal their ASCII codes.
void TypeDigits(QWidget* target, const std::string& digits) {
  for (char c : digits) Type(target, c, QString(QChar(c)));
}

// Handling one event can post another, as with focus changes, so a single pass might stop too
// early. The fixed number of passes keeps the wait bounded.
void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Runs the real windows on a station folder newly made from the template. The QApplication must
// exist before a widget is made, and the digest must be in the context before the forms that use
// it are registered.
class SettingsWindows : public SettingsFixture {
 protected:
  SettingsWindows() {
    dorva::test::QtTestApp();
    fs::remove_all(station_);
    EXPECT_TRUE(PrepareStation(station_, fs::path(DORVA_SOURCE_DIR) / "station-template").ok());
    ctx().digest = &digest_;
    RegisterSettingsForms(forms_, ctx());
  }
  // The windows are closed while digest_ and the context still exist. Handler failures are asked
  // for afterwards, so those raised during unloading are included.
  ~SettingsWindows() override {
    forms_.UnloadAll();
    forms_.RethrowHandlerFailure();
  }
  // The window is activated and the events are drained because keyboard focus depends on an active
  // window. The tests fetch a new reference after unloading instead of keeping the old one.
  SettingsForm& Show(const std::string& name) {
    EXPECT_TRUE(forms_.Show(name));
    auto& w = forms_.Use<SettingsForm>(name);
    w.activateWindow();
    Settle();
    return w;
  }
  // Both flags are cleared, since the settings can be open through start-up or through a matched
  // password.
  void Lock() {
    state_.shell.StartupUnlock = false;
    state_.shell.PasswordMatched = false;
  }

  QtPasswordDigest digest_;
  ui::Forms forms_{op_, 0};
};

TEST_F(SettingsWindows, EveryWindowLoadsAndUnloadsOnANewStationWithoutAQuestion) {
  op_.set_ok_boxes_answer_themselves(false);
  std::map<std::string, Bytes> before;
  // Contents are keyed by file name, so comparing the two maps finds files added or removed as
  // well as changed bytes.
  for (const auto& e : fs::directory_iterator(station_)) before[e.path().filename().string()] = ReadBytes(e.path());
  for (const char* name : {"CLRS", "form1", "rec2", "clas", "crit", "mxmn1", "set0", "pet0", "filldef", "passw"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(forms_.Load(name));
    EXPECT_TRUE(forms_.Unload(name));
    EXPECT_FALSE(forms_.IsLoaded(name));
  }
  EXPECT_TRUE(op_.shown().empty());
  std::map<std::string, Bytes> after;
  for (const auto& e : fs::directory_iterator(station_)) after[e.path().filename().string()] = ReadBytes(e.path());
  EXPECT_EQ(after, before);
  // The expected figure agrees with 50 - 15 / 100 = 49.85.
  EXPECT_DOUBLE_EQ(state_.shell.calibration.PixelsPerMm, 49.85);  // the template's "Rat11" 50, "Rat12" -15
}

TEST_F(SettingsWindows, LockedBoxesAreReadOnlyUntilTheRightPassword) {
  // Replaces the template's password file with a digest of 123 before the password window is
  // shown.
  WriteBytes(At(kPasswordFile), [&] {
    std::string line = ProtectPassword(digest_, 123, 1000) + "\r\n";
    return Bytes(line.begin(), line.end());
  }());
  Lock();
  {
    SettingsForm& clrs = Show("CLRS");
    ui::TextBox& box = clrs.FieldBoxes(5);
    EXPECT_TRUE(box.Locked());
    box.SetFocus();
    // With everything selected, an accepted "9" would replace the "12", so the unchanged text
    // shows that the key was refused.
    box.SelectAll();
    TypeDigits(&box, "9");
    EXPECT_EQ(box.Text(), "12");  // the template's weight colour, unchanged
    EXPECT_TRUE(forms_.Unload("CLRS"));
  }
  // Boxes are saved as 16-bit numbers, so box 5 starts at byte 5 * 2 = 10. That is the low byte,
  // enough for values under 256 such as 12 and 9.
  EXPECT_EQ(ReadBytes(At("CLRS"))[10], 12);

  const int activations = services_.activations;  // CLRS activated the shape too
  forms_.Show("passw");
  auto& passw = forms_.Use<Passw>("passw");
  passw.Text1->SetText("124");
  passw.Command1->Click();
  EXPECT_EQ(op_.texts(), std::vector<std::string>{"Password Incorrect !!!"});
  EXPECT_TRUE(forms_.IsLoaded("passw"));
  EXPECT_FALSE(SettingsUnlocked(state_.shell));
  EXPECT_EQ(passw.Text1->SelLength(), 3);  // selected from the start, 8 at most
  // The leading zero does not matter, because the entry is compared as a number. A right entry
  // unloads the window, so passw must not be used after this click.
  passw.Text1->SetText("0123");
  passw.Command1->Click();
  EXPECT_FALSE(forms_.IsLoaded("passw"));
  EXPECT_TRUE(SettingsUnlocked(state_.shell));
  // One activation is expected over the whole visit to the password window, the refused try
  // included.
  EXPECT_EQ(services_.activations, activations + 1);

  SettingsForm& clrs = Show("CLRS");
  ui::TextBox& box = clrs.FieldBoxes(5);
  EXPECT_FALSE(box.Locked());
  box.SetFocus();
  box.SelectAll();
  TypeDigits(&box, "9");
  EXPECT_EQ(box.Text(), "9");
  EXPECT_TRUE(forms_.Unload("CLRS"));
  // The typed value reaches the file when the window is unloaded, and the setting in memory has to
  // agree with it.
  EXPECT_EQ(ReadBytes(At("CLRS"))[10], 9);
  EXPECT_EQ(state_.shell.settings.WeightForeColour, 9);
}

TEST_F(SettingsWindows, BoxesOutOfRangeAreRefusedAndEnterMovesOn) {
  SettingsForm& clrs = Show("CLRS");
  ui::TextBox& first = clrs.FieldBoxes(0);
  first.SetFocus();
  Settle();
  ASSERT_EQ(clrs.focusWidget(), &first);
  first.SetText("40000");
  Type(&first, Qt::Key_Return, "\r");  // moves on, and leaving brings the refusal
  Settle();
  EXPECT_EQ(op_.texts(), std::vector<std::string>{"Enter a number less than 32,768"});
  EXPECT_EQ(clrs.focusWidget(), &first);

  // No closing with it either.
  op_.clear();
  // A refused unload leaves the window loaded, which is why first can still be used below.
  EXPECT_FALSE(forms_.Unload("CLRS"));
  EXPECT_EQ(op_.texts(), std::vector<std::string>{"Enter a number less than 32,768"});
  first.SetText("-40000");
  // Cleared after SetText, so that the list holds just what the attempt to close brings up.
  op_.clear();
  EXPECT_FALSE(forms_.Unload("CLRS"));
  EXPECT_EQ(op_.texts(), std::vector<std::string>{"Enter a number greater than -32,769"});

  // A numeric box: Enter goes on to the next box.
  first.SetText("7");
  op_.clear();
  Settle();
  clrs.FieldBoxes(0).SetFocus();
  Settle();
  Type(&first, Qt::Key_Return, "\r");
  Settle();
  EXPECT_TRUE(op_.shown().empty());
  // The check is that the focus has left the box, not which box received it.
  EXPECT_NE(clrs.focusWidget(), &first);

  // A key in a box that is no number is told, and Enter stays there.
  ui::TextBox& second = clrs.FieldBoxes(1);
  second.SetText("green");
  second.SetFocus();
  Settle();
  Type(&second, Qt::Key_Return, "\r");
  Settle();
  EXPECT_EQ(op_.texts(), std::vector<std::string>{"Please insert a numeric number "});
  EXPECT_EQ(clrs.focusWidget(), &second);
  // A number is put back before closing, as this unload is expected to succeed and save.
  second.SetText("1");
  EXPECT_TRUE(forms_.Unload("CLRS"));
  EXPECT_EQ(Int16At(ReadBytes(At("CLRS")), 0), 7);
}

// The box numbers step by 12 from column to column, so 0, 12, 24, 36, 48 and 60 belong to one row.
// The expected results agree with 41 * 15 / 10 = 61.5 and (34 + 3) * 15 / 10 = 55.5.
TEST_F(SettingsWindows, DerivedColumnsFollowTypingInTheStandardsWindow) {
  // Set before the window opens, because the last check reads the saved table back from the file.
  state_.shell.settings.AllowTableSave = 1;
  SettingsForm& set0 = Show("set0");
  set0.FieldBoxes(0).SetText("41");
  set0.FieldBoxes(24).SetText("15");
  set0.FieldBoxes(36).SetText("3");
  // Checked before box 12 is filled, so this result must not wait for that entry.
  EXPECT_EQ(set0.FieldBoxes(48).Text(), "61.5");
  set0.FieldBoxes(12).SetText("34");
  EXPECT_EQ(set0.FieldBoxes(60).Text(), "55.5");
  EXPECT_TRUE(forms_.Unload("set0"));
  EXPECT_DOUBLE_EQ(DoubleAt(ReadBytes(At("set0")), 48), 61.5);
}

TEST_F(SettingsWindows, ScreenshotsOfTheMainSettingsAndPasswordWindows) {
  Lock();
  SettingsForm& locked = Show("CLRS");
  EXPECT_TRUE(dorva::test::Screenshot(locked, "settings_clrs_locked"));
  EXPECT_TRUE(forms_.Unload("CLRS"));
  // Sets the match directly instead of going through the password window; it stays set for the
  // windows shown later in this test.
  state_.shell.PasswordMatched = true;
  SettingsForm& unlocked = Show("CLRS");
  unlocked.FieldBoxes(0).SetFocus();
  Settle();
  EXPECT_TRUE(dorva::test::Screenshot(unlocked, "settings_clrs_unlocked"));
  EXPECT_TRUE(forms_.Unload("CLRS"));
  forms_.Show("passw");
  auto& passw = forms_.Use<Passw>("passw");
  passw.Text1->SetText("123");
  Settle();
  EXPECT_TRUE(dorva::test::Screenshot(passw, "settings_password"));
  EXPECT_TRUE(forms_.Unload("passw"));
  // The table family and the calibration family, one each.
  for (const char* name : {"clas", "mxmn1", "set0", "form1", "filldef"}) {
    SettingsForm& w = Show(name);
    EXPECT_TRUE(dorva::test::Screenshot(w, std::string("settings_") + name));
    EXPECT_TRUE(forms_.Unload(name));
  }
  // Four of the pictures are also looked for on disk; the others rest on Screenshot's return
  // value.
  for (const char* name : {"settings_clrs_locked", "settings_clrs_unlocked", "settings_password", "settings_clas"})
    EXPECT_TRUE(fs::exists(dorva::test::ScreenshotDir() / (std::string(name) + ".png"))) << name;
}

}  // namespace
}  // namespace dorva::settings::test
