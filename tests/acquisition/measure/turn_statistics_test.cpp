// Statistics over a turn: views paired into directions by shape and mode,
// the fancy swap and rescale, the princess variant, the two roundings and
// the means written into plan entry 0.
#include "acquisition/measure/turn_statistics.h"

#include <cmath>

#include "acquisition/measure/measure_fixture.h"
#include "acquisition/measure/measure_results.h"

namespace dorva::acquisition::measure_test {
namespace {

// View v of every field carries base + code(v) tenths with code = 2 v^2, so
// each pair of views has its own mean, a whole number of tenths.
double Code(int v) { return 0.2 * v * v; }

// Runs sixteen synthetic views through the averaging code and compares the directions, plan
// entries and means it leaves behind. The encoded numbers differ from view to view, so a wrong
// pairing shows up as a wrong mean. Stats bundles the usual path: start state, calibration, shape,
// girdle width and height, views, then AverageViewsByDirection. Tests that need special views or a
// service hook build the state themselves and average last. Results are read back from the same
// SharedState, and expectations are recomputed from the view codes or from the direction record.
struct Fields {
  double D = 300, pav = 40, crown = 30, height = 10, girdle = 2, table = 50, depth = 60, near = 20;
};

void EncodeViews(SharedState& s, const Fields& f = {}) {
  ViewMeasurementRecord& vm = s.acq.ViewMeasurement;
  for (int v = 0; v < 16; ++v) {
    // A pair's mean diameter is then a whole pixel count too: views 0 and 9 give 381, which is
    // 7.62 mm at 50 pixels per mm. Two decimals hold that exactly, so rounding to 0.01 mm cannot
    // disturb the pairing checks.
    vm.Diameter[v] = f.D + 10 * Code(v);  // whole pixels
    vm.PavilionAngle[v] = f.pav + Code(v);
    vm.CrownAngle[v] = f.crown + Code(v);
    vm.CrownHeightPercent[v] = f.height + Code(v);
    vm.GirdlePercent[v] = f.girdle + Code(v);
    vm.TablePercent[v] = f.table + Code(v);
    vm.TotalDepth[v] = f.depth + Code(v);
    vm.NearGirdleAngle[v] = f.near + Code(v);
    vm.Culet[v] = 0;
  }
}

// Builds a fresh state per call and returns it by value, so no case inherits results from another.
// Shape and direction flag must be in place before the averaging, because they choose which views
// are paired.
SharedState Stats(int16_t shape, int16_t all_directions, const Fields& f = {}) {
  SharedState s = MakeStartState();
  s.shell.calibration.PixelsPerMm = 50;
  s.plan.ShapeType[0] = shape;
  s.acq.MeasureAllDirections = all_directions;
  // Nonzero, so plan entry 0 takes this width rather than the mean over the directions. The aspect
  // ratio expected for fancy shapes counts on the 420.
  s.acq.DiameterMean = 420;
  s.acq.ActualHeight = 252;
  EncodeViews(s, f);
  FakeServices services;
  AverageViewsByDirection(s, services);
  return s;
}

// In tenths this comes to a * a + b * b. Views 0 and 9 give 8.1 and views 0 and 8 give 6.4, so
// direction 0 already tells the two pairings apart.
double Mean(int a, int b) { return (Code(a) + Code(b)) / 2; }

TEST(TurnStatisticsPairing, ViewsIntoDirections) {
  struct Pairs {
    int a, b;
  };
  // Direction k = 0..3 from view 2k, direction 4 + k from view 2k + 1.
  const Pairs samePoint[8] = {{0, 9}, {2, 11}, {4, 13}, {6, 15}, {1, 8}, {3, 10}, {5, 12}, {7, 14}};
  // Same edge joins view v with v + 8. The same-point table above joins 2k with 2k + 9 for
  // directions 0 to 3, and 2k + 1 with 2k + 8 for directions 4 to 7.
  const Pairs sameEdge[8] = {{0, 8}, {2, 10}, {4, 12}, {6, 14}, {1, 9}, {3, 11}, {5, 13}, {7, 15}};
  struct Case {
    const char* name;
    int16_t shape, all_directions;
    const Pairs* fields;  // diameter, angles, heights, girdle, depth
  };
  const Case cases[] = {
      {"round: the same point once left, once right", 1, 0, samePoint},
      {"princess: the same point", 6, 0, samePoint},
      {"emerald: the same point", 8, 0, samePoint},
      {"round on the screen: the same edge", 1, 1, sameEdge},
  };
  for (const Case& c : cases) {
    SharedState s = Stats(c.shape, c.all_directions);
    const DirectionRecord& d = s.acq.Direction;
    for (int k = 0; k < 8; ++k) {
      // p follows the case, t stays on the same edge whatever the shape. For a round stone
      // direction 0 therefore mixes views 0 and 9 for the angles but 0 and 8 for the table.
      const Pairs p = c.fields[k], t = sameEdge[k];
      EXPECT_NEAR(d.PavilionAngle[k], 40 + Mean(p.a, p.b), 1e-9) << c.name << " direction " << k;
      EXPECT_NEAR(d.CrownAngle[k], 30 + Mean(p.a, p.b), 1e-9) << c.name << " direction " << k;
      EXPECT_NEAR(d.CrownHeightPercent[k], 10 + Mean(p.a, p.b), 1e-9) << c.name << " direction " << k;
      EXPECT_NEAR(d.GirdlePercent[k], 2 + Mean(p.a, p.b), 1e-9) << c.name << " direction " << k;
      EXPECT_NEAR(d.TotalDepth[k], 60 + Mean(p.a, p.b), 1e-9) << c.name << " direction " << k;
      EXPECT_NEAR(d.Diameter[k], 300 + 10 * Mean(p.a, p.b), 1e-9) << c.name << " direction " << k;
      // Table and near-girdle angle always pair the same edge.
      EXPECT_NEAR(d.TablePercent[k], 50 + Mean(t.a, t.b), 1e-9) << c.name << " direction " << k;
      EXPECT_NEAR(d.NearGirdleAngle[k], 20 + Mean(t.a, t.b), 1e-9) << c.name << " direction " << k;
      // Plan entry k carries the direction (entry 0 then the means).
      if (k > 0) {
        EXPECT_NEAR(s.plan.BottomAngle[k], d.PavilionAngle[k], 1e-9) << c.name << " entry " << k;
        // The looser tolerance allows for single precision in this plan field; BottomAngle above
        // keeps 1e-9.
        EXPECT_NEAR(s.plan.TablePercent[k], d.TablePercent[k], 1e-4) << c.name << " entry " << k;
      }
    }
    // Entry 8 repeats direction 0 and closes the turn. In the plan it is also where direction 0
    // survives, since entry 0 is overwritten with the means.
    EXPECT_NEAR(d.NearGirdleAngle[8], d.NearGirdleAngle[0], 1e-9) << c.name;
    EXPECT_NEAR(s.plan.Girdle[8], d.GirdlePercent[0], 1e-9) << c.name;
  }
}

TEST(TurnStatisticsPairing, FancyShapesSwapRescaleAndAverage) {
  for (int16_t shape : {2, 3, 4}) {
    SharedState s = Stats(shape, 0);
    const DirectionRecord& d = s.acq.Direction;
    // Directions 4 and 6, 5 and 7 swapped, then k and k + 4 averaged: direction
    // 0 is the mean of views (0, 8) and the swapped-in direction 6 (5, 13).
    EXPECT_NEAR(d.PavilionAngle[0], 40 + (Mean(0, 8) + Mean(5, 13)) / 2, 0.051) << shape;
    // Views (2, 10) mean 10.4 and the swapped-in (7, 15) mean 27.4, so the diameter is 300 + 10 *
    // 18.9 = 489 pixels.
    EXPECT_NEAR(d.Diameter[1], 300 + 10 * (Mean(2, 10) + Mean(7, 15)) / 2, 1e-9) << shape;
    // The odd directions' heights re-expressed in the even neighbour's width.
    const double raw1 = 10 + Mean(2, 10), raw5 = 10 + Mean(7, 15);
    // Widths before the averaging, numbered after the swap: d0 = 364, d1 = 404, d4 = 494 and d5 =
    // 574. They cannot be read from the record, which by now holds the averaged ones.
    const double d0 = 300 + 10 * Mean(0, 8), d1 = 300 + 10 * Mean(2, 10);
    const double d4 = 300 + 10 * Mean(5, 13), d5 = 300 + 10 * Mean(7, 15);
    // Traced: 20.4 * 404 / 364 is about 22.64 and 37.4 * 574 / 494 about 43.46, mean about 33.05.
    // The tolerance leaves room for rounding to one decimal, which moves a value by at most 0.05.
    EXPECT_NEAR(d.CrownHeightPercent[1], (raw1 * d1 / d0 + raw5 * d5 / d4) / 2, 0.051) << shape;
    for (int k = 0; k < 4; ++k) {
      // Exact equality is meant: both halves of the turn must hold the same averaged number, not
      // merely close ones.
      EXPECT_EQ(d.TotalDepth[k], d.TotalDepth[k + 4]) << shape << " " << k;
      EXPECT_EQ(d.Diameter[k], d.Diameter[k + 4]) << shape << " " << k;
    }
    // The near-girdle angle is not swapped.
    EXPECT_NEAR(d.NearGirdleAngle[4], 20 + Mean(1, 9), 1e-9) << shape;
    // Every second direction enters the statistics.
    double sum = 0;
    // Direction 0 is taken from entry 8, because entry 0 already holds the mean under test.
    for (int k = 0; k < 8; k += 2) sum += s.plan.BottomAngle[k == 0 ? 8 : k];
    EXPECT_NEAR(s.acq.BotMean, std::nearbyint(10 * sum / 4) / 10, 1e-9) << shape;
    // Length over width from the odd directions over the even ones (entry 0 the mean width).
    const auto& D = s.plan.Diameter;
    EXPECT_NEAR(s.plan.AspectRatio[0], (D[1] + D[3] + D[5] + D[7]) / (420 + D[2] + D[4] + D[6]), 1e-12) << shape;
    EXPECT_GE(s.acq.CuletShift1, 0);
  }
}

TEST(TurnStatisticsRounding, OneDecimalAwayAndMeansToEven) {
  // Directions "0.0" round halves away from zero: 12.25 gives 12.3. The
  // means round to 0.1 halves to even: girdles 2.0 and 2.5 give 2.25, then 2.2.
  SharedState s = MakeStartState();
  s.shell.calibration.PixelsPerMm = 50;
  EncodeViews(s);
  ViewMeasurementRecord& vm = s.acq.ViewMeasurement;
  for (int v = 0; v < 16; ++v) {
    vm.CrownHeightPercent[v] = 12.25;
    // These eight views form directions 1, 3, 5 and 7 under same-point pairing. Both views of a
    // pair share one value, so four directions come out at 2.5 and four at 2.0, with no mixed
    // pair.
    const bool odd = v == 2 || v == 11 || v == 6 || v == 15 || v == 3 || v == 10 || v == 7 || v == 14;
    vm.GirdlePercent[v] = odd ? 2.5 : 2.0;
    vm.Diameter[v] = 300.26;  // 6.0052 mm -> 6.01 mm
  }
  // Zero stands for an unmeasured girdle width. Dividing the height by it would not give a finite
  // depth, hence the fallback checked at the end of this test.
  s.acq.DiameterMean = 0;
  s.acq.ActualHeight = 180;
  FakeServices services;
  AverageViewsByDirection(s, services);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(s.acq.Direction.CrownHeightPercent[k], 12.3) << k;
  EXPECT_EQ(s.acq.TopHgtMean, 12.3);
  // 2.25 is exact in binary, so 22.5 tenths is a true tie and goes to the even 22. Rounding halves
  // away from zero would give 2.3.
  EXPECT_EQ(s.acq.GrdMean, 2.2);
  EXPECT_EQ(s.plan.Girdle[0], 2.2);
  EXPECT_NEAR(s.acq.Direction.Diameter[3], 6.01 * 50, 1e-9);
  // No girdle width measured: entry 0 and the depth from the directions'
  // mean width; DiameterMean stays 0.
  EXPECT_EQ(s.acq.DiameterMean, 0);
  EXPECT_NEAR(s.plan.Diameter[0], 6.01 * 50, 1e-9);
  EXPECT_NEAR(s.acq.TotalDepthMean, 180 * 100 / (6.01 * 50), 1e-9);
  EXPECT_TRUE(std::isfinite(s.acq.TotalDepthMean));
}

TEST(TurnStatisticsMeans, EntryZeroAndTheExtremes) {
  SharedState s = MakeStartState();
  s.shell.calibration.PixelsPerMm = 50;
  EncodeViews(s);
  s.acq.DiameterMean = 420;
  s.acq.ActualHeight = 252;
  s.acq.TblMax = 50, s.acq.TblMin = 60;  // the start values must not survive
  FakeServices services;
  // The hook writes the table value while the averaging is running, so TblMean can only match if
  // it is read after the service call. 55.5 is exact in single precision, which permits the exact
  // comparison below.
  services.on_table = [&] { s.plan.TablePercent[0] = 55.5f; };
  AverageViewsByDirection(s, services);
  const DirectionRecord& d = s.acq.Direction;
  double bot = 0, top = 0, tableMax = 0, tableMin = 100, depthMax = 0;
  for (int k = 0; k < 8; ++k) {
    bot += d.PavilionAngle[k], top += d.CrownAngle[k];
    tableMax = std::max(tableMax, d.TablePercent[k]), tableMin = std::min(tableMin, d.TablePercent[k]);
    depthMax = std::max(depthMax, d.TotalDepth[k]);
  }
  EXPECT_EQ(s.plan.Diameter[0], 420);
  // The sixteen codes average 15.5, so with a base of 40 the expected mean is 55.5.
  EXPECT_NEAR(s.plan.BottomAngle[0], std::nearbyint(bot / 8 * 10) / 10, 1e-9);
  EXPECT_NEAR(s.plan.TopAngle[0], std::nearbyint(top / 8 * 10) / 10, 1e-4);
  EXPECT_NEAR(s.acq.TblMax, tableMax, 1e-4);
  EXPECT_NEAR(s.acq.TblMin, tableMin, 1e-4);
  EXPECT_NEAR(s.plan.TotalDepth[0], depthMax, 1e-4);
  // 252 * 100 / 420 = 60 percent. This mean comes from the measured height and width, whereas plan
  // entry 0 above takes the deepest direction.
  EXPECT_NEAR(s.acq.TotalDepthMean, 252 * 100 / 420.0, 1e-9);
  EXPECT_EQ(s.acq.TblMean, 55.5);  // as ComputeTableAndWeight left it
  EXPECT_EQ(services.Count("TableWeight"), 1);
  EXPECT_EQ(s.acq.TikOpn, 0);
  // The pavilion depth shifted to the deepest direction.
  double pavMax = -1e9;
  for (int k = 0; k < 8; ++k)
    pavMax = std::max(pavMax, static_cast<double>(s.plan.TotalDepth[8]) - s.plan.CrownHeight[k == 0 ? 8 : k] -
                                  s.plan.Girdle[k == 0 ? 8 : k]);
  // TotalDepth[8] cancels out: the expected value is the greatest depth less the smallest sum of
  // crown height and girdle.
  EXPECT_NEAR(s.acq.PavMax, pavMax + depthMax - s.plan.TotalDepth[8], 1e-3);
}

TEST(TurnStatisticsPrincess, DiagonalAndStraightDirections) {
  SharedState s = Stats(6, 0);
  const auto& p = s.plan;
  const auto& d = s.acq.Direction;
  const double ratio = (d.Diameter[0] + d.Diameter[1] + d.Diameter[4] + d.Diameter[5]) /
                       (d.Diameter[2] + d.Diameter[3] + d.Diameter[6] + d.Diameter[7]);
  // The ratio is kept at 1 or above by inverting it when needed. Here the widths sum to 1580 and
  // 2060, so 0.767 turns into 1.304.
  EXPECT_NEAR(p.AspectRatio[0], ratio < 1 ? 1 / ratio : ratio, 1e-12);
  // Pavilion and crown from the odd directions, girdle and height from the even ones.
  EXPECT_NEAR(s.acq.BotMean,
              std::nearbyint(10 * (d.PavilionAngle[1] + d.PavilionAngle[3] + d.PavilionAngle[5] + d.PavilionAngle[7]) / 4) / 10,
              1e-9);
  EXPECT_NEAR(s.acq.GrdMean,
              std::nearbyint(10 * (d.GirdlePercent[0] + d.GirdlePercent[2] + d.GirdlePercent[4] + d.GirdlePercent[6]) / 4) / 10,
              1e-9);
  double nearSum = 0;
  for (int k = 0; k < 8; ++k) nearSum += d.NearGirdleAngle[k];
  EXPECT_NEAR(s.acq.NearGirdleAngleMean, std::nearbyint(nearSum / 8 * 10) / 10, 1e-9);
  EXPECT_EQ(p.TaperAngle[0], s.acq.NearGirdleAngleMean);
  EXPECT_EQ(s.acq.ThinGirdleMean, 0);
}

TEST(TurnStatisticsOffCentre, CuletAndTableBetweenOppositeDirections) {
  SharedState s = MakeStartState();
  s.shell.calibration.PixelsPerMm = 50;
  EncodeViews(s);
  // Every view is made equal first, so opposite directions cancel and only the pair 0 and 4,
  // changed below, can produce an offset.
  for (int v = 0; v < 16; ++v) {
    s.acq.ViewMeasurement.PavilionAngle[v] = 41;
    s.acq.ViewMeasurement.CrownAngle[v] = 34;
    s.acq.ViewMeasurement.CrownHeightPercent[v] = 15;
  }
  // Direction 4 (views 1 and 8) deeper.
  s.acq.ViewMeasurement.PavilionAngle[1] = s.acq.ViewMeasurement.PavilionAngle[8] = 43;
  s.acq.ViewMeasurement.CrownHeightPercent[1] = s.acq.ViewMeasurement.CrownHeightPercent[8] = 13;
  // Values no correct result comes near, so a field left unwritten fails the test.
  s.acq.TikOut = s.acq.TblOut = 99;
  FakeServices services;
  AverageViewsByDirection(s, services);
  const double t41 = std::tan(41 * kDeg), t43 = std::tan(43 * kDeg), t34 = std::tan(34 * kDeg);
  // With 41 against 43 degrees across a width of 100 the expected shift is about 0.88. The table
  // offset below comes from crown heights 15 and 13 at 34 degrees, about 1.48.
  EXPECT_NEAR(s.acq.TikOut, std::fabs(50 * (t41 - t43) / (t41 + t43)) / 2, 1e-4);
  EXPECT_NEAR(s.acq.TblOut, std::fabs(15 / t34 - 13 / t34) / 2, 1e-4);
}

// Shape 3 gets the same pairs as shape 1 here: the second face has neither the swap nor the
// averaging of opposite directions that fancy shapes get on the first.
TEST(TurnStatisticsSecondFace, SamePointForEveryShape) {
  for (int16_t shape : {1, 3}) {
    SharedState s = MakeStartState();
    s.shell.calibration.PixelsPerMm = 50;
    s.plan.ShapeType[0] = shape;
    SecondFaceRecord& sf = s.acq.SecondFaceMeasurement;
    for (int v = 0; v < 16; ++v) {
      sf.Diameter[v] = 300 + 10 * Code(v);
      sf.PavilionAngle[v] = 40 + Code(v);
      sf.CrownAngle[v] = 30 + Code(v);
      sf.CrownHeightPercent[v] = 10 + Code(v);
      sf.GirdlePercent[v] = 2 + Code(v);
    }
    AverageSecondFace(s);
    const int pairs[8][2] = {{0, 9}, {2, 11}, {4, 13}, {6, 15}, {1, 8}, {3, 10}, {5, 12}, {7, 14}};
    double sum = 0, lo = 1e9, hi = -1e9;
    for (int k = 0; k < 8; ++k) {
      const double m = Mean(pairs[k][0], pairs[k][1]);
      EXPECT_NEAR(s.acq.SecondFaceDirection.PavilionAngle[k], 40 + m, 1e-9) << shape << " " << k;
      EXPECT_NEAR(s.acq.SecondFaceDirection.Diameter[k], 300 + 10 * m, 1e-9) << shape << " " << k;
      EXPECT_NEAR(s.acq.DirectionGirdleThickness[k], 2 + m, 1e-4) << shape << " " << k;
      sum += 2 + m, lo = std::min(lo, 2 + m), hi = std::max(hi, 2 + m);
    }
    // The pair means run from 6.5 (views 1 and 8) to 26.1 (views 6 and 15), so the thickness runs
    // from 8.5 to 28.1 with a mean of 17.5.
    EXPECT_NEAR(s.acq.GirdleThicknessMax, hi, 1e-4);
    EXPECT_NEAR(s.acq.GirdleThicknessMin, lo, 1e-4);
    EXPECT_NEAR(s.acq.GirdleThicknessMean, std::nearbyint(10 * sum / 8) / 10, 1e-4);
  }
}

TEST(TurnStatisticsOld, AveragesThePlanEntries) {
  SharedState s = MakeStartState();
  EncodeViews(s);
  // Has to come first: AverageViewsOld works on the plan entries, and this call copies the views
  // into them.
  CommitViewResults(s);
  AverageViewsOld(s);
  EXPECT_NEAR(s.plan.BottomAngle[0], 40 + Mean(0, 9), 1e-9);
  EXPECT_NEAR(s.plan.BottomAngle[4], 40 + Mean(1, 8), 1e-9);
  EXPECT_EQ(s.acq.DiameterMin, s.acq.DiameterMean);
  // Entry 0 keeps direction 0 on this path, and the mean uses entries 0 and 1 only: (48.1 + 52.5)
  // / 2 = 50.3.
  EXPECT_NEAR(s.acq.BotMean, (s.plan.BottomAngle[0] + s.plan.BottomAngle[1]) / 2, 1e-9);
}

// Checks the plain copy of views into plan entries and the two exceptions of shape 6, the moved
// near-girdle angles and the taper entries.
TEST(MeasureResultsCommit, ViewsIntoPlanEntries) {
  struct Case {
    const char* name;
    int16_t shape, four_view, view_index;
    double view_angle;
    bool taper;
  };
  const Case cases[] = {
      {"round", 1, 0, 0, 0, false},
      {"princess, straight view", 6, 0, 2, 0, false},
      {"princess, diagonal view", 6, 0, 0, 0, true},
      {"princess, four views at 90", 6, 1, 2, 90, true},
  };
  for (const Case& c : cases) {
    SharedState s = MakeStartState();
    EncodeViews(s);
    s.plan.ShapeType[0] = c.shape;
    s.acq.FourViewMode = c.four_view;
    s.acq.ViewIndex = c.view_index;
    s.shell.ViewAngle = c.view_angle;
    // No encoded angle is negative, so a remaining -5 proves that the taper entries were left
    // alone.
    s.plan.TaperAngle[0] = s.plan.TaperAngle[1] = -5;
    CommitViewResults(s);
    for (int v = 0; v < 16; ++v) {
      EXPECT_EQ(s.plan.Diameter[v], 300 + 10 * Code(v)) << c.name;
      EXPECT_EQ(s.plan.BottomAngle[v], 40 + Code(v)) << c.name;
      // The expectation is cast to float because the field is single precision; the exact
      // comparison would otherwise fail on values such as 30.2.
      EXPECT_EQ(s.plan.TopAngle[v], static_cast<float>(30 + Code(v))) << c.name;
      EXPECT_EQ(s.plan.TotalDepth[v], static_cast<float>(60 + Code(v))) << c.name;
      EXPECT_EQ(s.acq.ResultCulet[v], 0) << c.name;
    }
    const bool princess = c.shape == 6;
    // A princess's diagonal near-girdle angles go to the picture after it.
    for (int off = 0; off <= 12; off += 4) {
      // At offset 4 a princess has view 4 in entry 6, 23.2 degrees, where other shapes keep view 6
      // with 27.2. This holds for all three princess cases, whatever the view index.
      EXPECT_EQ(s.acq.ResultNearGirdleAngle[off + 2], 20 + Code(princess ? off : off + 2)) << c.name;
      EXPECT_EQ(s.acq.ResultNearGirdleAngle[off + 3], 20 + Code(princess ? off + 1 : off + 3)) << c.name;
    }
    EXPECT_EQ(s.plan.TaperAngle[0], c.taper ? 20 : -5) << c.name;
    EXPECT_EQ(s.plan.TaperAngle[1], c.taper ? 20 + Code(1) : -5) << c.name;
  }
}

}  // namespace
}  // namespace dorva::acquisition::measure_test
