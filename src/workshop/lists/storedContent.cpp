/*
 * Walks the view's stored identifiers by index, opens a bag of stored values on each, and lets the
 * class code in the bag decide which object the view's factory makes.
 */
#include "workshop/lists/storedContent.h"

#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "platform/Wait.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/ddStuff.h"
#include "store/pClassID.h"

std::vector<storedObject> readStoredObjects(const Ref<qelView>& view) {
  std::vector<storedObject> found;
  if (!view || !view->content().contentID || view->content().contentID->uBound() < 0) return found;
  Ref<ddDepot> store = view->privID ? view->privID->dd.lock() : Ref<ddDepot>();
  if (!store) return found;
  for (Integer i = 0; i <= view->content().contentID->uBound(); ++i) {
    if (Ref<ddID> id = view->content().contentID->get(store, i)) {
      auto bag = make<ddStuff>();
      bag->setGather(id);
      if (auto code = bag->at("CLASS").objectAs<pClassID>()) {
        if (Ref<qelObject> obj = view->newAnyObject(code)) {
          // Only the view is set here; the caller passes the bag to the object later, so it can
          // first link the object to its page.
          obj->myView = view;
          found.push_back({obj, bag, id});
        }
      }
    }
    Wait::backgroundYield();
  }
  return found;
}
