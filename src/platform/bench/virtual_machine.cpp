/*
 * Plays the motors, switches and spindle behind a port or I/O card. Writes pass through the
 * wiring's latches, a changed latch value is read as winding patterns, and each pattern one phase
 * away moves a step counter. The angle, the switch inputs and the logs are all derived from those
 * counters and the clock. Accesses that the configured wiring does not answer are noted in the log
 * and otherwise ignored.
 */
#include "platform/bench/virtual_machine.h"

#include <algorithm>
#include <cmath>

namespace dorva::bench {

namespace {
// Neighbouring entries differ in one bit, also from the last to the first, so the index serves as
// a phase on a ring of eight.
constexpr uint8_t kHalfSteps[8] = {3, 2, 6, 4, 12, 8, 9, 1};
}

int PhaseOfPattern(uint8_t nibble) {
  for (int i = 0; i < 8; ++i)
    if (kHalfSteps[i] == nibble) return i;
  // Zero is not in the table either; Advance deals with it before asking.
  return -1;
}

VirtualMachine::VirtualMachine(const VirtualMachineConfig& config, const Clock* clock)
    : config_(config), clock_(clock) {}

double VirtualMachine::angle_degrees() const {
  if (config_.bruting) {
    // The factor 6 turns revolutions per minute into degrees per second: 60 rpm for half a second
    // adds 180 degrees.
    const double turned = spindle_on_ ? (Now() - spindle_since_) * config_.spindle_rpm * 6.0 : 0.0;
    return std::fmod(spindle_degrees_ + turned, 360.0);
  }
  int32_t perTurn = config_.steps_per_turn > 0 ? config_.steps_per_turn : 1600;
  // 400 steps at 1600 per turn are 90 degrees. The result is not folded into one turn and can be
  // negative.
  return config_.turn_sense * static_cast<double>(turntable_steps_) * 360.0 / perTurn;
}

uint8_t VirtualMachine::inputs() const {
  // Inputs are active low: a reached switch clears its bit, so the height switch alone reads 0xFE.
  uint8_t in = 0xFF;
  if (height_steps_ >= config_.height_switch) in &= static_cast<uint8_t>(~1);
  if (focus_steps_ >= config_.focus_switch) in &= static_cast<uint8_t>(~16);
  return in;
}

void VirtualMachine::Note(std::string what) { log_.push_back({Now(), std::move(what)}); }

void VirtualMachine::Sample() {
  if (head_log_on_) head_log_.push_back({turntable_steps_, height_steps_, focus_steps_, laser_on()});
}

int VirtualMachine::Advance(int& phase, uint8_t pattern, const char* motor) {
  if (pattern == 0) return 0;  // windings released: the rotor stays
  int next = PhaseOfPattern(pattern);
  if (next < 0) {
    Note(std::string(motor) + ": pattern " + std::to_string(pattern) + " is no phase");
    return 0;
  }
  // Distance round the ring: from phase 7 to 0 it is 1, a step forward, and from 0 to 7 it is 7, a
  // step back.
  int delta = (next - phase + 8) % 8;
  int step = delta == 1 ? 1 : delta == 7 ? -1 : 0;
  if (delta != 0 && step == 0)
    Note(std::string(motor) + ": phase " + std::to_string(phase) + " to " + std::to_string(next) + " skipped");
  // Taken over even after a skip, so the next pattern is judged from where the windings now are.
  phase = next;
  return step;
}

void VirtualMachine::LatchOutput(uint8_t value) {
  // The first write always goes through, even if it equals the initial output_; later repeats do
  // nothing.
  if (output_seen_ && value == output_) return;
  output_seen_ = true;
  const bool laser_before = laser_on();
  output_ = value;
  // Logged before the motor moves, so the sample carries the position at which the laser switched.
  if (laser_on() != laser_before) Sample();
  if (config_.bruting) {
    patterns_.push_back({Now(), value});
    const bool on = config_.fancy_bruter ? (value & 32) != 0 : (value & 32) == 0;
    // The turn so far is banked before the start time is reset below; otherwise the angle would
    // jump back at each new output value.
    if (spindle_on_) spindle_degrees_ = std::fmod(spindle_degrees_ + (Now() - spindle_since_) * config_.spindle_rpm * 6.0, 360.0);
    spindle_on_ = on;
    spindle_since_ = Now();
  }
  int step = Advance(turntable_phase_, value & 15, "turntable");
  if (config_.bruting) {
    if (step != 0) {
      feed_steps_ += step * (config_.feed_sense < 0 ? -1 : 1);
      // Keeps the furthest feed reached, so backing off does not lower it.
      deepest_steps_ = std::max(deepest_steps_, feed_steps_);
      feed_log_.push_back({Now(), feed_um()});
    }
  } else {
    turntable_steps_ += step;
    if (step != 0) Sample();
  }
}

void VirtualMachine::LatchAxis(uint8_t value) {
  if (value == axis_) return;
  axis_ = value;
  // One byte drives two motors, height in the low four bits and focus in the high four.
  const int height = Advance(height_phase_, value & 15, "height axis");
  const int focus = Advance(focus_phase_, static_cast<uint8_t>(value >> 4), "focus axis");
  height_steps_ += config_.height_reversed ? -height : height;
  focus_steps_ += config_.focus_reversed ? -focus : focus;
  if (height != 0 || focus != 0) Sample();
}

void VirtualMachine::DataWrite(uint8_t value) {
  // Kept even when both latches are closed, because a later strobe in Out takes this byte.
  data_ = value;
  if (config_.wiring != Wiring::kThreeLatch) {
    LatchOutput(value);
    return;
  }
  if (control_ & 4) LatchAxis(value);
  if (!(control_ & 2)) LatchOutput(value);
}

void VirtualMachine::CardOut(int32_t port, uint8_t value) {
  if (config_.wiring == Wiring::kIoCard && port == kIoCardPort) {
    LatchOutput(value);
    return;
  }
  Note("card write to " + std::to_string(port) + " goes nowhere");
}

uint8_t VirtualMachine::CardIn(int32_t channel) {
  if (config_.wiring == Wiring::kIoCard && channel == 1) return inputs();
  Note("card read of " + std::to_string(channel) + " answers nothing");
  // All bits high means no switch reached.
  return 0xFF;
}

void VirtualMachine::Out(int32_t port, uint8_t value) {
  if (config_.wiring == Wiring::kIoCard) {
    Note("parallel write to " + std::to_string(port) + " on the I/O card");
    return;
  }
  if (port == config_.base) {
    DataWrite(value);
  } else if (port == config_.base + 2) {
    // Strobes: the axis latch follows the data while bit 2 is set, the output
    // latch while bit 1 is clear; a latch that opens takes the data at once.
    control_ = value;
    if (config_.wiring == Wiring::kThreeLatch) {
      if (control_ & 4) LatchAxis(data_);
      if (!(control_ & 2)) LatchOutput(data_);
    }
  } else {
    Note("write to " + std::to_string(port) + " outside the port");
  }
}

void VirtualMachine::OutWord(int32_t port, uint16_t value) {
  // The word routine for a high base puts the byte in the high half.
  if (config_.wiring != Wiring::kIoCard && port == config_.base) {
    // 0x0300 therefore writes the byte 3.
    DataWrite(static_cast<uint8_t>(value >> 8));
    return;
  }
  Note("word write to " + std::to_string(port) + " goes nowhere");
}

uint8_t VirtualMachine::In(int32_t port) {
  if (config_.wiring == Wiring::kIoCard || port != config_.base + 1) {
    Note("read of " + std::to_string(port) + " answers nothing");
    return 0xFF;
  }
  // Control bit 2 selects the low four inputs, else the high four; status
  // bit 6 carries 8, bit 7 inverted 4, bit 5 2 and bit 4 1.
  uint8_t in = inputs();
  // With inputs 0xFE and control bit 2 set, the nibble is 14: 8 gives 0x40, 4 leaves the inverted
  // bit clear, 2 gives 0x20, and the status is 0x60.
  uint8_t nibble = (control_ & 4) ? (in & 15) : static_cast<uint8_t>(in >> 4);
  uint8_t status = 0;
  if (nibble & 8) status |= 0x40;
  if (!(nibble & 4)) status |= 0x80;
  if (nibble & 2) status |= 0x20;
  if (nibble & 1) status |= 0x10;
  return status;
}

}  // namespace dorva::bench
