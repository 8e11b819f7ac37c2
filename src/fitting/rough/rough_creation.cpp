#include "fitting/rough/rough_creation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "fitting/geometry/global3d.h"
#include "fitting/rough/cls_image.h"
#include "fitting/rough/silhouette_clip.h"
#include "platform/runtime/scoped_flag.h"

namespace dorva::fitting {

namespace {

int32_t HalfEven(double v) { return RoundToInt32(v); }

// Copies the stored view into the work buffer, clipped to the smaller of
// the two; the rest of the buffer becomes background (white).
void CopyView(const BgrPicture& src, RoughCreationInput& in) {
  std::fill(in.Buffer.begin(), in.Buffer.end(), uint8_t{255});
  const int32_t rows = std::min(src.height, in.ImageHeight);
  const int32_t cols = std::min(src.width, in.ImageWidth);
  if (rows <= 0 || cols <= 0 || src.stride <= 0) return;
  const size_t bytes = static_cast<size_t>(cols) * 3;
  for (int32_t y = 0; y < rows; ++y) {
    const size_t from = static_cast<size_t>(y) * static_cast<size_t>(src.stride);
    const size_t to = static_cast<size_t>(y) * static_cast<size_t>(in.BytesPerScanLine);
    if (from + bytes > src.bytes.size() || to + bytes > in.Buffer.size()) break;
    std::memcpy(in.Buffer.data() + to, src.bytes.data() + from, bytes);
  }
}

int16_t Clamp16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

}  // namespace

std::string RoughCreationResult::Reason() const {
  switch (Outcome) {
    case RoughOutcome::Built: return "";
    case RoughOutcome::Refused: return "A 3D creation is already running.";
    case RoughOutcome::Aborted: return "3D creation stopped.";
    case RoughOutcome::NoSlice: return "No view gave a silhouette (" + std::to_string(FailedSlices) + " failed).";
    case RoughOutcome::NoFullPlane:
      return "No outline between the top and the base has 3 points (" + std::to_string(FailedSlices) +
             " views failed).";
  }
  return "";
}

RoughCreationResult ImageCreateRoutines::CreateRoughFromImages(RoughCreationInput& input, RoughCreationHost& host) {
  RoughCreationResult r;
  // A second creation from inside the event pump would reuse the slices of
  // the running one under its feet.
  if (running_) {
    r.Outcome = RoughOutcome::Refused;
    return r;
  }
  ScopedFlag guard(running_);
  if (input.PlaneHeight < 1) input.PlaneHeight = 1;
  const size_t needed = static_cast<size_t>(std::max(0, input.BytesPerScanLine)) *
                        static_cast<size_t>(std::max(0, input.ImageHeight));
  if (input.Buffer.size() < needed) input.Buffer.resize(needed);

  host.ClearAbort();
  host.ShowProgress(true);
  host.SetProgressMax(kViews);
  host.SetProgress(0);
  slices_.Clear();
  firstPlane_ = true;

  for (int k = 0; k < kViews; ++k) {
    host.PumpEvents();
    if (host.AbortRequested()) {
      host.ShowProgress(false);
      slices_.Clear();
      r.Outcome = RoughOutcome::Aborted;
      return r;
    }
    std::optional<BgrPicture> view = input.View ? input.View(k) : std::nullopt;
    if (view) {
      CopyView(*view, input);
      CreateSliceFromImage(k, input, host, r);
    } else {
      ++r.FailedSlices;  // an empty slot is a failed view
    }
    host.SetProgress(k + 1);
  }
  r.ActualHeight = r.ActualHeight * ((1000 + input.HeightCorrection) * 0.001) +
                   input.PlanDiameter * (input.HeightAllowance * 0.001);
  const bool built = BuildPlanes(input, host, r);
  host.ShowProgress(false);
  slices_.Clear();
  if (!built) r.CreatedRough.reset();
  return r;
}

bool ImageCreateRoutines::CreateSliceFromImage(int k, RoughCreationInput& input, RoughCreationHost& host,
                                               RoughCreationResult& r) {
  clsImage image;
  image.BasePosition = input.BasePosition;
  image.BytesPerScanLine = input.BytesPerScanLine;
  image.EdgePrecision = input.EdgePrecision;
  image.Image = std::span<const uint8_t>(input.Buffer);
  image.ImageHeight = input.ImageHeight;
  image.ImageWidth = input.ImageWidth;
  image.DarkBGLimit = Clamp16(input.DarkBGLimit);
  image.LightBGLimit = Clamp16(input.LightBGLimit);
  std::unique_ptr<clsSlice> slice = image.CreateSlice(&r.ActualHeight);
  if (!slice) {
    ++r.FailedSlices;
    return false;
  }
  if (input.ShowSlices) host.ShowSlice(*slice, input.ImageHeight);
  slice->Angle = static_cast<float>(k * 4.5);
  r.SliceTopY = std::max(r.SliceTopY, slice->MaxY());
  slices_.Add(k, std::move(slice));
  r.KeyList.push_back({SliceCollection::Key(k), k});
  return true;
}

bool ImageCreateRoutines::BuildPlanes(RoughCreationInput& input, RoughCreationHost& host, RoughCreationResult& r) {
  host.SetStatus(kCreatingStatus);
  firstPlane_ = true;
  if (slices_.Count() == 0) {
    r.Outcome = RoughOutcome::NoSlice;
    return false;
  }
  auto rough = std::make_shared<clsObject>();
  rough->PlaneHeight = input.PlaneHeight;
  const int32_t ph = input.PlaneHeight;
  const double basePosition = input.BasePosition > 0 ? input.BasePosition : input.ImageHeight;
  const int32_t b = HalfEven(input.ImageHeight / 2.0 - basePosition);
  const double progressMax = 10 + static_cast<double>(r.SliceTopY - b) / ph;
  host.SetProgressMax(progressMax);
  host.SetProgress(0);

  // A plane that stands in for one with too few points: the last full one's
  // outline at this height, clipped to what the views saw here, on points of
  // its own so the full plane keeps its outline.
  auto copyAt = [&](const clsPlane& full, int32_t y) {
    PlaneRef copy = full.Clone();
    std::vector<EdgePointRef> points;
    points.reserve(full.POINTS().size());
    for (const EdgePointRef& e : full.POINTS()) points.push_back(std::make_shared<clsEdgePoint>(*e));
    copy->SetPOINTS(std::move(points));
    copy->SetY(y);
    ClipToSilhouettes(*copy, slices_, axisX_, Clamp16(y));
    return copy;
  };

  // The first full plane below the top; the search ends at the base.
  PlaneRef lastFull;
  for (int32_t y = r.SliceTopY - ph; y >= b; y -= ph) {
    PlaneRef p = BuildPlane(y, input);
    if (p->Count() >= 3) {
      lastFull = p->Clone();
      break;
    }
  }
  if (!lastFull) {
    r.Outcome = RoughOutcome::NoFullPlane;
    return false;
  }

  int progress = 0;
  int32_t lastY = r.SliceTopY;
  for (int32_t y = r.SliceTopY; y >= b; y -= ph) {
    PlaneRef p = BuildPlane(y, input);
    if (p->Count() < 3) {
      p = copyAt(*lastFull, y);
    } else {
      lastFull = p->Clone();
    }
    rough->Planes().push_back(p);
    lastY = y;
    host.SetProgress(std::min<double>(++progress, progressMax));
    if (host.AbortRequested()) {
      r.Outcome = RoughOutcome::Aborted;
      return false;
    }
    host.PumpEvents();
  }
  if (lastY > b) rough->Planes().push_back(copyAt(*lastFull, b));
  rough->offset = slices_.Find(slices_.Views().front())->AxisOffset;
  rough->SourceDir = input.SourceDir;
  r.AxisX = axisX_;
  r.CreatedRough = rough;
  r.Outcome = RoughOutcome::Built;
  return true;
}

PlaneRef ImageCreateRoutines::BuildPlane(int32_t y, const RoughCreationInput& input) {
  if (firstPlane_) {
    const clsSlice* v0 = nullptr;
    const clsSlice* v90 = nullptr;
    const clsSlice* v180 = nullptr;
    for (int k : slices_.Views()) {
      const clsSlice* s = slices_.Find(k);
      if (!v0 || s->Angle < v0->Angle) v0 = s;
      if (!v90 || std::fabs(s->Angle - 90) < std::fabs(v90->Angle - 90)) v90 = s;
      if (!v180 || std::fabs(s->Angle - 180) < std::fabs(v180->Angle - 180)) v180 = s;
    }
    // The axis lies midway between the right extreme of one view and the
    // left extreme of the opposite one.
    axisX_ = static_cast<float>((v180->MinX() + v0->MaxX()) / 2.0);
    const int16_t axisOffset = Clamp16(HalfEven(input.ImageWidth / 2.0 - axisX_));
    for (int k : slices_.Views()) slices_.Find(k)->AxisOffset = axisOffset;
    view0_ = v0;
    view90_ = v90;
    firstPlane_ = false;
  }
  auto plane = std::make_shared<clsPlane>();
  plane->SetY(y);
  const int16_t yy = Clamp16(y);
  const float ax = axisX_;
  const int32_t xMin = HalfEven(view0_->LeftX(yy) - ax - 2);
  const int32_t xMax = HalfEven(view0_->RightX(yy) - ax + 2);
  const int32_t zMin = HalfEven(ax - view90_->RightX(yy) - 2);
  const int32_t zMax = HalfEven(ax - view90_->LeftX(yy) + 2);

  const std::vector<int>& views = slices_.Views();
  const size_t n = views.size();
  if (n >= 2) {
    for (size_t i = 0; i < n; ++i) {
      const clsSlice* s1 = slices_.Find(views[i]);
      const clsSlice* s2 = slices_.Find(views[(i + 1) % n]);
      if (!s1 || !s2) continue;
      // The views' own angles, 4.5 * k: rounding them to whole degrees
      // would tilt every odd view's edge line by half a degree.
      const float t1 = ViewAngleToRadians(s1->Angle);
      const float t2 = ViewAngleToRadians(s2->Angle);
      const float r1 = ax - s1->LeftX(yy);
      const float r2 = ax - s2->LeftX(yy);
      const float sn1 = static_cast<float>(std::sin(static_cast<double>(t1)));
      const float cs1 = static_cast<float>(std::cos(static_cast<double>(t1)));
      const float sn2 = static_cast<float>(std::sin(static_cast<double>(t2)));
      const float cs2 = static_cast<float>(std::cos(static_cast<double>(t2)));
      // The crossing of E*cos t + P*sin t = r for both views by Cramer's rule.
      // Dividing by each view's own sine instead (as the special cases for
      // a zero sine suggest) loses the point next to the half-turn view,
      // whose sine is 1e-7 but not 0, to cancellation.
      const float det = cs1 * sn2 - sn1 * cs2;
      if (det == 0) continue;
      const float e = (r1 * sn2 - r2 * sn1) / det;
      const float p = (cs1 * r2 - cs2 * r1) / det;
      // Parallel edge lines (views half a turn apart) meet nowhere.
      if (!std::isfinite(e) || !std::isfinite(p)) continue;
      const float x = std::nearbyint(-e);
      const float z = std::nearbyint(p);
      if (x >= xMin && x <= xMax && z >= zMin && z <= zMax) {
        plane->AddPoint(static_cast<int16_t>(x), static_cast<int16_t>(z));
      }
    }
  }
  plane->SetCentre(ax, Clamp16(HalfEven(input.ImageHeight / 2.0)));
  plane->SliceCheckCleanup(slices_);
  plane->Clean();
  plane->SetBoundary();
  // What no view saw is no stone: the outline stays inside every silhouette.
  ClipToSilhouettes(*plane, slices_, ax, yy);
  return plane;
}

}  // namespace dorva::fitting
