// Typing accumulators and style snapshots, as the text-edit undo records use them.
#include <gtest/gtest.h>

#include <climits>

#include "../foundation/traceCapture.h"
#include "textSupport.h"

using namespace textTest;

namespace {

// Gives the text without run boundaries: paragraph breaks come out of xtractData as "\r" and are
// shown as "¶", so the result compares directly with the strings passed to text().
String plain(const Ref<textObj>& t) {
  return ReplaceAll(t->xtractData(""), "\r", "¶");
}

// The undo of a text edit: remove what was typed at ch, put back a copy of what was removed.
Integer undoEdit(const Ref<textObj>& t, Integer ch, const Ref<textObj>& added, const Ref<textObj>& deled) {
  // The typed text must go first, because both steps use the same ch. A null added cuts nothing,
  // as after pure deletions.
  t->cut(ch, added ? added->length() : 0);
  // A copy is pasted so that the record's own objects stay out of the edited text.
  Ref<textObj> back = deled->duplicate();
  t->paste(ch, 0, back);
  // The caret ends behind the restored text: ch 1 with three restored characters gives 4.
  return ch + deled->length();
}

TEST(TextUndo, TypingCollectsIntoOneRun) {
  Ref<textStyle> s = style();
  Ref<textObj> t = text("", s);
  t->chopInParags("q", nullptr, s);
  Ref<textObj> added = make<textObj>();
  // Positions count from 1, so 2 is the place just after "q".
  Integer caret = 2;
  for (const char* k : {"x", "y", "z"}) {
    t->paste(caret, 0, k, nullptr);
    // The key is read back out of t at the caret, so the paste has to come before this call and
    // the increment after it.
    added->undoKeyAdd(caret, t);
    ++caret;
  }
  EXPECT_EQ(shape(added), "xyz");
  Ref<textObj> mixed = make<textObj>();
  Ref<textObj> src = make<textObj>();
  src->chops.push_back(parag({run("x", style(true)), run("y", style())}));
  mixed->undoKeyAdd(1, src);
  mixed->undoKeyAdd(2, src);
  // Different styles keep the characters in separate runs, whereas the three keys typed above in
  // one style joined into one.
  EXPECT_EQ(shape(mixed), "x|y");
}

TEST(TextUndo, BackspacesFromTheEnd) {
  Ref<textObj> t = text("abc", style());
  Ref<textObj> deled = make<textObj>();
  Integer caret = 4, ch = 0;
  for (int i = 0; i < 3; ++i) {
    // A backspace removes the character before the caret: caret 4 takes position 3, the "c".
    ch = caret - 1;
    // The character must be recorded while it is still in t, so this precedes the cut. Characters
    // arrive as c, b, a and each goes in front, which gives "abc".
    deled->undoKeyDel(ch, t);
    t->cut(ch, 1);
    --caret;
  }
  EXPECT_EQ(shape(deled), "abc");
  EXPECT_EQ(ch, 1);
  EXPECT_EQ(t->length(), 0);
  EXPECT_EQ(undoEdit(t, ch, nullptr, deled), 4);
  EXPECT_EQ(plain(t), "abc");
}

TEST(TextUndo, BackspaceOverABreak) {
  Ref<textObj> t = text("ab¶cd", style());
  Ref<textObj> deled = make<textObj>();
  deled->undoKeyDel(3, t);
  t->cut(3, 1);
  EXPECT_EQ(plain(t), "abcd");
  EXPECT_EQ(deled->chops.size(), 2u);
  // The removed break is held as two paragraphs without characters, and it counts as one position
  // in length().
  EXPECT_EQ(deled->length(), 1);
  undoEdit(t, 3, nullptr, deled);
  EXPECT_EQ(plain(t), "ab¶cd");
}

TEST(TextUndo, SnapshotRanges) {
  struct Case {
    String source;
    Integer start, length;
    std::vector<bool> entries;  // true: a copy, false: an empty entry
  };
  // Positions count the break as one: in "abcd¶ef" the d is 4, the break 5 and the e 6. So 4, 3
  // reaches both paragraphs, and 5, 1 does too, since a break belongs to both sides. Paragraphs
  // before the range get empty entries, those after it get none.
  std::vector<Case> cases = {
      {"abcd¶ef", 4, 3, {true, true}},
      {"abcd¶ef", 2, 1, {true}},
      {"ab¶cd¶ef", 4, 1, {false, true}},
      {"abcd¶ef", 5, 1, {true, true}},
      {"abcd¶ef", 4, 0, {true}},
      {"ab¶cd", 99, 1, {false, false}},
      {"ab¶cd", INT_MIN, INT_MAX, {true, true}},
      {"ab¶cd", 1, INT_MIN, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source << " " << c.start << ", " << c.length);
    Ref<textObj> t = text(c.source);
    Ref<textObj> snap = t->undoParagsCopy(c.start, c.length);
    EXPECT_TRUE(snap->batardStyleObject);
    // Stops here on a wrong count, since the loop indexes both lists by the same i.
    ASSERT_EQ(snap->chops.size(), c.entries.size());
    for (size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(bool(snap->chops[i]), c.entries[i]) << i;
      if (snap->chops[i]) {
        EXPECT_NE(snap->chops[i].get(), t->chops[i].get());
      }
    }
  }
}

TEST(TextUndo, BoldUndoneAndRedoneThroughSnapshots) {
  Ref<textObj> t = text("abcd¶ef", style());
  Ref<paragObj> untouched = t->chops[0];
  Ref<textObj> before = t->undoParagsCopy(4, 3);
  t->pasteStyle(4, 3, make<someParams>(std::initializer_list<Variant>{"bold", true}));
  // Taken before the undo, while the text is still bold, because it serves as the redo.
  Ref<textObj> after = t->undoParagsCopy(4, 3);
  // Writes one mark per run, B for bold, then the shape: "-BB-:abc|d¶e|f" means that only the runs
  // "d" and "e" are bold.
  auto boldOf = [](const Ref<textObj>& x) {
    String s;
    for (const Ref<paragObj>& p : x->chops)
      for (const Ref<textString>& r : p->tString) s += r->tStyle && r->tStyle->tBold ? "B" : "-";
    return s + ":" + shape(x);
  };
  EXPECT_EQ(boldOf(t), "-BB-:abc|d¶e|f");
  t->undoParagsPaste(before);
  EXPECT_EQ(boldOf(t), "--:abcd¶ef");
  // Pasting puts the snapshot's paragraphs into the text without copying them, so later edits of
  // the text would also change that snapshot.
  EXPECT_EQ(t->chops[0].get(), before->chops[0].get()) << "the snapshot's own objects";
  EXPECT_EQ(t->chops[0]->dirtyAt, 1);
  t->undoParagsPaste(after);
  EXPECT_EQ(boldOf(t), "-BB-:abc|d¶e|f");
  // The next undo takes a snapshot like the first one.
  Ref<textObj> like = t->undoParagsCopy(before);
  EXPECT_EQ(like->chops.size(), 2u);
  EXPECT_TRUE(like->batardStyleObject);
  (void)untouched;
}

TEST(TextUndo, SnapshotsAreClampedToTheText) {
  TraceCapture trace;
  Ref<textObj> t = text("ab¶cd¶ef");
  Ref<textObj> snap = t->undoParagsCopy(1, 100);
  ASSERT_EQ(snap->chops.size(), 3u);
  Ref<textObj> shorter = text("xy");
  shorter->undoParagsPaste(snap);
  EXPECT_EQ(shorter->chops.size(), 1u);
  // Only the entry with a matching paragraph is used: "ab" replaces "xy", and the other two are
  // dropped rather than added.
  EXPECT_EQ(plain(shorter), "ab");
  Ref<textObj> like = shorter->undoParagsCopy(snap);
  EXPECT_EQ(like->chops.size(), 1u);
  // A text that is not a snapshot changes nothing.
  Ref<textObj> target = text("uv");
  target->undoParagsPaste(text("zz"));
  EXPECT_EQ(plain(target), "uv");
  EXPECT_TRUE(trace.has("undoParagsPaste() ...but... it is not batardStyleObject"));
  target->undoParagsPaste(nullptr);
  EXPECT_EQ(plain(target), "uv");
}

}  // namespace
