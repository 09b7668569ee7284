#pragma once
// One question of the quiz: an object of a page whose text the pupil has to give back, with the page, the
// index that holds the page, the object's text editor (whose text is the answer) and the verdict given.
// It points into the document's page tree and owns none of it; it lives only as long as the quiz's list.

#include "platform/Object.h"

class qelObject;
class trovGroupView;
class trovView;
class uiTextEditor;

class questContext : public Object {
 public:
  // The editor may be nil.
  questContext(const Ref<trovGroupView>& group, const Ref<trovView>& view, const Ref<qelObject>& obj,
               const Ref<uiTextEditor>& ed);

  Ref<qelObject> obj;
  Ref<trovView> view;
  // Not filled by the quiz page: the typed answer stays in the panel's field.
  String tryByUser;
  // 0 CORRECT, 1 ALMOST, 2 MISSED; 0 until a verdict is given.
  Integer score = 0;
  Ref<uiTextEditor> ed;
  Ref<trovGroupView> group;

  // The editor's whole text as plain text; "" without an editor.
  String answer() const;
};
