#include "screens/exercise_screen.h"

#include <cstdint>

#include "platform/fonts.h"
#include "platform/twips.h"

namespace kaitentai {

namespace {

using platform::DesignFont;
using platform::kGothic;
using platform::kMincho;
using platform::TwipsRect;

constexpr Rgb kToggleBack{255, 128, 0};
constexpr Rgb kManualBack{255, 128, 128};
constexpr Rgb kPaleGreen{192, 255, 192};

constexpr std::int32_t kSweepPauseMs = 50;
// Back on the flat figure a figure-rotation screen draws its board with a thin axis, whatever its activation
// drew.
constexpr int kFlatAxisWidth = 2;

QRect Place(const TwipsBox& box) { return TwipsRect(box.left, box.top, box.width, box.height); }

}  // namespace

ExerciseScreen::ExerciseScreen(const ScreenSetup& setup)
    : platform::Window(setup.caption, platform::TwipsSize(13530, 8400)),
      setup_(setup),
      board_(DrawingSurface(), setup.sweep),
      pump_([this] { return !IsLoaded() || sweepCancelled_; }),
      figure_{setup.figureKind, {}} {
  label1_ = new platform::Label(this, QStringLiteral("ロタミル（回転体）"), true);
  label1_->setFont(DesignFont(kMincho, 20.25));
  label1_->SetBackColor(kWhite);
  label1_->move(TwipsRect(240, 240, 4920, 405).topLeft());
  label1_->SetCaption(label1_->Caption());

  label2_ = new platform::Label(this, setup.designLabel, false);
  label2_->setFont(DesignFont(kGothic, 14.25));
  label2_->SetBackColor(kWhite);
  label2_->SetTextColor(kRed);
  label2_->setGeometry(Place(setup.label2));

  command1_ = new platform::Button(this, QString(), platform::ButtonStyle::Graphical);
  command1_->setFont(DesignFont(kGothic, 12));
  command1_->SetBackColor(kToggleBack);
  command1_->setGeometry(Place(setup.command1));
  command1_->onClick = [this] { ToggleRotation(); };

  command5_ =
      new platform::Button(this, QStringLiteral("回転させる(手動)"), platform::ButtonStyle::Graphical);
  command5_->SetBackColor(kManualBack);
  command5_->setGeometry(Place(setup.command5));
  command5_->onClick = [this] { ManualStep(); };

  check1_ = new platform::CheckBox(this, QStringLiteral("方眼 ON/OFF"));
  check1_->setFont(DesignFont(kGothic, 12));
  check1_->SetBackColor(kPaleGreen);
  check1_->setGeometry(Place(setup.check1));
  check1_->onClick = [this] { RedrawBoard(); };

  command2_ = new platform::Button(this, setup.resetCaption, platform::ButtonStyle::Graphical);
  command2_->setFont(DesignFont(kGothic, 12));
  command2_->SetBackColor(kPaleGreen);
  command2_->setGeometry(Place(setup.command2));
  command2_->onClick = [this] { ResetScreen(); };

  command3_ = new platform::Button(this, QStringLiteral("オープニング"), platform::ButtonStyle::Standard);
  command3_->setGeometry(TwipsRect(10680, 120, 1335, 255));
  command3_->onClick = [this] {
    if (showOpeningScreen) showOpeningScreen();
  };

  command4_ = new platform::Button(this, QStringLiteral("終了"), platform::ButtonStyle::Standard);
  command4_->setGeometry(TwipsRect(12120, 120, 1335, 255));
  command4_->onClick = [this] {
    if (closeAllScreens) closeAllScreens();
  };
}

void ExerciseScreen::OnLoad() { LoadScreen(); }
void ExerciseScreen::OnResize() { RebuildScreen(); }
void ExerciseScreen::OnActivate() { ActivateScreen(); }

void ExerciseScreen::OnUnload() {
  if (closeAllScreens) closeAllScreens();
}

void ExerciseScreen::OnMouseDown(int, int, float x, float y) { PickVertex(x, y); }
void ExerciseScreen::OnMouseMove(int, int, float x, float y) { DragVertex(x, y); }
void ExerciseScreen::OnMouseUp(int, int, float, float) { EndDrag(); }

void ExerciseScreen::LoadScreen() {
  board_.FitWorldFrame();
  dragState_ = DragState::Ready;
  rotated_ = 0;
  command1_->SetCaption(kLoadToggleCaption);
  if (!setup_.loadLabel.isEmpty()) label2_->SetCaption(setup_.loadLabel);
}

void ExerciseScreen::ActivateScreen() {
  board_.DrawBoard(setup_.activationAxisWidth, setup_.gridOnActivation && check1_->Value() == 1);
  PlaceInitialFigure();
  board_.DrawFigure(figure_, 0);
  manualAngle_ = -Pi;
}

void ExerciseScreen::PlaceInitialFigure() {
  if (setup_.placeFigureEveryTime) {
    figure_ = InitialFigure(setup_.figureKind);
  } else if (figurePlaced_ == 0) {
    figure_ = InitialFigure(setup_.figureKind);
    figurePlaced_ = 1;
  }
}

void ExerciseScreen::ResetScreen() {
  // A reset in a pause of the sweep ends the sweep: it must draw nothing over the fresh screen.
  if (sweeping_) sweepCancelled_ = true;
  Refresh();
  LoadScreen();
  figurePlaced_ = 0;
  // Unticking a ticked box redraws the board at once; the activation below draws over all of it.
  check1_->SetValue(0);
  ActivateScreen();
  command5_->setVisible(true);
}

void ExerciseScreen::RebuildScreen() {
  if (sweeping_) sweepCancelled_ = true;
  Refresh();
  LoadScreen();
  ActivateScreen();
  command5_->setVisible(true);
}

void ExerciseScreen::ToggleRotation() {
  // The toggle acts again only once its own sweep has ended.
  if (sweeping_) return;
  if (rotated_ == 0) {
    rotated_ = 1;
    command5_->setVisible(false);
    sweeping_ = true;
    sweepCancelled_ = false;
    const bool finished = board_.SweepFigure(figure_, manualAngle_, kSweepPauseMs, &pump_);
    // The exit button unloaded the window in a pause; nothing of it is to be touched any more.
    if (!IsLoaded()) return;
    sweeping_ = false;
    sweepCancelled_ = false;
    // A reset or a resize in a pause has already put the flat figure back, with everything agreeing.
    if (!finished) return;
    if (setup_.screenKind == ScreenKind::FigureRotation) board_.DrawFigure(figure_, 0);
    command1_->SetCaption(kSolidToggleCaption);
    if (!setup_.sweptLabel.isEmpty()) label2_->SetCaption(setup_.sweptLabel);
    manualAngle_ = -Pi;
    dragState_ = DragState::Ready;
    return;
  }

  rotated_ = 0;
  if (setup_.screenKind == ScreenKind::ShapeChange) {
    // The shape-change solid lies on the transient layer alone: the board under it stays as last drawn.
    Surface& surface = board_.DrawingSurface();
    surface.SelectLayer(Layer::Transient);
    surface.Clear();
  } else {
    board_.DrawBoard(kFlatAxisWidth, check1_->Value() == 1);
  }
  board_.DrawFigure(figure_, 0);
  command1_->SetCaption(setup_.flatToggleCaption);
  if (!setup_.flatLabel.isEmpty()) label2_->SetCaption(setup_.flatLabel);
  command5_->setVisible(true);
  if (setup_.screenKind == ScreenKind::ShapeChange) manualAngle_ = -Pi;
  dragState_ = DragState::Ready;
}

void ExerciseScreen::RedrawBoard() {
  // In a pause of the sweep ManualAngle still holds where the sweep began; the box redraws the whole solid
  // all the same, and the sweep goes on over it.
  const double from = sweeping_ ? -Pi : manualAngle_;
  board_.RedrawBoard(check1_->Value(), rotated_ == 1, figure_, from);
}

}  // namespace kaitentai
