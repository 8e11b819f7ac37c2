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
  std::array<std::string, 8> ToolbarLabel1;  // main14.Label1(0..7)
  std::array<bool, 8> ToolbarLabel1Visible{};
  std::array<int32_t, 8> ToolbarLabel1Back{};  // 0x00BBGGRR
  std::string ToolbarLabel3;               // main14.Label3
  std::string EntryRoughWeight;            // main12.Text1(3)
  bool CutLineVisible = false;             // Meshes(3)
  bool OutlinesVisible = false;            // Meshes(4)
  std::string MarkingCaption;              // main1.showmark
};

// The points where the last split met the rough's outlines, 1..Count: the
// outline of the plane just above a horizontal cut as one ring in order, or
// the two crossings of each cut plane in pairs. Marking and the 3D view read
// it; only a split that gave two pieces replaces it.
struct CutLinePoints {
  static constexpr int32_t kMaxPoints = 1000;
  int32_t Count = 0;
  bool IsRing = false;
  std::array<float, kMaxPoints + 1> X{};    // across
  std::array<int32_t, kMaxPoints + 1> Y{};  // height of the plane
  std::array<int16_t, kMaxPoints + 1> Z{};  // depth
};

// The counters of the rough outlines handed to the main 3D view. The points
// live in the viewer's VertexPool (from 1000 + 2 x PlanMeshVertices + 1 on),
// where each plane ends in viewer3d.OutlineStarts; object k (the rough, or
// the pieces in drawing order) ends at point ObjectEnd[k].
struct RoughOutlineCounters {
  static constexpr int kMaxObjects = 8;
  int32_t PlaneCount = 0;
  int32_t PointCount = 0;
  int32_t ObjectCount = 0;
  std::array<int32_t, kMaxObjects> ObjectEnd{};
};

struct FittingState {
  int16_t GirdleTouchCount = 0;  // girdle points within 1 unit of the rough
  FitWindowShownValues Shown;
  CutLinePoints CutLine;
  RoughOutlineCounters RoughOutlineList;
};
}  // namespace dorva
