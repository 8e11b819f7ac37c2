#pragma once
// A fitting window on a started state (768 x 576 camera picture, 100 picture
// units per mm, the axis in the middle), a settings store, a station folder
// and the operator in temp folders, the least host recording what the
// neighbours would show; and rough models built by the tests' own geometry.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "fitting/rough/cls_object.h"
#include "fitting/window/fitting_core.h"
#include "fitting/window/state_fit_window_host.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/user_settings.h"
#include "support/temp_dir.h"

namespace dorva::fitting::wintest {

inline SharedState WindowState() {
  SharedState s = MakeStartState();
  ApplyPlanDefaults(s, 768, 576);
  CalibrationValues& c = s.shell.calibration;
  c.CaptureWidth = 768;
  c.CaptureHeight = 576;
  c.PixelsPerMm = 100;
  c.TopPixelsPerMm = 100;
  c.SideAxisX = 384;
  c.SideAxisY = 288;
  c.TopAxisY = 288;
  s.shell.settings.SizeAllowance = 0;
  return s;
}

// A plane of the outline points (x, z) at height y.
inline PlaneRef Plane(int y, const std::vector<std::pair<int, int>>& xz) {
  auto p = std::make_shared<clsPlane>();
  p->SetY(y);
  for (auto [x, z] : xz) p->AddPoint(static_cast<int16_t>(x), static_cast<int16_t>(z));
  return p;
}

// A regular polygon of n corners, radius r, centred on the axis.
inline std::vector<std::pair<int, int>> Ring(int n, double r) {
  std::vector<std::pair<int, int>> pts;
  for (int k = 0; k < n; ++k) {
    const double a = 2 * M_PI * k / n;
    pts.emplace_back(static_cast<int>(std::lround(r * std::cos(a))), static_cast<int>(std::lround(r * std::sin(a))));
  }
  return pts;
}

// A cylinder of 36-corner rings, radius r, planes every h units from top
// down to bottom.
inline RoughRef Cylinder(double r = 150, int top = 100, int bottom = -100, int h = 5) {
  auto rough = std::make_shared<clsObject>();
  rough->PlaneHeight = static_cast<int16_t>(h);
  for (int y = top; y >= bottom; y -= h) rough->Planes().push_back(Plane(y, Ring(36, r)));
  return rough;
}

struct Window {
  test::TempDir dir{"fitwin"};
  SharedState s = WindowState();
  ScriptedOperator op;
  PathLayer paths{dir.path / "station"};
  std::unique_ptr<UserSettingsStore> store;
  std::unique_ptr<StateFitWindowHost> host;
  std::unique_ptr<FittingCore> core;

  Window() {
    std::filesystem::create_directories(dir.path / "station");
    Make();
  }
  std::filesystem::path SettingsFolder() const { return dir.path / "settings"; }
  std::filesystem::path SettingsFile() const { return store->FileFor(kSettingsApp); }
  // A fresh window on the same store folder (the next run of the program).
  void Make() {
    core.reset();
    store = std::make_unique<UserSettingsStore>(SettingsFolder());
    host = std::make_unique<StateFitWindowHost>(s);
    core = std::make_unique<FittingCore>(s, *host, op, paths, *store);
  }
  FittingCore& Loaded() {
    core->Load();
    return *core;
  }
  // A rough made current as a load would make it.
  void UseRough(RoughRef rough) {
    core->SetCurrentRough(std::move(rough));
    core->NewRough();
  }
};

}  // namespace dorva::fitting::wintest
