/*
 * Loads the plan page, adds items to it, finds them by identifier and gives the order in which Tab
 * visits them. The graph is created or read before the items, which need it for their zone and
 * limits. Loading, inserting, dragging and undoing a drag end in sortElastiPlan, because the
 * plan-order keys are built from x and content index and go stale when either changes.
 */
#include "workshop/lists/plixPlanView.h"

#include <algorithm>

#include "canvas/btnTool.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelNote.h"
#include "framework/undo/undos.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "store/ddStuff.h"
#include "study/document/plixDocument.h"
#include "study/document/workshopPages.h"
#include "study/records/globPlix.h"
#include "tools/qelToolUtils.h"
#include "workshop/lists/plixElastiPlan.h"
#include "workshop/lists/plixPlan.h"
#include "workshop/lists/storedContent.h"

Ref<plixPlanView> plixPlanView::create(const Ref<ddID>& id) {
  auto page = make<plixPlanView>();
  page->isMultilayered = true;
  page->construct(id);
  page->autoCentered = true;
  return page;
}

void plixPlanView::loadContent() {
  backgroundColor = globPlix::tableColor;
  thePlan = nullptr;
  Ref<qelView> self = selfRef(this);
  auto startNew = [this] {
    thePlan = plixPlan::create(selfRef(this));
    newIDforObject(thePlan);
    content().objects()->addBlindly(thePlan);
    addSilentFive();
  };
  Ref<ddDepot> store = privID ? privID->dd.lock() : Ref<ddDepot>();
  // No content array, an empty one or no store to read from gives a new page: the graph first,
  // then the quiet items behind it.
  if (!content().contentID || content().contentID->uBound() < 0 || !store) {
    startNew();
    sortElastiPlan();
    return;
  }
  // Items wait here until the graph is known, wherever it stands in the stored list. The first
  // graph found is used and goes in first, which keeps it at content index 0.
  std::vector<std::pair<Ref<qelObject>, Ref<ddStuff>>> pending;
  for (const storedObject& s : readStoredObjects(self)) {
    if (Ref<plixPlan> plan = cast<plixPlan>(s.obj)) {
      if (!thePlan) {
        thePlan = plan;
        plan->pSTUFF(s.bag);
        content().objects()->addBlindly(plan);
      }
    } else {
      pending.emplace_back(s.obj, s.bag);
    }
  }
  if (!thePlan) {
    // Never written by the page; the stored objects follow a new graph and its quiet items, so that
    // nothing is dropped at the next save.
    startNew();
  }
  for (auto& [obj, bag] : pending) {
    // The item gets its graph before pSTUFF binds it, since zone and height limit are taken from
    // the graph. Items go in by stored order.
    if (Ref<plixElastiPlan> item = cast<plixElastiPlan>(obj)) item->thePlan = thePlan;
    obj->pSTUFF(bag);
    content().objects()->addBlindly(obj);
    Wait::backgroundYield();
  }
  // The quiet items are put in place before the sort, whose keys are made from x.
  placeSilentFive();
  sortElastiPlan();
}

Ref<qelObject> plixPlanView::newAnyObject(const Ref<pClassID>& code) {
  if (code && sameText(code->k4, "mPLA")) return plixPlan::create(selfRef(this));
  // A stored item starts as not quiet, since its own record holds the quiet flag.
  if (code && sameText(code->k4, "mELP")) return plixElastiPlan::create(selfRef(this), false);
  return plixView::newAnyObject(code);
}

Ref<plixElastiPlan> plixPlanView::newElasPlanObject(const Ref<uiEvent>&, double x, double y) {
  Ref<plixElastiPlan> item = plixElastiPlan::create(selfRef(this), false);
  item->prepareNew(x, y);
  newIDforObject(item);
  return item;
}

void plixPlanView::placeNewElastiPlan(const Ref<uiEvent>& ev) {
  if (!ev) return;
  // The event's mouse position is converted in place, so the coordinates passed on the next line
  // are world coordinates.
  if (ctx) ui::mouse2world(ev, ctx);
  Ref<plixElastiPlan> item = newElasPlanObject(ev, ev->mousex, ev->mousey);
  // The item is inserted before it is selected and opened, and sorted last, when it has its
  // content index.
  actionInsert(ev, item, generalUtils::MU("undoNewEla"));
  selectAndOpenEditor(ev, item, false);
  sortElastiPlan();
}

bool plixPlanView::toolDoubleClicEdit(const Ref<uiEvent>& ev) {
  // An event without a sprite means empty space. A double click on an object goes to the base
  // page.
  if (ev && !ev->sp) {
    placeNewElastiPlan(ev);
    return true;
  }
  return plixView::toolDoubleClicEdit(ev);
}

void plixPlanView::contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted) {
  if (inserted) {
    for (const Ref<qelObject>& obj : objects) {
      Ref<plixElastiPlan> item = cast<plixElastiPlan>(obj);
      if (!item || !item->cloneLoc) continue;
      // The copy lands once above the item it was copied from; a redo puts it back there, as undone.
      item->moveTo(item->cloneLoc->x, item->cloneLoc->y - 14);
      item->cloneLoc = nullptr;
    }
  }
  // The sort also runs after a removal, because the content indexes behind the removed object
  // shift.
  sortElastiPlan();
}

Integer plixPlanView::findThisElasID(const Ref<ddID>& id) {
  return id ? findThisElasID(id->no) : -1;
}

Integer plixPlanView::findThisElasID(Integer number) {
  // The manuscript's margin tabs ask on every draw: the place found last time is checked first, and the
  // table of places is rebuilt only when the content moved under it.
  if (!content().objects()) return -1;
  const auto& list = content().objects()->spList;
  auto numberAt = [&list](size_t i) -> Integer {
    auto* obj = dynamic_cast<qelObject*>(list[i].get());
    return obj && obj->privID ? obj->privID->no : 0;
  };
  // Answers the index when the remembered place still holds that number, -1 when the number is not
  // in the table and -2 when the place is out of date. Both negative answers cause a rebuild, so a
  // number that is not on the page costs a full pass.
  auto lookUp = [&]() -> Integer {
    const auto found = placeOfNumber_.find(number);
    if (found == placeOfNumber_.end()) return -1;
    const size_t i = size_t(found->second);
    return i < list.size() && numberAt(i) == number ? Integer(i) : -2;
  };
  Integer at = lookUp();
  if (at >= 0) return at;
  placeOfNumber_.clear();
  // emplace keeps the first entry, so a number that occurs twice gives the lower index. Objects
  // without an identifier are entered under 0.
  for (size_t i = 0; i < list.size(); ++i) placeOfNumber_.emplace(numberAt(i), Integer(i));
  at = lookUp();
  return at >= 0 ? at : -1;
}

// The order is sorted afresh, so the walk follows the items' current positions. Quiet items are
// passed over. After the last item comes the first note, and after the last note, or when there
// are no notes, the graph again.
Ref<qelObject> plixPlanView::getNextObject(const Ref<uiEvent>&, const Ref<qelObject>& afterThis) {
  sortElastiPlan();
  if (cast<qelNote>(afterThis)) {
    if (Ref<qelObject> next = getNextNote(nullptr, afterThis); next && next != afterThis) {
      // getNextNote wraps to the first note for an object that is not a note; after the last note it
      // answers none.
      return next;
    }
    return thePlan;
  }
  size_t from = 1;
  if (afterThis && afterThis != Ref<qelObject>(thePlan)) {
    for (size_t k = 0; k < elasINDEX.size(); ++k)
      if (content().objects()->getBlindly(elasticK(Integer(k))) == Ref<uiSprite>(afterThis)) {
        // The search goes on just behind the given item: one found at position 3 continues at 4.
        from = k + 1;
        break;
      }
  }
  for (size_t k = from; k < elasINDEX.size(); ++k) {
    Ref<plixElastiPlan> item = cast<plixElastiPlan>(content().objects()->getBlindly(elasticK(Integer(k))));
    if (item && !item->quiet) return item;
  }
  if (Ref<qelObject> note = getNextNote(nullptr, nullptr)) return note;
  return thePlan;
}

void plixPlanView::toolSelectDragDuring(const Ref<uiEvent>& ev, const Ref<bPoint>& start,
                                        const Ref<bPoint>& current, double dx, double dy,
                                        const Ref<qelObject>& grabbed) {
  plixView::toolSelectDragDuring(ev, start, current, dx, dy, grabbed);
  // Sorting at every drag step keeps the numbers in line with the item's place while it is still
  // moving.
  sortElastiPlan();
}

Ref<undoDrag> plixPlanView::undoDRG(const Ref<uiEvent>& ev, const Ref<undoDrag>& record) {
  // The base moves the objects back first, and the sort then reads the restored positions. The
  // reverse record is passed on unchanged.
  Ref<undoDrag> reverse = plixView::undoDRG(ev, record);
  sortElastiPlan();
  return reverse;
}

void plixPlanView::viewEntering(const Ref<uiEvent>& ev) {
  plixView::viewEntering(ev);
  // The ties to the manuscript's elastickers are worked out again at each entry, so changes made
  // there meanwhile show up here.
  updateElastiPlaced(ev);
}

bool plixPlanView::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  // The button list is kept by the interface under "plan" and reused by later calls. Without an
  // interface a new list is built each time, and a tool button that could not be made is left out.
  myButtons = chrome ? chrome->getCustomButtonsList("plan") : nullptr;
  if (!myButtons) {
    myButtons = make<uiList>();
    if (Ref<btnTool> note =
            qelToolUtils::newBtnForTool("ico NEWNOTE", qelToolUtils::theToolNotetaking,
                                        winFactory::ROtoptoolDisplay, generalUtils::MU("ro note")))
      myButtons->addBlindly(note);
    if (Ref<btnTool> items =
            qelToolUtils::newBtnForTool("ico NEWELAS", qelToolUtils::theToolElasCreator,
                                        winFactory::ROtoptoolDisplay, generalUtils::MU("ro elas+")))
      myButtons->addBlindly(items);
    if (chrome) chrome->setCustomButtonsList("plan", myButtons);
  }
  return true;
}

Ref<qelView> plixPlanView::manuscriptOf(const Ref<uiEvent>& ev) {
  // The cast gives null for a document of another type, and the answer is then null as well.
  Ref<plixDocument> doc = cast<plixDocument>(undos::getDocument(ev));
  return doc ? doc->editView : nullptr;
}
