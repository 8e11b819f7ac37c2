#pragma once
// A small class file for the brilliant: every proportion of the worked
// example lies in class 5 ("EX"), scores 12, 10, 8, 6, 1, 7, 9, 11, 13.
#include "common/shared_state.h"

namespace dorva::testing {

inline void FillClassFile(PlanningState& p) {
  p.ClassScores = {12, 10, 8, 6, 1, 7, 9, 11, 13};
  ClassBounds& c = p.ClassTable;
  c.BottomAngle = {37, 38.5, 39.5, 40.2, 40.6, 41.2, 41.8, 42.5, 44, 0};
  c.TopAngle = {25, 28, 30, 32, 33.5, 35.5, 37, 38.5, 40, 0};
  c.Table = {70, 66, 63, 60, 57.5, 53, 51, 49, 46, 0};  // falling
  c.TotalDepth = {54, 56, 57.5, 58.5, 59.5, 62.5, 63.5, 65, 67, 0};
  c.PavilionDepth = {39, 40.5, 41.5, 42.2, 42.8, 44, 44.8, 45.5, 47, 0};
  c.CrownHeight = {9, 11, 12.5, 13.5, 14, 16, 16.5, 17.5, 19, 0};
  c.Girdle = {0, 0.5, 1, 1.5, 2.5, 4, 4.5, 5.5, 7, 0};
  c.AspectRatio = {0.9f, 0.95f, 0.97f, 0.99f, 0.995f, 1.01f, 1.02f, 1.03f, 1.05f, 0};
}

}  // namespace dorva::testing
