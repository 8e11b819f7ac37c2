/*
 * Draws a frame by passing pool vertices through the engine's shared arrays: object space to
 * WorldVertices, ViewVertices and ScreenVertices, then face numbers into DrawList and DepthKeys,
 * then polygons onto the picture. Each stage reads what earlier ones left, so the order in
 * RenderScene matters. Dirty flags on meshes and cameras decide when their matrices are rebuilt,
 * while vertices are transformed again in each frame. The draw list ends at its first 0, and the
 * lighting and drawing loops take their length from that.
 */
#include "viewer3d/engine/pipeline.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/picture_box.h"
#include "platform/runtime/palette.h"
#include "viewer3d/engine/lighting.h"

namespace dorva::viewer3d {
namespace {

// Pen modes of the picture (its DrawMode numbers).
constexpr int kPenNot = 6;
constexpr int kPenNotCopy = 4;
constexpr int kPenCopy = 13;
constexpr int kPenMerge = 15;
constexpr int kStyleSolid = 0;
constexpr int kStyleNone = 5;
constexpr int kFillSolid = 0;
constexpr int kFillNone = 1;
constexpr int kCutLineColour = 14;  // yellow

Camera& CameraAt(Engine& e, int camera) { return e.Cameras[static_cast<size_t>(camera)]; }
bool CameraNumberOk(int camera) { return camera >= 0 && camera <= kCameraTableLast; }

// The pool entries of a block that lie in the pool.
struct Span {
  // A block that lies wholly outside the pool gives end <= first, so loops over the span simply do
  // not run.
  int first = 0, end = 0;  // [first, end)
};
Span VertexSpan(const Mesh& m) {
  return {std::max<int>(m.VertexFirst, 0), std::min(m.VertexFirst + m.VertexCount, kVertexPoolLast + 1)};
}
Span FaceSpan(const Mesh& m) {
  return {std::max<int>(m.FaceFirst, 0), std::min(m.FaceFirst + m.FaceCount, kFacePoolLast + 1)};
}

bool CornerOk(int v) { return v >= 0 && v <= kVertexPoolLast; }
bool FiniteXY(const Vec3& v) { return std::isfinite(v.X) && std::isfinite(v.Y); }

template <typename F>
void ForEachMesh(Engine& e, F&& f) {
  // Mesh 0 is never visited; it serves as the parent of meshes whose Parent is 0 or outside the
  // table.
  for (int m = std::max(e.MeshFirst(), 1); m <= e.MeshLast(); ++m) f(e.MeshAt(m));
}

raster::IntPoint ToPixel(Vec3 v) {
  const IntPoint p = Vec3ToIntPoint(v);
  return {p.X, p.Y};
}

// The palette has 16 entries, so a colour number derived from a count is clamped: 20 objects start
// at colour 15, not past the end.
vb::Colour Palette(int index) { return vb::QBColor(std::clamp(index, 0, 15)); }

// An outline as one closed polygon through the buffered points, no fill.
void DrawOutline(raster::PictureBox& picture, std::span<const raster::IntPoint> points) {
  (void)picture.SetFillStyle(kFillNone);
  picture.Polygon(points);
}

void DrawRoughOutlines(Engine& e, raster::PictureBox& picture) {
  const SharedState& s = e.s;
  const auto& list = s.fitting.RoughOutlineList;
  const auto& starts = s.viewer3d.OutlineStarts;
  // The outline points are read from the vertex pool at fixed offsets: point i is vertex 2 *
  // PlanMeshVertices + 1000 + i, counted from 1. Whatever fills the pool must keep the same
  // layout.
  const int base = 2 * s.viewer3d.PlanMeshVertices + 1000;
  (void)picture.SetDrawMode(kPenNotCopy);
  (void)picture.SetDrawStyle(kStyleSolid);
  const int objects = list.ObjectCount;
  picture.SetForeColor(Palette(objects));
  int step = 0;
  const int last_object = std::min<int>(objects, static_cast<int>(list.ObjectEnd.size())) - 1;
  // Plane p owns the points starts[p] + 1 to starts[p + 1], and a negative entry ends the list.
  // With starts 0, 4, 9, -1 the planes are points 1 to 4 and 5 to 9.
  for (size_t p = 0; p + 1 < starts.size() && starts[p + 1] >= 0; ++p) {
    // A plane that starts at or past an object's end belongs to a later one.
    while (step < last_object && starts[p] >= list.ObjectEnd[static_cast<size_t>(step)]) {
      ++step;
      picture.SetForeColor(Palette(objects - step));
    }
    size_t n = 0;
    for (int64_t i = int64_t{starts[p]} + 1; i <= starts[p + 1] && n < e.OverlayPoints.size(); ++i) {
      const int64_t v = base + i;
      if (v < 1 || v > kVertexPoolLast) continue;
      e.OverlayPoints[n++] = ToPixel(e.ScreenVertices[static_cast<size_t>(v)]);
    }
    DrawOutline(picture, std::span<const raster::IntPoint>(e.OverlayPoints.data(), n));
  }
}

void DrawCutLine(Engine& e, raster::PictureBox& picture) {
  const auto& cut = e.s.fitting.CutLine;
  // The cut line's points start right after the two plan blocks. The rough outlines begin 1000
  // vertices later, so a cut line of more than 1000 points would read into them.
  const int base = 2 * e.s.viewer3d.PlanMeshVertices + 1;
  (void)picture.SetDrawStyle(kStyleSolid);
  picture.SetForeColor(Palette(kCutLineColour));
  const int count = std::clamp<int>(cut.Count, 0, static_cast<int>(e.OverlayPoints.size()));
  size_t n = 0;
  for (int i = 0; i < count; ++i) {
    const int v = base + i;
    if (v < 1 || v > kVertexPoolLast) continue;
    e.OverlayPoints[n++] = ToPixel(e.ScreenVertices[static_cast<size_t>(v)]);
  }
  DrawOutline(picture, std::span<const raster::IntPoint>(e.OverlayPoints.data(), n));
}

int DrawListLength(const Engine& e) {
  int k = 0;
  while (k < static_cast<int>(e.DrawList.size()) && e.DrawList[static_cast<size_t>(k)] != 0) ++k;
  return k;
}

// Three separate passes are needed because faces share corners: the sums must be cleared for the
// whole list before the first normal is added, and complete before the first corner is lit.
// FaceNormal is not normalised, so a large face pulls a shared normal more than a small one.
void LightVertices(Engine& e, int camera, int length) {
  auto corners = [&](int f) {
    const Face& face = e.scene.FacePool[static_cast<size_t>(f)];
    return std::array<int, 3>{face.A, face.B, face.C};
  };
  for (int k = 0; k < length; ++k)
    for (int v : corners(e.DrawList[static_cast<size_t>(k)])) e.VertexNormals[static_cast<size_t>(v)] = ZeroVec3();
  for (int k = 0; k < length; ++k) {
    const int f = e.DrawList[static_cast<size_t>(k)];
    const Vec3 n = FaceNormal(e, f);
    for (int v : corners(f)) {
      Vec3& sum = e.VertexNormals[static_cast<size_t>(v)];
      sum = AddVec3(sum, n);
    }
  }
  // Lit at the object-space corner; a shared corner keeps its last face's colour.
  for (int k = 0; k < length; ++k) {
    const int f = e.DrawList[static_cast<size_t>(k)];
    for (int v : corners(f)) {
      e.VertexColors[static_cast<size_t>(v)] =
          LightPoint(e, e.scene.VertexPool[static_cast<size_t>(v)], e.VertexNormals[static_cast<size_t>(v)], f, camera);
    }
  }
}

}  // namespace

// A camera number outside the table returns before BeginFrame, so the frame is neither opened nor
// finished and the previous arrays stay as they were.
void RenderScene(Engine& e, raster::PictureBox& picture, int camera) {
  if (!CameraNumberOk(camera)) return;
  e.BeginFrame();
  WorldTransform(e);
  ViewTransform(e, camera);
  ProjectVertices(e, picture, camera);
  CullAndSort(e, camera);
  DrawScene(e, picture, camera);
  e.FinishFrame();
}

void WorldTransform(Engine& e) {
  auto parent_of = [&](const Mesh& m) -> const Mesh& {
    const int p = m.Parent >= 0 && m.Parent <= kMeshTableLast ? m.Parent : 0;
    return e.MeshAt(p);
  };
  // Dirt is spread to children before the next pass clears the flags; in a single pass a parent
  // would already look clean when its child asked. Both passes run upward by number, so a parent
  // needs a lower number than its child for grandchildren to be marked, and for the child to use
  // the new parent matrix, in the same frame.
  ForEachMesh(e, [&](Mesh& m) {
    if (parent_of(m).Dirty) m.Dirty = true;
  });
  ForEachMesh(e, [&](Mesh& m) {
    if (m.Dirty) {
      m.Dirty = false;
      // With KeepWorldMatrices the new scale, turn and move are applied on top of the old world
      // matrix, so they add up over successive rebuilds; otherwise the matrix is built afresh.
      Matrix4 w = e.scene.KeepWorldMatrices ? m.WorldMatrix : IdentityMatrix();
      w = MultiplyMatrix(w, ScaleMatrix(m.Scale));
      w = MultiplyMatrix(w, RotationMatrix(kAxisY, m.AngleY));
      w = MultiplyMatrix(w, RotationMatrix(kAxisZ, m.AngleZ));
      w = MultiplyMatrix(w, RotationMatrix(kAxisX, m.AngleX));
      w = MultiplyMatrix(w, TranslationMatrix(m.Position));
      const Matrix4& parent = parent_of(m).WorldMatrix;
      // An all-zero parent matrix counts as no parent; multiplying by it would collapse the mesh
      // to nothing.
      if (parent != ZeroMatrix()) w = MultiplyMatrix(w, parent);
      m.WorldMatrix = w;
    }
    // Done for clean meshes too, so edited pool vertices show up without marking the mesh dirty.
    const Span span = VertexSpan(m);
    for (int k = span.first; k < span.end; ++k)
      e.WorldVertices[static_cast<size_t>(k)] = TransformPoint(e.scene.VertexPool[static_cast<size_t>(k)], m.WorldMatrix);
  });
}

void ViewTransform(Engine& e, int camera) {
  Camera& cam = CameraAt(e, camera);
  ForEachMesh(e, [&](Mesh& m) {
    // Only the first mesh visited can find the flag set; the rest reuse the matrix. The frame
    // matrix places the camera in the world, and its inverse brings world points into camera
    // space.
    if (cam.Dirty) {
      cam.Dirty = false;
      Matrix4 frame = IdentityMatrix();
      frame = MultiplyMatrix(frame, RotationMatrix(kAxisZ, cam.AngleZ));
      frame = MultiplyMatrix(frame, RotationMatrix(kAxisX, cam.AngleX));
      frame = MultiplyMatrix(frame, RotationMatrix(kAxisY, cam.AngleY));
      frame = MultiplyMatrix(frame, TranslationMatrix(cam.Position));
      cam.ViewMatrix = InverseMatrix(frame);
    }
    const Span span = VertexSpan(m);
    for (int k = span.first; k < span.end; ++k)
      e.ViewVertices[static_cast<size_t>(k)] = TransformPoint(e.WorldVertices[static_cast<size_t>(k)], cam.ViewMatrix);
  });
}

Matrix4 ProjectionMatrix(Engine& e, float eye, float n, float f, float sx, float sy, float cx, float cy,
                         bool orthographic, float os) {
  // Written as a negated test so that a NaN distance is refused as well. With the zero matrix
  // returned here, W comes out 0 and ProjectVertices leaves the old screen positions alone.
  if (!(n > 0 && f > n)) {
    e.EngineError(kBadCamera);
    return ZeroMatrix();
  }
  if (orthographic) {
    // W stays 1, so size does not change with distance, and depth runs evenly from 0 at the near
    // plane to 1 at the far plane.
    return MakeMatrix({os, 0, 0, 0}, {0, -os, 0, 0}, {0, 0, 1 / (f - n), 0}, {cx, cy, -n / (f - n), 1});
  }
  // ProjectVertices passes eye = TanHalfFov * Near, so t is TanHalfFov and W becomes t * z. With t
  // 0.5, scale 400 and centre x 400, the point x = 1, z = 4 gives (400 + 800) / 2 = 600. Y is
  // negated because the picture counts downward. Depth is f(z - n) / (z(f - n)), 0 at near and 1
  // at far but uneven: with near 1 and far 100, z = 2 already gives about 0.505.
  const float t = eye / n;
  return MakeMatrix({sx, 0, 0, 0}, {0, -sy, 0, 0}, {cx * t, cy * t, t * f / (f - n), t},
                    {0, 0, -t * n * f / (f - n), 0});
}

void ProjectVertices(Engine& e, const raster::PictureBox& picture, int camera) {
  const Camera& cam = CameraAt(e, camera);
  const auto& cal = e.s.shell.calibration;
  float cx = 0, cy = 0;
  if (e.s.shell.SideView == 1) {
    cx = static_cast<float>(cal.SideAxisX);
    cy = static_cast<float>(picture.PixelHeight()) / 2;
  } else {
    cx = static_cast<float>(cal.TopAxisX);
    cy = static_cast<float>(cal.TopAxisY);
  }
  // One scale serves both axes, so shapes keep their proportions. A point on the edge of the view
  // cone lands s pixels from the centre.
  const float s = std::max(cx, cy);
  const Matrix4 p =
      ProjectionMatrix(e, cam.TanHalfFov * cam.Near, cam.Near, cam.Far, s, s, cx, cy, cam.Orthographic, cam.OrthoScale);
  ForEachMesh(e, [&](Mesh& m) {
    if (!m.Visible) return;
    const Span span = VertexSpan(m);
    for (int k = span.first; k < span.end; ++k) {
      const Vec4 h = TransformPoint4(e.ViewVertices[static_cast<size_t>(k)], p);
      if (h.W != 0) e.ScreenVertices[static_cast<size_t>(k)] = {h.X / h.W, h.Y / h.W, h.Z / h.W};
    }
  });
}

void CullAndSort(Engine& e, int camera) {
  const Camera& cam = CameraAt(e, camera);
  const Vec3 d = SubVec3(cam.Position, DirectionFromAngles(MakeVec3(cam.AngleZ, cam.AngleX, cam.AngleY)));
  int k = 0;
  ForEachMesh(e, [&](Mesh& m) {
    if (!m.Visible) return;
    const Span span = FaceSpan(m);
    for (int i = span.first; i < span.end; ++i) {
      const Face& f = e.scene.FacePool[static_cast<size_t>(i)];
      if (!CornerOk(f.A) || !CornerOk(f.B) || !CornerOk(f.C)) continue;
      const Vec3* corner[3] = {&e.ScreenVertices[static_cast<size_t>(f.A)], &e.ScreenVertices[static_cast<size_t>(f.B)],
                               &e.ScreenVertices[static_cast<size_t>(f.C)]};
      bool in_depth = true;
      // There is no clipping: one corner on or beyond the near or far plane drops the whole face.
      // The finite check keeps NaN and infinite positions away from the sort and the polygon
      // calls.
      for (const Vec3* c : corner) in_depth = in_depth && c->Z > 0 && c->Z < 1 && FiniteXY(*c);
      if (!in_depth) continue;
      if (!cam.Orthographic) {
        bool outside = false;
        for (int v : {int{f.A}, int{f.B}, int{f.C}}) {
          const Vec3& w = e.ViewVertices[static_cast<size_t>(v)];
          // The half width of the view at this depth: with TanHalfFov 0.5 and z = 4 a corner must
          // lie within 2 units of the axis. The negated comparisons also reject NaN, and one
          // corner outside drops the face.
          const float limit = cam.TanHalfFov * w.Z;
          if (!(std::fabs(w.X) < limit) || !(std::fabs(w.Y) < limit)) outside = true;
        }
        if (outside) continue;
      }
      const Vec3 n = FaceNormal(e, i);
      // Kept when the normal points toward the camera. A face without area has a zero normal, for
      // which CosineVec3 gives 0, so only a double-sided camera keeps it.
      const bool keep = cam.DoubleSided || CosineVec3(SubVec3(cam.Position, FaceCentroid(e, i)), n) > 0 ||
                        (cam.Orthographic && CosineVec3(d, n) > 0);
      if (!keep) continue;
      // Negated so that the ascending sort puts the farthest face first: depth sums 2.7 and 1.5
      // become -2.7 and -1.5. Nearer faces are then painted over farther ones.
      e.DepthKeys[static_cast<size_t>(k)] = -(corner[0]->Z + corner[1]->Z + corner[2]->Z);
      e.DrawList[static_cast<size_t>(k)] = static_cast<int16_t>(i);
      ++k;
    }
  });
  // Clears the rest of a longer previous list. Stopping at the first 0 is enough as long as the
  // entries after a 0 are 0 too; 5 faces after a frame of 8 clear entries 5 to 7.
  for (size_t j = static_cast<size_t>(k); j < e.DrawList.size() && e.DrawList[j] != 0; ++j) e.DrawList[j] = 0;
  SortDepthKeys(e, e.DepthKeys, e.DrawList, 0, k - 1);
}

// Quicksort with a random pivot, which makes an already sorted list no worse than another. It is
// not stable: faces with equal keys may change order from frame to frame. An empty list arrives as
// last = -1 and returns at once.
void SortDepthKeys(Engine& e, std::vector<float>& keys, std::vector<int16_t>& items, int lo, int hi) {
  auto swap = [&](int a, int b) {
    std::swap(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
    std::swap(items[static_cast<size_t>(a)], items[static_cast<size_t>(b)]);
  };
  auto key = [&](int i) { return keys[static_cast<size_t>(i)]; };
  // The smaller part by recursion, the larger by looping: shallow recursion.
  while (lo < hi) {
    if (hi - lo == 1) {
      if (key(lo) > key(hi)) swap(lo, hi);
      return;
    }
    // The min keeps r inside the part even if the float product rounds up to the full count.
    const int r = lo + std::min(static_cast<int>(e.random.Next() * static_cast<float>(hi - lo + 1)), hi - lo);
    swap(r, hi);
    const float pivot = key(hi);
    int i = lo, j = hi;
    while (i < j) {
      while (i < j && key(i) <= pivot) ++i;
      while (j > i && key(j) >= pivot) --j;
      if (i < j) swap(i, j);
    }
    // The scans have met at the first place that belongs after the pivot, so this swap puts the
    // pivot in its final position. Keys -1.5, -2.7, -2.0 with pivot -2.0 become -2.7, -1.5, -2.0
    // in the loop and -2.7, -2.0, -1.5 here.
    swap(i, hi);
    if (i - lo < hi - i) {
      SortDepthKeys(e, keys, items, lo, i - 1);
      lo = i + 1;
    } else {
      SortDepthKeys(e, keys, items, i + 1, hi);
      hi = i - 1;
    }
  }
}

void DrawScene(Engine& e, raster::PictureBox& picture, int camera) {
  const Camera& cam = CameraAt(e, camera);
  if (e.MeshAt(4).Visible) DrawRoughOutlines(e, picture);
  if (e.MeshAt(3).Visible) DrawCutLine(e, picture);
  // Set after the overlays because both change the pen colour; mode 1 replaces it with white
  // below.
  picture.SetForeColor(static_cast<raster::Colour>(e.s.shell.PickedColour));
  const int length = DrawListLength(e);
  auto set_pen = [&](int mode, int style, int fill) {
    (void)picture.SetDrawMode(mode);
    (void)picture.SetDrawStyle(style);
    (void)picture.SetFillStyle(fill);
  };
  const int plan_mode = e.s.viewer3d.PlanDrawMode;
  switch (cam.RenderMode) {
    // Modes 0 and 4 fill nothing, so the FaceDrawColors entries handed on later may be left from
    // an earlier frame without showing.
    case 0: set_pen(plan_mode, kStyleSolid, kFillNone); break;
    case 1:
      set_pen(plan_mode, kStyleSolid, kFillSolid);
      picture.SetForeColor(0xFFFFFF);
      for (int k = 0; k < length; ++k) {
        const int f = e.DrawList[static_cast<size_t>(k)];
        e.FaceDrawColors[static_cast<size_t>(f)] = e.scene.FacePool[static_cast<size_t>(f)].Color;
      }
      break;
    case 2:
    case 3:
      // No outline is drawn, so lit faces meet without edge lines. Each face gets one colour,
      // computed at its centroid.
      set_pen(cam.RenderMode == 2 ? plan_mode : kPenMerge, kStyleNone, kFillSolid);
      for (int k = 0; k < length; ++k) {
        const int f = e.DrawList[static_cast<size_t>(k)];
        e.FaceDrawColors[static_cast<size_t>(f)] = LightPoint(e, FaceCentroid(e, f), FaceNormal(e, f), f, camera);
      }
      break;
    case 4: set_pen(kPenNot, kStyleSolid, kFillNone); break;
    case 5:
      (void)picture.SetDrawMode(kPenCopy);
      LightVertices(e, camera, length);
      break;
    default: return;  // no such mode: nothing to draw
  }
  for (int k = 0; k < length; ++k) {
    const int f = e.DrawList[static_cast<size_t>(k)];
    if (cam.RenderMode == 5) {
      const Face& face = e.scene.FacePool[static_cast<size_t>(f)];
      DrawGouraudTriangle(e, picture, f, e.VertexColors[static_cast<size_t>(face.A)],
                          e.VertexColors[static_cast<size_t>(face.B)], e.VertexColors[static_cast<size_t>(face.C)]);
    } else {
      DrawFlatTriangle(e, picture, f, e.FaceDrawColors[static_cast<size_t>(f)]);
    }
  }
}

void DrawFlatTriangle(Engine& e, raster::PictureBox& picture, int face, ColorRGB colour) {
  const Face& f = e.scene.FacePool[static_cast<size_t>(face)];
  const double scale = e.s.shell.ImageScale;
  auto corner = [&](int v) {
    const Vec3& p = e.ScreenVertices[static_cast<size_t>(v)];
    // Saturating rounding, so a far-off corner stays at the int32 limits instead of overflowing.
    return raster::IntPoint{RoundToInt32(p.X * scale), RoundToInt32(p.Y * scale)};
  };
  const raster::IntPoint points[3] = {corner(f.A), corner(f.B), corner(f.C)};
  picture.SetFillColor(static_cast<raster::Colour>(ColorToLong(colour)));
  picture.Polygon(points);
}

void DrawGouraudTriangle(Engine& e, raster::PictureBox& picture, int face, ColorRGB a, ColorRGB b, ColorRGB c) {
  const Face& f = e.scene.FacePool[static_cast<size_t>(face)];
  auto vertex = [&](int v, ColorRGB colour) {
    const IntPoint p = Vec3ToIntPoint(e.ScreenVertices[static_cast<size_t>(v)]);
    // The gradient call takes 16-bit channels, so 255 becomes 65280. Clamping comes first because
    // 300 * 256 = 76800 would wrap to 11264 and show dark.
    auto channel = [](int16_t x) { return static_cast<uint16_t>(std::clamp<int>(x, 0, 255) * 256); };
    return raster::TriVertex{p.X, p.Y, channel(colour.R), channel(colour.G), channel(colour.B), 0};
  };
  raster::GradientTriangle(picture.Drawing(), vertex(f.A, a), vertex(f.B, b), vertex(f.C, c));
}

Vec3 FaceCentroid(const Engine& e, int face) {
  const Face& f = e.scene.FacePool[static_cast<size_t>(face)];
  const Vec3& a = e.WorldVertices[static_cast<size_t>(f.A)];
  const Vec3& b = e.WorldVertices[static_cast<size_t>(f.B)];
  const Vec3& c = e.WorldVertices[static_cast<size_t>(f.C)];
  return ScaleVec3(AddVec3(AddVec3(a, b), c), 1.0f / 3.0f);
}

Vec3 FaceNormal(const Engine& e, int face) {
  const Face& f = e.scene.FacePool[static_cast<size_t>(face)];
  const Vec3& a = e.WorldVertices[static_cast<size_t>(f.A)];
  const Vec3& b = e.WorldVertices[static_cast<size_t>(f.B)];
  const Vec3& c = e.WorldVertices[static_cast<size_t>(f.C)];
  // The length is twice the face's area, and swapping two corners reverses the direction, so
  // corner order decides which side counts as the front.
  return CrossVec3(SubVec3(b, a), SubVec3(c, a));
}

void OrbitCameraSide(Engine& e, int camera, Vec3 centre, float distance, float turn, float tilt) {
  if (!CameraNumberOk(camera)) return;
  Camera& cam = CameraAt(e, camera);
  // The same tilt and turn go into the direction and the camera angles, so the centre stays on the
  // viewing axis. With both 0 the camera sits at centre - (0, 0, distance).
  const Vec3 angles = MakeVec3(0, tilt, -turn);
  cam.Position = SubVec3(centre, ScaleVec3(DirectionFromAngles(angles), distance));
  cam.AngleZ = 0;
  cam.AngleX = tilt;
  cam.AngleY = -turn;
  cam.Dirty = true;
}

void OrbitCameraTop(Engine& e, int camera, Vec3 centre, float distance, float angle) {
  if (!CameraNumberOk(camera)) return;
  Camera& cam = CameraAt(e, camera);
  cam.Position = SubVec3(centre, ScaleVec3(MakeVec3(0, 0, 1), distance));
  // The angle only spins the picture about the viewing axis, so it does not enter the position.
  cam.AngleZ = angle;
  cam.AngleX = 0;
  cam.AngleY = 0;
  // Without the mark ViewTransform would go on using the old view matrix.
  cam.Dirty = true;
}

Vec3 MeshWorldOrigin(const Engine& e, int mesh) {
  Vec3 p = ZeroVec3();
  for (int steps = 0; steps < kMeshTableLast && mesh >= 1 && mesh <= kMeshTableLast; ++steps) {
    const Mesh& m = e.MeshAt(mesh);
    Matrix4 w = IdentityMatrix();
    w = MultiplyMatrix(w, ScaleMatrix(m.Scale));
    w = MultiplyMatrix(w, RotationMatrix(kAxisZ, m.AngleZ));
    w = MultiplyMatrix(w, RotationMatrix(kAxisX, m.AngleX));
    w = MultiplyMatrix(w, RotationMatrix(kAxisY, m.AngleY));
    w = MultiplyMatrix(w, TranslationMatrix(m.Position));
    // The mesh's own scale and rotation leave the zero point where it is, so the first step yields
    // just its Position; from there each parent's full transform acts on it.
    p = TransformPoint(p, w);
    // Parent 0 is the top of the chain. The step limit in the loop ends a chain that runs in a
    // circle.
    if (m.Parent == 0) break;
    mesh = m.Parent;
  }
  return p;
}

}  // namespace dorva::viewer3d
