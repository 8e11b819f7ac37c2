// The radiant's and the square radiant's plan meshes: cut-corner
// brilliant-style stones with a girdle of eight points, a pavilion fanned to
// a culet, a crown ring and an eight-point table. BottomAngle is the
// pavilion depth in % of the width, Corner the corner cut in % of the width,
// TaperAngle the slope of the upper pavilion in degrees. The radiant is long
// along z (47 vertices, 67 facets), the square radiant along x (53, 69).
#include "viewer3d/plan/cuts/cut_points.h"
#include "viewer3d/plan/cuts/cuts.h"

namespace dorva::viewer3d {
namespace {
using namespace cuts;

// One run of facets, first to last inclusive. The corners are those of facet first, and step is
// how far each corner moves for the next one: {33, 36, {31, 30, 38, 39}, {2, 2, 2, 2}} gives facet
// 34 the corners 33, 32, 40, 41. A single facet has first equal to last and steps of 0.
struct Row {
  int first, last;
  std::array<int, 4> corners, step;
};

// The rings go with every row because a moving corner has to close on its own ring: in the
// radiant's row 25 .. 32 the corner after 31 is 24, where plain counting would run into crown
// point 32.
void ExpandRows(BuilderScratch& b, std::span<const Row> rows, std::span<const Ring> rings) {
  for (const Row& r : rows)
    ExpandFacetRow(b, r.first, r.last, r.corners, r.step, rings.data(), static_cast<int>(rings.size()));
}

// Put the eight (x, z) of `ring` at height y from vertex `first` on.
void PutRing(BuilderScratch& b, int first, const double (&ring)[8][2], double y) {
  // The row order of the array becomes the vertex order the facet tables count on, so swapping two
  // rows would twist the facets that use them.
  for (int k = 0; k < 8; ++k) Put(b, first + k, ring[k][0], y, ring[k][1]);
}

// What both cuts share: widths, heights and the crown run (W/2 without a
// crown angle, so the table closes to the axis instead of dividing by 0).
struct Common {
  // All are lengths in the unit of Diameter. k is taken off both sides at a corner, u is the inset
  // of the table from the girdle, and T is the table width left between two insets.
  double W, g, c, d, k, u, T;
};
Common CommonOf(const PlanInputs& in) {
  Common q{};
  q.W = in.Diameter;
  q.g = q.W * in.Girdle / 100;
  q.c = q.W * in.CrownHeight / 100;
  q.d = q.W * in.BottomAngle / 100;
  q.k = q.W * in.Corner / 100;
  // With W = 100, c = 15 and a TopAngle of 45 the inset is 15 and T is 70; with a TopAngle of 0 it
  // is 50 and T is 0.
  q.u = in.TopAngle == 0 ? q.W / 2 : q.c / TanDeg(in.TopAngle);
  q.T = q.W - 2 * q.u;
  return q;
}

// Each entry is a first vertex and a count, and together they tile 1 .. 47. The starts recur as
// literals in the vertex builder, so both have to change together.
constexpr Ring kRadiantRings[] = {{1, 1}, {2, 2}, {4, 4}, {8, 8}, {16, 8}, {24, 8}, {32, 8}, {40, 8}};
// Facets 1 .. 24, fans round the culet 1 and the keel points 2 and 3. A triangle fills its fourth
// place by repeating a corner.
constexpr Corners kRadiantPavilion[] = {
    {1, 22, 2, 1},  {2, 22, 23, 2}, {2, 23, 15, 2}, {2, 15, 4, 2},  {2, 4, 8, 2},   {2, 8, 16, 2},
    {2, 16, 17, 2}, {1, 2, 17, 1},  {1, 17, 9, 1},  {1, 9, 5, 1},   {1, 5, 10, 1},  {1, 10, 18, 1},
    {1, 18, 3, 1},  {3, 18, 19, 3}, {3, 19, 11, 3}, {3, 11, 6, 3},  {3, 6, 12, 3},  {3, 12, 20, 3},
    {3, 20, 21, 3}, {1, 3, 21, 1},  {1, 21, 13, 1}, {1, 13, 7, 1},  {1, 7, 14, 1},  {1, 14, 22, 1},
};
// The crown triangles form two families, (32 + i, 40 + i, 41 + i) and (32 + i, 41 + i, 33 + i). At
// i = 7 they close as facets 56 and 41, and facet 48 is the first family at i = 0, hence the
// single rows.
constexpr Row kRadiantRows[] = {
    {25, 32, {31, 24, 16, 23}, {1, 1, 1, 1}}, {33, 40, {39, 32, 24, 31}, {1, 1, 1, 1}},
    {41, 41, {32, 39, 40, 32}, {0, 0, 0, 0}}, {42, 47, {33, 41, 42, 33}, {1, 1, 1, 1}},
    {48, 48, {32, 40, 41, 32}, {0, 0, 0, 0}}, {49, 55, {32, 41, 33, 32}, {1, 1, 1, 1}},
    {56, 56, {39, 47, 40, 39}, {0, 0, 0, 0}}, {57, 58, {43, 42, 41, 40}, {3, 3, 3, 3}},
};
// The first entry is the middle strip of the table, between facets 57 and 58. Each side of the
// upper pavilion then takes one quad and one triangle.
constexpr Corners kRadiantTableAndUpperPavilion[] = {
    {47, 46, 43, 40}, {8, 4, 15, 23},  {23, 16, 8, 23},  {10, 5, 9, 17},  {17, 18, 10, 17},
    {12, 6, 11, 19},  {19, 20, 12, 19}, {14, 7, 13, 21}, {21, 22, 14, 21},
};

constexpr Ring kSqrRadRings[] = {{1, 1},  {2, 4},  {6, 4},  {10, 8}, {18, 4},
                                 {22, 8}, {30, 8}, {38, 8}, {46, 4}, {50, 4}};
constexpr Corners kSqrRadPavilion[] = {
    {2, 10, 22, 18}, {2, 6, 10, 10},  {6, 17, 10, 10},  {2, 21, 29, 17}, {2, 17, 6, 6},   {10, 17, 29, 22},
    {18, 22, 23, 23}, {3, 18, 23, 11}, {3, 11, 7, 7},   {3, 7, 12, 12},  {11, 12, 7, 7},  {23, 24, 12, 11},
    {3, 12, 24, 19}, {19, 24, 25, 25}, {4, 19, 25, 13}, {4, 13, 8, 8},   {4, 8, 14, 14},  {8, 13, 14, 14},
    {14, 13, 25, 26}, {4, 14, 26, 20}, {26, 27, 20, 20}, {5, 20, 27, 15}, {5, 15, 9, 9},  {5, 9, 16, 16},
    {9, 15, 16, 16}, {15, 27, 28, 16}, {5, 16, 28, 21}, {21, 28, 29, 29},
};
// Facet 52 closes the run 49 .. 51 but starts at another corner, so it has a row of its own. The
// numbers 5 .. 32 are left free for the pavilion list.
constexpr Row kSqrRadRows[] = {
    {1, 4, {1, 2, 18, 3}, {0, 1, 1, 1}},      {33, 36, {31, 30, 38, 39}, {2, 2, 2, 2}},
    {37, 40, {39, 38, 50, 50}, {2, 2, 1, 1}}, {41, 44, {46, 38, 45, 45}, {1, 2, 2, 2}},
    {45, 48, {38, 46, 50, 50}, {2, 1, 1, 1}}, {49, 51, {39, 50, 47, 47}, {2, 1, 1, 1}},
    {52, 52, {53, 46, 45, 45}, {0, 0, 0, 0}}, {53, 56, {46, 53, 50, 50}, {1, 1, 1, 1}},
    {57, 57, {50, 53, 52, 51}, {0, 0, 0, 0}}, {58, 61, {30, 37, 45, 38}, {2, 2, 2, 2}},
    {62, 69, {30, 31, 23, 22}, {1, 1, 1, 1}},
};

}  // namespace

void BuildRadiantFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kRadiantVertices;
  b.ShapeFacetCount = kRadiantFacets;
  SetFacets(b, 1, kRadiantPavilion);
  ExpandRows(b, kRadiantRows, kRadiantRings);
  SetFacets(b, 59, kRadiantTableAndUpperPavilion);
}

void BuildRadiantVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kRadiantVertices;
  const Common q = CommonOf(in);
  const double W = q.W, L = W * in.AspectRatio, d = q.d, k = q.k, u = q.u;
  // tm is 0 at a TaperAngle of 5: the ends then lie at infinity, and the
  // store keeps the block as it was.
  const double tp = TanDeg(in.TaperAngle), tm = TanDeg(in.TaperAngle - 5);
  const double a = 0.43 * (W / 2 - k), bz = 0.43 * (L / 2 - k);
  // A height divided by a slope is the run in from the girdle: with W = 100, d = 40 and a
  // TaperAngle of 45, sx is 50 - 12.4 = 37.6. The ends use the slope 5 degrees flatter, so their
  // run is longer.
  const double sx = W / 2 - 0.31 * d / tp, sz = L / 2 - 0.31 * d / tm;
  const double v = 0.652 * u, s = 0.348 * k, h = 0.125 * k;
  const double hw = W / 2, hl = L / 2;

  // Heights grow towards the culet: the girdle spans 0 to g, and the crown lies at negative y.
  Put(b, 1, 0, d + q.g, 0);
  Put(b, 2, 0, d + q.g - L / 23, -L / 10);
  Put(b, 3, 0, d + q.g - L / 23, L / 10);
  const double mid[4][2] = {{0, -(hl - 0.42 * d / tm)}, {-(hw - 0.42 * d / tp), 0}, {0, hl - 0.42 * d / tm},
                            {hw - 0.42 * d / tp, 0}};
  for (int i = 0; i < 4; ++i) Put(b, 4 + i, mid[i][0], q.g + 0.42 * d, mid[i][1]);
  const double upper[8][2] = {{-a, -sz}, {-sx, -bz}, {-sx, bz}, {-a, sz}, {a, sz}, {sx, bz}, {sx, -bz}, {a, -sz}};
  PutRing(b, 8, upper, q.g + 0.31 * d);
  // Rows 0 and 1, 2 and 3, and so on bound the cut corners. With a Corner of 0 each pair coincides
  // and the facets between them shrink to no area, while all counts stay the same.
  const double girdle[8][2] = {{-(hw - k), -hl}, {-hw, -(hl - k)}, {-hw, hl - k}, {-(hw - k), hl},
                               {hw - k, hl},     {hw, hl - k},     {hw, -(hl - k)}, {hw - k, -hl}};
  PutRing(b, 16, girdle, q.g);
  PutRing(b, 24, girdle, 0);
  const double crown[8][2] = {{-hw + v + s, -hl + v},    {-hw + v, -hl + v + s},   {-hw + v, hl - v - s},
                              {-hw + v + s, hl - v},     {hw - v - s, hl - v},     {hw - v, hl - v - s},
                              {hw - v, -(hl - v - s)},   {hw - v - s, -(hl - v)}};
  PutRing(b, 32, crown, -0.695 * q.c);
  // This ring starts at a mid-side, not at a corner, which is why crown points 32 and 33 both meet
  // table point 41. The corners are drawn in by h, so the mid-sides stand slightly proud.
  const double table[8][2] = {{0, -(hl - u)},           {-(hw - u) + h, -(hl - u) + h}, {-(hw - u), 0},
                              {-(hw - u) + h, hl - u - h}, {0, hl - u},                 {hw - u - h, hl - u - h},
                              {hw - u, 0},              {hw - u - h, -(hl - u) + h}};
  PutRing(b, 40, table, -q.c);
}

void BuildSqrRadFacets(BuilderScratch& b) {
  b.ShapeVertexCount = kSqrRadVertices;
  b.ShapeFacetCount = kSqrRadFacets;
  ExpandRows(b, kSqrRadRows, kSqrRadRings);
  SetFacets(b, 5, kSqrRadPavilion);
}

void BuildSqrRadVertices(const PlanInputs& in, BuilderScratch& b) {
  b.ShapeVertexCount = kSqrRadVertices;
  const Common q = CommonOf(in);
  const double AR = in.AspectRatio, W = q.W, Lx = W * AR, d = q.d, k = q.k, g = q.g, T = q.T;
  const double t40 = TanDeg(40), tp = TanDeg(in.TaperAngle), tq = TanDeg(in.TaperAngle - 2);

  Put(b, 1, 0, d + g, 0);
  const double inner_z = d + g - t40 * 0.0707 * W, inner_x = d + g - t40 * 0.0707 * Lx;
  Put(b, 2, 0, inner_z, -0.1 * W);
  Put(b, 3, -0.1 * Lx, inner_x, 0);
  Put(b, 4, 0, inner_z, 0.1 * W);
  Put(b, 5, 0.1 * Lx, inner_x, 0);
  // The height climbs in two stages from the girdle at W / 2: 0.15 W at the TaperAngle to 0.35 W,
  // then 0.06 W at 2 degrees less, ending at 0.29 W.
  const double ymid = g + tp * W * 0.15 + tq * W * 0.06;
  Put(b, 6, 0, ymid, -0.29 * W);
  Put(b, 7, -0.29 * W, ymid, 0);
  Put(b, 8, 0, ymid, 0.29 * W);
  Put(b, 9, 0.29 * W, ymid, 0);
  const double upper[8][2] = {{-0.16 * Lx, -0.35 * W}, {-0.35 * Lx, -0.16 * W}, {-0.35 * Lx, 0.16 * W},
                              {-0.16 * Lx, 0.35 * W},  {0.16 * Lx, 0.35 * W},   {0.35 * Lx, 0.16 * W},
                              {0.35 * Lx, -0.16 * W},  {0.16 * Lx, -0.35 * W}};
  PutRing(b, 10, upper, g + tp * W * 0.15);
  const double hx = Lx / 2 - k, hz = W / 2 - k;
  // Dividing by 0.707 turns the half side into a diagonal, down which the 40-degree slope falls
  // from the culet: W = 100 and k = 10 give a drop of about 47.5.
  const double ycorner = g + d - t40 * (W / 2 - k) / 0.707;
  Put(b, 18, -hx, ycorner, -hz);
  Put(b, 19, -hx, ycorner, hz);
  Put(b, 20, hx, ycorner, hz);
  Put(b, 21, hx, ycorner, -hz);
  // The order matters to the rows that step by 2: 30 and 31 bound a cut corner, 30 and 37 a long
  // side.
  const double girdle[8][2] = {{-hx, -W / 2}, {-Lx / 2, -hz}, {-Lx / 2, hz}, {-hx, W / 2},
                               {hx, W / 2},   {Lx / 2, hz},   {Lx / 2, -hz}, {hx, -W / 2}};
  PutRing(b, 22, girdle, g);
  PutRing(b, 30, girdle, 0);
  // The crown ring follows a fixed 40-degree slope over 0.28 of the crown run.
  const double p = -0.8 * (Lx / 2 - k), r = -(W / 2 - 0.28 * (W - T));
  const double e = -Lx / 2 + 0.28 * (W - AR * T), f = -0.8 * (W / 2 - k);
  const double crown[8][2] = {{p, r}, {e, f}, {e, -f}, {p, -r}, {-p, -r}, {-e, -f}, {-e, f}, {-p, r}};
  PutRing(b, 38, crown, -t40 * 0.28 * (W - T));
  Put(b, 46, 0, -q.c, -T / 2);
  Put(b, 47, -AR * T / 2, -q.c, 0);
  Put(b, 48, 0, -q.c, T / 2);
  Put(b, 49, AR * T / 2, -q.c, 0);
  // Corners at 0.43 against mid-sides at 0.5 leave four thin triangles, facets 53 .. 56, round the
  // table's centre quad. When T is 0 all eight points fall together on the axis.
  const double tx = 0.43 * AR * T, tz = 0.43 * T;
  Put(b, 50, -tx, -q.c, -tz);
  Put(b, 51, -tx, -q.c, tz);
  Put(b, 52, tx, -q.c, tz);
  Put(b, 53, tx, -q.c, -tz);
}

}  // namespace dorva::viewer3d
