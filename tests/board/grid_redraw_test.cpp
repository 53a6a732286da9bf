/*
 * Checks that redrawing the board equals making its separate drawing calls in order: board, then
 * the swept solid if the figure was rotated, then the flat figure. Two boards with equal setups
 * and equal pens are used, one for RedrawBoard and one for the separate calls, and their
 * recordings are compared call by call. A few absolute counts follow, since a comparison alone
 * would miss a mistake common to both sides.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/recording_surface.h"

namespace kaitentai {
namespace {

struct RedrawCase {
  const char* name;
  int gridValue;
  bool rotated;
};

class RedrawBoardTest : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(RedrawBoardTest, BoardThenSolidWhenRotatedThenFlatFigure) {
  const RedrawCase& c = GetParam();
  RecordingSurface surface(902, 560);
  Board board(surface, {Layer::Persistent, true, {255, 127, 0}, false});
  board.FitWorldFrame();
  const Figure figure{FigureKind::Triangle, {{'A', -2, 8}, {'B', -9, -3}, {'C', 0, -7}}};
  // Recorded calls carry the pen width, so the second board gets the same 5 before its recording
  // starts.
  surface.SetPenWidth(5);

  // What the calls on their own draw, one after the other, on a board of its own.
  RecordingSurface expectedSurface(902, 560);
  Board expectedBoard(expectedSurface, {Layer::Persistent, true, {255, 127, 0}, false});
  expectedBoard.FitWorldFrame();
  expectedSurface.SetPenWidth(5);
  expectedSurface.Forget();
  expectedBoard.DrawBoard(2, c.gridValue == 1);
  // A pause of 0 without an event pump: the solid is rebuilt in one go and no events are handled
  // in between.
  if (c.rotated) expectedBoard.SweepFigure(figure, -Pi, 0, nullptr);
  expectedBoard.DrawFigure(figure, 0);

  surface.Forget();
  board.RedrawBoard(c.gridValue, c.rotated, figure, -Pi);

  const auto& calls = surface.Calls();
  const auto& expected = expectedSurface.Calls();
  // Fatal, because the loop below indexes both recordings up to the same length.
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t k = 0; k < calls.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(calls[k].op, expected[k].op);
    EXPECT_EQ(calls[k].values, expected[k].values);
    EXPECT_EQ(calls[k].color, expected[k].color);
    EXPECT_EQ(calls[k].layer, expected[k].layer);
    EXPECT_EQ(calls[k].penWidth, expected[k].penWidth);
  }

  // The axis is 2 pixels wide, the grid is there only when ticked, and the solid only when rotated.
  const auto lines = surface.CallsOf(SurfaceOp::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].color, kBlack);
  EXPECT_EQ(lines[0].penWidth, 2);
  std::size_t grey = 0;
  for (const auto& line : lines) grey += line.color == kGrey;
  // Each comparison counts as 0 or 1, so `grey` is the number of grid lines.
  EXPECT_EQ(grey, c.gridValue == 1 ? 42u : 0u);
  // 36 passes with one arc per vertex make 108. C lies on the axis and has radius 0, yet its arcs
  // are counted too.
  EXPECT_EQ(surface.CallsOf(SurfaceOp::Arc).size(), c.rotated ? 36u * 3 : 0u);
  EXPECT_EQ(surface.CallsOf(SurfaceOp::Print).size(), 3u);
  EXPECT_EQ(calls.back().op, SurfaceOp::Print);
  // The sweep of this setup selects the persistent layer, so this shows that it was switched back
  // before the flat figure was drawn.
  EXPECT_EQ(surface.SelectedLayer(), Layer::Transient);
  EXPECT_EQ(surface.PenWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, RedrawBoardTest,
                         ::testing::Values(RedrawCase{"UntickedFlat", 0, false},
                                           RedrawCase{"TickedFlat", 1, false},
                                           RedrawCase{"UntickedRotated", 0, true},
                                           RedrawCase{"TickedRotated", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A grid value of 2 is neither ticked nor unticked; the redraw must then leave the surface alone,
// whether or not the figure was rotated.
TEST(RedrawBoard, ThirdStateDrawsNothing) {
  for (bool rotated : {false, true}) {
    RecordingSurface surface(902, 560);
    Board board(surface, {});
    board.FitWorldFrame();
    surface.Forget();
    board.RedrawBoard(2, rotated, InitialTriangle(), -Pi);
    EXPECT_TRUE(surface.Calls().empty());
  }
}

}  // namespace
}  // namespace kaitentai
