#pragma once

#include <cstdint>

namespace kaitentai {

// What a paced sweep needs of the window it runs in: the system's millisecond tick count and a chance for
// other handlers to run between its steps.
class EventPump {
 public:
  virtual ~EventPump() = default;
  // Milliseconds since some fixed moment, as an unsigned 32-bit count that wraps.
  virtual std::uint32_t TickCount() = 0;
  // Runs the handlers of every pending event and returns; when none is pending it waits for one, but no
  // longer than waitMs, so that a pause never spins a core.
  virtual void ProcessPendingEvents(std::uint32_t waitMs) = 0;
  // True once the sweep that pauses here must draw nothing more: its window was unloaded, or the screen
  // started afresh under it.
  virtual bool SweepCancelled() const = 0;
};

}  // namespace kaitentai
