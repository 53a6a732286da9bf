#pragma once

#include <cstdint>

namespace kaitentai::platform {

// Milliseconds since a fixed moment of the system, as an unsigned 32-bit count that wraps.
std::uint32_t TickCount();

}  // namespace kaitentai::platform
