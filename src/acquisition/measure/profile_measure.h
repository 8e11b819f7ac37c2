#pragma once
// The per-view measurement: the edge arrays of one scanned view into the
// proportions of its two half-profiles (ViewIndex the left, ViewIndex + 1
// the right half), first face into ViewMeasurement, second face into
// SecondFaceMeasurement, with the landmarks left for the plan placement.
#include "acquisition/measure/measure_rig.h"

namespace dorva::acquisition {

// Which face a call measures: by the settings (SixteenFacetReport with
// SecondFaceActive), or, for the 8 x 2 measurement, by SecondFaceActive
// alone so its second half-positions never overwrite the first face.
enum class FaceChoice { kBySettings, kBySecondFaceActive };

// Ends at its first failure with one failure report; what it had written
// stays. A stone-too-small box at the start stores MinStoneWidth as the
// diameter and ends without a failure.
void MeasureProfile(MeasureRig& rig, FaceChoice choice = FaceChoice::kBySettings);

// The older per-view measurement that nothing calls: plan arrays at the
// view index, single projections, no offsets, no second face.
void MeasureProfileOld(MeasureRig& rig);

// The princess view rules: P (the diagonal views of the usual sequences)
// and P' (P, with the on-the-screen mode counting whatever FourViewMode is).
bool PrincessDiagonal(const SharedState& s, bool on_screen_any_mode);

}  // namespace dorva::acquisition
