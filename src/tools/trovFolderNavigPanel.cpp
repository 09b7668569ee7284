/*
 * The three lists take their rows from this panel: totalItems gives the last row and sets the
 * selected one, drawPrepare loads the scratch fields for one list, and drawItem reads them row by
 * row. So drawPrepare has to run for a list before its rows are drawn. action goes the other way,
 * from the selected row to an entry, and has the document activate its page. All of these mirror
 * the rows of an index sorted downwards, so that highlight, label and click agree.
 */
#include "tools/trovFolderNavigPanel.h"

#include <algorithm>
#include <string>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "menus/resultListBox.h"
#include "store/pClassID.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovNavigationHost.h"
#include "study/pages/trovViewObject.h"

namespace {
// The content position of the index's current sub-page; -1 when it has none.
Integer folderPanelCurrentAt(const Ref<trovGroupView>& index) {
  if (!index->content().objects() || !index->currentlyViewed) return -1;
  return index->content().objects()->has(index->currentlyViewed);
}
// A last position, not a count: 0 for one entry, and -1 for a missing list.
Integer folderPanelLast(const Ref<qelList>& list) {
  return list ? list->uBound() : -1;
}
}  // namespace

trovFolderNavigPanel::trovFolderNavigPanel() {
  margeX = 0;
  margeY = 0;
  alignX = 1;
  alignY = 1;
}

// Nil when the document is gone, not yet linked or no navigation host; the callers test for it.
Ref<trovNavigationHost> trovFolderNavigPanel::host() const {
  return cast<trovNavigationHost>(myDoc.lock());
}

void trovFolderNavigPanel::Constructor() {
  margx = 5;
  ConstructAllPanel();
  setMarges(0, 0);
  oldBounds = nullptr;
  auto anyv = make<pClassID>("anyv");
  pseudoTop = trovViewObject::create(anyv, anyv);
  // A list of one entry, so that drawItem and action can read the top row as they read the rows of
  // a real index.
  pseudoContent = make<qelList>();
  pseudoContent->addBlindly(pseudoTop);
}

void trovFolderNavigPanel::ConstructAllPanel() {
  hLine = 28;
  Ref<trovFolderNavigPanel> me = selfRef(this);
  auto list = [&](Integer height) {
    return resultListBox::create(me, 170, height, hLine, 16, "handle toolbar vp", "fond panelgrilleLT v",
                                 false, false);
  };
  // 28 is one row of hLine and 140 is five. The 370 of the page list is only a starting height,
  // which adaptWindowResized refits.
  listOfTop = list(28);
  listOfTop->selected = 0;
  listOfTop->auDessusAussi = true;
  listOfDeep = list(140);
  listOfView = list(370);
  renduY = 9;
  addMatrix(listOfTop);
  newLine(0);
  addMatrix(listOfDeep);
  newLine(0);
  addMatrix(listOfView);
}

// Returns the index of the last row, so 0 means one row and -1 none. It also has a side effect:
// prepare() receives the row to select.
Integer trovFolderNavigPanel::totalItems(const Ref<menuMatrix>& list) {
  Ref<trovNavigationHost> doc = host();
  Ref<trovGroupView> top = doc ? doc->navAllGroupView() : nullptr;
  if (!top || !list) return -1;
  if (list == listOfTop) {
    listOfTop->prepare(0);
    return 0;
  }
  Ref<trovGroupView> shown;
  if (list == listOfDeep) {
    shown = top;
  } else if (list == listOfView) {
    shown = doc->getCurrentlyDeep();
    // While the top index is the open one, listOfDeep already shows its entries, so this list
    // stays empty.
    if (!shown || shown == top) return -1;
  } else {
    return -1;
  }
  const Integer last = folderPanelLast(shown->content().objects());
  const Integer at = folderPanelCurrentAt(shown);
  // The list shows the entries last first when the index sorts downwards: its selected row follows.
  const bool reversed = shown->indexColumnSortedWay < 0;
  // With five entries, last is 4, and a current page at position 1 selects row 3 when reversed.
  // The -1 for no current page is passed on as it is: mirrored, it would become row 5, which does
  // not exist.
  list->prepare(at < 0 ? -1 : (reversed ? last - at : at));
  return last;
}

void trovFolderNavigPanel::drawPrepare(const Ref<menuMatrix>& list, Integer, const Ref<uiEvent>& ev,
                                       const Ref<bGraphics>& g) {
  // Cleared first, so that after an early return drawItem finds no content and draws nothing,
  // instead of the rows of the list before.
  content = nullptr;
  target = nullptr;
  Ref<trovNavigationHost> doc = host();
  Ref<trovGroupView> top = doc ? doc->navAllGroupView() : nullptr;
  if (!top || !list) return;
  if (list == listOfTop) {
    content = pseudoContent;
    target = top;
    pseudoTop->cocoonedView = top;
    listingReversed = false;
  } else if (list == listOfDeep) {
    content = top->content().objects();
    // The index list highlights the open index, while the page list below highlights the view the
    // canvas shows.
    target = doc->getCurrentlyDeep();
    listingReversed = top->indexColumnSortedWay < 0;
  } else if (list == listOfView) {
    Ref<trovGroupView> deep = doc->getCurrentlyDeep();
    if (deep && deep != top) {
      content = deep->content().objects();
      Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
      target = canvas ? canvas->theWorld : nullptr;
      listingReversed = deep->indexColumnSortedWay < 0;
    }
  } else {
    return;
  }
  if (!g) return;
  g->setForeColor(Color(0));
  g->setTextFont(generalUtils::theFontSystem);
  g->setTextSize(16);
  g->setBold(false);
  g->setItalic(false);
  g->setUnderline(false);
  // Half the spare height, then down by the ascent: in a row of 28, a text height of 18 and an
  // ascent of 14 give 5 + 14 = 19.
  dhAscent = Integer((hLine - g->textHeight()) / 2.0 + g->textAscent());
}

void trovFolderNavigPanel::drawItem(const Ref<menuMatrix>&, Integer row, Integer lastIndex, double x,
                                    double y, const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                    const Ref<bGraphics>&) {
  if (!content || !view) return;
  Ref<uiSprite> entry = content->getBlindly(mirrored(row, lastIndex));
  if (!entry) return;
  Ref<trovViewObject> o = cast<trovViewObject>(entry);
  Ref<trovView> page = o ? o->cocoonedView : nullptr;
  String label;
  // An entry of another type still gets a row, labelled with its kind if it has one, so that rows
  // and positions stay in step.
  if (!o) {
    Ref<qelObject> object = cast<qelObject>(entry);
    Ref<pClassID> kind = object ? object->myKind() : nullptr;
    label = "?? =" + (kind ? kind->k4 : String());
  } else if (Ref<trovGroupView> index = cast<trovGroupView>(page)) {
    // The last position plus 1 is the count, so an empty index shows (0).
    label =
        index->myKindTitle() + " (" + std::to_string(folderPanelLast(index->content().objects()) + 1) + ")";
  } else if (page) {
    label = page->myKindTitle();
  } else {
    // A page whose kind the factory does not make: its stored title.
    label = o->rowTitle();
  }
  // The highlight fills the row, so it has to come before the text or it would cover it.
  // drawHilited changes the colour, hence the reset to black after it.
  if (page && target && page == target) drawHilited(ev, x, y, view);
  view->setForeColor(Color(0));
  // Only what the list's surface shows of the label is drawn: a title may be millions of characters long.
  const double z = view->z() > 0 ? view->z() : 1;
  // The pixels right of the label's start, divided by the zoom: a width of 340, a start at pixel
  // 10 and zoom 2 leave room for 165.
  const double room = (double(view->width()) - view->pixX(x + margx)) / z;
  view->drawString(view->shownWithin(label, room), x + margx, y + dhAscent, -999);
}

void trovFolderNavigPanel::drawHilited(const Ref<uiEvent>&, double x, double y, const Ref<bGraphics>& g) {
  if (!g) return;
  g->setForeColor(globTROV::HilitePanelColor);
  g->fillRect(x, y, g->width(), hLine, 0, false);
}

void trovFolderNavigPanel::action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant&) {
  Ref<qelDocument> doc = myDoc.lock();
  Ref<trovNavigationHost> study = cast<trovNavigationHost>(doc);
  Ref<trovGroupView> top = study ? study->navAllGroupView() : nullptr;
  if (!top || !sender) return;
  // Entries and order are worked out again from the document, because the scratch fields belong to
  // whichever list was drawn last.
  Ref<qelList> entries;
  Integer k = -1;
  bool reversed = false;
  if (sender == listOfDeep) {
    entries = top->content().objects();
    k = listOfDeep->selected;
    reversed = top->indexColumnSortedWay < 0;
  } else if (sender == listOfView) {
    Ref<trovGroupView> deep = study->getCurrentlyDeep();
    if (!deep || deep == top) return;
    entries = deep->content().objects();
    k = listOfView->selected;
    reversed = deep->indexColumnSortedWay < 0;
  } else if (sender == listOfTop) {
    pseudoTop->cocoonedView = top;
    entries = pseudoContent;
    k = 0;
  } else {
    trace::put("unknown action() sprite??");
    return;
  }
  const Integer last = folderPanelLast(entries);
  // Tested before the mirroring, which would turn a k of -1 into last + 1. With no entries last is
  // -1, so no row passes.
  if (k < 0 || k > last) {
    trace::put("trovFolderNavigPanel: no row " + std::to_string(k));
    return;
  }
  if (reversed) k = last - k;
  Ref<trovViewObject> o = cast<trovViewObject>(entries->getBlindly(k));
  if (!o || !o->cocoonedView) {
    trace::put("trovFolderNavigPanel: row " + std::to_string(k) + " stands for no page");
    return;
  }
  doc->viewActivate(o->cocoonedView->pID(), nullptr, nullptr, nullptr);
}

void trovFolderNavigPanel::drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                          const Ref<bGraphics>& finder, const Ref<bRect>& area) {
  // The refit comes before the base class draws, so that this same draw already uses the new
  // layout.
  if (resizedSince(oldBounds, area)) adaptWindowResized(area);
  qelStylePanel::drawIntoBounds(ev, view, finder, area);
}

void trovFolderNavigPanel::adaptWindowResized(const Ref<bRect>& area) {
  refitList(oldBounds, area, listOfView, hLine);
}

void trovFolderNavigPanel::scrollToActual(const Ref<uiEvent>& ev) {
  // The lists are nil until ConstructAllPanel has run. The top list needs no scrolling, as its
  // height is that of its one row.
  if (listOfDeep) listOfDeep->checkScrollNeeded(ev);
  if (listOfView) listOfView->checkScrollNeeded(ev);
}
