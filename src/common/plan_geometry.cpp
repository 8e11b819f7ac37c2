/*
 * Works out the side-view heights and girdle ends of a plan slot from its stored percentages and
 * angles. The functions only read the plan, and CuletY builds on PavilionDepth, subtracting it
 * because y grows downward.
 */
#include "common/plan_geometry.h"

#include <cmath>

#include "common/shape_code.h"

namespace dorva {

double GirdleTopY(const PlanRecord& plan, int slot) { return plan.SideY.at(slot); }

double GirdleBottomY(const PlanRecord& plan, int slot) {
  return plan.SideY.at(slot) + plan.Diameter.at(slot) * plan.Girdle.at(slot) / 100;
}

double TableY(const PlanRecord& plan, int slot) {
  return plan.SideY.at(slot) +
         plan.Diameter.at(slot) * (plan.Girdle.at(slot) + plan.CrownHeight.at(slot)) / 100;
}

double PavilionDepth(const PlanRecord& plan, int slot, double DegToRad) {
  // ShapeType has four entries while Diameter and BottomAngle have 16, so this read is what
  // rejects slots 4 to 15.
  const int cut = plan.ShapeType.at(slot);
  const double d = plan.Diameter.at(slot);
  const double bottom = plan.BottomAngle.at(slot);
  if (IsStepCut(cut)) return d * bottom / 100;
  // A diameter of 100 and an angle of 45 degrees give a depth of 50, or about 70.7 for the
  // princess.
  const double depth = d / 2 * std::tan(bottom * DegToRad);
  // The princess is seen on its diagonal.
  if (cut == static_cast<int>(ShapeCode::Princess)) return depth * std::sqrt(2.0);
  return depth;
}

double CuletY(const PlanRecord& plan, int slot, double DegToRad) {
  return plan.SideY.at(slot) - PavilionDepth(plan, slot, DegToRad);
}

GirdleEnds GirdleEndPoints(const PlanRecord& plan, int slot, double DegToRad) {
  const double cx = plan.SideX.at(slot);
  const double cy = plan.SideY.at(slot);
  const double r = plan.Diameter.at(slot) / 2;
  const double w = plan.RotationZ.at(slot) * DegToRad;
  const double dx = r * std::cos(w);
  const double dy = r * std::sin(w);
  return {{cx - dx, cy + dy}, {cx + dx, cy - dy}};
}

}  // namespace dorva
