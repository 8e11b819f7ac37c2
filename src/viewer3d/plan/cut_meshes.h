#pragma once
// The builder pairs of the cuts that have a plan mesh, each in its own file
// (brilliant_mesh.cpp, emerald_mesh.cpp, ...). A new cut adds its pair here
// and one row to the table in cut_builders.cpp.
#include "viewer3d/plan/plan_builder.h"

namespace dorva::viewer3d {

inline constexpr int kBrilliantVertices = 122;
inline constexpr int kBrilliantFacets = 91;
void BuildBrilliantFacets(BuilderScratch& b);
void BuildBrilliantVertices(const PlanInputs& in, BuilderScratch& b);

inline constexpr int kEmeraldVertices = 58;
inline constexpr int kEmeraldFacets = 59;
void BuildEmeraldFacets(BuilderScratch& b);
void BuildEmeraldVertices(const PlanInputs& in, BuilderScratch& b);
// The step-cut ring O(h, y): half-width h round a keel of half-length e,
// corners cut in proportion q, eight points from vertex `first` on.
void EmeraldOctagon(BuilderScratch& b, int first, double h, double y, double e, double q);

}  // namespace dorva::viewer3d
