// The simulated camera against geometry worked out here: silhouette area
// per pixel row of boxes, prisms and pyramids at several angles, the top
// view outline, the laser band, the noise seed, the shipped stones and the
// bench file.
#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <unistd.h>

#include "platform/bench/virtual_bench.h"
#include "platform/operator/scripted_operator.h"

namespace dorva::bench {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

struct Pt {
  double x, y;
};
using Poly = std::vector<Pt>;

// Area of the polygon between the rows y0 and y1 (clip, then shoelace).
double BandArea(const Poly& poly, double y0, double y1) {
  // Cuts the polygon at a horizontal line, edge by edge. Rows grow downwards, so keepBelow keeps
  // the larger y values.
  auto clip = [](const Poly& in, double y, bool keepBelow) {
    Poly out;
    for (size_t i = 0; i < in.size(); ++i) {
      Pt a = in[i], b = in[(i + 1) % in.size()];
      bool ina = keepBelow ? a.y >= y : a.y <= y, inb = keepBelow ? b.y >= y : b.y <= y;
      if (ina) out.push_back(a);
      // An edge adds a crossing point only if its ends lie on different sides, so b.y - a.y can't
      // be zero here. The edge from (0, 0) to (4, 2) cut at y = 1 adds (2, 1).
      if (ina != inb) out.push_back({a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), y});
    }
    return out;
  };
  Poly p = clip(clip(poly, y0, true), y1, false);
  double area = 0;
  // A band that misses the polygon leaves no points, so the loop doesn't run and the area is 0.
  // The abs below makes the direction of the outline irrelevant.
  for (size_t i = 0; i < p.size(); ++i) {
    const Pt &a = p[i], &b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return std::abs(area) / 2;
}

// Side and top view get different scales and axes, so code that mixes up the two views can't pass
// by luck.
BenchGeometry Geometry() {
  BenchGeometry g;
  g.width = 200;
  g.height = 160;
  g.pixels_per_mm = 20;
  g.axis_x = 97.3;  // not on a pixel edge
  g.base_row = 140;
  g.top_pixels_per_mm = 16;
  g.top_axis_x = 101.6;
  g.top_axis_y = 78.2;
  return g;
}

// A prism (n-gon of radius r, or a w x d box when n == 4 and box) or a pyramid
// (apex over the centre), centred at (ox, oy).
struct Solid {
  std::vector<Pt> base;  // outline in the plane, counter-clockwise
  double height;
  bool pyramid;
};

Solid BoxSolid(double w, double d, double h, double ox, double oy) {
  return {{{ox - w / 2, oy - d / 2}, {ox + w / 2, oy - d / 2}, {ox + w / 2, oy + d / 2}, {ox - w / 2, oy + d / 2}},
          h,
          false};
}

Solid NGon(int n, double r, double h, double ox, double oy, bool pyramid) {
  Solid s{{}, h, pyramid};
  // Corner i lies at i / n of a full turn from the x axis, which gives the counter-clockwise order
  // that ToModel's windings rely on.
  for (int i = 0; i < n; ++i) s.base.push_back({ox + r * std::cos(2 * std::numbers::pi * i / n), oy + r * std::sin(2 * std::numbers::pi * i / n)});
  return s;
}

// Vertices 0 to n - 1 are the base; after them comes the single apex n, or the top ring n to 2n -
// 1 in the same order. Without faces the model is bare points, which for these convex solids still
// fix the same silhouette.
StoneModel ToModel(const Solid& s, bool faces = true) {
  StoneModel m;
  const int n = static_cast<int>(s.base.size());
  for (const Pt& p : s.base) m.vertices.push_back({p.x, p.y, 0});
  if (s.pyramid) {
    double cx = 0, cy = 0;
    for (const Pt& p : s.base) cx += p.x / n, cy += p.y / n;
    m.vertices.push_back({cx, cy, s.height});
  } else {
    for (const Pt& p : s.base) m.vertices.push_back({p.x, p.y, s.height});
  }
  if (!faces) return m;
  for (int i = 1; i + 1 < n; ++i) m.triangles.push_back({0, i + 1, i});  // bottom, facing down
  // One wall per base edge: a single triangle to the apex, or a quad split in two. The order of
  // the corners makes the walls face outwards.
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    if (s.pyramid) {
      m.triangles.push_back({i, j, n});
    } else {
      m.triangles.push_back({i, j, n + j});
      m.triangles.push_back({i, n + j, n + i});
    }
  }
  // The top fan runs the opposite way round to the bottom one, so that it faces up.
  if (!s.pyramid)
    for (int i = 1; i + 1 < n; ++i) m.triangles.push_back({n, n + i, n + i + 1});
  m.closed = true;
  return m;
}

// Positive angles turn from x towards y: (1, 0) turned by 90 degrees becomes (0, 1).
Pt Turn(Pt p, double deg) {
  double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The calibration names a column or row by its pixel's centre: column c,
// row r is the point (c + 0.5, r + 0.5) of the raster, whose pixel (c, r)
// covers [c, c + 1) x [r, r + 1).
constexpr double kCentre = 0.5;

// The side silhouette: the turned outline's x extent over the height, or a
// triangle up to the apex.
Poly SideOutline(const Solid& s, double deg, const BenchGeometry& g) {
  double lo = 1e9, hi = -1e9, cx = 0;
  for (const Pt& p : s.base) {
    Pt t = Turn(p, deg);
    lo = std::min(lo, t.x);
    hi = std::max(hi, t.x);
  }
  // Turning the corners and then averaging gives the turned centre, which is the column of the
  // apex.
  for (const Pt& p : s.base) cx += Turn(p, deg).x / s.base.size();
  const double axis = g.axis_x + kCentre, base = g.base_row + kCentre;
  double xl = axis + g.pixels_per_mm * lo, xr = axis + g.pixels_per_mm * hi;
  // Rows grow downwards, so height is subtracted: a 2.2 mm box at 20 pixels per mm on base 140.5
  // ends at row 96.5.
  double top = base - g.pixels_per_mm * s.height;
  if (s.pyramid) return {{xl, base}, {xr, base}, {axis + g.pixels_per_mm * cx, top}};
  return {{xl, base}, {xr, base}, {xr, top}, {xl, top}};
}

// The base outline is enough for pyramids too, since their apex lies over the inside of the base.
// Unlike height in the side view, the model's y is added to the row.
Poly TopOutline(const Solid& s, double deg, const BenchGeometry& g) {
  Poly out;
  for (const Pt& p : s.base) {
    Pt t = Turn(p, deg);
    out.push_back({g.top_axis_x + kCentre + g.top_pixels_per_mm * t.x,
                   g.top_axis_y + kCentre + g.top_pixels_per_mm * t.y});
  }
  return out;
}

// Adds up the covered part of each pixel in one row of a row-major array. The sum is an area in
// pixels, directly comparable with BandArea over a band one row high.
double RowSum(const std::vector<float>& cov, int width, int row) {
  double sum = 0;
  for (int x = 0; x < width; ++x) sum += cov[static_cast<size_t>(row) * width + x];
  return sum;
}

TEST(VirtualCameraTest, SilhouetteRowsMatchTheProjection) {
  struct Case {
    const char* name;
    Solid solid;
  };
  const Case cases[] = {
      {"box", BoxSolid(3.1, 1.3, 2.2, 0.37, -0.21)},
      {"cylinder", NGon(64, 1.6, 1.9, -0.3, 0.45, false)},
      {"cone", NGon(64, 1.7, 2.6, 0.2, 0.1, true)},
  };
  const BenchGeometry g = Geometry();
  for (const Case& c : cases) {
    // The same outline is expected from the triangles and from the bare points.
    for (bool faces : {true, false}) {
      VirtualCamera cam(ToModel(c.solid, faces), g, 0, 1);
      for (double deg : {0.0, 30.0, 90.0}) {
        SCOPED_TRACE(testing::Message() << c.name << " faces " << faces << " at " << deg);
        for (bool top : {false, true}) {
          auto cov = cam.Coverage({deg, top});
          Poly outline = top ? TopOutline(c.solid, deg, g) : SideOutline(c.solid, deg, g);
          // Only the largest row error of a view is checked, so a wrong silhouette gives one
          // failure instead of one for each of the 160 rows.
          double worst = 0;
          for (int r = 0; r < g.height; ++r)
            worst = std::max(worst, std::abs(RowSum(cov, g.width, r) - BandArea(outline, r, r + 1)));
          EXPECT_LT(worst, 0.1) << (top ? "top" : "side");
        }
      }
    }
  }
}

TEST(VirtualCameraTest, ConcaveStoneShowsItsTrueOutline) {
  // An L-shaped block: its top view is the L, not the L's hull.
  Solid l{{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 1.5, false};
  StoneModel m;
  for (const Pt& p : l.base) m.vertices.push_back({p.x, p.y, 0});
  for (const Pt& p : l.base) m.vertices.push_back({p.x, p.y, l.height});
  // Vertices 0 to 5 are the bottom and 6 to 11 the top. The caps are split by hand so that no
  // triangle covers the notch at vertex 3, and the bottom ones are wound to face down.
  const int tri[][3] = {{0, 2, 1}, {0, 3, 2}, {0, 5, 3}, {3, 5, 4}, {6, 7, 8}, {6, 8, 9}, {6, 9, 11}, {9, 10, 11}};
  for (auto& t : tri) m.triangles.push_back({t[0], t[1], t[2]});
  for (int i = 0; i < 6; ++i) {
    int j = (i + 1) % 6;
    m.triangles.push_back({i, j, 6 + j});
    m.triangles.push_back({i, 6 + j, 6 + i});
  }
  const BenchGeometry g = Geometry();
  VirtualCamera cam(m, g, 0, 1);
  auto cov = cam.Coverage({20, true});
  double total = 0;
  for (float v : cov) total += v;
  // The L covers 3 + 2 = 5 square mm, or 1280 pixels at 16 per mm, and turning it doesn't change
  // that. Its hull would cover 7 square mm, or 1792 pixels, far outside the tolerance.
  EXPECT_NEAR(total, 5.0 * g.top_pixels_per_mm * g.top_pixels_per_mm, 0.5);
}

TEST(VirtualCameraTest, BrutingClipsToTheRemainingRadius) {
  const BenchGeometry g = Geometry();
  VirtualCamera cam(ToModel(BoxSolid(4, 1, 2, 0, 0)), g, 0, 1);
  CameraView v;
  v.clip_radius = 1.25;
  auto cov = cam.Coverage(v);
  // The box is 4 mm wide, so a radius of 1.25 cuts both ends and leaves 2.5 mm, or 50 pixels. Row
  // 130 lies well inside the box, which spans rows 100.5 to 140.5.
  EXPECT_NEAR(RowSum(cov, g.width, 130), 2.5 * g.pixels_per_mm, 1e-3);
}

TEST(VirtualCameraTest, LaserBandSitsAtRadiusTimesSinThirty) {
  struct Case {
    Solid solid;
    double deg;
  };
  // For the first case the sheet leaves the outline 2.0 from the axis, so the band is expected at
  // 97.3 + 20 * 2.0 * 0.5 = 117.3. The other two are off centre, so there the distance depends on
  // the turn.
  const Case cases[] = {{NGon(96, 2.0, 2.0, 0, 0, false), 0},
                        {BoxSolid(3, 2, 2.0, 0.3, -0.2), 25},
                        {NGon(96, 1.5, 2.0, 0.4, 0.2, false), 140}};
  const BenchGeometry g = Geometry();
  for (const Case& c : cases) {
    for (bool faces : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.deg << " faces " << faces);
      VirtualCamera cam(ToModel(c.solid, faces), g, 0, 7);
      // Where the sheet (30 degrees off the line of sight, towards the
      // camera) leaves the turned outline.
      const double wx = std::sin(30 * kDeg), wy = -std::cos(30 * kDeg);
      // The line crosses the outline in front of the axis and behind it, where t is negative; the
      // largest t is the crossing on the camera's side.
      double best = -1e9;
      for (size_t i = 0; i < c.solid.base.size(); ++i) {
        Pt a = Turn(c.solid.base[i], c.deg), b = Turn(c.solid.base[(i + 1) % c.solid.base.size()], c.deg);
        // Solve a + u (b - a) = t w.
        double det = (b.x - a.x) * (-wy) - (b.y - a.y) * (-wx);
        if (std::abs(det) < 1e-12) continue;
        double u = ((-a.x) * (-wy) - (-a.y) * (-wx)) / det;
        double t = ((b.x - a.x) * (-a.y) - (b.y - a.y) * (-a.x)) / det;
        // Only u from 0 to 1 lies on the edge itself; other values hit its extension.
        if (u >= 0 && u <= 1) best = std::max(best, t);
      }
      CameraView v{c.deg, false, true};
      auto centres = cam.LaserBandCentres(v);
      // The factor 0.5 is sin 30. kCentre isn't added, because the band centres are given as
      // column numbers, not as raster points.
      const double want = g.axis_x + g.pixels_per_mm * best * 0.5;
      // All three solids are 2 mm high and reach from row 100.5 to 140.5, so these rows keep clear
      // of both ends. Row 20 is above the stone and has no band, which is reported as NaN.
      for (int r = 105; r < 138; ++r) EXPECT_NEAR(centres[r], want, 1e-6) << r;
      EXPECT_TRUE(std::isnan(centres[20]));
      raster::Image frame = cam.Render(v);
      int brightest = 0;
      for (int x = 0; x < g.width; ++x)
        if ((frame.GetPixel(x, 120) & 0xFF) > (frame.GetPixel(brightest, 120) & 0xFF)) brightest = x;
      EXPECT_NEAR(brightest, want, 1.0);  // a column number names its pixel's centre
      // Away from the band a laser frame is dark, unlike the bright ground of an ordinary one.
      EXPECT_LE(frame.GetPixel(5, 120) & 0xFF, 20);
    }
  }
}

TEST(VirtualCameraTest, LevelsNoiseAndSeed) {
  const BenchGeometry g = Geometry();
  const StoneModel box = ToModel(BoxSolid(3, 1, 2, 0, 0));
  // a and b share a seed, c differs only in its seed, and flat has no noise, so its levels can be
  // compared exactly.
  VirtualCamera a(box, g, 2.0, 42), b(box, g, 2.0, 42), c(box, g, 2.0, 43), flat(box, g, 0, 1);
  raster::Image fa = a.Render({}), fb = b.Render({}), fc = c.Render({});
  EXPECT_EQ(fa, fb);
  EXPECT_NE(fa, fc);
  EXPECT_NE(a.Render({}), fa);  // the next frame has its own noise
  // A turn of views repeats though another view ran live for a while
  // before it, as the live picture does before a capture.
  VirtualCamera d(box, g, 2.0, 42), e(box, g, 2.0, 42);
  CameraView live;
  live.brightness = 140;
  // d has now rendered five frames more than e, so the comparison below would fail if the noise
  // followed a plain count of frames.
  for (int i = 0; i < 5; ++i) (void)d.Render(live);
  for (double angle : {0.0, 4.5, 9.0}) {
    CameraView v;
    v.angle = angle;
    EXPECT_EQ(d.Render(v), e.Render(v)) << angle;
  }
  // Noise about 2 levels on the ground.
  double sum = 0, sq = 0;
  // The stone starts at row 100.5, so the top 20 rows hold 4000 samples of pure ground. Sigma is
  // the root of the mean square less the squared mean.
  int n = 0;
  for (int x = 0; x < g.width; ++x)
    for (int y = 0; y < 20; ++y) {
      double v = fa.GetPixel(x, y) & 0xFF;
      sum += v;
      sq += v * v;
      ++n;
    }
  double mean = sum / n, sigma = std::sqrt(sq / n - mean * mean);
  EXPECT_NEAR(mean, kGroundLevel, 0.3);
  EXPECT_NEAR(sigma, 2.0, 0.3);
  // Grey, 24-bit; card levels act linearly around 128.
  struct Level {
    int brightness, contrast;
    int ground, stone;
  };
  // Brightness 148 adds 20 to both levels. Contrast 64 halves the distance from 128: ground 230
  // becomes 128 + 51 = 179, and stone 25 becomes 76.5, rounded to 77.
  for (Level l : {Level{128, 128, 230, 25}, Level{148, 128, 250, 45}, Level{128, 64, 179, 77}}) {
    CameraView v;
    v.brightness = l.brightness;
    v.contrast = l.contrast;
    raster::Image f = flat.Render(v);
    // Multiplying by 0x010101 puts the same level into all three colour channels.
    EXPECT_EQ(f.GetPixel(3, 3), l.ground * 0x010101);
    EXPECT_EQ(f.GetPixel(static_cast<int>(g.axis_x), 130), l.stone * 0x010101);
  }
}

std::filesystem::path Stones() { return std::filesystem::path(DORVA_SOURCE_DIR) / "stones"; }

TEST(VirtualCameraTest, ShippedBrilliantMatchesItsHeader) {
  auto stone = ReadObjFile(Stones() / "round-brilliant.obj");
  ASSERT_TRUE(stone) << stone.error().message;
  EXPECT_TRUE(stone->closed);
  std::vector<Vec3> table, ringTop, ringBottom;
  Vec3 culet{0, 0, -1};
  double zTop = 0;
  // The greatest z has to be known before the sorting loop, which recognises the culet by it. In
  // this file z is 0 at the table and grows towards the culet.
  for (const Vec3& v : stone->vertices) zTop = std::max(zTop, v.z);
  for (const Vec3& v : stone->vertices) {
    // A radius above 3 picks out the girdle, whose radius is 3.25. The first such vertex sets the
    // height of ringTop and other heights go to ringBottom, so the file has to list the upper ring
    // first.
    double r = std::hypot(v.x, v.y);
    if (v.z == 0) table.push_back(v);
    else if (v.z == zTop) culet = v;
    else if (r > 3) (ringTop.empty() || std::abs(v.z - ringTop[0].z) < 1e-9 ? ringTop : ringBottom).push_back(v);
  }
  // These have to be ASSERTs, because the code below reads element 0 of each list.
  ASSERT_EQ(table.size(), 8u);
  ASSERT_EQ(ringTop.size(), 128u);
  ASSERT_EQ(ringBottom.size(), 128u);
  EXPECT_NEAR(std::hypot(culet.x, culet.y), 0, 1e-9);
  const double R = std::hypot(ringTop[0].x, ringTop[0].y), D = 2 * R;
  EXPECT_NEAR(D, 6.50, 1e-5);
  const double rt = std::hypot(table[0].x, table[0].y);
  EXPECT_NEAR(2 * rt / D * 100, 57, 1e-3);
  for (const Vec3& t : table) {  // corners on the mains
    double az = std::atan2(t.y, t.x) / kDeg;
    // remainder measures to the nearest multiple of 45, so 89.99995 gives -0.00005, where fmod
    // would give 44.99995.
    EXPECT_NEAR(std::remainder(az, 45.0), 0, 1e-4);
  }
  // Crown height, girdle thickness and pavilion depth, as differences in z. The crown rises over R
  // - rt = 3.25 - 1.8525 = 1.3975 mm, which at 34.5 degrees makes hc about 0.96.
  const double hc = ringTop[0].z, g = ringBottom[0].z - hc, hp = culet.z - ringBottom[0].z;
  EXPECT_NEAR(std::atan(hc / (R - rt)) / kDeg, 34.5, 1e-3);
  EXPECT_NEAR(std::atan(hp / R) / kDeg, 40.75, 1e-3);
  EXPECT_NEAR(g / D * 100, 3, 1e-3);
}

TEST(VirtualCameraTest, ShippedRoughIsAnIrregularClosedStone) {
  auto stone = ReadObjFile(Stones() / "rough-octahedron.obj");
  ASSERT_TRUE(stone) << stone.error().message;
  EXPECT_TRUE(stone->closed);
  StoneModel placed = PlaceOnPlate(*stone, {});
  // The largest distance between any two vertices, which doesn't depend on how the stone lies on
  // the plate.
  double span = 0;
  for (const Vec3& a : placed.vertices)
    for (const Vec3& b : placed.vertices) span = std::max(span, std::hypot(a.x - b.x, a.y - b.y, a.z - b.z));
  EXPECT_GT(span, 6.0);
  EXPECT_LT(span, 8.5);
  // Irregular: its outline changes as it turns.
  VirtualCamera cam(placed, BenchGeometry{}, 0, 1);
  // Sums the coverage of the whole frame, so the result is the silhouette's area in pixels.
  auto width = [&](double deg) {
    double w = 0;
    for (float v : cam.Coverage({deg})) w += v;
    return w;
  };
  EXPECT_GT(std::abs(width(0) - width(45)), 100.0);
}

TEST(VirtualCameraTest, BenchFileTable) {
  struct Case {
    const char* text;
    const char* problem;  // nullptr: none
    double offset_x;
    int turn_sense;
  };
  const Case cases[] = {
      {"stone=stones/x.obj\noffset_x=0.5\n# note\nturn_sense=-1\n", nullptr, 0.5, -1},
      {"offset_x=0.5\n\nturn_sense=2\n", "\"bench.txt\", line 3: bad value for turn_sense", 0.5, 1},
      {"offset_x=abc\n", "\"bench.txt\", line 1: bad value for offset_x", 0, 1},
      {"colour=red\noffset_x=1\n", "\"bench.txt\", line 1: unknown setting \"colour\"", 1, 1},
      {"offset_x 1\n", "\"bench.txt\", line 1: no '=' in the line", 0, 1},
      // A frame or turn no camera or motor has is refused, not grown into.
      {"width=999999999\n", "\"bench.txt\", line 1: width=999999999 is outside 1..2048; the bench's own value is used",
       0, 1},
      {"offset_x=1\nheight=30000\n", "\"bench.txt\", line 2: height=30000 is outside 1..2048; the bench's own value is used",
       1, 1},
      {"steps_per_eighth_turn=400000000\n",
       "\"bench.txt\", line 1: steps_per_eighth_turn=400000000 is outside 1..100000; the bench's own value is used", 0, 1},
      {"steps_per_eighth_turn=0\n",
       "\"bench.txt\", line 1: steps_per_eighth_turn=0 is outside 1..100000; the bench's own value is used", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ParsedBenchConfig p = ParseBenchConfig(c.text, "bench.txt");
    // The fields are optional, so each is tested before it is read. A refused value has to leave
    // its field unset or within the limits.
    EXPECT_FALSE(p.config.width && *p.config.width > kMaxFrameSide);
    EXPECT_FALSE(p.config.steps_per_eighth_turn && *p.config.steps_per_eighth_turn < 1);
    EXPECT_EQ(p.problem.has_value(), c.problem != nullptr);
    if (c.problem) {
      EXPECT_EQ(*p.problem, c.problem);
    }
    EXPECT_EQ(p.config.offset_x, c.offset_x);
    EXPECT_EQ(p.config.turn_sense, c.turn_sense);
  }
  // The file first, then the calibration, then the constants; no steps: 1600.
  BenchConfig file;
  file.pixels_per_mm = 40;
  CalibrationSeed cal{320, 240, 30, 0, 150, 0, 0, 200, -5};
  // The file's 40 is used for the scale, width and axis_x come from the calibration, and
  // top_axis_x falls through to the constant.
  BenchGeometry g = ResolveGeometry(file, cal);
  EXPECT_EQ(g.pixels_per_mm, 40);
  EXPECT_EQ(g.width, 320);
  EXPECT_EQ(g.axis_x, 150);
  EXPECT_EQ(g.top_axis_x, kTopAxisX);
  EXPECT_EQ(g.steps_per_turn, 1600);
  // Eight eighths make a turn: 205 * 8 = 1640.
  cal.StepsPerEighthTurn = 205;
  EXPECT_EQ(ResolveGeometry({}, cal).steps_per_turn, 1640);
  // A calibration past every camera and motor falls back as well.
  cal.StepsPerEighthTurn = 400000000;
  cal.CaptureWidth = 999999999;
  EXPECT_EQ(ResolveGeometry({}, cal).steps_per_turn, 1600);
  EXPECT_EQ(ResolveGeometry({}, cal).width, kCaptureWidth);
}

TEST(VirtualCameraTest, BadStoneFileGivesOneMessageAndAnEmptyPlate) {
  // The process id keeps test runs going on at the same time out of each other's folder. It is
  // emptied first, because a failed ASSERT returns before the clean-up at the end.
  auto dir = std::filesystem::temp_directory_path() / ("dorva-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // LoadBenchSetup reads it.
  std::ofstream(dir / "bench.txt") << "stone=bad.obj\n";
  std::ofstream(dir / "bad.obj") << "v 0 0 0\nv 1 0 0\nv 0 x 1\n";
  ScriptedOperator op;
  BenchSetup setup = LoadBenchSetup(dir, Stones().parent_path(), {}, op);
  // Checked with ASSERT because the next line reads the first message.
  ASSERT_EQ(op.texts().size(), 1u);
  EXPECT_EQ(op.texts()[0], "\"" + (dir / "bad.obj").string() + "\", line 3: bad vertex");
  EXPECT_TRUE(setup.stone.empty());
  VirtualCamera cam(setup.stone, setup.geometry, 0, 1);
  raster::Image frame = cam.Render({});
  EXPECT_EQ(frame.Width(), kCaptureWidth);
  // With no stone and no noise every pixel is plain ground. ASSERT stops at the first wrong one
  // instead of reporting thousands.
  for (raster::Colour c : frame.Pixels()) ASSERT_EQ(c, 230u * 0x010101);

  // A file that cannot be read or holds nothing names no line.
  struct Unreadable {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* told;
  };
  // Each entry changes bad.obj in place, in this order. The second has to remove the file first,
  // because create_directory doesn't replace one.
  const Unreadable unreadable[] = {
      {"empty", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::trunc); }, ": no vertices"},
      {"a folder in its place",
       [](const std::filesystem::path& p) {
         std::filesystem::remove(p);
         std::filesystem::create_directory(p);
       },
       ": cannot open the file"},
  };
  for (const Unreadable& u : unreadable) {
    u.make(dir / "bad.obj");
    // A new operator for each case, so that the count of one covers this load alone.
    ScriptedOperator told;
    (void)LoadBenchSetup(dir, Stones().parent_path(), {}, told);
    ASSERT_EQ(told.texts().size(), 1u) << u.what;
    EXPECT_EQ(told.texts()[0], "\"" + (dir / "bad.obj").string() + "\"" + u.told) << u.what;
  }

  // A folder in the bench file's place: told, the bench's own values.
  std::filesystem::remove(dir / "bench.txt");
  // A folder can't be read as a file. The one message is expected, and a stone is loaded all the
  // same.
  std::filesystem::create_directory(dir / "bench.txt");
  ScriptedOperator folder;
  BenchSetup own = LoadBenchSetup(dir, Stones().parent_path(), {}, folder);
  ASSERT_EQ(folder.texts().size(), 1u);
  EXPECT_EQ(folder.texts()[0],
            "\"" + (dir / "bench.txt").string() + "\": not a file that can be read; the bench's own values are used");
  EXPECT_FALSE(own.stone.empty());
  std::filesystem::remove(dir / "bench.txt");

  // No bench file: the shipped rough on the default geometry, quietly.
  std::filesystem::remove(dir / "bench.txt");
  ScriptedOperator quiet;
  BenchSetup defaults = LoadBenchSetup(dir, Stones().parent_path(), {}, quiet);
  EXPECT_TRUE(quiet.shown().empty());
  EXPECT_FALSE(defaults.stone.empty());
  // Starts above the plate, so an exact 0 can only come from a vertex: the lowest point has to
  // rest on the plate.
  double minZ = 1;
  for (const Vec3& v : defaults.stone.vertices) minZ = std::min(minZ, v.z);
  EXPECT_EQ(minZ, 0.0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dorva::bench
