// Lighting of one point and the colour operations and mesh colourings.
#include <gtest/gtest.h>

#include <cmath>

#include "viewer3d/engine/lighting.h"
#include "viewer3d/engine/mesh_geometry.h"
#include "viewer3d/engine_fixture.h"

namespace dorva::viewer3d::test {
namespace {

// One face of colour (200, 100, 0) at the origin facing -z, the camera and
// the white light 640 in front of it.
struct LitRig : SceneRig {
  // Runs after SceneRig has set up camera and light. The first mesh of a new engine owns face 1,
  // which Lit and face() rely on.
  LitRig() {
    AddMesh({{0, 0, 0}, {20, 0, 0}, {0, -20, 0}}, {{0, 1, 2}});
  }
  // Lights one point directly, without drawing. The normal is passed in, so it need not match the
  // face, which supplies only colour and reflectivity.
  ColorRGB Lit(Vec3 normal = {0, 0, -1}, Vec3 at = {0, 0, 0}) { return LightPoint(e, at, normal, 1, camera); }
  Face& face() { return e.FaceAt(1); }
};

TEST(viewer3d_EngineLighting, DiffuseMixedWithTheFaceColour) {
  struct Case {
    const char* name;
    Vec3 normal;
    bool colour_correct;
    float reflectivity;
    ColorRGB want;
  };
  // Reflectivity is the share of the light in the mix. Straight on, 0.5 gives 200 * 0.5 + 255 *
  // 0.5 = 227.5, rounded to 228. Edge on or turned away no light arrives, which leaves 200 * 0.5 =
  // 100. The length of the normal must not matter.
  const Case cases[] = {
      {"straight", {0, 0, -1}, false, 0.5f, {228, 178, 128}},
      {"edge on", {1, 0, 0}, false, 0.5f, {100, 50, 0}},
      {"turned away", {0, 0, 1}, false, 0.5f, {100, 50, 0}},
      {"unnormalised", {0, 0, -7}, false, 0.5f, {228, 178, 128}},
      {"colour correct", {0, 0, -1}, true, 0.5f, {200, 100, 0}},
      {"face colour only", {0, 0, -1}, false, 0, {200, 100, 0}},
      {"light only", {0, 0, -1}, false, 1, {255, 255, 255}},
  };
  for (const Case& c : cases) {
    LitRig r;
    r.cam().ColorCorrect = c.colour_correct;
    r.face().Reflectivity = c.reflectivity;
    EXPECT_EQ(r.Lit(c.normal), c.want) << c.name;
  }
}

TEST(viewer3d_EngineLighting, SumsClampOnlyFrom256) {
  LitRig r;
  // With a share of 1 the face colour drops out and the result is the sum of the lights alone.
  r.face().Reflectivity = 1;
  r.e.CreateLight();  // a second white light at the origin's front
  r.e.Lights[2].Position = r.lamp().Position;
  EXPECT_EQ(r.Lit(), (ColorRGB{255, 255, 255}));  // not 510
  r.e.Lights[2].Enabled = false;
  r.lamp().Color = {300, 255, -20};
  // Only the upper end is limited: 300 comes down to 255, 255 passes, and -20 goes through
  // unchanged.
  EXPECT_EQ(r.Lit(), (ColorRGB{255, 255, -20}));
  r.lamp().Enabled = false;  // no light: the face colour times 1 - reflectivity
  r.face().Reflectivity = 0.25f;
  // The share meant for the light is lost, not given back to the face: 200 * 0.75 = 150.
  EXPECT_EQ(r.Lit(), (ColorRGB{150, 75, 0}));
}

TEST(viewer3d_EngineLighting, AtmosphereFadesTheLightAndFogs) {
  LitRig r;
  r.face().Reflectivity = 1;
  r.cam().Atmosphere = true;
  r.cam().Position = {0, 0, -1};  // fog factor 1 at one unit
  // The distance 800.5 is the middle between 1 and 1600, and the light arrives at half strength.
  r.lamp().Position = {0, 0, -800.5f};
  EXPECT_EQ(r.Lit(), (ColorRGB{128, 128, 128}));  // 127.5, halved light, to even
  r.lamp().Position = {0, 0, -640};
  // 1600 is where the fog is complete, and 2000 lies beyond it. Both must give the plain fog
  // colour, so the fade may not run on below zero.
  for (float far_away : {1600.0f, 2000.0f}) {
    r.cam().Position = {0, 0, -far_away};
    EXPECT_EQ(r.Lit(), (ColorRGB{0, 0, 0})) << far_away;  // the fog colour, black
  }
  r.cam().FogColor = {10, 20, 30};
  // The camera is still 2000 away from the loop's last round, so nothing of the face shows
  // through.
  EXPECT_EQ(r.Lit(), (ColorRGB{10, 20, 30}));
  EXPECT_TRUE(r.TakeMessages().empty());
}

TEST(viewer3d_EngineLighting, SpotConeBetweenItsInnerAndOuterAngles) {
  LitRig r;
  r.face().Reflectivity = 1;
  Light& spot = r.lamp();
  spot.Position = {0, 0, 0};
  spot.Direction = {0, 0, 0};  // along +z
  // Cones are kept as cosines, so the inner number is the larger one and a point lies inside when
  // its cosine is at least that.
  spot.ConeInner = static_cast<float>(std::cos(10 * kPi / 180));
  spot.ConeOuter = static_cast<float>(std::cos(20 * kPi / 180));
  // Takes a cosine rather than an angle, so that the middle of the fade can be given as a mean of
  // two cosines.
  auto at_angle = [&](double cosine) {
    const double a = std::acos(cosine);
    // The point lies 100 units from the light, off the +z axis by the angle a. Its normal points
    // back at the light, so the cone is the only thing that changes the result.
    const Vec3 q{static_cast<float>(100 * std::sin(a)), 0, static_cast<float>(100 * std::cos(a))};
    return r.Lit(ScaleVec3(q, -1), q).R;  // the point faces the light
  };
  EXPECT_EQ(at_angle(1), 255);
  EXPECT_EQ(at_angle(std::cos(25 * kPi / 180)), 0);
  // The fade runs evenly over the cosine, not over the angle: halfway between the two cosines
  // gives half of 255.
  EXPECT_NEAR(at_angle((std::cos(10 * kPi / 180) + std::cos(20 * kPi / 180)) / 2), 127.5, 1);
  EXPECT_EQ(at_angle(std::cos(5 * kPi / 180)), 255);
}

TEST(viewer3d_EngineLighting, MetallicAddsSpecularOnlyInFront) {
  LitRig r;
  r.cam().Metallic = true;
  r.lamp().Position = {0, 0, 100};  // behind the face
  // With the light behind, neither the diffuse nor the specular part may add anything, which
  // leaves half of the face colour.
  EXPECT_EQ(r.Lit(), (ColorRGB{100, 50, 0}));
  r.lamp().Position = {0, 0, -640};
  r.face().Reflectivity = 0.2f;
  // (1 + 1 * 0.2) * 255 = 306 -> 255, then 200 + 0.2 * 55.
  EXPECT_EQ(r.Lit(), (ColorRGB{211, 131, 51}));
}

TEST(viewer3d_EngineLighting, BadSettingsKeepLightingGoing) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; each changes
    // the rig it is given.
    void (*set)(LitRig&);
    const char* message;
  };
  // Each case makes both ends of a range equal, which leaves no span to fade over. Lighting must
  // report that with one box and still return.
  const Case cases[] = {
      {"equal cones",
       [](LitRig& r) {
         r.lamp().ConeOuter = 0.5f;
         r.lamp().ConeInner = 0.5f;
       },
       "Bad light settings!"},
      {"light without range",
       [](LitRig& r) {
         r.cam().Atmosphere = true;
         r.lamp().Far = r.lamp().Near;
       },
       "Bad light settings!"},
      {"no fog range",
       [](LitRig& r) {
         r.cam().Atmosphere = true;
         r.cam().FogFar = r.cam().FogNear;
       },
       "Bad camera settings!"},
  };
  for (const Case& c : cases) {
    LitRig r;
    c.set(r);
    (void)r.Lit();
    EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{c.message}) << c.name;
  }
}

TEST(viewer3d_EngineLighting, ABadSpotOverAHundredFacesShowsOneBoxPerSpell) {
  SceneRig r;
  // A strip of 100 front faces, lit flat.
  std::vector<Vec3> points;
  // 51 columns of two points each, from x = -250 to 250, give 102 vertices, which the 50 squares
  // between them share.
  for (int i = 0; i <= 50; ++i) {
    points.push_back({static_cast<float>(-250 + 10 * i), 0, 0});
    points.push_back({static_cast<float>(-250 + 10 * i), -10, 0});
  }
  const int m = r.e.CreateMesh(static_cast<int>(points.size()), 100);
  const Mesh& mesh = r.mesh(m);
  for (size_t i = 0; i < points.size(); ++i) r.e.Vertex(mesh.VertexFirst + static_cast<int>(i)) = points[i];
  for (int i = 0; i < 50; ++i) {
    // v is the upper left corner of square i, v + 1 lies below it, and v + 2 and v + 3 are the
    // same pair one column on. Both triangles go round the same way, so both face the camera.
    const auto v = static_cast<int16_t>(mesh.VertexFirst + 2 * i);
    r.e.FaceAt(mesh.FaceFirst + 2 * i) = Face{v, static_cast<int16_t>(v + 2), static_cast<int16_t>(v + 1), {}, 0.5f};
    r.e.FaceAt(mesh.FaceFirst + 2 * i + 1) =
        Face{static_cast<int16_t>(v + 2), static_cast<int16_t>(v + 3), static_cast<int16_t>(v + 1), {}, 0.5f};
  }
  r.cam().RenderMode = 2;
  r.lamp().ConeOuter = r.lamp().ConeInner = 0.9f;
  r.Render();
  // The bad light does not stop the drawing: all 100 faces are in the list, though they raise only
  // one box between them.
  EXPECT_EQ(r.Drawn().size(), 100u);
  EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{"Bad light settings!"});
  r.Render();
  // The fault has lasted since the first picture, so a second picture of the same scene stays
  // silent.
  EXPECT_TRUE(r.TakeMessages().empty());
  r.lamp().ConeOuter = 0;  // fixed, then broken again: shown again
  // This picture with differing cones is needed: it ends the spell, and without it the next one
  // would count as the same fault.
  r.Render();
  r.lamp().ConeOuter = 0.9f;
  r.Render();
  EXPECT_EQ(r.TakeMessages(), std::vector<std::string>{"Bad light settings!"});
}

// ---- colours ----

TEST(viewer3d_EngineColour, PlatformValuesAndRounding) {
  // The lowest byte is red and the highest blue, so 0xFF8000 has red 0, green 0x80 = 128 and blue
  // 0xFF = 255.
  EXPECT_EQ(ColorToRGB(0xFF8000), (ColorRGB{0, 128, 255}));
  EXPECT_EQ(ColorToLong({0, 128, 255}), 16744448);
  EXPECT_EQ(ScaleColor({255, 255, 255}, 0.5f), (ColorRGB{128, 128, 128}));
  // Halves go to the even neighbour: 126.5 to 126, 0.5 to 0 and 1.5 to 2. Rounding halves up would
  // give 127, 1 and 2.
  EXPECT_EQ(ScaleColor({253, 1, 3}, 0.5f), (ColorRGB{126, 0, 2}));
  EXPECT_EQ(BlendColors({200, 100, 0}, {255, 255, 255}, 0.5f), (ColorRGB{228, 178, 128}));
  EXPECT_EQ(BlendColors({200, 100, 0}, {255, 255, 255}, 0), (ColorRGB{200, 100, 0}));
  // Adding does not limit the sums, so values over 255 are possible and a caller must expect them.
  EXPECT_EQ(AddColors({200, 100, 0}, {200, 200, 200}), (ColorRGB{400, 300, 200}));
  // The plain mean: 61 / 3 = 20.33, rounded to 20.
  EXPECT_EQ(GreyOfColor({10, 20, 31}), (ColorRGB{20, 20, 20}));
  EXPECT_EQ(InvertColor({0, 128, 255}), (ColorRGB{255, 127, 0}));
  // The digits follow the numeric value, so blue comes first and red last.
  EXPECT_EQ(ColorHex({0, 128, 255}), "FF8000");
  EXPECT_EQ(TextToColor("&HFF8000"), (ColorRGB{0, 128, 255}));
  // 16777216 is 2 to the 24th, whose low three bytes are all zero.
  EXPECT_EQ(ColorTextToValue("16777216"), 0);  // only the low three bytes
  EXPECT_EQ(ColorText({1, 2, 3}), "1\t2\t3");
  SeededRandom random(3);
  for (int i = 0; i < 200; ++i) {
    const ColorRGB c = RandomColor(random);
    EXPECT_TRUE(c.R >= 0 && c.R <= 255 && c.G >= 0 && c.G <= 255 && c.B >= 0 && c.B <= 255);
  }
}

TEST(viewer3d_EngineColour, GradientAlongAnAxis) {
  EngineRig r;
  // Two faces: one with its centre halfway up the Y extent, one at the top.
  const int m = r.AddMesh({{0, 0, 0}, {1, 7.5f, 0}, {0, 15, 0}, {0, 10, 0}, {1, 10, 0}, {0, 10, 0}},
                          {{0, 1, 2}, {3, 4, 5}});
  // A face is placed by the mean of its corners. Face 1 has (0 + 7.5 + 15) / 3 = 7.5 in an extent
  // of 0 to 15, so it takes half of each colour.
  GradientFaceColors(r.e, m, 2, {255, 0, 0}, {0, 0, 255}, 0.5f);
  EXPECT_EQ(r.e.FaceAt(1).Color, (ColorRGB{128, 0, 128}));
  EXPECT_EQ(r.e.FaceAt(2).Color, (ColorRGB{85, 0, 170}));  // 10 of 15: two thirds
  EXPECT_EQ(r.e.FaceAt(2).Reflectivity, 0.5f);
  // Flat along the axis: every face takes the first colour.
  GradientFaceColors(r.e, m, 3, {255, 0, 0}, {0, 0, 255}, 0.5f);
  // All vertices have Z = 0, so the extent is zero and there is nothing to divide by.
  EXPECT_EQ(r.e.FaceAt(1).Color, (ColorRGB{255, 0, 0}));
  GradientFaceColors(r.e, m, 7, {1, 2, 3}, {0, 0, 255}, 0.5f);  // no such axis
  EXPECT_EQ(r.e.FaceAt(2).Color, (ColorRGB{1, 2, 3}));
}

TEST(viewer3d_EngineColour, RandomAndTintedFaces) {
  EngineRig r;
  const int m = r.AddMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}});
  RandomFaceColors(r.e, m);
  // Holds for the fixture's fixed seed; drawn freely, two colours could be equal.
  EXPECT_NE(r.e.FaceAt(1).Color, r.e.FaceAt(2).Color);
  for (int f = 1; f <= 3; ++f) {
    EXPECT_GE(r.e.FaceAt(f).Reflectivity, 0);
    EXPECT_LT(r.e.FaceAt(f).Reflectivity, 1);
  }
  // Gives all faces a known colour again, since the random ones could not be checked by number.
  r.e.SetMeshColor(m, {200, 100, 0}, 0.5f);
  TintMesh(r.e, m, {255, 255, 255}, 1, 0.5f);
  EXPECT_EQ(r.e.FaceAt(3).Color, (ColorRGB{228, 178, 128}));
  // Reflectivity is mixed like the colour: halfway from 0.5 to 1 is 0.75.
  EXPECT_FLOAT_EQ(r.e.FaceAt(3).Reflectivity, 0.75f);
}

}  // namespace
}  // namespace dorva::viewer3d::test
