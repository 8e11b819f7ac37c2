/*
 * Carries cut-line points through the marking path one step at a time: text becomes points, points
 * get an angle to be sorted by, picture units become micrometres, gaps are filled, and the closed
 * list becomes radius, height and angle. The functions share no state and open no files; bytes or
 * lists come in and new lists go out. The sorting itself happens elsewhere, so MicronPoints and
 * InterpolatePath keep the order they are given. A PathPoint changes meaning on the way: x, y, z
 * until PathToPolar or WholePolar, then radius, height, angle.
 */
#include "machine/marking_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "machine/marking_files.h"
#include "platform/runtime/list_file.h"
#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"

namespace dorva::machine {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// One turn added or taken is enough because OrderAngle and PolarAngle hand in -90 to 270. -90
// becomes 270; exactly 360 would stay 360.
double Wrap360(double angle) {
  if (angle < 0) angle += 360;
  if (angle > 360) angle -= 360;
  return angle;
}

bool IsGap(char c) { return c == ' ' || c == '\t' || c == ','; }

}  // namespace

Result<PointList> ParsePointList(std::string_view bytes) {
  PointList points;
  std::size_t pos = 0;
  int line_number = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    // A last line without a line feed is still read; pos then lands past the end and stops the
    // loop.
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    ++line_number;
    // IsGap does not count a carriage return, so it would otherwise stick to the third number.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    double v[3] = {0, 0, 0};
    int n = 0;
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && IsGap(line[i])) ++i;
      if (i >= line.size()) break;
      std::size_t j = i;
      while (j < line.size() && !IsGap(line[j])) ++j;
      std::optional<double> x = NumberItem(line.substr(i, j - i));
      // The n == 3 test refuses a fourth item before v[n++] could write past the array.
      if (!x || n == 3) return Fail("line " + std::to_string(line_number) + " is not three numbers");
      v[n++] = *x;
      i = j;
    }
    // A line of blanks or commas alone also counts as empty, but it has raised line_number, so
    // error messages match the file.
    if (n == 0) continue;
    if (n != 3) return Fail("line " + std::to_string(line_number) + " is not three numbers");
    points.push_back({v[0], v[1], v[2]});
  }
  return points;
}

std::string PointListText(const PointList& points) {
  vb::ListWriter out;
  for (const PathPoint& p : points) out.PrintLine({p.a, p.b, p.c});
  return out.bytes();
}

// The angle starts at the +v axis and grows towards +u: (1, 1) gives 45, (0, -1) gives 180, (-1,
// 1) gives -45 and so 315. A point on the centre itself, (0, 0), gives 270.
double OrderAngle(double u, double v) {
  double angle = 0;
  if (v == 0) {
    angle = u > 0 ? 90 : -90;
  } else {
    angle = std::atan(u / v) * kDegrees;
    if (v < 0) angle += 180;
  }
  return Wrap360(angle);
}

double PolarAngle(double x, double z) {
  double angle = 0;
  if (x != 0) {
    angle = std::atan(z / x) * kDegrees;
    if (x < 0) angle += 180;
  } else {
    angle = z > 0 ? 90 : 270;
  }
  return Wrap360(angle);
}

namespace {

// The start values cross over so that the first point replaces both. With no points each span is
// 19998 and PlaneOf answers 0.
struct Box {
  double max[3] = {-9999, -9999, -9999};
  double min[3] = {9999, 9999, 9999};
  double centre(int k) const { return (max[k] + min[k]) * 0.5; }
  double span(int k) const { return std::fabs(max[k] - min[k]); }
};

Box BoxOf(const PointList& cut) {
  Box b;
  for (const PathPoint& p : cut) {
    const double v[3] = {p.a, p.b, p.c};
    for (int k = 0; k < 3; ++k) {
      b.max[k] = std::max(b.max[k], v[k]);
      b.min[k] = std::min(b.min[k], v[k]);
    }
  }
  return b;
}

// Ties go to y first, then x. The second test can leave out sy: once the first has failed, the
// smaller of sx and sz is already below sy. Spans of 40, 3 and 38 give 0.
int PlaneOf(const Box& b) {
  const double sx = b.span(0), sy = b.span(1), sz = b.span(2);
  if (sy <= sx && sy <= sz) return 0;
  if (sx <= sz) return 1;
  return 2;
}

}  // namespace

int AnglePlane(const PointList& cut) { return PlaneOf(BoxOf(cut)); }

std::vector<AngledPoint> AnglesAboutCentre(const PointList& cut) {
  const Box b = BoxOf(cut);
  const int mode = PlaneOf(b);
  const double cx = b.centre(0), cy = b.centre(1), cz = b.centre(2);
  std::vector<AngledPoint> rows;
  rows.reserve(cut.size());
  for (const PathPoint& p : cut) {
    double angle = 0;
    // The differences run from the point to the centre, which turns every angle by half a turn: a
    // point straight towards +z gets 180, not 0. The order round the outline is the same, only its
    // starting point moves.
    switch (mode) {
      case 0: angle = OrderAngle(cx - p.a, cz - p.c); break;
      case 1: angle = OrderAngle(cy - p.b, cz - p.c); break;
      default: angle = OrderAngle(cy - p.b, cx - p.a); break;
    }
    rows.push_back({p.a, p.b, p.c, angle});
  }
  return rows;
}

PointList MicronPoints(const std::vector<AngledPoint>& ordered, double pixels_per_mm) {
  PointList out;
  out.reserve(ordered.size());
  // At 50 pixels per mm, 3.21 becomes 64.2 and then 64. pixels_per_mm must not be zero.
  auto um = [&](double v) { return vb::RoundHalfEven(v * 1000 / pixels_per_mm); };
  for (const AngledPoint& r : ordered) out.push_back({um(r.x), um(r.y), um(r.z)});
  return out;
}

namespace {

// The points between p and q when they lie too far apart.
void PutInBetween(const PathPoint& p, const PathPoint& q, int32_t limit, PointList& out) {
  const double d = std::max({std::fabs(q.a - p.a), std::fabs(q.b - p.b), std::fabs(q.c - p.c)});
  if (d <= limit) return;
  // Dividing the gap into n + 1 parts keeps each part below the limit before rounding. A limit of
  // 10 and a step of 25 give n = 2, with points near 8 and 17; a step of exactly 10 gets none.
  const int32_t n = vb::IntDiv(d, limit);
  for (int32_t i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / (n + 1);
    out.push_back({vb::RoundHalfEven(p.a + (q.a - p.a) * t), vb::RoundHalfEven(p.b + (q.b - p.b) * t),
                   vb::RoundHalfEven(p.c + (q.c - p.c) * t)});
  }
}

}  // namespace

Result<PointList> InterpolatePath(const PointList& path, int32_t limit) {
  if (limit < 1) return Fail("the path step limit of \"para.txt\" (" + std::to_string(limit) + ") is below 1");
  PointList out;
  if (path.empty()) return out;
  // A cut line far past any stone (a torn or foreign file) would fill
  // memory with points: count them first.
  double count = static_cast<double>(path.size()) + 1;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const PathPoint& p = path[i];
    // The last point is paired with the first, so the closing gap is counted too; the 1 added
    // above stands for the repeated first point.
    const PathPoint& q = path[i + 1 < path.size() ? i + 1 : 0];
    const double d = std::max({std::fabs(q.a - p.a), std::fabs(q.b - p.b), std::fabs(q.c - p.c)});
    if (!(d < kMaxPathSpan)) count = kMaxPathPoints + 1.0;  // also no number
    // A point that far out stands still but has no radius a file can hold.
    if (!(std::max({std::fabs(p.a), std::fabs(p.b), std::fabs(p.c)}) < kMaxPathSpan)) count = kMaxPathPoints + 1.0;
    if (d > limit) count += std::floor(d / limit);
  }
  if (count > kMaxPathPoints)
    return Fail("the cut line is too long for the path step limit of \"para.txt\" (" + std::to_string(limit) +
                " micrometres): its path would hold more than " + std::to_string(kMaxPathPoints) + " points");
  const PathPoint first = path.front();
  PathPoint p = first;
  for (std::size_t i = 1; i < path.size(); ++i) {
    // Each pass writes the start of a gap and its fill but not its end, which the next pass
    // writes, so no corner appears twice. A path of one point comes out as that point twice.
    out.push_back(p);
    PutInBetween(p, path[i], limit, out);
    p = path[i];
  }
  out.push_back(p);
  PutInBetween(p, first, limit, out);
  out.push_back(first);
  return out;
}

PointList PathToPolar(const PointList& path) {
  PointList out;
  out.reserve(path.size());
  for (const PathPoint& p : path) {
    // The radius is the distance from the y axis. Rounding can lift an angle just below a full
    // turn to 360: 359.996 is stored as 360.
    out.push_back({vb::RoundDecimals(std::sqrt(p.a * p.a + p.c * p.c), 2), vb::RoundDecimals(p.b, 2),
                   vb::RoundDecimals(PolarAngle(p.a, p.c), 2)});
  }
  return out;
}

namespace {

// "Sawing_line_" and five characters before "=", then the three numbers.
bool SawingPoint(const std::string& item, PathPoint& point) {
  static constexpr std::string_view kKey = "Sawing_line_";
  const std::size_t eq = item.find('=');
  // eq < 5 is tested first because eq - 5 is unsigned and would wrap round.
  if (eq == std::string::npos || eq < 5 || std::string_view(item).substr(0, eq - 5) != kKey) return false;
  const std::string rest = item.substr(eq + 1);
  // Blanks separate the numbers; one in the first place does not count.
  std::size_t start = !rest.empty() && rest[0] == ' ' ? 1 : 0;
  double v[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    std::size_t end = start < rest.size() ? rest.find(' ', start) : std::string::npos;
    if (end == std::string::npos) end = rest.size();
    // A number past every range ("1E999", or a metre past it in
    // micrometres) makes no point.
    std::optional<double> mm = vb::ValInRange(start < rest.size() ? rest.substr(start, end - start) : "");
    if (!mm || !std::isfinite(*mm * 1000)) return false;
    v[k] = vb::RoundHalfEven(*mm * 1000);
    start = end < rest.size() ? end + 1 : rest.size();
  }
  // "Sawing_line_00001=1.5 2 3" gives 1500, 2000, 3000 and is stored as (1500, 3000, 2000).
  point = {v[0], v[2], v[1]};
  return true;
}

}  // namespace

PointList SawingLinePoints(std::string_view bytes) {
  PointList out;
  vb::ListReader in{std::string(bytes)};
  while (!in.Eof()) {
    Result<std::string> item = in.ReadString();
    // A read failure ends the list without an error; the points found so far are returned.
    if (!item) break;
    PathPoint p;
    if (SawingPoint(*item, p)) out.push_back(p);
  }
  return out;
}

std::vector<AngledPoint> AnglesAboutAxis(const PointList& path) {
  std::vector<AngledPoint> rows;
  rows.reserve(path.size());
  // OrderAngle grows from z towards x, PolarAngle from x towards z. Rows sorted upwards by this
  // angle therefore run downwards in the angle that WholePolar stores.
  for (const PathPoint& p : path) rows.push_back({p.a, p.b, p.c, OrderAngle(p.a, p.c)});
  return rows;
}

PointList WholePolar(const PointList& rows) {
  PointList out;
  out.reserve(rows.size());
  for (const PathPoint& p : rows) {
    out.push_back({vb::RoundHalfEven(std::sqrt(p.a * p.a + p.c * p.c)), vb::RoundHalfEven(p.b),
                   vb::RoundHalfEven(PolarAngle(p.a, p.c))});
  }
  return out;
}

float PointPolarAngle(float p, float q) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  float angle = std::atan2(q, p);
  if (angle < 0) angle += kTurn;
  // A tiny negative angle plus a full turn can round to the full turn itself in single precision;
  // this brings it back to 0, so the result stays below 2 pi.
  if (angle >= kTurn) angle -= kTurn;
  return angle;
}

}  // namespace dorva::machine
