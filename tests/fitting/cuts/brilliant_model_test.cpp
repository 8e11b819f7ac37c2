/*
 * Checks the round brilliant model against a second calculation of the same stone. TableVertices
 * and TableFaces work out vertices and facets in double from the proportions, while Built runs the
 * model itself; the tests compare vertices, volume and weight with these and with textbook
 * formulas. The model's facet list leaves the eight triangles between table and stars open, so a
 * test that needs a volume first closes them through ClosedFaces. Later tests cut the model with
 * level planes and turn it to see which facets face the viewer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace testing;

constexpr double kPi = std::numbers::pi;

// The round's vertex table evaluated here in double from its definition:
// whole-degree angles, Z rounded halves to even.
std::array<D3, 58> TableVertices(double R, double girdlePct, double crownPct, double top, double bottom,
                                 double lowerPercent) {
  // 22.5 becomes 22 and 67.5 becomes 68, so the rings are not quite evenly spaced. Using the exact
  // angles here would move the reference away from the model.
  auto rad = [](double deg) { return std::nearbyint(deg) * kPi / 180; };
  // 50 x 0.02 is 1, so g and c equal the percentages. With R 50, girdle 2 and crown 15 this gives
  // G = 2 and C = 15.
  const double g = girdlePct * 50 * 0.02, c = crownPct * 50 * 0.02;
  const double A = rad(top), B = rad(bottom);
  const double G = 0.02 * g * R, C = 0.02 * c * R;
  // Index 0 stays unused so that indices match the model's vertex numbers 1 to 57.
  std::array<D3, 58> v{};
  v[1] = {0, G + R * std::tan(B), 0};
  // Y grows downward from the upper girdle ring, so pavilion vertices are positive and crown
  // vertices negative. For n = 2 and R 50 the angle is 22 degrees: X is 10 cos 22 = 9.27 and Z is
  // 3.75, rounded to 4.
  for (int n = 2; n <= 9; ++n) {
    const double t = rad(45.0 * n - 67.5);
    v[n] = {0.2 * R * std::cos(t), G + 0.4076 * R * 2 * std::tan(B), std::nearbyint(0.2 * R * std::sin(t))};
  }
  for (int n = 10; n <= 25; ++n) {
    const double t = rad(22.5 * (n - 10));
    // At 0 percent this ring lies the full girdle depth G below the upper one; at 100 it reaches Y
    // 0 and the two coincide.
    v[n] = {R * std::cos(t), G * (100 - lowerPercent) / 100, std::nearbyint(R * std::sin(t))};
  }
  for (int n = 26; n <= 41; ++n) v[n] = {v[n - 16].x, 0, v[n - 16].z};
  // 0.012 is 60 % of 0.02, so the star points sit at 60 % of the crown height: 9 of 15. With crown
  // angle 34, a = 50 - 9 / 0.6745 = 36.66 and p = 14.81.
  const double a = R - 0.012 * c * R / std::tan(A), p = std::tan(rad(22)) * a;
  const double star[8][2] = {{a, p}, {p, a}, {-p, a}, {-a, p}, {-a, -p}, {-p, -a}, {p, -a}, {a, -p}};
  for (int i = 0; i < 8; ++i) v[42 + i] = {star[i][0], -0.012 * c * R, std::nearbyint(star[i][1])};
  // The table uses the full crown height: b = 50 - 15 / 0.6745 = 27.76, and the diagonal corners
  // lie at q = 19.63.
  const double b = R - 0.02 * c * R / std::tan(A), q = std::cos(rad(45)) * b;
  const double table[8][2] = {{b, 0}, {q, q}, {0, b}, {-q, q}, {-b, 0}, {-q, -q}, {0, -b}, {q, -q}};
  for (int i = 0; i < 8; ++i) v[50 + i] = {table[i][0], -C, std::nearbyint(table[i][1])};
  return v;
}

// The facets of the round from their definition, with the table.
std::vector<Face> TableFaces(const std::array<D3, 58>& v) {
  // Each group of facets runs round the stone, and a separate last entry closes the ring where the
  // formula would step past its final vertex.
  std::vector<std::vector<int>> ids;
  for (int n = 1; n <= 7; ++n) ids.push_back({n + 2, 1, n + 1, 2 * n + 10});
  ids.push_back({2, 1, 9, 10});
  // Integer division gives each inner pavilion vertex two triangles: n = 9 and n = 10 both use
  // vertex 2, as {11, 2, 10} and {12, 2, 11}.
  for (int n = 9; n <= 23; ++n) ids.push_back({n + 2, 2 + (n - 9) / 2, n + 1});
  ids.push_back({10, 9, 25});
  for (int n = 25; n <= 39; ++n) ids.push_back({n + 1, n + 2, n - 14, n - 15});
  ids.push_back({41, 26, 10, 25});
  for (int n = 41; n <= 55; ++n) ids.push_back({n - 15, 42 + (n - 41) / 2, n - 14});
  ids.push_back({41, 49, 26});
  // For n = 57 this is {28, 42, 51, 43}: a girdle vertex, a star point, a table corner and the
  // next star point.
  for (int n = 57; n <= 63; ++n) ids.push_back({2 * n - 86, n - 15, n - 6, n - 14});
  ids.push_back({26, 49, 50, 42});
  // Listed backwards so that the table's edges run opposite to those of the triangles that fill
  // the star gaps. In ascending order the closed solid would not be wound consistently.
  ids.push_back({57, 56, 55, 54, 53, 52, 51, 50});
  std::vector<Face> faces;
  for (const auto& f : ids) {
    Face face;
    for (int i : f) face.push_back(v[static_cast<size_t>(i)]);
    faces.push_back(face);
  }
  return faces;
}

// state is declared before model because members are initialised in that order and the model is
// constructed from it. The girdle setting and the proportions must be in place before CreateShape
// works out the vertices.
struct Built {
  SharedState state = StartedState();
  clsPreDefObject model{state};
  explicit Built(Proportions p = {}, int16_t lowerPercent = 0) {
    state.shell.settings.GirdleLowerPercent = lowerPercent;
    Apply(model, p);
    model.CreateShape();
  }
};

// The model's faces closed with the missing table-star triangles.
std::vector<Face> ClosedFaces(const clsPreDefObject& m, size_t* added = nullptr) {
  std::vector<Face> faces = FacesOf(m.Polygons());
  const std::vector<Face> lids = CloseTriangularHoles(faces);
  if (added) *added = lids.size();
  faces.insert(faces.end(), lids.begin(), lids.end());
  return faces;
}

TEST(BrilliantModel, WorkedExampleVertices) {
  Built b;
  const clsPreDefObject& m = b.model;
  struct Case {
    int vertex;
    double x, y;
    int z;
  } cases[] = {
      {1, 0, 45.464, 0},      {2, 9.2718, 37.432, 4}, {10, 50, 2, 0},      {26, 50, 0, 0},
      {42, 36.657, -9, 15},   {43, 14.810, -9, 37},   {46, -36.657, -9, -15}, {50, 27.762, -15, 0},
      {51, 19.630, -15, 20},  {52, 0, -15, 28},       {57, 19.630, -15, -20},
  };
  // Z is a whole number in the model and is compared exactly; X and Y get a tolerance because the
  // table holds rounded figures.
  for (const Case& c : cases) {
    EXPECT_NEAR(m.VertexX(c.vertex), c.x, 1.5e-3) << c.vertex;
    EXPECT_NEAR(m.VertexY(c.vertex), c.y, 1.5e-3) << c.vertex;
    EXPECT_EQ(m.VertexZ(c.vertex), c.z) << c.vertex;
  }
  for (int n = 2; n <= 9; ++n) EXPECT_NEAR(m.VertexY(n), 37.432, 1e-3);
  EXPECT_NEAR(m.Height(), 60.464, 1e-3);
  EXPECT_TRUE(m.Circular());

  // Follows from the whole-degree angles: 50 sin 22 = 18.7 gives 19, and 50 sin 68 = 46.4 gives
  // 46.
  const int girdleZ[16] = {0, 19, 35, 46, 50, 46, 35, 19, 0, -19, -35, -46, -50, -46, -35, -19};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(m.VertexZ(26 + i), girdleZ[i]) << 26 + i;
    EXPECT_EQ(m.VertexZ(10 + i), girdleZ[i]) << 10 + i;
  }

  ASSERT_EQ(m.Polygons().size(), 65u);
  ASSERT_EQ(m.SkeletonPoints().size(), 57u);
  ASSERT_EQ(m.GirdlePoly()->POINTS().size(), 16u);
  for (int n = 1; n <= 57; ++n) {
    const clsPoint& p = *m.SkeletonPoints()[static_cast<size_t>(n - 1)];
    EXPECT_EQ(p.X, m.VertexX(n));
    EXPECT_EQ(p.Y, m.VertexY(n));
    EXPECT_EQ(p.z, m.VertexZ(n));
  }
  for (int i = 0; i < 16; ++i) {
    const clsPoint& p = *m.GirdlePoly()->POINTS()[static_cast<size_t>(i)];
    EXPECT_EQ(p.X, m.VertexX(26 + i));
    EXPECT_EQ(p.Y, 0);
    EXPECT_EQ(p.z, girdleZ[i]);
  }
  // Corner counts: pavilion mains 4, lower girdle 3, band 4, upper girdle 3, crown mains 4, table 8.
  for (size_t i = 0; i < 65; ++i) {
    const size_t want = i < 8 ? 4 : i < 24 ? 3 : i < 40 ? 4 : i < 56 ? 3 : i < 64 ? 4 : 8;
    EXPECT_EQ(m.Polygons()[i].POINTS().size(), want) << "facet " << i + 1;
  }
}

TEST(BrilliantModel, LowerGirdleRingFollowsTheSetting) {
  struct Case {
    int16_t lowerPercent;
    double lowerY;
  } cases[] = {{0, 2}, {50, 1}, {100, 0}, {-50, 3}, {300, -4}};
  // The expected Y is 2 x (100 - percent) / 100 with no clamping: -50 gives 3, and 300 gives -4,
  // which is above the upper ring.
  for (const Case& c : cases) {
    Built b(Proportions{}, c.lowerPercent);
    for (int n = 10; n <= 25; ++n) EXPECT_NEAR(b.model.VertexY(n), c.lowerY, 1e-5) << c.lowerPercent;
    if (c.lowerPercent == 100) {
      // The band facets collapse onto the upper ring.
      for (size_t i = 24; i < 40; ++i) {
        const D3 n = AreaNormal(FacesOf(b.model.Polygons())[i]);
        EXPECT_NEAR(Dot(n, n), 0, 1e-9);
      }
    }
  }
}

TEST(BrilliantModel, AspectRatioOnlyClearsCircular) {
  Built round;
  Proportions stretched;
  stretched.aspect = 1.2f;
  Built b(stretched);
  EXPECT_FALSE(b.model.Circular());
  EXPECT_EQ(b.model.MaxRadius(), 50);
  // Exact equality is wanted: the ratio must not enter the vertex calculation at all.
  for (int n = 1; n <= 57; ++n) {
    EXPECT_EQ(b.model.VertexX(n), round.model.VertexX(n));
    EXPECT_EQ(b.model.VertexY(n), round.model.VertexY(n));
    EXPECT_EQ(b.model.VertexZ(n), round.model.VertexZ(n));
  }
}

TEST(BrilliantModel, ClosedVolumeMatchesTheVertexTableAndTheSolidOfRevolution) {
  // 34.5 rounds to 34 and 40.75 to 41, so the first row also shows that the model and the
  // reference round alike.
  struct Case {
    float top, bottom, girdle, crown;
  } cases[] = {{34.5f, 40.75f, 2, 15}, {34, 41, 3, 14}, {40, 38, 1, 18}, {25, 43, 4, 10}};
  for (const Case& c : cases) {
    Built b(Proportions{1, c.top, c.bottom, c.girdle, c.crown});
    size_t lids = 0;
    const std::vector<Face> closed = ClosedFaces(b.model, &lids);
    EXPECT_EQ(lids, 8u) << "the eight table-star triangles are the only holes";
    // Closed and consistently wound: each edge once each way.
    const auto edges = DirectedEdges(closed);
    // A count above 1 would mean two facets run along an edge in the same direction; a missing
    // reverse edge would mean the solid is still open there.
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1);
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
    }
    const double volume = SignedVolume(closed);

    const auto v = TableVertices(50, c.girdle, c.crown, c.top, c.bottom, 0);
    std::vector<Face> reference = TableFaces(v);
    const std::vector<Face> refLids = CloseTriangularHoles(reference);
    reference.insert(reference.end(), refLids.begin(), refLids.end());
    const double expected = SignedVolume(reference);
    // The ratio keeps its sign, so a model wound the opposite way from the reference would give -1
    // and fail.
    EXPECT_NEAR(volume / expected, 1.0, 1e-4) << c.top << "/" << c.bottom;

    const double R = 50, G = 0.02 * c.girdle * R, C = 0.02 * c.crown * R;
    const double B = std::nearbyint(c.bottom) * kPi / 180, A = std::nearbyint(c.top) * kPi / 180;
    const double tb = R - 0.02 * c.crown * R / std::tan(A);
    // Cone below the girdle, cylinder for the band and a frustum from radius R to tb for the
    // crown. The faceted stone must fall short of this by at most 1.5 %.
    const double revolution = kPi * R * R * R * std::tan(B) / 3 + kPi * R * R * G + kPi * C * (R * R + R * tb + tb * tb) / 3;
    const double below = 1 - std::fabs(volume) / revolution;
    EXPECT_GE(below, 0.0) << c.top << "/" << c.bottom;
    EXPECT_LE(below, 0.015) << c.top << "/" << c.bottom;
  }
}

TEST(BrilliantModel, RuleOfThumbWeight) {
  // 6.5 mm stones of common proportions: volume x 3.52 g/cm3 against the
  // trade's diameter^2 x depth x 0.0061.
  struct Case {
    float top, bottom, girdle, crown;
  } cases[] = {{34, 40.75f, 2, 14}, {34.5f, 41, 3, 15}, {34, 41, 2.5f, 14.5f}, {34.5f, 40.75f, 2, 15}};
  for (const Case& c : cases) {
    Built b(Proportions{1, c.top, c.bottom, c.girdle, c.crown});
    b.model.SetEnlargement(0.065f);
    // Millimetres per model unit. The facets are measured in model units, so the volume takes this
    // factor cubed and the height takes it once.
    const double e = b.model.Enlargement() * b.model.calibration();
    const double mm3 = std::fabs(SignedVolume(ClosedFaces(b.model))) * e * e * e;
    // 3.52 g/cm3 is 0.00352 g/mm3, and at 5 carats to the gram that is 0.0176 carats per mm3.
    const double carats = mm3 * 0.0176;
    const double D = b.model.Diameter(), depth = b.model.Height() * e;
    const double rule = D * D * depth * 0.0061;
    EXPECT_NEAR(D, 6.5, 1e-5);
    const double low = 1 - carats / rule;
    EXPECT_GT(low, 0.0) << c.top << "/" << c.bottom;
    EXPECT_LT(low, 0.05) << c.top << "/" << c.bottom;
  }
}

TEST(BrilliantModel, PlaneCutsAboveBelowAndThroughTheGirdle) {
  Built b;
  clsPreDefObject& m = b.model;
  // The stone reaches from Y -15 to about 45.46, so -16 and 46 are the nearest whole heights that
  // miss it.
  for (int16_t y : {-16, -40, 46, 100}) {
    EXPECT_TRUE(m.IntersectionPoly(y, false, true).POINTS().empty()) << y;
    EXPECT_TRUE(m.IntersectionPoly(y, true, true).POINTS().empty()) << y;
  }
  // Y 1 cuts the band between 0 and 2. Both girdle rings share X and Z, so the walls are vertical
  // and the cut must repeat the girdle outline exactly.
  const clsPolygon band = m.IntersectionPoly(1, false, true);
  ASSERT_EQ(band.POINTS().size(), 16u);
  std::vector<std::pair<float, float>> want, got;
  for (const PointRef& p : m.GirdlePoly()->POINTS()) want.emplace_back(p->X, p->z);
  for (const PointRef& p : band.POINTS()) {
    got.emplace_back(p->X, p->z);
    EXPECT_EQ(p->Y, 1);
  }
  // Sorting removes any dependence on the starting corner and direction. The area sum below uses
  // the points in their returned order, which must therefore follow the outline.
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
  double shoelace = 0;
  for (size_t i = 0; i < 16; ++i) {
    const auto& p = *band.POINTS()[i];
    const auto& q = *band.POINTS()[(i + 1) % 16];
    shoelace += static_cast<double>(p.X) * q.z - static_cast<double>(q.X) * p.z;
  }
  EXPECT_NEAR(band.Area(), std::fabs(shoelace) / 2, 0.05);
}

TEST(BrilliantModel, SlicesAddUpToTheVolumeAndScaleWithTheEnlargement) {
  Built b;
  clsPreDefObject& m = b.model;
  const double volume = std::fabs(SignedVolume(ClosedFaces(m)));
  double sum = 0;
  // Slices one unit apart, each standing for one unit of thickness, add up to about the volume.
  // The end heights lie outside the stone and contribute nothing.
  for (int y = -16; y <= 47; ++y) sum += m.IntersectionPoly(static_cast<int16_t>(y), false, true).Area();
  EXPECT_NEAR(sum / volume, 1.0, 0.01);

  // Each facet that the plane crosses gives two points.
  for (int16_t y : {-12, -5, 10, 30}) {
    const size_t points = m.IntersectionPoly(y, false, false).POINTS().size();
    EXPECT_EQ(points % 2, 0u) << y;
    EXPECT_GT(points, 0u) << y;
  }

  std::vector<float> areas;
  const int16_t heights[] = {-12, -5, 1, 10, 30, 44};
  // These areas must be taken before SetEnlargement, as they are the base for the ratio.
  for (int16_t y : heights) areas.push_back(m.IntersectionPoly(y, true, true).Area());
  m.SetEnlargement(2);
  for (size_t i = 0; i < std::size(heights); ++i) {
    // At double size the same slice lies at twice the height, for example -24 for -12, and its
    // area grows by 2 x 2 = 4.
    const float scaled = m.IntersectionPoly(static_cast<int16_t>(2 * heights[i]), true, true).Area();
    EXPECT_NEAR(scaled / areas[i], 4.0, 1e-4) << heights[i];
  }
}

TEST(BrilliantModel, SteepFacetsFaceExactlyOneOfTwoOppositeViews) {
  Built b;
  clsPreDefObject& m = b.model;
  const std::vector<Face> faces = FacesOf(m.Polygons());
  // The test and the model share this transformer, so each SetRotationY below changes the view
  // without setting it again.
  auto view = std::make_shared<clsTransformer>();
  m.SetViewTransform(view);
  int checked = 0, agreeWithOutward = 0;
  for (size_t i = 0; i < faces.size(); ++i) {
    const D3 n = AreaNormal(faces[i]);
    // Facets seen nearly edge-on, the table among them, have almost no Z in their normal. Rounding
    // could decide their side, so they are left out.
    if (std::fabs(n.z) <= 0.01 * std::sqrt(Dot(n, n))) continue;
    int16_t facing = -99;
    view->SetRotationY(0);
    const bool front = m.IsPolygonVisible(static_cast<int>(i + 1), facing);
    EXPECT_LE(facing, 15);
    view->SetRotationY(180);
    const bool back = m.IsPolygonVisible(static_cast<int>(i + 1), facing);
    EXPECT_NE(front, back) << "facet " << i + 1;
    // Outward: away from a point inside the stone.
    D3 centre;
    for (const D3& p : faces[i]) centre = {centre.x + p.x, centre.y + p.y, centre.z + p.z};
    const double k = 1.0 / static_cast<double>(faces[i].size());
    // The point (0, 10, 0) lies inside the stone. If the normal points towards it, it is reversed,
    // which gives the outward side whatever the winding.
    const D3 out = Dot(n, D3{centre.x * k, centre.y * k - 10, centre.z * k}) > 0 ? n : D3{-n.x, -n.y, -n.z};
    agreeWithOutward += front == (out.z > 0);
    ++checked;
  }
  EXPECT_GT(checked, 40);
  // One winding for the whole stone: all facets agree, or none does.
  EXPECT_TRUE(agreeWithOutward == checked || agreeWithOutward == 0) << agreeWithOutward << " of " << checked;
  // Facet numbers run from 1 to 65. A number on either side must return false and leave the output
  // argument as it was.
  int16_t facing = 7;
  EXPECT_FALSE(m.IsPolygonVisible(0, facing));
  EXPECT_FALSE(m.IsPolygonVisible(66, facing));
  EXPECT_EQ(facing, 7);
}

TEST(BrilliantModel, CrownAngleRoundingToZeroPutsStarsAndTableOnTheGirdleRadius) {
  // TableVertices would divide by tan 0 for this stone, so the expected values are given directly.
  // The height stays at 60.464 because it comes from the crown percentage, not from the angle.
  Proportions flat;
  flat.top = 0.4f;
  Built b(flat);
  const clsPreDefObject& m = b.model;
  EXPECT_FLOAT_EQ(m.VertexX(42), 50);
  EXPECT_EQ(m.VertexZ(42), 20);  // tan 22 x 50 = 20.2
  EXPECT_FLOAT_EQ(m.VertexX(50), 50);
  EXPECT_EQ(m.VertexZ(52), 50);
  EXPECT_NEAR(m.Height(), 60.464, 1e-3);
}

}  // namespace
}  // namespace dorva::fitting
