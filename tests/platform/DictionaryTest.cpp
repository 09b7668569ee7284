#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/Dictionary.h"
#include "platform/Strings.h"

namespace {
std::vector<String> keyTexts(const Dictionary& d) {
  std::vector<String> out;
  for (const auto& k : d.Keys()) out.push_back(k.stringValue());
  return out;
}

Ref<Dictionary> lettersAtoH() {
  auto d = make<Dictionary>();
  for (const char* k : {"a", "b", "c", "d", "e", "f", "g", "h"}) d->setValue(k, String(k) + "!");
  return d;
}
}  // namespace

TEST(DictionaryRemoval, KeepsTheOrderOfTheOthersWhereverTheRemovalsFall) {
  struct Case {
    const char* what;
    std::vector<const char*> removed;
    std::vector<String> left;
  };
  const std::vector<Case> cases = {
      {"the first ones", {"a", "b", "c"}, {"d", "e", "f", "g", "h"}},
      {"the last ones", {"h", "g"}, {"a", "b", "c", "d", "e", "f"}},
      {"inner ones", {"c", "e", "D"}, {"a", "b", "f", "g", "h"}},
      {"more than half", {"b", "c", "d", "e", "f", "g"}, {"a", "h"}},
      {"all but one, mixed", {"a", "h", "c", "b", "f", "g", "e"}, {"d"}},
      {"all", {"a", "b", "c", "d", "e", "f", "g", "h"}, {}},
      {"missing and repeated", {"x", "c", "C", "c"}, {"a", "b", "d", "e", "f", "g", "h"}},
  };
  for (const auto& c : cases) {
    auto d = lettersAtoH();
    for (const char* k : c.removed) d->Remove(k);
    EXPECT_EQ(keyTexts(*d), c.left) << c.what;
    ASSERT_EQ(d->Count(), Integer(c.left.size())) << c.what;
    for (size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_EQ(d->Key(Integer(i)).stringValue(), c.left[i]) << c.what;
      EXPECT_EQ(d->valueAt(Integer(i)).stringValue(), c.left[i] + "!") << c.what;
      EXPECT_EQ(d->Value(Uppercase(c.left[i])).stringValue(), c.left[i] + "!") << c.what;
    }
    EXPECT_THROW(d->Key(d->Count()), OutOfBoundsException) << c.what;
    // A key set again after its removal comes last; one still there keeps its place.
    bool kept = std::find(c.left.begin(), c.left.end(), "c") != c.left.end();
    d->setValue("C", 3);
    std::vector<String> expected = c.left;
    if (!kept) expected.push_back("C");
    EXPECT_EQ(keyTexts(*d), expected) << c.what;
    EXPECT_EQ(d->Value("c").integerValue(), 3) << c.what;
  }
}

TEST(DictionaryRemoval, ARemovedKeyComesBackLastWithItsNewSpelling) {
  auto d = lettersAtoH();
  d->Remove("c");
  d->setValue("C", 3);
  EXPECT_EQ(keyTexts(*d), (std::vector<String>{"a", "b", "d", "e", "f", "g", "h", "C"}));
  d->Remove("A");
  EXPECT_EQ(d->Key(0).stringValue(), "b");
  d->Clear();
  EXPECT_EQ(d->Count(), 0);
  d->setValue("z", 1);
  EXPECT_EQ(keyTexts(*d), (std::vector<String>{"z"}));
}

TEST(DictionaryRemoval, AgreesWithASimpleListUnderRandomWork) {
  // Keys of every kind, with case variants and numbers that are one key (1, 1.0 and True).
  const std::vector<Variant> pool = {"alpha",
                                     "ALPHA",
                                     "Élève",
                                     "éLÈVE",
                                     "\u212Aelvin",
                                     "kelvin",
                                     Integer(1),
                                     1.0,
                                     true,
                                     "1",
                                     Integer(2),
                                     Color(0x102030),
                                     Color(0x102031),
                                     "",
                                     String(40, 'x'),
                                     String(40, 'X'),
                                     "beta",
                                     "gamma",
                                     "delta",
                                     Integer(-7)};
  std::mt19937 rng(7);
  Dictionary d;
  std::vector<std::pair<Variant, Variant>> model;
  auto at = [&](const Variant& k) {
    for (size_t i = 0; i < model.size(); ++i)
      if (model[i].first.sameKey(k)) return long(i);
    return -1L;
  };
  for (int step = 0; step < 4000; ++step) {
    const Variant& k = pool[rng() % pool.size()];
    switch (rng() % 4) {
      case 0:
      case 1: {
        Variant v = Integer(step);
        d.setValue(k, v);
        long i = at(k);
        if (i >= 0)
          model[size_t(i)].second = v;
        else
          model.emplace_back(k, v);
        break;
      }
      case 2: {
        d.Remove(k);
        long i = at(k);
        if (i >= 0) model.erase(model.begin() + i);
        break;
      }
      default:
        if (!model.empty()) {
          size_t i = rng() % model.size();
          ASSERT_TRUE(d.Key(Integer(i)).sameKey(model[i].first)) << step;
        }
    }
    ASSERT_EQ(d.Count(), Integer(model.size())) << step;
    ASSERT_EQ(d.HasKey(k), at(k) >= 0) << step;
    ASSERT_EQ(d.Lookup(k, "none").stringValue(),
              at(k) >= 0 ? model[size_t(at(k))].second.stringValue() : "none");
    if (step % 50 == 0) {
      auto keys = d.Keys();
      auto values = d.Values();
      ASSERT_EQ(keys.size(), model.size());
      for (size_t i = 0; i < model.size(); ++i) {
        ASSERT_TRUE(keys[i].sameKey(model[i].first)) << step;
        ASSERT_EQ(values[i].integerValue(), model[i].second.integerValue()) << step;
      }
    }
  }
}

TEST(DictionaryRemoval, RemovingEveryKeyGrowsLinearly) {
  // Counted, not timed: closing the gaps walks the slots, and over all the removals that walk stays
  // within a few slots per key (closing them at every removal would walk about n * n / 2).
  for (int n : {4000, 16000}) {
    SCOPED_TRACE(n);
    Dictionary d;
    for (int i = 0; i < n; ++i) d.setValue("Key number " + std::to_string(i), Integer(i));
    // From the middle outwards, so that no removal falls at either end.
    for (int i = n / 2, j = n / 2 + 1; i >= 0 || j < n; --i, ++j) {
      if (i >= 0) d.Remove("KEY NUMBER " + std::to_string(i));
      if (j < n) d.Remove("key number " + std::to_string(j));
    }
    ASSERT_EQ(d.Count(), 0);
    EXPECT_GT(d.slotsWalkedClosingGaps(), size_t(n) / 2);
    EXPECT_LT(d.slotsWalkedClosingGaps(), size_t(3 * n));
  }
}

TEST(DictionaryHashedKeys, AgreeWithPlainKeysUnderRandomWorkOnFewAndManyKeys) {
  // Few keys are walked and many are found through a table: a key hashed once, given in another letter
  // case, finds what the plain key finds, through every growth and every removal.
  for (size_t distinct : {5, 40, 300}) {
    SCOPED_TRACE(distinct);
    std::vector<String> texts;
    for (size_t i = 0; i < distinct; ++i) texts.push_back("Key " + std::to_string(i) + (i % 3 ? "é" : ""));
    std::vector<Dictionary::HashedKey> hashed;
    for (const String& t : texts) hashed.emplace_back(Variant(Uppercase(t)));
    std::mt19937 rng(11);
    Dictionary d;
    std::vector<bool> held(distinct, false);
    for (int step = 0; step < 6000; ++step) {
      const size_t k = rng() % distinct;
      switch (rng() % 4) {
        case 0:
          d.setValue(texts[k], Integer(step));
          held[k] = true;
          break;
        case 1:
          d.setValue(hashed[k], Integer(step));
          held[k] = true;
          break;
        case 2:
          d.Remove(texts[k]);
          held[k] = false;
          break;
        default:
          break;
      }
      ASSERT_EQ(d.HasKey(hashed[k]), bool(held[k])) << step;
      ASSERT_EQ(d.HasKey(texts[k]), bool(held[k])) << step;
      const Variant* found = d.valueIfAny(hashed[k]);
      ASSERT_EQ(found != nullptr, bool(held[k])) << step;
      ASSERT_EQ(d.Lookup(hashed[k], "none").stringValue(), d.Lookup(texts[k], "none").stringValue()) << step;
      if (found) {
        ASSERT_EQ(found->integerValue(), d.Value(texts[k]).integerValue()) << step;
      }
    }
    ASSERT_EQ(d.Count(), Integer(std::count(held.begin(), held.end(), true)));
  }
}

TEST(DictionaryHashedKeys, ManyKeysComingAndGoingLeaveTheOthersFound) {
  // Each removal leaves its cell in the table until the table is made again: a new key set and removed
  // over and over must neither fill the table nor hide the keys that stay.
  for (int kept : {3, 100}) {
    SCOPED_TRACE(kept);
    Dictionary d;
    for (int i = 0; i < kept; ++i) d.setValue("kept " + std::to_string(i), Integer(i));
    for (int i = 0; i < 20000; ++i) {
      const String passing = "passing " + std::to_string(i);
      d.setValue(passing, Integer(-i));
      ASSERT_EQ(d.Value(passing).integerValue(), -i);
      d.Remove(passing);
      ASSERT_FALSE(d.HasKey(passing));
    }
    ASSERT_EQ(d.Count(), Integer(kept));
    for (int i = 0; i < kept; ++i) EXPECT_EQ(d.Value("KEPT " + std::to_string(i)).integerValue(), i);
    EXPECT_EQ(d.Key(Integer(kept - 1)).stringValue(), "kept " + std::to_string(kept - 1));
  }
}

TEST(DictionaryHashedKeys, RemovalsByHashedKeyAndReservesKeepTheOrderOfASimpleList) {
  // Room made ahead at any moment, gaps left by removals included, changes neither the order nor what is
  // found; a hashed key removes what the plain key would.
  for (size_t distinct : {6, 50}) {
    SCOPED_TRACE(distinct);
    std::vector<String> texts;
    std::vector<Dictionary::HashedKey> hashed;
    for (size_t i = 0; i < distinct; ++i) texts.push_back("k" + std::to_string(i));
    for (const String& t : texts) hashed.emplace_back(Variant(Uppercase(t)));
    std::mt19937 rng(5);
    Dictionary d;
    std::vector<size_t> order;
    for (int step = 0; step < 3000; ++step) {
      const size_t k = rng() % distinct;
      const auto at = std::find(order.begin(), order.end(), k);
      switch (rng() % 3) {
        case 0:
          d.setValue(hashed[k], Integer(step));
          if (at == order.end()) order.push_back(k);
          break;
        case 1:
          d.Remove(hashed[k]);
          if (at != order.end()) order.erase(at);
          break;
        default:
          d.reserve(Integer(rng() % (2 * distinct)));
          break;
      }
      ASSERT_EQ(d.Count(), Integer(order.size())) << step;
      if (step % 10 == 0) {
        for (size_t i = 0; i < order.size(); ++i) {
          ASSERT_TRUE(d.Key(Integer(i)).sameKey(texts[order[i]])) << step;
        }
      }
      ASSERT_EQ(d.HasKey(texts[k]), std::find(order.begin(), order.end(), k) != order.end()) << step;
    }
  }
}

TEST(DictionaryReads, AValueFoundStaysWhereItIsThroughReadsAfterRemovals) {
  // Thirty removals from the middle of a hundred keys leave gaps; reading by index, by key or all at once
  // must not move the entry a pointer was handed out for.
  Dictionary d;
  for (int i = 0; i < 100; ++i) d.setValue("k" + std::to_string(i), Integer(10 * i));
  for (int i = 35; i < 65; ++i) d.Remove("k" + std::to_string(i));
  const Dictionary::HashedKey k70(Variant("k70"));
  const Variant* found = d.valueIfAny(k70);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->integerValue(), 700);
  const Dictionary& reader = d;
  EXPECT_EQ(reader.Key(0).stringValue(), "k0");
  EXPECT_EQ(found->integerValue(), 700);
  EXPECT_EQ(reader.valueAt(35).integerValue(), 650);
  EXPECT_EQ(&reader.valueAt(40), found);
  EXPECT_EQ(reader.Key(69).stringValue(), "k99");
  EXPECT_EQ(reader.Keys().size(), 70u);
  EXPECT_EQ(found->integerValue(), 700);
  EXPECT_EQ(reader.valueIfAny(k70), found);
}

TEST(DictionaryReads, ReadingEveryIndexAfterRemovalsWalksTheSlotsOnce) {
  // Counted: each index read while gaps are left is O(1) after the first, also with keys added between
  // the reads; a walk per read would be quadratic.
  for (int n : {2000, 8000}) {
    SCOPED_TRACE(n);
    Dictionary d;
    for (int i = 0; i < n; ++i) d.setValue("key " + std::to_string(i), Integer(i));
    for (int i = n / 4; i < n / 2; ++i) d.Remove("key " + std::to_string(i));
    const size_t before = d.slotsWalkedClosingGaps();
    for (Integer i = 0; i < d.Count(); ++i) {
      const Integer expected = i < n / 4 ? i : i < 3 * n / 4 ? i + n / 4 : -1;
      ASSERT_EQ(d.valueAt(i).integerValue(), expected);
      if (i % 16 == 0) d.setValue("added " + std::to_string(i), Integer(-1));
    }
    EXPECT_LT(d.slotsWalkedClosingGaps() - before, size_t(2 * n));
  }
}
