#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "hexBytes.h"
#include "platform/BinaryStream.h"
#include "store/BinaryFile.h"
#include "store/ddFile.h"
#include "store/ddStuff.h"
#include "storeTestSupport.h"
#include "support/testSupport.h"
#include "support/timeGrowth.h"

namespace {
// What a search by object gave before the store had an index: every live row of the object, by a scan.
std::vector<Integer> scannedRows(const Ref<ddDepot>& d, const Ref<ddID>& object) {
  std::vector<Integer> rows;
  for (Integer i = d->rowCount(); i >= 1; --i) {
    if (!d->isDead(i) && d->getO(i) && d->getO(i)->no == object->no) rows.push_back(i);
  }
  return rows;
}

Integer scannedNewest(const Ref<ddDepot>& d, const Ref<ddID>& object, const Ref<ddID>& property) {
  for (Integer i = d->rowCount(); i >= 1; --i) {
    if (d->isDead(i) || !d->getO(i) || !d->getP(i)) continue;
    if (d->getO(i)->no == object->no && d->getP(i)->no == property->no) return i;
  }
  return -1;
}

// The index against a rebuild, and every answer that uses it against a scan of the rows.
void expectSound(const Ref<ddDepot>& d, const std::vector<Ref<ddID>>& ids, const String& step) {
  EXPECT_TRUE(d->indexMatchesRows()) << step;
  for (const auto& o : ids) {
    auto found = make<ddRef>();
    d->search(Ref<ddRef>(), found, o, 0, Variant(), 0, Variant());
    EXPECT_EQ(found->subset, scannedRows(d, o)) << step << " " << o->serializeDUMP();
    for (const auto& p : ids) EXPECT_EQ(d->newestRecord(o->no, p->no), scannedNewest(d, o, p)) << step;
  }
}

Ref<BinaryFile> readerOver(const String& bytes) {
  auto file = make<BinaryFile>();
  file->bs = BinaryStream::fromBytes(bytes, false);
  file->opened = 1;
  return file;
}

using storeTest::written;

struct IndexedStore {
  Ref<ddDepot> d = make<ddDepot>();
  Ref<ddID> a = d->asIDsystem();
  Ref<ddID> b = d->asIDsystem();
  Ref<ddID> x = d->asIDsystem("x");
  Ref<ddID> y = d->asIDsystem("y");
  Ref<ddID> bob = d->asID("Bob");
  Ref<ddID> ann = d->asID("Ann");
  std::vector<Ref<ddID>> ids() const { return {a, b, x, y, bob, ann}; }
  IndexedStore() {
    d->directAdd(a, x, 1);
    d->directAdd(a, y, 2);
    d->directAdd(b, x, 3);
    d->directAdd(a, x, 4);
    d->directAdd(bob, x, 5);
    d->directAdd(ann, y, 6);
    // The newest rows are found from here on, so every change below must keep them.
    d->newestRecord(a->no, x->no);
  }
};
}  // namespace

TEST(StoreIndex, EveryOperationKeepsTheIndexEqualToARebuild) {
  struct Case {
    String name;
    std::function<void(IndexedStore&)> change;
  };
  const Case cases[] = {
      {"add", [](IndexedStore& s) { s.d->directAdd(s.b, s.y, 7); }},
      {"add refused", [](IndexedStore& s) { s.d->directAdd(make<ddDepot>()->asIDsystem(), s.y, 7); }},
      {"update the object", [](IndexedStore& s) { s.d->directUpdate(4, s.b, Ref<ddID>(), Variant()); }},
      {"update the property", [](IndexedStore& s) { s.d->directUpdate(1, Ref<ddID>(), s.y, Variant()); }},
      {"update an older row to the newest pair", [](IndexedStore& s) { s.d->directUpdate(3, s.a, s.x, 9); }},
      {"update the value", [](IndexedStore& s) { s.d->directUpdate(2, Ref<ddID>(), Ref<ddID>(), 8); }},
      {"update a deleted row",
       [](IndexedStore& s) {
         s.d->directDelete(4);
         s.d->directUpdate(4, s.a, s.x, 9);
       }},
      {"update a deleted row without identifiers",
       [](IndexedStore& s) {
         s.d->directDelete(4);
         s.d->directUpdate(4, Ref<ddID>(), Ref<ddID>(), 9);
       }},
      {"delete the newest of a pair", [](IndexedStore& s) { s.d->directDelete(4); }},
      {"delete twice",
       [](IndexedStore& s) {
         s.d->directDelete(1);
         s.d->directDelete(1);
       }},
      {"set a value", [](IndexedStore& s) { s.d->setV(2, "two"); }},
      {"set a value of a dead-marked row",
       [](IndexedStore& s) {
         s.d->setDead(4, true);
         s.d->setV(4, "back");
       }},
      {"mark dead", [](IndexedStore& s) { s.d->setDead(4, true); }},
      {"mark dead and alive",
       [](IndexedStore& s) {
         s.d->setDead(4, true);
         s.d->setDead(1, true);
         s.d->setDead(4, false);
       }},
      {"cursor marks its records",
       [](IndexedStore& s) {
         auto bag = make<ddStuff>();
         bag->setGather(s.a);
         bag->markDead(true);
       }},
      {"cursor revives its records",
       [](IndexedStore& s) {
         auto bag = make<ddStuff>();
         bag->setGather(s.a);
         bag->markDead(true);
         bag->markDead(false);
       }},
      {"bag writes, inserts and removes",
       [](IndexedStore& s) {
         auto bag = make<ddStuff>();
         bag->setGather(s.b);
         bag->setAt("x", 10);
         bag->setAt("new", 11);
         bag->insert("x", 12);
         bag->remove("x");
         bag->remove("x", Variant(10));
         bag->asIDat("child");
       }},
      {"cursor deletes",
       [](IndexedStore& s) {
         auto bag = make<ddStuff>();
         bag->setGather(s.a);
         bag->recordDelete(0);
       }},
      {"rename", [](IndexedStore& s) { s.d->directChangeID("Robert", s.bob); }},
      {"merge into another identifier", [](IndexedStore& s) { s.d->directChangeID("Ann", s.bob); }},
      {"empty", [](IndexedStore& s) { s.d->directEmptyAll(); }},
      {"extraction", [](IndexedStore& s) { s.d->extractObjectsIntoDictionary("BMP"); }},
      {"search",
       [](IndexedStore& s) { s.d->search(Ref<ddRef>(), make<ddRef>(), Variant(), 0, s.x, 0, Variant()); }},
      {"read from a file",
       [](IndexedStore& s) {
         auto copy = IndexedStore();
         copy.d->directDelete(2);
         copy.d->setDead(5, true);
         s.d->fileReadBin(readerOver(written(copy.d)));
       }},
      {"read a damaged file",
       [](IndexedStore& s) {
         String bytes = written(IndexedStore().d);
         s.d->fileReadBin(readerOver(bytes.substr(0, bytes.size() - 2)));
       }},
  };
  for (const auto& c : cases) {
    IndexedStore s;
    c.change(s);
    expectSound(s.d, s.ids(), c.name);
  }
}

TEST(StoreIndex, RandomChangesKeepEveryAnswer) {
  IndexedStore s;
  std::vector<Ref<ddID>> ids = s.ids();
  std::mt19937 gen(3);
  auto pick = [&](size_t n) { return size_t(gen() % n); };
  for (int step = 0; step < 600; ++step) {
    Integer rows = s.d->rowCount();
    Integer row = Integer(pick(size_t(rows) + 2));  // now and then outside the rows
    switch (pick(7)) {
      case 0:
      case 1:
        s.d->directAdd(ids[pick(ids.size())], ids[pick(ids.size())], step);
        break;
      case 2:
        s.d->directUpdate(row, pick(2) ? ids[pick(ids.size())] : Ref<ddID>(),
                          pick(2) ? ids[pick(ids.size())] : Ref<ddID>(), pick(2) ? Variant(step) : Variant());
        break;
      case 3:
        s.d->directDelete(row);
        break;
      case 4:
        s.d->setDead(row, pick(2) == 0);
        break;
      case 5:
        if (row >= 1 && row <= rows) s.d->setV(row, step);
        break;
      case 6: {
        auto bag = make<ddStuff>();
        bag->setGather(ids[pick(ids.size())]);
        if (pick(2)) {
          bag->setAt(pick(2) ? "x" : "y", step);
        } else {
          bag->markDead(pick(2) == 0);
        }
        break;
      }
    }
    if (step % 10 == 0) expectSound(s.d, ids, "step " + std::to_string(step));
  }
  expectSound(s.d, ids, "end");
}

TEST(StoreIndex, OneObjectCostsWhatItHoldsWhateverTheStoreSize) {
  // Gathering an object and reading its properties must not grow with the rest of the store.
  Ref<ddDepot> d;
  Ref<ddID> wanted;
  std::vector<String> names = {"a", "b", "c", "d"};
  auto fill = [&](Integer records) {
    d = make<ddDepot>();
    std::vector<Ref<ddID>> props;
    for (const auto& n : names) props.push_back(d->asSYSID(n));
    Integer objects = records / Integer(names.size());
    std::vector<Ref<ddID>> all;
    for (Integer i = 0; i < objects; ++i) all.push_back(d->asIDsystem());
    for (const auto& p : props) {
      for (const auto& o : all) d->directAdd(o, p, 1);
    }
    wanted = all[size_t(objects / 2)];
  };
  auto bag = make<ddStuff>();
  auto lookups = [&](Integer) {
    for (int i = 0; i < 2000; ++i) {
      bag->setGather(wanted);
      for (const auto& n : names) EXPECT_FALSE(bag->at(n).isNil());
    }
  };
  EXPECT_TRUE(testSupport::growsLessThan(2.5, lookups, 8000, fill));
}

// A store that reads a file answers a system name it was asked before with the file's identifier.
TEST(StoreIdentifiers, SystemNamesAskedBeforeAnswerTheFileRead) {
  auto source = make<ddDepot>();
  source->asIDsystemNamed("FIRST");
  auto style = source->asIDsystemNamed("PAINTSTYLE");
  source->directAdd(source->asIDsystem(), style, 7);

  auto d = make<ddDepot>();
  auto asked = d->asIDsystemNamed("PAINTSTYLE");
  ASSERT_GT(d->fileReadBin(readerOver(written(source))), 1);
  auto now = d->asIDsystemNamed("PAINTSTYLE");
  EXPECT_NE(now, asked);
  EXPECT_EQ(now->no, style->no);
  EXPECT_EQ(d->getP(1), now);
}
