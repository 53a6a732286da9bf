/*
 * Supplies the starting figures and the rule that closes their outlines.
 */
#include "board/figure.h"

namespace kaitentai {

Figure InitialTriangle() { return {FigureKind::Triangle, {{'A', 0, 6}, {'B', -10, -6}, {'C', 0, -6}}}; }

Figure InitialQuadrilateral() {
  return {FigureKind::Quadrilateral, {{'A', 0, 4}, {'B', -8, 4}, {'C', -8, -6}, {'D', 0, -6}}};
}

Figure InitialFigure(FigureKind kind) {
  return kind == FigureKind::Triangle ? InitialTriangle() : InitialQuadrilateral();
}

// The remainder wraps the last edge: with 4 vertices, edge 3 ends at vertex 0. Needs at least one
// vertex.
std::size_t EdgeEnd(const Figure& figure, std::size_t n) { return (n + 1) % figure.vertices.size(); }

}  // namespace kaitentai
