#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "fitting/rough/rough_creation.h"
#include "silhouette_views.h"

namespace dorva::fitting {
namespace {

using testviews::Ellipse;
using testviews::Frame;
using testviews::Solid;

constexpr double kAxis = 384;   // camera axis, continuous picture column
constexpr int16_t kBase = 451;  // tracer rows count from 1: the solid ends at row 450

struct Series {
  std::vector<Frame> frames;
  explicit Series(const Solid& solid, double axis = kAxis) {
    for (int k = 0; k < 80; ++k) frames.push_back(testviews::RenderView(solid, 4.5 * k, axis));
  }
};

RoughCreationInput InputFor(const Series& s, int16_t planeHeight, std::vector<int> blank = {}) {
  RoughCreationInput in;
  in.ImageWidth = 768;
  in.ImageHeight = 576;
  in.BytesPerScanLine = 768 * 3;
  in.BasePosition = kBase;
  in.EdgePrecision = 1;
  in.PlaneHeight = planeHeight;
  in.LightBGLimit = 128;
  in.View = [&s, blank](int k) -> std::optional<BgrPicture> {
    if (std::find(blank.begin(), blank.end(), k) != blank.end()) return std::nullopt;
    const Frame& f = s.frames[static_cast<size_t>(k)];
    return BgrPicture{f.bytes, f.width, f.height, f.stride};
  };
  return in;
}

// Records what the creation shows; can stop it or re-enter it.
struct FakeHost : RoughCreationHost {
  std::vector<double> progress, maxima;
  std::vector<std::string> status;
  int pumps = 0;
  int abortAtPump = -1;
  bool abort = false;
  std::function<void()> onPump;
  void SetProgressMax(double m) override { maxima.push_back(m); }
  void SetProgress(double v) override { progress.push_back(v); }
  void SetStatus(std::string_view t) override { status.emplace_back(t); }
  void PumpEvents() override {
    ++pumps;
    if (pumps == abortAtPump) abort = true;
    if (onPump) onPump();
  }
  bool AbortRequested() override { return abort; }
  void ClearAbort() override { abort = false; }
};

// Support of the plane's outline in direction (cos a, sin a) of the (x, z) frame.
double PlaneSupport(const clsPlane& p, double a) {
  double best = -1e9;
  for (const EdgePointRef& e : p.POINTS()) best = std::max(best, e->X() * std::cos(a) + e->Y() * std::sin(a));
  return best;
}

struct Truth {
  const char* what;
  Solid solid;
  double tolerance;
};

// A plane that shares its points with a neighbour is a copy made for a
// height without a full outline of its own (above the first full plane, at
// the base): it carries its neighbour's outline, not its own.
bool SharesPoints(const std::vector<PlaneRef>& planes, size_t i) {
  auto same = [&](size_t j) { return planes[j]->Count() > 0 && planes[j]->POINTS()[0] == planes[i]->POINTS()[0]; };
  return (i > 0 && same(i - 1)) || (i + 1 < planes.size() && same(i + 1));
}

TEST(RoughCreationGroundTruth, OutlinesVolumeAndHeightMatchTheRenderedSolid) {
  const Truth solids[] = {
      {"centred solid of revolution", testviews::TurnedStone(), 2.0},
      {"the same 0.5 mm off the axis", testviews::TurnedStone(50, 0), 2.0},
      // The oval's ends curve with a radius down to 27 units near its top:
      // there the +-0.5 pixel edges of neighbouring views slide their
      // crossing along the edge line and a corner stands out a little more.
      {"off-axis oval turned 30 degrees", testviews::TurnedStone(30, -20, 0.6, 30 * M_PI / 180), 2.5},
  };
  for (const Truth& t : solids) {
    const Series series(t.solid);
    for (int16_t ph : {int16_t{5}, int16_t{1}}) {
      SCOPED_TRACE(std::string(t.what) + ", plane height " + std::to_string(ph));
      RoughCreationInput in = InputFor(series, ph);
      FakeHost host;
      ImageCreateRoutines routines;
      const RoughCreationResult r = routines.CreateRoughFromImages(in, host);
      ASSERT_EQ(r.Outcome, RoughOutcome::Built) << r.Reason();
      EXPECT_EQ(r.FailedSlices, 0);
      // Tracer column c covers [c - 1, c): the axis sits at kAxis + 1 - 0.5.
      EXPECT_NEAR(r.AxisX, kAxis + 0.5, 0.5);
      EXPECT_NEAR(r.ActualHeight, 450 - 170, 1);

      const clsObject& rough = *r.CreatedRough;
      double trueVolume = 0;
      int compared = 0;
      double worst = 0;
      for (size_t i = 0; i < rough.Planes().size(); ++i) {
        const PlaneRef& p = rough.Planes()[i];
        // Height y is the row centre 288 - y - 0.5 of the picture.
        const double row = std::min(288 - p->Y() - 0.5, 449.5);
        const Ellipse e = t.solid(row);
        if (e.empty()) continue;
        trueVolume += e.Area() * ph;
        // From 3 rows below the top: the corner-only outline rounds off the
        // corner where the silhouette meets its flat top.
        if (p->Y() > rough.MaxY() - std::max<int>(ph, 3) || p->Count() < 3 || SharesPoints(rough.Planes(), i)) continue;
        ++compared;
        for (int d = 0; d < 360; d += 3) {
          const double a = d * M_PI / 180;
          const double miss = std::fabs(PlaneSupport(*p, a) - e.Support(std::cos(a), std::sin(a)));
          worst = std::max(worst, miss);
        }
      }
      EXPECT_GT(compared, 250 / ph);
      EXPECT_LE(worst, t.tolerance);
      EXPECT_NEAR(rough.Volume() / trueVolume, 1.0, 0.015);
    }
  }
}

TEST(RoughCreationGroundTruth, CylinderGivesRegularPolygonsAboutItsMiddleColumn) {
  const Solid cylinder = [](double row) {
    return row >= 200 && row <= 450 ? Ellipse{0, 0, 100, 100, 0} : Ellipse{};
  };
  const Series series(cylinder, 300.5);
  RoughCreationInput in = InputFor(series, 10);
  FakeHost host;
  ImageCreateRoutines routines;
  const RoughCreationResult r = routines.CreateRoughFromImages(in, host);
  ASSERT_EQ(r.Outcome, RoughOutcome::Built);
  EXPECT_NEAR(r.AxisX, 301, 0.5);
  for (const PlaneRef& p : r.CreatedRough->Planes()) {
    ASSERT_GE(p->Count(), 40);
    for (const EdgePointRef& e : p->POINTS()) {
      const double d = std::hypot(e->X(), e->Y());
      EXPECT_GT(d, 98);
      EXPECT_LT(d, 102.5);
    }
  }
}

TEST(RoughCreationRun, FailedViewsPairAcrossAndEverythingBlankEndsWithoutARough) {
  const Series series(testviews::TurnedStone(20, 10));
  {
    RoughCreationInput in = InputFor(series, 5, {37});
    FakeHost host;
    ImageCreateRoutines routines;
    const RoughCreationResult r = routines.CreateRoughFromImages(in, host);
    ASSERT_EQ(r.Outcome, RoughOutcome::Built);
    EXPECT_EQ(r.FailedSlices, 1);
    ASSERT_EQ(r.KeyList.size(), 79u);
    EXPECT_EQ(r.KeyList[36].key, "036");
    EXPECT_EQ(r.KeyList[37].key, "038");
    EXPECT_EQ(r.KeyList[37].itemData, 38);
    EXPECT_EQ(r.KeyList.front().key, "000");
    EXPECT_EQ(r.KeyList.back().key, "079");
  }
  {
    RoughCreationInput in = InputFor(series, 5);
    in.View = [](int) { return std::nullopt; };
    FakeHost host;
    ImageCreateRoutines routines;
    const RoughCreationResult r = routines.CreateRoughFromImages(in, host);
    EXPECT_EQ(r.Outcome, RoughOutcome::NoSlice);
    EXPECT_FALSE(r.CreatedRough);
    EXPECT_EQ(r.FailedSlices, 80);
    EXPECT_NE(r.Reason().find("80"), std::string::npos);
  }
  {
    // Two slices half a turn apart: parallel edge lines, no point, no NaN.
    RoughCreationInput in = InputFor(series, 5);
    const RoughCreationInput::ViewFn all = in.View;
    in.View = [all](int k) { return k == 0 || k == 40 ? all(k) : std::nullopt; };
    FakeHost host;
    ImageCreateRoutines routines;
    const RoughCreationResult r = routines.CreateRoughFromImages(in, host);
    EXPECT_EQ(r.Outcome, RoughOutcome::NoFullPlane);
    EXPECT_FALSE(r.CreatedRough);
    EXPECT_EQ(r.FailedSlices, 78);
  }
}

TEST(RoughCreationRun, ProgressStatusAndHeightAllowances) {
  const Series series(testviews::TurnedStone());
  RoughCreationInput in = InputFor(series, 5);
  in.HeightCorrection = 50;   // per mil
  in.HeightAllowance = 100;   // per mil of the diameter
  in.PlanDiameter = 300;
  FakeHost host;
  ImageCreateRoutines routines;
  const RoughCreationResult r = routines.CreateRoughFromImages(in, host);
  ASSERT_EQ(r.Outcome, RoughOutcome::Built);
  EXPECT_NEAR(r.ActualHeight, 279 * 1.05 + 30, 1.05);
  ASSERT_EQ(host.maxima.size(), 2u);
  EXPECT_EQ(host.maxima[0], 80);
  const int32_t b = 288 - kBase;
  EXPECT_EQ(host.maxima[1], 10 + (r.SliceTopY - b) / 5.0);
  EXPECT_EQ(host.progress[80], 80);
  EXPECT_GE(host.progress.back(), static_cast<double>(r.CreatedRough->Planes().size() - 1));
  EXPECT_LE(host.progress.back(), static_cast<double>(r.CreatedRough->Planes().size()));
  EXPECT_EQ(host.status, std::vector<std::string>{" Now.... Creating 3D Object ... "});

  // Planes every PlaneHeight from the top, a last one at the base; the
  // planes above the first full one are copies of it.
  const auto& planes = r.CreatedRough->Planes();
  EXPECT_EQ(planes.front()->Y(), r.SliceTopY);
  EXPECT_EQ(planes.back()->Y(), b);
  for (size_t i = 1; i + 1 < planes.size(); ++i) EXPECT_EQ(planes[i - 1]->Y() - planes[i]->Y(), 5);
  EXPECT_EQ(r.CreatedRough->PlaneHeight, 5);
  EXPECT_EQ(r.CreatedRough->offset, static_cast<float>(std::nearbyint(384 - r.AxisX)));
}

TEST(RoughCreationRun, StopInEitherPhaseLeavesNoRoughAndReentryIsRefused) {
  const Series series(testviews::TurnedStone());
  struct Case {
    const char* what;
    int abortAtPump;
  } cases[] = {{"while tracing", 20}, {"while building planes", 90}};
  for (const Case& c : cases) {
    RoughCreationInput in = InputFor(series, 5);
    FakeHost host;
    host.abortAtPump = c.abortAtPump;
    ImageCreateRoutines routines;
    const RoughCreationResult r = routines.CreateRoughFromImages(in, host);
    EXPECT_EQ(r.Outcome, RoughOutcome::Aborted) << c.what;
    EXPECT_FALSE(r.CreatedRough) << c.what;
    EXPECT_FALSE(routines.Running());
  }

  RoughCreationInput in = InputFor(series, 5);
  FakeHost host;
  ImageCreateRoutines routines;
  std::vector<RoughOutcome> inner;
  struct NoScan : SilhouetteExportHost {
    std::optional<SilhouetteScan> ScanView(int) override { return std::nullopt; }
  } exportHost;
  std::vector<bool> exportRefused;
  host.onPump = [&] {
    if (inner.size() < 2) {
      RoughCreationInput again = InputFor(series, 5);
      FakeHost other;
      inner.push_back(routines.CreateRoughFromImages(again, other).Outcome);
      exportRefused.push_back(!routines.WriteSilhouetteObjectFile({}, exportHost));
    }
  };
  const RoughCreationResult r = routines.CreateRoughFromImages(in, host);
  EXPECT_EQ(r.Outcome, RoughOutcome::Built);
  EXPECT_EQ(inner, (std::vector<RoughOutcome>{RoughOutcome::Refused, RoughOutcome::Refused}));
  EXPECT_EQ(exportRefused, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace dorva::fitting
