#pragma once
// Statistics over a turn: the sixteen views into eight directions, rounded,
// written into the plan arrays (direction d into entry d, entry 8 = entry
// 0), with minimum, maximum and mean of every proportion and the means in
// entry 0 so the current plan takes the measured stone's proportions.
#include "acquisition/measure/measure_rig.h"

namespace dorva::acquisition {

// Ends with ComputeTableAndWeight of the current plan. When no girdle width
// was measured (DiameterMean 0), entry 0's diameter and TotalDepthMean come
// from the mean of the eight direction diameters and DiameterMean stays 0.
void AverageViewsByDirection(SharedState& s, MeasureServices& services);

// The second-face views of the 8 x 2 measurement and their girdle thickness.
void AverageSecondFace(SharedState& s);

// The older averaging of the plan arrays themselves that nothing calls.
void AverageViewsOld(SharedState& s);

// "0.0": one decimal, halves away from zero, back as a number.
double OneDecimal(double x);
// A diameter to 0.01 mm: Diameter / PixelsPerMm as "0.00", times PixelsPerMm
// (unchanged when there is no scale).
double DiameterToHundredthMm(double diameter, double pixels_per_mm);

}  // namespace dorva::acquisition
