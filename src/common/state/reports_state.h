#pragma once
// Process-wide values owned by the reports room.
namespace dorva {
struct ReportsState {
};
}  // namespace dorva
