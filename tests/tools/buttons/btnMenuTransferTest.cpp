// The move-pages button: active only where pages can move, and a press that opens the menu of the
// index that moves them, the current tool parked meanwhile.

#include <gtest/gtest.h>

#include "canvas/theTools.h"
#include "graphics/bGraphics.h"
#include "menus/menuPopupTriggable.h"
#include "platform/Picture.h"
#include "study/pages/studyPagesSupport.h"
#include "tools/buttons/btnMenuTransfer.h"

namespace {
using testSupport::Restore;

// An index that notes where its move-pages menu was asked to open.
class menuIndex : public trovGroupView {
 public:
  std::vector<std::pair<double, double>> shown;
  void popupSelect(const Ref<uiEvent>&, const Ref<menuPopup>&, const Ref<menuPopupable>&) override {}
  bool popupShow(const Ref<uiEvent>&, double x, double y) override {
    shown.emplace_back(x, y);
    return true;
  }
};

class deepDocument : public studyPagesTest::testStudyDocument, public globTROV::studyCurrentIndexABLE {
 public:
  Ref<trovGroupView> deep;
  Ref<trovGroupView> studyCurrentlyDeep() override { return deep; }
};

class MoveButton : public studyPagesTest::StudyPages {
 protected:
  Restore<Integer> tool{theTools::currentTool, 3};
  Restore<Integer> parked{theTools::tempBackup, 0};
  Ref<deepDocument> study;
  Ref<btnMenuTransfer> button;
  Ref<bGraphics> surface = make<bGraphics>(Picture::create(40, 40, 32)->Graphics());

  void SetUp() override {
    StudyPages::SetUp();
    study = qelDocument::createWindowless<deepDocument>(Integer(1));
    window->theDocument = study;
    study->top = newTop(study->depot);
    button = make<btnMenuTransfer>(nullptr);
    button->loc = make<bPoint>(100, 20);
    button->myDoc = study;
  }
  void TearDown() override {
    window->theDocument = doc;
    StudyPages::TearDown();
  }
  Ref<trovViewObject> put(const Ref<trovGroupView>& index, const String& kind) {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(study->studyNextNumber(kind));
    index->contentObjectInsert(o, -1);
    return o;
  }
  bool activeOn(const Ref<uiLayer>& page) {
    canvas->theWorld = page;
    button->draw(ev, surface, nullptr);
    return !button->inactif;
  }
};
}  // namespace

TEST_F(MoveButton, IsActiveOnlyWherePagesCanMove) {
  Ref<trovGroupView> first = indexOf(put(study->top, "anyv"));
  Ref<trovViewObject> card = put(first, "dIRC");
  // A single index page: nowhere to move to.
  EXPECT_FALSE(activeOn(first));
  EXPECT_FALSE(activeOn(card->cocoonedView));
  put(study->top, "anyv");
  // The content index, an index without a selected row, the work-management page: inactive.
  EXPECT_FALSE(activeOn(study->top));
  EXPECT_FALSE(activeOn(first));
  EXPECT_FALSE(activeOn(make<qelView>()));
  // A selected row, or a content page.
  first->selectAddAlone(card);
  EXPECT_TRUE(activeOn(first));
  EXPECT_TRUE(activeOn(card->cocoonedView));
  // Without its document it never acts.
  button->myDoc.reset();
  EXPECT_FALSE(activeOn(first));
}

TEST_F(MoveButton, APressOpensTheMenuOfTheIndexThatMovesThePagesWithTheToolParked) {
  Ref<trovViewObject> sub = put(study->top, "anyv");
  put(study->top, "anyv");
  Ref<trovViewObject> card = put(indexOf(sub), "dIRC");
  contentOf(indexOf(sub));
  auto index = trovGroupView::create<menuIndex>(sub->privID, make<pClassID>("anyv"));
  index->selectAddAlone(index->content().objects()->getObj(0));
  canvas->theWorld = index;
  button->draw(ev, surface, nullptr);
  ASSERT_TRUE(button->mouseDown(ev));
  EXPECT_EQ(index->shown, (std::vector<std::pair<double, double>>{{96, 30}}));
  EXPECT_EQ(button->state, 1);
  EXPECT_EQ(theTools::currentTool, 0);
  EXPECT_FALSE(button->pressed);

  // On a content page the document's current index opens it.
  theTools::temporaryBack();
  button->state = 0;
  study->deep = index;
  canvas->theWorld = card->cocoonedView;
  button->draw(ev, surface, nullptr);
  ASSERT_TRUE(button->mouseDown(ev));
  EXPECT_EQ(index->shown.size(), 2u);
  EXPECT_EQ(button->state, 1);

  // Refused while inactive: nothing opens, the tool stays.
  theTools::temporaryBack();
  button->state = 0;
  canvas->theWorld = study->top;
  button->draw(ev, surface, nullptr);
  EXPECT_FALSE(button->mouseDown(ev));
  EXPECT_EQ(index->shown.size(), 2u);
  EXPECT_EQ(button->state, 0);
  EXPECT_EQ(theTools::currentTool, 3);
}
