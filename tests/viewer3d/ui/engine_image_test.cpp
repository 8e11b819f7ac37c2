// Reference images: a small closed mesh of distinct face colours (scaled,
// turned, under a parent) drawn by the engine over a patterned background
// and checked pixel by pixel against this test's own projection, culling,
// pixel-centre fill and lighting, all in double. Fills must match exactly
// beyond 1 pixel of an edge (lit colours within 1, Gouraud within 2), wires
// lie within 1 pixel of the edges. A failed case leaves the engine's
// picture, the reference and the mismatches in build/screenshots.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/qt_test_app.h"
#include "support/screenshot.h"
#include "viewer3d/engine/mesh_geometry.h"
#include "viewer3d/engine_fixture.h"

namespace dorva::viewer3d::test {
namespace {

constexpr int kW = 320, kH = 240;

// ---- the test's own geometry, in double ----
struct P3 {
  double x = 0, y = 0, z = 0;
};
P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator*(P3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3 Cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Len(P3 a) { return std::sqrt(Dot(a, a)); }
double Cos(P3 a, P3 b) {
  const double l = Len(a) * Len(b);
  return l == 0 ? 0 : Dot(a, b) / l;
}
// Turns as row vectors: about X (Y toward Z), Y (Z toward X), Z (X toward Y).
P3 RotX(P3 p, double a) { return {p.x, p.y * std::cos(a) - p.z * std::sin(a), p.y * std::sin(a) + p.z * std::cos(a)}; }
P3 RotY(P3 p, double a) { return {p.x * std::cos(a) + p.z * std::sin(a), p.y, -p.x * std::sin(a) + p.z * std::cos(a)}; }
P3 RotZ(P3 p, double a) { return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z}; }

struct Pose {
  P3 scale{1, 1, 1};
  double az = 0, ax = 0, ay = 0;
  P3 position;
  // Scale, then Y, Z, X, then the move.
  P3 Apply(P3 p) const {
    p = {p.x * scale.x, p.y * scale.y, p.z * scale.z};
    return RotX(RotZ(RotY(p, ay), az), ax) + position;
  }
};

// ---- the scene ----
// An octahedron with eight face colours; its corners in object space.
const P3 kCorners[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
// Outward winding: (B - A) x (C - A) points away from the centre.
const std::array<int, 3> kFaces[8] = {{0, 4, 2}, {2, 4, 1}, {1, 4, 3}, {3, 4, 0},
                                      {0, 2, 5}, {2, 1, 5}, {1, 3, 5}, {3, 0, 5}};
const ColorRGB kColours[8] = {{230, 40, 40},  {40, 200, 60},  {50, 70, 220},  {240, 220, 30},
                              {200, 60, 200}, {30, 210, 210}, {250, 140, 20}, {120, 90, 60}};
// Single bits: any two together differ from every one alone.
const ColorRGB kBitColours[8] = {{1, 0, 0}, {8, 0, 0}, {64, 0, 0}, {0, 2, 0}, {0, 16, 0}, {0, 128, 0}, {0, 0, 4},
                                 {0, 0, 32}};
const raster::Colour kBitMask = 0x248049;

const Pose kChild{{60, 45, 50}, 0.3, 0.5, 0.7, {8, -4, 6}};
const Pose kParent{{1, 1, 1}, 0.2, -0.1, 0.25, {-6, 5, 4}};

// The background the engine draws over.
raster::Colour Background(int x, int y, bool clear_bits) {
  const auto r = static_cast<raster::Colour>((x * 7 + y * 3) & 0xFF);
  const auto g = static_cast<raster::Colour>(((x / 8 + y / 8) % 2) ? 0xC0 : 0x30);
  const auto b = static_cast<raster::Colour>((x ^ y) & 0xFF);
  const raster::Colour c = r | (g << 8) | (b << 16);
  return clear_bits ? c & ~kBitMask : c;
}

struct Case {
  const char* name;
  bool perspective;
  int mode;
  int pen;            // PlanDrawMode
  bool bit_colours;   // single-bit colours, reflectivity 0: the tiling check
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct Reference {
  std::vector<P3> screen;  // per corner
  std::vector<P3> world;
  std::vector<bool> front;
};

// What the engine is asked to draw: turn 30, tilt 15 degrees.
constexpr double kTurn = 30 * kPi / 180, kTilt = 15 * kPi / 180;
constexpr double kDistance = 320;

P3 Eye() {
  // (0, 0, 1) turned by tilt about X and by -turn about Y, then backwards.
  const P3 dir = RotY(RotX({0, 0, 1}, kTilt), -kTurn);
  return dir * -kDistance;
}

Reference Project(bool perspective, const Camera& cam) {
  Reference ref;
  const P3 eye = Eye();
  const double cx = kW / 2.0, cy = kH / 2.0, s = std::max(cx, cy);
  for (const P3& c : kCorners) {
    const P3 w = kParent.Apply(kChild.Apply(c));
    ref.world.push_back(w);
    // Camera space: undo the move, then the turns Y, X, Z backwards.
    const P3 v = RotZ(RotX(RotY(w - eye, kTurn), -kTilt), 0);
    const double n = cam.Near, f = cam.Far;
    if (perspective) {
      const double t = cam.TanHalfFov;
      ref.screen.push_back({cx + s * v.x / (t * v.z), cy - s * v.y / (t * v.z), f * (v.z - n) / (v.z * (f - n))});
    } else {
      ref.screen.push_back({cx + v.x, cy - v.y, (v.z - n) / (f - n)});
    }
  }
  const P3 d = eye - RotY(RotX({0, 0, 1}, kTilt), -kTurn);
  for (const auto& face : kFaces) {
    const P3 a = ref.world[static_cast<size_t>(face[0])], b = ref.world[static_cast<size_t>(face[1])],
             c = ref.world[static_cast<size_t>(face[2])];
    const P3 normal = Cross(b - a, c - a);
    const P3 centroid = (a + b + c) * (1.0 / 3);
    ref.front.push_back(Cos(eye - centroid, normal) > 0 || (!perspective && Cos(d, normal) > 0));
  }
  return ref;
}

double SegmentDistance(double px, double py, const P3& a, const P3& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 == 0 ? 0 : ((px - a.x) * dx + (py - a.y) * dy) / len2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Pixel-centre rule on the corners rounded to whole pixels.
bool Covers(const P3& a, const P3& b, const P3& c, int x, int y) {
  const double ax = std::nearbyint(a.x), ay = std::nearbyint(a.y), bx = std::nearbyint(b.x), by = std::nearbyint(b.y),
               cx = std::nearbyint(c.x), cy = std::nearbyint(c.y);
  const double px = x + 0.5, py = y + 0.5;
  const double e0 = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  const double e1 = (cx - bx) * (py - by) - (cy - by) * (px - bx);
  const double e2 = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
  return (e0 > 0 && e1 > 0 && e2 > 0) || (e0 < 0 && e1 < 0 && e2 < 0);
}

raster::Colour Rgb(double r, double g, double b) {
  auto ch = [](double v) { return static_cast<raster::Colour>(std::clamp(std::nearbyint(v), 0.0, 255.0)); };
  return ch(r) | (ch(g) << 8) | (ch(b) << 16);
}
int Channel(raster::Colour c, int k) { return static_cast<int>((c >> (8 * k)) & 0xFF); }

raster::Colour ApplyPen(int mode, raster::Colour dst, raster::Colour src) {
  return raster::ApplyRop2(static_cast<raster::Rop2>(mode), dst, src);
}

// True when some colour within tol per channel of want, put through the
// pen mode over bg, gives got.
bool Matches(int pen, raster::Colour bg, raster::Colour want, raster::Colour got, int tol) {
  for (int k = 0; k < 3; ++k) {
    bool ok = false;
    for (int d = -tol; d <= tol && !ok; ++d) {
      const int c = std::clamp(Channel(want, k) + d, 0, 255);
      ok = Channel(ApplyPen(pen, bg, static_cast<raster::Colour>(c) << (8 * k)), k) == Channel(got, k);
    }
    if (!ok) return false;
  }
  return true;
}

struct Scene : SceneRig {
  explicit Scene(const Case& c) : SceneRig(kW, kH) {
    s.viewer3d.PlanDrawMode = static_cast<int16_t>(c.pen);
    s.shell.PickedColour = 0x00FF00;
    parent = e.CreateMesh(0, 0);
    child = e.CreateMesh(6, 8);
    const Mesh& m = e.MeshAt(child);
    for (int i = 0; i < 6; ++i)
      e.Vertex(m.VertexFirst + i) = {static_cast<float>(kCorners[i].x), static_cast<float>(kCorners[i].y),
                                     static_cast<float>(kCorners[i].z)};
    for (int f = 0; f < 8; ++f) {
      const auto& t = kFaces[f];
      // Mode 5 is lit by the light alone (reflectivity 1): a corner's colour
      // then does not depend on which of its faces was drawn last.
      const float refl = c.bit_colours ? 0.0f : (c.mode == 5 ? 1.0f : 0.5f);
      e.FaceAt(m.FaceFirst + f) =
          Face{static_cast<int16_t>(m.VertexFirst + t[0]), static_cast<int16_t>(m.VertexFirst + t[1]),
               static_cast<int16_t>(m.VertexFirst + t[2]), c.bit_colours ? kBitColours[f] : kColours[f], refl};
    }
    SetPose(e.MeshAt(child), kChild);
    SetPose(e.MeshAt(parent), kParent);
    e.MeshAt(child).Parent = static_cast<int16_t>(parent);
    cam().Orthographic = !c.perspective;
    cam().RenderMode = static_cast<int16_t>(c.mode);
    Orbit(static_cast<float>(kTurn), static_cast<float>(kTilt), static_cast<float>(kDistance));
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) picture.Drawing().SetPixel(x, y, Background(x, y, c.bit_colours));
  }
  static void SetPose(Mesh& m, const Pose& p) {
    m.Scale = {static_cast<float>(p.scale.x), static_cast<float>(p.scale.y), static_cast<float>(p.scale.z)};
    m.AngleZ = static_cast<float>(p.az);
    m.AngleX = static_cast<float>(p.ax);
    m.AngleY = static_cast<float>(p.ay);
    m.Position = {static_cast<float>(p.position.x), static_cast<float>(p.position.y),
                  static_cast<float>(p.position.z)};
  }
  int parent = 0, child = 0;
};

// Colour of a lit flat face: white light at the eye, diffuse only.
raster::Colour FlatLit(const Reference& ref, int f, const ColorRGB& colour, double refl) {
  const auto& t = kFaces[f];
  const P3 a = ref.world[static_cast<size_t>(t[0])], b = ref.world[static_cast<size_t>(t[1])],
           c = ref.world[static_cast<size_t>(t[2])];
  const P3 centroid = (a + b + c) * (1.0 / 3);
  const double d = std::max(0.0, Cos(Eye() - centroid, Cross(b - a, c - a)));
  const double lit = 255 * d;
  return Rgb(colour.R + refl * (lit - colour.R), colour.G + refl * (lit - colour.G), colour.B + refl * (lit - colour.B));
}

struct Outcome {
  int checked = 0;
  std::vector<std::pair<int, int>> bad;
  QImage reference{kW, kH, QImage::Format_RGB32};
};

QRgb ToQ(raster::Colour c) { return qRgb(Channel(c, 0), Channel(c, 1), Channel(c, 2)); }

void Check(Outcome& out, int x, int y, bool ok, raster::Colour shown) {
  ++out.checked;
  out.reference.setPixel(x, y, ToQ(shown));
  if (!ok) out.bad.push_back({x, y});
}

void SaveDiff(const std::string& name, const raster::Image& engine, const Outcome& out) {
  QImage img(3 * kW, kH, QImage::Format_RGB32);
  img.fill(Qt::black);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      img.setPixel(x, y, ToQ(static_cast<raster::Colour>(engine.GetPixel(x, y))));
      img.setPixel(kW + x, y, out.reference.pixel(x, y));
    }
  for (const auto& [x, y] : out.bad) img.setPixel(2 * kW + x, y, qRgb(255, 0, 0));
  std::filesystem::create_directories(dorva::test::ScreenshotDir());
  img.save(QString::fromStdString((dorva::test::ScreenshotDir() / ("engine-diff-" + name + ".png")).string()));
}

class viewer3d_EngineImage : public ::testing::TestWithParam<Case> {};

TEST_P(viewer3d_EngineImage, MatchesTheReference) {
  const Case& c = GetParam();
  Scene scene(c);
  const Reference ref = Project(c.perspective, scene.cam());
  scene.Render();
  ASSERT_TRUE(scene.TakeMessages().empty());
  const raster::Image& img = scene.picture.Drawing();
  Outcome out;
  out.reference.fill(qRgb(128, 128, 128));

  // Edges of the drawn faces, and which are on the outline of the drawing.
  struct Edge {
    P3 a, b;
    bool outline;
  };
  std::vector<Edge> edges;
  for (int f = 0; f < 8; ++f) {
    if (!ref.front[static_cast<size_t>(f)]) continue;
    for (int k = 0; k < 3; ++k) {
      const int u = kFaces[f][static_cast<size_t>(k)], v = kFaces[f][static_cast<size_t>((k + 1) % 3)];
      bool shared_front = false;
      for (int g = 0; g < 8; ++g) {
        if (g == f || !ref.front[static_cast<size_t>(g)]) continue;
        for (int j = 0; j < 3; ++j)
          if (kFaces[g][static_cast<size_t>(j)] == v && kFaces[g][static_cast<size_t>((j + 1) % 3)] == u)
            shared_front = true;
      }
      edges.push_back({ref.screen[static_cast<size_t>(u)], ref.screen[static_cast<size_t>(v)], !shared_front});
    }
  }
  ASSERT_GE(edges.size(), 9u);  // at least three faces show

  // Gouraud corners: the normals of the drawn faces summed at each corner,
  // lit at the corner's object-space position.
  std::array<double, 6> corner_grey{};
  if (c.mode == 5) {
    std::array<P3, 6> sums{};
    for (int f = 0; f < 8; ++f) {
      if (!ref.front[static_cast<size_t>(f)]) continue;
      const auto& t = kFaces[f];
      const P3 n = Cross(ref.world[static_cast<size_t>(t[1])] - ref.world[static_cast<size_t>(t[0])],
                         ref.world[static_cast<size_t>(t[2])] - ref.world[static_cast<size_t>(t[0])]);
      for (int v : t) sums[static_cast<size_t>(v)] = sums[static_cast<size_t>(v)] + n;
    }
    for (size_t v = 0; v < 6; ++v) corner_grey[v] = 255 * std::max(0.0, Cos(Eye() - kCorners[v], sums[v]));
  }

  const bool wire = c.mode == 0 || c.mode == 4;
  const bool pens = wire || c.mode == 1;
  const raster::Colour pen_colour = c.mode == 1 ? 0xFFFFFF : 0x00FF00;
  const int pen = c.mode == 3 ? 15 : c.mode == 4 ? 6 : c.mode == 5 ? 13 : c.pen;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // Fills take a pixel by its centre, lines by its whole-number corner.
      const double px = x + 0.5, py = y + 0.5;
      double near_edge = 1e9, near_outline = 1e9;
      for (const Edge& e : edges) {
        double d = SegmentDistance(px, py, e.a, e.b);
        if (pens) d = std::min(d, SegmentDistance(x, y, e.a, e.b));
        near_edge = std::min(near_edge, d);
        if (e.outline) near_outline = std::min(near_outline, d);
      }
      const raster::Colour bg = Background(x, y, c.bit_colours);
      const auto got = static_cast<raster::Colour>(img.GetPixel(x, y));
      if (c.bit_colours && near_edge <= 1.0 && near_outline > 1.0) {
        // On an edge between two drawn faces: exactly one face's bit.
        const raster::Colour added = pen == 7 ? got ^ bg : got & ~bg;
        bool one = false;
        for (int f = 0; f < 8; ++f)
          if (ref.front[static_cast<size_t>(f)] &&
              added == Rgb(kBitColours[f].R, kBitColours[f].G, kBitColours[f].B))
            one = true;
        Check(out, x, y, one && (got & ~kBitMask) == (pen == 7 ? bg : bg & ~kBitMask), 0xFFFFFF);
        continue;
      }
      if (near_edge <= 1.0) continue;
      int face = -1;
      for (int f = 0; f < 8 && face < 0; ++f) {
        if (!ref.front[static_cast<size_t>(f)]) continue;
        const auto& t = kFaces[f];
        if (Covers(ref.screen[static_cast<size_t>(t[0])], ref.screen[static_cast<size_t>(t[1])],
                   ref.screen[static_cast<size_t>(t[2])], x, y))
          face = f;
      }
      if (face < 0 || wire) {
        Check(out, x, y, got == bg, bg);  // untouched
        continue;
      }
      if (c.bit_colours) {
        // Exactly one face's bit over the background: no gap, nothing twice.
        const raster::Colour want = ApplyPen(pen, bg, Rgb(kBitColours[face].R, kBitColours[face].G, kBitColours[face].B));
        Check(out, x, y, got == want, want);
        continue;
      }
      if (c.mode == 1) {
        const ColorRGB& col = kColours[face];
        const raster::Colour want = ApplyPen(pen, bg, Rgb(col.R, col.G, col.B));
        Check(out, x, y, got == want, want);
      } else if (c.mode == 2 || c.mode == 3) {
        const raster::Colour lit = FlatLit(ref, face, kColours[face], 0.5);
        Check(out, x, y, Matches(pen, bg, lit, got, 1), ApplyPen(pen, bg, lit));
      } else if (c.mode == 5) {
        const auto& t = kFaces[face];
        P3 v[3];
        for (int k = 0; k < 3; ++k) {
          const P3& sp = ref.screen[static_cast<size_t>(t[static_cast<size_t>(k)])];
          v[k] = {std::nearbyint(sp.x), std::nearbyint(sp.y), 0};
        }
        const double area = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x);
        double w0 = ((v[1].x - x) * (v[2].y - y) - (v[1].y - y) * (v[2].x - x)) / area;
        double w1 = ((v[2].x - x) * (v[0].y - y) - (v[2].y - y) * (v[0].x - x)) / area;
        double w2 = 1 - w0 - w1;
        w0 = std::clamp(w0, 0.0, 1.0), w1 = std::clamp(w1, 0.0, 1.0), w2 = std::clamp(w2, 0.0, 1.0);
        const double sum = w0 + w1 + w2;
        const double grey = (w0 * corner_grey[static_cast<size_t>(t[0])] + w1 * corner_grey[static_cast<size_t>(t[1])] +
                             w2 * corner_grey[static_cast<size_t>(t[2])]) /
                            sum;
        const raster::Colour want = Rgb(grey, grey, grey);
        Check(out, x, y, Matches(13, bg, want, got, 2), want);
      }
    }
  }

  // Wires: along every edge drawn in copy mode, and along the outline in
  // the modes where a shared edge drawn twice cancels itself.
  // (Flat faces under an exclusive-or pen change their own edges: not checked.)
  const bool draws_edges = c.mode == 0 || c.mode == 4 || (c.mode == 1 && c.pen == 13);
  if (draws_edges) {
    const bool cancels = pen == 6 || pen == 7 || pen == 10;
    for (const Edge& e : edges) {
      if (cancels && !e.outline) continue;
      const double len = std::hypot(e.b.x - e.a.x, e.b.y - e.a.y);
      for (double d = 2; d < len - 2; d += 1) {
        const double t = d / len;
        const int x = static_cast<int>(std::floor(e.a.x + t * (e.b.x - e.a.x)));
        const int y = static_cast<int>(std::floor(e.a.y + t * (e.b.y - e.a.y)));
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
          for (int dx = -1; dx <= 1 && !found; ++dx) {
            const int qx = x + dx, qy = y + dy;
            const auto got = static_cast<raster::Colour>(img.GetPixel(qx, qy));
            const raster::Colour bg = Background(qx, qy, c.bit_colours);
            found = got == ApplyPen(pen, bg, pen_colour) && got != bg;
          }
        Check(out, x, y, found, pen_colour);
      }
    }
  }
  EXPECT_GT(out.checked, kW * kH / 2);
  EXPECT_TRUE(out.bad.empty()) << out.bad.size() << " pixels differ, first at (" << out.bad.front().first << ", "
                               << out.bad.front().second << ")";
  if (!out.bad.empty()) SaveDiff(c.name, img, out);
}

const Case kCases[] = {
    {"OrthoWire", false, 0, 13, false},          {"OrthoFlat", false, 1, 13, false},
    {"OrthoLit", false, 2, 13, false},           {"OrthoMerge", false, 3, 13, false},
    {"OrthoInvert", false, 4, 13, false},        {"OrthoGouraud", false, 5, 13, false},
    {"OrthoWireNotXor", false, 0, 10, false},    {"OrthoWireXor", false, 0, 7, false},
    {"OrthoFlatNotXor", false, 1, 10, false},    {"OrthoFlatXor", false, 1, 7, false},
    {"OrthoLitNotXor", false, 2, 10, false},     {"OrthoLitXor", false, 2, 7, false},
    {"PerspWire", true, 0, 13, false},           {"PerspFlat", true, 1, 13, false},
    {"PerspLit", true, 2, 13, false},            {"PerspMerge", true, 3, 13, false},
    {"PerspInvert", true, 4, 13, false},         {"PerspGouraud", true, 5, 13, false},
    {"OrthoTilesUnderXor", false, 2, 7, true},   {"OrthoTilesUnderOr", false, 3, 13, true},
    {"PerspTilesUnderXor", true, 2, 7, true},    {"PerspTilesUnderOr", true, 3, 13, true},
};
INSTANTIATE_TEST_SUITE_P(Modes, viewer3d_EngineImage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// (Gouraud corners are lit at their object-space places, which the move
// changes: that mode is left out.)
TEST(viewer3d_EngineImages, MovingAnUnturnedMeshsOriginChangesNoPixel) {
  for (int mode : {0, 1, 2, 3, 4}) {
    Scene scene(Case{"origin", false, mode, 13, false});
    const int m = scene.AddMesh({{-100, -20, 0}, {-60, -20, 0}, {-80, 20, 10}, {-80, 0, -30}},
                                {{0, 2, 1}, {0, 3, 2}, {1, 2, 3}, {0, 1, 3}});
    scene.mesh(m).Position = {2, 3, 0};
    scene.Render();
    const raster::Image before = scene.picture.Drawing();
    MoveMeshOrigin(scene.e, m, {12, 3, 0});
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) scene.picture.Drawing().SetPixel(x, y, Background(x, y, false));
    scene.Render();
    EXPECT_TRUE(scene.picture.Drawing() == before) << mode;
  }
}

// ---- the six modes side by side, for looking at ----

// A round stone: table, crown and pavilion of 16 sides.
int AddStone(EngineRig& r) {
  constexpr int kSides = 16;
  std::vector<Vec3> pts;
  for (int i = 0; i < kSides; ++i) {
    const double a = 2 * kPi * (i + 0.5) / kSides;
    pts.push_back({static_cast<float>(45 * std::cos(a)), 22, static_cast<float>(45 * std::sin(a))});  // table
  }
  for (int i = 0; i < kSides; ++i) {
    const double a = 2 * kPi * i / kSides;
    pts.push_back({static_cast<float>(80 * std::cos(a)), 0, static_cast<float>(80 * std::sin(a))});  // girdle
  }
  pts.push_back({0, -70, 0});  // culet
  pts.push_back({0, 22, 0});   // table centre
  std::vector<std::array<int, 3>> tris;
  for (int i = 0; i < kSides; ++i) {
    const int j = (i + 1) % kSides;
    tris.push_back({33, j, i});                       // table
    tris.push_back({i, j, kSides + j});               // crown
    tris.push_back({i, kSides + j, kSides + i});      // crown
    tris.push_back({kSides + i, kSides + j, 32});     // pavilion
  }
  const int m = r.e.CreateMesh(static_cast<int>(pts.size()), static_cast<int>(tris.size()));
  const Mesh& mesh = r.e.MeshAt(m);
  for (size_t i = 0; i < pts.size(); ++i) r.e.Vertex(mesh.VertexFirst + static_cast<int>(i)) = pts[i];
  for (size_t i = 0; i < tris.size(); ++i) {
    auto t = tris[i];
    // Front sides out: the stone holds its centre.
    const P3 a{pts[static_cast<size_t>(t[0])].X, pts[static_cast<size_t>(t[0])].Y, pts[static_cast<size_t>(t[0])].Z};
    const P3 b{pts[static_cast<size_t>(t[1])].X, pts[static_cast<size_t>(t[1])].Y, pts[static_cast<size_t>(t[1])].Z};
    const P3 c{pts[static_cast<size_t>(t[2])].X, pts[static_cast<size_t>(t[2])].Y, pts[static_cast<size_t>(t[2])].Z};
    if (Dot(Cross(b - a, c - a), a + b + c) < 0) std::swap(t[1], t[2]);
    r.e.FaceAt(mesh.FaceFirst + static_cast<int>(i)) =
        Face{static_cast<int16_t>(mesh.VertexFirst + t[0]), static_cast<int16_t>(mesh.VertexFirst + t[1]),
             static_cast<int16_t>(mesh.VertexFirst + t[2]), {}, 0.5f};
  }
  GradientFaceColors(r.e, m, 2, {255, 60, 60}, {60, 60, 255}, 0.5f);
  return m;
}

TEST(viewer3d_EngineImages, SixModesScreenshot) {
  dorva::test::QtTestApp();
  const char* names[6] = {"0 wire-frame", "1 flat colours", "2 lit", "3 lit OR", "4 invert", "5 Gouraud"};
  QImage sheet(3 * kW, 2 * kH, QImage::Format_RGB32);
  for (int mode = 0; mode < 6; ++mode) {
    SceneRig r(kW, kH);
    r.s.viewer3d.PlanDrawMode = 13;
    r.s.shell.PickedColour = 0x00FFFF;
    const int m = AddStone(r);
    r.mesh(m).AngleX = 0.35f;
    r.picture.Drawing().Fill(0xFF00FF);  // the main picture's magenta
    r.cam().RenderMode = static_cast<int16_t>(mode);
    r.Orbit(0.4f, 0.25f, 320);
    r.Render();
    EXPECT_TRUE(r.TakeMessages().empty());
    QPainter p(&sheet);
    QImage tile(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) tile.setPixel(x, y, ToQ(static_cast<raster::Colour>(r.Pixel(x, y))));
    p.drawImage((mode % 3) * kW, (mode / 3) * kH, tile);
    p.setPen(Qt::white);
    p.drawText((mode % 3) * kW + 6, (mode / 3) * kH + 16, names[mode]);
  }
  std::filesystem::create_directories(dorva::test::ScreenshotDir());
  EXPECT_TRUE(sheet.save(QString::fromStdString((dorva::test::ScreenshotDir() / "engine-modes.png").string())));
}

}  // namespace
}  // namespace dorva::viewer3d::test
