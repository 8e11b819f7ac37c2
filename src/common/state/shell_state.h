#pragma once
// Process-wide values owned by the shell: settings records as applied,
// calibration, view state, edit keys and run flags.
namespace dorva {
struct ShellState {
};
}  // namespace dorva
