/*
 * Checks the life of a platform window from creation to deletion, through load, resize,
 * activation, hiding and unload, and then how its drawing area paints. Test windows write their
 * events to one shared log, and most tests compare that log with the exact order expected.
 * Unloading and deleting are separate steps: an unloaded window stays a live object until the
 * deferred deletions are flushed, which is why tests hold guarded pointers and flush by hand. The
 * count of loaded windows and the last-window callback are shared by the whole program, so the
 * fixture checks and restores them around each test.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "support/recording_window.h"

namespace kaitentai {
namespace {

using platform::Window;

// A null receiver with this event type delivers the pending deletions of all objects and leaves
// other queued events alone. Tests outside an event loop need it, since processEvents does not
// ordinarily run deletions posted at that level.
void DeleteUnloadedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Each test starts and ends with no window loaded; windows still alive at the end are deleted. The end of
// the program is logged as "last" in place of quitting.
class WindowLife : public ::testing::Test {
 protected:
  // The count is static, so a window leaked by an earlier test would spoil the expected counts;
  // the check stops the test before it starts.
  void SetUp() override {
    ASSERT_EQ(Window::LoadedWindowCount(), 0);
    Window::SetLastWindowUnloaded([this] { log_ << "last"; });
  }
  // The order matters: unloading comes first so that the count falls, then the flush deletes what
  // was unloaded, and the last loop deletes windows that were never loaded, for which Unload does
  // nothing. The callback is cleared at the end because it captures this fixture, which is about
  // to be destroyed.
  void TearDown() override {
    for (QPointer<RecordingWindow>& window : windows_) {
      if (window) window->Unload();
    }
    DeleteUnloadedWindows();
    // Pointers to windows the flush has already deleted read null here, and deleting null does
    // nothing.
    for (QPointer<RecordingWindow>& window : windows_) delete window.data();
    EXPECT_EQ(Window::LoadedWindowCount(), 0);
    Window::SetLastWindowUnloaded({});
  }

  // All windows of a test write to the same log, each entry starting with the window's name, so
  // the order of events between windows can be checked too. The fixture deletes whatever the test
  // leaves alive.
  RecordingWindow* Make(const QString& name, QSize area = QSize(902, 560)) {
    auto* window = new RecordingWindow(name, log_, area);
    windows_.push_back(window);
    return window;
  }

  QStringList log_;
  // Guarded pointers turn null when a window is deleted, so TearDown can tell the windows that are
  // gone from those still alive.
  std::vector<QPointer<RecordingWindow>> windows_;
};

TEST_F(WindowLife, IsCreatedHiddenAndUnloaded) {
  RecordingWindow* window = Make("F");
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_TRUE(log_.isEmpty());
}

TEST_F(WindowLife, FirstShowLoadsResizesActivatesThenShows) {
  RecordingWindow* window = Make("F");
  QSizeF areaAtLoad;
  bool visibleAtActivate = true;
  // Load comes before the first Resize, yet the surface must already have the full 902 by 560 area
  // when the handler runs.
  window->onLoad = [&] {
    areaAtLoad = QSizeF(window->DrawingSurface().PixelWidth(), window->DrawingSurface().PixelHeight());
  };
  // Read inside the handler, because the window is visible by the time Show returns and the order
  // could no longer be seen.
  window->onActivate = [&] { visibleAtActivate = window->isVisible(); };
  window->Show();
  EXPECT_EQ(log_, QStringList({"F Load", "F Resize", "F Activate"}));
  EXPECT_EQ(areaAtLoad, QSizeF(902, 560));
  EXPECT_FALSE(visibleAtActivate);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->IsLoaded());
  EXPECT_EQ(Window::LoadedWindowCount(), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Qt sends its own resize event when a widget is first shown. Once the queue has been processed,
  // the log must still hold just the three entries.
  QCoreApplication::processEvents();
  EXPECT_EQ(log_.size(), 3) << "showing must not raise a second Resize: " << log_.join(", ").toStdString();
}

// The log is cleared after hiding, so it covers two calls of Show: the first finds the window
// hidden and logs Activate, the second finds it visible and logs nothing.
TEST_F(WindowLife, ReShowActivatesOnlyAndHidingKeepsTheWindowLoaded) {
  RecordingWindow* window = Make("F");
  window->Show();
  window->Hide();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(window->IsLoaded());
  log_.clear();
  window->Show();
  window->Show();
  QCoreApplication::processEvents();
  EXPECT_EQ(log_, QStringList({"F Activate"}));
  EXPECT_TRUE(window->isVisible());
}

// The inner Show runs while the outer one is still in Load. It must neither start a second load
// nor take over the remaining steps, so each event appears once.
TEST_F(WindowLife, ShowFromInsideTheFirstShowAddsNothing) {
  RecordingWindow* window = Make("F");
  window->onLoad = [&] { window->Show(); };
  window->Show();
  EXPECT_EQ(log_, QStringList({"F Load", "F Resize", "F Activate"}));
}

TEST_F(WindowLife, EveryNewSizeOfTheAreaRaisesResizeWithTheSurfaceFollowing) {
  RecordingWindow* window = Make("F");
  window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QSizeF areaAtResize;
  window->onResize = [&] {
    areaAtResize = QSizeF(window->DrawingSurface().PixelWidth(), window->DrawingSurface().PixelHeight());
  };
  log_.clear();
  window->resize(600, 400);
  // The resize event may arrive late from the window system, so the comparison is retried while
  // events are processed.
  QTRY_COMPARE(log_, QStringList({"F Resize"}));
  EXPECT_EQ(areaAtResize, QSizeF(600, 400));
  EXPECT_EQ(window->DrawingSurface().WindowImage().size(), QSize(600, 400));

  window->resize(600, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(log_.size(), 1) << "the same size again is no change";
}

struct EmptyAreaCase {
  const char* name;
  QSize area;
};

// WindowLife is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EmptyArea : public WindowLife, public ::testing::WithParamInterface<EmptyAreaCase> {};

// As when the window is minimised: the area goes empty and comes back, each a change of size.
TEST_P(EmptyArea, RaisesResizeGoingAndComingBackAndDrawsWithoutHarm) {
  const QSize empty = GetParam().area;
  RecordingWindow* window = Make("F");
  window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  log_.clear();
  // The window system may refuse an empty window; the event it would send is what matters here.
  QResizeEvent gone(empty, window->size());
  // sendEvent delivers at once, so the log can be checked on the next line. The widget's own size
  // stays as it was; the handler has to go by the size carried in the event.
  QCoreApplication::sendEvent(window, &gone);
  EXPECT_EQ(log_, QStringList({"F Resize"}));
  platform::QtSurface& surface = window->DrawingSurface();
  // The product is zero whether the width, the height or both are zero, so one check serves all
  // three cases.
  EXPECT_EQ(surface.PixelWidth() * surface.PixelHeight(), 0.0f) << "the surface follows the empty area";
  // Scaling, drawing on both layers and refreshing must all get through an image without pixels.
  // The scale set here is also the one checked after the area returns.
  surface.SetScale(-20, 12.5f, 20, -12.5f);
  surface.Line(-1, -1, 1, 1);
  surface.SelectLayer(Layer::Transient);
  surface.Clear();
  surface.SelectLayer(Layer::Persistent);
  window->Refresh();
  QCoreApplication::processEvents();

  QResizeEvent back(QSize(902, 560), empty);
  QCoreApplication::sendEvent(window, &back);
  EXPECT_EQ(log_, QStringList({"F Resize", "F Resize"}));
  EXPECT_EQ(surface.WindowImage().size(), QSize(902, 560));
  // The scale runs from -20 to 20 over 902 pixels, so pixel 451 is the middle: -20 + 451 * 40 /
  // 902 = 0.
  EXPECT_FLOAT_EQ(static_cast<float>(surface.Scale().ToWorldX(451)), 0.0f) << "the user scale stays in force";
}

INSTANTIATE_TEST_SUITE_P(, EmptyArea,
                         ::testing::Values(EmptyAreaCase{"NoWidthNoHeight", QSize(0, 0)},
                                           EmptyAreaCase{"NoHeight", QSize(902, 0)},
                                           EmptyAreaCase{"NoWidth", QSize(0, 560)}),
                         [](const auto& info) { return std::string(info.param.name); });

// C's handler unloads A, whose handler unloads B. B finds all three already unloading, so its
// calls do nothing and it finishes first; then A finishes, then C. The last-window callback waits
// until the outermost unload is done.
TEST_F(WindowLife, NestedUnloadsRunEveryUnloadOnceInNestedOrder) {
  RecordingWindow* a = Make("A");
  RecordingWindow* b = Make("B");
  RecordingWindow* c = Make("C");
  std::vector<QPointer<RecordingWindow>> all{a, b, c};
  for (RecordingWindow* window : {a, b, c}) {
    // The loop variable is captured by copy, because the handler runs long after its iteration has
    // ended; the list of windows outlives the handlers and is captured by reference.
    window->Show();
    // Like the exit of every screen: unload every window, in one fixed order, itself included.
    window->onUnload = [&, window] {
      for (QPointer<RecordingWindow>& other : all) {
        if (other) other->Unload();
      }
      log_ << window->windowTitle() + " done";
    };
  }
  log_.clear();
  c->Unload();
  EXPECT_EQ(log_, QStringList({"C Unload", "A Unload", "B Unload", "B done", "A done", "C done", "last"}));
  EXPECT_EQ(Window::LoadedWindowCount(), 0);
  for (QPointer<RecordingWindow>& window : all) {
    // Unloaded windows are still live objects here, so their state can be read; the flush below is
    // what deletes them.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->IsLoaded());
    EXPECT_FALSE(window->isVisible());
  }
  DeleteUnloadedWindows();
  for (QPointer<RecordingWindow>& window : all) EXPECT_FALSE(window);
}

TEST_F(WindowLife, UnloadingAnUnloadedOrNeverLoadedWindowDoesNothing) {
  RecordingWindow* never = Make("N");
  never->Unload();
  EXPECT_TRUE(log_.isEmpty());
  RecordingWindow* once = Make("O");
  once->Show();
  QPointer<RecordingWindow> held(once);
  once->Unload();
  once->Unload();
  // An unloaded window cannot be brought back: Show neither loads it again nor makes it visible.
  once->Show();
  EXPECT_EQ(log_, QStringList({"O Load", "O Resize", "O Activate", "O Unload", "last"}));
  EXPECT_FALSE(once->isVisible());
  EXPECT_EQ(Window::LoadedWindowCount(), 0);
}

TEST_F(WindowLife, AWindowUnloadedByItsOwnHandlerOutlivesThatHandler) {
  RecordingWindow* window = Make("F");
  platform::Button* exit = window->AddButton("Command4", "終了", QRect(10, 10, 80, 20));
  QPointer<RecordingWindow> held(window);
  bool aliveAfterFlush = false;
  exit->onClick = [&] {
    window->Unload();
    // Deferred deletions that are due now run here; the window must not be one of them.
    DeleteUnloadedWindows();
    // Recorded in a flag and checked after the click, as the handler goes on to use the window's
    // surface and title, which needs the object alive.
    aliveAfterFlush = !held.isNull();
    window->DrawingSurface().Clear();
    window->setWindowTitle("still here");
  };
  window->Show();
  QTest::mouseClick(exit, Qt::LeftButton);
  EXPECT_TRUE(aliveAfterFlush);
  // The first three entries are Load, Resize and Activate from Show, so the comparison starts at
  // index 3.
  EXPECT_EQ(log_.mid(3), QStringList({"F Unload", "last"}));
  ASSERT_TRUE(held);
  DeleteUnloadedWindows();
  EXPECT_FALSE(held);
}

// Unload during Load cuts the first Show short: no Resize or Activate follows and the window is
// not shown. The object itself lives on until the flush, since Show is still running on it.
TEST_F(WindowLife, AWindowUnloadedInsideItsLoadNeverGoesOn) {
  RecordingWindow* window = Make("F");
  QPointer<RecordingWindow> held(window);
  window->onLoad = [&] { window->Unload(); };
  window->Show();
  EXPECT_EQ(log_, QStringList({"F Load", "F Unload", "last"}));
  EXPECT_FALSE(window->isVisible());
  ASSERT_TRUE(held);
  DeleteUnloadedWindows();
  EXPECT_FALSE(held);
}

TEST_F(WindowLife, ClosingFromTheFrameUnloads) {
  RecordingWindow* window = Make("F");
  window->Show();
  log_.clear();
  EXPECT_TRUE(window->close());
  EXPECT_EQ(log_, QStringList({"F Unload", "last"}));
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_EQ(Window::LoadedWindowCount(), 0);
}

// Posted events only wait in the queue, so the press and the resize reach the window after Unload
// has returned. Neither may run a handler, and nor may a direct click on the button of the
// unloaded window.
TEST_F(WindowLife, EventsQueuedBeforeTheUnloadRunNoHandler) {
  RecordingWindow* window = Make("F");
  platform::Button* button = window->AddButton("Command1", "", QRect(10, 10, 80, 20));
  int clicks = 0;
  button->onClick = [&] { ++clicks; };
  window->Show();
  QCoreApplication::postEvent(
      window, new QMouseEvent(QEvent::MouseButtonPress, QPointF(451, 280), QPointF(451, 280), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(window, new QResizeEvent(QSize(300, 200), window->size()));
  window->Unload();
  QCoreApplication::processEvents();
  button->click();
  EXPECT_TRUE(window->downs.empty());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log_, QStringList({"F Load", "F Resize", "F Activate", "F Unload", "last"}));
}

TEST_F(WindowLife, TheEventLoopEndsWhenTheLastLoadedWindowIsUnloaded) {
  // With no callback set, unloading the last window ends the event loop, which the other tests
  // replace by a log entry.
  Window::SetLastWindowUnloaded({});
  RecordingWindow* hidden = Make("H");
  RecordingWindow* shown = Make("S");
  hidden->Show();
  hidden->Hide();
  shown->Show();
  bool runningAfterClose = false;
  // Closing the one visible window leaves a loaded window behind: the program goes on.
  QTimer::singleShot(0, shown, [&] { shown->close(); });
  // If closing the visible window had ended the loop, this timer would not have run and the flag
  // would stay false.
  QTimer::singleShot(50, [&] {
    runningAfterClose = true;
    hidden->Unload();
  });
  // A loop that fails to end is stopped after five seconds with code 7, so the test fails instead
  // of hanging.
  QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(runningAfterClose);
  EXPECT_EQ(Window::LoadedWindowCount(), 0);
}

class DrawingArea : public WindowLife {};

TEST_F(DrawingArea, PaintingShowsTheWindowImage) {
  RecordingWindow* window = Make("F");
  window->Show();
  platform::QtSurface& surface = window->DrawingSurface();
  surface.SetBackColor(Rgb{0, 128, 255});
  const QImage shown = window->grab().toImage();
  EXPECT_EQ(shown.pixelColor(451, 280), QColor(0, 128, 255));
  // The second pixel lies two short of the far corner of the 902 by 560 area, so the image must
  // fill the window and not just its middle.
  EXPECT_EQ(shown.pixelColor(900, 558), QColor(0, 128, 255));
}

TEST_F(DrawingArea, RefreshRepaintsAtOnceFromThePersistentLayer) {
  RecordingWindow* window = Make("F");
  window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QCoreApplication::processEvents();
  platform::QtSurface& surface = window->DrawingSurface();
  // This scale puts world (0, 0) at pixel (451, 280), the centre of the area, where the red line
  // is then checked.
  surface.SetScale(-20, 12.5f, 20, -12.5f);
  surface.SetBackColor(kWhite);
  surface.SelectLayer(Layer::Transient);
  surface.SetPenWidth(5);
  surface.Line(-10, 0, 10, 0, kRed);
  ASSERT_EQ(surface.WindowImage().pixelColor(451, 280), QColor(Qt::red));
  const int paintsBefore = window->paints;
  window->Refresh();
  // No events are processed between Refresh and this check, so the paint must have happened inside
  // the call. The transient line is gone because the window image is rebuilt from the persistent
  // layer.
  EXPECT_GT(window->paints, paintsBefore);
  EXPECT_EQ(surface.WindowImage().pixelColor(451, 280), QColor(Qt::white));
  EXPECT_EQ(window->grab().toImage().pixelColor(451, 280), QColor(Qt::white));
}

TEST_F(DrawingArea, DrawingSchedulesAPaint) {
  RecordingWindow* window = Make("F");
  window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QCoreApplication::processEvents();
  const int paintsBefore = window->paints;
  window->DrawingSurface().Line(0, 0, 100, 100, kBlue);
  // Drawing only asks for a paint; the count rises once the event loop runs, so the check is
  // retried.
  QTRY_VERIFY(window->paints > paintsBefore);
}

}  // namespace
}  // namespace kaitentai
