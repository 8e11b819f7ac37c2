#pragma once
// A fresh engine over fresh shared state, its operator scripted and its
// random numbers from a fixed seed; SceneRig adds a picture and the main
// picture's camera and light as the main window sets them up.
#include <initializer_list>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/operator/scripted_operator.h"
#include "platform/raster/picture_box.h"
#include "viewer3d/engine/engine.h"
#include "viewer3d/engine/pipeline.h"
#include "viewer3d/engine/random_source.h"

namespace dorva::viewer3d::test {

struct EngineRig {
  SharedState s = MakeStartState();
  ScriptedOperator op;
  SeededRandom random{12345};
  Engine e{s, op, random};

  EngineRig() { e.InitScene(nullptr); }

  // Texts of the boxes shown so far, then forgets them.
  std::vector<std::string> TakeMessages() {
    std::vector<std::string> out = op.texts();
    op.clear();
    return out;
  }
  Mesh& mesh(int m) { return e.MeshAt(m); }

  // A mesh holding these vertices and faces (corners relative, 0 = first).
  struct Tri {
    int a, b, c;
    ColorRGB colour{200, 100, 0};
    float reflectivity = 0.5f;
  };
  int AddMesh(std::initializer_list<Vec3> vertices, std::initializer_list<Tri> faces) {
    const int m = e.CreateMesh(static_cast<int>(vertices.size()), static_cast<int>(faces.size()));
    if (m == 0) return 0;
    const Mesh& mesh = e.MeshAt(m);
    int i = 0;
    for (const Vec3& v : vertices) e.Vertex(mesh.VertexFirst + i++) = v;
    i = 0;
    for (const Tri& t : faces) {
      e.FaceAt(mesh.FaceFirst + i++) =
          Face{static_cast<int16_t>(mesh.VertexFirst + t.a), static_cast<int16_t>(mesh.VertexFirst + t.b),
               static_cast<int16_t>(mesh.VertexFirst + t.c), t.colour, t.reflectivity};
    }
    return m;
  }
};

// The main picture's set-up: 640 x 480 pixels, side view on the axis at
// x = 320, an orthographic camera at one pixel a unit, 640 in front of
// the origin, the light at the eye.
struct SceneRig : EngineRig {
  raster::PictureBox picture{640, 480};
  int camera = 0;
  int light = 0;

  explicit SceneRig(int width = 640, int height = 480) : picture(width, height) {
    e.InitScene(&picture);
    s.shell.SideView = 1;
    s.shell.calibration.SideAxisX = width / 2.0;
    camera = e.CreateCamera();
    cam().OrthoScale = 1;
    cam().Orthographic = true;
    light = e.CreateLight();
    Orbit(0, 0, 640);
  }
  Camera& cam() { return e.Cameras[static_cast<size_t>(camera)]; }
  Light& lamp() { return e.Lights[static_cast<size_t>(light)]; }
  void Orbit(float turn, float tilt, float distance) {
    OrbitCameraSide(e, camera, Vec3{0, 0, 0}, distance, turn, tilt);
    lamp().Position = cam().Position;
  }
  void Render() { RenderScene(e, picture, camera); }
  // The faces of the draw list, in order.
  std::vector<int> Drawn() const {
    std::vector<int> out;
    for (int16_t f : e.DrawList) {
      if (f == 0) break;
      out.push_back(f);
    }
    return out;
  }
  int32_t Pixel(int x, int y) const { return picture.Drawing().GetPixel(x, y); }
};

}  // namespace dorva::viewer3d::test
