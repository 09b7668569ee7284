#pragma once
// The style panel in the tests: the study pages' document and window, its pages made as the page factory
// makes them, one style panel refreshed from the canvas as its drawing refreshes it, and the document's
// undo steps.

#include <gtest/gtest.h>

#include <initializer_list>

#include "canvas/undoStack.h"
#include "diagram/trovBox.h"
#include "diagram/trovTopoView.h"
#include "foundation/someParams.h"
#include "framework/objects/qelList.h"
#include "menus/menuServices.h"
#include "panels/trovStylePanel.h"
#include "study/cards/cardPagesSupport.h"
#include "study/document/globTROV.h"
#include "study/records/globElastikers.h"
#include "support/scriptedResponder.h"

namespace stylePanelsTest {

// A page object that takes the link keys of the diagram styles, as a diagram link does.
class linkStandIn : public qelObject {
 public:
  linkStandIn() { paintInfo = make<paintStyle>(); }
  String head0 = "none", line = "straight", head1 = "std";
  Integer mode = 1;
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override {
    if (!style) return;
    if (style->itHas("arrowStyleName0")) head0 = style->itis.stringValue();
    if (style->itHas("linkStyleName")) line = style->itis.stringValue();
    if (style->itHas("arrowStyleName1")) head1 = style->itis.stringValue();
    if (style->itHas("automaticShortDistMode")) mode = style->itis.integerValue();
    qelObject::styleApply(ev, style);
  }
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override {
    Ref<someParams> out = bag ? bag : make<someParams>();
    out->setValue("arrowStyleName0", Variant(head0));
    out->setValue("linkStyleName", Variant(line));
    out->setValue("arrowStyleName1", Variant(head1));
    out->setValue("automaticShortDistMode", Variant(mode));
    return qelObject::styleExtract(ev, out);
  }
};

// The start-up hooks that make and recognise the style panel, given back after the test; they start nil.
struct styleHooksKept {
  testSupport::Restore<decltype(menuServices::newStylePanel)> tab{menuServices::newStylePanel, nullptr};
  testSupport::Restore<decltype(trovTopoView::isStylePanel)> halo{trovTopoView::isStylePanel, nullptr};
  testSupport::Restore<decltype(globTROV::isStylePanel)> marks{globTROV::isStylePanel, nullptr};
};

class StylePanels : public cardPagesTest::CardPages {
 protected:
  testSupport::Restore<Ref<someParams>> elastikers{globElastikers::sty};
  Ref<trovStylePanel> panel;

  void SetUp() override {
    CardPages::SetUp();
    globElastikers::initGlobElastickers();
    panel = qelStylePanel::create<trovStylePanel>();
  }
  void TearDown() override {
    panel = nullptr;
    CardPages::TearDown();
  }

  // What a drawing of the open panel does first.
  void refresh() { panel->updatePanel(ev); }
  Ref<trovTopoView> diagram() { return newPage<trovTopoView>("dlDG"); }
  // A box of the page, bound to a new record.
  Ref<trovBox> box(const Ref<trovTopoView>& topo, double x = 0, double y = 0, const String& shape = "rect") {
    Ref<trovBox> b = trovBox::create(topo, "rect");
    topo->newIDforObject(b);
    if (shape != "rect") b->changeBoxStyle(shape);
    b->moveTo(x, y);
    topo->contentObjectInsert(b, -1);
    return b;
  }
  Ref<linkStandIn> link(const Ref<qelView>& page) {
    auto l = make<linkStandIn>();
    page->contentObjectInsert(l, -1);
    return l;
  }
  // The selection in that order, then the panel refreshed.
  void select(const Ref<qelView>& page, std::initializer_list<Ref<qelObject>> objects) {
    page->content().selection->removeAll();
    for (const Ref<qelObject>& o : objects) page->content().selection->add(o);
    refresh();
  }
  Integer steps() const { return doc->undoMem->undoQuantity(); }
  String lastStep() const { return doc->undoMem->undoGetText(ev); }
  void undo() { doc->undoMem->undo(ev); }
};

}  // namespace stylePanelsTest
