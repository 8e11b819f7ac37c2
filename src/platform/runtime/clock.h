#pragma once
// Time as the program sees it. SecondsOfDay is the wall clock shown to the
// operator (the legacy Timer: seconds since midnight). Every duration and
// wait uses Now, a monotonic count of seconds that never jumps back, so a
// run that crosses midnight measures its true length.
//
// Waits go through SleepFor and are scaled by the time scale: 1 real time,
// 0.1 ten times faster, 0 no waiting at all (tests, simulated bench). Now
// still advances by the full requested wait, so code that waits "until two
// seconds have passed" by sleeping in small steps finishes as planned.
#include <chrono>

namespace dorva {

class Clock {
 public:
  virtual ~Clock() = default;
  // Local wall-clock seconds since midnight, 0 <= s < 86400.
  virtual double SecondsOfDay() const = 0;
  // Monotonic seconds since an arbitrary start.
  virtual double Now() const = 0;
  // Waits seconds (scaled); Now advances by seconds.
  virtual void SleepFor(double seconds) = 0;

  double ElapsedSince(double start) const { return Now() - start; }
};

class SystemClock : public Clock {
 public:
  explicit SystemClock(double time_scale = 1.0);
  double SecondsOfDay() const override;
  double Now() const override;
  void SleepFor(double seconds) override;

  double time_scale() const { return scale_; }
  void set_time_scale(double scale) { scale_ = scale < 0 ? 0 : scale; }

 private:
  std::chrono::steady_clock::time_point start_;
  double scale_;
  double skipped_ = 0;  // the part of the waits not really slept
};

// A clock for tests: time moves only when Advance or SleepFor is called.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double start_seconds_of_day = 0) : day_start_(start_seconds_of_day) {}
  double SecondsOfDay() const override;
  double Now() const override { return now_; }
  void SleepFor(double seconds) override { Advance(seconds); }
  void Advance(double seconds) {
    if (seconds > 0) now_ += seconds;
  }

 private:
  double day_start_;
  double now_ = 0;
};

}  // namespace dorva
