// The known-parameter dialog as the operator uses it: the value selected
// at the opening, applied when the dialog closes by "OK", by Enter or by
// "E&xit", and nothing applied when the box was left as it was.
#include "planning/ui/dianm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <exception>

#include "planning/overlay/overlay_fixture.h"
#include "platform/operator/scripted_operator.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"

namespace dorva {
namespace {

// The members are built in order: op must exist before forms, which refers to it. The edit mode
// and diameter are set before the dialog is created, so that it opens on the right parameter.
struct Harness {
  SharedState s = testing::OverlayState(1);
  ScriptedOperator op;
  ui::Forms forms{op, 0};
  Dianm* dialog = nullptr;
  explicit Harness(int mode) {
    test::QtTestApp();
    // Turns an exception from an event handler into a test failure, since the tests have no other
    // view of it.
    forms.SetHandlerFailureSink([](std::exception_ptr failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "handler failed: " << e.what();
      }
    });
    s.shell.EditMode = static_cast<int16_t>(mode);
    s.plan.Diameter[0] = 512.5;  // 5.125 mm, shown 5.13
    forms.Register<Dianm>("dianm", &s);
    dialog = &forms.Use<Dianm>("dianm");
    dialog->Show();
  }
  bool Loaded() const { return forms.IsLoaded("dianm"); }
};

TEST(KnownParameterDialog, OpensWithTheValueSelected) {
  Harness h(1);
  EXPECT_EQ(h.dialog->Caption(), "Dia");
  EXPECT_EQ(h.dialog->Text1->Text(), "5.13");
  // Four characters is the whole of "5.13", so the first key typed replaces the value.
  EXPECT_EQ(h.dialog->Text1->SelLength(), 4);
  EXPECT_EQ(h.dialog->Label1->Caption(), "Enter the desired Paraeterr of the diamond if it is known .");
  EXPECT_EQ(h.dialog->Command1->Caption(), "OK");
  ASSERT_NE(h.dialog->FindMenu("exit"), nullptr);
  EXPECT_EQ(h.dialog->FindMenu("exit")->Caption(), "E&xit");
  EXPECT_TRUE(test::Screenshot(*h.dialog, "dianm"));
}

TEST(KnownParameterDialog, ClosingAppliesTheTypedValue) {
  enum class Close { Ok, Enter, Exit };
  struct Case {
    Close how;
    const char* typed;
    double diameter;
  };
  // Typed millimetres are stored times 100, so 6.5 becomes 650. The last case would be 2500; it is
  // refused, and the dialog still closes with the old diameter in place.
  const Case cases[] = {{Close::Ok, "6.5", 650}, {Close::Enter, "7", 700}, {Close::Exit, "4.25", 425},
                        {Close::Ok, "5.13", 512.5},  // untouched: not rounded to 513
                        {Close::Exit, "25", 512.5}};
  for (const Case& k : cases) {
    Harness h(1);
    h.dialog->Text1->SetText(k.typed);
    switch (k.how) {
      case Close::Ok: h.dialog->Command1->Click(); break;
      case Close::Enter: {
        h.dialog->Text1->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(h.dialog->Text1, &press);
        break;
      }
      case Close::Exit: h.dialog->FindMenu("exit")->Click(); break;
    }
    // Lets pending events run before the test asks whether the dialog is still loaded.
    QApplication::processEvents();
    EXPECT_FALSE(h.Loaded()) << k.typed;
    EXPECT_DOUBLE_EQ(h.s.plan.Diameter[0], k.diameter) << k.typed;
  }
}

// Mode 7 edits the rotation, which is stored in degrees as typed, without the factor 100 of the
// diameter. Unloading the form directly applies the text too, so applying does not depend on a
// button.
TEST(KnownParameterDialog, RotationByEditMode) {
  Harness h(7);
  EXPECT_EQ(h.dialog->Text1->Text(), "0.00");
  h.dialog->Text1->SetText("-10");
  h.forms.Unload("dianm");
  EXPECT_EQ(h.s.plan.RotationZ[0], -10);
}

}  // namespace
}  // namespace dorva
