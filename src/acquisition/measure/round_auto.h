#pragma once
// The automatic round measurement (Ctrl+W): half a turn in 20 positions
// gives 40 crown half-width samples 9 degrees apart; their peaks give the
// eight main facet directions; the stone is measured at each facet, two
// crown facet lengths at the last one, and returned to its start. The turn
// counts a fixed 1600 half-steps (40 half-steps = 9 degrees).
#include <array>

#include "acquisition/measure/measure_rig.h"

namespace dorva::acquisition {

inline constexpr int kRoundAutoSamples = 40;

void MeasureRoundAuto(MeasureRig& rig);
// The picture just scanned at sweep position ViewIndex (0..19): samples
// ViewIndex and ViewIndex + 20 and their girdle band rows. False after the
// failure report.
bool MeasureGirdleSamples(MeasureRig& rig);
// MeasuredStarLength and MeasuredUpperLength from the picture just scanned;
// both 0 when they could not be measured (MeasureFailed is then 1).
void MeasureFacetCrown(MeasureRig& rig);
void ShowFacetOffsets(MeasureRig& rig);
void FindGirdleMinima(SharedState& s);

// Steps 3 to 5 on the samples in FacetSweepTable 0..39: peaks into 61..68,
// refined widths into 41..48 and peak angles into 71..78, facet angles into
// 51..58. False when fewer than eight peaks were found or a division has no
// result (a zero sample, two facets at one angle).
bool FindMainFacets(SharedState& s);

}  // namespace dorva::acquisition
