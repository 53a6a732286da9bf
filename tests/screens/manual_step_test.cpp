/*
 * Checks the manual rotation, in which each click on Command5 adds one of 36 steps to the solid.
 * The angle starts at -Pi and the pointer is locked from the first click until the rotation
 * completes, when the angle returns to its start and the pointer is freed. The tests follow that
 * count through a re-show, the grid box and the automatic sweep, which takes over the remaining
 * steps. They tell which steps were drawn by comparing small patches of the image, around the
 * place where a step's trace edge must lie, with a copy taken earlier.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <cmath>
#include <string>

#include "support/board_mouse.h"

namespace kaitentai {
namespace {

// The caption Command1 carries while the complete solid is shown, whether clicks or the sweep
// completed it.
const QString kSolidCaption = QStringLiteral("回転前に戻す");

void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void ClickManualStep(ExerciseScreen& screen, int times) {
  for (int k = 0; k < times; ++k) Click(screen.Command5());
}

// Where the trace edge B'C of the initial triangle has its middle at step k of 36 (B' is B turned, C stays
// on the axis).
QPointF TriangleTraceMiddle(int k) {
  // Each step is Pi / 18, or 10 degrees. B lies 10 units from the axis, so the middle of B'C is 5
  // units out, and the sine is divided by 3 to flatten the circle: step 0 gives (-5, -6), the
  // middle of the flat edge, and step 9 gives (0, -6 - 5/3), in front of the axis.
  const double t = -Pi + k * Pi / 18;
  return {5 * std::cos(t), -6 + 5 * std::sin(t) / 3};
}

std::string FormName(const ::testing::TestParamInfo<int>& info) {
  return "Form" + std::to_string(info.param);
}

class ManualRotation : public ::testing::TestWithParam<int> {};

TEST_P(ManualRotation, ThirtyFiveClicksKeepItUnderWayAndTheThirtySixthCompletesIt) {
  auto screen = OpenScreen(GetParam());
  const QString toggleCaption = screen->Command1()->Caption();
  const QString label = screen->Label2()->Caption();
  for (int k = 1; k <= 35; ++k) {
    Click(screen->Command5());
    // Assertions that end the test are used here, so a wrong state is reported at the click where
    // it first appears and not at every later one.
    ASSERT_EQ(screen->Drag(), DragState::Locked) << "click " << k;
    ASSERT_EQ(screen->Rotated(), 0) << "click " << k;
    ASSERT_TRUE(screen->Command5()->Visible()) << "click " << k;
  }
  EXPECT_LT(screen->ManualAngle(), Pi - 0.1);
  // -Pi + 35 * Pi / 18 = 17 * Pi / 18, one step short of Pi. The small tolerance allows for
  // rounding in the sum.
  EXPECT_NEAR(screen->ManualAngle(), 17 * Pi / 18, 1e-12);
  EXPECT_EQ(screen->Command1()->Caption(), toggleCaption);

  Click(screen->Command5());
  EXPECT_EQ(screen->Rotated(), 1);
  EXPECT_FALSE(screen->Command5()->Visible());
  EXPECT_EQ(screen->Command1()->Caption(), kSolidCaption);
  EXPECT_EQ(screen->Drag(), DragState::Ready);
  EXPECT_EQ(screen->ManualAngle(), -Pi);
  EXPECT_EQ(screen->Label2()->Caption(), label);
}

TEST_P(ManualRotation, ThePointerIsLockedUntilTheRotationCompletes) {
  auto screen = OpenScreen(GetParam());
  BoardMouse mouse(*screen);
  const Figure figure = screen->Vertices();
  ClickManualStep(*screen, 3);
  // The initial triangle has its B at (-10, -6), so on the triangle forms this press and move
  // would drag B if the pointer were free.
  mouse.Press(-10, -6);
  mouse.Move(-9.6, -5.8);
  EXPECT_EQ(screen->Drag(), DragState::Locked);
  mouse.Release(-9.6, -5.8);
  EXPECT_EQ(screen->Drag(), DragState::Locked);
  EXPECT_EQ(screen->SelectedVertex(), 0);
  for (std::size_t n = 0; n < figure.vertices.size(); ++n) {
    EXPECT_EQ(screen->Vertices().vertices[n].x, figure.vertices[n].x);
    EXPECT_EQ(screen->Vertices().vertices[n].y, figure.vertices[n].y);
  }

  // 3 + 33 = 36, so the last of these clicks completes the rotation.
  ClickManualStep(*screen, 33);
  mouse.Press(-7, 0);
  EXPECT_EQ(screen->Drag(), DragState::Held) << "the completing click frees the pointer";
  mouse.Release(-7, 0);
}

TEST_P(ManualRotation, AReshowStartsTheCountAgainWhileThePointerStaysLocked) {
  auto screen = OpenScreen(GetParam());
  ClickManualStep(*screen, 10);
  screen->Hide();
  screen->Show();
  EXPECT_EQ(screen->ManualAngle(), -Pi);
  EXPECT_EQ(screen->Drag(), DragState::Locked);
  EXPECT_EQ(screen->Rotated(), 0);
  EXPECT_TRUE(screen->Command5()->Visible());

  // Ten clicks before the re-show and 35 after it make 45, yet the rotation is not complete: the
  // count began again at the re-show, and only the 36th click from there finishes it.
  ClickManualStep(*screen, 35);
  EXPECT_EQ(screen->Rotated(), 0);
  EXPECT_EQ(screen->Drag(), DragState::Locked);
  Click(screen->Command5());
  EXPECT_EQ(screen->Rotated(), 1);
  EXPECT_EQ(screen->Drag(), DragState::Ready);
}

INSTANTIATE_TEST_SUITE_P(, ManualRotation, ::testing::Values(2, 3, 4, 5), FormName);

// The triangle screens, one of each kind: the solid on the transient layer (Form2) and on the persistent
// one (Form3).
class ManualStepOnTheTriangle : public ::testing::TestWithParam<int> {};

TEST_P(ManualStepOnTheTriangle, TheGridBoxWipesThePartialSolidAndTheCountGoesOn) {
  auto screen = OpenScreen(GetParam());
  BoardMouse mouse(*screen);
  const platform::QtSurface& surface = screen->DrawingSurface();
  const QPointF step10 = TriangleTraceMiddle(10);
  const QPointF step11 = TriangleTraceMiddle(11);
  const QImage board = surface.WindowImage().copy();

  ClickManualStep(*screen, 10);
  // Shows that the patch does change when step 10 is drawn; without this the comparison after the
  // box click could pass on a patch no step reaches.
  ASSERT_FALSE(SameAround(surface.WindowImage(), board, mouse.Pixel(step10.x(), step10.y())));
  Click(screen->Check1());
  // From here on the redrawn picture is the reference, because the box has also added the grid and
  // changed the axis.
  const QImage redrawn = surface.WindowImage().copy();
  EXPECT_TRUE(SameAround(redrawn, board, mouse.Pixel(step10.x(), step10.y()))) << "step 10 survived";
  EXPECT_EQ(screen->Drag(), DragState::Locked);

  Click(screen->Command5());
  // A click draws its own step only. Step 10 was wiped with the partial solid and must stay away,
  // while step 11 must appear.
  EXPECT_TRUE(SameAround(surface.WindowImage(), redrawn, mouse.Pixel(step10.x(), step10.y())))
      << "the click drew step 10 again";
  EXPECT_FALSE(SameAround(surface.WindowImage(), redrawn, mouse.Pixel(step11.x(), step11.y())));

  // 10 clicks before the box, 1 after it and these 24 make 35, so wiping the drawing did not touch
  // the count.
  ClickManualStep(*screen, 24);
  EXPECT_EQ(screen->Rotated(), 0);
  Click(screen->Command5());
  EXPECT_EQ(screen->Rotated(), 1) << "the 36th click from the start completes the rotation";
}

TEST_P(ManualStepOnTheTriangle, TheToggleAfterTenClicksSweepsOnlyTheRemainingSteps) {
  auto screen = OpenScreen(GetParam());
  BoardMouse mouse(*screen);
  const platform::QtSurface& surface = screen->DrawingSurface();
  const QPointF step10 = TriangleTraceMiddle(10);
  const QPointF step11 = TriangleTraceMiddle(11);

  // The layer that holds the solid: the moving figure of Form3 lies on the trace edges, on the other one.
  const auto solid = [&]() -> const QImage& {
    return screen->Setup().manualLayer == Layer::Persistent ? surface.PersistentImage()
                                                            : surface.WindowImage();
  };

  ClickManualStep(*screen, 10);
  // Taken before the toggle, so step 10 must match it afterwards, and step 11, not yet drawn here,
  // must differ.
  const QImage partial = solid().copy();
  // The sweep draws its trace edges in colours of its own: a step drawn again would change.
  Click(screen->Command1());
  EXPECT_TRUE(SameAround(solid(), partial, mouse.Pixel(step10.x(), step10.y())));
  EXPECT_FALSE(SameAround(solid(), partial, mouse.Pixel(step11.x(), step11.y())));
  // The state can be checked straight after the click because the sweep runs to its end inside the
  // click handler.
  EXPECT_EQ(screen->Rotated(), 1);
  EXPECT_EQ(screen->Drag(), DragState::Ready);
  EXPECT_EQ(screen->ManualAngle(), -Pi);
  EXPECT_EQ(screen->Command1()->Caption(), kSolidCaption);
}

INSTANTIATE_TEST_SUITE_P(, ManualStepOnTheTriangle, ::testing::Values(2, 3), FormName);

// ---- What one click draws, and where.

TEST(ManualStepDrawing, FigureRotationSolidGoesToThePersistentLayerUnderAMovingFigureAtTheArcWidth) {
  auto screen = OpenScreen(5);
  BoardMouse mouse(*screen);
  const platform::QtSurface& surface = screen->DrawingSurface();
  const QImage board = surface.PersistentImage().copy();
  // At step 6 (-120 degrees) the quadrilateral's edge B'C' stands upright at x = 8 cos t = -4, in front of
  // the axis: arcs 3 pixels wide, where a figure at that angle would be 7.
  ClickManualStep(*screen, 6);
  // -Pi + 6 * Pi / 18 = -2 * Pi / 3, where the cosine is -0.5, so the edge stands at x = -4 and
  // its middle at y = -1 - 2.31 = -3.31.
  const double t = -Pi + 6 * Pi / 18;
  const QPoint middle = mouse.Pixel(8 * std::cos(t), -1 + 8 * std::sin(t) / 3);
  EXPECT_EQ(RedRunAcross(surface.WindowImage(), middle), ArcWidth(t));
  EXPECT_EQ(ArcWidth(t), 3);
  EXPECT_FALSE(SameAround(surface.PersistentImage(), board, middle, 1))
      << "no trace figure on the persistent layer";
}

TEST(ManualStepDrawing, ShapeChangeSolidStaysOnTheTransientLayerWithoutAMovingFigure) {
  auto screen = OpenScreen(4);
  BoardMouse mouse(*screen);
  const platform::QtSurface& surface = screen->DrawingSurface();
  const QImage board = surface.PersistentImage().copy();
  ClickManualStep(*screen, 6);
  const double t = -Pi + 6 * Pi / 18;
  const QPoint middle = mouse.Pixel(8 * std::cos(t), -1 + 8 * std::sin(t) / 3);
  // No red at the edge means no moving figure was drawn, while the changed patch below shows that
  // the trace was.
  EXPECT_EQ(RedRunAcross(surface.WindowImage(), middle), 0);
  EXPECT_FALSE(SameAround(surface.WindowImage(), board, middle, 1)) << "no trace figure";
  // The whole persistent image is compared, so a step that left even one pixel on that layer would
  // fail here.
  EXPECT_EQ(surface.PersistentImage(), board);
}

TEST(ManualStepDrawing, EachClickAddsItsStepToTheEarlierOnes) {
  auto screen = OpenScreen(2);
  BoardMouse mouse(*screen);
  const platform::QtSurface& surface = screen->DrawingSurface();
  const QImage board = surface.WindowImage().copy();
  ClickManualStep(*screen, 5);
  for (int k = 1; k <= 5; ++k) {
    const QPointF middle = TriangleTraceMiddle(k);
    EXPECT_FALSE(SameAround(surface.WindowImage(), board, mouse.Pixel(middle.x(), middle.y()), 1))
        << "step " << k;
  }
  // Step 6 has not been clicked, so its place must still show the bare board; the steps drawn so
  // far end exactly at the fifth.
  const QPointF next = TriangleTraceMiddle(6);
  EXPECT_TRUE(SameAround(surface.WindowImage(), board, mouse.Pixel(next.x(), next.y()), 1));
}

TEST(ManualStepDuringTheSweep, AClickThatSlipsThroughAddsNoStep) {
  auto screen = OpenScreen(2);
  bool clicked = false;
  // The timer can fire during the click on Command1 because the sweep lets events through while it
  // runs. The 200 ms are meant to land inside the sweep, which the first assertion confirms.
  QTimer::singleShot(200, screen.get(), [&] {
    ASSERT_TRUE(screen->Sweeping());
    const double angle = screen->ManualAngle();
    // Calling click directly skips the mouse, so the handler itself has to turn the step away; the
    // angle and the drag state must not move.
    screen->Command5()->click();
    EXPECT_EQ(screen->ManualAngle(), angle);
    EXPECT_EQ(screen->Drag(), DragState::Ready);
    clicked = true;
  });
  Click(screen->Command1());
  // A failed assertion inside the timer leaves only the lambda, so the flag shows that the lambda
  // ran to its end.
  EXPECT_TRUE(clicked);
  EXPECT_EQ(screen->Rotated(), 1);
}

}  // namespace
}  // namespace kaitentai
