#pragma once

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <functional>
#include <optional>

#include "board/surface.h"

namespace kaitentai::platform {

// Controls placed over a Window. Pointer events over a control stay with the control and never reach the
// window's mouse handlers. A control's onClick runs as a handler of the Window it stands on: it does not run
// once that window is unloaded, and the window is not destroyed while it runs.
//
// Visible() is the control's own visibility, the one that setVisible sets; Qt's isVisible() also answers
// false while the window is hidden.

enum class ButtonStyle {
  Standard,   // the system's button; the back colour does not show
  Graphical,  // a flat face in the back colour
};

class Button : public QPushButton {
 public:
  explicit Button(QWidget* parent = nullptr, const QString& caption = QString(),
                  ButtonStyle style = ButtonStyle::Standard);

  void SetCaption(const QString& caption);
  QString Caption() const;
  void SetBackColor(Rgb color);
  // The colour last set, whether the style shows it or not; nullopt while none was set.
  std::optional<Rgb> BackColor() const;
  ButtonStyle Style() const;
  bool Visible() const;

  // Runs when the button is pressed, with the mouse or the keyboard.
  std::function<void()> onClick;

 private:
  ButtonStyle style_;
  std::optional<Rgb> backColor_;
};

class CheckBox : public QCheckBox {
 public:
  explicit CheckBox(QWidget* parent = nullptr, const QString& caption = QString());

  // 0 unticked, 1 ticked, 2 greyed.
  int Value() const;
  // When the value changes, the box shows it and onClick runs at once, exactly once, before SetValue
  // returns; an unchanged value runs nothing. Values other than 0, 1 and 2 are ignored. SetValue may be
  // called from inside an onClick, this box's or another's.
  void SetValue(int value);
  void SetCaption(const QString& caption);
  QString Caption() const;
  // Fills the whole box, behind the tick square and the caption.
  void SetBackColor(Rgb color);
  std::optional<Rgb> BackColor() const;
  bool Visible() const;

  // Runs after the pupil's click (or the space key) has changed the value: 0 becomes 1, 1 becomes 0 and a
  // greyed box, which shows a mark as a ticked one does, becomes unticked.
  std::function<void()> onClick;

 protected:
  void nextCheckState() override;
  bool hitButton(const QPoint& pos) const override;

 private:
  void ShowValue(int value);

  std::optional<Rgb> backColor_;
};

class Label : public QLabel {
 public:
  explicit Label(QWidget* parent = nullptr, const QString& caption = QString(), bool autoSize = false);

  void SetCaption(const QString& caption);
  QString Caption() const;
  // Without a back colour the label is transparent over the window's drawing area.
  void SetBackColor(Rgb color);
  std::optional<Rgb> BackColor() const;
  void SetTextColor(Rgb color);
  // An auto-sizing label keeps its top-left corner and takes the size of its caption at every change of
  // caption or font.
  void SetAutoSize(bool autoSize);
  bool AutoSize() const;
  bool Visible() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ApplyPalette();

  std::optional<Rgb> backColor_;
  std::optional<Rgb> textColor_;
  bool autoSize_ = false;
};

// A picture shown at its own size from the control's top-left corner.
class Picture : public QLabel {
 public:
  explicit Picture(QWidget* parent = nullptr, const QImage& image = QImage());

  void SetImage(const QImage& image);
  const QImage& Image() const;
  bool Visible() const;

 private:
  QImage image_;
};

}  // namespace kaitentai::platform
