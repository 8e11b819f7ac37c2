#include "viewer3d/engine/random_source.h"

#include <chrono>

namespace dorva::viewer3d {

SeededRandom::SeededRandom(uint64_t seed) : gen_(seed) {}

SeededRandom::SeededRandom()
    : gen_(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

float SeededRandom::Next() {
  // 24 random bits: every value is a float below 1.
  return static_cast<float>(gen_() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace dorva::viewer3d
