#pragma once
// A list of page objects that also files each object in the layer of its category and draws layer by
// layer, so a higher category is always in front whatever the order of insertion; its flat list keeps
// the page's stored order and index-based access.

#include "framework/objects/qelList.h"

class qelListLayered : public qelList {
 public:
  // Index = category; grows to every layer up to the highest category asked for, and never shrinks.
  std::vector<Ref<uiList>> privLayer;

  // Layer 0 first, each in its own order; the flat order plays no part.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Set by a page for the length of one frame: drawn on the surface drawSkipsOn, the objects this answers
  // true for (with drawSkipsData) are passed over, their own draw having nothing to do there. Nil draws
  // every object.
  uiList::skipTest drawSkips = nullptr;
  const void* drawSkipsData = nullptr;
  const bGraphics* drawSkipsOn = nullptr;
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
  // As add and insert, for objects the list does not hold: neither the list nor the layers are searched.
  void addNew(const Ref<qelObject>& obj) override;
  // Each object goes to the front of its layer in the order given.
  void insertManyAt(const std::vector<Ref<qelObject>>& objs, const std::vector<Integer>& at) override;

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
