/*
 * Checks what the grid check box redraws in the states a screen can be in: flat, with the whole
 * solid shown, and partway through a manual rotation. A click redraws the board with an axis 2
 * pixels wide and the flat figure on top, and it leaves the rotation state alone. A complete solid
 * is drawn again, a partial one is lost although its count goes on. The box's value also outlives
 * a re-show or a resize, but whether the grid then appears depends on the kind of screen.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <ostream>

#include "board/sweep.h"
#include "support/screen_fixture.h"

namespace kaitentai {
namespace {

class GridBoxOnEveryForm : public ScreenTest, public ::testing::WithParamInterface<ScreenFacts> {};

TEST_P(GridBoxOnEveryForm, TickAndUntickRedrawTheBoardWithAThinAxisAndTheFlatFigure) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);

  Click(screen.Check1());
  EXPECT_EQ(screen.Check1()->Value(), 1);
  EXPECT_TRUE(GridShown(screen));
  // The box's own redraw uses this width on all forms, whatever width the axis had when the screen
  // was activated.
  EXPECT_EQ(AxisWidth(screen), 2);
  EXPECT_EQ(RunDown(screen, -5, -6, kRed), 4);

  Click(screen.Check1());
  EXPECT_EQ(screen.Check1()->Value(), 0);
  EXPECT_TRUE(GridAbsent(screen));
  EXPECT_EQ(AxisWidth(screen), 2);
  EXPECT_EQ(RunDown(screen, -5, -6, kRed), 4);

  EXPECT_EQ(screen.Rotated(), 0);
  EXPECT_EQ(screen.Drag(), DragState::Ready);
  EXPECT_EQ(screen.ManualAngle(), -Pi);
  EXPECT_TRUE(screen.Command5()->Visible());
}

// Value 2 is neither ticked nor unticked. Setting it must leave the window image identical,
// including the axis width from activation.
TEST_P(GridBoxOnEveryForm, TheDimmedStateDrawsNothing) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  const QImage before = screen.DrawingSurface().WindowImage().copy();
  screen.Check1()->SetValue(2);
  ASSERT_EQ(screen.Check1()->Value(), 2);
  EXPECT_TRUE(screen.DrawingSurface().WindowImage() == before);
  EXPECT_EQ(AxisWidth(screen), facts.activationAxis);
}

INSTANTIATE_TEST_SUITE_P(, GridBoxOnEveryForm, ::testing::ValuesIn(AllScreens()), ScreenName);

// A screen drawn afresh while its box stays ticked: the shape-change screens leave the grid out until the
// box has been clicked twice.
struct AgainCase {
  const char* name;
  int form;
  bool resize;  // else hidden and shown again
};

// gtest finds this by argument lookup, so it must stay in the namespace of AgainCase; without it a
// failing case would be printed as raw bytes.
void PrintTo(const AgainCase& row, std::ostream* os) { *os << row.name; }

class TickedBoxAcrossActivation : public ScreenTest, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(TickedBoxAcrossActivation, ShowsTheGridOnlyOnTheFigureRotationScreens) {
  const AgainCase& row = GetParam();
  const bool figureRotation = FactsOf(row.form).kind == ScreenKind::FigureRotation;
  ExerciseScreen& screen = Open(row.form);
  Click(screen.Check1());
  ASSERT_TRUE(GridShown(screen));

  if (row.resize) {
    screen.resize(800, 500);
  } else {
    ShowAgain(screen);
  }
  EXPECT_EQ(screen.Check1()->Value(), 1);
  // The box stays ticked in both kinds, so on a shape-change screen its value and the picture
  // disagree at this point.
  EXPECT_EQ(GridShown(screen), figureRotation);
  EXPECT_EQ(GridAbsent(screen), !figureRotation);

  // The first click only unticks the box, so the board stays without a grid; the second ticks it
  // and draws the grid, which brings box and picture together again on the shape-change screens.
  Click(screen.Check1());
  EXPECT_EQ(screen.Check1()->Value(), 0);
  EXPECT_TRUE(GridAbsent(screen));
  Click(screen.Check1());
  EXPECT_TRUE(GridShown(screen));
}

INSTANTIATE_TEST_SUITE_P(
    , TickedBoxAcrossActivation,
    ::testing::Values(AgainCase{"ReShowForm2", 2, false}, AgainCase{"ReShowForm3", 3, false},
                      AgainCase{"ReShowForm4", 4, false}, AgainCase{"ReShowForm5", 5, false},
                      AgainCase{"ResizeForm2", 2, true}, AgainCase{"ResizeForm5", 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

// One screen of each kind.
class GridBoxOfEachKind : public ScreenTest, public ::testing::WithParamInterface<ScreenFacts> {};

TEST_P(GridBoxOfEachKind, WithTheSolidShownAClickDrawsTheWholeSolidAgainAtOnceUnderTheFlatFigure) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  ClickToggle(screen);
  ASSERT_EQ(screen.Rotated(), 1);

  Click(screen.Check1());

  // No further click or wait comes between the box and these checks, so the solid must be complete
  // as soon as the click returns. Its front arc, back arc and a trace edge are each sampled.
  EXPECT_TRUE(GridShown(screen));
  EXPECT_EQ(AxisWidth(screen), 2);
  EXPECT_EQ(Pixel(screen, FrontArcOfB(facts.figure)), kBlue);
  EXPECT_TRUE(IsInkOf(Inkiest(screen, BackArcOfB(facts.figure)), kBlue));
  EXPECT_TRUE(
      IsInkOf(Inkiest(screen, TraceBCBehind(facts.figure)), TraceColor(PassAngle(30), facts.traceBlueBC)));
  // The flat figure lies on top now on both kinds.
  EXPECT_EQ(Pixel(screen, FlatBC(facts.figure)), kRed);
  EXPECT_EQ(screen.Rotated(), 1);
  EXPECT_EQ(screen.Command1()->Caption(), kSolidCaption);
  EXPECT_FALSE(screen.Command5()->Visible());
}

TEST_P(GridBoxOfEachKind, InAManualRotationAClickWipesThePartialSolidAndKeepsTheCount) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  for (int i = 0; i < 10; ++i) Click(screen.Command5());
  // Makes sure there is a partial solid to wipe, as otherwise the zero checked after the click
  // would prove nothing.
  ASSERT_GT(BluishPixels(screen), 0);

  Click(screen.Check1());

  EXPECT_EQ(BluishPixels(screen), 0);
  EXPECT_TRUE(GridShown(screen));
  EXPECT_EQ(RunDown(screen, -5, -6, kRed), 4);
  EXPECT_EQ(screen.Drag(), DragState::Locked);
  // The angle still stands at ten steps although their drawing is gone, so the next manual step is
  // the eleventh and not the first.
  EXPECT_EQ(screen.ManualAngle(), PassAngle(10));
  EXPECT_EQ(screen.Rotated(), 0);
}

INSTANTIATE_TEST_SUITE_P(, GridBoxOfEachKind, ::testing::Values(FactsOf(2), FactsOf(5)), ScreenName);

}  // namespace
}  // namespace kaitentai
