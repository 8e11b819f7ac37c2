#pragma once
// Process-wide values owned by the viewer3d room.
namespace dorva {
struct Viewer3dState {
};
}  // namespace dorva
