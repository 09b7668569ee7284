#pragma once
// One question of the quiz: an object of a page whose text the pupil has to give back, with the page, the
// index that holds the page, the object's text editor (whose text is the answer) and the verdict given.
// It points into the document's page tree and owns none of it; it lives only as long as the quiz's list.
// A question of a page not built yet names its object by its identifier number until the page is built.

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
  // The identifier number of the object of a question read from its page's records; 0 once obj is there.
  Integer storedObject = 0;
  // Questions made so far, for the tests that count the work.
  static inline Integer made = 0;

  // The object and its editor of a question read from records, on its page built now when it is not;
  // false when the page no longer holds them. A question of a built page is bound already.
  bool bind();
  // The editor's whole text as plain text; "" without an editor.
  String answer();
};
