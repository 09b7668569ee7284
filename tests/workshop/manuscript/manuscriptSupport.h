#pragma once
// The manuscript tests: a document window whose canvas shows a workshop page view holding one manuscript
// page, placed and bound as a new page is, and helpers to write, select and read its text.

#include <gtest/gtest.h>

#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/pageSupport.h"
#include "framework/view/plixView.h"
#include "platform/Strings.h"
#include "study/records/globElastikers.h"
#include "study/records/globPlix.h"
#include "text/paragObj.h"
#include "text/textPresenter.h"
#include "workshop/manuscript/plixPage.h"

namespace manuscriptTest {

class Manuscript : public pageTest::Pages {
 protected:
  Ref<plixView> pageView;
  Ref<plixPage> page;

  void SetUp() override {
    Pages::SetUp();
    globPlix::initGlobPlix();
    globPlix::initGlobPlixStyles();
    globElastikers::initGlobElastickers();
    pageView = qelView::createKind<plixView>(doc->depot->asIDsystem());
    view = pageView;
    canvas->theWorld = view;
    // The page view as the window sizes it: 400 by 300 pixels at zoom 1.
    view->width = 400;
    view->height = 300;
    if (!view->ctx) view->ctx = make<bGContext>();
    page = newPage();
  }
  // A page made as the edit view makes a new one.
  Ref<plixPage> newPage() {
    Ref<plixPage> p = plixPage::create(view);
    p->prepareNew(0, 0);
    view->contentObjectInsert(p, -1);
    return p;
  }
  Ref<qelTextObjectPart> part() const { return page->myEditor; }
  Ref<textPresenter> text() const { return page->myEditor->src; }
  // Replaces the whole text, in the body style, and lays it out as typing would.
  void write(const String& s) {
    text()->paste(1, text()->length(), s, page->styles[0]);
    text()->recalcWrapOrWidth(false);
    part()->recalcIntern();
    page->recalcBounds();
  }
  // Characters from..to (exclusive) selected; from == to is a bare caret.
  void select(Integer from, Integer to) {
    part()->chBegin->setCH(from);
    part()->chEnd->setCH(to);
    part()->chEnd->inactive = from == to;
    part()->recalcIntern();
    part()->checkLocatorRefresh();
  }
  void focusText() { canvas->activateEditor(ev, part(), false); }
  String styleNameOf(Integer paragraph) const {
    const Ref<paragObj>& chop = text()->chops[size_t(paragraph)];
    return chop->pStyle ? chop->pStyle->name : String();
  }
};

}  // namespace manuscriptTest
