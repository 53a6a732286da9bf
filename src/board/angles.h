#pragma once

#include <cmath>

namespace kaitentai {

inline const double Pi = 4 * std::atan(1.0);
// One step of the rotation: 36 of them turn the figure from -Pi all the way round to Pi.
inline const double AngleStep = Pi / 18;

}  // namespace kaitentai
