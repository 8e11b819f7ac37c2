#pragma once
// The rotating measurement sequences: the stone turned on the turntable and
// its silhouette measured at a series of positions, the results committed
// into the plan arrays through the statistics. Each runs inside the command
// that starts it and lets pending events run between positions.
#include <cstdint>

#include "acquisition/measure/measure_rig.h"

namespace dorva::acquisition {

inline constexpr char kAdjustSecondFace[] = "Adjust the second face";
inline constexpr char kFancyShapeTitle[] = "Fancy-Shape";

// The 8-position measurement with its four-view ("C") and on-the-screen
// (MeasureAllDirections) variants; in photo mode the stored one.
void MeasureFancySequence(MeasureRig& rig);
// The same over the stored image series, no motor; ends at the first failed
// view (an empty slot fails).
void MeasureSequenceStored(MeasureRig& rig);
// A first and a second face at every position (Ctrl+G).
void MeasureEightByTwo(MeasureRig& rig);
// The girdle width over a full turn, live and over the stored series.
void SweepDiameterLive(MeasureRig& rig);
void SweepDiameterStored(MeasureRig& rig);
// The overhang beyond the plan's girdle over half a turn, live and stored.
void SweepDiameterLive40(MeasureRig& rig);
void SweepDiameterStored40(MeasureRig& rig);
// The side camera's scale and the base row from a gauge of known diameter
// and height standing on the turntable. One that cannot be had (no gauge
// size, a failed view, nothing measured, values the record cannot hold)
// leaves the calibration as it was and says why.
void CalibrateFromGauge(MeasureRig& rig);
inline constexpr char kGaugeCalibrationTitle[] = "Gauge Calibration";
inline constexpr char kCalibrationUnchanged[] = " The calibration is unchanged.";
void ShowProgressWindow(MeasureRig& rig);

// Steps the sequences share.
// One half-step is DelayLoop(StepDelay) then StepMotor(1, 0); counts of 0
// or less turn nothing.
void TurnHalfSteps(MeasureRig& rig, int64_t count);
// Opening of the live 8-position sequences, progress maximum as given; the
// automatic round measurement leaves out the closing pause.
void OpenLiveSequence(MeasureRig& rig, int progress_maximum, bool pause = true);
struct LiveClosing {
  bool copy_frame = true;         // capEditCopy after the progress window goes
  bool vacuum_off = true;         // put the vacuum off (bit 5 set)
  bool refresh_by_hot_key = false;  // the refresh through HotKeyCommand(1, 0)
};
void CloseLiveSequence(MeasureRig& rig, const LiveClosing& closing);
// The plan on the measured stone: side placement before and after the
// statistics, and the top placement.
void PlaceSideFirst(SharedState& s);
void PlaceSideSecond(SharedState& s);
void PlaceTop(SharedState& s);
// The failure ending of the live sequences up to the live capture levels.
void EndLiveFailure(MeasureRig& rig);
// Shows a stored view on the main picture as the still picture the scans
// read; false for an empty slot.
bool ShowStoredView(MeasureRig& rig, int slot);
// The scanned frame on the main picture and in the progress window.
void ShowScannedFrame(MeasureRig& rig, int slot);

}  // namespace dorva::acquisition
