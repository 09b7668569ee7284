/*
 * Keeps one item of a scale page: binds its texts, picture and place to the record, stacks its
 * parts in a box and draws it. The page's layout sets the box, the anchor and the flags such as
 * isSpan, parked and outside; draw only reads them. A point's stem may be drawn ahead by drawStem,
 * and stemDrawn tells the next draw to leave it out. The begin and end parts stay nil here, and
 * linkValueParts is the hook for a kind that has them.
 */
#include "scales/trovScaleItem.h"

#include <algorithm>
#include <cmath>

#include "foundation/bBitmap.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "graphics/paintStyle.h"
#include "graphics/textMetrics.h"
#include "platform/Strings.h"
#include "scales/globScale.h"
#include "scales/scaleEditorOrder.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pPoint.h"
#include "study/document/globTROV.h"
#include "study/document/imageScaling.h"
#include "text/textPresenter.h"

namespace {
// Also colours the stem and the end marks of a span, and stands in when the paint style has no
// line colour.
constexpr Color itemFrameColour{0x3A4A6A};
constexpr Color itemFillColour{0xFFFDF2};
constexpr Color itemSpanColour{0x8FB4E0};
constexpr Color itemErrorColour{0xC01818};
// Lighter than the line's bar, on which it stands.
constexpr Color itemDotColour{0xE0701A};
}  // namespace

Ref<trovScaleItem> trovScaleItem::create() {
  auto item = make<trovScaleItem>();
  item->makeParts();
  return item;
}

void trovScaleItem::makeParts() {
  category = 3;
  loc = make<bPoint>(0, 0);
  // The flag's frame and fill, which the style panel changes and the record keeps.
  paintInfo = make<paintStyle>();
  paintInfo->set(itemFrameColour, itemFillColour, 1, false, false);
  titlePart = qelTextObjectPart::create(nullptr, nullptr);
  titlePart->resp = selfRef(this);
  titlePart->singleLineOnly = true;
  descriptionPart = qelTextObjectPart::create(nullptr, nullptr);
  descriptionPart->resp = selfRef(this);
  picturePart = make<qelBitmapObjectPart>();
  picturePart->resp = selfRef(this);
}

Ref<pClassID> trovScaleItem::myKind() {
  if (!kind) kind = make<pClassID>("ZOIT");
  return kind;
}

void trovScaleItem::linkStuff() {
  qelObject::linkStuff();
  // Without a record nothing is bound, and the item goes on with the values it holds in memory.
  if (!stuff) return;
  globScale::linkTextPart(titlePart, "TITLE", 12, "xptx_nameItem", true);
  globScale::linkTextPart(descriptionPart, "DESCRIPTION", 10, "xptx_descItem", false);
  if (descriptionPart->src) {
    descriptionPart->src->setWrapAndWidth(160, true);
    descriptionPart->recalcIntern();
  }
  linkValueParts();
  // The member itself becomes the bound point, so later changes of mode or value reach the record.
  modeAndScale =
      stuff->boundAs<pPoint>("MODEANDSCALE", [&] { return make<pPoint>(modeAndScale->x, modeAndScale->y); });
  // Clamped before the conversion, since turning a huge double into an integer is undefined in
  // C++, and tested for NaN first, since clamp lets NaN through. A stored 1e300 becomes 9 and
  // then, being no mode, 4.
  Integer mode = std::isfinite(modeAndScale->x) ? Integer(std::clamp(modeAndScale->x, -1.0, 9.0)) : 4;
  if (mode < 1 || mode > 4) mode = 4;
  // The value is checked against the corrected mode, not the stored one.
  const double value = imageScaling::saneValue(mode, modeAndScale->y);
  // Written back only when something was corrected, so a sound record is left alone.
  if (mode != modeAndScale->x || value != modeAndScale->y) modeAndScale->becomes(mode, value);
  picturePart->resp = selfRef(this);
  picturePart->linkStuff("IMAGE", make<bPoint>(0, 0));
  // Scaled after the link, so that the picture from the record is the one that is scaled.
  picturePart->automaticScaling(toInteger(modeAndScale->x), modeAndScale->y);
  picturePart->recalcIntern();
  storedPlace_ = stuff->boundAs<pPoint>("ITEMPLACE", [&] { return make<pPoint>(place->x, place->y); });
  // A damaged place becomes the middle of the zone and the first row.
  if (!std::isfinite(storedPlace_->x)) storedPlace_->x = 0.5;
  storedPlace_->x = std::clamp(storedPlace_->x, 0.0, 1.0);
  if (!std::isfinite(storedPlace_->y)) storedPlace_->y = 0;
  // Rows are whole numbers: 2.6 becomes 3, and -3.4 becomes 0.
  storedPlace_->y = std::clamp(std::round(storedPlace_->y), 0.0, 1000.0);
  // From here on place and storedPlace_ are one point, so a change to place is a change to the
  // record.
  place = storedPlace_;
  // Without a stored zone the number in memory stays, which in a copy is the one taken over from
  // its source.
  if (auto stored = stuff->at("ZONE-ID").objectAs<ddID>()) zoneNumber = stored->no;
  // Only the plain kind writes a zone; an item whose myKind differs gets no such key.
  if (sameText(myKind()->k4, "ZOIT")) {
    Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>();
    // A new ID is put into the record and kept in storedZone_, so that prepareSerialize can still
    // change its number.
    storedZone_ = make<ddID>(store, zoneNumber);
    stuff->setAt("ZONE-ID", Variant(Ref<Object>(storedZone_)));
  }
}

void trovScaleItem::prepareSerialize(const Ref<ddSerializable>& value) {
  // zoneNumber may have changed since the link, so the stored ID takes the current number just
  // before the record is written.
  if (storedZone_) storedZone_->no = zoneNumber;
  qelObject::prepareSerialize(value);
}

Ref<uiEditor> trovScaleItem::hasEditor() {
  return titlePart;
}

Ref<uiEditor> trovScaleItem::hasNextEditor(const Ref<uiEditor>& after, bool) {
  const Ref<uiEditor> picture = picturePart && picturePart->picture() ? Ref<uiEditor>(picturePart) : nullptr;
  return scaleEditorOrder::next({titlePart, beginPart, endPart, descriptionPart, picture}, after);
}

// Must look at inEdition before the base handles the event. The description is not asked, because
// it may have several lines and its Return is not taken here.
void trovScaleItem::focusLoosing(const Ref<uiEvent>& ev) {
  // Told by the part before it leaves its edition.
  lineTypingEnded_ = (titlePart && titlePart->inEdition) || (beginPart && beginPart->inEdition) ||
                     (endPart && endPart->inEdition);
  qelObject::focusLoosing(ev);
}

bool trovScaleItem::keyDown(const Ref<uiEvent>& ev, const String& key) {
  const bool ended = lineTypingEnded_;
  // Cleared at whatever key comes next, so that a Return pressed later is not swallowed.
  lineTypingEnded_ = false;
  // An empty key counts as code 0, so Asc is given at least one character.
  const Integer code = key.empty() ? 0 : Asc(key);
  if (ended && (code == 13 || code == 10)) {
    mustRedraw(ev, 0);
    return true;
  }
  return qelObject::keyDown(ev, key);
}

void trovScaleItem::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  if (!style) return;
  // The picture's scaling is applied before the base takes the rest of the style; the parts are
  // measured last, when both are in force.
  globTROV::styleApplyImageScalingMode(style, modeAndScale, picturePart);
  qelObject::styleApply(ev, style);
  recalcIntern();
}

Ref<someParams> trovScaleItem::styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) {
  // A bag handed in is extended, not replaced, and the base then adds its own values to the same
  // bag.
  Ref<someParams> out = bag ? bag : make<someParams>();
  out->setValue("scaleMode", Integer(modeAndScale->x));
  out->setValue("scaleValue", modeAndScale->y);
  return qelObject::styleExtract(ev, out);
}

void trovScaleItem::recalcIntern() {
  // This measures the parts where they stand; stacking them is the work of placeParts.
  for (const Ref<uiTextEditor>& part :
       {Ref<uiTextEditor>(titlePart), beginPart, endPart, Ref<uiTextEditor>(descriptionPart)})
    if (part) part->recalcIntern();
  if (picturePart) picturePart->recalcIntern();
}

bool trovScaleItem::hasBeginText() {
  // A text of blanks counts as empty.
  return beginPart && !Trim(beginPart->text()).empty();
}

bool trovScaleItem::showsDescription() const {
  if (!descriptionPart) return false;
  // The length is taken untrimmed, so a description of blanks still shows, unlike a begin or an
  // end of blanks.
  return partsShown || descriptionPart->inEdition ||
         (descriptionPart->src && descriptionPart->src->length() > 0);
}

bool trovScaleItem::hasEndText() {
  return endPart && !Trim(endPart->text()).empty();
}

// Stacks the parts downwards from the top margin; h is the height used so far and w the widest
// part. The box in the item is not changed: the caller gets the size and has to store it.
Ref<bPoint> trovScaleItem::placeParts(double x, double y) {
  const double m = double(globScale::margX), my = double(globScale::margY);
  double w = 0, h = my;
  auto put = [&](const Ref<uiTextEditor>& part) {
    if (!part) return;
    // Measured before the move, because topA, which sets the vertical position, comes from the
    // measuring.
    part->recalcIntern();
    part->moveTo(x + m, y + h + part->topA);
    part->recalcIntern();
    w = std::max(w, part->topW);
    // An empty part shows its placeholder ("Item name") on one line: the box holds it whole.
    if (part->srcLength < 1 && part->explicText && part->src && !part->src->wrap) {
      part->adaptExplictextLikeSrc();
      part->explicText->recalc();
      w = std::max(w, double(part->explicText->width));
    }
    // An empty or very low part still takes 8, plus 1 between parts: a height of 12 adds 13, a
    // height of 0 adds 9.
    h += std::max(part->topH, 8.0) + 1;
  };
  put(titlePart);
  if (partsShown) {
    put(beginPart);
    // An end is placed only where there is a beginning.
    if (beginPart) put(endPart);
  }
  if (showsDescription()) put(descriptionPart);
  if (picturePart && picturePart->picture()) {
    // A picture goes by its top-left corner, so no topA is added as for the texts.
    picturePart->moveTo(x + m, y + h);
    picturePart->recalcIntern();
    w = std::max(w, picturePart->topW);
    h += picturePart->topH + 1;
  }
  h += my;
  // The width has a margin on both sides and is at least 30, so an item with hardly any text can
  // still be seen and grasped.
  return make<bPoint>(std::max(w + 2 * m, 30.0), h);
}

void trovScaleItem::moveTo(double x, double y) {
  // A drag moves the box; the drop gives the item its row (the page).
  if (!box || !loc) return;
  // The box need not stand at loc, so both move by the same difference. The drag offset adds up
  // over the steps: from x 0 to 5 and then to 8 gives a dragDX of 8.
  const double dx = x - loc->x, dy = y - loc->y;
  dragDX += dx;
  dragDY += dy;
  loc->becomes(x, y);
  box->becomes(box->x() + dx, box->y() + dy, box->w(), box->h());
  // The size it answers is not needed, since a move leaves the contents as they are.
  placeParts(box->x(), box->y());
}

void trovScaleItem::internalChange(const Ref<uiEvent>& ev, const Variant&) {
  // The page is told first, so that it can lay the items out before the redraw is asked for.
  if (Ref<qelView> view = myView.lock()) view->internalChange(ev, Variant(Ref<Object>(selfRef(this))));
  mustRedraw(ev, 0);
}

void trovScaleItem::setSelected(bool on) {
  const bool was = isSelected;
  qelObject::setSelected(on);
  // Compared after the base has run, so the page hears only of a real change. Selection matters to
  // the layout because the value parts show while the item is selected.
  if (was != isSelected)
    if (Ref<qelView> view = myView.lock()) view->internalChange(nullptr, Variant(Ref<Object>(selfRef(this))));
}

namespace {
// Whether any of what the item draws, its stem and the arrows beyond the range included, is in view.
bool itemInView(const trovScaleItem& i, const Ref<bGraphics>& view) {
  // Without a view the answer is true, so a pass that only fills the finder goes on. Vertically
  // the area spans box and line with 10 to spare: a box at y -60, 40 high, over a line at 0 gives
  // -70 to 50.
  const Ref<bRect>& b = i.box;
  return !view || !view->c ||
         view->inView(std::min(b->x(), i.anchorX) - 10, std::min(b->y(), i.lineY) - 10,
                      std::max(b->w(), i.spanEndX - i.anchorX) + 20,
                      std::abs(b->y() - i.lineY) + b->h() + 20);
}
}  // namespace

void trovScaleItem::drawStem(const Ref<bGraphics>& view) {
  // Cleared before the tests, so that an early return leaves no mark of a stem that was not drawn.
  stemDrawn = false;
  if (!view || !box || isSpan || !itemInView(*this, view)) return;
  const Color frame = paintInfo && paintInfo->drawColor ? paintInfo->drawColor->c : itemFrameColour;
  view->setPen(1);
  view->setForeColor(frame);
  view->drawLine(anchorX, box->y() + box->h(), anchorX, lineY, true);
  stemDrawn = true;
}

void trovScaleItem::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // Taken and cleared before the returns below, so one call of drawStem holds back the stem of one
  // draw at most.
  const bool stemAlreadyDrawn = stemDrawn;
  stemDrawn = false;
  if (!box) return;
  const double bx = box->x(), by = box->y(), bw = box->w(), bh = box->h();
  const bool apart = globScale::drawnApart(*this, view);
  // An item out of the window is passed over, its texts too: a long timeline holds thousands.
  if (!itemInView(*this, view)) return;
  // The flag's own colours; a style without a line or a fill draws none.
  const Color frame = paintInfo && paintInfo->drawColor ? paintInfo->drawColor->c : itemFrameColour;
  const bool framed = !paintInfo || !paintInfo->noLINE();
  const Color fill = paintInfo && paintInfo->fillColor ? paintInfo->fillColor->c : itemFillColour;
  const bool filled = !paintInfo || !paintInfo->noFILL();
  // A width of 0 draws no frame, as the test on pen below shows; without a paint style the frame
  // is 1 wide.
  const double pen = paintInfo ? std::clamp(paintInfo->lineSize, 0.0, 20.0) : 1.0;
  if (view) {
    view->setPen(1);
    view->setForeColor(frame);
    if (isSpan) {
      // The bar of the span, under the line, and the label under the bar.
      const double barY = by - 8;
      view->setForeColor(itemSpanColour);
      // At least 2 wide, so a span whose ends fall on the same x stays visible. With the box at y
      // 40 the bar runs from 32 to 38 and its end marks from 30 to 40.
      view->fillRect(anchorX, barY, std::max(spanEndX - anchorX, 2.0), 6, 0, false);
      view->setForeColor(frame);
      view->drawLine(anchorX, barY - 2, anchorX, barY + 8, true);
      // An open end gets neither mark nor dot, as the span does not stop there.
      if (!openEnd) view->drawLine(spanEndX, barY - 2, spanEndX, barY + 8, true);
      // A numerical scale marks both ends on its axis too.
      if (dotsOnAxis()) {
        view->setForeColor(itemDotColour);
        view->fillOval(anchorX - 4, lineY - 4, 8, 8);
        if (!openEnd) view->fillOval(spanEndX - 4, lineY - 4, 8, 8);
      }
    } else {
      // The stem from the flag down to the value on the line, a dot on the axis.
      if (!stemAlreadyDrawn) view->drawLine(anchorX, by + bh, anchorX, lineY, true);
      if (dotsOnAxis()) {
        view->setForeColor(itemDotColour);
        view->fillOval(anchorX - 4, lineY - 4, 8, 8);
      } else {
        // Still in the frame's colour, and smaller than the dots of a numerical scale.
        view->fillOval(anchorX - 3, lineY - 3, 6, 6);
      }
    }
    // An arrow at the nearer end tells that the value lies beyond it; a span running past both ends
    // has one at each.
    for (const Integer side : {Integer(-1), Integer(1)}) {
      // With outside at -1 the left arrow is drawn, and the right one too if the end is open; with
      // 1 only the right one; with 0 none.
      if (outside != side && !(side > 0 && outside < 0 && openEnd)) continue;
      // For a span, 5 above the box is the middle of its bar, which is 6 high and starts 8 above
      // the box.
      const double ax = side < 0 ? anchorX : spanEndX, ay = isSpan ? by - 5 : lineY;
      const double d = side < 0 ? -8 : 8;
      // The tip lies 8 beyond the end. On the right at (400, 0) the corners are (408, 0), (400,
      // -5) and (400, 5).
      std::vector<double> arrow{0, ax + d, ay, ax, ay - 5, ax, ay + 5, ax + d, ay};
      view->setForeColor(itemErrorColour);
      view->fillPolygon(arrow, 0);
    }
    if (filled) {
      view->setForeColor(fill);
      view->fillRect(bx, by, bw, bh, 2, false);
    }
    // Drawn after the fill, which would otherwise cover the inner half of the frame. The pen goes
    // back to 1 for what follows.
    if (framed && pen > 0) {
      view->setForeColor(frame);
      view->setPen(pen);
      view->drawRect(bx, by, bw, bh, 2, false);
      view->setPen(1);
    }
    if (parked) {
      view->setForeColor(itemErrorColour);
      view->textSettings(globScale::itmSty ? globScale::itmSty->tFont : String(), 12, true, false, false);
      view->drawString("?", bx - 10, by + 12, -999);
    }
    // The message stands under the box, and only while the value parts show, where the pupil can
    // correct the end.
    if (endBeforeBegin && partsShown && endPart) {
      view->setForeColor(itemErrorColour);
      view->textSettings(globScale::itmSty ? globScale::itmSty->tFont : String(), 9, false, false, false);
      const String key = sameText(myKind()->k4, "TIIT") ? "errDATEinverted" : "errRANGE";
      view->drawString(generalUtils::MU(key), bx, by + bh + 10, -999);
    }
    if (isSelected && !flyAround && !apart) winFactory::drawSelectionHalo(view, bx, by, bw, bh, 3);
  }
  // The box is painted before the parts, so that a part drawn into the finder lies over it and is
  // found first. While flyAround is set the item paints no box, and what lies beneath can be
  // found.
  if (finder && !flyAround) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(bx, by, bw, bh, 0, false);
  }
  globScale::drawPart(ev, view, finder, titlePart, apart, false, 0, 1, filled ? fill : Color(0xFFFFFF));
  if (partsShown) {
    globScale::drawPart(ev, view, finder, beginPart, apart, true, 1, 1, Color(0xFFFFFF));
    globScale::drawPart(ev, view, finder, endPart, apart, true, 1, 1, Color(0xFFFFFF));
  }
  if (showsDescription())
    globScale::drawPart(ev, view, finder, descriptionPart, apart, false, 0, 1,
                        filled ? fill : Color(0xFFFFFF));
  if (picturePart && (picturePart->picture() || picturePart->inEdition)) picturePart->draw(ev, view, finder);
}

Ref<qelObject> trovScaleItem::clone() {
  auto copy = create();
  copy->becomes(selfRef(this));
  return copy;
}

void trovScaleItem::becomes(const Ref<qelObject>& other) {
  Ref<trovScaleItem> item = cast<trovScaleItem>(other);
  // Another kind of object, or the item itself, gets only the base's copying.
  if (!item || item.get() == this) {
    qelObject::becomes(other);
    return;
  }
  qelObject::becomes(other);
  auto copyText = [&](Ref<qelTextObjectPart>& mine, const Ref<qelTextObjectPart>& theirs) {
    if (!theirs) return;
    if (Ref<qelTextObjectPart> part = cast<qelTextObjectPart>(theirs->clone())) {
      mine = part;
      // The copied part must answer to this item, or its changes would be reported to the source.
      mine->resp = selfRef(this);
    }
  };
  copyText(titlePart, item->titlePart);
  copyText(descriptionPart, item->descriptionPart);
  auto copyValue = [&](Ref<uiTextEditor>& mine, const Ref<uiTextEditor>& theirs) {
    if (!theirs) return;
    // The part is cloned as its own class, so the copy keeps the kind of value editor its source
    // has.
    if (Ref<uiTextEditor> part = theirs->clone()) {
      mine = part;
      mine->resp = selfRef(this);
    }
  };
  copyValue(beginPart, item->beginPart);
  copyValue(endPart, item->endPart);
  if (item->picturePart)
    if (Ref<qelBitmapObjectPart> pic = cast<qelBitmapObjectPart>(item->picturePart->clone())) {
      picturePart = pic;
      picturePart->resp = selfRef(this);
    }
  // New points, because those of a linked source are bound to its record: sharing them would let a
  // change of the copy alter the source.
  modeAndScale = make<bPoint>(item->modeAndScale->x, item->modeAndScale->y);
  place = make<bPoint>(item->place->x, item->place->y);
  zoneNumber = item->zoneNumber;
  copiedZone = item->copiedZone;
  zoneIndex = item->zoneIndex;
  // The anchor, the row and the span's form are not copied; the next layout has to set them.
  box = make<bRect>(item->box->x(), item->box->y(), item->box->w(), item->box->h());
}
