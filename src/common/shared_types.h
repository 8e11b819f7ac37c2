#pragma once
// Small plain-data types that several rooms share: the picked line and
// points on the main picture and the grading result of the current plan.
#include <array>
#include <cstdint>

namespace dorva {

// The two-point line on the main picture (picture units): measuring,
// split line, marking target.
struct MarkLine {
  double StartX = 0;
  double StartY = 0;
  double EndX = 0;
  double EndY = 0;
};

// The last three points picked with the mouse, entry 0 the newest.
struct PickedPointList {
  std::array<double, 3> X{};
  std::array<double, 3> Y{};
};

// Grading of the current plan. Classes are 1..9 (19 = IDEAL) and index
// GradeNames at class - 1; symmetry classes 1..5, 8 = none found.
struct GradeResult {
  int16_t ClassB = 0;      // pavilion angle
  int16_t ClassT = 0;      // crown angle
  int16_t ClassL = 0;      // table
  int16_t ClassTH = 0;     // total depth
  int16_t ClassStar = 0;   // pavilion depth
  int16_t ClassUpper = 0;  // crown height
  int16_t ClassG = 0;      // girdle
  int16_t ClassLD = 0;     // length / width
  int16_t ClassO = 0;      // overall

  int16_t ScoreB = 0, ScoreT = 0, ScoreL = 0, ScoreTH = 0;
  int16_t ScoreStar = 0, ScoreUpper = 0, ScoreG = 0, ScoreLD = 0;
  int16_t WorstScore = 0;

  int16_t BotSym = 0, TopSym = 0, GrdSym = 0, TblSym = 0, TblOutSym = 0;
  int16_t TopHgtSym = 0, DiaSym = 0, TikOutSym = 0, TikOpnSym = 0, PavSym = 0;
  int16_t OvrallSym = 0;

  double GradedTable = 0;           // table % as graded
  double PavilionDepthPercent = 0;  // pavilion depth, % of Diameter
};

}  // namespace dorva
