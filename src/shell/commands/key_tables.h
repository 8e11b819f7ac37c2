#pragma once
// The fixed tables of the dispatchers: the step levels of + and -, the
// defaults each function key gives its cut, and the captions the Map3d
// sequences show on the main window's status line.
#include <array>
#include <cstdint>
#include <optional>

#include "common/step_levels.h"

namespace dorva::shell {

using dorva::kStepLevels;
using dorva::StepLevelRow;

// What F1..F12 give the current plan. TaperAngle and Corner only where set.
struct CutDefaults {
  int16_t ShapeType = 0;
  double BottomAngle = 0;
  float TopAngle = 0;
  double CrownHeight = 0;
  double Girdle = 0;
  double AspectRatio = 0;
  std::optional<double> TaperAngle;
  std::optional<double> Corner;
};
// F1..F12 at index KeyCode - 112.
extern const std::array<CutDefaults, 12> kFunctionKeyCuts;
// Cuts whose Parameter window shows the "QF" value label.
bool ShowsQfLabel(int shape);

// Virtual-key codes the dispatchers answer.
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
inline constexpr int kKeyInsert = 45, kKeyDelete = 46;
inline constexpr int kKeyF1 = 112, kKeyF12 = 123;
inline constexpr int kKeySemicolon = 186, kKeyOpenBracket = 219;
inline constexpr int kGraveAccent = 96;  // a character no command takes

// Map3d status captions, blanks and all.
inline constexpr char kCapturingImages[] = " Please Wait.... Capturing Images ";
inline constexpr char kLoadingImages[] = " Please Wait.... Loading Images ";
inline constexpr char kMapping3D[] = " Now.... Mapping 3D Object ";
inline constexpr char kStraightBestFit[] = " .... Finding Straight Best Fit  ..... ";
inline constexpr char kTiltedBestFit[] = " .... Finding Tilted Best Fit  ..... ";
inline constexpr char kQuickTiltedFit[] = " .... Applying Quick Tilted Fit ..... ";
inline constexpr char kQuickStraightFit[] = " ... Finding Quick Straight Fit ..... ";
inline constexpr char kParametersFit[] = " .... Fit based on Parameters..... ";
inline constexpr char k360Fit[] = " .... Fit based on 360 degrees..... ";
inline constexpr char k360CuttingsFit[] = " .... Fit based on 360 + Cuttings ..... ";
inline constexpr char kInitialPosition[] = " .... Finding Initial Position  ..... ";
inline constexpr char kOver[] = "  .... OVER ..... ";

}  // namespace dorva::shell
