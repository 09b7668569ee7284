/*
 * Keeps the responder weakly and leaves the last chance empty by default.
 */
#include "canvas/undoContext.h"

undoContext::undoContext(const Ref<undoABLE>& resp) : undoResp(resp) {}

void undoContext::lastChance(const Ref<uiEvent>&) {}
