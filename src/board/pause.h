#pragma once

#include <cstdint>

#include "board/event_pump.h"

namespace kaitentai {

// Waits ms milliseconds by the pump's tick count while the pump processes pending events. A pause of 0 (or
// less) returns at once and processes nothing.
void Pause(std::int32_t ms, EventPump& pump);

}  // namespace kaitentai
