/*
 * Derives volume and height limits from the stack of planes and copies the stack. MaxY and MinY
 * rely on the planes being ordered from top to base.
 */
#include "fitting/rough/cls_object.h"

#include <algorithm>
#include <climits>

namespace dorva::fitting {

float clsObject::Volume() const {
  if (!volumeCached_) {
    float sum = 0;
    for (const PlaneRef& p : planes_) sum += p->Area();
    volumeCache_ = sum * static_cast<float>(PlaneHeight);
    volumeCached_ = true;
  }
  // The cache holds picture units, so a changed calibration needs no new sum. Areas 100 and 200 at
  // height 5 give 1500, and calibration 0.1 makes that 1.5.
  return volumeCache_ * calibration * calibration * calibration;
}

namespace {
int16_t Clamp16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }
}  // namespace

int16_t clsObject::MaxY() const { return planes_.empty() ? 0 : Clamp16(planes_.front()->Y()); }

int16_t clsObject::MinY() const { return planes_.empty() ? 0 : Clamp16(planes_.back()->Y()); }

std::shared_ptr<clsObject> clsObject::Clone() const {
  auto c = std::make_shared<clsObject>();
  c->planes_.reserve(planes_.size());
  for (const PlaneRef& p : planes_) c->planes_.push_back(p->Clone());
  c->Comments = Comments;
  c->ObjectName = ObjectName;
  c->PlaneHeight = PlaneHeight;
  c->SourceDir = SourceDir;
  return c;
}

}  // namespace dorva::fitting
