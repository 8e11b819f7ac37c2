// The emerald step window with real widgets: its layout, the clicks on the
// value labels, the keys in the hidden focus boxes, the hidden buttons and
// the unload that writes the values back. Offscreen; one screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <fstream>

#include "platform/operator/scripted_operator.h"
#include "platform/runtime/palette.h"
#include "platform/ui/forms.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "viewer3d/plan/ui/form2.h"

namespace dorva::viewer3d {
namespace {

// Pads a value to a 14-character column. The text must not be longer than 14: the subtraction is
// unsigned and would wrap to a huge count.
std::string Zone(const std::string& text) { return text + std::string(14 - text.size(), ' '); }
std::string FileOf(const std::vector<std::string>& v) {
  std::string out = "EMARALD-PARAMETERS\r\ndeg-%-deg-%-deg-%-deg-%\r\nB1-P1-B3-P3-T1-C1-T3-C3\r\n";
  // The last value stays unpadded, so the line ends right after it. Values follow the order of the
  // second header line, so index 0 is B1, 3 is P3 and 5 is C1, the same indices the labels use.
  for (size_t i = 0; i < v.size(); ++i) out += i + 1 < v.size() ? Zone(v[i]) : v[i];
  return out + "\r\n";
}

void Click(QWidget* w, Qt::MouseButton button) {
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  // The buttons argument is the state after the event, hence NoButton on release, while the press
  // still lists its own button.
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// The form holds pointers to s, paths and op, so these are declared before forms and outlive it on
// destruction. The refresh callback captures this, so a rig must not be copied or moved.
struct WindowRig {
  dorva::test::TempDir dir{"dorva-form2"};
  SharedState s = MakeStartState();
  PathLayer paths{dir.path};
  ScriptedOperator op;
  ui::Forms forms{op, 0};
  int refreshes = 0;
  WindowRig() {
    dorva::test::QtTestApp();
    s.plan.ShapeType[0] = 8;
    // These proportions feed the center angles that the Save test expects, so changing one changes
    // that message.
    s.plan.BottomAngle[0] = 45;
    s.plan.CrownHeight[0] = 15;
    s.plan.TablePercent[0] = 55;
    // Binary mode keeps the CRLF line ends exact on every platform. The temporary stream closes at
    // the end of the statement, so the file is complete before the form is shown.
    std::ofstream(dir.path / "emr.txt", std::ios::binary)
        << FileOf({" 30 ", " 30 ", " 60 ", " 30 ", " 20 ", " 20 ", " 45 ", " 20 "});
    forms.Register<Form2>("Form2", &s, static_cast<const PathLayer*>(&paths), static_cast<Operator*>(&op),
                          std::function<void()>([this] { ++refreshes; }));
  }
  Form2& w() { return forms.Use<Form2>("Form2"); }
  std::string File() const { return dorva::test::ReadText(dir.path / "emr.txt"); }
};

TEST(viewer3d_EmeraldStepsWindow, LayoutCaptionsAndTheHiddenFocusBoxes) {
  WindowRig r;
  ASSERT_TRUE(r.forms.Show("Form2"));
  Form2& w = r.w();
  QApplication::processEvents();
  EXPECT_EQ(w.Caption(), "Emarald Parameters");
  const char* headings[] = {" Bot-1", " Bot-3", " Top-1 Bot-1", "Top-3", "  Deg", "     %"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.Label1(i).Caption(), headings[i]) << i;
  const char* shown[] = {"30.0", "30.0", "60.0", "30.0", "20.0", "20.0", "45.0", "20.0"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(w.text2(i).Caption(), shown[i]) << i;
    EXPECT_EQ(w.text2(i).BackColor(), vb::QBColor(i == 0 ? 10 : 15)) << i;
    // Below what the window shows, still there to hold the focus.
    EXPECT_GE(w.Text1(i).y(), w.client()->height()) << i;
    // isVisibleTo ignores clipping by the window; an explicitly hidden box would fail here, and a
    // hidden widget cannot take the focus.
    EXPECT_TRUE(w.Text1(i).isVisibleTo(&w));
  }
  // Angles over heights, column by column.
  EXPECT_LT(w.text2(0).y(), w.text2(1).y());
  EXPECT_LT(w.text2(1).x(), w.text2(2).x());
  EXPECT_EQ(w.Command1(0).text().toStdString(), "&Load");
  EXPECT_EQ(w.Command1(1).text().toStdString(), "&Save");
  EXPECT_EQ(w.Command1(1).shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
  EXPECT_TRUE(dorva::test::Screenshot(w, "form2"));
}

TEST(viewer3d_EmeraldStepsWindow, ClicksAndKeysStepTheValuesAndWriteThemAtOnce) {
  WindowRig r;
  r.s.shell.StepLevel = 4;  // a key sets the step from the level: 5, a value 0.5 a press
  // The clicks come before the first key has set the step, so it is preset here.
  r.s.shell.EditStep = 5;
  ASSERT_TRUE(r.forms.Show("Form2"));
  Form2& w = r.w();
  struct Step {
    const char* what;
    std::function<void()> act;
    int label;
    std::string caption;
    int highlighted;
  };
  // The steps build on each other: label 3 goes 30, 29.5, 30, 29.5 and then stays, so their order
  // matters. Enter leaves label 3 alone but moves the highlight to 4, which is why the two are
  // listed separately.
  const Step steps[] = {
      {"left click on B1", [&] { Click(&w.text2(0), Qt::LeftButton); }, 0, "30.5", 0},
      {"right click on P3", [&] { Click(&w.text2(3), Qt::RightButton); }, 3, "29.5", 3},
      {"up in box 3", [&] { Key(&w.Text1(3), Qt::Key_Up); }, 3, "30.0", 3},
      {"keypad 4 in box 3", [&] { Key(&w.Text1(3), Qt::Key_4, Qt::KeypadModifier, "4"); }, 3, "29.5", 3},
      {"a typed character does nothing", [&] { Key(&w.Text1(3), Qt::Key_X, Qt::NoModifier, "x"); }, 3, "29.5", 3},
      {"Enter moves on", [&] { Key(&w.Text1(3), Qt::Key_Return, Qt::NoModifier, "\r"); }, 3, "29.5", 4},
  };
  for (const Step& st : steps) {
    st.act();
    QApplication::processEvents();
    EXPECT_EQ(w.text2(st.label).Caption(), st.caption) << st.what;
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(w.text2(i).BackColor(), vb::QBColor(i == st.highlighted ? 10 : 15)) << st.what << " label " << i;
    EXPECT_EQ(w.Text1(st.label).Text(), st.caption) << st.what;
  }
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.B1, 30.5);
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.P3, 29.5);
  // Read before any unload, so the steps themselves must have written it. Captions show one
  // decimal, but the file drops a zero fraction: 30.0 is stored as 30.
  EXPECT_EQ(r.File(), FileOf({" 30.5 ", " 30 ", " 60 ", " 29.5 ", " 20 ", " 20 ", " 45 ", " 20 "}));
  // Two clicks, Up and keypad 4 make four; the typed x, Enter and showing the form add none.
  EXPECT_EQ(r.refreshes, 4);  // every accepted change refreshes the plan
  EXPECT_TRUE(r.op.shown().empty());
}

TEST(viewer3d_EmeraldStepsWindow, TheHiddenButtonsAndTheUnload) {
  WindowRig r;
  ASSERT_TRUE(r.forms.Show("Form2"));
  Form2& w = r.w();
  // Replaces the file behind the open window, so only a fresh read can show 31.0.
  std::ofstream(r.dir.path / "emr.txt", std::ios::binary)
      << FileOf({" 31 ", " 30 ", " 60 ", " 30 ", " 20 ", " 20 ", " 45 ", " 20 "});
  w.Command1(0).click();  // Load
  EXPECT_EQ(w.text2(0).Caption(), "31.0");
  // Back to the worked example, with B3 40: the middle step comes out steeper.
  for (auto [label, caption] : {std::pair{0, "30.0"}, std::pair{2, "40.0"}}) {
    w.text2(label).SetCaption(caption);
    // The label and the model each hold a caption, so both are set.
    w.model().SetCaption(label, caption);
  }
  w.Command1(1).click();  // Save
  // Bottom: 30% of a depth of 45 is 13.5, which at 30 and 40 degrees spans 23.4 and 16.1 of the
  // half width 50. The middle 18 over the remaining 10.5 gives 59.7 degrees, steeper than B3, so
  // Save refuses. Top: 3 of the 15 at 20 and at 45 degrees spans 8.2 and 3 of 22.5, leaving 9 over
  // 11.3, or 38.6 degrees, between its neighbours.
  EXPECT_EQ(r.op.texts(), std::vector<std::string>{"The center value for Bottom Angle is  59.7  and for Top Angle is 38.6"});
  EXPECT_EQ(w.text2(0).Caption(), "31.0");
  EXPECT_EQ(w.text2(2).Caption(), "60.0");
  // Only the model is changed, so the 21 below shows that the unload takes its values from there.
  w.model().SetCaption(5, "21.0");
  ASSERT_TRUE(r.forms.Unload("Form2"));
  EXPECT_EQ(r.s.viewer3d.EmeraldSteps.C1, 21);
  // The refusal reloaded the file's B1 31.
  EXPECT_EQ(r.File(), FileOf({" 31 ", " 30 ", " 60 ", " 30 ", " 20 ", " 21 ", " 45 ", " 20 "}));
}

}  // namespace
}  // namespace dorva::viewer3d
