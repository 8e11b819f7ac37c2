#pragma once
// The rendering pipeline: one RenderScene draws the scene as one camera sees
// it into a picture box, in five stages - world transform, view transform,
// projection, culling with the depth sort, drawing (overlays, then the faces
// far to near with the picture's polygon and gradient calls). Also the camera
// orbits and the world origin of a mesh.
#include <cstdint>
#include <vector>

#include "viewer3d/engine/engine.h"

namespace dorva::raster {
class PictureBox;
}

namespace dorva::viewer3d {

// The five stages; messages met while drawing are shown once after it.
void RenderScene(Engine& e, raster::PictureBox& picture, int camera);

// World matrices of dirty meshes (and of children of dirty parents) and the
// world position of every pool vertex of every mesh.
void WorldTransform(Engine& e);
// The camera's view matrix when it is dirty (and there is a mesh); camera
// space of every mesh's vertices.
void ViewTransform(Engine& e, int camera);
// Picture positions of the vertices of visible meshes; a vertex whose W is
// 0 keeps its old position, and so does every vertex of a hidden mesh.
void ProjectVertices(Engine& e, const raster::PictureBox& picture, int camera);
// Zero (with "Bad camera settings!") unless 0 < near < far.
Matrix4 ProjectionMatrix(Engine& e, float eye, float near_z, float far_z, float scale_x, float scale_y,
                         float centre_x, float centre_y, bool orthographic, float ortho_scale);
// DrawList and DepthKeys, farthest first.
void CullAndSort(Engine& e, int camera);
// Ascending keys in first .. last, the items moved with them.
void SortDepthKeys(Engine& e, std::vector<float>& keys, std::vector<int16_t>& items, int first, int last);
void DrawScene(Engine& e, raster::PictureBox& picture, int camera);
void DrawFlatTriangle(Engine& e, raster::PictureBox& picture, int face, ColorRGB colour);
void DrawGouraudTriangle(Engine& e, raster::PictureBox& picture, int face, ColorRGB a, ColorRGB b, ColorRGB c);

Vec3 FaceCentroid(const Engine& e, int face);
// (B - A) x (C - A) in world space, not normalised.
Vec3 FaceNormal(const Engine& e, int face);

// The camera `distance` behind the centre on its viewing axis, looking at it.
void OrbitCameraSide(Engine& e, int camera, Vec3 centre, float distance, float turn, float tilt);
// Looking along +Z from `distance` before the centre, turned by angle.
void OrbitCameraTop(Engine& e, int camera, Vec3 centre, float distance, float angle);
// World position of the mesh's origin through its parents (rotations Z, X,
// Y); a chain of parents longer than the table stops there.
Vec3 MeshWorldOrigin(const Engine& e, int mesh);

}  // namespace dorva::viewer3d
