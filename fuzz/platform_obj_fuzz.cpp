// Stone models (OBJ): every face of a model that loads names vertices it
// has; a refused file names its line.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/bench/stone_model.h"

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Result<bench::StoneModel> model = bench::ParseObj(text, "stone.obj");
  if (!model) {
    FUZZ_CHECK(model.error().message.rfind("\"stone.obj\"", 0) == 0);
    return 0;
  }
  const auto n = static_cast<int64_t>(model->vertices.size());
  for (const auto& t : model->triangles)
    for (int32_t i : t) FUZZ_CHECK(i >= 0 && i < n);
  for (const bench::Vec3& v : model->vertices) FUZZ_CHECK(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  return 0;
}
