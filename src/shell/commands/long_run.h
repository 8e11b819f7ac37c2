#pragma once
// A long command of the dispatchers: holds the shell's input gate and notes
// how deep in the event runs the command itself started.
#include "shell/commands/key_dispatcher.h"

namespace dorva::shell {

class KeyDispatcher::LongRun {
 public:
  explicit LongRun(KeyDispatcher& d) : d_(d), scope_(d.s_.shell) {
    if (d_.own_runs_++ == 0) d_.run_event_depth_ = d_.io_.EventDepth();
  }
  ~LongRun() {
    if (--d_.own_runs_ == 0) d_.run_event_depth_ = 0;
  }
  LongRun(const LongRun&) = delete;
  LongRun& operator=(const LongRun&) = delete;

 private:
  KeyDispatcher& d_;
  LongRunScope scope_;
};

}  // namespace dorva::shell
