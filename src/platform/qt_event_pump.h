#pragma once

#include <cstdint>
#include <functional>

#include "board/event_pump.h"

namespace kaitentai::platform {

// The pump a window's paced sweep pauses on: the platform tick count and Qt's event processing.
class QtEventPump : public EventPump {
 public:
  // `cancelled` is asked after every processing of events, typically "is my window still loaded?".
  explicit QtEventPump(std::function<bool()> cancelled);

  std::uint32_t TickCount() override;
  // Runs the handlers of every pending event, paints included. With none pending it blocks until one
  // arrives or waitMs is up; waitMs 0 processes what is pending and returns without waiting.
  void ProcessPendingEvents(std::uint32_t waitMs) override;
  bool SweepCancelled() const override;

 private:
  std::function<bool()> cancelled_;
};

}  // namespace kaitentai::platform
