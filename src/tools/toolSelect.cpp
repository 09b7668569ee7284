/*
 * The press is sorted into empty space, object or editor, and the outcome is left in onNothing,
 * addSelect, pickObj and dragOnce for the drag, release and draw steps to read. A drag goes to
 * frameStep or moveStep, and dragOnce tells that the first step has fixed its starting data. The
 * frame shows only while the tool is the world's floating sprite, a slot it takes at the press and
 * empties at the release.
 */
#include "tools/toolSelect.h"

#include <cmath>
#include <unordered_set>

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "foundation/bGContext.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Wait.h"
#include "tools/qelToolUtils.h"

toolSelect::toolSelect()
    : xy(make<bPoint>(0, 0)), xy2(make<bPoint>(0, 0)), selRect(make<bRect>(0, 0, 0, 0)) {}

bool toolSelect::mouseDown(const Ref<uiEvent>& click) {
  // Cleared first, so that a press outside a page view leaves no earlier page for a drag, release
  // or double click to act on.
  curView.reset();
  Ref<qelView> view = qelToolUtils::pageViewOf(click);
  if (!view) return false;
  curView = view;
  onNothing = !click->sp;
  addSelect = click->shiftDown;
  xy->x = click->mousex;
  xy->y = click->mousey;
  xy2->becomes(xy);
  dragOnce = false;
  pickObj = nullptr;
  onEditor = nullptr;

  bool answer = true;
  bool keepEditor = false;
  if (onNothing) {
    if (view->dontSelectWithRectTool) return false;
    // The view is offered the press before the selection is touched: if it takes it, the selection
    // stays and no frame is set floating.
    if (view->mouseDown(click)) return true;
    if (!addSelect) view->selectClear(click);
    view->spriteFlotting = selfRef(this);
  } else {
    Ref<qelObject> object;
    if (auto o = cast<qelObject>(click->sp)) {
      object = view->respConcerned(o);
    } else if (auto editor = cast<uiEditor>(click->sp)) {
      onEditor = editor;
      if (auto owner = cast<qelObject>(editor->resp.lock())) object = view->respConcerned(owner);
    }
    // An editor with no object behind it still accepts the press, but pickObj stays nil, so a drag
    // moves nothing.
    if (!object) return onEditor != nullptr;
    if (object->dontSelect) {
      if (!addSelect) view->selectClear(click);
    } else {
      const bool selected = object->selected();
      if (!addSelect && !selected) {
        view->selectClear(click);
        view->selectAdd(object);
      } else if (!addSelect) {
        // A plain press on an object already selected keeps the whole selection, so that a drag
        // can move the group, and leaves the active editor alone.
        keepEditor = true;
      } else if (!selected) {
        view->selectAdd(object);
      } else {
        view->selectRemove(object);
        // The object just removed must not lead a move: the press is refused and pickObj stays
        // nil.
        answer = false;
      }
      view->selectionToFront(view->content().selection);
      if (answer) pickObj = object;
    }
  }
  if (!keepEditor)
    if (Ref<uiCanvas> canvas = click->stage.lock()) canvas->activateEditor(click, nullptr, false);
  mustRedraw(click, 0);
  return answer;
}

void toolSelect::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>& over) {
  if (over->still) return;
  // A drag from the second click of a double click never starts.
  if (!dragOnce && over->toleranceForDblClick) return;
  Ref<qelView> page = curView.lock();
  if (!page) return;
  // The scroll comes before the step, so that the step reads the context's offsets after it.
  page->scrollForDragging(over);
  if (onNothing)
    frameStep(page, over);
  else
    moveStep(page, over);
}

void toolSelect::moveStep(const Ref<qelView>& page, const Ref<uiEvent>& over) {
  if (!pickObj) {
    trace::put("pickObj == nil");
    return;
  }
  qelToolUtils::showCursor(over, theCursorUTILS::cursTraine);
  xy2->x = over->mousex;
  xy2->y = over->mousey;
  ui::mouse2world(xy2, page->ctx);
  // xy is converted in place, so this must happen once per press: a second conversion would treat
  // world units as pixels. The begin call also has to precede the first toolSelectDragDuring.
  if (!dragOnce) {
    ui::mouse2world(xy, page->ctx);
    page->toolSelectDragBegin(over, pickObj);
    dragOnce = true;
  }
  // The objects follow the whole movement since the press.
  page->toolSelectDragDuring(over, xy, xy2, xy2->x - xy->x, xy2->y - xy->y, pickObj);
  mustRedraw(over, 0);
}

void toolSelect::frameStep(const Ref<qelView>& page, const Ref<uiEvent>& over) {
  qelToolUtils::showCursor(over, theCursorUTILS::cursGrid);
  xy2->x = over->mousex;
  xy2->y = over->mousey;
  Ref<bGContext> ctx = page->ctx;
  const double z = ctx && ctx->z != 0 ? ctx->z : 1;
  if (!dragOnce) {
    // Pixels become world units by taking off the scroll offset and dividing by the zoom: a press
    // at x 300 with offset 100 and zoom 2 gives 100.
    startx = (xy->x - (ctx ? ctx->sx : 0)) / z;
    starty = (xy->y - (ctx ? ctx->sy : 0)) / z;
    dragOnce = true;
  }
  // The sizes come out negative when the drag goes left or up: from x 300 to 200 at zoom 2 the
  // width is -50, which normalize() has to put right before the touch test.
  selRect->becomes(startx, starty, (xy2->x - xy->x) / z, (xy2->y - xy->y) / z);
  selRect->normalize();
  // Without shift each step starts from an empty selection, so an object the frame no longer
  // touches drops out.
  if (!addSelect) page->selectClear(over);
  // The selection is rebuilt from the frame at every step; what it holds is looked up once (with shift:
  // without, it was just emptied), so that a step costs what the page holds.
  std::unordered_set<const uiSprite*> held;
  if (addSelect)
    for (const Ref<uiSprite>& s : page->content().selection->spList) held.insert(s.get());
  const std::vector<Ref<uiSprite>>& objects = page->content().objects()->spList;
  for (size_t i = 0; i < objects.size(); ++i) {
    qelObject* o = dynamic_cast<qelObject*>(objects[i].get());
    if (o && o->isTouchedBy(selRect)) {
      const bool already = !o->dontSelect && held.count(o) > 0;
      page->selectTake(selfRef(o), already);
      // Recorded at once, so that held still matches the selection if the list holds the same
      // object again.
      if (addSelect && !o->dontSelect) held.insert(o);
    }
    Wait::backgroundYield();
  }
  mustRedraw(over, 0);
}

void toolSelect::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& over) {
  Ref<uiCanvas> canvas = over->stage.lock();
  // Done before the page is looked at, so that the frame goes even when the page no longer exists.
  if (canvas && canvas->theWorld) canvas->theWorld->spriteFlotting = nullptr;
  Ref<qelView> page = curView.lock();
  // dragOnce and pickObj together prove that moveStep began a move. A click without movement, or a
  // frame, has none to end.
  if (!onNothing && dragOnce && pickObj && page) page->toolSelectDragEnd(over);
  pickObj = nullptr;
  onEditor = nullptr;
  mustRedraw(over, 0);
}

void toolSelect::mouseUpDouble(const Ref<uiEvent>&, const Ref<uiEvent>& over) {
  // mouseUp leaves curView set, so the page of the press is still known here.
  if (Ref<qelView> page = curView.lock()) page->toolDoubleClicEdit(over);
}

void toolSelect::mouseEnter(const Ref<uiEvent>& over) {
  Ref<uiCanvas> canvas = over->stage.lock();
  // A frame left floating by a release elsewhere goes.
  if (canvas && canvas->theWorld && canvas->theWorld->spriteFlotting.get() == this)
    canvas->theWorld->spriteFlotting = nullptr;
  // A sprite that is neither empty space nor a page object leaves the cursor as it is.
  if (!over->sp) {
    qelToolUtils::showCursor(over, theCursorUTILS::cursFleche);
  } else if (auto o = cast<qelObject>(over->sp)) {
    qelToolUtils::showCursor(over, o->selected() ? theCursorUTILS::cursMain : theCursorUTILS::cursFleche);
  }
}

void toolSelect::mouseMove(const Ref<uiEvent>&) {}

bool toolSelect::keyDown(const Ref<uiEvent>&, const String&) {
  return false;
}

void toolSelect::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  // xy and xy2 are sure to be canvas pixels only while framing; a move turns them into world
  // units, which must not be drawn as pixels.
  if (!onNothing || !view) return;
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  if (canvas && canvas->theWorld && canvas->theWorld->spriteFlotting.get() != this) return;
  Ref<Graphics> g = view->graphics();
  if (!g) return;
  g->setForeColor(Color(0xEE2200));
  g->setPenWidth(1);
  g->setPenHeight(1);
  // Only into the view picture: the frame can never be hit. A frame dragged up or left is drawn from
  // its other corner.
  Integer x = Integer(xy->x), y = Integer(xy->y);
  Integer w = Integer(std::round(xy2->x - xy->x)), h = Integer(std::round(xy2->y - xy->y));
  // A press at x 300 with the pointer at 250 gives w -50; x then becomes 250 and w 50.
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  // The added 1 gives a frame without extent a size of 1 by 1 rather than 0.
  g->DrawRect(x, y, w + 1, h + 1);
}
