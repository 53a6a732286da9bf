#include "platform/window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace kaitentai::platform {

namespace {

int loadedWindows = 0;

std::function<void()>& LastWindowUnloaded() {
  static std::function<void()> action = [] { QCoreApplication::quit(); };
  return action;
}

int ButtonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

}  // namespace

Window::Window(const QString& caption, QSize areaPixels) : surface_(areaPixels, 1.0) {
  setWindowTitle(caption);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  resize(areaPixels);
  surface_.Resize(areaPixels, devicePixelRatioF());
  surface_.SetChangedCallback([this] { update(); });
}

Window::~Window() {
  surface_.SetChangedCallback({});
  if (loaded_) --loadedWindows;
}

int Window::LoadedWindowCount() { return loadedWindows; }

void Window::SetLastWindowUnloaded(std::function<void()> action) { LastWindowUnloaded() = std::move(action); }

void Window::Run(const std::function<void()>& handler) {
  ++depth_;
  handler();
  --depth_;
  if (depth_ == 0 && deletePending_) {
    deletePending_ = false;
    deleteLater();
  }
}

void Window::RunHandler(const std::function<void()>& handler) {
  if (!loaded_ || !handler) return;
  Run(handler);
}

void Window::Show() {
  if (!loaded_) {
    if (unloading_) return;
    loaded_ = true;
    ++loadedWindows;
    showing_ = true;
    surface_.Resize(size(), devicePixelRatioF());
    RunHandler([this] { OnLoad(); });
    RunHandler([this] { OnResize(); });
    if (loaded_) show();
    showing_ = false;
    RunHandler([this] { OnActivate(); });
    return;
  }
  if (isVisible()) return;
  show();
  RunHandler([this] { OnActivate(); });
}

void Window::Hide() { hide(); }

void Window::Unload() {
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  Run([this] { OnUnload(); });
  loaded_ = false;
  --loadedWindows;
  hide();
  if (depth_ == 0) {
    deleteLater();
  } else {
    deletePending_ = true;
  }
  if (loadedWindows == 0 && LastWindowUnloaded()) LastWindowUnloaded()();
}

void Window::Refresh() {
  surface_.Refresh();
  if (isVisible()) repaint();
}

void Window::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, surface_.WindowImage());
}

void Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (surface_.PixelWidth() == static_cast<float>(width()) &&
      surface_.PixelHeight() == static_cast<float>(height())) {
    return;
  }
  surface_.Resize(event->size(), devicePixelRatioF());
  if (showing_) return;  // the first show raises its own Resize, between Load and Activate
  RunHandler([this] { OnResize(); });
}

void Window::closeEvent(QCloseEvent* event) {
  // Closing a window is never refused: it unloads the window.
  event->accept();
  Unload();
}

void Window::Pointer(QMouseEvent* event, void (Window::*handler)(int, int, float, float), int button) {
  const UserScale& scale = surface_.Scale();
  auto x = static_cast<float>(scale.ToWorldX(event->position().x()));
  auto y = static_cast<float>(scale.ToWorldY(event->position().y()));
  int shift = ShiftCode(event->modifiers());
  RunHandler([this, handler, button, shift, x, y] { (this->*handler)(button, shift, x, y); });
}

void Window::mousePressEvent(QMouseEvent* event) {
  Pointer(event, &Window::OnMouseDown, ButtonCode(event->button()));
}

void Window::mouseMoveEvent(QMouseEvent* event) {
  Pointer(event, &Window::OnMouseMove, ButtonCode(event->buttons()));
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
  Pointer(event, &Window::OnMouseUp, ButtonCode(event->button()));
}

void Window::OnMouseDown(int, int, float, float) {}
void Window::OnMouseMove(int, int, float, float) {}
void Window::OnMouseUp(int, int, float, float) {}

}  // namespace kaitentai::platform
