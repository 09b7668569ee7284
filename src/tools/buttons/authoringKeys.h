#pragma once
// The template authors' switches, one per key of the authoring menu, applied to the object, field or
// editor the author works on in the event's window. The study layer's own handler takes over through the
// hook once it is there; the plain form here covers the switches whose targets exist today.

#include <functional>

#include "platform/Object.h"

class uiEvent;

namespace authoringKeys {
inline std::function<bool(const Ref<uiEvent>& ev, const String& key)> studyHandler;

// True for an authoring key, also when its target is missing; false for any other key.
bool keyDown(const Ref<uiEvent>& ev, const String& key);
}  // namespace authoringKeys
