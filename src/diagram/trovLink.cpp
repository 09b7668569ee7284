/*
 * Keeps a diagram link together: two feet, a line, arrow heads, a label and the store record
 * behind them. recalcIntern drives the layout: recalcFootPositions puts the feet on their boxes,
 * then recalcAllOtherPositions derives bounds, line, heads and label from the feet. The feet's own
 * points lead, and xyFoot is the stored copy that follows them. Line and arrow styles are shared
 * objects looked up by name, so a changed name takes effect only after the matching update call. A
 * link starts out new, to be read or as a copy, and the last two lack some parts until linkStuff
 * or becomes supplies them.
 */
#include "diagram/trovLink.h"

#include <algorithm>
#include <cmath>

#include "canvas/theTools.h"
#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "diagram/shapes/globTopoStyle.h"
#include "diagram/shapes/trovArrowStyle.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "diagram/shapes/trovLinkStyle.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovTopoView.h"
#include "foundation/bShape.h"
#include "foundation/beziers.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "framework/view/trovHandle.h"
#include "graphics/bGraphics.h"
#include "graphics/gridSystem.h"
#include "graphics/paintStyle.h"
#include "menus/btnPopMenu.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/ddStuff.h"
#include "store/pPaintStyle.h"
#include "store/pPoint.h"
#include "study/document/globTROV.h"
#include "study/records/globElastikers.h"
#include "text/textPresenter.h"

namespace {
// A stored coordinate the geometry can work with: NaN becomes 0 and nothing lies beyond a page's reach,
// so that no later conversion to pixels or whole numbers overflows.
double trovLinkSaneCoord(double v) {
  constexpr double farthest = 1e6;
  if (std::isnan(v)) return 0;
  return std::clamp(v, -farthest, farthest);
}

void trovLinkSanePoint(const Ref<bPoint>& p) {
  const double x = trovLinkSaneCoord(p->x), y = trovLinkSaneCoord(p->y);
  // NaN compares unequal even to itself, so it is replaced too; a point already in range is not
  // written to.
  if (x != p->x || y != p->y) p->becomes(x, y);
}

// The sides that each spatial configuration joins: end 0's box, then end 1's (1 top, 2 right, 3 bottom,
// 4 left); row 0 is "none yet".
constexpr Integer trovLinkSides[5][2] = {{0, 0}, {3, 1}, {4, 2}, {1, 3}, {2, 4}};

// Half the side of the square, 20 by 20, that stands in for a box at a free end when
// recalcSpatialConfig compares positions.
constexpr double trovLinkFreeHalf = 10;
}  // namespace

// Constructor hands the link itself to its feet, so it runs on an object that a Ref already holds.
Ref<trovLink> trovLink::create(const Ref<qelView>& view, const Ref<bPoint>& p) {
  auto link = make<trovLink>();
  link->Constructor(view, p);
  return link;
}

// Until linkStuff binds it, such a link has no loc, no style names and no pCentLoc or hPoint
// points, so it must not be laid out or moved before that.
Ref<trovLink> trovLink::createToRead(const Ref<qelView>& view) {
  auto link = make<trovLink>();
  link->toBeRead_ = true;
  link->Constructor(view, nullptr);
  link->toBeRead_ = false;
  return link;
}

void trovLink::Constructor(const Ref<qelView>& view, const Ref<bPoint>& p) {
  myView = view;
  category = 2;
  const double x = p ? p->x : 0, y = p ? p->y : 0;
  // The points the record holds are made of the stored kind: binding the link keeps them.
  if (!toBeRead_) loc = make<pPoint>(x, y);
  bounds = make<bRect>(0, 0, 0, 0);
  automaticShortDistMode = 1;
  spatialConfig = 0;
  spatialSensibility = 1;
  if (!labelCopied_) myEditor = make<qelTextObjectPart>();
  xyFoot[0] = make<pPoint>(x, y);
  xyFoot[1] = make<pPoint>(x, y);
  const Ref<trovLink> self = selfRef(this);
  // The feet hold points of their own, separate from xyFoot: moving a foot does not reach the
  // stored place until recalcBounds or moveTo copies it.
  foot[0] = make<trovFoot>(self, 0);
  foot[1] = make<trovFoot>(self, 1);
  foot[0]->moveTo(x, y);
  foot[1]->moveTo(x, y);
  if (!toBeRead_) {
    pCentLoc[0] = make<pPoint>(0.5, 0.5);
    pCentLoc[1] = make<pPoint>(0.5, 0.5);
    hPoint[0] = make<pPoint>(0, 50);
    hPoint[1] = make<pPoint>(0, -50);
  }
  linkLine = make<bShape>();
  // A copy's line is built where it is placed (the clipboard's copies never are).
  if (!labelCopied_) beziers::changeToSegment(linkLine->line, xyFoot[0], nullptr, nullptr, xyFoot[1]);
  if (!toBeRead_) {
    linkStyleName = make<pPlainString>(globTopoStyle::currLinkStyle);
    arrowStyleName[0] = make<pPlainString>(globTopoStyle::currFootArrow);
    arrowStyleName[1] = make<pPlainString>(globTopoStyle::currHeadArrow);
    // A copy takes its styles from its source.
    if (!labelCopied_) {
      updateLineStyle();
      updateArrowStyle(0);
      updateArrowStyle(1);
    }
  }
  // A link being read or copied has no heads yet: placing it builds them.
  for (size_t i = 0; i < 2; ++i) {
    fleche[i] = make<bShape>();
    if (arrowStyle[i]) arrowStyle[i]->calcArrowShape(fleche[i]);
    // Remembers which style built the head, so that recalcFlechePosition rebuilds the shape only
    // when the style is another one.
    flecheMadeBy_[i] = arrowStyle[i].get();
  }
  // Of the stored kind: binding the link keeps it.
  paintInfo = toBeRead_ ? paintStyle::sharedDefault() : make<pPaintStyle>();
  editorPosition = make<bPoint>(0, 0);
}

const Ref<btnPopMenu>& trovLink::menuButton() {
  // Made on first use; draw asks for it only for a selected link, so the others carry no menu.
  if (!menuBtn_) {
    menuBtn_ = make<btnPopMenu>(Ref<uiSprite>(selfRef(this)), globTROV::menuRelationWords());
    menuBtn_->patchBecauseBadDesign = true;
  }
  return menuBtn_;
}

const std::array<Ref<trovHandle>, 2>& trovLink::curveHandles() {
  // Both handles are made together, so testing the first is enough.
  if (!hPointHandle[0]) {
    static const Color handleColor = mathAndGraphics::HSB(281, 65, 100);
    for (Ref<trovHandle>& h : hPointHandle) {
      h = make<trovHandle>(Ref<qelObject>(selfRef(this)), 8, 8, 1, nullptr, nullptr);
      h->myColor = handleColor;
      h->isCentered = true;
    }
  }
  return hPointHandle;
}

Ref<pClassID> trovLink::myKind() {
  if (!kind || kind->k4.empty()) kind = make<pClassID>("LINK");
  return kind;
}

// --- The store record

void trovLink::linkStuff() {
  qelObject::linkStuff();
  if (!stuff) return;
  ddStuff& record = *stuff;
  // A link made to be read holds none of the values below yet: a record without one gives a new link's.
  loc = record.boundAs<pPoint>("POSITION", [&] { return storedPointFor(loc, 0, 0); });

  myEditor->resp = selfRef(this);
  myEditor->singleLineOnly = true;
  // No place given: the label starts at (0, 0).
  myEditor->linkStuff("TEXT", nullptr);
  if (Ref<textPresenter> text = myEditor->src) {
    if (myEditor->createdAtLinkStuff) {
      // Only a new label takes the link's label style; a stored one keeps its own.
      auto labelStyle = make<someParams>();
      // Merged into a fresh set, so that the alignment added below does not end up in the shared
      // style.
      if (globElastikers::sty) labelStyle->merge(globElastikers::sty);
      labelStyle->setValue("align", 2);
      text->becomesStyle(labelStyle);
      text->pasteStyle(1, text->length(), labelStyle);
    }
    text->wrap = false;
  }
  myEditor->recalcIntern();

  static constexpr std::string_view centres[2] = {"pCentLoc0", "pCentLoc1"};
  static constexpr std::string_view feet[2] = {"POSFOOT0", "POSFOOT1"};
  static constexpr std::string_view curves[2] = {"POSCURVE0", "POSCURVE1"};
  static constexpr double curveY[2] = {50, -50};
  auto bound = [&](std::string_view key, const Ref<bPoint>& now, double x, double y) {
    return record.boundAs<pPoint>(key, [&] { return storedPointFor(now, x, y); });
  };
  for (size_t i = 0; i < 2; ++i) {
    pCentLoc[i] = bound(centres[i], pCentLoc[i], 0.5, 0.5);
    xyFoot[i] = bound(feet[i], xyFoot[i], 0, 0);
    hPoint[i] = bound(curves[i], hPoint[i], 0, curveY[i]);
  }
  // Runs once every point is bound, since it reads them all, and before the feet take their places
  // from them.
  sanitizeStoredPoints();
  foot[0]->moveTo(xyFoot[0]->x, xyFoot[0]->y);
  foot[1]->moveTo(xyFoot[1]->x, xyFoot[1]->y);

  auto name = [](const Ref<pPlainString>& now, const String& fresh) {
    return now ? now : make<pPlainString>(fresh);
  };
  linkStyleName = record.boundAs<pPlainString>(
      "LINKSTYLENAME", [&] { return name(linkStyleName, globTopoStyle::currLinkStyle); });
  // Each style lookup follows the binding of its name, which may have replaced the text.
  updateLineStyle();
  arrowStyleName[0] = record.boundAs<pPlainString>(
      "ARRSTYLENAME0", [&] { return name(arrowStyleName[0], globTopoStyle::currFootArrow); });
  updateArrowStyle(0);
  arrowStyleName[1] = record.boundAs<pPlainString>(
      "ARRSTYLENAME1", [&] { return name(arrowStyleName[1], globTopoStyle::currHeadArrow); });
  updateArrowStyle(1);

  dataID = record.boundAs<ddArray>("LINKEDOBJREFID", [] { return make<ddArray>(); });
  dataID->oups = Ref<ddSerialNoticable>(selfRef(this));
  // The five slots are read in the order prepareSerialize writes them. An empty array, as a new
  // record gets, leaves the values from the Constructor. Only the boxes' numbers are known here;
  // linkedObjectRef is not filled from them.
  if (dataID->isNotEmpty()) {
    linkedObjectRefID[0] = dataID->a(0, 0);
    linkedObjectRefID[1] = dataID->a(1, 0);
    automaticShortDistMode = dataID->a(2, 0);
    spatialConfig = dataID->a(3, 0);
    spatialSensibility = dataID->a(4, 0);
  }
  // A page being read draws the link once its ends are on their boxes: until then only the ends' places
  // count, which the drawing would copy into the stored ones.
  if (auto page = cast<trovTopoView>(myView.lock()); page && page->drawsLinksWhenLinked()) {
    for (size_t i = 0; i < 2; ++i) xyFoot[i]->becomes(foot[i]->loc);
    return;
  }
  recalcAllOtherPositions();
}

void trovLink::sanitizeStoredPoints() {
  for (size_t i = 0; i < 2; ++i) {
    trovLinkSanePoint(xyFoot[i]);
    trovLinkSanePoint(hPoint[i]);
    trovLinkSanePoint(pCentLoc[i]);
  }
  trovLinkSanePoint(loc);
}

void trovLink::prepareSerialize(const Ref<ddSerializable>& value) {
  // Recognised by identity: only the link's own array is refilled, just before it is written. An
  // attached box with a record gives its current number, while an end without one keeps the number
  // it last had. A link from box 12 to a free end could store 12, 0, 1, 1, 1: the two numbers,
  // then hook mode, configuration and sensibility.
  if (dataID && value && value.get() == static_cast<ddSerializable*>(dataID.get())) {
    dataID->empty();
    for (size_t i = 0; i < 2; ++i)
      if (linkedObjectRef[i] && linkedObjectRef[i]->privID)
        linkedObjectRefID[i] = linkedObjectRef[i]->privID->no;
    dataID->setA(0, linkedObjectRefID[0]);
    dataID->setA(1, linkedObjectRefID[1]);
    dataID->setA(2, automaticShortDistMode);
    dataID->setA(3, spatialConfig);
    dataID->setA(4, spatialSensibility);
    return;
  }
  qelObject::prepareSerialize(value);
}

// --- Copies and attachment

Ref<qelObject> trovLink::clone() {
  // Only the label's making is held back. The names and points must exist already, because becomes
  // writes into them.
  auto copy = make<trovLink>();
  copy->labelCopied_ = true;
  copy->Constructor(myView.lock(), nullptr);
  copy->labelCopied_ = false;
  copy->becomes(selfRef(this));
  return copy;
}

void trovLink::becomes(const Ref<qelObject>& other) {
  if (Ref<trovLink> link = cast<trovLink>(other)) {
    becomes(link);
    return;
  }
  qelObject::becomes(other);
}

// The copy points at the same boxes as its source until someone attaches it elsewhere. Line and
// heads are not rebuilt here; that happens when the copy is placed.
void trovLink::becomes(const Ref<trovLink>& other) {
  if (!other || other.get() == this) return;
  qelObject::becomes(Ref<qelObject>(other));
  for (size_t i = 0; i < 2; ++i) {
    foot[i]->becomes(other->foot[i]);
    linkedObjectRef[i] = other->linkedObjectRef[i];
    xyFoot[i]->becomes(other->xyFoot[i]);
    // Where the end lies inside its box, which a copy on a box without hooks goes back to.
    pCentLoc[i]->becomes(other->pCentLoc[i]);
  }
  automaticShortDistMode = other->automaticShortDistMode;
  linkStyleName->text = other->linkStyleName->text;
  arrowStyleName[0]->text = other->arrowStyleName[0]->text;
  arrowStyleName[1]->text = other->arrowStyleName[1]->text;
  // The shared styles follow the names now rather than at the binding, so that an unbound copy already
  // draws as its source: the source's own, unless its names have changed since it looked them up.
  linkStyle = other->linkStyle;
  arrowStyle = other->arrowStyle;
  updateLineStyle();
  updateArrowStyle(0);
  updateArrowStyle(1);
  if (Ref<qelTextObjectPart> label = cast<qelTextObjectPart>(other->myEditor->clone())) {
    myEditor = label;
    // The cloned label must report to this link, not to the source.
    myEditor->resp = selfRef(this);
  }
  // A clone whose source's label gave no copy makes a new one, as a new link has.
  if (!myEditor) myEditor = make<qelTextObjectPart>();
  hPoint[0]->becomes(other->hPoint[0]);
  hPoint[1]->becomes(other->hPoint[1]);
  spatialConfig = other->spatialConfig;
  spatialSensibility = other->spatialSensibility;
}

bool trovLink::objectAccept(const Ref<qelObject>& obj) {
  return obj && cast<trovBox>(obj);
}

// A box without a record yet is noted as 0, and prepareSerialize looks the number up again when
// saving. A nil box clears the reference but leaves the number; footDetach clears both.
void trovLink::footAttach(Integer end, const Ref<trovBox>& box) {
  if (end < 0 || end > 1) return;
  linkedObjectRef[size_t(end)] = box;
  if (box) linkedObjectRefID[size_t(end)] = box->privID ? box->privID->no : 0;
}

void trovLink::footDetach(Integer end) {
  if (end < 0 || end > 1) return;
  linkedObjectRef[size_t(end)] = nullptr;
  linkedObjectRefID[size_t(end)] = 0;
}

// Compares the ends by the area of the rectangle each spans with q, not by distance: from (10,
// 10), ends at (0, 0) and (40, 20) give 100 and 300, so end 0 is nearer. An end level with q on
// either axis counts as 0, and a tie goes to end 1. The result is a new point for a box's middle
// but the link's own xyFoot otherwise, so callers must not change it.
Ref<bPoint> trovLink::centeringOntoWhat(const Ref<bPoint>& q, bool nearest) {
  if (!q) return nullptr;
  auto area = [&](size_t end) {
    const Ref<bPoint>& p = xyFoot[end];
    return p ? std::fabs(p->x - q->x) * std::fabs(p->y - q->y) : 0.0;
  };
  const size_t nearer = area(0) < area(1) ? 0 : 1;
  const size_t end = nearest ? nearer : 1 - nearer;
  if (const Ref<trovBox>& box = linkedObjectRef[end]) {
    if (Ref<bRect> b = box->getBounds()) {
      auto middle = make<bPoint>(0, 0);
      b->center(middle);
      return middle;
    }
  }
  return xyFoot[end];
}

// --- Styles by name

void trovLink::updateLineStyle() {
  if (linkStyle && sameText(linkStyle->getStyleName(), linkStyleName->text)) return;
  linkStyle = globTopoStyle::getLinkStyle(linkStyleName->text);
  if (linkStyle) return;
  // An unknown name is overwritten, so the link is also saved as "straight" from then on.
  linkStyleName->text = "straight";
  linkStyle = globTopoStyle::getLinkStyle("straight");
}

void trovLink::updateArrowStyle(Integer end) {
  if (end < 0 || end > 1) return;
  Ref<trovArrowStyle>& style = arrowStyle[size_t(end)];
  const String& name = arrowStyleName[size_t(end)]->text;
  if (style && sameText(style->getStyleName(), name)) return;
  // Unlike the line, an unknown arrow name is kept and the style becomes nil; the code that shapes
  // and draws heads then skips that end.
  style = globTopoStyle::getArrowStyle(name);
}

// --- Foot placement

void trovLink::recalcIntern(bool snap) {
  // The feet must be settled first, as everything else is derived from them.
  recalcFootPositions(snap);
  recalcAllOtherPositions();
}

void trovLink::recalcFootPositions(bool snap) {
  const bool hasBox[2] = {linkedObjectRef[0] != nullptr, linkedObjectRef[1] != nullptr};
  if (!hasBox[0] && !hasBox[1]) return;
  std::array<Integer, 2> hooks{foot[0]->hookIndex, foot[1]->hookIndex};
  // Runs in every hook mode, so spatialConfig follows the boxes even when the hooks it picks are
  // not used.
  recalcSpatialConfig(hasBox[0], hasBox[1], hooks);
  for (size_t i = 0; i < 2; ++i) {
    const Ref<trovBox>& box = linkedObjectRef[i];
    if (!box) continue;
    const Ref<trovFoot>& f = foot[i];
    if (!box->hasHooks()) {
      // Without hooks the end sits at its remembered fractions: snapping records the present
      // place, otherwise the end goes back to the recorded one.
      if (snap)
        f->adjustLocation(box, 0);
      else
        f->moveLocation(box);
    } else if (automaticShortDistMode <= 0) {
      // With hooks chosen by the user, only a snap picks the nearest one; when a box merely moves,
      // the end stays on the hook it has.
      if (snap)
        f->adjustLocation(box, box->calcTheClosestHook(f->loc->x, f->loc->y));
      else
        f->moveLocation(box);
    } else {
      // In automatic mode the hook comes from the facing sides, whether snapping or not.
      f->adjustLocation(box, hooks[i]);
    }
  }
}

// Chooses the facing sides and the hooks on them. spatialSensibility 1 tries above and below
// first, 0 tries left and right first, and the choice flips only when the boxes overlap along the
// axis being tried. That stops the link from jumping between sides while both directions are
// clear.
void trovLink::recalcSpatialConfig(bool hasBox0, bool hasBox1, std::array<Integer, 2>& hooks) {
  const bool hasBox[2] = {hasBox0, hasBox1};
  double cx[2], cy[2];
  Integer top[2], bottom[2], left[2], right[2];
  for (size_t i = 0; i < 2; ++i) {
    const Ref<trovBox>& box = linkedObjectRef[i];
    Integer hh = Integer(trovLinkFreeHalf), hw = hh;
    if (hasBox[i] && box) {
      cx[i] = box->loc->x;
      cy[i] = box->loc->y;
      hh = toInteger(box->bigH / 2.0);
      hw = toInteger(box->bigW / 2.0);
    } else {
      cx[i] = xyFoot[i]->x;
      cy[i] = xyFoot[i]->y;
    }
    top[i] = toInteger(cy[i] - hh);
    bottom[i] = toInteger(cy[i] + hh);
    left[i] = toInteger(cx[i] - hw);
    right[i] = toInteger(cx[i] + hw);
  }
  Integer code;
  // Two 80 by 40 boxes centred at (100, 100) and (300, 110) span 80 to 120 and 90 to 130
  // vertically. They overlap, so code 4 joins box 0's right side to box 1's left, and sensibility
  // becomes 0. The next call finds 140 < 260 and stays with 4.
  if (spatialSensibility == 1) {
    if (bottom[0] < top[1]) {
      code = 1;
    } else if (bottom[1] < top[0]) {
      code = 3;
    } else {
      code = cx[0] <= cx[1] ? 4 : 2;
      spatialSensibility = 0;
    }
  } else {
    if (right[0] < left[1]) {
      code = 4;
    } else if (right[1] < left[0]) {
      code = 2;
    } else {
      // Overlap from side to side sends the link back to top and bottom; equal heights count as
      // box 0 above.
      code = cy[0] <= cy[1] ? 1 : 3;
      spatialSensibility = 1;
    }
  }
  // A free end keeps -1, which recalcFootPositions never uses because it skips ends without a box.
  std::array<Integer, 2> chosen{-1, -1};
  for (size_t i = 0; i < 2; ++i)
    if (hasBox[i] && linkedObjectRef[i]) chosen[i] = linkedObjectRef[i]->autoHooks(trovLinkSides[code][i]);
  spatialConfig = code;
  hooks = chosen;
}

// --- Geometry

void trovLink::recalcAllOtherPositions() {
  recalcBounds();
  // The centre is that of the rectangle between the feet, taken before the label widens the
  // bounds; moveTo measures its shift from it.
  loc->becomes(bounds->x() + bounds->w() / 2, bounds->y() + bounds->h() / 2);
  if (linkStyle) linkStyle->calcLineShape(selfRef(this));
  // Reads the polygon of the line, so it has to follow calcLineShape.
  recalcFlechePosition();
  if (myEditor && myEditor->src) {
    // The label is laid out before its box is added to the bounds, which would otherwise take in
    // its old place.
    recalcEditorPosition();
    recalcOutsideBounds();
  }
}

void trovLink::recalcBounds() {
  if (!bounds) bounds = make<bRect>();
  const Ref<bPoint>& p0 = foot[0]->loc;
  const Ref<bPoint>& p1 = foot[1]->loc;
  // Spans are negative when end 1 lies left of or above end 0: feet at (50, 80) and (20, 100) give
  // a width of -30, hence the normalize.
  bounds->becomes(p0->x, p0->y, p1->x - p0->x, p1->y - p0->y);
  bounds->normalize();
  // This is where the stored ends catch up with the feet; without it a dragged end would be saved
  // at its old place.
  xyFoot[0]->becomes(p0);
  xyFoot[1]->becomes(p1);
}

void trovLink::recalcOutsideBounds() {
  // A label with no width has no box yet, and its corners would stretch the bounds for nothing.
  if (!myEditor || myEditor->topW <= 0) return;
  bounds->addXY(myEditor->topX, myEditor->topY);
  bounds->addXY(myEditor->topX + myEditor->topW, myEditor->topY + myEditor->topH);
}

void trovLink::recalcEditorPosition() {
  if (!myEditor) return;
  // editorPosition is the middle of the label's top edge: x 200 with a width of 60 puts the left
  // edge at 170.
  myEditor->loc->becomes(editorPosition->x - myEditor->topW / 2.0, editorPosition->y);
  myEditor->recalcIntern();
}

void trovLink::recalcFlechePosition() {
  const std::vector<double>& poly = linkLine->polygon;
  // Element 0 of the polygon is not read as a coordinate; the points start at 1, so n is the index
  // of the last y. Three points give 7 elements and n = 6, and both ends then take their direction
  // from the middle point at 3 and 4.
  const size_t n = poly.empty() ? 0 : poly.size() - 1;
  const Ref<bPoint>& p0 = foot[0]->loc;
  const Ref<bPoint>& p1 = foot[1]->loc;
  double dx[2], dy[2];
  if (n > 4) {
    dx[0] = p0->x - poly[3];
    dy[0] = p0->y - poly[4];
    dx[1] = p1->x - poly[n - 3];
    dy[1] = p1->y - poly[n - 2];
  } else {
    // With fewer than three points each head points straight away from the other foot: ends at (0,
    // 0) and (100, 0) give angles of pi and 0.
    dx[0] = p0->x - p1->x;
    dy[0] = p0->y - p1->y;
    dx[1] = -dx[0];
    dy[1] = -dy[0];
  }
  for (size_t i = 0; i < 2; ++i) {
    if (!arrowStyle[i]) continue;
    if (flecheMadeBy_[i] != arrowStyle[i].get() || fleche[i]->line.empty()) {
      arrowStyle[i]->calcArrowShape(fleche[i]);
      flecheMadeBy_[i] = arrowStyle[i].get();
    }
    // The shape is turned to the line's direction, then its place is set on the foot.
    fleche[i]->adjust(std::atan2(dy[i], dx[i]));
    fleche[i]->moveTo(foot[i]->loc->x, foot[i]->loc->y);
  }
}

void trovLink::moveTo(double x, double y) {
  // Shifts both feet by the same offset and leaves the attached boxes where they are.
  const double dx = x - loc->x, dy = y - loc->y;
  for (size_t i = 0; i < 2; ++i) {
    const double qx = foot[i]->loc->x + dx, qy = foot[i]->loc->y + dy;
    foot[i]->moveTo(qx, qy);
    // Written here as well because the early return below skips recalcBounds.
    xyFoot[i]->becomes(qx, qy);
  }
  // A copy being pasted is drawn once by its page, when its boxes are where they go.
  if (auto page = cast<trovTopoView>(myView.lock()); page && page->placesCopiedLinksLater()) {
    loc->becomes(x, y);
    return;
  }
  recalcAllOtherPositions();
}

// --- Label and handles

Ref<uiEditor> trovLink::hasEditor() {
  return myEditor;
}

void trovLink::internalChange(const Ref<uiEvent>&, const Variant&) {
  if (!myEditor) return;
  recalcEditorPosition();
  // The bounds start again from the feet, then take in the line and the label, so that a label
  // made shorter can shrink them. The line keeps its shape.
  recalcBounds();
  if (linkStyle) linkStyle->calcLineBounds(selfRef(this));
  recalcOutsideBounds();
}

// Only the curve handles are answered. The line style turns the pointer's page position into a new
// shape, after which the label and the heads must follow it.
void trovLink::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  if (!cast<trovHandle>(sender)) return;
  auto p = make<bPoint>(ev ? ev->mousex : 0, ev ? ev->mousey : 0);
  if (Ref<qelView> view = myView.lock()) ui::mouse2world(p, view->ctx);
  if (linkStyle) linkStyle->action(ev, sender, command, p, selfRef(this));
  recalcEditorPosition();
  recalcFlechePosition();
  mustRedraw(ev, 0);
}

void trovLink::addSnapPoints(const Ref<gridSystem>& grid) {
  if (grid && flyAround) grid->addOnlyCenterEditor(myEditor);
}

// --- Drawing

bool trovLink::outsideArea(const qelWindowArea& area, const double* label) const {
  // With unknown bounds the link counts as visible, so it is drawn rather than lost.
  if (!bounds || bounds->unDef) return false;
  const double x = bounds->x(), y = bounds->y(), w = bounds->w(), h = bounds->h();
  double x0 = std::min(x, x + w), x1 = std::max(x, x + w);
  double y0 = std::min(y, y + h), y1 = std::max(y, y + h);
  if (label) {
    x0 = std::min(x0, label[0]);
    x1 = std::max(x1, label[2]);
    y0 = std::min(y0, label[1]);
    y1 = std::max(y1, label[3]);
  }
  // The margin of 32 leaves room for what is drawn past the bounds, such as the rings reaching 10
  // units out around the ends.
  return area.outside(x0 - 32, y0 - 32, x1 + 32, y1 + 32);
}

bool trovLink::outsideArea(const qelWindowArea& area) const {
  if (!myEditor) return outsideArea(area, nullptr);
  // The box the editor's getBounds would give, without filling its rectangle; an editor of another kind
  // may answer otherwise, so the link is then drawn.
  const uiEditor& e = *myEditor;
  if (&typeid(e) != &typeid(qelTextObjectPart)) return false;
  double x = e.topX, w = e.topW, y = e.topY, h = e.topH;
  // Turns a negative width into the same box seen from its left edge: x 100 with width -30 becomes
  // x 70 with width 30.
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  const double label[4] = {x, y, x + w, y + h};
  return outsideArea(area, label);
}

void trovLink::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // A link far from the window is not drawn.
  if (Ref<qelView> page = myView.lock(); page && bounds && !bounds->unDef) {
    const Ref<bRect> label = myEditor ? myEditor->getBounds() : nullptr;
    const double box[4] = {label ? label->x() : 0, label ? label->y() : 0,
                           label ? label->x() + label->w() : 0, label ? label->y() + label->h() : 0};
    if (outsideArea(page->windowArea(view), label && !label->unDef ? box : nullptr)) return;
  }
  Ref<bGraphics> find = finder;
  Ref<uiSprite> linkTool = trovBoxStyle::theLinkTool.lock();
  // Without a finder the link cannot be hit, so a carried end or the link tool reaches the boxes
  // under the line.
  if (flyAround || (linkTool && theTools::curTool() == linkTool)) find = nullptr;

  if (find) {
    find->setFindColor(selfRef(this));
    // A pen of 10 lets a press up to about 5 units beside the line still hit it.
    find->setPen(10.0);
    find->drawShape(linkLine);
  }
  // The halos go down before the line and heads, which are painted over them. The feet enter the
  // finder after the line, so a press near an end finds the foot and not the link.
  if (isSelected && !flyAround) {
    if (view) {
      view->paintSettings(paintInfo);
      winFactory::drawSelectionHalo(view, linkLine->polygon);
      for (size_t i = 0; i < 2; ++i)
        if (arrowStyle[i]) winFactory::drawSelectionHalo(view, fleche[i]->polygon);
    }
    if (find && sameText(linkStyleName->text, "curve")) {
      curveHandles()[0]->draw(ev, view, find);
      curveHandles()[1]->draw(ev, view, find);
    }
    foot[0]->draw(ev, view, find);
    foot[1]->draw(ev, view, find);
  }
  if (foot[0]->mouseON || foot[1]->mouseON) {
    foot[0]->draw(ev, view, find);
    foot[1]->draw(ev, view, find);
  }
  if (view) {
    // Set again because the halos and handles above may have left other settings.
    view->paintSettings(paintInfo);
    view->drawShape(linkLine);
    for (size_t i = 0; i < 2; ++i)
      if (arrowStyle[i]) view->paintShape(fleche[i], nullptr, 9, false);
  }

  if (myEditor && myEditor->src) {
    if (view) {
      // A filled rectangle hides the line behind a label with text. An empty label shows a halo
      // only while it is edited, so the line otherwise runs unbroken.
      if (myEditor->src->length() > 0) {
        view->paintSettings(paintInfo);
        view->fillRect(myEditor->topX, myEditor->topY, myEditor->topW, myEditor->topH, 0, false);
      } else if (myEditor->inEdition) {
        winFactory::drawEditionHalo(view, myEditor->topX, myEditor->topY, myEditor->topW, myEditor->topH, 3,
                                    Color(0xFFFFFF));
      }
    }
    myEditor->draw(ev, view, find);
  }

  if (isSelected && !flyAround && myEditor) {
    // The menu button is a square as high as the label, 1 unit to its right: a label at x 200, 60
    // wide and 14 high, puts it from 261 to 275.
    const double x = myEditor->topX + myEditor->topW + 1.0, y = myEditor->topY, h = myEditor->topH;
    if (find) {
      // Drawn in the button's own finder colour, so a press there reaches the menu and not the
      // link.
      find->setFindColor(menuButton());
      find->fillRect(x, y, h, h, 0, false);
    }
    if (view)
      if (Ref<Picture> arrow = globTROV::menuPopArrow())
        view->drawPicture(arrow, x, y + h - arrow->Height() - 1.0);
  }

  if (view) {
    for (size_t i = 0; i < 2; ++i) {
      if (!footFlewOverByBox[i]) continue;
      // The ring is 20 across, centred on the end. The thin black line goes over the wider
      // coloured one, which shows on both sides of it.
      const double left = foot[i]->loc->xi() - 10, top = foot[i]->loc->yi() - 10;
      view->setForeColor(winFactory::theSelectionColor);
      view->setPen(2.0);
      view->drawOval(left, top, 20, 20);
      view->setForeColor(Color(0x000000));
      view->setPen(1.0);
      view->drawOval(left, top, 20, 20);
    }
  }
}
