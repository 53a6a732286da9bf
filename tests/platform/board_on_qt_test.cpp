#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/qt_surface.h"
#include "support/board_passes.h"

namespace kaitentai {
namespace {

using platform::QtSurface;

Rgb PixelAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return {c.red(), c.green(), c.blue()};
}

// The board of an exercise screen at its first size, 902 by 560 pixels.
class BoardOnQtTest : public ::testing::Test {
 protected:
  explicit BoardOnQtTest(SweepSetup setup = {}) : surface(QSize(902, 560)), board(surface, std::move(setup)) {
    board.FitWorldFrame();
  }

  // The pixel whose square holds the world point.
  int Column(double x) const { return static_cast<int>(std::floor(surface.Scale().ToPixelX(x))); }
  int Row(double y) const { return static_cast<int>(std::floor(surface.Scale().ToPixelY(y))); }

  QtSurface surface;
  Board board;
};

TEST_F(BoardOnQtTest, AxisIsBlackAndFivePixelsWideDownTheMiddleOverTheFullHeight) {
  board.DrawBoard(5, false);
  const QImage& image = surface.WindowImage();
  ASSERT_EQ(image.size(), QSize(902, 560));
  const int middle = Column(0);
  EXPECT_EQ(middle, 451);
  for (int y = 0; y < image.height(); ++y) {
    ASSERT_EQ(PixelAt(image, middle, y), kBlack) << "row " << y;
  }
  for (int y : {0, 140, 280, 559}) {
    int black = 0;
    for (int x = 0; x < image.width(); ++x) black += PixelAt(image, x, y) == kBlack;
    EXPECT_EQ(black, 5) << "row " << y;
    EXPECT_EQ(PixelAt(image, middle - 2, y), kBlack);
    EXPECT_EQ(PixelAt(image, middle + 2, y), kBlack);
    EXPECT_EQ(PixelAt(image, middle - 3, y), kWhite);
    EXPECT_EQ(PixelAt(image, middle + 3, y), kWhite);
  }
  EXPECT_EQ(surface.PersistentImage(), image);
}

TEST_F(BoardOnQtTest, GridEveryTwoUnitsWithOnlyTheMiddleThirteenRowsInside) {
  board.DrawBoard(5, true);
  const QImage& image = surface.WindowImage();
  const int between = Row(1);  // between the grid rows y = 0 and y = 2
  for (int i = -20; i < 20; i += 2) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PixelAt(image, Column(i), between), kGrey);
    EXPECT_EQ(PixelAt(image, Column(i + 1), between), kWhite);
  }
  // The grey line x = 0 lies over the middle of the axis.
  EXPECT_EQ(PixelAt(image, Column(0) - 1, between), kBlack);
  EXPECT_EQ(PixelAt(image, Column(0) + 1, between), kBlack);

  // Down a column between the vertical lines, the grey runs are the horizontal lines that show.
  const int column = Column(1);
  std::vector<int> greyRows;
  for (int y = 0; y < image.height(); ++y) {
    if (PixelAt(image, column, y) == kGrey) greyRows.push_back(y);
  }
  std::vector<int> expected;
  for (int i = 12; i >= -12; i -= 2) expected.push_back(Row(i));
  EXPECT_EQ(greyRows, expected);
  EXPECT_LT(Row(14), 0);
  EXPECT_GE(Row(-14), 560);
}

// The step is drawn in the manual order, whose arcs are those of the sweep order drawn after the trace
// figure, so that no trace edge covers their ends. The arc's pixels are its blue over white, with equal red
// and green parts; trace pixels never have them.
class ArcOnQtTest : public BoardOnQtTest, public ::testing::WithParamInterface<int> {
 protected:
  static bool IsArcPixel(Rgb c) { return c.blue == 255 && c.red < 100 && c.green - c.red < 30; }
};

TEST_P(ArcOnQtTest, ArcEndsLandOnTheTurnedVertexPositions) {
  const int pass = GetParam();
  const std::vector<double> t = PassAngles();
  const Figure figure = InitialTriangle();
  const Feet feet = board.FindFeet(figure);
  surface.Clear();  // the perpendiculars go; only the step is looked at
  const Figure turned = board.TurnFigure(figure, feet, t[pass - 1]);
  const Figure before = board.TurnFigure(figure, feet, t[pass - 1] - AngleStep);
  board.SweepStep(t[pass - 1], feet, turned, StepOrder::Manual);

  const QImage& image = surface.WindowImage();
  const Foot& foot = feet[1];  // B, radius 10
  const double px = surface.Scale().PixelsPerUnitX();
  const double py = -surface.Scale().PixelsPerUnitY();
  const double start = ArcEndAngle(t[pass - 1]) - AngleStep;
  double lowest = std::numeric_limits<double>::max();
  double highest = std::numeric_limits<double>::lowest();
  double nearStart = std::numeric_limits<double>::max();
  double nearEnd = std::numeric_limits<double>::max();
  const auto distance = [&](const Vertex& v, double cx, double cy) {
    return std::hypot(cx - surface.Scale().ToPixelX(v.x), cy - surface.Scale().ToPixelY(v.y));
  };
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!IsArcPixel(PixelAt(image, x, y))) continue;
      const double cx = x + 0.5;
      const double cy = y + 0.5;
      // Only B's arc is long enough to look at; A and C lie on the axis.
      const double ux = (surface.Scale().ToWorldX(cx) - foot.x) / foot.radius;
      const double uy = (surface.Scale().ToWorldY(cy) - foot.y) / (foot.radius * 0.333);
      double angle = std::atan2(uy, ux);
      while (angle < start - Pi) angle += 2 * Pi;
      while (angle > start + Pi) angle -= 2 * Pi;
      lowest = std::min(lowest, angle);
      highest = std::max(highest, angle);
      nearStart = std::min(nearStart, distance(before.vertices[1], cx, cy));
      nearEnd = std::min(nearEnd, distance(turned.vertices[1], cx, cy));
    }
  }
  EXPECT_LT(nearStart, 1.0);
  EXPECT_LT(nearEnd, 1.0);
  // Nothing of the arc beyond its ends but the round cap: half the pen width and a pixel of smoothing.
  const double slack = (ArcWidth(t[pass - 1]) / 2.0 + 1) / (foot.radius * std::min(px, py) * 0.333);
  EXPECT_GT(lowest, start - slack);
  EXPECT_LT(highest, start + AngleStep + slack);
}

INSTANTIATE_TEST_SUITE_P(Passes, ArcOnQtTest, ::testing::Values(1, 6, 9, 19, 27, 33, 36),
                         [](const auto& info) { return "Pass" + std::to_string(info.param); });

struct TraceCase {
  const char* name;
  int pass;
};

class TraceOnQtTest : public BoardOnQtTest, public ::testing::WithParamInterface<TraceCase> {
 protected:
  TraceOnQtTest() : BoardOnQtTest({Layer::Persistent, true, {255, 127, 0, 0}, false}) {}
};

TEST_P(TraceOnQtTest, TraceEdgeCentreHasTheDepthColour) {
  const double t = PassAngles()[GetParam().pass - 1];
  const Figure figure = InitialQuadrilateral();
  board.DrawBoard(2, false);
  surface.SelectLayer(Layer::Persistent);
  const Feet feet = board.FindFeet(figure);
  const Figure turned = board.TurnFigure(figure, feet, t);
  board.SweepStep(t, feet, turned, StepOrder::Sweep);
  surface.SelectLayer(Layer::Transient);

  // B'C' stands upright (B and C share their radius), away from the arcs at its ends.
  const Vertex& b = turned.vertices[1];
  const Vertex& c = turned.vertices[2];
  ASSERT_NEAR(b.x, c.x, 1e-12);
  const QImage& image = surface.WindowImage();
  EXPECT_EQ(PixelAt(image, Column(b.x), Row((b.y + c.y) / 2)), TraceColor(t, 127));
  EXPECT_EQ(surface.PersistentImage().pixelColor(Column(b.x), Row((b.y + c.y) / 2)),
            image.pixelColor(Column(b.x), Row((b.y + c.y) / 2)));
}

INSTANTIATE_TEST_SUITE_P(Passes, TraceOnQtTest,
                         ::testing::Values(TraceCase{"Front", 6}, TraceCase{"Back", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaitentai
