/*
 * Holds the same objects twice: in the flat list, which gives the indexes, and in one list per
 * category, which gives the drawing order. Additions, removals and moves to the front update both
 * sides, and a change to one alone would leave an object drawn but not listed, or listed but not
 * drawn. The layer is worked out from the object's category at each call and is not remembered, so
 * a category should change only while the object is outside the list.
 */
#include "framework/objects/qelListLayered.h"

#include <typeinfo>

#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "platform/Strings.h"

void qelListLayered::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // Skipping applies to one surface only; on another one the same frame draws every object.
  const bool skipping = drawSkips && view && view.get() == drawSkipsOn;
  const size_t n = privLayer.size();
  // The count is fixed at the start, so layers added during the drawing wait for the next one, and
  // the second test ends the loop if the vector has shrunk.
  for (size_t i = 0; i < n && i < privLayer.size(); ++i) {
    Ref<uiList> l = privLayer[i];
    if (!l) continue;
    // A layer of another kind draws in its own way.
    const uiList& layer = *l;
    if (skipping && typeid(layer) == typeid(uiList))
      l->drawSkipping(ev, view, finder, drawSkips, drawSkipsData);
    else
      l->draw(ev, view, finder);
  }
}

// The position in the vector is the category, so gaps are filled: with two layers present, asking
// for 4 makes layers 2, 3 and 4.
Ref<uiList> qelListLayered::layer(Integer i) {
  if (i < 0) return nullptr;
  while (Integer(privLayer.size()) <= i) privLayer.push_back(make<uiList>());
  return privLayer[size_t(i)];
}

Ref<uiList> qelListLayered::layerOf(const Ref<qelObject>& obj) {
  // Kinds give categories from 0 up; a negative one is filed with layer 0.
  return layer(std::max<Integer>(0, obj->category));
}

void qelListLayered::add(const Ref<uiSprite>& s) {
  auto obj = cast<qelObject>(s);
  if (!obj || has(obj) >= 0) return;
  spList.push_back(obj);
  layerOf(obj)->addFront(obj);
}

void qelListLayered::addBlindly(const Ref<uiSprite>& s) {
  // The qualified call stays in this class even if a derived one overrides add.
  qelListLayered::add(s);
}

void qelListLayered::insert(Integer i, const Ref<uiSprite>& s) {
  auto obj = cast<qelObject>(s);
  if (!obj) return;
  // An object already held is left at its old index, not moved.
  if (has(obj) >= 0) {
    trace::put("qelListLayered.insert: " + obj->myName() + " is in the list already");
    return;
  }
  uiList::insert(i, obj);
  layerOf(obj)->addFront(obj);
}

void qelListLayered::remove(const Ref<uiSprite>& s) {
  auto obj = cast<qelObject>(s);
  if (!obj) return;
  // An object missing from the flat list returns early, with the layers untouched.
  Integer i = has(obj);
  if (i < 0) return;
  spList.erase(spList.begin() + i);
  layerOf(obj)->remove(obj);
}

void qelListLayered::addNew(const Ref<qelObject>& obj) {
  if (!obj) return;
  spList.push_back(obj);
  // Pushed straight onto the layer's vector, whose end is its front. An object already held would
  // be filed twice.
  layerOf(obj)->spList.push_back(obj);
}

void qelListLayered::insertManyAt(const std::vector<Ref<qelObject>>& objs, const std::vector<Integer>& at) {
  qelList::insertManyAt(objs, at);
  // Each goes to the front of its layer, in turn.
  for (size_t i = 0; i < objs.size() && i < at.size(); ++i)
    if (objs[i]) layerOf(objs[i])->spList.push_back(objs[i]);
}

void qelListLayered::removeBlindly(Integer i) {
  if (i < 0 || i > uBound()) return;
  // The object is fetched before the base call, after which the index would mean another entry.
  if (auto obj = getObj(i)) layerOf(obj)->remove(obj);
  uiList::removeBlindly(i);
}

void qelListLayered::removeMany(const std::vector<Ref<qelObject>>& objs) {
  if (objs.empty()) return;
  const auto gone = pointersOf(objs);
  eraseListed(spList, gone);
  // Every layer is scanned, so this removal does not depend on the objects' current categories.
  for (const Ref<uiList>& l : privLayer)
    if (l) eraseListed(l->spList, gone);
}

void qelListLayered::removeAll() {
  emptyLayers();
  spList.clear();
}

void qelListLayered::removeAllBut(const Ref<uiSprite>& s) {
  removeAll();
  // Goes through add, so s ends up in the list even if it was not held before, and anything but a
  // page object leaves the list empty.
  add(s);
}

void qelListLayered::orderToFrontInList(const Ref<qelObject>& obj) {
  // Stopping here for an object not held keeps addFront from filing it in a layer alone.
  if (!obj || !moveToEnd(obj)) return;
  layerOf(obj)->addFront(obj);
}

void qelListLayered::emptyLayers() {
  for (const Ref<uiList>& l : privLayer)
    if (l) l->removeAll();
}

void qelListLayered::becomes(const Ref<qelListLayered>& other) {
  if (!other || other.get() == this) return;
  uiList::becomes(other);
  // Layers already present are reused; those gained by the resize are null until the loop makes
  // them.
  privLayer.resize(other->privLayer.size());
  for (size_t i = 0; i < privLayer.size(); ++i) {
    if (!privLayer[i]) privLayer[i] = make<uiList>();
    if (other->privLayer[i])
      privLayer[i]->becomes(other->privLayer[i]);
    else
      privLayer[i]->removeAll();
  }
}

void qelListLayered::dumpContent(bool indent) {
  trace::put("<qelListLayered content> count=" + Str(uBound() + 1));
  const String prefix = indent ? "      " : "";
  for (const Ref<uiSprite>& s : std::vector<Ref<uiSprite>>(spList))
    if (auto obj = cast<qelObject>(s)) obj->dump(prefix);
  trace::put("<end>");
}

void qelListLayered::dump(const String& prefix) {
  trace::put(prefix + "<qelListLayered> layers=" + Str(Integer(privLayer.size())));
  for (size_t i = 0; i < privLayer.size(); ++i) {
    trace::put(prefix + "<LAYER " + Str(Integer(i)) + ">");
    if (!privLayer[i]) continue;
    for (const Ref<uiSprite>& s : std::vector<Ref<uiSprite>>(privLayer[i]->spList))
      if (auto obj = cast<qelObject>(s)) obj->dump(prefix + prefix);
  }
  trace::put("<end>");
  // The closing line gives the flat order, which can differ from the layer order above.
  String line = "CONTENT pure:[";
  for (const Ref<uiSprite>& s : spList) {
    auto obj = cast<qelObject>(s);
    // An object without an identifier shows as nil.
    line += (obj && obj->privID ? obj->privID->serializeDUMP() : String("nil")) + ", ";
  }
  // TOT is the highest index, so three objects show 2.
  trace::put(line + "]  TOT=" + Str(uBound()));
}
