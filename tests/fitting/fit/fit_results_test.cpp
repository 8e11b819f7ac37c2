// The fit results: the record, the list's order and line text, restoring,
// deleting, the list's keys, and the best diameters.
#include <gtest/gtest.h>

#include "fit_test_support.h"
#include "fitting/fit/best_diameters.h"
#include "fitting/fit/fit_results.h"
#include "platform/operator/scripted_operator.h"

namespace dorva::fitting {
namespace {

using namespace fittest;

// A host that does no work of its own: each callback adds its name to one shared log, so a test
// can compare the order across different callbacks and not just whether they came. The size given
// last is kept apart, since the log holds names only.
class LoggingResultsHost : public ResultsHost {
 public:
  void ShapeRef() override { log.push_back("ShapeRef"); }
  void SetSizeBox(float size) override {
    log.push_back("SetSizeBox");
    sizeBox = size;
  }
  void ShowRotationBoxes(int16_t x, int16_t y, int16_t z) override {
    log.push_back("ShowRotationBoxes");
    boxes = {x, y, z};
  }
  void ShowShapeParameters() override { log.push_back("ShowShapeParameters"); }
  void ShowShapeSize() override { log.push_back("ShowShapeSize"); }
  void ReloadClassTables() override { log.push_back("ReloadClassTables"); }
  void ActivatePlanShape() override { log.push_back("ActivatePlanShape"); }
  void Refresh() override { log.push_back("Refresh"); }
  std::vector<std::string> log;
  float sizeBox = 0;
  std::array<int16_t, 3> boxes{};
};

// One complete setup: shared state, host, operator, store and a built shape. Members are
// constructed in the order they are declared, so s, host and op must stay above store, which is
// handed all three, and s above shape. The constructor body then brings the plan's values into the
// shape and builds it, so that tests can add results at once.
struct Results {
  SharedState s = StartedState();
  LoggingResultsHost host;
  ScriptedOperator op;
  FitResultsStore store{s, host, op};
  clsPreDefObject shape{s};
  Results() {
    PlanToShape(s, shape);
    shape.CreateShape();
  }
  // Item data tells the two kinds of line apart: a fit result has its number counted from 1, a
  // best diameter the negative of its rank, so -1 is the largest.
  std::vector<int32_t> Items() const {
    std::vector<int32_t> v;
    for (const ResultsLine& l : store.lstresults().Lines()) v.push_back(l.ItemData);
    return v;
  }
};

// Values beyond half a turn move by 360 back into range: 190 becomes -170 and -200 becomes 160.
// Both ends belong to the range, so 180 and -180 stay as they are and are not merged into one.
TEST(FitterResults, RotationsLoseOneTurnAboveHalfATurn) {
  const std::pair<int16_t, int16_t> cases[] = {{270, -90}, {180, 180}, {-180, -180}, {190, -170}, {-200, 160}, {0, 0}};
  for (const auto& [given, stored] : cases) {
    clsFitResults r;
    r.SetRotationX(given);
    r.SetRotationY(given);
    r.SetRotationZ(given);
    EXPECT_EQ(r.RotationX(), stored) << given;
    EXPECT_EQ(r.RotationY(), stored) << given;
    EXPECT_EQ(r.RotationZ(), stored) << given;
  }
}

TEST(FitterResults, LinesStandBestYieldFirstAboveTheBestDiameters) {
  struct Case {
    const char* why;
    std::vector<float> yields;  // added in this order (a negative one: Delete the top line first)
    std::vector<int32_t> items;  // item data top to bottom
  };
  const Case cases[] = {
      {"descending yield", {0.30f, 0.50f, 0.40f}, {2, 3, 1}},
      {"equal yield goes below", {0.40f, 0.40f}, {1, 2}},
      {"deleted numbers are not reused", {0.30f, -1, 0.20f}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Results r;
    for (const float y : c.yields) {
      if (y < 0) {
        // DeleteSelected works on the selected line, so the top line has to be selected first.
        r.store.lstresults().SetListIndex(0);
        r.store.DeleteSelected();
        continue;
      }
      // With no rough to compare against, the yield passed in is stored and returned unchanged.
      EXPECT_EQ(r.store.AddResult(y, r.shape, nullptr), y);
    }
    EXPECT_EQ(r.Items(), c.items);
  }
  // A fit result of yield 0 still goes above every best-diameter line.
  Results r;
  clsFitResults b;
  b.Enlargement = 1.5f;
  r.store.SetBestDiameters({b, b});
  r.store.AddResult(0, r.shape, nullptr);
  EXPECT_EQ(r.Items(), (std::vector<int32_t>{1, -1, -2}));
  // The two best diameters share the visible list with the fit results but are not counted among
  // them in the store.
  EXPECT_EQ(r.store.FitResultList().size(), 1u);
}

TEST(FitterResults, LineTextIsByteForByteTheLegacyLayout) {
  struct Case {
    double weight, pixelsPerMm, tilt;
    float depth, size;
    int16_t shape, allowance;
    std::string grade;
    std::string text;
  };
  // In each row D works out as (100 x size + 3 + allowance) / pixels per mm. For the first that is
  // (150 + 3 + 2) / 25 = 6.20, for the third (999 + 3 + 0) / 10 = 100.20.
  const Case cases[] = {
      {0.523, 25, 2.5, 61.5f, 1.5f, 1, 2, "IDEAL", "#01= 52.3Cnts Brill  IDEAL--(D=  6.20mm)--(H=61.5%)T=3`"},
      {0, 100, 0.4, 5.25f, 0.5f, 21, 0, "VG   ", "#01= .0Cnts Rect  VG   --(D=  .53mm)--(H=05.3%)T=0`"},
      {12.3456, 10, -1.5, 58.04f, 9.99f, 99, 0, "", "#01= 1234.6Cnts ???  --(D=  100.20mm)--(H=58.0%)T=-2`"},
  };
  for (const Case& c : cases) {
    Results r;
    r.s.plan.Weight[0] = c.weight;
    r.s.plan.TotalDepth[0] = c.depth;
    r.s.plan.GradeName[0] = c.grade;
    r.s.planning.TiltAmount = c.tilt;
    r.s.shell.calibration.PixelsPerMm = c.pixelsPerMm;
    r.s.shell.settings.SizeAllowance = c.allowance;
    r.shape.SetShapeType(c.shape);
    r.shape.SetEnlargement(c.size);
    r.store.AddResult(0, r.shape, nullptr);
    EXPECT_EQ(r.store.lstresults().Lines().at(0).Text, c.text);
  }
}

TEST(FitterResults, YieldIsTheShapeOverTheRoughWhenThereIsOne) {
  Results r;
  auto rough = SquareStack(10, 0, 5, 10);  // 3 planes of 400 square units, 5 high
  // With calibration and density both 1 the rough's weight equals its volume, 3 x 400 x 5 = 6000,
  // so the yield of 0 passed in is replaced by 1500 / 6000 = 0.25.
  rough->calibration = 1;
  rough->Density = 1;
  r.s.plan.Weight[0] = 1500;
  EXPECT_FLOAT_EQ(r.store.AddResult(0, r.shape, rough.get()), 1500.0f / 6000.0f);
  // A rough of no weight leaves the yield given.
  rough->Density = 0;
  EXPECT_FLOAT_EQ(r.store.AddResult(0.7f, r.shape, rough.get()), 0.7f);
}

TEST(FitterResults, RestoreAFitResultRebuildsTheShapeAndWritesThePlan) {
  Results r;
  r.shape.SetShapeType(1);
  r.shape.SetBottomAngle(41);
  r.shape.SetEnlargement(1.7f);
  r.shape.SetRotationX(30);
  r.shape.SetShiftY(-12);
  r.store.AddResult(0.5f, r.shape, nullptr);
  // The shape is moved away from what was stored. Getting 41, 1.7 and -12 back therefore shows
  // that the result holds its own values and does not follow later changes to the shape.
  r.shape.SetBottomAngle(39);
  r.shape.SetEnlargement(0.4f);
  r.shape.SetShiftY(7);
  r.store.lstresults().SetListIndex(0);
  r.store.Restore(r.shape);
  EXPECT_EQ(r.shape.BottomAngle(), 41);
  EXPECT_EQ(r.shape.Enlargement(), 1.7f);
  EXPECT_EQ(r.shape.RotationX(), 30);
  EXPECT_EQ(r.shape.ShiftY(), -12);
  EXPECT_FALSE(r.shape.SkeletonPoints().empty());
  EXPECT_EQ(r.host.sizeBox, 1.7f);
  EXPECT_EQ(r.host.log, (std::vector<std::string>{"SetSizeBox", "ShowRotationBoxes", "ShowShapeParameters",
                                                  "ShowShapeSize", "ReloadClassTables", "ActivatePlanShape",
                                                  "Refresh"}));
  // Without a selection only the reload, the plan shape and the refresh.
  r.host.log.clear();
  r.store.lstresults().SetListIndex(-1);
  r.store.Restore(r.shape);
  EXPECT_EQ(r.host.log, (std::vector<std::string>{"ReloadClassTables", "ActivatePlanShape", "Refresh"}));
}

TEST(FitterResults, RestoreABestDiameterTurnsAPlacementBelowTheAxisOver) {
  struct Case {
    int16_t shiftY, rotationX, expected;
  };
  // With a negative ShiftY, 30 turns over to 30 - 180 = -150 and -45 to 135, but 90 stays 90. A
  // positive ShiftY leaves the rotation alone. The shift itself is restored unchanged in all four
  // rows.
  const Case cases[] = {{-5, 30, -150}, {-5, 90, 90}, {5, 30, 30}, {-5, -45, -45 + 360 - 180}};
  for (const Case& c : cases) {
    Results r;
    clsFitResults e;
    e.Enlargement = 1.3f;
    e.ShiftY = c.shiftY;
    e.SetRotationX(c.rotationX);
    e.SetRotationZ(45);
    r.store.SetBestDiameters({e});
    r.store.lstresults().SetListIndex(0);
    // Read before Restore, because restoring a best diameter must leave the plan's diameter as it
    // was even though the shape takes on a new size.
    const double diameter = r.s.plan.Diameter[0];
    r.store.Restore(r.shape);
    EXPECT_EQ(r.shape.RotationX(), c.expected) << c.rotationX;
    EXPECT_EQ(r.shape.RotationZ(), 45);
    EXPECT_EQ(r.shape.Enlargement(), 1.3f);
    EXPECT_EQ(r.shape.ShiftY(), c.shiftY);
    // The round's size box shows the size over its diameter of 100.
    EXPECT_FLOAT_EQ(r.host.sizeBox, 1.3f);
    EXPECT_EQ(r.s.plan.Diameter[0], diameter);
  }
}

TEST(FitterResults, TheListKeys) {
  // C: two questions, both Yes/No with the critical sign and No preselected.
  struct Case {
    std::vector<Answer> answers;
    bool cleared;
  };
  const Case cases[] = {{{Answer::Yes, Answer::Yes}, true}, {{Answer::Yes, Answer::No}, false}, {{Answer::No}, false}};
  for (const Case& c : cases) {
    Results r;
    r.store.AddResult(0.2f, r.shape, nullptr);
    r.store.AddResult(0.3f, r.shape, nullptr);
    // Answers are queued before the key is pressed, since the questions are asked inside KeyDown.
    // A No to the first question means the second is not asked, so that row queues a single
    // answer.
    for (const Answer a : c.answers) r.op.Expect(a);
    r.store.KeyDown(kKeyC, r.shape, nullptr);
    EXPECT_TRUE(r.op.script_done());
    ASSERT_EQ(r.op.shown().size(), c.answers.size());
    const ShownPrompt& first = r.op.shown()[0];
    EXPECT_EQ(first.text, "Delete All Entries ?");
    EXPECT_EQ(first.title, "Delete All Records");
    EXPECT_EQ(first.buttons, Buttons::YesNo);
    EXPECT_EQ(first.icon, Icon::Critical);
    EXPECT_EQ(first.default_button, 2);
    if (c.answers.size() > 1) {
      EXPECT_EQ(r.op.shown()[1].text, "Confirm - Delete All Entries ?");
      EXPECT_EQ(r.op.shown()[1].title, "Confirm Delete All Records");
      EXPECT_EQ(r.op.shown()[1].default_button, 2);
    }
    EXPECT_EQ(r.store.lstresults().ListCount(), c.cleared ? 0 : 2);
    EXPECT_EQ(r.store.FitResultList().size(), 2u);  // the store stays
  }
  // Insert: Shape Ref, then a result of yield 1; Delete removes the line only;
  // Enter restores.
  Results r;
  r.store.KeyDown(kKeyInsert, r.shape, nullptr);
  EXPECT_EQ(r.host.log.at(0), "ShapeRef");
  ASSERT_EQ(r.store.FitResultList().size(), 1u);
  EXPECT_EQ(r.store.FitResultList()[0]->Yield, 1.0f);
  // Insert adds a line without selecting it, so Click has nothing to act on until an index is set.
  EXPECT_FALSE(r.store.Click());
  r.store.lstresults().SetListIndex(0);
  EXPECT_TRUE(r.store.Click());
  // Insert has already written to the log; clearing it makes the last entry belong to Enter.
  r.host.log.clear();
  r.store.KeyDown(kKeyReturn, r.shape, nullptr);
  EXPECT_EQ(r.host.log.back(), "Refresh");
  r.store.KeyDown(kKeyDelete, r.shape, nullptr);
  EXPECT_EQ(r.store.lstresults().ListCount(), 0);
  EXPECT_EQ(r.store.FitResultList().size(), 1u);
  // A new rough starts empty.
  r.store.AddResult(0.1f, r.shape, nullptr);
  r.store.NewRough();
  EXPECT_TRUE(r.store.FitResultList().empty());
  EXPECT_EQ(r.store.lstresults().ListCount(), 0);
}

// The oracle replaces the real fit test with a size limit per orientation, so the ranking is known
// in advance. Of the nine orientations the five largest are kept: 1.5, 1.2, 0.9 and two of the six
// at 0.5, listed as 100 times the size.
TEST(FitterBestDiameters, FiveLargestListedAfterTheFitsAndGivenToTheRough) {
  Results r;
  RecordingHost fitHost(r.s);
  OracleFitter f(r.s, fitHost);
  f.SetRough(SquareStack(100, -100, 5, 100));
  auto current = std::make_shared<clsPreDefObject>(r.s);
  f.SetShape(current);
  auto model = MakeDiameterTestModel(r.s);
  ASSERT_EQ(model->SkeletonPoints().size(), 8u);
  // Sizes per orientation: 1.2, 0.9, 1.5, then 0.5 for the other six.
  f.oracle = [](const clsPreDefObject& m) {
    float limit = 0.5f;
    if (m.RotationX() == 0 && m.RotationY() == 0 && m.RotationZ() == 0) limit = 1.2f;
    if (m.RotationX() == 0 && m.RotationY() == 0 && m.RotationZ() == 90) limit = 0.9f;
    if (m.RotationX() == 90 && m.RotationY() == 0 && m.RotationZ() == 0) limit = 1.5f;
    return m.Enlargement() <= limit + 0.0005f;
  };
  r.store.AddResult(0.4f, r.shape, nullptr);
  // The second run has to replace the lines of the first: the count stays at one fit plus five
  // diameters and does not grow to eleven.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    FindBestDiameters(f, model, r.store);
    const auto& lines = r.store.lstresults().Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].ItemData, 1);
    const std::string texts[] = {"B1 Best diam. 150", "B2 Best diam. 120", "B3 Best diam. 90", "B4 Best diam. 50",
                                 "B5 Best diam. 50"};
    for (size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(lines[k + 1].Text, texts[k]);
      EXPECT_EQ(lines[k + 1].ItemData, -static_cast<int32_t>(k + 1));
    }
    const auto& rough = f.Rough()->BestDiameters();
    ASSERT_EQ(rough.size(), 5u);
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(rough[k].Enlargement, r.store.BestDiameterList()[k].Enlargement);
    EXPECT_EQ(rough[0].RotationX, 90);
    // The search tries the test model in the fitter, yet the shape set beforehand must be back in
    // place afterwards.
    EXPECT_EQ(f.Shape(), current);
  }
  // A fit added afterwards still goes above the best diameters.
  r.store.AddResult(0, r.shape, nullptr);
  EXPECT_EQ(r.store.lstresults().Lines()[1].ItemData, 2);
}

TEST(FitterBestDiameters, TheTestBlockFindsTheLargestSquareInARealRough) {
  // A cube of half-width 50: the block of diagonal 100 x size fits flat up
  // to a 100 square, size about 1.41.
  SharedState s = StartedState();
  RecordingHost fitHost(s);
  LoggingResultsHost host;
  ScriptedOperator op;
  FitResultsStore store(s, host, op);
  // A plain clsFitter, so sizes are decided by the rough's planes and not by an oracle. No shape
  // is set before the search, unlike in the test above.
  clsFitter f(s, fitHost);
  f.SetRough(SquareStack(50, -50, 5, 50));
  FindBestDiameters(f, MakeDiameterTestModel(s), store);
  ASSERT_FALSE(store.BestDiameterList().empty());
  const float best = store.BestDiameterList()[0].Enlargement;
  // The block's side is 100 x size / 1.414, which reaches the cube's width of 100 at size 1.414;
  // the upper bound lies just above that.
  EXPECT_GE(best, 1.37f);
  EXPECT_LE(best, 1.42f);
}

}  // namespace
}  // namespace dorva::fitting
