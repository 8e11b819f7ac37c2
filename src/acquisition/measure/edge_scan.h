#pragma once
// The silhouette edge scan: one camera frame into the left and right edge x
// of every picture row from just above the base up to the top of the stone
// (LeftEdgeX, RightEdgeX), with the top row in the profile landmarks.
// Everything that measures the stone reads these arrays afterwards.
#include <cstdint>

#include "acquisition/measure/measure_rig.h"
#include "platform/raster/image.h"

namespace dorva::acquisition {

// A point's value: the green byte of its colour; a point outside the
// picture (or of an empty picture) reads 255, as bright as the ground.
inline int PixelValue(const raster::Image& picture, int64_t x, int64_t y) {
  const int32_t c = picture.GetPixel(x, y);
  return c < 0 ? 255 : (c >> 8) & 0xFF;
}

// The scan the settings choose: gradient when OldEdgeScan is 0, else the
// overlay row buffers with the overlay device, else the threshold scan.
void ScanSilhouette(MeasureRig& rig);
void ScanSilhouetteGradient(MeasureRig& rig);
void ScanSilhouetteThreshold(MeasureRig& rig);
void ScanSilhouetteMci(MeasureRig& rig);
// The bright band left of the axis in a stored view; clears the arrays first.
void ScanSilhouetteFresh(MeasureRig& rig);
// Each scanned row as a red line on the main picture.
void ShowScannedRows(MeasureRig& rig);

// The frame the gradient, threshold and fresh scans read, into Picture2: the
// overlay device's saved frame, a new capture-window frame, or the still
// picture of the main picture. A frame that could not be had scans as a
// bright one, never as the one before.
void TakeScanFrame(MeasureRig& rig);

}  // namespace dorva::acquisition
