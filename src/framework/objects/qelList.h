#pragma once
// Ordered lists of page objects: a page's content, a selection, the dragged objects, an undo record's
// objects.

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
  // Appends an object that the caller knows the list does not hold, without searching for it.
  virtual void addNew(const Ref<qelObject>& obj);
  // Puts back objects that the list does not hold, each at its index as the list stood before they all left
  // it (the indexes distinct): what inserting them one after the other by rising index gives, in one pass.
  virtual void insertManyAt(const std::vector<Ref<qelObject>>& objs, const std::vector<Integer>& at);

 protected:
  // Moves a held entry to the end of the flat list; false when it is not held.
  bool moveToEnd(const Ref<uiSprite>& s);
  // Removes from items every entry whose sprite is in gone, in one pass.
  static void eraseListed(std::vector<Ref<uiSprite>>& items, const std::unordered_set<const uiSprite*>& gone);
  static std::unordered_set<const uiSprite*> pointersOf(const std::vector<Ref<qelObject>>& objs);
};
