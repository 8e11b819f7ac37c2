#include "platform/ui/timer.h"

#include <algorithm>

#include "platform/ui/form.h"

namespace dorva::ui {

Timer::Timer(Form& form, std::string name, int index) : form_(&form), name_(std::move(name)), index_(index) {
  form.timers_.push_back(this);
  clock_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&clock_, &QTimer::timeout, [this] { Tick(); });
}

Timer::~Timer() {
  if (form_) std::erase(form_->timers_, this);
}

void Timer::SetInterval(int ms) {
  interval_ = std::max(0, ms);
  Restart();
}

void Timer::SetEnabled(bool on) {
  enabled_ = on;
  Restart();
}

void Timer::Restart() {
  const bool alive = form_ && form_->state() != Form::State::kUnloaded && form_->state() != Form::State::kUnloading;
  if (enabled_ && interval_ > 0 && alive) {
    clock_.start(interval_);  // restarts the count, as setting Interval did
  } else {
    clock_.stop();
  }
}

void Timer::Tick() {
  if (in_handler_ || !enabled_ || !OnTimer || !form_) return;
  in_handler_ = true;
  form_->RunHandler(OnTimer);
  in_handler_ = false;
}

}  // namespace dorva::ui
