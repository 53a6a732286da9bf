#pragma once

#include <QWidget>
#include <functional>

#include "platform/qt_surface.h"

namespace kaitentai::platform {

// A top-level window whose whole client area is its drawing area; the controls are child widgets placed
// over it. It is loaded on its first show (Load, Resize, Activate), shown again with Activate alone, hidden
// with everything kept, and unloaded once.
class Window : public QWidget {
  Q_OBJECT

 public:
  Window(const QString& caption, QSize areaPixels);
  ~Window() override;

  // Never loaded: Load, Resize and Activate, in that order. Loaded and hidden: Activate only.
  void Show();
  void Hide();
  // Runs Unload once and ends the window. Unloading a window that is not loaded, or whose unloading is
  // under way, does nothing. The object outlives every handler of it still on the stack and is deleted
  // once the last one has returned; holders keep it in a QPointer.
  void Unload();
  bool IsLoaded() const { return loaded_; }
  bool IsUnloading() const { return unloading_; }

  static int LoadedWindowCount();
  // What happens when the last loaded window is unloaded; by default the application quits.
  static void SetLastWindowUnloaded(std::function<void()> action);

  QtSurface& DrawingSurface() { return surface_; }
  const QtSurface& DrawingSurface() const { return surface_; }
  // Repaints the window at once from its persistent layer.
  void Refresh();

  // Runs one event handler of this window: not at all once the window is unloaded, and never with the
  // object deleted under it.
  void RunHandler(const std::function<void()>& handler);

 protected:
  virtual void OnLoad() {}
  virtual void OnResize() {}
  virtual void OnActivate() {}
  virtual void OnUnload() {}
  // The pointer in world units of the drawing area's user scale; button 1 left, 2 right, 4 middle; shift 1
  // shift, 2 ctrl, 4 alt.
  virtual void OnMouseDown(int button, int shift, float x, float y);
  virtual void OnMouseMove(int button, int shift, float x, float y);
  virtual void OnMouseUp(int button, int shift, float x, float y);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Run(const std::function<void()>& handler);
  void Pointer(QMouseEvent* event, void (Window::*handler)(int, int, float, float), int button);

  QtSurface surface_;
  bool loaded_ = false;
  bool unloading_ = false;
  bool showing_ = false;
  bool deletePending_ = false;
  int depth_ = 0;
};

}  // namespace kaitentai::platform
