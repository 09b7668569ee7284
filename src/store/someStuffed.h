#pragma once
// The base of persistent objects that are not drawn: one identifier in a store, whose properties are
// read and written through a property bag, with the class code kept under "CLASS". Bound means both the
// bag and the identifier are set; the class code survives unbinding.

#include "store/ddStuff.h"
#include "store/pClassID.h"

class someStuffed : public Object {
 public:
  Ref<ddStuff> stuff;
  Ref<ddID> privID;
  Ref<pClassID> kind;

  // Traces the bag's records, or "STUFF = nil".
  virtual void dump();
  // =pID: binds to the identifier (unbinding from another one first); nil unbinds.
  virtual void setPID(const Ref<ddID>& id);
  virtual Ref<ddID> pID() const { return privID; }
  // Marks the bag's records dead, so the next save leaves them out, and unbinds.
  virtual void linkNone();
  // Binds the stored fields: here the class code, stored when missing. Subclasses call it first.
  virtual void linkStuff();
  // Binds to a bag that exists already; nil does nothing.
  virtual void pSTUFF(const Ref<ddStuff>& bag);
  // Subclasses answer their class code.
  virtual Ref<pClassID> myKind();
  // "<" identifier number ">"; "<>" while unbound.
  virtual String myName();
};
