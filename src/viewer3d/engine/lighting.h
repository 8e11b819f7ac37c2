#pragma once
// The colour of one point of one face as one camera sees it: the enabled
// lights' diffuse, specular (Metallic), spot cone and distance falloff
// (Atmosphere) summed and clamped, mixed with the face's colour by its
// reflectivity (or tinting it, ColorCorrect) and faded toward the fog colour.
#include "viewer3d/engine/engine.h"

namespace dorva::viewer3d {

// q and n need not be unit length. Changes nothing but may report "Bad
// light settings!" (a spot whose two cones are equal, a light without a
// range under Atmosphere) or "Bad camera settings!" (no fog range).
ColorRGB LightPoint(Engine& e, Vec3 q, Vec3 n, int face, int camera);

}  // namespace dorva::viewer3d
