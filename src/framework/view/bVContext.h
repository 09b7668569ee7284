#pragma once
// The pair that names a view of a document and a page in it: what a document shows first, what a saved
// place and a zone-bar tab go back to.

#include "platform/Object.h"

class bVContext : public Object {
 public:
  bVContext(Integer viewID, Integer pageID) : viewID(viewID), pageID(pageID) {}
  Integer viewID = 0;
  Integer pageID = -999;  // -999: no page
};
