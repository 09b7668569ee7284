/*
 * Places, draws and edits a single picture, treating it as one unit. The wanted position and size
 * live in loc and viewerDim; recalcBox copies them into the top fields that draw and getBounds
 * read, and marks the stretched cache as stale. User edits call the cancel hooks, then recalc,
 * which rescales, refreshes the box and informs the owner, and finally ask for a redraw. Focus and
 * blinking only decide whether the thick frame shows. Control keys the editor does not handle,
 * Return and double clicks go to the owner, which is held weakly and looked up at each use.
 */
#include "framework/objects/uiBitmapEditor.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"

namespace {
// A box side in whole units for the pixel work: a side from a damaged record (NaN, negative, huge) must
// not overflow the conversion; no picture is made that large anyway.
Integer wholeSide(double v) {
  // Written as a negation because each comparison with NaN is false, so NaN gives 0 along with
  // zero and negative sides.
  if (!(v > 0)) return 0;
  // The bound is tested before the conversion: 70.9 gives 70, and 1e12 gives 16777216.
  return v >= double(1 << 24) ? Integer(1 << 24) : Integer(v);
}
}  // namespace

uiBitmapEditor::uiBitmapEditor() {
  initDefaults();
  bitmap = make<bBitmap>();
}

uiBitmapEditor::uiBitmapEditor(const Ref<bBitmap>& holder, const Ref<bPoint>& corner) {
  initDefaults();
  if (corner) loc->becomes(corner);
  bitmap = holder;
  // The non-virtual step is called directly, since a virtual call made during construction would
  // not reach an override in a derived class.
  recalcBox();
}

// Resets the display settings but leaves the picture holder, loc and the box alone, so
// ConstructorInit keeps the picture.
void uiBitmapEditor::initDefaults() {
  // A fresh caret, made at its first asking.
  bidon = nullptr;
  // A new point replaces the old one here, while becomes and recalcViewer write into the existing
  // point.
  viewerDim = make<bPoint>(12, 12);
  squeezed = true;
  backColor = Color(0xFFFFFF);
  foreColor = Color(0x000022);
  mustRecalcCache = false;
  // With no cache, draw builds one whatever mustRecalcCache says.
  cache = nullptr;
  autoScaleMode = 0;
  autoScaleValue = 0;
  autoScaleFactor = 1;
  inEdition = false;
  blink = 0;
  blinkCycle = 8;
  blinkVisible = true;
}

void uiBitmapEditor::ConstructorInit() {
  initDefaults();
}

void uiBitmapEditor::refuse() {
  trace::beepError();
}

// --- copying ---

Ref<uiBitmapEditor> uiBitmapEditor::clone() {
  Ref<uiBitmapEditor> copy = make<uiBitmapEditor>();
  copy->becomes(selfRef(this));
  return copy;
}

void uiBitmapEditor::becomes(const Ref<uiBitmapEditor>& other) {
  if (!other) return;
  blink = other->blink;
  blinkCycle = other->blinkCycle;
  blinkVisible = other->blinkVisible;
  // The editing state is dropped, not copied: focusGetting is what grants it.
  inEdition = false;
  loc->becomes(other->loc);
  viewerDim->becomes(other->viewerDim);
  // The copy reports to the same owner until someone sets another.
  resp = other->resp;
  // An existing holder is kept and refilled, so whoever shares it gets the new picture too.
  if (!bitmap) bitmap = make<bBitmap>();
  bitmap->pic = mathAndGraphics::duplicatePicture(other->picture(), true, false);
  // The mask flag goes with the picture, or a copy bound to a store record would save it without its mask.
  bitmap->hasMask = other->bitmap && bitmap->pic ? other->bitmap->hasMask : false;
  topX = other->topX;
  topY = other->topY;
  topW = other->topW;
  topH = other->topH;
  squeezed = other->squeezed;
  backColor = other->backColor;
  foreColor = other->foreColor;
  autoScaleMode = other->autoScaleMode;
  autoScaleValue = other->autoScaleValue;
  autoScaleFactor = other->autoScaleFactor;
}

// --- geometry and scaling ---

void uiBitmapEditor::moveTo(double x, double y) {
  loc->x = x;
  loc->y = y;
  recalcIntern();
}

Ref<bRect> uiBitmapEditor::getBounds(const Ref<bRect>& r) {
  Ref<bRect> out = r ? r : make<bRect>();
  out->becomes(topX, topY, topW, topH);
  return out;
}

void uiBitmapEditor::recalcBox() {
  topX = loc->x;
  topY = loc->y;
  topW = viewerDim->x;
  topH = viewerDim->y;
  topA = 0;
  // A plain move also passes here, so it costs one rebuild of the cache at the next squeezed draw.
  mustRecalcCache = true;
}

void uiBitmapEditor::recalcIntern() {
  recalcBox();
}

void uiBitmapEditor::recalc(const Ref<uiEvent>& ev) {
  // Scaling must come first because the box is copied from viewerDim, and the owner is told last
  // so that it reads the final box. In mode 0 viewerDim stays as it was set.
  if (autoScaleMode > 0) recalcViewer(autoScaleMode, autoScaleValue, emptySize);
  recalcIntern();
  if (Ref<uiSprite> owner = resp.lock()) owner->internalChange(ev, Variant(selfRef(this)));
}

// The mode and value are kept so that later picture changes apply them again. Mode 0 stops that:
// with a picture the box keeps its size, without one it still becomes 70 by 70. The owner is not
// told and nothing is redrawn.
void uiBitmapEditor::automaticScaling(Integer mode, double value) {
  autoScaleMode = mode;
  autoScaleValue = value;
  recalcViewer(mode, value, emptySize);
  recalcIntern();
}

void uiBitmapEditor::recalcViewer(Integer mode, double value, Integer emptySide) {
  Ref<Picture> pic = picture();
  if (!pic) {
    autoScaleFactor = 1;
    viewerDim->x = emptySide;
    viewerDim->y = emptySide;
    return;
  }
  const double pw = pic->Width();
  const double ph = pic->Height();
  double factor = 1;
  double w = 0;
  double h = 0;
  switch (mode) {
    case 4: {
      double area = value;
      // The negated test also raises a NaN surface to 256.
      if (!(area >= 256)) {
        trace::put("uiBitmapEditor: surface " + Str(value) + " raised to 256");
        area = 256;
      }
      // Keeps the proportions while reaching the surface: a 400 by 100 picture with value 10000
      // gives sqrt(10000 / 40000) = 0.5, so a box of 200 by 50.
      factor = std::sqrt(area / (pw * ph));
      w = std::round(factor * pw);
      h = std::round(factor * ph);
      break;
    }
    case 3:
      // The percentage becomes a factor held between 0.01 and 100: 50 gives 0.5, and 0.5 gives
      // 0.005, raised to 0.01.
      factor = std::max(std::min(value / 100, 100.0), 0.01);
      // A NaN value passes both bounds; the smallest factor keeps the box defined.
      if (std::isnan(factor)) factor = 0.01;
      w = std::round(factor * pw);
      h = std::round(factor * ph);
      break;
    case 2:
      // The imposed side is truncated and the computed one rounded: value 50.7 on a 400 by 100
      // picture gives factor 0.507 and a box of 203 by 50. Mode 1 does the same with the sides
      // exchanged.
      factor = value / ph;
      w = std::round(factor * pw);
      h = std::trunc(value);
      break;
    case 1:
      factor = value / pw;
      w = std::trunc(value);
      h = std::round(factor * ph);
      break;
    default:
      trace::put("uiBitmapEditor: no scaling in mode " + Str(mode));
      // An unknown mode leaves both the box and the factor as they were.
      return;
  }
  autoScaleFactor = factor;
  viewerDim->x = w;
  viewerDim->y = h;
}

double uiBitmapEditor::getCurrentModeValue(Integer mode) {
  const double w = viewerDim->wi();
  const double h = viewerDim->hi();
  Ref<Picture> pic = picture();
  // Measured from the box's present width, not from autoScaleFactor, so it also holds for a box
  // set by hand. A 400 by 100 picture in a 200 by 50 box answers 200, 50, 50 and 10000 for modes 1
  // to 4; without a picture mode 3 answers 100.
  const double f = pic ? w / pic->Width() : 1;
  switch (mode) {
    case 1:
      return w;
    case 2:
      return h;
    case 3:
      return f * 100;
    case 4:
      return w * h;
    default:
      trace::put("uiBitmapEditor: no value in mode " + Str(mode));
      return 0;
  }
}

// --- changing the picture ---

void uiBitmapEditor::restartBlink(Integer cycle) {
  blink = 0;
  blinkCycle = cycle;
  blinkVisible = true;
  // Same layout steps as recalc, but the owner is not told and no redraw is asked for; the caller
  // sees to both if needed.
  if (autoScaleMode > 0) recalcViewer(autoScaleMode, autoScaleValue, emptySize);
  recalcIntern();
}

void uiBitmapEditor::changeSrc(const Ref<bBitmap>& holder) {
  // Emptying acts on the holder itself, so others sharing it lose the picture too. Switching to
  // another holder leaves the old one's content intact.
  if (!holder && bitmap) {
    bitmap->pic = nullptr;
    bitmap->hasMask = false;
  }
  bitmap = holder;
  restartBlink(3);
}

void uiBitmapEditor::changeSrcData(const Ref<Picture>& pic) {
  if (bitmap) {
    bitmap->pic = mathAndGraphics::duplicatePicture(pic, true, false);
    // The mask flag is read from the source picture, and only when a duplicate was really made.
    bitmap->hasMask = bitmap->pic && pic->HasMask();
  }
  restartBlink(3);
}

void uiBitmapEditor::directInsertReplace(const Ref<uiEvent>& ev, const Ref<Picture>& pic) {
  // Without a holder there is nowhere to put the picture.
  if (!bitmap) return;
  cancelPrepare(ev);
  // The hook must get the old picture before the next line replaces it in the holder.
  cancelSetDeleted(ev, bitmap->pic);
  bitmap->pic = mathAndGraphics::duplicatePicture(pic, true, false);
  cancelClose(ev, kindPaste);
  // A new picture may change the box under automatic scaling, and the cache of the old one must be
  // marked stale before the redraw.
  recalc(ev);
  mustRedraw(ev, 0);
  blinkVisible = true;
  blink = 0;
}

void uiBitmapEditor::dumpTOP(const String& text) {
  trace::put(text);
}

void uiBitmapEditor::cancelClose(const Ref<uiEvent>&, Integer) {}
void uiBitmapEditor::cancelPrepare(const Ref<uiEvent>&) {}
void uiBitmapEditor::cancelSetDeleted(const Ref<uiEvent>&, const Ref<Picture>&) {}
void uiBitmapEditor::cancelSetInserted(const Ref<uiEvent>&, const Ref<Picture>&) {}

// --- the editor contract ---

bool uiBitmapEditor::focusGetting(const Ref<uiEvent>& ev) {
  // An owner that takes part in focus handling may refuse, and then nothing changes here; an owner
  // of another kind has no say.
  if (auto owner = cast<focusABLE>(resp.lock()))
    if (!owner->focusGetting(ev)) return false;
  inEdition = true;
  mustRedraw(ev, 0);
  return true;
}

void uiBitmapEditor::focusLoosing(const Ref<uiEvent>& ev) {
  if (auto owner = cast<focusABLE>(resp.lock())) owner->focusLoosing(ev);
  blinkVisible = false;
  inEdition = false;
  mustRedraw(ev, 0);
}

void uiBitmapEditor::nextBlinking(const Ref<uiEvent>& ev, bool) {
  ++blink;
  // The count must exceed the cycle: with 8 the frame toggles on every ninth tick, with the 3 set
  // by restartBlink on every fourth.
  if (blink > blinkCycle) {
    blink = 0;
    blinkVisible = !blinkVisible;
    mustRedraw(ev, 0);
  }
}

bool uiBitmapEditor::keyDown(const Ref<uiEvent>& ev, const String& key) {
  if (!inEdition) return false;
  // An empty key counts as code 0 and so takes the default branch below, towards the owner.
  const Integer c = key.empty() ? 0 : Asc(key);
  // Only a key that did nothing beeps: a delete that cleared the picture and a Return passed to the owner
  // are answered silently (a delete with nothing to clear has beeped already).
  bool refused = true;
  if (c < 32 || c == 127) {
    switch (c) {
      case 28:
      case 29:
      case 30:
      case 31:
        break;
      case 8:
      case 127:
        clipClear(ev);
        refused = false;
        break;
      case 13:
      case 10:
        // Without an owner Return has no effect, so refused stays true and the key beeps.
        if (Ref<uiSprite> owner = resp.lock()) {
          owner->action(ev, selfRef(this), Variant("ENTER"));
          refused = false;
        }
        break;
      default:
        // Other control keys get the owner's answer directly, without a beep; false is answered
        // when there is no suitable owner or dontPropagate is set.
        if (auto owner = cast<focusABLE>(resp.lock()); owner && !dontPropagate)
          return owner->keyDown(ev, key);
        return false;
    }
  }
  // Printable characters end here as well: they beep but count as handled, so they go no further.
  if (refused) refuse();
  return true;
}

Ref<textLocator> uiBitmapEditor::caret() {
  if (!bidon) bidon = make<textLocator>();
  return bidon;
}

void uiBitmapEditor::moveCaret(const Ref<uiEvent>& ev, const Ref<textLocator>&) {
  // There is no position inside a picture, so any caret placement selects the whole.
  selectAll(ev);
}

void uiBitmapEditor::selectOnOpening(const Ref<uiEvent>& ev) {
  selectAll(ev);
}

void uiBitmapEditor::selectCaretAtEnd(const Ref<uiEvent>& ev) {
  selectAll(ev);
}

bool uiBitmapEditor::extendSelection(const Ref<textLocator>&, const Ref<textLocator>&) {
  return true;
}

void uiBitmapEditor::selectClear(const Ref<uiEvent>&) {}

void uiBitmapEditor::selectAll(const Ref<uiEvent>& ev) {
  // A nil event gives no canvas: activation is skipped, but the blink still restarts with the
  // frame visible.
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr)
    stage->activateEditor(ev, selfRef(this), isTemporary());
  blinkVisible = true;
  blink = 0;
  mustRedraw(ev, 0);
}

void uiBitmapEditor::caretHasMoved(const Ref<uiEvent>& ev) {
  if (Ref<uiSprite> owner = resp.lock()) owner->internalChange(ev, Variant(selfRef(this)));
}

bool uiBitmapEditor::isMine(const Variant& v) {
  // Compares identity, not content: a clone showing the same picture is not a match.
  return v.objectValue().get() == static_cast<const Object*>(this);
}

bool uiBitmapEditor::isSomethingThere() {
  return picture() != nullptr;
}

bool uiBitmapEditor::isSomethingSelected() {
  return isSomethingThere();
}

// --- mouse ---

bool uiBitmapEditor::mouseDown(const Ref<uiEvent>& ev) {
  // Only the first press of a series activates the editor; the later presses of a double click are
  // accepted without activating it again.
  if (ev->multipleClick == 0) {
    if (Ref<uiCanvas> stage = ev->stage.lock()) stage->activateEditor(ev, selfRef(this), false);
    mustRedraw(ev, 0);
  }
  return true;
}

void uiBitmapEditor::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>&) {}

void uiBitmapEditor::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  mustRedraw(evNow, 0);
  caretHasMoved(evNow);
}

void uiBitmapEditor::mouseUpDouble(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  // The empty argument distinguishes a double click from Return, which sends "ENTER".
  if (Ref<uiSprite> owner = resp.lock()) owner->action(evNow, selfRef(this), Variant());
}

void uiBitmapEditor::mouseEnter(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->cursor(theCursorUTILS::curs4arrows);
}

void uiBitmapEditor::mouseLeave(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->cursor(nullptr);
}

// --- clipboard ---

bool uiBitmapEditor::clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  Ref<Picture> pic = picture();
  if (!pic || !clip) return false;
  clip->open(ev);
  // The clipboard gets its own duplicate, so later edits here do not alter what was copied.
  clip->cPic = mathAndGraphics::duplicatePicture(pic, true, false);
  clip->close();
  return true;
}

bool uiBitmapEditor::clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  // A nil clipboard means "clear" to clipCutOrClear, so without this test a failed cut would
  // delete the picture with no copy kept.
  if (!clip) return false;
  return clipCutOrClear(ev, clip);
}

bool uiBitmapEditor::clipClear(const Ref<uiEvent>& ev) {
  return clipCutOrClear(ev, nullptr);
}

bool uiBitmapEditor::clipCutOrClear(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  // This reference keeps the picture alive after the holder drops it, so that it can still be
  // handed to cancelSetDeleted. A picture also implies a holder, which is why bitmap is used below
  // without a test.
  Ref<Picture> old = picture();
  if (!old) {
    refuse();
    return false;
  }
  if (clip) {
    clip->open(ev);
    clip->cPic = mathAndGraphics::duplicatePicture(old, true, false);
    bitmap->pic = nullptr;
    clip->close();
  } else {
    bitmap->pic = nullptr;
  }
  cancelPrepare(ev);
  cancelSetDeleted(ev, old);
  cancelClose(ev, clip ? kindCut : kindClear);
  recalc(ev);
  mustRedraw(ev, 0);
  return true;
}

bool uiBitmapEditor::clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  // directInsertReplace returns silently without a holder; testing it here turns that case into a
  // beep and a false answer.
  if (!clip || !clip->cPic || !bitmap) {
    refuse();
    return false;
  }
  directInsertReplace(ev, clip->cPic);
  return true;
}

bool uiBitmapEditor::clipDuplicate(const Ref<uiEvent>&) {
  return false;
}

// --- drawing ---

void uiBitmapEditor::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (view) {
    // While editing, the background is painted even when there is no picture.
    if (inEdition) {
      view->setForeColor(backColor);
      view->fillRect(topX, topY, topW, topH, 0, false);
    }
    if (Ref<Picture> pic = picture()) {
      view->setForeColor(backColor);
      view->fillRect(topX, topY, topW, topH, 0, false);
      const Integer pw = pic->Width();
      const Integer ph = pic->Height();
      if (!squeezed) {
        // Each axis apart: a smaller picture is offset by half the difference, a larger one shows its middle.
        double x = topX, y = topY;
        Integer srcX = 0, srcY = 0, srcW = pw, srcH = ph;
        const Integer boxW = wholeSide(topW);
        const Integer boxH = wholeSide(topH);
        if (pw <= boxW) {
          // The halves are whole numbers: in a box 100 wide, a picture 61 wide is shifted by 19,
          // and one 300 wide shows its columns from 100 on, 100 of them.
          x += (boxW - pw) / 2;
        } else {
          srcX = (pw - boxW) / 2;
          srcW = boxW;
        }
        if (ph <= boxH) {
          y += (boxH - ph) / 2;
        } else {
          srcY = (ph - boxH) / 2;
          srcH = boxH;
        }
        if (srcW > 0 && srcH > 0) view->drawPicture(pic, x, y, srcW, srcH, srcX, srcY, srcW, srcH);
      } else {
        // The cache has the box's whole size; a fractional box must not rebuild it at every frame.
        const Integer cw = wholeSide(topW);
        const Integer ch = wholeSide(topH);
        if (mustRecalcCache || !cache || cache->Width() != cw || cache->Height() != ch) {
          cache = Picture::create(cw, ch, 32);
          if (cache) cache->Graphics()->DrawPicture(pic, 0, 0, cw, ch, 0, 0, pw, ph);
          // Cleared even if no cache could be made; the nil cache makes the next draw try again.
          mustRecalcCache = false;
        }
        if (cache)
          view->drawPicture(cache, topX, topY);
        else
          view->drawPicture(pic, topX, topY, topW, topH);
      }
    }
    // The frame comes after the picture so that it is not covered, and the thick focus frame goes
    // over it.
    view->setPen(1);
    view->setForeColor(foreColor);
    view->drawRect(topX, topY, topW, topH, 0, false);
    if (blinkVisible && inEdition) {
      view->setForeColor(Color(0x99BBFF));
      view->setPen(3);
      view->drawRect(topX, topY, topW, topH, 0, false);
    }
    // Puts the pen back to 1, so the thick frame's width does not carry over to what is drawn next
    // on this view.
    view->setPen(1);
  }
  if (finder) {
    finder->setFindColor(selfRef(this));
    // The whole box takes this editor's find colour, including margins the picture does not cover.
    finder->fillRect(topX, topY, topW, topH, 0, false);
  }
}
