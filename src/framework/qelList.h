#pragma once
// Ordered lists of page objects: a page's content, a selection, the dragged objects, an undo record's
// objects. The layered list also files each object in the layer of its category and draws layer by
// layer, so a higher category is always in front whatever the order of insertion; its flat list keeps
// the page's stored order and index-based access.

#include <unordered_set>
#include <vector>

#include "canvas/uiList.h"

class qelObject;

class qelList : public uiList {
 public:
  // A header line, each object's dump with the prefix twice, then the prefix and "<end>".
  virtual void dump(const String& prefix);
  // Nil outside the list or for an entry that is not a page object.
  virtual Ref<qelObject> getObj(Integer i) const;
  virtual Ref<qelObject> getObjBlindly(Integer i) const;
  // Brings each object of the group to the front in the group's order: its last one ends frontmost.
  virtual void orderToFront(const Ref<qelList>& group);
  // Moves a held object to the end, drawn last; an object not held changes nothing.
  virtual void orderToFrontInList(const Ref<qelObject>& obj);
  // Removes every listed object that the list holds, in one pass over the list (removing them one by
  // one would search the list once per object).
  virtual void removeMany(const std::vector<Ref<qelObject>>& objs);

 protected:
  // Moves a held entry to the end of the flat list; false when it is not held.
  bool moveToEnd(const Ref<uiSprite>& s);
};

class qelListLayered : public qelList {
 public:
  // Index = category; grows to every layer up to the highest category asked for, and never shrinks.
  std::vector<Ref<uiList>> privLayer;

  // Layer 0 first, each in its own order; the flat order plays no part.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Only page objects that the list does not hold yet; they go to the front of their layer.
  void add(const Ref<uiSprite>& s) override;
  void remove(const Ref<uiSprite>& s) override;
  // The same as add: no object is ever held twice.
  void addBlindly(const Ref<uiSprite>& s) override;
  // Empties the layers (they stay) and the flat list.
  void removeAll() override;
  void removeAllBut(const Ref<uiSprite>& s) override;
  // The index places the object in the flat list only; in its layer it goes to the front.
  void insert(Integer i, const Ref<uiSprite>& s) override;
  void removeBlindly(Integer i) override;
  void dump(const String& prefix) override;
  void orderToFrontInList(const Ref<qelObject>& obj) override;
  void removeMany(const std::vector<Ref<qelObject>>& objs) override;

  // The flat list, with the indent of six spaces when asked.
  virtual void dumpContent(bool indent);
  // The layer of that index, made (with every layer below it) when missing; nil for a negative index.
  virtual Ref<uiList> layer(Integer i);
  virtual void emptyLayers();
  using uiList::becomes;
  // The flat list and every layer become copies of the other's; this list gets exactly its layer count.
  virtual void becomes(const Ref<qelListLayered>& other);

 private:
  Ref<uiList> layerOf(const Ref<qelObject>& obj);
};
