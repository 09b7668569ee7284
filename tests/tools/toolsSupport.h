#pragma once
// The tools at work on a page: the standard tools made and registered as at start-up, a document whose
// window shows a page view (optionally under a window chrome with the tool buttons), page blocks that
// paint their area into the finder, and a driver that works the canvas as a pupil does. Every shared
// value the tools change is given back after each test.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "menus/menuServices.h"
#include "platform/FileType.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "support/builtFaceLibrary.h"
#include "support/testSupport.h"
#include "support/toolRegistryKept.h"
#include "support/uiDriver.h"
#include "tools/buttons/toolbarButtons.h"
#include "tools/qelToolUtils.h"

namespace toolsTest {

// A rectangle of the page, its location its top left corner, clickable over its whole area.
class Block : public qelObject {
 public:
  Block(const String& n, double x, double y, double w, double h) : name(n), w(w), h(h) {
    loc = make<bPoint>(x, y);
  }
  String name;
  double w, h;
  Ref<bRect> getBounds() override { return make<bRect>(loc->x, loc->y, w, h); }
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    if (finder && !flyAround) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(getBounds(), 0, false);
    }
    if (view) {
      view->setForeColor(Color(selected() ? 0x3366CC : 0x999999));
      view->fillRect(getBounds(), 0, false);
    }
  }
};

class testToolDocument : public qelDocument {
 public:
  // Printing would open the print preview: counted instead.
  Integer prints = 0;
  void print() override { ++prints; }
};

class Tools : public ::testing::Test {
 protected:
  testSupport::Restore<bool> snapSwitch{qelView::snapGridSwitch, false};
  testSupport::ToolRegistryKept registry;
  testSupport::Restore<Integer> currentTool{theTools::currentTool, 0};

  Ref<testToolDocument> doc;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<qelView> view;
  Ref<qelInterface> chrome;
  std::unique_ptr<uiDriver::Driver> driver;
  static constexpr Integer W = 900, H = 600;

  Tools() {
    generalUtils::theApplicationLanguage = 0;
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  }

  // withChrome: the window's toolbar and zone bar over the page, with the tools' buttons and tips.
  void open(bool withChrome) {
    globNotes::initGlobNotes();
    generalUtils::appLibrary = testSupport::builtFaceLibrary();
    ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
    winFactory::ROzoneMetrics = make<textMetrics>();
    winFactory::ROzoneMetrics->set("", "Serif", 24, true, true);
    winFactory::ROtoptoolMetrics = make<textMetrics>();
    winFactory::ROtoptoolMetrics->set("", "Serif", 16, true, false);
    qelToolUtils::initTipDisplays();
    toolbarButtons::wire();
    qelToolUtils::initNoteTool();
    qelToolUtils::initTheTools();

    doc = qelDocument::createWindowless<testToolDocument>(Integer(1));
    doc->undoMem = make<undoStack>(24);
    window = qelDocWindow::create();
    window->setSize(W, H);
    window->theDocument = doc;
    canvas = make<uiCanvas>();
    canvas->setBounds(0, 0, W, H);
    window->addControl(canvas);
    view = qelView::create(doc->depot->asIDsystem());
    canvas->theWorld = view;
    if (withChrome) {
      chrome = make<qelInterface>();
      chrome->init(46);
      canvas->theInterface = chrome;
    }
    driver = std::make_unique<uiDriver::Driver>(canvas);
    // The page's origin at the canvas's top left, at zoom 1, unless a test moves it.
    if (!withChrome) place(0, 0, 1);
  }
  void TearDown() override {
    driver.reset();
    if (!canvas) return;
    canvas->theWorld = nullptr;
    canvas->theInterface = nullptr;
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    doc->hasChanged = false;
    window->CloseForQuit();
    winFactory::releaseAll();
  }
  void place(Integer sx, Integer sy, double z) {
    view->ctx->sx = sx;
    view->ctx->sy = sy;
    view->ctx->z = z;
    driver->redraw();
  }
  Ref<Block> block(const String& name, double x, double y, double w = 40, double h = 30) {
    auto b = make<Block>(name, x, y, w, h);
    view->newIDforObject(b);
    view->contentObjectInsert(b, -1);
    return b;
  }
  std::vector<qelObject*> selected() const {
    std::vector<qelObject*> out;
    for (const Ref<uiSprite>& s : view->content().selection->spList)
      out.push_back(dynamic_cast<qelObject*>(s.get()));
    return out;
  }
  void use(const Ref<uiSprite>& tool) {
    theTools::setTool(tool);
    driver->redraw();
  }
};

}  // namespace toolsTest
