#pragma once
// The pair that names a view and a page of a study document. Only the pair itself for now; the study
// document adds what it does with it.

#include "platform/Object.h"

class bVContext : public Object {
 public:
  bVContext(Integer viewID, Integer pageID) : viewID(viewID), pageID(pageID) {}
  Integer viewID = 0;
  Integer pageID = -999;  // -999: no page
};
