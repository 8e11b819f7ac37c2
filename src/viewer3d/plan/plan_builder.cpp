/*
 * Turns a plan slot's record into builder inputs, and a finished BuilderScratch into that slot's
 * fixed share of the scene's face and vertex pools. Facets, vertices and faces count from 1, so a
 * slot's share begins one past its base. Both store functions also overwrite the unused rest of
 * the share, so a smaller cut leaves nothing of a larger one behind.
 */
#include "viewer3d/plan/plan_builder.h"

#include <algorithm>
#include <cmath>

namespace dorva::viewer3d {

PlanInputs PlanInputsOf(const SharedState& s, int slot) {
  PlanInputs in;
  if (slot < 0 || slot >= PlanRecord::kSlots) return in;
  const auto i = static_cast<size_t>(slot);
  const PlanRecord& p = s.plan;
  in.ShapeType = p.ShapeType[i];
  in.Diameter = p.Diameter[i];
  const auto& cal = s.shell.calibration;
  // Rescales by the ratio of the two calibrations: 100 at 20 and 10 pixels per mm becomes 200.
  if (s.shell.SideView == 0) in.Diameter = in.Diameter * cal.TopPixelsPerMm / cal.PixelsPerMm;
  in.AspectRatio = p.AspectRatio[i];
  in.TopAngle = p.TopAngle[i];
  in.BottomAngle = p.BottomAngle[i];
  in.CrownHeight = p.CrownHeight[i];
  in.Girdle = p.Girdle[i];
  in.TaperAngle = p.TaperAngle[i];
  in.Corner = p.Corner[i];
  // Only the emerald reads the steps: other cuts need no rebuild when they change.
  if (in.ShapeType == 8) in.Steps = s.viewer3d.EmeraldSteps;
  return in;
}

bool ReversedWinding(int shape_type) {
  return shape_type == 2 || shape_type == 3 || shape_type == 5 || shape_type == 6;
}

void StoreShapeTriangles(Viewer3dState& scene, int slot, bool reversed, const BuilderScratch& b) {
  const int vertex_base = kPlanMeshVertices * slot;
  const int face_base = kTrianglesPerPlan * slot;
  auto corner = [&](int c) { return static_cast<int16_t>(vertex_base + c); };
  auto put = [&](int face, int a, int bb, int c) {
    Face& f = scene.FacePool[static_cast<size_t>(face)];
    f.A = corner(a);
    f.B = corner(bb);
    f.C = corner(c);
  };
  const int facets = std::min(b.ShapeFacetCount, kMaxShapeFacets);
  for (int k = 1; k <= facets; ++k) {
    const auto& c = b.ShapeFacets[static_cast<size_t>(k)].C;
    const int t1 = face_base + 2 * k - 1, t2 = face_base + 2 * k;
    // The two orders run round the facet in opposite directions. A three-cornered facet repeats a
    // corner: {1, 2, 3, 1} unreversed gives 1, 2, 1, which has no area, and 2, 3, 1.
    if (reversed) {
      put(t1, c[3], c[2], c[0]);
      put(t2, c[2], c[1], c[0]);
    } else {
      put(t1, c[0], c[1], c[3]);
      put(t2, c[1], c[2], c[3]);
    }
  }
  for (int face = face_base + 2 * facets + 1; face <= face_base + kTrianglesPerPlan; ++face) {
    Face& f = scene.FacePool[static_cast<size_t>(face)];
    f.A = f.B = f.C = 0;
  }
}

// Every vertex is checked before the pool is touched, so a false return leaves the slot's old
// vertices whole. The test follows the narrowing because 1e39 is finite as a double but not as a
// float.
bool StoreShapeVertices(Viewer3dState& scene, int slot, const BuilderScratch& b) {
  const int count = std::min(b.ShapeVertexCount, kPlanMeshVertices);
  std::array<Vec3, kPlanMeshVertices + 1> rounded{};
  for (int i = 1; i <= count; ++i) {
    const Vec3d& v = b.ShapeVertices[static_cast<size_t>(i)];
    const Vec3 f{static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Z)};
    if (!std::isfinite(f.X) || !std::isfinite(f.Y) || !std::isfinite(f.Z)) return false;
    rounded[static_cast<size_t>(i)] = f;
  }
  const int base = kPlanMeshVertices * slot;
  for (int i = 1; i <= kPlanMeshVertices; ++i) scene.VertexPool[static_cast<size_t>(base + i)] = rounded[static_cast<size_t>(i)];
  return true;
}

int PlanSlotOfFace(int face) {
  // Covers two slots; any face outside them gives -1.
  if (face < 1 || face > 2 * kTrianglesPerPlan) return -1;
  return (face - 1) / kTrianglesPerPlan;
}

void SetFacet(BuilderScratch& b, int facet, int c1, int c2, int c3, int c4) {
  b.ShapeFacets[static_cast<size_t>(facet)].C = {static_cast<int16_t>(c1), static_cast<int16_t>(c2),
                                                 static_cast<int16_t>(c3), static_cast<int16_t>(c4)};
}

void ExpandFacetRow(BuilderScratch& b, int first, int last, std::array<int, 4> corners, std::array<int, 4> step,
                    const Ring* rings, int ring_count) {
  auto ring_of = [&](int v) -> Ring {
    for (int r = 0; r < ring_count; ++r)
      if (v >= rings[r].first && v < rings[r].first + rings[r].count) return rings[r];
    return {v, 1};  // outside every ring: the corner stays
  };
  for (int k = 0; first + k <= last; ++k) {
    std::array<int, 4> c{};
    for (size_t j = 0; j < 4; ++j) {
      const Ring r = ring_of(corners[j]);
      // The offset wraps inside the corner's own ring: corner 5 in ring {3, 8} at k = 6, step 1,
      // gives 3 + (2 + 6) % 8 = 3. Step 0 keeps the corner fixed.
      c[j] = r.first + (corners[j] - r.first + k * step[j]) % r.count;
    }
    SetFacet(b, first + k, c[0], c[1], c[2], c[3]);
  }
}

}  // namespace dorva::viewer3d
