// Real key events on the main window's picture, offscreen: which chords
// reach which dispatcher with what, and what reaches them while a long
// command lets events run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "shell/commands/dispatch_fixture.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::dispatch_test {
namespace {

// Every call that reaches the dispatchers, then the dispatcher itself.
class EntryLog : public CommandDispatcher {
 public:
  explicit EntryLog(CommandDispatcher& next) : next_(next) {}
  void CharKeyCommand(int c) override {
    entries.push_back("Char " + std::to_string(c));
    next_.CharKeyCommand(c);
  }
  void HotKeyCommand(int k, int shift) override {
    entries.push_back("Hot " + std::to_string(k) + " " + std::to_string(shift));
    next_.HotKeyCommand(k, shift);
  }
  std::vector<std::string> entries;

 private:
  CommandDispatcher& next_;
};

// The fakes' services with the nesting of the workstation's own event runs.
class NestedServices : public FakeServices {
 public:
  explicit NestedServices(ui::Forms& forms) : forms_(forms) {}
  int EventDepth() const override { return forms_.nesting(); }
  void PumpEvents() override {
    FakeServices::PumpEvents();
    forms_.PumpEvents();
  }

 private:
  ui::Forms& forms_;
};

struct Keys {
  test::Station st;
  std::unique_ptr<NestedServices> io;
  std::unique_ptr<FakeFitting> fit;
  std::unique_ptr<KeyDispatcher> d;
  std::unique_ptr<EntryLog> log;

  Keys() {
    EXPECT_TRUE(st.Start());
    io = std::make_unique<NestedServices>(st.ws->forms());
    fit = std::make_unique<FakeFitting>(*io);
    d = std::make_unique<KeyDispatcher>(st.s(), *io, *io, *fit);
    log = std::make_unique<EntryLog>(*d);
    kept = st.ctx().seams.dispatcher;
    st.ctx().seams.dispatcher = log.get();
  }
  ~Keys() {
    st.ws->forms().Unload("main1");
    st.ctx().seams.dispatcher = kept;
  }
  CommandDispatcher* kept = nullptr;
  QWidget* picture() { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")).Piicture1; }
  void Send(QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text, bool repeat = false) {
    QKeyEvent e(type, key, mods, text, repeat);
    QApplication::sendEvent(picture(), &e);
  }
  void Click(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    Send(QEvent::KeyPress, key, mods, text);
    Send(QEvent::KeyRelease, key, mods, text);
  }
  // Queued, for an event run to deliver.
  void Post(int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
    QApplication::postEvent(picture(), new QKeyEvent(QEvent::KeyPress, key, mods, text));
    QApplication::postEvent(picture(), new QKeyEvent(QEvent::KeyRelease, key, mods, text));
  }
};

TEST(dispatch_KeyEvents, ChordsReachTheirDispatcher) {
  Keys k;
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    std::vector<std::string> entries;
  } cases[] = {
      {"s", Qt::Key_S, Qt::NoModifier, "s", {"Char 115", "Hot 83 0"}},
      {"Shift+S", Qt::Key_S, Qt::ShiftModifier, "S", {"Char 83", "Hot 83 1"}},
      {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, "", {"Hot 49 2"}},
      {"F3", Qt::Key_F3, Qt::NoModifier, "", {"Hot 114 0"}},
      {"Ctrl+F3", Qt::Key_F3, Qt::ControlModifier, "", {"Hot 114 2"}},
      // Ctrl+[ types no Esc: only its key code goes, to the tick line.
      {"Ctrl+[", Qt::Key_BracketLeft, Qt::ControlModifier, "\x1b", {"Hot 219 2"}},
      // Ctrl+letter types its control code, which only refreshes.
      {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, "\x02", {"Char 2", "Hot 66 2"}},
      // The keypad's 1 with Ctrl is no Ctrl+1 of the digit row.
      {"Ctrl+keypad 1", Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier, "", {"Hot 97 2"}},
      {"Up", Qt::Key_Up, Qt::NoModifier, "", {"Hot 38 0"}},
      {"Left", Qt::Key_Left, Qt::NoModifier, "", {"Hot 37 0"}},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", {"Char 27", "Hot 27 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    k.log->entries.clear();
    k.io->calls.clear();
    k.Click(c.key, c.mods, QString::fromLatin1(c.text));
    EXPECT_EQ(k.log->entries, c.entries);
  }
  // What the chords ran: s measured, Ctrl+F3 applied standard row 2, F3
  // chose the pear, the arrow stepped the keypad.
  k.io->calls.clear();
  k.Click(Qt::Key_F3, Qt::NoModifier);
  EXPECT_EQ(k.st.s().plan.ShapeType[0], 3);
  EXPECT_TRUE(k.io->Has("BuildPlanMesh 3"));
  k.io->calls.clear();
  k.Click(Qt::Key_F3, Qt::ControlModifier);
  EXPECT_TRUE(k.io->Has("ApplyStandard 2"));
  EXPECT_EQ(k.st.s().plan.ShapeType[0], 3);
  k.io->calls.clear();
  k.Click(Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_FALSE(k.io->Has("CaptureImageSeries"));
  k.st.s().shell.EditMode = 2;
  const double bottom = k.st.s().plan.BottomAngle[0];
  k.Click(Qt::Key_Up, Qt::NoModifier);
  EXPECT_NEAR(k.st.s().plan.BottomAngle[0], bottom + k.st.s().shell.EditFineStep, 1e-9);
}

TEST(dispatch_KeyEvents, AutoRepeatRepeatsPressesOnly) {
  Keys k;
  k.Send(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+");
  for (int i = 0; i < 3; ++i) {
    k.Send(QEvent::KeyRelease, Qt::Key_Plus, Qt::NoModifier, "+", true);
    k.Send(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+", true);
  }
  k.Send(QEvent::KeyRelease, Qt::Key_Plus, Qt::NoModifier, "+");
  EXPECT_EQ(k.log->entries, (std::vector<std::string>{"Char 43", "Char 43", "Char 43", "Char 43", "Hot 187 0"}));
  EXPECT_EQ(k.st.s().shell.StepLevel, 5);
}

TEST(dispatch_KeyEvents, DuringTheRunOnlyTheStopKeysGetThrough) {
  Keys k;
  int captures = 0;
  k.io->on["CaptureImageSeries"] = [&] {
    ++captures;
    // Typed while the turn lets events run: another capture, a measurement,
    // a plain key, then Esc.
    k.Post(Qt::Key_1, Qt::ControlModifier);
    k.Post(Qt::Key_S, Qt::ControlModifier);
    k.Post(Qt::Key_8, Qt::NoModifier, "8");
    k.Post(Qt::Key_Escape, Qt::NoModifier, "\x1b");
    k.io->PumpEvents();
  };
  k.st.s().shell.EditMode = 2;
  const double bottom = k.st.s().plan.BottomAngle[0];
  k.Click(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(captures, 1);
  EXPECT_FALSE(k.io->Has("ScanSilhouette"));
  EXPECT_EQ(k.st.s().plan.BottomAngle[0], bottom);
  // Esc cancelled the fit and stopped the run: no fit after the model.
  EXPECT_EQ(k.io->Count("fit.cmdCancelFit_Click"), 1);
  EXPECT_EQ(k.st.s().shell.AbortRequest, -1);
  EXPECT_FALSE(k.io->Has("fit.findgolai"));
  EXPECT_FALSE(k.io->status_visible);
  EXPECT_EQ(k.st.s().shell.LongRunDepth, 0);
  // All the typed keys reached the dispatchers; only Esc ran.
  int typed = 0;
  for (const std::string& e : k.log->entries) typed += e == "Hot 49 2" ? 1 : 0;
  EXPECT_EQ(typed, 2);
  // Once the run is over the same keys run again.
  k.io->calls.clear();
  k.st.s().shell.AbortRequest = 0;
  k.Click(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(k.io->Has("ScanSilhouette"));
}

}  // namespace
}  // namespace dorva::shell::dispatch_test
