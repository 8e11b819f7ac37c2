// The one-key fit sequences against a scripted oracle and scripted weights:
// what each run is, what is kept, what the plan ends with, and cancelling.
#include <gtest/gtest.h>

#include "fit_test_support.h"

namespace dorva::fitting {
namespace {

using namespace fittest;

// Quick runs fit up to size 1.0, tilted runs up to 1.2: the plan's Diameter
// tells which run it holds (103 or 123).
struct Sequence {
  SharedState s = StartedState();
  RecordingHost host{s};
  OracleFitter f{s, host};
  Sequence() {
    f.SetRough(SquareStack(100, -100, 5, 100));
    f.SetShape(host.shape);
    f.oracle = [this](const clsPreDefObject& m) { return m.Enlargement() <= (s.shell.QuickFitMode ? 1.0005f : 1.2005f); };
    PlacePlan(s, 0.8f, 2, 3, 4);
    host.ShapeRef();
    for (int row = 0; row < 12; ++row) SetRow(row, 40 + row * 0.5, 34, 2, 15);
  }
  void SetRow(int row, double bottom, double top, double girdle, float crown) {
    AutoPlanRows& t = s.planning.AutoPlanTable;
    const auto r = static_cast<size_t>(row);
    t.BottomAngle[r] = bottom;
    t.TopAngle[r] = top;
    t.Girdle[r] = girdle;
    t.CrownHeight[r] = crown;
  }
};

TEST(FitterSequence, ARunIsKeptOnlyWhenItBeatsTheKeptWeightByMoreThanHalfAThousandth) {
  struct Case {
    double first, second;
    double diameter;  // 0: the plan as it was
    const char* why;
  };
  const Case cases[] = {
      {0.3, 0.3005, 103, "exactly 0.0005 more is not kept"},
      {0.3, 0.30051, 123, "0.00051 more is kept"},
      {0.00051, 0, 103, "the first run beats nothing by 0.00051"},
      {0.0005, 0.0004, 0, "no run kept: the plan keeps what it held"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Sequence q;
    q.host.ScriptWeights({c.first, c.second});
    const PlanRecord before = q.s.plan;
    double sideY1 = 0;
    q.host.onFinished = [&] {
      if (q.host.runs.size() == 1) sideY1 = q.s.plan.SideY[0];
    };
    q.f.jogg3();
    ASSERT_EQ(q.host.runs.size(), 2u);
    EXPECT_TRUE(q.host.runs[0].quick);
    EXPECT_FALSE(q.host.runs[1].quick);
    if (c.diameter == 0) {
      EXPECT_EQ(q.s.plan.Diameter[0], before.Diameter[0]);
      EXPECT_EQ(q.s.plan.SideX[0], before.SideX[0]);
      EXPECT_EQ(q.s.plan.SideY[0], before.SideY[0]);
      EXPECT_EQ(q.s.plan.TopY[0], before.TopY[0]);
      EXPECT_EQ(q.s.plan.RotationX[0], before.RotationX[0]);
      EXPECT_EQ(q.host.noFits, 1);
    } else {
      // Sizes grown in hundredths carry the single's rounding.
      EXPECT_NEAR(q.s.plan.Diameter[0], c.diameter, 0.06);
      if (c.diameter == 103) {
        EXPECT_NEAR(q.s.plan.SideY[0], sideY1, 1e-3);
      }
      EXPECT_EQ(q.host.noFits, 0);
    }
    // The shape follows the written-back plan and the view is refreshed last.
    EXPECT_EQ(q.host.log[q.host.log.size() - (c.diameter == 0 ? 2 : 1)], "Refresh");
    EXPECT_NEAR(q.host.shape->Enlargement(), (q.s.plan.Diameter[0] - 3) / 100, 1e-4);
  }
}

TEST(FitterSequence, StraightBestFitWithTheSBoxMakesTwoHeightSteppingRuns) {
  Sequence q;
  q.s.shell.settings.StraightFit = 1;
  q.host.ScriptWeights({0.2, 0.3});
  q.f.jogg3();
  ASSERT_EQ(q.host.runs.size(), 2u);
  EXPECT_TRUE(q.host.runs[0].quick);
  EXPECT_TRUE(q.host.runs[1].quick);
  EXPECT_EQ(q.host.progressMax, 7000);  // the height-stepping fit's bar
}

TEST(FitterSequence, The360DegreeFitTiltsThenTurnsThenMakesTwoFinalRuns) {
  Sequence q;
  std::initializer_list<double> w = {0.01, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9,
                                     1.0,  1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8};
  q.host.ScriptWeights(w);
  q.f.jogg();
  // The initial position's run, eight tilt and eight turn runs, two final runs.
  ASSERT_EQ(q.host.runs.size(), 19u);
  for (size_t i = 1; i <= 16; ++i) EXPECT_EQ(q.host.runs[i].quick, i % 2 == 1) << i;
  EXPECT_TRUE(q.host.runs[17].quick);
  EXPECT_FALSE(q.host.runs[18].quick);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(q.host.runs[static_cast<size_t>(1 + 2 * i)].rotationX, i * 45) << i;
    EXPECT_EQ(q.host.runs[static_cast<size_t>(9 + 2 * i)].rotationZ, i * 45) << i;
  }
  // The last run was the best and stays.
  EXPECT_NEAR(q.s.plan.Diameter[0], 123, 0.06);
  EXPECT_EQ(q.host.log.back(), "Refresh");
}

TEST(FitterSequence, AFinalRunBelowTheKeptWeightIsDropped) {
  Sequence q;
  // Tilt and turn runs: the 8th (tilted) is best; the final runs are worse.
  std::vector<double> w(19, 0.1);
  w[8] = 0.9;
  q.host.ScriptWeights({});
  q.host.weights.assign(w.begin(), w.end());
  RunRecord best;
  q.host.onFinished = [&] {
    if (q.host.runs.size() == 9) best = q.host.runs.back();
  };
  q.f.jogg();
  ASSERT_EQ(q.host.runs.size(), 19u);
  EXPECT_NEAR(q.s.plan.Diameter[0], 100 * best.enlargement + 3, 1e-3);
  EXPECT_EQ(q.s.plan.RotationX[0], best.rotationX);
}

TEST(FitterSequence, PresetRowsTakePartOnlyAboveTheirFloors) {
  Sequence q;
  for (int row = 0; row < 12; ++row) q.SetRow(row, 0, 0, 0, 0);
  q.SetRow(0, 40, 34, 2, 15);
  q.SetRow(1, 30, 34, 2, 15);         // pavilion angle not above 30
  q.SetRow(2, 40, 15, 2, 15);         // crown angle not above 15
  q.SetRow(3, 40, 34, 1, 15);         // girdle not above 1
  q.SetRow(4, 40, 34, 2, 5);          // crown height not above 5
  q.SetRow(5, 30.01, 15.01, 1.01, 5.01f);
  q.s.shell.PresetFitRequested = true;
  q.s.shell.settings.StraightFit = 1;
  q.host.ScriptWeights({0.2, 0.3, 0.1, 0.1});
  q.f.jogg11();
  // Two trials, the final run and the closing Finished.
  ASSERT_EQ(q.host.runs.size(), 4u);
  EXPECT_DOUBLE_EQ(q.host.runs[0].bottom, 40);
  EXPECT_NEAR(q.host.runs[1].bottom, 30.01, 1e-6);
  EXPECT_NEAR(q.host.runs[1].crown, 5.01, 1e-6);
  // Row 5 was kept; the final run was worse, so the plan has row 5 again.
  EXPECT_NEAR(q.s.plan.BottomAngle[0], 30.01, 1e-6);
  EXPECT_NEAR(q.s.plan.TopAngle[0], 15.01, 1e-5);
  EXPECT_NEAR(q.host.runs[3].girdle, 1.01, 1e-6);
  EXPECT_FALSE(q.s.shell.PresetFitRequested);
}

TEST(FitterSequence, PresetSearchPassesAndQuickModes) {
  struct Case {
    bool twin;  // jogg11
    int16_t straight;
    bool requested;
    int16_t method;
    std::vector<bool> quick;  // per run, the closing Finished last
  };
  std::vector<bool> onePass(12, true);
  std::vector<bool> twoPasses(24, true);
  auto with = [](std::vector<bool> v, std::initializer_list<std::pair<size_t, bool>> at, std::vector<bool> tail) {
    for (auto [i, q] : at) v[i] = q;
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
  };
  const Case cases[] = {
      {false, 1, true, 0, with(onePass, {}, {true, true})},                        // jogg1 with "S": as jogg11
      {true, 1, true, 0, with(onePass, {}, {true, true})},
      {false, 0, true, 0, with(twoPasses, {{12, false}}, {false, false})},         // the tilt is found once
      {true, 0, true, 0, with(twoPasses, {}, {true, true})},
      {false, 0, false, 0, {false, false}},                                        // no presets: the final run only
      {false, 1, false, 2, with(onePass, {}, {true, true})},                       // the fit method asks for them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "twin " << c.twin << " S " << c.straight << " requested " << c.requested
                                    << " method " << c.method);
    Sequence q;
    q.s.shell.settings.StraightFit = c.straight;
    q.s.shell.PresetFitRequested = c.requested;
    q.s.shell.settings.Map3dFitMethod = c.method;
    for (size_t i = 0; i < c.quick.size(); ++i) q.host.weights.push_back(0.1 + 0.01 * static_cast<double>(i));
    q.host.scripted = true;
    if (c.twin) {
      q.f.jogg11();
    } else {
      q.f.jogg1();
    }
    ASSERT_EQ(q.host.runs.size(), c.quick.size());
    for (size_t i = 0; i + 1 < c.quick.size(); ++i) EXPECT_EQ(q.host.runs[i].quick, c.quick[i]) << "run " << i;
    EXPECT_FALSE(q.s.shell.PresetFitRequested);
  }
}

TEST(FitterSequence, ACancelEndsTheSequenceAfterTheRunItCameIn) {
  struct Case {
    const char* name;
    std::function<void(clsFitter&)> run;
    int cancelAfter;  // the cancel comes in the first pump after this many runs
    size_t runs;      // runs the sequence made in all
  };
  const Case cases[] = {
      {"jogg3", [](clsFitter& f) { f.jogg3(); }, 0, 1},
      {"jogg, between runs", [](clsFitter& f) { f.jogg(); }, 3, 3},
      {"jogg, inside a run", [](clsFitter& f) { f.jogg(); }, 2, 3},
      {"jogg1", [](clsFitter& f) { f.jogg1(); }, 5, 5 + 1},  // the closing Finished still comes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sequence q;
    q.s.shell.PresetFitRequested = true;
    for (int i = 0; i < 30; ++i) q.host.weights.push_back(0.1 * (i + 1));
    q.host.scripted = true;
    bool cancelled = false;
    q.host.onPump = [&] {
      if (!cancelled && static_cast<int>(q.host.runs.size()) == c.cancelAfter) {
        cancelled = true;
        q.f.Cancel();
      }
    };
    c.run(q.f);
    EXPECT_EQ(q.host.runs.size(), c.runs);
    // The kept best (the last run, by the rising weights) is in the plan.
    EXPECT_NEAR(q.s.plan.Diameter[0], 100 * q.host.runs.back().enlargement + 3, 1e-3);
    EXPECT_EQ(q.host.noFits, 0);
  }
}

}  // namespace
}  // namespace dorva::fitting
