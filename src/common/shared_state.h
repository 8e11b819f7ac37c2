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
  AcquisitionState acq;      // machine output, picture store state, measurement results
  PlanningState planning;    // grading results, derived proportions, overlay values
  FittingState fitting;      // rough outlines, cut line
  Viewer3dState viewer3d;
  MachineState machine;      // marking head, bruting machine
  RecordsState records;      // stone identity, stone file
  ReportsState reports;

  int CurrentPlan = 0;       // 0 = Plan-1, 1 = Plan-2
};

// A fresh state with the start values of the first table of start-up
// (what Main sets before any window loads).
SharedState MakeStartState();

// The plan defaults the main window's load sets from its drawing area
// (W = ScaleWidth, H = ScaleHeight, pixels).
void ApplyPlanDefaults(SharedState& s, double W, double H);

}  // namespace dorva
