/*
 * Builds the record with an empty property set, ready to fill.
 */
#include "framework/view/undoProp.h"

undoProp::undoProp(const Ref<undoABLE>& resp) : undoQEL(resp), objProp(make<someParams>()) {}
