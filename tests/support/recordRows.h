#pragma once
// The live rows of one object's record, as the store tells them, for comparing a record before and after
// a round trip.

#include <vector>

#include "platform/Strings.h"
#include "store/ddDepot.h"
#include "store/ddID.h"

namespace testSupport {
// Each row as "property = value", without row numbers. The scroll place ("GCONTEXT") is the view core's
// and follows the window, so it is left out.
inline std::vector<String> recordRows(const Ref<ddDepot>& store, Integer objectNo) {
  std::vector<String> out;
  for (Integer row : store->rowsOf(objectNo))
    if (!store->isDead(row)) {
      Ref<ddID> prop = store->getP(row);
      if (prop && sameText(Right(prop->nm, 8), "GCONTEXT")) continue;
      out.push_back((prop ? prop->serializeDUMP() : String("--nil--")) + " = " +
                    store->dumpV(store->getV(row)));
    }
  return out;
}
}  // namespace testSupport
