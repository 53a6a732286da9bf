#include "platform/qt_event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/tick_count.h"

namespace kaitentai::platform {

QtEventPump::QtEventPump(std::function<bool()> cancelled) : cancelled_(std::move(cancelled)) {}

std::uint32_t QtEventPump::TickCount() { return platform::TickCount(); }

void QtEventPump::ProcessPendingEvents(std::uint32_t waitMs) {
  if (waitMs == 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer only wakes the wait below when no other event comes first.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wake, &QTimer::timeout, [] {});
  wake.start(static_cast<int>(waitMs));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool QtEventPump::SweepCancelled() const { return cancelled_ && cancelled_(); }

}  // namespace kaitentai::platform
