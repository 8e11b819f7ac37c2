#pragma once
// The Parameter window's two picture commands: a click on the table-line
// or culet-line allowance measures the stone's height from a frame, a
// double click on the crown or pavilion angle caption tells whether the
// plan's angles give good brightness and which range to choose else.
#include <string>

#include "acquisition/capture_device.h"
#include "acquisition/picture_host.h"

namespace dorva::acquisition {

inline constexpr char kGoodBrightness[] = " Good Brightness ";
inline constexpr char kSuggestionPrefix[] = "Brightness Suggestion - > Please select ";

// Searches the column SideX of plan slot 0 from 70 rows below the expected
// top of the stone up to 70 rows above it for the first pixel brighter than
// the silhouette threshold; there ProfileLandmarks[28] (the last dark row,
// in picture rows) and ActualHeight are set. False, both kept, when no row
// is bright (rows off the picture count as dark).
bool MeasureHeightInPicture(SharedState& s, const raster::Image& picture);

// The angle ranges of good brightness, each bound to one decimal and then
// held to its limits.
struct BrightnessRanges {
  double pavilion_upper = 0, pavilion_lower = 0;  // for the crown angle T
  double crown_upper = 0, crown_lower = 0;        // for the pavilion angle P
  bool good = false;
};
BrightnessRanges BrightnessRangesOf(double crown_angle, double pavilion_angle);
// The message of a double click on Label1(1) "Bot" or Label1(2) "Top".
std::string BrightnessMessage(int label, double crown_angle, double pavilion_angle);

class StoneHeight {
 public:
  StoneHeight(SharedState& state, CaptureChannel& capture, PictureHost& host, const PathLayer& paths, Operator& op)
      : s_(state), capture_(capture), host_(host), paths_(paths), op_(op) {}

  // A click on Label2(label): the main window first, the height for 11 and
  // 12, the proportion refresh last.
  void ValueClick(int label);
  // A double click on Label1(label): the emerald window for emeralds, the
  // parking for 8 ("Wtil"), the suggestion for 1 and 2.
  void CaptionDoubleClick(int label);
  // The frame to search and the search; false when there was no frame or
  // no bright row.
  bool MeasureHeight();

 private:
  SharedState& s_;
  CaptureChannel& capture_;
  PictureHost& host_;
  const PathLayer& paths_;
  Operator& op_;
};

}  // namespace dorva::acquisition
