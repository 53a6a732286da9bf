#include "shell/opening_screen.h"

#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/opening_pictures.h"

namespace kaitentai {

namespace {

using platform::DesignFont;
using platform::kGothic;
using platform::kMincho;
using platform::TwipsRect;

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kStartBack{255, 255, 192};

}  // namespace

int ChosenExerciseScreen(bool triangle, bool shapeChange) {
  if (triangle) return shapeChange ? 2 : 3;
  return shapeChange ? 4 : 5;
}

Form1::Form1() : platform::Window(QStringLiteral("ロタミル_ver.Vo"), platform::TwipsSize(13530, 8400)) {
  setObjectName(QStringLiteral("Form1"));

  label1_ = AddLabel(QStringLiteral("Label1"), QStringLiteral("ロタミル（回転体）"),
                     TwipsRect(240, 240, 4920, 405), kWhite, DesignFont(kMincho, 20.25), std::nullopt, true);
  image1_ =
      AddPicture(QStringLiteral("Image1"), TwipsRect(1680, 840, 4500, 3750).topLeft(), TrianglePicture());
  image2_ = AddPicture(QStringLiteral("Image2"), TwipsRect(5760, 840, 4500, 3750).topLeft(),
                       QuadrilateralPicture());

  // Made after the pictures, so each box lies over the foot of the picture above it.
  const QFont boxFont = DesignFont(kGothic, 21.75);
  figureChoice_.first = AddCheckBox(QStringLiteral("Check1"), QStringLiteral("三角形"),
                                    TwipsRect(2880, 4080, 1935, 615), 1, kGreen, boxFont);
  figureChoice_.second = AddCheckBox(QStringLiteral("Check2"), QStringLiteral("四角形"),
                                     TwipsRect(6960, 4080, 1935, 615), 0, kWhite, boxFont);
  label3_ = AddLabel(QStringLiteral("Label3"), QStringLiteral("回転体ができた後に…？"),
                     TwipsRect(1680, 4920, 4740, 465), kWhite, DesignFont(kGothic, 20.25), kRed);
  kindChoice_.first = AddCheckBox(QStringLiteral("Check3"), QStringLiteral("もとの図形の形を変えられる。"),
                                  TwipsRect(2880, 5640, 6015, 615), 1, kGreen, boxFont);
  kindChoice_.second = AddCheckBox(QStringLiteral("Check4"), QStringLiteral("もとの図形を回転させられる。"),
                                   TwipsRect(2880, 6480, 6015, 615), 0, kWhite, boxFont);
  command1_ =
      AddButton(QStringLiteral("Command1"), QStringLiteral("スタート"), TwipsRect(9120, 4680, 2415, 2415),
                platform::ButtonStyle::Graphical, kStartBack, DesignFont(kGothic, 18));

  JoinPair(figureChoice_);
  JoinPair(kindChoice_);
  command1_->onClick = [this] { OpenExerciseScreen(); };

  setTabOrder(Check1(), Check2());
  setTabOrder(Check2(), Check3());
  setTabOrder(Check3(), Check4());
  setTabOrder(Check4(), command1_);
  Check1()->setFocus();
}

void Form1::OnLoad() { DrawingSurface().SetBackColor(kWhite); }

// A full clear: nothing is drawn on the opening screen, so the white ground and the controls show as
// designed.
void Form1::OnActivate() {
  DrawingSurface().SelectLayer(Layer::Persistent);
  DrawingSurface().Clear();
  DrawingSurface().SelectLayer(Layer::Transient);
}

void Form1::OnUnload() {
  if (closeAllScreens) closeAllScreens();
}

void Form1::JoinPair(ChoicePair pair) {
  pair.first->onClick = [this, pair] { SwitchChoice(*pair.first, *pair.second); };
  pair.second->onClick = [this, pair] { SwitchChoice(*pair.second, *pair.first); };
}

// Changing the partner's value raises the partner's Click inside this one; that nested switch finds this
// box already at the value it would give it, so it raises nothing further and paints both boxes alike.
void Form1::SwitchChoice(platform::CheckBox& box, platform::CheckBox& partner) {
  if (box.Value() == 1) {
    box.SetBackColor(kGreen);
    partner.SetValue(0);
    partner.SetBackColor(kWhite);
  } else {
    box.SetBackColor(kWhite);
    partner.SetValue(1);
    partner.SetBackColor(kGreen);
  }
}

void Form1::OpenExerciseScreen() {
  const int formNumber = ChosenExerciseScreen(Check1()->Value() == 1, Check3()->Value() == 1);
  if (showExerciseScreen) showExerciseScreen(formNumber);
  Hide();
}

}  // namespace kaitentai
