// Fits checked against the tests' own geometry: a rough sliced from the
// round's own convex hull, a cube and an octahedron, and an independent
// inside check of every fitted cut.
#include <gtest/gtest.h>

#include "fit_test_support.h"
#include "fitting/cuts/cut_test_support.h"

namespace dorva::fitting {
namespace {

using namespace fittest;

TEST(FitterGroundTruthSelfRough, TheSizeOfTheRoughsOwnCutIsFoundAndNeverExceeded) {
  struct Case {
    int16_t ph;
    int16_t rotationY, shiftX, shiftZ;
  };
  const Case cases[] = {{1, 0, 0, 0}, {5, 0, 0, 0}, {1, 10, 7, -4}, {5, 33, -12, 9}};
  const float E0 = 2.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "plane height " << c.ph << " turned " << c.rotationY);
    SharedState s = StartedState();
    RecordingHost host(s);
    host.ShapeRef();
    clsPreDefObject& m = *host.shape;
    m.SetRotationY(c.rotationY);
    m.SetShiftX(c.shiftX);
    m.SetShiftY(0);
    m.SetShiftZ(c.shiftZ);
    m.SetEnlargement(E0);
    const std::vector<P3> hull = PlacedVertices(m);
    RoughRef rough = HullRough(hull, c.ph);

    // The round's crown is 15 units high at 34.5 degrees, its girdle radius 50.
    const double allowance = SelfRoughAllowance(E0, c.ph, m.Height() - 0.02 * 15 * 50, 50, 34.5);
    clsFitter f(s, host);
    f.SetRough(rough);
    f.SetShape(host.shape);
    const float found = SizeFoundFrom(f, m, E0 - 0.3f);
    EXPECT_LE(found, E0 + 0.02f);
    EXPECT_GE(found, E0 - allowance - 0.01);
    ASSERT_TRUE(f.TestFit());
    const SolidDistance outsideHull = OutsideHull(hull);
    ExpectInside(m, *rough, outsideHull);

    // The quick jog fit from the same start may move the cut, never grow it
    // beyond the rough's own size.
    PlacePlan(s, E0 - 0.3f, c.shiftX, 0, c.shiftZ);
    s.plan.RotationY[0] = c.rotationY;
    host.ShapeRef();
    s.shell.QuickFitMode = true;
    f.JogToFitLayer();
    EXPECT_LE(m.Enlargement(), E0 + 0.02f);
    EXPECT_GE(m.Enlargement(), found - 0.011f);
    ExpectInside(m, *rough, outsideHull);
  }
}

TEST(FitterGroundTruthCube, AStraightFitFillsTheCubesWidth) {
  const double s0 = 200;  // edge
  SharedState s = StartedState();
  s.shell.settings.StraightFit = 1;
  RecordingHost host(s);
  clsFitter f(s, host);
  RoughRef cube = SquareStack(100, -100, 5, s0 / 2);
  f.SetRough(cube);
  f.SetShape(host.shape);
  PlacePlan(s, 1.0f, 0, 0, 0);
  host.ShapeRef();
  f.jogg3();
  const float e = host.shape->Enlargement();
  EXPECT_GE(100 * e, 0.95 * s0);
  EXPECT_LE(100 * e, s0 + 1);
  // The plan holds the fit.
  EXPECT_NEAR(s.plan.Diameter[0], 100 * e + 3, 1e-3);
  ExpectInside(*host.shape, *cube, [&](const P3& p) {
    return std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}) - s0 / 2;
  });
}

TEST(FitterGroundTruthOctahedron, ACentredRoundYieldsAboutTwoFifths) {
  const double a = 150;  // centre to corner
  SharedState s = StartedState();
  RecordingHost host(s);
  clsFitter f(s, host);
  RoughRef octahedron = StackOf(145, -145, 5, [&](int32_t y) {
    const double r = a - std::abs(y);
    return std::vector<P2>{{r, 0}, {0, r}, {-r, 0}, {0, -r}};
  });
  f.SetRough(octahedron);
  f.SetShape(host.shape);
  PlacePlan(s, 1.0f, 0, 0, 0);
  host.ShapeRef();
  f.ResetBestSize();
  const float e = f.FindBestSize();
  host.shape->SetEnlargement(e);

  // The cut's volume from its own closed mesh, the solid's from its formula.
  auto faces = testing::FacesOf(host.shape->Polygons());
  const auto lids = testing::CloseTriangularHoles(faces);
  faces.insert(faces.end(), lids.begin(), lids.end());
  const double cut = std::abs(testing::SignedVolume(faces)) * e * e * e;
  const double solid = 4.0 / 3.0 * a * a * a;
  EXPECT_GE(cut / solid, 0.35);
  EXPECT_LE(cut / solid, 0.46);
  ExpectInside(*host.shape, *octahedron, [&](const P3& p) {
    return std::max((std::abs(p.x) + std::abs(p.y) + std::abs(p.z) - a) / std::sqrt(3.0), std::abs(p.y) - 145);
  });
}

TEST(FitterGroundTruthInside, ACutInARoughNarrowingUpwardStaysInside) {
  // A square pyramid, half-width 150 - y: every plane is narrower than the
  // one below it, so a corner between two planes must meet the upper one.
  // The girdle band (3 to 3 + 2 x size) lies between two planes.
  const SolidDistance outside = [](const P3& p) {
    return std::max({(std::max(std::abs(p.x), std::abs(p.z)) - (150 - p.y)) / std::sqrt(2.0), p.y - 140, -100 - p.y});
  };
  for (const int16_t ph : {5, 10}) {
    SCOPED_TRACE(ph);
    auto pyramid = StackOf(140, -100, ph, [](int32_t y) {
      const double w = 150 - y;
      return std::vector<P2>{{w, w}, {-w, w}, {-w, -w}, {w, -w}};
    });
    SharedState s = StartedState();
    RecordingHost host(s);
    clsFitter f(s, host);
    f.SetRough(pyramid);
    f.SetShape(host.shape);
    PlacePlan(s, 1.0f, 0, 3, 0);
    host.ShapeRef();
    host.shape->SetEnlargement(f.FindBestSize());
    EXPECT_GT(host.shape->Enlargement(), 2.5f);
    ExpectInside(*host.shape, *pyramid, outside);
  }
}

TEST(FitterGroundTruthInside, ModelsWithoutSkeletonPointsEndTheirFits) {
  struct Case {
    int16_t code;
    bool fits;
  };
  // Code 0 (a fresh station's cut) and 20 build the simple model; 21 builds nothing.
  const Case cases[] = {{0, true}, {20, true}, {21, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SharedState s = StartedState();
    s.shell.settings.StraightFit = 1;
    s.plan.ShapeType[0] = c.code;
    RecordingHost host(s);
    clsFitter f(s, host);
    RoughRef cube = SquareStack(100, -100, 5, 100);
    f.SetRough(cube);
    f.SetShape(host.shape);
    PlacePlan(s, 0.5f, 0, 0, 0);
    host.ShapeRef();
    f.jogg3();
    EXPECT_EQ(host.noFits, c.fits ? 0 : 1);
    EXPECT_EQ(host.Count("Finished"), c.fits ? 2 : 0);
    EXPECT_LE(host.shape->Enlargement(), clsFitter::kLargestSize);
    if (c.fits) {
      EXPECT_GT(host.shape->Enlargement(), 1.5f);
      ExpectInside(*host.shape, *cube,
                   [](const P3& p) { return std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}) - 100; });
    }
  }
}

}  // namespace
}  // namespace dorva::fitting
