#pragma once
// Convex roughs for the splitter made by test code (stacks of 80-corner
// outlines), and the saw's plane worked out independently in double: the
// view's turns undone by the textbook rotations, the outlines clipped by the
// plane for the area each piece must have.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "fitting/rough/cls_object.h"

namespace dorva::fitting::splittest {

struct XZ {
  double x = 0, z = 0;
};

// Outline corners (x, z) at height y.
using OutlineFn = std::function<std::vector<XZ>(int y)>;

// An 80-corner ellipse with half-axes a (x) and b (z), turned by turn
// degrees in the X-z plane, about (cx, cz).
inline std::vector<XZ> Ellipse(double a, double b, double cx = 0, double cz = 0, double turn = 0) {
  std::vector<XZ> pts;
  const double t = turn * M_PI / 180;
  for (int k = 0; k < 80; ++k) {
    const double g = 4.5 * k * M_PI / 180;
    const double u = a * std::cos(g), v = b * std::sin(g);
    pts.push_back({cx + u * std::cos(t) - v * std::sin(t), cz + u * std::sin(t) + v * std::cos(t)});
  }
  return pts;
}

// Planes every h units from top down to bottom, each from outline(y).
inline RoughRef Stack(const OutlineFn& outline, int h, int top = 100, int bottom = -100) {
  auto rough = std::make_shared<clsObject>();
  rough->PlaneHeight = static_cast<int16_t>(h);
  rough->ObjectName = "test rough";
  rough->Comments = "made by the test";
  rough->SourceDir = "C:\\roughs\\t\\";
  for (int y = top; y >= bottom; y -= h) {
    auto p = std::make_shared<clsPlane>();
    p->SetY(y);
    for (const XZ& c : outline(y))
      p->AddPoint(static_cast<int16_t>(std::lround(c.x)), static_cast<int16_t>(std::lround(c.z)));
    rough->Planes().push_back(p);
  }
  return rough;
}

inline RoughRef CylinderRough(int h, double r = 150, int top = 100, int bottom = -100) {
  return Stack([r](int) { return Ellipse(r, r); }, h, top, bottom);
}
// Radius 30 at the top, 150 at the base.
inline RoughRef ConeRough(int h) {
  return Stack([](int y) { return Ellipse(30 + (100 - y) * 0.6, 30 + (100 - y) * 0.6); }, h);
}
inline RoughRef OffAxisEllipseRough(int h) {
  return Stack([](int) { return Ellipse(170, 90, 40, -25, 30); }, h);
}

// ---- the plane in double

struct V3 {
  double x = 0, y = 0, z = 0;
};
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The view turns a point about Y, then Z, then X; undo X, then Z, then Y.
inline V3 Unturn(V3 p, double rotX, double rotY, double rotZ) {
  auto rad = [](double d) { return d * M_PI / 180; };
  double c = std::cos(rad(-rotX)), s = std::sin(rad(-rotX));
  p = {p.x, c * p.y - s * p.z, s * p.y + c * p.z};
  c = std::cos(rad(-rotZ));
  s = std::sin(rad(-rotZ));
  p = {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
  c = std::cos(rad(-rotY));
  s = std::sin(rad(-rotY));
  return {c * p.x - s * p.z, p.y, s * p.x + c * p.z};
}

// n . p = d with |n| = 1.
struct SawPlane {
  V3 n;
  double d = 0;
  double Signed(double x, double y, double z) const { return Dot(n, {x, y, z}) - d; }
};

inline SawPlane PlaneThrough(double x1, double y1, double x2, double y2, double depth, double rotX, double rotY,
                             double rotZ) {
  const V3 p1 = Unturn({x1, y1, depth / 2}, rotX, rotY, rotZ);
  const V3 p2 = Unturn({x1, y1, -depth / 2}, rotX, rotY, rotZ);
  const V3 p3 = Unturn({x2, y2, depth / 2}, rotX, rotY, rotZ);
  V3 n = Cross(p2 - p1, p3 - p1);
  const double len = std::sqrt(Dot(n, n));
  n = {n.x / len, n.y / len, n.z / len};
  return {n, Dot(n, p1)};
}

inline double Area(const std::vector<XZ>& ring) {
  double s = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const XZ& p = ring[i];
    const XZ& q = ring[(i + 1) % ring.size()];
    s += p.x * q.z - q.x * p.z;
  }
  return std::fabs(s) / 2;
}

inline std::vector<XZ> Points(const clsPlane& plane) {
  std::vector<XZ> pts;
  for (int i = 0; i < plane.Count(); ++i) pts.push_back({plane.PointsArrX(i), plane.PointsArrY(i)});
  return pts;
}

// The part of the outline at height y where side * (n . p - d) >= 0.
inline std::vector<XZ> Clip(const std::vector<XZ>& ring, double y, const SawPlane& saw, int side) {
  auto f = [&](const XZ& p) { return side * saw.Signed(p.x, y, p.z); };
  std::vector<XZ> out;
  for (size_t i = 0; i < ring.size(); ++i) {
    const XZ& p = ring[i];
    const XZ& q = ring[(i + 1) % ring.size()];
    const double fp = f(p), fq = f(q);
    if (fp >= 0) out.push_back(p);
    if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
      const double t = fp / (fp - fq);
      out.push_back({p.x + (q.x - p.x) * t, p.z + (q.z - p.z) * t});
    }
  }
  return out;
}

}  // namespace dorva::fitting::splittest
