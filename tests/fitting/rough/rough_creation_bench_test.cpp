// Rough creation from the simulated bench's own camera: the views of a
// known convex solid, rendered by area coverage on the bench geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "fitting/rough/bench_series.h"
#include "fitting/rough/rough_creation.h"
#include "platform/bench/virtual_camera.h"

namespace dorva::fitting {
namespace {

constexpr int kSegments = 256;
constexpr double kPpmm = 50;

// Profile of the solid: radius in mm at heights 0, 2 and 5 mm above the plate.
struct Level {
  double z, r;
};
constexpr Level kProfile[] = {{0, 1.6}, {2, 3.0}, {5, 1.2}};

struct Shape {
  const char* what;
  double cx, cy;  // mm off the axis
  double ratio;   // second semi-axis / first
  double phi;     // degrees
  double tolerance;
};

double RadiusAt(double z) {
  for (size_t i = 0; i + 1 < std::size(kProfile); ++i) {
    const Level a = kProfile[i], b = kProfile[i + 1];
    if (z >= a.z && z <= b.z) return a.r + (b.r - a.r) * (z - a.z) / (b.z - a.z);
  }
  return -1;
}

// A closed mesh of stacked rings, every face turned outward.
std::string ObjOf(const Shape& s) {
  std::ostringstream o;
  o.precision(12);
  const double c = std::cos(s.phi * M_PI / 180), n = std::sin(s.phi * M_PI / 180);
  for (const Level& l : kProfile) {
    for (int k = 0; k < kSegments; ++k) {
      const double t = 2 * M_PI * k / kSegments;
      const double u = l.r * std::cos(t), v = l.r * s.ratio * std::sin(t);
      o << "v " << s.cx + u * c - v * n << " " << s.cy + u * n + v * c << " " << l.z << "\n";
    }
  }
  const int levels = static_cast<int>(std::size(kProfile));
  o << "v " << s.cx << " " << s.cy << " 0\n";
  o << "v " << s.cx << " " << s.cy << " " << kProfile[levels - 1].z << "\n";
  auto at = [](int level, int k) { return level * kSegments + (k % kSegments) + 1; };
  for (int l = 0; l + 1 < levels; ++l) {
    for (int k = 0; k < kSegments; ++k) {
      o << "f " << at(l, k) << " " << at(l, k + 1) << " " << at(l + 1, k + 1) << "\n";
      o << "f " << at(l, k) << " " << at(l + 1, k + 1) << " " << at(l + 1, k) << "\n";
    }
  }
  const int bottom = levels * kSegments + 1, top = bottom + 1;
  for (int k = 0; k < kSegments; ++k) {
    o << "f " << bottom << " " << at(0, k + 1) << " " << at(0, k) << "\n";
    o << "f " << top << " " << at(levels - 1, k) << " " << at(levels - 1, k + 1) << "\n";
  }
  return o.str();
}

// Support of the true slice at picture height y (tracer rows count from 1)
// in direction (dx, dz) of the rough's frame (x = bench x, z = bench y).
// The camera's plate lies at the centre of picture row base_row, and a row
// number names its centre.
double TrueSupport(const Shape& s, const bench::BenchGeometry& g, int32_t y, double dx, double dz, double& area) {
  const double row = g.height / 2.0 - y - 1;
  const double r = RadiusAt((g.base_row - row) / kPpmm);
  area = 0;
  if (r <= 0) return -1;
  const double a = r * kPpmm, b = r * s.ratio * kPpmm;
  const double c = std::cos(s.phi * M_PI / 180), n = std::sin(s.phi * M_PI / 180);
  const double u = dx * c + dz * n, v = -dx * n + dz * c;
  area = M_PI * a * b;
  return s.cx * kPpmm * dx + s.cy * kPpmm * dz + std::sqrt(a * a * u * u + b * b * v * v);
}

TEST(RoughCreationGroundTruth, BenchCameraViewsGiveTheSolid) {
  const Shape shapes[] = {
      {"centred solid of revolution", 0, 0, 1, 0, 2.0},
      {"the same 0.5 mm off the axis", 0.5, 0, 1, 0, 2.0},
      {"off-axis oval turned 30 degrees", 0.6, -0.4, 0.6, 30, 2.5},
  };
  const bench::BenchGeometry g;  // 640 x 480, axis 320, plate at row 400
  for (const Shape& s : shapes) {
    Result<bench::StoneModel> model = bench::ParseObj(ObjOf(s), "solid.obj");
    ASSERT_TRUE(model) << model.error().message;
    ASSERT_TRUE(model->closed) << s.what;
    bench::VirtualCamera camera(*model, g, 0.0, 1);
    const std::vector<std::vector<uint8_t>> frames = testviews::BenchSeries(camera);
    for (int16_t ph : {int16_t{5}, int16_t{1}}) {
      SCOPED_TRACE(std::string(s.what) + ", plane height " + std::to_string(ph));
      RoughCreationInput in;
      in.ImageWidth = g.width;
      in.ImageHeight = g.height;
      in.BytesPerScanLine = g.width * 3;
      in.BasePosition = static_cast<int16_t>(g.base_row + 1);  // tracer row 401 = picture row 400
      in.PlaneHeight = ph;
      in.LightBGLimit = 128;
      in.View = [&](int k) -> std::optional<BgrPicture> {
        return BgrPicture{frames[static_cast<size_t>(k)], g.width, g.height, g.width * 3};
      };
      RoughCreationHost host;
      ImageCreateRoutines routines;
      const RoughCreationResult r = routines.CreateRoughFromImages(in, host);
      ASSERT_EQ(r.Outcome, RoughOutcome::Built) << r.Reason();
      // The axis at picture column 320's centre is tracer column 321.
      EXPECT_NEAR(r.AxisX, g.axis_x + 1, 0.5) << "tracer column c is picture column c - 1";
      // The tracer's height runs from the first to the last dark row's centre.
      EXPECT_NEAR(r.ActualHeight, 5 * kPpmm - 1, 1);
      const auto& planes = r.CreatedRough->Planes();
      double trueVolume = 0, worst = 0;
      int compared = 0;
      for (size_t i = 0; i < planes.size(); ++i) {
        const clsPlane& p = *planes[i];
        double area = 0;
        TrueSupport(s, g, std::max(p.Y(), static_cast<int32_t>(g.height / 2 - g.base_row)), 1, 0, area);
        trueVolume += area * ph;
        const bool copy = (i > 0 && p.POINTS() == planes[i - 1]->POINTS()) ||
                          (i + 1 < planes.size() && p.POINTS() == planes[i + 1]->POINTS());
        // The top rows of the silhouette meet its flat top in a corner that
        // the corner-only outline rounds off: compare from 3 rows down.
        if (p.Y() > r.CreatedRough->MaxY() - std::max<int>(ph, 3) || p.Count() < 3 || copy) continue;
        ++compared;
        for (int d = 0; d < 360; d += 3) {
          const double a = d * M_PI / 180;
          double best = -1e9;
          for (const EdgePointRef& e : p.POINTS()) best = std::max(best, e->X() * std::cos(a) + e->Y() * std::sin(a));
          const double miss = std::fabs(best - TrueSupport(s, g, p.Y(), std::cos(a), std::sin(a), area));
          worst = std::max(worst, miss);
        }
      }
      EXPECT_GT(compared, 200 / ph);
      EXPECT_LE(worst, s.tolerance);
      EXPECT_NEAR(r.CreatedRough->Volume() / trueVolume, 1.0, 0.015);
    }
  }
}

}  // namespace
}  // namespace dorva::fitting
