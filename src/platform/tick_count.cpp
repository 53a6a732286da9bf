/*
 * Cuts the monotonic clock's milliseconds down to their low 32 bits, so unsigned subtraction stays
 * right across one wrap.
 */
#include "platform/tick_count.h"

#include <chrono>

namespace kaitentai::platform {

std::uint32_t TickCount() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

}  // namespace kaitentai::platform
