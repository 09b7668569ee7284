#include <gtest/gtest.h>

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
