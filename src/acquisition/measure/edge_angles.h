#pragma once
// The small routines around the per-view measurement: the edge-angle fits,
// the two failure reports, the width measurements of the sweeps and the
// single-precision larger/smaller of two values.
#include "acquisition/measure/measure_rig.h"

namespace dorva::acquisition {

inline constexpr char kCanNotMeasure[] = "Can not Measure \?\?\?!!!!";
inline constexpr char kCleanTheStone[] = "Clean the Stone";
inline constexpr char kStoneTooSmall[] = "Stone too small to Measure \?\?\?!!!!";
inline constexpr char kMinimumAllowed[] = "Minimum allowed on this machine is ....";
inline constexpr char kStoneTooSmallTitle[] = "Stone Too Small";

// The fit of the left (right) edge over AngleFirstRow .. AngleLastRow into
// EdgeAngle: 90 degrees less the arctangent of the mean absolute slope over
// every row pair. False after the failure report (no pair, or a row outside
// the arrays); EdgeAngle then keeps the previous fit.
bool LeftEdgeAngle(MeasureRig& rig);
bool RightEdgeAngle(MeasureRig& rig);

// "Can not Measure \?\?\?!!!!": MeasureFailed = 1, live video and the plan view
// back. The caller stops.
void ReportMeasureFailure(MeasureRig& rig);
// The stone-too-small box and the return to live video; MeasureFailed ends
// 0 and the caller decides what follows.
void ReportStoneTooSmall(MeasureRig& rig);

// Widest row and stone height of the scanned frame into the sweep
// statistics. False after the failure report.
bool MeasureViewWidth(MeasureRig& rig);
// How far the silhouette reaches beyond plan slot 0's girdle on either side.
bool MeasureWidthBeyondPlan(MeasureRig& rig);

inline float MaxOf(float a, float b) { return a > b ? a : b; }
inline float MinOf(float a, float b) { return b > a ? a : b; }

// Chord angles of the view pair into BottomAngle / TopAngle at ViewIndex
// (a routine of the module that nothing calls).
void MeasureChordFacetAngles(MeasureRig& rig);

}  // namespace dorva::acquisition
