#include <gtest/gtest.h>

#include <functional>

#include "platform/Dictionary.h"
#include "platform/Object.h"

namespace {
struct Animal : Object {
  virtual int legs() const { return 4; }
};
struct Bird : Animal {
  int legs() const override { return 2; }
};
}  // namespace

TEST(Ref, NilDereferenceThrows) {
  Ref<Animal> nothing;
  EXPECT_TRUE(nothing.isNil());
  EXPECT_THROW(nothing->legs(), NilObjectException);
  EXPECT_THROW(*nothing, NilObjectException);
}

TEST(Ref, CastIsAnIsATestWithSubclasses) {
  Ref<Animal> a = make<Bird>();
  EXPECT_EQ(a->legs(), 2);
  EXPECT_TRUE(cast<Bird>(a));
  EXPECT_TRUE(isA<Animal>(a));
  Ref<Animal> plain = make<Animal>();
  EXPECT_FALSE(cast<Bird>(plain));
  EXPECT_FALSE(cast<Bird>(Ref<Animal>()));
}

TEST(WeakRef, DoesNotKeepItsTargetAlive) {
  WeakRef<Animal> w;
  {
    Ref<Animal> a = make<Animal>();
    w = a;
    EXPECT_EQ(w.lock(), a);
  }
  EXPECT_TRUE(w.lock().isNil());
  EXPECT_TRUE(w.expired());
}

TEST(Ref, NilDereferenceNamesTheType) {
  Ref<Dictionary> nothing;
  try {
    nothing->Count();
    FAIL() << "no exception";
  } catch (const NilObjectException& e) {
    EXPECT_STREQ(e.what(), "NilObjectException: nil Dictionary dereferenced");
  }
}

namespace {
// An object seen through an interface that is not its first base: the sub-object addresses differ.
struct Numbered {
  virtual ~Numbered() = default;
  virtual int number() const = 0;
};
struct Named {
  virtual ~Named() = default;
  virtual const char* name() const = 0;
};
struct Card : Object, Named, Numbered {
  const char* name() const override { return "card"; }
  int number() const override { return 7; }
};
}  // namespace

TEST(Ref, OneObjectSeenThroughAnyOfItsBasesIsEqualToItself) {
  auto card = make<Card>();
  Ref<Numbered> asNumbered = card;
  Ref<Named> asNamed = card;
  Ref<Object> asObject = card;
  ASSERT_NE(static_cast<const void*>(asNumbered.get()), static_cast<const void*>(asNamed.get()));
  EXPECT_TRUE(asNumbered == asNamed);
  EXPECT_TRUE(asNamed == asNumbered);
  EXPECT_TRUE(asObject == asNumbered);
  EXPECT_TRUE(card == asNamed);

  auto other = make<Card>();
  EXPECT_FALSE(Ref<Numbered>(other) == asNamed);
  EXPECT_FALSE(asNumbered == Ref<Named>());
  EXPECT_TRUE(Ref<Named>() == Ref<Numbered>());
  EXPECT_TRUE(Ref<Named>() == nullptr);
}

namespace {
struct Owner : Object {
  int calls = 0;
  void touch() { ++calls; }
  bool answer(bool quitting) { return !quitting; }
};
}  // namespace

TEST(WeakHandler, ReachesItsOwnerWeaklyAndDoesNothingOnceItIsGone) {
  auto owner = make<Owner>();
  WeakRef<Owner> watch = owner;
  std::function<void()> touch = weakHandler(owner, &Owner::touch);
  std::function<bool(bool)> answer = weakHandler(owner, &Owner::answer);
  std::function<int(int)> lambda = weakHandler(owner, [](Owner& o, int n) { return o.calls + n; });
  touch();
  EXPECT_EQ(owner->calls, 1);
  EXPECT_TRUE(answer(false));
  EXPECT_EQ(lambda(10), 11);

  owner.reset();
  EXPECT_TRUE(watch.expired());  // the handlers did not keep it
  touch();
  EXPECT_FALSE(answer(false));
  EXPECT_EQ(lambda(10), 0);
}
