#pragma once
// The camera check of the girdle during an auto-stop run: ten frames while
// the stone turns in the machine, in each the outer girdle edge on the
// girdle row of Plan-1, the largest and smallest over the frames
// (CheckMaxRight, CheckMinRight) and, with a second stone on the spindle,
// the second piece's edge in a band of rows (CheckMaxB, CheckMinB). The
// caller resets the extremes first. Three variants: BrutingCheck (the
// settings' "old" scan), BrutingCheckMarked and BrutingCheckFancy (a
// fancy bruter; the other two hand over to it).
//
// A frame without an edge (no jump on the row, a failed grab, a row or a
// column outside the picture or the arrays) adds nothing to the extremes;
// a check that finds no edge in any frame returns false and leaves them as
// the caller reset them.
#include "common/shared_state.h"
#include "machine/bruting_host.h"

namespace dorva::machine {

struct CheckRig {
  SharedState& s;
  BrutingHost& host;
};

// The check the settings choose: BrutingCheckMarked while OldEdgeScan is
// 0, else BrutingCheck. True when a girdle edge was found.
bool RunBrutingCheck(CheckRig& rig);
bool BrutingCheck(CheckRig& rig);
bool BrutingCheckMarked(CheckRig& rig);
bool BrutingCheckFancy(CheckRig& rig);

// The results on the panel's lamps Label18(0..13), and DiameterMax,
// DiameterMin, DiameterMean from them.
void ShowBrutingCheck(SharedState& s, BrutingHost& host);
// DiameterMax, DiameterMin and DiameterMean from the extremes and Plan-1.
void CheckDiameters(SharedState& s);

// The girdle row of Plan-1 (picture rows): below the girdle line, or above
// it while the plan is upside down (RotationZ within 5 degrees of 180).
double GirdleRow(const SharedState& s);

// The green byte of a 0x00BBGGRR colour, as the fancy check reads it.
inline int GreenByte(int32_t colour) { return (colour >> 8) & 0xFF; }

}  // namespace dorva::machine
