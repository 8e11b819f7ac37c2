#pragma once
// The registry of the program's windows by legacy name, with the services
// every window shares: the operator, the event pump and clock waits, the
// queue of synthesised keys, and where handler failures go.
//
//   ui::Forms forms(op);
//   forms.Register<Clrs>("CLRS");           // Clrs(Forms&, std::string name)
//   forms.Load("CLRS"); forms.Unload("CLRS");  // read and apply a record
//   auto& main1 = forms.Use<Main1>("main1");   // loads on first use
//
// A window exists from its Load to its Unload; loading it again makes a new
// one, so keep names, not references, across an unload. Loading a window
// whose load or unload is running answers the running one (a load never
// recurses); unloading a window whose unload is running does nothing.
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QPointer>

#include "platform/ui/event_pump.h"
#include "platform/ui/form.h"
#include "platform/ui/form_host.h"
#include "platform/ui/send_keys.h"

namespace dorva {
class Operator;
}

namespace dorva::ui {

class Forms : public FormHost {
 public:
  using Factory = std::function<std::unique_ptr<Form>(Forms&, const std::string& name)>;

  explicit Forms(Operator& op, double time_scale = 1.0);
  ~Forms() override;
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  void Register(const std::string& name, Factory factory);
  // F is constructed as F(forms, name, args...).
  template <class F, class... Args>
  void Register(const std::string& name, Args... args) {
    Register(name, [args...](Forms& forms, const std::string& n) -> std::unique_ptr<Form> {
      return std::make_unique<F>(forms, n, args...);
    });
  }
  bool IsRegistered(std::string_view name) const;

  // FormHost. Names compare without regard to case, as the legacy code did.
  bool Load(std::string_view name) override;
  bool Unload(std::string_view name) override;
  bool IsLoaded(std::string_view name) const override;
  bool Show(std::string_view name) override;

  // The loaded window, loading it on first use. Throws std::out_of_range for
  // a name nobody registered, std::runtime_error when it unloaded itself.
  Form& Use(std::string_view name);
  template <class F>
  F& Use(std::string_view name) {
    return dynamic_cast<F&>(Use(name));
  }
  // The loaded window or nullptr; never loads.
  Form* Find(std::string_view name) const;
  // Loaded windows in load order.
  std::vector<Form*> Loaded() const;
  // Unloads every window, last loaded first (shut-down).
  void UnloadAll();

  Operator& op() const { return *op_; }
  EventPump& pump() { return pump_; }
  void PumpEvents() { pump_.PumpEvents(); }
  void WaitFor(std::chrono::microseconds duration, bool pump) { pump_.WaitFor(duration, pump); }

  // Queues keys in the legacy SendKeys notation ("P", "^X", "{TAB}", "~");
  // they reach the window that has the focus one by one, as events run.
  void SendKeys(std::string_view keys);
  bool KeysPending() const { return !key_queue_.empty(); }

  // A handler that threw: by default the first failure is kept for
  // RethrowHandlerFailure (tests); the shell may show it instead.
  void SetHandlerFailureSink(std::function<void(std::exception_ptr)> sink) { failure_sink_ = std::move(sink); }
  void ReportHandlerFailure(std::exception_ptr failure);
  void RethrowHandlerFailure();

  // Event nesting now: pumps running plus Qt event loops running.
  int nesting() const;

  // LostFocus handlers running now: a SetFocus inside one waits for Qt to
  // finish the focus change.
  void BeginFocusChange() { ++focus_change_depth_; }
  void EndFocusChange() { --focus_change_depth_; }
  bool InFocusChange() const { return focus_change_depth_ > 0; }

  // The window keys go to when no widget has the focus.
  void NoteActive(Form* form) { last_active_ = form; }

 private:
  struct Entry {
    std::string name;
    Factory factory;
    std::unique_ptr<Form> form;
  };
  struct NoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  Entry* FindEntry(std::string_view name);
  const Entry* FindEntry(std::string_view name) const;
  void ScheduleKeyDelivery();
  void DeliverNextKey();
  QWidget* KeyTarget() const;

  Operator* op_;
  EventPump pump_;
  std::map<std::string, Entry, NoCase> entries_;
  std::vector<Form*> load_order_;
  std::deque<SynthKey> key_queue_;
  bool key_delivery_scheduled_ = false;
  int focus_change_depth_ = 0;
  QObject key_courier_;  // receives the queued delivery calls
  QPointer<Form> last_active_;
  std::function<void(std::exception_ptr)> failure_sink_;
  std::exception_ptr first_failure_;
};

}  // namespace dorva::ui
