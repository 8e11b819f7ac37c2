#pragma once
// Process-wide values owned by the planning room: grading, derived
// proportions of the current plan, level lines and the picked line.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_types.h"

namespace dorva {

// Class bounds of one cut, entries 0..9 (entry 9 is set by grading).
struct ClassBounds {
  std::array<double, 10> BottomAngle{};
  std::array<double, 10> TopAngle{};
  std::array<double, 10> TotalDepth{};
  std::array<double, 10> PavilionDepth{};
  std::array<double, 10> CrownHeight{};
  std::array<double, 10> Table{};
  std::array<double, 10> Girdle{};
  std::array<float, 10> AspectRatio{};
};

// Spread bounds of the symmetry classes, entries 0..7.
struct SymmetryBounds {
  std::array<double, 8> Dia{}, Bot{}, Top{}, Hgt{}, Tht{}, Tbl{}, Grd{}, Tkout{}, Tkopn{};
  std::array<float, 8> TblOff{};
  std::array<double, 8> Pht{};
};

struct CriticalWeights {
  std::array<double, 18> Low{};   // carats
  std::array<double, 18> High{};
};

// Weight-adjust delta per cut (max-min table files).
struct WeightAdjusts {
  double Round = 0, Marquise = 0, Pear = 0, Oval = 0, Heart = 0, Princess = 0;
  double Baguette = 0, Emerald = 0, Triangle = 0, Radiant = 0, Trilliant = 0, SqrRad = 0;
};

// Twelve proportion rows (the standards of the Ctrl/Alt+F keys).
struct ProportionRows {
  std::array<double, 12> BottomAngle{};
  std::array<double, 12> TopAngle{};
  std::array<double, 12> CrownHeight{};
  std::array<double, 12> Girdle{};
};

// Twelve auto-plan presets; the crown height is held as a single.
struct AutoPlanRows {
  std::array<double, 12> BottomAngle{};
  std::array<double, 12> TopAngle{};
  std::array<float, 12> CrownHeight{};
  std::array<double, 12> Girdle{};
};

struct PlanningState {
  ::dorva::GradeResult GradeResult;
  ::dorva::MarkLine MarkLine;
  PickedPointList PickedPoints;

  // Per-shape tables as the settings windows fill them.
  ClassBounds ClassTable;
  std::array<double, 9> ClassScores{};
  SymmetryBounds SymmetryClassTable;
  CriticalWeights CriticalWeightTable;
  WeightAdjusts WeightAdjustTable;
  ProportionRows StandardsTable;
  AutoPlanRows AutoPlanTable;
  std::array<double, 10> IdealWindow{};

  // Name tables filled when the main window loads.
  std::array<std::string, 20> GradeNames{};
  std::array<std::string, 13> SizeNames{};
  std::array<std::string, 8> GirdleDescriptions{};
  std::array<std::string, 9> CuletDescriptions{};
  std::string ShapeName;

  // Active pair of the current cut.
  double GirdleAllowance = 0;  // hundredths of a percent
  double WeightAdjust = 0;

  // Derived values of the current plan.
  double TableMm = 0;
  double TableLine = 0, CuletLine = 0;  // mm
  double TiltDirection = 0, TiltAmount = 0, TiltTableOffset = 0;
  std::string SizeText;
  int16_t WeightClass = 0;
  float Charni = 0;  // sieve number
  int16_t CriticalFlag = 0;
  int16_t GradingBasis = 0;  // one-shot request of the reports, cleared by grading
  int16_t GirdleClass = 0;   // 0..7, index into GirdleDescriptions
  double StarFacets = 0;     // star facet length %, Parameter window
  double LowerFacets = 0;    // lower facet length %
  double PrincessUpperPavilion = 0;  // pavilion tiers of a princess profile
  double PrincessLowerPavilion = 0;

  // Side profile built last: point k at x = 2k, y = 2k + 1.
  std::array<double, 44> ProfilePoints{};
  double ProfileTilt = 0;       // radians, apparent tilt of the girdle line (also called ApparentTilt)
  double ApparentRatio = 0;     // apparent length / width; called ApparentAspectRatio where drawn
  double StepProfileScale = 0;  // 1 across the width, AspectRatio along the length
  int16_t TiltIgnoresRotationY = 0;  // 1: the profile tilt follows RotationZ alone
  // Points recorded by the rotated arc at every 45 degrees; a full turn
  // records nine, longer arcs more.
  std::vector<double> ArcPointX;
  std::vector<double> ArcPointY;

  // Mouse drag on the main picture: 0 none, 1 left, 2 right button; the
  // position of the last drag step; the face picked with Shift.
  int16_t DragState = 0;
  double DragStartX = 0, DragStartY = 0;
  int32_t PickedFace = 0;

  // Side-view level lines (picture rows): top of the stone, bottom of the girdle.
  double TopLevelY = 0;
  double GirdleLevelY = 0;

  // Critical-weight blinking, the phase only Timer3 changes.
  int16_t BlinkPhase = 0;
  // Cut whose standards file filled StandardsTable (the set0 fill sets it);
  // 0 while no file was read, so no standard is applied.
  int16_t StandardsShape = 0;
  // The stone-too-small box was shown during the running fit: the fitter
  // refreshes per improvement and the box comes once per fit run.
  bool StoneTooSmallShownInFit = false;
};

}  // namespace dorva
