#pragma once
// Diagram pages of the tests: a diagram page made as the page factory makes it, in a windowless document
// whose window shows it, with boxes placed and written, and the page read back from the file written now.

#include <gtest/gtest.h>

#include "diagram/shapes/globTopoStyle.h"
#include "diagram/trovBox.h"
#include "diagram/trovTopoView.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/pageSupport.h"
#include "store/ddStuff.h"
#include "store/pClassID.h"
#include "store/storedValueSupport.h"
#include "study/document/globTROV.h"
#include "study/records/globElastikers.h"
#include "text/textPresenter.h"

namespace topoTest {

class Diagrams : public pageTest::Pages {
 protected:
  storedValues::Factories factories;
  testSupport::Restore<Ref<someParams>> elastikers{globElastikers::sty};
  Ref<trovTopoView> topo;

  Diagrams() { trovTopoView::isStylePanel = nullptr; }
  void SetUp() override {
    Pages::SetUp();
    globTROV::initTROVtranslationDict();
    globElastikers::initGlobElastickers();
    topo = newPage();
    canvas->theWorld = topo;
    view = topo;
  }

  // A new diagram page of the document, named as the page factory names it.
  Ref<trovTopoView> newPage() {
    Ref<trovTopoView> page = trovTopoView::create(doc->depot->asIDsystem());
    page->ConstructName("My diagram");
    return page;
  }
  // A box of the page at the point with the text, bound to a new record and appended to the content.
  Ref<trovBox> box(double x, double y, const String& text = String(), const String& style = "rect") {
    Ref<trovBox> b = trovBox::create(topo, "rect");
    topo->newIDforObject(b);
    if (!sameText(style, "rect")) b->changeBoxStyle(style);
    b->moveTo(x, y);
    if (!text.empty()) write(b, text);
    topo->contentObjectInsert(b, -1);
    return b;
  }
  // Replaces the box's text and tells the box as its text part does.
  void write(const Ref<trovBox>& b, const String& text) {
    Ref<textPresenter> t = b->myEditor->src;
    t->paste(1, t->length(), text, nullptr);
    b->myEditor->recalcIntern();
    b->internalChange(ev, Variant(Ref<Object>(b->myEditor)));
  }
  // The store written now, read back.
  Ref<ddDepot> reopenedStore() { return storedValues::storeOf(storedValues::fileOf(doc->depot)); }
  // The page as a reopened document builds it from the store, its objects built as when it is shown.
  static Ref<trovTopoView> pageOf(const Ref<ddDepot>& store, Integer number) {
    if (!store) return nullptr;
    Ref<ddID> id = store->toID(Variant(number));
    if (!id) return nullptr;
    Ref<trovTopoView> page = trovTopoView::create(id);
    page->ConstructName(String());
    page->content().objects();
    return page;
  }
  Ref<trovTopoView> reopen(const Ref<trovTopoView>& page) {
    return pageOf(reopenedStore(), page->privID->no);
  }
  // The record of an object of the store.
  static Ref<ddStuff> recordOf(const Ref<ddDepot>& store, Integer number) {
    Ref<ddID> id = store ? store->toID(Variant(number)) : nullptr;
    if (!id) return nullptr;
    auto bag = make<ddStuff>();
    bag->setGather(id);
    return bag;
  }
  static Integer titleStored(const Ref<trovTopoView>& page) {
    auto id = page->stuff->at("TITLEBOX-ID").objectAs<ddID>();
    return id ? id->no : -1;
  }
};

}  // namespace topoTest
