#pragma once
// Operations on the geometry of one mesh inside its pool blocks: removing a
// vertex or a face while the block stays contiguous, cleaning a loaded mesh,
// transforms, the bounding box, and generators and subdivisions (no caller).
// Removing an entry moves the later entries of the block down and clears the
// freed last one; face corners are renumbered with the vertices.
#include "viewer3d/engine/engine.h"

namespace dorva::viewer3d {

void DeleteFace(Engine& e, int face);
// Removes vertex v; faces that use it take r instead (r = 0: they go). Every
// corner above v then moves down by one, a replacement above v included.
void DeleteVertex(Engine& e, int vertex, int replacement);
// Welds vertices closer than 0.0001, drops vertices no face uses, then faces
// with a corner outside the block, with two equal corners, with a corner 0.
void CleanMesh(Engine& e, int mesh);
void TransformMesh(Engine& e, int mesh, const Matrix4& m);
// The origin moves to point while the geometry stays where it was in the
// world (for an unrotated mesh of scale 1); the world matrix follows.
void MoveMeshOrigin(Engine& e, int mesh, Vec3 point);
Vec3 MeshMaxCorner(const Engine& e, int mesh);
Vec3 MeshMinCorner(const Engine& e, int mesh);
Vec3 MeshCentre(const Engine& e, int mesh);
// The bounding box's centre moves to the object origin.
void CenterMesh(Engine& e, int mesh);
void ClearMesh(Engine& e, int mesh);

// No caller.
void RandomHeights(Engine& e, int mesh, float height);
void FlipFaces(Engine& e, int mesh);
void WaveMesh(Engine& e, int mesh, float wavelength, float amplitude, float phase);
// Random vertices in the box and faces of three different random corners;
// a mesh of fewer than three vertices is left as it is.
void RandomMesh(Engine& e, int mesh, Vec3 size);
// Each face split at its centroid into three, `passes` times; the mesh's
// new number, or 0 (with error 1, the mesh unchanged) when the result
// would not fit the pools.
int SubdivideCentroid(Engine& e, int mesh, int passes);
// Each face split at its edge midpoints into four, then welded.
int SubdivideMidpoints(Engine& e, int mesh, int passes);

// ---- colouring (all change only Color and Reflectivity of the mesh's faces) ----
// Each face its own random colour and a random reflectivity.
void RandomFaceColors(Engine& e, int mesh);
// From colour1 at the mesh's lowest extent along the axis (1 X, 2 Y, 3 Z)
// to colour2 at its highest, by each face's mean corner.
void GradientFaceColors(Engine& e, int mesh, int axis, ColorRGB colour1, ColorRGB colour2, float reflectivity);
// Each face colour moved toward the colour by t, its reflectivity toward r.
void TintMesh(Engine& e, int mesh, ColorRGB colour, float reflectivity, float t);

}  // namespace dorva::viewer3d
