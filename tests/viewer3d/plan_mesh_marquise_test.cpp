// The marquise's plan mesh: the model's worked example and offsets, the
// circle it becomes at ratio 1, and its faces against a transcription of the
// model's facet list, where the lower girdle's slivers are mended.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "viewer3d/plan/cuts/cuts.h"
#include "viewer3d/plan_cut_fixture.h"

namespace dorva::viewer3d::test {
namespace {

// Checks the marquise's stored mesh from two sides: coordinates against worked numbers, and face
// indices against a facet list transcribed here. Parse turns text into numbered facets,
// ModelFacets adds the regular rows by rule, Mended replaces ten entries, and Triangles splits the
// result into the order the pool is compared in. CensusOf counts edge faults and serves both the
// transcription and the stored faces, so the two are judged alike. Facet order matters throughout,
// because face i of the pool is compared with triangle i of the list.
constexpr double kDeg = std::numbers::pi / 180;
const Plan kExample{2, 100, 1.5, 3, 15, 41, 34.5f};
const Plan kFKey{2, 100, 2, 5, 14.4, 41, 34.5f};

using Facets = std::map<int, std::array<int, 4>>;

// "n (a, b, c, d); ..." as facet n with its four corners.
Facets Parse(const std::string& text) {
  Facets out;
  const std::regex item(R"((\d+) \((\d+), (\d+), (\d+), (\d+)\))");
  // The iterator reads from both text and item, so they must outlive the loop. A facet number that
  // occurs twice keeps its last corners.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
    out[std::stoi((*it)[1])] = {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])};
  return out;
}

// The model's 161 facets, written out here from its lists and rows.
Facets ModelFacets() {
  Facets f = Parse(
      "1 (1, 2, 17, 3); 2 (1, 3, 31, 4); 3 (1, 4, 40, 5); 4 (1, 5, 49, 6); 5 (1, 6, 63, 7); 6 (1, 7, 8, 2); "
      "7 (8, 9, 13, 2); 8 (9, 10, 11, 13); 9 (9, 10, 12, 13); 10 (13, 14, 17, 2); 11 (17, 16, 15, 14); "
      "12 (17, 18, 21, 3); 13 (18, 19, 20, 21); 14 (21, 22, 24, 3); 15 (21, 22, 23, 24); 16 (35, 39, 40, 4); "
      "17 (35, 36, 39, 40); 18 (36, 37, 38, 39); 19 (31, 34, 35, 4); 20 (31, 32, 33, 34); 21 (27, 30, 31, 3); "
      "22 (27, 28, 29, 30); 23 (24, 26, 27, 3); 24 (24, 25, 26, 27); 25 (40, 41, 45, 5); 26 (40, 41, 42, 43); "
      "27 (40, 41, 44, 45); 28 (45, 46, 49, 5); 29 (46, 47, 48, 49); 30 (49, 50, 53, 6); 31 (50, 51, 52, 53); "
      "32 (53, 54, 56, 6); 33 (53, 54, 55, 56); 34 (67, 71, 8, 7); 35 (67, 68, 69, 70); 36 (67, 68, 70, 71); "
      "37 (63, 66, 67, 7); 38 (63, 64, 65, 66); 39 (59, 62, 63, 6); 40 (59, 60, 61, 62); 41 (56, 59, 59, 6); "
      "42 (56, 57, 58, 59); "
      "123 (77, 73, 72, 136); 124 (76, 75, 74, 73); 125 (73, 73, 77, 76); 126 (81, 78, 77, 136); "
      "127 (81, 80, 79, 78); 128 (85, 82, 81, 137); 129 (85, 84, 83, 82); 130 (88, 86, 85, 137); "
      "131 (88, 88, 87, 86); 132 (104, 103, 99, 139); 133 (103, 102, 101, 100); 134 (100, 99, 103, 103); "
      "135 (95, 139, 99, 98); 136 (95, 98, 97, 96); 137 (91, 138, 95, 94); 138 (91, 94, 93, 92); "
      "139 (88, 138, 91, 90); 140 (88, 90, 89, 88); 141 (109, 105, 104, 140); 142 (108, 107, 106, 105); "
      "143 (105, 105, 109, 108); 144 (113, 110, 109, 140); 145 (113, 112, 111, 110); 146 (117, 114, 113, 141); "
      "147 (117, 116, 115, 114); 148 (120, 118, 117, 141); 149 (120, 120, 119, 118); 150 (131, 143, 72, 135); "
      "151 (135, 134, 133, 132); 152 (132, 131, 135, 135); 153 (127, 143, 131, 130); 154 (127, 130, 129, 128); "
      "155 (123, 142, 127, 126); 156 (123, 126, 125, 124); 157 (120, 142, 123, 122); 158 (120, 122, 121, 120); "
      "159 (147, 146, 145, 144); 160 (151, 150, 149, 148); 161 (144, 151, 148, 147)");
  // The index helpers close the rings: G(64) is G(0), vertex 8, and H(64) is vertex 72. C(0) and
  // C(8) are both 143, and Q(9) wraps to Q(1), 144. Facet 106, at k = 63, is therefore (135, 72,
  // 8, 71), which joins the last girdle step to the first.
  auto G = [](int k) { return 8 + k % 64; };
  auto H = [](int k) { return 72 + k % 64; };
  auto C = [](int k) { return k == 0 ? 143 : 135 + k; };
  auto Q = [](int k) { return k == 9 ? 144 : 143 + k; };
  for (int k = 0; k <= 63; ++k) f[43 + k] = {H(k), H(k + 1), G(k + 1), G(k)};
  const int m[8] = {0, 9, 16, 23, 32, 41, 48, 55};
  for (int k = 1; k <= 8; ++k) f[106 + k] = {C(k - 1), Q(k), C(k), H(m[k - 1])};
  // A triangle written as a quad by repeating a corner: k = 1 gives (144, 144, 145, 136).
  for (int k = 1; k <= 8; ++k) f[114 + k] = {Q(k), Q(k), Q(k + 1), C(k)};
  return f;
}

// The lower girdle's slivers fanned from their first point: what the mesh
// stores in place of the model's facets 8, 9, 11, 15, 17, 24, 26, 27, 33, 36.
Facets Mended(Facets f) {
  // The model's 8 and 9 both cover corners 9, 10 and 13. The fan splits 9 to 13 into (9, 10, 11,
  // 12) and (9, 12, 13, 13), which share just the edge 9-12. Facet 11 is also turned round, since
  // its edge 17 to 14 ran the same way as facet 10's.
  const Facets fix = Parse(
      "8 (9, 10, 11, 12); 9 (9, 12, 13, 13); 11 (14, 15, 16, 17); 15 (22, 23, 24, 24); 17 (35, 36, 39, 39); "
      "24 (24, 25, 26, 26); 26 (41, 42, 43, 44); 27 (41, 44, 45, 45); 33 (54, 55, 56, 56); 36 (67, 70, 71, 71)");
  for (const auto& [n, c] : fix) f[n] = c;
  return f;
}

// Reversed winding: each facet as (C4, C3, C1) and (C3, C2, C1).
std::vector<Triangle> Triangles(const Facets& f) {
  std::vector<Triangle> out;
  // The map iterates by facet number, so facet n gives faces 2n - 1 and 2n, counted from 1. A
  // facet with a repeated corner still gives two, one of them degenerate, which keeps this
  // numbering.
  for (const auto& [n, c] : f) {
    out.push_back({{c[3], c[2], c[0]}});
    out.push_back({{c[2], c[1], c[0]}});
  }
  return out;
}

struct Census {
  int open = 0, same_direction = 0, doubled = 0;
  bool operator==(const Census&) const = default;
};
// Degenerate triangles are skipped, as their edges would count falsely. An edge used three times
// must run twice in one direction, so three zeros mean that each edge is used exactly once each
// way. Sorting the corners catches a doubled triangle even when the two copies wind oppositely.
Census CensusOf(const std::vector<Triangle>& tris) {
  std::map<std::pair<int, int>, int> directed;
  std::map<std::array<int, 3>, int> sorted;
  for (const Triangle& t : tris) {
    if (RepeatsACorner(t)) continue;
    for (int i = 0; i < 3; ++i) ++directed[{t.v[static_cast<size_t>(i)], t.v[static_cast<size_t>((i + 1) % 3)]}];
    std::array<int, 3> key = t.v;
    std::sort(key.begin(), key.end());
    ++sorted[key];
  }
  Census c;
  std::map<std::pair<int, int>, int> undirected;
  for (const auto& [e, n] : directed) {
    c.same_direction += n > 1 ? 1 : 0;
    undirected[{std::min(e.first, e.second), std::max(e.first, e.second)}] += n;
  }
  for (const auto& [e, n] : undirected) c.open += n == 1 ? 1 : 0;
  for (const auto& [k, n] : sorted) c.doubled += n > 1 ? 1 : 0;
  return c;
}

TEST(viewer3d_PlanMeshMarquise, OverTheProportionTableAClosedOutwardSurface) {
  // The mended list has 298 triangles with three distinct corners: 161 facets give 322, of which
  // 24 repeat a corner.
  for (const Plan& p : ProportionTable(kFKey, true)) ExpectSound(p, 298);
}

TEST(viewer3d_PlanMeshMarquise, TheStoredFacesAreTheModelsWithOnlyTheSliversMended) {
  const Facets model = ModelFacets();
  ASSERT_EQ(model.size(), 161u);
  // The model's own list leaves ten edges open, overlaps slivers and
  // doubles two triangles; the mended list closes all of it.
  EXPECT_EQ(CensusOf(Triangles(model)), (Census{10, 20, 2}));
  EXPECT_EQ(CensusOf(Triangles(Mended(model))), (Census{}));

  // Slot 1 rather than 0, so that the vertex shift is tested too: its indices lie 158 above the
  // list's.
  const SharedState s = Built(kExample, 1);
  const std::vector<Triangle> stored = SlotTriangles(s.viewer3d, 1);
  ASSERT_EQ(stored.size(), 322u);  // all 322 faces of the block, none emptied
  std::vector<Triangle> want = Triangles(Mended(model));
  for (Triangle& t : want)
    for (int& v : t.v) v += 158;
  for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(stored[i].v, want[i].v) << "face " << i + 1;
  EXPECT_EQ(CensusOf(stored), Census{});
}

TEST(viewer3d_PlanMeshMarquise, TheWorkedExample) {
  const SharedState s = Built(kExample);
  ExpectVertices(s.viewer3d, {{9, -49.781, 2.6, -5.967},
                              {24, 0, 3, -75},
                              {136, -32.540, -12, -16.230},
                              {137, -8.852, -11.25, -52.480},
                              {145, -16.763, -15, -32.009},
                              {146, 0, -15, -44.915}});
  // With D = 100 one offset unit is 0.4. H28 has two units, 0.8, while G28 has one, 3 - 0.4 = 2.6,
  // so the two edges do not share one row here.
  EXPECT_FLOAT_EQ(At(s.viewer3d, 72 + 28).y, 0.8f);  // H28 over G28
  EXPECT_FLOAT_EQ(At(s.viewer3d, 8 + 28).y, 2.6f);
  // G0 and G16 exactly where the model writes them.
  EXPECT_EQ(s.viewer3d.VertexPool[8].X, -50);
  // Exact comparison: a residue from a sine or cosine near zero would fail here.
  EXPECT_EQ(s.viewer3d.VertexPool[8].Z, 0);
  EXPECT_EQ(s.viewer3d.VertexPool[24].X, 0);
  EXPECT_EQ(s.viewer3d.VertexPool[24].Z, -75);
  // Mirror images everywhere but on the upper girdle edge, whose offsets
  // differ between the halves.
  for (auto [first, last] : {std::pair{1, 71}, std::pair{136, 151}}) {
    // The ranges skip H, vertices 72 to 135: H4 and H28 face each other across x = 0, yet their
    // offsets are 1 and 2.
    EXPECT_EQ(MirrorFault(s.viewer3d, first, last, true, false), "");
    EXPECT_EQ(MirrorFault(s.viewer3d, first, last, false, true), "");
  }
}

TEST(viewer3d_PlanMeshMarquise, GirdleOffsetsFollowTheModelsRows) {
  const int upper[64] = {0, 1, 2, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 1, 0, 1, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0,
                         2, 2, 1, 1, 0, 1, 2, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 1, 0, 1, 1, 0, 1, 2, 1, 0,
                         1, 2, 1, 0, 1, 2, 2, 1};
  const int lower[16] = {0, 1, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 2, 1};  // rows 2 and 4; rows 1 and 3 as upper's
  // A width of 250 makes the unit 0.004 * 250 = 1, so the rows read directly as heights. The
  // offsets narrow the girdle from both edges: at k = 2, G is at 7.5 - 2 = 5.5 and H at 2.
  const Plan p{2, 250, 1.5, 3, 15, 41, 34.5f};
  const SharedState s = Built(p);
  const double g = 250 * 0.03, unit = 0.004 * 250;
  for (int k = 0; k < 64; ++k) {
    const int s_k = (k / 16) % 2 == 0 ? upper[k % 16] : lower[k % 16];
    EXPECT_NEAR(At(s.viewer3d, 72 + k).y, unit * upper[k], 1e-4) << "H" << k;
    EXPECT_NEAR(At(s.viewer3d, 8 + k).y, g - unit * s_k, 1e-4) << "G" << k;
  }
}

TEST(viewer3d_PlanMeshMarquise, AtRatioOneTheGirdleIsACircle) {
  const SharedState s = Built({2, 100, 1, 3, 15, 41, 34.5f});
  for (int k = 0; k < 64; ++k) {
    const P3 g = At(s.viewer3d, 8 + k);
    EXPECT_NEAR(std::hypot(g.x, g.z), 50, 1e-4) << "G" << k;
  }
  // a quarter of the circle in sixteen even steps
  const P3 g4 = At(s.viewer3d, 12);
  // Vertex 12 is G4, four of sixteen steps through 90 degrees. This quarter runs from -x to -z, so
  // both coordinates are negated to measure the angle from G0.
  EXPECT_NEAR(std::atan2(-g4.z, -g4.x) / kDeg, 22.5, 1e-3);
}

TEST(viewer3d_PlanMeshMarquise, AtCrownAngle34_5AndRatio2TheCrownCorrectionsVanish) {
  const Plan p{2, 100, 2, 3, 15, 41, 34.5f};
  const SharedState s = Built(p);
  // The side is an arc of radius R centred at x = e. Here R = 50000 / 400 = 125 and e = 75, which
  // puts the side at 75 - 125 = -50 and the tip at z = 100, since 75, 100 and 125 form a right
  // triangle. Alpha, about 53.13 degrees, is the arc's half angle, and C2 comes out near (-7.58,
  // -11.25, -77.47).
  const double D = 100, Lm = 200, c = 15, R = (Lm * Lm + D * D) / (4 * D), e = R - D / 2;
  const double alpha = std::atan(Lm / 2 / e) / kDeg;
  const double rho1 = R - 0.5 * c / std::tan(32.5 * kDeg), phi = 13 * alpha / 16 * kDeg;
  ExpectVertices(s.viewer3d, {{137, e - rho1 * std::cos(phi), -0.75 * c, -rho1 * std::sin(phi)}});
}

TEST(viewer3d_PlanMeshMarquise, ACrownAngleWithoutATangentKeepsTheBlock) {
  // Two of the three angles are not zero, so a builder that refused TA = 0 alone would fail here.
  for (float ta : {0.0f, 2.0f, 8.0f}) {
    Plan bad = kExample;
    bad.TA = ta;
    ExpectBlockKept(kExample, bad);
  }
}

}  // namespace
}  // namespace dorva::viewer3d::test
