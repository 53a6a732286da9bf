/*
 * Drives a Board against a recording surface and checks which calls it issues, in what order and
 * with what arguments. FitWorldFrame derives the vertical range from the surface's pixel size
 * while x stays at -20 to 20, and DrawBoard then uses that range for the axis and the vertical
 * grid lines, so tests fit the frame before they draw. Forget drops the calls recorded so far,
 * which lets a test look at one operation alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/board.h"
#include "board/recording_surface.h"

namespace kaitentai {
namespace {

struct FitCase {
  const char* name;
  float width;
  float height;
};

class FitWorldFrameTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWorldFrameTest, HalvesTheSinglePrecisionRatioAndSetsScaleThenWhite) {
  const FitCase& c = GetParam();
  RecordingSurface surface(c.width, c.height);
  Board board(surface, {});
  board.FitWorldFrame();

  // Worked out in float and in this order of operations because the checks below are exact, and
  // double arithmetic could round differently. An area of 400 by 400 gives a ratio of 40 and a
  // YMax of 20; 300 by 700 gives about 93.33 and 46.67.
  const float ratio = (c.height * 40.0f) / c.width;
  const WorldFrame& frame = board.Frame();
  EXPECT_EQ(frame.XMin, -20);
  EXPECT_EQ(frame.XMax, 20);
  EXPECT_EQ(frame.YMax, static_cast<double>(ratio) / 2);
  EXPECT_EQ(frame.YMin, -frame.YMax);

  ASSERT_EQ(surface.Calls().size(), 2u);
  const RecordedCall& scale = surface.Calls()[0];
  EXPECT_EQ(scale.op, SurfaceOp::SetScale);
  // The corners go left, top, right, bottom, so YMax comes before YMin to make y grow upwards.
  EXPECT_EQ(scale.values,
            (std::vector<float>{-20, static_cast<float>(frame.YMax), 20, static_cast<float>(frame.YMin)}));
  EXPECT_EQ(surface.Calls()[1].op, SurfaceOp::SetBackColor);
  EXPECT_EQ(surface.Calls()[1].color, kWhite);
  // Equal units across and up.
  EXPECT_FLOAT_EQ(surface.ScaleWidth() / c.width, -surface.ScaleHeight() / c.height);

  // Copied by value: frame may refer to the board's own state, and the second fit would then be
  // compared with itself.
  const WorldFrame first = frame;
  board.FitWorldFrame();
  EXPECT_EQ(board.Frame().YMax, first.YMax);
  EXPECT_EQ(board.Frame().YMin, first.YMin);
}

INSTANTIATE_TEST_SUITE_P(Areas, FitWorldFrameTest,
                         ::testing::Values(FitCase{"DesignSize", 902, 560}, FitCase{"Square", 400, 400},
                                           FitCase{"TallerThanWide", 300, 700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitWorldFrame, DesignSizeGivesHalfOfTheSinglePrecisionRatioNotOfTheDoubleOne) {
  RecordingSurface surface(902, 560);
  Board board(surface, {});
  board.FitWorldFrame();
  // 22400 / 902 is about 24.8337, which halves to about 12.4169. Halving is exact in binary, so
  // the float rounding of the quotient survives in YMax and tells it apart from the double result.
  const float ratio = 560.0f * 40.0f / 902.0f;
  EXPECT_EQ(board.Frame().YMax, ratio * 0.5);
  EXPECT_NE(board.Frame().YMax, 560.0 * 40.0 / 902.0 / 2);
  EXPECT_NEAR(board.Frame().YMax, 12.4169, 1e-4);
}

TEST(FitWorldFrame, TallerThanWideAreaReachesAbove20) {
  RecordingSurface surface(300, 700);
  Board board(surface, {});
  board.FitWorldFrame();
  EXPECT_GT(board.Frame().YMax, 20);
}

TEST(FitWorldFrame, EmptyAreaKeepsTheFrameAndSetsNothing) {
  // One zero side is enough to count as empty: zero width would divide by zero, and zero height
  // would leave a frame with no vertical extent.
  for (auto [w, h] : {std::pair{0.0f, 560.0f}, std::pair{902.0f, 0.0f}, std::pair{0.0f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    RecordingSurface surface(902, 560);
    Board board(surface, {});
    board.FitWorldFrame();
    const WorldFrame before = board.Frame();
    surface.SetPixelSize(w, h);
    surface.Forget();
    board.FitWorldFrame();
    EXPECT_EQ(board.Frame().YMax, before.YMax);
    EXPECT_EQ(board.Frame().YMin, before.YMin);
    EXPECT_TRUE(surface.Calls().empty());
  }
}

TEST(FitWorldFrame, FollowsAResize) {
  RecordingSurface surface(902, 560);
  Board board(surface, {});
  board.FitWorldFrame();
  surface.SetPixelSize(451, 560);
  board.FitWorldFrame();
  // Half the width at the same height doubles the vertical range, so YMax goes from about 12.42 to
  // about 24.83.
  EXPECT_EQ(board.Frame().YMax, static_cast<double>(560.0f * 40.0f / 451.0f) / 2);
}

struct BoardCase {
  const char* name;
  int axisWidth;
  bool gridOn;
};

class DrawBoardTest : public ::testing::TestWithParam<BoardCase> {};

TEST_P(DrawBoardTest, ClearsThenDrawsAxisThenGridOnPersistentLayer) {
  const BoardCase& c = GetParam();
  RecordingSurface surface(902, 560);
  Board board(surface, {});
  board.FitWorldFrame();
  const auto yMin = static_cast<float>(board.Frame().YMin);
  const auto yMax = static_cast<float>(board.Frame().YMax);
  // What an earlier figure left in force must not leak into the board.
  surface.SetPenWidth(7);
  surface.Forget();

  board.DrawBoard(c.axisWidth, c.gridOn);
  const auto& calls = surface.Calls();
  // Five calls come before the grid, the grid adds two lines for each of the 21 even values from
  // -20 to 20, and one last call selects the transient layer: 48 with the grid, 6 without.
  ASSERT_EQ(calls.size(), 5u + (c.gridOn ? 42u : 0u) + 1u);

  EXPECT_EQ(calls[0].op, SurfaceOp::SelectLayer);
  EXPECT_EQ(calls[0].layer, Layer::Persistent);
  EXPECT_EQ(calls[1].op, SurfaceOp::Clear);
  EXPECT_EQ(calls[1].layer, Layer::Persistent);
  EXPECT_EQ(calls[2].op, SurfaceOp::SetPenWidth);
  const RecordedCall& axis = calls[3];
  EXPECT_EQ(axis.op, SurfaceOp::Line);
  EXPECT_EQ(axis.values, (std::vector<float>{0, yMin, 0, yMax}));
  EXPECT_EQ(axis.color, kBlack);
  EXPECT_EQ(axis.penWidth, c.axisWidth);
  EXPECT_EQ(axis.layer, Layer::Persistent);
  EXPECT_EQ(calls[4].op, SurfaceOp::SetPenWidth);
  EXPECT_EQ(calls[4].penWidth, 1);

  std::size_t at = 5;
  if (c.gridOn) {
    // Lines come in pairs, vertical then horizontal for the same i, so at ends on the closing
    // layer call.
    for (int i = -20; i <= 20; i += 2) {
      SCOPED_TRACE(i);
      const auto v = static_cast<float>(i);
      const RecordedCall& vertical = calls[at++];
      const RecordedCall& horizontal = calls[at++];
      EXPECT_EQ(vertical.op, SurfaceOp::Line);
      EXPECT_EQ(vertical.values, (std::vector<float>{v, yMin, v, yMax}));
      EXPECT_EQ(horizontal.op, SurfaceOp::Line);
      EXPECT_EQ(horizontal.values, (std::vector<float>{-20, v, 20, v}));
      for (const RecordedCall* line : {&vertical, &horizontal}) {
        EXPECT_EQ(line->color, kGrey);
        EXPECT_EQ(line->penWidth, 1);
        EXPECT_EQ(line->style, PenStyle::Solid);
        EXPECT_EQ(line->layer, Layer::Persistent);
      }
    }
  }
  EXPECT_EQ(calls[at].op, SurfaceOp::SelectLayer);
  EXPECT_EQ(calls[at].layer, Layer::Transient);
  EXPECT_EQ(surface.PenWidth(), 1);
  EXPECT_EQ(surface.SelectedLayer(), Layer::Transient);
}

INSTANTIATE_TEST_SUITE_P(Boards, DrawBoardTest,
                         ::testing::Values(BoardCase{"Axis5NoGrid", 5, false},
                                           BoardCase{"Axis5Grid", 5, true},
                                           BoardCase{"Axis2NoGrid", 2, false},
                                           BoardCase{"Axis2Grid", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawBoard, HorizontalGridLinesStopAt20OnATallArea) {
  RecordingSurface surface(300, 700);
  Board board(surface, {});
  board.FitWorldFrame();
  board.DrawBoard(2, true);
  float highest = 0;
  for (const auto& line : surface.CallsOf(SurfaceOp::Line)) {
    // Equal y at both ends picks out the horizontal lines. The axis and the vertical lines reach
    // YMax, about 46.67 here, and would spoil the maximum.
    if (line.values[1] == line.values[3]) highest = std::max(highest, std::fabs(line.values[1]));
  }
  EXPECT_EQ(highest, 20);
  EXPECT_GT(board.Frame().YMax, 20);
}

}  // namespace
}  // namespace kaitentai
