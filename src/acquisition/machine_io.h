#pragma once
// The machine port as the workstation drives it: the output byte
// OutputLatch (bits 0-3 turntable phases at write time, 4 view selector,
// 5 vacuum off, 6 laser, 7 lights), the write sequences of the single-latch
// and the three-latch board, one motor half-step, the input read and the
// timed waits between them.
#include <cstdint>

#include "common/shared_state.h"
#include "platform/operator/operator.h"
#include "platform/port/machine_port.h"

namespace dorva::acquisition {

inline constexpr int32_t kIoCardPort = 769;  // 0x301
inline constexpr int kRepeatedWrites = 11;

class MachineIo {
 public:
  MachineIo(SharedState& state, port::MachinePort& port, port::MachineClock& clock)
      : s_(state), port_(port), clock_(clock) {}

  // One byte to the output register: the I/O card, or the parallel port's
  // data register (a base above 32767 through the word routine, byte high).
  void WritePortByte(int32_t value);
  // The legacy callers name a port; the board decides where the byte goes.
  void WritePortByte(int32_t /*port*/, int32_t value) { WritePortByte(value); }
  // The phases and OutputLatch in the fitted board's sequence, then StepDelay.
  void WriteOutputState();
  // One half-step of motor 1 (turntable), 2 (height) or 3 (focus); always
  // ends with two WriteOutputState.
  void StepMotor(int motor, int direction);
  // n delay units on the machine clock; no events run meanwhile.
  void DelayLoop(int32_t n);
  // The eight inputs as one byte.
  uint8_t ReadInputBits();
  // The marking window's parting writes: motor 1's byte to the parallel
  // port's data register, then 0 twice to its control register.
  void ReleaseMarkingBoard();

  // The byte the turntable windings get: phase pattern OR OutputLatch while
  // energized. And the axis byte of the height and focus motors.
  uint8_t Motor1Byte() const;
  uint8_t AxisByte() const;

  SharedState& state() { return s_; }
  port::MachineClock& clock() { return clock_; }

 private:
  bool ThreeLatch() const { return s_.acq.MarkingMachine == 1; }
  void Out(int32_t port, int32_t value);
  uint8_t StatusNibble();

  SharedState& s_;
  port::MachinePort& port_;
  port::MachineClock& clock_;
};

// At start-up: a three-axis board with no parallel port named gets one
// message and a silent port (no register is written).
void CheckPortHardware(SharedState& state, Operator& op);
inline constexpr char kNoPortBaseMessage[] =
    "The marking board is fitted but no parallel port is named in c:\\windows\\pci.dll: "
    "the machine port is not written.";

// Brings the turntable back to where the last run started: the position is
// folded into one turn, then stepped back to 0.
void ReturnTurntable(MachineIo& io);

}  // namespace dorva::acquisition
