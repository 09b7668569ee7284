/*
 * Turns a type code into an empty stored value: a few codes are built in, and the rest go to the
 * factory registered for them. Registration fills the shared map that creation searches, so a
 * factory must be registered before a value of its code is asked for.
 */
#include "store/ddFIleUtils.h"

#include "store/ddArray.h"
#include "store/ddArrayDouble.h"
#include "store/ddID.h"
#include "store/ddIndiRef.h"
#include "store/pClassID.h"

namespace ddFIleUtils {

Ref<newInstanceCapable> ddRegisterSerialFactory(Integer code, const Ref<newInstanceCapable>& factory) {
  if (!ddSerialFactories) ddSerialFactories.emplace();
  Ref<newInstanceCapable> previous;
  auto it = ddSerialFactories->find(code);
  if (it != ddSerialFactories->end()) previous = it->second;
  (*ddSerialFactories)[code] = factory;
  return previous;
}

Ref<ddSerializable> ddCreateInstanceFrom(const Ref<ddDepot>& store, Integer code) {
  return ddCreateValueFrom(store, code).value;
}

ddMadeValue ddCreateValueFrom(const Ref<ddDepot>&, Integer code) {
  // The built-in codes are decided before the registry is asked.
  switch (code) {
    // A factory registered for one of the built-in codes stays in the map but is not consulted
    // here.
    case -1:
      return ddMadeValue::of(make<ddID>());
    case -2:
      return ddMadeValue::of(make<ddIndiRef>());
    case 1:
      return ddMadeValue::of(make<ddArray>());
    case 7:
      return ddMadeValue::of(make<ddArrayDouble>());
    case 5:
      return ddMadeValue::of(make<pClassID>());
    default:
      break;
  }
  if (!ddSerialFactories) return {};
  auto it = ddSerialFactories->find(code);
  // A nil factory counts as none.
  if (it == ddSerialFactories->end() || !it->second) return {};
  return it->second->newValue(code);
}

}  // namespace ddFIleUtils
