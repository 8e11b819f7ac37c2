// A fresh station on the simulated bench measures stones as they are: the
// template's calibration applied as start-up applies it, faceted brilliants
// written here, the 8-position sequence of the "a" key, slot 0 as it is
// left. Truth comes from the brilliants' own geometry. Prints the table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "acquisition/bench_station.h"
#include "acquisition/measure/faceted_brilliant.h"
#include "acquisition/measure/measure_fixture.h"
#include "acquisition/measure/measure_sequences.h"
#include "platform/runtime/station.h"
#include "settings_fixture.h"
#include "shell/settings/settings_windows.h"

namespace dorva::settings::test {
namespace {

using acquisition::measure_test::FacetedBrilliant;
using acquisition::measure_test::FacetedBrilliantObj;
using acquisition::measure_test::Rig;

const fs::path kTemplateDir = fs::path(DORVA_SOURCE_DIR) / "station-template";
constexpr double kRad = FacetedBrilliant::kRad;

struct Case {
  double D;                  // mm
  double crown, pavilion;    // degrees at the mains
  double table, girdle;      // %
  double noise;              // grey levels
  double offset;             // mm off the axis
  std::string Name() const {
    char s[64];
    std::snprintf(s, sizeof s, "D %.2f c %.1f p %.2f n %.0f o %.2f", D, crown, pavilion, noise, offset);
    return s;
  }
};

struct Errors {
  double diameter_px, crown, pavilion, crown_height_rows, girdle, table;
};

// The station's values after start-up has loaded the settings windows.
SharedState FreshStation(const fs::path& folder) {
  EXPECT_TRUE(PrepareStation(folder, kTemplateDir).ok());
  SharedState s = MakeStartState();
  PathLayer paths(folder);
  vb::FileTable files;
  ScriptedOperator op;
  RecordingServices services;
  SettingsContext ctx{s, paths, files, op, services, nullptr, {}};
  for (SettingsWindow w : {SettingsWindow::CLRS, SettingsWindow::form1, SettingsWindow::rec2}) LoadAndUnload(w, ctx);
  (void)files.CloseAll();
  EXPECT_TRUE(op.shown().empty());
  return s;
}

Errors Measure(const SharedState& station, const Case& c) {
  FacetedBrilliant b;
  b.D = c.D, b.crown = c.crown, b.pavilion = c.pavilion, b.table = c.table, b.girdle = c.girdle;
  auto model = bench::ParseObj(FacetedBrilliantObj(b), "brilliant.obj");
  EXPECT_TRUE(model.ok());
  bench::BenchSetup setup;
  setup.geometry = bench::ResolveGeometry({}, acquisition::CalibrationSeedOf(station));
  setup.stone = bench::PlaceOnPlate(*model, {c.offset, 0, 0, 0});
  setup.config.noise = c.noise;
  Rig r({&setup, nullptr, nullptr, &station});
  SharedState& s = r.s();
  r.services.width = s.shell.calibration.CaptureWidth;
  s.plan.ShapeType[0] = 1;  // F1
  // The "a" key.
  s.acq.GirdleMinima.fill(0);
  s.acq.TwoBottomsOnly = 0;
  s.acq.FourViewMode = 0;
  acquisition::MeasureFancySequence(r.rig());
  EXPECT_TRUE(r.Boxes().empty()) << c.Name();
  const PlanRecord& p = s.plan;
  const double ppm = s.shell.calibration.PixelsPerMm;
  const double rows = bench::kPixelsPerMm;  // the camera's own rows per mm
  return {p.Diameter[0] - c.D * ppm,
          p.TopAngle[0] - c.crown,
          p.BottomAngle[0] - c.pavilion,
          p.CrownHeight[0] * p.Diameter[0] / 100 - b.CrownHeight() * rows,
          p.Girdle[0] - c.girdle,
          s.acq.TblMax - 100 * 2 * b.TableCorner() / c.D};
}

// Two proportion sets at about 4, 6.5 and 8 mm, with and without the
// camera's noise, and one stone 0.25 mm off the axis. The sizes put the
// edges at a quarter and three quarters of a pixel alike, so the mean
// below is the bias, not one phase of the pixel grid.
const Case kCases[] = {
    {4.01, 34.5, 40.75, 57, 3, 0, 0}, {6.51, 34.5, 40.75, 57, 3, 0, 0}, {8.03, 34.5, 40.75, 57, 3, 0, 0},
    {4.03, 32.0, 41.5, 60, 2, 0, 0},  {6.49, 32.0, 41.5, 60, 2, 0, 0},  {8.01, 32.0, 41.5, 60, 2, 0, 0},
    {4.01, 34.5, 40.75, 57, 3, 2, 0}, {6.51, 34.5, 40.75, 57, 3, 2, 0}, {8.03, 34.5, 40.75, 57, 3, 2, 0},
    {4.03, 32.0, 41.5, 60, 2, 2, 0},  {6.49, 32.0, 41.5, 60, 2, 2, 0},  {8.01, 32.0, 41.5, 60, 2, 2, 0},
    {6.50, 34.5, 40.75, 57, 3, 2, 0.25},
};

TEST(SettingsTemplateOnTheBench, AFreshStationMeasuresBrilliantsAsTheyAre) {
  const fs::path folder = FreshFolder("accuracy");
  const SharedState station = FreshStation(folder);
  const double gauge = station.shell.calibration.GaugeDiameter / 100.0;
  std::printf("%-34s | %7s %6s %6s %8s %6s %6s\n", "stone", "dD px", "dCrown", "dPav", "dCH rows", "dGrd", "dTbl");
  double sum = 0, height_sum = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name());
    const Errors e = Measure(station, c);
    std::printf("%-34s | %+7.2f %+6.2f %+6.2f %+8.2f %+6.2f %+6.2f\n", c.Name().c_str(), e.diameter_px, e.crown,
                e.pavilion, e.crown_height_rows, e.girdle, e.table);
    sum += e.diameter_px;
    height_sum += e.crown_height_rows;
    // A centred stone is symmetric about the axis pixel's centre: its first
    // and last dark pixels lie as many columns either side, so the span is
    // an even number of columns, up to a pixel off the true width. The
    // scale, fitted to the gauge, is exact at the gauge's diameter and off
    // by D / gauge - 1 pixels elsewhere.
    EXPECT_LE(std::fabs(e.diameter_px), 1.0 + std::fabs(c.D / gauge - 1)) << "diameter";
    EXPECT_LE(std::fabs(e.crown), 0.25) << "crown";
    EXPECT_LE(std::fabs(e.pavilion), 0.25) << "pavilion";
    // The crown line is taken down to the girdle's outer column, a whole
    // column up to half a pixel off (tan(crown) / 2 rows); the crown height
    // is kept to 0.1 % of the diameter per view and again per direction.
    const double rows = c.D * bench::kPixelsPerMm;
    EXPECT_LE(std::fabs(e.crown_height_rows), std::tan(c.crown * kRad) / 2 + 2 * 0.0005 * rows) << "crown height";
  }
  const double n = static_cast<double>(std::size(kCases));
  std::printf("mean diameter bias %+.3f px, mean crown height bias %+.3f rows\n", sum / n, height_sum / n);
  EXPECT_LT(std::fabs(sum / n), 0.25);
  EXPECT_LT(std::fabs(height_sum / n), 0.15);
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace dorva::settings::test
