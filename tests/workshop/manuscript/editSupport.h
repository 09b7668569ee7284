#pragma once
// The edit view's tests: a workshop document shown in a window, its manuscript edit view on a record of
// its store (made as the document's linking makes it), and helpers to write, place elastickers and type.

#include <gtest/gtest.h>

#include "canvas/uiList.h"
#include "canvas/undoStack.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/pageSupport.h"
#include "store/pTextLocator.h"
#include "study/document/plixDocument.h"
#include "study/records/globElastikers.h"
#include "study/records/globPlix.h"
#include "support/testSupport.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixElastiSider.h"
#include "workshop/manuscript/plixElasticker.h"
#include "workshop/manuscript/plixNote.h"
#include "workshop/manuscript/plixPage.h"

namespace editTest {

class editWorkshop : public plixDocument {
 public:
  // The test makes its pages itself.
  void linkStuffCustom() override {}
};

class Edit : public pageTest::Pages {
 protected:
  Ref<editWorkshop> workshop;
  Ref<plixEditView> edit;

  Edit() {
    // The page colour start-up gives every workshop page: without it the view paints black around the sheet.
    globPlix::tableColor = mathAndGraphics::HSB(70, 10, 100);
  }
  void SetUp() override {
    Pages::SetUp();
    globPlix::initGlobPlix();
    globPlix::initGlobPlixStyles();
    globElastikers::initGlobElastickers();
    globNotes::initGlobNotes();
    workshop = qelDocument::createWindowless<editWorkshop>(Integer(2));
    workshop->undoMem = make<undoStack>(24);
    window->theDocument = workshop;
    edit = newEdit(workshop->depot->asIDsystem());
  }
  void TearDown() override {
    window->theDocument = doc;
    Pages::TearDown();
  }
  Ref<plixEditView> newEdit(const Ref<ddID>& id) {
    Ref<plixEditView> v = plixEditView::create(id);
    view = v;
    canvas->theWorld = v;
    v->width = 400;
    v->height = 300;
    if (!v->ctx) v->ctx = make<bGContext>();
    workshop->editView = v;
    return v;
  }
  Ref<plixPage> page() const { return edit->thePage; }
  Ref<qelTextObjectPart> part() const { return page()->myEditor; }
  Ref<textPresenter> text() const { return part()->src; }
  void write(const String& s) {
    text()->paste(1, text()->length(), s, page()->styles[0]);
    text()->touchRESETALL();
    text()->recalcWrapOrWidth(false);
    part()->recalcIntern();
    page()->recalcBounds();
  }
  void select(Integer from, Integer to) {
    part()->chBegin->setCH(from);
    part()->chEnd->setCH(to);
    part()->chEnd->inactive = from == to;
    part()->recalcIntern();
    part()->checkLocatorRefresh();
  }
  void focusText() { canvas->activateEditor(ev, part(), false); }
  // An elasticker anchored at the character position, inserted without undo.
  Ref<plixElasticker> stick(Integer ch) {
    auto at = make<textLocator>();
    at->src = text();
    at->setCH(ch);
    Ref<plixElasticker> e = edit->newElastickerObject(ev, at);
    edit->contentObjectInsert(e, -1);
    edit->contentPostProcessing({e}, true);
    return e;
  }
  Integer elasCount() const { return edit->elasLIST->uBound() + 1; }
  Ref<undoStack> undosOf() const { return workshop->undoMem; }
};

}  // namespace editTest
