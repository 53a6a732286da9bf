#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "board/surface.h"
#include "platform/controls.h"
#include "platform/qt_surface.h"

namespace kaitentai::platform {

// Mouse buttons and shift keys as the mouse handlers receive them, combined bit by bit.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

// A top-level window whose whole client area is its drawing area; controls are child widgets over it.
//
// Life: created hidden and not loaded. The first Show loads it: Load, Resize, Activate, then the window
// shows. Hide keeps everything; a later Show shows it and runs Activate alone. Resize runs at every later
// change of the drawing area's size. Unload runs Unload once and ends the window: it hides, counts as no
// longer loaded and is deleted (deleteLater) once none of its handlers is on the stack any more, so a
// handler may unload its own window. Holders keep windows in QPointer. Closing the window from its frame
// unloads it. The program ends when the last loaded window is unloaded (see SetLastWindowUnloaded).
//
// Every handler (the On* below and the onClick of its controls) runs through RunHandler: none runs once the
// window is unloaded, and each counts as on the stack while it runs.
class Window : public QWidget {
  Q_OBJECT

 public:
  Window(const QString& caption, QSize areaPixels);
  ~Window() override;

  void Show();
  void Hide();
  void Unload();
  // Loaded from the first Show until Unload has run its handler.
  bool IsLoaded() const;
  // From the start of Unload until its handler has returned.
  bool IsUnloading() const;
  static int LoadedWindowCount();
  // What runs each time the count of loaded windows falls to 0: by default QCoreApplication::quit, which
  // ends the program. An empty action restores that default.
  static void SetLastWindowUnloaded(std::function<void()> action);

  // Sized to the drawing area (times the device pixel ratio) before Load runs, and to every new size.
  QtSurface& DrawingSurface();
  const QtSurface& DrawingSurface() const;
  // Paints the window at once from the persistent layer, losing the transient drawing.
  void Refresh();

  // Runs a handler of this window: not at all once the window is unloaded.
  void RunHandler(const std::function<void()>& handler);

  // Controls as the window designs give them, placed in pixels of the drawing area (see TwipsRect) and
  // named `name` (QObject::objectName). A control without a font takes the system's default.
  Button* AddButton(const QString& name, const QString& caption, QRect pixels,
                    ButtonStyle style = ButtonStyle::Standard, std::optional<Rgb> backColor = std::nullopt,
                    std::optional<QFont> font = std::nullopt);
  // The design value is set without running any Click.
  CheckBox* AddCheckBox(const QString& name, const QString& caption, QRect pixels, int value = 0,
                        std::optional<Rgb> backColor = std::nullopt,
                        std::optional<QFont> font = std::nullopt);
  Label* AddLabel(const QString& name, const QString& caption, QRect pixels,
                  std::optional<Rgb> backColor = std::nullopt, std::optional<QFont> font = std::nullopt,
                  std::optional<Rgb> textColor = std::nullopt, bool autoSize = false);
  // The picture takes the image's own size.
  Picture* AddPicture(const QString& name, QPoint topLeft, const QImage& image);

 protected:
  virtual void OnLoad() {}
  virtual void OnResize() {}
  virtual void OnActivate() {}
  virtual void OnUnload() {}
  // Pointer events of the drawing area in world units of the surface's user scale (y upwards). `button`:
  // the button pressed or released, or for a move every button held; `shift`: the shift keys held. While a
  // button pressed on the drawing area is held, the window receives every pointer event, also from outside.
  virtual void OnMouseDown(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  virtual void OnMouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  virtual void OnMouseUp(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Life { NotLoaded, Loaded, Unloading, Unloaded };
  class HandlerScope;

  // Brings the surface to the area's size; true when the size changed.
  bool FollowArea(QSize area);
  void Mouse(QMouseEvent* event, void (Window::*handler)(int, int, float, float), int button);

  Life life_ = Life::NotLoaded;
  bool firstShowUnderWay_ = false;
  int handlerDepth_ = 0;
  qreal surfaceRatio_;
  // One paint is asked for at a time: a redraw makes hundreds of drawing calls, and each would ask again.
  bool paintPending_ = false;
  QtSurface surface_;
};

}  // namespace kaitentai::platform
