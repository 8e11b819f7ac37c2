// The fits of the one-key sequences, scored by the plan's Weight as the
// host's refresh left it after each run, and the girdle clearance.
#include <algorithm>
#include <cmath>

#include "fitting/cuts/cut_numbers.h"
#include "fitting/fit/cls_fitter.h"
#include "fitting/fit/fitter_parts.h"

namespace dorva::fitting {

namespace {

size_t Slot(const SharedState& s) { return static_cast<size_t>(std::clamp<int>(s.CurrentPlan, 0, PlanRecord::kSlots - 1)); }

// A run must beat the kept weight by more than this to be kept.
constexpr double kKeepMargin = 0.0005;

}  // namespace

// Copies the same fields Put writes back; a field added to one must be in the other, or a sequence
// that keeps nothing leaves it changed.
clsFitter::PlanSnapshot clsFitter::PlanSnapshot::Take(const SharedState& s) {
  const PlanRecord& p = s.plan;
  const size_t i = Slot(s);
  PlanSnapshot v;
  v.ShapeType = p.ShapeType[i];
  v.Diameter = p.Diameter[i];
  v.AspectRatio = p.AspectRatio[i];
  v.BottomAngle = p.BottomAngle[i];
  v.CrownHeight = p.CrownHeight[i];
  v.Girdle = p.Girdle[i];
  v.TopAngle = p.TopAngle[i];
  v.TotalDepth = p.TotalDepth[i];
  v.TablePercent = p.TablePercent[i];
  v.TaperAngle = p.TaperAngle[i];
  v.Corner = p.Corner[i];
  v.RotationX = p.RotationX[i];
  v.RotationY = p.RotationY[i];
  v.RotationZ = p.RotationZ[i];
  v.SideX = p.SideX[i];
  v.SideY = p.SideY[i];
  v.TopY = p.TopY[i];
  v.Weight = p.Weight[i];
  v.GradeName = p.GradeName[i];
  return v;
}

void clsFitter::PlanSnapshot::Put(SharedState& s) const {
  PlanRecord& p = s.plan;
  const size_t i = Slot(s);
  p.ShapeType[i] = ShapeType;
  p.Diameter[i] = Diameter;
  p.AspectRatio[i] = AspectRatio;
  p.BottomAngle[i] = BottomAngle;
  p.CrownHeight[i] = CrownHeight;
  p.Girdle[i] = Girdle;
  p.TopAngle[i] = TopAngle;
  p.TotalDepth[i] = TotalDepth;
  p.TablePercent[i] = TablePercent;
  p.TaperAngle[i] = TaperAngle;
  p.Corner[i] = Corner;
  p.RotationX[i] = RotationX;
  p.RotationY[i] = RotationY;
  p.RotationZ[i] = RotationZ;
  p.SideX[i] = SideX;
  p.SideY[i] = SideY;
  p.TopY[i] = TopY;
  p.Weight[i] = Weight;
  p.GradeName[i] = GradeName;
}

bool clsFitter::StraightTicked() const { return state_.shell.settings.StraightFit != 0; }

double clsFitter::PlanWeight() const { return state_.plan.Weight[Slot(state_)]; }

void clsFitter::KeepRule(KeptBest& kept, int row) const {
  const double weight = PlanWeight();
  // From a kept 1.2000 a weight of 1.2004 changes nothing and 1.2006 replaces it, so of near-equal
  // runs the earlier stays. Written as a negation, the test also turns away a weight that is not a
  // number.
  if (!(weight > static_cast<double>(kept.Weight) + kKeepMargin)) return;
  const PlanRecord& p = state_.plan;
  const size_t i = Slot(state_);
  kept.any = true;
  kept.Weight = FiniteSingle(weight);
  kept.Diameter = FiniteSingle(p.Diameter[i]);
  kept.SideX = FiniteSingle(p.SideX[i]);
  kept.SideY = FiniteSingle(p.SideY[i]);
  kept.TopY = FiniteSingle(p.TopY[i]);
  kept.RotationY = RoundToInt16(p.RotationY[i]);
  kept.RotationZ = RoundToInt16(p.RotationZ[i]);
  kept.RotationX = RoundToInt16(p.RotationX[i]);
  kept.row = row;
}

bool clsFitter::WriteBack(const KeptBest& kept, const PlanSnapshot& before) {
  if (!kept.any) {
    before.Put(state_);
    return true;
  }
  PlanRecord& p = state_.plan;
  const size_t i = Slot(state_);
  // Only size and placement return; the proportions stay as the plan has them, and Weight remains
  // that of the last run until the host refreshes.
  p.Diameter[i] = kept.Diameter;
  p.SideX[i] = kept.SideX;
  p.SideY[i] = kept.SideY;
  p.TopY[i] = kept.TopY;
  p.RotationY[i] = kept.RotationY;
  p.RotationZ[i] = kept.RotationZ;
  p.RotationX[i] = kept.RotationX;
  return false;
}

// Makes a quick run, then a second from the plan the first left: quick again when straight fits
// are ticked, the tilted search otherwise. KeepRule compares them by the plan's Weight, and the
// one kept is written back.
void clsFitter::jogg3() {
  if (!MayStart()) return;
  BusyScope busy(*this);
  cancelRequested_ = false;
  sequenceCancel_ = false;
  host_.PumpEvents();
  const PlanSnapshot before = PlanSnapshot::Take(state_);
  KeptBest kept;
  bool& quick = state_.shell.QuickFitMode;

  host_.ShapeRef();
  quick = true;
  RunJog1ToFitLayer();
  KeepRule(kept, 0);
  if (!SequenceStopped()) {
    quick = StraightTicked();
    host_.ShapeRef();
    if (quick) {
      RunJog1ToFitLayer();
    } else {
      RunJogToFitLayer();
    }
    KeepRule(kept, 0);
  }
  const bool nothing = WriteBack(kept, before);
  host_.ShapeRef();
  host_.Refresh();
  if (nothing) host_.NoFit();
}

// Searches in three stages: two runs from each of four RotationX starts, two from each of four
// RotationZ starts, opening at the best so far, then a last pair from the winner. One KeptBest
// spans the first two stages, so a RotationZ run must beat the best RotationX run to be kept.
void clsFitter::jogg() {
  if (!MayStart()) return;
  BusyScope busy(*this);
  sequenceCancel_ = false;
  // Taken before RunSetInitialPosition, so whatever that call changes in the saved fields is also
  // undone when no run is kept.
  const PlanSnapshot before = PlanSnapshot::Take(state_);
  RunSetInitialPosition();
  cancelRequested_ = false;
  KeptBest kept;
  bool& quick = state_.shell.QuickFitMode;
  PlanRecord& plan = state_.plan;
  const size_t slot = Slot(state_);

  // A quick and a tilted run from each start; a cancel ends the sequence
  // after the run it came in, which still counts.
  auto twoRuns = [&] {
    quick = true;
    host_.ShapeRef();
    RunJogToFitLayer();
    KeepRule(kept, 0);
    if (SequenceStopped()) return;
    quick = false;
    host_.ShapeRef();
    RunJogToFitLayer();
    KeepRule(kept, 0);
  };
  for (int i = 0; i <= 3 && !SequenceStopped(); ++i) {
    host_.PumpEvents();
    if (cancelRequested_ || SequenceStopped()) break;
    // The starts are 0, 45, 90 and 135; the other plan values carry over from the run before.
    plan.RotationX[slot] = i * 180 / 4;
    twoRuns();
  }
  bool nothing = WriteBack(kept, before);
  if (!SequenceStopped()) {
    host_.ShapeRef();
    for (int i = 0; i <= 3 && !SequenceStopped(); ++i) {
      host_.PumpEvents();
      if (cancelRequested_ || SequenceStopped()) break;
      plan.RotationZ[slot] = i * 45;
      twoRuns();
    }
    nothing = WriteBack(kept, before);
  }
  // The final runs stay in the plan only when they beat the kept weight;
  // they do not raise it.
  for (int run = 0; run < 2 && !SequenceStopped(); ++run) {
    quick = run == 0;
    host_.ShapeRef();
    RunJogToFitLayer();
    // With 1.2000 kept, a run at 1.2003 gives way to the kept values and one at 1.2010 stays in
    // the plan.
    nothing = PlanWeight() < static_cast<double>(kept.Weight) + kKeepMargin ? WriteBack(kept, before) : false;
  }
  if (SequenceStopped()) nothing = WriteBack(kept, before);
  host_.Refresh();
  if (nothing) host_.NoFit();
}

void clsFitter::jogg11() {
  if (!MayStart()) return;
  BusyScope busy(*this);
  RunJogg1(true);
}

void clsFitter::jogg1() {
  if (!MayStart()) return;
  BusyScope busy(*this);
  RunJogg1(false);
}

// Tries rows of the preset table as proportions, keeps the row and placement of the best run, and
// ends with one more run from there unless stopped. With straightTwin set, every run is a quick
// one. Either Finished or NoFit is reported, once, at the end.
void clsFitter::RunJogg1(bool straightTwin) {
  cancelRequested_ = false;
  sequenceCancel_ = false;
  const PlanSnapshot before = PlanSnapshot::Take(state_);
  KeptBest kept;
  bool& quick = state_.shell.QuickFitMode;
  PlanRecord& plan = state_.plan;
  const size_t slot = Slot(state_);
  const AutoPlanRows& presets = state_.planning.AutoPlanTable;
  const bool straight = StraightTicked();

  auto takeRow = [&](int row) {
    const auto r = static_cast<size_t>(row);
    plan.BottomAngle[slot] = presets.BottomAngle[r];
    plan.TopAngle[slot] = static_cast<float>(presets.TopAngle[r]);
    plan.Girdle[slot] = presets.Girdle[r];
    plan.CrownHeight[slot] = presets.CrownHeight[r];
  };
  // The kept row's proportions with the kept values, or the plan as it was.
  auto writeBackRow = [&] {
    // WriteBack does not carry the four preset proportions, so the kept row puts them back; with
    // nothing kept, the snapshot has already restored them.
    const bool nothing = WriteBack(kept, before);
    if (!nothing) takeRow(kept.row);
    return nothing;
  };

  const bool trials = state_.shell.PresetFitRequested || state_.shell.settings.Map3dFitMethod != 0;
  if (trials) {
    const int passes = straight ? 1 : 2;
    bool ended = false;
    for (int pass = 0; pass < passes && !ended; ++pass) {
      for (int row = 0; row < 12; ++row) {
        host_.PumpEvents();
        // The tilt is found once, by row 0 of the second pass; later rows start from it.
        quick = straightTwin || !(pass == 1 && row == 0 && !straight);
        if (cancelRequested_ || SequenceStopped()) {
          ended = true;
          break;
        }
        const auto r = static_cast<size_t>(row);
        // The limits are exclusive: a row with a BottomAngle of exactly 30 is passed over, as is a
        // row of zeros.
        if (!(presets.BottomAngle[r] > 30 && presets.TopAngle[r] > 15 && presets.Girdle[r] > 1 &&
              presets.CrownHeight[r] > 5)) {
          continue;
        }
        takeRow(row);
        host_.ShapeRef();
        RunJogToFitLayer();
        KeepRule(kept, row);
      }
    }
  }
  bool nothing = writeBackRow();
  if (!SequenceStopped()) {
    host_.ShapeRef();
    quick = straightTwin || straight;
    RunJogToFitLayer();
    nothing = PlanWeight() < static_cast<double>(kept.Weight) + kKeepMargin ? writeBackRow() : false;
  }
  // Needed before Finished, which shows the shape and writes it into the plan; a shape left from
  // the last run would overwrite the kept values.
  host_.ShapeRef();
  state_.shell.PresetFitRequested = false;
  if (nothing) {
    host_.NoFit();
  } else {
    host_.Finished();
  }
}

// For each girdle point of the placed shape, measures how far it could move outward before leaving
// the rough's outline in a nearby plane, then stores the smallest, largest and mean as diameters
// and counts the points that touch. The rough needs at least one plane and a PlaneHeight other
// than zero.
void clsFitter::golai() {
  if (!MayStart()) return;
  BusyScope busy(*this);
  const std::vector<PlaneRef>& planes = rough_->Planes();
  const auto n = static_cast<int32_t>(planes.size());
  const int32_t top = planes.front()->Y();
  const int32_t ph = rough_->PlaneHeight;
  const int32_t minY = rough_->MinY();
  const int32_t maxY = rough_->MaxY();
  double sum = 0;
  int32_t count = 0;
  int32_t largest = -100, smallest = 100;
  int16_t& touches = state_.fitting.GirdleTouchCount;
  // Reset before the early returns, which leave the count at 0 and the three diameters unchanged.
  touches = 0;

  host_.ShapeRef();  // the shape takes the plan, which holds the fit
  const std::shared_ptr<clsPolygon> girdle = shape_->GirdlePoly();
  if (!girdle) return;

  // Clearance of a point inside the plane: the first whole step outward
  // along the ray from the axis (along +X from the axis itself) that leaves
  // the outline, less one. No point of the outline lies beyond its farthest
  // corner, so the walk ends there at the latest.
  auto clearance = [](const clsPlane& plane, const clsPoint& p) {
    float reach = 0;
    for (const EdgePointRef& q : plane.POINTS()) reach = std::max(reach, std::hypot(q->X(), q->Y()));
    const double r = std::hypot(static_cast<double>(p.X), static_cast<double>(p.z));
    const double ux = r > 0 ? p.X / r : 1.0, uz = r > 0 ? p.z / r : 0.0;
    const auto limit = static_cast<int32_t>(std::ceil(std::max(0.0, reach - r))) + 3;
    for (int32_t j = 0; j <= limit; ++j) {
      const clsPoint at{static_cast<float>(ux * (r + j)), 0, static_cast<float>(uz * (r + j))};
      int16_t x, z;
      // If along +X the outline is crossed at 45.5, a point at 40 stays inside up to j = 5 and
      // leaves at 6, giving 5. A place beyond the 16-bit range counts as outside.
      if (!WholeXZ(at, x, z) || !plane.IsInside(x, z)) return j - 1;
    }
    return limit;
  };

  const clsPlane* previous = nullptr;
  for (const PointRef& model : girdle->POINTS()) {
    const clsPoint p = shape_->TransformPoint(*model, false);
    int32_t y;
    int16_t x, z;
    const clsPlane* plane = nullptr;
    if (WholeY(p, y) && y >= minY && y <= maxY) {
      // k counts planes from 1: with top 100, PlaneHeight 10 and y 75, 25 / 10 gives 2, k is 4 and
      // planes[3] is used. Once k reaches n, the plane used last stands in, or the last plane if
      // none was used yet.
      const int64_t k = (int64_t{top} - y) / ph + 2;
      plane = k < n ? planes[static_cast<size_t>(k - 1)].get() : previous ? previous : planes.back().get();
    }
    // A point outside the rough touches it.
    int32_t c = 0;
    if (plane && WholeXZ(p, x, z) && plane->IsInside(x, z)) c = std::max(0, clearance(*plane, p));
    if (plane) previous = plane;
    if (c <= 1) ++touches;
    sum += c;
    ++count;
    smallest = std::min(smallest, c);
    largest = std::max(largest, c);
  }
  if (count == 0) return;
  AcquisitionState& acq = state_.acq;
  const double diameter = state_.plan.Diameter[Slot(state_)];
  // A Diameter of 200 with clearances 0, 3 and 6 gives 200, 206 and a mean of 203.
  acq.DiameterMin = diameter + smallest;
  acq.DiameterMax = diameter + largest;
  acq.DiameterMean = diameter + sum / count;
}

}  // namespace dorva::fitting
