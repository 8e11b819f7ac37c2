// ".shp" shape files: one that loads, saved and loaded again, gives the
// same file; a refused one names where and why.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "fitting/cuts/cls_pre_def_object.h"
#include "fuzz_check.h"

using namespace dorva;
namespace fs = std::filesystem;

namespace {

// The process id in the name keeps fuzz jobs running side by side from overwriting each other's
// files. The folder is made once and reused for every input.
fs::path Folder() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("dorva-shp-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so two missing files would compare equal; the callers check each save first.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The vectors are compared exactly, without a tolerance. A NaN is unequal even to itself, so one
// in any of these values also fails the comparison.
std::vector<double> Values(const fitting::clsPreDefObject& m) {
  return {static_cast<double>(m.ShapeType()), m.MaxRadius(), m.AspectRatio(), m.TopAngle(), m.BottomAngle(),
          m.Girdle(), m.CrownHeight(), m.Corner(), m.TaperAngle(), m.S4Value(),
          static_cast<double>(m.RotationX()), static_cast<double>(m.RotationY()), static_cast<double>(m.RotationZ()),
          static_cast<double>(m.ShiftX()), static_cast<double>(m.ShiftY()), static_cast<double>(m.ShiftZ()),
          m.Enlargement()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path input = Folder() / "in.shp", saved = Folder() / "out.shp";
  {
    // The inner block closes the stream, which flushes the bytes before the load reads them; trunc
    // removes the rest of a longer earlier input.
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  SharedState s;
  fitting::clsPreDefObject first(s);
  fitting::ShapeFileFault fault;
  const Status st = first.LoadFromFile(input, &fault);
  if (!st) {
    // A refusal is a valid outcome, but it must carry both a code and a reason.
    FUZZ_CHECK(fault.code != 0 && !fault.reason.empty());
    return 0;
  }
  FUZZ_CHECK(first.TaperAngle() >= 0);
  // A NaN fails both comparisons, so it aborts here as well.
  FUZZ_CHECK(first.RotationX() >= -180 && first.RotationX() <= 180);
  FUZZ_CHECK(first.SaveToFile(saved).ok());
  fitting::clsPreDefObject second(s);
  FUZZ_CHECK(second.LoadFromFile(saved).ok());
  // The same values; a corner never set is written empty and comes back as
  // a set 0, so the bytes settle after one round.
  FUZZ_CHECK(Values(second) == Values(first));
  const fs::path again = Folder() / "again.shp", third = Folder() / "third.shp";
  FUZZ_CHECK(second.SaveToFile(again).ok());
  fitting::clsPreDefObject back(s);
  FUZZ_CHECK(back.LoadFromFile(again).ok());
  FUZZ_CHECK(back.SaveToFile(third).ok());
  // The second and third saves are compared, not the first. With an unset corner, out.shp has it
  // empty, again.shp has 0 and third.shp has 0, so only the last two must match. Comparing bytes
  // also covers what Values does not list.
  FUZZ_CHECK(Read(third) == Read(again));
  return 0;
}
