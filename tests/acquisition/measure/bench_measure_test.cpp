// The bench's faceted round brilliant (D 6.50 mm, table corners on the
// eight mains, crown 34.5 degrees at the mains, pavilion 40.75, girdle 3 %)
// measured end to end on the simulated machine and camera.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "acquisition/measure/measure_sequences.h"
#include "acquisition/measure/round_auto.h"
#include "acquisition/measure/faceted_brilliant.h"
#include "acquisition/measure/measure_fixture.h"

namespace dorva::acquisition::measure_test {
namespace {

constexpr double kPpm = 50;
constexpr double kD = 6.5 * kPpm;                      // 325 px
constexpr double kCrownHeight = 100 * 0.960475 / 6.5;  // 14.78 %
constexpr double kDepth = 100 * (0.960475 + 0.195 + 2.800437) / 6.5;
constexpr double kTableRadius = 1.8525;                // mm, to the corners

struct Truth {
  double crown, table;
};
// The crown profile at a main, through a table corner.
Truth AtMain() { return {34.5, 100 * 2 * kTableRadius / 6.5}; }
void Report(const char* name, const SharedState& s, const Truth& t) {
  const PlanRecord& p = s.plan;
  std::printf("%-22s D %+5.2f px  pav %+5.2f  crown %+5.2f  CH %+5.2f  grd %+5.2f  depth %+5.2f  table %+5.2f\n", name,
              p.Diameter[0] - kD, p.BottomAngle[0] - 40.75, p.TopAngle[0] - t.crown, p.CrownHeight[0] - kCrownHeight,
              p.Girdle[0] - 3, p.TotalDepth[0] - kDepth, s.acq.TblMax - t.table);
}

void ExpectWithinTargets(const SharedState& s, const Truth& t) {
  const PlanRecord& p = s.plan;
  EXPECT_NEAR(p.Diameter[0], kD, 1.0);
  EXPECT_NEAR(p.BottomAngle[0], 40.75, 0.3);
  EXPECT_NEAR(p.TopAngle[0], t.crown, 0.3);
  EXPECT_NEAR(p.CrownHeight[0], kCrownHeight, 0.5);
  EXPECT_NEAR(p.Girdle[0], 3, 0.5);
  EXPECT_NEAR(p.TotalDepth[0], kDepth, 0.5);
  EXPECT_NEAR(s.acq.TblMax, t.table, 1.5);
}

bench::BenchSetup NoisyBench(double turn) {
  bench::BenchSetup setup = BrilliantBench(turn);
  setup.config.noise = bench::kNoiseSigma;
  return setup;
}

TEST(MeasureSequenceBench, EightPositionsWithTheMainsAtPositionZero) {
  // Position k at 45 k degrees: both edges of every picture run through a main.
  const bench::BenchSetup setup = NoisyBench(0);
  Rig r({&setup, nullptr, nullptr});
  MeasureFancySequence(r.rig());
  EXPECT_TRUE(r.Boxes().empty());
  Report("8 positions, mains", r.s(), AtMain());
  ExpectWithinTargets(r.s(), AtMain());
  EXPECT_EQ(r.bench().machine().turntable_steps() % 1600, 0);
  EXPECT_EQ(r.s().acq.Motor1Position, 0);
}

// The crown cross-section at height z is (1 - f) x table + f x girdle,
// f = z / crown height, so its half-width seen towards azimuth psi is
// (1 - f) h_table(psi) + f h_girdle(psi), in mm.
double TableSupport(double psi, double turn) {
  double best = -1e9;
  for (int k = 0; k < 8; ++k) best = std::max(best, kTableRadius * std::cos((psi - turn - 45 * k) * kDeg));
  return best;
}
double GirdleSupport(double psi, double turn) {
  double best = -1e9;
  for (int k = 0; k < 128; ++k) best = std::max(best, 3.25 * std::cos((psi - turn - 2.8125 * k) * kDeg));
  return best;
}

TEST(RoundAutoBench, StoneTurnedThirteenDegrees) {
  const double turn = 13;
  const bench::BenchSetup setup = BrilliantBench(turn);  // no sensor noise: see the closing print
  Rig r({&setup, nullptr, nullptr});
  r.s().acq.GirdleMinima.fill(99);  // the last stone's
  r.s().acq.FacetOffsets.fill(99);
  MeasureRoundAuto(r.rig());
  EXPECT_TRUE(r.Boxes().empty());
  const auto& t = r.s().acq.FacetSweepTable;

  // What the method gives on this stone's own sample curve: the samples
  // taken three eighths of the way from the table to the girdle top, the
  // left edge at turntable angle a showing the stone at 180 - a degrees.
  SharedState ideal = MakeStartState();
  const double f = 3.0 / 8 * (0.960475 + 0.195) / 0.960475;
  for (int s = 0; s < 40; ++s) {
    const double psi = 180 - 9.0 * s;
    ideal.acq.FacetSweepTable[s] = kPpm * ((1 - f) * TableSupport(psi, turn) + f * GirdleSupport(psi, turn));
  }
  ASSERT_TRUE(FindMainFacets(ideal));
  double crownSum = 0, tableMax = 0, worstMain = 0;
  for (int j = 0; j < 8; ++j) {
    const double a = t[51 + j];
    EXPECT_NEAR(a, ideal.acq.FacetSweepTable[51 + j], 1.0) << "facet " << j;
    // The intended main facet direction: halfway between two width peaks,
    // which on this stone are the table corners (180 - 13 - 45 k): 9.5 mod 45.
    worstMain = std::max(worstMain, std::fabs(std::remainder(a - 9.5, 45.0)));
    const double psi = 180 - a;
    const double ht = TableSupport(psi, turn), hg = GirdleSupport(psi, turn);
    crownSum += std::atan(0.960475 / (hg - ht)) / kDeg;
    tableMax = std::max(tableMax, 100 * ht / hg);
  }
  // The mean width is taken over the girdle's top row and three rows either
  // side, three of them already pavilion. Each row spans first to last dark
  // pixel: one less than the width, give or take the edge pixels' pixel.
  // The pavilion rows lose their run, and the edge pixel, on both sides.
  const double widest = kD;
  const double narrowest = kD - 2 - 2 * (1 + 2 + 3) * (1 / std::tan(40.75 * kDeg) + 1) / 8;
  const Truth measuredDirections{crownSum / 8, tableMax};
  std::printf("round auto: facets within %.2f degrees of the mains' directions (target 1)\n", worstMain);
  std::printf("round auto: width %+.2f px against %.0f (the method's bounds %.2f .. %.2f)\n",
              r.s().plan.Diameter[0] - kD, kD, narrowest, widest);
  Report("round auto, facets", r.s(), measuredDirections);
  EXPECT_LE(r.s().plan.Diameter[0], widest);
  EXPECT_GE(r.s().plan.Diameter[0], narrowest);
  EXPECT_NEAR(r.s().plan.BottomAngle[0], 40.75, 0.3);
  EXPECT_NEAR(r.s().plan.TopAngle[0], measuredDirections.crown, 0.3);
  EXPECT_NEAR(r.s().plan.CrownHeight[0], kCrownHeight, 0.5);
  EXPECT_NEAR(r.s().plan.Girdle[0], 3, 0.5);
  EXPECT_NEAR(r.s().plan.TotalDepth[0], kDepth, 0.5);
  EXPECT_NEAR(r.s().acq.TblMax, measuredDirections.table, 1.5);
  // Consecutive facets a main spacing apart (slots 71.. hold it less 1).
  for (int j = 0; j < 8; ++j) EXPECT_NEAR(t[71 + j], 44, 1.0) << "spacing " << j;
  // 1600 half-steps a turn: the tour ends at its start, to the rounding of its legs.
  const int64_t steps = r.bench().machine().turntable_steps();
  const double fromStart = std::remainder(static_cast<double>(steps), 1600.0);
  std::printf("round auto: %lld half-steps, %+.0f from the start\n", static_cast<long long>(steps), fromStart);
  EXPECT_LE(std::fabs(fromStart), 4);
  // The statistics take this stone's girdle minima and facet offsets.
  const auto& a = r.s().acq;
  EXPECT_EQ(a.ThinGirdleMax, *std::max_element(a.GirdleMinima.begin(), a.GirdleMinima.end()));
  EXPECT_EQ(a.FacetOffsetMax, *std::max_element(a.FacetOffsets.begin(), a.FacetOffsets.begin() + 8));
  EXPECT_LT(a.ThinGirdleMax, 99);
  EXPECT_LT(a.FacetOffsetMax, 99);

  // With the camera's noise two nearly equal samples beside a main can trade
  // places as the peak; the run still completes and ends at its start.
  const bench::BenchSetup noisy = NoisyBench(turn);
  Rig n({&noisy, nullptr, nullptr});
  MeasureRoundAuto(n.rig());
  EXPECT_TRUE(n.Boxes().empty());
  double worstNoisy = 0;
  for (int j = 0; j < 8; ++j)
    worstNoisy = std::max(worstNoisy, std::fabs(std::remainder(n.s().acq.FacetSweepTable[51 + j] - 9.5, 45.0)));
  std::printf("round auto with noise: facets within %.2f degrees of the mains' directions\n", worstNoisy);
  EXPECT_LE(std::fabs(std::remainder(static_cast<double>(n.bench().machine().turntable_steps()), 1600.0)), 4);
}

// The same proportions cut with flat facets: bezels and pavilion mains face
// azimuth 45 k with their girdle points there, the upper-girdle ridges lie
// between them. The crown's half-width peaks on those ridges, so the mains
// come out halfway between peaks, where this stone has them.
bench::BenchSetup FacetedBench(double turn, double noise) {
  bench::BenchSetup setup;
  auto model = bench::ParseObj(FacetedBrilliantObj(), "faceted-brilliant.obj");
  EXPECT_TRUE(model.ok());
  bench::StoneModel stone = *model;
  EXPECT_TRUE(stone.closed);
  const double c = std::cos(turn * kDeg), s = std::sin(turn * kDeg);
  for (auto& v : stone.vertices) v = {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
  setup.geometry = bench::ResolveGeometry({}, {768, 576, 50, 50, 384, 384, 288, 540, 200});
  setup.stone = bench::PlaceOnPlate(stone, {});
  setup.config.noise = noise;
  return setup;
}

TEST(RoundAutoBench, FacetedStoneHasItsFacets) {
  const FacetedBrilliant b;
  auto model = bench::ParseObj(FacetedBrilliantObj(b), "faceted-brilliant.obj");
  ASSERT_TRUE(model.ok());
  EXPECT_TRUE(model->closed);
  // Each flat facet once, by its plane; counted by its angle to the table.
  std::set<std::array<long, 4>> planes;
  std::map<long, int> byTilt;
  for (const auto& t : model->triangles) {
    const bench::Vec3 &p = model->vertices[t[0]], &q = model->vertices[t[1]], &w = model->vertices[t[2]];
    const double ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z, vx = w.x - p.x, vy = w.y - p.y, vz = w.z - p.z;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= len, ny /= len, nz /= len;
    const long tilt = std::lround(100 * std::acos(std::fabs(nz)) / kDeg);
    const std::array<long, 4> key{tilt, std::lround(1e4 * nx), std::lround(1e4 * ny),
                                  std::lround(1e5 * (nx * p.x + ny * p.y + nz * p.z))};
    if (planes.insert(key).second) ++byTilt[tilt];
  }
  EXPECT_EQ(planes.size(), 1u + 8 + 8 + 16 + 128 + 8 + 16);
  EXPECT_EQ(byTilt[0], 1);        // table
  EXPECT_EQ(byTilt[3450], 8);     // bezels
  EXPECT_EQ(byTilt[4075], 8);     // pavilion mains
  EXPECT_EQ(byTilt[9000], 128);   // girdle
  double top = 0;
  int corners = 0;
  for (const auto& v : model->vertices) {
    top = std::max(top, v.z);
    if (v.z != 0) continue;
    EXPECT_NEAR(std::hypot(v.x, v.y), b.TableCorner(), 1e-6);
    ++corners;
  }
  EXPECT_EQ(corners, 8);
  EXPECT_NEAR(top, b.Height(), 1e-6);  // the culet
  EXPECT_NEAR(100 * b.Height() / b.D, kDepth, 0.01);
}

TEST(RoundAutoBench, FacetedStoneTurnedThirteenDegrees) {
  const double turn = 13;
  // The left edge at turntable angle a shows azimuth 180 - a: the mains at 167 - 45 k.
  const double main0 = 180 - turn;
  // The samples come from whole-column edges, a pixel's step apart; the
  // refinement turns a fifth of a pixel between the neighbours of a peak
  // into about a third of a degree; with the seeded noise an edge may jump
  // a whole column at a sample, which moves a main by up to 1.7 degrees.
  for (double noise : {0.0, bench::kNoiseSigma}) {
    const double tolerance = noise == 0 ? 0.5 : 1.7;
    const bench::BenchSetup setup = FacetedBench(turn, noise);
    Rig r({&setup, nullptr, nullptr});
    MeasureRoundAuto(r.rig());
    EXPECT_TRUE(r.Boxes().empty()) << noise;
    const auto& t = r.s().acq.FacetSweepTable;
    std::printf("faceted round auto, noise %.0f: main found - true:", noise);
    for (int j = 0; j < 8; ++j) {
      const double off = std::remainder(t[51 + j] - main0, 45.0);
      std::printf(" %.2f%+.2f", t[51 + j] - off, off);
      EXPECT_LE(std::fabs(off), tolerance) << noise << " main " << j;
    }
    std::printf("\n");
    Report("faceted, at the mains", r.s(), AtMain());
    // The width as the method takes it (see the test above).
    EXPECT_LE(r.s().plan.Diameter[0], kD) << noise;
    EXPECT_GE(r.s().plan.Diameter[0], kD - 2 - 2 * (1 + 2 + 3) * (1 / std::tan(40.75 * kDeg) + 1) / 8) << noise;
    const PlanRecord& p = r.s().plan;
    EXPECT_NEAR(p.BottomAngle[0], 40.75, 0.3) << noise;
    EXPECT_NEAR(p.TopAngle[0], 34.5, 0.3) << noise;
    EXPECT_NEAR(p.CrownHeight[0], kCrownHeight, 0.5) << noise;
    EXPECT_NEAR(p.Girdle[0], 3, 0.5) << noise;
    EXPECT_NEAR(p.TotalDepth[0], kDepth, 0.5) << noise;
    EXPECT_NEAR(r.s().acq.TblMax, AtMain().table, 1.5) << noise;
    EXPECT_LE(std::fabs(std::remainder(static_cast<double>(r.bench().machine().turntable_steps()), 1600.0)), 4);
  }
}

}  // namespace
}  // namespace dorva::acquisition::measure_test
