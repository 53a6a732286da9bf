#include "platform/controls.h"

#include <QPalette>

#include "platform/window.h"

namespace kaitentai::platform {

namespace {

QColor ToQColor(Rgb color) { return QColor(color.red, color.green, color.blue); }

void FillBackground(QWidget* widget, Rgb color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  palette.setColor(QPalette::Button, ToQColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

Button::Button(Window* window, const QString& caption, ButtonStyle style)
    : QPushButton(caption, window), style_(style) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this, window] {
    if (onClick) window->RunHandler(onClick);
  });
}

void Button::SetBackColor(Rgb color) {
  if (style_ != ButtonStyle::Graphical) return;
  setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(%1, %2, %3); color: black;"
                               " border: 1px solid rgb(96, 96, 96); border-radius: 2px; }"
                               " QPushButton:pressed { border: 2px inset rgb(64, 64, 64); }")
                    .arg(color.red)
                    .arg(color.green)
                    .arg(color.blue));
}

CheckBox::CheckBox(Window* window, const QString& caption) : QCheckBox(caption, window), window_(window) {
  setTristate(true);
  Show(0);
}

int CheckBox::Value() const { return value_; }

void CheckBox::Show(int value) {
  value_ = value;
  setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::SetValue(int value) {
  if (value == value_) return;
  Show(value);
  RaiseClick();
}

void CheckBox::nextCheckState() {
  // A pupil's click ticks an unticked box and unticks any other, then raises Click.
  Show(value_ == 0 ? 1 : 0);
  RaiseClick();
}

void CheckBox::RaiseClick() {
  if (onClick) window_->RunHandler(onClick);
}

void CheckBox::SetBackColor(Rgb color) {
  back_ = color;
  FillBackground(this, color);
}

Label::Label(QWidget* parent, const QString& caption, bool autoSize)
    : QLabel(caption, parent), autoSize_(autoSize) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (autoSize_) adjustSize();
}

void Label::SetCaption(const QString& caption) {
  setText(caption);
  if (autoSize_) adjustSize();
}

void Label::SetBackColor(Rgb color) { FillBackground(this, color); }

void Label::SetTextColor(Rgb color) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  setPalette(palette);
}

Picture::Picture(QWidget* parent, const QImage& image) : QLabel(parent) {
  setPixmap(QPixmap::fromImage(image));
  resize(image.size());
}

}  // namespace kaitentai::platform
