#pragma once
// Page views of the tests: a page object with a location and a size, and a document whose window holds a
// canvas showing a page view bound to a record of the document's store, with the framework's messages.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "editing/uiEditUtils.h"
#include "editing/uiEditor.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/textStyle.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "graphics/gridSystem.h"
#include "platform/Beep.h"
#include "platform/FileType.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"
#include "support/testSupport.h"

namespace pageTest {

// A rectangle of the page: its location is its top left corner.
class Card : public qelObject {
 public:
  explicit Card(const String& n = "", double x = 0, double y = 0, double w = 20, double h = 10)
      : name(n), w(w), h(h) {
    loc = make<bPoint>(x, y);
  }
  String name;
  double w;
  double h;
  Integer drops = 0;
  bool takesDrops = false;

  Ref<bRect> getBounds() override { return make<bRect>(loc->x, loc->y, w, h); }
  Ref<qelObject> clone() override {
    auto copy = make<Card>(name + "'", loc->x, loc->y, w, h);
    copy->becomes(selfRef(this));
    return copy;
  }
  void addSnapPoints(const Ref<gridSystem>& grid) override {
    if (grid) grid->addBounds(getBounds());
  }
  bool dropAcceptable(const Ref<uiList>&) override { return takesDrops; }
  void dropReceive(const Ref<uiList>&, Integer) override { ++drops; }
};

inline Ref<Card> card(const String& name, double x = 0, double y = 0, double w = 20, double h = 10) {
  return make<Card>(name, x, y, w, h);
}

// A text editor over a short text, as a page's editors are.
inline Ref<uiTextEditor> textEditor(const String& s = "abc") {
  auto body = make<textStyle>();
  body->set("Verdana", 14, false, false, false, Color(0x202020));
  auto text = make<textPresenter>();
  text->defaultTextStyle = body;
  text->becomesWith(s, nullptr);
  return make<uiTextEditor>(text, make<bPoint>(10, 30), 0);
}

// A document without chrome whose window shows one page view on the canvas.
class testPageDocument : public qelDocument {};

class Pages : public ::testing::Test {
 protected:
  testSupport::Restore<bool> snapSwitch{qelView::snapGridSwitch, false};
  testSupport::Restore<std::vector<Ref<uiSprite>>> tools{theTools::toolList};
  testSupport::Restore<Integer> currentTool{theTools::currentTool, 0};
  Ref<testPageDocument> doc;
  Ref<qelDocWindow> window;
  Ref<uiCanvas> canvas;
  Ref<qelView> view;
  Ref<uiEvent> ev;

  Pages() {
    generalUtils::theApplicationLanguage = 0;
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  }
  void SetUp() override {
    doc = qelDocument::createWindowless<testPageDocument>(Integer(1));
    doc->undoMem = make<undoStack>(24);
    window = qelDocWindow::create();
    window->setSize(400, 300);
    window->theDocument = doc;
    canvas = make<uiCanvas>();
    canvas->setBounds(0, 0, 400, 300);
    window->addControl(canvas);
    view = qelView::create(doc->depot->asIDsystem());
    canvas->theWorld = view;
    ev = make<uiEvent>(canvas);
  }
  void TearDown() override {
    canvas->theWorld = nullptr;
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
    doc->hasChanged = false;
    window->CloseForQuit();
    winFactory::releaseAll();
  }

  // The objects appended to the page, as the page kinds load them.
  std::vector<Ref<Card>> fill(const std::vector<String>& names) {
    std::vector<Ref<Card>> out;
    double x = 0;
    for (const String& n : names) {
      auto c = card(n, x, 0);
      x += 30;
      view->contentObjectInsert(c, -1);
      out.push_back(c);
    }
    return out;
  }
  // The names of the page's objects in drawing order.
  std::vector<String> names() const { return namesOf(view->content().objects()); }
  static std::vector<String> namesOf(const Ref<qelList>& list) {
    std::vector<String> out;
    for (const auto& s : list->spList)
      if (auto c = cast<Card>(s)) out.push_back(c->name);
    return out;
  }
  Ref<undoStack> undos() const { return doc->undoMem; }
  String undoText() const { return undos()->undoGetText(ev); }
  void undo() { undos()->undo(ev); }
  void redo() { undos()->redo(ev); }
};

}  // namespace pageTest
