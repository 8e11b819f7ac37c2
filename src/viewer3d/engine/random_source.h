#pragma once
// The engine's one random generator, seeded once: reseeding from the clock
// before every draw repeats the same numbers within one clock tick. Tests
// hand in their own sequence.
#include <cstdint>
#include <random>

namespace dorva::viewer3d {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual float Next() = 0;
};

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed);
  // Seeded from the clock.
  SeededRandom();
  float Next() override;

 private:
  std::mt19937_64 gen_;
};

}  // namespace dorva::viewer3d
