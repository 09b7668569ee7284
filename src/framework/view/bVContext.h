#pragma once
// The pair that names a view of a document and a page in it: what a document shows first, what a saved
// place, a zone-bar tab or a list page's navigator goes back to.

#include "platform/Object.h"

class bVContext : public Object {
 public:
  bVContext(Integer viewID, Integer pageID) : viewID(viewID), pageID(pageID) {}
  virtual ~bVContext() = default;

  // The store identifier of a page view; 0 names no view.
  Integer viewID = 0;
  // The page inside that view: -999 keeps the view's current page, -1 opens a list page on its index,
  // 0 upwards one record of it.
  Integer pageID = -999;

  // Both fields copied from the other pair; a nil pair raises the nil-object error.
  virtual void becomes(const Ref<bVContext>& other) {
    viewID = other->viewID;
    pageID = other->pageID;
  }
};
