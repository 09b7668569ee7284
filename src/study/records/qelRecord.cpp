/*
 * Keeps a record's members in memory and their stored identifier list in step. linkStuff goes
 * through bindContent, which reads the list and makes and binds a member for each usable entry;
 * prepareSerialize goes the other way and refills the list from the members before it is written.
 * Stacks use the same bindContent and dumpContent. The other methods walk content by index, and
 * many of the loops yield to background work at each step.
 */
#include "study/records/qelRecord.h"

#include <unordered_set>
#include <vector>

#include "foundation/trace.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelListLayered.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/ddDepot.h"
#include "study/records/qelField.h"
#include "study/records/qelStack.h"

namespace {
// The store objects whose members are being bound, outermost first; a member naming one of them would
// bind its own ancestor again.
std::vector<Integer> bindingChain;

// Holds an identifier in bindingChain for as long as the link lives, so that each way out of a
// binding, an early return or an exception included, takes it off again. Copying is barred because
// a second destructor would pop an entry that belongs to an outer binding.
struct ChainLink {
  explicit ChainLink(Integer no) { bindingChain.push_back(no); }
  ~ChainLink() { bindingChain.pop_back(); }
  ChainLink(const ChainLink&) = delete;
  ChainLink& operator=(const ChainLink&) = delete;
};

bool inChain(Integer no) {
  for (Integer each : bindingChain)
    if (each == no) return true;
  return false;
}
}  // namespace

qelRecord::qelRecord() {
  category = 2;
  loc = make<bPoint>(0, 0);
  bounds = make<bRect>(0, 0, 0, 0);
  content = make<qelListLayered>();
}

Ref<pClassID> qelRecord::myKind() {
  if (!kind) kind = make<pClassID>("mREC");
  return kind;
}

// An owner numbered 5 whose list reads 7, 5, 7, 9 gets members for 7 and 9: 5 is the owner itself,
// already in the chain, and the second 7 has been seen. A skipped entry does not end the loop, so
// the rest of a damaged list is still bound.
bool qelRecord::bindContent(qelObject& owner, Ref<ddArray>& contentID, const Ref<qelList>& content,
                            bool fillFromList, const String& who,
                            const std::function<bool(const Ref<qelObject>&)>& accepts) {
  Ref<qelView> view = owner.myView.lock();
  if (!view) {
    trace::put("ERROR " + who + ".linkStuff AND myView = NIL!!!");
    trace::beepError();
    return false;
  }
  // Also answers false, but without trace or beep.
  if (!owner.stuff) return false;
  Variant stored = owner.stuff->at("CONTENT");
  contentID = stored.objectAs<ddArray>();
  // A missing entry and one of another type both end in a fresh empty list put into the store
  // object, but only the wrong type is traced. From here on contentID is set, which
  // prepareSerialize relies on.
  if (!contentID) {
    if (!stored.isNil()) trace::put(who + ".linkStuff: \"CONTENT\" of " + owner.myName() + " is no list");
    contentID = make<ddArray>();
    owner.stuff->setAt("CONTENT", Variant(contentID));
  }
  contentID->oups = Ref<ddSerialNoticable>(selfRef(&owner));

  if (!contentID->isNotEmpty()) {
    if (!fillFromList) return true;
    for (Integer i = 0; i <= content->uBound(); ++i) {
      if (Ref<qelObject> member = content->getObj(i)) {
        member->myView = view;
        // Members that already have an identifier keep it.
        if (!member->pID()) view->newIDforObject(member);
      }
      Wait::backgroundYield();
    }
    return true;
  }

  Ref<ddDepot> store = owner.pID() ? owner.pID()->dd.lock() : nullptr;
  // With no store to read from, the call still counts as a success and content is left as it was.
  if (!store) return true;
  // Puts the owner into the chain for the whole loop, so that members bound inside it can
  // recognise it as an ancestor.
  ChainLink link(owner.pID()->no);
  std::unordered_set<Integer> seen;
  for (Integer i = 0; i <= contentID->uBound(); ++i) {
    Wait::backgroundYield();
    const Integer no = contentID->get(i);
    if (inChain(no) || !seen.insert(no).second) {
      trace::put(who + ".linkStuff: " + owner.myName() + " lists <" + Str(no) +
                 "> again or itself; the entry is skipped");
      continue;
    }
    Ref<ddID> id = contentID->get(store, i);
    if (!id) continue;
    auto bag = make<ddStuff>();
    bag->setGather(id);
    // The class code is read from the stored entry first, since the factory needs it to make the
    // right object; the same bag is then handed to the member.
    Ref<pClassID> code = bag->at("CLASS").objectAs<pClassID>();
    if (!code) continue;
    Ref<qelObject> member = view->newAnyObject(code);
    if (!member) continue;
    // Tested before pSTUFF, so that a refused member is dropped without its own content being
    // bound.
    if (accepts && !accepts(member)) {
      trace::put(who + ".linkStuff: " + owner.myName() + " cannot hold a [" + code->k4 + "]; skipped");
      continue;
    }
    // The view has to be set before the member is bound, because a member that itself goes through
    // bindContent would fail without one.
    member->myView = view;
    member->pSTUFF(bag);
    // Just made, the member is in no list: the list is not searched for it, so that binding a stack
    // costs what it binds.
    content->addNew(member);
  }
  return true;
}

void qelRecord::linkStuff() {
  qelObject::linkStuff();
  // A record holds fields and other page objects, never a record or a stack.
  bindContent(*this, contentID, content, true, "qelRECORD", [](const Ref<qelObject>& member) {
    return !cast<qelRecord>(member) && !cast<qelStack>(member);
  });
  recalcBounds();
}

void qelRecord::prepareSerialize(const Ref<ddSerializable>& value) {
  // Both sides are compared as ddSerializable pointers, so the same list is recognised by its
  // address. Any other value goes to the base class.
  if (value && contentID && value.get() == static_cast<ddSerializable*>(contentID.get())) {
    globQEL::fillIDlist(contentID, content, false);
    return;
  }
  qelObject::prepareSerialize(value);
}

// ---- values by label

Ref<qelField> qelRecord::findField(const String& label) {
  if (!content) return nullptr;
  for (Integer i = 0; i <= content->uBound(); ++i) {
    // Members that are no fields cast to null and are passed over.
    Ref<qelField> field = cast<qelField>(content->getBlindly(i));
    if (field && field->isLabel(label)) return field;
  }
  return nullptr;
}

String qelRecord::value(const String& label) {
  Ref<qelField> field = findField(label);
  return field ? field->value() : String();
}

void qelRecord::setValue(const String& label, const String& value) {
  if (Ref<qelField> field = findField(label)) field->setValue(value);
}

void qelRecord::startSession(const Ref<uiEvent>& ev) {
  if (!content) return;
  for (Integer i = 0; i <= content->uBound(); ++i) {
    if (Ref<qelField> field = cast<qelField>(content->getBlindly(i))) field->startSession(ev);
    Wait::backgroundYield();
  }
}

// ---- copies

void qelRecord::becomes(const Ref<qelRecord>& other) {
  // Without the self test the loop below would append to the list it is reading, and uBound, asked
  // again at each pass, would keep growing.
  if (!other || other.get() == this) return;
  beQelObject(other);
  if (other->bounds) bounds->becomes(other->bounds);
  if (!other->content) return;
  for (Integer i = 0; i <= other->content->uBound(); ++i) {
    // Only fields are copied; other page objects of the source are left out.
    if (Ref<qelField> field = cast<qelField>(other->content->getBlindly(i))) content->add(field->clone());
    Wait::backgroundYield();
  }
}

Ref<qelObject> qelRecord::clone() {
  auto copy = make<qelRecord>();
  copy->becomes(selfRef(this));
  return copy;
}

Ref<qelRecord> qelRecord::cloneTemplate() {
  // Does not go through becomes, so the object state that beQelObject would copy stays that of a
  // new record.
  auto copy = make<qelRecord>();
  if (bounds) copy->bounds->becomes(bounds);
  if (!content) return copy;
  for (Integer i = 0; i <= content->uBound(); ++i) {
    if (Ref<qelField> field = cast<qelField>(content->getBlindly(i)))
      if (Ref<qelField> blank = field->cloneTemplate()) copy->content->add(blank);
    Wait::backgroundYield();
  }
  return copy;
}

// ---- container chain and dump

void qelRecord::heldRecords(std::vector<Ref<ddID>>& ids) {
  qelObject::heldRecords(ids);
  for (Integer i = 0; i <= content->uBound(); ++i) {
    // The test against this keeps a record that lists itself from calling itself without end.
    if (Ref<qelObject> member = content->getObj(i); member && member.get() != this) member->heldRecords(ids);
    Wait::backgroundYield();
  }
}

void qelRecord::setContainer(const Ref<qelObject>& c) {
  // A record that were its own container would close the chain into a loop. The same test ends the
  // call when the record meets itself among its members.
  if (c.get() == this) return;
  myContainer = c;
  Ref<qelObject> self = selfRef(this);
  for (Integer i = 0; i <= content->uBound(); ++i) {
    if (Ref<qelObject> member = content->getObj(i)) member->setContainer(self);
    Wait::backgroundYield();
  }
}

void qelRecord::dumpContent(qelObject& owner, const Ref<qelList>& content, const String& indent) {
  // Counts list positions, so an empty one raises QTY but prints no line. With an indent of two
  // blanks the members get four, and their own members eight.
  const Integer count = content ? content->uBound() + 1 : 0;
  trace::put(indent + owner.myName() + " QTY=" + Str(count));
  for (Integer i = 0; i < count; ++i) {
    if (Ref<qelObject> member = content->getObj(i)) member->dump(indent + indent);
    Wait::backgroundYield();
  }
}

void qelRecord::dump(const String& indent) {
  dumpContent(*this, content, indent);
}
