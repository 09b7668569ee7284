// The study document's move-pages menu (the pages of the top content index as places to move pages
// into, the asking index inactive) and its folder menu (the top content index and its pages, the ones on
// the path marked, the choice shown).

#include <gtest/gtest.h>

#include "canvas/theTools.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelNote.h"
#include "graphics/bGraphics.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopup.h"
#include "menus/menuPopupSection.h"
#include "menus/menuPopupText.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovViewObject.h"

using namespace studyDocumentTest;

namespace {
struct menuLine {
  String text;
  String key;
  bool inactive;
  bool selected;
  bool operator==(const menuLine&) const = default;
};
std::ostream& operator<<(std::ostream& os, const menuLine& l) {
  return os << "[" << l.text << " | " << l.key << (l.inactive ? " inactive" : "")
            << (l.selected ? " selected" : "") << "]";
}
// The entries of the menu; a separator reads "--".
std::vector<menuLine> linesOf(const Ref<menuAnchor>& menu) {
  std::vector<menuLine> out;
  for (const Ref<uiSprite>& s : menu->items->spList) {
    if (auto t = cast<menuPopupText>(s))
      out.push_back({t->myText, t->myKey, t->inactif, t->wasSelected});
    else if (isA<menuPopupSection>(s))
      out.push_back({"--", "", false, false});
  }
  return out;
}

class StudyMenus : public StudyDocuments {
 protected:
  Ref<trovDocument> d;
  Ref<trovGroupView> top, A, B, C, D;
  Ref<trovViewObject> card;

  void SetUp() override {
    StudyDocuments::SetUp();
    d = newDocument();
    top = d->AllGroupView;
    A = indexHeld(0);
    B = cast<trovGroupView>(add(top, "anyv")->cocoonedView);
    // A note and a content page among the indexes of the top index.
    top->contentObjectInsert(qelNote::create(top), -1);
    card = add(top, "dIRC");
    C = cast<trovGroupView>(add(top, "anyv")->cocoonedView);
    D = cast<trovGroupView>(add(A, "anyv")->cocoonedView);
    ASSERT_TRUE(A && B && C && D);
  }
  Ref<trovGroupView> indexHeld(Integer i) {
    auto o = cast<trovViewObject>(top->content().objects()->getObjBlindly(i));
    return o ? cast<trovGroupView>(o->cocoonedView) : nullptr;
  }
  Ref<trovViewObject> add(const Ref<trovGroupView>& index, const String& kind) {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    index->contentObjectInsert(o, -1);
    return o;
  }
  static menuLine move(const Ref<trovView>& v, bool inactive, const String& prefix = "Move into ") {
    return {prefix + v->myKindTitle(), Str(v->pID()), inactive, false};
  }
};
}  // namespace

TEST_F(StudyMenus, TheMoveMenuListsThePagesOfTheTopIndexWithTheAskingIndexInactive) {
  Ref<trovView> page = card->cocoonedView;
  struct Case {
    const char* what;
    Ref<trovGroupView> asking;
    std::vector<bool> inactive;  // A, B, the card, C
  };
  const std::vector<Case> cases = {
      {"asked by B", B, {false, true, false, false}},
      {"asked by D inside A", D, {false, false, false, false}},
      {"asked by the top index", top, {false, false, false, false}},
      // Asked again by B: the reused items take their flags afresh.
      {"asked by B again", B, {false, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<menuAnchor> menu = d->initMenuTransfert(c.asking);
    EXPECT_EQ(menu, d->menuTransfert);
    EXPECT_EQ(linesOf(menu), (std::vector<menuLine>{move(A, c.inactive[0]), move(B, c.inactive[1]),
                                                    move(page, c.inactive[2]), move(C, c.inactive[3])}));
    EXPECT_EQ(menu->menu->items, menu->items);
  }
  generalUtils::theApplicationLanguage = 1;
  EXPECT_EQ(linesOf(d->initMenuTransfert(B))[0], move(A, false, "Déplacer dans "));
}

TEST_F(StudyMenus, OnlyIndexesHeldByTheTopIndexReceivePages) {
  EXPECT_EQ(d->getTransfertGroup(B->pID()), B);
  EXPECT_EQ(d->getTransfertGroup(C->pID()), C);
  for (Integer id : {card->insideID(), D->pID(), top->pID(), Integer(-777777)}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(d->getTransfertGroup(id), nullptr);
  }
  // An empty top index gives an empty menu.
  top->content().objects()->removeAll();
  EXPECT_TRUE(linesOf(d->initMenuTransfert(B)).empty());
}

TEST_F(StudyMenus, TheFolderMenuMarksTheIndexesOnThePathAndShowsTheChoice) {
  auto folder = [this](const Ref<trovView>& v, bool selected) {
    return menuLine{v->myKindTitle(), Str(v->pID()), false, selected};
  };
  Ref<trovView> page = card->cocoonedView;
  d->viewActivate(D->pID(), nullptr, nullptr, nullptr);
  d->initMenuFolder();
  EXPECT_EQ(linesOf(d->menuFolder), (std::vector<menuLine>{folder(top, false),
                                                           {"--", "", false, false},
                                                           folder(A, true),
                                                           folder(B, false),
                                                           folder(page, false),
                                                           folder(C, false)}));
  d->viewActivate(top->pID(), nullptr, nullptr, nullptr);
  d->initMenuFolder();
  std::vector<menuLine> lines = linesOf(d->menuFolder);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_TRUE(lines[0].selected);
  for (size_t i = 2; i < lines.size(); ++i) EXPECT_FALSE(lines[i].selected) << i;

  // Opened with its bottom edge at the point; the choice is shown and the parked tool comes back.
  Ref<uiEvent> ev = eventOf(d);
  theTools::currentTool = 1;
  theTools::temporaryNone();
  d->popupShow(ev, 300, 400);
  const Ref<bRect>& outer = d->menuFolder->menu->outBounds;
  ASSERT_TRUE(outer);
  EXPECT_GT(outer->h(), 0);
  EXPECT_DOUBLE_EQ(d->menuFolder->loc->y, 400 - outer->h());
  // Closing with no choice shows nothing new and gives the tool back.
  const Ref<qelView> before = d->currentView;
  d->menuFolder->popupSelect(ev, d->menuFolder->menu, nullptr);
  EXPECT_EQ(d->currentView, before);
  EXPECT_EQ(theTools::currentTool, 1);
  // The index chosen is shown, with its own tool.
  theTools::temporaryNone();
  d->menuFolder->popupSelect(ev, d->menuFolder->menu, cast<menuPopupText>(d->menuFolder->items->get(3)));
  EXPECT_EQ(d->currentView, Ref<qelView>(B));
  EXPECT_GT(theTools::currentTool, 0);
}

TEST_F(StudyMenus, AnItemCostsWhatTheWidestMenuShowsOfItsTitleAndKeepsItWhole) {
  // A surface that counts the bytes of the texts drawn on it.
  class drawnCounter : public bGraphics {
   public:
    drawnCounter() : pic(Picture::create(400, 40, 32)) { useGraphics(pic->Graphics(), nullptr); }
    Ref<Picture> pic;
    uint64_t bytes = 0;
    void drawString(const String& text, double x, double y, double wrap) override {
      bytes += text.size();
      bGraphics::drawString(text, x, y, wrap);
    }
  };
  auto g = make<drawnCounter>();
  auto content = make<bRect>(0, 0, 300, 40);
  auto margins = make<bPoint>(4, 4);
  // Both menus filled and drawn with the title of A, the bytes measured and drawn.
  auto cost = [&](const String& title) {
    A->myDefaultTitle->text = title;
    const uint64_t before = Graphics::BytesMeasured(), drawn = g->bytes;
    d->initMenuFolder();
    d->initMenuTransfert(nullptr);
    for (const Ref<menuAnchor>& menu : {d->menuFolder, d->menuTransfert})
      for (const Ref<uiSprite>& s : menu->items->spList)
        if (auto t = cast<menuPopupText>(s))
          t->deltaDraw(nullptr, g, nullptr, content, margins, Color(0), false);
    return Graphics::BytesMeasured() - before + g->bytes - drawn;
  };
  String shorter, longer;
  for (int i = 0; i < 1000; ++i) shorter += "\xC3\xA9";
  for (int i = 0; i < 1000; ++i) longer += shorter;
  EXPECT_EQ(cost(longer), cost(shorter));
  // The item still stands for the whole title.
  EXPECT_EQ(linesOf(d->menuFolder)[2].text, A->myKindTitle());
  EXPECT_EQ(linesOf(d->menuTransfert)[0].text, "Move into " + A->myKindTitle());
}
