#include <gtest/gtest.h>

#include <vector>

#include "platform/BinaryStream.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "storeTestSupport.h"

namespace rowIdentifiersTest {
const String bullet = "\xE2\x80\xA2";

long holders(const Ref<ddID>& id) {
  return id.shared().use_count();
}

void readInto(const Ref<ddDepot>& d, const String& bytes) {
  auto file = make<BinaryFile>();
  file->bs = BinaryStream::fromBytes(bytes, false);
  file->opened = 1;
  ASSERT_GT(d->fileReadBin(file), 1);
}
}  // namespace rowIdentifiersTest

namespace rit = rowIdentifiersTest;

// A row names its object and property without holding a reference of its own: the rows of a store read
// from a file cost no reference count each, however many name the same identifier.
TEST(StoreRowIdentifiers, RowsAddNoHolderOfTheirIdentifiers) {
  auto d = make<ddDepot>();
  auto obj = d->asIDsystem();
  auto prp = d->asIDsystem("P");
  d->directAdd(obj, prp, "first");
  const long objHolders = rit::holders(obj);
  const long prpHolders = rit::holders(prp);
  for (int i = 0; i < 1000; ++i) d->directAdd(obj, prp, Variant(i));
  EXPECT_EQ(rit::holders(obj), objHolders);
  EXPECT_EQ(rit::holders(prp), prpHolders);

  // Read back from the file, a thousand rows of one object still hold it as many times as one row does.
  auto small = make<ddDepot>();
  small->directAdd(small->asIDsystem(), small->asIDsystem("P"), "one");
  auto readSmall = make<ddDepot>();
  rit::readInto(readSmall, storeTest::written(small));
  auto readBig = make<ddDepot>();
  rit::readInto(readBig, storeTest::written(d));
  ASSERT_EQ(readBig->rowCount(), 1001);
  EXPECT_EQ(rit::holders(readBig->getO(500)), rit::holders(readSmall->getO(1)));
  EXPECT_EQ(readBig->getO(500), readBig->getO(1));
  EXPECT_EQ(readBig->getP(1000)->nm, rit::bullet + "P");
}

// Whatever the rows keep of their identifiers, each answers the very identifier it was given, through
// updates, deletions, an emptied store and identifiers kept from before it was emptied.
TEST(StoreRowIdentifiers, EveryRowAnswersTheIdentifiersItWasGiven) {
  auto d = make<ddDepot>();
  auto a = d->asIDsystem();
  auto b = d->asIDsystem();
  auto p = d->asIDsystem("P");
  auto q = d->asID("q");
  d->directAdd(a, p, 1);
  d->directAdd(b, q, 2);
  d->directAdd(a, q, 3);
  EXPECT_EQ(d->getO(1), a);
  EXPECT_EQ(d->getP(1), p);
  EXPECT_EQ(d->getO(2), b);
  EXPECT_EQ(d->getP(2), q);
  EXPECT_EQ(d->propertyAt(3), q.get());

  EXPECT_TRUE(d->directUpdate(1, b, q, Variant()));
  EXPECT_EQ(d->getO(1), b);
  EXPECT_EQ(d->getP(1), q);
  EXPECT_TRUE(d->directDelete(2));
  EXPECT_EQ(d->getO(2), nullptr);
  EXPECT_EQ(d->getP(2), nullptr);
  EXPECT_EQ(d->propertyAt(2), nullptr);
  EXPECT_TRUE(d->indexMatchesRows());

  // Emptied, the store takes new identifiers first; one kept from before comes back as itself.
  d->directEmptyAll();
  auto c = d->asIDsystem();
  auto r = d->asIDsystem("R");
  d->directAdd(c, r, 4);
  d->directAdd(c, r, 5);
  EXPECT_EQ(d->directAdd(a, r, 6), 3);
  EXPECT_EQ(d->getO(1), c);
  EXPECT_EQ(d->getO(2), c);
  EXPECT_EQ(d->getO(3), a);
  EXPECT_EQ(d->getP(3), r);
  EXPECT_TRUE(d->indexMatchesRows());

  // An identifier of another store, even one with a place in that store's rows, is refused.
  auto other = make<ddDepot>();
  auto foreign = other->asIDsystem();
  other->directAdd(foreign, other->asIDsystem("P"), 1);
  EXPECT_EQ(d->directAdd(foreign, r, 7), ddDepot::foreignID);
  EXPECT_EQ(d->rowCount(), 3);
}

// An identifier is asked whether it belongs to a store at every record written. Its store gone, it
// belongs to none, not even to a new store made where the old one stood; taken over by another store
// (becomes), it belongs to that one.
TEST(StoreRowIdentifiers, AnIdentifierBelongsOnlyToTheLiveStoreItNames) {
  Ref<ddID> orphan;
  const ddDepot* oldPlace = nullptr;
  {
    auto gone = make<ddDepot>();
    orphan = gone->asIDsystem();
    oldPlace = gone.get();
    EXPECT_TRUE(orphan->belongsTo(gone.get()));
  }
  EXPECT_TRUE(orphan->belongsTo(nullptr));
  // Stores made one after another mostly reuse the freed block; the answer must not depend on it.
  std::vector<Ref<ddDepot>> stores;
  for (int i = 0; i < 4; ++i) stores.push_back(make<ddDepot>());
  for (const Ref<ddDepot>& s : stores) {
    SCOPED_TRACE(s.get() == oldPlace ? "at the old store's place" : "elsewhere");
    EXPECT_FALSE(orphan->belongsTo(s.get()));
    EXPECT_EQ(s->directAdd(orphan, s->asIDsystem("P"), 1), ddDepot::foreignID);
    EXPECT_EQ(s->rowCount(), 0);
  }

  auto home = stores.front();
  auto id = home->asIDsystem();
  auto taker = make<ddDepot>();
  auto theirs = taker->asIDsystem();
  id->becomes(theirs);
  EXPECT_TRUE(id->belongsTo(taker.get()));
  EXPECT_FALSE(id->belongsTo(home.get()));
  EXPECT_EQ(home->directAdd(id, home->asIDsystem("P"), 1), ddDepot::foreignID);
  EXPECT_GT(taker->directAdd(id, taker->asIDsystem("P"), 1), 0);
}

// The unnamed objects of a file are found by their numbers as before, without an entry each in the
// dictionary of identifiers by number (only the named ones are there), and the store writes back the
// bytes it read.
TEST(StoreRowIdentifiers, UnnamedIdentifiersReadFromAFileTakeNoDictionaryEntry) {
  auto d = make<ddDepot>();
  auto p = d->asIDsystem("P");
  auto q = d->asID("q");
  for (int i = 0; i < 200; ++i) {
    auto object = d->asIDsystem();
    d->directAdd(object, p, Variant(i));
    d->directAdd(object, q, object);
  }
  const String bytes = storeTest::written(d);
  auto read = make<ddDepot>();
  rit::readInto(read, bytes);
  ASSERT_EQ(read->rowCount(), 400);
  EXPECT_EQ(read->id2nm->Count(), 2);
  for (Integer row : {1, 199, 399}) {
    const Ref<ddID> object = read->getO(row);
    ASSERT_TRUE(object);
    EXPECT_EQ(read->toID(Variant(object->no)), object);
    EXPECT_EQ(read->getV(row + 1).objectAs<ddID>(), object);
    EXPECT_TRUE(read->isValidNo(object->no));
    EXPECT_EQ(read->toNAME(object), "");
  }
  EXPECT_EQ(read->asIDsystem()->no, d->asIDsystem()->no);
  EXPECT_EQ(storeTest::written(read), bytes);
}
