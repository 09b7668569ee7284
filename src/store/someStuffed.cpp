/*
 * Ties an object to its record through a property bag: setPID with an identifier and pSTUFF with a
 * bag both lead to linkStuff, and linkNone undoes the tie.
 */
#include "store/someStuffed.h"

#include "foundation/trace.h"
#include "platform/Strings.h"

void someStuffed::dump() {
  if (!stuff) {
    trace::put("STUFF = nil");
    return;
  }
  stuff->dump();
}

void someStuffed::setPID(const Ref<ddID>& id) {
  bindToRecord(*this, id);
}

void someStuffed::linkNone() {
  if (!stuff) return;
  // Must come before stuff is cleared, which is this object's way to the rows.
  stuff->markDead(true);
  stuff = nullptr;
  privID = nullptr;
}

void someStuffed::linkStuff() {
  if (!stuff) return;
  Ref<pClassID> code = myKind();
  kind = stuff->at("CLASS", code ? Variant(code) : Variant()).objectAs<pClassID>();
}

void someStuffed::pSTUFF(const Ref<ddStuff>& bag) {
  if (!bag) return;
  privID = bag->owner;
  stuff = bag;
  linkStuff();
}

Ref<pClassID> someStuffed::myKind() {
  if (!kind) trace::put("<error !!! myKind is not overridden!!>");
  return kind;
}

String someStuffed::myName() {
  return privID ? "<" + Str(privID->no) + ">" : String("<>");
}
