#pragma once
// The plans: parallel arrays indexed by plan slot (0..3; Plan-1 = 0,
// Plan-2 = 1). Diameter, BottomAngle, TopAngle, CrownHeight, Girdle,
// TotalDepth and TablePercent double as the measurement store: per view in
// entries 0..15, per direction in 0..7 (entry 8 = entry 0), the means in
// entry 0, so a measurement overwrites Plan-1 and Plan-2 on purpose.
#include <array>
#include <cstdint>
#include <string>

namespace dorva {

struct PlanRecord {
  static constexpr int kSlots = 4;
  static constexpr int kMeasureEntries = 16;

  template <typename T> using PerSlot = std::array<T, kSlots>;
  template <typename T> using PerEntry = std::array<T, kMeasureEntries>;

  PerSlot<int16_t> ShapeType{};      // ShapeCode 1..12
  PerEntry<double> Diameter{};       // girdle width, side-view picture units
  PerSlot<double> AspectRatio{};     // length / width
  PerEntry<float> TopAngle{};        // crown angle, degrees
  PerEntry<double> BottomAngle{};    // pavilion angle (cuts 1..6) or pavilion depth % (7..12)
  PerEntry<double> CrownHeight{};    // % of Diameter
  PerEntry<double> Girdle{};         // % of Diameter
  PerSlot<double> TaperAngle{};
  PerSlot<double> Corner{};          // %
  PerSlot<double> RotationX{}, RotationY{}, RotationZ{};  // degrees
  PerSlot<double> SideX{};           // plan centre x in the side view
  PerSlot<double> SideY{};           // pavilion-side girdle edge y in the side view
  PerSlot<double> TopX{}, TopY{};    // plan centre in the top view
  PerSlot<double> ZPos{};            // bruting stop margin 0..10
  PerEntry<float> TotalDepth{};      // % of Diameter, derived
  PerEntry<float> TablePercent{};    // % of Diameter, derived for the current plan; per view after a measurement
  PerSlot<double> Weight{};          // carats, derived
  PerSlot<std::string> GradeName{};  // 5 characters, derived
  PerSlot<double> BaseRow{};         // image row of the stone's base ("Saw"); only slot 0 is edited
  PerSlot<double> BaseRowAngle{};    // angle of the drawn base line ("T*")

  bool operator==(const PlanRecord&) const = default;
};

// Every refresh lets slots 1..3 follow the edited base row of slot 0.
inline void FollowBaseRow(PlanRecord& plan) {
  for (int slot = 1; slot < PlanRecord::kSlots; ++slot) plan.BaseRow[slot] = plan.BaseRow[0];
}

}  // namespace dorva
