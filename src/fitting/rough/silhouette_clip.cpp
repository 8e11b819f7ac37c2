#include "fitting/rough/silhouette_clip.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "fitting/geometry/global3d.h"

namespace dorva::fitting {

namespace {

// One view's bound at a height: -x cos t + z sin t <= hi, the distance left
// of the axis as that view sees the point (the edge lines that the plane's
// crossings are made of); lo bounds it on the other side when finite.
struct Band {
  double c, s, lo, hi;
  double Along(double x, double z) const { return -x * c + z * s; }
};

struct P {
  double x, z;
};

constexpr int kSearchRows = 64;
// How far a whole point may stand out of a band it was moved onto.
constexpr double kWholeSlack = 0.25;

// Keeps the part of a convex polygon where a x + b z <= d, into out.
void Cut(const std::vector<P>& poly, double a, double b, double d, std::vector<P>& out) {
  out.clear();
  for (size_t i = 0; i < poly.size(); ++i) {
    const P p = poly[i], q = poly[(i + 1) % poly.size()];
    const double fp = a * p.x + b * p.z - d, fq = a * q.x + b * q.z - d;
    if (fp <= 0) out.push_back(p);
    if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
      const double t = fp / (fp - fq);
      out.push_back({p.x + t * (q.x - p.x), p.z + t * (q.z - p.z)});
    }
  }
}

// The nearest point of a convex polygon (counter-clockwise or not) to q.
P Nearest(const std::vector<P>& poly, P q) {
  P best = poly.front();
  double bestD = INFINITY;
  for (size_t i = 0; i < poly.size(); ++i) {
    const P a = poly[i], b = poly[(i + 1) % poly.size()];
    const double dx = b.x - a.x, dz = b.z - a.z, len2 = dx * dx + dz * dz;
    const double t = len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.z - a.z) * dz) / len2, 0.0, 1.0) : 0.0;
    const P c{a.x + t * dx, a.z + t * dz};
    const double d = (c.x - q.x) * (c.x - q.x) + (c.z - q.z) * (c.z - q.z);
    if (d < bestD) bestD = d, best = c;
  }
  return best;
}

// The bands' common part; empty when they meet nowhere.
std::vector<P> Common(const std::vector<Band>& bands) {
  constexpr double kFar = 1e5;
  std::vector<P> poly = {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}}, next;
  poly.reserve(2 * bands.size() + 8);
  next.reserve(2 * bands.size() + 8);
  for (const Band& b : bands) {
    Cut(poly, -b.c, b.s, b.hi, next);
    poly.swap(next);
    if (poly.size() >= 3 && std::isfinite(b.lo)) {
      Cut(poly, b.c, -b.s, -b.lo, next);
      poly.swap(next);
    }
    if (poly.size() < 3) return {};
  }
  return poly;
}

}  // namespace

void ClipToSilhouettes(clsPlane& plane, const SliceCollection& slices, float axisX, int16_t y) {
  // Every view's left edge bounds the stone on that side; the right edge of
  // a view is the left edge of the view half a turn on, which the walk of
  // the tracer never cuts short (its way down the right side may end early).
  std::vector<Band> bands;
  bands.reserve(slices.Views().size());
  for (int k : slices.Views()) {
    const clsSlice* slice = slices.Find(k);
    // Above the top a view traced, or below its base, it saw at most what
    // it saw there: the edge of its nearest traced height. The base row
    // itself is the walk along the base, no edge.
    int32_t h = std::clamp<int32_t>(y, slice->MinY() + 1, slice->MaxY());
    const int32_t inward = h > (slice->MinY() + slice->MaxY()) / 2 ? -1 : 1;
    int16_t left = -1;
    for (int tries = 0; tries < kSearchRows && left < 0; ++tries, h += inward) left = slice->LeftX(static_cast<int16_t>(h));
    if (left < 0) continue;
    const double t = ViewAngleToRadians(slice->Angle);
    // The edge is the outermost stone pixel; the silhouette reaches to its
    // outer side, half a pixel further.
    bands.push_back({std::cos(t), std::sin(t), -INFINITY, axisX - left + 0.5});
  }
  if (bands.empty()) return;
  auto inside = [&](const clsEdgePoint& p) {
    return std::all_of(bands.begin(), bands.end(), [&](const Band& b) {
      const double a = b.Along(p.X(), p.Y());
      return a >= b.lo && a <= b.hi;
    });
  };
  auto over = [&](double x, double z) {
    double most = 0;
    for (const Band& b : bands) {
      const double a = b.Along(x, z);
      most = std::max({most, a - b.hi, b.lo - a});
    }
    return most;
  };
  std::optional<std::vector<P>> seen;  // made when first needed
  for (const EdgePointRef& p : plane.POINTS()) {
    if (inside(*p)) continue;
    const double x0 = p->X(), z0 = p->Y();
    // Mostly the point has left one band, or two beside each other: onto
    // the edge of the one it leaves most, when that is inside the others;
    // else the nearest point of what all of them saw.
    const Band* worst = nullptr;
    double worstOver = 0;
    for (const Band& b : bands) {
      const double a = b.Along(x0, z0), o = std::max(a - b.hi, b.lo - a);
      if (o > worstOver) worstOver = o, worst = &b;
    }
    const double a = worst->Along(x0, z0), shift = a > worst->hi ? a - worst->hi : a - worst->lo;
    P n{x0 + shift * worst->c, z0 - shift * worst->s};
    if (over(n.x, n.z) > 1e-9) {
      // Bands that meet nowhere say nothing sure: the outline stays as built.
      if (!seen) seen = Common(bands);
      if (seen->empty()) return;
      n = Nearest(*seen, {x0, z0});
    }
    // Back to whole units: the nearest of the four whole points around it
    // that leaves no band by more than half a unit, else the one that
    // leaves them least.
    double wx = n.x, wz = n.z, best = INFINITY;
    bool nearEnough = false;
    for (double cx : {std::floor(n.x), std::ceil(n.x)}) {
      for (double cz : {std::floor(n.z), std::ceil(n.z)}) {
        const double o = over(cx, cz);
        const bool near = o <= kWholeSlack;
        const double score = near ? (cx - n.x) * (cx - n.x) + (cz - n.z) * (cz - n.z) : o;
        if ((near && !nearEnough) || (near == nearEnough && score < best)) {
          nearEnough = near;
          best = score;
          wx = cx, wz = cz;
        }
      }
    }
    p->SetX(static_cast<float>(wx));
    p->SetY(static_cast<float>(wz));
    p->SetAngle(AngleOfPoint(p->X(), p->Y()));
  }
}

}  // namespace dorva::fitting
