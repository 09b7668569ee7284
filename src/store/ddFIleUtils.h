#pragma once
// The registry of stored-value factories by type code, and the creation of an empty stored value for a
// code read from a store file.

#include <map>
#include <optional>

#include "store/ddSerializable.h"

namespace ddFIleUtils {
// Type code to factory; absent until the first registration.
inline std::optional<std::map<Integer, Ref<newInstanceCapable>>> ddSerialFactories;

// Registers the factory for the code; answers the one registered for it before, or nil.
Ref<newInstanceCapable> ddRegisterSerialFactory(Integer code, const Ref<newInstanceCapable>& factory);
// A new empty stored value for the code, or nil (the store argument is not used).
Ref<ddSerializable> ddCreateInstanceFrom(const Ref<ddDepot>& store, Integer code);
// The same value seen also as the object a record holds.
ddMadeValue ddCreateValueFrom(const Ref<ddDepot>& store, Integer code);
}  // namespace ddFIleUtils
