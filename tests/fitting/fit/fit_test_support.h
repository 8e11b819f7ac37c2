#pragma once
// Shared pieces of the fitter tests: a started state with a round plan, a
// recording fitting-window host built on the plan-shape relations, a fitter
// whose fit test is a scripted oracle, and rough models made by the tests'
// own geometry (square stacks, slices of convex solids).
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/shared_state.h"
#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/fit/cls_fitter.h"
#include "fitting/fit/fit_host.h"
#include "fitting/fit/plan_shape.h"
#include "fitting/rough/cls_object.h"
#include "platform/runtime/vb_number.h"

namespace dorva::fitting::fittest {

// Side view 768 x 576 with its axis in the middle; 25 picture units per mm,
// so a plan of 250 units is a 10 mm stone.
inline SharedState StartedState(double pixelsPerMm = 25) {
  SharedState s = MakeStartState();
  CalibrationValues& c = s.shell.calibration;
  c.PixelsPerMm = pixelsPerMm;
  c.TopPixelsPerMm = pixelsPerMm;
  c.SideAxisX = 384;
  c.SideAxisY = 288;
  c.TopAxisY = 288;
  s.shell.settings.SizeAllowance = 0;
  s.shell.settings.StraightFit = 0;
  s.shell.settings.Map3dFitMethod = 0;
  s.shell.ViewRotX = s.shell.ViewAngle = s.shell.ViewRotZ = 0;
  s.CurrentPlan = 0;
  PlanRecord& p = s.plan;
  p.ShapeType[0] = 1;
  p.AspectRatio[0] = 1;
  p.BottomAngle[0] = 40.75;
  p.TopAngle[0] = 34.5f;
  p.Girdle[0] = 2;
  p.CrownHeight[0] = 15;
  p.TaperAngle[0] = 0;
  p.Corner[0] = 0;
  p.RotationX[0] = p.RotationY[0] = p.RotationZ[0] = 0;
  return s;
}

// Puts the current plan at shape size e, shifts (sx, sy, sz), through the
// same relations the window uses.
inline void PlacePlan(SharedState& s, float e, int sx, int sy, int sz) {
  clsPreDefObject probe(s);
  PlanToShape(s, probe);
  probe.SetEnlargement(e);
  probe.SetShiftX(static_cast<int16_t>(sx));
  probe.SetShiftY(static_cast<int16_t>(sy));
  probe.SetShiftZ(static_cast<int16_t>(sz));
  ShapeToPlanPlacement(s, probe);
}

// The estimated weight of a round plan by the cone rule of thumb, 3 decimals.
inline double RoundWeight(const SharedState& s) {
  const size_t i = static_cast<size_t>(s.CurrentPlan);
  const double mm = s.plan.Diameter[i] / s.shell.calibration.PixelsPerMm;
  return vb::RoundDecimals(0.0061 * mm * mm * mm * 0.6, 3);
}

// One run as the host saw it end.
struct RunRecord {
  bool quick = false;
  double weight = 0;
  float enlargement = 0;
  double bottom = 0, top = 0, girdle = 0, crown = 0;
  double rotationX = 0, rotationZ = 0;
};

// The fitting window as the fitter sees it: Shape Ref and ShowShapeSize by
// the relation functions, the refresh by a weight rule (or a script of
// weights, one per Finished), every call logged.
class RecordingHost : public FitHost {
 public:
  explicit RecordingHost(SharedState& s) : shape(std::make_shared<clsPreDefObject>(s)), s_(s) {}

  void ShapeRef() override {
    log.push_back("ShapeRef");
    ++shapeRefs;
    PlanToShape(s_, *shape);
    // The window's rebuild sets the ratio again once the cut code is in.
    shape->SetAspectRatio(shape->AspectRatio());
    shape->CreateShape();
  }
  void ShowShapeSize() override {
    log.push_back("ShowShapeSize");
    if (onShowShapeSize) onShowShapeSize();
    ShapeToPlan(s_, *shape);
    if (s_.plan.Diameter[static_cast<size_t>(s_.CurrentPlan)] != 0) Weigh();
  }
  void Refresh() override {
    log.push_back("Refresh");
    ++refreshes;
    Weigh();
  }
  void PumpEvents() override {
    ++pumps;
    if (onPump) onPump();
  }
  void ShowProgress(int32_t max) override { progressMax = max; }
  void SetProgress(int32_t value) override {
    lastProgress = value;
    maxProgressShown = std::max(maxProgressShown, value);
  }
  void SetPlaneScroll(int32_t plane) override { planeScroll = plane; }
  void Finished() override {
    log.push_back("Finished");
    s_.shell.FitFinished = true;
    ShowShapeSize();
    const size_t i = static_cast<size_t>(s_.CurrentPlan);
    if (scripted) {
      s_.plan.Weight[i] = weights.empty() ? 0.0 : weights.front();
      if (!weights.empty()) weights.pop_front();
    }
    const PlanRecord& p = s_.plan;
    runs.push_back({s_.shell.QuickFitMode, p.Weight[i], shape->Enlargement(), p.BottomAngle[i], p.TopAngle[i],
                    p.Girdle[i], p.CrownHeight[i], p.RotationX[i], p.RotationZ[i]});
    if (onFinished) onFinished();
  }
  void NoFit() override {
    log.push_back("NoFit");
    ++noFits;
  }

  int Count(const std::string& call) const { return static_cast<int>(std::count(log.begin(), log.end(), call)); }

  // Weights come from the script, one per Finished (0 once it is used
  // up); the refresh then leaves the weight alone.
  void ScriptWeights(std::initializer_list<double> w) {
    weights.assign(w);
    scripted = true;
  }

  std::shared_ptr<clsPreDefObject> shape;
  std::function<double(const SharedState&)> weightRule = RoundWeight;
  bool scripted = false;
  std::deque<double> weights;
  std::function<void()> onPump, onFinished, onShowShapeSize;
  std::vector<std::string> log;
  std::vector<RunRecord> runs;
  int shapeRefs = 0, refreshes = 0, pumps = 0, noFits = 0;
  int32_t progressMax = 0, lastProgress = 0, maxProgressShown = 0, planeScroll = 0;

 private:
  void Weigh() {
    if (!scripted && weightRule) s_.plan.Weight[static_cast<size_t>(s_.CurrentPlan)] = weightRule(s_);
  }
  SharedState& s_;
};

// A fitter whose fit test asks the oracle; every test is logged with the
// shape's size and placement.
class OracleFitter : public clsFitter {
 public:
  using clsFitter::clsFitter;
  struct Test {
    float size;
    ShapePlacement at;
  };
  bool TestFit(bool, bool) override {
    tests.push_back({Shape()->Enlargement(), ShapePlacement::Of(*Shape())});
    if (onTest) onTest();
    return oracle(*Shape());
  }
  std::function<bool(const clsPreDefObject&)> oracle = [](const clsPreDefObject&) { return false; };
  std::function<void()> onTest;
  std::vector<Test> tests;
};

// --- Rough models from the tests' own geometry ---

struct P2 {
  double x, z;
};

inline PlaneRef PlaneOf(int32_t y, const std::vector<P2>& outline) {
  auto p = std::make_shared<clsPlane>();
  p->SetY(y);
  for (const P2& q : outline) {
    p->POINTS().push_back(std::make_shared<clsEdgePoint>(static_cast<int32_t>(std::nearbyint(q.x)),
                                                         static_cast<int32_t>(std::nearbyint(q.z))));
  }
  return p;
}

// Planes from top down to bottom (inclusive when on the grid) every ph.
inline RoughRef StackOf(int32_t top, int32_t bottom, int16_t ph, const std::function<std::vector<P2>(int32_t)>& outline) {
  auto r = std::make_shared<clsObject>();
  r->PlaneHeight = ph;
  for (int32_t y = top; y >= bottom; y -= ph) r->Planes().push_back(PlaneOf(y, outline(y)));
  return r;
}

// Squares of half-width w about (cx, cz) from top to bottom.
inline RoughRef SquareStack(int32_t top, int32_t bottom, int16_t ph, double w, double cx = 0, double cz = 0) {
  return StackOf(top, bottom, ph, [=](int32_t) {
    return std::vector<P2>{{cx + w, cz + w}, {cx - w, cz + w}, {cx - w, cz - w}, {cx + w, cz - w}};
  });
}

struct P3 {
  double x, y, z;
};

// Andrew's monotone chain, counter-clockwise, collinear points dropped.
inline std::vector<P2> Hull2(std::vector<P2> pts) {
  std::sort(pts.begin(), pts.end(), [](const P2& a, const P2& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  if (pts.size() < 3) return pts;
  auto cross = [](const P2& o, const P2& a, const P2& b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
  std::vector<P2> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 1e-12) --k;
    h[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 1e-12) --k;
    h[k++] = pts[i];
  }
  h.resize(k - 1);
  return h;
}

// The section of the convex hull of pts at height y: the hull of every
// point where a segment between two of them crosses y.
inline std::vector<P2> HullSection(const std::vector<P3>& pts, double y) {
  std::vector<P2> cut;
  for (size_t i = 0; i < pts.size(); ++i) {
    if (pts[i].y == y) cut.push_back({pts[i].x, pts[i].z});
    for (size_t j = i + 1; j < pts.size(); ++j) {
      const P3 &a = pts[i], &b = pts[j];
      if ((a.y - y) * (b.y - y) >= 0) continue;
      const double t = (y - a.y) / (b.y - a.y);
      cut.push_back({a.x + t * (b.x - a.x), a.z + t * (b.z - a.z)});
    }
  }
  return Hull2(cut);
}

// Distance by which (x, z) lies outside a convex counter-clockwise polygon
// (0 or less inside): the largest excess over its edge half-planes.
inline double OutsideConvex(const std::vector<P2>& poly, double x, double z) {
  double worst = -1e300;
  for (size_t i = 0; i < poly.size(); ++i) {
    const P2 a = poly[i], b = poly[(i + 1) % poly.size()];
    const double ex = b.x - a.x, ez = b.z - a.z, len = std::hypot(ex, ez);
    if (len == 0) continue;
    worst = std::max(worst, ((x - a.x) * ez - (z - a.z) * ex) / len);
  }
  return worst;
}

// Any polygon: 0 inside (even-odd), else the distance to its outline.
inline double OutsidePolygon(const std::vector<P2>& poly, double x, double z) {
  bool in = false;
  double d = 1e300;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const P2 a = poly[j], b = poly[i];
    if ((a.z > z) != (b.z > z) && x < a.x + (z - a.z) * (b.x - a.x) / (b.z - a.z)) in = !in;
    const double ex = b.x - a.x, ez = b.z - a.z, l2 = ex * ex + ez * ez;
    const double t = l2 > 0 ? std::clamp(((x - a.x) * ex + (z - a.z) * ez) / l2, 0.0, 1.0) : 0.0;
    d = std::min(d, std::hypot(x - (a.x + t * ex), z - (a.z + t * ez)));
  }
  return in ? 0 : d;
}

inline std::vector<P2> OutlineOf(const clsPlane& plane) {
  std::vector<P2> out;
  for (const EdgePointRef& p : plane.POINTS()) out.push_back({p->X(), p->Y()});
  return out;
}

// The placed corners of every facet of a shape.
inline std::vector<std::vector<P3>> PlacedFacets(const clsPreDefObject& shape) {
  std::vector<std::vector<P3>> out;
  for (const clsPolygon& f : shape.Polygons()) {
    std::vector<P3> face;
    for (const PointRef& p : f.POINTS()) {
      const clsPoint q = shape.TransformPoint(*p, false);
      face.push_back({q.X, q.Y, q.z});
    }
    out.push_back(face);
  }
  return out;
}

// --- Checks of a fitted cut against the solid its rough was sliced from ---

// How far a point lies outside the solid (0 or less inside).
using SolidDistance = std::function<double(const P3&)>;

// Every placed corner inside the solid and every facet edge, where it
// crosses a plane's height, inside that plane's outline, within 2 units.
inline void ExpectInside(const clsPreDefObject& shape, const clsObject& rough, const SolidDistance& outside) {
  const auto facets = PlacedFacets(shape);
  double worstCorner = 0, worstCrossing = 0;
  for (const auto& face : facets) {
    for (size_t i = 0; i < face.size(); ++i) {
      const P3 a = face[i], b = face[(i + 1) % face.size()];
      worstCorner = std::max(worstCorner, outside(a));
      for (const PlaneRef& plane : rough.Planes()) {
        const double y = plane->Y();
        if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
        const double t = (y - a.y) / (b.y - a.y);
        const double d = OutsidePolygon(OutlineOf(*plane), a.x + t * (b.x - a.x), a.z + t * (b.z - a.z));
        worstCrossing = std::max(worstCrossing, d);
      }
    }
  }
  EXPECT_LE(worstCorner, 2.0) << "a corner sticks out of the solid";
  EXPECT_LE(worstCrossing, 2.0) << "an edge sticks out of a plane's outline";
}

// The placed skeleton points of a shape.
inline std::vector<P3> PlacedVertices(const clsPreDefObject& shape) {
  std::vector<P3> out;
  for (const PointRef& p : shape.SkeletonPoints()) {
    const clsPoint q = shape.TransformPoint(*p, false);
    out.push_back({q.X, q.Y, q.z});
  }
  return out;
}

// The rough of the shape's own hull: sections every ph from the lowest
// corner's height up, outlines rounded to whole units.
inline RoughRef HullRough(const std::vector<P3>& pts, int16_t ph) {
  double lo = 1e300, hi = -1e300;
  for (const P3& p : pts) {
    lo = std::min(lo, p.y);
    hi = std::max(hi, p.y);
  }
  std::vector<int32_t> heights;
  for (auto y = static_cast<int32_t>(std::ceil(lo)); y <= hi; y += ph) heights.push_back(y);
  auto r = std::make_shared<clsObject>();
  r->PlaneHeight = ph;
  for (auto it = heights.rbegin(); it != heights.rend(); ++it) r->Planes().push_back(PlaneOf(*it, HullSection(pts, *it)));
  return r;
}

// What plane height and rounding may cost the size found in a rough sliced
// from the shape's own hull at size e0: the culet must come down to the top
// plane (ph + 1 over its height above the girdle), and a girdle point
// between two planes into the narrower one (ph times the crown's run, plus
// a unit of rounding, over the girdle's half-width). Model units.
inline double SelfRoughAllowance(float e0, int ph, double culetBelowCrown, double halfWidth, double crownDegrees) {
  const double run = 1 / std::tan(crownDegrees * M_PI / 180);
  return e0 * std::max((ph + 1.0) / (e0 * culetBelowCrown), (ph * run + 1.0) / (e0 * halfWidth));
}

// The size the fitter finds from `start`, searched afresh; the shape is
// left at it.
inline float SizeFoundFrom(clsFitter& f, clsPreDefObject& shape, float start) {
  shape.SetEnlargement(start);
  f.ResetBestSize();
  const float found = f.FindBestSize();
  shape.SetEnlargement(found);
  return found;
}

// Distance outside the convex hull of pts: above or below it by height,
// else outside its section at the point's height.
inline SolidDistance OutsideHull(std::vector<P3> pts) {
  double lo = 1e300, hi = -1e300;
  for (const P3& q : pts) {
    lo = std::min(lo, q.y);
    hi = std::max(hi, q.y);
  }
  return [pts = std::move(pts), lo, hi](const P3& p) {
    if (p.y < lo || p.y > hi) return std::max(lo - p.y, p.y - hi);
    return OutsideConvex(HullSection(pts, p.y), p.x, p.z);
  };
}

}  // namespace dorva::fitting::fittest
