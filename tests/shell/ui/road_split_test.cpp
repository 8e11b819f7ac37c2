// The road on from Ctrl+1: the operator marks a line through the fitted
// rough and chooses "Spli&t", looks at the pieces, then "&Undo" and
// "&Original", on a fresh station with the simulated bench.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "fitting/window/fitting_core.h"
#include "shell/commands/ui/workstation_commands.h"
#include "shell/ui/main1.h"
#include "shell/ui/main14.h"
#include "shell/ui/station_fixture.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace dorva::shell::test {
namespace {

void Click(Main1& m, const std::string& item, int index = -1) {
  ui::Menu* menu = m.Item(item, index);
  ASSERT_NE(menu, nullptr) << item << index;
  menu->Click();
}

// The fitted cut's centre, as the split takes it, lies in the piece.
bool HoldsTheCut(const fitting::FittingCore& f, const fitting::clsObject& piece) {
  const fitting::clsPreDefObject& cut = *f.CurrentShape();
  for (const fitting::PlaneRef& p : piece.Planes()) {
    if (std::abs(p->Y() - cut.ShiftY()) * 2 <= piece.PlaneHeight && p->IsInside(cut.ShiftX(), cut.ShiftZ()))
      return true;
  }
  return false;
}

TEST(road_split_offscreen, CtrlOneThenSplitUndoAndOriginal) {
  Station st;
  st.Make();
  WorkstationCommands commands(*st.ws, st.dir.path / "user-settings");
  ASSERT_TRUE(st.Start());
  Main1& m = dynamic_cast<Main1&>(*st.ws->forms().Find("main1"));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier);
  QApplication::sendEvent(m.Piicture1, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::ControlModifier);
  QApplication::sendEvent(m.Piicture1, &release);
  fitting::FittingCore& f = commands.fitting();
  const fitting::RoughRef rough = f.CurrentRough();
  ASSERT_TRUE(rough);
  ASSERT_TRUE(f.CurrentShape());
  const std::string bytes = rough->FileBytes();
  const float weight = rough->Weight();

  // An upright line through the stone, a third of the way out from the axis.
  int32_t widest = 0;
  for (const fitting::PlaneRef& p : rough->Planes())
    for (int i = 0; i < p->Count(); ++i) widest = std::max(widest, static_cast<int32_t>(p->PointsArrX(i)));
  SharedState& s = st.s();
  const CalibrationValues& c = s.shell.calibration;
  s.planning.MarkLine = {c.SideAxisX + widest / 3.0, c.SideAxisY - 400, c.SideAxisX + widest / 3.0, c.SideAxisY + 400};
  Click(m, "split");
  EXPECT_TRUE(st.failures.empty()) << st.failures.front();
  ASSERT_TRUE(f.SplitPiece[1] && f.SplitPiece[2]) << f.StatusBar1["STATUS"].Text;
  EXPECT_NEAR(f.SplitPiece[1]->Weight() + f.SplitPiece[2]->Weight(), weight, 1e-3 * weight);
  EXPECT_TRUE(HoldsTheCut(f, *f.SplitPiece[1]));
  EXPECT_FALSE(HoldsTheCut(f, *f.SplitPiece[2]));
  EXPECT_EQ(f.CurrentRough(), f.SplitPiece[1]);
  EXPECT_TRUE(st.windows().MenuEnabled("split1", 1));
  EXPECT_TRUE(st.windows().LabelVisible("main14", "Label1", 1));
  EXPECT_EQ(st.windows().MenuCaption("showmark"), "Hide &Marking");
  EXPECT_GT(s.fitting.CutLine.Count, 0);
  EXPECT_FALSE(s.fitting.CutLine.IsRing);
  QApplication::processEvents();
  EXPECT_TRUE(dorva::test::Screenshot(m, "main1-after-split"));
  EXPECT_TRUE(dorva::test::Screenshot(dynamic_cast<Main14&>(*st.ws->forms().Find("main14")), "main14-after-split"));
  // The line is in the scene and in "abc4.txt", a point a line, for the marking.
  EXPECT_TRUE(s.viewer3d.Meshes[3].Visible);
  const std::string abc4 = dorva::test::ReadText(st.folder / "abc4.txt");
  EXPECT_EQ(std::count(abc4.begin(), abc4.end(), '\n'), s.fitting.CutLine.Count);
  // With the rough's outlines beside it.
  Click(m, "show3d");
  EXPECT_TRUE(s.viewer3d.Meshes[4].Visible);
  QApplication::processEvents();
  EXPECT_TRUE(dorva::test::Screenshot(m, "main1-split-cut-line"));
  Click(m, "show3d");

  Click(m, "split1", 6);  // "&Undo"
  EXPECT_EQ(f.CurrentRough()->FileBytes(), bytes);
  EXPECT_FALSE(st.windows().MenuEnabled("split1", 1));
  EXPECT_EQ(st.windows().MenuCaption("showmark"), "Show &Marking");

  Click(m, "split1", 7);  // "&Original"
  EXPECT_EQ(f.CurrentRough(), rough);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(st.windows().MenuCaption("split1", i), "Split&" + std::to_string(i + 1));
    EXPECT_FALSE(st.windows().MenuEnabled("split1", i));
  }
  EXPECT_TRUE(st.failures.empty());
}

}  // namespace
}  // namespace dorva::shell::test
