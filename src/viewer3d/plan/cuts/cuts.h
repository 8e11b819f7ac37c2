#pragma once
// The builder pairs of the ten cuts beside the brilliant and the emerald,
// and the four pairs that no command calls. Each cut lives in its own file
// here; cut_builders.cpp puts the ten into the table by ShapeType.
#include "viewer3d/plan/plan_builder.h"

namespace dorva::viewer3d {

inline constexpr int kMarquiseVertices = 151, kMarquiseFacets = 161;
void BuildMarquiseFacets(BuilderScratch& b);
void BuildMarquiseVertices(const PlanInputs& in, BuilderScratch& b);

inline constexpr int kPearVertices = 151, kPearFacets = 126;
void BuildPearFacets(BuilderScratch& b);
void BuildPearVertices(const PlanInputs& in, BuilderScratch& b);

inline constexpr int kOvalVertices = 89, kOvalFacets = 91;
void BuildOvalFacets(BuilderScratch& b);
void BuildOvalVertices(const PlanInputs& in, BuilderScratch& b);

inline constexpr int kHeartVertices = 102, kHeartFacets = 103;
void BuildHeartFacets(BuilderScratch& b);
void BuildHeartVertices(const PlanInputs& in, BuilderScratch& b);

inline constexpr int kPrincessVertices = 41, kPrincessFacets = 61;
void BuildPrincessFacets(BuilderScratch& b);
void BuildPrincessVertices(const PlanInputs& in, BuilderScratch& b);

inline constexpr int kRadiantVertices = 47, kRadiantFacets = 67;
void BuildRadiantFacets(BuilderScratch& b);
void BuildRadiantVertices(const PlanInputs& in, BuilderScratch& b);

inline constexpr int kSqrRadVertices = 53, kSqrRadFacets = 69;
void BuildSqrRadFacets(BuilderScratch& b);
void BuildSqrRadVertices(const PlanInputs& in, BuilderScratch& b);

inline constexpr int kBaguetteVertices = 30, kBaguetteFacets = 29;
void BuildBaguetteFacets(BuilderScratch& b);
void BuildBaguetteVertices(const PlanInputs& in, BuilderScratch& b);

inline constexpr int kTriangleVertices = 22, kTriangleFacets = 22;
void BuildTriangleFacets(BuilderScratch& b);
void BuildTriangleVertices(const PlanInputs& in, BuilderScratch& b);

inline constexpr int kTrilliantVertices = 70, kTrilliantFacets = 73;
void BuildTrilliantFacets(BuilderScratch& b);
void BuildTrilliantVertices(const PlanInputs& in, BuilderScratch& b);

// ---- Builders no command calls (kept so the module is whole) ----
// An untapered baguette whose pavilion depth comes from the pavilion angle.
void OldBaguetteFacets(BuilderScratch& b);
void OldBaguetteVertices(const PlanInputs& in, BuilderScratch& b);
// A W x W stone with its front-right corner cut by an inward run; open.
inline constexpr int kCornerStepVertices = 32, kCornerStepFacets = 40;
void CornerStepFacets(BuilderScratch& b);
void CornerStepVertices(const PlanInputs& in, BuilderScratch& b);
// The girdle alone as a box.
inline constexpr int kGirdleSlabVertices = 8, kGirdleSlabFacets = 6;
void GirdleSlabFacets(BuilderScratch& b);
void GirdleSlabVertices(const PlanInputs& in, BuilderScratch& b);
// The cut line's points as a mesh without faces: the count only, no facet.
void PointSetFacets(int cut_line_count, BuilderScratch& b);

}  // namespace dorva::viewer3d
