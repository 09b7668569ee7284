#include "study/document/SearchLocator.h"

#include <unordered_set>

#include "editing/uiTextEditor.h"
#include "framework/objects/qelObject.h"

void SearchLocator::snap(const Ref<uiTextEditor>& ed, const Ref<textLocator>& at) {
  snap(ed);
  if (at) ch = at->ch;
}

void SearchLocator::snap(const Ref<uiTextEditor>& ed) {
  editor = ed;
  resp = nullptr;
  if (!ed) return;
  // The editor's owner may be a part of the object that hands the editor out: climb to that object.
  Ref<qelObject> owner = cast<qelObject>(ed->resp.lock());
  std::unordered_set<const qelObject*> seen;
  for (Ref<qelObject> o = owner; o && seen.insert(o.get()).second; o = o->container()) {
    if (o->hasEditor() == Ref<uiEditor>(ed)) {
      resp = o;
      return;
    }
  }
  resp = owner;
}
