// The Entry window offscreen: its fields and start texts, typing into the
// identity, SAVE, the editing and focus rules, the save options, Esc; and
// its screenshot.
#include "records/ui/main12.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "platform/ui/forms.h"
#include "records/entry_commands.h"
#include "records/records_fixture.h"
#include "records/stone_file_ops.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"

namespace dorva::records {
namespace {

// sendEvent delivers at once and does not take the event over, so both events can live on the
// stack and their effects are there on return.
void Type(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

void TypeText(QWidget* target, const std::string& s) {
  // Qt's key codes for letters are the capital ASCII codes, so 'a' (97) becomes 65, while the text
  // keeps the small letter. Digits and the point use their own codes.
  for (char c : s) Type(target, c >= 'a' && c <= 'z' ? c - 32 : c, QString(QChar(c)));
}

// Members are destroyed in reverse order, so the forms go before the station they refer to.
class EntryWindow_records : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is made, so this stays ahead of the
    // form.
    test::QtTestApp();
    forms.Register<Main12>("main12", &st.ctx);
    w = &forms.Use<Main12>("main12");
    w->Show();
  }
  void TearDown() override { forms.RethrowHandlerFailure(); }

  testing::Station st{"main12"};
  ui::Forms forms{st.op, 0};
  // Borrowed from forms, which loads and unloads the window; it must not be used after an Unload.
  Main12* w = nullptr;
};

TEST_F(EntryWindow_records, StartTextsAndTheRecordCount) {
  EXPECT_EQ(w->Caption(), "Entry Window");
  const std::pair<int, std::string> start[] = {{0, ""}, {1, ""}, {2, ""}, {3, "1"}, {4, "50"},
                                               {5, "VVS1"}, {6, "1"}, {7, ""}, {8, "D"}};
  for (const auto& [i, text] : start) EXPECT_EQ(w->Text1(i).Text(), text) << i;
  EXPECT_FALSE(w->Text1(7).Enabled());
  EXPECT_EQ(w->Text1(0).ToolTipText(), "Kapan / Lot_no 8-Characters");
  EXPECT_EQ(w->scom2(3).Caption(), "&LOAD");
  EXPECT_EQ(w->Scom(2).Caption(), "Save    &&   Print");
  EXPECT_FALSE(w->Scom(0).Visible());
  EXPECT_EQ(w->label13(3).Caption(), "PLANNING MODE");
  // "Out" and the selectors lie outside the window's drawing area.
  EXPECT_GE(w->scom2(7).Left(), w->ScaleWidth());
  EXPECT_GE(w->Label9(0).Left(), w->ScaleWidth());

  // Two whole records, so that opening the file gives the caption "of 2".
  testing::WriteAll(st.Dpf(), testing::ExpectedRecord({{0, "A"}, {4, "0"}}) + testing::ExpectedRecord({{0, "B"}, {4, "0"}}));
  w->SetText(7, "stones");
  OpenStoneFile(w->context());
  EXPECT_EQ(w->llb1(1).Caption(), "of 2");
  EXPECT_TRUE(test::Screenshot(*w, "main12_entry_window"));
}

// Follows typed keys from the fields into the shared identity and then into the stone file, where
// the values are cut once more.
TEST_F(EntryWindow_records, TypedFieldsReadIntoTheIdentityAndSave) {
  w->BeginEntryEdit(7);
  EXPECT_TRUE(st.s.shell.EntryEditing);
  w->Text1(7).SetText("");
  TypeText(&w->Text1(7), "stones");
  w->Text1(0).SetText("");
  TypeText(&w->Text1(0), "abcdefghi");
  TypeText(&w->Text1(2), "12a");
  w->Text1(3).SetText("");
  TypeText(&w->Text1(3), "2.5");
  // The window hands every typed character to the plain-key dispatcher.
  EXPECT_EQ(st.services.chars.size(), 6u + 9 + 3 + 3);
  ReadEntryFields(st.s, *w);
  EXPECT_FALSE(st.s.shell.EntryEditing);
  EXPECT_EQ(st.s.records.DataFileName, "stones");
  EXPECT_EQ(st.s.records.Kapan, "abcdefgh");
  EXPECT_EQ(st.s.records.Serial, 12);
  EXPECT_FLOAT_EQ(st.s.records.RoughWeight, 2.5f);
  EXPECT_EQ(st.s.records.Purity, "VVS1");

  w->scom2(0).Click();
  const std::string dpf = testing::ReadAll(st.Dpf());
  ASSERT_EQ(dpf.size(), 1608u);
  // The nine typed letters become eight in memory; in the record they are capitals and the eighth
  // gives way to a blank.
  EXPECT_EQ(testing::FieldBytes(dpf, 0), "ABCDEFG ");
  EXPECT_EQ(testing::FieldBytes(dpf, 2), "12      ");
  EXPECT_EQ(w->llb1(1).Caption(), "of 1");
  EXPECT_EQ(w->Text1(6).Text(), "1");
  EXPECT_EQ(st.services.hotkeys.back(), std::make_pair(1, 0));
}

TEST_F(EntryWindow_records, EditingRulesFollowTheSettings) {
  struct Case {
    int16_t lot_entry, no_file_name;
    bool serial_enabled, file_name_enabled;
    int focus;
  };
  // The last column is the field that gets the focus: the file name, field 7, unless it is
  // disabled, and then Kapan, field 0.
  const Case cases[] = {{0, 0, true, true, 7}, {1, 0, false, true, 7}, {0, 1, true, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lot_entry * 10 + c.no_file_name);
    st.s.shell.settings.LotEntryRequired = c.lot_entry;
    st.s.shell.settings.NoFileNameEntry = c.no_file_name;
    // All rows share one window, so the serial field that the lot entry row disables has to be
    // enabled again.
    w->Text1(2).SetEnabled(true);
    w->Text1(0).SetText("KAPAN12345");
    w->BeginEntryEdit(3);
    EXPECT_EQ(w->Text1(2).Enabled(), c.serial_enabled);
    EXPECT_EQ(w->Text1(7).Enabled(), c.file_name_enabled);
    EXPECT_EQ(w->focusWidget(), &w->Text1(c.focus));
    // Kapan holds ten characters here, but only the eight that count are selected.
    EXPECT_EQ(w->Text1(0).SelLength(), 8);
  }
}

// While lot entry is required and Kapan is empty, a key typed in another field sends the focus
// back to the file name. Once Kapan has text, Enter moves on as usual.
TEST_F(EntryWindow_records, LotEntryKeepsTheFocusOnTheFileNameUntilAKapanIsTyped) {
  st.s.shell.settings.LotEntryRequired = 1;
  w->BeginEntryEdit(0);
  w->Text1(4).SetFocus();
  TypeText(&w->Text1(4), "5");
  EXPECT_EQ(w->focusWidget(), &w->Text1(7));
  // The typed key stays where it was typed (over the selected "50").
  EXPECT_EQ(w->Text1(4).Text(), "5");
  EXPECT_EQ(w->Text1(7).Text(), "");
  w->Text1(0).SetText("K1");
  w->Text1(4).SetFocus();
  Type(&w->Text1(4), Qt::Key_Return, "\r");
  EXPECT_EQ(w->focusWidget(), &w->Text1(5));  // Enter moves on as Tab
}

TEST_F(EntryWindow_records, SaveOptionsShowHideAndEsc) {
  st.s.shell.settings.LotEntryRequired = 1;
  // With lot entry required the SAVE button only opens the options, which is why no stone file may
  // exist below.
  w->scom2(0).Click();
  EXPECT_TRUE(w->Scom(0).Visible());
  EXPECT_EQ(w->focusWidget(), &w->Scom(0));
  EXPECT_FALSE(std::filesystem::exists(st.Dpf()));
  w->Scom(4).Click();
  EXPECT_FALSE(w->Scom(0).Visible());
  Type(&w->Text1(0), Qt::Key_Escape, "\x1b");
  EXPECT_TRUE(st.s.records.FindStopRequest);
  w->label13(3).RaiseClick();
  // A click on the mode label acts as the hot key P with Ctrl, the 2 being the Ctrl state.
  EXPECT_EQ(st.services.hotkeys.back(), std::make_pair(static_cast<int>('P'), 2));
  EXPECT_EQ(st.services.main_shown, 1);
  w->label9_(2);
  EXPECT_EQ(st.s.shell.AxisSelector, 1);
  EXPECT_EQ(st.services.sent_keys.back(), "^X");
  // The window is gone after this, so only the station's records are looked at.
  forms.Unload("main12");
  EXPECT_EQ(st.services.entry_unloads, 1);
}

}  // namespace
}  // namespace dorva::records
