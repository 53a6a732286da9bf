#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <string>

#include "support/board_mouse.h"

namespace kaitentai {
namespace {

// The figure-rotation screens show the solid after 36 manual steps, with nothing left on the persistent layer
// but the board and the solid.
std::unique_ptr<ProbedScreen> OpenWithTheSolid(int form) {
  auto screen = OpenScreen(form);
  for (int k = 0; k < 36; ++k) QTest::mouseClick(screen->Command5(), Qt::LeftButton);
  EXPECT_EQ(screen->Rotated(), 1);
  return screen;
}

struct AngleCase {
  const char* name;
  double x;
  double y;
  double angle;
  int penWidth;
};

const double kAboveTheCentre = std::atan(5 / 0.001);

const AngleCase kAngleCases[] = {
    {"AtTheCentre", 0, 0, 0, 4},
    {"LeftOnTheLineThroughTheCentre", -7, 0, Pi, 4},
    {"RightOnTheLineThroughTheCentre", 7, 0, 0, 4},
    {"StraightAbove", 0, 5, kAboveTheCentre, 1},
    {"StraightBelow", 0, -5, -kAboveTheCentre, 7},
    {"UpRight", 3, 3, Pi / 4, 2},
    {"DownLeft", -3, -3, 5 * Pi / 4, 6},
    {"UpLeft", -3, 3, 3 * Pi / 4, 2},
};

class Turning : public ::testing::TestWithParam<AngleCase> {};

TEST_P(Turning, PointerAngleAndThePenWidthOfTheTurnedFigure) {
  const AngleCase& row = GetParam();
  EXPECT_DOUBLE_EQ(PointerAngle(row.x, row.y), row.angle);
  EXPECT_EQ(FigureWidth(PointerAngle(row.x, row.y)), row.penWidth);
}

// On Form5 the edge B'C' of the turned quadrilateral stands upright at x = 8 cos t whatever the angle, so the
// run of red across its middle is the pen width the figure was drawn with.
TEST_P(Turning, AMoveDrawsTheQuadrilateralTurnedToThePointer) {
  const AngleCase& row = GetParam();
  auto screen = OpenWithTheSolid(5);
  BoardMouse mouse(*screen);
  const Figure figure = screen->Vertices();
  mouse.Press(2, -9);
  mouse.Move(row.x, row.y);
  const QPointF pointer = screen->received;
  EXPECT_EQ(pointer.x(), static_cast<float>(row.x));
  const double t = PointerAngle(pointer.x(), pointer.y());
  EXPECT_NEAR(t, row.angle, 1e-9);

  const QPoint middle = mouse.Pixel(8 * std::cos(t), -1 + 8 * std::sin(t) / 3);
  EXPECT_EQ(RedRunAcross(screen->DrawingSurface().WindowImage(), middle), row.penWidth);
  // The turn is drawing only: the figure, the angle and the state stay as they were.
  for (std::size_t n = 0; n < figure.vertices.size(); ++n) {
    EXPECT_EQ(screen->Vertices().vertices[n].x, figure.vertices[n].x);
    EXPECT_EQ(screen->Vertices().vertices[n].y, figure.vertices[n].y);
  }
  EXPECT_EQ(screen->SelectedVertex(), 0);
  EXPECT_EQ(screen->ManualAngle(), -Pi);
  EXPECT_EQ(screen->Rotated(), 1);
  EXPECT_EQ(screen->Drag(), DragState::Held);
  mouse.Release(row.x, row.y);
  EXPECT_EQ(screen->Drag(), DragState::Ready);
}

INSTANTIATE_TEST_SUITE_P(, Turning, ::testing::ValuesIn(kAngleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TurningTheTriangle, OnlyBLeavesItsPlace) {
  auto screen = OpenWithTheSolid(3);
  BoardMouse mouse(*screen);
  const QImage& w = screen->DrawingSurface().WindowImage();
  mouse.Press(5, 5);
  mouse.Move(0, -5);
  // A and C stay on the axis and B' comes to lie almost straight below C, 10/3 lower: the whole figure is
  // drawn down the axis at pen width 7, and nothing red is left where the flat edges were.
  EXPECT_EQ(RedRunAcross(w, mouse.Pixel(0, 0)), 7);
  // B'C' leans by a twentieth of a pixel, so its outer columns are only partly red.
  EXPECT_GE(RedRunAcross(w, mouse.Pixel(0, -6 - 10.0 / 6)), 6);
  EXPECT_EQ(RedRunAcross(w, mouse.Pixel(0, -6 - 10.0 / 3 - 0.3)), 0);
  EXPECT_FALSE(RedNear(w, mouse.Pixel(-5, -6), 3));
  EXPECT_FALSE(RedNear(w, mouse.Pixel(-5, 0), 3));

  mouse.Move(-3, -3);
  const double t = 5 * Pi / 4;
  EXPECT_TRUE(RedNear(w, mouse.Pixel(5 * std::cos(t), -6 + 5 * std::sin(t) / 3), 1)) << "B'C'";
  EXPECT_TRUE(RedNear(w, mouse.Pixel(5 * std::cos(t), (6 + -6 + 10 * std::sin(t) / 3) / 2), 1)) << "A'B'";
  EXPECT_EQ(RedRunAcross(w, mouse.Pixel(0, 0)), 6) << "C'A' on the axis";
  mouse.Release(-3, -3);
}

// Every pixel of the row at height y from x0 to x1 is the persistent layer's.
bool RowAsPersistent(const ExerciseScreen& screen, const BoardMouse& mouse, double y, double x0, double x1) {
  const QImage& w = screen.DrawingSurface().WindowImage();
  const QImage& p = screen.DrawingSurface().PersistentImage();
  const int row = mouse.Pixel(x0, y).y();
  for (int x = mouse.Pixel(x0, y).x(); x <= mouse.Pixel(x1, y).x(); ++x) {
    if (w.pixel(x, row) != p.pixel(x, row)) return false;
  }
  return true;
}

TEST(TurningTheQuadrilateral, NoPerpendicularStaysOnTheScreen) {
  auto screen = OpenWithTheSolid(5);
  BoardMouse mouse(*screen);
  mouse.Press(-12, -9);
  // B and C drop their perpendiculars along y = 4 and y = -6; the turned figure keeps clear of both rows.
  for (const QPointF pointer : {QPointF(0, -5), QPointF(3, 3), QPointF(7, 0), QPointF(7, 0)}) {
    mouse.Move(pointer.x(), pointer.y());
    EXPECT_GT(RedRunAcross(screen->DrawingSurface().WindowImage(), mouse.Pixel(0, -1)), 0);
    EXPECT_TRUE(RowAsPersistent(*screen, mouse, 4, -7.5, -1)) << pointer.x() << ", " << pointer.y();
    EXPECT_TRUE(RowAsPersistent(*screen, mouse, -6, -7.5, -1)) << pointer.x() << ", " << pointer.y();
  }
  mouse.Release(7, 0);
}

TEST(TurningAfterAReshow, TheFlatFigureTurnsOverTheBareBoard) {
  auto screen = OpenWithTheSolid(3);
  BoardMouse mouse(*screen);
  screen->Hide();
  screen->Show();
  const QImage board = screen->DrawingSurface().PersistentImage().copy();
  ASSERT_EQ(screen->Rotated(), 1);
  mouse.Press(8, 8);
  mouse.Move(0, -5);
  EXPECT_EQ(RedRunAcross(screen->DrawingSurface().WindowImage(), mouse.Pixel(0, 0)), 7);
  EXPECT_FALSE(RedNear(screen->DrawingSurface().WindowImage(), mouse.Pixel(-5, 0), 3));
  EXPECT_EQ(screen->DrawingSurface().PersistentImage(), board);
  mouse.Release(0, -5);
}

}  // namespace
}  // namespace kaitentai
