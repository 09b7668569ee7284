/*
 * Draws the header of an open note, answers its buttons and exchanges its text with the page,
 * leaving the rest to qelNote. A button press reaches action, which either opens a neighbour from
 * the edit view's note list or calls swapTextContent; other senders are passed to the base class.
 * The view is the way to the page and the other notes, so each method that needs it copes with its
 * absence. Buttons are made active or inactive at drawing time, from the note's place in the
 * view's object list.
 */
#include "workshop/manuscript/plixNote.h"

#include <algorithm>

#include "canvas/btnLiCircle.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "foundation/trace.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/textObj.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixPage.h"

Ref<plixNote> plixNote::create(const Ref<qelView>& view) {
  auto n = make<plixNote>();
  n->Constructor(view);
  return n;
}

// Slots 1 to 3 are filled here and slot 0 is left alone, which is why the loops over opener test
// for null.
void plixNote::Constructor(const Ref<qelView>& view) {
  const double side = double(globNotes::margeHead - 3);
  opener[1] = make<btnLiCircle>(selfRef(this), 1, side, ">", -2, -2);
  opener[2] = make<btnLiCircle>(selfRef(this), 1, side, "<", -1, -2);
  opener[3] = make<btnLiCircle>(selfRef(this), 1, side, "≈", -1, -2);
  qelNote::Constructor(view);
}

Ref<pClassID> plixNote::myKind() {
  if (!kind) kind = make<pClassID>("mNOT");
  return kind;
}

Ref<qelObject> plixNote::clone() {
  Ref<qelView> view = myView.lock();
  if (!view) trace::put("plixNote.clone: a note of no view");
  Ref<plixNote> copy = create(view);
  copy->becomes(Ref<qelNote>(selfRef(this)));
  return copy;
}

// The limit is the page's left text edge plus its width: with loc->x at 66 and maxWidth 468 it is
// 534, so 500 becomes 534 and 600 stays. Without a page x comes back unchanged, and the flag makes
// no difference.
double plixNote::nxConstraint(double x, bool) {
  Ref<plixEditView> view = cast<plixEditView>(myView.lock());
  if (!view || !view->thePage) return x;
  return std::max(x, view->thePage->loc->x + double(view->thePage->maxWidth));
}

void plixNote::prepareNew(double x, double y) {
  const double xMini = nxConstraint(x, false), xOpen = nxConstraint(x, true);
  miniLoc->becomes(xMini, y);
  noteLoc->becomes(xOpen, y);
  maximized = true;
  moveTo(xOpen, y);
  changeState(true);
}

void plixNote::changeState(bool open) {
  qelNote::changeState(open);
  // Pressed and hover marks are cleared on each change, so a button does not reappear lit when the
  // note is opened again.
  for (size_t i = 1; i < 4; ++i)
    if (opener[i]) {
      opener[i]->isDown = false;
      opener[i]->isOver = false;
    }
}

String plixNote::counterText() {
  Ref<plixEditView> view = cast<plixEditView>(myView.lock());
  // noteIndex counts from 0, hence the + 1 below; without a view both values are -1 and the text
  // reads "0 / 0".
  const Integer place = view ? view->noteIndex(selfRef(this)) : -1;
  const Integer last = view ? view->noteUBound() : -1;
  return Str(place + 1) + " / " + Str(last + 1);
}

void plixNote::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& givenFinder) {
  Ref<bGraphics> finder = flyAround ? nullptr : givenFinder;
  Ref<qelView> page = myView.lock();
  // The last object of the view's list counts as the one in front.
  const bool inFront = page && page->content().objects() && page->content().objects()->uBound() >= 0 &&
                       page->content().objects()->getBlindly(page->content().objects()->uBound()) ==
                           Ref<uiSprite>(selfRef(this));
  for (size_t i = 1; i < 4; ++i)
    if (opener[i]) opener[i]->inactif = !inFront;
  // A note out of the window draws nothing, unless its text is being written (its editor keeps its
  // places up to date while drawing). The halo of a selected note stands a few units around it.
  const Ref<bRect>& shown = maximized ? bounds[1] : bounds[0];
  const auto inSight = [&](const Ref<bGraphics>& g) {
    return g && g->inView(shown->x() - 6, shown->y() - 6, shown->w() + 12, shown->h() + 12);
  };
  if (shown && !(myEditor && myEditor->inEdition) && !inSight(view) && !inSight(finder)) return;
  qelNote::draw(ev, view, finder);
  if (!maximized) return;
  const Ref<bRect>& r = bounds[1];
  const double half = 8.5;
  const double x = r->x(), y = r->y(), w = r->w();
  const double c0 = x + half + 3, cy = y + half;
  // Buttons are 17 wide and placed by their centres, from the right edge inwards. With x = 0 and w
  // = 200 they stand at 188.5, 171.5 and 146, the last set apart by an extra half button.
  const double xr = x + w - half - 3;
  if (opener[1]) opener[1]->drawAt(ev, view, finder, xr, cy);
  if (opener[2]) opener[2]->drawAt(ev, view, finder, xr - 17, cy);
  if (opener[3]) opener[3]->drawAt(ev, view, finder, xr - 17 - 17 - 8.5, cy);
  if (!view) return;
  // The counter is centred in what remains between the left corner and the third button: 23 to
  // 137.5 for the same note.
  const double left = c0 + half + 3, right = xr - 17 - 17 - 8.5 - half;
  const String counter = counterText();
  view->setForeColor(Color(0x000000));
  view->textSettings(globNotes::fontName, 10, false, false, false);
  const double sw = view->stringWidth(counter, false);
  view->drawString(counter, left + (right - left) / 2 - sw / 2,
                   y + (17 - view->textHeight()) / 2 + view->textAscent(), 0);
}

void plixNote::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  if (!ev || !ev->sp) return;
  Ref<plixEditView> view = cast<plixEditView>(myView.lock());
  Integer which = -1;
  for (size_t i = 0; i < 4; ++i)
    if (opener[i] && ev->sp == opener[i]) which = Integer(i);
  // Slot 0 and unknown senders belong to the base class, as does everything while there is no edit
  // view.
  if (which <= 0 || !view) {
    qelNote::action(ev, sender, command);
    return;
  }
  if (which == 1 || which == 2) {
    // The walk wraps round: with five notes, ">" on index 4 gives 5 and so 0, and "<" on index 0
    // gives -1 and so 4.
    Integer n = view->noteIndex(selfRef(this)) + (which == 1 ? 1 : -1);
    if (n > view->noteUBound()) n = 0;
    if (n < 0) n = view->noteUBound();
    if (Ref<qelObject> target = cast<qelObject>(view->noteList->get(n)))
      view->selectAndOpenEditor(ev, target, true);
  } else if (which == 3) {
    swapTextContent(ev, view->thePage);
  }
  mustRedraw(ev, 0);
}

void plixNote::swapTextContent(const Ref<uiEvent>& ev, const Ref<plixPage>& page) {
  if (!page || !page->myEditor || !myEditor) return;
  Ref<qelTextObjectPart> pagePart = page->myEditor;
  // Selecting the whole note first makes the copy complete, and lets the later insertion replace
  // all of it.
  myEditor->selectAll(ev);
  Ref<textObj> fromNote = myEditor->directCopy();
  // Both copies are taken before either text is changed, otherwise the note would get its own
  // words back.
  Ref<textObj> fromPage = pagePart->directCopy();
  auto toPage = make<textObj>();
  // Text travels as a plain string and takes the style found at its destination, so neither side's
  // formatting is carried over.
  toPage->becomesWith(fromNote ? fromNote->xtractData("") : String(), pagePart->styleExtract(ev, nullptr));
  pagePart->directInsertReplace(ev, toPage, false);
  // With nothing copied from the page the note keeps its text, and there is no second change to
  // merge.
  if (!fromPage) return;
  auto toNote = make<textObj>();
  toNote->becomesWith(fromPage->xtractData(""), myEditor->styleExtract(ev, nullptr));
  myEditor->directInsertReplace(ev, toNote, false);
  undos::doMerge(ev);
}
