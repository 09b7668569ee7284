#pragma once
// A window whose canvas shows a page view under a window chrome built from the interface picture library
// the build wrote, with three plain tools registered for the chrome's tool buttons.

#include <gtest/gtest.h>

#include "canvas/btnGroup.h"
#include "canvas/btnPanel.h"
#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "menus/menuServices.h"
#include "platform/Dictionary.h"
#include "platform/Picture.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "support/builtFaceLibrary.h"
#include "support/testSupport.h"

namespace chromeTest {

// A view picture and a finder picture of one size, with the surfaces over them.
struct Surfaces {
  Surfaces(Integer w, Integer h) {
    viewPic = Picture::create(w, h, 32);
    finderPic = Picture::create(w, h, 32);
    view = make<bGraphics>(viewPic->Graphics());
    finder = make<bGraphics>(finderPic->Graphics());
    finder->initIDALL();
    finder->clearAll();
    view->setForeColor(Color(0xFFFFFF));
    view->fillRect(0, 0, w, h, 0, false);
  }
  // The finder's table holds the sprites that drew: emptied at the end, as a canvas does at each redraw.
  ~Surfaces() { finder->clearAll(); }
  Surfaces(const Surfaces&) = delete;
  Surfaces& operator=(const Surfaces&) = delete;
  Color pixel(Integer x, Integer y) const { return viewPic->Graphics()->Pixel(x, y); }
  Ref<CLKIDactivable> hit(Integer x, Integer y) const {
    return finder->findColor(finderPic->Graphics()->Pixel(x, y));
  }
  Ref<Picture> viewPic, finderPic;
  Ref<bGraphics> view, finder;
};

class Chrome : public ::testing::Test {
 protected:
  testSupport::Restore<std::vector<Ref<uiSprite>>> tools{theTools::toolList};
  testSupport::Restore<std::vector<String>> keys{theTools::toolAccel};
  testSupport::Restore<Integer> currentTool{theTools::currentTool, 0};
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<ddDepot> depot;
  Ref<qelView> view;
  Ref<qelInterface> chrome;
  Ref<uiEvent> ev;
  static constexpr Integer W = 900, H = 600;

  Chrome() {
    generalUtils::theApplicationLanguage = 0;
    theTools::theToolEditing = make<uiSprite>();
    theTools::theToolSelecting = make<uiSprite>();
    theTools::theToolPanning = make<uiSprite>();
    chromeButtons::newBtnForTool = nullptr;
    chromeButtons::newButton = nullptr;
  }
  void SetUp() override {
    generalUtils::appLibrary = testSupport::builtFaceLibrary();
    ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
    for (const Ref<uiSprite>& t :
         {theTools::theToolEditing, theTools::theToolSelecting, theTools::theToolPanning})
      theTools::registerTool(t, "");
    window = qelDocWindow::create();
    window->setSize(W, H);
    canvas = make<uiCanvas>();
    canvas->setBounds(0, 0, W, H);
    window->addControl(canvas);
    depot = make<ddDepot>();
    view = qelView::create(depot->asIDsystem());
    canvas->theWorld = view;
    ev = make<uiEvent>(canvas);
    build(make<qelInterface>());
  }
  void TearDown() override {
    canvas->theWorld = nullptr;
    canvas->theInterface = nullptr;
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    window->CloseForQuit();
    winFactory::releaseAll();
  }
  // Builds the chrome as a document does and puts it over the page.
  void build(const Ref<qelInterface>& c, Integer zoneHeight = 46) {
    chrome = c;
    chrome->init(zoneHeight);
    canvas->theInterface = chrome;
  }
  // The chrome drawn over a surface of the window's size: its first draw lays it out.
  void draw(Surfaces& s) { chrome->draw(ev, s.view, s.finder); }
  void layOut() {
    Surfaces s(W, H);
    draw(s);
  }
  // The height the library's handle line picture gives a panel.
  Integer handleHeight() const { return chrome->toolbarPanel->myLine->height; }
};

}  // namespace chromeTest
