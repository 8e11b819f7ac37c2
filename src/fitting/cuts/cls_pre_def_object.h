#pragma once
// The parametric model of one polished cut: built from a cut code and its
// proportions at a nominal diameter of 100 model units (Y growing downward
// from the table to the culet, the upper girdle ring at Y = 0), placed in
// the rough's frame by whole-degree rotations, whole-unit shifts and an
// enlargement, and asked for placed corners, plane outlines, facing and
// size. The fitter changes only the placement, so nothing is rebuilt while
// it searches.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "fitting/geometry/cls_point.h"
#include "fitting/geometry/cls_polygon.h"
#include "fitting/geometry/cls_transformer.h"
#include "fitting/geometry/cls_vector.h"
#include "platform/runtime/result.h"

namespace dorva::fitting {

// Where reading a shape file stopped, for the window's message.
struct ShapeFileFault {
  int code = 0;                // 53 not found, 75 unreadable, 62 ended inside a record, 13 not a number, 6 out of range
  std::filesystem::path path;
  int line = 0;                // 1-based; 0 when the file could not be read at all
  int field = 0;               // 1-based within the line
  std::string reason;
  std::string Text() const;    // "<path>, line 2, field 4: ..."
};

class clsPreDefObject {
 public:
  // The marquise has the most vertices and facets of all cuts.
  static constexpr int kVertexCapacity = 151;
  static constexpr int kFacetCapacity = 158;

  explicit clsPreDefObject(SharedState& state);

  // Raised when the enlargement changes and after a shape file is loaded.
  std::function<void()> SizeChange;

  // --- Placement (never rebuilds the model) ---
  float Enlargement() const { return enlargement_; }
  void SetEnlargement(float value);
  // Wrapped once into -180..180; RotationX goes into the placement negated.
  int16_t RotationX() const { return rotationX_; }
  int16_t RotationY() const { return rotationY_; }
  int16_t RotationZ() const { return rotationZ_; }
  void SetRotationX(int16_t degrees);
  void SetRotationY(int16_t degrees);
  void SetRotationZ(int16_t degrees);
  int16_t ShiftX() const { return shiftX_; }
  int16_t ShiftY() const { return shiftY_; }
  int16_t ShiftZ() const { return shiftZ_; }
  void SetShiftX(int16_t value);
  void SetShiftY(int16_t value);
  void SetShiftZ(int16_t value);
  const clsTransformer& Placement() const { return placement_; }

  // The viewing transform, shared with the fitting window.
  const std::shared_ptr<clsTransformer>& ViewTransform() const;
  void SetViewTransform(std::shared_ptr<clsTransformer> transform) { viewTransform_ = std::move(transform); }

  // --- Cut code and proportions ---
  int16_t ShapeType() const { return shapeType_; }
  void SetShapeType(int16_t code) { shapeType_ = code; }
  float Girdle() const { return girdle_; }
  void SetGirdle(float percent);
  float GirdleThickness() const { return girdleThickness_; }
  float CrownHeight() const { return crownHeight_; }
  void SetCrownHeight(float percent);
  float CrownThickness() const { return crownThickness_; }
  float TopAngle() const { return topAngle_; }
  void SetTopAngle(float degrees) { topAngle_ = degrees; }
  float BottomAngle() const { return bottomAngle_; }
  void SetBottomAngle(float value) { bottomAngle_ = value; }
  // Set ShapeType first: the round keeps MaxRadius at BaseRadius.
  float AspectRatio() const { return aspectRatio_; }
  void SetAspectRatio(float ratio);
  float MaxRadius() const { return maxRadius_; }
  void SetMaxRadius(float radius) { maxRadius_ = radius; }
  float BaseRadius() const { return baseRadius_; }
  // Unset until first assigned; reads 0 while unset.
  float Corner() const { return corner_.value_or(0.0f); }
  bool CornerIsSet() const { return corner_.has_value(); }
  void SetCorner(float percent);
  float CornerSize() const { return cornerSize_; }
  float TaperAngle() const { return taperAngle_; }
  void SetTaperAngle(float value) { taperAngle_ = value; }
  // Carried through the shape file unchanged.
  float S4Value() const { return s4Value_; }
  void SetS4Value(float value) { s4Value_ = value; }

  // mm per rough-model unit; Density divides Volume.
  float calibration() const { return calibration_; }
  void Setcalibration(float mmPerUnit) { calibration_ = mmPerUnit; }
  float Density() const { return density_; }
  void SetDensity(float value) { density_ = value; }

  // Stored and returned; nothing reads them.
  const std::optional<clsVector>& CentreAxis() const { return centreAxis_; }
  void SetCentreAxis(std::optional<clsVector> axis) { centreAxis_ = std::move(axis); }
  int16_t ViewRotX() const { return viewRotX_; }
  int16_t ViewRotY() const { return viewRotY_; }
  int16_t ViewRotZ() const { return viewRotZ_; }
  void SetViewRotX(int16_t v) { viewRotX_ = v; }
  void SetViewRotY(int16_t v) { viewRotY_ = v; }
  void SetViewRotZ(int16_t v) { viewRotZ_ = v; }

  // --- The built model (model coordinates) ---
  std::vector<clsPolygon>& Polygons() { return polygons_; }
  const std::vector<clsPolygon>& Polygons() const { return polygons_; }
  void SetPolygons(std::vector<clsPolygon> polygons) { polygons_ = std::move(polygons); }
  const std::vector<PointRef>& SkeletonPoints() const { return skeleton_; }
  // nullptr before the first build that makes one.
  const std::shared_ptr<clsPolygon>& GirdlePoly() const { return girdlePoly_; }
  bool Circular() const { return circular_; }
  float Height() const { return height_; }
  void SetHeight(float value) { height_ = value; }

  // The stone's diameter in mm.
  float Diameter() const;
  // The current plan's weight in carats: the model keeps none of its own.
  float Weight() const;
  float Volume() const;

  // --- Building ---
  void CreateShape();
  // A build runs to its end regardless; kept for the window's sequence.
  void CancelCreate() { cancelRequested_ = true; }
  bool CancelRequested() const { return cancelRequested_; }

  // Builders that no cut code selects or that do nothing (code 21).
  void planv() {}
  void rectvect();
  void rectv();
  void octv();
  // Cut code 12, "p001".
  void p001vect();
  void p001v();
  // Cut codes 2 to 6: marquise, pear, oval, heart, princess.
  void marqvect();
  void marqv();
  void pearvect();
  void pearv();
  void ovalvect();
  void ovalv();
  void hearvect();
  void hearv();
  void prinvect();
  void prinv();
  // Cut codes 7 to 11: baguette, emerald, triangle, radiant, trilliant.
  void Buckvect();
  void buckv();
  void emravect();
  void emrav();
  void triavect();
  void triav();
  void radivect();
  void radiv();
  void trilvect();
  void trilv();

  // Vertex and face tables of the last build, 1-based (index 0 exists).
  float VertexX(int n) const { return vertexX_.at(n); }
  float VertexY(int n) const { return vertexY_.at(n); }
  int16_t VertexZ(int n) const { return vertexZ_.at(n); }
  // corner 1..4
  int16_t FaceCorner(int corner, int face) const { return faceCorner_.at(corner - 1).at(face); }

  // --- Questions of the fitter and the drawing ---
  // The placed point; with asViewed also through the view transform.
  clsPoint TransformPoint(const clsPoint& point, bool asViewed) const;
  // Corner `point` of facet `poly` (both 1-based) placed; none out of range.
  std::optional<clsPoint> TransformedPoint(int poly, int point, bool asViewed) const;
  // The outline in which the solid cuts the horizontal plane at height y,
  // at most two points per facet; ordered by angle when asked and > 2.
  clsPolygon IntersectionPoly(int16_t y, bool transformed, bool ordered) const;
  // True when the placed, viewed facet normal points toward +z.
  bool IsPolygonVisible(int polyNo, int16_t& facing);

  // --- Shape file (".shp") ---
  // Writes "<path>.tmp", flushes it and renames it over path; on failure the
  // old file stays.
  Status SaveToFile(const std::filesystem::path& path) const;
  // On success rebuilds and raises SizeChange. On failure the values read so
  // far stay, nothing is rebuilt and nothing is raised.
  Status LoadFromFile(const std::filesystem::path& path, ShapeFileFault* fault = nullptr);

 private:
  void brilv();
  void simpv();

  // Stores vertex n; Z is rounded half-even into 16 bits.
  void SetVertex(int n, double x, double y, double z);
  // Negates X and Z of vertices first..last in order, appending each to
  // SkeletonPoints when asked.
  void ChangeVertexSigns(int first, int last, bool addToSkeleton);
  void SetFace(int face, int c1, int c2, int c3, int c4 = 0);
  // Faces first, first + 1, ... from a table of four corners each.
  void SetFaces(int first, std::span<const std::array<int16_t, 4>> rows);
  void AddFacetPolygon(int face, int cornerMask);
  PointRef VertexPoint(int n) const;
  // A polygon of new points (X, 0, Z) of the given vertices, in order.
  std::shared_ptr<clsPolygon> FlatOutline(std::span<const int> vertices) const;
  std::shared_ptr<clsPolygon> FlatOutline(int first, int last, int step = 1) const;
  // A polygon straight from the vertices first down to last.
  void AddVertexRunPolygon(int first, int last);
  void ClearTables();
  // The radiant and the trilliant hand their corner cut to the plan.
  void WritePlanCorner();

  SharedState& state_;

  std::vector<clsPolygon> polygons_;
  float height_ = 0;
  int16_t rotationX_ = 0, rotationZ_ = 0, rotationY_ = 0;
  float enlargement_ = 1.0f;
  int16_t shiftX_ = 0, shiftY_ = 0, shiftZ_ = 0;
  std::optional<clsVector> centreAxis_;
  int16_t viewRotX_ = 0, viewRotY_ = 0, viewRotZ_ = 0;
  int16_t shapeType_ = 0;
  float girdle_ = 0, girdleThickness_ = 0;
  float topAngle_ = 0, bottomAngle_ = 0;
  float baseRadius_ = 50.0f;
  float maxRadius_ = 50.0f;
  float aspectRatio_ = 1.0f;
  float crownHeight_ = 0, crownThickness_ = 0;
  std::optional<float> corner_;
  float cornerSize_ = 0;
  float taperAngle_ = 0;
  clsTransformer placement_;
  float s4Value_ = 0;
  bool cancelRequested_ = false;

  std::array<float, kVertexCapacity + 1> vertexX_{};
  std::array<float, kVertexCapacity + 1> vertexY_{};
  std::array<int16_t, kVertexCapacity + 1> vertexZ_{};
  std::array<std::array<int16_t, kFacetCapacity + 1>, 4> faceCorner_{};

  mutable std::shared_ptr<clsTransformer> viewTransform_;
  std::vector<PointRef> skeleton_;
  std::shared_ptr<clsPolygon> girdlePoly_;
  bool circular_ = false;
  float calibration_ = 1.0f;
  float density_ = 1.0f;
};

}  // namespace dorva::fitting
