#pragma once
// Letting pending window events run from inside a long handler (the legacy
// DoEvents), and clock waits that stand in for the legacy counted loops.
// Waits are scaled by the time scale: 1 = real time, 0 = no waiting (tests
// and the simulated bench), 0.1 = ten times faster.
#include <chrono>
#include <functional>

namespace dorva::ui {

class EventPump {
 public:
  explicit EventPump(double time_scale = 1.0) : time_scale_(time_scale) {}

  // Runs the window events that are pending now, then returns.
  void PumpEvents();

  // Waits duration x time scale. With pump set, window events (timers,
  // clicks, keys) run during the wait; without it nothing runs meanwhile.
  // A pumped wait always lets pending events run once, even when scaled to 0.
  void WaitFor(std::chrono::microseconds duration, bool pump);

  double time_scale() const { return time_scale_; }
  void set_time_scale(double scale) { time_scale_ = scale < 0 ? 0 : scale; }

  // How many pumps are running now (nested PumpEvents / pumped waits).
  int depth() const { return depth_; }

  // The pump as a plain callback for code that must not see Qt.
  std::function<void()> AsCallback() {
    return [this] { PumpEvents(); };
  }

 private:
  double time_scale_;
  int depth_ = 0;
};

}  // namespace dorva::ui
