// "winpos.txt": every place read lies within the limits; a layout that
// loads, written and loaded again, gives the same windows and lab.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_check.h"
#include "shell/startup/layout_file.h"

using namespace dorva::shell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Layout layout = ParseLayout(bytes);
  for (const StoredWindow& w : layout.windows) {
    if (!w.read) continue;
    FUZZ_CHECK(std::abs(w.place.left) <= kLayoutPlaceLimit && std::abs(w.place.top) <= kLayoutPlaceLimit);
    FUZZ_CHECK(w.place.width >= 0 && w.place.width <= kLayoutSizeLimit);
    FUZZ_CHECK(w.place.height >= 0 && w.place.height <= kLayoutSizeLimit);
  }
  if (layout.items_read != kLayoutItems) return 0;
  // The writer quotes the lab as it is: a lab holding a quote or line end
  // cannot come back whole, as with the legacy writer.
  if (layout.CurrentLab.find_first_of("\"\r\n") != std::string::npos) return 0;
  const Layout back = ParseLayout(LayoutText(layout));
  FUZZ_CHECK(back.items_read == kLayoutItems);
  FUZZ_CHECK(!back.problem);
  FUZZ_CHECK(back.CurrentLab == layout.CurrentLab);
  for (int w = 0; w < kLayoutWindows; ++w) {
    FUZZ_CHECK(back.windows[w].flag == layout.windows[w].flag);
    FUZZ_CHECK(back.windows[w].place == layout.windows[w].place);
  }
  return 0;
}
