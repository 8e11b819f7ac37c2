#include "platform/ui/event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <thread>

namespace dorva::ui {

namespace {

struct DepthScope {
  explicit DepthScope(int& d) : depth(d) { ++depth; }
  ~DepthScope() { --depth; }
  int& depth;
};

}  // namespace

void EventPump::PumpEvents() {
  if (!QCoreApplication::instance()) return;
  DepthScope scope(depth_);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EventPump::WaitFor(std::chrono::microseconds duration, bool pump) {
  const auto scaled = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::duration<double, std::micro>(static_cast<double>(duration.count()) * time_scale_));
  if (!pump || !QCoreApplication::instance()) {
    if (scaled.count() > 0) std::this_thread::sleep_for(scaled);
    return;
  }
  if (scaled.count() < 1000) {
    // Below the timer resolution: run what is pending and spin the rest.
    const auto until = std::chrono::steady_clock::now() + scaled;
    do {
      PumpEvents();
    } while (std::chrono::steady_clock::now() < until);
    return;
  }
  DepthScope scope(depth_);
  QEventLoop loop;
  QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(scaled), Qt::PreciseTimer, &loop,
                     &QEventLoop::quit);
  loop.exec();
}

}  // namespace dorva::ui
