// The picture print layout files ("image0", "imag10", ...): eleven 32-bit
// records. What is read, written and read again is the same; a load
// places the window and pictures within reach of a screen, with
// magnifications of 1 to 10, however far the records go.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_files.h"
#include "reports/image_print.h"

using namespace dorva;
using namespace dorva::reports;

namespace {

bool Within(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path& dir = FuzzFolder("image");
  const auto layout = dir / "image0", marker = dir / "image";
  static const bool marked = (fuzz::WriteAll(marker, "1\r\n"), true);
  (void)marked;
  fuzz::WriteAll(layout, std::string_view(reinterpret_cast<const char*>(data), size));
  const ImagePrintLayout read = ReadImagePrintLayout(layout, marker);
  FUZZ_CHECK(WriteImagePrintLayout(layout, read).ok());
  FUZZ_CHECK(fuzz::ReadAll(layout).size() == 44);
  FUZZ_CHECK(ReadImagePrintLayout(layout, marker) == read);
  if (size >= 44) FUZZ_CHECK(fuzz::ReadAll(layout) == std::string(reinterpret_cast<const char*>(data), 44));

  for (int kind = 0; kind < 3; ++kind) {
    ImagePrintGeometry g;
    g.one_picture = kind == 2;
    g.side_view = kind == 1;
    g.capture_width = 767;
    g.capture_height = 575;
    g.diameter = 300;
    const ImagePrintLoad l = LoadImagePrint(read, g);
    FUZZ_CHECK(Within(l.window.left, -kImagePrintPlaceLimit, kImagePrintPlaceLimit));
    FUZZ_CHECK(Within(l.window.top, -kImagePrintPlaceLimit, kImagePrintPlaceLimit));
    FUZZ_CHECK(Within(l.window.width, 11, kImagePrintSizeLimit) && Within(l.window.height, 11, kImagePrintSizeLimit));
    for (double v : {l.picture0.left, l.picture0.top, l.picture1_left, l.picture1_top})
      FUZZ_CHECK(Within(v, -kImagePrintPlaceLimit, kImagePrintPlaceLimit));
    FUZZ_CHECK(Within(l.magnification[0], 1, 10) && Within(l.magnification[1], 1, 10));
    FUZZ_CHECK(l.scroll_value >= 100 && l.scroll_value <= 1000);
    // One resize on the loaded places: sizes as the magnification says.
    ResizeInput in;
    in.one_picture = g.one_picture;
    in.auto_magnify = l.auto_magnify;
    in.window_width = l.window.width;
    in.inner_width = l.window.width - 120;
    in.magnification = l.magnification;
    in.picture[0] = HalfInner(l.picture0, in.inner_width, l.window.height - 600);
    in.picture[1] = {l.picture1_left, l.picture1_top, in.picture[0].width, in.picture[0].height};
    in.capture_width = g.capture_width;
    in.capture_height = g.capture_height;
    const ImagePrintResize r = ResizeImagePrint(in);
    FUZZ_CHECK(std::isfinite(r.window_height));
    for (const Rect& p : r.picture) FUZZ_CHECK(std::isfinite(p.left) && std::isfinite(p.top));
  }
  return 0;
}
