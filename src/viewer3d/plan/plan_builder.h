#pragma once
// The contract between the per-cut plan-mesh builders and the scene: what a
// builder reads (one plan's proportions in the units of the view), what it
// fills (the scratch lists), and the two store operations that put its
// result into the plan's fixed blocks of the vertex and face pools.
//
// Plan slot p owns VertexPool 158p+1 .. 158p+158 and FacePool 322p+1 ..
// 322p+322; the cut-line points start at block 2 (entry 317). A builder
// never touches the pools itself, so one build is a pure function of its
// inputs and a store writes exactly the entries of one block.
#include <array>
#include <cstdint>

#include "common/shared_state.h"

namespace dorva::viewer3d {

inline constexpr int kPlanMeshVertices = 158;
inline constexpr int kTrianglesPerPlan = 322;
inline constexpr int kMaxShapeFacets = 161;
// Entries 0 .. 200; builders use them from 1 and may put construction
// points past their vertex count.
inline constexpr int kScratchLast = 200;

// One plan's inputs as the builders read them. Diameter is the working
// one: rescaled to top-view units while the plans are laid out for the top
// view; the plan record itself is never changed by a build.
struct PlanInputs {
  int16_t ShapeType = 0;
  double Diameter = 0;
  double AspectRatio = 0;
  float TopAngle = 0;
  double BottomAngle = 0;
  double CrownHeight = 0;
  double Girdle = 0;
  double TaperAngle = 0;
  double Corner = 0;
  EmeraldStepParams Steps;  // read at every build
  bool operator==(const PlanInputs&) const = default;
};

// The inputs of plan slot `slot` for the current view (SideView and the
// two scales of the calibration).
PlanInputs PlanInputsOf(const SharedState& s, int slot);

struct ShapeFacet {
  // Corner numbers within the plan's block, in order round the facet; a
  // three-corner facet repeats one of them.
  std::array<int16_t, 4> C{};
};

struct Vec3d {
  double X = 0, Y = 0, Z = 0;
};

// The builder scratch lists of one build.
struct BuilderScratch {
  int ShapeVertexCount = 0;
  int ShapeFacetCount = 0;
  std::array<ShapeFacet, kScratchLast + 1> ShapeFacets{};
  std::array<Vec3d, kScratchLast + 1> ShapeVertices{};
};

// One cut's builder pair. The facet layout depends on the cut only; the
// vertices on the inputs (Diameter > 0 is guaranteed by the caller).
struct CutBuilder {
  int vertex_count = 0;
  int facet_count = 0;
  void (*facets)(BuilderScratch&) = nullptr;
  void (*vertices)(const PlanInputs&, BuilderScratch&) = nullptr;
};

// The builder pair of a ShapeType, or null for a cut without one (yet).
const CutBuilder* FindCutBuilder(int shape_type);

// Reversed for the marquise, pear, heart and princess; normal otherwise.
bool ReversedWinding(int shape_type);

// Facets 1 .. ShapeFacetCount as two triangles each into slot p's face
// block, winding by `reversed`; the rest of the block emptied to (0, 0, 0).
// Only corner numbers are written: colours and reflectivities stay.
void StoreShapeTriangles(Viewer3dState& scene, int slot, bool reversed, const BuilderScratch& b);

// Vertices 1 .. ShapeVertexCount rounded to single precision into slot p's
// vertex block, the rest of the block zeroed. A result with a value that is
// not finite (a crown angle of 0 before the clamp, say) is not stored and
// the block keeps what it had: false.
bool StoreShapeVertices(Viewer3dState& scene, int slot, const BuilderScratch& b);

// The plan slot of a picked face number: faces 1 .. 322 slot 0, 323 .. 644
// slot 1; -1 for 0 (nothing picked) and faces past the two plan meshes.
int PlanSlotOfFace(int face);

// ---- Facet tables in rows ----
// A ring of consecutive vertex numbers first .. first + count - 1.
struct Ring {
  int first = 0, count = 0;
};
// Facets first .. last from one row: facet first + k has its corner j equal
// to the row's corner j moved on k * step[j] places within its ring,
// cyclically. Every corner must lie in one of the rings.
void ExpandFacetRow(BuilderScratch& b, int first, int last, std::array<int, 4> corners, std::array<int, 4> step,
                    const Ring* rings, int ring_count);
void SetFacet(BuilderScratch& b, int facet, int c1, int c2, int c3, int c4);

}  // namespace dorva::viewer3d
