/*
 * Runs the builder of a slot's cut on a fresh scratch, stores the result in the slot's pool block
 * and notes what it was made from for the two currency checks.
 */
#include "viewer3d/plan/plan_meshes.h"

namespace dorva::viewer3d {

bool PlanMeshes::BuildFacets(int slot) {
  if (!HasMesh(slot)) return false;
  const int16_t cut = s_.plan.ShapeType[static_cast<size_t>(slot)];
  const CutBuilder* builder = FindCutBuilder(cut);
  if (!builder) return false;
  BuilderScratch b;
  builder->facets(b);
  StoreShapeTriangles(s_.viewer3d, slot, ReversedWinding(cut), b);
  facet_cut_[static_cast<size_t>(slot)] = cut;
  return true;
}

bool PlanMeshes::BuildVertices(int slot) {
  if (!HasMesh(slot)) return false;
  const PlanInputs in = PlanInputsOf(s_, slot);
  const CutBuilder* builder = FindCutBuilder(in.ShapeType);
  if (!builder || in.Diameter == 0) return false;
  BuilderScratch b;
  builder->vertices(in, b);
  // After a refused store built_ keeps its old entry, so the slot stays out of date for these
  // inputs.
  if (!StoreShapeVertices(s_.viewer3d, slot, b)) return false;
  built_[static_cast<size_t>(slot)] = in;
  return true;
}

bool PlanMeshes::VerticesCurrent(int slot) const {
  if (!HasMesh(slot)) return true;
  const auto& built = built_[static_cast<size_t>(slot)];
  return built && *built == PlanInputsOf(s_, slot);
}

bool PlanMeshes::FacetsCurrent(int slot) const {
  // The noted cut starts at 0, so a plan without a cut counts as current before its first build.
  return !HasMesh(slot) || facet_cut_[static_cast<size_t>(slot)] == s_.plan.ShapeType[static_cast<size_t>(slot)];
}

}  // namespace dorva::viewer3d
