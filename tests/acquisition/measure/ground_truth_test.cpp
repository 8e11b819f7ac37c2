// Ground truth of the scans and the profile: bodies of revolution drawn
// from known proportions, scanned by the threshold and the gradient scan
// with capture and graph offsets, measured by MeasureProfile. Prints the
// error of every proportion; the worst per scan must stay within target.
#include <cstdio>

#include "acquisition/measure/edge_scan.h"
#include "acquisition/measure/profile_measure.h"
#include "acquisition/measure/measure_fixture.h"

namespace dorva::acquisition::measure_test {
namespace {

enum class Scan { kThreshold, kGradient };

struct Errors {
  double diameter = 0, pavilion = 0, crown = 0, height = 0, girdle = 0, depth = 0, table = 0;
  void Worst(const Errors& e) {
    auto w = [](double& a, double b) {
      if (std::fabs(b) > std::fabs(a)) a = b;
    };
    w(diameter, e.diameter), w(pavilion, e.pavilion), w(crown, e.crown), w(height, e.height);
    w(girdle, e.girdle), w(depth, e.depth), w(table, e.table);
  }
};

// Measures the body through one scan; errors of the worse half.
Errors MeasureBody(const Body& body, Scan scan) {
  Rig r;
  SharedState& s = r.s();
  CalibrationValues& c = s.shell.calibration;
  c.CaptureOffsetX = 3, c.CaptureOffsetY = 2, c.GraphOffsetX = -4, c.GraphOffsetY = 2;
  s.shell.settings.OldEdgeScan = scan == Scan::kThreshold ? 1 : 0;
  s.plan.BaseRow[0] = body.base;
  // Main-picture row = scratch row + CaptureOffsetY (threshold only) + GraphOffsetY;
  // main-picture x = scratch x + CaptureOffsetX + GraphOffsetX.
  const double dy = (scan == Scan::kThreshold ? c.CaptureOffsetY : 0) + c.GraphOffsetY;
  r.Frame(RenderBody(body, 768, 576, c.CaptureOffsetX + c.GraphOffsetX, dy));
  ScanSilhouette(r.rig());
  s.acq.ViewIndex = 0;
  MeasureProfile(r.rig());
  EXPECT_TRUE(r.Boxes().empty()) << "D " << body.D << ": " << (r.Boxes().empty() ? "" : r.Boxes()[0]);
  const ViewMeasurementRecord& vm = s.acq.ViewMeasurement;
  Errors worst;
  for (int v : {0, 1}) {
    Errors e;
    e.diameter = vm.Diameter[v] - body.D;
    e.pavilion = vm.PavilionAngle[v] - body.pavilion;
    e.crown = vm.CrownAngle[v] - body.crown;
    e.height = vm.CrownHeightPercent[v] - body.CrownHeightPercent();
    e.girdle = vm.GirdlePercent[v] - body.girdle;
    e.depth = vm.TotalDepth[v] - body.TotalDepthPercent();
    e.table = vm.TablePercent[v] - body.table;
    worst.Worst(e);
  }
  return worst;
}

TEST(ProfileMeasureGroundTruth, BodiesOfRevolutionThroughBothScans) {
  // Diameter 300..650 px, crown 28..37, pavilion 38..44 degrees, girdle 1..5 %.
  const Body bodies[] = {
      {300, 28, 38, 1, 60, 384.3, 540},   {350, 30, 39, 2, 58, 380.7, 540},   {400, 32, 40, 3, 56, 390.1, 538},
      {450, 34, 41, 4, 55, 384.5, 540},   {500, 35, 42, 5, 54, 386.2, 541},   {550, 37, 43, 2.5, 57, 383.9, 550},
      {600, 33, 44, 1.5, 53, 384.2, 555}, {650, 34.5, 40.75, 3, 57, 384.4, 560}, {320, 36, 42.5, 4.5, 52, 300.6, 540},
      {480, 29, 41.5, 3.5, 62, 400.2, 545}, {420, 31, 38.5, 1.2, 59, 370.8, 540}, {580, 35.5, 43.5, 4.2, 55, 385.3, 552},
  };
  for (Scan scan : {Scan::kThreshold, Scan::kGradient}) {
    const char* name = scan == Scan::kThreshold ? "threshold" : "gradient";
    std::printf("%-9s    D   crown  pav  grd |   dD    dPav  dCrown  dCH    dGrd   dDepth  dTable\n", name);
    Errors worst;
    for (const Body& b : bodies) {
      Errors e = MeasureBody(b, scan);
      std::printf("%9s %4.0f  %5.2f %5.2f %4.1f | %+5.2f  %+5.2f  %+5.2f  %+5.2f  %+5.2f  %+5.2f  %+5.2f\n", "", b.D,
                  b.crown, b.pavilion, b.girdle, e.diameter, e.pavilion, e.crown, e.height, e.girdle, e.depth, e.table);
      worst.Worst(e);
    }
    std::printf("%-9s worst                 | %+5.2f  %+5.2f  %+5.2f  %+5.2f  %+5.2f  %+5.2f  %+5.2f\n", name,
                worst.diameter, worst.pavilion, worst.crown, worst.height, worst.girdle, worst.depth, worst.table);
    EXPECT_LE(std::fabs(worst.diameter), 1.0) << name;
    EXPECT_LE(std::fabs(worst.pavilion), 0.3) << name;
    EXPECT_LE(std::fabs(worst.crown), 0.3) << name;
    EXPECT_LE(std::fabs(worst.height), 0.5) << name;
    EXPECT_LE(std::fabs(worst.girdle), 0.5) << name;
    EXPECT_LE(std::fabs(worst.depth), 0.5) << name;
    EXPECT_LE(std::fabs(worst.table), 1.5) << name;
  }
}

}  // namespace
}  // namespace dorva::acquisition::measure_test
