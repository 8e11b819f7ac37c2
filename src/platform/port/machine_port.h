#pragma once
// The machine port at register level: the calls the two port libraries
// offer (the I/O card's outpor/input_byte, the parallel port's out/outw/
// inpb). The write and read sequences of the boards are built on top of it
// by the acquisition room; the simulated bench answers it like the boards.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"

namespace dorva::port {

// DelayLoop and every machine wait run on this clock (virtual in tests).
using MachineClock = dorva::Clock;

class MachinePort {
 public:
  virtual ~MachinePort() = default;
  // I/O card: a byte to a card register; the card's input byte.
  virtual void CardOut(int32_t port, uint8_t value) = 0;
  virtual uint8_t CardIn(int32_t channel) = 0;
  // Parallel port: a byte or a word to a register; a register's byte.
  virtual void Out(int32_t port, uint8_t value) = 0;
  virtual void OutWord(int32_t port, uint16_t value) = 0;
  virtual uint8_t In(int32_t port) = 0;
};

struct PortCall {
  enum Kind : uint8_t { kCardOut, kCardIn, kOut, kOutWord, kIn };
  Kind kind = kOut;
  int32_t port = 0;
  uint32_t value = 0;  // written value, or the value a read gave
  bool operator==(const PortCall&) const = default;
};

// "out 890 11", "outw 53264 2816", "in 889 -> 120", "card 769 3", "cardin 1 -> 255".
std::string ToString(const PortCall& call);

// Keeps every call in order; reads answer from `input` (default 255) and
// writes go on to `next` when one is given.
class RecordingPort : public MachinePort {
 public:
  explicit RecordingPort(MachinePort* next = nullptr) : next_(next) {}
  void CardOut(int32_t port, uint8_t value) override;
  uint8_t CardIn(int32_t channel) override;
  void Out(int32_t port, uint8_t value) override;
  void OutWord(int32_t port, uint16_t value) override;
  uint8_t In(int32_t port) override;

  std::function<uint8_t(PortCall::Kind, int32_t port)> input;
  const std::vector<PortCall>& calls() const { return calls_; }
  std::vector<std::string> lines() const;
  void clear() { calls_.clear(); }

 private:
  MachinePort* next_;
  std::vector<PortCall> calls_;
};

// Nothing connected: writes go nowhere, every input reads idle (1).
class NullPort : public MachinePort {
 public:
  void CardOut(int32_t, uint8_t) override {}
  uint8_t CardIn(int32_t) override { return 0xFF; }
  void Out(int32_t, uint8_t) override {}
  void OutWord(int32_t, uint16_t) override {}
  uint8_t In(int32_t) override { return 0xFF; }
};

}  // namespace dorva::port
