/*
 * Exercises check boxes, buttons, labels and pictures through simulated Qt input and direct calls,
 * and the conversion from twips to pixels. Controls are placed on a recording window that logs the
 * pointer events reaching its drawing area, so a test can tell whether a control or the window
 * received a press. Buttons and check boxes report through onClick, which for a check box also
 * runs when code changes its value. Unloading a shown window ends in a deferred delete, so the
 * tests deliver that event themselves to see when the window really goes.
 */
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "platform/fonts.h"
#include "platform/twips.h"
#include "support/recording_window.h"

namespace kaitentai {
namespace {

using platform::Button;
using platform::ButtonStyle;
using platform::CheckBox;

constexpr Rgb kGreen{0, 255, 0};

QColor ToQColor(Rgb color) { return QColor(color.red, color.green, color.blue); }

class Controls : public ::testing::Test {
 protected:
  // A window never shown was never loaded, so Unload leaves it alone: it is deleted here.
  void TearDown() override {
    if (window_) window_->Unload();
    // No event loop is running between tests to deliver a posted deletion, so it is delivered
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Null if the flush above has already destroyed the window, and deleting null does nothing.
    delete window_.data();
  }
  // Declared before window_ because members are initialised in declaration order and the window's
  // constructor is handed this list.
  QStringList log_;
  // A QPointer becomes null when the window is destroyed, so TearDown also works after a test in
  // which the window has already gone.
  QPointer<RecordingWindow> window_ = new RecordingWindow("F", log_);
};

// One row sets a box that starts at from to the value to, and expects clicks runs of onClick: 1
// when the values differ, 0 when they are equal.
struct SetValueCase {
  const char* name;
  int from;
  int to;
  int clicks;
};

class CheckBoxSetValue : public Controls, public ::testing::WithParamInterface<SetValueCase> {};

TEST_P(CheckBoxSetValue, RaisesClickExactlyOnceOnAChangeAndNeverWithout) {
  const SetValueCase& row = GetParam();
  CheckBox* box = window_->AddCheckBox("Check1", "方眼 ON/OFF", QRect(10, 10, 137, 28), row.from);
  std::vector<int> seen;
  // Attached after the box has its starting value, so seen holds just the effect of SetValue.
  // Reading Value inside the callback shows that the new value is stored before Click runs.
  box->onClick = [&] { seen.push_back(box->Value()); };
  box->SetValue(row.to);
  EXPECT_EQ(static_cast<int>(seen.size()), row.clicks);
  if (row.clicks > 0) {
    EXPECT_EQ(seen.front(), row.to) << "the box shows its new value when Click runs";
  }
  EXPECT_EQ(box->Value(), row.to);
  // Indexed by the box's value: 0 is unticked, 1 ticked and 2 greyed.
  const Qt::CheckState shown[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  EXPECT_EQ(box->checkState(), shown[row.to]);
}

INSTANTIATE_TEST_SUITE_P(
    , CheckBoxSetValue,
    ::testing::Values(SetValueCase{"TickUnticked", 0, 1, 1}, SetValueCase{"UntickTicked", 1, 0, 1},
                      SetValueCase{"TickedAgain", 1, 1, 0}, SetValueCase{"UntickedAgain", 0, 0, 0},
                      SetValueCase{"GreyUnticked", 0, 2, 1}, SetValueCase{"TickGreyed", 2, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, TheDesignValueOfACheckBoxRaisesNoClick) {
  int clicks = 0;
  CheckBox* box = new CheckBox(window_);
  box->onClick = [&] { ++clicks; };
  CheckBox* added = window_->AddCheckBox("Check1", "三角形", QRect(10, 10, 129, 41), 1);
  EXPECT_EQ(added->Value(), 1);
  box->SetValue(7);
  EXPECT_EQ(box->Value(), 0) << "values beyond 0, 1 and 2 are ignored";
  EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, APupilsClickTogglesTheBoxAndThenClicks) {
  CheckBox* box = window_->AddCheckBox("Check1", "方眼 ON/OFF", QRect(10, 10, 137, 28));
  std::vector<int> seen;
  box->onClick = [&] { seen.push_back(box->Value()); };
  window_->Show();
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(seen, std::vector<int>({1, 0}));
  box->SetValue(2);
  // SetValue(2) has raised a Click of its own, which must not be counted with the mouse clicks
  // that follow.
  seen.clear();
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(seen, std::vector<int>({0, 1})) << "a greyed box is cleared by a click";
}

// Two boxes that act as one choice: each box's Click sets its partner, whose nested Click runs at once.
TEST_F(Controls, NestedValuesFromInsideAClickSettleAsAChoicePair) {
  CheckBox* triangle = window_->AddCheckBox("Check1", "三角形", QRect(10, 10, 129, 41), 1, kGreen);
  CheckBox* quadrilateral = window_->AddCheckBox("Check2", "四角形", QRect(200, 10, 129, 41), 0, kWhite);
  QStringList clicks;
  // A click on the ticked triangle has already made its value 0 when this runs, so the triangle
  // turns white and the quadrilateral is set to 1. That nested Click turns the quadrilateral green
  // and sets the triangle to 0, the value it already has. No further Click follows, which is what
  // ends the recursion.
  auto switchChoice = [&](CheckBox* box, CheckBox* partner) {
    clicks << box->objectName();
    if (box->Value() == 1) {
      box->SetBackColor(kGreen);
      partner->SetValue(0);
      partner->SetBackColor(kWhite);
    } else {
      box->SetBackColor(kWhite);
      partner->SetValue(1);
      partner->SetBackColor(kGreen);
    }
  };
  triangle->onClick = [&] { switchChoice(triangle, quadrilateral); };
  quadrilateral->onClick = [&] { switchChoice(quadrilateral, triangle); };
  window_->Show();

  QTest::mouseClick(triangle, Qt::LeftButton);
  EXPECT_EQ(clicks, QStringList({"Check1", "Check2"}));
  EXPECT_EQ(triangle->Value(), 0);
  EXPECT_EQ(quadrilateral->Value(), 1);
  EXPECT_EQ(triangle->BackColor(), kWhite);
  EXPECT_EQ(quadrilateral->BackColor(), kGreen);

  clicks.clear();
  QTest::mouseClick(triangle, Qt::LeftButton);
  EXPECT_EQ(clicks, QStringList({"Check1", "Check2"}));
  EXPECT_EQ(triangle->Value(), 1);
  EXPECT_EQ(quadrilateral->Value(), 0);
  EXPECT_EQ(triangle->BackColor(), kGreen);
  EXPECT_EQ(quadrilateral->BackColor(), kWhite);
}

// The exit button pressed during a sweep unloads the window from inside a Click: the window must outlive it.
struct GuardCase {
  const char* name;
  std::function<void(Button*, CheckBox*)> click;
};

// Repeats one unload from inside onClick for each way of raising it: mouse, keyboard and a value
// set in code.
class ClickInsideTheWindowsGuard : public Controls, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(ClickInsideTheWindowsGuard, KeepsTheWindowAliveWhenTheClickUnloadsIt) {
  Button* button = window_->AddButton("Command4", "終了", QRect(10, 10, 89, 17));
  CheckBox* box = window_->AddCheckBox("Check1", "方眼 ON/OFF", QRect(10, 40, 137, 28));
  QPointer<RecordingWindow> held(window_);
  int clicks = 0;
  bool aliveAfterFlush = false;
  const auto unloadAndFlush = [&] {
    ++clicks;
    window_->Unload();
    // Delivering deferred deletes inside the callback would normally destroy the window on the
    // spot, while its control is still handling the click. Finding it alive shows that the
    // deletion is held back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    aliveAfterFlush = !held.isNull();
  };
  button->onClick = unloadAndFlush;
  box->onClick = unloadAndFlush;
  // Showing the window also loads it; without this Unload would leave it alone and the final check
  // would fail.
  window_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
  GetParam().click(button, box);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(aliveAfterFlush);
  ASSERT_TRUE(held);
  // With the click finished the hold is over, so this flush does delete the window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(held);
}

INSTANTIATE_TEST_SUITE_P(
    , ClickInsideTheWindowsGuard,
    ::testing::Values(
        GuardCase{"ButtonByMouse",
                  [](Button* button, CheckBox*) { QTest::mouseClick(button, Qt::LeftButton); }},
        GuardCase{"ButtonByKey", [](Button* button, CheckBox*) { QTest::keyClick(button, Qt::Key_Space); }},
        GuardCase{"CheckBoxByMouse", [](Button*, CheckBox* box) { QTest::mouseClick(box, Qt::LeftButton); }},
        GuardCase{"CheckBoxFromCode", [](Button*, CheckBox* box) { box->SetValue(1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, AHiddenButtonTakesNoClickAndTheDrawingAreaGetsThePress) {
  Button* button = window_->AddButton("Command5", "回転させる(手動)", QRect(100, 100, 121, 25));
  int clicks = 0;
  button->onClick = [&] { ++clicks; };
  button->setVisible(false);
  window_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
  const QPoint over = button->geometry().center();
  // Sent to the native window rather than to the button, so that Qt chooses the widget under the
  // point. A click sent straight to the button would skip the choice being tested.
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, over);
  QTest::keyClick(window_, Qt::Key_Space);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(window_->downs.size(), 1u);
  button->setVisible(true);
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, over);
  EXPECT_EQ(clicks, 1);
  // Still 1 from the first press: now that the button is visible it takes the second one itself.
  EXPECT_EQ(window_->downs.size(), 1u);
}

TEST_F(Controls, AButtonClicksOnMouseAndKeyboard) {
  Button* button =
      window_->AddButton("Command1", "スタート", QRect(10, 10, 161, 161), ButtonStyle::Graphical);
  int clicks = 0;
  button->onClick = [&] { ++clicks; };
  window_->Show();
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::mouseClick(button, Qt::RightButton);
  QTest::keyClick(button, Qt::Key_Space);
  // The left click and the space key count; the right click does not.
  EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, RunTimeCaptionsAndVisibilityHoldWhileTheWindowIsHidden) {
  Button* button = window_->AddButton("Command5", "回転させる(手動)", QRect(10, 10, 121, 25));
  platform::Label* label = window_->AddLabel("Label2", "△ABCの形を変えてみよう。", QRect(10, 50, 228, 23));
  EXPECT_TRUE(button->Visible());
  button->setVisible(false);
  button->SetCaption("回転前に戻す");
  label->SetCaption("△ABCを回してみよう");
  window_->Show();
  EXPECT_FALSE(button->isVisible());
  window_->Hide();
  button->setVisible(true);
  // Visible gives the button's own setting, while isVisible also needs the window to be on screen,
  // so the two differ while the window is hidden.
  EXPECT_TRUE(button->Visible());
  EXPECT_FALSE(button->isVisible());
  window_->Show();
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(button->Caption(), "回転前に戻す");
  EXPECT_EQ(label->Caption(), "△ABCを回してみよう");
}

TEST_F(Controls, AGraphicalButtonShowsItsBackColourAndAStandardOneDoesNot) {
  const Rgb back{255, 255, 192};
  Button* graphical =
      window_->AddButton("Command1", "", QRect(10, 10, 161, 161), ButtonStyle::Graphical, back);
  Button* standard = window_->AddButton("Command3", "", QRect(200, 10, 89, 17), ButtonStyle::Standard, back);
  window_->Show();
  // Both samples lie at the centre of their button, 80, 80 in 161 by 161 and 44, 8 in 89 by 17,
  // and the empty captions keep text out of the way.
  EXPECT_EQ(graphical->grab().toImage().pixelColor(80, 80), ToQColor(back));
  EXPECT_NE(standard->grab().toImage().pixelColor(44, 8), ToQColor(back));
  EXPECT_EQ(standard->BackColor(), back);
}

TEST_F(Controls, ACheckBoxsBackColourFillsTheWholeBox) {
  CheckBox* box =
      window_->AddCheckBox("Check3", "もとの図形の形を変えられる。", QRect(10, 10, 401, 41), 1, kGreen);
  window_->Show();
  const QImage shown = box->grab().toImage();
  // The box is 401 by 41 pixels, so its last column is 400 and its last row 40.
  for (QPoint corner : {QPoint(0, 0), QPoint(400, 0), QPoint(0, 40), QPoint(400, 40)}) {
    EXPECT_EQ(shown.pixelColor(corner), ToQColor(kGreen)) << corner.x() << ", " << corner.y();
  }
  box->SetBackColor(kWhite);
  EXPECT_EQ(box->grab().toImage().pixelColor(400, 40), QColor(Qt::white));
}

TEST_F(Controls, ALabelShowsItsBackAndTextColours) {
  platform::Label* label = window_->AddLabel("Label3", "回転体ができた後に…？", QRect(10, 10, 316, 31),
                                             kWhite, std::nullopt, kRed);
  // Blue behind the label tells its own white back from the window's colour showing through.
  window_->DrawingSurface().SetBackColor(kBlue);
  window_->Show();
  const QImage shown = label->grab().toImage();
  EXPECT_EQ(shown.pixelColor(315, 30), QColor(Qt::white));
  bool red = false;
  // Looks for one pure red pixel, since smoothing can blend glyph edges with the white back and
  // the place of full strokes depends on the font.
  for (int y = 0; y < shown.height() && !red; ++y) {
    for (int x = 0; x < shown.width() && !red; ++x) red = shown.pixelColor(x, y) == QColor(Qt::red);
  }
  EXPECT_TRUE(red);
}

TEST_F(Controls, AnAutoSizedLabelTakesTheSizeOfItsCaptionFromItsCorner) {
  // The final true asks for auto-sizing. The second label leaves it out and keeps its 228 by 23
  // although its new caption is longer.
  platform::Label* label =
      window_->AddLabel("Label1", "ロタミル", QRect(16, 16, 328, 27), kWhite,
                        platform::DesignFont(platform::kMincho, 20.25), std::nullopt, true);
  // Kept as a copy, because geometry returns a reference to the label's current rectangle, which
  // changes with the caption.
  const QRect shortCaption = label->geometry();
  label->SetCaption("ロタミル（回転体）");
  EXPECT_EQ(label->pos(), QPoint(16, 16));
  EXPECT_GT(label->width(), shortCaption.width());
  EXPECT_EQ(label->size(), label->sizeHint());
  platform::Label* fixed = window_->AddLabel("Label2", "短い", QRect(16, 60, 228, 23));
  fixed->SetCaption("とても長い説明のことばをここに書いておく");
  EXPECT_EQ(fixed->size(), QSize(228, 23));
}

TEST_F(Controls, APictureShowsItsImageAtItsOwnSize) {
  QImage image(300, 250, QImage::Format_RGB32);
  image.fill(Qt::white);
  // A single black pixel with a white neighbour at 150, 100 would reveal an image that is shifted
  // or stretched.
  image.setPixelColor(149, 100, Qt::black);
  platform::Picture* picture = window_->AddPicture("Image1", QPoint(112, 56), image);
  window_->Show();
  EXPECT_EQ(picture->geometry(), QRect(112, 56, 300, 250));
  const QImage shown = picture->grab().toImage();
  EXPECT_EQ(shown.pixelColor(149, 100), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(150, 100), QColor(Qt::white));
}

TEST_F(Controls, PointerEventsOverAControlStayWithTheControl) {
  window_->AddLabel("Label1", "ロタミル（回転体）", QRect(16, 16, 328, 27), kWhite);
  window_->AddPicture("Image1", QPoint(400, 16), QImage(50, 50, QImage::Format_RGB32));
  platform::Button* button = window_->AddButton("Command3", "オープニング", QRect(712, 8, 89, 17));
  window_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
  QWindow* handle = window_->windowHandle();
  // The points lie over the label, the picture and the button in turn.
  for (QPoint over : {QPoint(30, 25), QPoint(420, 40), button->geometry().center()}) {
    QTest::mouseMove(handle, over);
    QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, over);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, over);
  }
  EXPECT_TRUE(window_->downs.empty());
  EXPECT_TRUE(window_->ups.empty());
  EXPECT_TRUE(window_->moves.empty());
  // A press on the bare area is recorded, which shows that the empty lists above are not due to
  // events failing to arrive.
  QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(451, 400));
  EXPECT_EQ(window_->downs.size(), 1u);
}

TEST(Twips, FifteenToAPixelRoundedToTheNearest) {
  EXPECT_EQ(platform::TwipsRect(240, 840, 3420, 345), QRect(16, 56, 228, 23));
  EXPECT_EQ(platform::TwipsSize(13530, 8400), QSize(902, 560));
  // 7 / 15 is about 0.47 and gives 0, 8 / 15 about 0.53 gives 1, 22 / 15 about 1.47 gives 1, and
  // 23 / 15 about 1.53 gives 2.
  EXPECT_EQ(platform::TwipsRect(7, 8, 22, 23), QRect(0, 1, 1, 2));
}

}  // namespace
}  // namespace kaitentai
