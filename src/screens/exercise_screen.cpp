#include "screens/exercise_screen.h"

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

void ExerciseScreen::LoadScreen() {}
void ExerciseScreen::ActivateScreen() {}
void ExerciseScreen::PlaceInitialFigure() {}
void ExerciseScreen::ResetScreen() {}
void ExerciseScreen::RebuildScreen() {}
void ExerciseScreen::ToggleRotation() {}
void ExerciseScreen::RedrawBoard() {}

}  // namespace kaitentai
