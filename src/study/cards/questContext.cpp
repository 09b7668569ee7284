/*
 * Turns a question known by its object's number into one holding the object and its editor, at the
 * first bind or answer that finds both.
 */
#include "study/cards/questContext.h"

#include "editing/uiTextEditor.h"
#include "framework/objects/qelObject.h"
#include "study/cards/storedObjects.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"

questContext::questContext(const Ref<trovGroupView>& g, const Ref<trovView>& v, const Ref<qelObject>& o,
                           const Ref<uiTextEditor>& e)
    : obj(o), view(v), ed(e), group(g) {
  ++made;
}

bool questContext::bind() {
  if (storedObject == 0) return true;
  Ref<qelObject> o = storedObjects::builtObject(view, storedObject);
  Ref<uiTextEditor> e = o ? cast<uiTextEditor>(o->hasEditor()) : nullptr;
  // Leaves before any field changes, so a failed bind keeps the number and a later call looks
  // again.
  if (!e) return false;
  obj = o;
  ed = e;
  storedObject = 0;
  return true;
}

String questContext::answer() {
  bind();
  return ed ? ed->text() : String();
}
