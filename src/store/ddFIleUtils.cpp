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

Ref<ddSerializable> ddCreateInstanceFrom(const Ref<ddDepot>&, Integer code) {
  // The built-in codes are decided before the registry is asked.
  switch (code) {
    case -1:
      return make<ddID>();
    case -2:
      return make<ddIndiRef>();
    case 1:
      return make<ddArray>();
    case 7:
      return make<ddArrayDouble>();
    case 5:
      return make<pClassID>();
    default:
      break;
  }
  if (!ddSerialFactories) return Ref<ddSerializable>();
  auto it = ddSerialFactories->find(code);
  if (it == ddSerialFactories->end() || !it->second) return Ref<ddSerializable>();
  return asSerializable(it->second->newInstance(code));
}

}  // namespace ddFIleUtils
