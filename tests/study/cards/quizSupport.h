#pragma once
// Quiz pages of the tests: index pages of cards, diagrams and scale pages made as the index makes them,
// cards with filled fields and diagram boxes with text, over either the windowless study pages' document
// (Quiz) or a real study document in its window (QuizContent over the study documents' fixture).

#include <gtest/gtest.h>

#include <vector>

#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Random.h"
#include "study/cards/cardPagesSupport.h"
#include "study/cards/questContext.h"
#include "study/cards/trovGameMasterView.h"
#include "study/records/globElastikers.h"
#include "study/records/qelFldText.h"

namespace quizTest {

// What a quiz test puts into a document's content index; Base gives the document.
template <class Base>
class QuizContent : public Base {
 protected:
  testSupport::Restore<Ref<someParams>> elastikers{globElastikers::sty};

  void SetUp() override {
    Base::SetUp();
    globElastikers::initGlobElastickers();
    Random::seed(7);
  }
  // A new page of the kind in the index, numbered by the document.
  virtual Ref<trovViewObject> addTo(const Ref<trovGroupView>& index, const String& kind) = 0;
  virtual Ref<trovGroupView> contentIndex() = 0;

  // A new index page directly in the content index.
  Ref<trovGroupView> newIndex(const String& title = String()) {
    Ref<trovGroupView> index = cast<trovGroupView>(addTo(contentIndex(), "anyv")->cocoonedView);
    if (index && !title.empty()) index->myDefaultTitle->text = title;
    return index;
  }
  static std::vector<Ref<qelField>> fieldsIn(const Ref<qelView>& page) {
    std::vector<Ref<qelField>> out;
    for (const Ref<uiSprite>& s : page->content().objects()->spList)
      if (Ref<qelField> f = cast<qelField>(s)) out.push_back(f);
    return out;
  }
  // A card in the index whose title and fields hold the texts; "" leaves a field empty.
  Ref<trovRecordView> newCard(const Ref<trovGroupView>& index, const std::vector<String>& texts) {
    Ref<trovRecordView> card = cast<trovRecordView>(addTo(index, "dIRC")->cocoonedView);
    EXPECT_TRUE(card);
    if (!card) return nullptr;
    std::vector<Ref<qelField>> fields = fieldsIn(card);
    for (size_t i = 0; i < texts.size(); ++i) {
      Ref<qelFldText> f;
      if (i < fields.size()) {
        f = cast<qelFldText>(fields[i]);
      } else {
        f = card->addCreateNewField();
        card->content().objects()->add(f);
      }
      if (f) f->setValue(texts[i]);
    }
    return card;
  }
  // A diagram in the index with one box per text, from left to right.
  Ref<trovTopoView> newDiagram(const Ref<trovGroupView>& index, const std::vector<String>& texts) {
    Ref<trovTopoView> page = cast<trovTopoView>(addTo(index, "dlDG")->cocoonedView);
    EXPECT_TRUE(page);
    if (!page) return nullptr;
    double x = -200;
    for (const String& t : texts) {
      Ref<trovBox> box = trovBox::create(page, "rect");
      page->newIDforObject(box);
      box->myEditor->changeSrcData(t);
      box->moveTo(x, 0);
      box->recalcIntern();
      page->content().objects()->add(box);
      x += 160;
    }
    return page;
  }
  // A straight link from one box to the other with the label ("" for none), in the boxes' page.
  static Ref<trovLink> newLink(const Ref<trovTopoView>& page, const Ref<trovBox>& a, const Ref<trovBox>& b,
                               const String& label) {
    Ref<trovLink> l = trovLink::create(page, make<bPoint>(a->loc->x, a->loc->y));
    page->newIDforObject(l);
    l->foot[0]->moveTo(a->loc->x, a->loc->y);
    l->foot[1]->moveTo(b->loc->x, b->loc->y);
    l->footAttach(0, a);
    l->footAttach(1, b);
    l->myEditor->changeSrcData(label);
    l->recalcIntern(true);
    page->content().objects()->add(l);
    return l;
  }
  static std::vector<Ref<trovBox>> boxesOf(const Ref<qelView>& page) {
    std::vector<Ref<trovBox>> out;
    for (const Ref<uiSprite>& s : page->content().objects()->spList)
      if (auto b = cast<trovBox>(s)) out.push_back(b);
    return out;
  }
};

// Over the study pages' windowless document.
class Quiz : public QuizContent<cardPagesTest::CardPages> {
 protected:
  Ref<trovViewObject> addTo(const Ref<trovGroupView>& index, const String& kind) override {
    return addPage(index, kind);
  }
  Ref<trovGroupView> contentIndex() override { return top; }
};

}  // namespace quizTest
