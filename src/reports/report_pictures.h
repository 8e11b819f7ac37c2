#pragma once
// The report pictures: what the main picture shows (the frame with the
// plans over it, a screen grab, or an outline drawing on white) saved as
// BMP files in the program folder, with a square cut-out around the current
// plan, and both again from a pass drawn at the "Size%" scale. The side
// view writes u1, u3, u8, u11; the top view u2, u4, u9, u12. The main
// window is put back as it was on every way out.
#include <cstdint>
#include <optional>
#include <string>

#include "reports/reports_host.h"

namespace dorva::reports {

inline constexpr raster::Colour kMainBackColour = 0xFF00FF;  // magenta
inline constexpr raster::Colour kOutlineBackColour = 0xFFFFFF;
// The colour of the hidden pictures a cut-out or a scaled frame starts from.
inline constexpr raster::Colour kClearedColour = 0xFFFFFF;

inline constexpr char kPictureNotWritten[] = "The report picture could not be written:";
inline constexpr char kOverlayFrameMissing[] = "There is no overlay frame for the report pictures:";
inline constexpr char kCutOutTooLarge[] = "The plan is too large for its report picture cut-out:";

// A square cut-out in pixels of the whole picture.
struct CutOut {
  int64_t side = 0, left = 0, top = 0;
  bool operator==(const CutOut&) const = default;
};

// The cut-out around the current plan in the view shown (side: 1.2 L wide,
// from 0.6 L left and 0.7 L above the plan's point; top: 1.4 L k centred),
// and the same scaled by s, halves to even. Nullopt when a value is not
// a finite whole number that a picture can have.
struct CutOutBoxes {
  CutOut full, scaled;
};
std::optional<CutOutBoxes> PlanCutOuts(const SharedState& s, double scale);

// s: "Size%" / 100 when above 0, else 1.
double ReportScale(const SharedState& s);

// The file names of the view shown: whole picture, cut-out, scaled picture, scaled cut-out.
struct ViewFiles {
  const char* whole;
  const char* cut_out;
  const char* scaled;
  const char* scaled_cut_out;
};
ViewFiles ReportPictureFiles(int16_t side_view);

void PrepareReportPictures(ReportsContext& ctx);

}  // namespace dorva::reports
