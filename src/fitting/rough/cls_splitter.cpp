#include "fitting/rough/cls_splitter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "fitting/geometry/cls_vector.h"

namespace dorva::fitting {

namespace {

// Rounded to 3 decimals, halves to even.
float RoundTo3(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v) * 1000.0) / 1000.0); }

int16_t Depth16(float z) { return static_cast<int16_t>(std::clamp<int32_t>(RoundToInt32(z), INT16_MIN, INT16_MAX)); }

}  // namespace

const RoughRef& clsSplitter::split1() {
  if (!current_) ComputeSplit();
  return split1_;
}

const RoughRef& clsSplitter::split2() {
  if (!current_) ComputeSplit();
  return split2_;
}

void clsSplitter::ComputeSplit() {
  status_ = "NOTREADY";
  split1_.reset();
  split2_.reset();
  if (!rough_ || !view_) return;
  status_ = "WAIT";
  cutLine_->Count = 0;
  // Clone first: a clone's outlines fix their area and inside region at
  // their first use, which must come after they are divided.
  split1_ = rough_->Clone();
  split2_ = std::make_shared<clsObject>();
  current_ = true;

  // The first screen point at the front and at the back of the picture's
  // depth, and the second one, with the view's turns undone.
  const float half = 0.5f * depth_;
  const clsPoint p1 = *view_->ReverseTransform({static_cast<float>(x1_), static_cast<float>(y1_), half});
  const clsPoint p2 = *view_->ReverseTransform({static_cast<float>(x1_), static_cast<float>(y1_), -half});
  const clsPoint p3 = *view_->ReverseTransform({static_cast<float>(x2_), static_cast<float>(y2_), half});
  const float ux = p2.X - p1.X, uy = p2.Y - p1.Y, uz = p2.z - p1.z;
  const float vx = p3.X - p1.X, vy = p3.Y - p1.Y, vz = p3.z - p1.z;
  clsPoint n{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
  const float length = std::sqrt(n.X * n.X + n.Y * n.Y + n.z * n.z);
  if (!(length > 0) || !std::isfinite(length)) return;  // no plane: the pieces stay a clone and nothing
  n = {n.X / length, n.Y / length, n.z / length};
  const float d = n.X * p1.X + n.Y * p1.Y + n.z * p1.z;

  std::vector<PlaneRef>& planes = split1_->Planes();
  bool exchange;
  if (RoundTo3(std::fabs(n.X)) == 0 && RoundTo3(std::fabs(n.z)) == 0) {
    SplitHorizontally(p1, planes);
    // The fitted cut above the saw: the upper piece is the first.
    exchange = centre_.Y > p1.Y;
  } else {
    exchange = SplitTilted(n, d, planes);
  }
  split2_->Comments = split1_->Comments;
  split2_->ObjectName = split1_->ObjectName;
  split2_->PlaneHeight = split1_->PlaneHeight;
  split2_->SourceDir = split1_->SourceDir;
  if (split1_->Planes().empty() || split2_->Planes().empty()) {
    split1_.reset();
    split2_.reset();
    status_ = "FAILED";
    return;
  }
  status_ = "OK";
  if (exchange) std::swap(split1_, split2_);
}

void clsSplitter::SplitHorizontally(const clsPoint& p1, std::vector<PlaneRef>& planes) {
  // The planes above the saw go to the second piece; the cut line is the
  // ring of the lowest of them (planes read from a file need not be sorted
  // or evenly spaced).
  PlaneRef lowest;
  std::vector<PlaneRef> kept;
  for (PlaneRef& plane : planes) {
    if (static_cast<float>(plane->Y()) > p1.Y) {
      if (!lowest || plane->Y() < lowest->Y()) lowest = plane;
      split2_->Planes().push_back(std::move(plane));
    } else {
      kept.push_back(std::move(plane));
    }
  }
  planes = std::move(kept);
  std::vector<Crossings> ring;
  if (lowest) ring.push_back({lowest->Y(), lowest->POINTS()});
  FillCutLine(ring, true);
}

float clsSplitter::CutSpan() const {
  // The saw reaches past every outline point, however wide the picture.
  int64_t widest = 0;
  for (const PlaneRef& plane : rough_->Planes()) {
    for (const EdgePointRef& p : plane->POINTS()) {
      widest = std::max<int64_t>({widest, std::llabs(p->Xi()), std::llabs(p->Yi())});
    }
  }
  return std::max(500.0f, static_cast<float>(widest) + 10.0f);
}

bool clsSplitter::SplitTilted(const clsPoint& n, float d, std::vector<PlaneRef>& planes) {
  const float span = CutSpan();
  const bool alongDepth = RoundTo3(std::fabs(n.z)) == 0;
  const float centreHalfBand = split1_->PlaneHeight / 2.0f;
  bool exchange = false;
  std::vector<Crossings> crossings;
  std::vector<PlaneRef> kept;
  for (PlaneRef& plane : planes) {
    const float y = static_cast<float>(plane->Y());
    const float rest = d - n.Y * y;
    clsVector cut;
    if (alongDepth) {
      const float x0 = rest / n.X;
      cut = clsVector(NewPoint(x0, y, -span), NewPoint(x0, y, span));
    } else {
      cut = clsVector(NewPoint(-span, y, (rest + n.X * span) / n.z), NewPoint(span, y, (rest - n.X * span) / n.z));
    }
    PlaneRef moved;
    Crossings met{plane->Y(), {}};
    plane->split(cut, 3, moved, &met.points);
    if (!met.points.empty()) crossings.push_back(std::move(met));
    if (moved) {
      if (std::fabs(y - centre_.Y) <= centreHalfBand && moved->IsInside(Depth16(centre_.X), Depth16(centre_.z)))
        exchange = true;
      split2_->Planes().push_back(std::move(moved));
    }
    if (plane->Count() > 0) kept.push_back(std::move(plane));
  }
  planes = std::move(kept);
  FillCutLine(crossings, false);
  return exchange;
}

void clsSplitter::FillCutLine(const std::vector<Crossings>& planes, bool ring) {
  CutLinePoints& line = *cutLine_;
  line.Count = 0;
  line.IsRing = ring;
  // At most the line's room: every k-th plane (every k-th point of a ring)
  // with the least k that fits, so a tall rough keeps its whole height.
  const int32_t room = CutLinePoints::kMaxPoints;
  auto count = [&](size_t k) {
    int64_t total = 0;
    for (size_t i = 0; i < planes.size(); i += k) total += static_cast<int64_t>(planes[i].points.size());
    return total;
  };
  size_t planeStep = 1, pointStep = 1;
  if (ring) {
    const size_t n = planes.empty() ? 0 : planes.front().points.size();
    pointStep = std::max<size_t>(1, (n + room - 1) / room);
  } else {
    while (planeStep < planes.size() && count(planeStep) > room) ++planeStep;
  }
  for (size_t i = 0; i < planes.size(); i += planeStep) {
    const std::vector<EdgePointRef>& pts = planes[i].points;
    for (size_t k = 0; k < pts.size() && line.Count < room; k += pointStep) {
      const int32_t at = ++line.Count;
      line.X[static_cast<size_t>(at)] = pts[k]->X();
      line.Y[static_cast<size_t>(at)] = planes[i].y;
      line.Z[static_cast<size_t>(at)] = Depth16(pts[k]->Y());
    }
  }
}

}  // namespace dorva::fitting
