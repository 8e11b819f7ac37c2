// 3D engine figures: one RenderScene of two closed plan-sized meshes (158
// vertices, 322 faces each) on a 768 x 576 picture in each render mode, and
// one PickFace on that frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "common/shared_state.h"
#include "platform/operator/scripted_operator.h"
#include "platform/raster/picture_box.h"
#include "viewer3d/engine/engine.h"
#include "viewer3d/engine/picking.h"
#include "viewer3d/engine/pipeline.h"

namespace {

using namespace dorva;
using namespace dorva::viewer3d;

// A closed stone-like mesh: two poles and 12 rings of 13 (158 vertices,
// 312 faces), plus 10 faces repeated to the plan mesh's 322; as wide as a
// plan's diameter and 60 % of it deep.
void AddPlanSizedMesh(Engine& e, float centre_x, float radius) {
  const float depth = 0.6f * radius;
  constexpr int kRings = 12, kSides = 13;
  const int m = e.CreateMesh(158, 322);
  Mesh& mesh = e.MeshAt(m);
  const int v0 = mesh.VertexFirst;
  e.Vertex(v0) = {0, -depth, 0};
  e.Vertex(v0 + 1) = {0, depth, 0};
  for (int r = 0; r < kRings; ++r) {
    const double polar = std::numbers::pi * (r + 1) / (kRings + 1);
    for (int k = 0; k < kSides; ++k) {
      const double a = 2 * std::numbers::pi * k / kSides;
      e.Vertex(v0 + 2 + r * kSides + k) = {static_cast<float>(radius * std::sin(polar) * std::cos(a)),
                                           static_cast<float>(-depth * std::cos(polar)),
                                           static_cast<float>(radius * std::sin(polar) * std::sin(a))};
    }
  }
  auto ring = [&](int r, int k) { return static_cast<int16_t>(v0 + 2 + r * kSides + (k % kSides)); };
  int f = mesh.FaceFirst;
  auto add = [&](int16_t a, int16_t b, int16_t c) {
    e.FaceAt(f++) = Face{a, b, c, {static_cast<int16_t>(f % 256), 128, 200}, 0.5f};
  };
  for (int k = 0; k < kSides; ++k) {
    add(static_cast<int16_t>(v0), ring(0, k), ring(0, k + 1));
    add(static_cast<int16_t>(v0 + 1), ring(kRings - 1, k + 1), ring(kRings - 1, k));
    for (int r = 0; r + 1 < kRings; ++r) {
      add(ring(r, k), ring(r + 1, k), ring(r + 1, k + 1));
      add(ring(r, k), ring(r + 1, k + 1), ring(r, k + 1));
    }
  }
  for (int i = 0; f < mesh.FaceFirst + 322; ++i) e.FaceAt(f++) = e.FaceAt(mesh.FaceFirst + i);
  // Front sides out, whichever way the rings ran.
  WorldTransform(e);
  for (int i = mesh.FaceFirst; i < mesh.FaceFirst + 322; ++i) {
    if (DotVec3(FaceNormal(e, i), FaceCentroid(e, i)) < 0) std::swap(e.FaceAt(i).B, e.FaceAt(i).C);
  }
  mesh.Position = {centre_x, 0, 0};
  mesh.AngleX = 0.4f;
  mesh.Dirty = true;
}

struct Bench {
  SharedState s = MakeStartState();
  ScriptedOperator op;
  SeededRandom random{1};
  Engine e{s, op, random};
  raster::PictureBox picture{768, 576};
  int camera = 0;

  explicit Bench(int mode) {
    e.InitScene(&picture);
    s.shell.SideView = 1;
    s.shell.calibration.SideAxisX = 384;
    camera = e.CreateCamera();
    Camera& cam = e.Cameras[static_cast<size_t>(camera)];
    cam.Orthographic = true;
    cam.OrthoScale = 1;
    cam.RenderMode = static_cast<int16_t>(mode);
    const int light = e.CreateLight();
    // Plan-1 and Plan-2 at their start diameters: half and a quarter of the width.
    AddPlanSizedMesh(e, -100, 192);
    AddPlanSizedMesh(e, 230, 96);
    OrbitCameraSide(e, camera, {0, 0, 0}, 640, 0.3f, 0.2f);
    e.Lights[static_cast<size_t>(light)].Position = cam.Position;
    picture.Drawing().Fill(0xFF00FF);
  }
};

void BM_RenderScene(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RenderScene(b.e, b.picture, b.camera);
    // Nothing moves between frames, as in a repaint; mark the meshes as a
    // pose change would so every stage runs.
    b.e.MeshAt(1).Dirty = b.e.MeshAt(2).Dirty = true;
    b.e.Cameras[static_cast<size_t>(b.camera)].Dirty = true;
    benchmark::DoNotOptimize(b.picture.Drawing().Pixels().data());
  }
  int drawn = 0;
  while (b.e.DrawList[static_cast<size_t>(drawn)] != 0) ++drawn;
  state.counters["faces_drawn"] = drawn;
}
BENCHMARK(BM_RenderScene)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_PickFace(benchmark::State& state) {
  Bench b(2);
  RenderScene(b.e, b.picture, b.camera);
  int x = 0;
  for (auto _ : state) {
    x = (x + 7) % 768;
    benchmark::DoNotOptimize(PickFace(b.e, MakeIntPoint(x, 288)));
  }
}
BENCHMARK(BM_PickFace)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
