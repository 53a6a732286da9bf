#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <cmath>
#include <optional>
#include <string>

#include "support/board_mouse.h"

namespace kaitentai {
namespace {

constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;

QPointF At(const ExerciseScreen& screen, int vertex) {
  const Vertex& v = screen.Vertices().vertices[static_cast<std::size_t>(vertex - 1)];
  return {v.x, v.y};
}

// A world point as the handlers receive it, in single precision.
QPointF Pointer(float x, float y) { return {x, y}; }

// The handlers were given (x, y) to single precision: a pointer finer than a pixel arrives exactly.
void ExpectReceived(QPointF received, double x, double y) {
  EXPECT_EQ(received.x(), static_cast<float>(x));
  EXPECT_EQ(received.y(), static_cast<float>(y));
}

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

void CompleteManualRotation(ExerciseScreen& screen) {
  for (int k = 0; k < 36; ++k) QTest::mouseClick(screen.Command5(), Qt::LeftButton);
  ASSERT_EQ(screen.Rotated(), 1);
}

// ---- The hit test: less than 1 unit, and the first vertex in the order A, B, C wins.

struct Gesture {
  double x0, y0, x1, y1;
};

struct HitCase {
  const char* name;
  int form;
  std::optional<Gesture> before;  // a drag that places a vertex first
  std::optional<QPoint> pixel;    // the press at a whole pixel, or else at `world` exactly
  QPointF world;
  int vertexNear;    // the vertex whose distance the row is about
  bool nearerThan1;  // how far the pointer that arrived is from it
  int selected;      // SelectedVertex after the press
  int moved;         // the vertex put at the pointer, 0 for none
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, PicksTheFirstVertexLessThanOneUnitAway) {
  const HitCase& row = GetParam();
  auto screen = OpenScreen(row.form);
  BoardMouse mouse(*screen);
  if (row.before) mouse.Drag(row.before->x0, row.before->y0, row.before->x1, row.before->y1);
  const Figure before = screen->Vertices();

  if (row.pixel) {
    mouse.Press(*row.pixel);
  } else {
    mouse.Press(row.world.x(), row.world.y());
  }
  const QPointF pointer = screen->received;
  if (!row.pixel) {
    ExpectReceived(pointer, row.world.x(), row.world.y());
  }
  const Vertex& near = before.vertices[static_cast<std::size_t>(row.vertexNear - 1)];
  const double distance = Distance(QPointF(near.x, near.y), pointer);
  EXPECT_EQ(distance < 1, row.nearerThan1) << "the pointer arrived " << distance << " from the vertex";

  EXPECT_EQ(screen->Drag(), DragState::Held);
  EXPECT_EQ(screen->SelectedVertex(), row.selected);
  for (int n = 1; n <= static_cast<int>(before.vertices.size()); ++n) {
    const QPointF was(before.vertices[n - 1].x, before.vertices[n - 1].y);
    EXPECT_EQ(At(*screen, n), n == row.moved ? pointer : was) << "vertex " << n;
  }
  if (row.pixel) {
    mouse.Release(*row.pixel);
  } else {
    mouse.Release(row.world.x(), row.world.y());
  }
}

INSTANTIATE_TEST_SUITE_P(
    , HitTest,
    ::testing::Values(
        // B stands at (-10, -6).
        HitCase{"OnePixelInsideReach", 2, {}, QPoint(203, 414), {}, kB, true, kB, kB},
        HitCase{"OnePixelOutsideReach", 2, {}, QPoint(203, 417), {}, kB, false, 0, 0},
        HitCase{"AHundredthInside", 2, {}, {}, {-9.01, -6}, kB, true, kB, kB},
        HitCase{"ExactlyOneUnitAway", 2, {}, {}, {-9, -6}, kB, false, 0, 0},
        // A dragged to 0.6 from B, the press nearer B: the order decides, not the distance.
        HitCase{"AComesBeforeANearerB", 2, Gesture{0, 6, -9.4, -6}, {}, {-9.8, -6}, kB, true, kA, kA},
        HitCase{"BComesBeforeANearerC", 2, Gesture{-10, -6, -0.6, -6}, {}, {-0.2, -6}, kC, true, kB, kB}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Where a press or a move counts, on either kind of screen.

struct RegionCase {
  const char* name;
  int form;
  QPointF press;  // near A
  bool held;
  bool picked;
  QPointF move;
  bool moveAccepted;
};

class Region : public ::testing::TestWithParam<RegionCase> {};

TEST_P(Region, PressesAndMovesCountOnlyOnTheirSideOfTheAxis) {
  const RegionCase& row = GetParam();
  auto screen = OpenScreen(row.form);
  BoardMouse mouse(*screen);
  const QPointF a = At(*screen, kA);

  mouse.Press(row.press.x(), row.press.y());
  EXPECT_EQ(screen->received.x(), static_cast<float>(row.press.x()));
  EXPECT_EQ(screen->Drag(), row.held ? DragState::Held : DragState::Ready);
  EXPECT_EQ(screen->SelectedVertex(), row.picked ? kA : 0);

  const QImage shown = screen->DrawingSurface().WindowImage().copy();
  mouse.Move(row.move.x(), row.move.y());
  EXPECT_EQ(screen->received.x(), static_cast<float>(row.move.x()));
  if (row.moveAccepted) {
    EXPECT_NE(At(*screen, kA), a);
  } else {
    // The vertex may have jumped to the press; the picture is as it was.
    EXPECT_EQ(screen->DrawingSurface().WindowImage(), shown);
    if (!row.picked) {
      EXPECT_EQ(At(*screen, kA), a);
    }
  }
  mouse.Release(row.move.x(), row.move.y());
  EXPECT_EQ(screen->Drag(), DragState::Ready);
}

INSTANTIATE_TEST_SUITE_P(
    , Region,
    ::testing::Values(
        // A stands at (0, 6) on both screens.
        RegionCase{"ShapeChangePressAtATenth", 2, {0.1, 6}, true, true, {0.1, 5.7}, true},
        RegionCase{"ShapeChangePressRightOfATenth", 2, {0.11, 6}, false, false, {0.05, 5.9}, false},
        RegionCase{"ShapeChangeMoveRightOfATenth", 4, {0, 4}, true, true, {0.11, 4.2}, false},
        RegionCase{"FigureRotationMoveOnTheAxis", 3, {0, 6}, true, true, {0, 5.4}, true},
        RegionCase{"FigureRotationMoveJustRightOfTheAxis", 3, {0, 6}, true, true, {0.001, 5.4}, false},
        // Picking stops where the pointer would put the vertex right of the axis; the button is held
        // all the same.
        RegionCase{"FigureRotationPressAtAHalf", 3, {0.5, 5.6}, true, true, {0, 5.4}, true},
        RegionCase{"FigureRotationPressRightOfAHalf", 5, {0.51, 3.6}, true, false, {0, 3.4}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Whole units on the figure-rotation screens, halves to the even one.

struct RoundingCase {
  const char* name;
  int form;
  Gesture drag;  // from a vertex, in small steps
  int vertex;
  QPointF expected;
};

class Rounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, TheVertexTakesTheNearestWholeUnit) {
  const RoundingCase& row = GetParam();
  auto screen = OpenScreen(row.form);
  BoardMouse mouse(*screen);
  mouse.Press(row.drag.x0, row.drag.y0);
  const int steps =
      static_cast<int>(std::ceil(std::hypot(row.drag.x1 - row.drag.x0, row.drag.y1 - row.drag.y0) / 0.25));
  for (int i = 1; i <= steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    mouse.Move(row.drag.x0 + (row.drag.x1 - row.drag.x0) * f, row.drag.y0 + (row.drag.y1 - row.drag.y0) * f);
  }
  ExpectReceived(screen->received, row.drag.x1, row.drag.y1);
  EXPECT_EQ(At(*screen, row.vertex), row.expected);
  mouse.Release(row.drag.x1, row.drag.y1);
}

INSTANTIATE_TEST_SUITE_P(
    , Rounding,
    ::testing::Values(RoundingCase{"HalvesGoToTheEvenOne", 3, {0, 6, -2.5, 3.5}, kA, {-2, 4}},
                      RoundingCase{"NegativeHalvesToZero", 3, {0, -6, -0.5, -0.5}, kC, {0, 0}},
                      RoundingCase{"HalvesAboveAndBelowAnEvenUnit", 5, {-8, 4, -3.5, 2.5}, kB, {-4, 2}},
                      RoundingCase{"PressAloneSnaps", 3, {-0.6, 5.4, -0.6, 5.4}, kA, {-1, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// ProbedScreen counts its paints: the only trace of a redraw that draws the same pixels again.
class PaintCountingScreen : public ProbedScreen {
 public:
  using ProbedScreen::ProbedScreen;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    ProbedScreen::paintEvent(event);
  }
};

TEST(FigureRotationMove, ToTheSameWholeUnitStillDrawsTheFigureAgain) {
  PaintCountingScreen screen(SetupOf(3));
  screen.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  BoardMouse mouse(screen);
  mouse.Press(0, 6);
  QCoreApplication::processEvents();
  const QImage shown = screen.DrawingSurface().WindowImage().copy();

  const int ignoredFrom = screen.paints;
  mouse.Move(0.2, 6.2);
  QCoreApplication::processEvents();
  EXPECT_EQ(screen.paints, ignoredFrom) << "a move right of the axis drew";

  const int sameFrom = screen.paints;
  mouse.Move(-0.3, 5.8);
  QCoreApplication::processEvents();
  EXPECT_EQ(At(screen, kA), QPointF(0, 6));
  EXPECT_GT(screen.paints, sameFrom) << "a move to the vertex's own whole unit drew nothing";
  EXPECT_EQ(screen.DrawingSurface().WindowImage(), shown);
  mouse.Release(-0.3, 5.8);
}

// ---- Following the pointer, losing it and finding it again.

TEST(Drag, AJumpOfOneUnitOrMoreLeavesTheVertexUntilThePointerComesBack) {
  auto screen = OpenScreen(2);
  BoardMouse mouse(*screen);
  mouse.Press(-10, -6);
  mouse.Move(-10, -5);
  EXPECT_EQ(At(*screen, kB), QPointF(-10, -6)) << "exactly 1 away";
  mouse.Move(-10, -4);
  EXPECT_EQ(At(*screen, kB), QPointF(-10, -6));
  mouse.Move(-9.7, -5.5);
  EXPECT_EQ(At(*screen, kB), Pointer(-9.7f, -5.5f)) << "back within reach";
  mouse.Move(-9.7, -4.8);
  EXPECT_EQ(At(*screen, kB), Pointer(-9.7f, -4.8f));
  mouse.Release(-9.7, -4.8);
}

TEST(Drag, AcrossTheTenthTheVertexStaysAtItsLastPlaceLeftOfIt) {
  auto screen = OpenScreen(2);
  BoardMouse mouse(*screen);
  mouse.Press(0, 6);
  mouse.Move(0.1, 6);
  mouse.Move(0.3, 6);
  mouse.Move(0.6, 6);
  EXPECT_EQ(At(*screen, kA), Pointer(0.1f, 6));
  mouse.Release(0.6, 6);
}

struct KeptCase {
  const char* name;
  int form;
  enum { Nothing, Reset, Reshow } between;
};

class SelectedVertexKept : public ::testing::TestWithParam<KeptCase> {};

TEST_P(SelectedVertexKept, AMissThenAMoveWithinReachDragsTheVertexPickedLast) {
  const KeptCase& row = GetParam();
  auto screen = OpenScreen(row.form);
  BoardMouse mouse(*screen);
  mouse.Press(-10, -6);
  mouse.Release(-10, -6);
  ASSERT_EQ(screen->SelectedVertex(), kB);
  if (row.between == KeptCase::Reset) QTest::mouseClick(screen->Command2(), Qt::LeftButton);
  if (row.between == KeptCase::Reshow) {
    screen->Hide();
    screen->Show();
  }
  EXPECT_EQ(screen->SelectedVertex(), kB);

  mouse.Press(-5, 0);
  EXPECT_EQ(screen->SelectedVertex(), kB);
  EXPECT_EQ(screen->Drag(), DragState::Held);
  mouse.Move(-9.25, -6.375);
  EXPECT_EQ(At(*screen, kB), row.form == 2 ? QPointF(-9.25, -6.375) : QPointF(-9, -6));
  mouse.Release(-9.25, -6.375);
}

INSTANTIATE_TEST_SUITE_P(, SelectedVertexKept,
                         ::testing::Values(KeptCase{"ShapeChange", 2, KeptCase::Nothing},
                                           KeptCase{"FigureRotation", 3, KeptCase::Nothing},
                                           KeptCase{"AcrossAReset", 2, KeptCase::Reset},
                                           KeptCase{"AcrossAReshow", 3, KeptCase::Reshow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Drag, BeforeAnyHitAMissDragsNothing) {
  auto screen = OpenScreen(2);
  BoardMouse mouse(*screen);
  const QImage shown = screen->DrawingSurface().WindowImage().copy();
  mouse.Press(-5, 0);
  mouse.Move(-9.5, -6);
  EXPECT_EQ(screen->SelectedVertex(), 0);
  EXPECT_EQ(At(*screen, kB), QPointF(-10, -6));
  EXPECT_EQ(screen->DrawingSurface().WindowImage(), shown);
  mouse.Release(-9.5, -6);
}

TEST(Drag, APressChangesTheVertexButNotThePicture) {
  auto screen = OpenScreen(2);
  BoardMouse mouse(*screen);
  const QImage shown = screen->DrawingSurface().WindowImage().copy();
  mouse.Press(-9.5, -6);
  mouse.Release(-9.5, -6);
  EXPECT_EQ(At(*screen, kB), QPointF(-9.5, -6));
  EXPECT_EQ(screen->DrawingSurface().WindowImage(), shown);
}

// ---- With the solid shown.

TEST(ShapeChangeWithTheSolid, EveryAcceptedMoveDrawsTheWholeSolidOfTheNewShape) {
  auto screen = OpenScreen(2);
  BoardMouse mouse(*screen);
  CompleteManualRotation(*screen);
  mouse.Press(-10, -6);
  mouse.Move(-9.5, -6);
  const QImage& w = screen->DrawingSurface().WindowImage();
  const QImage& p = screen->DrawingSurface().PersistentImage();
  // The flat figure and the solid of the old shape are gone: its B, its last step along BC and the arc of
  // B through it stood at -10.
  EXPECT_TRUE(RedNear(w, mouse.Pixel(-4.75, 0), 2)) << "the flat edge AB of the new shape";
  EXPECT_TRUE(SameAround(w, p, mouse.Pixel(-9.8, -6), 1));
  EXPECT_TRUE(SameAround(w, p, mouse.Pixel(9.8, -6), 1));
  // The step at angle 0 ends at the mirrored B, now at 9.5, and the step at 40 degrees on the ellipse of
  // the new radius.
  EXPECT_FALSE(SameAround(w, p, mouse.Pixel(9.5, -6), 1));
  const double t = 2 * Pi / 9;
  EXPECT_FALSE(SameAround(w, p, mouse.Pixel(9.5 * std::cos(t), -6 + 9.5 * std::sin(t) / 3), 1));

  const QImage afterMove = w.copy();
  mouse.Move(0.5, -6);
  EXPECT_EQ(screen->DrawingSurface().WindowImage(), afterMove) << "a move that is not accepted drew";
  mouse.Move(-9, -6);
  EXPECT_TRUE(SameAround(screen->DrawingSurface().WindowImage(), p, mouse.Pixel(9.5, -6), 1));
  mouse.Release(-9, -6);
  EXPECT_EQ(screen->Drag(), DragState::Ready);
  EXPECT_EQ(screen->Rotated(), 1);
}

TEST(FigureRotationWithTheSolid, APressPicksNoVertexEvenWithinReach) {
  auto screen = OpenScreen(3);
  BoardMouse mouse(*screen);
  CompleteManualRotation(*screen);
  mouse.Press(-9.8, -6);
  EXPECT_EQ(screen->Drag(), DragState::Held);
  EXPECT_EQ(screen->SelectedVertex(), 0);
  EXPECT_EQ(At(*screen, kB), QPointF(-10, -6));
  mouse.Release(-9.8, -6);
  EXPECT_EQ(screen->Drag(), DragState::Ready);
}

TEST(Release, WhileReadyStaysReadyAndNeverDraws) {
  auto screen = OpenScreen(4);
  BoardMouse mouse(*screen);
  const QImage shown = screen->DrawingSurface().WindowImage().copy();
  mouse.Release(-8, 4);
  EXPECT_EQ(screen->Drag(), DragState::Ready);
  EXPECT_EQ(screen->DrawingSurface().WindowImage(), shown);
}

// ---- During the automatic sweep the board takes no pointer.

class DuringTheSweep : public ::testing::TestWithParam<int> {};

TEST_P(DuringTheSweep, PressMoveAndReleaseAreIgnored) {
  auto screen = OpenScreen(GetParam());
  BoardMouse mouse(*screen);
  bool sent = false;
  QTimer::singleShot(200, screen.get(), [&] {
    ASSERT_TRUE(screen->Sweeping());
    mouse.Press(-10, -6);
    EXPECT_EQ(screen->Drag(), DragState::Ready);
    mouse.Move(-9.6, -6);
    mouse.Move(3, 3);
    mouse.Release(3, 3);
    sent = true;
  });
  QTest::mouseClick(screen->Command1(), Qt::LeftButton);
  ASSERT_TRUE(sent);
  EXPECT_EQ(screen->SelectedVertex(), 0);
  EXPECT_EQ(At(*screen, kB), QPointF(-10, -6));
  EXPECT_EQ(screen->Drag(), DragState::Ready);
  // The first step of the solid (B's trace edge at -170 degrees) is still there: nothing cleared it.
  const QImage& solidLayer =
      GetParam() == 3 ? screen->DrawingSurface().PersistentImage() : screen->DrawingSurface().WindowImage();
  const QPoint firstStep = mouse.Pixel(-10 * std::cos(Pi / 18) / 2, -6 - 10 * std::sin(Pi / 18) / 6);
  EXPECT_NE(solidLayer.pixel(firstStep), qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(, DuringTheSweep, ::testing::Values(2, 3),
                         [](const auto& info) { return "Form" + std::to_string(info.param); });

}  // namespace
}  // namespace kaitentai
