#pragma once
// The plans: parallel arrays indexed by plan slot (0..3; Plan-1 = 0,
// Plan-2 = 1). The six proportion arrays and TablePercent double as the
// measurement store: per view in entries 0..15, per direction in 0..7
// (entry 8 = entry 0), the means in entry 0.
#include <array>
#include <cstdint>
#include <string>

namespace dorva {

struct PlanRecord {
  static constexpr int kSlots = 4;
  static constexpr int kMeasureEntries = 16;

  template <typename T> using PerSlot = std::array<T, kSlots>;
  template <typename T> using PerEntry = std::array<T, kMeasureEntries>;

  PerSlot<int16_t> ShapeType{};
  PerEntry<double> Diameter{};       // side-view picture units
  PerSlot<double> AspectRatio{};
  PerEntry<float> TopAngle{};        // crown angle, degrees (single)
  PerEntry<double> BottomAngle{};    // pavilion angle (cuts 1..6) or pavilion depth % (7..12)
  PerEntry<double> CrownHeight{};    // % of Diameter
  PerEntry<double> Girdle{};         // % of Diameter
  PerSlot<double> TaperAngle{};
  PerSlot<double> Corner{};
  PerSlot<double> RotationX{}, RotationY{}, RotationZ{};
  PerSlot<double> SideX{}, SideY{}, TopX{}, TopY{};
  PerSlot<double> ZPos{};
  PerEntry<float> TotalDepth{};      // % (single), derived
  PerEntry<float> TablePercent{};    // % (single), derived for the current plan; per view after a measurement
  PerSlot<double> Weight{};          // carats, derived
  PerSlot<std::string> GradeName{};  // 5 characters, derived
  PerSlot<double> BaseRow{};         // image row of the stone's base ("Saw"); refresh copies slot 0 into 1..3
  PerSlot<double> BaseRowAngle{};    // angle of the drawn base line ("T*")
};

}  // namespace dorva
