#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "board/surface.h"

namespace kaitentai::platform {

class Window;

// The graphical style shows the button's back colour; the standard style is the system's own button.
enum class ButtonStyle { Standard, Graphical };

class Button : public QPushButton {
  Q_OBJECT

 public:
  Button(Window* window, const QString& caption, ButtonStyle style);

  // Runs on Click, inside the window's handler guard.
  std::function<void()> onClick;

  void SetCaption(const QString& caption) { setText(caption); }
  QString Caption() const { return text(); }
  void SetBackColor(Rgb color);

 private:
  ButtonStyle style_;
};

// A check box whose value is 0 (unticked), 1 (ticked) or 2 (the dimmed third state, set only from code).
class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  CheckBox(Window* window, const QString& caption);

  // Runs on Click, after the value has changed.
  std::function<void()> onClick;

  int Value() const;
  // Raises Click at once when the value changes, and not otherwise.
  void SetValue(int value);
  void SetBackColor(Rgb color);
  Rgb BackColor() const { return back_; }

 protected:
  void nextCheckState() override;

 private:
  void Show(int value);
  void RaiseClick();

  Window* window_;
  int value_ = 0;
  Rgb back_{};
};

class Label : public QLabel {
  Q_OBJECT

 public:
  // An auto-sized label grows or shrinks to its caption.
  Label(QWidget* parent, const QString& caption, bool autoSize);

  void SetCaption(const QString& caption);
  QString Caption() const { return text(); }
  void SetBackColor(Rgb color);
  void SetTextColor(Rgb color);

 private:
  bool autoSize_;
};

// A picture shown at its own size.
class Picture : public QLabel {
  Q_OBJECT

 public:
  Picture(QWidget* parent, const QImage& image);
};

}  // namespace kaitentai::platform
