#include "board/pause.h"

namespace kaitentai {

void Pause(std::int32_t ms, EventPump& pump) {
  if (ms <= 0) return;
  const auto wanted = static_cast<std::uint32_t>(ms);
  const std::uint32_t start = pump.TickCount();
  std::uint32_t now = start;
  // The unsigned difference stays right across the wrap of the tick count.
  for (std::uint32_t elapsed = 0; elapsed < wanted; elapsed = now - start) {
    now = pump.TickCount();
    const std::uint32_t sofar = now - start;
    pump.ProcessPendingEvents(sofar < wanted ? wanted - sofar : 0);
  }
}

}  // namespace kaitentai
