/*
 * Sums the enabled lights' shares in one loop, then applies the face colour and fog once to the
 * total. Spot cone and distance become factors that scale a light's share. Equal range ends are
 * reported through EngineError and skip the division, so a colour still comes back.
 */
#include "viewer3d/engine/lighting.h"

#include <algorithm>

namespace dorva::viewer3d {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

int16_t ClampChannel(int16_t v) { return v >= 256 ? int16_t{255} : v; }

}  // namespace

ColorRGB LightPoint(Engine& e, Vec3 q, Vec3 n, int face, int camera) {
  const Face& f = e.scene.FacePool[static_cast<size_t>(std::clamp(face, 0, kFacePoolLast))];
  const Camera& cam = e.Cameras[static_cast<size_t>(std::clamp(camera, 0, kCameraTableLast))];
  ColorRGB acc{0, 0, 0};
  float spec = 0;
  // Starts at slot 1 even when the scene's range begins lower.
  for (int l = std::max<int>(e.scene.SceneRanges.LightFirst, 1); l <= e.LightLast(); ++l) {
    const Light& light = e.Lights[static_cast<size_t>(l)];
    if (!light.Enabled) continue;
    float spot = 1;
    // The cones hold cosines, so an outer value of 0 or less leaves the light unrestricted.
    if (light.ConeOuter > 0) {
      const float c = std::max(CosineVec3(DirectionFromAngles(light.Direction), SubVec3(q, light.Position)), 0.0f);
      if (light.ConeOuter == light.ConeInner) {
        e.EngineError(kBadLight);
        spot = c;
      } else {
        // Inner 0.9, outer 0.7 and c 0.8 give -0.1 / -0.2 = 0.5; the centre clamps to 1.
        spot = Clamp01((light.ConeOuter - c) / (light.ConeOuter - light.ConeInner));
      }
    }
    const float d = std::max(CosineVec3(SubVec3(light.Position, q), n), 0.0f);
    if (cam.Metallic) {
      spec = std::max(CosineVec3(ReflectVec3(SubVec3(q, light.Position), n), SubVec3(cam.Position, q)), 0.0f);
    }
    float a = 1;
    if (cam.Atmosphere) {
      if (light.Far == light.Near) {
        e.EngineError(kBadLight);
      } else {
        // Near 10, Far 30 and distance 25 give 5 / 20 = 0.25.
        a = Clamp01((light.Far - Distance(q, light.Position)) / (light.Far - light.Near));
      }
    }
    ColorRGB contribution;
    if (cam.ColorCorrect) {
      // Here the light's colour enters only through the highlight; the diffuse part takes the
      // face's colour.
      contribution =
          ScaleColor(AddColors(ScaleColor(f.Color, d), ScaleColor(light.Color, spec * f.Reflectivity)), a * spot);
    } else {
      contribution = ScaleColor(light.Color, (d + spec * f.Reflectivity) * a * spot);
    }
    acc = AddColors(acc, contribution);
  }
  // Only sums that passed 255 are cut; a negative channel stays as it is.
  acc = {ClampChannel(acc.R), ClampChannel(acc.G), ClampChannel(acc.B)};
  float g = 1;
  if (cam.Atmosphere) {
    if (cam.FogFar == cam.FogNear) {
      e.EngineError(kBadCamera);
    } else {
      g = Clamp01((cam.FogFar - Distance(q, cam.Position)) / (cam.FogFar - cam.FogNear));
    }
  }
  const ColorRGB base = cam.ColorCorrect ? acc : BlendColors(f.Color, acc, f.Reflectivity);
  return BlendColors(cam.FogColor, base, g);
}

}  // namespace dorva::viewer3d
