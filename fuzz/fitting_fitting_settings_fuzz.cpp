// The fitting window's settings records (the per-user file of the program):
// whatever the file holds, the window loads without a question and its
// values are finite, the window's place and size within the limits; what
// it writes at its unload, loaded by the next run, gives the same plan,
// shape and boxes without a message, and is written again as the same
// bytes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "fitting/window/fitting_core.h"
#include "fitting/window/fitting_settings.h"
#include "fitting/window/state_fit_window_host.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/user_settings.h"

using namespace dorva;
using namespace dorva::fitting;
namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path& p = FuzzFolder("fitting");
    fs::create_directories(p / "station");
    return p;
  }();
  return folder;
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A started state on a small camera picture: the window draws into it at
// every load, and the records do not depend on its size.
SharedState StartedState() {
  SharedState s = MakeStartState();
  ApplyPlanDefaults(s, 96, 72);
  CalibrationValues& c = s.shell.calibration;
  c.CaptureWidth = 96;
  c.CaptureHeight = 72;
  c.PixelsPerMm = 12.5;
  c.TopPixelsPerMm = 12.5;
  c.SideAxisX = 48;
  c.SideAxisY = 36;
  c.TopAxisY = 36;
  return s;
}

// What a load of the records gives: the plan's cut and proportions, the
// shape's place and the boxes of the settings frames.
struct Loaded {
  std::vector<double> numbers;
  std::vector<std::string> texts;
  bool operator==(const Loaded&) const = default;
};

// One run of the program: the window loads from the store's file and
// unloads, writing its records.
Loaded RunWindow(std::size_t& messages) {
  SharedState s = StartedState();
  ScriptedOperator op;
  PathLayer paths(Folder() / "station");
  UserSettingsStore store(Folder() / "settings");
  StateFitWindowHost host(s);
  auto core = std::make_unique<FittingCore>(s, host, op, paths, store);
  core->Load();
  FittingCore& f = *core;
  const PlanRecord& p = s.plan;
  Loaded l;
  l.numbers = {double(p.ShapeType[0]), p.AspectRatio[0], p.TopAngle[0], p.BottomAngle[0], p.Girdle[0],
               p.CrownHeight[0], p.TaperAngle[0], f.scrEnlarge.Value(), double(f.scrResolution.Value),
               double(f.scrPlaneHt.Value), double(f.scrLightBGCutoff.Value), double(f.scrDarkBGCutoff.Value),
               double(f.optFitOption), double(f.mnusetbase.Checked), double(f.Width), double(f.Height)};
  for (const CheckBoxModel* c : {&f.chkFitWhilePos, &f.chkFitCourseRot, &f.chkFitFineRot, &f.chkFitFindInit,
                                 &f.chkFinalJog, &f.chkLockRotX, &f.chkLockRotY, &f.chkLockRotZ, &f.chkLockShiftX,
                                 &f.chkLockShiftY, &f.chkLockShiftZ})
    l.numbers.push_back(c->Value());
  if (const ShapeRef& shape = f.CurrentShape()) {
    for (double v : {double(shape->RotationX()), double(shape->RotationY()), double(shape->RotationZ()),
                     double(shape->ShiftX()), double(shape->ShiftY()), double(shape->ShiftZ()),
                     double(shape->Enlargement())})
      l.numbers.push_back(v);
  }
  for (const ShapeDefault& d : f.ShapeDefaultList()) {
    l.texts.push_back(d.Shape);
    for (float v : {d.BottomAngle, d.TopAngle, d.Girdle, d.CrownHeight, d.AspectRatio, d.Taper, d.Corner})
      l.numbers.push_back(v);
  }
  l.texts.push_back(f.txtRadius);
  l.texts.push_back(f.txtDensity);
  for (const std::string& r : f.RecentList()) l.texts.push_back(r);
  for (double v : l.numbers) FUZZ_CHECK(std::isfinite(v));
  FUZZ_CHECK(f.Width >= 0 && f.Width <= FittingCore::kSizeLimit && f.Height >= 0 &&
             f.Height <= FittingCore::kSizeLimit);
  f.WindowState = 0;
  f.Resize();
  FUZZ_CHECK(std::abs(f.Left) <= FittingCore::kPlaceLimit && std::abs(f.Top) <= FittingCore::kPlaceLimit);
  core->Unload();
  messages = op.shown().size();
  return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path settings = Folder() / "settings";
  fs::remove_all(settings);
  fs::create_directories(settings);
  const fs::path file = UserSettingsStore(settings).FileFor(kSettingsApp);
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::size_t told = 0;
  const Loaded first = RunWindow(told);
  FUZZ_CHECK(told <= 1);
  const std::string written = ReadText(file);
  const Loaded second = RunWindow(told);
  FUZZ_CHECK(told == 0);
  if (!(second == first)) {
    for (std::size_t i = 0; i < std::min(first.numbers.size(), second.numbers.size()); ++i)
      if (first.numbers[i] != second.numbers[i]) std::fprintf(stderr, "number %zu: %.17g then %.17g\n", i, first.numbers[i], second.numbers[i]);
    for (std::size_t i = 0; i < std::min(first.texts.size(), second.texts.size()); ++i)
      if (first.texts[i] != second.texts[i]) std::fprintf(stderr, "text %zu: '%s' then '%s'\n", i, first.texts[i].c_str(), second.texts[i].c_str());
    std::fprintf(stderr, "sizes %zu/%zu %zu/%zu\n", first.numbers.size(), second.numbers.size(), first.texts.size(), second.texts.size());
  }
  FUZZ_CHECK(second == first);
  FUZZ_CHECK(ReadText(file) == written);
  return 0;
}
