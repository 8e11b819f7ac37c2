/*
 * Builds the port bytes from the shared state, writes them in the order the fitted board expects
 * and reads the inputs back. StepMotor changes a phase index and its step counter;
 * WriteOutputState then rebuilds the bytes from the phases and OutputLatch, so a change in the
 * state reaches the hardware only with a later write. PortWritesOff silences the writes but not
 * the reads. ReturnTurntable relies on Motor1Position having been 0 where the run began.
 */
#include "acquisition/machine_io.h"

#include <cstdlib>

namespace dorva::acquisition {

namespace {
// The remainder keeps its sign in C++, so 8 is added before the second one: -1 stays -1, then
// becomes 7, a valid half-step index.
int Wrap(int phase) { return (phase % 8 + 8) % 8; }
}  // namespace

void MachineIo::Out(int32_t port, int32_t value) {
  if (s_.acq.PortWritesOff) return;
  port_.Out(port, static_cast<uint8_t>(value));
}

void MachineIo::WritePortByte(int32_t value) {
  if (s_.acq.PortWritesOff) return;
  const uint8_t byte = static_cast<uint8_t>(value);
  if (s_.acq.UseParallelPort != 1) {
    port_.CardOut(kIoCardPort, byte);
  } else if (s_.acq.PortBase > 32767) {
    // The byte moves to the high half of the word: 48 goes out as 12288.
    port_.OutWord(s_.acq.PortBase, static_cast<uint16_t>(byte * 256));
  } else {
    port_.Out(s_.acq.PortBase, byte);
  }
}

uint8_t MachineIo::Motor1Byte() const {
  uint8_t latch = s_.acq.OutputLatch;
  // The phase bits are ORed in, so they only add to the latch; without Motor1Energized the latch
  // goes out as it is.
  if (s_.acq.Motor1Energized == 1) latch |= static_cast<uint8_t>(s_.acq.HalfStepLow[Wrap(s_.acq.Motor1Phase)]);
  return latch;
}

uint8_t MachineIo::AxisByte() const {
  return static_cast<uint8_t>(s_.acq.HalfStepLow[Wrap(s_.acq.Motor2Phase)] |
                              s_.acq.HalfStepHigh[Wrap(s_.acq.Motor3Phase)]);
}

void MachineIo::WriteOutputState() {
  const uint8_t motor1 = Motor1Byte();
  if (!ThreeLatch()) {
    for (int i = 0; i < kRepeatedWrites; ++i) WritePortByte(motor1);
    DelayLoop(s_.shell.calibration.StepDelay);
    return;
  }
  const int32_t data = s_.acq.PortBase, control = s_.acq.PortBase + 2;
  const uint8_t axis = AxisByte();
  // Control changes while the byte meant for it is on the data lines. From 11 to 15 and back only
  // bit 2 moves, with the axis byte there; from 11 to 9 only bit 1 moves, with motor 1's byte
  // there. Another order would switch a control line over the wrong byte.
  for (int block = 0; block < 2; ++block) {
    for (int i = 0; i < kRepeatedWrites; ++i) Out(control, 11);
    for (int i = 0; i < kRepeatedWrites; ++i) Out(data, axis);
    for (int i = 0; i < kRepeatedWrites; ++i) Out(control, 15);
    for (int i = 0; i < kRepeatedWrites; ++i) Out(data, axis);
    for (int i = 0; i < kRepeatedWrites; ++i) Out(control, 11);
    for (int i = 0; i < kRepeatedWrites; ++i) WritePortByte(motor1);
    for (int i = 0; i < kRepeatedWrites; ++i) Out(control, 9);
    for (int i = 0; i < kRepeatedWrites; ++i) Out(data, motor1);
    DelayLoop(s_.shell.calibration.StepDelay);
  }
}

// The reversal settings compute 1 - direction, so direction must be 0 or 1. A motor number outside
// 1 to 3 moves nothing but still writes the state.
void MachineIo::StepMotor(int motor, int direction) {
  auto& a = s_.acq;
  const auto& m = s_.machine;
  if (motor == 1) {
    a.Motor1Energized = 1;
    int d = s_.shell.settings.Motor1Reversed == 1 ? 1 - direction : direction;
    if (d == 0) {
      // The phase wraps from 7 to 0, but the position counts on, because ReturnTurntable needs the
      // whole distance.
      a.Motor1Phase = static_cast<int16_t>(Wrap(a.Motor1Phase + 1));
      ++a.Motor1Position;
    } else {
      a.Motor1Phase = static_cast<int16_t>(Wrap(a.Motor1Phase - 1));
      --a.Motor1Position;
    }
    DelayLoop(s_.shell.calibration.StepDelay);
  } else if (motor == 2) {
    // The height axis pairs its phase and its counter the other way round.
    int d = m.HeightMotorInverted == 1 ? 1 - direction : direction;
    if (d == 1) {
      a.Motor2Phase = static_cast<int16_t>(Wrap(a.Motor2Phase + 1));
      --a.HeightStepCount;
    } else {
      a.Motor2Phase = static_cast<int16_t>(Wrap(a.Motor2Phase - 1));
      ++a.HeightStepCount;
    }
    DelayLoop(m.HeightMotorDelay);
  } else if (motor == 3) {
    int d = m.FocusMotorInverted == 1 ? 1 - direction : direction;
    if (d == 0) {
      a.Motor3Phase = static_cast<int16_t>(Wrap(a.Motor3Phase + 1));
      ++a.FocusStepCount;
    } else {
      a.Motor3Phase = static_cast<int16_t>(Wrap(a.Motor3Phase - 1));
      --a.FocusStepCount;
    }
    DelayLoop(m.FocusMotorDelay);
  }
  WriteOutputState();
  WriteOutputState();
}

void MachineIo::DelayLoop(int32_t n) {
  if (n <= 0) return;  // the old loop counted once: no time worth waiting
  clock_.SleepFor(static_cast<double>(n) * s_.acq.DelayUnitMicros * 1e-6);
}

uint8_t MachineIo::StatusNibble() {
  uint8_t status = 0;
  for (int i = 0; i < kRepeatedWrites; ++i) status = port_.In(s_.acq.PortBase + 1);
  uint8_t nibble = 0;
  if (status & 0x40) nibble += 8;
  // Bit 7 counts when it is low, as the parallel port inverts that line: status 0x50 gives 8 + 4 +
  // 1 = 13.
  if (!(status & 0x80)) nibble += 4;
  if (status & 0x20) nibble += 2;
  if (status & 0x10) nibble += 1;
  return nibble;
}

uint8_t MachineIo::ReadInputBits() {
  if (s_.acq.UseParallelPort != 1) return port_.CardIn(1);
  const int32_t data = s_.acq.PortBase, control = s_.acq.PortBase + 2;
  const uint8_t axis = AxisByte();
  auto repeat = [&](int32_t port, int32_t value) {
    for (int i = 0; i < kRepeatedWrites; ++i) Out(port, value);
  };
  repeat(control, 2);
  repeat(data, axis);
  repeat(control, 6);
  repeat(data, axis);
  uint8_t low = StatusNibble();
  const uint8_t motor1 = Motor1Byte();
  repeat(control, 2);
  repeat(data, motor1);
  repeat(control, 0);
  repeat(data, motor1);
  uint8_t high = StatusNibble();
  // The axis pass delivers the low nibble and the motor 1 pass the high one: high 3 and low 13
  // give 61.
  return static_cast<uint8_t>(high * 16 + low);
}

void MachineIo::ReleaseMarkingBoard() {
  const int32_t data = s_.acq.PortBase, control = s_.acq.PortBase + 2;
  Out(data, Motor1Byte());
  Out(control, 0);
  Out(control, 0);
}

void CheckPortHardware(SharedState& state, Operator& op) {
  if (state.acq.MarkingMachine == 1 && state.acq.UseParallelPort != 1) {
    state.acq.PortWritesOff = 1;
    op.Tell(kNoPortBaseMessage, "", Icon::Exclamation);
  }
}

void ReturnTurntable(MachineIo& io) {
  SharedState& s = io.state();
  const int32_t eighth = s.shell.calibration.StepsPerEighthTurn > 0 ? s.shell.calibration.StepsPerEighthTurn : 200;
  int32_t pos = s.acq.Motor1Position;
  // Beyond seven eighths of a turn the short way round is taken: with 200 steps per eighth, 1500
  // becomes -100. One turn at most is taken off.
  if (pos > 7 * eighth) pos -= 8 * eighth;
  else if (pos < -7 * eighth) pos += 8 * eighth;
  s.acq.Motor1Position = pos;
  // Step the way that brings the counter to 0, whichever way the motor is wired.
  int toward = pos > 0 ? 1 : 0;
  // StepMotor applies the reversal a second time, so the two cancel and the counter runs towards 0
  // with either wiring.
  if (s.shell.settings.Motor1Reversed == 1) toward = 1 - toward;
  for (int32_t i = std::abs(pos); i > 0; --i) io.StepMotor(1, toward);
}

}  // namespace dorva::acquisition
