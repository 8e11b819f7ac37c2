#pragma once
// Process-wide values owned by the machine room.
namespace dorva {
struct MachineState {
};
}  // namespace dorva
