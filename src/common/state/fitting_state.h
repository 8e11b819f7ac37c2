#pragma once
// Process-wide values owned by the fitting room.
#include <array>
#include <cstdint>
#include <string>

namespace dorva {

// Controls of the main, tool-bar and Entry windows that the fitting window
// sets, held here until those windows show them.
struct FitWindowShownValues {
  struct MenuEntry {
    bool Enabled = false;
    bool Checked = false;
    std::string Caption;
  };
  bool ProgressVisible = false;  // main1.ProgressBar1
  double ProgressMin = 0, ProgressMax = 0, ProgressValue = 0;
  std::string MainStatus;                  // main1.Label2(0)
  std::array<MenuEntry, 8> SplitEntries;   // main1.split1(0..7)
  std::array<std::string, 2> ToolbarLabel1;  // main14.Label1(0..1)
  std::string ToolbarLabel3;               // main14.Label3
  std::string EntryRoughWeight;            // main12.Text1(3)
  bool CutLineVisible = false;             // Meshes(3)
  bool OutlinesVisible = false;            // Meshes(4)
};

struct FittingState {
  int16_t GirdleTouchCount = 0;  // girdle points within 1 unit of the rough
  FitWindowShownValues Shown;
};
}  // namespace dorva
