#pragma once
// The legacy Timer control: Interval in milliseconds (0 stops it) and
// Enabled. A tick that comes while the handler is still running (it lets
// events run, or waits) is dropped, never run inside it; ticks stop when
// the window unloads.
#include <QTimer>
#include <functional>
#include <string>

namespace dorva::ui {

class Form;

class Timer {
 public:
  explicit Timer(Form& form, std::string name = "Timer1", int index = -1);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

  std::function<void()> OnTimer;
  bool InHandler() const { return in_handler_; }

  // One tick, as the clock gives it.
  void Tick();

 private:
  friend class Form;
  void Restart();

  Form* form_;
  std::string name_;
  int index_;
  int interval_ = 0;
  bool enabled_ = true;
  bool in_handler_ = false;
  QTimer clock_;
};

}  // namespace dorva::ui
