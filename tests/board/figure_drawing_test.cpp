/*
 * Checks how a figure at rest is drawn with its letters, and how thick its edges are at a given
 * angle. DrawFigure is run on a recording surface that was first put in a disturbed state, and the
 * recorded lines, text positions and prints are compared with the vertices. FigureWidth is then
 * tested on its own at the angles where its rounding matters.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/recording_surface.h"

namespace kaitentai {
namespace {

// `edges` holds pairs of vertex indexes in drawing order, the last one closing the outline;
// `width` is the pen width expected at angle `t`.
struct DrawCase {
  const char* name;
  Figure figure;
  double t;
  int width;
  std::vector<std::pair<std::size_t, std::size_t>> edges;
};

class DrawFigureTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawFigureTest, RedEdgesInOrderThenBlackLettersBesideTheirVertices) {
  const DrawCase& c = GetParam();
  RecordingSurface surface(902, 560);
  Board board(surface, {});
  board.FitWorldFrame();
  // What a step of the solid leaves in force.
  surface.SetPenWidth(3);
  // Neither setting may leak through: no case expects width 3, and the letters must come out
  // black.
  surface.SetForeColor(TraceColor(0.5, 255));
  surface.Forget();

  board.DrawFigure(c.figure, c.t);

  const auto lines = surface.CallsOf(SurfaceOp::Line);
  ASSERT_EQ(lines.size(), c.edges.size());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const Vertex& from = c.figure.vertices[c.edges[n].first];
    const Vertex& to = c.figure.vertices[c.edges[n].second];
    EXPECT_EQ(lines[n].values, (std::vector<float>{static_cast<float>(from.x), static_cast<float>(from.y),
                                                   static_cast<float>(to.x), static_cast<float>(to.y)}));
    EXPECT_EQ(lines[n].color, kRed);
    EXPECT_EQ(lines[n].penWidth, c.width);
  }

  const auto positions = surface.CallsOf(SurfaceOp::SetTextPosition);
  const auto prints = surface.CallsOf(SurfaceOp::Print);
  ASSERT_EQ(positions.size(), c.figure.vertices.size());
  ASSERT_EQ(prints.size(), c.figure.vertices.size());
  for (std::size_t n = 0; n < prints.size(); ++n) {
    const Vertex& v = c.figure.vertices[n];
    // The offset is added in double and the sum narrowed afterwards, which can differ in the last
    // bit from adding floats. A at (-1.25, 7.5) gets its letter at (-0.95, 8.7).
    EXPECT_EQ(positions[n].values,
              (std::vector<float>{static_cast<float>(v.x + 0.3), static_cast<float>(v.y + 1.2)}));
    EXPECT_EQ(prints[n].text, std::string(1, "ABCD"[n]));
    EXPECT_EQ(prints[n].foreColor, kBlack);
    EXPECT_EQ(prints[n].fontSize, 20);
  }
  // Every letter follows its own position.
  const auto& calls = surface.Calls();
  for (std::size_t n = 1; n < calls.size(); ++n) {
    if (calls[n].op == SurfaceOp::Print) {
      EXPECT_EQ(calls[n - 1].op, SurfaceOp::SetTextPosition);
    }
  }

  EXPECT_EQ(surface.PenWidth(), 1);
  EXPECT_EQ(surface.ForeColor(), kBlack);
  EXPECT_EQ(surface.FontSize(), 20);
  EXPECT_EQ(surface.Style(), PenStyle::Solid);
  // The layer stays the caller's choice: the figure goes to whichever one is selected.
  EXPECT_TRUE(surface.CallsOf(SurfaceOp::SelectLayer).empty());
}

const Figure kPointerTriangle{FigureKind::Triangle,
                              {{'A', -1.25, 7.5}, {'B', -13.75, -2.125}, {'C', 0.1, -9}}};
// A and B coincide, so the first edge has no length. It must still be drawn, and both letters
// printed at the one place.
const Figure kSharedVertices{FigureKind::Quadrilateral,
                             {{'A', -2, 2}, {'B', -2, 2}, {'C', -6, -4}, {'D', 0, -4}}};

INSTANTIATE_TEST_SUITE_P(
    Figures, DrawFigureTest,
    ::testing::Values(
        DrawCase{"FlatTriangle", InitialTriangle(), 0, 4, {{0, 1}, {1, 2}, {2, 0}}},
        DrawCase{"FlatQuadrilateral", InitialQuadrilateral(), 0, 4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
        DrawCase{"PointerPrecisionInFront", kPointerTriangle, -Pi / 2, 7, {{0, 1}, {1, 2}, {2, 0}}},
        DrawCase{
            "TwoVerticesAtOnePlaceBehind", kSharedVertices, Pi / 2, 1, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected widths fit 4 + 3 * sin(-t) rounded to the nearest whole, halves upwards: sin(-t) =
// 1/2 gives 5.5 and so 6, and -1/2 gives 2.5 and so 3.
TEST(FigureWidth, ThickInFrontThinBehindFourFlat) {
  const struct {
    const char* name;
    double t;
    int width;
  } cases[] = {
      {"flat", 0, 4},
      {"flat at Pi, whose sine is not 0", Pi, 4},
      {"flat at -Pi", -Pi, 4},
      {"front", -Pi / 2, 7},
      {"back", Pi / 2, 1},
      {"sin(-t) exactly 1/2 takes the wider width", -std::asin(0.5), 6},
      {"sin(-t) exactly -1/2 takes the wider width", std::asin(0.5), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FigureWidth(c.t), c.width);
  }
}

}  // namespace
}  // namespace kaitentai
