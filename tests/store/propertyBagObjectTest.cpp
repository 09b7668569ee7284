#include <gtest/gtest.h>

#include "../foundation/traceCapture.h"
#include "platform/Strings.h"
#include "store/someStuffed.h"
#include "storedValueSupport.h"

using namespace storedValues;

namespace {
// The planner's subject list in its least form: a class code and one stored field.
struct subjectList : someStuffed {
  Variant title;
  Ref<pClassID> myKind() override {
    if (!kind) kind = make<pClassID>("KBdb");
    return kind;
  }
  void linkStuff() override {
    someStuffed::linkStuff();
    title = stuff->at("TITLE", "Subjects");
  }
};

// The live records of the object in the store.
Integer liveRecords(const Ref<ddDepot>& d, const Ref<ddID>& id) {
  Integer n = 0;
  for (Integer i = 1; i <= d->rowCount(); ++i) {
    auto obj = d->getO(i);
    if (obj && obj->no == id->no && !d->isDead(i)) n += 1;
  }
  return n;
}
}  // namespace

TEST(PropertyBagObject, BindsStoresAndUnbinds) {
  auto d = make<ddDepot>();
  auto first = d->asIDsystem();
  auto second = d->asIDsystem();
  auto list = make<subjectList>();
  list->setPID(first);
  EXPECT_EQ(list->pID(), first);
  EXPECT_EQ(list->kind->k4, "KBdb");
  EXPECT_EQ(liveRecords(d, first), 2);
  EXPECT_EQ(list->myName(), "<" + Str(first->no) + ">");

  // Again to the same identifier: the records stay, the code is read back.
  list->kind = nullptr;
  list->setPID(first);
  EXPECT_EQ(liveRecords(d, first), 2);
  EXPECT_EQ(list->kind->k4, "KBdb");

  // Another identifier: the first one's records are dead and are not saved.
  list->setPID(second);
  EXPECT_EQ(liveRecords(d, first), 0);
  EXPECT_EQ(liveRecords(d, second), 2);
  auto back = storeOf(fileOf(d));
  Integer saved = 0;
  for (Integer i = 1; i <= back->rowCount(); ++i) saved += back->getO(i) && back->getO(i)->no == first->no;
  EXPECT_EQ(saved, 0);

  // Unbinding keeps the class code.
  list->setPID(nullptr);
  EXPECT_FALSE(list->stuff);
  EXPECT_FALSE(list->pID());
  EXPECT_EQ(liveRecords(d, second), 0);
  EXPECT_EQ(list->kind->k4, "KBdb");

  // A bag that exists already.
  auto bag = make<ddStuff>();
  bag->setGather(second);
  list->pSTUFF(bag);
  EXPECT_EQ(list->pID(), second);
  EXPECT_EQ(list->stuff, bag);
  list->pSTUFF(nullptr);
  EXPECT_EQ(list->stuff, bag);
}

TEST(PropertyBagObject, TracesAndNames) {
  TraceCapture traces;
  auto plain = make<someStuffed>();
  plain->dump();
  EXPECT_TRUE(traces.has("STUFF = nil"));
  EXPECT_EQ(plain->myKind(), nullptr);
  EXPECT_TRUE(traces.has("<error !!! myKind is not overridden!!>"));
  plain->linkNone();
  EXPECT_EQ(plain->myName(), "<>");

  // Without a class code nothing is stored under "CLASS".
  auto d = make<ddDepot>();
  auto id = d->asIDsystem();
  plain->setPID(id);
  EXPECT_EQ(d->rowCount(), 0);
  auto seven = make<ddID>();
  seven->no = 7;
  auto named = make<someStuffed>();
  named->privID = seven;
  EXPECT_EQ(named->myName(), "<7>");
}
