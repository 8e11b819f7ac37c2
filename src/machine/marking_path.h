#pragma once
// The marking path, from the cut line of the last split to the polar path
// the MARK run follows, as plain functions over point lists:
//   "abc4.txt" (cut line, picture units)
//     -> ordered round the outline by angle about its centre, in
//        micrometres: "abc1.txt"
//     -> points put in wherever neighbours lie more than PathStepLimit
//        apart, closed: "abc3.txt"
//     -> polar (radius, height, angle): "abc.txt".
// The sawing lines of an outside planning program ("plane1.osf") are a
// second way to "abc1.txt". The machine (marking_machine.h) runs the chain
// over the files and the angle table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/result.h"

namespace dorva::machine {

inline constexpr char kCutLineFile[] = "c:\\kovtal\\abc4.txt";
inline constexpr char kOrderedPathFile[] = "c:\\kovtal\\abc1.txt";
inline constexpr char kClosedPathFile[] = "c:\\kovtal\\abc3.txt";
inline constexpr char kPolarPathFile[] = "c:\\kovtal\\abc.txt";
inline constexpr char kAngleListFile[] = "c:\\kovtal\\abc2.txt";
inline constexpr char kOrderedPolarFile[] = "c:\\kovtal\\abc0.txt";
inline constexpr char kSawingLineFile[] = "c:\\tuli\\QuasolDorva\\plane1.osf";
inline constexpr char kPathDatabase[] = "c:\\kovtal\\db1.mdb";
inline constexpr char kFileNotFound[] = "File Not found! ";
inline constexpr char kFileNotProper[] = "File Not Proper! ";
inline constexpr char kOrderingOver[] = "Data Ordering Convertion Over ";

// Three numbers of a line: x, y (height), z, or radius, height, angle.
struct PathPoint {
  double a = 0, b = 0, c = 0;
  bool operator==(const PathPoint&) const = default;
};
using PointList = std::vector<PathPoint>;

// One point a line, three blank- or comma-separated numbers; blank lines
// are passed over. A line that does not hold exactly three numbers is an
// error naming its number.
Result<PointList> ParsePointList(std::string_view bytes);
// Each point as one print line: the numbers from columns 1, 15 and 29,
// each with its sign place and a trailing blank, CR LF.
std::string PointListText(const PointList& points);

// The angle rule of the ordering, in degrees: v = 0 gives 90 for u > 0 and
// -90 otherwise, else atan(u / v), plus 180 when v < 0; then into 0..360.
double OrderAngle(double u, double v);
// PathToPolar's angle of (x, z): atan(z / x), plus 180 for x < 0; x = 0
// gives 90 for z > 0, else 270; into 0..360.
double PolarAngle(double x, double z);

// A cut-line point with its angle, as a row of the angle table.
struct AngledPoint {
  double x = 0, y = 0, z = 0, ang = 0;
};
// The plane across the outline's smallest span: 0 x-z, 1 y-z, 2 x-y.
int AnglePlane(const PointList& cut);
// Every point with its angle about the centre of the outline's box, in
// the plane across its smallest span.
std::vector<AngledPoint> AnglesAboutCentre(const PointList& cut);
// Rows in path order into whole micrometres (x 1000 / pixels per mm).
PointList MicronPoints(const std::vector<AngledPoint>& ordered, double pixels_per_mm);
// Points put in between neighbours whose largest coordinate step exceeds
// limit (n = d \ limit of them, at i / (n + 1), rounded to whole
// micrometres), then the way back to the first point, which ends the list
// again. A limit below 1 cannot be kept: error. So is a path that would
// hold more than kMaxPathPoints points or has a step or a point of
// kMaxPathSpan micrometres or more (no stone is a metre long).
inline constexpr int kMaxPathPoints = 1000000;
inline constexpr double kMaxPathSpan = 1e9;
Result<PointList> InterpolatePath(const PointList& path, int32_t limit);
// (x, y, z) into (radius, height, angle), each rounded to 2 decimals.
PointList PathToPolar(const PointList& path);

// The sawing-line points of "plane1.osf" in whole micrometres, as
// (first, third, second): the outside program's second coordinate is the
// depth, its third the height.
PointList SawingLinePoints(std::string_view bytes);

// The angle table's order about the spindle axis for the older route: each
// point of "abc3.txt" with its angle in the x-z plane about the axis itself.
std::vector<AngledPoint> AnglesAboutAxis(const PointList& path);
// "abc2.txt" rows (as stored) into "abc0.txt": whole-number radius, height
// and angle.
PointList WholePolar(const PointList& rows);

// The polar angle of (p, q) in radians, 0 up to 2 pi, in single precision.
float PointPolarAngle(float p, float q);

}  // namespace dorva::machine
