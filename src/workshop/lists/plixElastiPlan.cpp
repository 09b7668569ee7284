/*
 * Implements one labelled strip of the plan: an ordinary strip carries a number and an editable
 * text and can be moved, a quiet one carries only its zone. After create, linkStuff ties the strip
 * to its stored bag, and prepareSerialize refreshes the stored zone and quiet flag. moveTo brings
 * position, zone, bounds and editor into line, and draw works from those bounds. Typing arrives
 * through internalChange, which recomputes the bounds when the text's width changes. prepareJumper
 * ties the strip to a place in the manuscript, and mouseDown goes there.
 */
#include "workshop/lists/plixElastiPlan.h"

#include <algorithm>
#include <cmath>

#include "canvas/btnHandOverToTool.h"
#include "canvas/theTools.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/rrContext.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "framework/view/bVContext.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/pPoint.h"
#include "study/document/globTROV.h"
#include "study/document/plixDocument.h"
#include "study/records/globElastikers.h"
#include "text/textPresenter.h"
#include "workshop/draw/globPlan.h"
#include "workshop/lists/plixPlan.h"
#include "workshop/lists/plixPlanView.h"
#include "workshop/manuscript/btnRemoteRef.h"

namespace {
// Looks the key up and, when there is no value of type T under it, stores the default at once, so
// a mere lookup can add an entry to the bag.
template <class T, class MakeDefault>
Ref<T> planItemBound(ddStuff& bag, std::string_view key, MakeDefault makeDefault) {
  const Ref<ddID> property = bag.propertyID(key);
  if (auto value = bag.at(property).objectAs<T>()) return value;
  Ref<T> value = makeDefault();
  bag.setAt(property, value);
  return value;
}
}  // namespace

Ref<plixElastiPlan> plixElastiPlan::create(const Ref<qelView>& page, bool quiet) {
  auto item = make<plixElastiPlan>();
  item->initParts(page, quiet);
  return item;
}

void plixElastiPlan::initParts(const Ref<qelView>& page, bool isQuiet) {
  myView = page;
  // On any other kind of page thePlan is left unset, and moveTo then does nothing.
  if (auto plan = cast<plixPlanView>(page)) thePlan = plan->thePlan;
  category = 2;
  quiet = isQuiet;
  dontSelect = isQuiet;
  zone = -1;
  // No real width is negative, so the first internalChange always recomputes the bounds.
  lastW = -1.0;
  loc = make<bPoint>(0, 0);
  bounds = make<bRect>(0, 0, 0, 0);
  if (!quiet) {
    myEditor = make<qelTextObjectPart>();
    myEditor->resp = selfRef(this);
    myEditor->singleLineOnly = true;
  }
  placedOnPage = -1;
  placedSP = make<btnRemoteRef>(nullptr, 0);
  funkyHeader = make<btnHandOverToTool>(selfRef(this), theTools::theToolSelecting);
}

Ref<pClassID> plixElastiPlan::myKind() {
  if (!kind) kind = make<pClassID>("mELP");
  return kind;
}

void plixElastiPlan::prepareNew(double x, double y) {
  loc->becomes(x, y);
}

// Never less than minWidth. With a minWidth of 60 and a marg of 5, a text 80 wide gives 85 and one
// 40 wide gives 60.
Integer plixElastiPlan::textWidth() const {
  const double marg = std::trunc(globElastikers::marg);
  double t = globElastikers::minWidth;
  if (!quiet && myEditor) t = std::max(t, myEditor->topW + marg);
  return Integer(t);
}

void plixElastiPlan::recalcBounds() {
  const Integer H = Integer(globElastikers::siderH), M = Integer(globElastikers::marg);
  if (quiet) {
    widthNum = H;
  } else {
    Ref<Graphics> g = mathAndGraphics::graphicsHelper()->Graphics();
    // The font has to be set before measuring, and it is the one drawDecor uses; otherwise the
    // number might not fit its cell.
    globPlan::setupFontSection(g);
    widthNum = g->StringWidth(number) + 2 * M;
  }
  const Integer T = textWidth();
  // loc is the lower left corner of the text part, with the number's cell to its left. With loc at
  // (100, 50), H 20, M 5, widthNum 30 and T 60, the bounds are x 70, y 30, width 100, height 20.
  bounds->becomes(loc->x - widthNum, loc->y - H, T + widthNum + 2 * M, H);
}

void plixElastiPlan::moveTo(double x, double y) {
  if (quiet || !thePlan) return;
  const double half = thePlan->totWidth / 2, top = thePlan->yEchelle();
  // The plan's x runs from minus half its width to plus half, and the strip stays at least 20
  // above the scale. With a totWidth of 800 and the scale at 300, a move to (500, 295) ends at
  // (400, 280). Nothing limits how far up it goes.
  const double nx = std::max(-half, std::min(half, x)), ny = std::min(top - 20, y);
  loc->becomes(nx, ny);
  zone = thePlan->whichZone(nx);
  // Must precede the editor's placing, which uses the height of the bounds.
  recalcBounds();
  if (myEditor) {
    myEditor->loc->becomes(nx + globElastikers::marg, ny - bounds->h() * 0.333 - 1);
    myEditor->recalcIntern();
  }
}

void plixElastiPlan::linkStuff() {
  qelObject::linkStuff();
  if (!stuff) return;
  dataID = planItemBound<ddArray>(*stuff, "ZONE&QUIET", [] { return make<ddArray>(); });
  dataID->oups = Ref<ddSerialNoticable>(selfRef(this));
  // Element 0 is the zone and element 1 the quiet flag, the order prepareSerialize writes. An
  // empty array, as for a new strip, leaves the values from initParts in force.
  if (dataID->isNotEmpty()) {
    quiet = dataID->a(1, 0) > 0;
    zone = dataID->a(0, 0);
    if (quiet) dontSelect = true;
  }
  // A strip created as ordinary can turn quiet here and still hold the editor from initParts,
  // which is why other methods test quiet as well as myEditor.
  if (quiet) return;
  if (!myEditor) {
    myEditor = make<qelTextObjectPart>();
    myEditor->resp = selfRef(this);
    myEditor->singleLineOnly = true;
  }
  Ref<pPoint> current = make<pPoint>(loc->x, loc->y);
  if (Ref<pPoint> stored = stuff->at("POSITION", Variant(current)).objectAs<pPoint>()) {
    // loc now refers to the stored type of point, and later moves change that object in place
    // instead of replacing it.
    loc = stored;
  } else {
    stuff->setAt("POSITION", Variant(current));
    loc = current;
  }
  // Only a provisional place, since the bounds may still have no height; the moveTo at the end
  // sets the final one when there is a plan.
  myEditor->linkStuff("TEXT", make<bPoint>(loc->x + globElastikers::marg, loc->y - bounds->h() * 0.25));
  if (Ref<textPresenter> text = myEditor->src) {
    if (globElastikers::sty) {
      text->becomesStyle(globElastikers::sty);
      myEditor->styleRestrictions = globElastikers::sty;
      if (text->length() < 1) text->pasteStyle(1, text->length(), globElastikers::sty);
    }
    text->setLockStyle(1);
    text->wrap = false;
  }
  myEditor->recalcIntern();
  // Also derives the zone again from x, so for an ordinary strip on a plan the position prevails
  // over the stored zone.
  moveTo(loc->x, loc->y);
}

void plixElastiPlan::prepareSerialize(const Ref<ddSerializable>& value) {
  if (value && dataID && value == Ref<ddSerializable>(dataID)) {
    // Refilled just before it is written, because zone and quiet change as plain members without
    // touching the array.
    dataID->empty();
    dataID->setA(0, zone);
    dataID->setA(1, quiet ? 1 : 0);
    return;
  }
  qelObject::prepareSerialize(value);
}

String plixElastiPlan::myName() {
  String name = qelObject::myName();
  if (quiet) {
    // Keeps the index within the five sections; the initial -1 counts as the first.
    const Integer z = std::clamp<Integer>(zone, 0, 4);
    return name + globPlan::sectionPrefix[size_t(z)] + "  (QUIET)";
  }
  if (myEditor && myEditor->src) name += myEditor->src->xtractData("");
  return name;
}

Ref<uiEditor> plixElastiPlan::hasEditor() {
  return quiet ? nullptr : Ref<uiEditor>(myEditor);
}

bool plixElastiPlan::focusGetting(const Ref<uiEvent>& ev) {
  return quiet ? false : qelObject::focusGetting(ev);
}

void plixElastiPlan::internalChange(const Ref<uiEvent>& ev, const Variant&) {
  if (quiet || !myEditor) return;
  // Typing that leaves the width unchanged skips the recalculation, but the page may still scroll
  // to keep the editor in view.
  if (myEditor->topW != lastW) {
    recalcBounds();
    lastW = myEditor->topW;
    mustRedraw(ev, 0);
  }
  if (Ref<qelView> page = myView.lock())
    if (page->scrollForEditor(ev, nullptr, myEditor)) mustRedraw(ev, 0);
}

void plixElastiPlan::nextFrame(const Ref<uiEvent>& ev) {
  if (!quiet && myEditor) myEditor->nextFrame(ev);
}

void plixElastiPlan::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  if (quiet || !myEditor || globTROV::isRealEditorInEdition(ev)) return;
  myEditor->styleApply(ev, style);
}

// Declines in the same cases as styleApply and then returns the style it was given.
Ref<someParams> plixElastiPlan::styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  if (quiet || !myEditor || globTROV::isRealEditorInEdition(ev)) return style;
  return myEditor->styleExtract(ev, style);
}

// The place comes from the arguments, but widthNum is the one from the last recalcBounds, which
// must have run before. The frame and the divider come last so that the fills do not cover them.
void plixElastiPlan::drawDecor(const Ref<bGraphics>& s, double x, double y, double w, double h) {
  if (!s) return;
  const size_t z = size_t(std::clamp<Integer>(zone, 0, 4));
  s->setForeColor(Color(0xFFFFFF));
  s->fillRect(x, y, w, h, 0, false);
  globPlan::setupFontSection(s);
  s->setForeColor(globPlan::sectionColor[z]);
  if (!quiet) {
    s->fillRect(x, y, widthNum, h, 0, false);
    s->setForeColor(Color(0x000000));
    s->drawString(number, x + globElastikers::marg, y + h * 0.66667, -999);
  } else {
    s->fillRect(x, y, w, h, 0, false);
    s->setForeColor(Color(0x000000));
    s->drawString(globPlan::sectionName[z], x + globElastikers::marg, y + h * 0.66667, -999);
  }
  s->setPen(1);
  s->setForeColor(globElastikers::borderColor);
  s->drawRect(x, y, w, h, 0, false);
  if (!quiet) s->drawRect(x + widthNum, y, 1, h, 0, false);
}

void plixElastiPlan::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (quiet || !myEditor) return;
  const double x = bounds->x(), y = bounds->y(), w = bounds->w(), h = bounds->h();
  const double top = thePlan ? thePlan->yEchelle() : y + h;
  if (finder && !flyAround) {
    finder->setFindColor(funkyHeader);
    finder->fillRect(x, y, w, h, 0, false);
    // Filled after the whole strip, so the text area answers for the editor and the remainder for
    // funkyHeader.
    finder->setFindColor(myEditor);
    const double textH = myEditor->src ? myEditor->src->height : 0;
    finder->fillRect(myEditor->topX, myEditor->topY, textWidth(), textH, 0, false);
  }
  if (view) {
    drawDecor(view, x, y, w, h);
    const size_t z = size_t(std::clamp<Integer>(zone, 0, 4));
    view->setPen(1);
    view->setForeColor(mathAndGraphics::HSB(globPlan::sectionColor[z], 0, 10, -20));
    // The stem from the strip down to the scale. With the strip's bottom at 200 and the scale at
    // 300 it starts at 201 and is 98 long. Without a plan top equals the bottom, and the length
    // comes to 0.
    view->drawRect(loc->x, y + h + 1, 1, std::abs(y + h + 1 - top) - 1, 0, false);
    if (isSelected && !flyAround) winFactory::drawSelectionHalo(view, x, y, w, h, 3);
  }
  // No finder is passed, as the editor's area was already filled above.
  myEditor->draw(ev, view, nullptr);
  if (placedOnPage > -1 && placedSP) placedSP->drawAt(ev, view, finder, x + w, y + h);
}

bool plixElastiPlan::mouseDown(const Ref<uiEvent>& ev) {
  if (placedOnPage == -1) return false;
  Ref<plixDocument> doc = cast<plixDocument>(undos::getDocument(ev));
  Ref<qelView> manuscript = doc ? doc->editView : nullptr;
  if (!manuscript) return false;
  // When the manuscriptTabs hook is not set the list is empty, so the test below refuses every
  // position.
  const std::vector<plixPlanView::manuscriptTab> tabs = plixPlanView::manuscriptTabs
                                                            ? plixPlanView::manuscriptTabs(manuscript)
                                                            : std::vector<plixPlanView::manuscriptTab>{};
  // The manuscript lost elastickers since the page was entered: the tie no longer holds.
  if (placedOnPage >= Integer(tabs.size())) return false;
  // The manuscript is made the active view before the jump to the position inside it.
  doc->viewActivate(make<bVContext>(manuscript->pID(), Integer(-999)), nullptr, nullptr, nullptr);
  if (plixPlanView::manuscriptGoTo) plixPlanView::manuscriptGoTo(ev, manuscript, placedOnPage);
  mustRedraw(ev, 0);
  return true;
}

Ref<qelObject> plixElastiPlan::clone() {
  if (quiet) return nullptr;
  auto copy = create(myView.lock(), false);
  copy->becomes(selfRef(this));
  // A point of its own, so moving the original later does not shift it.
  copy->cloneLoc = make<bPoint>(loc->x, loc->y);
  return copy;
}

void plixElastiPlan::becomes(const Ref<plixElastiPlan>& other) {
  if (quiet || !other || other.get() == this) return;
  qelObject::becomes(Ref<qelObject>(other));
  bounds->becomes(other->bounds);
  thePlan = other->thePlan;
  lastW = other->lastW;
  if (other->myEditor)
    if (Ref<qelTextObjectPart> part = cast<qelTextObjectPart>(other->myEditor->clone())) {
      // The text part is cloned rather than shared, and resp is redirected to this strip;
      // otherwise its changes would be reported to the source. If the clone fails, the strip keeps
      // the editor it has.
      myEditor = part;
      myEditor->resp = selfRef(this);
    }
  zone = other->zone;
  number = other->number;
  // The tie to the manuscript is not copied; a copy starts without one.
  placedOnPage = -1;
}

void plixElastiPlan::prepareJumper(Integer position, const Ref<qelView>& view,
                                   const Ref<uiTextEditor>& editor, const Ref<textLocator>& anchor) {
  placedOnPage = position;
  // Made at the first tie and reused for later ones, each of which takes its snapshots anew.
  if (!placedSP->labas) placedSP->labas = make<rrContext>();
  placedSP->labas->snapThese(view, nullptr, nullptr, nullptr);
  placedSP->labas->snapThisTextLocations(editor, anchor, nullptr);
}

void plixElastiPlan::prepareJumper() {
  // Resetting the index is enough to undo the tie, since draw and mouseDown both test it; labas is
  // kept.
  placedOnPage = -1;
}
