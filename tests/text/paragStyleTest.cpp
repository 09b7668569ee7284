// Paragraph styles: copies, copies under a lock list, the overlay of locked fields, and the text form.
#include <gtest/gtest.h>

#include "foundation/textUtils.h"
#include "text/paragStyle.h"

namespace {

// The fields checked below differ from those of a fresh style (align 1, dxLeft 0, ID 0, no page
// feed), so one that was not copied shows up as its default.
Ref<paragStyle> sample() {
  Ref<paragStyle> p = make<paragStyle>();
  p->set(-8, 8, 3, 4, 5, 6, 2, true);
  p->name = "chapitre";
  p->tabsX = {10, 20};
  p->tabsI = {1, 2};
  p->ID = 5;
  return p;
}

TEST(ParagStyle, CopyLeavesPageFeedAndIdentifier) {
  Ref<paragStyle> src = sample();
  Ref<paragStyle> copy = make<paragStyle>(src);
  EXPECT_FALSE(copy->pageFeed);
  EXPECT_EQ(copy->ID, 0);
  EXPECT_EQ(copy->dxFirst, -8);
  EXPECT_EQ(copy->align, 2);
  EXPECT_EQ(copy->name, "chapitre");
  EXPECT_EQ(copy->tabsX, src->tabsX);
  EXPECT_NE(&copy->tabsX, &src->tabsX);
  // A null source is accepted and gives the defaults: align is 1 here, not the sample's 2.
  Ref<paragStyle> fromNil = make<paragStyle>(Ref<paragStyle>());
  EXPECT_EQ(fromNil->align, 1);
}

TEST(ParagStyle, BecomesUnderLocks) {
  Ref<paragStyle> src = sample();
  Ref<paragStyle> a = make<paragStyle>();
  a->becomes(src, make<someParams>());
  EXPECT_TRUE(a->pageFeed) << "an empty lock list copies the page feed too";
  EXPECT_EQ(a->dxLeft, 8);
  Ref<paragStyle> b = make<paragStyle>();
  // Null is not the same as an empty list: the fields are copied, but the page feed stays behind,
  // as with the copy constructor.
  b->becomes(src, nullptr);
  EXPECT_FALSE(b->pageFeed);
  EXPECT_EQ(b->dxLeft, 8);
  Ref<someParams> allSeven = make<someParams>();
  // A key locks by being present, whatever its value: 0 locks here just as 1 does for dxLeft
  // below.
  for (const String& k : textUtils::sixParagStyleTag()) allSeven->setValue(k, 0);
  Ref<paragStyle> c = make<paragStyle>();
  c->becomes(src, allSeven);
  EXPECT_EQ(c->name, "") << "nothing open: not even the name";
  EXPECT_EQ(c->dxLeft, 0);
  Ref<paragStyle> d = make<paragStyle>();
  d->becomes(src, make<someParams>(std::initializer_list<Variant>{"dxLeft", 1}));
  EXPECT_EQ(d->dxLeft, 0);
  EXPECT_EQ(d->dxRight, 3);
  EXPECT_EQ(d->name, "chapitre");
}

TEST(ParagStyle, RestrictOverlaysLockedFields) {
  Ref<paragStyle> receiver = make<paragStyle>();
  receiver->dxRight = 9;
  receiver->ID = 4;
  Ref<paragStyle> locked = sample();
  // The list works the other way round here: dxLeft, which it names, comes from the locked style
  // (8), while dxRight stays the receiver's (9). Name, page feed and tabs come along from the
  // locked style though unlisted, and the ID is neither 4 nor 5 but 0.
  Ref<paragStyle> r =
      receiver->restrict(locked, make<someParams>(std::initializer_list<Variant>{"dxLeft", 0}));
  EXPECT_NE(r.get(), receiver.get());
  EXPECT_EQ(r->dxLeft, 8);
  EXPECT_EQ(r->dxRight, 9);
  EXPECT_EQ(r->name, "chapitre");
  EXPECT_TRUE(r->pageFeed);
  EXPECT_EQ(r->tabsX, locked->tabsX);
  EXPECT_EQ(r->ID, 0);
  EXPECT_EQ(receiver->dxLeft, 0);
  // With "ALL" the result is the locked style itself, not a copy, so a change to it would reach
  // the original.
  EXPECT_EQ(receiver->restrict(locked, make<someParams>(std::initializer_list<Variant>{"ALL", 0})).get(),
            locked.get());
  // "name" alone overlays nothing, so the receiver itself comes back.
  EXPECT_EQ(receiver->restrict(locked, make<someParams>(std::initializer_list<Variant>{"name", 0})).get(),
            receiver.get());
  EXPECT_EQ(receiver->restrict(nullptr, make<someParams>()).get(), receiver.get());
}

TEST(ParagStyle, NamesSetAndTextForm) {
  Ref<paragStyle> p = make<paragStyle>();
  struct Case {
    String in, out;
  };
  // The prefix matches in either case but only at the start, and whatever follows it is replaced
  // by 0.
  for (const Case& c : std::vector<Case>{{"check:7", "check:0"},
                                         {"Check:", "check:0"},
                                         {"xcheck:", "xcheck:"},
                                         {"", ""},
                                         {"chéck:", "chéck:"},
                                         {"CHECK:é", "check:0"}})
    EXPECT_EQ(p->checkName(c.in), c.out) << c.in;
  // The seventh argument is held within 1 to 3: 0 becomes 1, and 9 becomes 3 below.
  p->set(0, 0, 0, 0, 0, 0, 0, false);
  EXPECT_EQ(p->align, 1);
  p->set(-8, 0, 0, 0, 0, 0, 9, false);
  EXPECT_EQ(p->align, 3);
  EXPECT_EQ(p->dxFirst, -8);
  Ref<paragStyle> d = make<paragStyle>();
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(d->toStr().rfind("<> DX.1LR:", 0), 0u);
  EXPECT_NE(d->toStr().find(" ALIGN=1"), String::npos);
  d->ID = 12;
  // 11 is the length of the expected ending, with its two-digit ID.
  EXPECT_EQ(d->toStr().substr(d->toStr().size() - 11), "[ ID = 12 ]");
  Ref<someParams> bag = make<someParams>(std::initializer_list<Variant>{"other", 1});
  d->intoSomeParams(bag);
  // The bag began with one entry, so 9 means a net gain of eight.
  EXPECT_EQ(bag->Count(), 9);
}

}  // namespace
