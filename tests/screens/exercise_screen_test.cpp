/*
 * Checks what an exercise screen shows and remembers when it is first shown, reset, resized, or
 * hidden and shown again. Tests open a form, drive it through its controls and the pointer, then
 * compare its state, its labels and pixels of the window image with the facts listed for that
 * form. Reset and resize bring the screen back to its flat starting state, while a re-show redraws
 * the flat figure but keeps part of the state. The two kinds of screen differ in whether the
 * pupil's dragged figure survives.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "board/figure.h"
#include "support/screen_fixture.h"

namespace kaitentai {
namespace {

// Coordinates are compared exactly, so this suits figures that were set or copied, not dragged
// ones compared with a target. The size check leaves only this helper when it fails, which keeps
// the loop from indexing past the end.
void ExpectVertices(const ExerciseScreen& screen, const Figure& expected) {
  const Figure& figure = screen.Vertices();
  ASSERT_EQ(figure.vertices.size(), expected.vertices.size());
  for (std::size_t n = 0; n < expected.vertices.size(); ++n) {
    SCOPED_TRACE(expected.vertices[n].letter);
    EXPECT_EQ(figure.vertices[n].letter, expected.vertices[n].letter);
    EXPECT_EQ(figure.vertices[n].x, expected.vertices[n].x);
    EXPECT_EQ(figure.vertices[n].y, expected.vertices[n].y);
  }
}

// The flat figure in red at 4 pixels: its bottom edge at y = -6 and, on the quadrilateral, its upright edge
// BC at x = -8.
void ExpectInitialFlatFigureOnScreen(const ExerciseScreen& screen, FigureKind figure) {
  EXPECT_EQ(ScreenTest::RunDown(screen, -5, -6, kRed), 4);
  if (figure == FigureKind::Quadrilateral) {
    EXPECT_EQ(ScreenTest::RunAcross(screen, -8, -1, kRed), 4);
  }
}

// FlatReady as Load and Activate leave it.
void ExpectFlatReady(const ExerciseScreen& screen, const ScreenFacts& facts) {
  EXPECT_EQ(screen.Rotated(), 0);
  EXPECT_EQ(screen.Drag(), DragState::Ready);
  EXPECT_EQ(screen.ManualAngle(), -Pi);
  EXPECT_FALSE(screen.Sweeping());
  EXPECT_EQ(screen.Command1()->Caption(), kAutoCaption);
  EXPECT_EQ(screen.Label2()->Caption(), Text(facts.loadLabel));
  EXPECT_TRUE(screen.Command5()->Visible());
}

// Where the tests drag B to: two units left of and two up from its initial place, whole units for the
// figure-rotation screens; and the middle of the dragged edge BC.
WorldPoint DraggedB(FigureKind figure) {
  return figure == FigureKind::Triangle ? WorldPoint{-12, -4} : WorldPoint{-10, 6};
}
// The middle follows from the dragged B and the unmoved C: for the triangle (-12, -4) and (0, -6)
// give (-6, -5), for the quadrilateral (-10, 6) and (-8, -6) give (-9, 0).
WorldPoint DraggedBCMiddle(FigureKind figure) {
  return figure == FigureKind::Triangle ? WorldPoint{-6, -5} : WorldPoint{-9, 0};
}

class ScreenOnEveryForm : public ScreenTest, public ::testing::WithParamInterface<ScreenFacts> {};

TEST_P(ScreenOnEveryForm, FirstShowIsFlatReadyWithTheInitialFigureBesideTheAxis) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);

  EXPECT_EQ(screen.windowTitle(), Text(facts.caption));
  EXPECT_EQ(screen.Command2()->Caption(), Text(facts.resetCaption));
  ExpectFlatReady(screen, facts);
  EXPECT_EQ(screen.SelectedVertex(), 0);
  EXPECT_EQ(screen.Check1()->Value(), 0);
  EXPECT_EQ(screen.FigurePlaced(), facts.kind == ScreenKind::FigureRotation ? 1 : 0);
  // The frame is 40 units wide, and its height follows the shape of the area: 560 * 40 / 902 is
  // about 24.83, so YMax is about 12.42. The quotient is worked out in float, as a double quotient
  // would differ by more than the comparison allows.
  EXPECT_DOUBLE_EQ(screen.Frame().YMax, 0.5 * static_cast<double>(560.0f * 40 / 902.0f));
  EXPECT_EQ(screen.Frame().YMin, -screen.Frame().YMax);

  ExpectVertices(screen, InitialFigure(facts.figure));
  ExpectInitialFlatFigureOnScreen(screen, facts.figure);
  EXPECT_EQ(AxisWidth(screen), facts.activationAxis);
  EXPECT_TRUE(GridAbsent(screen));
  EXPECT_EQ(BluishPixels(screen), 0);
}

TEST_P(ScreenOnEveryForm, ResetWithTheGridTickedEndsUntickedShowingWhatTheFirstShowShowed) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  // A deep copy, so that later drawing on the surface cannot alter the picture kept for
  // comparison.
  const QImage firstShow = screen.DrawingSurface().WindowImage().copy();

  const WorldPoint to = DraggedB(facts.figure);
  DragB(screen, to.x, to.y);
  ASSERT_EQ(screen.SelectedVertex(), 2);
  // The pointer moves in whole pixels, and one pixel is 40 / 902, about 0.044 units, so the vertex
  // lands near the target and not exactly on it.
  ASSERT_NEAR(screen.Vertices().vertices[1].x, to.x, 0.1);
  Click(screen.Check1());
  ASSERT_EQ(screen.Check1()->Value(), 1);
  ASSERT_TRUE(GridShown(screen));

  Click(screen.Command2());

  EXPECT_EQ(screen.Check1()->Value(), 0);
  ExpectFlatReady(screen, facts);
  ExpectVertices(screen, InitialFigure(facts.figure));
  EXPECT_EQ(screen.FigurePlaced(), facts.kind == ScreenKind::FigureRotation ? 1 : 0);
  // Reset restores the figure but leaves the last selected vertex as it was; dragging B had set it
  // to 2.
  EXPECT_EQ(screen.SelectedVertex(), 2);
  // Neither the grid, the 2-pixel axis nor the dragged figure that the box's redraw drew is left.
  EXPECT_TRUE(screen.DrawingSurface().WindowImage() == firstShow);
}

TEST_P(ScreenOnEveryForm, ResizeToAnEmptyAreaAndBackShowsTheFirstPictureAgain) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  const QImage firstShow = screen.DrawingSurface().WindowImage().copy();
  const WorldFrame frame = screen.Frame();

  screen.resize(902, 0);
  EXPECT_EQ(screen.DrawingSurface().PixelHeight(), 0);
  // An empty area has no usable proportions, so the frame keeps its former height while the state
  // still returns to flat.
  EXPECT_EQ(screen.Frame().YMax, frame.YMax);
  ExpectFlatReady(screen, facts);

  screen.resize(902, 560);
  EXPECT_EQ(screen.Frame().YMax, frame.YMax);
  ExpectFlatReady(screen, facts);
  EXPECT_TRUE(screen.DrawingSurface().WindowImage() == firstShow);
}

TEST_P(ScreenOnEveryForm, ResizeFitsTheFrameToTheNewArea) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  screen.resize(600, 450);
  ASSERT_EQ(screen.DrawingSurface().PixelWidth(), 600);
  // 450 * 40 / 600 = 30 units high, so YMax is 15. The axis at x = 0 then falls on column 300, the
  // middle of 600.
  EXPECT_DOUBLE_EQ(screen.Frame().YMax, 0.5 * static_cast<double>(450.0f * 40 / 600.0f));
  EXPECT_EQ(Column(screen, 0), 300);
  ExpectFlatReady(screen, facts);
  ExpectInitialFlatFigureOnScreen(screen, facts.figure);
  EXPECT_EQ(AxisWidth(screen), facts.activationAxis);
}

INSTANTIATE_TEST_SUITE_P(, ScreenOnEveryForm, ::testing::ValuesIn(AllScreens()), ScreenName);

// One screen of each kind, each with the other figure.
class ScreenOfEachKind : public ScreenTest, public ::testing::WithParamInterface<ScreenFacts> {};

TEST_P(ScreenOfEachKind, ReShowFromSolidShownDrawsTheFlatFigureAndKeepsTheState) {
  const ScreenFacts& facts = GetParam();
  const bool figureRotation = facts.kind == ScreenKind::FigureRotation;
  ExerciseScreen& screen = Open(facts.form);
  const WorldPoint to = DraggedB(facts.figure);
  DragB(screen, to.x, to.y);
  ASSERT_NEAR(screen.Vertices().vertices[1].x, to.x, 0.1);
  // Copied by value, because the screen may replace its own figure on the re-show.
  const Figure dragged = screen.Vertices();
  ClickToggle(screen);
  ASSERT_EQ(screen.Rotated(), 1);
  ASSERT_GT(BluishPixels(screen), 0);

  ShowAgain(screen);

  EXPECT_EQ(BluishPixels(screen), 0);
  // The re-show wipes the solid from the picture but not from the state: the screen still counts
  // as rotated, so the caption, the label and the hidden step button stay those of the solid.
  EXPECT_EQ(screen.Rotated(), 1);
  EXPECT_EQ(screen.Drag(), DragState::Ready);
  EXPECT_EQ(screen.ManualAngle(), -Pi);
  EXPECT_EQ(screen.Command1()->Caption(), kSolidCaption);
  EXPECT_EQ(screen.Label2()->Caption(), Text(facts.sweptLabel));
  EXPECT_FALSE(screen.Command5()->Visible());
  EXPECT_EQ(AxisWidth(screen), facts.activationAxis);
  // The figure-rotation screen keeps the pupil's figure, the shape-change screen starts afresh.
  ExpectVertices(screen, figureRotation ? dragged : InitialFigure(facts.figure));
  // The middle of the dragged edge is red only where the dragged figure was kept, which confirms
  // on the picture what the vertices say.
  EXPECT_EQ(Pixel(screen, DraggedBCMiddle(facts.figure)) == kRed, figureRotation);

  // Resize from SolidShown: back to the flat figure.
  screen.resize(800, 500);
  // Unlike a re-show, a resize also clears the rotated state, so the toggle caption, the first
  // label and the step button come back.
  ExpectFlatReady(screen, facts);
  EXPECT_EQ(BluishPixels(screen), 0);
  ExpectVertices(screen, figureRotation ? dragged : InitialFigure(facts.figure));
}

// Ten manual steps lock the pointer. The re-show wipes the partial solid and sets the angle back
// to -Pi but leaves the lock, so a drag of B changes nothing until a resize returns the screen to
// Ready.
TEST_P(ScreenOfEachKind, ReShowInAManualRotationKeepsThePointerLockedAndCountsAfresh) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  for (int i = 0; i < 10; ++i) Click(screen.Command5());
  ASSERT_EQ(screen.Drag(), DragState::Locked);
  ASSERT_EQ(screen.ManualAngle(), PassAngle(10));
  ASSERT_GT(BluishPixels(screen), 0);

  ShowAgain(screen);

  EXPECT_EQ(BluishPixels(screen), 0);
  ExpectInitialFlatFigureOnScreen(screen, facts.figure);
  EXPECT_EQ(screen.Drag(), DragState::Locked);
  EXPECT_EQ(screen.Rotated(), 0);
  EXPECT_EQ(screen.ManualAngle(), -Pi);
  EXPECT_TRUE(screen.Command5()->Visible());
  const WorldPoint to = DraggedB(facts.figure);
  DragB(screen, to.x, to.y);
  ExpectVertices(screen, InitialFigure(facts.figure));

  // A resize frees the pointer again.
  screen.resize(800, 500);
  ExpectFlatReady(screen, facts);
  DragB(screen, to.x, to.y);
  EXPECT_NEAR(screen.Vertices().vertices[1].x, to.x, 0.1);
}

INSTANTIATE_TEST_SUITE_P(, ScreenOfEachKind, ::testing::Values(FactsOf(2), FactsOf(5)), ScreenName);

}  // namespace
}  // namespace kaitentai
