#pragma once
// Process-wide values owned by the records room.
namespace dorva {
struct RecordsState {
};
}  // namespace dorva
