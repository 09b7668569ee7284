// The workshop's random draw: the dialog's decks and headers from the deck table, and the drawn card
// written into the project card, a new list record or a new margin note of the manuscript.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "study/document/hazardable.h"
#include "study/document/workshopDocumentSupport.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"
#include "support/pixelSupport.h"
#include "workshop/draw/hazBucket.h"
#include "workshop/draw/hazDialog.h"
#include "workshop/manuscript/plixNote.h"

namespace {

using workshopDocumentTest::Opened;
using workshopDocumentTest::Workshops;

Ref<hazCard> hazTestCard(std::vector<String> values) {
  auto c = make<hazCard>();
  c->values = std::move(values);
  return c;
}

// Deck i holds one card whose values name the deck ("d<i>-0" ...), three values each.
Ref<hazDeck> hazTestDeck(Integer i, Ref<hazCard> labels = nullptr) {
  auto d = make<hazDeck>();
  const String n = "d" + Str(i) + "-";
  d->cards = {hazTestCard({n + "0", n + "1", n + "2"})};
  d->labels = std::move(labels);
  return d;
}

class RandomDraw : public Workshops {
 protected:
  Opened* w = nullptr;
  void SetUp() override {
    Workshops::SetUp();
    mathAndGraphics::initMath();
    Random::seed(11);
  }
  // The workshop document over a deck table of that many decks.
  void withDecks(Integer count) {
    globPlix::hazMachine.clear();
    for (Integer i = 0; i < count; ++i) globPlix::hazMachine.push_back(hazTestDeck(i));
    w = &newWorkshop();
  }
  Ref<hazDialog> dialog() const { return cast<hazDialog>(w->doc->hazPanel); }
  Ref<hazBucket> bucket(const String& label) const {
    for (const Ref<hazBucket>& b : dialog()->choices)
      if (b && b->name == generalUtils::MU(label)) return b;
    return nullptr;
  }
  // The deck of the label drawn and its card handed to the document, as the dialog does when it closes.
  Ref<hazCard> draw(const String& label) {
    Ref<hazBucket> b = bucket(label);
    EXPECT_TRUE(b && b->deck) << label;
    if (!b || !b->deck) return nullptr;
    Ref<hazCard> card = b->deck->pick();
    w->doc->hazardHasHappened(b->viewNo, b->fieldTag, card, b->deck->labels);
    return card;
  }
  String titleText() const {
    Ref<qelField> f = w->doc->titleView->findField(generalUtils::MU("tplTit"));
    auto ed = f ? cast<uiTextEditor>(f->valueEditor()) : nullptr;
    return ed ? ed->text() : String("<no field>");
  }
};

TEST_F(RandomDraw, TheDialogHoldsTwelveDecksInThreeRowsUnderThreeHeaders) {
  withDecks(12);
  Ref<hazDialog> d = dialog();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->choices.size(), 14u);
  const std::vector<String> labels = {"Haz1-1", "Haz1-2", "Haz1-3", "Haz1-4", "Haz1-5", "",       "Haz2-1",
                                      "Haz2-2", "Haz2-3", "",       "Haz3-1", "Haz3-2", "Haz3-3", "Haz3-4"};
  const std::vector<Integer> targets = {1, 1, 5, 1, 1, 0, 31, 32, 33, 0, 5, 5, 5, 5};
  Integer deck = 0;
  for (size_t i = 0; i < labels.size(); ++i) {
    if (labels[i].empty()) {
      EXPECT_FALSE(d->choices[i]) << i;
      continue;
    }
    ASSERT_TRUE(d->choices[i]) << i;
    EXPECT_EQ(d->choices[i]->name, generalUtils::MU(labels[i]));
    EXPECT_EQ(d->choices[i]->viewNo, targets[i]) << labels[i];
    EXPECT_EQ(d->choices[i]->deck, globPlix::hazMachine[size_t(deck++)]) << labels[i];
  }
  ASSERT_EQ(d->decor.size(), 3u);
  // Each header stands beside the first deck of its row.
  const std::vector<size_t> rowStarts = {0, 6, 10};
  for (size_t h = 0; h < 3; ++h) EXPECT_EQ(d->decor[h]->bucket, d->choices[rowStarts[h]]) << h;
}

// The places of the table a test fills: a deck, nothing, or something that is not a deck.
enum class hazPlace { deck, none, other };

TEST_F(RandomDraw, PlacesTheTableLacksGiveEmptyEntriesAndTheirHeadersDrawNothing) {
  struct Case {
    const char* name;
    std::vector<hazPlace> table;
    // The entries of the dialog that hold a deck.
    std::vector<size_t> filled;
    // The headers (of rows 1 to 3) that stand beside a deck.
    std::vector<bool> headers;
  };
  using P = hazPlace;
  const std::vector<Case> cases = {
      {"empty table", {}, {}, {false, false, false}},
      {"first three decks", {P::deck, P::deck, P::deck}, {0, 1, 2}, {true, false, false}},
      {"the second row's first deck missing",
       {P::deck, P::deck, P::deck, P::deck, P::deck, P::none, P::deck, P::deck, P::deck},
       {0, 1, 2, 3, 4, 7, 8, 10},
       {true, false, true}},
      {"a place holding something else", {P::other, P::deck}, {1}, {false, false, false}},
      {"a longer table than the dialog takes",
       std::vector<P>(15, P::deck),
       {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13},
       {true, true, true}},
  };
  // The place in the table of each entry of the dialog; -1 for the gaps between rows.
  const std::vector<Integer> placeOf = {0, 1, 2, 3, 4, -1, 5, 6, 7, -1, 8, 9, 10, 11};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open.clear();
    globPlix::hazMachine.clear();
    for (size_t i = 0; i < c.table.size(); ++i)
      globPlix::hazMachine.push_back(c.table[i] == P::deck    ? Ref<Object>(hazTestDeck(Integer(i)))
                                     : c.table[i] == P::other ? Ref<Object>(hazTestCard({"x"}))
                                                              : Ref<Object>());
    w = &newWorkshop();
    Ref<hazDialog> d = dialog();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->choices.size(), 14u);
    for (size_t i = 0; i < 14; ++i) {
      const bool filled = std::find(c.filled.begin(), c.filled.end(), i) != c.filled.end();
      ASSERT_EQ(bool(d->choices[i]), filled) << i;
      if (filled) {
        EXPECT_EQ(d->choices[i]->deck, globPlix::hazMachine[size_t(placeOf[i])]) << i;
      }
    }
    ASSERT_EQ(d->decor.size(), 3u);
    for (size_t h = 0; h < 3; ++h) EXPECT_EQ(bool(d->decor[h]->bucket), c.headers[h]) << h;
    // A header with no deck beside it draws nothing.
    for (size_t h = 0; h < 3; ++h) {
      if (d->decor[h]->bucket) continue;
      Ref<Picture> pic = Picture::create(200, 100, 32);
      mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
      auto g = make<bGraphics>(pic->Graphics(), nullptr);
      d->decor[h]->draw(w->ev, g, nullptr);
      EXPECT_TRUE(inkedPixels(*pic->Graphics()).empty()) << h;
    }
    // Shown with its index and played a few frames: nothing breaks.
    d->screenGrabControl(w->ev);
    for (int frame = 0; frame < 4; ++frame) {
      d->nextFrame(w->ev);
      w->canvas->pleaseRedraw(0);
      w->canvas->draw(w->canvas->Graphics(), false, true);
    }
    EXPECT_EQ(d->phase, 1);
    Ref<Picture> shown = Picture::create(1000, 700, 32);
    d->draw(w->ev, make<bGraphics>(shown->Graphics(), nullptr), nullptr);
    d->screenRelease(w->ev);
  }
}

TEST_F(RandomDraw, ATitleCardIsAppendedToTheTitleFieldEachTimeItIsDrawn) {
  withDecks(12);
  const String before = titleText();
  ASSERT_NE(before, "<no field>");
  Ref<hazCard> card = draw("Haz1-1");
  ASSERT_TRUE(card);
  EXPECT_EQ(titleText(), before + card->text());
  EXPECT_EQ(w->doc->currentView, Ref<qelView>(w->doc->titleView));
  draw("Haz1-1");
  EXPECT_EQ(titleText(), before + card->text() + card->text());
}

TEST_F(RandomDraw, ARecordCardFillsANewPropsRecordThatOneUndoRemoves) {
  globPlix::hazMachine.clear();
  withDecks(12);
  auto props = cast<plixLiDBView>(w->doc->charDBView[1]);
  // The key card names the fields of a props record: its first label and one no record has.
  props->addNewRecord(w->ev, true);
  Ref<qelRecord> model = props->lastRecordAdded;
  ASSERT_TRUE(model);
  const String first = cast<qelField>(model->content->getBlindly(0))->label();
  w->doc->undoMem->undo(w->ev);
  Ref<hazBucket> b = bucket("Haz2-2");
  b->deck->labels = hazTestCard({first, "no such field", "x"});
  const Integer count = props->stack->content->uBound() + 1;
  draw("Haz2-2");
  ASSERT_EQ(props->stack->content->uBound() + 1, count + 1);
  Ref<qelRecord> added = props->lastRecordAdded;
  EXPECT_EQ(added->value(first), "d6-0");
  EXPECT_EQ(w->doc->currentView, w->doc->charDBView[1]);
  w->doc->undoMem->undo(w->ev);
  EXPECT_EQ(props->stack->content->uBound() + 1, count);
}

TEST_F(RandomDraw, ThreeLineCardsBecomeNotesNearTheMiddleOfTheManuscript) {
  withDecks(12);
  Ref<qelView> edit = w->doc->editView;
  const Integer before = edit->content().objects()->uBound();
  draw("Haz3-2");
  draw("Haz3-2");
  std::vector<Ref<plixNote>> notes;
  for (Integer i = before + 1; i <= edit->content().objects()->uBound(); ++i)
    if (auto n = cast<plixNote>(edit->content().objects()->getObj(i))) notes.push_back(n);
  ASSERT_EQ(notes.size(), 2u);
  for (const Ref<plixNote>& n : notes) {
    EXPECT_LE(std::abs(n->noteLoc->y), 20.0);
    EXPECT_EQ(n->myEditor->text(), "d9-0\rd9-1\rd9-2");
  }
  EXPECT_EQ(w->doc->currentView, edit);
  // A manuscript card of tag "3" without three texts says so.
  bucket("Haz3-2")->deck->cards = {hazTestCard({"one", "two"})};
  draw("Haz3-2");
  auto last = cast<plixNote>(edit->content().objects()->getObj(edit->content().objects()->uBound()));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->myEditor->text(), "<ERROR?>");
}

}  // namespace
