// "para.txt" and the marking position file: numbers past every range are
// refused with a reason, never thrown; a position that loads, written and
// loaded again, gives the same values.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "machine/marking_files.h"

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MachineState m;
  Status st = machine::ApplyMarkingParameterText(bytes, m);
  if (!st) FUZZ_CHECK(st.error().message.rfind("\"para.txt\", ", 0) == 0);

  MachineState first;
  const int taken = machine::ApplyMarkingPositionText(bytes, first);
  FUZZ_CHECK(taken >= 0 && taken <= 6);
  if (taken == 6) {
    MachineState second;
    FUZZ_CHECK(machine::ApplyMarkingPositionText(machine::MarkingPositionText(first), second) == 6);
    FUZZ_CHECK(machine::MarkingPositionText(second) == machine::MarkingPositionText(first));
  }
  return 0;
}
