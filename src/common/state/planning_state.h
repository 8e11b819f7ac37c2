#pragma once
// Process-wide values owned by the planning room.
namespace dorva {
struct PlanningState {
};
}  // namespace dorva
