#include "workshop/manuscript/plixNote.h"

#include <gtest/gtest.h>

#include "canvas/btnLiCircle.h"
#include "workshop/manuscript/editSupport.h"

namespace {

class MarginNotes : public editTest::Edit {
 protected:
  Ref<plixNote> note(const String& s = "") {
    auto n = cast<plixNote>(edit->noteCreate(ev, 400, 20));
    if (!s.empty()) n->myEditor->src->becomesWith(s, nullptr);
    n->myEditor->recalcIntern();
    edit->contentObjectInsert(n, -1);
    edit->contentPostProcessing({n}, true);
    return n;
  }
};

TEST_F(MarginNotes, NextAndPreviousOfASingleNoteReselectIt) {
  Ref<plixNote> n = note("Une idée");
  for (size_t button : {size_t(1), size_t(2)}) {
    edit->selectClear(ev);
    ev->sp = n->opener[button];
    n->action(ev, n->opener[button], Variant());
    EXPECT_GE(edit->selection->has(n), 0);
  }
}

TEST_F(MarginNotes, ExchangeWithASelectionSwapsTheTextsInOneUndo) {
  write("abcdefghij");
  Ref<plixNote> n = note();
  select(3, 6);
  n->swapTextContent(ev, page());
  EXPECT_EQ(text()->xtractData(""), "abfghij");
  EXPECT_EQ(n->myEditor->src->xtractData(""), "cde");
  undosOf()->undo(ev);
  EXPECT_EQ(text()->xtractData(""), "abcdefghij");
  EXPECT_EQ(n->myEditor->src->xtractData(""), "");
}

TEST_F(MarginNotes, ExchangeWithACaretInsertsTheNoteAndKeepsIt) {
  write("abcdefghij");
  Ref<plixNote> n = note("XY");
  select(3, 3);
  n->swapTextContent(ev, page());
  EXPECT_EQ(text()->xtractData(""), "abXYcdefghij");
  EXPECT_EQ(n->myEditor->src->xtractData(""), "XY");
}

TEST_F(MarginNotes, AMinimisedNoteShowsPlusAndAShortExtract) {
  Ref<plixNote> n = note("Une très longue note sur le loup");
  n->changeState(false);
  n->recalcBounds();
  EXPECT_EQ(n->getBoundsMini()->w(), 52);
  EXPECT_EQ(n->getBoundsMini()->h(), 26);
  EXPECT_LE(n->extract.size(), String("Une très longue").size());
  EXPECT_EQ(n->openLetter[0], "+");
}

}  // namespace
