/*
 * Carries out the host calls that need more than storing a value. A function key writes a row of
 * cut proportions into the current plan and then runs the refresh hook, so the hook sees the new
 * values. The silhouette scan reads the main picture and leaves its left edge and top row in the
 * shared acquisition state.
 */
#include "fitting/window/state_fit_window_host.h"

#include <optional>

namespace dorva::fitting {

namespace {

// An empty optional leaves the plan's own value in place.
struct KeyCut {
  double BottomAngle;
  float TopAngle;
  double CrownHeight;
  double Girdle;
  double AspectRatio;
  std::optional<double> TaperAngle;
  std::optional<double> Corner;
};

// F1..F12.
const KeyCut kKeyCuts[12] = {
    {41.2, 35, 14.4, 4.2, 1, {}, {}},        {41, 34.5f, 14.4, 5, 2, {}, {}},
    {41, 34.5f, 14.4, 5, 1.5, {}, {}},       {41, 34.5f, 14.4, 5, 1.35, {}, {}},
    {41, 34.5f, 14.4, 5, 1, {}, {}},         {41, 18, 8, 2.5, 1, 58, {}},
    {45.3, 40, 13, 2, 1.8, 100, {}},         {49.5, 40, 14.3, 2, 1.5, 22.5, {}},
    {41, 34, 12, 4, 1.155, 15, {}},          {40, 31, 10.9, 2.5, 1.3, 55, 15},
    {45.3, 31, 13, 2, 1.8, 55, 15},          {40, 34, 12.9, 3.6, 1, 60, 15},
};

}  // namespace

void ApplyFunctionKeyCut(SharedState& s, int cut) {
  if (cut < 1 || cut > 12) return;
  const KeyCut& k = kKeyCuts[cut - 1];
  PlanRecord& p = s.plan;
  const int c = s.CurrentPlan;
  p.ShapeType[c] = static_cast<int16_t>(cut);
  p.BottomAngle[c] = k.BottomAngle;
  p.TopAngle[c] = k.TopAngle;
  p.CrownHeight[c] = k.CrownHeight;
  p.Girdle[c] = k.Girdle;
  p.AspectRatio[c] = k.AspectRatio;
  if (k.TaperAngle) p.TaperAngle[c] = *k.TaperAngle;
  if (k.Corner) p.Corner[c] = *k.Corner;
}

void StateFitWindowHost::ScanSilhouetteFresh() {
  AcquisitionState& a = s_.acq;
  // Cleared first, so rows without a dark pixel read 0, the same as an edge in column 0.
  a.LeftEdgeX.fill(0);
  a.ProfileLandmarks[49] = 0;
  if (!main_picture) return;
  const raster::Image& pic = *main_picture;
  bool top = false;
  for (int32_t y = 0; y < pic.Height() && y < static_cast<int32_t>(a.LeftEdgeX.size()); ++y) {
    const raster::Colour* row = pic.Row(y);
    for (int32_t x = 0; x < pic.Width(); ++x) {
      const raster::Colour c = row[x];
      // Dark means a channel sum below 384: 100 + 120 + 140 = 360 counts as dark.
      if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) >= 3 * 128) continue;
      a.LeftEdgeX[static_cast<size_t>(y)] = x;
      if (!top) a.ProfileLandmarks[49] = y;
      top = true;
      break;
    }
  }
}

void StateFitWindowHost::HotKeyCommand(int key_code, int shift) {
  hot_keys.emplace_back(key_code, shift);
  // Key codes 112 to 123 become cuts 1 to 12.
  if (shift == 0 && key_code >= 112 && key_code <= 123) ApplyFunctionKeyCut(s_, key_code - 111);
  if (Refresh) Refresh();
}

}  // namespace dorva::fitting
