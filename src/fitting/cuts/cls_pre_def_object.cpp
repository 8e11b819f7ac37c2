/*
 * Holds the placement and proportions of one cut, runs its build and answers plane cuts and facing
 * from the result. CreateShape empties the tables and hands over to a builder; brilv and buckv
 * store vertices, run the sign pass, then store faces and copy corners into polygons_. That order
 * matters because facets and outlines hold copies, which a later vertex change does not reach.
 * Proportions reach the facets at the next CreateShape, while rotations, shifts and enlargement
 * act through placement_ when a question is asked.
 */
#include "fitting/cuts/cls_pre_def_object.h"

#include <algorithm>

#include "fitting/cuts/cut_numbers.h"
#include "fitting/geometry/global3d.h"

namespace dorva::fitting {

namespace {

// Placement angles are wrapped once: 540 gives 180, not 180 again and again.
int16_t WrapOnce(int16_t degrees) {
  // One turn is taken off or added at most: -200 gives 160, but 600 gives 240 and stays outside
  // -180..180.
  int v = degrees;
  if (v > 180) v -= 360;
  if (v < -180) v += 360;
  return static_cast<int16_t>(v);
}

// OrderPoints moves one point at a time and starts over after each move,
// which is slow for the 40-odd points of a pavilion plane. Handing it the
// points already in its own angle order about the same mean point leaves
// it nothing to move; it still drops the duplicates, and the result is the
// same as from the unsorted points (both orders keep ties as they came).
void OrderPolygonPoints(clsPolygon& polygon) {
  // Needs at least one point, since the mean divides by the count; IntersectionPoly calls it only
  // with more than two.
  std::vector<PointRef>& points = polygon.POINTS();
  float sx = 0.0f, sz = 0.0f;
  for (const PointRef& p : points) {
    sx += p->X;
    sz += p->z;
  }
  const float n = static_cast<float>(points.size());
  PointRef centre = NewPoint(sx / n, 0.0f, sz / n);
  std::vector<std::pair<float, PointRef>> keyed;
  keyed.reserve(points.size());
  // std::move is only a cast here: the pair takes p over after the angle has been computed from
  // it. From here until the write-back below, the entries of points are moved-from and must not be
  // read.
  for (PointRef& p : points) keyed.emplace_back(AngleOfPoint(p->X - centre->X, p->z - centre->z), std::move(p));
  // Comparing the angle alone, with a stable sort, is what keeps ties in their incoming order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) points[i] = std::move(keyed[i].second);
  polygon.SetCentrePoint(std::move(centre));
  polygon.OrderPoints();
}

}  // namespace

// Keeps a reference, so the shared state must outlive the model. No facets exist until CreateShape
// or SetPolygons supplies them.
clsPreDefObject::clsPreDefObject(SharedState& state) : state_(state) {}

// --- Placement ---

void clsPreDefObject::SetEnlargement(float value) {
  if (value == enlargement_) return;
  enlargement_ = value;
  placement_.SetScaling(value);
  // Raised last, so a handler that asks for Diameter already gets the new size. Setting the value
  // in force raises nothing.
  if (SizeChange) SizeChange();
}

void clsPreDefObject::SetRotationX(int16_t degrees) {
  rotationX_ = WrapOnce(degrees);
  // The fitter's tilt turns the other way round than the placement matrix.
  placement_.SetRotationX(static_cast<int16_t>(-rotationX_));
}

void clsPreDefObject::SetRotationY(int16_t degrees) {
  rotationY_ = WrapOnce(degrees);
  placement_.SetRotationY(rotationY_);
}

void clsPreDefObject::SetRotationZ(int16_t degrees) {
  rotationZ_ = WrapOnce(degrees);
  placement_.SetRotationZ(rotationZ_);
}

void clsPreDefObject::SetShiftX(int16_t value) {
  shiftX_ = value;
  placement_.SetShiftX(value);
}

void clsPreDefObject::SetShiftY(int16_t value) {
  shiftY_ = value;
  placement_.SetShiftY(value);
}

void clsPreDefObject::SetShiftZ(int16_t value) {
  shiftZ_ = value;
  placement_.SetShiftZ(value);
}

const std::shared_ptr<clsTransformer>& clsPreDefObject::ViewTransform() const {
  // Created on first use, even from const callers, which is why the member is mutable. A null
  // handed to SetViewTransform is replaced here by a new transform on the next call.
  if (!viewTransform_) viewTransform_ = std::make_shared<clsTransformer>();
  return viewTransform_;
}

// --- Proportions ---

void clsPreDefObject::SetGirdle(float percent) {
  girdle_ = percent;
  // Percent of the base diameter: at a base radius of 50 the factor is 1, so 3 percent gives 3
  // units.
  girdleThickness_ = static_cast<float>(static_cast<double>(percent) * baseRadius_ * 0.02);
}

void clsPreDefObject::SetCrownHeight(float percent) {
  crownHeight_ = percent;
  crownThickness_ = static_cast<float>(static_cast<double>(percent) * baseRadius_ * 0.02);
}

void clsPreDefObject::SetCorner(float percent) {
  // Any assignment, even 0, makes CornerIsSet true.
  corner_ = percent;
  cornerSize_ = static_cast<float>(static_cast<double>(percent) * baseRadius_ * 0.02);
}

void clsPreDefObject::SetAspectRatio(float ratio) {
  aspectRatio_ = ratio;
  // Worked out only here, so a later SetShapeType leaves the old radius. A ratio of 1.5 gives 75
  // for code 4, while code 1 stays at 50.
  maxRadius_ = shapeType_ == 1 ? baseRadius_ : baseRadius_ * ratio;
}

// An enlargement of 1.2 at 0.05 mm per unit gives 100 * 1.2 * 0.05 = 6 mm.
float clsPreDefObject::Diameter() const { return baseRadius_ * 2.0f * enlargement_ * calibration_; }

float clsPreDefObject::Weight() const {
  // The plan being fitted, so Plan-2 gets its own weight and yield.
  const int slot = state_.CurrentPlan;
  if (slot < 0 || slot >= PlanRecord::kSlots) return 0.0f;
  return static_cast<float>(state_.plan.Weight[static_cast<size_t>(slot)]);
}

void clsPreDefObject::WritePlanCorner() {
  // The plan being built, never Plan-1 behind a Plan-2 build.
  const int slot = state_.CurrentPlan;
  if (slot < 0 || slot >= PlanRecord::kSlots) return;
  state_.plan.Corner[static_cast<size_t>(slot)] = cornerSize_;
}

// density_ must not be 0. Without a valid plan slot Weight is 0, and so is the volume.
float clsPreDefObject::Volume() const { return Weight() / density_; }

// --- Building ---

void clsPreDefObject::ClearTables() {
  // Cuts use different numbers of vertices and faces; without this, entries beyond a smaller cut's
  // last would still show the previous build.
  vertexX_.fill(0.0f);
  vertexY_.fill(0.0f);
  vertexZ_.fill(0);
  for (auto& corners : faceCorner_) corners.fill(0);
}

// height_, circular_ and girdlePoly_ are not reset here: they keep the last build's values until a
// builder sets them.
void clsPreDefObject::CreateShape() {
  cancelRequested_ = false;
  polygons_.clear();
  skeleton_.clear();
  ClearTables();
  switch (shapeType_) {
    case 1:
      brilv();
      break;
    case 2:
      marqv();
      break;
    case 3:
      pearv();
      break;
    case 4:
      ovalv();
      break;
    case 5:
      hearv();
      break;
    case 6:
      prinv();
      break;
    case 7:
      buckv();
      break;
    case 8:
      emrav();
      break;
    case 9:
      triav();
      break;
    case 10:
      radiv();
      break;
    case 11:
      trilv();
      break;
    case 12:
      p001v();
      break;
    case 21:
      // planv has an empty body, so this code ends with no facets at all.
      planv();
      break;
    default:  // 20 and every code without a builder of its own yet
      simpv();
      break;
  }
}

void clsPreDefObject::SetVertex(int n, double x, double y, double z) {
  // at() throws on a number past the capacity instead of writing beyond the table. Builders that
  // read Z back, as Buckvect does, go on from the rounded value.
  vertexX_.at(static_cast<size_t>(n)) = FiniteSingle(x);
  vertexY_.at(static_cast<size_t>(n)) = FiniteSingle(y);
  vertexZ_.at(static_cast<size_t>(n)) = RoundToInt16(z);
}

void clsPreDefObject::ChangeVertexSigns(int first, int last, bool addToSkeleton) {
  // Negating both X and Z is a half turn about the Y axis, not a mirroring, so the facets keep
  // their winding. A second pass over the same vertices would turn them back.
  for (int n = first; n <= last; ++n) {
    const auto i = static_cast<size_t>(n);
    vertexX_.at(i) = 0.0f - vertexX_.at(i);  // never -0
    vertexZ_.at(i) = RoundToInt16(-static_cast<double>(vertexZ_.at(i)));
    if (addToSkeleton) skeleton_.push_back(VertexPoint(n));
  }
}

PointRef clsPreDefObject::VertexPoint(int n) const {
  const auto i = static_cast<size_t>(n);
  return NewPoint(vertexX_.at(i), vertexY_.at(i), static_cast<float>(vertexZ_.at(i)));
}

std::shared_ptr<clsPolygon> clsPreDefObject::FlatOutline(std::span<const int> vertices) const {
  auto outline = std::make_shared<clsPolygon>();
  outline->POINTS().reserve(vertices.size());
  for (int n : vertices) {
    const auto i = static_cast<size_t>(n);
    outline->AddPoint(NewPoint(vertexX_.at(i), 0, vertexZ_.at(i)));
  }
  return outline;
}

std::shared_ptr<clsPolygon> clsPreDefObject::FlatOutline(int first, int last, int step) const {
  auto outline = std::make_shared<clsPolygon>();
  // step must be at least 1, as 0 would never end. A call with 15 and 18 gives the baguette's four
  // girdle corners.
  for (int n = first; n <= last; n += step) {
    const auto i = static_cast<size_t>(n);
    outline->AddPoint(NewPoint(vertexX_.at(i), 0, vertexZ_.at(i)));
  }
  return outline;
}

void clsPreDefObject::AddVertexRunPolygon(int first, int last) {
  clsPolygon polygon;
  // Counts downward: 57 and 50 would give eight corners, 57 first. With first below last an empty
  // polygon is still appended and takes up a facet number.
  for (int n = first; n >= last; --n) polygon.AddPoint(VertexPoint(n));
  polygons_.push_back(std::move(polygon));
}

// A triangle leaves c4 at 0, which is a real table entry and not a marker; AddFacetPolygon must
// then get mask 7 to keep vertex 0 out.
void clsPreDefObject::SetFace(int face, int c1, int c2, int c3, int c4) {
  const auto f = static_cast<size_t>(face);
  faceCorner_[0].at(f) = static_cast<int16_t>(c1);
  faceCorner_[1].at(f) = static_cast<int16_t>(c2);
  faceCorner_[2].at(f) = static_cast<int16_t>(c3);
  faceCorner_[3].at(f) = static_cast<int16_t>(c4);
}

void clsPreDefObject::SetFaces(int first, std::span<const std::array<int16_t, 4>> rows) {
  int face = first;
  for (const std::array<int16_t, 4>& c : rows) SetFace(face++, c[0], c[1], c[2], c[3]);
}

void clsPreDefObject::AddFacetPolygon(int face, int cornerMask) {
  clsPolygon polygon;
  polygon.POINTS().reserve(4);
  // Every facet gets its own copies of its corners.
  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 stands for corner 1: mask 7 takes corners 1 to 3, mask 15 all four.
    if ((cornerMask & (1 << corner)) == 0) continue;
    polygon.AddPoint(VertexPoint(faceCorner_[static_cast<size_t>(corner)].at(static_cast<size_t>(face))));
  }
  // The facet number used by TransformedPoint and IsPolygonVisible is the position in this list,
  // so it matches the face number only when faces are added in order from 1.
  polygons_.push_back(std::move(polygon));
}

// --- Questions ---

clsPoint clsPreDefObject::TransformPoint(const clsPoint& point, bool asViewed) const {
  const clsPoint placed = placement_.Transform(point);
  // The view transform comes second, because it works on points already placed in the rough.
  return asViewed ? ViewTransform()->Transform(placed) : placed;
}

std::optional<clsPoint> clsPreDefObject::TransformedPoint(int poly, int point, bool asViewed) const {
  if (poly < 1 || poly > static_cast<int>(polygons_.size())) return std::nullopt;
  const auto& corners = polygons_[static_cast<size_t>(poly - 1)].POINTS();
  if (point < 1 || point > static_cast<int>(corners.size())) return std::nullopt;
  return TransformPoint(*corners[static_cast<size_t>(point - 1)], asViewed);
}

clsPolygon clsPreDefObject::IntersectionPoly(int16_t y, bool transformed, bool ordered) const {
  clsPolygon result;
  const float plane = y;
  // One edge whose two ends are overwritten for every edge walked, so the
  // walk allocates nothing but the crossing points themselves.
  const PointRef from = NewPoint();
  // The edge must see each new pair of ends, so the loop writes through these two refs and never
  // points them at other objects.
  const PointRef to = NewPoint();
  const clsVector edge(from, to);
  for (const clsPolygon& facet : polygons_) {
    const auto& corners = facet.POINTS();
    const size_t n = corners.size();
    if (n == 0) continue;
    auto corner = [&](size_t i) { return transformed ? placement_.Transform(*corners[i]) : *corners[i]; };
    // Each corner is fetched once: an edge starts where the one before ended.
    const clsPoint first = corner(0);
    clsPoint start = first;
    bool crossedOnce = false;
    for (size_t i = 0; i < n; ++i) {
      // The last edge runs back to the first corner and closes the facet.
      const clsPoint end = i + 1 < n ? corner(i + 1) : first;
      *from = start;
      *to = end;
      if (PointRef hit = edge.YIntersection(plane)) {
        result.AddPoint(std::move(hit));
        // A convex facet crosses a plane at most twice, so the remaining edges need no test.
        if (crossedOnce) break;
        crossedOnce = true;
      }
      start = end;
    }
  }
  // An edge shared by two facets can give its crossing twice. Those duplicates are dropped only on
  // this path; an unordered result, or one of two points or fewer, keeps them.
  if (ordered && result.POINTS().size() > 2) OrderPolygonPoints(result);
  return result;
}

bool clsPreDefObject::IsPolygonVisible(int polyNo, int16_t& facing) {
  // An invalid number returns before facing is written, so the caller's value stays as it was.
  if (polyNo < 1 || polyNo > static_cast<int>(polygons_.size())) return false;
  const clsVector& normal = polygons_[static_cast<size_t>(polyNo - 1)].NormalVector();
  const clsPoint p1 = TransformPoint(*normal.Point1(), true);
  const clsPoint p2 = TransformPoint(*normal.Point2(), true);
  const float length = clsVector(NewPoint(p1.X, p1.Y, p1.z), NewPoint(p2.X, p2.Y, p2.z)).Length();
  // A normal of zero length gives facing 0 and avoids the division.
  facing = length == 0.0f ? int16_t{0}
                          : std::min<int16_t>(15, RoundToInt16(15.0 * static_cast<double>(p2.z) / length));
  return p2.z > p1.z;
}

}  // namespace dorva::fitting
