/*
 * Reads and writes the saved window layout, works out window and picture rectangles from it, and
 * makes the value texts and the picture base name. ReadImagePrintLayout gives all zeros when there
 * is nothing to use, and LoadImagePrint turns such records into workable sizes and magnifications.
 * ResizeImagePrint takes magnifications and places as input and computes the rectangles anew at
 * each call. The functions share no state beyond their arguments.
 */
#include "reports/image_print.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/vb_text.h"
#include "reports/report_text.h"

namespace dorva::reports {

namespace fs = std::filesystem;

std::string LayoutFileName(bool one_picture, int side_view) {
  return std::string(one_picture ? "imag1" : "image") + (side_view == 0 ? "0" : "1");
}

ImagePrintLayout ReadImagePrintLayout(const fs::path& layout, const fs::path& marker) {
  ImagePrintLayout records{};
  // The layout is opened before the marker is judged, so it is created even when the marker is
  // absent or too small.
  Result<vb::RecordFile> file = vb::RecordFile::Open(layout, 4);
  std::error_code ec;
  const auto marker_size = fs::file_size(marker, ec);
  if (!file || ec || marker_size <= 2) return records;
  for (std::size_t n = 0; n < records.size(); ++n) {
    Result<vb::RecordRead> r = file->Get(static_cast<std::int64_t>(n + 1));
    // A short file leaves the records past its end at 0.
    if (!r || !r->complete()) break;
    int32_t v = 0;
    std::memcpy(&v, r->bytes.data(), 4);  // little-endian on every target we build for
    records[n] = v;
  }
  return records;
}

Status WriteImagePrintLayout(const fs::path& layout, const ImagePrintLayout& records) {
  // Eleven records of 4 bytes. Shifting puts the low byte first whatever the machine, and the
  // unsigned copy keeps negative places intact: -2 becomes FE FF FF FF.
  std::string bytes(44, '\0');
  for (std::size_t n = 0; n < records.size(); ++n) {
    const uint32_t v = static_cast<uint32_t>(records[n]);
    for (int b = 0; b < 4; ++b) bytes[4 * n + static_cast<std::size_t>(b)] = static_cast<char>((v >> (8 * b)) & 0xFF);
  }
  return WriteFileAtomic(layout, bytes);
}

// Rounds instead of cutting off, because 1.15 * 100 falls just below 115 in binary. NaN fails both
// comparisons and gives 100.
int ScrollValueOf(double m) { return m > 1 && m < 10 ? static_cast<int>(std::nearbyint(m * 100)) : 100; }

Rect HalfInner(const Rect& picture0, double inner_width, double inner_height) {
  Rect r = picture0;
  r.height = inner_height / 2;
  r.width = inner_width / 2;
  return r;
}

namespace {

// Record k brought within lo..hi; a record past them is noted.
struct RecordRanges {
  // Both members are references into the running load, so this helper must not outlive it.
  const ImagePrintLayout& rec;
  std::vector<std::string>& notes;
  double operator()(std::size_t k, const char* what, double lo, double hi, const char* unit) const {
    const double v = rec[k];
    if (v >= lo && v <= hi) return v;
    notes.push_back("record " + std::to_string(k + 1) + " (" + what + ") " + std::to_string(rec[k]) + " is outside " +
                    vb::CStr(lo) + ".." + vb::CStr(hi) + unit);
    return std::clamp(v, lo, hi);
  }
};

}  // namespace

ImagePrintLoad LoadImagePrint(const ImagePrintLayout& rec, const ImagePrintGeometry& g) {
  ImagePrintLoad l;
  const RecordRanges within{rec, l.out_of_range};
  constexpr double kPlace = kImagePrintPlaceLimit, kSize = kImagePrintSizeLimit;
  if (!g.one_picture && g.side_view != 0) l.selected = 1;
  // A negative place or a size below 11 takes the default without a note; a value above the upper
  // limit is cut to it and noted. An all-zero layout thus gives place 0, 0 and size 3615 by 4680.
  // Braces evaluate left to right, which keeps the notes in record order.
  l.window = {rec[0] >= 0 ? within(0, "window left", 0, kPlace, " twips") : 1770.0,
              rec[1] >= 0 ? within(1, "window top", 0, kPlace, " twips") : 930.0,
              rec[2] >= 11 ? within(2, "window width", 11, kSize, " twips") : 3615.0,
              rec[3] >= 11 ? within(3, "window height", 11, kSize, " twips") : 4680.0};
  l.picture0.left = within(4, "picture 0 left", -kPlace, kPlace, " twips");
  l.picture0.top = within(5, "picture 0 top", -kPlace, kPlace, " twips");
  // The scroll bar goes to 10 times; a layout saved from it never holds more.
  l.magnification[0] = rec[6] >= 100 ? within(6, "magnification 0", 100, 1000, "") / 100.0 : 1;
  l.picture1_left = within(7, "picture 1 left", -kPlace, kPlace, " twips");
  l.picture1_top = within(8, "picture 1 top", -kPlace, kPlace, " twips");
  // A non-zero record 11 means the user's own magnifications hold. Otherwise the branches below
  // refit one picture to the plan, and the other keeps the value it has.
  if (rec[10] != 0) {
    l.auto_magnify = false;
    l.magnification[1] = rec[9] >= 100 ? within(9, "magnification 1", 100, 1000, "") / 100.0 : 1;
  } else if (g.one_picture) {
    l.magnification[0] = Div(g.capture_width, 1.4 * g.diameter * g.aspect_ratio);
  } else if (g.side_view != 0) {
    l.magnification[1] = Div(g.capture_width, 1.2 * g.diameter);
  } else {
    // A capture 768 pixels wide with a diameter of 256 and ratio 1 gives 768 / 384 = 2.
    l.magnification[0] = Div(g.capture_width, 1.5 * g.diameter * g.aspect_ratio);
  }
  // No plan (a width of 0) gives no magnification to go by: 1.
  for (double& m : l.magnification) m = std::isfinite(m) ? std::clamp(m, 1.0, 10.0) : 1;
  l.scroll_value = ScrollValueOf(l.magnification[static_cast<std::size_t>(l.selected)]);
  return l;
}

ImagePrintResize ResizeImagePrint(const ResizeInput& in) {
  ImagePrintResize r;
  const double aspect = Div(in.capture_height, in.capture_width);
  // A ratio that is not finite counts as 0, leaving the window just its fixed 1705 or 705 twips of
  // height.
  const double a = std::isfinite(aspect) ? aspect : 0;
  r.window_height = (in.auto_magnify ? 1705 : 705) + in.inner_width * a;
  const int pictures = in.one_picture ? 1 : 2;
  for (int i = 0; i < pictures; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double m = in.magnification[k];
    Rect p = in.picture[k];
    // With magnification 2 and an inner width of 3000, the picture is 6000 wide in auto mode and
    // 3000 otherwise. The height then follows the capture's proportions.
    p.width = in.auto_magnify ? m * in.inner_width : m * in.inner_width / 2;
    p.height = in.capture_height * (in.capture_width != 0 ? p.width / in.capture_width : 0);
    if (in.auto_magnify) {
      // Centred, then shifted 7 twips per picture pixel of the plan's offset from the centre.
      const bool side = i == 1;
      const double x = side ? in.side_x : in.top_x, y = side ? in.side_y : in.top_y;
      // At magnification 2, a plan at x 300 in a 640 pixel capture shifts the picture 2 * 7 * 20 =
      // 280 twips to the right. The vertical line needs the window height computed above.
      p.left = (in.window_width - p.width) / 2 + m * 7 * (in.capture_width / 2 - x);
      p.top = (r.window_height - p.height) / 2 + m * 7 * (in.capture_height / 2 - y);
    }
    r.picture[k] = p;
  }
  return r;
}

ImagePrintFields FillImagePrintFields(const SharedState& s) {
  ImagePrintFields f;
  const std::size_t c = CurrentSlot(s);
  const PlanRecord& p = s.plan;
  const PlanningState& pl = s.planning;
  const double d = p.Diameter[c], ar = p.AspectRatio[c], ppm = s.shell.calibration.PixelsPerMm;
  const double rough = s.records.RoughWeight;
  f.text[0] = "L=" + vb::Trim(s.records.Kapan) + "-" + vb::Trim(s.records.Packet) + "-" +
              vb::Trim(std::to_string(s.records.Serial));
  f.text[1] = "C=" + vb::CStr(pl.Charni) + "  [" + vb::Left(pl.ShapeName, 1) + "]";
  // Without a rough weight, fields 2 and 3 keep their design text instead of dividing by zero.
  if (rough != 0) {
    f.text[2] = Num(p.Weight[c] * 100, ".0") + " / " + Num(rough * 100.0, ".0");
    f.text[3] = Num(p.Weight[c] / rough, "00.0%") + s.records.OperatorName;
  }
  // Cuts above 1 show the length, ratio times diameter; cut 1 shows the largest measured diameter.
  // Both are in pixels until divided.
  const double second = p.ShapeType[c] > 1 ? ar * d : s.acq.DiameterMax;
  f.text[4] = "D=" + Num(Div(d, ppm), "0.00") + "-" + Num(Div(second, ppm), "0.00");
  // The adjustment is in hundredths of a percent: a girdle of 3.00 with an adjustment of 50 shows
  // "3.00[2.50]".
  f.text[5] = "G=" + Num(p.Girdle[c], "0.00") + "[" + Num(p.Girdle[c] - pl.WeightAdjust / 100, "0.00") + "]";
  f.text[6] = "h=" + Num(p.CrownHeight[c], "0.00") + "%";
  f.text[7] = "H=" + Num(p.TotalDepth[c], "0.00") + "%";
  f.text[8] = "B=" + Num(p.BottomAngle[c], "0.00") + "'";
  f.text[9] = "T=" + Num(p.TopAngle[c], "0.00") + "'";
  f.text[10] = "Tb=" + Num(p.TablePercent[c], "0.00") + "%";
  // The measured height as a percentage of the plan's diameter, where field 7 shows the plan's own
  // depth.
  f.text[11] = "H=" + Num(Div(s.acq.ActualHeight * 100, d), "0.00") + "%";
  const double tl = pl.TableLine;
  // h and G are running positions in mm from the table line. With TL 1.00, a 6 mm diameter, crown
  // 15 % and girdle 3 %, they are 1.90 and 2.08.
  f.text[12] = "CL=" + Num(pl.CuletLine, ".00") + "TL=" + Num(tl, ".00") + "h=" +
               Num(tl + Div(d * p.CrownHeight[c] / 100, ppm), ".00") + "G=" +
               Num(tl + Div(d * (p.CrownHeight[c] + p.Girdle[c]) / 100, ppm), ".00");
  if (s.acq.DiameterMean != 0)
    f.text[13] = "d=" + Num((s.acq.DiameterMax - s.acq.DiameterMin) / s.acq.DiameterMean, "00.00%");
  f.text[14] = "Y=" + Num(ar, "0.000");
  f.label14_visible = p.ShapeType[c] > 1;
  return f;
}

Result<std::string> SavedPictureBase(const SharedState& s) {
  const std::string base =
      vb::Trim(s.records.Kapan) + vb::Trim(s.records.Packet) + vb::Trim(std::to_string(s.records.Serial));
  bool plain = !base.empty() && base != "." && base != "..";
  // The bytes are read as unsigned so that ANSI letters from 0x80 up pass; as negative chars they
  // would count as control characters.
  for (unsigned char ch : base)
    if (ch < 0x20 || ch == 0x7F || ch == '/' || ch == '\\' || ch == ':') plain = false;
  if (!plain) return Fail(std::string(kBadPictureName) + " \"" + vb::AnsiToUtf8(base) + "\"");
  return base;
}

}  // namespace dorva::reports
