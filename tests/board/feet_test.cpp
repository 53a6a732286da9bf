/*
 * Checks the geometry of a turn about the vertical axis x = 0: where the perpendicular from a
 * vertex meets the axis, how far the vertex lies from it, and where the vertex stands after the
 * turn. The board draws on a recording surface, so a test can read back the lines drawn as well as
 * the numbers returned. FindFeet yields the feet, DropPerpendicular does the projection for one
 * point and a given line, and TurnFigure combines feet and an angle. The fixture fits the world
 * frame first, because the axis takes its two ends from it.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/recording_surface.h"

namespace kaitentai {
namespace {

class FeetTest : public ::testing::Test {
 protected:
  FeetTest() : board(surface, {}) { board.FitWorldFrame(); }

  // Must stay declared above `board`: members are built in declaration order, and the constructor
  // hands this surface to the board.
  RecordingSurface surface{902, 560};
  Board board;
};

// `feet` holds the expected x, y and radius in vertex order. `name` becomes part of the generated
// test name, so it must be unique within its suite and hold only letters, digits or underscores.
struct FeetCase {
  const char* name;
  Figure figure;
  Feet feet;
};

class FindFeetTest : public FeetTest, public ::testing::WithParamInterface<FeetCase> {};

TEST_P(FindFeetTest, FootAtTheVertexHeightOnTheAxisAndRadiusItsDistance) {
  const FeetCase& c = GetParam();
  // Starts the recording afresh, so that the line count below covers FindFeet alone.
  surface.Forget();
  const Feet feet = board.FindFeet(c.figure);
  // Fatal on a mismatch, because the loops below index both lists with the same n.
  ASSERT_EQ(feet.size(), c.feet.size());
  for (std::size_t n = 0; n < feet.size(); ++n) {
    SCOPED_TRACE(c.figure.vertices[n].letter);
    EXPECT_EQ(feet[n].x, c.feet[n].x);
    // Only the height gets a tolerance: it comes out of a projection that may round, while x and
    // the radius are expected to the last bit.
    EXPECT_NEAR(feet[n].y, c.feet[n].y, 1e-14);
    EXPECT_EQ(feet[n].radius, c.feet[n].radius);
  }
  // One dotted blue perpendicular per vertex, in vertex order, from the vertex to its foot.
  const auto lines = surface.CallsOf(SurfaceOp::Line);
  ASSERT_EQ(lines.size(), feet.size());
  for (std::size_t n = 0; n < feet.size(); ++n) {
    const Vertex& v = c.figure.vertices[n];
    // The surface records single precision, so the expected doubles are narrowed in the same way;
    // 3.7 as a double would not equal its own float.
    EXPECT_EQ(lines[n].values,
              (std::vector<float>{static_cast<float>(v.x), static_cast<float>(v.y),
                                  static_cast<float>(feet[n].x), static_cast<float>(feet[n].y)}));
    EXPECT_EQ(lines[n].color, kBlue);
    EXPECT_EQ(lines[n].style, PenStyle::Dotted);
    EXPECT_EQ(lines[n].penWidth, 1);
  }
  EXPECT_EQ(surface.Style(), PenStyle::Solid);
  EXPECT_EQ(surface.PenWidth(), 1);
}

// In the last case B at (-6.25, -11.5) has its foot at (0, -11.5) and radius 6.25, while A, on the
// other side at x = 0.1, has radius 0.1: the radius carries no sign.
INSTANTIATE_TEST_SUITE_P(
    Figures, FindFeetTest,
    ::testing::Values(FeetCase{"InitialTriangle", InitialTriangle(), {{0, 6, 0}, {0, -6, 10}, {0, -6, 0}}},
                      FeetCase{"InitialQuadrilateral",
                               InitialQuadrilateral(),
                               {{0, 4, 0}, {0, 4, 8}, {0, -6, 8}, {0, -6, 0}}},
                      FeetCase{"PointerPrecisionRightOfAxis",
                               {FigureKind::Triangle, {{'A', 0.1, 3.7}, {'B', -6.25, -11.5}, {'C', 0, 0}}},
                               {{0, 3.7, 0.1}, {0, -11.5, 6.25}, {0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Refitting the frame moves the two ends of the axis, and the feet must not move with them.
TEST_F(FeetTest, FootHeightIsTheVertexHeightOnAnyFrame) {
  for (float height : {560.0f, 100.0f, 3000.0f}) {
    surface.SetPixelSize(902, height);
    board.FitWorldFrame();
    const Feet feet =
        board.FindFeet({FigureKind::Triangle, {{'A', -3, 17.25}, {'B', -10, -6}, {'C', 0, -6}}});
    EXPECT_EQ(feet[0].x, 0);
    EXPECT_NEAR(feet[0].y, 17.25, 1e-13);
    EXPECT_NEAR(feet[1].y, -6, 1e-14);
  }
}

TEST_F(FeetTest, PerpendicularIsThinWhateverWidthWasInForce) {
  // Any width but 1 would do: the test fails if the perpendicular takes over the width in force.
  surface.SetPenWidth(3);
  surface.Forget();
  board.DropPerpendicular(-8, 4, 0, board.Frame().YMin, 0, board.Frame().YMax);
  const auto lines = surface.CallsOf(SurfaceOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].penWidth, 1);
  EXPECT_EQ(lines[0].style, PenStyle::Dotted);
  EXPECT_EQ(surface.PenWidth(), 1);
  EXPECT_EQ(surface.Style(), PenStyle::Solid);
}

// The point is (x0, y0); the line runs through (x1, y1) and (x2, y2).
struct LineCase {
  const char* name;
  double x0, y0, x1, y1, x2, y2;
  double footX, footY;
};

class DropPerpendicularTest : public FeetTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(DropPerpendicularTest, FootIsTheProjectionOnTheLine) {
  const LineCase& c = GetParam();
  surface.Forget();
  board.DropPerpendicular(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2);
  EXPECT_NEAR(board.FootX(), c.footX, 1e-12);
  EXPECT_NEAR(board.FootY(), c.footY, 1e-12);
  const auto lines = surface.CallsOf(SurfaceOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].values,
            (std::vector<float>{static_cast<float>(c.x0), static_cast<float>(c.y0),
                                static_cast<float>(board.FootX()), static_cast<float>(board.FootY())}));
}

// In "Diagonal" the point (0, 2) is projected on the direction (2, 2): (0*2 + 2*2) / (2*2 + 2*2) =
// 0.5 of the way along, so the foot is (1, 1). "PointOnTheLine" lies beyond both given points, so
// the foot is not clamped to the segment between them.
INSTANTIATE_TEST_SUITE_P(Lines, DropPerpendicularTest,
                         ::testing::Values(LineCase{"Horizontal", 1, 1, 0, 0, 2, 0, 1, 0},
                                           LineCase{"Diagonal", 0, 2, 0, 0, 2, 2, 1, 1},
                                           LineCase{"AxisTopDown", -5, 3, 0, 10, 0, -10, 0, 3},
                                           LineCase{"PointOnTheLine", 4, 4, 0, 0, 2, 2, 4, 4},
                                           // A line of one point has no direction: its one point is the foot.
                                           LineCase{"CoincidentPoints", -5, 3, 0, 0, 0, 0, 0, 0},
                                           LineCase{"CoincidentPointsOffOrigin", 1, 1, 2, -3, 2, -3, 2, -3}),
                         [](const auto& info) { return std::string(info.param.name); });

// With both ends of the axis at the origin the projection would divide by a squared length of 0,
// so this pins the one-point rule for FindFeet too.
TEST(FindFeet, ZeroHeightFrameGivesFeetAtTheOriginAndFiniteRadii) {
  RecordingSurface surface(902, 560);
  Board board(surface, {});  // never fitted: YMin == YMax == 0
  const Feet feet = board.FindFeet(InitialTriangle());
  for (const Foot& foot : feet) {
    EXPECT_EQ(foot.x, 0);
    EXPECT_EQ(foot.y, 0);
  }
  // B lies 10 from the axis but about 11.66 from its foot at the origin, so the radius is measured
  // along x alone.
  EXPECT_EQ(feet[1].radius, 10);
  for (const auto& line : surface.CallsOf(SurfaceOp::Line)) {
    for (float value : line.values) EXPECT_TRUE(std::isfinite(value));
  }
}

struct TurnCase {
  const char* name;
  double t;
  std::vector<std::pair<double, double>> triangle;  // A, B, C turned
};

class TurnFigureTest : public FeetTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnFigureTest, EachVertexOnItsEllipseAboutItsFoot) {
  const TurnCase& c = GetParam();
  const Figure figure = InitialTriangle();
  const Feet feet = board.FindFeet(figure);
  surface.Forget();
  const Figure turned = board.TurnFigure(figure, feet, c.t);
  // Turning only computes; callers may turn a figure without adding to the recording.
  EXPECT_TRUE(surface.Calls().empty());
  EXPECT_EQ(turned.kind, FigureKind::Triangle);
  ASSERT_EQ(turned.vertices.size(), 3u);
  for (std::size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(figure.vertices[n].letter);
    EXPECT_EQ(turned.vertices[n].letter, figure.vertices[n].letter);
    EXPECT_NEAR(turned.vertices[n].x, c.triangle[n].first, 1e-12);
    EXPECT_NEAR(turned.vertices[n].y, c.triangle[n].second, 1e-12);
  }
}

// B has its foot at (0, -6) and radius 10. At -Pi/2 the cosine is 0 and the sine -1, which gives
// (0, -6 - 10/3). At 0 it stands at x = 10, the mirror image, so the flat starting place at x =
// -10 belongs to Pi and -Pi.
INSTANTIATE_TEST_SUITE_P(Angles, TurnFigureTest,
                         ::testing::Values(TurnCase{"Front", -Pi / 2, {{0, 6}, {0, -6 - 10.0 / 3}, {0, -6}}},
                                           TurnCase{"Mirror", 0, {{0, 6}, {10, -6}, {0, -6}}},
                                           TurnCase{"Back", Pi / 2, {{0, 6}, {0, -6 + 10.0 / 3}, {0, -6}}},
                                           TurnCase{"Flat", Pi, {{0, 6}, {-10, -6}, {0, -6}}},
                                           TurnCase{"FlatFromBelow", -Pi, {{0, 6}, {-10, -6}, {0, -6}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeetTest, VertexOnTheAxisStaysOnItsFootAtEveryAngle) {
  const Figure figure = InitialQuadrilateral();
  const Feet feet = board.FindFeet(figure);
  for (double t = -Pi; t <= Pi; t += AngleStep / 3) {
    const Figure turned = board.TurnFigure(figure, feet, t);
    // Vertices 0 and 3 lie on the axis: their radius is 0, so the angle drops out and just the
    // rounding of the foot's height remains.
    for (std::size_t n : {0u, 3u}) {
      EXPECT_EQ(turned.vertices[n].x, figure.vertices[n].x);
      EXPECT_NEAR(turned.vertices[n].y, figure.vertices[n].y, 1e-14);
    }
  }
}

// Follows from the unsigned radius: 0.1 * cos(Pi) = -0.1, so such a vertex does not return to its
// own place at Pi.
TEST_F(FeetTest, VertexRightOfTheAxisTurnedToPiLiesLeftOfIt) {
  const Figure figure{FigureKind::Triangle, {{'A', 0.1, 6}, {'B', -10, -6}, {'C', 0, -6}}};
  const Feet feet = board.FindFeet(figure);
  const Figure turned = board.TurnFigure(figure, feet, Pi);
  EXPECT_DOUBLE_EQ(turned.vertices[0].x, -0.1);
  EXPECT_NEAR(turned.vertices[0].y, 6, 1e-14);
}

TEST_F(FeetTest, TurnedPositionUsesOnlyTheFeet) {
  const Figure figure = InitialTriangle();
  // These feet do not belong to the figure, so any use of the vertex positions would show. For B:
  // x = 4 * cos(30°), about 3.46, and y = -3 + 0.5 * 4 / 3, about -2.33.
  const Feet feet{{0, 1, 2}, {0, -3, 4}, {0, 5, 6}};
  const Figure turned = board.TurnFigure(figure, feet, Pi / 6);
  EXPECT_DOUBLE_EQ(turned.vertices[1].x, 4 * std::cos(Pi / 6));
  EXPECT_DOUBLE_EQ(turned.vertices[1].y, -3 + (std::sin(Pi / 6) * 4) / 3);
}

}  // namespace
}  // namespace kaitentai
