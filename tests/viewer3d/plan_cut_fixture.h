#pragma once
// Plans of the cuts built the way the activation builds them (facets, then
// vertices, through the builder table), and the soundness checks every cut
// is held to over a table of proportions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "viewer3d/plan/plan_meshes.h"
#include "viewer3d/plan_mesh_geometry.h"

namespace dorva::viewer3d::test {

struct Plan {
  int16_t shape = 0;
  double D = 100, AR = 1, G = 3, CH = 15, BA = 41;
  float TA = 34.5f;
  double Taper = 0, Corner = 0;
};

inline std::string Describe(const Plan& p) {
  return "cut " + std::to_string(p.shape) + " D " + std::to_string(p.D) + " AR " + std::to_string(p.AR) + " G " +
         std::to_string(p.G) + " CH " + std::to_string(p.CH) + " BA " + std::to_string(p.BA) + " TA " +
         std::to_string(p.TA) + " taper " + std::to_string(p.Taper) + " corner " + std::to_string(p.Corner);
}

inline void Write(SharedState& s, const Plan& p, int slot) {
  const auto i = static_cast<size_t>(slot);
  s.plan.ShapeType[i] = p.shape;
  s.plan.Diameter[i] = p.D;
  s.plan.AspectRatio[i] = p.AR;
  s.plan.Girdle[i] = p.G;
  s.plan.CrownHeight[i] = p.CH;
  s.plan.BottomAngle[i] = p.BA;
  s.plan.TopAngle[i] = p.TA;
  s.plan.TaperAngle[i] = p.Taper;
  s.plan.Corner[i] = p.Corner;
}

// Slot `slot` of a fresh state built as the activation builds it.
inline SharedState Built(const Plan& p, int slot = 0) {
  SharedState s = MakeStartState();
  Write(s, p, slot);
  PlanMeshes m(s);
  EXPECT_TRUE(m.BuildFacets(slot)) << Describe(p);
  EXPECT_TRUE(m.BuildVertices(slot)) << Describe(p);
  return s;
}

// The builder's own double-precision result for the plan (side view).
inline BuilderScratch Scratch(const Plan& p) {
  SharedState s = MakeStartState();
  Write(s, p, 0);
  BuilderScratch b;
  const CutBuilder* cut = FindCutBuilder(p.shape);
  EXPECT_NE(cut, nullptr);
  if (!cut) return b;
  cut->facets(b);
  cut->vertices(PlanInputsOf(s, 0), b);
  return b;
}

inline P3 Of(const Vec3d& v) { return {v.X, v.Y, v.Z}; }

// The proportion table every cut is built over: aspect ratio, girdle, crown
// height, pavilion, crown angle apart, then the cut's F-key default.
inline std::vector<Plan> ProportionTable(Plan base, bool elongated) {
  std::vector<Plan> out;
  const double ars[] = {1, 1.6, 2.5};
  for (double ar : ars) {
    if (!elongated && ar != 1) continue;
    for (double g : {0.5, 4.0})
      for (double ch : {8.0, 16.0})
        for (double ba : {38.0, 45.0})
          for (float ta : {25.0f, 40.0f}) {
            Plan p = base;
            p.AR = elongated ? ar : base.AR;
            p.G = g;
            p.CH = ch;
            p.BA = ba;
            p.TA = ta;
            p.D = g == 0.5 ? 100 : 237.5;
            out.push_back(p);
          }
  }
  out.push_back(base);
  return out;
}

// Slot 0 and slot 1 built from the plan: the stored faces, the stored
// floats against the builder's doubles, and the signs of a sound mesh. With
// `closed` every edge of the proper triangles is met once each way.
inline void ExpectSound(const Plan& p, size_t proper, bool closed = true, bool flat_allowed = false) {
  SCOPED_TRACE(Describe(p));
  const BuilderScratch model = Scratch(p);
  for (int slot : {0, 1}) {
    const SharedState s = Built(p, slot);
    const Viewer3dState& sc = s.viewer3d;
    const std::vector<Triangle> tris = SlotTriangles(sc, slot);
    ASSERT_EQ(ProperTriangles(tris), proper) << "slot " << slot;
    if (closed) {
      EXPECT_EQ(ClosureFault(tris), "") << "slot " << slot;
    }
    if (!flat_allowed) {
      EXPECT_EQ(FlatTriangleFault(sc, tris, p.D), "") << "slot " << slot;
    }
    EXPECT_TRUE(AllFinite(sc, slot));
    const double volume = SignedVolume(sc, tris);
    EXPECT_GT(volume, 0) << "slot " << slot;  // outward: the renderer's front side
    const double model_volume =
        SignedVolume(tris, [&](int v) { return Of(model.ShapeVertices[static_cast<size_t>(v - 158 * slot)]); });
    EXPECT_NEAR(volume / model_volume, 1, 1e-5) << "slot " << slot;
    for (int v = model.ShapeVertexCount + 1; v <= 158; ++v)
      ASSERT_EQ(Norm(At(sc, 158 * slot + v)), 0) << "slot " << slot << " vertex " << v;
  }
}

// Each vertex of first .. last has its mirror image (x negated, z negated or
// both, as asked) among them, exactly; a point on the mirror plane is its own.
inline std::string MirrorFault(const Viewer3dState& sc, int first, int last, bool negate_x, bool negate_z) {
  for (int v = first; v <= last; ++v) {
    const Vec3 p = sc.VertexPool[static_cast<size_t>(v)];
    const float mx = negate_x ? -p.X : p.X, mz = negate_z ? -p.Z : p.Z;
    bool found = (negate_x && !negate_z && std::fabs(p.X) < 1e-3) || (negate_z && !negate_x && std::fabs(p.Z) < 1e-3);
    for (int w = first; w <= last && !found; ++w) {
      const Vec3 q = sc.VertexPool[static_cast<size_t>(w)];
      found = q.X == mx && q.Y == p.Y && q.Z == mz;
    }
    if (!found) return "vertex " + std::to_string(v) + " has no mirror image";
  }
  return "";
}

struct Expect {
  int vertex;
  double x, y, z;
};
inline void ExpectVertices(const Viewer3dState& sc, std::initializer_list<Expect> cases, double tol = 1e-3) {
  for (const Expect& e : cases) {
    const P3 p = At(sc, e.vertex);
    EXPECT_NEAR(p.x, e.x, tol) << "vertex " << e.vertex;
    EXPECT_NEAR(p.y, e.y, tol) << "vertex " << e.vertex;
    EXPECT_NEAR(p.z, e.z, tol) << "vertex " << e.vertex;
  }
}

// A plan whose result cannot be finite keeps the block of the last sound
// build, vertex for vertex.
inline void ExpectBlockKept(const Plan& sound, const Plan& bad) {
  SCOPED_TRACE(Describe(bad));
  SharedState s = Built(sound);
  const auto before = s.viewer3d.VertexPool;
  Write(s, bad, 0);
  PlanMeshes m(s);
  EXPECT_FALSE(m.BuildVertices(0));
  EXPECT_TRUE(AllFinite(s.viewer3d, 0));
  for (int v = 1; v <= 158; ++v) {
    const Vec3 a = s.viewer3d.VertexPool[static_cast<size_t>(v)], b = before[static_cast<size_t>(v)];
    ASSERT_TRUE(a.X == b.X && a.Y == b.Y && a.Z == b.Z) << "vertex " << v;
  }
}

}  // namespace dorva::viewer3d::test
