#include "platform/qt_event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/tick_count.h"

namespace kaitentai::platform {

QtEventPump::QtEventPump(std::function<bool()> cancelled) : cancelled_(std::move(cancelled)) {}

std::uint32_t QtEventPump::TickCount() { return platform::TickCount(); }

void QtEventPump::ProcessPendingEvents(std::uint32_t waitMs) {
  if (waitMs == 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer only wakes the blocked event dispatcher once the wait is up; a pending event wakes it sooner.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  wake.start(static_cast<int>(std::min<std::uint32_t>(waitMs, 1'000'000'000)));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  // What the handlers just run have posted (their paints above all) goes out before the next step.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool QtEventPump::SweepCancelled() const { return cancelled_ && cancelled_(); }

}  // namespace kaitentai::platform
