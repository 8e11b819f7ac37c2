// "Panel.txt": whatever the file holds, the choices read, written and read
// again, are the same; the adjustments are within their boxes' ranges; a
// value past every range is never thrown.
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "machine/mark_panel_file.h"
#include "platform/runtime/vb_text.h"

using namespace dorva;
using namespace dorva::machine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PanelChoices first;
  const std::vector<std::string> notes = ApplyPanelText(bytes, first);
  for (const std::string& note : notes) FUZZ_CHECK(note.rfind("\"Panel.txt\", line ", 0) == 0);
  const std::optional<double> focus = vb::ValInRange(first.focus), height = vb::ValInRange(first.height);
  FUZZ_CHECK(focus && *focus >= -kFocusAdjustLimit && *focus <= kFocusAdjustLimit);
  FUZZ_CHECK(height && *height >= -kHeightAdjustLimit && *height <= kHeightAdjustLimit);
  const int trial = TrialIndex(first.trial);
  FUZZ_CHECK(trial >= 0 && trial <= 4);

  const std::string saved = PanelText(first, PanelPlace{3600, 4680, 100, 200});
  PanelChoices second;
  second.upper = 0;  // every line must come from the file
  second.focus = second.height = second.trial = "x";
  FUZZ_CHECK(ApplyPanelText(saved, second).empty());
  FUZZ_CHECK(second == first);
  return 0;
}
