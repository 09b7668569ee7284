/*
 * Gives every new style record an empty table, so objStyles can be filled without a nil check.
 */
#include "framework/undo/undoStyle.h"

undoStyle::undoStyle(const Ref<undoABLE>& resp) : undoQEL(resp), objStyles(make<someParams>()) {}
