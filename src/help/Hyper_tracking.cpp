// Keeping page links right while an index page copies pages: the copies of page links and of page objects
// made meanwhile are gathered, and at the end of the outermost copy each gathered link that points at a
// copied page is pointed at that page's copy.
#include "framework/view/qelView.h"
#include "help/Hyper.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddID.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "text/hyperString.h"

namespace Hyper {

void hyperTrackingBegin() {
  trackCloningActive = true;
  ++trackCloningDeep;
}

void hyperTrackingLinkClone(const Ref<hyperString>& link) {
  if (trackCloningActive && link && link->mode == 1) linkClones.push_back(link);
}

void hyperTrackingViewClone(const Ref<trovViewObject>& source, const Ref<trovViewObject>& clone) {
  if (!trackCloningActive || !source || !clone) return;
  if (!viewClones) viewClones = make<Dictionary>();
  const Ref<Object> copy = clone;
  viewClones->setValue(Variant(Ref<Object>(source)), Variant(copy));
  if (source->cocoonedView)
    viewClones->setValue(Variant(Integer(source->cocoonedView->pID())), Variant(copy));
  if (Ref<ddID> id = source->pID()) viewClones->setValue(Variant(Integer(id->no)), Variant(copy));
}

void hyperTrackingResolveOne(const Ref<trovViewObject>& clone, const Ref<hyperString>& link) {
  if (!clone || !link) return;
  Ref<ddID> id = clone->pID();
  if (!id) {
    // Not in a document yet (the clipboard's copy): the link waits for the copy made of it.
    link->rememberTVO = Ref<Object>(clone);
    return;
  }
  const Integer number = clone->cocoonedView ? clone->cocoonedView->pID() : id->no;
  link->dest = hyperStringIncrustID(number, link->dest);
  link->rememberTVO = nullptr;
}

void hyperTrackingResolve() {
  if (!trackCloningActive) return;
  if (trackCloningDeep >= 2) {
    --trackCloningDeep;
    return;
  }
  // Taken out first: nothing met while rewriting is gathered into the lists being read.
  std::vector<Ref<hyperString>> links = std::move(linkClones);
  linkClones.clear();
  Ref<Dictionary> clones = viewClones ? viewClones : make<Dictionary>();
  viewClones = make<Dictionary>();
  trackCloningDeep = 0;
  trackCloningActive = false;
  for (const Ref<hyperString>& link : links) {
    Variant key;
    if (Ref<Object> waited = link->rememberTVO.lock()) {
      key = Variant(waited);
    } else if (const Integer id = hyperStringExtractID(link->dest); id != 0) {
      key = Variant(id);
    }
    if (!key.isNil()) {
      const Variant found = clones->Lookup(key, Variant());
      if (auto clone = found.objectAs<trovViewObject>()) hyperTrackingResolveOne(clone, link);
    }
    Wait::backgroundYield();
  }
}

Integer hyperStringExtractID(const String& dest) {
  const size_t end = dest.find(';');
  if (end == 0 || dest.empty()) return 0;
  return toInteger(Val(std::string_view(dest).substr(0, end)));
}

String hyperStringIncrustID(Integer id, const String& dest) {
  if (dest.empty()) return dest;
  const size_t end = dest.find(';');
  return Str(id) + (end == String::npos ? String() : dest.substr(end));
}

}  // namespace Hyper
