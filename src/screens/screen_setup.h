#pragma once

#include <QRect>
#include <QString>

#include "board/figure.h"
#include "board/surface.h"
#include "board/sweep.h"

namespace kaitentai {

enum class ScreenKind { ShapeChange, FigureRotation };

// The rotation toggle's captions that all four screens share: after every Load, and while the solid is shown.
inline const QString kLoadToggleCaption = QStringLiteral("回転させる(自動)");
inline const QString kSolidToggleCaption = QStringLiteral("回転前に戻す");

// Place and size of a control in twips: left, top, width, height.
struct TwipsBox {
  int left;
  int top;
  int width;
  int height;
};

// Everything in which the four exercise screens differ. The handlers read these fields and never ask which
// screen they run on.
struct ScreenSetup {
  QString formName;  // "Form2" ... "Form5"
  FigureKind figureKind;
  ScreenKind screenKind;
  QString caption;
  QString resetCaption;
  // The instruction label: as designed (with "。"), as Load sets it and as the end of the automatic sweep
  // sets it; empty where the screen leaves the label alone.
  QString designLabel;
  QString loadLabel;
  QString sweptLabel;
  QString flatLabel;          // after back-to-flat; empty where left alone
  QString flatToggleCaption;  // the rotation toggle's caption after back-to-flat
  int activationAxisWidth;
  bool gridOnActivation;      // the activation draws the grid when the box is ticked
  bool placeFigureEveryTime;  // shape-change screens show the initial figure at every activation
  bool wholeNumberVertices;   // vertices snap to whole units of the board
  SweepSetup sweep;           // layer, moving figure and trace colours of the automatic sweep
  Layer manualLayer;          // where a manual step draws its trace figure and arcs
  bool manualMovingFigure;    // a manual step ends with the red moving figure
  // Controls that move from screen to screen.
  TwipsBox label2;
  TwipsBox command1;
  TwipsBox command5;
  TwipsBox check1;
  TwipsBox command2;
};

// The set-up of Form2 (formNumber 2) to Form5 (5).
const ScreenSetup& SetupOf(int formNumber);

// The four set-ups matching a figure kind and a screen kind.
const ScreenSetup& SetupFor(FigureKind figure, ScreenKind screen);

}  // namespace kaitentai
