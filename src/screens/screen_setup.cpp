#include "screens/screen_setup.h"

#include <array>

namespace kaitentai {

namespace {

const QString kFlatCaption = QStringLiteral("回転させる(自動)");

ScreenSetup ShapeChange(QString form, FigureKind figure, QString caption, QString reset, QString label,
                        std::vector<int> traceBlues, bool traceInForeColor, TwipsBox label2,
                        TwipsBox command1, TwipsBox command5, TwipsBox check1, TwipsBox command2) {
  ScreenSetup s{};
  s.formName = form;
  s.figureKind = figure;
  s.screenKind = ScreenKind::ShapeChange;
  s.caption = caption;
  s.resetCaption = reset;
  s.designLabel = label;
  s.flatToggleCaption = kFlatCaption;
  s.activationAxisWidth = 5;
  s.gridOnActivation = false;
  s.placeFigureEveryTime = true;
  s.wholeNumberVertices = false;
  s.sweep.layer = Layer::Transient;
  s.sweep.movingFigure = false;
  s.sweep.traceBlues = std::move(traceBlues);
  s.sweep.traceInForeColor = traceInForeColor;
  s.manualLayer = Layer::Transient;
  s.manualMovingFigure = false;
  s.label2 = label2;
  s.command1 = command1;
  s.command5 = command5;
  s.check1 = check1;
  s.command2 = command2;
  return s;
}

ScreenSetup FigureRotation(QString form, FigureKind figure, QString caption, QString reset, QString name,
                           int axisWidth, std::vector<int> traceBlues, TwipsBox label2, TwipsBox command1,
                           TwipsBox command5, TwipsBox check1, TwipsBox command2) {
  ScreenSetup s{};
  s.formName = form;
  s.figureKind = figure;
  s.screenKind = ScreenKind::FigureRotation;
  s.caption = caption;
  s.resetCaption = reset;
  s.designLabel = name + QStringLiteral("の形を変えてみよう。");
  s.loadLabel = name + QStringLiteral("の形を変えてみよう");
  s.sweptLabel = name + QStringLiteral("を回してみよう");
  s.flatLabel = s.designLabel;
  s.flatToggleCaption = QStringLiteral("回転させる");
  s.activationAxisWidth = axisWidth;
  s.gridOnActivation = true;
  s.placeFigureEveryTime = false;
  s.wholeNumberVertices = true;
  s.sweep.layer = Layer::Persistent;
  s.sweep.movingFigure = true;
  s.sweep.traceBlues = std::move(traceBlues);
  s.sweep.traceInForeColor = false;
  s.manualLayer = Layer::Persistent;
  s.manualMovingFigure = true;
  s.label2 = label2;
  s.command1 = command1;
  s.command5 = command5;
  s.check1 = check1;
  s.command2 = command2;
  return s;
}

const std::array<ScreenSetup, 4>& Setups() {
  static const std::array<ScreenSetup, 4> setups = {
      ShapeChange(QStringLiteral("Form2"), FigureKind::Triangle, QStringLiteral("三角形を回転させる_変形版"),
                  QStringLiteral("初期画面"), QStringLiteral("△ABCの形を変えてみよう。"), {255, 127, 0},
                  false, {240, 840, 3420, 345}, {240, 1320, 2415, 375}, {2760, 1320, 1815, 375},
                  {240, 1920, 2055, 420}, {240, 2400, 2055, 375}),
      FigureRotation(QStringLiteral("Form3"), FigureKind::Triangle,
                     QStringLiteral("三角形を回転させる_軌跡版"), QStringLiteral("初期画面"),
                     QStringLiteral("△ABC"), 5, {255, 127, 0}, {240, 840, 3540, 345}, {240, 1320, 2460, 375},
                     {2760, 1320, 1815, 375}, {240, 1800, 1815, 420}, {240, 2280, 1815, 375}),
      ShapeChange(QStringLiteral("Form4"), FigureKind::Quadrilateral,
                  QStringLiteral("四角形を回転させる_変形版"), QStringLiteral("初期値"),
                  QStringLiteral("四角形ABCDの形を変えてみよう。"), {255, 255, 255, 255}, true,
                  {240, 840, 5220, 345}, {240, 1320, 2775, 375}, {3120, 1320, 1815, 375},
                  {240, 1800, 2055, 420}, {240, 2280, 2055, 375}),
      FigureRotation(
          QStringLiteral("Form5"), FigureKind::Quadrilateral, QStringLiteral("四角形を回転させる_軌跡版"),
          QStringLiteral("初期値"), QStringLiteral("四角形ABCD"), 2, {255, 127, 0, 0}, {240, 840, 5220, 345},
          {240, 1320, 2535, 375}, {2880, 1320, 1815, 375}, {240, 1800, 2055, 420}, {240, 2280, 2055, 375}),
  };
  return setups;
}

}  // namespace

const ScreenSetup& SetupOf(int formNumber) { return Setups().at(static_cast<std::size_t>(formNumber - 2)); }

const ScreenSetup& SetupFor(FigureKind figure, ScreenKind screen) {
  for (const ScreenSetup& s : Setups()) {
    if (s.figureKind == figure && s.screenKind == screen) return s;
  }
  return Setups().front();
}

}  // namespace kaitentai
