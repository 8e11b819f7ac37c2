// The fit test, the size search, Full Fit, cancelling, options and the
// progress bar.
#include "fitting/fit/cls_fitter.h"

#include <algorithm>
#include <cmath>

#include "fitting/fit/fitter_parts.h"

namespace dorva::fitting {

ShapePlacement ShapePlacement::Of(const clsPreDefObject& shape) {
  return {shape.ShiftX(), shape.ShiftY(), shape.ShiftZ(), shape.RotationX(), shape.RotationY(), shape.RotationZ()};
}

void ShapePlacement::ApplyTo(clsPreDefObject& shape) const {
  shape.SetShiftX(ShiftX);
  shape.SetShiftY(ShiftY);
  shape.SetShiftZ(ShiftZ);
  shape.SetRotationX(RotationX);
  shape.SetRotationY(RotationY);
  shape.SetRotationZ(RotationZ);
}

void clsFitter::SetLockOptions(int32_t bits) {
  lockOptions_ = bits;
  lockShiftX_ = (bits & 1) != 0;
  lockShiftY_ = (bits & 2) != 0;
  lockShiftZ_ = (bits & 4) != 0;
  lockRotX_ = (bits & 8) != 0;
  lockRotY_ = (bits & 16) != 0;
  lockRotZ_ = (bits & 32) != 0;
}

void clsFitter::SetFitOptions(int32_t bits) {
  fitOptions_ = bits;
  courseRotation_ = (bits & 1) != 0;
  fineRotation_ = (bits & 2) != 0;
  binarySearch_ = (bits & 4) != 0;
  finalShiftAdjustment_ = (bits & 8) != 0;
}

bool clsFitter::RoughUsable() const {
  if (!rough_ || rough_->Planes().empty() || rough_->PlaneHeight < 1) return false;
  return std::any_of(rough_->Planes().begin(), rough_->Planes().end(),
                     [](const PlaneRef& p) { return p && p->Count() >= 3; });
}

bool clsFitter::MayStart() {
  if (busy_) return false;
  if (!RoughUsable() || !ShapeUsable()) {
    host_.NoFit();
    return false;
  }
  return true;
}

bool clsFitter::ShapeUsable() const {
  if (!shape_) return false;
  if (!shape_->SkeletonPoints().empty()) return true;
  return std::any_of(shape_->Polygons().begin(), shape_->Polygons().end(),
                     [](const clsPolygon& p) { return !p.POINTS().empty(); });
}

const PlaneLoft* clsFitter::LoftBelow(size_t k) {
  const std::vector<PlaneRef>& planes = rough_->Planes();
  if (k + 1 >= planes.size() || !planes[k] || !planes[k + 1]) return nullptr;
  if (lofts_.size() < planes.size()) lofts_.resize(planes.size());
  std::unique_ptr<Loft>& entry = lofts_[k];
  if (!entry) entry = std::make_unique<Loft>();
  if (entry->upper != planes[k] || entry->lower != planes[k + 1]) {
    entry->upper = planes[k];
    entry->lower = planes[k + 1];
    entry->loft = PlaneLoft::Between(*planes[k], *planes[k + 1]);
  }
  return entry->loft ? &*entry->loft : nullptr;
}

const clsFitter::Outline& clsFitter::OutlineOf(size_t k) {
  const PlaneRef& plane = rough_->Planes()[k];
  if (outlines_.size() < rough_->Planes().size()) outlines_.resize(rough_->Planes().size());
  std::unique_ptr<Outline>& entry = outlines_[k];
  if (!entry) entry = std::make_unique<Outline>();
  if (entry->plane != plane) {
    entry->plane = plane;
    entry->points = plane->WholeOutline();
    entry->minX = entry->minZ = INFINITY;
    entry->maxX = entry->maxZ = -INFINITY;
    for (const raster::PointD& q : entry->points) {
      entry->minX = std::min(entry->minX, q.x), entry->maxX = std::max(entry->maxX, q.x);
      entry->minZ = std::min(entry->minZ, q.y), entry->maxZ = std::max(entry->maxZ, q.y);
    }
  }
  return *entry;
}

namespace {

// The point itself inside the outline, by even-odd: no rounding to whole
// units and no pixel centre to lend it half a unit.
bool WithinOutline(const std::vector<raster::PointD>& pts, double minX, double maxX, double minZ, double maxZ,
                   double x, double z) {
  if (pts.size() < 3 || x < minX || x > maxX || z < minZ || z > maxZ) return false;
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const raster::PointD a = pts[i], b = pts[j];
    if ((a.y > z) != (b.y > z) && x < a.x + (z - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

}  // namespace

bool clsFitter::TestFit(bool /*FullFit*/, bool /*SkeletonFit*/) {
  if (!rough_ || !shape_) return false;
  const std::vector<PlaneRef>& planes = rough_->Planes();
  const auto n = static_cast<int32_t>(planes.size());
  const int32_t ph = rough_->PlaneHeight;
  if (n == 0 || ph < 1) return false;
  if (!(shape_->Enlargement() <= kLargestSize)) return false;
  const int32_t top = planes.front()->Y();
  const int32_t minY = rough_->MinY();
  const int32_t maxY = rough_->MaxY();
  const clsPreDefObject& shape = *shape_;

  // The outer bound: whatever the rule between planes says, the point
  // itself lies inside the outline of the plane at or just below it.
  auto within = [&](size_t k, const clsPoint& p) {
    const Outline& o = OutlineOf(k);
    return WithinOutline(o.points, o.minX, o.maxX, o.minZ, o.maxZ, p.X, p.z);
  };
  // The plane is found by arithmetic on the height. A point between two
  // planes lies inside both, or within the straight surface between their
  // outlines; never only inside the wider one.
  auto inside = [&](const clsPoint& model) {
    const clsPoint p = shape.TransformPoint(model, false);
    int32_t y;
    int16_t x, z;
    if (!WholeY(p, y) || y < minY || y > maxY || !WholeXZ(p, x, z)) return false;
    const int64_t d = int64_t{top} - y;
    if (d < 0) return false;
    const int64_t upper = d / ph + 1;  // 1-based, the plane at or above y
    if (upper >= n) return planes[static_cast<size_t>(n - 1)]->IsInside(x, z) && within(static_cast<size_t>(n - 1), p);
    const auto k = static_cast<size_t>(upper - 1);
    const bool inUpper = planes[k]->IsInside(x, z);
    if (d % ph == 0) return inUpper && within(k, p);
    const bool inLower = planes[k + 1]->IsInside(x, z);
    if (!inUpper && !inLower) return false;
    if (!within(k, p) && !within(k + 1, p)) return false;
    if (inUpper && inLower) return true;
    const PlaneLoft* loft = LoftBelow(k);
    return loft && loft->Inside(x, z, static_cast<double>(d % ph) / ph);
  };

  const std::vector<PointRef>& skeleton = shape.SkeletonPoints();
  if (!skeleton.empty()) {
    for (const PointRef& p : skeleton) {
      if (!inside(*p)) return false;
    }
    return true;
  }
  // Without skeleton points the facet corners stand in; no points, no fit.
  bool tested = false;
  for (const clsPolygon& facet : shape.Polygons()) {
    for (const PointRef& p : facet.POINTS()) {
      if (!inside(*p)) return false;
      tested = true;
    }
  }
  return tested;
}

float clsFitter::FindBestSize(bool /*FullFit*/) {
  if (busy_) return bestSize_;
  return SizeSearch();
}

float clsFitter::SizeSearch() {
  if (!rough_ || !shape_) return 0;
  float r = bestSize_;
  float s = shape_->Enlargement();
  // A size beyond the largest one, or none at all, would never step down
  // in tenths; start at the largest.
  if (!(s <= kLargestSize)) s = kLargestSize;
  float d = 0.1f;
  bool grown = false;
  bool fitted = false;
  for (bool first = true;; first = false) {
    if (!first) {
      if (fitted) {
        grown = true;
        s = s + d;
      } else if (bestSize_ >= s) {
        break;
      } else {
        const float tenth = d / 10.0f;
        if (grown && tenth <= 0.001f) break;
        if (grown) d = tenth;
        grown = false;
        s = s - d;
      }
    }
    ++iterations_;
    shape_->SetEnlargement(s);
    fitted = s <= kLargestSize && TestFit(false, true);
    if (fitted && s > r) {
      r = s;
      if (s > bestSize_) bestSize_ = s;
    }
    if (cancelRequested_) break;
  }
  return r;
}

void clsFitter::Start() {
  if (!MayStart()) return;
  BusyScope busy(*this);
  progressCount_ = 1;
  ShowProgressBar(3000);
  cancelRequested_ = false;
  iterations_ = 0;
  // A failed initial position has told the host already.
  const bool placed = !FindInitialPosition || RunSetInitialPosition();
  host_.HideProgress();
  if (placed) host_.Finished();
  cancelRequested_ = false;
}

void clsFitter::Cancel() {
  host_.HideProgress();
  cancelRequested_ = true;
  sequenceCancel_ = true;
}

void clsFitter::ShowProgressBar(int32_t max) {
  progressMax_ = max;
  host_.ShowProgress(max);
}

void clsFitter::ShowProgressCount() { host_.SetProgress(std::clamp(progressCount_, 0, progressMax_)); }

}  // namespace dorva::fitting
