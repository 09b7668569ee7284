/*
 * Holds a diagram box: a text and a picture inside an outline whose form, layout and hooks come
 * from a shared style object. Whatever changes the box, be it a stored record, a style, a resize
 * or a report from one of its parts, first updates the fields and then runs recalcIntern, which
 * lays out the box and places its hooks and handles. Links are adjusted after that, since they
 * read the new hooks. A box waiting for its page skips its own layout until the page does it.
 */
#include "diagram/trovBox.h"

#include <algorithm>
#include <cmath>

#include "diagram/shapes/globTopoStyle.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "diagram/trovTopoView.h"
#include "foundation/generalUtils.h"
#include "foundation/picFileUtils.h"
#include "foundation/someParams.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "framework/view/resizer.h"
#include "graphics/bGraphics.h"
#include "graphics/gridSystem.h"
#include "graphics/paintStyle.h"
#include "platform/Strings.h"
#include "store/pPaintStyle.h"
#include "store/pPoint.h"
#include "study/document/globTROV.h"
#include "study/document/imageScaling.h"
#include "study/records/globElastikers.h"
#include "text/textPresenter.h"

namespace {
// A stored size the layout can work with: no NaN, nothing negative, nothing absurdly large.
double trovBoxSaneSize(double v, double fallback) {
  constexpr double largest = 100000;
  // Tested first, because clamp lets a NaN through. An infinite size becomes 100000 and -5 becomes
  // 0.
  if (std::isnan(v)) return fallback;
  return std::clamp(v, 0.0, largest);
}

constexpr Color trovBoxHookInner{0x7777FF};
constexpr Color trovBoxHookOuter{0xEFEFFF};
}  // namespace

Ref<trovBox> trovBox::create(const Ref<qelView>& view, const String& styleName) {
  auto box = make<trovBox>();
  // Setup runs on the finished object because it gives the parts a reference back to the box.
  box->Constructor(view, styleName);
  return box;
}

Ref<trovBox> trovBox::createToRead(const Ref<qelView>& view) {
  auto box = make<trovBox>();
  // The flag is up only during the setup, which then makes no location or style name; linkStuff
  // supplies both from the record.
  box->toBeRead_ = true;
  box->Constructor(view, "rect");
  box->toBeRead_ = false;
  return box;
}

void trovBox::Constructor(const Ref<qelView>& view, const String& styleName) {
  // The bounds, outline, sizes, disposition and scaling already hold their first values from the members'
  // initialisers; the resize frame is made when the box first shows its handles.
  myView = view;
  category = 2;
  // No text is -1 wide, so the first size reported by the text always counts as a change.
  lastW = -1;
  flewedFarIndex = 1;
  if (!toBeRead_) {
    // Of the stored kind already: binding the box keeps it.
    loc = make<pPoint>(0, 0);
    boxStyleName = make<pPlainString>(styleName);
  }
  // A clone gets its parts from becomes, so making them here would be wasted work.
  if (!partsCopied_) {
    myEditor = make<qelTextObjectPart>();
    myEditor->resp = selfRef(this);
    boxPic = make<qelBitmapObjectPart>();
    boxPic->resp = selfRef(this);
  }
  // Of the stored kind: binding the box keeps it.
  paintInfo = toBeRead_ ? paintStyle::sharedDefault() : make<pPaintStyle>();
  surfaceHook = false;
}

Ref<resizer> trovBox::resizeFrame() {
  if (!theResizer) {
    theResizer = resizer::create(Ref<resizABLE>(selfRef(this)), myView.lock());
    // Placed at once, because recalcIntern moves the handles only of a frame that already exists.
    theResizer->placeHandles();
  }
  return theResizer;
}

Ref<pClassID> trovBox::myKind() {
  if (!kind || kind->k4.empty()) kind = make<pClassID>("TBOX");
  return kind;
}

void trovBox::linkStuff() {
  qelObject::linkStuff();
  if (!stuff) return;
  ddStuff& record = *stuff;
  // A box made to be read has no location or name yet: a record without them gives a new box's.
  loc = record.boundAs<pPoint>("POSITION", [&] { return storedPointFor(loc, 0, 0); });
  minWH = record.boundAs<pPoint>("MINWH", [&] { return storedPointFor(minWH, 100, 24); });

  // Two flags share this array: index 0 for equal width and height, index 1 for surfaceHook. An
  // empty array leaves both as they are. The box registers itself with the array, and
  // prepareSerialize refills it from the fields.
  dataID = record.boundAs<ddArray>("SAMEWIDTHANDHEIGHT", [] { return make<ddArray>(); });
  dataID->oups = Ref<ddSerialNoticable>(selfRef(this));
  if (dataID->isNotEmpty()) {
    sameWidthAndHeight = dataID->a(0, 0) != 0;
    surfaceHook = dataID->a(1, 0) != 0;
  }

  myEditor->resp = selfRef(this);
  myEditor->singleLineOnly = false;
  // No place given: the text starts at (0, 0).
  myEditor->linkStuff("TEXT", nullptr);
  if (Ref<textPresenter> text = myEditor->src) {
    if (myEditor->createdAtLinkStuff) {
      // Only a new text takes the box's text style; a stored one keeps its own.
      auto textStyle = make<someParams>();
      if (globElastikers::sty) textStyle->merge(globElastikers::sty);
      textStyle->setValue("size", 12);
      textStyle->setValue("align", 2);
      text->becomesStyle(textStyle);
      text->pasteStyle(1, text->length(), textStyle);
      text->setWidth(20);
    }
    text->setWidthMinimum(20);
    // A stored box text is wrapped already, and was laid out so when it was read.
    text->wrap = true;
    text->recalcWrapOrWidthUnlessLaidOut(false);
  }
  myEditor->recalcIntern();

  modeAndScale =
      record.boundAs<pPoint>("MODEANDSCALE", [&] { return storedPointFor(modeAndScale, 4, 10000); });
  boxPic->resp = selfRef(this);
  // The picture starts at (0, 0), set in place rather than through a point made for the call.
  boxPic->loc->becomes(0, 0);
  boxPic->linkStuff("IMAGE", nullptr);
  if (boxPic->createdAtLinkStuff) boxPic->viewerDim->becomes(32, 32);
  // Must come before the scaling and the box layout, which work with the stored numbers.
  sanitizeStoredValues();
  boxPic->automaticScaling(toInteger(modeAndScale->x), modeAndScale->y);
  boxPic->recalcIntern();

  boxStyleName = record.boundAs<pPlainString>(
      "BOXSTYLENAME", [&] { return boxStyleName ? boxStyleName : make<pPlainString>("rect"); });
  changeBoxStyle(boxStyleName->text);
  // An unknown style name leaves the box without a style. "rect" then stands in, while the stored
  // name stays as it was read.
  fallBackToRect();
  textDisposition = record.boundAs<pPlainString>("TEXTDISPOSITION", [&] { return textDisposition; });
  // Comes last, as the layout needs the text, picture, sizes, style and disposition bound above.
  if (!layoutWaitsForPage) recalcIntern();
}

void trovBox::sanitizeStoredValues() {
  minWH->becomes(trovBoxSaneSize(minWH->x, 100), trovBoxSaneSize(minWH->y, 24));
  // A mode outside 1..4 is the area mode of a new box; the value is kept within its mode's bounds.
  Integer mode = std::isnan(modeAndScale->x) ? 4 : toInteger(modeAndScale->x);
  if (mode < 1 || mode > 4) mode = 4;
  const double value = imageScaling::saneValue(mode, modeAndScale->y);
  // A valid pair is not written again. Mode 7 becomes mode 4, and a NaN in either place differs
  // from every number, so it is always replaced.
  if (mode != modeAndScale->x || value != modeAndScale->y) modeAndScale->becomes(mode, value);
}

void trovBox::fallBackToRect() {
  if (boxStyle) return;
  Ref<trovBoxStyle> rect = globTopoStyle::getBoxStyle("rect");
  if (!rect) return;
  boxStyle = rect;
  boxStyle->initStyle(selfRef(this));
  // Makes the next text report count as a change, so the box is laid out in the new style.
  lastW = -1;
}

void trovBox::prepareSerialize(const Ref<ddSerializable>& value) {
  // Only the flags' own array is rebuilt from the fields; every other value is the base class's to
  // prepare.
  if (dataID && value && value.get() == static_cast<ddSerializable*>(dataID.get())) {
    dataID->empty();
    dataID->setA(0, sameWidthAndHeight ? 1 : 0);
    dataID->setA(1, surfaceHook ? 1 : 0);
    return;
  }
  qelObject::prepareSerialize(value);
}

Ref<qelObject> trovBox::clone() {
  auto copy = make<trovBox>();
  // Between this setup and becomes the copy has neither text nor picture, so nothing may use it in
  // between.
  copy->partsCopied_ = true;
  copy->Constructor(myView.lock(), "rect");
  copy->partsCopied_ = false;
  copy->becomes(selfRef(this));
  return copy;
}

void trovBox::becomes(const Ref<qelObject>& other) {
  if (Ref<trovBox> box = cast<trovBox>(other)) {
    // The typed reference selects the full copy below; an object of another kind gives only what
    // the base class copies.
    becomes(box);
    return;
  }
  qelObject::becomes(other);
}

void trovBox::becomes(const Ref<trovBox>& other) {
  // Copying a box onto itself would needlessly replace its text and picture with clones.
  if (!other || other.get() == this) return;
  qelObject::becomes(Ref<qelObject>(other));
  bounds->becomes(other->bounds);
  if (Ref<qelTextObjectPart> text = cast<qelTextObjectPart>(other->myEditor->clone())) {
    myEditor = text;
    // The cloned part must report to this box, not to the one it was copied from.
    myEditor->resp = selfRef(this);
  }
  if (Ref<qelBitmapObjectPart> pic = cast<qelBitmapObjectPart>(other->boxPic->clone())) {
    boxPic = pic;
    boxPic->resp = selfRef(this);
  }
  // A clone whose source's parts gave no copy makes new ones, as a new box has.
  if (!myEditor) {
    myEditor = make<qelTextObjectPart>();
    myEditor->resp = selfRef(this);
  }
  if (!boxPic) {
    boxPic = make<qelBitmapObjectPart>();
    boxPic->resp = selfRef(this);
  }
  // The copied text has the size already seen by the source, so a report of that same size causes
  // no second layout.
  lastW = other->lastW;
  lastH = other->lastH;
  // The text is written into the existing object instead of sharing the source's, so a later style
  // change on one box does not rename the other's.
  boxStyleName->text = other->boxStyleName->text;
  textDisposition->text = other->textDisposition->text;
  // A new copy made by a paste or a duplicate is laid out by its page once it is where it goes, and takes
  // its hooks then.
  if (!layoutWaitsForPage && !privID)
    if (Ref<trovTopoView> page = cast<trovTopoView>(myView.lock()))
      layoutWaitsForPage = page->laysOutCopiedBoxLater(selfRef(this));
  // The style object itself is shared between boxes; initStyle prepares this box for it.
  boxStyle = other->boxStyle;
  if (boxStyle) boxStyle->initStyle(selfRef(this));
  minWH->becomes(other->minWH);
  modeAndScale->becomes(other->modeAndScale);
  iWillBeTheTitle = other->iWillBeTheTitle;
  surfaceHook = other->surfaceHook;
  sameWidthAndHeight = other->sameWidthAndHeight;
  // Runs after all fields are copied, as the layout depends on the sizes, the scaling and the
  // flags.
  if (!layoutWaitsForPage) recalcIntern();
}

// --- Layout and geometry

void trovBox::recalcIntern() {
  // The order matters: the style sets the bounds, the hooks are placed from those bounds, and the
  // handles follow the finished box.
  if (boxStyle) boxStyle->recalcIntern(selfRef(this));
  recalcHooks();
  if (theResizer) theResizer->placeHandles();
}

void trovBox::recalcHooks() {
  if (boxStyle) boxStyle->recalcHooks(selfRef(this));
}

Ref<bRect> trovBox::getBounds() {
  return bounds;
}

void trovBox::moveItem(double x, double y) {
  // Changes the location alone; bounds, hooks and handles stay behind until the next recalcIntern,
  // which moveTo runs itself.
  loc->becomes(x, y);
}

void trovBox::moveTo(double x, double y) {
  moveItem(x, y);
  if (!layoutWaitsForPage) recalcIntern();
}

Ref<bPoint> trovBox::getCenter() {
  // Taken from the bounds and not from the location, and answered as a new point the caller may
  // change.
  return make<bPoint>(bounds->x() + bounds->w() / 2, bounds->y() + bounds->h() / 2);
}

double trovBox::getDistLocBoundsX() {
  return loc->x - bounds->x();
}

double trovBox::getDistLocBoundsY() {
  return loc->y - bounds->y();
}

Ref<bPoint> trovBox::getMinimalDimensions() {
  // The box's own point, not a copy; adjustDimensions never goes below it.
  return realMinWH;
}

bool trovBox::isSquare() {
  return sameWidthAndHeight;
}

// --- Hooks

bool trovBox::hasHooks() {
  // Index 0 is not a hook, so a list of one entry has none.
  return !surfaceHook && PRIVhooks.size() > 1;
}

Ref<bPoint> trovBox::hooks(Integer n) {
  // A number out of range, such as 0 or -1, or an empty entry answers the location, so a caller
  // always has a point.
  if (n >= 1 && size_t(n) < PRIVhooks.size() && PRIVhooks[size_t(n)]) return PRIVhooks[size_t(n)];
  return loc;
}

Integer trovBox::autoHooks(Integer side) {
  // 0 stands for no hook on that side, as hooks count from 1.
  if (side < 1 || size_t(side) >= PRIVautoHooks.size() || !hasHooks()) return 0;
  return PRIVautoHooks[size_t(side)];
}

Integer trovBox::calcTheClosestHook(double x, double y) {
  if (!hasHooks()) return -1;
  // Links ask this at every step of a drag: the points are read in place, without taking references.
  Integer best = 1;
  // Squared distances are enough for comparing. The strict test keeps the lower number on a tie:
  // between hook 1 at (0, 0) and hook 2 at (100, 0), the point (50, 0) gets hook 1.
  double bestD = 0;
  for (size_t n = 1; n < PRIVhooks.size(); ++n) {
    const bPoint& p = PRIVhooks[n] ? *PRIVhooks[n] : *loc;
    const double d = (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
    if (n == 1 || d < bestD) {
      best = Integer(n);
      bestD = d;
    }
  }
  return best;
}

String trovBox::whichBounds(double x, double y) {
  const double up = std::abs(y - bounds->y());
  const double down = std::abs(y - (bounds->y() + bounds->h()));
  const double right = std::abs(x - (bounds->x() + bounds->w()));
  const double left = std::abs(x - bounds->x());
  // Distances are measured to the four edge lines, so a point outside the box also gets a side. On
  // a tie the order is top, bottom, right, left: for a box of 100 by 50 at the origin, the corner
  // (100, 50) answers "DB". Comparing with == is exact here, since m is one of the four values.
  const double m = std::min({up, down, right, left});
  if (up == m) return "UB";
  if (down == m) return "DB";
  if (right == m) return "RB";
  return "LB";
}

// --- Drawing

bool trovBox::outsideArea(const qelWindowArea& area) const {
  // Bounds not yet defined say nothing about the place, so such a box is drawn.
  if (!bounds || bounds->unDef) return false;
  const double x = bounds->x(), y = bounds->y(), w = bounds->w(), h = bounds->h();
  // The margin is half the size plus 24: 74 and 44 for a box of 100 by 40. It covers an ellipse,
  // which goes beyond its frame by about a fifth of each side. The min and max below allow for
  // negative sizes.
  const double mx = std::fabs(w) / 2 + 24, my = std::fabs(h) / 2 + 24;
  return area.outside(std::min(x, x + w) - mx, std::min(y, y + h) - my, std::max(x, x + w) + mx,
                      std::max(y, y + h) + my);
}

void trovBox::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // A box far from the window is not drawn.
  if (Ref<qelView> page = myView.lock(); page && outsideArea(page->windowArea(view))) return;
  if (view) view->paintSettings(paintInfo);
  if (boxStyle) boxStyle->draw(ev, view, finder, selfRef(this));
  // Drawn last, so that the hooks lie over the box.
  drawHooks(ev, view, finder);
}

void trovBox::drawHooks(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  // Hooks show only on a hovered box that stands still, has real hooks and is not in the mode set
  // by the link tool.
  if (!view || flyAround || !flewedOver || surfaceHook || flewedFarMode >= 1) return;
  const Integer last = Integer(PRIVhooks.size()) - 1;
  for (Integer n = 1; n <= last; ++n) {
    const Ref<bPoint> p = hooks(n);
    view->drawCircleHalo(p->x, p->y, n == flewedFarIndex ? 15 : 9, trovBoxHookInner, trovBoxHookOuter,
                         nullptr);
  }
}

void trovBox::drawHandles(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  resizeFrame()->draw(ev, view, finder);
}

void trovBox::addSnapPoints(const Ref<gridSystem>& grid) {
  if (!grid) return;
  grid->addBoundsAndCenter(bounds, false);
  if (double(bigW) != bounds->w()) {
    const Integer h = bigW / 2;
    grid->addXonly(loc->x - h);
    grid->addXonly(loc->x + h);
  }
  if (double(bigH) != bounds->h()) {
    const Integer h = bigH / 2;
    grid->addYonly(loc->y - h);
    grid->addYonly(loc->y + h);
  }
}

// --- Editors and reports from the parts

Ref<uiEditor> trovBox::hasEditor() {
  return myEditor;
}

Ref<uiEditor> trovBox::hasNextEditor(const Ref<uiEditor>& current, bool) {
  if (!current) return myEditor;
  // The order is text, then picture, then none; a picture part without a bitmap is passed over.
  if (current == Ref<uiEditor>(myEditor)) return boxPic && boxPic->bitmap ? Ref<uiEditor>(boxPic) : nullptr;
  return nullptr;
}

void trovBox::nextFrame(const Ref<uiEvent>& ev) {
  if (myEditor) myEditor->nextFrame(ev);
}

void trovBox::internalChange(const Ref<uiEvent>&, const Variant& cause) {
  // styleApply lays out the box itself once the text is restyled, so reports sent in the meantime
  // are ignored.
  if (applyingStyle_) return;
  Ref<Object> who = cause.objectAs<Object>();
  if (who && who.get() == static_cast<Object*>(myEditor.get())) {
    const Integer w = toInteger(myEditor->topW);
    const Integer h = toInteger(myEditor->topH);
    // Typing that leaves the text's size unchanged costs no layout. A picture's report has no such
    // test and always goes on.
    if (w == lastW && h == lastH) return;
    lastW = w;
    lastH = h;
  } else if (!who || who.get() != static_cast<Object*>(boxPic.get())) {
    return;
  }
  recalcIntern();
  // Comes after the layout, as the links read the hooks it has just moved.
  adjustLinks(false);
}

void trovBox::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant&) {
  if (!sender || sender.get() != static_cast<uiSprite*>(boxPic.get())) return;
  // When no picture comes back, the present one stays.
  if (Ref<Picture> pic = picFileUtils::GetPictureDiaBox(ev, nullptr)) boxPic->directInsertReplace(ev, pic);
}

void trovBox::adjustLinks(bool relink) {
  if (Ref<trovTopoView> view = cast<trovTopoView>(myView.lock()))
    view->adjustBoxLinkPos(selfRef(this), relink);
}

// --- Styles

void trovBox::changeBoxStyle(const String& name) {
  Ref<trovBoxStyle> s = globTopoStyle::getBoxStyle(name);
  // An unknown name changes nothing, neither the style nor the stored name.
  if (!s) return;
  boxStyle = s;
  boxStyle->initStyle(selfRef(this));
  lastW = -1;
  boxStyleName->text = name;
}

namespace {
// The box's style keys, hashed once: each object a style reaches reads them.
const Dictionary::HashedKey kBoxStyleName{"boxStyleName"}, kTextDisposition{"textDisposition"},
    kScaleMode{"scaleMode"}, kScaleValue{"scaleValue"}, kSameWidthAndHeight{"sameWidthAndHeight"},
    kSurfaceHook{"surfaceHook"};

// As someParams::itHas, the key hashed once.
bool trovBoxBagHas(someParams& bag, const Dictionary::HashedKey& key) {
  const Variant* v = bag.valueIfAny(key);
  // Callers read itis right after a true answer; a missing key clears it, so no earlier value
  // lingers.
  bag.itis = v ? *v : Variant();
  return v != nullptr;
}
}  // namespace

void trovBox::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& params) {
  if (!params) return;
  const String name = params->Lookup(kBoxStyleName, "").stringValue();
  if (trovBoxBagHas(*params, kSameWidthAndHeight)) sameWidthAndHeight = generalUtils::asBool(params->itis);
  if (!name.empty()) changeBoxStyle(name);
  // A new style may have other hooks, 12 for "rect" but 3 for "underline", so links are told
  // whether a style was named.
  const bool relink = !name.empty();
  const String d = params->Lookup(kTextDisposition, "").stringValue();
  if (!d.empty()) textDisposition->text = d;
  globTROV::styleApplyImageScalingMode(params, modeAndScale, boxPic);
  if (trovBoxBagHas(*params, kSurfaceHook)) surfaceHook = generalUtils::asBool(params->itis);
  qelObject::styleApply(ev, params);
  // A style of colours and lines alone moves nothing, so text, layout and links are left as they
  // are.
  if (styleKeepsShapes(*params)) return;
  // A style of lines and fills leaves the text as it is: its restyling, with its typing record, is skipped.
  if (!globTROV::isRealEditorInEdition(ev) && uiTextEditor::styleReachesText(params)) {
    // Keeps internalChange from laying out the box while the text is only partly restyled.
    applyingStyle_ = true;
    myEditor->styleApply(ev, params);
    applyingStyle_ = false;
  }
  recalcIntern();
  adjustLinks(relink);
}

bool trovBox::styleKeepsShapes(const someParams& style) {
  // Built once and then only read; a single key outside this list makes the style count as one
  // that changes shapes.
  static const Ref<someParams> drawnOnly =
      make<someParams>(std::vector<Variant>{"drawColor", true, "noLINE", true, "fillColor", true, "noFILL",
                                            true, "lineSize", true, "dontQuestion", true});
  // An empty style is not taken for a drawing style and goes through the full layout.
  if (style.Count() == 0) return false;
  for (Integer i = 0; i < style.Count(); ++i)
    if (!drawnOnly->HasKey(style.Key(i))) return false;
  return true;
}

Ref<someParams> trovBox::styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& params) {
  // A bag passed in is filled directly, so the caller's own object changes.
  Ref<someParams> bag = params ? params : make<someParams>();
  bag->setValue(kBoxStyleName, boxStyleName->text);
  bag->setValue(kTextDisposition, textDisposition->text);
  bag->setValue(kScaleMode, toInteger(modeAndScale->x));
  bag->setValue(kScaleValue, modeAndScale->y);
  bag->setValue(kSameWidthAndHeight, sameWidthAndHeight);
  bag->setValue(kSurfaceHook, surfaceHook);
  // Text keys are left out while a text is being edited, as styleApply leaves the text alone then
  // too.
  if (!globTROV::isRealEditorInEdition(ev)) bag = myEditor->styleExtract(ev, bag);
  return qelObject::styleExtract(ev, bag);
}

Ref<someParams> trovBox::styleExtractFor(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  // Takes only the keys the given style has, so the result holds the present values of what that
  // style would replace and no others.
  auto bag = make<someParams>();
  if (!style) return bag;
  if (style->HasKey(kBoxStyleName)) bag->setValue(kBoxStyleName, boxStyleName->text);
  if (style->HasKey(kTextDisposition)) bag->setValue(kTextDisposition, textDisposition->text);
  // A mode alone also changes the value, which follows the picture.
  if (style->HasKey(kScaleMode) || style->HasKey(kScaleValue)) {
    bag->setValue(kScaleMode, toInteger(modeAndScale->x));
    bag->setValue(kScaleValue, modeAndScale->y);
  }
  if (style->HasKey(kSameWidthAndHeight)) bag->setValue(kSameWidthAndHeight, sameWidthAndHeight);
  if (style->HasKey(kSurfaceHook)) bag->setValue(kSurfaceHook, surfaceHook);
  if (!globTROV::isRealEditorInEdition(ev) && uiTextEditor::styleReachesText(style))
    bag = myEditor->styleExtract(ev, bag);
  return styleExtractBaseFor(*style, bag);
}

// --- Resizing

void trovBox::adjustDimensions(const Ref<uiEvent>& ev, const Ref<bRect>& r) {
  if (!r) return;
  // A smaller rectangle is raised to the minimum and keeps its top left corner. With x 10, width
  // 50 and a minimum of 80, the width becomes 80 and the location's x 10 + 40 = 50, so the box
  // grows to the right.
  const double w = std::max(r->w(), realMinWH->x);
  // The new size is stored as the minimum the box's layout starts from.
  minWH->x = w;
  const double h = std::max(r->h(), realMinWH->y);
  minWH->y = h;
  loc->becomes(r->x() + w / 2, r->y() + h / 2);
  recalcIntern();
  adjustLinks(false);
  mustRedraw(ev, 0);
}
