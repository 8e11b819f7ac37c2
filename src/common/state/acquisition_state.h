#pragma once
// Process-wide values of image acquisition and silhouette measurement.
namespace dorva {
struct AcquisitionState {
};
}  // namespace dorva
