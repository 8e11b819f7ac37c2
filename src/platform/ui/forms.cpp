#include "platform/ui/forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QThread>
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/runtime/legacy_error.h"

namespace dorva::ui {

bool Forms::NoCase::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

Forms::Forms(Operator& op, double time_scale) : op_(&op), pump_(time_scale) {}

Forms::~Forms() {
  // Windows still loaded go without their Unload events, last loaded first.
  for (auto it = load_order_.rbegin(); it != load_order_.rend(); ++it) {
    if (Entry* e = FindEntry((*it)->Name())) e->form.reset();
  }
}

void Forms::Register(const std::string& name, Factory factory) {
  Entry& e = entries_[name];
  e.name = name;
  e.factory = std::move(factory);
}

bool Forms::IsRegistered(std::string_view name) const { return FindEntry(name) != nullptr; }

Forms::Entry* Forms::FindEntry(std::string_view name) {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

const Forms::Entry* Forms::FindEntry(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

// ---- load and unload ----

bool Forms::Load(std::string_view name) {
  Entry* e = FindEntry(name);
  if (!e) return false;
  if (e->form) return true;  // loaded, or its load or unload is running now
  e->form = e->factory(*this, e->name);
  Form* form = e->form.get();
  form->state_ = Form::State::kLoading;
  load_order_.push_back(form);
  form->RunHandler([form] { form->OnLoad(); });
  if (e->form.get() == form && form->state_ == Form::State::kLoading) form->state_ = Form::State::kLoaded;
  return e->form != nullptr;
}

bool Forms::Unload(std::string_view name) {
  Entry* e = FindEntry(name);
  if (!e || !e->form) return true;
  Form* form = e->form.get();
  if (form->state_ == Form::State::kUnloading || form->state_ == Form::State::kUnloaded) return true;
  if (form->HasPumpingHandler(nesting())) {
    // One of its handlers is letting events run: unload when it returns.
    form->pending_unload_ = true;
    return true;
  }
  const Form::State before = form->state_;
  form->state_ = Form::State::kUnloading;
  bool cancel = false;
  form->RunHandler([form, &cancel] { form->OnUnload(cancel); });
  if (cancel) {
    form->state_ = before;
    return false;
  }
  form->StopTimers();
  form->state_ = Form::State::kUnloaded;
  form->pending_unload_ = false;
  std::unique_ptr<Form> owned = std::move(e->form);
  std::erase(load_order_, form);
  if (last_active_ == form) last_active_ = nullptr;
  form->hide();
  if (form->InHandler()) {
    // Its handler is still on the stack: it is deleted when that returns.
    form->orphaned_ = true;
    owned.release();
  }
  return true;
}

bool Forms::IsLoaded(std::string_view name) const {
  const Entry* e = FindEntry(name);
  return e && e->form;
}

bool Forms::Show(std::string_view name) {
  if (!Load(name)) return false;
  Find(name)->Show();
  return true;
}

Form& Forms::Use(std::string_view name) {
  Entry* e = FindEntry(name);
  if (!e) throw std::out_of_range("no window named " + std::string(name));
  if (!Load(name)) throw std::runtime_error("window " + std::string(name) + " unloaded itself while loading");
  return *e->form;
}

Form* Forms::Find(std::string_view name) const {
  const Entry* e = FindEntry(name);
  return e ? e->form.get() : nullptr;
}

std::vector<Form*> Forms::Loaded() const { return load_order_; }

void Forms::UnloadAll() {
  std::vector<std::string> names;
  for (auto it = load_order_.rbegin(); it != load_order_.rend(); ++it) names.push_back((*it)->Name());
  for (const auto& n : names) Unload(n);
}

// ---- handler failures ----

void Forms::ReportHandlerFailure(std::exception_ptr failure) {
  if (failure_sink_) {
    failure_sink_(failure);
  } else if (!first_failure_) {
    first_failure_ = failure;
  }
}

void Forms::RethrowHandlerFailure() {
  if (!first_failure_) return;
  std::exception_ptr f = first_failure_;
  first_failure_ = nullptr;
  std::rethrow_exception(f);
}

int Forms::nesting() const {
  QThread* thread = QThread::currentThread();
  return pump_.depth() + (thread ? static_cast<int>(thread->loopLevel()) : 0);
}

// ---- synthesised keys ----

void Forms::SendKeys(std::string_view keys) {
  auto parsed = ParseSendKeys(keys);
  if (!parsed) throw vb::LegacyError(vb::kInvalidProcedureCall, "Invalid procedure call or argument");
  key_queue_.insert(key_queue_.end(), parsed->begin(), parsed->end());
  ScheduleKeyDelivery();
}

void Forms::ScheduleKeyDelivery() {
  if (key_delivery_scheduled_ || key_queue_.empty() || !QCoreApplication::instance()) return;
  key_delivery_scheduled_ = true;
  QMetaObject::invokeMethod(
      &key_courier_,
      [this] {
        key_delivery_scheduled_ = false;
        DeliverNextKey();
      },
      Qt::QueuedConnection);
}

void Forms::DeliverNextKey() {
  if (key_queue_.empty()) return;
  const SynthKey k = key_queue_.front();
  key_queue_.pop_front();
  const auto mods = Qt::KeyboardModifiers(k.modifiers);
  const QString text = QString::fromStdString(k.text);
  if (QWidget* target = KeyTarget()) {
    QKeyEvent press(QEvent::KeyPress, k.key, mods, text);
    QCoreApplication::sendEvent(target, &press);
  }
  // The release goes where the focus is now (a Tab has moved it on).
  if (QWidget* target = KeyTarget()) {
    QKeyEvent release(QEvent::KeyRelease, k.key, mods, text);
    QCoreApplication::sendEvent(target, &release);
  }
  ScheduleKeyDelivery();  // one key per turn of the event loop, as typed keys come
}

QWidget* Forms::KeyTarget() const {
  if (QWidget* w = QApplication::focusWidget()) return w;
  Form* form = dynamic_cast<Form*>(QApplication::activeWindow());
  if (!form) form = last_active_.data();
  if (!form || form->state() == Form::State::kUnloaded) return nullptr;
  if (QWidget* w = form->focusWidget()) return w;
  return form;
}

}  // namespace dorva::ui
