// 3D Studio ".3ds" scenes: whatever is imported is sound (every face in its
// mesh's vertices, finite coordinates, parents without loops), the scene
// there before is kept, and the import tells at most one damaged chunk.
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "viewer3d/engine/files/mesh_files.h"
#include "viewer3d_scene_check.h"

using namespace dorva;
using namespace dorva::viewer3d;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Rig rig;
  rig.Reset();
  Engine& e = rig.e;
  // A node of the file's hierarchy may name the mesh that was there and
  // link it: its record may change, never its vertices and faces.
  fuzz::MeshCopy kept = fuzz::CopyOf(e, rig.kept);

  const bool whole = Load3DSBytes(e, std::span<const uint8_t>(data, size));
  fuzz::CheckSound(e);
  fuzz::MeshCopy now = fuzz::CopyOf(e, rig.kept);
  FUZZ_CHECK(now.vertices == kept.vertices && now.faces == kept.faces);
  size_t bad_format = 0;
  for (const std::string& text : rig.op.texts()) bad_format += text == kBadFormatText;
  FUZZ_CHECK(bad_format == (whole ? 0u : 1u));
  // Every mesh, light and camera came from a chunk of its own.
  const auto& r = e.scene.SceneRanges;
  FUZZ_CHECK(static_cast<size_t>(r.MeshCount - 1 + r.LightCount + r.CameraCount) * 6 <= size);
  return 0;
}
