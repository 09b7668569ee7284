/*
 * Carries out the commands on booklet pages: selecting one, changing the style, text position or
 * picture of what is selected, and appending a new page. The commands take their targets from
 * content().selection, and selectedPage gives its first page. The style, text and picture commands
 * file an undo record through undoPrepare before they write, since the record copies the values it
 * finds at that moment. undoPrepare has two forms: one for the settings or a list of pages, one
 * for a single page's picture.
 */
#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiField.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/picFileUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/pBitmap.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/plixLayoutView.h"
#include "workshop/booklet/undoLayout.h"

using generalUtils::MU;

void plixLayoutView::selectPage(const Ref<uiEvent>& ev, Integer index) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->activateEditor(ev, nullptr, false);
  // pagesCount gives the index of the last page, not a count: 8 pages give 7, and a negative value
  // means there is no page to select. With 8 pages, an index of 12 is clamped to 7 and the page
  // field shows 8.
  const Integer last = pagesCount();
  if (last < 0) {
    selectClear(ev);
    return;
  }
  const Integer i = std::clamp<Integer>(index, 0, last);
  Ref<layoutPage> page = pages(i);
  qelView::selectAddAlone(page);
  justSelectedByTool = page;
  trace::put("PAGE SELECTED: " + Str(i));
  trace::put("PAGE rect: " + page->pagR->toStr());
  trace::put("PAGE loc:  " + (page->loc ? page->loc->toStr() : String()));
  trace::put("");
  if (s1_noPage) s1_noPage->changeSrcData(Str(i + 1));
}

// Null when the selection is missing, empty or does not start with a layoutPage. With several
// pages selected this is the first one, so the commands for a whole selection walk the list
// themselves.
Ref<layoutPage> plixLayoutView::selectedPage() const {
  if (!content().selection || content().selection->uBound() < 0) return nullptr;
  return cast<layoutPage>(content().selection->getBlindly(0));
}

void plixLayoutView::setPageStyle(const Ref<uiEvent>& ev, Integer style) {
  if (!content().selection || content().selection->uBound() < 0) return;
  undoPrepare(ev, content().selection, 0);
  const Integer s = std::clamp<Integer>(style, 0, 4);
  for (Integer i = 0; i <= content().selection->uBound(); ++i) {
    if (Ref<layoutPage> p = cast<layoutPage>(content().selection->getBlindly(i))) {
      p->layStyle = s;
      p->prepareRect(infoLayout);
    }
    Wait::backgroundYield();
  }
  // The text flow and the page blocks depend on the styles, so the phases run again once, after
  // the loop has given the selected pages their new style.
  changePhase(ev, 2, 2);
  mustRedraw(ev, 0);
}

void plixLayoutView::setPageTextTop(const Ref<uiEvent>& ev, bool onTop) {
  if (!content().selection || content().selection->uBound() < 0) return;
  undoPrepare(ev, content().selection, 0);
  for (Integer i = 0; i <= content().selection->uBound(); ++i) {
    if (Ref<layoutPage> p = cast<layoutPage>(content().selection->getBlindly(i))) {
      p->textOnTop = onTop;
      p->prepareRect(infoLayout);
    }
    Wait::backgroundYield();
  }
  mustRedraw(ev, 0);
}

void plixLayoutView::setPageImage(const Ref<uiEvent>& ev, bool choose) {
  // uBound is the last index, so 0 means exactly one selected item; a picture is not set on
  // several pages at once.
  if (!content().selection || content().selection->uBound() != 0) return;
  Ref<layoutPage> page = selectedPage();
  if (!page) return;
  Ref<Picture> pic;
  if (choose) {
    // The formats the platform reads; a PNG keeps its transparency as the mask.
    pic = picFileUtils::choosePicture(ev, "image/png;image/jpeg;image/gif;image/tiff", true);
    // Leaving the chooser without a picture keeps the present one. When choose is false, pic stays
    // null and setPageImageDirect takes the picture off the page.
    if (!pic) return;
  }
  setPageImageDirect(ev, page, pic);
}

void plixLayoutView::setPageImageDirect(const Ref<uiEvent>& ev, const Ref<layoutPage>& page,
                                        const Ref<Picture>& pic) {
  if (!page) return;
  undoPrepare(ev, page);
  // The record holds the old picture itself; the page's stored picture object takes the new one.
  const bool mask = page->myImage && page->myImage->hasMask;
  if (!page->myImage) page->myImage = make<pBitmap>();
  page->myImage->pic = pic;
  page->myImage->hasMask = mask;
}

void plixLayoutView::deletePage(const Ref<uiEvent>& ev) {
  clipClear(ev);
}

// The page has its style, rectangle and identifier before it joins the booklet's pages. No undo
// record is filed here.
Ref<layoutPage> plixLayoutView::gimmeFreshPage() {
  Ref<layoutPage> p = layoutPage::create(selfRef(this));
  p->setStyle(0, false, false);
  p->prepareRect(infoLayout);
  newIDforObject(p);
  pagesAppend(p);
  return p;
}

void plixLayoutView::undoPrepare(const Ref<uiEvent>& ev, const Ref<qelList>& list, Integer restart) {
  auto record = make<undoLayout>(Ref<undoABLE>(selfRef(this)));
  record->snapView(ev, selfRef(this));
  record->phase = restart;
  // A null list asks for a record of the layout settings, as setPagesBySheets and setRectoVerso
  // do, while an empty list files nothing. For settings, restart is the phase undoApply later
  // hands to changePhase.
  if (!list) {
    record->undoDescription = MU("undoLayoutInfo");
    record->layInfo = make<layoutInfo>(96);
    record->layInfo->becomes(infoLayout);
  } else {
    if (list->uBound() < 0) return;
    record->undoDescription = MU("undoLayout") + Str(list->uBound() + 1) + MU("undoLayout2");
    for (Integer i = 0; i <= list->uBound(); ++i) {
      if (Ref<layoutPage> p = cast<layoutPage>(list->getBlindly(i))) {
        // The three vectors grow together, so one index finds a page and its old values in
        // undoApply.
        record->pg.push_back(p);
        record->layStyle.push_back(p->layStyle);
        record->txtTop.push_back(p->textOnTop);
      }
      Wait::backgroundYield();
    }
  }
  undos::doAdd(ev, record);
}

void plixLayoutView::undoPrepare(const Ref<uiEvent>& ev, const Ref<layoutPage>& page) {
  if (!page) return;
  auto record = make<undoLayout>(Ref<undoABLE>(selfRef(this)));
  record->snapView(ev, selfRef(this));
  record->phase = 0;
  record->undoDescription = MU("undoLayoutImage");
  record->pg.push_back(page);
  // Created even for a page without a picture, because undoApply recognises a picture record by
  // ima not being null.
  record->ima = make<bBitmap>();
  if (page->myImage) record->ima->share(page->myImage);
  undos::doAdd(ev, record);
}
