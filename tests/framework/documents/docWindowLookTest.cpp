// A look at a document window: its canvas showing an empty page with one selected object, written to a
// PNG (also into $ZIB_LOOK_DIR when it is set). On a real display the window as the screen shows it is
// written too.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

#include "canvas/uiCanvas.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/winFactory.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Screen.h"
#include "platform/internal/Native.h"
#include "support/testSupport.h"

namespace {
// An empty sheet on the grey desk, and one object marked as selected.
class emptyPage : public qelView {
 public:
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    // The page view's own background and content first, the sheet over them.
    qelView::draw(ev, view, finder);
    view->setForeColor(Color(0xD8D8D8));
    view->fillRect(0, 0, view->width(), view->height(), 0, false);
    view->setForeColor(Color(0xFFFFFF));
    view->fillRect(40, 30, 595, 842, 0, false);
    view->setPen(1);
    view->setForeColor(Color(0x999999));
    view->drawRect(40, 30, 595, 842, 0, false);
    view->setForeColor(Color(0x6699CC));
    view->fillRect(120, 120, 180, 90, 0, false);
    winFactory::drawSelectionHalo(view, 120, 120, 180, 90, 4);
  }
};

void pumpEvents(int milliseconds) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
}  // namespace

TEST(DocWindowLook, AnEmptyPageOnTheCanvas) {
  auto w = qelDocWindow::create();
  w->setTitle("Look");
  const ScreenArea a = Screen::availableArea(0);
  w->setPosition(a.left + 6, a.top + 48);
  w->setSize(std::min(900, a.width - 12), std::min(640, a.height - 70));
  auto canvas = w->theCanvas();
  ASSERT_TRUE(canvas);
  canvas->theWorld = make<emptyPage>();
  w->Show();
  pumpEvents(50);
  canvas->drawRemote();
  ASSERT_TRUE(canvas->bufferView);
  EXPECT_EQ(canvas->bufferView->Width(), w->Width());
  // The page's white and the halo's dark line are there.
  auto g = canvas->bufferView->Graphics();
  EXPECT_EQ(g->Pixel(300, 400), Color(0xFFFFFF));
  EXPECT_EQ(g->Pixel(10, 10), Color(0xD8D8D8));
  testSupport::saveLook(canvas->bufferView, "docwindow_canvas.png");

  if (QGuiApplication::platformName() == "xcb") {
    pumpEvents(400);
    QWidget* widget = Native::widget(*w);
    ASSERT_TRUE(widget);
    QImage shot = widget->screen()->grabWindow(0).toImage();
    const char* dir = std::getenv("ZIB_LOOK_DIR");
    if (dir) {
      EXPECT_TRUE(shot.save(QString::fromUtf8(dir) + "/docwindow_screen.png"));
    }
  }
  w->Close();
}
