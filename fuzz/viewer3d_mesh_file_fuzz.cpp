// ".dex" mesh files: whatever loads is a sound mesh no larger than the
// file's bytes allow, and saved and loaded again gives the same bytes from
// the second round on (the clean-up drops unused vertices before faces
// outside the block, so a first load may keep a vertex only such a face
// used); a refused file leaves the scene as it was, with one message.
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "viewer3d/engine/files/mesh_files.h"
#include "viewer3d_scene_check.h"

using namespace dorva;
using namespace dorva::viewer3d;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Rig rig;
  rig.Reset();
  Engine& e = rig.e;
  const fuzz::SceneCopy before = fuzz::CopyOf(e);
  const fuzz::MeshCopy kept = fuzz::CopyOf(e, rig.kept);

  const int m = LoadMeshBytes(e, std::span<const uint8_t>(data, size));
  fuzz::CheckSound(e);
  FUZZ_CHECK(fuzz::CopyOf(e, rig.kept) == kept);
  if (m == 0) {
    FUZZ_CHECK(fuzz::CopyOf(e) == before);
    FUZZ_CHECK(rig.op.shown().size() == 1);
    return 0;
  }
  FUZZ_CHECK(rig.op.shown().size() <= 1);
  const Mesh& mesh = e.MeshAt(m);
  FUZZ_CHECK(static_cast<size_t>(mesh.VertexCount) * 12 + static_cast<size_t>(mesh.FaceCount) * 16 <= size);

  std::vector<uint8_t> saved = MeshFileBytes(e, m);
  for (int round = 0; round < 2; ++round) {
    rig.Reset();
    const int again = LoadMeshBytes(e, saved);
    FUZZ_CHECK(again != 0);
    FUZZ_CHECK(rig.op.shown().empty());
    const std::vector<uint8_t> resaved = MeshFileBytes(e, again);
    if (round == 1) FUZZ_CHECK(resaved == saved);
    saved = resaved;
  }
  return 0;
}
