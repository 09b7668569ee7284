/*
 * Holds the records of a page and hands most work down to them. Binding and dumping run through
 * the static helpers of qelRecord, with this stack as owner; prepareSerialize refills the
 * identifier list from content before it is written. Lookups by label ask the records in list
 * order and stop at the first answer.
 */
#include "study/records/qelStack.h"

#include "foundation/trace.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelListLayered.h"
#include "platform/Wait.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"

qelStack::qelStack() {
  category = 2;
  content = make<qelListLayered>();
}

Ref<pClassID> qelStack::myKind() {
  if (!kind) kind = make<pClassID>("mSTK");
  return kind;
}

void qelStack::draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) {
  trace::put("qelStack.DRAW() ---> SHOULD NEVER BE CALLED???");
}

void qelStack::linkStuff() {
  qelObject::linkStuff();
  // A stack holds records and other page objects, never another stack; new records get their
  // identifiers from the view, not here.
  qelRecord::bindContent(*this, contentID, content, false, "qelStack",
                         [](const Ref<qelObject>& member) { return !cast<qelStack>(member); });
  recalcBounds();
}

void qelStack::prepareSerialize(const Ref<ddSerializable>& value) {
  // Only the stack's own identifier list is refilled here, recognised by its address.
  if (value && contentID && value.get() == static_cast<ddSerializable*>(contentID.get())) {
    globQEL::fillIDlist(contentID, content, false);
    return;
  }
  qelObject::prepareSerialize(value);
}

String qelStack::value(const String& label) {
  if (!content) return String();
  for (Integer i = 0; i <= content->uBound(); ++i) {
    if (Ref<qelRecord> record = cast<qelRecord>(content->getBlindly(i))) {
      String found = record->value(label);
      // An empty answer does not end the search. If the first record holds "" under a label and
      // the second "x", the result is "x", whereas findField returns the first record's field.
      if (!found.empty()) return found;
    }
    Wait::backgroundYield();
  }
  return String();
}

Ref<qelField> qelStack::findField(const String& label) {
  if (!content) return nullptr;
  for (Integer i = 0; i <= content->uBound(); ++i) {
    // Other page objects in the stack cast to null and are not searched.
    if (Ref<qelRecord> record = cast<qelRecord>(content->getBlindly(i)))
      if (Ref<qelField> field = record->findField(label)) return field;
    Wait::backgroundYield();
  }
  return nullptr;
}

void qelStack::startSession(const Ref<uiEvent>& ev) {
  if (!content) return;
  for (Integer i = 0; i <= content->uBound(); ++i) {
    if (Ref<qelRecord> record = cast<qelRecord>(content->getBlindly(i))) record->startSession(ev);
    Wait::backgroundYield();
  }
}

void qelStack::heldRecords(std::vector<Ref<ddID>>& ids) {
  qelObject::heldRecords(ids);
  for (Integer i = 0; i <= content->uBound(); ++i) {
    // A stack found among its own members is passed over, which would otherwise recurse without
    // end.
    if (Ref<qelObject> member = content->getObj(i); member && member.get() != this) member->heldRecords(ids);
    Wait::backgroundYield();
  }
}

void qelStack::setContainer(const Ref<qelObject>& c) {
  // Comes before the self test, so the container is dropped whatever is passed in, and the chain
  // ends at the stack.
  myContainer.reset();
  if (c.get() == this) return;
  Ref<qelObject> self = selfRef(this);
  for (Integer i = 0; i <= content->uBound(); ++i) {
    if (Ref<qelObject> member = content->getObj(i)) member->setContainer(self);
    Wait::backgroundYield();
  }
}

void qelStack::dump(const String& indent) {
  qelRecord::dumpContent(*this, content, indent);
}
