#pragma once

#include <cstdint>

namespace kaitentai::platform {

// Milliseconds of the steady clock since its own fixed starting moment, as an unsigned 32-bit count that
// wraps after about 49.7 days. Only differences of two counts mean anything.
std::uint32_t TickCount();

}  // namespace kaitentai::platform
