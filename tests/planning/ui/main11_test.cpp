/*
 * Drives the parameter window with synthetic mouse and key events and checks what reaches the
 * shared state, the labels and the window's services. A click changes the state and asks
 * WindowServices for a refresh; that runs the real RefreshProportions on the same state and hands
 * the resulting display back to the window. The other service calls are only recorded, so a test
 * can compare their arguments and counts. Each Harness starts from a brilliant with a filled class
 * file and one refresh already done.
 */
#include "planning/ui/main11.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <exception>

#include "planning/grading_fixture.h"
#include "planning/planning_fixture.h"
#include "planning/refresh_proportions.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/palette.h"
#include "platform/ui/forms.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"
#include "platform/runtime/vb_text.h"

namespace dorva {
namespace {

// The window's neighbours: dispatcher calls are recorded, the refresh runs
// the real proportion refresh and shows it in the window.
class WindowServices : public ParameterWindowServices {
 public:
  explicit WindowServices(SharedState& s) : s_(s) {}
  void CharKeyCommand(int c) override { chars.push_back(c); }
  void HotKeyCommand(int key, int shift) override { hotkeys.emplace_back(key, shift); }
  void Refresh() override {
    ++refreshes;
    RefreshProportions(s_, planning, display);
    // The harness sets the pointer only after the window is created; a refresh before that updates
    // display alone.
    if (window) window->Apply(display.main11);
  }
  void ApplyDisplayScheme() override { ++schemes; }
  void ShowMainWindow() override { ++shows; }
  void EntryCommand(int index) override { entries.push_back(index); }
  void MeasureStoneHeight(int label) override { heights.push_back(label); }
  void CaptionDoubleClick(int label) override { captions.push_back(label); }
  void ParameterWindowUnloaded() override { unloaded = true; }

  // Stands in for the services that the proportion refresh itself calls, separate from those of
  // the window.
  testing::FakePlanningServices planning;
  ProportionDisplay display;
  Main11* window = nullptr;
  std::vector<int> chars, entries;
  std::vector<std::pair<int, int>> hotkeys;
  int refreshes = 0, schemes = 0, shows = 0;
  std::vector<int> heights, captions;
  bool unloaded = false;

 private:
  SharedState& s_;
};

// Member order matters. services keeps a reference to s, and forms refers to op; forms comes after
// them and is therefore destroyed before the objects its window uses.
struct Harness {
  SharedState s = testing::BrilliantState();
  WindowServices services{s};
  ScriptedOperator op;
  ui::Forms forms{op, 0};
  Main11* window = nullptr;
  Harness() {
    test::QtTestApp();
    forms.SetHandlerFailureSink([](std::exception_ptr failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "handler failed: " << e.what();
      }
    });
    // The grading limits must be in place before the first refresh, which grades the plan.
    testing::FillClassFile(s.planning);
    forms.Register<Main11>("main11", &s, static_cast<ParameterWindowServices*>(&services));
    window = &forms.Use<Main11>("main11");
    // Has to come before the first Refresh, or the computed display would never reach the labels.
    services.window = window;
    window->Show();
    services.Refresh();
  }
};

// Sends a full click at the centre of the widget. sendEvent is synchronous, so the handlers have
// run when this returns. The release reports no button held, as Qt does once the last one is up.
void Press(QWidget* w, Qt::MouseButton button) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

QColor Back(QWidget* w) { return w->palette().color(QPalette::Window); }
// Converts one of the sixteen Basic colour numbers into the Qt colour the labels are compared
// with.
QColor Qt16(int index) {
  const vb::Colour c = vb::QBColor(index);
  return QColor(vb::RedOf(c), vb::GreenOf(c), vb::BlueOf(c));
}

TEST(ParameterWindow, RowNamesChooseTheEditMode) {
  struct Case {
    int row;
    int mode;  // 0: unchanged
  };
  // Rows 1 to 8 choose mode row + 1; rows 0 and 14 choose none.
  const Case cases[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {0, 0}, {14, 0}};
  for (const Case& c : cases) {
    Harness h;
    // 18 is not a mode that these rows select, so both a change and its absence are visible.
    h.s.shell.EditMode = 18;
    // Counted from here because the harness has already refreshed; the click itself must add
    // exactly one.
    const int refreshes = h.services.refreshes;
    Press(&h.window->Label1(c.row), Qt::LeftButton);
    EXPECT_EQ(h.s.shell.EditMode, c.mode ? c.mode : 18) << c.row;
    EXPECT_EQ(h.services.refreshes, refreshes + 1);
    EXPECT_EQ(h.services.shows, 1);
    EXPECT_EQ(h.services.schemes, 1);
    ASSERT_EQ(h.services.chars.size(), 1u);
    EXPECT_EQ(h.services.chars[0], 1);  // the refresh character of the dispatcher
    if (c.mode) {
      EXPECT_EQ(Back(&h.window->Label1(c.row)), QColor(0, 255, 0));
      EXPECT_EQ(Back(&h.window->Label2(c.row)), QColor(0, 255, 0));
      // Some other row must be white, which shows that the highlight marks the chosen row and not
      // all of them.
      const int other = c.row == 1 ? 2 : 1;
      EXPECT_EQ(Back(&h.window->Label1(other)), QColor(255, 255, 255));
    }
  }
}

TEST(ParameterWindow, ValueClicksStepByTheStepSize) {
  struct Case {
    int row;
    Qt::MouseButton button;
    double step;
    std::function<double(const SharedState&)> get;
    double expected;
    const char* shown;
  };
  // The step size multiplies a unit that depends on the row: 0.01 mm for the diameter, 0.1 for the
  // angles and the girdle. A step of 10 takes 650 to 660, shown as "06.60". The left button adds
  // and the right one subtracts.
  const Case cases[] = {
      {4, Qt::LeftButton, 1, [](const SharedState& s) { return s.plan.Diameter[0]; }, 651, "06.51"},
      {4, Qt::RightButton, 1, [](const SharedState& s) { return s.plan.Diameter[0]; }, 649, "06.49"},
      {4, Qt::LeftButton, 10, [](const SharedState& s) { return s.plan.Diameter[0]; }, 660, "06.60"},
      {1, Qt::LeftButton, 1, [](const SharedState& s) { return s.plan.BottomAngle[0]; }, 40.9, "40.9"},
      {2, Qt::RightButton, 1, [](const SharedState& s) { return double(s.plan.TopAngle[0]); }, double(float(34.5f - 0.1)), "34.4"},
      {5, Qt::LeftButton, 1, [](const SharedState& s) { return s.plan.Girdle[0]; }, 3.1, "03.1"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.s.shell.EditStep = c.step;
    Press(&h.window->Label2(c.row), c.button);
    // The crown angle is a float, and 34.4 in single precision is about 1.5e-6 off the double. Its
    // expected value is therefore rounded through float to meet 1e-9.
    EXPECT_NEAR(c.get(h.s), c.expected, 1e-9) << c.row;
    EXPECT_EQ(h.window->Label2(c.row).Caption(), c.shown);
    EXPECT_EQ(h.s.shell.EditMode, c.row + 1);
    EXPECT_GE(h.services.shows, 1);
  }
}

TEST(ParameterWindow, StoneHeightClicksAndCaptionDoubleClicksNameTheirLabel) {
  Harness h;
  // Calls the click handler directly instead of sending mouse events; only the label number passed
  // on matters here.
  h.window->Label2(11).RaiseClick();
  h.window->Label2(12).RaiseClick();
  h.window->Label1(2).OnDblClick();
  h.window->Label1(8).OnDblClick();
  EXPECT_EQ(h.services.heights, (std::vector<int>{11, 12}));
  EXPECT_EQ(h.services.captions, (std::vector<int>{2, 8}));
}

TEST(ParameterWindow, SwitchTitlesChooseWhatIsGraded) {
  Harness h;
  // 416 of the 650 diameter is 64 %.
  h.s.acq.ActualHeight = 416;  // 64 %: class 7 when graded
  Press(&h.window->Label1(10), Qt::LeftButton);  // "Th-A"
  EXPECT_EQ(h.s.shell.settings.DepthFromMeasure, 1);
  EXPECT_EQ(h.s.planning.GradeResult.ClassTH, 7);
  // Colour 10 marks the active source and 15 the inactive one, so the two titles behave as a pair:
  // choosing one switches the other off.
  EXPECT_EQ(Back(&h.window->Label1(10)), Qt16(10));
  EXPECT_EQ(Back(&h.window->Label1(9)), Qt16(15));
  EXPECT_EQ(h.window->Label3(6).Caption(), "GD-S ");
  Press(&h.window->Label1(9), Qt::LeftButton);  // "Tht"
  EXPECT_EQ(h.s.shell.settings.DepthFromMeasure, 0);
  EXPECT_EQ(h.s.planning.GradeResult.ClassTH, 5);
  EXPECT_EQ(Back(&h.window->Label1(9)), Qt16(10));
  Press(&h.window->Label1(24), Qt::LeftButton);  // "T-Mx"
  EXPECT_EQ(h.s.shell.settings.TableFromMeasure, 1);
  Press(&h.window->Label1(22), Qt::LeftButton);  // "Pv-A"
  EXPECT_EQ(h.s.shell.settings.PavilionFromDepth, 1);
  // Choosing the pavilion from the depth also takes the highlight off its counterpart, label 13.
  EXPECT_EQ(Back(&h.window->Label1(13)), Qt16(15));
}

TEST(ParameterWindow, FacetBoxesRefuseOutOfRangeTexts) {
  struct Case {
    const char* typed;
    double stored;
  };
  // The stored 50 marks a refused text. 10 itself is refused, so the lower limit is exclusive;
  // surrounding blanks are accepted.
  const Case cases[] = {{"9", 50}, {"95", 50}, {"abc", 50}, {"10", 50}, {"60", 60}, {" 89.5 ", 89.5}};
  for (const Case& c : cases) {
    Harness h;
    h.window->Text1->SetText(c.typed);
    EXPECT_EQ(h.s.planning.StarFacets, c.stored) << c.typed;
    h.window->Text2->SetText(c.typed);
    // The second box starts at 85 instead of 50, so a refused text must leave 85. Mapping 50 this
    // way works because no case types "50".
    EXPECT_EQ(h.s.planning.LowerFacets, c.stored == 50 ? 85 : c.stored) << c.typed;
    // Leaving the box shows the stored length again.
    QFocusEvent out(QEvent::FocusOut);
    // Losing the focus replaces a refused text, such as "abc", with the value still stored.
    QApplication::sendEvent(h.window->Text1, &out);
    EXPECT_EQ(h.window->Text1->Text(), vb::CStr(h.s.planning.StarFacets));
  }
}

TEST(ParameterWindow, ValueLabelsHideWhenTheTableTilts) {
  Harness h;
  EXPECT_EQ(h.services.display.main1.Label1[0].Visible, true);
  // Each click turns the stone by 0.9 degrees. One click keeps the first label visible and the
  // second, at 1.8, hides it, so the limit lies between the two; label 7 stays visible.
  Press(&h.window->Label2(6), Qt::LeftButton);  // Rot: 0.9 degrees
  EXPECT_EQ(h.s.plan.RotationZ[0], 0.9);
  EXPECT_EQ(h.services.display.main1.Label1[0].Visible, true);
  Press(&h.window->Label2(6), Qt::LeftButton);  // 1.8 degrees
  EXPECT_EQ(h.services.display.main1.Label1[0].Visible, false);
  EXPECT_EQ(h.services.display.main1.Label1[7].Visible, true);
}

TEST(ParameterWindow, SelectorsSpeedOutAndKeys) {
  Harness h;
  h.s.shell.settings.SelectColour = 14;
  h.s.shell.settings.LeftCornerBackColour = 7;
  Press(&h.window->Label9(2), Qt::LeftButton);  // "Tbl"
  EXPECT_EQ(h.s.shell.AxisSelector, 1);
  Press(&h.window->Label9(1), Qt::LeftButton);  // " Y "
  EXPECT_EQ(h.s.shell.AxisSelector, 0);
  // The two selector clicks together send one hot key, 88 with shift mask 2 (Ctrl+X), and one
  // character 'P'.
  EXPECT_EQ(h.services.hotkeys, (std::vector<std::pair<int, int>>{{88, 2}}));
  EXPECT_EQ(h.services.chars, std::vector<int>{'P'});
  // Emptied so that the next comparison sees only the speed clicks.
  h.services.chars.clear();
  // The selected axis takes SelectColour, the other falls back to LeftCornerBackColour.
  EXPECT_EQ(Back(&h.window->Label9(1)), Qt16(14));
  EXPECT_EQ(Back(&h.window->Label9(2)), Qt16(7));

  Press(h.window->Label6, Qt::LeftButton);
  Press(h.window->Label7, Qt::RightButton);
  Press(&h.window->scom2(7), Qt::LeftButton);
  const std::vector<int> chars = {'+', '-'};
  EXPECT_EQ(h.services.chars, chars);
  EXPECT_EQ(h.services.entries, std::vector<int>{7});

  // Characters are taken from the key press, hot keys from the release. F5 arrives as key code
  // 116, and Ctrl as mask 2.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  QApplication::sendEvent(h.window, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_F5, Qt::ControlModifier);
  QApplication::sendEvent(h.window, &release);
  EXPECT_EQ(h.services.chars.back(), '5');
  // back() on an empty vector is undefined, so the test stops here if no hot key was recorded.
  ASSERT_FALSE(h.services.hotkeys.empty());
  EXPECT_EQ(h.services.hotkeys.back(), std::make_pair(116, 2));
  EXPECT_TRUE(h.forms.Unload("main11"));
  EXPECT_TRUE(h.services.unloaded);
}

TEST(ParameterWindow, BrilliantScreenshot) {
  Harness h;
  h.s.shell.EditMode = 5;
  h.s.shell.settings.WeightBackColour = 15;  // as a colour record would give them
  h.s.shell.settings.WeightForeColour = 12;
  // The mode and colours were written straight into the state; without a refresh the window would
  // still show the old ones.
  h.services.Refresh();
  Main11& w = *h.window;
  EXPECT_EQ(w.Label5->Caption(), "1.0690");
  // The table is 56.3497 %, just under the rounding point, so one decimal gives 56.3 and not 56.4.
  EXPECT_EQ(w.Label2(21).Caption(), "56.3");
  EXPECT_EQ(w.Caption(), "Bril 106.9%");
  EXPECT_EQ(w.rndlab->Caption(), "Bril 106.9%");
  EXPECT_FALSE(w.Label2(22).Visible());
  QApplication::processEvents();
  EXPECT_TRUE(test::Screenshot(w, "main11_brilliant"));
}

}  // namespace
}  // namespace dorva
