// The local searches: the jog fit (a coordinate-wise climb that grows the
// shape by 0.01 with every accepted move), the quick and tilted fit, the
// height-stepping fit and the initial position from the widest outline.
#include <algorithm>
#include <array>
#include <cmath>

#include "fitting/cuts/cut_numbers.h"
#include "fitting/fit/cls_fitter.h"
#include "fitting/fit/fitter_parts.h"
#include "fitting/fit/plan_shape.h"

namespace dorva::fitting {

namespace {

// The phases of the jog fit, in the order they run.
enum Axis { kShiftZ, kShiftX, kShiftY, kRotationZ, kRotationX, kRotationY, kAxes };

// The default branch serves kRotationY, so a new Axis value needs its own case here and in Set.
int16_t Get(const clsPreDefObject& s, Axis a) {
  switch (a) {
    case kShiftZ: return s.ShiftZ();
    case kShiftX: return s.ShiftX();
    case kShiftY: return s.ShiftY();
    case kRotationZ: return s.RotationZ();
    case kRotationX: return s.RotationX();
    default: return s.RotationY();
  }
}

// Values are clamped to 16 bits, so callers read the result back with Get instead of trusting the
// number they asked for.
void Set(clsPreDefObject& s, Axis a, int32_t value) {
  const int16_t v = Clamp16(value);
  switch (a) {
    case kShiftZ: s.SetShiftZ(v); break;
    case kShiftX: s.SetShiftX(v); break;
    case kShiftY: s.SetShiftY(v); break;
    case kRotationZ: s.SetRotationZ(v); break;
    case kRotationX: s.SetRotationX(v); break;
    default: s.SetRotationY(v); break;
  }
}

using Bases = std::array<int32_t, kAxes>;

Bases BasesOf(const clsPreDefObject& s) {
  Bases b{};
  for (int a = 0; a < kAxes; ++a) b[static_cast<size_t>(a)] = Get(s, static_cast<Axis>(a));
  return b;
}

// 0, +1 ... +5, -1 ... -5 (the ten-trial phases stop before -5).
constexpr std::array<int, 11> kOffsets = {0, 1, 2, 3, 4, 5, -1, -2, -3, -4, -5};

// The widest-plane grid's offsets, in the order tried.
constexpr std::array<int, 21> kGridOffsets = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10};

}  // namespace

// Each trial asks for 0.01 more than the best size so far. Say ShiftZ is 10 and best is 1.00: 10
// fails at 1.01, 11 fits, so the base becomes 11 and the next trial is 11 at 1.02. A restarting
// phase ends after ten failures in a row or on a cancel.
void clsFitter::JogFit() {
  iterations_ = 0;
  bestSize_ = 0;
  ShowProgressCount();
  clsPreDefObject& shape = *shape_;
  float best = SizeSearch();
  Bases base = BasesOf(shape);
  const bool quick = state_.shell.QuickFitMode;

  // A rejected trial leaves its value and the larger size in the shape, which is why the accepted
  // ones are kept apart in base and best and written back later.
  auto trial = [&](Axis a, int32_t value) {
    Set(shape, a, value);
    shape.SetEnlargement(best + 0.01f);
    return TestFit(false, true);
  };
  // After every trial: a cancel stops all phases; the height phase counts
  // without showing.
  auto stopAfterTrial = [&](Axis a) {
    if (cancelRequested_) return true;
    ++progressCount_;
    if (a != kShiftY) ShowProgressCount();
    return false;
  };

  bool stop = false;
  // Quick mode moves only the three shifts. Otherwise the first two rotations join them, and
  // RotationY gets a single pass of its own below.
  const int restartingPhases = quick ? 3 : 5;
  for (int phase = 0; phase < restartingPhases && !stop; ++phase) {
    const auto a = static_cast<Axis>(phase);
    // This is a reference, so an accepted value lands in base and survives into the final
    // write-back.
    int32_t& b = base[static_cast<size_t>(a)];
    for (int k = 0; k < 10;) {
      if (trial(a, b + kOffsets[static_cast<size_t>(k)])) {
        best = best + 0.01f;
        b = Get(shape, a);  // the tried value, as the shape holds it
        k = 0;              // first try to grow again without moving
      } else {
        ++k;
      }
      // The cancel check follows the acceptance above, so a last successful trial still counts.
      // The skipped reset of this axis is made up for by the write-back at the end.
      if (stopAfterTrial(a)) {
        stop = true;
        break;
      }
    }
    if (!stop) Set(shape, a, b);
  }
  if (!quick && !stop) {
    int32_t& b = base[kRotationY];
    const size_t count = shape.Circular() ? 1 : kOffsets.size();
    for (size_t i = 0; i < count; ++i) {
      // The base moves while the offsets run on. If 10 + 2 is accepted, the next trial is 12 + 3 =
      // 15, not 13.
      if (trial(kRotationY, b + kOffsets[i])) {
        best = best + 0.01f;
        b = Get(shape, kRotationY);
      }
      if (stopAfterTrial(kRotationY)) break;
    }
  }

  // The last trial may have been a rejected one, so size and placement go back to the accepted
  // values before SizeSearch measures the final size from there.
  shape.SetEnlargement(best);
  for (int a = 0; a < kAxes; ++a) Set(shape, static_cast<Axis>(a), base[static_cast<size_t>(a)]);
  shape.SetEnlargement(SizeSearch());
}

// Climbs like JogFit, but keeps every tried value within EditStep of the recorded placement.
// BeginRun does the recording and is not called here, so the limits refer to a placement stored
// earlier.
void clsFitter::JogFitBounded() {
  if (!MayStart()) return;
  BusyScope busy(*this);
  ShowProgressBar(5000);
  iterations_ = 0;
  bestSize_ = 0;
  ShowProgressCount();
  clsPreDefObject& shape = *shape_;
  // The absolute value lets a negative EditStep work as a distance. With 0, an axis gets at most
  // its current value as a trial.
  const int32_t step = std::abs(int32_t{RoundToInt16(state_.shell.EditStep)});
  float best = SizeSearch();
  Bases base = BasesOf(shape);
  Bases recorded{};
  recorded[kShiftZ] = orgsz;
  recorded[kShiftX] = orgsx;
  recorded[kShiftY] = orgsy;
  recorded[kRotationZ] = orgrz;
  recorded[kRotationX] = orgrx;
  recorded[kRotationY] = orgry;
  const int phases = state_.shell.QuickFitMode ? 3 : kAxes;
  bool stop = false;
  for (int phase = 0; phase < phases && !stop; ++phase) {
    const auto a = static_cast<Axis>(phase);
    int32_t& b = base[static_cast<size_t>(a)];
    const int32_t origin = recorded[static_cast<size_t>(a)];
    // One pass per value: 0 ... +step, then -1 ... -step, no restarts.
    for (int32_t i = 0; i <= 2 * step && !stop; ++i) {
      // With step 3, i = 0 to 3 gives 0 to +3, and i = 4 to 6 gives -1 to -3.
      const int32_t offset = i <= step ? i : step - i;
      const int32_t v = b + offset;
      // The base can drift after an acceptance, so the distance is taken from the origin. With
      // origin 10, step 3 and base 12, offset +2 would give 14 and is skipped without counting as
      // progress.
      if (std::abs(v - origin) > step) continue;
      Set(shape, a, v);
      shape.SetEnlargement(best + 0.01f);
      if (TestFit(false, true)) {
        best = best + 0.01f;
        b = Get(shape, a);
      }
      if (cancelRequested_) stop = true;
      ++progressCount_;
      ShowProgressCount();
    }
    Set(shape, a, b);
  }
  shape.SetEnlargement(best);
  for (int a = 0; a < kAxes; ++a) Set(shape, static_cast<Axis>(a), base[static_cast<size_t>(a)]);
  shape.SetEnlargement(SizeSearch());
  host_.HideProgress();
}

// Events are pumped before the flag is read, so a cancel that arrives during the pump takes effect
// at once.
bool clsFitter::PumpAndGoOn() {
  host_.PumpEvents();
  return !cancelRequested_;
}

void clsFitter::PlanUpdate() {
  ShapeToPlanPlacement(state_, *shape_);
  host_.Refresh();
}

// Clears an earlier cancel and records the starting placement in the org fields, from which
// JogFitBounded measures its limits.
void clsFitter::BeginRun(int32_t progressMax) {
  host_.FocusMainWindow();
  state_.shell.FitFinished = false;
  ShowProgressBar(progressMax);
  iterations_ = 0;
  cancelRequested_ = false;
  progressCount_ = 1;
  const ShapePlacement start = ShapePlacement::Of(*shape_);
  orgsx = start.ShiftX;
  orgsy = start.ShiftY;
  orgsz = start.ShiftZ;
  orgrx = start.RotationX;
  orgry = start.RotationY;
  orgrz = start.RotationZ;
}

// The shape may stand on a poorer attempt, so the best one is put back before the host is told. If
// no attempt beat the caller's starting size of 0.1, the shape ends at 0.1 in its starting
// placement.
void clsFitter::EndRun(float bestSize, const ShapePlacement& best) {
  shape_->SetEnlargement(bestSize);
  best.ApplyTo(*shape_);
  host_.HideProgress();
  host_.Finished();
}

void clsFitter::JogToFitLayer() {
  if (!MayStart()) return;
  BusyScope busy(*this);
  RunJogToFitLayer();
}

// Has no start guard, because RunSetInitialPosition calls it while its own caller already holds
// the BusyScope. A full run makes up to 3 x 11 x 2 = 66 jog fits, a quick one 3 x 1 x 2 = 6.
void clsFitter::RunJogToFitLayer() {
  const bool quick = state_.shell.QuickFitMode;
  BeginRun(quick ? 700 : 7000);
  clsPreDefObject& shape = *shape_;
  ShapePlacement best = ShapePlacement::Of(shape);
  float bestSize = 0.1f;
  const int lastTurn = quick ? 0 : 10;
  for (int pass = 0; pass < 3 && !cancelRequested_; ++pass) {
    for (int j = 0; j <= lastTurn && !cancelRequested_; ++j) {
      host_.PumpEvents();
      // Runs from +5 down to -5 and is added to the best rotations so far, not to the starting
      // ones. If the first turn raises the best RotationZ from 0 to 3, the second starts at 3 + 4
      // = 7.
      const int offset = 5 - j;
      if (!quick) {
        shape.SetRotationZ(Clamp16(best.RotationZ + offset));
        shape.SetRotationX(Clamp16(best.RotationX + offset));
      }
      // Two jog fits, the second from where the first left the shape.
      for (int twice = 0; twice < 2; ++twice) {
        // This break leaves only the inner loop; the cancel flag then ends the two outer ones.
        if (!PumpAndGoOn()) break;
        JogFit();
        KeepIfLarger(bestSize, best);
      }
    }
  }
  EndRun(bestSize, best);
}

void clsFitter::Jog1ToFitLayer() {
  if (!MayStart()) return;
  BusyScope busy(*this);
  RunJog1ToFitLayer();
}

// An equal size keeps the earlier placement. The negated test also turns away a size that is not a
// number.
void clsFitter::KeepIfLarger(float& bestSize, ShapePlacement& best) {
  if (!(shape_->Enlargement() > bestSize)) return;
  bestSize = shape_->Enlargement();
  best = ShapePlacement::Of(*shape_);
  PlanUpdate();
}

void clsFitter::RunJog1ToFitLayer() {
  BeginRun(7000);
  clsPreDefObject& shape = *shape_;
  ShapePlacement best = ShapePlacement::Of(shape);
  float bestSize = 0.1f;
  // The height steps add up on whatever placement the last jog fit left.
  for (int i = -20; i <= 20 && !cancelRequested_; ++i) {
    if (!PumpAndGoOn()) break;
    // If the jog fits left the height alone, the shape would stand 20 lower in value after the
    // first step, 39 after the second and 210 after twenty, then return to its start by the last.
    shape.SetShiftY(Clamp16(shape.ShiftY() + i));
    JogFit();
    KeepIfLarger(bestSize, best);
  }
  EndRun(bestSize, best);
}

void clsFitter::SetInitialPosition() {
  if (!MayStart()) return;
  BusyScope busy(*this);
  RunSetInitialPosition();
}

// Places the girdle outline in the widest plane, then hands over to a quick jog run. It borrows
// the plan's proportions meanwhile, so each way out has to restore them and call ShapeRef again.
// False means that no search was started.
bool clsFitter::RunSetInitialPosition() {
  state_.shell.FitFinished = false;
  PlanRecord& plan = state_.plan;
  const auto slot = static_cast<size_t>(std::clamp<int>(state_.CurrentPlan, 0, PlanRecord::kSlots - 1));
  const double savedBottom = plan.BottomAngle[slot];
  const float savedTop = plan.TopAngle[slot];
  const double savedGirdle = plan.Girdle[slot];
  const double savedCrown = plan.CrownHeight[slot];
  auto restoreProportions = [&] {
    plan.BottomAngle[slot] = savedBottom;
    plan.TopAngle[slot] = savedTop;
    plan.Girdle[slot] = savedGirdle;
    plan.CrownHeight[slot] = savedCrown;
  };
  // Flat proportions: the girdle outline alone decides the first placement.
  plan.BottomAngle[slot] = 37;
  plan.TopAngle[slot] = 25;
  plan.Girdle[slot] = 1.3;
  plan.CrownHeight[slot] = 8;
  // Has to follow the four writes above, as the outline fetched next should belong to the flat
  // proportions.
  host_.ShapeRef();
  clsPreDefObject& shape = *shape_;
  // Holding the shared pointer keeps the points behind the outline reference alive during the
  // search.
  const std::shared_ptr<clsPolygon> girdle = shape.GirdlePoly();
  progressCount_ = 1;

  const std::vector<PlaneRef>& planes = rough_->Planes();
  const auto n = static_cast<int32_t>(planes.size());
  // Plane numbers start at 1, and only the middle part of the rough is searched: 12 planes give 2
  // to 9. With one plane or none the range is empty and widest stays 0.
  const int32_t first = std::max<int32_t>(1, static_cast<int32_t>(0.2 * n));
  const int32_t last = static_cast<int32_t>(0.8 * n);
  int32_t widest = 0;
  float widestArea = 0;
  for (int32_t k = first; k <= last; ++k) {
    const float area = planes[static_cast<size_t>(k - 1)]->Area();
    // The strict comparison keeps the lowest-numbered plane on a tie and passes over planes
    // without area.
    if (area > widestArea) {
      widestArea = area;
      widest = k;
    }
  }
  if (widest == 0 || !girdle || girdle->POINTS().empty()) {
    restoreProportions();
    host_.ShapeRef();
    // Nothing runs, so the one-key fits must not stay locked.
    state_.shell.FitFinished = true;
    host_.NoFit();
    return false;
  }

  host_.SetPlaneScroll(widest);
  const clsPlane& plane = *planes[static_cast<size_t>(widest - 1)];
  const int32_t cx = plane.Centroid().Xi();
  const int32_t cy = plane.Centroid().Yi();
  const std::vector<PointRef>& outline = girdle->POINTS();

  clsTransformer place;  // its scale carries over from trial to trial
  auto outlineInside = [&] {
    for (const PointRef& p : outline) {
      int16_t x, z;
      if (!WholeXZ(place.Transform(*p), x, z) || !plane.IsInside(x, z)) return false;
    }
    return true;
  };
  float bestValue = 0;
  int bestDx = 0, bestDz = 0;
  int16_t bestAngle = 0;
  int dx = 0, dz = 0;
  angleTrials_ = 0;
  // Finds the size for one angle in steps of 0.1. Growing from 1.0 with a failure at 1.3 yields
  // 1.2, but place keeps 1.3, so the next trial starts there and shrinks if needed.
  auto angleTrial = [&](int angle) {
    ++angleTrials_;
    place.SetRotationY(Clamp16(angle));
    float scale = place.Scaling();
    if (outlineInside()) {
      for (;;) {
        const float next = scale + 0.1f;
        // The cap ends the growth even when the outline would still fit.
        if (next > kLargestSize) break;
        place.SetScaling(next);
        if (!outlineInside()) break;
        scale = next;
      }
    } else {
      do {
        scale = scale - 0.1f;
        place.SetScaling(scale);
      } while (scale > 0 && !outlineInside());
    }
    if (scale >= bestValue) {  // ties go to the later trial
      bestValue = scale;
      bestDx = dx;
      bestDz = dz;
      bestAngle = Clamp16(angle);
    }
  };
  // The 21 x 21 grid has 441 positions. A circular shape needs one angle at each, any other shape
  // 6 + 6 + 5 = 17.
  for (const int gx : kGridOffsets) {
    for (const int gz : kGridOffsets) {
      dx = gx;
      dz = gz;
      place.SetShiftX(Clamp16(cx + dx));
      place.SetShiftZ(Clamp16(-cy + dz));
      if (shape.Circular()) {
        angleTrial(0);
        continue;
      }
      // Every position runs all three stages, each around the best angle so far.
      for (int a = 0; a <= 150; a += 30) angleTrial(a);
      // A best angle of 60 is refined over 35 to 60 in fives; if 55 wins, the last stage tries 51
      // to 55.
      const int coarse = bestAngle;
      for (int a = coarse - 25; a <= coarse; a += 5) angleTrial(a);
      const int fine = bestAngle;
      for (int a = fine - 4; a <= fine; ++a) angleTrial(a);
    }
  }

  // The fallback of 1 also keeps the division by Enlargement in the height check below away from
  // zero.
  shape.SetEnlargement(bestValue > 0 ? bestValue : 1.0f);
  shape.SetRotationY(bestAngle);
  shape.SetRotationZ(0);
  shape.SetShiftX(Clamp16(cx + bestDx));
  shape.SetShiftZ(Clamp16(-cy + bestDz));
  shape.SetShiftY(Clamp16(plane.Y()));
  const double middle = (static_cast<double>(rough_->MaxY()) + rough_->MinY()) / 2;
  // With heights from 0 to 100, a plane at 30 gives 0 degrees, while one at 50 or above turns the
  // shape over.
  shape.SetRotationX(plane.Y() < middle ? int16_t{0} : int16_t{180});
  // The cut is no taller than the rough.
  const float roughHeight = static_cast<float>(rough_->MaxY() - rough_->MinY());
  // With a rough height of 80, a shape height of 100 and size 1.0, 80 < 100 holds and the size
  // drops to 0.8.
  if (shape.Height() > 0 && roughHeight / shape.Enlargement() < shape.Height()) {
    shape.SetEnlargement(roughHeight / shape.Height());
  }

  // The order matters: ShowShapeSize writes the shape into the plan, flat proportions included.
  // Restoring afterwards brings back the saved proportions but keeps the new size and position,
  // which ShapeRef then reads.
  host_.ShowShapeSize();
  restoreProportions();
  host_.ShapeRef();
  // Must be set before the run, which reads it on entry; it stays set afterwards.
  state_.shell.QuickFitMode = true;
  RunJogToFitLayer();
  return true;
}

}  // namespace dorva::fitting
