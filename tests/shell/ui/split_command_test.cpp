// The main window's "Spli&t" command and the split-and-export items on a
// running station, with the fitting window, the viewer and the machine
// recording into one trace.
#include <gtest/gtest.h>

#include "machine/machine_room.h"
#include "platform/operator/scripted_operator.h"
#include "shell/menus/menu_actions.h"
#include "shell/startup/shell_core.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"
#include "viewer3d/scene_viewer.h"

namespace dorva::shell::test {
namespace {

using Trace = std::vector<std::string>;

class TraceFitting : public fitting::LeastFitting {
 public:
  explicit TraceFitting(Trace& t) : t_(t) {}
  Status split() override {
    t_.push_back("split");
    return splits ? Success() : Status(Fail("Not split: the line leaves the whole rough on one side."));
  }
  void Draw3D() override { t_.push_back("Draw3D"); }
  void SelectSplitPiece(int piece) override { t_.push_back("SelectSplitPiece " + std::to_string(piece)); }
  bool splits = true;

 private:
  Trace& t_;
};

class NoViewerHost : public viewer3d::ViewerHost {
 public:
  void MakeActivePair() override {}
  void ApplyDisplayScheme() override {}
  void ReadEntryFields() override {}
  void FocusMainWindow() override {}
};

// What the trace viewer's scene asks for, made before the viewer.
struct TraceViewerParts {
  ScriptedOperator op;
  NoViewerHost host;
};

// The station's scene, with the cut line's store and the redraw traced.
class TraceViewer : private TraceViewerParts, public viewer3d::SceneViewer {
 public:
  TraceViewer(SharedState& s, const PathLayer& paths, Trace& t) : SceneViewer(s, op, host, paths), t_(t) {}
  Status StoreCutLine() override {
    t_.push_back("StoreCutLine");
    return writes ? Success() : Status(Fail("abc4.txt could not be written."));
  }
  void RedrawPlans3D() override { t_.push_back("RedrawPlans3D"); }
  void SetMeshVisible(int mesh, bool visible) override {
    SceneViewer::SetMeshVisible(mesh, visible);
    t_.push_back("mesh " + std::to_string(mesh) + (visible ? " on" : " off"));
  }
  bool writes = true;  // whether "abc4.txt" is written

 private:
  Trace& t_;
};

class TraceMachine : public machine::MachineRoom {
 public:
  TraceMachine(Workstation& ws, Trace& t)
      : MachineRoom(ws.machine().marking(), ws.machine().bruting(), ws.core()), t_(t) {}
  bool PrepareMarkingPath() override {
    t_.push_back("PrepareMarkingPath");
    return prepared;
  }
  void RunLaserMarking() override { t_.push_back("RunLaserMarking"); }
  bool prepared = true;  // the path chain's answer

 private:
  Trace& t_;
};

struct SplitStation : ::testing::Test {
  Station st;
  Trace trace;
  std::unique_ptr<TraceFitting> fitting;
  std::unique_ptr<TraceViewer> viewer;
  std::unique_ptr<TraceMachine> machine;
  void SetUp() override {
    ASSERT_TRUE(st.Start());
    fitting = std::make_unique<TraceFitting>(trace);
    viewer = std::make_unique<TraceViewer>(st.s(), st.ws->paths(), trace);
    machine = std::make_unique<TraceMachine>(*st.ws, trace);
    ShellSeams& seams = st.ctx().seams;
    kept = seams;
    seams.fitting = fitting.get();
    seams.viewer = viewer.get();
    seams.machine = machine.get();
  }
  void TearDown() override {
    ShellSeams& seams = st.ctx().seams;
    seams.fitting = kept.fitting;
    seams.viewer = kept.viewer;
    seams.machine = kept.machine;
  }
  void Click(const std::string& item) {
    ui::Menu* menu = dynamic_cast<Main1&>(*st.ws->forms().Find("main1")).Item(item, -1);
    ASSERT_NE(menu, nullptr) << item;
    menu->Click();
  }
  ShellSeams kept;
};

TEST_F(SplitStation, TheSplitHandsTheCutLineOnOnlyWhenItSplit) {
  struct Case {
    const char* name;
    bool splits;
    bool writes;
    const char* show3d;
    Trace want;  // the refresh's repaint redraws Plan-1's mesh, then the command redraws
    const char* marking;
    bool ok;
  };
  const Case cases[] = {
      {"3D shown",
       true,
       true,
       "Hide &3D",
       {"split", "StoreCutLine", "mesh 3 off", "Draw3D", "mesh 3 on", "RedrawPlans3D", "RedrawPlans3D"},
       "Hide &Marking",
       true},
      {"3D hidden",
       true,
       true,
       "Show &3D",
       {"split", "StoreCutLine", "mesh 3 off", "mesh 3 on", "RedrawPlans3D", "RedrawPlans3D"},
       "Hide &Marking",
       true},
      // The line still shows; only the marking must not follow it.
      {"abc4.txt not written",
       true,
       false,
       "Show &3D",
       {"split", "StoreCutLine", "mesh 3 off", "mesh 3 on", "RedrawPlans3D", "RedrawPlans3D"},
       "Hide &Marking",
       false},
      {"not split", false, true, "Hide &3D", {"split", "RedrawPlans3D", "RedrawPlans3D"}, "Show &Marking", false},
  };
  ShellWindows& w = st.windows();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    fitting->splits = c.splits;
    viewer->writes = c.writes;
    w.SetMenuCaption("show3d", -1, c.show3d);
    w.SetMenuCaption("showmark", -1, "Show &Marking");
    // The piece labels follow the entries as the window left them.
    for (int i = 0; i < 8; ++i) w.SetMenuEnabled("split1", i, i % 3 == 0);
    st.ws->refresh_dispatcher()->clear();
    EXPECT_EQ(menus::SplitCommand(st.ctx()), c.ok);
    EXPECT_EQ(trace, c.want);
    EXPECT_EQ(w.MenuCaption("showmark"), c.marking);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.LabelVisible("main14", "Label1", i), i % 3 == 0) << i;
    ASSERT_FALSE(st.ws->refresh_dispatcher()->calls().empty());
    EXPECT_EQ(st.ws->refresh_dispatcher()->calls().back(), (RefreshOnlyDispatcher::Call{true, 1, 0}));
  }
}

TEST_F(SplitStation, SplitAndExportStopsBeforeTheMarkingWhenNothingSplit) {
  struct Case {
    const char* item;
    bool splits;
    bool writes;
    Trace tail;  // after the split command's own steps
    bool prepared = true;
  };
  const Case cases[] = {
      {"splitt2", true, true, {"PrepareMarkingPath", "RunLaserMarking"}},
      {"splitt", true, true, {"PrepareMarkingPath"}},
      {"splitt2", false, true, {}},
      {"splitt", false, true, {}},
      // A path that was not made is not marked: the one there may be an older stone's.
      {"splitt2", true, true, {"RedrawPlans3D", "PrepareMarkingPath"}, false},
      // Split, but its line is not in "abc4.txt": the path would be the last split's.
      {"splitt2", true, false, {}},
      {"splitt", true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + (c.splits ? " split" : " not split") + (c.prepared ? "" : ", no path") +
                 (c.writes ? "" : ", not written"));
    trace.clear();
    fitting->splits = c.splits;
    machine->prepared = c.prepared;
    viewer->writes = c.writes;
    Click(c.item);
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], "SelectSplitPiece 7");
    EXPECT_EQ(trace[1], "split");
    const Trace tail(trace.end() - static_cast<std::ptrdiff_t>(std::min(trace.size(), c.tail.size())), trace.end());
    EXPECT_EQ(tail, c.tail);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "PrepareMarkingPath"), c.splits && c.writes ? 1 : 0);
  }
}

}  // namespace
}  // namespace dorva::shell::test
