/*
 * Checks the manuscript's notes: when they draw, how their buttons select, how they exchange text
 * with the page and how they look when minimised. Notes are made by the edit view, then inserted
 * and post-processed, before a test acts on them. The exchange tests compare the page's text with
 * the note's own, since one action may change both.
 */
#include "workshop/manuscript/plixNote.h"

#include <gtest/gtest.h>

#include "canvas/btnLiCircle.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "workshop/manuscript/editSupport.h"

namespace {

class MarginNotes : public editTest::Edit {
 protected:
  Ref<plixNote> note(const String& s = "") {
    auto n = cast<plixNote>(edit->noteCreate(ev, 400, 20));
    // An empty string leaves the new note's editor as noteCreate made it. The layout is
    // recalculated before the note is inserted.
    if (!s.empty()) n->myEditor->src->becomesWith(s, nullptr);
    n->myEditor->recalcIntern();
    edit->contentObjectInsert(n, -1);
    edit->contentPostProcessing({n}, true);
    return n;
  }
};

// The picture's surface, counting the rectangles filled on it.
class noteTally : public bGraphics {
 public:
  using bGraphics::bGraphics;
  void fillRect(double x, double y, double w, double h, double r, bool oval) override {
    ++count;
    bGraphics::fillRect(x, y, w, h, r, oval);
  }
  int count = 0;
};

TEST_F(MarginNotes, OnlyANoteInSightOrBeingWrittenDraws) {
  auto shown = Picture::create(400, 300, 32);
  auto g = make<noteTally>(shown->Graphics(), make<bGContext>());
  auto at = [&](double x, double y) {
    auto n = cast<plixNote>(edit->noteCreate(ev, x, y));
    edit->contentObjectInsert(n, -1);
    edit->contentPostProcessing({n}, true);
    return n;
  };
  // The picture is 400 by 300: the note at y 290 still shows its top, while x 2000 and y 5000 lie
  // outside. The one at 9000 is out of sight too, but is in edition and must draw.
  Ref<plixNote> inside = at(100, 20), edge = at(100, 290), below = at(100, 5000), aside = at(2000, 20),
                written = at(100, 9000);
  written->myEditor->inEdition = true;
  struct {
    Ref<plixNote> n;
    bool draws;
  } cases[] = {{inside, true}, {edge, true}, {below, false}, {aside, false}, {written, true}};
  for (const auto& c : cases) {
    g->count = 0;
    c.n->draw(ev, g, nullptr);
    EXPECT_EQ(g->count > 0, c.draws) << c.n->bounds[1]->y();
  }
}

TEST_F(MarginNotes, NextAndPreviousOfASingleNoteReselectIt) {
  Ref<plixNote> n = note("Une idée");
  for (size_t button : {size_t(1), size_t(2)}) {
    // Clearing first means that the selection has to come from the button.
    edit->selectClear(ev);
    ev->sp = n->opener[button];
    n->action(ev, n->opener[button], Variant());
    EXPECT_GE(edit->content().selection->has(n), 0);
  }
}

TEST_F(MarginNotes, ExchangeWithASelectionSwapsTheTextsInOneUndo) {
  write("abcdefghij");
  Ref<plixNote> n = note();
  // The range takes positions 3 to 5, "cde". The note is empty, so nothing comes back into the
  // page.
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
