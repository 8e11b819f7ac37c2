#pragma once
// The step sizes of the edit keys by step level: level n (1 .. 9) at index
// n - 1. Level 0 keeps the sizes in force. The main window's keys and the
// emerald step window step through the same levels.
#include <array>

namespace dorva {

struct StepLevelRow {
  double EditStep = 0;
  double EditFineStep = 0;
};

inline constexpr std::array<StepLevelRow, 9> kStepLevels = {{
    {1, 0.1},
    {2, 0.2},
    {2.5, 0.25},
    {5, 0.5},
    {10, 1},
    {12.5, 1.25},
    {25, 2.5},
    {50, 5},
    {100, 10},
}};

}  // namespace dorva
