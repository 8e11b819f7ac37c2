#pragma once
// Side-view geometry of one plan slot, in picture units with y growing
// downward. The plan hangs table down, culet up: SideY is the pavilion-side
// edge of the girdle, the crown-side edge and the table lie below it.
// Angles are turned into radians with the state's DegToRad.
// Slots are 0..3; an out-of-range slot throws std::out_of_range.
#include "common/plan_record.h"

namespace dorva {

struct PlanPoint {
  double X = 0;
  double Y = 0;
};

struct GirdleEnds {
  PlanPoint Left;
  PlanPoint Right;
};

// Pavilion-side edge of the girdle (the upper girdle line on the picture).
double GirdleTopY(const PlanRecord& plan, int slot);
// Crown-side edge: SideY + Diameter x Girdle / 100.
double GirdleBottomY(const PlanRecord& plan, int slot);
// SideY + Diameter x (Girdle + CrownHeight) / 100.
double TableY(const PlanRecord& plan, int slot);
// Height of the culet above SideY: Diameter / 2 x tan(BottomAngle) for the
// round-type cuts, x sqrt 2 on the princess's diagonal, Diameter x
// BottomAngle / 100 for the step cuts 7..12 (BottomAngle is a depth there).
double PavilionDepth(const PlanRecord& plan, int slot, double DegToRad);
// SideY - PavilionDepth.
double CuletY(const PlanRecord& plan, int slot, double DegToRad);
// SideX -/+ Diameter / 2 on the SideY line, turned by RotationZ about
// (SideX, SideY) the way the profile builders turn: x = cx + u cos w,
// y = cy - u sin w, so a positive RotationZ lifts the right end.
GirdleEnds GirdleEndPoints(const PlanRecord& plan, int slot, double DegToRad);

}  // namespace dorva
