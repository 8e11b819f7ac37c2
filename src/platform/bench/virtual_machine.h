#pragma once
// The simulated machine behind the port: it takes the register calls as the
// boards do, latches the output byte and the axis byte, counts the motors'
// half-steps from consecutive phase patterns and answers the inputs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/port/machine_port.h"

namespace dorva::bench {

enum class Wiring {
  kIoCard,      // output register 769 of the I/O card, inputs from channel 1
  kParallel,    // single latch on the parallel port's data register
  kThreeLatch,  // three-axis board: axis latch and output latch behind the control strobes
};

struct VirtualMachineConfig {
  Wiring wiring = Wiring::kIoCard;
  int32_t base = 888;              // parallel port base (data; status +1, control +2)
  int32_t steps_per_turn = 1600;   // turntable half-steps per turn
  int turn_sense = 1;              // +1: a forward half-step turns the stone by +360/steps degrees
  bool laser_inverted = false;     // this machine's own wiring: laser on while bit 6 is clear
  int32_t height_switch = 300;     // height axis half-steps (phase +1) to its home switch
  int32_t focus_switch = 300;
  // A head axis wound the other way round: its phase runs backwards for a
  // step towards the switch.
  bool height_reversed = false;
  bool focus_reversed = false;
  bool bruting = false;            // motor 1 feeds the bruting wheel instead of turning the table
  // The bruting machine's spindle: it turns while the pattern drives it
  // (bit 5 clear on the plain bruter, where bit 5 stops and brakes; bit 5
  // set on the fancy bruter, where it also lights the front lamp).
  bool fancy_bruter = false;
  double spindle_rpm = 3000;
  // The phase direction of motor 1 that feeds the stone to the wheel (+1
  // or -1); steps the other way back it off.
  int feed_sense = 1;
};

class VirtualMachine : public port::MachinePort {
 public:
  static constexpr int32_t kIoCardPort = 769;
  static constexpr double kFeedPerStepUm = 0.5;

  VirtualMachine(const VirtualMachineConfig& config, const Clock* clock = nullptr);

  void CardOut(int32_t port, uint8_t value) override;
  uint8_t CardIn(int32_t channel) override;
  void Out(int32_t port, uint8_t value) override;
  void OutWord(int32_t port, uint16_t value) override;
  uint8_t In(int32_t port) override;

  // What the machine's pins carry.
  uint8_t output() const { return output_; }
  uint8_t axis() const { return axis_; }
  int64_t turntable_steps() const { return turntable_steps_; }
  double angle_degrees() const;
  bool top_view() const { return output_ & 16; }
  bool vacuum_on() const { return !(output_ & 32); }
  bool laser_on() const { return ((output_ & 64) != 0) != config_.laser_inverted; }
  bool lights_on() const { return output_ & 128; }
  int32_t height_steps() const { return height_steps_; }
  int32_t focus_steps() const { return focus_steps_; }
  double feed_um() const { return feed_steps_ * kFeedPerStepUm; }
  // The deepest feed so far: what the wheel took off (backing off gives
  // nothing back).
  double cut_um() const { return deepest_steps_ * kFeedPerStepUm; }
  // The eight inputs: idle 1; the height switch (bit 0) and the focus
  // switch (bit 4) read 0 once their axis is past the switch.
  uint8_t inputs() const;

  struct Event {
    double time = 0;
    std::string what;
  };
  // Skipped phases, odd patterns and calls the wiring does not have.
  const std::vector<Event>& log() const { return log_; }
  struct Pattern {
    double time = 0;
    uint8_t value = 0;
  };
  // Every new output byte while bruting, with its time.
  const std::vector<Pattern>& patterns() const { return patterns_; }
  // The head log: after every counted step of the turntable or a head axis,
  // and whenever the laser goes on or off, where the three axes stand and
  // whether the laser is on. Kept only while
  // switched on (tests), so a long session holds no log.
  struct HeadSample {
    int64_t spindle = 0;
    int32_t height = 0, focus = 0;
    bool laser = false;
  };
  void set_head_log(bool on) { head_log_on_ = on; }
  const std::vector<HeadSample>& head_log() const { return head_log_; }
  void clear_head_log() { head_log_.clear(); }

  // Every feed step while bruting: its time and the feed so far.
  struct FeedSample {
    double time = 0;
    double um = 0;
  };
  const std::vector<FeedSample>& feed_log() const { return feed_log_; }
  // While bruting: whether the spindle turns, and the fancy bruter's front lamp.
  bool spindle_turning() const { return spindle_on_; }
  bool front_lamp() const { return config_.bruting && config_.fancy_bruter && (output_ & 32); }
  const VirtualMachineConfig& config() const { return config_; }
  void set_config(const VirtualMachineConfig& config) { config_ = config; }

 private:
  void DataWrite(uint8_t value);
  void LatchOutput(uint8_t value);
  void LatchAxis(uint8_t value);
  // Moves `phase` to the pattern's phase: +1 / -1 counted, 0 nothing, anything
  // else logged. Returns the counted half-step (-1, 0, +1).
  int Advance(int& phase, uint8_t pattern, const char* motor);
  void Note(std::string what);
  void Sample();
  double Now() const { return clock_ ? clock_->Now() : 0.0; }

  VirtualMachineConfig config_;
  const Clock* clock_;
  uint8_t output_ = 0, axis_ = 0, data_ = 0, control_ = 0;
  bool output_seen_ = false;
  int turntable_phase_ = 0, height_phase_ = 0, focus_phase_ = 0;
  int64_t turntable_steps_ = 0, feed_steps_ = 0, deepest_steps_ = 0;
  int32_t height_steps_ = 0, focus_steps_ = 0;
  std::vector<Event> log_;
  std::vector<Pattern> patterns_;
  bool head_log_on_ = false;
  std::vector<HeadSample> head_log_;
  std::vector<FeedSample> feed_log_;
  bool spindle_on_ = false;
  double spindle_since_ = 0, spindle_degrees_ = 0;  // degrees turned before spindle_since_
};

// The low-nibble phase index of a winding pattern, -1 for none of the eight.
int PhaseOfPattern(uint8_t nibble);

}  // namespace dorva::bench
