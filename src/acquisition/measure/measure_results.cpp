/*
 * Copies the sixteen measured views into the plan and result arrays, after adjusting the
 * near-girdle angles for shape 6. The view record must be complete before the call, and values
 * meant to replace single entries must be written after it.
 */
#include "acquisition/measure/measure_results.h"

#include "platform/runtime/vb_number.h"

namespace dorva::acquisition {

void CommitViewResults(SharedState& s) {
  AcquisitionState& a = s.acq;
  ViewMeasurementRecord& vm = a.ViewMeasurement;
  PlanRecord& p = s.plan;
  const bool princess = p.ShapeType[s.CurrentPlan] == 6;
  if (princess) {
    // The near-girdle angle of a diagonal picture goes to the picture after it.
    for (int off = 0; off <= 12; off += 4) {
      // Views 0 and 1 go to 2 and 3, and so on up to 12 and 13 into 14 and 15.
      vm.NearGirdleAngle[off + 2] = vm.NearGirdleAngle[off];
      vm.NearGirdleAngle[off + 3] = vm.NearGirdleAngle[off + 1];
    }
  }
  for (int v = 0; v < ViewMeasurementRecord::kViews; ++v) {
    p.TablePercent[v] = static_cast<float>(vm.TablePercent[v]);
    p.Diameter[v] = vm.Diameter[v];
    p.BottomAngle[v] = vm.PavilionAngle[v];
    p.TopAngle[v] = static_cast<float>(vm.CrownAngle[v]);
    p.Girdle[v] = vm.GirdlePercent[v];
    p.CrownHeight[v] = vm.CrownHeightPercent[v];
    p.TotalDepth[v] = static_cast<float>(vm.TotalDepth[v]);
    a.ResultCulet[v] = vm.Culet[v];
    a.ResultNearGirdleAngle[v] = vm.NearGirdleAngle[v];
  }
  // Outside four-view mode the last ViewIndex decides: 0 or 4 passes, while 2 or 14 halves to an
  // odd number and leaves TaperAngle alone.
  const bool diagonal = (a.FourViewMode == 1 && vb::IntDiv(s.shell.ViewAngle, 2) % 45 == 0) ||
                        (a.FourViewMode == 0 && vb::IntDiv(a.ViewIndex, 2) % 2 == 0);
  if (princess && diagonal) {
    p.TaperAngle[0] = vm.NearGirdleAngle[0];
    p.TaperAngle[1] = vm.NearGirdleAngle[1];
  }
}

}  // namespace dorva::acquisition
