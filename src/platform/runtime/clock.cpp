/*
 * Supplies a clock driven by the system and the time of day for one moved by hand. Now adds
 * skipped_ to steady time, while SecondsOfDay reads local wall time.
 */
#include "platform/runtime/clock.h"

#include <cmath>
#include <ctime>
#include <thread>

namespace dorva {

SystemClock::SystemClock(double time_scale)
    : start_(std::chrono::steady_clock::now()), scale_(time_scale < 0 ? 0 : time_scale) {}

double SystemClock::SecondsOfDay() const {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  double fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
  if (fraction < 0) fraction = 0;
  double s = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
  // A leap second can make tm_sec 60, so 23:59:60 wraps to 0.
  return s >= 86400.0 ? std::fmod(s, 86400.0) : s;
}

double SystemClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() + skipped_;
}

void SystemClock::SleepFor(double seconds) {
  if (!(seconds > 0)) return;
  double real = seconds * scale_;
  if (real > 0) std::this_thread::sleep_for(std::chrono::duration<double>(real));
  // At scale 0.1 a wait of 2 sleeps 0.2 and adds 1.8 here.
  skipped_ += seconds - real;
}

double VirtualClock::SecondsOfDay() const {
  double s = std::fmod(day_start_ + now_, 86400.0);
  // fmod keeps the sign: a start of -10 becomes 86390.
  return s < 0 ? s + 86400.0 : s;
}

}  // namespace dorva
