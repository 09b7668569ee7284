/*
 * Holds a picture, a one-line label and a path text as one record field. The parts are built
 * first; then either prepareNew fills them for a new field or linkStuff ties them to the store
 * record. For layout, resizeViewer derives the viewer's size from the width and the picture's
 * proportions, moveTo places the picture part and has it recalculated, and recalcBounds copies the
 * resulting box into the field's own boxes. That order matters, because each step reads what the
 * one before it wrote.
 */
#include "study/records/qelFldImage.h"

#include <algorithm>
#include <cmath>

#include "foundation/generalUtils.h"
#include "foundation/picFileUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/pTextPresenter.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/globLiDB.h"

Ref<qelFldImage> qelFldImage::create() {
  auto field = make<qelFldImage>();
  // The parts receive a reference to the field as their responder, so this runs only after make
  // has finished the object.
  field->Constructor();
  return field;
}

void qelFldImage::Constructor() {
  category = 3;
  loc = make<bPoint>(0, 0);
  pan = make<pPoint>(0, 0);
  // These starting values are also the defaults: linkStuff passes the current points to linkPoint,
  // which stores them if the record has none.
  squeezANDsnap = make<pPoint>(1, 0);
  bounds = make<bRect>(0, 0, 0, 0);
  myValue = make<qelBitmapObjectPart>();
  myValue->resp = selfRef(this);
  myLabel = qelTextObjectPart::create(nullptr, loc);
  myLabel->resp = selfRef(this);
  myLabel->singleLineOnly = true;
  myTag = make<pPlainString>();
  dontDrag = true;
}

Ref<pClassID> qelFldImage::myKind() {
  if (!kind) kind = make<pClassID>("mFDI");
  return kind;
}

Ref<uiEditor> qelFldImage::valueEditor() {
  return myValue;
}

String qelFldImage::value() {
  return AccessPath ? AccessPath->text : String();
}

void qelFldImage::setValue(const String& text) {
  if (!AccessPath) AccessPath = make<pPlainString>();
  AccessPath->text = text;
}

void qelFldImage::prepareNew(const String& tag, const Ref<someParams>& labelStyle,
                             const Ref<Picture>& picture, Integer, bool locked) {
  dontEdit = locked;
  dontClip = locked;
  myTag->text = tag;
  myLabel->changeSrc(globLiDB::pTP(generalUtils::MU(tag), labelStyle));
  myLabel->recalcIntern();
  if (picture) {
    myValue->changeSrcData(picture);
  } else if (myValue->bitmap) {
    myValue->changeSrcData(nullptr);
  }
  myValue->recalcIntern();
  recalcBounds();
}

void qelFldImage::linkStuff() {
  qelField::linkStuff();
  if (!stuff) return;
  Variant path = stuff->at("ACCESSPATH");
  // A missing entry and one of the wrong kind both end as nil here and are replaced by an empty
  // stored text; only the wrong kind leaves a trace.
  AccessPath = path.objectAs<pPlainString>();
  if (!AccessPath) {
    if (!path.isNil())
      trace::put("qelFldImage: the value under \"ACCESSPATH\" of " + myName() + " is not a text");
    AccessPath = make<pPlainString>();
    stuff->setAt("ACCESSPATH", Variant(AccessPath));
  }
  pan = linkPoint("PAN", pan);
  squeezANDsnap = linkPoint("MODE&ANCHOR", squeezANDsnap);
  myValue->linkStuff("PICTURE", loc);
  myValue->recalcIntern();
  // A damaged number outside the Integers reads as scaled, the default.
  const double mode = squeezANDsnap->x;
  // The range test comes first so that toInteger is not given a number it cannot hold. A mode of 0
  // gives the picture's own size; 1, 7 or a NaN gives scaled.
  myValue->squeezed = !fitsInteger(mode) || toInteger(mode) != 0;
  recalcBounds();
}

// ---- geometry

void qelFldImage::resizeViewer(double width, double) {
  if (!myValue->viewerDim) myValue->viewerDim = make<bPoint>(0, 0);
  // A width of 0 or a damaged one falls back on the current width, which is 0 if the viewer was
  // only just made.
  if (width == 0 || !std::isfinite(width)) width = myValue->viewerDim->x;
  double height = 0;
  Ref<Picture> pic = myValue->picture();
  // The test on the picture's width also guards the division below. Without a usable picture a
  // width of 200 gives a height of 250, or the part's minimum if that is larger. A picture of 400
  // by 300 gives 150, and the minimum is not applied.
  if (!pic || pic->Width() <= 0) {
    height = std::max(double(myValue->heightMinimum()), std::round(width * 5 / 4));
  } else {
    height = std::round(pic->Height() * (width / pic->Width()));
  }
  myValue->viewerDim->becomes(width, height);
}

void qelFldImage::moveTo(double x, double y) {
  myValue->loc->becomes(x, y);
  myValue->recalcIntern();
  if (loc) loc->becomes(x, y);
  recalcBounds();
}

double qelFldImage::moveAndResize(double x, double y, double width, double height) {
  // The size must be set before moveTo, whose recalculation works out the part's box; the height
  // answered below is read from that box.
  resizeViewer(width, height);
  moveTo(x, y);
  Ref<LiDBcolorPalette> colours = palette();
  myValue->foreColor = colours->cardColorDK;
  myValue->backColor = colours->cardColorLT;
  return myValue->topH;
}

void qelFldImage::recalcBounds() {
  if (!bounds) bounds = make<bRect>();
  // This only copies the part's box, so the part must have been recalculated before.
  if (myValue) bounds->becomes(myValue->topX, myValue->topY, myValue->topW, myValue->topH);
  recalcSelectBounds();
}

// ---- choosing a picture

void qelFldImage::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant&) {
  if (!sender || sender.get() != static_cast<uiSprite*>(myValue.get())) return;
  // A cancelled chooser, or a file that gives no picture, leaves the field as it was.
  Ref<Picture> pic = picFileUtils::GetPictureDiaBox(ev, nullptr);
  if (!pic) return;
  myValue->directInsertReplace(ev, pic);
  // The 0 keeps the viewer's width, so the new picture changes only its height. The recalculation
  // must follow, as it works from the new size.
  resizeViewer(0, pic->Height());
  myValue->recalc(ev);
  mustRedraw(ev, 2);
}

// ---- copies

void qelFldImage::becomes(const Ref<qelFldImage>& other) {
  // Copying a field onto itself would needlessly replace its parts with clones of themselves.
  if (!other || other.get() == this) return;
  beQelField(other);
  if (other->bounds) bounds->becomes(other->bounds);
  if (other->myValue) {
    myValue = cast<qelBitmapObjectPart>(other->myValue->clone());
    // The clone must answer to this field, so that a double click on it reaches this field's
    // action, which accepts its own picture part as the only sender.
    myValue->resp = selfRef(this);
  }
  if (other->myLabel) {
    myLabel = cast<qelTextObjectPart>(other->myLabel->clone());
    myLabel->resp = selfRef(this);
    myLabel->singleLineOnly = true;
  }
  // A text of its own: sharing the other's stored text would let one field's path change the other's
  // record.
  AccessPath = make<pPlainString>(other->value());
}

Ref<qelObject> qelFldImage::clone() {
  Ref<qelFldImage> copy = create();
  copy->becomes(selfRef(this));
  return copy;
}

Ref<qelField> qelFldImage::cloneTemplate() {
  Ref<qelFldImage> copy = cast<qelFldImage>(clone());
  // The picture is removed from the copy's own cloned part, so the field being copied keeps its
  // picture.
  copy->myValue->changeSrcData(nullptr);
  copy->myValue->recalcIntern();
  return copy;
}
