/*
 * Runs a coordinate search with the fitter's size search as its measure: for each fixed rotation
 * it tries twelve shifts along Y, then X, then Z, and each axis keeps its best shift before the
 * next one starts. The results go through a short sorted list into both the rough and the store.
 * The fitter is borrowed for this, holding the test block as its shape until the end.
 */
#include "fitting/fit/best_diameters.h"

#include <array>
#include <cmath>

namespace dorva::fitting {

namespace {

struct Orientation {
  int16_t RotationX, RotationY, RotationZ;
};

constexpr std::array<Orientation, 9> kOrientations = {{
    {0, 0, 0}, {0, 0, 90}, {90, 0, 0}, {45, 0, 0}, {0, 0, 45}, {-45, 0, 0}, {0, 0, -45}, {90, 45, 0}, {90, -45, 0},
}};

// Downward first, then upward.
constexpr std::array<int16_t, 12> kShifts = {0, -10, -20, -30, -40, -50, 0, 10, 20, 30, 40, 50};

// The values index bestShift, whose order is therefore Y, X, Z.
enum Axis { kY, kX, kZ };

void SetShift(clsPreDefObject& m, Axis a, int16_t v) {
  if (a == kY) m.SetShiftY(v);
  if (a == kX) m.SetShiftX(v);
  if (a == kZ) m.SetShiftZ(v);
}

}  // namespace

std::shared_ptr<clsPreDefObject> MakeDiameterTestModel(SharedState& state) {
  auto model = std::make_shared<clsPreDefObject>(state);
  model->SetShapeType(21);
  model->SetAspectRatio(1);
  model->SetMaxRadius(static_cast<float>(100.0 / std::sqrt(2.0)));
  model->SetGirdle(0);
  // Comes last because the builder reads the radius, ratio and girdle set above: corners at 70.71
  // / 2 = 35.36 on X and Z, 50 from the centre.
  model->rectv();
  return model;
}

void FindBestDiameters(clsFitter& fitter, const std::shared_ptr<clsPreDefObject>& testModel, FitResultsStore& store) {
  if (fitter.Busy() || !fitter.Rough() || !testModel) return;
  clsObject& rough = *fitter.Rough();
  // A copy, not a reference, so it still holds the caller's shape after SetShape puts the block
  // in.
  const std::shared_ptr<clsPreDefObject> current = fitter.Shape();
  clsPreDefObject& m = *testModel;
  store.ClearBestDiameters();
  rough.BestDiameters().clear();

  std::vector<clsFitResults> list;
  // Kept from orientation to orientation when nothing of the next beats 0.
  std::array<int16_t, 3> bestShift{0, 0, 0};
  for (const Orientation& o : kOrientations) {
    m.SetShiftX(0);
    m.SetShiftY(0);
    m.SetShiftZ(0);
    m.SetRotationX(o.RotationX);
    m.SetRotationY(o.RotationY);
    m.SetRotationZ(o.RotationZ);
    m.SetEnlargement(1);
    for (const Axis axis : {kY, kX, kZ}) {
      float bestSize = 0;
      for (const int16_t shift : kShifts) {
        SetShift(m, axis, shift);
        fitter.SetShape(testModel);
        // Each orientation is measured on its own, not against the sizes
        // found before it.
        fitter.ResetBestSize();
        const float size = fitter.FindBestSize(false);
        if (size > bestSize) {
          bestSize = size;
          bestShift[axis] = shift;
        }
      }
      // The loop leaves the axis at 50, the last shift tried, and the shape at the last size
      // tried; both are set back before the next axis builds on them.
      SetShift(m, axis, bestShift[axis]);
      m.SetEnlargement(bestSize);
    }

    clsFitResults entry;
    entry.Enlargement = m.Enlargement();
    entry.SetRotationX(m.RotationX());
    entry.SetRotationY(m.RotationY());
    entry.SetRotationZ(m.RotationZ());
    entry.ShapeType = m.ShapeType();
    entry.ShiftX = bestShift[kX];
    entry.ShiftY = bestShift[kY];
    entry.ShiftZ = bestShift[kZ];

    // Equal sizes stay in the order found: 0.7 into 0.9, 0.7, 0.5 goes to index 2.
    size_t at = 0;
    while (at < list.size() && !(list[at].Enlargement < entry.Enlargement)) ++at;
    if (at < list.size()) {
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), entry);
      if (list.size() > 5) list.pop_back();
    } else if (list.size() <= 4) {
      list.push_back(entry);
    }
  }

  // The rough keeps the same five, largest first.
  for (const clsFitResults& e : list) {
    // Must precede the move below, which gives the list away.
    rough.BestDiameters().push_back({e.ShiftX, e.ShiftY, e.ShiftZ, e.RotationX(), e.RotationY(), e.RotationZ(), e.Enlargement});
  }
  store.SetBestDiameters(std::move(list));
  fitter.SetShape(current);
}

}  // namespace dorva::fitting
