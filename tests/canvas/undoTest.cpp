// The undo stack: the limit, the redo side, merged records and the menu texts.
#include <gtest/gtest.h>

#include "canvas/undoMerged.h"
#include "canvas/undoStack.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/objects/globQEL.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"

namespace {
// A counter that a change adds to; reversing a change gives its opposite.
class Counter : public Object, public undoABLE {
 public:
  Integer value = 0;
  // The names of the steps reversed, in the order the calls came; the merge test reads its order
  // from here.
  std::vector<String> log;
  // When set, undo gives back null and leaves the value alone, as a responder that cannot reverse
  // a change.
  bool refuse = false;
  Ref<undoContext> undo(const Ref<uiEvent>&, const Ref<undoContext>& change) override;
};

class Step : public undoContext {
 public:
  // The counter goes to the base class as the record's responder, which is how the stack finds
  // whom to ask for the reversal.
  Step(const Ref<Counter>& c, Integer amount, String name)
      : undoContext(c), amount(amount), name(std::move(name)) {}
  Integer amount;
  String name;
  Integer lastChances = 0;
  void lastChance(const Ref<uiEvent>&) override { ++lastChances; }
};

// Undo and redo both arrive here. Reversing +5 subtracts 5 and returns a step of -5; reversing
// that one subtracts -5, so the 5 comes back.
Ref<undoContext> Counter::undo(const Ref<uiEvent>&, const Ref<undoContext>& change) {
  auto step = cast<Step>(change);
  log.push_back(step->name);
  // The name is logged before the refusal, so a refused call still shows in the log.
  if (refuse) return nullptr;
  value -= step->amount;
  auto inverse = make<Step>(cast<Counter>(selfRef(this)), -step->amount, "~" + step->name);
  // The description has to travel with the inverse, or the redo menu text would be lost after an
  // undo.
  inverse->undoDescription = step->undoDescription;
  return inverse;
}

struct Fixture {
  Ref<Counter> counter = make<Counter>();
  undoStack stack{24};
  // Makes a change as a caller of the stack is expected to: alter the value, give the previous
  // record its last chance, then add the new one. With lastChance after add, the call would reach
  // the new record instead.
  Ref<Step> change(Integer amount, const String& name) {
    auto s = make<Step>(counter, amount, name);
    s->undoDescription = name;
    counter->value += amount;
    stack.lastChance(nullptr);
    stack.add(s);
    return s;
  }
};
// The menu texts come from the framework layer's table, the merged change's from the study layer's.
void defineMessages() {
  // Both tables are needed: without the second, the text of a merged change would not be found.
  globQEL::initQELtranslationDict();
  globTROV::initTROVtranslationDict();
}
}  // namespace

TEST(undoStack, KeepsTheLimitPlusOneChanges) {
  Fixture f;
  // undoQuantity is the newest record's index, so 25 records answer 24 and the limit of 24 leaves
  // room for one more than its number.
  for (Integer i = 1; i <= 25; ++i) f.change(1, "c" + std::to_string(i));
  EXPECT_EQ(f.stack.undoQuantity(), 24);
  EXPECT_EQ(f.stack.undoHistory.front()->undoDescription, "c1");
  // The 26th record pushes out the oldest, so c2 becomes the first.
  f.change(1, "c26");
  EXPECT_EQ(f.stack.undoQuantity(), 24);
  EXPECT_EQ(f.stack.undoHistory.size(), 25u);
  EXPECT_EQ(f.stack.undoHistory.front()->undoDescription, "c2");

  // Limits below 1 are raised to 1, which by the same rule keeps two records.
  for (Integer limit : {0, -3, 1}) {
    undoStack small(limit);
    EXPECT_EQ(small.maxSize, 1);
    for (int i = 0; i < 4; ++i) small.add(make<Step>(f.counter, 1, "x"));
    EXPECT_EQ(small.undoHistory.size(), 2u) << limit;
  }
  undoStack empty(24);
  EXPECT_EQ(empty.undoQuantity(), -1);
  EXPECT_EQ(empty.undoGetText(nullptr), "");
  EXPECT_EQ(empty.redoGetText(nullptr), "");
  // On an empty stack each of these calls has to return without touching a record.
  empty.undo(nullptr);
  empty.redo(nullptr);
  empty.merge();
  empty.lastChance(nullptr);
  EXPECT_FALSE(empty.undoPossible());
}

TEST(undoStack, UndoAndRedoGoThroughTheResponderAndAnAddClearsTheRedoSide) {
  Fixture f;
  f.change(5, "five");
  f.change(2, "two");
  EXPECT_EQ(f.counter->value, 7);
  f.stack.undo(nullptr);
  EXPECT_EQ(f.counter->value, 5);
  // An undo and a redo both leave now null; the new newest record does not become current by
  // itself.
  EXPECT_EQ(f.stack.now, nullptr);
  EXPECT_TRUE(f.stack.redoPossible());
  EXPECT_EQ(f.stack.redoGetText(nullptr), "two");
  EXPECT_EQ(f.stack.undoGetText(nullptr), "five");
  f.stack.redo(nullptr);
  EXPECT_EQ(f.counter->value, 7);
  EXPECT_EQ(f.stack.now, nullptr);
  EXPECT_FALSE(f.stack.redoPossible());
  EXPECT_EQ(f.stack.undoQuantity(), 1);

  f.stack.undo(nullptr);
  ASSERT_TRUE(f.stack.redoPossible());
  // The undone change "two" is lost here: a new change starts another line of history that it no
  // longer fits.
  f.change(1, "one");
  EXPECT_FALSE(f.stack.redoPossible());

  // A responder that cannot reverse drops the change from both sides.
  f.counter->refuse = true;
  // The stack holds "five" and "one". The refusal drops "one" without a redo record, leaving
  // "five" at index 0.
  f.stack.undo(nullptr);
  EXPECT_FALSE(f.stack.redoPossible());
  EXPECT_EQ(f.stack.undoQuantity(), 0);
}

TEST(undoStack, LastChanceComesOnceWhileTheRecordIsActive) {
  Fixture f;
  auto first = f.change(1, "first");
  EXPECT_TRUE(first->undoActive);
  // The second change calls lastChance before it is added, and that ends the first record's active
  // time.
  auto second = f.change(1, "second");
  EXPECT_FALSE(first->undoActive);
  EXPECT_EQ(first->lastChances, 1);
  f.stack.lastChance(nullptr);
  f.stack.lastChance(nullptr);
  EXPECT_EQ(second->lastChances, 1);
  // After an undo, now points at the newest record again but its last chance is not repeated.
  auto third = f.change(1, "third");
  f.stack.undo(nullptr);
  // The undo left now null. This call sets it to the second record, whose active time is already
  // over, so its count stays at 1.
  f.stack.lastChance(nullptr);
  EXPECT_EQ(f.stack.now.get(), second.get());
  EXPECT_EQ(second->lastChances, 1);
  // The third change was undone before any later lastChance call, so it got none.
  EXPECT_EQ(third->lastChances, 0);
}

TEST(undoStack, AMergeIsOneStepUndoneNewestFirstAndRedoneOldestFirst) {
  generalUtils::theApplicationLanguage = 0;
  defineMessages();
  Fixture f;
  f.change(1, "keep");
  f.change(10, "older");
  f.change(100, "newer");
  // The index of the record to keep apart. With three records the newest index is 2, so the loop
  // merges once and "keep" remains a step of its own.
  const Integer n = 0;
  while (f.stack.undoQuantity() > n + 1) f.stack.merge();
  ASSERT_EQ(f.stack.undoQuantity(), 1);
  EXPECT_EQ(f.stack.undoGetText(nullptr), "Apply many changes");
  EXPECT_EQ(generalUtils::MU("undoMany", 1), "Appliquer plusieurs changements");
  EXPECT_TRUE(isA<undoMerged>(f.stack.now));

  f.stack.undo(nullptr);
  EXPECT_EQ(f.counter->value, 1);
  EXPECT_EQ(f.counter->log, (std::vector<String>{"newer", "older"}));
  EXPECT_EQ(f.stack.redoGetText(nullptr), "Apply many changes");
  // Emptied so that the order checked next is that of the redo alone.
  f.counter->log.clear();
  f.stack.redo(nullptr);
  EXPECT_EQ(f.counter->value, 111);
  // The tilde shows that the redo runs the inverse records, not the first ones.
  EXPECT_EQ(f.counter->log, (std::vector<String>{"~older", "~newer"}));

  // One record alone is not merged.
  undoStack single(24);
  single.add(make<Step>(f.counter, 1, "x"));
  single.merge();
  EXPECT_FALSE(isA<undoMerged>(single.now));
}

TEST(undoStack, AMergedRecordWithAMissingHalfReversesTheHalfItHas) {
  auto counter = make<Counter>();
  auto m = undoMerged::create();
  // Only u1 is filled, while u2 stays null.
  m->u1 = make<Step>(counter, 3, "only");
  counter->value = 3;
  Ref<undoContext> back = m->undo(nullptr, m);
  ASSERT_TRUE(back);
  EXPECT_EQ(counter->value, 0);
  auto redo = cast<undoMerged>(back);
  // The halves change places on reversal, u1 coming back as u2. The same swap makes a full merge
  // redo in the opposite order to its undo.
  EXPECT_EQ(redo->u1, nullptr);
  ASSERT_TRUE(redo->u2);
  redo->undo(nullptr, redo);
  EXPECT_EQ(counter->value, 3);
  auto none = undoMerged::create();
  // With both halves missing, a record still comes back, so the stack does not take it for a
  // refusal.
  EXPECT_TRUE(none->undo(nullptr, none));
}

TEST(undoStack, MenuTextsAndDump) {
  defineMessages();
  EXPECT_EQ(generalUtils::MU("undo", 0), "Undo ");
  EXPECT_EQ(generalUtils::MU("undo", 1), "Annuler ");
  EXPECT_EQ(generalUtils::MU("redo", 0), "Redo ");
  // The bytes C3 A9 are the UTF-8 form of the accented e, written as escapes so that the source
  // file's encoding does not matter.
  EXPECT_EQ(generalUtils::MU("redo", 1), "R\xC3\xA9tablir ");
  Fixture f;
  f.change(1, "a");
  f.change(1, "b");
  f.change(1, "c");
  // Undoing c moves it to the redo side, so the undo text names b and the redo text c.
  f.stack.undo(nullptr);
  EXPECT_EQ(generalUtils::MU("undo", 0) + f.stack.undoGetText(nullptr), "Undo b");
  EXPECT_EQ(generalUtils::MU("redo", 1) + f.stack.redoGetText(nullptr), "R\xC3\xA9tablir c");
  f.stack.clearAll();
  EXPECT_FALSE(f.stack.undoPossible());
  EXPECT_FALSE(f.stack.redoPossible());
  EXPECT_EQ(f.stack.now, nullptr);
}
