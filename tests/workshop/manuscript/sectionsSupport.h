/*
 * Gives tests a window and a canvas while requests to show a page are only recorded. SetUp adds a
 * second document, the window, the canvas and an event to what Lists prepares, and TearDown closes
 * them before Lists releases its own. A test reads shown to learn which view IDs were asked for,
 * in order.
 */
#pragma once
// The workshop buttons' tests: a document window whose document notes every page it is asked to show.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "platform/Dictionary.h"
#include "store/ddFIleUtils.h"
#include "support/builtFaceLibrary.h"
#include "support/testSupport.h"
#include "workshop/workshopSupport.h"

namespace sectionsTest {

// The using line keeps the base's other viewActivate overloads callable, which the overrides would
// otherwise hide.
class showingDocument : public qelDocument {
 public:
  using qelDocument::viewActivate;
  std::vector<Integer> shown;
  void viewActivate(Integer viewID, const Ref<bGContext>&, const Ref<qelList>&,
                    const Ref<bEContext>&) override {
    shown.push_back(viewID);
  }
  void viewActivate(Integer viewID, Integer, const Ref<bGContext>&, const Ref<qelList>&,
                    const Ref<bEContext>&) override {
    shown.push_back(viewID);
  }
};

class Window : public workshopTest::Lists {
 protected:
  Ref<showingDocument> shower;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<uiEvent> ev;

  void SetUp() override {
    Lists::SetUp();
    generalUtils::appLibrary = testSupport::builtFaceLibrary();
    ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
    shower = qelDocument::createWindowless<showingDocument>(Integer(2));
    shower->winInterface = make<qelInterface>();
    window = qelDocWindow::create();
    window->setSize(400, 300);
    window->theDocument = shower;
    canvas = make<uiCanvas>();
    canvas->setBounds(0, 0, 400, 300);
    window->addControl(canvas);
    ev = make<uiEvent>(canvas);
  }
  void TearDown() override {
    // The canvas lets go of its world and dialog before it is closed.
    canvas->theWorld = nullptr;
    canvas->theDialog = nullptr;
    // A test may have closed the canvas already.
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    // Cleared first, so the window closes over a document with no changes marked.
    shower->hasChanged = false;
    window->CloseForQuit();
    Lists::TearDown();
  }
};

}  // namespace sectionsTest
