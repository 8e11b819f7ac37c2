#pragma once
// The picture print windows imagform (two pictures and the plan's values)
// and imagfor1 (one picture) without their widgets: the layout file of
// eleven 32-bit records per view, where the window and its pictures come
// at a load and after each resize, the value fields, and the name the
// saved pictures take. Everything in twips.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/runtime/result.h"

namespace dorva::reports {

// Records 1..11 at [0..10].
using ImagePrintLayout = std::array<int32_t, 11>;

// The layout file of a window and view: "image0"/"image1" (imagform),
// "imag10"/"imag11" (imagfor1).
std::string LayoutFileName(bool one_picture, int side_view);
// The records, when the marker file holds more than 2 bytes; all 0
// otherwise. Opening creates a missing layout file (an empty one).
ImagePrintLayout ReadImagePrintLayout(const std::filesystem::path& layout, const std::filesystem::path& marker);
// All eleven records through a new file renamed into place.
Status WriteImagePrintLayout(const std::filesystem::path& layout, const ImagePrintLayout& records);

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;
};

// A layout file may hold anything: places and sizes past these are brought
// within them (twips; 10000 and 3840 pixels at 15 twips a pixel), as the
// main windows' are.
inline constexpr double kImagePrintPlaceLimit = 150000;
inline constexpr double kImagePrintSizeLimit = 57600;

// What a load gives: the window's place, picture 0's place and size, the
// magnifications, the check of "&Auto-Magnify", the selected picture and
// the scroll bar's value.
struct ImagePrintLoad {
  Rect window;
  Rect picture0;
  double picture1_left = 0, picture1_top = 0;
  std::array<double, 2> magnification{1, 1};
  bool auto_magnify = true;
  int selected = 0;
  int scroll_value = 100;
  // The records that were brought within range, as "record 3 (window
  // width) 2000000000 is outside 11..57600 twips"; empty for most files.
  std::vector<std::string> out_of_range;
};

// inner_width, inner_height: the window's inner size after its width and
// height are set (the caller measures it: the frame is the platform's).
struct ImagePrintGeometry {
  bool one_picture = false;
  int side_view = 0;
  double capture_width = 0, capture_height = 0;
  double diameter = 0, aspect_ratio = 1;
};
ImagePrintLoad LoadImagePrint(const ImagePrintLayout& records, const ImagePrintGeometry& g);
// Steps 6 and 8: picture 0 half the inner size.
Rect HalfInner(const Rect& picture0, double inner_width, double inner_height);

// The scroll bar's value for a magnification: x 100 strictly between 1 and
// 10, else 100.
int ScrollValueOf(double magnification);

// The resize rule: the window height and each picture's place and size.
struct ImagePrintResize {
  double window_height = 0;
  std::array<Rect, 2> picture;
};
struct ResizeInput {
  bool one_picture = false;
  bool auto_magnify = true;
  double window_width = 0, inner_width = 0;
  std::array<double, 2> magnification{1, 1};
  std::array<Rect, 2> picture;  // the places now (kept when auto-magnify is off)
  double capture_width = 0, capture_height = 0;
  double side_x = 0, side_y = 0, top_x = 0, top_y = 0;
  // The window's height after the rule; the frame is added by the caller
  // (outer height - inner height), so the centring uses the height set.
};
ImagePrintResize ResizeImagePrint(const ResizeInput& in);

// imagform's value fields label1(0..14); nullopt keeps "Text1".
struct ImagePrintFields {
  std::array<std::optional<std::string>, 15> text;
  bool label14_visible = false;
};
ImagePrintFields FillImagePrintFields(const SharedState& s);

// Kapan, packet and serial, trimmed and joined: the base of the saved
// pictures' names. Refused when it is not one plain name in the folder.
Result<std::string> SavedPictureBase(const SharedState& s);
inline constexpr char kBadPictureName[] =
    "The Kapan, lot and serial do not make a plain file name (no \"/\", \"\\\", \":\" or control characters):";

}  // namespace dorva::reports
