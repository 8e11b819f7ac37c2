// The fancy cuts in the fitter: each cut's size found in a rough sliced
// from the hull of its own placed skeleton, and the found cut inside it;
// codes 2 to 6 (FancyFitI) and 7 to 11 (FancyFitII).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "fit_test_support.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace fittest;

struct Row {
  int16_t code;
  const char* cut;
  int16_t ph;
  int16_t rotationY, shiftX, shiftZ;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.cut << ", plane height " << r.ph; }

// The cut of row c at twice its size in the rough of its own hull.
void FindsItsOwnSize(const Row& c) {
  const float E0 = 2.0f;
  SharedState s = StartedState();
  const testing::Proportions d = testing::DefaultProportions(c.code);
  PlanRecord& p = s.plan;
  p.ShapeType[0] = c.code;
  p.AspectRatio[0] = d.aspect;
  p.TopAngle[0] = d.top;
  p.BottomAngle[0] = d.bottom;
  p.Girdle[0] = d.girdle;
  p.CrownHeight[0] = d.crown;
  p.TaperAngle[0] = d.taper;
  p.Corner[0] = d.corner;
  RecordingHost host(s);
  host.ShapeRef();
  clsPreDefObject& m = *host.shape;
  ASSERT_EQ(m.ShapeType(), c.code);
  m.SetRotationY(c.rotationY);
  m.SetShiftX(c.shiftX);
  m.SetShiftY(0);
  m.SetShiftZ(c.shiftZ);
  m.SetEnlargement(E0);
  const std::vector<P3> hull = PlacedVertices(m);
  ASSERT_FALSE(hull.empty());
  RoughRef rough = HullRough(hull, c.ph);

  // As for the round, over the girdle's narrow half-width.
  const testing::Extents e = testing::CornerExtents(m);
  const double crown = m.CrownThickness() * m.MaxRadius() * 0.01;
  const double allowance = SelfRoughAllowance(E0, c.ph, m.Height() - crown, std::min(e.width, e.length) / 2, d.top);
  clsFitter f(s, host);
  f.SetRough(rough);
  f.SetShape(host.shape);
  const float found = SizeFoundFrom(f, m, E0 - 0.3f);
  EXPECT_LE(found, E0 + 0.02f);
  EXPECT_GE(found, E0 - allowance - 0.01);
  std::printf("%s plane height %d: found %.3f of %.1f (allowance %.3f)\n", c.cut, c.ph, found, E0, allowance);
  ASSERT_TRUE(f.TestFit());
  ExpectInside(m, *rough, OutsideHull(hull));
}

class FancyFitI : public ::testing::TestWithParam<Row> {};
TEST_P(FancyFitI, TheSizeOfTheRoughsOwnCutIsFoundAndNeverExceeded) { FindsItsOwnSize(GetParam()); }

// Cut codes 7 to 11.
class FancyFitII : public ::testing::TestWithParam<Row> {};
TEST_P(FancyFitII, TheSizeOfTheRoughsOwnCutIsFoundAndNeverExceeded) { FindsItsOwnSize(GetParam()); }

const Row kRows[] = {
    {2, "Marquise", 1, 0, 0, 0}, {2, "Marquise", 5, 33, -12, 9}, {3, "Pear", 1, 0, 0, 0},  {3, "Pear", 5, 33, -12, 9},
    {4, "Oval", 1, 0, 0, 0},     {4, "Oval", 5, 33, -12, 9},     {5, "Heart", 1, 0, 0, 0}, {5, "Heart", 5, 33, -12, 9},
    {6, "Princess", 1, 0, 0, 0}, {6, "Princess", 5, 33, -12, 9},
};

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return std::string(info.param.cut) + "_PlaneHeight" + std::to_string(info.param.ph) +
         (info.param.rotationY != 0 ? "_Turned" : "");
}

INSTANTIATE_TEST_SUITE_P(Cuts, FancyFitI, ::testing::ValuesIn(kRows), RowName);

const Row kRowsII[] = {
    {7, "Baguette", 1, 0, 0, 0},   {7, "Baguette", 5, 33, -12, 9},  {8, "Emerald", 1, 0, 0, 0},
    {8, "Emerald", 5, 33, -12, 9},  {9, "Triangle", 1, 0, 0, 0},    {9, "Triangle", 5, 33, -12, 9},
    {10, "Radiant", 1, 0, 0, 0},   {10, "Radiant", 5, 33, -12, 9},  {11, "Trilliant", 1, 0, 0, 0},
    {11, "Trilliant", 5, 33, -12, 9},
};

INSTANTIATE_TEST_SUITE_P(Cuts, FancyFitII, ::testing::ValuesIn(kRowsII), RowName);

}  // namespace
}  // namespace dorva::fitting
