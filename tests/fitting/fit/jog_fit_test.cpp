// Jog fits, the quick and tilted fits, the height-stepping fit, the initial
// position, and what every search does with bad input or a second start.
#include <gtest/gtest.h>

#include "fit_test_support.h"

namespace dorva::fitting {
namespace {

using namespace fittest;

struct Bench {
  SharedState s = StartedState();
  RecordingHost host{s};
  OracleFitter f{s, host};
  Bench() {
    f.SetRough(SquareStack(100, -100, 5, 100));
    f.SetShape(host.shape);
    PlacePlan(s, 1.0f, 0, 0, 0);
    host.ShapeRef();
  }
};

// Tests made by one size search from size 1 with the same oracle.
size_t SizeSearchTests(const std::function<bool(const clsPreDefObject&)>& oracle) {
  Bench b;
  b.f.oracle = oracle;
  b.f.FindBestSize();
  return b.f.tests.size();
}

TEST(FitterJog, PhasesTryTheirOffsetsInOrderAndRestartAfterEveryMove) {
  // The shape may be 0.01 larger at ShiftZ 3 only.
  auto oracle = [](const clsPreDefObject& m) {
    const bool atStart = m.ShiftX() == 0 && m.ShiftY() == 0;
    const float limit = m.ShiftZ() == 3 ? 1.0105f : m.ShiftZ() == 0 ? 1.0005f : 0.5f;
    return atStart && m.Enlargement() <= limit;
  };
  struct Case {
    bool quick;
    std::vector<int> shiftZ;  // ShiftZ of the first trials, in order
    size_t trials;            // trials between the two size searches
  };
  const Case cases[] = {
      // 0, +1, +2, +3 fits; at the new base again from 0: 3, 4 ... 8, 2, 1, 0, -1.
      {true, {0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 2, 1, 0, -1}, 14 + 10 + 10},
      {false, {0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 2, 1, 0, -1}, 14 + 10 + 10 + 10 + 10 + 1},  // a round turns once
  };
  const size_t first = SizeSearchTests(oracle);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quick ? "quick" : "tilted");
    Bench b;
    b.f.oracle = oracle;
    b.s.shell.QuickFitMode = c.quick;
    // The first of the run's jog fits is the one looked at.
    b.f.JogToFitLayer();
    ASSERT_GT(b.f.tests.size(), first + c.trials);
    for (size_t i = 0; i < c.shiftZ.size(); ++i) {
      EXPECT_EQ(b.f.tests[first + i].at.ShiftZ, c.shiftZ[i]) << "trial " << i;
    }
    // ShiftX then ShiftY try 0, +1 ... +5, -1 ... -4 around the new base.
    const std::vector<int> tenOffsets = {0, 1, 2, 3, 4, 5, -1, -2, -3, -4};
    for (size_t i = 0; i < 10; ++i) {
      EXPECT_EQ(b.f.tests[first + 14 + i].at.ShiftX, tenOffsets[i]);
      EXPECT_EQ(b.f.tests[first + 24 + i].at.ShiftY, tenOffsets[i]);
      EXPECT_EQ(b.f.tests[first + 24 + i].at.ShiftZ, 3);
    }
    if (!c.quick) {
      // The tilted run turned the shape by +5 before its first jog fit.
      for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(b.f.tests[first + 34 + i].at.RotationZ, 5 + tenOffsets[i]);
        EXPECT_EQ(b.f.tests[first + 44 + i].at.RotationX, 5 + tenOffsets[i]);
      }
      EXPECT_EQ(b.f.tests[first + 54].at.RotationY, 0);
    }
    // Every trial asks for the best size so far plus 0.01.
    EXPECT_NEAR(b.f.tests[first].size, 1.01f, 1e-5);
    EXPECT_NEAR(b.f.tests[first + 4].size, 1.02f, 1e-5);
    // The run ends at ShiftZ 3, 0.01 larger, and the plan followed it.
    EXPECT_EQ(b.host.shape->ShiftZ(), 3);
    EXPECT_NEAR(b.host.shape->Enlargement(), 1.01f, 1e-4);
    EXPECT_EQ(b.host.Count("Finished"), 1);
  }
}

TEST(FitterJog, QuickFitsKeepTheRotationsAndTiltedFitsTurn) {
  // A little more room when the shape is turned to RotationZ 7.
  auto oracle = [](const clsPreDefObject& m) { return m.Enlargement() <= (m.RotationZ() == 7 ? 1.2005f : 1.0005f); };
  for (const bool quick : {true, false}) {
    SCOPED_TRACE(quick ? "quick" : "tilted");
    Bench b;
    b.f.oracle = oracle;
    b.s.plan.RotationX[0] = 20;
    b.s.plan.RotationY[0] = 30;
    b.s.plan.RotationZ[0] = 2;
    b.host.ShapeRef();
    b.s.shell.QuickFitMode = quick;
    b.f.JogToFitLayer();
    const clsPreDefObject& m = *b.host.shape;
    if (quick) {
      EXPECT_EQ(ShapePlacement::Of(m).RotationX, 20);
      EXPECT_EQ(m.RotationY(), 30);
      EXPECT_EQ(m.RotationZ(), 2);
      EXPECT_NEAR(m.Enlargement(), 1.0f, 1e-4);
      EXPECT_EQ(b.host.progressMax, 700);
    } else {
      EXPECT_EQ(m.RotationZ(), 7);
      EXPECT_NEAR(m.Enlargement(), 1.2f, 1e-3);
      EXPECT_EQ(b.host.progressMax, 7000);
    }
    // The plan holds the run's result, the size box's relation included.
    EXPECT_DOUBLE_EQ(b.s.plan.RotationZ[0], m.RotationZ());
    EXPECT_NEAR(b.s.plan.Diameter[0], 100 * m.Enlargement() + 3, 1e-3);
    EXPECT_TRUE(b.s.shell.FitFinished);
  }
}

TEST(FitterJog, HeightStepsAccumulateAndANoFitRunKeepsTheStartAtSizeOneTenth) {
  Bench b;
  b.f.oracle = [](const clsPreDefObject&) { return false; };
  PlacePlan(b.s, 1.0f, 4, 30, -2);
  b.host.ShapeRef();
  const ShapePlacement start = ShapePlacement::Of(*b.host.shape);
  std::vector<int> heights;
  b.host.onPump = [&] { heights.push_back(b.host.shape->ShiftY()); };
  b.f.Jog1ToFitLayer();
  ASSERT_EQ(heights.size(), 41u);
  // Before the 21st jog fit (step 0) the 20 steps -20 ... -1 add up to -210.
  EXPECT_EQ(heights[20], 30 - 210);
  EXPECT_EQ(heights[40], 30 - 210 + 190);
  EXPECT_EQ(ShapePlacement::Of(*b.host.shape), start);
  EXPECT_FLOAT_EQ(b.host.shape->Enlargement(), 0.1f);
  EXPECT_EQ(b.host.Count("Finished"), 1);
}

TEST(FitterJog, ProgressPastTheBarsMaxIsClamped) {
  Bench b;
  // Every step along ShiftZ buys 0.01: the quick fit climbs far past 700 trials.
  b.f.oracle = [](const clsPreDefObject& m) {
    return m.Enlargement() <= std::min(5.0f, 1.0005f + 0.01f * std::abs(m.ShiftZ()));
  };
  b.s.shell.QuickFitMode = true;
  b.f.JogToFitLayer();
  EXPECT_GT(b.f.ProgressCount(), 700);
  EXPECT_EQ(b.host.maxProgressShown, 700);
}

TEST(FitterJog, CancelEndsTheRunAtTheNextCheckWithItsBest) {
  Bench b;
  b.f.oracle = [](const clsPreDefObject& m) { return m.Enlargement() <= 1.5005f; };
  b.s.shell.QuickFitMode = false;
  int pumps = 0;
  b.host.onPump = [&] {
    if (++pumps == 3) b.f.Cancel();
  };
  b.f.JogToFitLayer();
  // Two pumps before the first jog fit, one before the second: cancelled there.
  EXPECT_EQ(pumps, 3);
  EXPECT_EQ(b.host.Count("Finished"), 1);
  EXPECT_NEAR(b.host.shape->Enlargement(), 1.5f, 1e-4);
  EXPECT_TRUE(b.f.CancelRequested());
}

TEST(FitterJog, TheBoundedVariantStaysWithinEditStepOfTheRecordedPlacement) {
  Bench b;
  b.s.shell.EditStep = 2;
  b.s.shell.QuickFitMode = true;
  b.f.oracle = [](const clsPreDefObject& m) { return m.Enlargement() <= 1.0005f + 0.01f * std::abs(m.ShiftX()); };
  b.f.orgsx = 0;
  b.f.JogFitBounded();
  for (const auto& t : b.f.tests) EXPECT_LE(std::abs(t.at.ShiftX), 2);
  // One pass without restarts: +1 fits, +2 from there would leave the range.
  EXPECT_EQ(b.host.shape->ShiftX(), 1);
  EXPECT_EQ(b.host.progressMax, 5000);
  EXPECT_EQ(b.host.Count("Finished"), 0);
}

// Planes every 5 from 100 to -100; the widest (half-width 60) at `widest`,
// the others 40 wide.
RoughRef WidestAt(int32_t widest) {
  return StackOf(100, -100, 5, [=](int32_t y) {
    const double w = y == widest ? 60 : 40;
    return std::vector<P2>{{w, w}, {-w, w}, {-w, -w}, {w, -w}};
  });
}

TEST(FitterInitialPosition, WidestPlaneGivesHeightTurnAndPlaneScroll) {
  struct Case {
    int32_t widest;
    int16_t rotationX;
    int32_t plane;
  };
  const Case cases[] = {{-40, 0, 29}, {40, 180, 13}, {0, 180, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.widest);
    Bench b;
    b.f.SetRough(WidestAt(c.widest));
    b.f.oracle = [](const clsPreDefObject& m) { return m.Enlargement() <= 1.0005f; };
    const PlanRecord before = b.s.plan;
    b.f.SetInitialPosition();
    EXPECT_EQ(b.host.planeScroll, c.plane);
    EXPECT_EQ(b.host.shape->RotationX(), c.rotationX);
    EXPECT_EQ(b.s.plan.RotationX[0], c.rotationX);
    EXPECT_TRUE(b.s.shell.QuickFitMode);
    EXPECT_EQ(b.host.Count("Finished"), 1);
    // The flat proportions were only borrowed.
    EXPECT_EQ(b.s.plan.BottomAngle[0], before.BottomAngle[0]);
    EXPECT_EQ(b.s.plan.TopAngle[0], before.TopAngle[0]);
    EXPECT_EQ(b.s.plan.Girdle[0], before.Girdle[0]);
    EXPECT_EQ(b.s.plan.CrownHeight[0], before.CrownHeight[0]);
    EXPECT_EQ(b.host.shape->BottomAngle(), static_cast<float>(before.BottomAngle[0]));
  }
}

TEST(FitterInitialPosition, EveryGridPositionRunsAllAngleStagesUnlessTheCutIsRound) {
  struct Case {
    double aspect;
    int32_t trials;
  };
  // 441 positions; 6 + 6 + 5 angles each for a cut that is not round.
  const Case cases[] = {{1.0, 441}, {1.2, 441 * 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aspect);
    Bench b;
    b.s.plan.AspectRatio[0] = c.aspect;
    b.f.oracle = [](const clsPreDefObject&) { return false; };
    b.f.SetInitialPosition();
    EXPECT_EQ(b.f.AngleTrials(), c.trials);
  }
}

TEST(FitterInitialPosition, PlacesTheGirdleOnTheWidestOutlineAtItsLargestSize) {
  // A square of half-width 60 centred at (20, -10), pixels x 20-60 .. 20+59:
  // the round's girdle (radius 50 at size 1) fits at 1.1 for centres 15 .. 24
  // and not at 1.2; of equal trials the later one wins, and the grid tries
  // 0 .. +10 before -1 .. -10, so the centre ends at -5 from the centroid.
  SharedState s = StartedState();
  RecordingHost host(s);
  clsFitter f(s, host);
  auto rough = StackOf(100, -100, 5, [](int32_t y) {
    const double w = y == -20 ? 60 : 58;
    return std::vector<P2>{{20 + w, -10 + w}, {20 - w, -10 + w}, {20 - w, -10 - w}, {20 + w, -10 - w}};
  });
  f.SetRough(rough);
  f.SetShape(host.shape);
  PlacePlan(s, 0.5f, 0, 0, 0);
  host.ShapeRef();
  // Seen when it is written into the plan, before the closing quick fit.
  ShapePlacement placed;
  float size = 0;
  host.onShowShapeSize = [&] {
    if (host.Count("ShowShapeSize") == 1) {
      placed = ShapePlacement::Of(*host.shape);
      size = host.shape->Enlargement();
    }
  };
  f.SetInitialPosition();
  EXPECT_EQ(placed.ShiftX, 15);
  EXPECT_EQ(placed.ShiftZ, -15);
  EXPECT_EQ(placed.ShiftY, -20);
  EXPECT_EQ(placed.RotationZ, 0);
  EXPECT_NEAR(size, 1.1f, 1e-4);
  EXPECT_EQ(host.Count("Finished"), 1);
}

TEST(FitterInitialPosition, ShortRoughStartsAtPlaneOneAndNoUsablePlaneUnlocksTheFits) {
  {
    Bench b;
    // Four planes: the range is planes 1 to 3, and plane 1 is widest.
    b.f.SetRough(StackOf(15, 0, 5, [](int32_t y) {
      const double w = y == 15 ? 60 : 40;
      return std::vector<P2>{{w, w}, {-w, w}, {-w, -w}, {w, -w}};
    }));
    b.f.SetInitialPosition();
    EXPECT_EQ(b.host.planeScroll, 1);
  }
  {
    Bench b;
    // Outlines of no area inside the range, one usable plane outside it.
    b.f.SetRough(StackOf(100, -100, 5, [](int32_t y) {
      if (y == 100) return std::vector<P2>{{40, 40}, {-40, 40}, {-40, -40}, {40, -40}};
      return std::vector<P2>{{-40, 0}, {0, 0}, {40, 0}};
    }));
    b.s.shell.FitFinished = true;
    const PlanRecord before = b.s.plan;
    b.f.SetInitialPosition();
    EXPECT_TRUE(b.s.shell.FitFinished);
    EXPECT_EQ(b.host.Count("Finished"), 0);
    EXPECT_EQ(b.host.noFits, 1);
    EXPECT_EQ(b.s.plan.BottomAngle[0], before.BottomAngle[0]);
    EXPECT_EQ(b.s.plan.CrownHeight[0], before.CrownHeight[0]);
    EXPECT_EQ(b.s.plan.Diameter[0], before.Diameter[0]);
  }
}

TEST(FitterGuard, BadInputGivesNoFitAndLeavesThePlan) {
  struct Input {
    const char* name;
    std::function<void(clsFitter&, RecordingHost&, SharedState&)> set;
  };
  const Input inputs[] = {
      {"no rough", [](clsFitter& f, RecordingHost& h, SharedState&) { f.SetShape(h.shape); }},
      {"no shape", [](clsFitter& f, RecordingHost&, SharedState&) { f.SetRough(SquareStack(20, -20, 5, 30)); }},
      {"no planes",
       [](clsFitter& f, RecordingHost& h, SharedState&) {
         f.SetRough(std::make_shared<clsObject>());
         f.SetShape(h.shape);
       }},
      {"planes under three points",
       [](clsFitter& f, RecordingHost& h, SharedState&) {
         f.SetRough(StackOf(20, -20, 5, [](int32_t) { return std::vector<P2>{{0, 0}, {5, 5}}; }));
         f.SetShape(h.shape);
       }},
      {"plane height 0",
       [](clsFitter& f, RecordingHost& h, SharedState&) {
         auto r = SquareStack(20, -20, 5, 30);
         r->PlaneHeight = 0;
         f.SetRough(r);
         f.SetShape(h.shape);
       }},
      {"a shape with no points",
       [](clsFitter& f, RecordingHost& h, SharedState& s) {
         f.SetRough(SquareStack(20, -20, 5, 30));
         s.plan.ShapeType[0] = 21;
         h.ShapeRef();
         f.SetShape(h.shape);
       }},
  };
  const std::pair<const char*, std::function<void(clsFitter&)>> searches[] = {
      {"SetInitialPosition", [](clsFitter& f) { f.SetInitialPosition(); }},
      {"JogToFitLayer", [](clsFitter& f) { f.JogToFitLayer(); }},
      {"Jog1ToFitLayer", [](clsFitter& f) { f.Jog1ToFitLayer(); }},
      {"jogg3", [](clsFitter& f) { f.jogg3(); }},
      {"jogg", [](clsFitter& f) { f.jogg(); }},
      {"jogg1", [](clsFitter& f) { f.jogg1(); }},
      {"jogg11", [](clsFitter& f) { f.jogg11(); }},
      {"golai", [](clsFitter& f) { f.golai(); }},
      {"Start", [](clsFitter& f) { f.Start(); }},
  };
  for (const Input& in : inputs) {
    for (const auto& [name, run] : searches) {
      SCOPED_TRACE(std::string(in.name) + " / " + name);
      SharedState s = StartedState();
      PlacePlan(s, 1.0f, 3, 4, 5);
      RecordingHost host(s);
      clsFitter f(s, host);
      in.set(f, host, s);
      const PlanRecord before = s.plan;
      EXPECT_NO_THROW(run(f));
      EXPECT_EQ(host.noFits, 1);
      EXPECT_EQ(host.Count("Finished"), 0);
      EXPECT_EQ(s.plan.Diameter[0], before.Diameter[0]);
      EXPECT_EQ(s.plan.SideY[0], before.SideY[0]);
      EXPECT_EQ(s.plan.BottomAngle[0], before.BottomAngle[0]);
    }
  }
}

TEST(FitterGuard, ASearchStartedFromTheEventPumpOfAnotherReturnsAtOnce) {
  Bench b;
  b.f.oracle = [](const clsPreDefObject& m) { return m.Enlargement() <= 1.2005f; };
  b.s.shell.QuickFitMode = true;
  int nested = 0;
  b.host.onPump = [&] {
    if (nested++ > 0) return;
    const size_t tests = b.f.tests.size();
    const float best = b.f.BestSize();
    const std::function<void()> others[] = {[&] { b.f.JogToFitLayer(); }, [&] { b.f.Jog1ToFitLayer(); },
                                            [&] { b.f.SetInitialPosition(); }, [&] { b.f.jogg3(); },
                                            [&] { b.f.jogg(); }, [&] { b.f.jogg1(); }, [&] { b.f.golai(); },
                                            [&] { b.f.Start(); }, [&] { b.f.JogFitBounded(); }};
    for (const auto& other : others) other();
    EXPECT_EQ(b.f.FindBestSize(), best);
    EXPECT_EQ(b.f.tests.size(), tests);
    EXPECT_EQ(b.host.Count("Finished"), 0);
    EXPECT_EQ(b.host.noFits, 0);
  };
  b.f.JogToFitLayer();
  EXPECT_GT(nested, 1);
  EXPECT_EQ(b.host.Count("Finished"), 1);
  EXPECT_FALSE(b.f.Busy());
  // Cancel still reaches the running search from the pump.
  b.host.onPump = [&] { b.f.Cancel(); };
  b.f.tests.clear();
  b.f.JogToFitLayer();
  EXPECT_TRUE(b.f.tests.empty());
  EXPECT_EQ(b.host.Count("Finished"), 2);
}

TEST(FitterGuard, StartWithoutInitialPositionOnlyRaisesFinished) {
  Bench b;
  const ShapePlacement at = ShapePlacement::Of(*b.host.shape);
  b.f.Start();
  EXPECT_EQ(b.host.Count("Finished"), 1);
  EXPECT_TRUE(b.f.tests.empty());
  EXPECT_EQ(ShapePlacement::Of(*b.host.shape), at);
  EXPECT_EQ(b.host.progressMax, 3000);
}

}  // namespace
}  // namespace dorva::fitting
