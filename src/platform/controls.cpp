#include "platform/controls.h"

#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QPixmap>

#include "platform/window.h"

namespace kaitentai::platform {

namespace {

QColor ToQColor(Rgb color) { return QColor(color.red, color.green, color.blue); }

// A click runs as a handler of the window the control stands on; a control on no window runs it as is. The
// handler is copied first because it may give the control a new onClick while it runs.
void RunClick(QWidget* control, const std::function<void()>& onClick) {
  if (!onClick) return;
  const std::function<void()> handler = onClick;
  if (auto* window = qobject_cast<Window*>(control->window()); window && window != control) {
    window->RunHandler(handler);
  } else {
    handler();
  }
}

// Pointer events that a control leaves unused would otherwise reach the window's mouse handlers.
void KeepPointerEvents(QWidget* control) { control->setAttribute(Qt::WA_NoMousePropagation); }

bool OwnVisibility(const QWidget* control) { return control->isVisibleTo(control->window()); }

}  // namespace

Button::Button(QWidget* parent, const QString& caption, ButtonStyle style)
    : QPushButton(caption, parent), style_(style) {
  KeepPointerEvents(this);
  setAutoDefault(false);
  connect(this, &QAbstractButton::clicked, this, [this] { RunClick(this, onClick); });
}

void Button::SetCaption(const QString& caption) { setText(caption); }

QString Button::Caption() const { return text(); }

void Button::SetBackColor(Rgb color) {
  backColor_ = color;
  if (style_ != ButtonStyle::Graphical) return;
  const QString face = QStringLiteral("rgb(%1, %2, %3)").arg(color.red).arg(color.green).arg(color.blue);
  setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 2px outset rgb(160, 160, 160); }"
                               "QPushButton:pressed { border-style: inset; }")
                    .arg(face));
}

std::optional<Rgb> Button::BackColor() const { return backColor_; }

ButtonStyle Button::Style() const { return style_; }

bool Button::Visible() const { return OwnVisibility(this); }

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {
  KeepPointerEvents(this);
  // A button's background is the Button role by default; the box's back colour is its window colour.
  setBackgroundRole(QPalette::Window);
  connect(this, &QAbstractButton::clicked, this, [this] { RunClick(this, onClick); });
}

int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    case Qt::Unchecked:
      break;
  }
  return 0;
}

void CheckBox::SetValue(int value) {
  if (value < 0 || value > 2 || value == Value()) return;
  ShowValue(value);
  RunClick(this, onClick);
}

void CheckBox::SetCaption(const QString& caption) { setText(caption); }

QString CheckBox::Caption() const { return text(); }

void CheckBox::SetBackColor(Rgb color) {
  backColor_ = color;
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(color));
  setPalette(colours);
  setAutoFillBackground(true);
}

std::optional<Rgb> CheckBox::BackColor() const { return backColor_; }

bool CheckBox::Visible() const { return OwnVisibility(this); }

// The whole box takes the click, not only the tick square and the caption's text.
bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// Qt calls this on the pupil's click before it emits clicked(), so the value has changed when onClick runs.
void CheckBox::nextCheckState() { ShowValue(Value() == 0 ? 1 : 0); }

void CheckBox::ShowValue(int value) {
  setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

Label::Label(QWidget* parent, const QString& caption, bool autoSize)
    : QLabel(caption, parent), autoSize_(autoSize) {
  KeepPointerEvents(this);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (autoSize_) adjustSize();
}

void Label::SetCaption(const QString& caption) {
  setText(caption);
  if (autoSize_) adjustSize();
}

QString Label::Caption() const { return text(); }

void Label::SetBackColor(Rgb color) {
  backColor_ = color;
  ApplyPalette();
}

std::optional<Rgb> Label::BackColor() const { return backColor_; }

void Label::SetTextColor(Rgb color) {
  textColor_ = color;
  ApplyPalette();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) adjustSize();
}

bool Label::AutoSize() const { return autoSize_; }

bool Label::Visible() const { return OwnVisibility(this); }

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (autoSize_ && event->type() == QEvent::FontChange) adjustSize();
}

void Label::ApplyPalette() {
  QPalette colours = palette();
  if (backColor_) colours.setColor(QPalette::Window, ToQColor(*backColor_));
  if (textColor_) colours.setColor(QPalette::WindowText, ToQColor(*textColor_));
  setPalette(colours);
  setAutoFillBackground(backColor_.has_value());
}

Picture::Picture(QWidget* parent, const QImage& image) : QLabel(parent) {
  KeepPointerEvents(this);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetImage(image);
}

void Picture::SetImage(const QImage& image) {
  image_ = image;
  setPixmap(QPixmap::fromImage(image_));
  resize(image_.deviceIndependentSize().toSize());
}

const QImage& Picture::Image() const { return image_; }

bool Picture::Visible() const { return OwnVisibility(this); }

}  // namespace kaitentai::platform
