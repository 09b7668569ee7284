#pragma once
// The objects a workshop page keeps in its stored content, read in stored order before the page files
// them: the plan and manuscript pages each pick out their one main object first.

#include <vector>

#include "platform/Object.h"

class ddID;
class ddStuff;
class qelObject;
class qelView;

struct storedObject {
  Ref<qelObject> obj;  // made by the view's factory and given the view, not yet its stored values
  Ref<ddStuff> bag;    // its stored values
  Ref<ddID> id;
};

// Entries that cannot be read, or whose class the view does not make, are left out.
std::vector<storedObject> readStoredObjects(const Ref<qelView>& view);
