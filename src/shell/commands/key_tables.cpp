#include "shell/commands/key_tables.h"

namespace dorva::shell {

// For cuts 7..12 BottomAngle is the pavilion depth %, and TaperAngle a
// percentage for the baguette, emerald and triangle.
const std::array<CutDefaults, 12> kFunctionKeyCuts = {{
    {1, 41.2, 35.0f, 14.4, 4.2, 1, std::nullopt, std::nullopt},
    {2, 41, 34.5f, 14.4, 5, 2, std::nullopt, std::nullopt},
    {3, 41, 34.5f, 14.4, 5, 1.5, std::nullopt, std::nullopt},
    {4, 41, 34.5f, 14.4, 5, 1.35, std::nullopt, std::nullopt},
    {5, 41, 34.5f, 14.4, 5, 1, std::nullopt, std::nullopt},
    {6, 41, 18.0f, 8, 2.5, 1, 58, std::nullopt},
    {7, 45.3, 40.0f, 13, 2, 1.8, 100, std::nullopt},
    {8, 49.5, 40.0f, 14.3, 2, 1.5, 22.5, std::nullopt},
    {9, 41, 34.0f, 12, 4, 1.155, 15, std::nullopt},
    {10, 40, 31.0f, 10.9, 2.5, 1.3, 55, 15},
    {11, 45.3, 31.0f, 13, 2, 1.8, 55, 15},
    {12, 40, 34.0f, 12.9, 3.6, 1, 60, 15},
}};

bool ShowsQfLabel(int shape) { return shape == 6 || shape == 8 || shape == 9 || shape == 10 || shape == 11; }

}  // namespace dorva::shell
