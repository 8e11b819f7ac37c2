#pragma once
// Process-wide values owned by the fitting room.
namespace dorva {
struct FittingState {
};
}  // namespace dorva
