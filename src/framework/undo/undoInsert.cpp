/*
 * Builds an empty record; true marks an insertion, which undoINS undoes by removing.
 */
#include "framework/undo/undoInsert.h"

undoInsert::undoInsert(const Ref<undoABLE>& resp, bool wasInsert)
    : undoQEL(resp), wasInsertAction(wasInsert) {}
