#pragma once
// All process-wide values of the workstation, in one object that start-up
// builds with its start values and hands to every room by reference.
// Each room keeps its own values in its own part (state/*.h).
#include "common/plan_record.h"
#include "common/state/acquisition_state.h"
#include "common/state/fitting_state.h"
#include "common/state/machine_state.h"
#include "common/state/planning_state.h"
#include "common/state/records_state.h"
#include "common/state/reports_state.h"
#include "common/state/shell_state.h"
#include "common/state/viewer3d_state.h"

namespace dorva {

struct SharedState {
  PlanRecord plan;           // the plan arrays; plan.Diameter[CurrentPlan], ...
  ShellState shell;          // settings records, calibration, view state, edit keys, run flags
  AcquisitionState acq;      // machine output, pictures, measurement results
  PlanningState planning;    // grading results, derived proportions, level lines, MarkLine
  FittingState fitting;      // rough outlines, cut line
  Viewer3dState viewer3d;    // plan meshes, draw modes, OutlineStarts
  MachineState machine;      // marking head, bruting machine
  RecordsState records;      // stone identity, stone file
  ReportsState reports;

  int16_t CurrentPlan = 0;   // 0 = Plan-1, 1 = Plan-2
  double DegToRad = 0;       // pi / 180 once started
};

// A fresh state with the start values of the first table of start-up, in
// its row order, and the settings unlocked for the start-up loads.
SharedState MakeStartState();

// The rows of that table that the main window's load sets a second time.
void ApplyRepeatedStartValues(SharedState& s);

// The plan defaults the main window's load sets from its drawing area
// (W = ScaleWidth, H = ScaleHeight, pixels), with the base row, the level
// lines of slot 0, the view angles and the tilt mode.
void ApplyPlanDefaults(SharedState& s, double W, double H);

}  // namespace dorva
