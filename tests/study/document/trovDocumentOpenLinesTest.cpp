// Opening a study document as the program saved it: the texts read for its pages are bound by the figures
// of their layout and hold no lines until a page shows them, so that what an open keeps does not grow with
// the lines of pages nobody looks at; a page shown after the open draws its texts as they were written.

#include <gtest/gtest.h>

#include <set>

#include "canvas/uiCanvas.h"
#include "canvas/uiList.h"
#include "platform/DrawnTexts.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "store/pTextPresenter.h"
#include "study/cards/trovRecordView.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelFldText.h"

namespace studyDocumentTest {
namespace {

// The stored texts of a document, their paragraphs, those of the paragraphs that hold lines, and the texts
// that hold the figures of a layout or a position index.
struct storedLines {
  size_t texts = 0, paragraphs = 0, laidOut = 0, withFigures = 0, withIndex = 0;
};

storedLines linesOf(const Ref<ddDepot>& store) {
  storedLines out;
  for (size_t i = 1; i < store->_vlu.size(); ++i) {
    if (store->_dead[i]) continue;
    auto text = store->_vlu[i].objectAs<pTextPresenter>();
    if (!text) continue;
    ++out.texts;
    if (text->holdsLayoutFigures()) ++out.withFigures;
    if (text->holdsPositionIndex()) ++out.withIndex;
    for (const Ref<paragObj>& p : text->chops) {
      ++out.paragraphs;
      if (textPresenter::presenterOf(p)) ++out.laidOut;
    }
  }
  return out;
}

String fieldText(int page, size_t field) {
  return "Card " + std::to_string(page) + " line " + std::to_string(field);
}

std::vector<Ref<qelFldText>> fieldsOf(const Ref<trovRecordView>& card) {
  std::vector<Ref<qelFldText>> fields;
  for (const Ref<uiSprite>& s : card->content().objects()->spList)
    if (auto f = cast<qelFldText>(s)) fields.push_back(f);
  return fields;
}

class StudyDocumentOpenLines : public StudyDocuments {
 protected:
  // A document of that many record cards in one index, their fields written, saved through its own save.
  Ref<FolderItem> savedCards(int pages) {
    auto d = newDocument();
    auto o = trovViewObject::create(make<pClassID>("anyv"), d->AllGroupView->groupClassID);
    o->prepareCreation(d->nextNumber("anyv"));
    d->AllGroupView->contentObjectInsert(o, -1);
    auto index = cast<trovGroupView>(o->cocoonedView);
    for (int p = 1; p <= pages; ++p) {
      auto card = trovViewObject::create(make<pClassID>("dIRC"), d->AllGroupView->groupClassID);
      card->prepareCreation(d->nextNumber("dIRC"));
      index->contentObjectInsert(card, -1);
      auto view = cast<trovRecordView>(card->cocoonedView);
      EXPECT_TRUE(view);
      if (!view) continue;
      std::vector<Ref<qelFldText>> fields = fieldsOf(view);
      for (size_t k = 0; k < fields.size(); ++k) fields[k]->setValue(fieldText(p, k + 1));
    }
    return saveAs(d, "cards" + std::to_string(pages) + ".vyx");
  }
  // The texts of documents of 10 and of 40 cards, each counted as its open leaves it: a later open's
  // progress box lets the windows already open paint their shown page, whose texts are then laid out.
  void openTenAndForty(storedLines& a, storedLines& b) {
    auto few = openDocument(savedCards(10));
    ASSERT_TRUE(few);
    a = linesOf(few->depot);
    auto many = openDocument(savedCards(40));
    ASSERT_TRUE(many);
    b = linesOf(many->depot);
  }
};

TEST_F(StudyDocumentOpenLines, TheLinesHeldAfterAnOpenDoNotGrowWithThePages) {
  storedLines a, b;
  ASSERT_NO_FATAL_FAILURE(openTenAndForty(a, b));
  // Thirty cards more, each with its fields' texts: no more of them laid out.
  EXPECT_GE(b.texts, a.texts + 30 * 2);
  EXPECT_GE(b.paragraphs, a.paragraphs + 30 * 2);
  EXPECT_EQ(b.laidOut, a.laidOut);
  EXPECT_LT(a.laidOut, a.paragraphs);
}

TEST_F(StudyDocumentOpenLines, TheTextsHoldingLayoutFiguresOrAnIndexAfterAnOpenDoNotGrowWithThePages) {
  // A text bound but never shown keeps what one never laid out keeps: no per-paragraph figures, and, a
  // few paragraphs long, no position index.
  storedLines a, b;
  ASSERT_NO_FATAL_FAILURE(openTenAndForty(a, b));
  EXPECT_GE(b.texts, a.texts + 30 * 2);
  EXPECT_EQ(b.withFigures, a.withFigures);
  EXPECT_EQ(b.withIndex, a.withIndex);
  EXPECT_LT(a.withIndex, a.texts);
}

TEST_F(StudyDocumentOpenLines, ACardShownAfterTheOpenDrawsTheTextsItWasSavedWith) {
  auto d = openDocument(savedCards(6));
  ASSERT_TRUE(d);
  std::vector<Ref<trovRecordView>> cards = cardsOf(d);
  ASSERT_EQ(cards.size(), 6u);
  const Ref<trovRecordView>& card = cards[3];
  std::vector<Ref<qelFldText>> fields = fieldsOf(card);
  ASSERT_FALSE(fields.empty());
  const int page = 4;
  std::set<String> drawn;
  drawnTexts::Watcher kept = drawnTexts::watch([&drawn](const DrawnText& t) { drawn.insert(t.text); });
  d->viewActivate(card->pID(), nullptr, nullptr, nullptr);
  d->theCanvas()->deliverPaint();
  drawnTexts::watch(kept);
  for (size_t k = 0; k < fields.size(); ++k) {
    EXPECT_EQ(fields[k]->value(), fieldText(page, k + 1));
    EXPECT_TRUE(drawn.count(fieldText(page, k + 1))) << fieldText(page, k + 1);
    // The card's texts hold their lines now that it shows, and keep the figures they were bound by.
    Ref<textPresenter> text = fields[k]->myValue->src;
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->linesReleased());
    Ref<textPresenter> anew = make<textPresenter>();
    anew->becomes(text);
    anew->ctx = text->ctx;
    anew->recalcAfter(true);
    EXPECT_EQ(text->height, anew->height);
    EXPECT_EQ(text->width, anew->width);
  }
  // The cards not shown still hold none.
  for (const Ref<qelFldText>& f : fieldsOf(cards[1])) EXPECT_TRUE(f->myValue->src->linesReleased());
}

}  // namespace
}  // namespace studyDocumentTest
