#pragma once
// The base of persistent objects that are not drawn: one identifier in a store, whose properties are
// read and written through a property bag, with the class code kept under "CLASS". Bound means both the
// bag and the identifier are set; the class code survives unbinding.

#include "store/ddStuff.h"
#include "store/pClassID.h"

// =pID of every bound object (these and page objects): unbinds from another record first (its rows are
// marked dead), stays unbound for nil, otherwise gathers the record's rows and binds the stored fields.
// Binding again to the same identifier reads the record anew.
template <class Bound>
void bindToRecord(Bound& object, const Ref<ddID>& id) {
  if (object.privID && (!id || object.privID->operator_compare(id) != 0)) object.linkNone();
  if (!id) {
    object.linkNone();
    return;
  }
  if (!object.stuff) object.stuff = make<ddStuff>();
  object.privID = id;
  object.stuff->setGather(id);
  object.linkStuff();
}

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
