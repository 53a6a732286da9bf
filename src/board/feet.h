#pragma once

#include <vector>

namespace kaitentai {

// Where the perpendicular from a vertex meets the axis, and the vertex's distance from it: the radius of the
// circle the vertex describes about the axis.
struct Foot {
  double x;
  double y;
  double radius;
};

// One foot per vertex, in the order of the figure's vertices.
using Feet = std::vector<Foot>;

}  // namespace kaitentai
