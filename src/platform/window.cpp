/*
 * Runs a top-level window from its first Show to its deletion and feeds Qt's events to its
 * handlers. Show loads it and runs the start handlers in order; Unload ends it, and a count shared
 * by the whole program tells when the last-window action runs. Resizes reach the drawing surface
 * before the handler, pointer positions become world units, and paints copy the surface's window
 * image. Running handlers are counted, and deletion waits for the outermost to return.
 */
#include "platform/window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <utility>

namespace kaitentai::platform {

namespace {

// How many windows are loaded in the whole program: the program ends when none is.
int& LoadedCount() {
  static int count = 0;
  return count;
}

std::function<void()>& LastWindowUnloaded() {
  static std::function<void()> action;
  return action;
}

int ButtonBits(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= kLeftButton;
  if (buttons & Qt::RightButton) bits |= kRightButton;
  if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
  return bits;
}

int ShiftBits(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= kShiftKey;
  if (modifiers & Qt::ControlModifier) bits |= kCtrlKey;
  if (modifiers & Qt::AltModifier) bits |= kAltKey;
  return bits;
}

}  // namespace

// Counts a handler as on the stack; the last one to return from an unloaded window lets it be deleted.
class Window::HandlerScope {
 public:
  explicit HandlerScope(Window& window) : window_(window) { ++window_.handlerDepth_; }
  ~HandlerScope() {
    // Unload called inside a handler finds the depth above 0 and leaves the deletion to this line.
    // While OnUnload itself runs the state is still Unloading, so its own scope requests nothing.
    if (--window_.handlerDepth_ == 0 && window_.life_ == Life::Unloaded) window_.deleteLater();
  }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  Window& window_;
};

// surfaceRatio_ is declared before surface_, so it is already set when the surface is built from
// it.
Window::Window(const QString& caption, QSize areaPixels)
    : surfaceRatio_(devicePixelRatioF()), surface_(areaPixels, surfaceRatio_) {
  // Hidden windows stay loaded, so closing the last visible one must not end the program behind our back.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  setWindowTitle(caption);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  resize(areaPixels);
  surface_.SetChangedCallback([this] {
    if (paintPending_) return;
    paintPending_ = true;
    update();
  });
}

Window::~Window() {
  surface_.SetChangedCallback(nullptr);
  // A window destroyed while still loaded gives its count back here, without OnUnload or the
  // last-window action.
  if (life_ == Life::Loaded || life_ == Life::Unloading) --LoadedCount();
}

void Window::Show() {
  // A handler of the first Show may call Show again; that call ends here instead of showing the
  // window early.
  if (life_ == Life::Unloading || life_ == Life::Unloaded || firstShowUnderWay_) return;
  if (life_ == Life::Loaded) {
    if (isVisible()) return;
    show();
    RunHandler([this] { OnActivate(); });
    return;
  }
  life_ = Life::Loaded;
  ++LoadedCount();
  firstShowUnderWay_ = true;
  // FollowArea compares sizes alone, so a pixel ratio that changed since construction with the
  // size unchanged is handled here.
  if (!FollowArea(size()) && devicePixelRatioF() != surfaceRatio_) {
    surfaceRatio_ = devicePixelRatioF();
    surface_.Resize(size(), surfaceRatio_);
  }
  RunHandler([this] { OnLoad(); });
  // A handler may unload the window, so the state is checked again before each later step.
  if (life_ == Life::Loaded) RunHandler([this] { OnResize(); });
  if (life_ == Life::Loaded) RunHandler([this] { OnActivate(); });
  if (life_ == Life::Loaded) show();
  firstShowUnderWay_ = false;
}

void Window::Hide() { hide(); }

void Window::Unload() {
  if (life_ != Life::Loaded) return;
  life_ = Life::Unloading;
  {
    HandlerScope scope(*this);
    OnUnload();
  }
  life_ = Life::Unloaded;
  hide();
  if (handlerDepth_ == 0) deleteLater();
  if (--LoadedCount() != 0) return;
  // Works on a copy, so the action may replace itself through SetLastWindowUnloaded while it runs.
  if (const std::function<void()> action = LastWindowUnloaded()) {
    action();
  } else {
    QCoreApplication::quit();
  }
}

bool Window::IsLoaded() const { return life_ == Life::Loaded || life_ == Life::Unloading; }

bool Window::IsUnloading() const { return life_ == Life::Unloading; }

int Window::LoadedWindowCount() { return LoadedCount(); }

void Window::SetLastWindowUnloaded(std::function<void()> action) { LastWindowUnloaded() = std::move(action); }

QtSurface& Window::DrawingSurface() { return surface_; }

const QtSurface& Window::DrawingSurface() const { return surface_; }

void Window::Refresh() {
  surface_.Refresh();
  // update would wait for the event loop; repaint paints before this returns, even inside a long
  // handler.
  if (isVisible()) repaint();
}

void Window::RunHandler(const std::function<void()>& handler) {
  if (life_ == Life::Unloaded || !handler) return;
  HandlerScope scope(*this);
  handler();
}

Button* Window::AddButton(const QString& name, const QString& caption, QRect pixels, ButtonStyle style,
                          std::optional<Rgb> backColor, std::optional<QFont> font) {
  auto* button = new Button(this, caption, style);
  button->setObjectName(name);
  if (font) button->setFont(*font);
  if (backColor) button->SetBackColor(*backColor);
  button->setGeometry(pixels);
  return button;
}

// The caller can attach onClick only after this returns, so the starting value reaches no handler.
CheckBox* Window::AddCheckBox(const QString& name, const QString& caption, QRect pixels, int value,
                              std::optional<Rgb> backColor, std::optional<QFont> font) {
  auto* box = new CheckBox(this, caption);
  box->setObjectName(name);
  if (font) box->setFont(*font);
  if (backColor) box->SetBackColor(*backColor);
  box->setGeometry(pixels);
  box->SetValue(value);
  return box;
}

Label* Window::AddLabel(const QString& name, const QString& caption, QRect pixels,
                        std::optional<Rgb> backColor, std::optional<QFont> font, std::optional<Rgb> textColor,
                        bool autoSize) {
  auto* label = new Label(this, caption, false);
  label->setObjectName(name);
  label->setGeometry(pixels);
  if (font) label->setFont(*font);
  if (backColor) label->SetBackColor(*backColor);
  if (textColor) label->SetTextColor(*textColor);
  label->SetAutoSize(autoSize);
  return label;
}

Picture* Window::AddPicture(const QString& name, QPoint topLeft, const QImage& image) {
  auto* picture = new Picture(this, image);
  picture->setObjectName(name);
  picture->move(topLeft);
  return picture;
}

bool Window::FollowArea(QSize area) {
  const QSize current(static_cast<int>(surface_.Scale().AreaWidth()),
                      static_cast<int>(surface_.Scale().AreaHeight()));
  // Resize starts both images afresh, so an unchanged size must stop here or the drawing would be
  // lost.
  if (area == current) return false;
  surfaceRatio_ = devicePixelRatioF();
  surface_.Resize(area, surfaceRatio_);
  return true;
}

void Window::paintEvent(QPaintEvent* event) {
  // Cleared before drawing, so a change made from here on asks for another paint.
  paintPending_ = false;
  QPainter painter(this);
  const QImage& image = surface_.WindowImage();
  if (image.isNull()) {
    // WA_OpaquePaintEvent stops Qt from erasing the background, so the area must be filled even
    // without an image.
    painter.fillRect(event->rect(), Qt::white);
    return;
  }
  // A new device pixel ratio without a new size keeps the images, scaled, until the next resize.
  painter.drawImage(QRectF(rect()), image);
}

void Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!FollowArea(event->size())) return;
  // During the first Show the surface still follows the size, but OnResize is left to Show, which
  // runs it after OnLoad.
  if (life_ == Life::Loaded && !firstShowUnderWay_) RunHandler([this] { OnResize(); });
}

void Window::closeEvent(QCloseEvent* event) {
  Unload();
  event->accept();
}

void Window::Mouse(QMouseEvent* event, void (Window::*handler)(int, int, float, float), int button) {
  event->accept();
  // The position is converted before the handler runs, so a handler that changes the scale still
  // gets the point as it was at the event.
  const UserScale& scale = surface_.Scale();
  const float x = static_cast<float>(scale.ToWorldX(event->position().x()));
  const float y = static_cast<float>(scale.ToWorldY(event->position().y()));
  const int shift = ShiftBits(event->modifiers());
  RunHandler([this, handler, button, shift, x, y] { (this->*handler)(button, shift, x, y); });
}

void Window::mousePressEvent(QMouseEvent* event) {
  Mouse(event, &Window::OnMouseDown, ButtonBits(event->button()));
}

void Window::mouseMoveEvent(QMouseEvent* event) {
  // A move has no single button of its own, so the held set is passed: left and right together
  // give 1 | 2 = 3.
  Mouse(event, &Window::OnMouseMove, ButtonBits(event->buttons()));
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
  Mouse(event, &Window::OnMouseUp, ButtonBits(event->button()));
}

}  // namespace kaitentai::platform
