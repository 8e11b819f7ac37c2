#pragma once
// The builds of the two plan meshes into their pool blocks, and what each
// block was built from. A slot's vertices are current while the plan's
// inputs (cut, proportions, view scale, emerald steps) are those of its
// last build; its faces while its cut is the one they were built for. The
// redraw rebuilds what is not current, so no change of a plan is missed,
// whichever slot it was written to.
#include <array>
#include <optional>

#include "common/shared_state.h"
#include "viewer3d/plan/plan_builder.h"

namespace dorva::viewer3d {

class PlanMeshes {
 public:
  explicit PlanMeshes(SharedState& s) : s_(s) {}

  // Slots 0 and 1 have a mesh; 2 and 3 none.
  static bool HasMesh(int slot) { return slot == 0 || slot == 1; }

  // The facet builder of the slot's cut, then StoreShapeTriangles with the
  // winding of the plan's cut. False when the cut has no builder.
  bool BuildFacets(int slot);
  // The vertex builder of the slot's cut under the contract: Diameter 0
  // builds nothing, a result that is not finite is not stored. True when
  // the block was written.
  bool BuildVertices(int slot);

  bool VerticesCurrent(int slot) const;
  bool FacetsCurrent(int slot) const;

 private:
  SharedState& s_;
  std::array<std::optional<PlanInputs>, 2> built_{};
  std::array<int16_t, 2> facet_cut_{};
};

}  // namespace dorva::viewer3d
