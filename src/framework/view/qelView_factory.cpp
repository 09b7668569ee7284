// New objects of a page: the factory of stored class codes, sticky notes placed where the pupil clicks,
// the default place of an object made without one, and the copying of a page's objects.

#include <cmath>

#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/pClassID.h"

Ref<qelObject> qelView::newAnyObject(const Ref<pClassID>& code) {
  if (code && sameText(code->k4, "vNOT")) return qelNote::create(selfRef(this));
  return nullptr;
}

Ref<qelNote> qelView::noteCreate(const Ref<uiEvent>&, double x, double y) {
  Ref<qelNote> note = qelNote::create(selfRef(this));
  newIDforObject(note);
  note->prepareNew(x, y);
  return note;
}

void qelView::noteApplying(const Ref<uiEvent>& ev) {
  if (!ev) return;
  // The canvas's pixels become page units in the event itself, so that the opening editor reads the
  // click where the note lies.
  if (ctx) ui::mouse2world(ev, ctx);
  noteApplyingThere(ev, ev->mousex, ev->mousey);
}

Ref<qelNote> qelView::noteApplyingThere(const Ref<uiEvent>& ev, double x, double y) {
  Ref<qelNote> note = noteCreate(ev, x, y);
  actionInsert(ev, note, generalUtils::MU("undoNewNot"));
  selectAndOpenEditor(ev, note, false);
  return note;
}

Ref<bPoint> qelView::getDefaultLocationForObject(const Ref<uiEvent>&) {
  if (!ctx) return make<bPoint>(std::trunc(width / 2.0), std::trunc(height / 2.0));
  // The visible area's pixel size; before the first layout the layer's own size stands for it.
  const double w = ctx->wh ? ctx->wh->x : width;
  const double h = ctx->wh ? ctx->wh->y : height;
  return mathAndGraphics::pix2world(make<bPoint>(std::trunc(w / 2), std::trunc(h / 2)), ctx);
}

void qelView::cloneExtractContent(const Ref<qelList>& target) {
  if (!target || content().objects()->uBound() < 0) return;
  Ref<qelList> own = content().objects();
  // The page kinds' clone hooks look at content: during the pass it is the target.
  content().setObjects(target);
  contentClonePrepare();
  const std::vector<Ref<uiSprite>> objects = own->spList;
  for (const Ref<uiSprite>& s : objects) {
    if (auto source = cast<qelObject>(s)) {
      if (Ref<qelObject> copy = source->clone()) {
        contentCloneRegister(source, copy);
        target->addBlindly(copy);
      }
    }
    Wait::backgroundYield();
  }
  contentCloneUpdate();
  content().setObjects(own);
}

void qelView::cloneAbsorbContent(const Ref<qelList>& source) {
  if (!source || source->uBound() < 0) return;
  contentClonePrepare();
  std::vector<Ref<qelObject>> absorbed;
  const std::vector<Ref<uiSprite>> objects = source->spList;
  for (const Ref<uiSprite>& s : objects) {
    if (auto original = cast<qelObject>(s)) {
      if (Ref<qelObject> copy = original->clone()) {
        contentCloneRegister(original, copy);
        contentObjectInsert(copy, -1);
        absorbed.push_back(copy);
      }
    }
    Wait::backgroundYield();
  }
  contentCloneUpdate();
  contentPostAbsorbing(absorbed);
}
