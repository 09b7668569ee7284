/*
 * Shows a note on a page either open, with a header and a text editor, or small, with an extract
 * of the text. changeState switches between the forms by pointing loc at noteLoc or miniLoc, and
 * maximized selects the matching box in bounds. linkStuff ties the position and the text to the
 * store record. The open box is computed from the editor's measures, so the editor must be
 * recalculated before it. A note opened only because its editor got the focus closes again when
 * the focus leaves.
 */
#include "framework/objects/qelNote.h"

#include <cmath>

#include "canvas/btnHandOverToTool.h"
#include "canvas/btnLiCircle.h"
#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "store/ddStuff.h"
#include "store/pPoint.h"
#include "text/textPresenter.h"

Ref<qelNote> qelNote::create(const Ref<qelView>& view) {
  auto note = make<qelNote>();
  // Set-up is a separate step after make, since it hands references to the note to its editor and
  // buttons.
  note->Constructor(view);
  return note;
}

void qelNote::Constructor(const Ref<qelView>& view) {
  category = 5;
  myView = view;
  noteLoc = make<bPoint>(0, 0);
  bounds[0] = make<bRect>(0, 0, 0, 0);
  bounds[1] = make<bRect>(0, 0, 0, 0);
  miniLoc = make<bPoint>(0, 0);
  host = nullptr;
  hostDelta = make<bPoint>(0, 0);
  hostLoc = make<bPoint>(0, 0);
  myEditor = make<qelTextObjectPart>();
  myEditor->resp = selfRef(this);
  myEditor->singleLineOnly = false;
  uniqueNote = globNotes::nextNote();
  // Indexed like bounds, 0 for the small form and 1 for the open one; the sign shows what a press
  // will do.
  openLetter[0] = "+";
  openLetter[1] = "-";
  opener[0] = make<btnLiCircle>(selfRef(this), 1, double(globNotes::margeHead - 3), "-", -1, -1);
  dontQuestion = true;
  // Points loc at noteLoc, so it has to follow the creation of the points.
  changeState(true);
  funkyHeader = make<btnHandOverToTool>(selfRef(this), theTools::theToolSelecting);
}

void qelNote::prepareNew(double x, double y) {
  miniLoc->becomes(x, y);
  noteLoc->becomes(x, y);
  maximized = true;
  moveTo(x, y);
  changeState(true);
}

void qelNote::moveTo(double x, double y) {
  // Coordinates are written into the existing point, because loc may refer to it and, after
  // linkStuff, it is the one obtained from the record.
  noteLoc->becomes(x, y);
  miniLoc->becomes(x, y);
  myEditor->loc->becomes(noteLoc);
  // Must precede recalcBoundsNote, which reads the editor's box and text height.
  myEditor->recalcIntern();
  recalcBoundsNote();
  recalcBoundsMini();
}

void qelNote::recalcBounds() {
  recalcBoundsMini();
  recalcBoundsNote();
}

void qelNote::recalcBoundsNote() {
  const double marge = double(globNotes::margeXY);
  double textHeight = myEditor->src ? myEditor->src->height : 0;
  double h = std::floor(std::max(textHeight, double(globNotes::startHeight)));
  // If the margin is 4, the header 12, the editor box at (50, 60) and 100 wide, and h is 40, the
  // note's box starts at (46, 44) and measures 108 by 60.
  bounds[1]->becomes(myEditor->topX - marge, myEditor->topY - marge - globNotes::margeHead,
                     myEditor->topW + 2 * marge, h + globNotes::margeHead + 2 * marge);
}

void qelNote::recalcBoundsMini() {
  const double w = double(globNotes::miniW), h = double(globNotes::miniH);
  // The small box is centred on its point, while the open one is built around the editor.
  bounds[0]->becomes(miniLoc->x - w / 2, miniLoc->y - h / 2, w, h);
}

Ref<bRect> qelNote::getBounds() {
  return maximized ? bounds[1] : bounds[0];
}

Ref<bRect> qelNote::getBoundsMini() {
  return bounds[0];
}

Ref<uiEditor> qelNote::hasEditor() {
  return myEditor;
}

Ref<pClassID> qelNote::myKind() {
  if (!kind) kind = make<pClassID>("vNOT");
  return kind;
}

void qelNote::linkStuff() {
  qelObject::linkStuff();
  if (!stuff) return;
  // The note's present place serves as the default for a record without a position.
  Ref<pPoint> current = make<pPoint>(noteLoc->x, noteLoc->y);
  if (Ref<pPoint> stored = stuff->at("POSITION", Variant(current)).objectAs<pPoint>()) {
    noteLoc = stored;
  } else {
    // Something else stands under the key: the note's own point replaces it.
    stuff->setAt("POSITION", Variant(current));
    noteLoc = current;
  }
  myEditor->linkStuff("TEXT", noteLoc);
  Ref<textPresenter> text = myEditor->src;
  // Only a text created by this binding takes the common note style; a stored one keeps its own.
  if (text && myEditor->createdAtLinkStuff && globNotes::sty) {
    text->becomesStyle(globNotes::sty);
    myEditor->styleRestrictions = globNotes::sty;
    // An empty text has no characters to carry the style, so it is also pasted on the empty range
    // from 1 to 0.
    if (text->length() < 1) text->pasteStyle(1, text->length(), globNotes::sty);
  }
  myEditor->singleLineOnly = false;
  if (text) {
    text->setLockStyle(1);
    text->setWrapAndWidth(double(globNotes::startWidth), true);
    // A new text's style changed its measures.
    if (myEditor->createdAtLinkStuff) text->recalcWrapOrWidth(true);
  }
  myEditor->recalcIntern();
  // noteLoc may be a different object by now, so loc has to be pointed at it again or it would
  // keep the old one.
  changeState(maximized);
  // Gives the stored position to miniLoc as well, so both forms start from it.
  moveTo(noteLoc->x, noteLoc->y);
  recalcBounds();
}

void qelNote::changeState(bool open) {
  maximized = open;
  if (!open) {
    // loc shares the point and does not copy it, so moving the one moves the other.
    loc = miniLoc;
    // Only the small form draws the extract, so it is refreshed on closing and may be out of date
    // while the note is open.
    recalcExtract();
  } else {
    loc = noteLoc;
  }
}

void qelNote::recalcExtract() {
  extract = String();
  if (!myEditor || !myEditor->src || myEditor->src->length() < 1) return;
  // Positions count from 1; at most the first 15 characters are taken.
  extract = myEditor->src->peekAt(1, 15);
}

void qelNote::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& givenFinder) {
  // A move of the host is noticed here, by comparison with the place last noted, and handled
  // before the box is read.
  if (host && host->loc && (host->loc->x != hostLoc->x || host->loc->y != hostLoc->y)) hostHasMoved();
  // While the note flies around it leaves no trace in the finder, so the mouse finds what lies
  // beneath.
  Ref<bGraphics> finder = flyAround ? nullptr : givenFinder;
  Ref<bRect> r = maximized ? bounds[1] : bounds[0];
  const double header = maximized ? double(globNotes::margeHead) : 10.0;
  const double marge = double(globNotes::margeXY);

  if (finder) {
    // The header's colour fills the whole box and the editor's then covers the text area, so the
    // strip and the margins keep acting as the header.
    finder->setFindColor(funkyHeader);
    finder->fillRect(r, 0, false);
    if (maximized) {
      finder->setFindColor(myEditor);
      // Takes back what recalcBoundsNote added: a box 60 high less a header of 12 and two margins
      // of 4 leaves 40.
      finder->fillRect(myEditor->topX, myEditor->topY, myEditor->topW, r->h() - header - 2 * marge, 0, false);
    }
  }
  if (view) {
    view->setForeColor(Color(0xFFFFFF));
    view->fillRect(r, 0, false);
    view->setForeColor(Color(0xE4E4F4));
    view->fillRect(r->x(), r->y(), r->w(), header, 0, false);
    view->setPen(1);
    view->setForeColor(Color(0x222299));
    view->drawRect(r, 0, false);
    if (isSelected && !flyAround) winFactory::drawSelectionHalo(view, r, 3);
  }

  if (!maximized) {
    if (view) {
      // The 10 is the header strip of the small form, and the font size follows from the height
      // left below it.
      const double room = r->h() - 10;
      view->setForeColor(Color(0x000000));
      view->textSettings(globNotes::fontName, std::floor(room * globNotes::fontSizeRatio), false, false,
                         false);
      // Centres the line vertically and serves as left inset too: with room 20 and a text height
      // of 12, d is 4.
      const double d = (room - view->textHeight()) / 2;
      view->drawStringCropped(extract, r->x() + d, r->y() + d + 10 + view->textAscent(), r->w() - d,
                              room - d);
    }
  } else {
    myEditor->draw(ev, view, finder);
  }

  // Drawn last, so the button lies over the header in the finder as well as on the screen.
  if (Ref<btnLiCircle> button = opener[0]) {
    if (!maximized) {
      button->letter = openLetter[0];
      button->drawAt(ev, view, finder, r->x() + header / 2 + 4, r->y() + header / 2 + 3);
    } else {
      button->letter = openLetter[1];
      button->drawAt(ev, view, finder, r->x() + header / 2 + 3, r->y() + header / 2);
    }
  }
}

void qelNote::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  if (!ev || !ev->sp) return;
  bool mine = false;
  for (const Ref<btnLiCircle>& button : opener)
    if (button && ev->sp == button) mine = true;
  if (!mine) return;
  if (ev->sp == opener[0]) {
    // Cleared before the editor is deactivated: if that leads to focusLoosing, a true value would
    // close the note there and the toggle below would open it again.
    tempOpened = false;
    if (maximized)
      if (Ref<uiCanvas> stage = ev->stage.lock()) stage->activateEditor(ev, nullptr, false);
    changeState(!maximized);
  }
  mustRedraw(ev, 0);
}

void qelNote::internalChange(const Ref<uiEvent>& ev, const Variant&) {
  // A change to the text of a small note opens it, so the change can be seen.
  if (!maximized) {
    changeState(true);
    mustRedraw(ev, 0);
  }
  // The box follows the new text height before the view is asked to scroll.
  recalcBoundsNote();
  if (Ref<qelView> view = myView.lock())
    if (view->scrollForEditor(ev, nullptr, myEditor)) mustRedraw(ev, 0);
}

bool qelNote::focusGetting(const Ref<uiEvent>& ev) {
  // Read before changeState overwrites maximized; a note that was open already stays open when the
  // focus leaves.
  tempOpened = !maximized;
  changeState(true);
  if (Ref<qelView> view = myView.lock()) view->scrollForEditor(ev, bounds[1], myEditor);
  return true;
}

void qelNote::focusLoosing(const Ref<uiEvent>&) {
  if (tempOpened) changeState(false);
}

bool qelNote::keyDown(const Ref<uiEvent>& ev, const String& key) {
  // 27 is Escape, which closes the note; the result is false for this key as for the others.
  if (!key.empty() && Asc(key) == 27 && maximized) changeState(false);
  mustRedraw(ev, 0);
  return false;
}

void qelNote::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  // The note leaves styles alone while a real editor is in edition, and styleExtract makes the
  // same test, so reading and applying agree.
  if (uiEditUtils::isRealEditorInEdition(ev)) return;
  myEditor->styleApply(ev, style);
}

Ref<someParams> qelNote::styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) {
  if (uiEditUtils::isRealEditorInEdition(ev)) return bag;
  return myEditor->styleExtract(ev, bag);
}

Ref<qelObject> qelNote::clone() {
  // create gives the copy its own points, boxes and button, into which becomes then copies values.
  auto copy = create(myView.lock());
  copy->becomes(selfRef(this));
  return copy;
}

void qelNote::becomes(const Ref<qelNote>& other) {
  if (!other || other.get() == this) return;
  qelObject::becomes(Ref<qelObject>(other));
  bounds[0]->becomes(other->bounds[0]);
  bounds[1]->becomes(other->bounds[1]);
  if (Ref<qelTextObjectPart> part = cast<qelTextObjectPart>(other->myEditor->clone())) {
    myEditor = part;
    // The cloned editor must answer to this note and not to the one it was copied from.
    myEditor->resp = selfRef(this);
  }
  miniLoc->becomes(other->miniLoc);
  hostDelta->becomes(other->hostDelta);
  hostLoc->becomes(other->hostLoc);
  // The copy is attached to no host, although the offsets are taken over.
  host = nullptr;
  maximized = other->maximized;
}
