#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "shell/shell.h"

namespace kaitentai {
namespace {

using platform::Window;

// The pupil presses the rotation toggle of an exercise screen and, a few steps into the paced sweep, acts on
// the windows from inside one of its pauses.
class DuringTheSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Window::LoadedWindowCount(), 0);
    shell_->Start();
  }
  void TearDown() override {
    shell_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window::LoadedWindowCount(), 0);
  }

  ExerciseScreen* Open(int formNumber) {
    Form1& form = *shell_->OpeningScreen();
    const bool triangle = formNumber <= 3;
    const bool shapeChange = formNumber % 2 == 0;
    if ((form.Check1()->Value() == 1) != triangle) form.Check1()->click();
    if ((form.Check3()->Value() == 1) != shapeChange) form.Check3()->click();
    form.Command1()->click();
    return shell_->Screen(formNumber);
  }

  // What the screen shows and keeps at the moment the pupil acts.
  struct Snapshot {
    QImage window;
    QImage persistent;
    QString toggleCaption;
    bool sweeping = false;
  };

  // Presses the rotation toggle; `act` runs in a pause of the sweep, some steps in, after the snapshot.
  Snapshot SweepAndAct(ExerciseScreen& screen, const std::function<void()>& act) {
    Snapshot snapshot;
    QTimer::singleShot(200, &screen, [&] {
      snapshot = {screen.DrawingSurface().WindowImage(), screen.DrawingSurface().PersistentImage(),
                  screen.Command1()->Caption(), screen.Sweeping()};
      act();
    });
    screen.Command1()->click();
    return snapshot;
  }

  std::unique_ptr<Shell> shell_ = std::make_unique<Shell>();
};

struct EndingRow {
  const char* name;
  int formNumber;
  // How the pupil ends the program, on the sweeping screen or through the opening screen.
  void (*end)(Shell&, ExerciseScreen&);
};

void PrintTo(const EndingRow& row, std::ostream* out) { *out << row.name; }

class EndingTheProgram : public DuringTheSweep, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(EndingTheProgram, EndsTheSweepAndDrawsNothingMore) {
  const EndingRow& row = GetParam();
  QPointer<ExerciseScreen> screen = Open(row.formNumber);
  ASSERT_TRUE(screen);
  QPointer<Form1> opening = shell_->OpeningScreen();

  const Snapshot atEnd = SweepAndAct(*screen, [&] { row.end(*shell_, *screen); });
  ASSERT_TRUE(atEnd.sweeping) << "the pupil acted after the sweep";
  EXPECT_EQ(Window::LoadedWindowCount(), 0);
  ASSERT_TRUE(screen) << "the screen lives on until its handler has returned";
  EXPECT_FALSE(screen->IsLoaded());
  EXPECT_FALSE(screen->isVisible());
  if (opening) {
    EXPECT_FALSE(opening->isVisible() || opening->IsLoaded());
  }
  // The sweep leaves the transient layer selected, which may show the persistent layer again without the
  // last moving figure; anything else on either layer is drawing after the end.
  const QImage& shown = screen->DrawingSurface().WindowImage();
  EXPECT_TRUE(shown == atEnd.window || shown == atEnd.persistent) << "a step was drawn after the end";
  EXPECT_TRUE(screen->DrawingSurface().PersistentImage() == atEnd.persistent)
      << "a step was drawn after the end";
  EXPECT_EQ(screen->Command1()->Caption(), atEnd.toggleCaption);
  for (int n = 2; n <= 5; ++n) {
    if (n != row.formNumber) {
      EXPECT_EQ(shell_->Screen(n), nullptr) << "Form" << n;
    }
  }

  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(screen.isNull());
  EXPECT_TRUE(opening.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    , EndingTheProgram,
    ::testing::Values(
        EndingRow{"Form2ExitButton", 2, [](Shell&, ExerciseScreen& s) { s.Command4()->click(); }},
        EndingRow{"Form3ExitButton", 3, [](Shell&, ExerciseScreen& s) { s.Command4()->click(); }},
        EndingRow{"Form5ScreenClosed", 5, [](Shell&, ExerciseScreen& s) { s.close(); }},
        EndingRow{"Form4OpeningScreenClosed", 4,
                  [](Shell& shell, ExerciseScreen& s) {
                    s.Command3()->click();
                    shell.OpeningScreen()->close();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

class OpeningButton : public DuringTheSweep, public ::testing::WithParamInterface<int> {};

TEST_P(OpeningButton, HidesTheScreenWhileTheSweepFinishesOnItWithTheSolidShown) {
  ExerciseScreen* screen = Open(GetParam());
  ASSERT_NE(screen, nullptr);
  Form1& opening = *shell_->OpeningScreen();

  const Snapshot atPress = SweepAndAct(*screen, [&] { screen->Command3()->click(); });
  ASSERT_TRUE(atPress.sweeping);
  EXPECT_TRUE(opening.isVisible());
  EXPECT_FALSE(screen->isVisible());
  EXPECT_TRUE(screen->IsLoaded());
  EXPECT_FALSE(screen->Sweeping());
  EXPECT_EQ(screen->Rotated(), 1);
  EXPECT_EQ(screen->Command1()->Caption(), QStringLiteral("回転前に戻す"));
  EXPECT_EQ(screen->Drag(), DragState::Ready);
  EXPECT_FALSE(screen->DrawingSurface().WindowImage() == atPress.window) << "the sweep went on drawing";
  EXPECT_EQ(Window::LoadedWindowCount(), 2);

  opening.Command1()->click();
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(screen->Rotated(), 1) << "the solid stays after the re-show";
}

INSTANTIATE_TEST_SUITE_P(, OpeningButton, ::testing::Values(2, 3),
                         [](const auto& info) { return "Form" + std::to_string(info.param); });

}  // namespace
}  // namespace kaitentai
