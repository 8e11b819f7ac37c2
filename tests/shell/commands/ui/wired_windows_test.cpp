// The windows the dispatchers bring with them in a started workstation:
// the tool bar's results list over the fitting core's, the fitting
// window's view and the known-parameter dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "fitting/window/ui/frm_shape_fitter.h"
#include "planning/ui/dianm.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/ui/main1.h"
#include "shell/ui/main14.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {
namespace {

struct Wired {
  Station st;
  std::unique_ptr<WorkstationCommands> commands;
  Wired() {
    st.Make();
    commands = std::make_unique<WorkstationCommands>(*st.ws, st.dir.path / "user-settings");
    EXPECT_TRUE(st.Start());
  }
  ~Wired() {
    if (st.ws->forms().IsLoaded("main1")) st.Exit();
  }
  ui::Forms& forms() { return st.ws->forms(); }
  fitting::FittingCore& core() { return commands->fitting(); }
  Main14& toolbar() { return forms().Use<Main14>("main14"); }
  static void Press(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
};

// The lines a list box shows, with their item data.
std::vector<fitting::ResultsLine> Shown(const ui::ListBox& list) {
  std::vector<fitting::ResultsLine> lines;
  for (int i = 0; i < list.ListCount(); ++i) lines.push_back({list.List(i), list.ItemData(i)});
  return lines;
}

void ExpectSame(const std::vector<fitting::ResultsLine>& shown, const fitting::ResultsListModel& model) {
  ASSERT_EQ(shown.size(), model.Lines().size());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].Text, model.Lines()[i].Text) << i;
    EXPECT_EQ(shown[i].ItemData, model.Lines()[i].ItemData) << i;
  }
}

TEST(shell_ToolBarResults, ListShowsTheCoresResultsAndHandsEventsToTheStore) {
  Wired w;
  ASSERT_TRUE(w.st.failures.empty()) << w.st.failures.front();
  ASSERT_TRUE(w.core().CurrentShape());
  Main14& bar = w.toolbar();
  fitting::ResultsListModel& model = w.core().Results().lstresults();
  for (float yield : {0.25f, 0.5f}) {
    float y = yield;
    w.core().AddResult(y);
  }
  ASSERT_EQ(model.ListCount(), 2);
  ExpectSame(Shown(*bar.lstresults), model);
  EXPECT_FALSE(bar.lstresults->List(0).empty());

  // A click selects the store's line and enables Restore and Delete.
  bar.lstresults->SetListIndex(1);
  EXPECT_EQ(model.ListIndex(), 1);
  EXPECT_TRUE(w.core().cmdRstCfgEnabled);
  EXPECT_TRUE(w.core().cmdDelResultEnabled);

  // Delete goes to the store; both lists follow it.
  const std::string kept = model.Lines()[0].Text;
  Wired::Press(bar.lstresults, Qt::Key_Delete);
  ASSERT_EQ(model.ListCount(), 1);
  EXPECT_EQ(model.Lines()[0].Text, kept);
  ExpectSame(Shown(*bar.lstresults), model);
  auto* fitter = dynamic_cast<fitting::frmShapeFitter*>(w.forms().Find("frmShapeFitter"));
  ASSERT_NE(fitter, nullptr);
  ExpectSame(Shown(*fitter->lstResults), model);
  EXPECT_TRUE(w.st.failures.empty()) << w.st.failures.front();
}

TEST(shell_ToolBarResults, ToolBarLoadedLaterAndCoreGoneFirst) {
  Wired w;
  float y = 0.5f;
  w.core().AddResult(y);
  // A tool bar loaded after the result shows it at once.
  w.forms().Unload("main14");
  ExpectSame(Shown(*w.toolbar().lstresults), w.core().Results().lstresults());
  // The dispatchers may go before the workstation: the tool bar lets go of the list.
  w.commands.reset();
  EXPECT_FALSE(w.forms().IsLoaded("frmShapeFitter"));
  w.st.Exit();
  w.forms().UnloadAll();
  EXPECT_TRUE(w.st.failures.empty()) << w.st.failures.front();
}

TEST(shell_WiredWindows, StartUpShowsTheFittingWindowAndTheDialogIsThere) {
  Wired w;
  ASSERT_TRUE(w.st.failures.empty()) << w.st.failures.front();
  auto* fitter = dynamic_cast<fitting::frmShapeFitter*>(w.forms().Find("frmShapeFitter"));
  ASSERT_NE(fitter, nullptr);
  EXPECT_EQ(fitter->state(), ui::Form::State::kLoaded);
  EXPECT_TRUE(w.core().Loaded());
  EXPECT_TRUE(w.commands->fitting().Visible());
  EXPECT_EQ(&fitter->core(), &w.core());

  ASSERT_TRUE(w.forms().IsRegistered("dianm"));
  ASSERT_TRUE(w.forms().Load("dianm"));
  EXPECT_NE(dynamic_cast<Dianm*>(w.forms().Find("dianm")), nullptr);
  w.forms().Unload("dianm");
}

}  // namespace
}  // namespace dorva::shell::test
