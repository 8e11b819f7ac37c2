// The cut model in the fitter's inner loop: placing the skeleton, building
// the round and the fancy cuts, and cutting the placed round with a plane.
#include <benchmark/benchmark.h>

#include "common/shared_state.h"
#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/window/fitting_settings.h"

namespace {

using dorva::fitting::clsPoint;
using dorva::fitting::clsPreDefObject;

void Brilliant(clsPreDefObject& m) {
  m.SetShapeType(1);
  m.SetAspectRatio(1);
  m.SetTopAngle(34.5f);
  m.SetBottomAngle(40.75f);
  m.SetGirdle(2);
  m.SetCrownHeight(15);
  m.CreateShape();
}

void Place(clsPreDefObject& m) {
  m.SetEnlargement(2.37f);
  m.SetRotationX(7);
  m.SetRotationY(33);
  m.SetRotationZ(-4);
  m.SetShiftX(12);
  m.SetShiftY(-40);
  m.SetShiftZ(5);
}

// Every skeleton point placed, summed so nothing is optimised away.
float PlaceSkeleton(const clsPreDefObject& m) {
  float sum = 0;
  for (const auto& p : m.SkeletonPoints()) {
    const clsPoint q = m.TransformPoint(*p, false);
    sum += q.X + q.Y + q.z;
  }
  return sum;
}

// One fit step: a new turn, then every skeleton point placed.
void BM_PlaceBrilliantSkeleton(benchmark::State& st) {
  dorva::SharedState s = dorva::MakeStartState();
  clsPreDefObject m(s);
  Brilliant(m);
  Place(m);
  int16_t turn = 0;
  for (auto _ : st) {
    m.SetRotationY(turn);
    turn = static_cast<int16_t>(turn == 179 ? -179 : turn + 1);
    benchmark::DoNotOptimize(PlaceSkeleton(m));
  }
}
BENCHMARK(BM_PlaceBrilliantSkeleton);

// The same without the placement change (the points alone).
void BM_PlaceBrilliantSkeletonFixedPlacement(benchmark::State& st) {
  dorva::SharedState s = dorva::MakeStartState();
  clsPreDefObject m(s);
  Brilliant(m);
  Place(m);
  for (auto _ : st) {
    benchmark::DoNotOptimize(PlaceSkeleton(m));
  }
}
BENCHMARK(BM_PlaceBrilliantSkeletonFixedPlacement);

void BM_CreateShapeBrilliant(benchmark::State& st) {
  dorva::SharedState s = dorva::MakeStartState();
  clsPreDefObject m(s);
  Brilliant(m);
  for (auto _ : st) {
    m.CreateShape();
    benchmark::DoNotOptimize(m.Polygons().data());
  }
}
BENCHMARK(BM_CreateShapeBrilliant);

// Placed at 2.37 and turned; planes through the crown, the girdle band and
// the pavilion (placed heights).
void BM_IntersectionPolyPlacedOrdered(benchmark::State& st) {
  dorva::SharedState s = dorva::MakeStartState();
  clsPreDefObject m(s);
  Brilliant(m);
  Place(m);
  const auto y = static_cast<int16_t>(st.range(0));
  size_t points = 0;
  for (auto _ : st) {
    auto poly = m.IntersectionPoly(y, true, true);
    points = poly.POINTS().size();
    benchmark::DoNotOptimize(poly);
  }
  st.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_IntersectionPolyPlacedOrdered)->Arg(-65)->Arg(-39)->Arg(-37)->Arg(0)->Arg(40);

// The walk alone, without the ordering of the points.
void BM_IntersectionPolyPlacedUnordered(benchmark::State& st) {
  dorva::SharedState s = dorva::MakeStartState();
  clsPreDefObject m(s);
  Brilliant(m);
  Place(m);
  const auto y = static_cast<int16_t>(st.range(0));
  for (auto _ : st) {
    auto poly = m.IntersectionPoly(y, true, false);
    benchmark::DoNotOptimize(poly);
  }
}
BENCHMARK(BM_IntersectionPolyPlacedUnordered)->Arg(-65)->Arg(0)->Arg(40);

// A cut at the fitting window's default proportions of its code.
void DefaultCut(clsPreDefObject& m, int16_t code) {
  const dorva::fitting::ShapeDefault& d = dorva::fitting::ShapeDefaultRows().at(static_cast<size_t>(code - 1));
  m.SetShapeType(code);
  m.SetAspectRatio(d.AspectRatio);
  m.SetTopAngle(d.TopAngle);
  m.SetBottomAngle(d.BottomAngle);
  m.SetGirdle(d.Girdle);
  m.SetCrownHeight(d.CrownHeight);
  m.SetTaperAngle(d.Taper);
  m.SetCorner(d.Corner);
  m.CreateShape();
}

// One build of a fancy cut; "per_polygon" is the time per facet built.
void BM_CreateShapeCut(benchmark::State& st) {
  dorva::SharedState s = dorva::MakeStartState();
  clsPreDefObject m(s);
  DefaultCut(m, static_cast<int16_t>(st.range(0)));
  for (auto _ : st) {
    m.CreateShape();
    benchmark::DoNotOptimize(m.Polygons().data());
  }
  const auto polygons = static_cast<double>(m.Polygons().size());
  st.counters["polygons"] = polygons;
  st.counters["per_polygon"] =
      benchmark::Counter(polygons, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreateShapeCut)->DenseRange(2, 11);

// Every skeleton point of a fancy cut placed; "per_point" is the time per point.
void BM_PlaceSkeletonCut(benchmark::State& st) {
  dorva::SharedState s = dorva::MakeStartState();
  clsPreDefObject m(s);
  DefaultCut(m, static_cast<int16_t>(st.range(0)));
  Place(m);
  for (auto _ : st) {
    benchmark::DoNotOptimize(PlaceSkeleton(m));
  }
  const auto points = static_cast<double>(m.SkeletonPoints().size());
  st.counters["points"] = points;
  st.counters["per_point"] =
      benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlaceSkeletonCut)->DenseRange(2, 11);

}  // namespace

BENCHMARK_MAIN();
