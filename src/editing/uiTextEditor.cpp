/*
 * Builds, copies, measures and draws the editor around the text in src and the locators chBegin
 * and chEnd. recalcIntern derives the box from the text, the location and the field width, and
 * getBounds, the selection band and the click area read that box, so it must run again when one of
 * these changes. recalc does this and also notifies the owner. On screen, draw refreshes the
 * locators, paints the selection or caret, then the text or placeholder over it, and then fills
 * the finder.
 */
#include "editing/uiTextEditor.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/textString.h"

// The editor base has made the location at (0, 0).
uiTextEditor::uiTextEditor() {
  constructorInit();
  align = 1;
}

uiTextEditor::uiTextEditor(const Ref<textPresenter>& text, const Ref<bPoint>& location, Integer alignment) {
  constructorInit();
  src = text;
  if (location) loc->becomes(location);
  // The text must not be null, as its length is read here. Five characters put the caret at 6, the
  // gap after the last one.
  chBegin->setCH(src->length() + 1);
  chEnd->inactive = true;
  // An alignment of 4 or more falls back to 2; 3 and below pass unchanged.
  align = alignment < 4 ? alignment : 2;
  recalcIntern();
}

void uiTextEditor::constructorInit() {
  chBegin = make<textLocator>();
  chEnd = make<textLocator>();
  blink = 0;
  blinkCycle = 2;
  blinkVisible = true;
  inEdition = false;
  colorCaret = Color(0x2244BB);
  colorSelection = Color(0xAACCFF);
  colorSelectionPassive = Color(0xE5DDCE);
  fieldMaximumLength = 0;
}

Ref<uiTextEditor> uiTextEditor::clone() {
  Ref<uiTextEditor> copy = make<uiTextEditor>();
  copy->becomes(selfRef(this));
  return copy;
}

void uiTextEditor::becomes(const Ref<uiTextEditor>& other) {
  if (!other) return;
  align = other->align;
  blink = other->blink;
  blinkCycle = other->blinkCycle;
  blinkVisible = other->blinkVisible;
  chBeforeClic = other->chBeforeClic;
  // The copy starts out of edition even when the other editor is being edited.
  inEdition = false;
  if (other->loc) loc->becomes(other->loc);
  // Neither with a minimum: the copy makes none, which reads as the 0 it would hold.
  if (other->minDim || minDim) setHeightMinimum(other->heightMinimum());
  resp = other->resp;
  // Cloned so that typing in one editor leaves the other's text alone. This must come before the
  // locators, which are given the new text and not the other's.
  src = other->src ? other->src->clone() : nullptr;
  chBegin->becomes(other->chBegin, src);
  chEnd->becomes(other->chEnd, src);
  topW = other->topW;
  topX = other->topX;
  topY = other->topY;
  singleLineOnly = other->singleLineOnly;
  fieldMaximumLength = other->fieldMaximumLength;
  fieldMaximumWidth = other->fieldMaximumWidth;
  iHaveShyExpliqText = other->iHaveShyExpliqText;
  dontEdit = other->dontEdit;
  dontChange = other->dontChange;
  if (other->explicText) changeExplicText(other->explicText);
}

void uiTextEditor::recalcIntern() {
  if (!src) return;
  topW = src->width;
  // The minimum height wins over a shorter text: minimum 40 and text 25 give 40.
  topH = std::max(double(heightMinimum()), src->height);
  topA = src->firstAscent;
  topX = loc->x;
  // The location lies on the first baseline, not at the top of the box: y 100 with an ascent of 12
  // gives a top of 88.
  topY = loc->y - topA;
  if (fieldMaximumWidth > 0) topW = double(fieldMaximumWidth);
  srcLength = src->length();
}

void uiTextEditor::recalc(const Ref<uiEvent>& ev) {
  recalcIntern();
  // The owner is told after the box has been recomputed, so it can read the new bounds. Without an
  // owner only this call is left out.
  if (Ref<uiSprite> owner = resp.lock()) owner->internalChange(ev, Variant(Ref<Object>(selfRef(this))));
  if (src) src->touchRESETALL();
}

Ref<bRect> uiTextEditor::getBounds() {
  if (!bounds) bounds = make<bRect>();
  // The same rectangle is refilled and returned at each call, so a caller that keeps it sees it
  // change later.
  bounds->becomes(topX, topY, topW, topH);
  return bounds;
}

void uiTextEditor::moveTo(double x, double y) {
  loc->becomes(x, y);
  recalcIntern();
}

Integer uiTextEditor::maxWidth() {
  return Integer(topW);
}

String uiTextEditor::text() {
  return src ? src->xtractData("") : String();
}

void uiTextEditor::dump(const String& prefix) {
  trace::put(prefix + " uiTextEditor caret " + chBegin->toStr());
  if (src) src->dump(prefix);
}

void uiTextEditor::drawText(const Ref<bGraphics>& view, double x, double y) {
  src->draw(view, x, y, double(fieldMaximumWidth));
}

void uiTextEditor::drawSelectionBand(const Ref<bGraphics>& view, double x, double y, Color c) {
  src->drawSelection(view, x, y, topX, topW, c, chBegin, chEnd);
}

void uiTextEditor::cancelClose(const Ref<uiEvent>&, Integer) {}
void uiTextEditor::cancelCloseInsert(const Ref<uiEvent>&, Integer) {}
void uiTextEditor::cancelCloseDelete(const Ref<uiEvent>&, Integer) {}
void uiTextEditor::cancelPrepare(const Ref<uiEvent>&, Integer) {}
void uiTextEditor::cancelSetDeleted(const Ref<uiEvent>&, const Ref<textObj>&) {}
void uiTextEditor::cancelKeyDel(const Ref<uiEvent>&, Integer, const Ref<textObj>&) {}
void uiTextEditor::cancelKeyAdd(const Ref<uiEvent>&, Integer, const Ref<textObj>&) {}
void uiTextEditor::cancelSetInserted(const Ref<uiEvent>&, const Ref<textObj>&) {}

void uiTextEditor::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!src || !view) return;
  const double x = double(loc->xi()) - scrolledBy();
  const double y = topY;
  // Print gets the bare text at its unscrolled place, with no selection, caret, placeholder or hit
  // area.
  if (view->forPrinting) {
    src->draw(view, double(loc->xi()), y, double(fieldMaximumWidth));
    return;
  }
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  // When setCtx answers true, both locators are marked for refresh before anything is drawn at
  // them. A mark other than 0 is kept as it is.
  if (canvas && canvas->drawingDocument && canvas->theWorld && src->setCtx(canvas->theWorld->ctx)) {
    if (chBegin->pleaseRefresh == 0) chBegin->pleaseRefresh = 1;
    if (chEnd->pleaseRefresh == 0) chEnd->pleaseRefresh = 1;
  }
  checkLocatorRefresh();
  if (inEdition) {
    if (!chEnd->inactive) {
      drawSelectionBand(view, x, y, dontChange ? colorSelectionPassive : colorSelection);
    } else if (dontChange) {
      // Text that may not be changed gets a steady caret in the passive colour, whatever the blink
      // state.
      src->drawCaret(view, x, y, true, colorSelectionPassive, chBegin);
    } else {
      src->drawCaret(view, x, y, blinkVisible, colorCaret, chBegin);
    }
    if (!isTemporary() && canvas) {
      // The canvas is given the style the next typed text would take: the pending typing style
      // first, then the one found at the selection or caret, and the text's defaults when neither
      // exists.
      if (Ref<someParams> typing = ephemereStyle) {
        canvas->liveStyleUpdate(typing);
      } else if (Ref<someParams> here = styleExtract(ev, nullptr)) {
        canvas->liveStyleUpdate(here);
      } else {
        canvas->liveStyleUpdate(src->defaultTextStyle, src->defaultParagStyle);
      }
    }
  } else if (showPassiveSelect) {
    if (!chEnd->inactive)
      drawSelectionBand(view, x, y, colorSelectionPassive);
    else
      src->drawCaret(view, x, y, true, colorSelectionPassive, chBegin);
  }
  if (placeholderShown(ev)) {
    adaptExplictextLikeSrc();
    Integer w = Integer(std::max(src->widthMinimum, topW));
    // The placeholder of a text that does not wrap stays on one line too: wider than the text's box, it
    // is drawn from x in a box of its own width, as the box that takes the clicks is.
    if (!src->wrap) {
      // The label's settings go to the view before the width is measured with them. A box 50 wide
      // with a label 120 wide gives 120.
      explicText->applyTo(view);
      w = std::max(w, toInteger(view->stringWidth(explicText->tData, true)));
    }
    explicText->draw(view, Integer(x), Integer(topY + topA), w, 0);
  } else {
    drawText(view, x, y);
  }
  if (finder) {
    // A locked editor paints no click area. The area reaches 3 beyond the box on each side, hence
    // the 6, and stays with the box while the text scrolls.
    if (!isLocked(0)) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(topX - 3, topY - 3, hitWidth(ev) + 6, topH + 6, 0, false);
    }
    // Link zones come after the click area so that they lie over it. While a changeable text is
    // being edited they are left out, and a click on a link reaches the editor instead.
    if (src->hyperSpy && (dontChange || !inEdition) && linkZonesDrawer)
      linkZonesDrawer(ev, src->hyperSpy, view, finder);
  }
  if (showRegpoint) view->drawTarget(loc->x, loc->y, Color(0xAA0000), true);
}

double uiTextEditor::centredLeft(double centre, double width, double room) {
  if (textString::overflowsEveryScreen(width, room)) return centre - room / 2;
  return centre - width / 2;
}
