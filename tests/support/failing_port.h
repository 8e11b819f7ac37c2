#pragma once
// A port whose writes fail a number of times (a board that stops answering).
#include <stdexcept>

#include "platform/port/machine_port.h"

namespace dorva::test {

class FailingPort : public port::MachinePort {
 public:
  explicit FailingPort(port::MachinePort& next) : next_(next) {}
  int fail_writes = 0;  // the next writes that fail
  void CardOut(int32_t p, uint8_t v) override { Write([&] { next_.CardOut(p, v); }); }
  uint8_t CardIn(int32_t c) override { return next_.CardIn(c); }
  void Out(int32_t p, uint8_t v) override { Write([&] { next_.Out(p, v); }); }
  void OutWord(int32_t p, uint16_t v) override { Write([&] { next_.OutWord(p, v); }); }
  uint8_t In(int32_t p) override { return next_.In(p); }

 private:
  template <typename F>
  void Write(F f) {
    if (fail_writes > 0) {
      --fail_writes;
      throw std::runtime_error("port write failed");
    }
    f();
  }
  port::MachinePort& next_;
};

}  // namespace dorva::test
