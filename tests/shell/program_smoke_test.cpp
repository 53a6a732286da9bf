#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "screens/exercise_screen.h"
#include "shell/opening_screen.h"
#include "shell/program.h"
#include "support/program_windows.h"

namespace kaitentai {
namespace {

using platform::Window;

std::vector<Window*> LiveWindows() {
  std::vector<Window*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget)) windows.push_back(window);
  }
  return windows;
}

// The whole program in this process, driven by the pupil's clicks from timers of its own event loop. A loop
// that never ends is stopped with a result of its own, so the test fails rather than hangs.
class Program : public ::testing::Test {
 protected:
  static constexpr int kStuck = 99;

  void SetUp() override {
    ASSERT_EQ(Window::LoadedWindowCount(), 0);
    ASSERT_TRUE(LiveWindows().empty());
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] { QCoreApplication::exit(kStuck); });
    watchdog_.start(60'000);
  }
  void TearDown() override {
    EXPECT_EQ(Window::LoadedWindowCount(), 0);
    EXPECT_TRUE(LiveWindows().empty()) << "the program left windows behind";
  }

  QTimer watchdog_;
};

TEST_F(Program, StartsOnTheOpeningScreenOpensTheChosenScreenAndEndsAtItsExitButton) {
  bool openingShownAtStart = false;
  bool form2Shown = false;
  QTimer::singleShot(50, [&] {
    Form1* opening = FindWindow<Form1>(QStringLiteral("Form1"));
    ASSERT_NE(opening, nullptr);
    openingShownAtStart = opening->isVisible() && Window::LoadedWindowCount() == 1;
    opening->Command1()->click();
    QTimer::singleShot(50, [&, opening] {
      ExerciseScreen* form2 = FindWindow<ExerciseScreen>(QStringLiteral("Form2"));
      ASSERT_NE(form2, nullptr);
      form2Shown = form2->isVisible() && !opening->isVisible();
      form2->Command4()->click();
    });
  });
  EXPECT_EQ(ExecProgram(), 0);
  EXPECT_TRUE(openingShownAtStart);
  EXPECT_TRUE(form2Shown);
}

TEST_F(Program, EndsAtTheExitButtonPressedDuringAPacedSweep) {
  bool exitedWhileSweeping = false;
  QTimer::singleShot(50, [&] {
    Form1* opening = FindWindow<Form1>(QStringLiteral("Form1"));
    ASSERT_NE(opening, nullptr);
    opening->Check4()->click();
    opening->Command1()->click();
    ExerciseScreen* form3 = FindWindow<ExerciseScreen>(QStringLiteral("Form3"));
    ASSERT_NE(form3, nullptr);
    QTimer::singleShot(200, [&, form3] {
      exitedWhileSweeping = form3->Sweeping();
      form3->Command4()->click();
    });
    // The sweep runs inside this click and the exit button inside one of its pauses.
    form3->Command1()->click();
  });
  EXPECT_EQ(ExecProgram(), 0);
  EXPECT_TRUE(exitedWhileSweeping);
}

TEST_F(Program, EndsWhenTheOpeningScreenIsClosed) {
  QTimer::singleShot(50, [] {
    Form1* opening = FindWindow<Form1>(QStringLiteral("Form1"));
    ASSERT_NE(opening, nullptr);
    opening->close();
  });
  EXPECT_EQ(ExecProgram(), 0);
}

}  // namespace
}  // namespace kaitentai
