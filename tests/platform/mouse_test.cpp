/*
 * Sends synthetic mouse events to a shown window and checks what it records: the button, the shift
 * keys and the position in world units. The fixture sets the scale, shows the window and waits for
 * its exposure before taking the native handle that the events go to. WorldX and WorldY work out
 * the pixel-to-world mapping themselves, so expected positions do not come from the window under
 * test. Presses dragged out of the window or over a control are covered too.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <cmath>

#include "platform/window.h"
#include "support/recording_window.h"

namespace kaitentai {
namespace {

using Mouse = RecordingWindow::Mouse;

// A board of 40 by 25 units over the 902 by 560 pixel area, y upwards: pixel (451, 280) is the origin.
class MouseOnTheDrawingArea : public ::testing::Test {
 protected:
  void SetUp() override {
    window_->DrawingSurface().SetScale(-20, 12.5f, 20, -12.5f);
    window_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    // The native handle exists only once the window has been created on screen, so it is read
    // after showing.
    handle_ = window_->windowHandle();
  }
  void TearDown() override {
    if (window_) window_->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // One pixel is 40 / 902 = 0.0443 units: pixel 451 gives -20 + 20 = 0, and pixel -50 gives about
  // -22.2, since nothing is clamped to the area.
  static float WorldX(double px) { return static_cast<float>(-20 + px * 40 / 902); }
  static float WorldY(double py) { return static_cast<float>(12.5 - py * 25 / 560); }

  QStringList log_;
  // Built from log_, which must therefore stay declared before it.
  QPointer<RecordingWindow> window_ = new RecordingWindow("F", log_);
  QWindow* handle_ = nullptr;
};

// The tolerance is far below the 0.044 units of a pixel, so a position one pixel off fails.
void ExpectAt(const Mouse& mouse, float x, float y) {
  EXPECT_NEAR(mouse.x, x, 1e-4);
  EXPECT_NEAR(mouse.y, y, 1e-4);
}

// Searches the list instead of comparing it whole, so further recorded moves do no harm. Button 0
// stands for a move with none held.
bool HasMove(const std::vector<Mouse>& moves, int button, float x, float y) {
  for (const Mouse& move : moves) {
    if (move.button == button && std::abs(move.x - x) < 1e-4 && std::abs(move.y - y) < 1e-4) return true;
  }
  return false;
}

// The rows expect 1, 2 and 4 for the left, right and middle button; Shift with Ctrl gives a shift
// value of 3, and Alt gives 4.
struct PressCase {
  const char* name;
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  QPoint pixel;
  int expectedButton;
  int expectedShift;
};

class MousePress : public MouseOnTheDrawingArea, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MousePress, ArrivesInWorldUnitsWithItsButtonAndShiftKeys) {
  const PressCase& row = GetParam();
  QTest::mousePress(handle_, row.button, row.modifiers, row.pixel);
  QTest::mouseRelease(handle_, row.button, row.modifiers, row.pixel);
  ASSERT_EQ(window_->downs.size(), 1u);
  ASSERT_EQ(window_->ups.size(), 1u);
  for (const Mouse& mouse : {window_->downs[0], window_->ups[0]}) {
    EXPECT_EQ(mouse.button, row.expectedButton);
    EXPECT_EQ(mouse.shift, row.expectedShift);
    ExpectAt(mouse, WorldX(row.pixel.x()), WorldY(row.pixel.y()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    , MousePress,
    ::testing::Values(
        PressCase{"LeftAtTheOrigin", Qt::LeftButton, Qt::NoModifier, {451, 280}, 1, 0},
        PressCase{"RightAtTheTopLeft", Qt::RightButton, Qt::NoModifier, {1, 1}, 2, 0},
        PressCase{"MiddleLowRight", Qt::MiddleButton, Qt::NoModifier, {800, 500}, 4, 0},
        PressCase{"ShiftAndCtrl", Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, {100, 400}, 1, 3},
        PressCase{"Alt", Qt::LeftButton, Qt::AltModifier, {451, 100}, 1, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseOnTheDrawingArea, TheOriginPixelIsTheWorldOrigin) {
  QTest::mousePress(handle_, Qt::LeftButton, Qt::NoModifier, QPoint(451, 280));
  ASSERT_EQ(window_->downs.size(), 1u);
  // Plain zeros check the mapping against values that WorldX and WorldY did not compute.
  ExpectAt(window_->downs[0], 0, 0);
  QTest::mouseRelease(handle_, Qt::LeftButton, Qt::NoModifier, QPoint(451, 280));
}

TEST_F(MouseOnTheDrawingArea, MovesArriveWithAndWithoutAButtonHeld) {
  QTest::mouseMove(handle_, QPoint(200, 100));
  QTest::mousePress(handle_, Qt::RightButton, Qt::NoModifier, QPoint(200, 100));
  QTest::mouseMove(handle_, QPoint(300, 150));
  QTest::mouseRelease(handle_, Qt::RightButton, Qt::NoModifier, QPoint(300, 150));
  EXPECT_TRUE(HasMove(window_->moves, 0, WorldX(200), WorldY(100)));
  EXPECT_TRUE(HasMove(window_->moves, 2, WorldX(300), WorldY(150)));
}

TEST_F(MouseOnTheDrawingArea, WhileAButtonIsHeldEventsFromOutsideTheWindowStillArrive) {
  QTest::mousePress(handle_, Qt::LeftButton, Qt::NoModifier, QPoint(451, 280));
  QTest::mouseMove(handle_, QPoint(-50, 700));
  QTest::mouseMove(handle_, QPoint(1000, -30));
  QTest::mouseRelease(handle_, Qt::LeftButton, Qt::NoModifier, QPoint(1000, -30));
  // (-50, 700) becomes about (-22.2, -18.75), past the board's edges at -20 and -12.5: positions
  // must be extrapolated, not clamped.
  EXPECT_TRUE(HasMove(window_->moves, 1, WorldX(-50), WorldY(700)));
  EXPECT_TRUE(HasMove(window_->moves, 1, WorldX(1000), WorldY(-30)));
  ASSERT_EQ(window_->ups.size(), 1u);
  ExpectAt(window_->ups[0], WorldX(1000), WorldY(-30));
}

TEST_F(MouseOnTheDrawingArea, APressHeldOverAControlStillBelongsToTheWindow) {
  // The button covers x 16 to 176 and y 88 to 112, so the release at (50, 100) falls on it
  // although the press began elsewhere.
  platform::Button* button = window_->AddButton("Command1", "", QRect(16, 88, 161, 25));
  button->show();
  int clicks = 0;
  button->onClick = [&] { ++clicks; };
  QTest::mousePress(handle_, Qt::LeftButton, Qt::NoModifier, QPoint(451, 280));
  QTest::mouseMove(handle_, QPoint(50, 100));
  QTest::mouseRelease(handle_, Qt::LeftButton, Qt::NoModifier, QPoint(50, 100));
  EXPECT_TRUE(HasMove(window_->moves, 1, WorldX(50), WorldY(100)));
  EXPECT_EQ(window_->ups.size(), 1u);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace kaitentai
