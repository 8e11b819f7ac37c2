/*
 * Turns a solid, a turntable angle and a set of light flags into a grey picture, as a camera
 * beside or above the plate would see it. The constructor prepares what stays the same between
 * frames, the edge neighbours and the noise field. A silhouette goes from vertices to projected
 * outline edges, then to coverage per pixel, then to a blend of two grey levels; the laser picture
 * instead cuts the solid with a plane and draws a soft line. Render advances the noise counters
 * and reuses a coverage buffer, while Coverage and LaserBandCentres change nothing in the object.
 */
#include "platform/bench/virtual_camera.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <utility>

namespace dorva::bench {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kBandSigma = 1.5;  // px, the laser band's half-width
// Four sigmas: at 6 px the Gaussian has fallen to exp(-8), about 0.0003 of its peak, so cutting it
// there leaves no visible step.
constexpr int kBandReach = 6;       // px either side that the band lights
// The calibration names a column or row by its pixel's centre, as the
// measuring formulas take it: column c is x = c + 0.5 of the raster.
constexpr double kCentre = 0.5;

struct P2 {
  double x, y;
};

double Cross(const P2& o, const P2& a, const P2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain; counter-clockwise, no repeated points.
std::vector<P2> Hull(std::vector<P2> pts) {
  // The chain needs points ordered by x, then y. Fewer than three points come back as they are,
  // and points on one line shrink to two, so a caller that wants an area has to check the size.
  std::sort(pts.begin(), pts.end(), [](const P2& a, const P2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  if (pts.size() < 3) return pts;
  std::vector<P2> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The way back builds the other chain. t keeps the pops from eating into the finished first
  // chain.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  // The second chain ends on the point the first one started from, so the last entry is dropped.
  h.resize(k - 1);
  return h;
}

// Moves the state on and returns a scrambled copy of it, so keys that differ in one bit still give
// unrelated values.
uint64_t SplitMix(uint64_t& s) {
  uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Spare samples behind one frame's worth of noise. A frame may start reading at any offset from 0
// to 8191 and still find a sample for its last pixel.
constexpr size_t kNoiseSlack = 8192;

}  // namespace

VirtualCamera::VirtualCamera(StoneModel placed, const BenchGeometry& geometry, double noise_sigma, uint32_t seed)
    : stone_(std::move(placed)), geometry_(geometry), noise_sigma_(noise_sigma), seed_(seed) {
  // Taken from stone_, since placed has already been moved from.
  max_radius_ = MaxRadius(stone_);
  BuildNeighbours();
  if (noise_sigma_ > 0) {
    std::mt19937 gen(seed);
    std::normal_distribution<double> normal(0.0, noise_sigma_);
    noise_.resize(static_cast<size_t>(geometry_.width) * geometry_.height + kNoiseSlack);
    // Drawn once and reused for each frame at a shifting offset, which is far cheaper than drawing
    // a normal value per pixel. The clamp keeps a large sigma from wrapping round in int8_t.
    for (int8_t& n : noise_) n = static_cast<int8_t>(std::clamp(std::nearbyint(normal(gen)), -127.0, 127.0));
  }
}

// Slot t * 3 + k stands for the edge from corner k of triangle t to the next corner. An edge that
// does not belong to exactly two slots keeps triangle -1, and OutlineEdges then never cancels it.
void VirtualCamera::BuildNeighbours() {
  const auto& tris = stone_.triangles;
  neighbours_.assign(tris.size() * 3, {});
  std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> byEdge;  // undirected edge -> slots
  for (size_t t = 0; t < tris.size(); ++t)
    for (int k = 0; k < 3; ++k) {
      int32_t a = tris[t][k], b = tris[t][(k + 1) % 3];
      byEdge[{std::min(a, b), std::max(a, b)}].push_back(static_cast<int32_t>(t * 3 + k));
    }
  for (const auto& [edge, slots] : byEdge) {
    if (slots.size() != 2) continue;
    int32_t s0 = slots[0], s1 = slots[1];
    // Slot 17 is triangle 5, corner 2; this looks up the vertex at which each face starts the
    // shared edge.
    int32_t a0 = tris[s0 / 3][s0 % 3], a1 = tris[s1 / 3][s1 % 3];
    bool opposite = a0 != a1;  // the two faces start the edge at different ends
    neighbours_[s0] = {s1 / 3, opposite};
    neighbours_[s1] = {s0 / 3, opposite};
  }
}

std::vector<VirtualCamera::Edge> VirtualCamera::OutlineEdges(const CameraView& view) const {
  const BenchGeometry& g = geometry_;
  // The stone turns about the vertical axis, so z is untouched; the side view then drops y and the
  // top view drops z.
  const double c = std::cos(view.angle * kDeg), s = std::sin(view.angle * kDeg);
  std::vector<P2> p(stone_.vertices.size());
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec3& v = stone_.vertices[i];
    double x = v.x * c - v.y * s, y = v.x * s + v.y * c;
    // The top picture's rows run with y, away from the side camera, as the
    // workstation reads it: the top view's depth is the side view's seen a
    // quarter turn on, and the stored top view turns with the view angle.
    p[i] = view.top ? P2{g.top_axis_x + kCentre + g.top_pixels_per_mm * x,
                         g.top_axis_y + kCentre + g.top_pixels_per_mm * y}
                    : P2{g.axis_x + kCentre + g.pixels_per_mm * x, g.base_row + kCentre - g.pixels_per_mm * v.z};
  }
  std::vector<Edge> edges;
  // Stores each edge with y growing and keeps its original direction in dir. Level edges are
  // dropped: they bound no area sideways, and xAt in RasterizeRows would divide by zero on them.
  auto emit = [&edges](const P2& a, const P2& b) {
    if (a.y == b.y) return;
    if (a.y < b.y) edges.push_back({a.x, a.y, b.x, b.y, 1});
    else edges.push_back({b.x, b.y, a.x, a.y, -1});
  };
  if (stone_.triangles.empty()) {
    // A stone given as bare points counts as convex, so the hull of its projection is the
    // silhouette; fewer than three hull points give no edges.
    std::vector<P2> hull = Hull(p);
    for (size_t i = 0; i < hull.size() && hull.size() >= 3; ++i) emit(hull[i], hull[(i + 1) % hull.size()]);
    return edges;
  }
  // Every face turned counter-clockwise covers itself with winding +1; an edge
  // two such faces run opposite ways adds nothing and is left out.
  const auto& tris = stone_.triangles;
  std::vector<int8_t> sense(tris.size());
  for (size_t t = 0; t < tris.size(); ++t) {
    // The sign tells which way round the face appears in this view. Zero is a face seen edge on,
    // which covers nothing and is also ignored as a neighbour.
    double a = Cross(p[tris[t][0]], p[tris[t][1]], p[tris[t][2]]);
    sense[t] = a > 0 ? 1 : a < 0 ? -1 : 0;
  }
  for (size_t t = 0; t < tris.size(); ++t) {
    if (sense[t] == 0) continue;
    for (int k = 0; k < 3; ++k) {
      const EdgeNeighbour& nb = neighbours_[t * 3 + k];
      // With consistently wound faces, two neighbours that both show the same side cancel on their
      // common edge. Where one shows its front and the other its back, both copies stay and run
      // the same way, so the winding inside becomes 2, which still counts as covered.
      if (nb.triangle >= 0 && sense[nb.triangle] != 0 &&
          (nb.opposite ? sense[t] == sense[nb.triangle] : sense[t] != sense[nb.triangle]))
        continue;
      const P2& a = p[tris[t][k]];
      const P2& b = p[tris[t][(k + 1) % 3]];
      if (sense[t] > 0) emit(a, b);
      else emit(b, a);
    }
  }
  return edges;
}

namespace {

// Adds the area right of one edge piece, column by column: the part inside
// each column it crosses, and the full height to every column after it.
void AddEdge(double x0, double x1, double h, float sign, std::vector<float>& acc, std::vector<float>& run,
             double width) {
  // Edge parts left of the picture are pushed to column 0 and so fill whole rows; parts beyond the
  // right border add nothing.
  x0 = std::clamp(x0, 0.0, width);
  x1 = std::clamp(x1, 0.0, width);
  if (x0 > x1) std::swap(x0, x1);
  const auto last = static_cast<int32_t>(width);
  // An upright piece gets its own path because perX would blow up. At x = 2.25 with h = 1, column
  // 2 receives 0.75 and run[3] receives 1 for column 3 and all that follow.
  if (x1 - x0 < 1e-12) {
    auto c = static_cast<int32_t>(std::floor(x0));
    if (c >= last) return;
    acc[c] += sign * static_cast<float>(h * (c + 1 - x0));
    run[c + 1] += sign * static_cast<float>(h);
    return;
  }
  const double perX = h / (x1 - x0);
  double xa = x0;
  auto c = static_cast<int32_t>(std::floor(xa));
  while (xa < x1 && c < last) {
    double nx = std::min(x1, static_cast<double>(c + 1));
    double dh = (nx - xa) * perX;
    // Within one column the area right of the edge is the height times the distance from the
    // edge's mean x to the column's right side. For a piece from x = 2 to 4 with h = 1, column 2
    // gets 0.5 * 0.5 = 0.25; column 3 gets 0.25 plus the 0.5 carried in run, 0.75.
    acc[c] += sign * static_cast<float>(dh * (c + 1 - (xa + nx) / 2));
    run[c + 1] += sign * static_cast<float>(dh);
    xa = nx;
    ++c;
  }
}

}  // namespace

// Sweeps the rows downward with a list of edges that are currently crossed. The edges come by
// value because they are sorted here and pointed to by the active list. cov must already hold
// width * height values; rows outside [r0, r1) are not written, so the caller has to clear or skip
// them.
void VirtualCamera::RasterizeRows(std::vector<Edge> edges, double clipLo, double clipHi, std::vector<float>& cov,
                                  int32_t& r0, int32_t& r1) const {
  const int32_t W = geometry_.width, H = geometry_.height;
  // With no edges the range is empty and Render paints each row as ground.
  r0 = r1 = 0;
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  std::vector<double> ends;
  ends.reserve(edges.size() * 2);
  double ymax = -std::numeric_limits<double>::infinity();
  for (const Edge& e : edges) {
    ends.push_back(e.y0);
    ends.push_back(e.y1);
    ymax = std::max(ymax, e.y1);
  }
  std::sort(ends.begin(), ends.end());
  // Each distinct height at which an edge starts or ends is a place where the set of crossed edges
  // can change.
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  r0 = static_cast<int32_t>(std::clamp(std::floor(edges.front().y0), 0.0, static_cast<double>(H)));
  r1 = static_cast<int32_t>(std::clamp(std::ceil(ymax), 0.0, static_cast<double>(H)));
  const double lo = std::max(clipLo, 0.0), hi = std::min(clipHi, static_cast<double>(W));
  std::vector<float> acc(static_cast<size_t>(W) + 2), run(static_cast<size_t>(W) + 2);
  std::vector<const Edge*> active;
  struct Crossing {
    double x;
    int dir;
    const Edge* edge;
  };
  std::vector<Crossing> crossings;
  std::vector<double> cuts;
  // Both cursors just move forward, which works because edges and ends are sorted and the rows are
  // visited in order.
  size_t next = 0, nextEnd = 0;
  auto xAt = [](const Edge* e, double y) { return e->x0 + (y - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0); };
  for (int32_t r = r0; r < r1; ++r) {
    std::fill(acc.begin(), acc.end(), 0.0f);
    std::fill(run.begin(), run.end(), 0.0f);
    // The row is cut where edges begin or end; between cuts the spans are
    // trapezoids and their coverage is exact.
    cuts.assign(1, static_cast<double>(r));
    while (nextEnd < ends.size() && ends[nextEnd] <= r) ++nextEnd;
    for (size_t i = nextEnd; i < ends.size() && ends[i] < r + 1; ++i) cuts.push_back(ends[i]);
    cuts.push_back(r + 1.0);
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
      const double ya = cuts[k], yb = cuts[k + 1], h = yb - ya;
      if (h <= 1e-12) continue;
      // No edge starts or ends inside the slab, so the edges crossed at its middle run through its
      // full height. The first row also picks up edges that began above the picture.
      const double ym = (ya + yb) / 2;
      while (next < edges.size() && edges[next].y0 <= ym) active.push_back(&edges[next++]);
      crossings.clear();
      size_t keep = 0;
      for (const Edge* e : active) {
        if (e->y1 <= ym) continue;
        // Compacts the list in place, dropping edges that ended above this slab.
        active[keep++] = e;
        if (e->y0 <= ym) crossings.push_back({xAt(e, ym), e->dir, e});
      }
      active.resize(keep);
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      int winding = 0;
      const Edge* left = nullptr;
      for (const Crossing& c : crossings) {
        int before = winding;
        winding += c.dir;
        // A span opens when the winding leaves zero and closes when it returns there. Crossings in
        // between, such as 1 to 2 where faces overlap, are passed over, so overlapping faces are
        // not counted twice.
        if (before == 0 && winding != 0) {
          left = c.edge;
        } else if (before != 0 && winding == 0 && left) {
          // The bruting clip is applied to the span's borders at the top and bottom of the slab,
          // so a stone wider than the clip gets upright sides there.
          double l0 = std::max(xAt(left, ya), lo), l1 = std::max(xAt(left, yb), lo);
          double q0 = std::min(xAt(c.edge, ya), hi), q1 = std::min(xAt(c.edge, yb), hi);
          if (l0 >= q0 && l1 >= q1) continue;  // clipped away
          if (l0 > q0) l0 = q0;
          if (l1 > q1) l1 = q1;
          // The span is the area right of its left border minus the area right of its right one.
          // From 2.25 to 4.5 over a full row, columns 2, 3 and 4 end at 0.75, 1 and 0.5, and
          // column 5 is back at 0.
          AddEdge(l0, l1, h, 1.0f, acc, run, W);
          AddEdge(q0, q1, h, -1.0f, acc, run, W);
        }
      }
    }
    float sum = 0;
    float* row = cov.data() + static_cast<size_t>(r) * W;
    for (int32_t x = 0; x < W; ++x) {
      // run holds changes, so its running sum is what earlier columns pass on. It must be added
      // before the column is written, as an entry at c + 1 already counts for column c + 1.
      sum += run[x];
      // Float rounding can push a sum slightly past either end.
      row[x] = std::clamp(acc[x] + sum, 0.0f, 1.0f);
    }
  }
}

std::vector<float> VirtualCamera::Coverage(const CameraView& view) const {
  // Starts at zero because the rasterizer leaves rows without stone alone.
  std::vector<float> cov(static_cast<size_t>(geometry_.width) * geometry_.height, 0.0f);
  if (stone_.empty()) return cov;
  int32_t r0 = 0, r1 = 0;
  RasterizeRows(OutlineEdges(view), ClipLow(view), ClipHigh(view), cov, r0, r1);
  return cov;
}

// The columns the bruting wheel left of the stone, none in the top view.
double VirtualCamera::ClipLow(const CameraView& view) const {
  if (view.top || !std::isfinite(view.clip_radius)) return -std::numeric_limits<double>::infinity();
  // With the axis at column 100, 10 px per mm and 2 mm left, the picture is kept from x = 80.5 to
  // 120.5.
  return geometry_.axis_x + kCentre - geometry_.pixels_per_mm * view.clip_radius;
}

double VirtualCamera::ClipHigh(const CameraView& view) const {
  if (view.top || !std::isfinite(view.clip_radius)) return std::numeric_limits<double>::infinity();
  return geometry_.axis_x + kCentre + geometry_.pixels_per_mm * view.clip_radius;
}

// Cuts the solid with the upright plane of the laser sheet through the turntable axis, then looks
// up for each row which point of the cut lies nearest the camera.
std::vector<double> VirtualCamera::LaserBandCentres(const CameraView& view) const {
  const BenchGeometry& g = geometry_;
  std::vector<double> centres(static_cast<size_t>(g.height), std::numeric_limits<double>::quiet_NaN());
  if (stone_.empty()) return centres;
  const double c = std::cos(view.angle * kDeg), s = std::sin(view.angle * kDeg);
  const double sheet = kLaserSheetDegrees * kDeg;
  // Along the sheet (towards the camera and right) and across it.
  const double wx = std::sin(sheet), wy = -std::cos(sheet), nx = std::cos(sheet), ny = std::sin(sheet);
  std::vector<double> d(stone_.vertices.size()), t(d.size());
  for (size_t i = 0; i < d.size(); ++i) {
    const Vec3& v = stone_.vertices[i];
    double x = v.x * c - v.y * s, y = v.x * s + v.y * c;
    // d is the signed distance from the sheet and t the position along it; a change of sign in d
    // means the sheet passes between two vertices.
    d[i] = x * nx + y * ny;
    t[i] = x * wx + y * wy;
  }
  auto meet = [&](size_t a, size_t b) {
    // Callers pass vertices on opposite sides, so the divisor is not zero. Distances of -1 and 3
    // give f = 0.25, a quarter of the way from a to b.
    double f = d[a] / (d[a] - d[b]);
    return P2{t[a] + f * (t[b] - t[a]), stone_.vertices[a].z + f * (stone_.vertices[b].z - stone_.vertices[a].z)};
  };
  std::vector<std::pair<P2, P2>> segments;  // (t, z) in the sheet
  if (stone_.triangles.empty()) {
    std::vector<P2> pts;
    for (size_t a = 0; a < d.size(); ++a) {
      if (d[a] == 0) pts.push_back({t[a], stone_.vertices[a].z});
      // Which pairs are real edges is unknown for bare points, so all pairs are cut. Cuts that
      // fall inside the section disappear in the hull.
      for (size_t b = a + 1; b < d.size(); ++b)
        if ((d[a] < 0 && d[b] > 0) || (d[a] > 0 && d[b] < 0)) pts.push_back(meet(a, b));
    }
    std::vector<P2> hull = Hull(pts);
    for (size_t i = 0; i < hull.size(); ++i) segments.push_back({hull[i], hull[(i + 1) % hull.size()]});
  } else {
    for (const auto& tri : stone_.triangles) {
      P2 q[3];
      int n = 0;
      for (int k = 0; k < 3 && n < 3; ++k) {
        size_t a = tri[k], b = tri[(k + 1) % 3];
        // A corner lying on the sheet is taken just once, at the edge it starts; the other edges
        // need a strict change of sign. That leaves two points for an ordinary cut, and three when
        // the whole face lies in the sheet.
        if (d[a] == 0) q[n++] = {t[a], stone_.vertices[a].z};
        else if ((d[a] < 0 && d[b] > 0) || (d[a] > 0 && d[b] < 0)) q[n++] = meet(a, b);
      }
      if (n >= 2) segments.push_back({q[0], q[1]});
      if (n == 3) segments.push_back({q[1], q[2]});
    }
  }
  for (int32_t r = 0; r < g.height; ++r) {
    // Inverse of the side projection at the pixel's centre, where the two halves cancel: with the
    // plate at row 400 and 10 px per mm, row 350 is 5 mm up.
    const double z = (g.base_row - r) / g.pixels_per_mm;
    double best = -std::numeric_limits<double>::infinity();
    for (const auto& [a, b] : segments) {
      double z0 = std::min(a.y, b.y), z1 = std::max(a.y, b.y);
      if (z < z0 || z > z1) continue;
      // A level segment has no single t at its height, so its end nearer the camera is used.
      double tt = z1 == z0 ? std::max(a.x, b.x) : a.x + (z - a.y) * (b.x - a.x) / (b.y - a.y);
      best = std::max(best, tt);
    }
    // Back from the sheet to the picture's x. At 10 px per mm a point 4 mm along the sheet is 4 *
    // 10 * sin 30 = 20 columns right of the axis. Half a pixel is not added, since the result is a
    // column number.
    if (std::isfinite(best)) centres[r] = g.axis_x + g.pixels_per_mm * best * std::sin(sheet);
  }
  return centres;
}

size_t VirtualCamera::NoiseOffset(const CameraView& view) {
  uint64_t key = seed_;
  auto mix = [&key](uint64_t v) {
    key ^= v;
    key = SplitMix(key);
  };
  // Angles a full turn apart share a key, and rounding to a millionth of a degree hides
  // floating-point dust.
  mix(static_cast<uint64_t>(std::llround(std::remainder(view.angle, 360.0) * 1e6)));
  mix((view.top ? 1u : 0u) | (view.laser_band ? 2u : 0u) | (view.front_lit ? 4u : 0u) | (view.lights ? 0u : 8u));
  mix(std::isfinite(view.clip_radius) ? static_cast<uint64_t>(std::llround(view.clip_radius * 1e6)) : ~0ull);
  // The cast to 32 bits keeps a negative contrast from spilling into the brightness half.
  mix(static_cast<uint64_t>(static_cast<uint32_t>(view.brightness)) << 32 | static_cast<uint32_t>(view.contrast));
  // Live video renders one view for as long as it runs: forget old views
  // now and then rather than keep them all.
  if (frames_of_view_.size() > 4096) frames_of_view_.clear();
  // n is a copy, so adding the key below does not disturb the stored count. After a clear the
  // count restarts at 0 and a view runs through its offsets again from the first.
  uint64_t n = frames_of_view_[key]++;
  return static_cast<size_t>(SplitMix(n += key) % kNoiseSlack);
}

raster::Image VirtualCamera::Render(const CameraView& view) {
  raster::Image frame;
  Render(view, frame);
  return frame;
}

// The laser picture is decided first and ignores the lights flag; dark comes next, the silhouette
// last. A frame that already has the right size is drawn over without a new allocation.
void VirtualCamera::Render(const CameraView& view, raster::Image& frame) {
  const int32_t W = geometry_.width, H = geometry_.height;
  if (frame.Width() != W || frame.Height() != H) frame = raster::Image(W, H);
  const double gain = view.contrast / 128.0;
  // Contrast turns about mid grey and brightness moves the result: with contrast 64 and brightness
  // 128, level 200 becomes 200 * 0.5 + 64 = 164.
  const double shift = 128.0 - 128.0 * gain + (view.brightness - 128);
  auto level = [&](double v) { return v * gain + shift; };
  const int8_t* noise = nullptr;
  if (!noise_.empty()) noise = noise_.data() + NoiseOffset(view);
  auto put = [&](raster::Colour* row, int32_t x, double v, size_t i) {
    int n = noise ? noise[i] : 0;
    // Rounded before the noise is added, so flat below can work with whole numbers and still
    // match.
    int g = std::clamp(static_cast<int>(std::floor(v + 0.5)) + n, 0, 255);
    row[x] = static_cast<raster::Colour>(g | (g << 8) | (g << 16));
  };
  const bool laser = view.laser_band && !view.top;
  if (laser) {
    std::vector<double> centres = LaserBandCentres(view);
    const double dark = level(kDarkLevel), bright = level(kLaserLevel);
    for (int32_t r = 0; r < H; ++r) {
      raster::Colour* row = frame.Row(r);
      size_t base = static_cast<size_t>(r) * W;
      const double cx = centres[r];
      for (int32_t x = 0; x < W; ++x) {
        double v = dark;
        double dx = x - cx;
        // A row the sheet misses has NaN here and stays at the dark level.
        if (std::isfinite(cx) && std::abs(dx) <= kBandReach)
          v += (bright - dark) * std::exp(-dx * dx / (2 * kBandSigma * kBandSigma));
        put(row, x, v, base + x);
      }
    }
    return;
  }
  if (!view.lights) {
    const double dark = level(kDarkLevel);
    for (int32_t r = 0; r < H; ++r) {
      raster::Colour* row = frame.Row(r);
      size_t base = static_cast<size_t>(r) * W;
      for (int32_t x = 0; x < W; ++x) put(row, x, dark, base + x);
    }
    return;
  }
  const double ground = level(view.front_lit ? kStoneLevel : kGroundLevel);
  const double stone = level(view.front_lit ? kGroundLevel : kStoneLevel);
  // Rows the stone does not reach, and the pixels of a row it covers wholly
  // or not at all, are one level plus noise: whole grey levels added, the
  // same values put gives.
  const int whole_ground = static_cast<int>(std::floor(ground + 0.5));
  const int whole_stone = static_cast<int>(std::floor(ground + (stone - ground) * 1.0 + 0.5));
  auto flat = [&](raster::Colour* row, int32_t x, int g, size_t i) {
    g = std::clamp(g + (noise ? noise[i] : 0), 0, 255);
    row[x] = static_cast<raster::Colour>(g | (g << 8) | (g << 16));
  };
  int32_t r0 = 0, r1 = 0;
  if (!stone_.empty()) {
    // Old values from the previous frame remain in the buffer; the row test below must come before
    // any read of it.
    cov_.resize(static_cast<size_t>(W) * H);
    RasterizeRows(OutlineEdges(view), ClipLow(view), ClipHigh(view), cov_, r0, r1);
  }
  for (int32_t r = 0; r < H; ++r) {
    raster::Colour* row = frame.Row(r);
    size_t base = static_cast<size_t>(r) * W;
    if (r < r0 || r >= r1) {
      for (int32_t x = 0; x < W; ++x) flat(row, x, whole_ground, base + x);
      continue;
    }
    const float* cv = cov_.data() + base;
    for (int32_t x = 0; x < W; ++x) {
      // Exact comparison is fine here: a value a hair off 0 or 1 simply takes the blending path.
      if (cv[x] == 0.0f) {
        flat(row, x, whole_ground, base + x);
      } else if (cv[x] == 1.0f) {
        flat(row, x, whole_stone, base + x);
      } else {
        put(row, x, ground + (stone - ground) * cv[x], base + x);
      }
    }
  }
}

}  // namespace dorva::bench
