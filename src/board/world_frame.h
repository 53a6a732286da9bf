#pragma once

#include <cstdint>

namespace kaitentai {

// The board's own units: x from XMin at the left edge of the drawing area to XMax at the right, y upwards
// from YMin at the bottom to YMax = -YMin at the top, a unit as long across as up.
struct WorldFrame {
  std::int16_t XMin = -20;
  std::int16_t XMax = 20;
  double YMin = 0;
  double YMax = 0;
};

}  // namespace kaitentai
