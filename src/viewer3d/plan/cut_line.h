#pragma once
// The cut line of the last split in the scene: its points in mesh 3
// (VertexPool 317 .. 1316, block 2 of the plan layout) as one closed ring,
// and the point file "abc4.txt" of the program folder that the marking
// path is prepared from. "c:\kovtal\abc4.txt" is the same file.
#include <string>

#include "common/shared_state.h"
#include "platform/operator/operator.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/path_layer.h"
#include "platform/runtime/result.h"

namespace dorva::viewer3d {

inline constexpr int kCutLineFirstVertex = 317;  // VertexPool entry of place 1
inline constexpr int kCutLinePlaces = 1000;
inline constexpr char kCutLineFile[] = "abc4.txt";

// The place (1-based) of point i of n: as they are for a ring; for pairs
// the first points forward from place 1 and the second ones backward from
// place n, which closes the pairs into one ring (p1, p3, p5, p6, p4, p2);
// an unpaired last point in the middle.
int CutLinePlace(int point, int count, bool ring);

// CutLine into block 2 as (x, y, -z) in singles; at most 1000 points, so
// nothing leaves the block. Places past the count keep what they held.
// Returns the count stored.
int StoreCutLinePoints(SharedState& s);

// The file's text for the first `count` places of block 2: per line x, y
// and z in print zones of 14 columns, each with its sign place and a
// trailing blank, "." as the decimal point, CR LF.
std::string CutLineText(const Viewer3dState& scene, int count);

// StoreCutLine: the points, then "abc4.txt" written whole through a
// temporary file. A file that cannot be written is told naming it (the
// points stay in the scene) and the failure returned, so that nothing marks
// along an older split's line.
Status StoreCutLine(SharedState& s, const PathLayer& paths, Operator& op, const AtomicWriteOptions& options = {});

}  // namespace dorva::viewer3d
