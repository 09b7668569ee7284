/*
 * Adds an icon, a tip and a link to the tool registry to the picture button. A press parks the
 * current tool and lowers the icon, a drag lets the icon follow mOver, and the release brings the
 * tool back and the icon to rest. Independently of the pointer, nextFrame copies the registry's
 * current tool into state, so that tool buttons follow a choice made elsewhere. Drawing paints the
 * face first and the icon over it.
 */
#include "canvas/btnTool.h"

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Clock.h"
#include "platform/Strings.h"

btnTool::btnTool(PictureButtonOnly, const Ref<ActionnABLE>& resp, const String& k, bool toggle,
                 const Ref<bPoint>& where, Integer inset)
    : btnSprite(resp, k, toggle, where, inset) {}

btnTool::btnTool(const Ref<ActionnABLE>& resp, const String& k, const String& iconName, bool toggle,
                 bool noInactiveIcon, const Ref<bPoint>& where)
    : btnSprite(resp, k, toggle, where, 2) {
  // The faces were already loaded under k by the base constructor, so replacing kind here does not
  // affect them.
  kind = iconName;
  normalyHidden = true;
  icon[0] = make<uiBitmap>(iconName, where, 0);
  if (!noInactiveIcon) icon[1] = make<uiBitmap>(icon[0], where, 0, 179);
  tempLoc = make<bPoint>(0, 0);
  fastResponse = true;
  toolRepresented = -1;
  // An icon name of "abc zoom" gives the command "zoom"; a single word leaves doThisPlease
  // untouched.
  std::vector<String> words = Split(iconName, " ");
  if (words.size() >= 2) doThisPlease = words[1];
}

btnTool::btnTool(const Ref<ActionnABLE>& resp, const String& k, const String& iconName, bool toggle,
                 bool noInactiveIcon, const Ref<bPoint>& where, const Ref<rollOverDisplayAble>& display,
                 const String& tipText)
    : btnTool(resp, k, iconName, toggle, noInactiveIcon, where) {
  rollover = display;
  rollOverText = tipText;
}

void btnTool::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (dontShow) return;
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  bool faded = inactif;
  if (stage && stage->theDialog && !iWorkForADialog) {
    // Behind a dialog: drawn as an idle inactive button, and left out of the finder.
    const Integer keptState = state;
    const bool keptInactif = inactif;
    state = 0;
    inactif = true;
    btnSprite::draw(ev, view, nullptr);
    state = keptState;
    inactif = keptInactif;
    // inactif has been restored by now, so faded carries the dialog's effect on to the choice of
    // icon.
    faded = true;
  } else {
    btnSprite::draw(ev, view, finder);
  }
  if (!view) return;
  rollOverX = -999;
  Ref<uiBitmap> shown = faded && icon[1] ? icon[1] : icon[0];
  if (!shown) return;
  // The icon gets no finder: only the face marks the clickable area.
  shown->draw(ev, view, nullptr, nullptr);
  Ref<bGContext> ctx = view->Context();
  rollOverX = (ctx ? ctx->sx : 0) + shown->loc()->xi();
  if (infopic) drawInfo(ev, view, shown->loc()->xi(), shown->loc()->yi());
}

bool btnTool::mouseDown(const Ref<uiEvent>& ev) {
  // The tip closes even when the base class then refuses the press.
  if (rollover) rollover->leaveSprite(ev, true);
  if (!uiButton::mouseDown(ev)) return false;
  if (toolRepresented > 0) theTools::temporaryNone();
  if (icon[0]) {
    if (!tempLoc) tempLoc = make<bPoint>(0, 0);
    // The rest place is copied before the icon moves. Drag and release position the icon from this
    // copy, so the one-pixel offsets never add up.
    tempLoc->becomes(icon[0]->loc());
    moveIcon(tempLoc->xi(), tempLoc->yi() + 1);
  }
  mustRedraw(ev, 0);
  if (fastResponse) fastPossible = true;
  return true;
}

void btnTool::mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  uiButton::mouseDrag(evClick, evNow);
  if (icon[0] && tempLoc) moveIcon(tempLoc->xi(), tempLoc->yi() + mOver);
}

void btnTool::mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  // This comes before the base class handles the release, so whatever that sets off finds the
  // earlier tool current and can still replace it.
  if (toolRepresented > 0) theTools::temporaryBack();
  if (fastPossible && evNow->sp.get() != this) {
    // The release record's own clock is not filled: the clock is read now.
    const double seconds = (Microseconds() - evClick->chrono) / 1000000.0;
    // The base class is made to see the button under the pointer. With a fastDelay of 0.4, a
    // release after 0.25 s is taken over this way, while one after 0.4 s beeps and keeps the real
    // sprite.
    Ref<uiSprite> under = evNow->sp;
    if (seconds < fastDelay)
      evNow->sp = selfRef(this);
    else
      trace::beepError();
    uiButton::mouseUp(evClick, evNow);
    // Only this release counts as over the button; the canvas's hovering goes on with the real sprite.
    evNow->sp = under;
    mOver = 0;
  } else {
    uiButton::mouseUp(evClick, evNow);
  }
  if (icon[0] && tempLoc) moveIcon(tempLoc->xi(), tempLoc->yi());
}

void btnTool::mouseEnter(const Ref<uiEvent>& ev) {
  uiButton::mouseEnter(ev);
  if (rollover) {
    // The answered count is kept and passed in again at the next entry.
    rollOverTimes = rollover->enterSprite(ev, rollOverText, rollOverX, 0, rollOverTimes);
    return;
  }
  Ref<uiCanvas> stage = ev->stage.lock();
  if (stage && stage->theRollOver) {
    Ref<uiSprite> tip = stage->theRollOver;
    tip->mouseLeave(ev);
  }
}

void btnTool::mouseLeave(const Ref<uiEvent>& ev) {
  uiButton::mouseLeave(ev);
  if (rollover) rollover->leaveSprite(ev, false);
}

void btnTool::nextFrame(const Ref<uiEvent>& ev) {
  if (toolRepresented <= 0) return;
  // A button that stands for a tool is made active again on every frame, so setting inactif on it
  // does not last.
  inactif = false;
  const bool current = theTools::curToolIndex() == toolRepresented;
  if (current && state == 0) {
    state = 1;
    mustRedraw(ev, 0);
  } else if (!current && state == 1) {
    state = 0;
    mustRedraw(ev, 0);
  }
}

void btnTool::moveTo(Integer x, Integer y) {
  for (auto& i : icon)
    if (i) i->moveTo(x, y);
  btnSprite::moveTo(x, y);
}

void btnTool::moveIcon(Integer x, Integer y) {
  if (icon[0]) icon[0]->moveTo(x, y);
}

void btnTool::drawInfo(const Ref<uiEvent>&, const Ref<bGraphics>& view, Integer x, Integer y) {
  if (!infopic || !view) return;
  // A picture 16 x 12 with x 100 and y 50 is drawn from 84, 44.
  view->drawPicture(infopic, x - infopic->Width(), Integer(y - infopic->Height() / 2.0));
}
