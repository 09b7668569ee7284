#pragma once
// The list database's shared card colour palettes, one per name for the life of the program, and the
// factory of record fields by their stored class code.

#include "platform/Object.h"

class LiDBcolorPalette;
class pClassID;
class qelObject;

namespace LiDB {

// The shared palette of that name (names match without regard to case), made on the first request.
Ref<LiDBcolorPalette> newLiDBcolorPalette(const String& name);

// A new empty field of the kind the code names, without regard to case: "mFDT" and the earlier text
// field's "mFLD" a text field, "mFDI" a picture field, "mFDC" a check box; nil for any other code. It is
// not bound, has no container and is in no list; it is made to be bound to a stored record, and a text
// field takes its label and value texts from there (its own empty ones only when the record has none).
Ref<qelObject> newField(const Ref<pClassID>& code);

}  // namespace LiDB
