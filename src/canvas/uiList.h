#pragma once
// An ordered group of sprites: index 0 is drawn first (at the back), the last index in front, in both
// pictures, so the later child owns the finder pixels where two overlap. A list passes only drawing and
// frames to its children: the canvas reaches each child directly through the finder. Children are told
// apart by identity.

#include <vector>

#include "canvas/uiSprite.h"

class uiList : public uiSprite {
 public:
  std::vector<Ref<uiSprite>> spList;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  // As draw, but the children skip answers true for are passed over without a reference being taken to
  // them: skip must answer true only where the child's own draw would leave at once.
  using skipTest = bool (*)(const uiSprite& child, const void* data);
  void drawSkipping(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                    skipTest skip, const void* data);
  // The children the last drawSkipping called.
  Integer childrenDrawn = 0;

  // Appends s unless the list holds it already.
  virtual void add(const Ref<uiSprite>& s);
  // The last index; -1 when empty.
  virtual Integer uBound() const;
  virtual void remove(const Ref<uiSprite>& s);
  // Appends without looking (duplicates become possible).
  virtual void addBlindly(const Ref<uiSprite>& s);
  // The index of s; -1 when absent.
  virtual Integer has(const Ref<uiSprite>& s) const;
  virtual void removeAll();
  // The list becomes s alone.
  virtual void removeAllBut(const Ref<uiSprite>& s);
  // Nil outside 0 .. uBound.
  virtual Ref<uiSprite> get(Integer i) const;
  // Takes other's entries in other's order (the sprites are shared, not the array).
  virtual void becomes(const Ref<uiList>& other);
  // Before the entry at i; appends when i is past the end (a negative i counts as 0).
  virtual void insert(Integer i, const Ref<uiSprite>& s);
  // The "blindly" forms skip the search; an index outside the list does nothing (or answers nil).
  virtual void removeBlindly(Integer i);
  virtual Ref<uiSprite> getBlindly(Integer i) const;
  virtual void replaceBlindly(Integer i, const Ref<uiSprite>& s);
  // Sorts the entries by the keys (one per entry, ascending, ties in their order), the keys too; with
  // a key count other than the entry count nothing moves and the trace says so.
  virtual void sortWith(std::vector<String>& keys);
  virtual void sortWith(std::vector<double>& keys);
  // Brings s to the front: removed, then appended.
  virtual void addFront(const Ref<uiSprite>& s);

 private:
  template <class K>
  void sortByKeys(std::vector<K>& keys);
};
