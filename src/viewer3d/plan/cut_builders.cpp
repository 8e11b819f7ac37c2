// The builder table by ShapeType (ShapeCode 1 .. 12). A cut without a row
// builds nothing: its block keeps what it had.
#include <array>

#include "viewer3d/plan/cut_meshes.h"
#include "viewer3d/plan/cuts/cuts.h"

namespace dorva::viewer3d {
namespace {

// What an unfilled row looks like: both are value-initialised, so FindCutBuilder can tell one by
// comparing members.
constexpr CutBuilder kNone{};

// Indexed by ShapeType itself, hence 13 entries for 12 cuts: entry 0 is never filled and
// FindCutBuilder never hands it out.
const std::array<CutBuilder, 13> kCutBuilders = [] {
  std::array<CutBuilder, 13> t{};
  t[1] = {kBrilliantVertices, kBrilliantFacets, BuildBrilliantFacets, BuildBrilliantVertices};
  t[2] = {kMarquiseVertices, kMarquiseFacets, BuildMarquiseFacets, BuildMarquiseVertices};
  t[3] = {kPearVertices, kPearFacets, BuildPearFacets, BuildPearVertices};
  t[4] = {kOvalVertices, kOvalFacets, BuildOvalFacets, BuildOvalVertices};
  t[5] = {kHeartVertices, kHeartFacets, BuildHeartFacets, BuildHeartVertices};
  t[6] = {kPrincessVertices, kPrincessFacets, BuildPrincessFacets, BuildPrincessVertices};
  t[7] = {kBaguetteVertices, kBaguetteFacets, BuildBaguetteFacets, BuildBaguetteVertices};
  t[8] = {kEmeraldVertices, kEmeraldFacets, BuildEmeraldFacets, BuildEmeraldVertices};
  t[9] = {kTriangleVertices, kTriangleFacets, BuildTriangleFacets, BuildTriangleVertices};
  t[10] = {kRadiantVertices, kRadiantFacets, BuildRadiantFacets, BuildRadiantVertices};
  t[11] = {kTrilliantVertices, kTrilliantFacets, BuildTrilliantFacets, BuildTrilliantVertices};
  t[12] = {kSqrRadVertices, kSqrRadFacets, BuildSqrRadFacets, BuildSqrRadVertices};
  return t;
}();

}  // namespace

// The result points into the static table: the caller must not free it and has to test it for
// null.
const CutBuilder* FindCutBuilder(int shape_type) {
  if (shape_type < 1 || shape_type > 12) return nullptr;
  // Indexing is unchecked, so the range test must come first: -1 would become a huge size_t.
  const CutBuilder& c = kCutBuilders[static_cast<size_t>(shape_type)];
  // A row missing either of the two counts as no builder.
  return c.vertices == kNone.vertices || c.facets == kNone.facets ? nullptr : &c;
}

}  // namespace dorva::viewer3d
