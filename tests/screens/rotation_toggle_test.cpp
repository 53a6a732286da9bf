#include <gtest/gtest.h>

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <cstdint>

#include "board/sweep.h"
#include "support/screen_fixture.h"

namespace kaitentai {
namespace {

// A full sweep from -Pi waits 36 times 50 ms.
constexpr std::uint32_t kFullSweepMs = 1800;

// What the screen shows and holds while its sweep runs, looked at from inside the sweep's pauses.
struct SweepWatch {
  QSet<std::size_t> pictures;
  int samples = 0;
  int flatTexts = 0;  // samples in which the toggle and the label still read as before the press
  int hiddenManualStep = 0;
  int rotated = 0;
  int sweeping = 0;
};

class WatchedSweep {
 public:
  WatchedSweep(ExerciseScreen& screen, QString caption, QString label) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, &screen, caption, label] {
      const QImage& image = screen.DrawingSurface().WindowImage();
      watch.pictures.insert(qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes())));
      ++watch.samples;
      watch.flatTexts += screen.Command1()->Caption() == caption && screen.Label2()->Caption() == label;
      watch.hiddenManualStep += !screen.Command5()->Visible();
      watch.rotated += screen.Rotated() == 1;
      watch.sweeping += screen.Sweeping();
    });
    timer_.start();
  }

  SweepWatch watch;

 private:
  QTimer timer_;
};

void ExpectSolidShown(const ExerciseScreen& screen, const ScreenFacts& facts) {
  EXPECT_EQ(screen.Rotated(), 1);
  EXPECT_EQ(screen.Drag(), DragState::Ready);
  EXPECT_EQ(screen.ManualAngle(), -Pi);
  EXPECT_FALSE(screen.Sweeping());
  EXPECT_EQ(screen.Command1()->Caption(), kSolidCaption);
  EXPECT_EQ(screen.Label2()->Caption(), Text(facts.sweptLabel));
  EXPECT_FALSE(screen.Command5()->Visible());
}

void ExpectFlatReadyAfterLoad(const ExerciseScreen& screen, const ScreenFacts& facts) {
  EXPECT_EQ(screen.Rotated(), 0);
  EXPECT_EQ(screen.Drag(), DragState::Ready);
  EXPECT_EQ(screen.Command1()->Caption(), kAutoCaption);
  EXPECT_EQ(screen.Label2()->Caption(), Text(facts.loadLabel));
  EXPECT_TRUE(screen.Command5()->Visible());
}

// The whole solid of the initial figure: a thick front arc, a thin back arc and the trace colour of an edge.
void ExpectWholeSolid(const ExerciseScreen& screen, const ScreenFacts& facts) {
  const int blueBC = facts.traceBlueBC;
  EXPECT_EQ(ScreenTest::Pixel(screen, FrontArcOfB(facts.figure)), kBlue);
  EXPECT_TRUE(IsInkOf(ScreenTest::Inkiest(screen, BackArcOfB(facts.figure)), kBlue));
  EXPECT_TRUE(
      IsInkOf(ScreenTest::Inkiest(screen, TraceBCBehind(facts.figure)), TraceColor(PassAngle(30), blueBC)));
}

class ToggleOnEveryForm : public ScreenTest, public ::testing::WithParamInterface<ScreenFacts> {};

TEST_P(ToggleOnEveryForm, ForwardBackForwardSweepsStepByStepAndReturnsToTheFlatFigure) {
  const ScreenFacts& facts = GetParam();
  const bool figureRotation = facts.kind == ScreenKind::FigureRotation;
  ExerciseScreen& screen = Open(facts.form);

  // Forward: the sweep.
  SweepWatch during;
  std::uint32_t took = 0;
  {
    WatchedSweep watched(screen, kAutoCaption, Text(facts.loadLabel));
    took = ClickToggle(screen);
    during = watched.watch;
  }
  EXPECT_GE(took, kFullSweepMs);
  ASSERT_GT(during.samples, 0);
  // A picture of its own for nearly every one of the 36 steps, as the solid grows.
  EXPECT_GE(during.pictures.size(), 30);
  EXPECT_EQ(during.flatTexts, during.samples);
  EXPECT_EQ(during.hiddenManualStep, during.samples);
  EXPECT_EQ(during.rotated, during.samples);
  EXPECT_EQ(during.sweeping, during.samples);

  ExpectSolidShown(screen, facts);
  ExpectWholeSolid(screen, facts);
  EXPECT_EQ(AxisWidth(screen), facts.activationAxis);
  // The figure-rotation screen draws the flat figure again over its solid; the shape-change screen leaves
  // the last trace edge over the red figure of the press.
  const Rgb lastTraceBC = TraceColor(PassAngle(36), facts.traceBlueBC);
  EXPECT_EQ(Pixel(screen, FlatBC(facts.figure)), figureRotation ? kRed : lastTraceBC);

  // Back to the flat figure.
  Click(screen.Command1());
  EXPECT_EQ(screen.Rotated(), 0);
  EXPECT_EQ(screen.Drag(), DragState::Ready);
  EXPECT_EQ(screen.ManualAngle(), -Pi);
  EXPECT_EQ(screen.Command1()->Caption(), Text(facts.flatCaption));
  EXPECT_EQ(screen.Label2()->Caption(), Text(facts.designLabel));
  EXPECT_TRUE(screen.Command5()->Visible());
  EXPECT_EQ(BluishPixels(screen), 0);
  EXPECT_EQ(Pixel(screen, FlatBC(facts.figure)), kRed);
  EXPECT_EQ(RunDown(screen, -5, -6, kRed), 4);
  // Only the figure-rotation screen draws its board anew, with a thin axis.
  EXPECT_EQ(AxisWidth(screen), figureRotation ? 2 : facts.activationAxis);

  // Forward again.
  {
    WatchedSweep watched(screen, Text(facts.flatCaption), Text(facts.designLabel));
    took = ClickToggle(screen);
    during = watched.watch;
  }
  EXPECT_GE(took, kFullSweepMs);
  EXPECT_EQ(during.flatTexts, during.samples);
  ExpectSolidShown(screen, facts);
  ExpectWholeSolid(screen, facts);
}

INSTANTIATE_TEST_SUITE_P(, ToggleOnEveryForm, ::testing::ValuesIn(AllScreens()), ScreenName);

// One screen of each kind, each with the other figure.
class ToggleOfEachKind : public ScreenTest, public ::testing::WithParamInterface<ScreenFacts> {};

TEST_P(ToggleOfEachKind, ASecondPressDuringTheSweepChangesNothing) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  bool pressed = false;
  Later(300, [&] {
    Click(screen.Command1());
    pressed = true;
    EXPECT_EQ(screen.Rotated(), 1);
    EXPECT_TRUE(screen.Sweeping());
    EXPECT_EQ(screen.Command1()->Caption(), kAutoCaption);
    EXPECT_FALSE(screen.Command5()->Visible());
  });
  EXPECT_GE(ClickToggle(screen), kFullSweepMs);
  ASSERT_TRUE(pressed);
  ExpectSolidShown(screen, facts);
  ExpectWholeSolid(screen, facts);
}

TEST_P(ToggleOfEachKind, TheGridBoxDuringTheSweepRedrawsTheWholeSolidAtOnceAndTheSweepGoesOn) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  bool clicked = false;
  Later(300, [&] {
    Click(screen.Check1());
    clicked = true;
    EXPECT_TRUE(screen.Sweeping());
    EXPECT_TRUE(GridShown(screen));
    EXPECT_EQ(AxisWidth(screen), 2);
    ExpectWholeSolid(screen, facts);
    // The flat figure on top, on both kinds.
    EXPECT_EQ(Pixel(screen, FlatBC(facts.figure)), kRed);
  });
  EXPECT_GE(ClickToggle(screen), kFullSweepMs);
  ASSERT_TRUE(clicked);
  ExpectSolidShown(screen, facts);
  EXPECT_TRUE(GridShown(screen));
  ExpectWholeSolid(screen, facts);
}

TEST_P(ToggleOfEachKind, TheOpeningButtonDuringTheSweepHidesTheScreenWhichStillReachesTheSolid) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  screen.showOpeningScreen = [&] { screen.Hide(); };
  Later(300, [&] { Click(screen.Command3()); });
  EXPECT_GE(ClickToggle(screen), kFullSweepMs);
  EXPECT_FALSE(screen.isVisible());
  EXPECT_TRUE(screen.IsLoaded());
  ExpectSolidShown(screen, facts);
  ExpectWholeSolid(screen, facts);
}

TEST_P(ToggleOfEachKind, TheExitButtonDuringTheSweepEndsItWithoutAnotherStep) {
  const ScreenFacts& facts = GetParam();
  QPointer<ExerciseScreen> screen = &Open(facts.form);
  screen->closeAllScreens = [&] { screen->Unload(); };
  QImage persistent;
  QImage window;
  Later(300, [&] {
    Click(screen->Command4());
    persistent = screen->DrawingSurface().PersistentImage().copy();
    window = screen->DrawingSurface().WindowImage().copy();
  });
  ClickToggle(*screen);
  ASSERT_FALSE(persistent.isNull());
  // The window waits for the end of the click to go; until then it shows that nothing was drawn after
  // the unload, and the toggle's end touched nothing.
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->IsLoaded());
  EXPECT_TRUE(screen->DrawingSurface().PersistentImage() == persistent);
  // The sweep of a figure-rotation screen ends on the transient layer, which drops its last moving figure.
  const bool onPersistent = facts.kind == ScreenKind::FigureRotation;
  EXPECT_TRUE(screen->DrawingSurface().WindowImage() == (onPersistent ? persistent : window));
  EXPECT_EQ(screen->Command1()->Caption(), kAutoCaption);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(screen);
}

TEST_P(ToggleOfEachKind, AfterTenManualStepsTheSweepDrawsTheRestAndAGridClickInItTheWholeSolid) {
  const ScreenFacts& facts = GetParam();
  ExerciseScreen& screen = Open(facts.form);
  for (int i = 0; i < 10; ++i) Click(screen.Command5());
  ASSERT_EQ(screen.Drag(), DragState::Locked);
  bool clicked = false;
  Later(300, [&] {
    Click(screen.Check1());
    clicked = true;
    EXPECT_EQ(screen.Drag(), DragState::Locked);
    // The 5th step, drawn by the manual steps and wiped by the box's full clear, is back.
    ExpectWholeSolid(screen, facts);
  });
  EXPECT_GE(ClickToggle(screen), 26 * 50u);
  ASSERT_TRUE(clicked);
  ExpectSolidShown(screen, facts);
  ExpectWholeSolid(screen, facts);
}

INSTANTIATE_TEST_SUITE_P(, ToggleOfEachKind, ::testing::Values(FactsOf(4), FactsOf(3)), ScreenName);

// A reset or a resize in a pause of the sweep ends it, and the screen is in FlatReady.
struct CancelCase {
  const char* name;
  int form;
  bool resize;
};

void PrintTo(const CancelCase& row, std::ostream* os) { *os << row.name; }

class SweepCancelled : public ScreenTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(SweepCancelled, LeavesAConsistentFlatReadyWithNothingDrawnAfterIt) {
  const CancelCase& row = GetParam();
  const ScreenFacts& facts = FactsOf(row.form);
  ExerciseScreen& screen = Open(row.form);
  QImage atCancel;
  Later(300, [&] {
    ASSERT_TRUE(screen.Sweeping());
    if (row.resize) {
      screen.resize(800, 500);
      ASSERT_EQ(screen.DrawingSurface().PixelWidth(), 800);
    } else {
      Click(screen.Command2());
    }
    ExpectFlatReadyAfterLoad(screen, facts);
    atCancel = screen.DrawingSurface().WindowImage().copy();
  });
  const std::uint32_t took = ClickToggle(screen);
  ASSERT_FALSE(atCancel.isNull());
  EXPECT_LT(took, kFullSweepMs);

  ExpectFlatReadyAfterLoad(screen, facts);
  EXPECT_FALSE(screen.Sweeping());
  EXPECT_EQ(screen.ManualAngle(), -Pi);
  EXPECT_TRUE(screen.DrawingSurface().WindowImage() == atCancel);
  EXPECT_EQ(BluishPixels(screen), 0);
  EXPECT_EQ(RunDown(screen, -5, -6, kRed), 4);
  EXPECT_EQ(AxisWidth(screen), facts.activationAxis);
}

INSTANTIATE_TEST_SUITE_P(, SweepCancelled,
                         ::testing::Values(CancelCase{"ResetOnForm2", 2, false},
                                           CancelCase{"ResetOnForm5", 5, false},
                                           CancelCase{"ResizeOnForm4", 4, true},
                                           CancelCase{"ResizeOnForm3", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaitentai
