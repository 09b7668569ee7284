/*
 * Holds a page's objects and selection, and decides when the stored objects are really built. The
 * order is read, then start, which either builds at once or marks the content pending until
 * objects() is first called. A build loads the objects through the host, lets them join their
 * view, restores the selection and last runs the steps that were waiting. While the content is
 * pending, the stored identifier lists stay the truth and writing leaves them untouched.
 */
#include "framework/view/pageContent.h"

#include <unordered_map>

#include "foundation/trace.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelListLayered.h"
#include "framework/objects/qelObject.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "store/ddStuff.h"

pageContent::pageContent(pageContentHost& host)
    : selection(make<qelList>()),
      contentCloning(make<Dictionary>()),
      host_(host),
      objects_(make<qelList>()) {}

void pageContent::onceBuilt(std::function<void()> step) {
  if (!step) return;
  if (pending_)
    afterBuild_.push_back(std::move(step));
  else
    step();
}

void pageContent::read(ddStuff& stuff, const Ref<ddSerialNoticable>& me, bool layered) {
  auto idList = [&](const String& key) {
    auto list = stuff.at(key, make<ddArray>()).objectAs<ddArray>();
    if (!list) {
      list = make<ddArray>();
      // The new list is put into the record too, so that the list filled at a save is the one the
      // record holds.
      stuff.setAt(key, list);
    }
    list->oups = me;
    return list;
  };
  contentID = idList("CONTENT");
  selectionID = idList("SELECTION");

  objects_ = layered ? make<qelListLayered>() : make<qelList>();
  contentCloning = make<Dictionary>();
  selection = make<qelList>();
}

void pageContent::start() {
  // A page that lists no objects is built at once even when the host defers, since there is
  // nothing to put off.
  if (host_.contentDefers() && contentID->uBound() >= 0) {
    pending_ = true;
    host_.contentLeft();
  } else {
    build();
  }
}

void pageContent::build() {
  // True only for content that was left to its first use; a build straight from start gives false.
  const bool late = pending_;
  // Cleared first: the objects being built may ask for the content they join.
  pending_ = false;
  buildingLate_ = late;
  host_.contentLoad();
  buildingLate_ = false;
  host_.contentJoined();
  loadSelection();
  // Moved out before running, so the list being walked cannot change. A step that calls onceBuilt
  // again runs its own step at once, as pending_ is already false.
  const std::vector<std::function<void()>> steps = std::move(afterBuild_);
  afterBuild_.clear();
  for (const std::function<void()>& step : steps) step();
}

void pageContent::loadSelection() {
  // Asking through objects() builds pending content first; inside build the flag is already
  // cleared, so this does not start a second build.
  if (objects()->uBound() < 0 || !selectionID || selectionID->uBound() < 0) return;
  Ref<ddDepot> store = host_.contentStore();
  // Identifier number to content object, so that a long selection costs what it holds.
  std::unordered_map<Integer, Ref<qelObject>> byNumber;
  for (Integer i = 0; i <= objects_->uBound(); ++i) {
    Ref<qelObject> o = objects_->getObj(i);
    // When two objects carry the same number, the one further back in the drawing order is kept.
    if (o && o->privID && !byNumber.count(o->privID->no)) byNumber[o->privID->no] = o;
  }
  for (Integer i = 0; i <= selectionID->uBound(); ++i) {
    Ref<ddID> id = store ? selectionID->get(store, i) : Ref<ddID>();
    if (!id) {
      // An entry that cannot be resolved is traced and skipped, and the rest of the selection is
      // still restored.
      trace::put("qelView.loadSelection: entry " + Str(i) + " names no identifier");
    } else if (auto found = byNumber.find(id->no); found == byNumber.end()) {
      trace::put("qelView.loadSelection: no object of the page is " + id->serializeDUMP());
    } else {
      selection->addBlindly(found->second);
      // The selection list and the object's own mark are set together, so that they agree.
      found->second->setSelected(true);
    }
    Wait::backgroundYield();
  }
}

void pageContent::writeList(const Ref<ddSerializable>& value) {
  // Content never built is as it was read: its lists are written as they were.
  if (!value || pending_) return;
  // Compared by address, not by content: two lists with equal entries must not be confused, and a
  // value that is neither list is ignored.
  if (contentID && value.get() == static_cast<ddSerializable*>(contentID.get()))
    globQEL::fillIDlist(contentID, objects_, false);
  else if (selectionID && value.get() == static_cast<ddSerializable*>(selectionID.get()))
    globQEL::fillIDlist(selectionID, selection, false);
}

// --- Clone table

void pageContent::registerClone(const Ref<qelObject>& source, const Ref<qelObject>& clone) {
  if (!source) return;
  // The table is a public field that may have been set to nil, so it is made again here when
  // needed.
  if (!contentCloning) contentCloning = make<Dictionary>();
  contentCloning->setValue(Variant(source), Variant(clone));
}

Ref<qelObject> pageContent::contentCloneReplace(const Ref<qelObject>& source) const {
  return cast<qelObject>(contentCloneHeld(source));
}

Ref<Object> pageContent::contentCloneHeld(const Ref<qelObject>& source) const {
  if (!source || !contentCloning) return nullptr;
  // One search of the table: a source that was not cloned answers nil.
  return contentCloning->Lookup(Variant(source), Variant()).objectValue();
}
