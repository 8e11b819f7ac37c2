/*
 * Checks that elapsed time is measured apart from the time of day, which returns to zero at
 * midnight. VirtualClock moves only by explicit calls, which makes exact comparisons possible;
 * SystemClock is tested with waits scaled to nothing and then with a real one.
 */
#include "platform/runtime/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace dorva {
namespace {

TEST(Clock, RunCrossingMidnightMeasuresItsTrueLength) {
  struct Case {
    double start_of_day;
    double run;
  };
  // The last case runs for two days and five seconds, so the day wraps more than once: 216005
  // modulo 86400 is 43205.
  const Case cases[] = {{86399.5, 1.0}, {86000, 3600}, {0, 10}, {43200, 86400 * 2 + 5}};
  for (const Case& c : cases) {
    VirtualClock clock(c.start_of_day);
    double shown_start = clock.SecondsOfDay();
    double t0 = clock.Now();
    clock.SleepFor(c.run);
    double shown_end = clock.SecondsOfDay();
    EXPECT_DOUBLE_EQ(clock.ElapsedSince(t0), c.run) << c.start_of_day;
    EXPECT_GE(shown_end, 0);
    EXPECT_LT(shown_end, 86400);
    double wrapped = std::fmod(c.start_of_day + c.run, 86400.0);
    EXPECT_NEAR(shown_end, wrapped, 1e-9);
    // What the wall-clock difference would have said: wrong across midnight.
    if (c.start_of_day + c.run >= 86400 && c.run < 86400) {
      // A start at 86000 with a run of 3600 shows 3200 at the end, a difference of -82800.
      EXPECT_LT(shown_end - shown_start, 0);
    }
  }
}

TEST(Clock, VirtualTimeMovesOnlyWhenTold) {
  VirtualClock clock;
  double t0 = clock.Now();
  EXPECT_EQ(clock.Now(), t0);
  clock.Advance(-5);  // time never runs back
  EXPECT_EQ(clock.Now(), t0);
  clock.Advance(0.25);
  clock.SleepFor(0.5);
  EXPECT_DOUBLE_EQ(clock.Now() - t0, 0.75);
}

TEST(Clock, SystemClockScalesWaitsButCountsThemInFull) {
  SystemClock clock(0.0);
  auto real_start = std::chrono::steady_clock::now();
  double t0 = clock.Now();
  for (int i = 0; i < 100; ++i) clock.SleepFor(0.1);  // a "ten seconds" wait in steps
  double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - real_start).count();
  EXPECT_LT(real, 2.0);
  // The tolerance allows for rounding, since 0.1 is not exact in binary and is added a hundred
  // times.
  EXPECT_GE(clock.Now() - t0, 10.0 - 1e-9);

  clock.set_time_scale(1.0);
  double t1 = clock.Now();
  clock.SleepFor(0.02);
  EXPECT_GE(clock.Now() - t1, 0.02);
  double s = clock.SecondsOfDay();
  EXPECT_GE(s, 0);
  EXPECT_LT(s, 86400);
}

}  // namespace
}  // namespace dorva
