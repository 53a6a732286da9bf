/*
 * Tests the opening screen by itself: its first choices, layout, drawing area, focus order, pairs
 * of boxes, start button and closing. The fixture shows a real Form1 and puts a recorder in place
 * of the callback that asks for an exercise screen, so no other window is made. Most tests click
 * or set a box and then compare all four boxes through one shared check of value, colour and tick.
 * The form is freed by unloading it and then delivering its posted deletion, which TearDown
 * verifies.
 */
#include "shell/opening_screen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "shell/opening_pictures.h"

namespace kaitentai {
namespace {

using platform::CheckBox;

constexpr Rgb kGreen{0, 255, 0};

// Names the box with its value and colour in failure messages. Any colour other than the two
// expected ones reads as "other".
std::string Describe(const CheckBox* box) {
  return box->objectName().toStdString() + " value " + std::to_string(box->Value()) + " back " +
         (box->BackColor() == kGreen   ? "green"
          : box->BackColor() == kWhite ? "white"
                                       : "other");
}

// The opening screen alone, shown as the program shows it at start; the exercise screens it asks for are
// only written down.
class OpeningScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    form_->showExerciseScreen = [this](int formNumber) {
      asked_.push_back(formNumber);
      // Recorded at the moment of the request, since afterwards the form is hidden and the order
      // of asking and hiding could no longer be told.
      shownWhileAsked_ = form_->isVisible();
    };
    form_->Show();
  }
  void TearDown() override {
    // Unloading posts the form's deletion, so once the posted events are delivered the QPointer
    // has to be null.
    if (form_) form_->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form_.isNull());
  }

  // Each box of both pairs, ticked or not, and green exactly when ticked.
  void ExpectChoices(bool triangle, bool shapeChange) {
    // The partner in each pair is expected to be the opposite, so two ticked or two empty boxes
    // fail as well.
    const struct {
      CheckBox* box;
      bool ticked;
    } boxes[] = {{form_->Check1(), triangle},
                 {form_->Check2(), !triangle},
                 {form_->Check3(), shapeChange},
                 {form_->Check4(), !shapeChange}};
    for (const auto& [box, ticked] : boxes) {
      EXPECT_EQ(box->Value(), ticked ? 1 : 0) << Describe(box);
      EXPECT_EQ(box->BackColor(), ticked ? kGreen : kWhite) << Describe(box);
      // The tick that Qt draws is read apart from Value(), because the two could drift apart.
      EXPECT_EQ(box->isChecked(), ticked) << Describe(box) << ": the box must show its value";
    }
  }

  // Nothing here deletes the form directly; the pointer only watches it, and unloading is what
  // frees it.
  QPointer<Form1> form_ = new Form1;
  std::vector<int> asked_;
  bool shownWhileAsked_ = false;
};

TEST_F(OpeningScreen, StartsWithTheTriangleAndShapeChangeChosen) {
  ExpectChoices(true, true);
  EXPECT_EQ(form_->FigureChoice().first, form_->Check1());
  EXPECT_EQ(form_->FigureChoice().second, form_->Check2());
  EXPECT_EQ(form_->KindChoice().first, form_->Check3());
  EXPECT_EQ(form_->KindChoice().second, form_->Check4());
}

// The place of one control in pixels. An x of 112 comes from 1680 twips.
struct ControlPlace {
  const char* name;
  QRect pixels;
};

// The design's twips at 15 to a pixel.
const ControlPlace kPlaces[] = {
    {"Image1", QRect(112, 56, 300, 250)}, {"Image2", QRect(384, 56, 300, 250)},
    {"Check1", QRect(192, 272, 129, 41)}, {"Check2", QRect(464, 272, 129, 41)},
    {"Label3", QRect(112, 328, 316, 31)}, {"Check3", QRect(192, 376, 401, 41)},
    {"Check4", QRect(192, 432, 401, 41)}, {"Command1", QRect(608, 312, 161, 161)},
};

TEST_F(OpeningScreen, WindowDesign) {
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("ロタミル_ver.Vo"));
  EXPECT_EQ(form_->size(), QSize(902, 560));
  for (const ControlPlace& place : kPlaces) {
    // Found by object name, so the names in the table have to match those of the controls exactly.
    auto* control = form_->findChild<QWidget*>(place.name);
    ASSERT_NE(control, nullptr) << place.name;
    EXPECT_EQ(control->geometry(), place.pixels) << place.name;
  }

  EXPECT_EQ(form_->Label1()->Caption(), QStringLiteral("ロタミル（回転体）"));
  EXPECT_EQ(form_->Label1()->pos(), QPoint(16, 16));
  EXPECT_TRUE(form_->Label1()->AutoSize());
  // The size of the text depends on the fonts of the machine, so it is compared with the label's
  // own hint and not with fixed numbers.
  EXPECT_EQ(form_->Label1()->size(), form_->Label1()->sizeHint()) << "the title takes the size of its text";
  EXPECT_EQ(form_->Label1()->BackColor(), kWhite);
  EXPECT_EQ(form_->Label3()->Caption(), QStringLiteral("回転体ができた後に…？"));
  EXPECT_EQ(form_->Label3()->BackColor(), kWhite);
  EXPECT_EQ(form_->Label3()->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  EXPECT_EQ(form_->Check1()->Caption(), QStringLiteral("三角形"));
  EXPECT_EQ(form_->Check2()->Caption(), QStringLiteral("四角形"));
  EXPECT_EQ(form_->Check3()->Caption(), QStringLiteral("もとの図形の形を変えられる。"));
  EXPECT_EQ(form_->Check4()->Caption(), QStringLiteral("もとの図形を回転させられる。"));
  EXPECT_EQ(form_->Command1()->Caption(), QStringLiteral("スタート"));
  EXPECT_EQ(form_->Command1()->Style(), platform::ButtonStyle::Graphical);
  EXPECT_EQ(form_->Command1()->BackColor(), (Rgb{255, 255, 192}));

  const struct {
    QWidget* control;
    // Refers to the platform's font name without copying it, so the table must not be given a
    // temporary string.
    const QString& family;
    double points;
  } fonts[] = {{form_->Label1(), platform::kMincho, 20.25}, {form_->Label3(), platform::kGothic, 20.25},
               {form_->Check1(), platform::kGothic, 21.75}, {form_->Check2(), platform::kGothic, 21.75},
               {form_->Check3(), platform::kGothic, 21.75}, {form_->Check4(), platform::kGothic, 21.75},
               {form_->Command1(), platform::kGothic, 18}};
  for (const auto& [control, family, points] : fonts) {
    // font() returns the family that was asked for, not the one Qt found for it, so this also
    // holds on a machine without that font.
    EXPECT_EQ(control->font().family(), family) << control->objectName().toStdString();
    EXPECT_DOUBLE_EQ(control->font().pointSizeF(), points) << control->objectName().toStdString();
    EXPECT_EQ(control->font().weight(), QFont::Normal) << control->objectName().toStdString();
  }

  // QImage compares the contents, so a picture drawn anew here equals the one the control holds if
  // every pixel agrees.
  EXPECT_EQ(form_->Image1()->Image(), TrianglePicture());
  EXPECT_EQ(form_->Image2()->Image(), QuadrilateralPicture());
}

TEST_F(OpeningScreen, TheGroundIsWhiteAndResizingMovesNothing) {
  const QImage shown = form_->DrawingSurface().WindowImage();
  ASSERT_FALSE(shown.isNull());
  // The window is 902 by 560, so (901, 559) is its last pixel.
  for (const QPoint at : {QPoint(0, 0), QPoint(450, 280), QPoint(901, 559), QPoint(850, 30)}) {
    EXPECT_EQ(shown.pixelColor(at), QColor(Qt::white)) << at.x() << ", " << at.y();
  }
  form_->resize(600, 400);
  // Runs whatever the resize left waiting, so that a control moved in answer to it would be caught
  // below.
  QCoreApplication::processEvents();
  for (const ControlPlace& place : kPlaces) {
    EXPECT_EQ(form_->findChild<QWidget*>(place.name)->geometry(), place.pixels) << place.name;
  }
}

TEST_F(OpeningScreen, ActivateClearsTheDrawingArea) {
  Surface& surface = form_->DrawingSurface();
  // The scale matches the size of the window, so one unit is one pixel and the line ends below can
  // be read as pixels.
  surface.SetScale(0, 0, 902, 560);
  surface.SelectLayer(Layer::Persistent);
  surface.Line(10, 10, 400, 300, kRed);
  surface.SelectLayer(Layer::Transient);
  // Crosses the red line at the middle of both, (205, 155), so a single pixel shows whether either
  // layer kept its line.
  surface.Line(10, 300, 400, 10, kBlue);
  // Showing the form again runs its Activate, which is what has to clear the area.
  form_->Hide();
  form_->Show();
  EXPECT_EQ(form_->DrawingSurface().WindowImage().pixelColor(205, 155), QColor(Qt::white));
  // The persistent layer is read by itself too, since a clean window image alone would not prove
  // that the stored drawing is gone.
  EXPECT_EQ(form_->DrawingSurface().PersistentImage().pixelColor(205, 155), QColor(Qt::white));
}

TEST_F(OpeningScreen, EachBoxLiesOverThePictureAboveIt) {
  // The top rows of each box cover the bottom rows of its picture.
  EXPECT_EQ(form_->childAt(200, 290), form_->Check1());
  // childAt gives the topmost child. The point (470, 290) lies both in Image2, whose rows end at
  // 305, and in Check2, whose rows begin at 272, so the stacking order decides the answer.
  EXPECT_EQ(form_->childAt(470, 290), form_->Check2());
  // Row 200 is above the box, so here the picture itself must answer.
  EXPECT_EQ(form_->childAt(200, 200), form_->Image1());
}

TEST_F(OpeningScreen, FocusRestsOnTheTriangleBoxAndMovesThroughTheChoicesToTheStartButton) {
  EXPECT_EQ(form_->focusWidget(), form_->Check1());
  std::vector<QWidget*> order;
  QWidget* widget = form_->Check1();
  // The focus chain is a ring, so the walk ends when it comes back to the first box. The test
  // stands at the end of the loop because the walk also starts there.
  do {
    // The chain also holds widgets that the Tab key skips, such as labels and the form itself;
    // only Tab stops are compared.
    if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget);
    widget = widget->nextInFocusChain();
  } while (widget != form_->Check1());
  const std::vector<QWidget*> expected = {form_->Check1(), form_->Check2(), form_->Check3(), form_->Check4(),
                                          form_->Command1()};
  EXPECT_EQ(order, expected);
}

// A box to click and the choices expected after one click. Both boxes of a pair expect the same
// result, because a click on the ticked box unticks it and ticks its partner.
struct BoxClick {
  const char* name;
  // A pointer to the getter, since the table is built before any form exists.
  CheckBox* (Form1::*box)() const;
  // The choices after one click and after a second click on the same box.
  bool triangleAfterOne;
  bool shapeChangeAfterOne;
};

class ChoiceSwitch : public OpeningScreen, public ::testing::WithParamInterface<BoxClick> {};

TEST_P(ChoiceSwitch, EveryClickSwitchesThePairOfTheBox) {
  const BoxClick& row = GetParam();
  // The raw pointer is needed because QPointer has no ->* operator of its own.
  CheckBox* box = (form_.data()->*row.box)();
  // A real press and release at the centre of the box, so the event also passes through the
  // widget's own mouse handling.
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  ExpectChoices(row.triangleAfterOne, row.shapeChangeAfterOne);
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  ExpectChoices(true, true);
  // The third click shows that the pair goes on switching and does not stop after one round trip.
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  ExpectChoices(row.triangleAfterOne, row.shapeChangeAfterOne);
}

INSTANTIATE_TEST_SUITE_P(, ChoiceSwitch,
                         ::testing::Values(BoxClick{"TriangleBox", &Form1::Check1, false, true},
                                           BoxClick{"QuadrilateralBox", &Form1::Check2, false, true},
                                           BoxClick{"ShapeChangeBox", &Form1::Check3, true, false},
                                           BoxClick{"FigureRotationBox", &Form1::Check4, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpeningScreen, ClicksOnEitherBoxOfAPairKeepOneTicked) {
  QTest::mouseClick(form_->Check2(), Qt::LeftButton, {}, form_->Check2()->rect().center());
  ExpectChoices(false, true);
  QTest::mouseClick(form_->Check1(), Qt::LeftButton, {}, form_->Check1()->rect().center());
  ExpectChoices(true, true);
  QTest::mouseClick(form_->Check4(), Qt::LeftButton, {}, form_->Check4()->rect().center());
  // Check4 was clicked just before, so this click has to change the figure pair and leave the
  // other pair as it was.
  QTest::mouseClick(form_->Check2(), Qt::LeftButton, {}, form_->Check2()->rect().center());
  ExpectChoices(false, false);
  QTest::mouseClick(form_->Check3(), Qt::LeftButton, {}, form_->Check3()->rect().center());
  ExpectChoices(false, true);
}

TEST_F(OpeningScreen, AValueSetFromCodeSwitchesThePairThroughItsClick) {
  // No mouse event is sent: the change of value alone has to update the partner and both colours.
  form_->Check2()->SetValue(1);
  ExpectChoices(false, true);
  // Clearing a ticked box must tick its partner, so Check4 becomes the chosen one.
  form_->Check3()->SetValue(0);
  ExpectChoices(false, false);
}

struct StartRow {
  const char* name;
  bool triangle;
  bool shapeChange;
  int formNumber;
};

class StartButton : public OpeningScreen, public ::testing::WithParamInterface<StartRow> {};

TEST_P(StartButton, AsksForTheScreenOfTheTwoChoicesThenHides) {
  const StartRow& row = GetParam();
  // The form starts with the triangle and shape change chosen, so only a false choice needs a
  // click.
  if (!row.triangle) form_->Check2()->click();
  if (!row.shapeChange) form_->Check4()->click();
  form_->Command1()->click();
  // Comparing the whole list also fails if the button asks twice.
  EXPECT_EQ(asked_, std::vector<int>{row.formNumber});
  EXPECT_TRUE(shownWhileAsked_) << "the opening screen hides after the exercise screen shows";
  EXPECT_FALSE(form_->isVisible());
  // The form is hidden but not unloaded, so its choices are still there when it shows again.
  EXPECT_TRUE(form_->IsLoaded());
  ExpectChoices(row.triangle, row.shapeChange);
}

// The number is 2, plus 2 for the quadrilateral, plus 1 for figure rotation: the last row gives 2
// + 2 + 1 = 5.
INSTANTIATE_TEST_SUITE_P(, StartButton,
                         ::testing::Values(StartRow{"TriangleShapeChange", true, true, 2},
                                           StartRow{"TriangleFigureRotation", true, false, 3},
                                           StartRow{"QuadrilateralShapeChange", false, true, 4},
                                           StartRow{"QuadrilateralFigureRotation", false, false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpeningScreen, ClosingTheWindowAsksToCloseEveryWindow) {
  int closings = 0;
  form_->closeAllScreens = [&] {
    ++closings;
    // The request has to come while the form is unloading, not before or after it.
    EXPECT_TRUE(form_->IsUnloading());
  };
  form_->close();
  // Exactly one request, and the form is already unloaded when close() returns.
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(form_->IsLoaded());
}

}  // namespace
}  // namespace kaitentai
