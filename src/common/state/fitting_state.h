#pragma once
// Process-wide values owned by the fitting room.
#include <cstdint>

namespace dorva {
struct FittingState {
  int16_t GirdleTouchCount = 0;  // girdle points within 1 unit of the rough
};
}  // namespace dorva
