#pragma once

#include <functional>

#include "board/event_pump.h"

namespace kaitentai::platform {

// The pump a window's paced sweep waits on: the system's tick count and Qt's event queue.
class QtEventPump : public EventPump {
 public:
  explicit QtEventPump(std::function<bool()> cancelled);

  std::uint32_t TickCount() override;
  // Runs every pending event's handler; with nothing pending, sleeps in the event loop until an event
  // arrives or waitMs is up.
  void ProcessPendingEvents(std::uint32_t waitMs) override;
  bool SweepCancelled() const override;

 private:
  std::function<bool()> cancelled_;
};

}  // namespace kaitentai::platform
