#pragma once

#include <vector>

#include "board/angles.h"

namespace kaitentai {

// The angles of the passes of a sweep that starts one step after `from`, each the previous one plus
// AngleStep, as the sweep and the manual steps reach them.
inline std::vector<double> PassAngles(double from = -Pi) {
  std::vector<double> angles;
  for (double t = from + AngleStep; t <= Pi; t += AngleStep) angles.push_back(t);
  return angles;
}

}  // namespace kaitentai
