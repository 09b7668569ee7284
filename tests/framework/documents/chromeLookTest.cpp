// A look at a document window with its chrome: the toolbar with its tool and command buttons, the zone
// bar, both scroll bars, a side band on the left hosting a small panel, and a page of a few notes with one
// of them selected with a resize frame's handles. Written to a PNG (also into $ZIB_LOOK_DIR when it is set);
// on a real display the window as the screen shows it is written too.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <map>

#include "canvas/btnTool.h"
#include "canvas/uiButton.h"
#include "canvas/uiList.h"
#include "canvas/uiScroller.h"
#include "framework/documents/chromeSupport.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/resizer.h"
#include "menus/optionalPanel.h"
#include "platform/Screen.h"
#include "platform/internal/Native.h"
#include "text/textPresenter.h"

using namespace chromeTest;

namespace {
void pump(int milliseconds) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The chrome of a document kind that shows its side bands, as the study document's does.
class bandedLookChrome : public qelInterface {
 public:
  void initInstallAllParts(const Ref<uiList>& list) override {
    for (size_t i : {1, 0, 2, 3}) list->addBlindly(optionalPanels[i]);
  }
};

// Plain icon buttons standing in for the tools layer's command buttons.
Ref<uiButton> commandButton(const String& code, const Ref<rollOverDisplayAble>&) {
  static const std::map<String, String> icons = {{"UNDO", "ico UNDO"},      {"REDO", "ico REDO"},
                                                 {"CUT", "ico CUT"},        {"COPY", "ico Copy"},
                                                 {"PASTE", "ico PASTE"},    {"PRINT", "ico PRINT2"},
                                                 {"CENTER", "mode CENTER"}, {"ZOOM", "ico ZOOMSCALE2b"}};
  auto found = icons.find(code);
  if (found == icons.end()) return nullptr;
  return make<btnTool>(nullptr, "tool", found->second, false, true, nullptr);
}

// Notes do not resize themselves: for the look, a resize frame is laid over the selected one.
class frameOverNote : public qelObject, public resizABLE {
 public:
  Ref<qelNote> note;
  Ref<resizer> frame;
  Ref<bRect> getBounds() override { return note->getBounds(); }
  void adjustDimensions(const Ref<uiEvent>&, const Ref<bRect>&) override { frame->placeHandles(); }
  Ref<bPoint> getMinimalDimensions() override { return make<bPoint>(40, 20); }
  bool isSquare() override { return false; }
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    frame->draw(ev, view, finder);
  }
};

class ChromeLook : public Chrome {
 protected:
  Ref<qelNote> note(const Ref<qelView>& page, double x, double y, const String& text, bool open) {
    Ref<qelNote> n = qelNote::create(page);
    page->contentObjectInsert(n, -1);
    n->prepareNew(x, y);
    Ref<textPresenter> t = n->myEditor->src;
    t->paste(1, t->length(), text, globNotes::sty);
    n->myEditor->recalcIntern();
    n->internalChange(ev, Variant());
    if (!open) n->keyDown(ev, String(1, char(27)));
    return n;
  }
};
}  // namespace

TEST_F(ChromeLook, ADocumentWindowWithItsChromeAndAPageOfNotes) {
  globNotes::initGlobNotes();
  chromeButtons::newButton = commandButton;
  auto w = qelDocWindow::create();
  w->setTitle("Chrome look");
  const ScreenArea a = Screen::availableArea(0);
  w->setPosition(a.left + 6, a.top + 48);
  w->setSize(std::min(1100, a.width - 12), std::min(720, a.height - 70));
  Ref<uiCanvas> c = w->theCanvas();
  ASSERT_TRUE(c);
  auto page = qelView::create(depot->asIDsystem());
  page->backgroundColor = Color(0xF4F1EA);
  auto look = make<bandedLookChrome>();
  look->init(46);
  c->theInterface = look;
  c->theWorld = page;
  auto cev = make<uiEvent>(c);
  note(page, 20, 20, "Science test on Monday\rLearn the water cycle", true);
  note(page, 270, 24, "Buy a new notebook", false);
  Ref<qelNote> chosen = note(page, 280, 110, "Poem for Friday\rLearn the first two verses", true);
  note(page, 40, 250, "Ask about the museum trip", false);
  page->selectAdd(chosen);
  // The frame floats over the page's objects, drawn with the page's context.
  auto over = make<frameOverNote>();
  over->note = chosen;
  over->frame = resizer::create(over, page);
  over->isSelected = true;
  page->spriteFlotting = over;
  // A panel in the left band, with a few buttons.
  auto panel = make<optionalPanel>(4, 6, 1, 1);
  panel->setMarges(10, 10);
  for (const char* icon : {"ico UNDO", "ico REDO", "ico Copy"})
    panel->addButton(make<btnTool>(nullptr, "tool", icon, false, true, nullptr), true);
  auto& band = look->optionalPanels[2];
  band->visible = true;
  band->dimension = 180;
  band->panelDisplayed = panel;

  w->Show();
  pump(50);
  // The first frame lays the chrome out; the page is then scrolled to show its top-left corner near the
  // free area's.
  c->drawRemote();
  page->scrollTo(cev, page->interfaceLeftWidth + 24, page->interfaceTopHeight + 24, false);
  c->drawRemote();
  ASSERT_TRUE(c->bufferView);
  const Integer top = look->topPanelHeight(), bot = look->botPanelHeight(), d = look->scrollerDim;
  EXPECT_EQ(page->interfaceLeftWidth, 180);
  EXPECT_EQ(page->interfaceTopHeight, top);
  EXPECT_EQ(page->interfaceBotHeight, bot + d);
  auto g = c->bufferView->Graphics();
  const Integer cw = c->Width(), ch = c->Height();
  // The page's colour in the free area, the bars at its right and bottom edges, the band on the left.
  EXPECT_EQ(g->Pixel(cw - 300, ch - bot - d - 40), Color(0xF4F1EA));
  EXPECT_NE(g->Pixel(cw - 8, top + 200), Color(0xF4F1EA));
  EXPECT_NE(g->Pixel(400, ch - bot - 8), Color(0xF4F1EA));
  EXPECT_NE(g->Pixel(90, top + 300), Color(0xF4F1EA));
  EXPECT_EQ(look->viewScroller[0]->loc->xi(), 180);
  // The handles stand 4 pixels outside each corner of the selected note.
  Ref<bRect> r = chosen->getBounds();
  const Ref<trovHandle>& corner = over->frame->defHandles[2];
  EXPECT_DOUBLE_EQ(corner->loc->x, r->x() + r->w() + 4);
  EXPECT_DOUBLE_EQ(corner->loc->y, r->y() + r->h() + 4);
  testSupport::saveLook(c->bufferView, "chrome_window.png");

  if (QGuiApplication::platformName() == "xcb") {
    pump(400);
    QWidget* widget = Native::widget(*w);
    ASSERT_TRUE(widget);
    QImage shot = widget->screen()->grabWindow(0).toImage();
    if (const char* dir = std::getenv("ZIB_LOOK_DIR")) {
      EXPECT_TRUE(shot.save(QString::fromUtf8(dir) + "/chrome_screen.png"));
    }
  }
  page->spriteFlotting = nullptr;
  c->theWorld = nullptr;
  c->theInterface = nullptr;
  w->Close();
}
