/*
 * Runs a whole shell in the test process, clicks its real controls, and checks which windows are
 * loaded, which one shows and in what order they unload. The fixture hooks the shell's unload
 * callback, starts the shell and lets the tests open exercise screens through the two choices on
 * the opening screen. Hidden and unloaded are kept apart throughout: a screen left by its opening
 * button stays loaded with its state, while closing a window unloads them all and leaves their
 * deletion to posted events. The count of loaded windows is shared by the whole process, so it has
 * to be zero before and after every test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "board/angles.h"
#include "shell/shell.h"

namespace kaitentai {
namespace {

using platform::Window;

constexpr Rgb kGreen{0, 255, 0};

// The shell started as the program starts it, with every Unload handler written down in the order they run.
class Navigation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shell is already built at this point, so a zero count also shows that building it loads
    // no window. On failure the test body is skipped.
    ASSERT_EQ(Window::LoadedWindowCount(), 0);
    // Set before Start so that no unload can go unrecorded. The handler captures the fixture,
    // which outlives the shell because TearDown resets the shell first.
    shell_->onUnload = [this](const QString& formName) { unloads_.push_back(formName.toStdString()); };
    shell_->Start();
  }
  void TearDown() override {
    shell_.reset();
    // No event loop runs between tests, so the deletions still posted after the shell is gone are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window::LoadedWindowCount(), 0);
  }

  Form1& Opening() { return *shell_->OpeningScreen(); }

  // Sets the two choices with the pupil's clicks and presses the start button.
  ExerciseScreen* Open(bool triangle, bool shapeChange) {
    // A click switches the whole pair, so a box is clicked only when its value differs from the
    // wanted one. On a fresh start Open(false, true) clicks Check1 once and leaves Check3 alone.
    if ((Opening().Check1()->Value() == 1) != triangle) Opening().Check1()->click();
    if ((Opening().Check3()->Value() == 1) != shapeChange) Opening().Check3()->click();
    Opening().Command1()->click();
    // Looks the screen up by the number the choices stand for, whether the click made it or only
    // showed it again.
    return shell_->Screen(ChosenExerciseScreen(triangle, shapeChange));
  }

  // Reads both boxes of each pair, since a partner that kept its old value or colour would go
  // unnoticed if only one were read.
  void ExpectChoicesAsLeft(bool triangle, bool shapeChange) {
    Form1& form = Opening();
    EXPECT_EQ(form.Check1()->Value(), triangle ? 1 : 0);
    EXPECT_EQ(form.Check2()->Value(), triangle ? 0 : 1);
    EXPECT_EQ(form.Check3()->Value(), shapeChange ? 1 : 0);
    EXPECT_EQ(form.Check4()->Value(), shapeChange ? 0 : 1);
    EXPECT_EQ(form.Check1()->BackColor(), triangle ? kGreen : kWhite);
    EXPECT_EQ(form.Check2()->BackColor(), triangle ? kWhite : kGreen);
    EXPECT_EQ(form.Check3()->BackColor(), shapeChange ? kGreen : kWhite);
    EXPECT_EQ(form.Check4()->BackColor(), shapeChange ? kWhite : kGreen);
  }

  // Every window made so far, Form1 first; gone ones included as null.
  std::vector<QPointer<Window>> AllWindows() const {
    // A QPointer turns null when its window is deleted, so a list taken before a closing can still
    // be read after it. Screens never opened are null from the start.
    std::vector<QPointer<Window>> windows{shell_->OpeningScreen()};
    for (int n = 2; n <= 5; ++n) windows.emplace_back(shell_->Screen(n));
    return windows;
  }

  std::unique_ptr<Shell> shell_ = std::make_unique<Shell>();
  std::vector<std::string> unloads_;
};

TEST_F(Navigation, TheProgramStartsOnTheOpeningScreenAlone) {
  EXPECT_TRUE(Opening().isVisible());
  EXPECT_EQ(Window::LoadedWindowCount(), 1);
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(shell_->Screen(n), nullptr) << "Form" << n;
  ExpectChoicesAsLeft(true, true);
}

// One combination of the two choices with the screen it has to open.
struct ScreenRow {
  const char* name;
  bool triangle;
  bool shapeChange;
  int formNumber;
  FigureKind figure;
  ScreenKind kind;
};

// Makes GoogleTest show the row's name in its messages instead of the raw bytes of the struct.
void PrintTo(const ScreenRow& row, std::ostream* out) { *out << row.name; }

class EachScreen : public Navigation, public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(EachScreen, OpensAloneAndItsOpeningButtonComesBackToTheChoicesAsLeft) {
  const ScreenRow& row = GetParam();
  ExerciseScreen* screen = Open(row.triangle, row.shapeChange);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->objectName(), QStringLiteral("Form%1").arg(row.formNumber));
  EXPECT_EQ(screen->Setup().formName, screen->objectName());
  EXPECT_EQ(screen->Setup().figureKind, row.figure);
  EXPECT_EQ(screen->Setup().screenKind, row.kind);
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(screen->Command1()->Caption(), QStringLiteral("回転させる(自動)")) << "its Load ran";
  EXPECT_EQ(screen->Drag(), DragState::Ready);
  EXPECT_FALSE(Opening().isVisible());
  EXPECT_TRUE(Opening().IsLoaded());
  for (int n = 2; n <= 5; ++n) {
    if (n != row.formNumber) {
      EXPECT_EQ(shell_->Screen(n), nullptr) << "Form" << n;
    }
  }
  // The hidden opening screen and the exercise screen now showing.
  EXPECT_EQ(Window::LoadedWindowCount(), 2);

  screen->Command3()->click();
  EXPECT_FALSE(screen->isVisible());
  EXPECT_TRUE(screen->IsLoaded());
  EXPECT_TRUE(Opening().isVisible());
  ExpectChoicesAsLeft(row.triangle, row.shapeChange);
  // Going back only hides the screen, so no Unload handler may have run by now.
  EXPECT_TRUE(unloads_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , EachScreen,
    ::testing::Values(ScreenRow{"Form2", true, true, 2, FigureKind::Triangle, ScreenKind::ShapeChange},
                      ScreenRow{"Form3", true, false, 3, FigureKind::Triangle, ScreenKind::FigureRotation},
                      ScreenRow{"Form4", false, true, 4, FigureKind::Quadrilateral, ScreenKind::ShapeChange},
                      ScreenRow{"Form5", false, false, 5, FigureKind::Quadrilateral,
                                ScreenKind::FigureRotation}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Navigation, TheSameChoicesShowTheScreenAgainWithItsStateAndOthersOpenAnother) {
  QPointer<ExerciseScreen> form3 = Open(true, false);
  ASSERT_TRUE(form3);
  // One manual step locks the pointer and moves the angle away from -Pi, and the tick adds a third
  // piece of state. The asserts below make sure there is something to keep or lose before the
  // screen is hidden.
  form3->Command5()->click();
  form3->Check1()->click();
  ASSERT_EQ(form3->Drag(), DragState::Locked);
  ASSERT_NE(form3->ManualAngle(), -Pi);
  form3->Command3()->click();

  // The same pointer means that the hidden screen was shown again, not made anew.
  EXPECT_EQ(Open(true, false), form3.data());
  EXPECT_TRUE(form3->isVisible());
  EXPECT_EQ(form3->Drag(), DragState::Locked) << "a Load would have freed the board";
  EXPECT_EQ(form3->ManualAngle(), -Pi) << "its Activate ran";
  EXPECT_EQ(form3->Check1()->Value(), 1);
  EXPECT_FALSE(Opening().isVisible());

  form3->Command3()->click();
  ExerciseScreen* form5 = Open(false, false);
  ASSERT_NE(form5, nullptr);
  EXPECT_NE(form5, form3.data());
  EXPECT_TRUE(form5->isVisible());
  EXPECT_FALSE(form3->isVisible());
  EXPECT_TRUE(form3->IsLoaded());
  EXPECT_EQ(form3->Drag(), DragState::Locked);
  // Form1 and Form3, both hidden, and Form5 showing.
  EXPECT_EQ(Window::LoadedWindowCount(), 3);
}

// One way to close an exercise screen. The lambdas in the table capture nothing, so they convert
// to this plain function pointer.
struct ClosingRow {
  const char* name;
  void (*close)(ExerciseScreen&);
};

void PrintTo(const ClosingRow& row, std::ostream* out) { *out << row.name; }

class ClosingFromForm3 : public Navigation, public ::testing::WithParamInterface<ClosingRow> {};

TEST_P(ClosingFromForm3, UnloadsForm3ThenForm1ThenForm2AndEndsTheProgram) {
  // Form2 is opened first and left hidden, so the closing has to reach a hidden exercise screen as
  // well as the opening screen.
  Open(true, true)->Command3()->click();
  ExerciseScreen* form3 = Open(true, false);
  ASSERT_NE(form3, nullptr);
  const std::vector<QPointer<Window>> windows = AllWindows();
  ASSERT_EQ(Window::LoadedWindowCount(), 3);

  GetParam().close(*form3);
  // The window being closed comes first, then the others by form number.
  EXPECT_EQ(unloads_, (std::vector<std::string>{"Form3", "Form1", "Form2"}));
  EXPECT_EQ(Window::LoadedWindowCount(), 0);
  for (const QPointer<Window>& window : windows) {
    // Deletion is only posted by now, so a window may still exist here, but it must be neither
    // visible nor loaded.
    if (window) {
      EXPECT_FALSE(window->isVisible() || window->IsLoaded()) << window->objectName().toStdString();
    }
  }
  EXPECT_EQ(shell_->Screen(4), nullptr);
  EXPECT_EQ(shell_->Screen(5), nullptr);

  shell_->ShowExerciseScreen(5);
  EXPECT_EQ(shell_->Screen(5), nullptr) << "nothing is made once the closing has begun";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const QPointer<Window>& window : windows) EXPECT_TRUE(window.isNull()) << "an unloaded window goes";
}

INSTANTIATE_TEST_SUITE_P(, ClosingFromForm3,
                         ::testing::Values(ClosingRow{"ExitButton",
                                                      [](ExerciseScreen& s) { s.Command4()->click(); }},
                                           ClosingRow{"WindowClosed", [](ExerciseScreen& s) { s.close(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OpeningClosingRow {
  const char* name;
  // Each pair goes to Open in this order, and the screen is then left through its opening button.
  std::vector<std::pair<bool, bool>> opened;  // triangle, shape change of each screen left hidden
  std::vector<std::string> unloads;
};

void PrintTo(const OpeningClosingRow& row, std::ostream* out) { *out << row.name; }

class ClosingTheOpeningScreen : public Navigation, public ::testing::WithParamInterface<OpeningClosingRow> {};

TEST_P(ClosingTheOpeningScreen, UnloadsEveryLoadedWindowOnceAndOpensNoOther) {
  const OpeningClosingRow& row = GetParam();
  for (const auto& [triangle, shapeChange] : row.opened) Open(triangle, shapeChange)->Command3()->click();
  ASSERT_TRUE(Opening().isVisible());

  Opening().close();
  EXPECT_EQ(unloads_, row.unloads);
  EXPECT_EQ(Window::LoadedWindowCount(), 0);
  for (int n = 2; n <= 5; ++n) {
    const bool opened =
        std::find(row.unloads.begin(), row.unloads.end(), "Form" + std::to_string(n)) != row.unloads.end();
    // No posted deletion has been delivered yet, so an unloaded screen can still be found by its
    // number, while one that was never opened gives null.
    EXPECT_EQ(shell_->Screen(n) != nullptr, opened) << "Form" << n;
  }
}

// The second row opens Form4, Form2 and Form5 in that order but expects them to unload as 2, 4, 5,
// so the unloading follows the form numbers and not the order of opening.
INSTANTIATE_TEST_SUITE_P(, ClosingTheOpeningScreen,
                         ::testing::Values(OpeningClosingRow{"Alone", {}, {"Form1"}},
                                           OpeningClosingRow{"WithHiddenScreens",
                                                             {{false, true}, {true, true}, {false, false}},
                                                             {"Form1", "Form2", "Form4", "Form5"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaitentai
