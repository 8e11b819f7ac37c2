// "SiPo.txt", the calculator window's place: what is read lies within
// reach of a screen; a file with a value that is not a number is replaced
// by the defaults, read back; any other file stays as it is, with at most
// one message; four values written and read again settle after one round.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_files.h"
#include "records/calculator.h"
#include "records_fuzz_bench.h"

using namespace dorva;
using namespace dorva::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path& dir = FuzzFolder("sipo");
  const auto file = dir / kCalculatorWindowFile;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::WriteAll(file, bytes);
  fuzz::RecordsBench b(dir);
  const CalculatorPlace place = ReadCalculatorPlace(b.ctx);
  FUZZ_CHECK(place.values.size() <= 4 && b.op.shown().size() <= 1);
  for (std::size_t k = 0; k < place.values.size(); ++k) {
    const float v = place.values[k];
    FUZZ_CHECK(k < 2 ? v >= -kCalculatorPlaceLimit && v <= kCalculatorPlaceLimit : v >= 0 && v <= kCalculatorSizeLimit);
  }
  const std::string after = fuzz::ReadAll(file);
  if (after != bytes) {
    FUZZ_CHECK(b.op.shown().empty());
    FUZZ_CHECK(place.values == std::vector<float>(kCalculatorDefaultPlace.begin(), kCalculatorDefaultPlace.end()));
    FUZZ_CHECK(ReadCalculatorPlace(b.ctx).values == place.values);
  }
  // Seven digits are written, as a single's text has them: the values
  // settle after one round.
  if (place.values.size() == 4) {
    std::vector<float> v = place.values;
    for (int round = 0; round < 2; ++round) {
      FUZZ_CHECK(WriteCalculatorPlace(b.ctx, v[0], v[1], v[2], v[3]).ok());
      fuzz::RecordsBench again(dir);
      const std::vector<float> back = ReadCalculatorPlace(again.ctx).values;
      FUZZ_CHECK(back.size() == 4 && again.op.shown().empty());
      if (round == 1) FUZZ_CHECK(back == v);
      v = back;
    }
  }
  return 0;
}
