// The rough stays inside what the cameras saw: solids written here, seen by
// the bench's camera at the 80 angles of a series, built into a rough; every
// plane point lies within every view's true silhouette at its height, and
// the rough holds about the solid's volume. Truth from the solids' own
// geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fitting/rough/bench_series.h"
#include "fitting/rough/rough_creation.h"
#include "fitting/rough/silhouette_clip.h"
#include "platform/bench/virtual_camera.h"

namespace dorva::fitting {
namespace {

constexpr double kDeg = M_PI / 180;

struct Solid {
  const char* what;
  std::string obj;
  double turn = 0;             // degrees about the axis before it is placed
  bench::Placement placement;  // then tilted as the bench tilts it
  double noise = 0;
  // The base line, rows above the plate: the tracer walks from its middle,
  // so it goes where the stone stands in every view (a tilted cube rests on
  // one corner off the axis).
  int base_above_plate = 0;
  bool convex = true;  // its volume is the sections' hulls'
};

std::string Octahedron() {
  return "v 3.5 0 3.5\nv -3.5 0 3.5\nv 0 3.5 3.5\nv 0 -3.5 3.5\nv 0 0 7\nv 0 0 0\n"
         "f 1 3 5\nf 3 2 5\nf 2 4 5\nf 4 1 5\nf 3 1 6\nf 2 3 6\nf 4 2 6\nf 1 4 6\n";
}

std::string Cube(double edge) {
  std::ostringstream o;
  const double h = edge / 2;
  for (int i = 0; i < 8; ++i) o << "v " << (i & 1 ? h : -h) << " " << (i & 2 ? h : -h) << " " << (i & 4 ? edge : 0) << "\n";
  // Each face counter-clockwise seen from outside (1-based).
  o << "f 1 3 4 2\nf 5 6 8 7\nf 1 2 6 5\nf 3 7 8 4\nf 1 5 7 3\nf 2 4 8 6\n";
  return o.str();
}

std::string ShippedRough() {
  std::ifstream in(std::string(DORVA_SOURCE_DIR) + "/stones/rough-octahedron.obj");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bench::StoneModel Place(const Solid& s) {
  Result<bench::StoneModel> model = bench::ParseObj(s.obj, "solid.obj");
  EXPECT_TRUE(model.ok());
  bench::StoneModel m = *model;
  const double c = std::cos(s.turn * kDeg), n = std::sin(s.turn * kDeg);
  for (bench::Vec3& v : m.vertices) v = {v.x * c - v.y * n, v.x * n + v.y * c, v.z};
  return bench::PlaceOnPlate(m, s.placement);
}

// The solid's section at height z (mm): the points where its edges cross z.
std::vector<bench::Vec3> Section(const bench::StoneModel& m, double z) {
  std::vector<bench::Vec3> out;
  for (const auto& tri : m.triangles) {
    for (int k = 0; k < 3; ++k) {
      const bench::Vec3 a = m.vertices[static_cast<size_t>(tri[k])], b = m.vertices[static_cast<size_t>(tri[(k + 1) % 3])];
      if ((a.z <= z && b.z > z) || (a.z > z && b.z <= z)) {
        const double f = (z - a.z) / (b.z - a.z);
        out.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), z});
      }
    }
  }
  return out;
}

// Area of a convex solid's section (mm^2): its hull, fanned from the mean.
double SectionArea(const std::vector<bench::Vec3>& section) {
  if (section.size() < 3) return 0;
  double cx = 0, cy = 0;
  for (const bench::Vec3& v : section) cx += v.x / section.size(), cy += v.y / section.size();
  std::vector<bench::Vec3> ring = section;
  std::sort(ring.begin(), ring.end(), [&](const bench::Vec3& a, const bench::Vec3& b) {
    return std::atan2(a.y - cy, a.x - cx) < std::atan2(b.y - cy, b.x - cx);
  });
  double area = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const bench::Vec3 &a = ring[i], &b = ring[(i + 1) % ring.size()];
    area += (a.x - cx) * (b.y - cy) - (b.x - cx) * (a.y - cy);
  }
  return std::fabs(area) / 2;
}

// Volume of a convex solid above height z0 (mm^3), section by section.
double VolumeAbove(const bench::StoneModel& m, double z0) {
  double top = 0;
  for (const bench::Vec3& v : m.vertices) top = std::max(top, v.z);
  const int steps = 2000;
  const double dz = (top - z0) / steps;
  double v = 0;
  for (int i = 0; i < steps; ++i) v += SectionArea(Section(m, z0 + (i + 0.5) * dz)) * dz;
  return v;
}

struct Built {
  RoughCreationResult result;
  bench::StoneModel stone;
  bench::BenchGeometry geometry;
};

// The series as the fitting window builds it: its default slider values,
// the base at the plate's row.
Built Build(const Solid& s) {
  Built b;
  b.stone = Place(s);
  EXPECT_TRUE(b.stone.closed) << s.what;
  const bench::BenchGeometry& g = b.geometry;
  bench::VirtualCamera camera(b.stone, g, s.noise, 3);
  const std::vector<std::vector<uint8_t>> frames = testviews::BenchSeries(camera);
  RoughCreationInput in;
  in.ImageWidth = g.width;
  in.ImageHeight = g.height;
  in.BytesPerScanLine = g.width * 3;
  in.BasePosition = static_cast<int16_t>(g.base_row - s.base_above_plate);
  in.PlaneHeight = 5;
  in.EdgePrecision = 1;
  in.LightBGLimit = 64;
  in.View = [&](int k) -> std::optional<BgrPicture> {
    return BgrPicture{frames[static_cast<size_t>(k)], g.width, g.height, g.width * 3};
  };
  RoughCreationHost host;
  ImageCreateRoutines routines;
  b.result = routines.CreateRoughFromImages(in, host);
  return b;
}

class RoughSilhouetteClip : public ::testing::TestWithParam<Solid> {};

std::string SolidName(const ::testing::TestParamInfo<Solid>& info) {
  static const char* const names[] = {"Octahedron", "TurnedTiltedCube", "TurnedTiltedCubeWithNoise", "ShippedRough"};
  return names[info.index];
}

TEST_P(RoughSilhouetteClip, PlanePointsStayInsideEveryViewsSilhouette) {
  const Solid& s = GetParam();
  const Built b = Build(s);
  ASSERT_EQ(b.result.Outcome, RoughOutcome::Built) << b.result.Reason();
  const bench::BenchGeometry& g = b.geometry;
  const double ppm = g.pixels_per_mm;
  // A plane at height Y holds tracer row ImageHeight / 2 - Y, picture row
  // one less; the plate lies at the centre of picture row base_row.
  auto heightMm = [&](int32_t y) { return (g.base_row - (g.height / 2.0 - y - 1)) / ppm; };
  // The plane at the base line stands for a row the tracer reads as
  // background and the one above it, its walk along the base: no view saw
  // those rows. It answers for the lowest row they saw.
  const int32_t base = g.height / 2 - (g.base_row - s.base_above_plate);
  double worst = 0;
  int points = 0;
  for (const PlaneRef& plane : b.result.CreatedRough->Planes()) {
    const std::vector<bench::Vec3> section = Section(b.stone, heightMm(std::max(plane->Y(), base + 2)));
    for (int k = 0; k < 80; ++k) {
      const double c = std::cos(4.5 * k * kDeg), n = std::sin(4.5 * k * kDeg);
      // Where the view's silhouette runs at this height, across the view.
      double lo = 1e9, hi = -1e9;
      for (const bench::Vec3& v : section) {
        const double u = ppm * (v.x * c - v.y * n);
        lo = std::min(lo, u), hi = std::max(hi, u);
      }
      for (const EdgePointRef& e : plane->POINTS()) {
        // Where the program puts the point in this view: its axis column
        // plus the point's offset across the view, against the column of
        // the turntable's axis (picture column axis_x is tracer column
        // axis_x + 1).
        const double u = b.result.AxisX - (g.axis_x + 1) + e->X() * c - e->Y() * n;
        const double out = section.empty() ? 1e9 : std::max({0.0, u - hi, lo - u});
        if (out > worst) worst = out;
        points += k == 0;
      }
    }
  }
  std::printf("%s: %d plane points, the worst %.2f px outside a view's silhouette\n", s.what, points, worst);
  EXPECT_LE(worst, 0.5);
  if (!s.convex) return;  // the rough fills a dent no view sees
  // Its volume in cubic mm against the solid's above the base line (the
  // rough's planes stand for the rows down to the next one).
  b.result.CreatedRough->calibration = static_cast<float>(1 / ppm);
  const double ratio = b.result.CreatedRough->Volume() / VolumeAbove(b.stone, s.base_above_plate / ppm);
  std::printf("%s: rough volume %.4f of the solid's\n", s.what, ratio);
  EXPECT_NEAR(ratio, 1.0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Solids, RoughSilhouetteClip,
    ::testing::Values(Solid{"regular octahedron, 7 mm", Octahedron(), 0, {}},
                      Solid{"4 mm cube turned 30 and tilted 10 degrees", Cube(4), 30, {0, 0, 10, 20}, 0, 60},
                      Solid{"the same cube with the camera's noise", Cube(4), 30, {0, 0, 10, 20}, 2, 60},
                      Solid{"the shipped rough, one dent", ShippedRough(), 0, {}, 2, 0, false}),
    SolidName);

}  // namespace
}  // namespace dorva::fitting
