/*
 * Lays out, draws and scrolls the sheet that carries the manuscript, while the text itself lives
 * in the text part myEditor. The constructor prepares measures, styles and text part; linkStuff
 * then binds position, styles and text to the store. From there the sheet follows the text: after
 * a layout, recalcBounds derives the bounds from the text part's place, width and height, so it
 * has to run after recalcIntern. The text part reports caret moves and changes to internalChange,
 * which refreshes the bounds and scrolls. Scrolling goes through scrollToEditor, and callers
 * redraw when it returns true.
 */
#include "workshop/manuscript/plixPage.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Input.h"
#include "platform/Wait.h"
#include "store/ddStuff.h"
#include "store/pPoint.h"
#include "store/pTextPresenter.h"
#include "study/document/globTROV.h"
#include "study/records/globElastikers.h"
#include "study/records/globPlix.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixElasticker.h"

Ref<plixPage> plixPage::create(const Ref<qelView>& view) {
  auto page = make<plixPage>();
  page->Constructor(view);
  return page;
}

void plixPage::Constructor(const Ref<qelView>& view) {
  myView = view;
  category = 1;
  dontSelect = true;
  loc = make<bPoint>(0, 0);
  bounds = make<bRect>(0, 0, 0, 0);
  margeX = 36;
  margeY = 42;
  maxWidth = 468;
  plixInterparag = 12;
  plixInterligne = 4;
  plixFontsize = 16;
  plixAlinea = 36;
  // The bags are built from the measures above, so a different font size, indent or spacing must
  // be set before this call.
  defaultStyles();
  myEditor = make<qelTextObjectPart>();
  myEditor->src = make<pTextPresenter>();
  myEditor->resp = selfRef(this);
  myEditor->singleLineOnly = false;
  myEditor->specialKeepCaretCenteredY = true;
}

void plixPage::prepareNew(Integer x, Integer y) {
  // Half of 468 is 234, so x = 300 and y = 10 put the text corner at (66, 12).
  loc->becomes(double(x - maxWidth / 2), double(y + 2));
}

void plixPage::linkStuff() {
  qelObject::linkStuff();
  if (!stuff) return;
  Ref<pPoint> current = make<pPoint>(loc->x, loc->y);
  if (Ref<pPoint> stored = stuff->at("POSITION", Variant(current)).objectAs<pPoint>()) {
    // loc now is the store's own point, not a copy of its coordinates.
    loc = stored;
  } else {
    stuff->setAt("POSITION", Variant(current));
    loc = current;
  }
  // The styles come before the text, because styles[0] is applied to it below and must already be
  // the stored one.
  linkStyles();
  myEditor->linkStuff("TEXT", loc);
  if (Ref<textPresenter> text = myEditor->src) {
    text->becomesStyle(styles[0]);
    text->setWrapAndWidth(double(maxWidth), true);
    text->recalcWrapOrWidth(false);
  }
  myEditor->showPassiveSelect = true;
  // Layout first, then bounds: recalcBounds reads topX, topW and the text height.
  myEditor->recalcIntern();
  recalcBounds();
}

void plixPage::recalcBounds() {
  const double w = myEditor->topW + 2 * margeX;
  const double textHeight = myEditor->src ? myEditor->src->height : 0;
  // A short text still gets a sheet 1.3 times as high as wide. With topW 468 the width is 540 and
  // the height 702 + 84 = 786; a text 1000 high gives 1084.
  bounds->becomes(myEditor->topX - margeX, myEditor->topY - margeY, w,
                  std::max(1.3 * w, textHeight) + 2 * margeY);
}

Ref<uiEditor> plixPage::hasEditor() {
  return myEditor;
}

Ref<pClassID> plixPage::myKind() {
  if (!kind) kind = make<pClassID>("mPAG");
  return kind;
}

void plixPage::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const bool printing = view->forPrinting;
  const double x = bounds->x(), y = bounds->y(), w = bounds->w();
  double runOut = 0;
  if (!printing) {
    // The sheet runs on one screen below its end, so that its bottom never shows while writing.
    if (Ref<qelView> page = myView.lock()) {
      runOut = double(page->height);
      // The view's height is turned into page units: 600 at zoom 2 makes 300. A zoom of 0 is kept
      // out of the division.
      if (page->ctx && page->ctx->z != 0) runOut = std::floor(double(page->height) / page->ctx->z);
    }
    // Reached with no view or a view of no height.
    if (runOut == 0) runOut = 999;
  }
  const double h = bounds->h() + runOut;

  view->textSettings(generalUtils::theFontWriting, double(globPlix::tableTitleSize), false, true, false);
  view->setForeColor(globPlix::tableColorDK);
  view->drawString(generalUtils::MU("zon5"), x, y - 8, 0);
  if (!printing) {
    view->setForeColor(globElastikers::paperColor);
    view->fillRect(x, y, w, h, 0, false);
  }
  view->setPen(1);
  view->setForeColor(globElastikers::borderColor);
  view->drawRect(x, y, w, h, 0, false);
  view->setForeColor(globElastikers::paperColorLighter);
  view->drawRect(myEditor->topX, myEditor->topY, myEditor->topW, h - 2 * margeY, 0, false);
  // Drawn before the text, so that the letters lie over the line.
  if (!printing) drawEditline(ev, view);
  myEditor->draw(ev, view, nullptr);
  // All the elastickers' anchors are placed again in one walk of the text, then their tabs follow.
  if (Ref<plixEditView> edit = cast<plixEditView>(myView.lock()); edit && !edit->bagOfLocator.empty()) {
    myEditor->updateManyLocators(edit->bagOfLocator);
    for (const Ref<plixElasticker>& e : edit->bagOfElas) {
      e->recalcLoc();
      Wait::backgroundYield();
    }
  }
  if (finder) {
    // The whole sheet, with 4 units around it, is marked as the text part in the finder. That is
    // why the text part itself is drawn without one.
    finder->setFindColor(myEditor);
    finder->fillRect(x - 4, y - 4, w + 8, h + 8, 0, false);
  }
}

void plixPage::drawEditline(const Ref<uiEvent>&, const Ref<bGraphics>& view) {
  if (!view || !myEditor->chBegin) return;
  // The caret's place is brought up to date first: the text part draws after the line.
  myEditor->checkLocatorRefresh();
  Ref<textLocator> caret = myEditor->chBegin;
  const double x1 = std::trunc(bounds->x() + 2);
  // For bounds starting at 30 and 540 wide, x1 is 32, len 535 and x2 567, which keeps the line
  // just inside the border.
  const double len = std::trunc(bounds->w() - 2 * 2 - 1);
  const double x2 = x1 + len;
  // The caret's y counts from the top of the text; adding its height gives the bottom of its line.
  const double yE = std::trunc(myEditor->topY + caret->y + caret->h);
  view->setPen(1);
  view->setForeColor(Color(0xAAAACC));
  // A small triangle at each end points inwards, and the long line joins the two tips.
  view->drawLine(x1, yE - 4, x1 + 4, yE, true);
  view->drawLine(x1 + 4, yE, x1, yE + 4, true);
  view->drawLine(x1, yE + 4, x1, yE - 4, true);
  view->drawLine(x1 + 4, yE, x2 - 4, yE, true);
  view->drawLine(x2, yE - 4, x2 - 4, yE, true);
  view->drawLine(x2 - 4, yE, x2, yE + 4, true);
  view->drawLine(x2, yE + 4, x2, yE - 4, true);
}

bool plixPage::scrollToEditor(const Ref<uiEvent>& ev, const Ref<bRect>& r) {
  Ref<qelView> view = myView.lock();
  return view && view->scrollForEditor(ev, r, myEditor);
}

void plixPage::internalChange(const Ref<uiEvent>& ev, const Variant& subject) {
  if (subject.isNil()) return;
  if (subject.objectAs<textLocator>()) {
    // A range being selected is left where it is.
    if (myEditor->chEnd && !myEditor->chEnd->inactive) return;
    if (scrollToEditor(ev, nullptr)) mustRedraw(ev, 0);
    return;
  }
  if (!subject.objectAs<uiTextEditor>()) return;
  // The view is told of the page as the changed object, not of the text part.
  if (Ref<qelView> view = myView.lock()) view->internalChange(ev, Variant(Ref<qelObject>(selfRef(this))));
  if (myEditor->src) myEditor->src->touchRESETALL();
  // The text may have grown or shrunk, and the sheet's height depends on it.
  recalcBounds();
  if (scrollToEditor(ev, nullptr)) mustRedraw(ev, 0);
}

void plixPage::scrollAutoCheck(const Ref<uiEvent>& ev) {
  // No scrolling under a held button, so that the text does not slide away during a drag.
  if (Input::MouseButtonDown()) return;
  if (!myEditor->inEdition || (myEditor->chEnd && !myEditor->chEnd->inactive)) return;
  if (scrollToEditor(ev, bounds)) mustRedraw(ev, 0);
}

void plixPage::moveCaret(const Ref<uiEvent>& ev, const Ref<textLocator>& at) {
  myEditor->moveCaret(ev, at);
  if (scrollToEditor(ev, nullptr)) mustRedraw(ev, 0);
}

bool plixPage::focusGetting(const Ref<uiEvent>& ev) {
  recalcBounds();
  // Focus gained by a click does not scroll, which keeps the clicked spot under the pointer.
  if (!Input::MouseButtonDown()) scrollToEditor(ev, nullptr);
  return true;
}

void plixPage::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  // styleExtract makes the same test, so reading and applying a style step aside together; there
  // the bag goes back untouched.
  if (globTROV::isRealEditorInEdition(ev)) return;
  myEditor->styleApply(ev, style);
  mustRedraw(ev, 2);
}

Ref<someParams> plixPage::styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) {
  if (globTROV::isRealEditorInEdition(ev)) return bag;
  return myEditor->styleExtract(ev, bag);
}

void plixPage::styleApplySpecial(const Ref<uiEvent>& ev, Integer index) {
  // The clamp keeps the array access in range: -1 gives the body text and 7 the chapter.
  myEditor->styleForce(ev, styles[size_t(std::max<Integer>(0, std::min<Integer>(2, index)))], false);
  mustRedraw(ev, 3);
}

void plixPage::styleApplyPageBreak(const Ref<uiEvent>& ev) {
  // Sent through keyDown, so the break takes the same way as typed characters.
  myEditor->keyDown(ev, String("\r\f"));
  mustRedraw(ev, 3);
}
