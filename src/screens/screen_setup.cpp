/*
 * Builds the table of four exercise set-ups once, on first use, and hands out const references
 * into it. Common copies in what each entry states for itself; ShapeChange and FigureRotation call
 * it, then add the values shared by the two screens of their kind. Both lookups read the same
 * array, so a screen can keep the reference it was given.
 */
#include "screens/screen_setup.h"

#include <array>

namespace kaitentai {

namespace {

// The controls that stand in other places from screen to screen.
struct MovingControls {
  // The table's designated initialisers must name these members in the order declared here.
  TwipsBox label2;
  TwipsBox command1;
  TwipsBox command5;
  TwipsBox check1;
  TwipsBox command2;
};

ScreenSetup Common(QString form, FigureKind figure, ScreenKind kind, QString caption, QString reset,
                   std::vector<int> traceBlues, const MovingControls& places) {
  // Value-initialised, so a text that no builder sets stays empty and a number or flag is zero or
  // false.
  ScreenSetup s{};
  s.formName = std::move(form);
  s.figureKind = figure;
  s.screenKind = kind;
  s.caption = std::move(caption);
  s.resetCaption = std::move(reset);
  s.sweep.traceBlues = std::move(traceBlues);
  s.label2 = places.label2;
  s.command1 = places.command1;
  s.command5 = places.command5;
  s.check1 = places.check1;
  s.command2 = places.command2;
  return s;
}

// loadLabel, sweptLabel and flatLabel stay empty here, so the instruction keeps its design text.
// traceInForeColor is a parameter because the two shape-change screens differ in it.
ScreenSetup ShapeChange(QString form, FigureKind figure, QString caption, QString reset, QString label,
                        std::vector<int> traceBlues, bool traceInForeColor, const MovingControls& places) {
  ScreenSetup s = Common(std::move(form), figure, ScreenKind::ShapeChange, std::move(caption),
                         std::move(reset), std::move(traceBlues), places);
  s.designLabel = std::move(label);
  s.flatToggleCaption = kLoadToggleCaption;
  s.activationAxisWidth = 5;
  s.gridOnActivation = false;
  s.placeFigureEveryTime = true;
  s.wholeNumberVertices = false;
  // A vertex drag clears the surface and then sweeps the new solid, so the old one must lie on the
  // layer which that clear wipes.
  s.sweep.layer = Layer::Transient;
  s.sweep.movingFigure = false;
  s.sweep.traceInForeColor = traceInForeColor;
  s.manualLayer = Layer::Transient;
  s.manualMovingFigure = false;
  return s;
}

ScreenSetup FigureRotation(QString form, FigureKind figure, QString caption, QString reset,
                           const QString& name, int axisWidth, std::vector<int> traceBlues,
                           const MovingControls& places) {
  ScreenSetup s = Common(std::move(form), figure, ScreenKind::FigureRotation, std::move(caption),
                         std::move(reset), std::move(traceBlues), places);
  s.designLabel = name + QStringLiteral("の形を変えてみよう。");
  s.loadLabel = name + QStringLiteral("の形を変えてみよう");
  s.sweptLabel = name + QStringLiteral("を回してみよう");
  // Brings back the closing "。" that loadLabel lacks; designLabel must be set before this copy.
  s.flatLabel = s.designLabel;
  s.flatToggleCaption = QStringLiteral("回転させる");
  s.activationAxisWidth = axisWidth;
  s.gridOnActivation = true;
  s.placeFigureEveryTime = false;
  s.wholeNumberVertices = true;
  // Turning the figure clears the surface at every move with the transient layer selected, so the
  // swept solid has to lie on the other layer to stay visible.
  s.sweep.layer = Layer::Persistent;
  s.sweep.movingFigure = true;
  s.sweep.traceInForeColor = false;
  s.manualLayer = Layer::Persistent;
  s.manualMovingFigure = true;
  return s;
}

// The order of the entries matters: SetupOf turns form number n into index n - 2, so Form4 must
// stay third.
const std::array<ScreenSetup, 4>& Setups() {
  static const std::array<ScreenSetup, 4> setups = {
      ShapeChange(QStringLiteral("Form2"), FigureKind::Triangle, QStringLiteral("三角形を回転させる_変形版"),
                  QStringLiteral("初期画面"), QStringLiteral("△ABCの形を変えてみよう。"), {255, 127, 0},
                  false,
                  {.label2 = {240, 840, 3420, 345},
                   .command1 = {240, 1320, 2415, 375},
                   .command5 = {2760, 1320, 1815, 375},
                   .check1 = {240, 1920, 2055, 420},
                   .command2 = {240, 2400, 2055, 375}}),
      FigureRotation(QStringLiteral("Form3"), FigureKind::Triangle,
                     QStringLiteral("三角形を回転させる_軌跡版"), QStringLiteral("初期画面"),
                     QStringLiteral("△ABC"), 5, {255, 127, 0},
                     {.label2 = {240, 840, 3540, 345},
                      .command1 = {240, 1320, 2460, 375},
                      .command5 = {2760, 1320, 1815, 375},
                      .check1 = {240, 1800, 1815, 420},
                      .command2 = {240, 2280, 1815, 375}}),
      ShapeChange(QStringLiteral("Form4"), FigureKind::Quadrilateral,
                  QStringLiteral("四角形を回転させる_変形版"), QStringLiteral("初期値"),
                  QStringLiteral("四角形ABCDの形を変えてみよう。"), {255, 255, 255, 255}, true,
                  {.label2 = {240, 840, 5220, 345},
                   .command1 = {240, 1320, 2775, 375},
                   .command5 = {3120, 1320, 1815, 375},
                   .check1 = {240, 1800, 2055, 420},
                   .command2 = {240, 2280, 2055, 375}}),
      FigureRotation(QStringLiteral("Form5"), FigureKind::Quadrilateral,
                     QStringLiteral("四角形を回転させる_軌跡版"), QStringLiteral("初期値"),
                     QStringLiteral("四角形ABCD"), 2, {255, 127, 0, 0},
                     {.label2 = {240, 840, 5220, 345},
                      .command1 = {240, 1320, 2535, 375},
                      .command5 = {2880, 1320, 1815, 375},
                      .check1 = {240, 1800, 2055, 420},
                      .command2 = {240, 2280, 2055, 375}}),
  };
  return setups;
}

}  // namespace

// Form number 5 reads index 3. Outside 2 to 5 at() throws std::out_of_range: 1 gives -1, which the
// cast turns into a huge index.
const ScreenSetup& SetupOf(int formNumber) { return Setups().at(static_cast<std::size_t>(formNumber - 2)); }

const ScreenSetup& SetupFor(FigureKind figure, ScreenKind screen) {
  for (const ScreenSetup& s : Setups()) {
    if (s.figureKind == figure && s.screenKind == screen) return s;
  }
  // The table holds each pairing of the two kinds once, so only a value outside the enumerations
  // gets here; it receives the Form2 set-up.
  return Setups().front();
}

}  // namespace kaitentai
