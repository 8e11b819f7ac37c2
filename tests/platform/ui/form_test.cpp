/*
 * Runs windows, menus and controls through whole lifecycles and property round trips, checking
 * what code using them would observe. The lifecycle tests register Probe windows, whose load and
 * unload handlers write to a log in the fixture and then run a script chosen by window name.
 * Comparing the whole log therefore checks which handlers ran and how they nested inside one
 * another. The property tests use plain windows and read back what they set, in twips or pixels.
 * Both fixtures call QtTestApp before they register or use a window, and both hold the operator
 * that the window registry refers to.
 */
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/operator/scripted_operator.h"
#include "platform/runtime/legacy_error.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "support/qt_test_app.h"

namespace dorva::ui {
namespace {

// Windows whose Load and Unload do what the test scripts, and log it.
class FormLifecycleTest : public ::testing::Test {
 protected:
  // The log and the scripts live in the fixture, not in the window, so they outlast each window
  // and also serve the next one created under the same name.
  class Probe : public Form {
   public:
    Probe(Forms& forms, const std::string& name, FormLifecycleTest* t) : Form(forms, name), t_(t) {}
    void OnLoad() override {
      t_->log.push_back("load " + Name());
      if (auto it = t_->on_load.find(Name()); it != t_->on_load.end()) it->second(*this);
    }
    // Logs on both sides of the script, so whatever the script sets off lands between the two
    // entries. The second entry is written even when the script sets cancel, so it shows that the
    // handler returned, not that the window went.
    void OnUnload(bool& cancel) override {
      t_->log.push_back("unload " + Name());
      if (auto it = t_->on_unload.find(Name()); it != t_->on_unload.end()) it->second(*this, cancel);
      t_->log.push_back("unloaded " + Name());
    }

   private:
    FormLifecycleTest* t_;
  };

  void SetUp() override {
    test::QtTestApp();
    for (const char* n : {"CLRS", "form1", "main1", "X"}) {
      forms.Register(n, [this](Forms& f, const std::string& name) { return std::make_unique<Probe>(f, name, this); });
    }
  }
  // An exception thrown in a handler is kept by forms and does not reach the test body. Rethrowing
  // it here makes a test fail when one of its handlers threw unexpectedly.
  void TearDown() override { forms.RethrowHandlerFailure(); }

  // Declared before forms, which is constructed with a reference to it; members are initialised in
  // declaration order.
  ScriptedOperator op;
  Forms forms{op, 0};
  std::vector<std::string> log;
  std::map<std::string, std::function<void(Form&)>> on_load;
  std::map<std::string, std::function<void(Form&, bool&)>> on_unload;
};

TEST_F(FormLifecycleTest, FirstUseLoadsOnceAndUnloadGivesAFreshWindowNextTime) {
  EXPECT_FALSE(forms.IsLoaded("main1"));
  Form& a = forms.Use("main1");
  Form& again = forms.Use("MAIN1");  // names ignore case
  EXPECT_EQ(&a, &again);
  EXPECT_EQ(forms.Find("main1"), &a);
  EXPECT_TRUE(forms.Unload("main1"));
  EXPECT_EQ(forms.Find("main1"), nullptr);
  // The references a and again belong to the unloaded window and must not be used from here on.
  // The second "load main1" in the log is the proof that a new window ran its own load.
  forms.Use("main1");
  EXPECT_EQ(log, (std::vector<std::string>{"load main1", "unload main1", "unloaded main1", "load main1"}));
  // An unknown name is an ordinary false from Load, but Use has to return a reference and so can
  // only throw.
  EXPECT_FALSE(forms.Load("nobody"));
  EXPECT_THROW(forms.Use("nobody"), std::out_of_range);
}

// Start-up reads the main settings by loading and unloading CLRS; its unload
// is the main window's first use, and the main window's load loads and
// unloads CLRS and form1 again.
TEST_F(FormLifecycleTest, MainWindowLoadsInsideTheSettingsUnload) {
  on_unload["CLRS"] = [this](Form&, bool&) { forms.Use("main1"); };
  on_load["main1"] = [this](Form&) {
    EXPECT_TRUE(forms.Load("CLRS"));  // still loaded: its unload is running
    // The inner Unload also reports success, without running the unload handler a second time: the
    // log holds a single "unload CLRS".
    EXPECT_TRUE(forms.Unload("CLRS"));
    forms.Load("form1");
    forms.Unload("form1");
  };
  forms.Load("CLRS");
  forms.Unload("CLRS");
  // "unloaded CLRS" comes last because main1's entire load, with form1's full cycle in it, runs
  // inside the CLRS unload handler.
  const std::vector<std::string> want = {"load CLRS",    "unload CLRS",     "load main1",     "load form1",
                                         "unload form1", "unloaded form1", "unloaded CLRS"};
  EXPECT_EQ(log, want);
  EXPECT_FALSE(forms.IsLoaded("CLRS"));
  EXPECT_FALSE(forms.IsLoaded("form1"));
  EXPECT_TRUE(forms.IsLoaded("main1"));
  forms.Load("CLRS");  // a later load reads the file again
  EXPECT_EQ(log.back(), "load CLRS");
}

TEST_F(FormLifecycleTest, LoadDoesNotRecurseIntoItself) {
  // Asking for a window during its own load must return the window being loaded. If Use started
  // another load here, the handler would call itself until the stack ran out.
  on_load["X"] = [this](Form& self) {
    EXPECT_EQ(&forms.Use("X"), &self);
    EXPECT_EQ(self.state(), Form::State::kLoading);
  };
  forms.Load("X");
  EXPECT_EQ(log, (std::vector<std::string>{"load X"}));
  EXPECT_EQ(forms.Find("X")->state(), Form::State::kLoaded);
}

TEST_F(FormLifecycleTest, CancelledUnloadKeepsTheWindow) {
  on_unload["X"] = [](Form&, bool& cancel) { cancel = true; };
  forms.Load("X");
  EXPECT_FALSE(forms.Unload("X"));
  ASSERT_TRUE(forms.IsLoaded("X"));
  // The state has to return to kLoaded after a refusal, so the window can be used and unloaded
  // again later.
  EXPECT_EQ(forms.Find("X")->state(), Form::State::kLoaded);
}

TEST_F(FormLifecycleTest, WindowThatUnloadsItselfWhileLoadingIsNotLoaded) {
  on_load["X"] = [this](Form&) { forms.Unload("X"); };
  // The unload completes inside the load handler, so when that handler returns there is no window
  // left and Load must report false.
  EXPECT_FALSE(forms.Load("X"));
  EXPECT_FALSE(forms.IsLoaded("X"));
  EXPECT_EQ(log, (std::vector<std::string>{"load X", "unload X", "unloaded X"}));
}

TEST_F(FormLifecycleTest, UnloadAskedWhileAHandlerPumpsWaitsForTheHandler) {
  Form& x = forms.Use("X");
  auto* button = new CommandButton(x, "Command1");
  bool loaded_after_pump = false;
  button->OnClick = [&] {
    log.push_back("click begins");
    // Queued, so the request runs from the event loop inside PumpEvents and not as a direct call
    // from the click handler. That difference decides the outcome: the next test calls Unload
    // directly from its handler, and there it takes effect at once.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
          log.push_back("unload asked");
          // True here means the request was accepted; the window is still loaded until the click
          // handler ends.
          EXPECT_TRUE(forms.Unload("X"));
        },
        Qt::QueuedConnection);
    forms.PumpEvents();
    loaded_after_pump = forms.IsLoaded("X");
    log.push_back("click ends");
  };
  // A QPointer turns null when Qt deletes the object, so it can still be checked after x no longer
  // refers to a live window.
  QPointer<Form> alive(&x);
  button->Click();
  EXPECT_TRUE(loaded_after_pump);
  EXPECT_FALSE(forms.IsLoaded("X"));
  const std::vector<std::string> want = {"load X",     "click begins", "unload asked",
                                         "click ends", "unload X",     "unloaded X"};
  EXPECT_EQ(log, want);
  // The window goes once Qt is back from the event that ran the handler.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST_F(FormLifecycleTest, UnloadFromItsOwnHandlerRunsAtOnceAndStopsItsHandlers) {
  Form& x = forms.Use("X");
  auto* button = new CommandButton(x, "Command1");
  auto* box = new TextBox(x, "Text1");
  int changes = 0;
  // Counts changes so the test can show that the SetText made after the unload raises none.
  box->OnChange = [&] { ++changes; };
  button->OnClick = [&] {
    log.push_back("exit clicked");
    forms.Unload("X");
    log.push_back("after unload");
    // The call goes through a pointer to a control of the unloaded window, so the widgets have to
    // stay allocated until the handler has returned, even though the registry has already let the
    // window go.
    box->SetText("late");  // the window is gone: its handlers stay quiet
  };
  button->Click();
  EXPECT_EQ(log, (std::vector<std::string>{"load X", "exit clicked", "unload X", "unloaded X", "after unload"}));
  EXPECT_EQ(changes, 0);
}

TEST_F(FormLifecycleTest, CloseBoxUnloadsTheLegacyWay) {
  Form& x = forms.Use("X");
  x.Show();
  QPointer<Form> alive(&x);
  // Goes through Qt's own close handling, yet must end in the same unload handler as forms.Unload.
  // The window leaves the registry at once, while the object itself goes only with the deferred
  // delete below.
  x.close();
  EXPECT_FALSE(forms.IsLoaded("X"));
  EXPECT_EQ(log.back(), "unloaded X");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST_F(FormLifecycleTest, HandlerFailureIsCaughtAndKeptForTheCaller) {
  Form& x = forms.Use("X");
  auto* button = new CommandButton(x, "Command1");
  button->OnClick = [] { throw vb::LegacyError(vb::kOverflow, "Overflow"); };
  button->Click();
  // Taking the failure here also empties the store, so the rethrow in TearDown finds nothing and
  // the test passes.
  EXPECT_THROW(forms.RethrowHandlerFailure(), vb::LegacyError);
  EXPECT_NO_THROW(forms.RethrowHandlerFailure());  // taken once
}

// ---- one window's properties ----

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::QtTestApp();
    forms.Register("w", [](Forms& f, const std::string& n) { return std::make_unique<Form>(f, n); });
  }
  // The first call loads the window; later calls in the same test return that same one.
  Form& W() { return forms.Use("w"); }

  ScriptedOperator op;
  Forms forms{op, 0};
};

TEST_F(FormTest, GeometryInTwipsRoundTripsThroughPixels) {
  struct Case {
    int left, top, width, height;  // twips asked
    int want_left, want_top, want_width, want_height;
  };
  // A pixel is 15 twips. 1000 / 15 = 66.7 goes to 67 pixels, read back as 1005, and 22 / 15 = 1.5
  // rounded down from 1.47 gives 1 pixel, or 15. The height of 7 would round to 0 pixels but comes
  // back as 15, so a size does not fall below one pixel.
  const Case cases[] = {
      {1500, 3000, 4800, 3600, 1500, 3000, 4800, 3600},  // whole pixels stay
      {1000, 22, 1007, 7, 1005, 15, 1005, 15},           // others go to the nearest pixel
      {0, 0, 15, 15, 0, 0, 15, 15},
      {-1500, 150, 9000, 6750, -1500, 150, 9000, 6750},
  };
  Form& w = W();
  for (const auto& c : cases) {
    w.Move(c.left, c.top, c.width, c.height);
    EXPECT_EQ(w.Left(), c.want_left);
    EXPECT_EQ(w.Top(), c.want_top);
    EXPECT_EQ(w.Width(), c.want_width);
    EXPECT_EQ(w.Height(), c.want_height);
    // What was read back is kept exactly when given again.
    w.Move(w.Left(), w.Top(), w.Width(), w.Height());
    EXPECT_EQ(w.Width(), c.want_width);
  }
  // Setting one edge keeps the rest: the width is still the 9000 from the last case.
  w.SetLeft(300);
  EXPECT_EQ(w.Left(), 300);
  EXPECT_EQ(w.Width(), 9000);
}

TEST_F(FormTest, ScaleSizeIsTheDrawingAreaBelowTheMenus) {
  Form& w = W();
  w.SetClientSize(4800, 3600);
  EXPECT_EQ(w.ScaleWidth(), 4800);
  EXPECT_EQ(w.ScaleHeight(), 3600);
  // Only the unit changes: 4800 / 15 = 320 and 3600 / 15 = 240.
  w.SetScaleMode(ScaleMode::kPixels);
  EXPECT_EQ(w.ScaleWidth(), 320);
  EXPECT_EQ(w.ScaleHeight(), 240);

  Menu& file = w.AddMenu("mnuFile", "&File");
  // The drawing area starts right below the menu bar, so its y is the height of the bar in pixels.
  // Adding the bar leaves the window's size alone and takes that height from the drawing area.
  const int bar = w.client()->y();
  EXPECT_GT(bar, 0);
  EXPECT_EQ(w.ScaleHeight(), 240 - bar);
  w.SetClientSize(4800, 3600);  // the designed drawing area, menus or not
  EXPECT_EQ(w.ScaleHeight(), 240);
  file.SetVisible(false);  // no visible menu: no menu bar
  EXPECT_EQ(w.client()->y(), 0);

  auto* label = new Label(w, "Label1");
  label->Move(10, 20, 100, 30);  // pixels now
  EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 30));
  // The label does not move; its position is only reported in another unit, 10 * 15 = 150 and 100
  // * 15 = 1500.
  w.SetScaleMode(ScaleMode::kTwips);
  EXPECT_EQ(label->Left(), 150);
  EXPECT_EQ(label->Width(), 1500);
}

TEST_F(FormTest, WindowStateAndCaption) {
  Form& w = W();
  w.SetCaption(" Color-Selections & Main Setting File");
  EXPECT_EQ(w.windowTitle().toStdString(), " Color-Selections & Main Setting File");
  for (WindowState s : {WindowState::kMinimized, WindowState::kMaximized, WindowState::kNormal}) {
    // Changing the state of a hidden window must not show it, which the Visible check after the
    // loop confirms.
    w.SetWindowState(s);
    EXPECT_EQ(w.GetWindowState(), s);
  }
  EXPECT_FALSE(w.Visible());
  w.Show();
  EXPECT_TRUE(w.Visible());
  w.Hide();
  EXPECT_FALSE(w.Visible());
}

TEST_F(FormTest, ControlArrayKeepsLegacyIndexesWithGaps) {
  Form& w = W();
  ControlArray<Label> Label8{"Label8"};
  // Created out of order on purpose: Indexes must come back ascending, and the bounds come from
  // the smallest and largest index, not from the count, so five labels give an upper bound of 100.
  for (int i : {100, 1, 50, 5, 10}) Label8.Create(w, i).SetCaption(std::to_string(i));
  EXPECT_EQ(Label8.Count(), 5);
  EXPECT_EQ(Label8.LBound(), 1);
  EXPECT_EQ(Label8.UBound(), 100);
  EXPECT_EQ(Label8.Indexes(), (std::vector<int>{1, 5, 10, 50, 100}));
  EXPECT_EQ(Label8(50).Caption(), "50");
  EXPECT_EQ(Label8[5].Index(), 5);
  EXPECT_EQ(Label8(10).Name(), "Label8");
  // One index below the range, two in gaps inside it and one above it. Exists and Find answer
  // quietly for these, while the call operator throws.
  for (int missing : {0, 2, 99, 101}) {
    EXPECT_FALSE(Label8.Exists(missing));
    EXPECT_EQ(Label8.Find(missing), nullptr);
    try {
      Label8(missing);
      ADD_FAILURE() << "index " << missing;
    } catch (const vb::LegacyError& e) {
      EXPECT_EQ(e.code(), 340);
    }
  }
}

TEST_F(FormTest, CaptionsAreKeptVerbatimAndShownWithAccessKeys) {
  struct Case {
    const char* caption;
    const char* shown;
  };
  // A double ampersand shows as one, and a single one disappears because it only marks the access
  // key. Text that looks like markup has to stay as it is.
  const Case cases[] = {
      {"Use Rat11  && Rat12 for Diameter Calibration", "Use Rat11  & Rat12 for Diameter Calibration"},
      {"Show-&Labels", "Show-Labels"},
      {"<b>plain</b>", "<b>plain</b>"},
      {"", ""},
  };
  Form& w = W();
  auto* label = new Label(w, "Label1");
  auto* button = new CommandButton(w, "Command1");
  for (const auto& c : cases) {
    label->SetCaption(c.caption);
    EXPECT_EQ(label->Caption(), c.caption);
    EXPECT_EQ(label->text().toStdString(), c.shown);
    button->SetCaption(c.caption);
    EXPECT_EQ(button->Caption(), c.caption);  // Qt shows "&" as an access key
  }
  // With access keys off, an ampersand is an ordinary character and is no longer removed.
  label->SetUseMnemonic(false);
  label->SetCaption("A & B");
  EXPECT_EQ(label->text().toStdString(), "A & B");
}

TEST_F(FormTest, MenuChecksChangeOnlyFromCode) {
  Form& w = W();
  Menu& view = w.AddMenu("mnuView", "&View");
  Menu& old_graph = view.AddItem("oldg", "&Old-Graph");
  Menu& sep = view.AddItem("sep1", "-");
  int clicks = 0;
  old_graph.OnClick = [&] { ++clicks; };
  EXPECT_TRUE(sep.action()->isSeparator());
  EXPECT_EQ(w.FindMenu("oldg"), &old_graph);

  old_graph.action()->trigger();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(old_graph.Checked());
  old_graph.SetChecked(true);
  // Qt flips the mark of a checkable action when it is triggered, so the menu must restore it: the
  // operator's choice raises OnClick, and the mark stays what code last set.
  old_graph.action()->trigger();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(old_graph.Checked());
  EXPECT_TRUE(old_graph.action()->isChecked());
  old_graph.SetEnabled(false);
  EXPECT_FALSE(old_graph.Enabled());
}

TEST_F(FormTest, CodeChangesRaiseClickAndChangeAsTheLegacyControlsDid) {
  Form& w = W();
  std::vector<std::string> seen;
  auto* check = new CheckBox(w, "Check1");
  check->OnClick = [&] { seen.push_back("check " + std::to_string(check->Value())); };
  check->SetValue(1);
  check->SetValue(1);  // no change, no Click
  check->SetValue(0);
  check->click();      // operator's click
  auto* list = new ListBox(w, "List1");
  list->AddItem("Window");
  list->AddItem("Printer");
  list->AddItem("File", 1);
  // Inserting "File" at 1 moved "Printer" to 2, so the data and the later selection both belong to
  // "Printer".
  list->SetItemData(2, 77);
  list->OnClick = [&] { seen.push_back("list " + list->Text()); };
  list->SetListIndex(2);
  auto* combo = new ComboBox(w, "Combo1", -1, 2);
  combo->AddItem("Round");
  EXPECT_EQ(combo->ListIndex(), -1);  // adding chooses nothing
  combo->AddItem("Pear");
  combo->OnClick = [&] { seen.push_back("combo " + combo->Text()); };
  // The text matches an item regardless of case, so it selects that item and raises Click, and
  // Text then gives the item's own spelling, "Pear".
  combo->SetText("pear");
  auto* scroll = new ScrollBar(w, "VScroll1", -1, Qt::Vertical);
  scroll->SetRange(100, 0);  // runs the other way
  // Attached after SetRange, so only the change to 40 can be recorded. Min still reports 100, the
  // end given first, although it is the larger number.
  scroll->OnChange = [&] { seen.push_back("scroll " + std::to_string(scroll->Value())); };
  scroll->SetValue(40);
  EXPECT_EQ(list->ItemData(2), 77);
  EXPECT_EQ(list->List(1), "File");
  EXPECT_EQ(scroll->Min(), 100);
  const std::vector<std::string> want = {"check 1", "check 0", "check 1", "list Printer", "combo Pear", "scroll 40"};
  EXPECT_EQ(seen, want);
}

}  // namespace
}  // namespace dorva::ui
