// The window's split and its piece entries on the least host: what the
// main window's split1 entries, the tool bar's labels and the window show
// through two splits, the selections, "&Undo", "&Original", a seventh piece
// and the failures.
#include <gtest/gtest.h>

#include <cmath>

#include "../rough/split_roughs.h"
#include "platform/runtime/vb_text.h"
#include "window_fixture.h"

namespace dorva::fitting {
namespace {

using wintest::Window;

constexpr int32_t kGreen = 0x00FF00, kRed = 0x0000FF;

// Entries 0..7: 'c' enabled and checked, 'e' enabled, '-' disabled (and
// unchecked; 'x' a disabled entry left checked).
std::string Entries(const Window& w) {
  std::string out;
  for (const auto& e : w.s.fitting.Shown.SplitEntries)
    out += e.Enabled ? (e.Checked ? 'c' : 'e') : (e.Checked ? 'x' : '-');
  return out;
}

// The line on the main picture through (x1, y1) and (x2, y2), picture
// units from the axis with y up.
void Mark(Window& w, int x1, int y1, int x2, int y2) {
  const CalibrationValues& c = w.s.shell.calibration;
  w.s.planning.MarkLine = {c.SideAxisX + x1, c.SideAxisY - y1, c.SideAxisX + x2, c.SideAxisY - y2};
}
void MarkAcross(Window& w, int x) { Mark(w, x, -150, x, 150); }

// The weight as the window shows it.
float Shown(const RoughRef& r) { return static_cast<float>(vb::Val(vb::Format(r->Weight(), "##0.###"))); }
std::string Caption(const std::string& head, const RoughRef& r) { return head + vb::CStr(Shown(r)) + " Crt"; }

struct SplitWindow : ::testing::Test {
  Window w;
  FittingCore& f = w.Loaded();
  RoughRef rough = splittest::CylinderRough(5);
  void SetUp() override { w.UseRough(rough); }
  const FitWindowShownValues& shown() const { return w.s.fitting.Shown; }
  std::string StatusText() { return f.StatusBar1["STATUS"].Text; }
  // The cut's centre, as the split takes it, lies in this rough.
  bool HoldsTheCut(const RoughRef& r) {
    const clsPoint c{static_cast<float>(f.CurrentShape()->ShiftX()), static_cast<float>(f.CurrentShape()->ShiftY()),
                     static_cast<float>(f.CurrentShape()->ShiftZ())};
    for (const PlaneRef& p : r->Planes()) {
      if (std::abs(p->Y() - c.Y) <= 2.5f && p->IsInside(static_cast<int16_t>(c.X), static_cast<int16_t>(c.z)))
        return true;
    }
    return false;
  }
};

TEST_F(SplitWindow, TwoSplitsSelectionsUndoAndOriginal) {
  EXPECT_EQ(Entries(w), "--------");
  EXPECT_EQ(f.OriginalRough, rough);
  const std::string bytes = rough->FileBytes();

  // First split: pieces 1 and 2, both selected, piece 1 current.
  MarkAcross(w, 60);
  const size_t refreshes = w.host->hot_keys.size();
  ASSERT_TRUE(f.split());
  EXPECT_EQ(Entries(w), "cc----ee");
  const RoughRef one = f.SplitPiece[1], two = f.SplitPiece[2];
  ASSERT_TRUE(one && two);
  EXPECT_EQ(f.CurrentRough(), one);
  EXPECT_EQ(f.UndoRough, rough);
  EXPECT_TRUE(HoldsTheCut(one));
  EXPECT_FALSE(HoldsTheCut(two));
  EXPECT_NEAR(one->Weight() + two->Weight(), rough->Weight(), 1e-3 * rough->Weight());
  EXPECT_EQ(rough->FileBytes(), bytes);
  EXPECT_EQ(shown().SplitEntries[0].Caption, Caption("Split&1= ", one));
  EXPECT_EQ(shown().SplitEntries[1].Caption, Caption("Split&2= ", two));
  EXPECT_EQ(shown().SplitEntries[6].Caption, Caption("&Undo   = ", rough));
  EXPECT_EQ(shown().ToolbarLabel1[0], vb::Format(Shown(one), "0.000") + "C");
  EXPECT_EQ(shown().ToolbarLabel1[1], vb::Format(Shown(two), "0.000") + "C");
  const std::array<bool, 8> visible{true, true, false, false, false, false, true, true};
  EXPECT_EQ(shown().ToolbarLabel1Visible, visible);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(shown().ToolbarLabel1Back[static_cast<size_t>(i)], i < 2 ? kGreen : kRed) << i;
  EXPECT_GT(w.host->hot_keys.size(), refreshes);
  EXPECT_EQ(w.host->hot_keys.back(), std::make_pair(1, 0));
  EXPECT_FALSE(w.s.fitting.CutLine.IsRing);
  EXPECT_EQ(w.s.fitting.CutLine.Count, 2 * static_cast<int32_t>(rough->Planes().size()));

  // Second split, horizontal, of piece 1: a third piece.
  Mark(w, -200, 20, 200, 20);
  ASSERT_TRUE(f.split());
  EXPECT_EQ(Entries(w), "ccc---ee");
  EXPECT_EQ(f.UndoRough, one);
  EXPECT_EQ(f.SplitPiece[2], two);
  const RoughRef three = f.SplitPiece[3];
  EXPECT_EQ(f.CurrentRough(), f.SplitPiece[1]);
  EXPECT_TRUE(HoldsTheCut(f.SplitPiece[1]));
  EXPECT_TRUE(w.s.fitting.CutLine.IsRing);

  // Selecting a checked piece only unchecks it.
  const RoughRef current = f.CurrentRough();
  f.SelectSplitPiece(2);
  EXPECT_EQ(Entries(w), "cce---ee");
  EXPECT_EQ(f.CurrentRough(), current);
  EXPECT_EQ(shown().ToolbarLabel1Back[2], kRed);
  // Selecting it again makes it current.
  f.SelectSplitPiece(2);
  EXPECT_EQ(Entries(w), "ccc---ee");
  EXPECT_EQ(f.CurrentRough(), three);
  EXPECT_EQ(shown().SplitEntries[2].Caption, Caption("Split&3= ", three));

  // "&Undo": the latest piece goes, piece 1 is the rough before the split.
  w.s.fitting.Shown.CutLineVisible = true;
  f.SelectSplitPiece(6);
  EXPECT_EQ(Entries(w), "cc-----e");
  EXPECT_FALSE(f.SplitPiece[3]);
  EXPECT_EQ(f.SplitPiece[1], one);
  EXPECT_EQ(f.CurrentRough(), one);
  EXPECT_FALSE(shown().CutLineVisible);
  EXPECT_EQ(shown().MarkingCaption, "Show &Marking");
  EXPECT_EQ(shown().SplitEntries[0].Caption, Caption("Split&0= ", one));
  EXPECT_FALSE(shown().ToolbarLabel1Visible[2]);
  EXPECT_FALSE(shown().ToolbarLabel1Visible[6]);

  // "&Original": every piece goes, the captions rest.
  f.SelectSplitPiece(7);
  EXPECT_EQ(Entries(w), "-------e");
  for (const RoughRef& piece : f.SplitPiece) EXPECT_FALSE(piece);
  EXPECT_EQ(f.CurrentRough(), rough);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(shown().SplitEntries[static_cast<size_t>(i)].Caption, "Split&" + std::to_string(i + 1));
  EXPECT_EQ(w.s.records.RoughWeight, Shown(rough));
  EXPECT_GE(w.host->toolbar_refreshes, 5);
  EXPECT_GE(w.host->redraws3d, 5);
}

TEST_F(SplitWindow, ASeventhPieceIsNotKeptAndTheStatusSaysSo) {
  const int lines[] = {140, 120, 100, 80, 60, 40};
  for (int k = 0; k < 6; ++k) {
    MarkAcross(w, lines[k]);
    ASSERT_TRUE(f.split()) << k;
    EXPECT_TRUE(HoldsTheCut(f.SplitPiece[1]));
  }
  EXPECT_EQ(Entries(w), "ccccccee");
  EXPECT_NE(StatusText().find("not kept"), std::string::npos) << StatusText();
  // Pieces 2..6 are the first five cut off; the last split's is gone.
  double total = 0;
  for (int i = 1; i <= 6; ++i) total += f.SplitPiece[static_cast<size_t>(i)]->Weight();
  EXPECT_LT(total, 0.99 * rough->Weight());
  EXPECT_EQ(f.CurrentRough(), f.SplitPiece[1]);
}

TEST_F(SplitWindow, AFailedSplitChangesNothingButTheUndoCaption) {
  MarkAcross(w, 60);
  ASSERT_TRUE(f.split());
  const CutLinePoints line = w.s.fitting.CutLine;
  const std::string entries = Entries(w);
  const RoughRef current = f.CurrentRough();
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    const char* why;
  };
  const Case cases[] = {
      {"beside the rough", 300, -150, 300, 150, "one side"},
      {"no line", 0, 0, 0, 0, "mark the line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mark(w, c.x1, c.y1, c.x2, c.y2);
    const Status done = f.split();
    ASSERT_FALSE(done);
    EXPECT_NE(done.error().message.find(c.why), std::string::npos) << done.error().message;
    EXPECT_EQ(StatusText(), done.error().message);
    EXPECT_EQ(Entries(w), entries);
    EXPECT_EQ(f.CurrentRough(), current);
    EXPECT_EQ(f.SplitPiece[1], current);
    EXPECT_EQ(f.UndoRough, current);
    // The last good cut line stays for marking.
    EXPECT_EQ(w.s.fitting.CutLine.Count, line.Count);
    EXPECT_EQ(w.s.fitting.CutLine.X, line.X);
    EXPECT_EQ(w.s.fitting.CutLine.Z, line.Z);
  }
  EXPECT_EQ(shown().SplitEntries[6].Caption, Caption("&Undo   = ", current));
}

TEST(SplitWindowWithoutARough, NothingChangesAndTheStatusSaysSo) {
  Window w;
  FittingCore& f = w.Loaded();
  MarkAcross(w, 0);
  const Status done = f.split();
  ASSERT_FALSE(done);
  EXPECT_EQ(f.StatusBar1["STATUS"].Text, done.error().message);
  EXPECT_EQ(Entries(w), "--------");
  EXPECT_FALSE(f.UndoRough);
  EXPECT_FALSE(f.SplitPiece[1]);
  EXPECT_EQ(w.s.fitting.CutLine.Count, 0);
}

TEST_F(SplitWindow, ANewRoughEndsThePiecesAndOriginalFollowsIt) {
  MarkAcross(w, 60);
  ASSERT_TRUE(f.split());
  const RoughRef next = splittest::ConeRough(5);
  w.UseRough(next);
  EXPECT_EQ(Entries(w), "--------");
  EXPECT_EQ(f.OriginalRough, next);
  EXPECT_EQ(shown().SplitEntries[7].Caption, Caption("&Original= ", next));
}

TEST_F(SplitWindow, TheSplitBarStandsThroughTheViewCentre) {
  f.StartSplitMode();
  EXPECT_TRUE(f.SplitMode);
  EXPECT_TRUE(f.fraSplit);
  EXPECT_FALSE(f.fraSettings);
  EXPECT_FALSE(f.ViewControlsEnabled);
  EXPECT_TRUE(f.linSplit && f.shpSplitGrabR && f.shpSplitGrabC);
  EXPECT_EQ(f.scrViewRotX.Value, 0);
  EXPECT_EQ(f.ViewTransform()->RotationX(), 0);
  EXPECT_NEAR(f.SplitBar.x1, f.SplitBar.x2, 0.01);  // upright
  EXPECT_FLOAT_EQ(f.SplitBar.squareY - f.SplitBar.roundY, w.s.shell.calibration.CaptureHeight / 3);
  // "OK" splits along the marked line and leaves the split mode.
  MarkAcross(w, 60);
  f.cmdSplitOK_Click();
  EXPECT_FALSE(f.SplitMode);
  EXPECT_TRUE(f.ViewControlsEnabled);
  EXPECT_EQ(Entries(w), "cc----ee");
}

}  // namespace
}  // namespace dorva::fitting
