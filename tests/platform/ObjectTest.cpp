#include <gtest/gtest.h>

#include <functional>
#include <vector>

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
// An object whose Object base is virtual: no plain downcast leads back to it.
struct Shared : virtual Object {};
struct Joined : Shared {};
}  // namespace

// A cast answers the very object whatever base it starts from: of exactly the kind asked for, of a kind
// derived from it, across to another base, back over a virtual base; nil for any other kind. The answer
// shares its owner with the reference cast.
TEST(Ref, CastFindsTheSameObjectFromAnyBaseAndNilForAnotherKind) {
  auto card = make<Card>();
  auto bird = make<Bird>();
  auto joined = make<Joined>();
  struct Case {
    const char* name;
    const void* got;
    const void* want;
  };
  const std::vector<Case> cases = {
      {"exact, from Object", cast<Card>(Ref<Object>(card)).get(), card.get()},
      {"exact, from a later base", cast<Card>(Ref<Numbered>(card)).get(), card.get()},
      {"exact, from itself", cast<Bird>(bird).get(), bird.get()},
      {"a base of it", cast<Animal>(Ref<Object>(bird)).get(), static_cast<Animal*>(bird.get())},
      {"across bases", cast<Named>(Ref<Numbered>(card)).get(), static_cast<Named*>(card.get())},
      {"over a virtual base", cast<Joined>(Ref<Object>(joined)).get(), joined.get()},
      {"another kind", cast<Bird>(Ref<Object>(card)).get(), nullptr},
      {"a base for another kind", cast<Card>(Ref<Object>(joined)).get(), nullptr},
      {"nil", cast<Card>(Ref<Numbered>()).get(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.want);
  }
  const long before = card.shared().use_count();
  Ref<Card> again = cast<Card>(Ref<Numbered>(card));
  EXPECT_EQ(card.shared().use_count(), before + 1);
  EXPECT_TRUE(again == card);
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
