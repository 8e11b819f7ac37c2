#pragma once
// A fresh engine over fresh shared state, its operator scripted and its
// random numbers from a fixed seed.
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/operator/scripted_operator.h"
#include "viewer3d/engine/engine.h"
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
};

}  // namespace dorva::viewer3d::test
