// The page view's share of undo: its content and selection as the undo records change them back.

#include "framework/qelObject.h"
#include "framework/qelView.h"

Integer qelView::contentObjectInsert(const Ref<qelObject>& obj, Integer index) {
  if (!obj) return -1;
  const Integer count = Integer(content->spList.size());
  const Integer at = index < 0 || index > count ? count : index;
  content->insert(at, obj);
  obj->myView = selfRef(this);
  return content->has(obj);
}

void qelView::contentObjectRemove(const Ref<qelObject>& obj) {
  if (!obj) return;
  if (selection->has(obj) >= 0) {
    selection->remove(obj);
    obj->setSelected(false);
  }
  content->remove(obj);
}

void qelView::selectReplace(const Ref<qelList>& list) {
  for (const Ref<uiSprite>& s : std::vector(selection->spList))
    if (auto obj = cast<qelObject>(s)) obj->setSelected(false);
  selection->removeAll();
  if (!list) return;
  for (const Ref<uiSprite>& s : std::vector(list->spList)) {
    if (auto obj = cast<qelObject>(s)) obj->setSelected(true);
    selection->add(s);
  }
}
