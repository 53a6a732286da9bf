#pragma once

#include <cstddef>
#include <vector>

namespace kaitentai {

enum class FigureKind { Triangle, Quadrilateral };

struct Vertex {
  char letter;
  double x;
  double y;
};

struct Figure {
  FigureKind kind;
  std::vector<Vertex> vertices;  // A, B, C (, D)
};

Figure InitialTriangle();
Figure InitialQuadrilateral();
Figure InitialFigure(FigureKind kind);

// The edges run round the vertices in their order (AB, BC, CA or AB, BC, CD, DA): edge n goes from vertex n
// to vertex EdgeEnd(figure, n).
std::size_t EdgeEnd(const Figure& figure, std::size_t n);

}  // namespace kaitentai
