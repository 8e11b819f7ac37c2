#pragma once
// Inside the machine room: a run of the marking machine for its lifetime
// (one at a time, a long run for the shell's input gate), and the guard that
// ends a run with the laser off however it ends.
#include "machine/marking_machine.h"

namespace dorva::machine {

class MarkingMachine::Run {
 public:
  explicit Run(MarkingMachine& m) : m_(m), scope_(m.s_.shell) { ++m_.runs_; }
  ~Run() { --m_.runs_; }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

 private:
  MarkingMachine& m_;
  LongRunScope scope_;
};

// Switches the laser off at the end of its scope when it is still on (a
// failed step, an early return); off already, it writes nothing.
class MarkingMachine::LaserGuard {
 public:
  explicit LaserGuard(MarkingMachine& m) : m_(m) {}
  ~LaserGuard() { m_.LaserOffBeforeMove(); }
  LaserGuard(const LaserGuard&) = delete;
  LaserGuard& operator=(const LaserGuard&) = delete;

 private:
  MarkingMachine& m_;
};

}  // namespace dorva::machine
