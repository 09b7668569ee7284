#pragma once
// Pages of every kind, saved and opened again so that their objects are left to their first use: the
// search and the quiz read such a page from its records and must give what its built objects give.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "diagram/trovLink.h"
#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelNumericObjectPart.h"
#include "scales/trovNumericLine.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovScaleView.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeItem.h"
#include "scales/trovTimeline.h"
#include "study/cards/quizFlowSupport.h"
#include "study/cards/storedObjects.h"
#include "study/records/globPlix.h"
#include "study/records/qelFldImage.h"
#include "support/pageBuilt.h"

namespace quizTest {

class StoredPages : public QuizFlow {
 protected:
  // A card, a question card, a diagram and the three scale pages, each text holding the word and the
  // page's number; a label shown, a label hidden, a hidden field, a picture field and notes among them.
  void fillEveryKind(const Ref<trovGroupView>& index, int n) {
    const String tag = " " + std::to_string(n);
    Ref<trovRecordView> card =
        newCard(index, {"kiwi card" + tag, "two\rkiwi lines, kiwi twice", "", "hidden kiwi"});
    std::vector<Ref<qelField>> fields = fieldsIn(card);
    fields[0]->setLabel("kiwi label" + tag);
    fields[0]->dontShowLabel = false;
    fields[1]->setLabel("unseen kiwi label");
    fields[1]->dontShowLabel = true;
    fields[3]->hidden = true;
    Ref<qelFldImage> picture = qelFldImage::create();
    picture->myView = card;
    picture->prepareNew("kiwi picture" + tag, globPlix::styLabel, nullptr, 0, false);
    picture->dontShowLabel = false;
    card->newIDforObject(picture);
    card->content().objects()->add(picture);
    card->contentObjectInsert(card->noteCreate(nullptr, 20, 20), -1);
    noteText(card, "card note\rkiwi" + tag);

    Ref<trovRecordView> question = cast<trovRecordView>(addTo(index, "dIQA")->cocoonedView);
    ASSERT_TRUE(question);
    std::vector<Ref<qelField>> cards = fieldsIn(question);
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_EQ(cards[0]->label(), "Q");
    cast<qelFldText>(cards[0])->setValue("Where does the kiwi live?" + tag);
    cast<qelFldText>(cards[1])->setValue("The kiwi lives in forests" + tag);

    Ref<trovTopoView> diagram = newDiagram(index, {"kiwi box" + tag, "Kiwi, KIWI", "no bird"});
    std::vector<Ref<trovBox>> boxes = boxesOf(diagram);
    newLink(diagram, boxes[0], boxes[1], "kiwi link" + tag);
    diagram->contentObjectInsert(diagram->noteCreate(nullptr, 20, 200), -1);
    noteText(diagram, "diagram kiwi note" + tag);

    for (const char* kind : {"dlSH", "dlSN", "dlSZ"}) {
      Ref<trovScaleView> scale = cast<trovScaleView>(addTo(index, kind)->cocoonedView);
      ASSERT_TRUE(scale) << kind;
      Ref<trovScaleLine> line = scale->line();
      ASSERT_TRUE(line) << kind;
      line->titlePart->changeSrcData("kiwi years" + tag);
      if (auto time = cast<trovTimeline>(line)) {
        time->firstDatePart->changeDateString("1900");
        time->lastDatePart->changeDateString("2000-12-31");
      } else if (auto numbers = cast<trovNumericLine>(line)) {
        numbers->firstNumberPart->changeSrcData("-10");
        numbers->lastNumberPart->changeSrcData("90");
        numbers->unitPart->changeSrcData("kiwi eggs");
      }
      if (auto segments = cast<trovSegmentView>(scale))
        for (const Ref<trovSegmentZone>& zone : segments->zones())
          zone->namePart->changeSrcData("kiwi zone" + tag);
      Ref<trovScaleItem> item = scale->newItem();
      item->myView = scale;
      scale->newIDforObject(item);
      scale->contentObjectInsert(item, -1);
      item->titlePart->changeSrcData("kiwi item" + tag);
      item->descriptionPart->changeSrcData("what the kiwi did in 1950");
      if (item->beginPart) item->beginPart->changeSrcData(isA<trovTimeItem>(item) ? "1950" : "10");
      if (item->endPart) item->endPart->changeSrcData(isA<trovTimeItem>(item) ? "1960-06" : "20");
    }
  }
  // The last object of the page is a note; it takes the text.
  static void noteText(const Ref<qelView>& page, const String& text) {
    auto note = cast<qelNote>(page->content().objects()->getObj(page->content().objects()->uBound()));
    ASSERT_TRUE(note);
    note->myEditor->changeSrcData(text);
  }
  // A document of every kind, sets times over, saved; its file.
  Ref<FolderItem> savedEveryKind(const String& name, int sets) {
    Ref<trovGroupView> a = newIndex("A");
    Ref<trovGroupView> b = newIndex("B");
    for (int n = 1; n <= sets; ++n) fillEveryKind(n % 2 ? a : b, n);
    return saveAs(d, name);
  }
  // What a step costs over a document of that many sets of every kind, opened from its file: the rows it
  // reads from records, the pages before and after it left unbuilt, and what it finds (its answer).
  struct storedWork {
    Integer rows = 0, pages = 0, pagesLeft = 0;
    size_t found = 0;
  };
  storedWork workOver(
      int sets, const String& name,
      const std::function<size_t(const Ref<trovDocument>&, const std::vector<Ref<qelView>>&)>& step) {
    d->AllGroupView->content().objects()->spList.clear();
    storedWork w;
    Ref<trovDocument> doc = openDocument(savedEveryKind(name, sets));
    if (!doc) return w;
    const std::vector<Ref<qelView>> all = pagesOf(doc);
    w.pages = pending(all);
    testSupport::Restore<Integer> rows{storedObjects::rowsRead, 0};
    w.found = step(doc, all);
    w.rows = storedObjects::rowsRead;
    w.pagesLeft = pending(all);
    return w;
  }
  // The step at 4 times the pages reads 4 times the rows (a tenth more at most), finds 4 times as much
  // and, like the smaller, builds no page.
  void expectLinear(
      const std::function<size_t(const Ref<trovDocument>&, const std::vector<Ref<qelView>>&)>& step) {
    const storedWork small = workOver(2, "small.vyx", step);
    const storedWork large = workOver(8, "large.vyx", step);
    ASSERT_GT(small.rows, 0);
    ASSERT_GT(small.found, 0u);
    EXPECT_EQ(large.pages, 4 * small.pages);
    EXPECT_EQ(small.pagesLeft, small.pages);
    EXPECT_EQ(large.pagesLeft, large.pages);
    EXPECT_EQ(large.found, 4 * small.found);
    EXPECT_LE(large.rows, 4 * small.rows + small.rows / 10);
  }
  static std::vector<Ref<qelView>> pagesOf(const Ref<trovDocument>& doc) {
    std::vector<Ref<qelView>> pages;
    globTROV::fillViewList(doc, nullptr, pages, true, false);
    return pages;
  }
  static Integer pending(const std::vector<Ref<qelView>>& pages) {
    Integer n = 0;
    for (const Ref<qelView>& p : pages) n += neverBuilt(*p);
    return n;
  }
};

}  // namespace quizTest
