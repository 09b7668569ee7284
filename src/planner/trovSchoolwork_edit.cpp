// What a school work does under the pupil's mouse: ticking its steps, choosing its subject, changing its
// dates and opening its study document. Every change of dates, ticks or subject goes through the page as a
// style, so that it is undone from the Edit menu.

#include "canvas/btnFantom.h"
#include "canvas/ui.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "editing/uiJumperEditor.h"
#include "foundation/bDate.h"
#include "foundation/bRect.h"
#include "foundation/someParams.h"
#include "foundation/theCursorUTILS.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "graphics/textMetrics.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "planner/agendaServices.h"
#include "planner/globTROV_planner.h"
#include "planner/trovSchoolwork.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"

namespace {
// Undo and the tests apply styles with events that may have no canvas.
void schoolworkRedraw(uiSprite& work, const Ref<uiEvent>& ev) {
  if (ev && ev->stage.lock()) work.mustRedraw(ev, 0);
}
}  // namespace

// A press only names this work as the event's target; nothing changes until the release, in
// mouseUp().
bool trovSchoolwork::mouseDown(const Ref<uiEvent>& ev) {
  if (ev) ev->target = selfRef(this);
  return true;
}

// A tick is flipped on a copy, and userCheckedStep itself changes only when the style comes back
// through styleApply(). The box is looked up under the release, not under the press.
void trovSchoolwork::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& over) {
  if (!over) return;
  const Integer i = checkBoxStep(over->sp);
  // Step numbers start at 1, so anything lower means that the release was not on a tick box.
  if (i < 1) return;
  auto copy = make<arrayBoolean>();
  copy->copyFrom(userCheckedStep);
  // A file may hold fewer ticks than steps: the missing ones count as unticked.
  if (size_t(i) >= copy->b.size()) copy->b.resize(size_t(i) + 1, false);
  copy->b[size_t(i)] = !copy->b[size_t(i)];
  auto bag = make<someParams>();
  bag->setValue("userCheckedStep", Variant(copy));
  Ref<qelView> view = myView.lock();
  if (!view) return;
  // The work becomes the sole selection before the style is handed to the view, here as in
  // popupSelect().
  view->selectAddAlone(selfRef(this));
  view->styleApply(over, bag);
}

void trovSchoolwork::mouseUpDouble(const Ref<uiEvent>&, const Ref<uiEvent>& over) {
  if (!over || !over->sp) return;
  // The release counts over the work itself or over its jumper, which may not exist yet; any other
  // sprite is ignored.
  if (over->sp != Ref<uiSprite>(selfRef(this)) && (!jumper || over->sp != Ref<uiSprite>(jumper))) return;
  if (auto planner = agenda()) planner->changeSchoolworkRange(over, selfRef(this));
}

void trovSchoolwork::mouseEnter(const Ref<uiEvent>& ev) {
  if (!ev) return;
  auto point = make<bPoint>(ev->mousex, ev->mousey);
  // The step starts are compared in world coordinates, so the mouse position is converted first;
  // when the agenda view has no context it is used as it is.
  if (Ref<qelView> view = myAgenda.lock(); view && view->ctx) ui::mouse2world(point, view->ctx);
  if (!isKB()) mouseOverStep = locateStep(toInteger(point->x));
  schoolworkRedraw(*this, ev);
  if (checkBoxStep(ev->sp) > 0)
    if (Ref<uiCanvas> stage = ev->stage.lock()) stage->cursor(theCursorUTILS::cursCheck);
}

void trovSchoolwork::mouseLeave(const Ref<uiEvent>& ev) {
  // The hovered step is tested before it is reset: with the two lines swapped, the redraw would
  // never be asked for.
  if (mouseOverStep > 0) schoolworkRedraw(*this, ev);
  mouseOverStep = 0;
}

void trovSchoolwork::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant&) {
  if (!sender) return;
  if (jumper && sender == Ref<uiSprite>(jumper)) {
    if (auto planner = agenda()) planner->changeSchoolworkRange(ev, selfRef(this));
  } else if (btnFileOpener && sender == Ref<uiSprite>(btnFileOpener)) {
    globTROV::swShowProjectFile(ev, selfRef(this));
  }
}

Ref<uiEditor> trovSchoolwork::hasEditor() {
  // hitAreas() comes before jumper is read, just as popupShow() calls it before using colorBox and
  // menuBtn.
  hitAreas();
  return jumper;
}

void trovSchoolwork::internalChange(const Ref<uiEvent>&, const Variant&) {
  recalcIntern();
}

// Finds the step under x by stopping at the first later step that starts beyond it, so the starts
// must be in ascending order. With starts 0, 40 and 90 for steps 1 to 3, x = 50 passes 40, stops
// at 90 and gives step 2. An x left of step 1 still gives 1, and one past the last start gives the
// last step.
Integer trovSchoolwork::locateStep(Integer x) const {
  const Integer n = Integer(projectStepSTARTx.size()) - 1;
  for (Integer i = 2; i <= n; ++i)
    if (x < projectStepSTARTx[size_t(i)]) return i - 1;
  return n;
}

bool trovSchoolwork::popupShow(const Ref<uiEvent>& ev, double, double) {
  hitAreas();
  // The menu opens three quarters across the colour box and halfway down. A box at x = 100, 40
  // wide, gives 130 in the world; with zoom 2 and offset -50 that becomes 210 on the canvas.
  Integer px = toInteger(colorBox->x() + 0.75 * colorBox->w());
  Integer py = toInteger(colorBox->y() + 0.5 * colorBox->h());
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  if (stage && stage->theWorld && stage->theWorld->ctx) {
    const Ref<bGContext>& c = stage->theWorld->ctx;
    px = toInteger(px * c->z + c->sx);
    py = toInteger(py * c->z + c->sy);
  }
  Ref<menuAnchor> menu = menuBtn ? menuBtn->menu : nullptr;
  if (!menu) return false;
  // The responder is set before the menu opens, so that the choice has this work to go to.
  menu->myResp = Ref<menuPopupTriggable>(selfRef(this));
  return menu->popupShow(ev, px, py);
}

void trovSchoolwork::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&,
                                 const Ref<menuPopupable>& item) {
  auto text = cast<menuPopupText>(item);
  if (!text) return;
  const Integer n = toInteger(Val(text->myKey));
  // An empty list gets a subject 0, the same value styleExtract() reports for an empty list, so
  // the extracted style does not change by it.
  if (userMatterAssociated.empty()) userMatterAssociated.push_back(0);
  auto bag = make<someParams>();
  bag->setValue("matter0", Variant(n));
  if (Ref<qelView> view = myView.lock()) {
    view->selectAddAlone(selfRef(this));
    view->styleApply(ev, bag);
  }
  schoolworkRedraw(*this, ev);
}

// Each key is optional, and a missing one leaves its field alone. itHas() leaves the value it
// found in bag->itis, so that value must be read before the next key is asked for.
void trovSchoolwork::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& bag) {
  if (!bag) return;
  bool datesChanged = false;
  if (bag->itHas("DATEBEGIN")) {
    if (auto d = bag->itis.objectAs<bDate>()) {
      dateBegin->becomes(d);
      datesChanged = true;
    }
  }
  if (bag->itHas("DATEEND")) {
    if (auto d = bag->itis.objectAs<bDate>()) {
      dateEnd->becomes(d);
      datesChanged = true;
    }
  }
  if (bag->itHas("userCheckedStep")) {
    if (auto ticks = bag->itis.objectAs<arrayBoolean>()) ticks->copyTo(userCheckedStep);
    schoolworkRedraw(*this, ev);
  }
  if (bag->itHas("matter0")) {
    if (userMatterAssociated.empty()) userMatterAssociated.push_back(0);
    userMatterAssociated[0] = bag->itis.integerValue();
    // The name of a KB work comes from its subject, so a new subject renames it, and
    // recalcIntern() must follow the renaming.
    if (isKB()) {
      if (auto planner = agenda()) projectName->tData = planner->kbName(userMatterAssociated[0]);
      recalcIntern();
    }
    schoolworkRedraw(*this, ev);
  }
  // Done once after both keys are read, so that a bag carrying two dates never lays out the steps
  // from one new date and one old one.
  if (datesChanged) {
    synchroDates();
    recalcSteps();
    if (auto planner = agenda()) moveX(planner->calendarDayWidth());
    schoolworkRedraw(*this, ev);
  }
}

// Writes the same four keys that styleApply() reads, so an extracted bag can be applied again
// later. The dates are cloned and the ticks copied, because styleApply() changes the live date
// objects in place and would otherwise alter the saved bag too.
Ref<someParams> trovSchoolwork::styleExtract(const Ref<uiEvent>&, const Ref<someParams>& given) {
  Ref<someParams> bag = given ? given : make<someParams>();
  bag->setValue("DATEBEGIN", Variant(dateBegin->clone()));
  bag->setValue("DATEEND", Variant(dateEnd->clone()));
  auto ticks = make<arrayBoolean>();
  ticks->copyFrom(userCheckedStep);
  bag->setValue("userCheckedStep", Variant(ticks));
  bag->setValue("matter0", Variant(userMatterAssociated.empty() ? Integer(0) : userMatterAssociated[0]));
  return bag;
}
