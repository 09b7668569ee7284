// A link's label and its menu of relation words: the menu opened from the button beside the label, where
// it opens, what it lists in each language, and the chosen word replacing the label.

#include <vector>

#include "canvas/focusABLE.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "diagram/trovLinkSupport.h"
#include "editing/bClipboard.h"
#include "foundation/bGContext.h"
#include "foundation/bShape.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/trovHandle.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupSection.h"
#include "menus/menuPopupText.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"
#include "support/uiDriver.h"
#include "text/textPresenter.h"

namespace {

using testSupport::Restore;

// Links whose menu of relation words is built afresh for the test, in the language it chooses.
class LinkLabel : public linkTest::Links {
 protected:
  Restore<Ref<menuAnchor>> wordMenu{globTROV::PRIVrelationWordMenu, nullptr};

  void SetUp() override {
    Links::SetUp();
    globTROV::initTROVtranslationDict();
  }
  static void setLabel(const Ref<trovLink>& l, const String& text) {
    Ref<textPresenter> t = l->myEditor->src;
    t->paste(1, t->length(), text, nullptr);
    l->myEditor->recalcIntern();
    l->recalcAllOtherPositions();
  }
  static String labelOf(const Ref<trovLink>& l) { return l->myEditor->src->xtractData("\r"); }
  // The menu entry with that command key.
  static Ref<menuPopupText> wordNumbered(const Ref<trovLink>& l, const String& key) {
    for (const Ref<uiSprite>& s : l->menuButton()->menu->items->spList)
      if (Ref<menuPopupText> t = cast<menuPopupText>(s); t && t->myKey == key) return t;
    return nullptr;
  }
  static void expectCentredOnItsAnchor(const Ref<trovLink>& l) {
    Ref<qelTextObjectPart> e = l->myEditor;
    EXPECT_NEAR(e->topX + e->topW / 2, l->editorPosition->x, 1e-9);
    EXPECT_DOUBLE_EQ(e->loc->y, l->editorPosition->y);
    EXPECT_LE(l->bounds->x(), e->topX);
    EXPECT_GE(l->bounds->x() + l->bounds->w(), e->topX + e->topW);
  }
};

// A menu that notes where it was asked to open instead of opening.
class linkLabelNotingMenu : public menuAnchor {
 public:
  linkLabelNotingMenu() : menuAnchor(nullptr) {}
  std::vector<std::pair<double, double>> opened;
  bool popupShow(const Ref<uiEvent>&, double x, double y) override {
    opened.emplace_back(x, y);
    return true;
  }
};

}  // namespace

TEST_F(LinkLabel, ClickingTheButtonAndAWordReplacesTheWholeLabelAndCentresIt) {
  Ref<trovLink> l = link(40, 150, 360, 150);
  topo->contentObjectInsert(l, -1);
  setLabel(l, "leads somehow to");
  topo->selectAddAlone(l);
  const double widthBefore = l->myEditor->topW;

  uiDriver::Driver drive(canvas);
  drive.redraw();
  uiDriver::Found button =
      drive.find([&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(l->menuButton()); },
                 "the relation-word button");
  ASSERT_TRUE(button);
  drive.click(button);
  ASSERT_EQ(l->menuButton()->menu->myResp.lock(), Ref<menuPopupTriggable>(l));
  drive.redraw();
  uiDriver::Found therefore = drive.byLabel("Therefore");
  ASSERT_TRUE(therefore);
  testSupport::saveLook(canvas->bufferView, "link_relation_menu_open.png");
  drive.click(therefore);
  drive.redraw();
  testSupport::saveLook(canvas->bufferView, "link_relation_word_chosen.png");

  EXPECT_EQ(labelOf(l), "Therefore");
  EXPECT_LT(l->myEditor->topW, widthBefore);
  expectCentredOnItsAnchor(l);
  EXPECT_DOUBLE_EQ(l->editorPosition->x, 200);
  // One undo gives the former words back, centred again.
  undo();
  EXPECT_EQ(labelOf(l), "leads somehow to");
  expectCentredOnItsAnchor(l);
  redo();
  EXPECT_EQ(labelOf(l), "Therefore");
  // The word is saved with the link.
  Ref<ddStuff> saved = savedLinkRecord(l);
  ASSERT_TRUE(saved);
  Ref<trovLink> back = openLink(saved);
  EXPECT_EQ(labelOf(back), "Therefore");
}

TEST_F(LinkLabel, TheMenuListsTheWordsAndSeparatorsInOrderInEachLanguage) {
  struct Case {
    Integer language;
    const char* first;
    const char* seventh;
    const char* last;
  };
  const Case cases[] = {{0, "Because", "Therefore", "Similarly"}, {1, "Parce que", "Donc", "De même que"}};
  // Every word, in the order the menu lists them.
  const std::vector<String> all[] = {{"Because",
                                      "As a result of",
                                      "Depends on",
                                      "If",
                                      "Then",
                                      "Therefore",
                                      "But",
                                      "Or",
                                      "And",
                                      "That is",
                                      "In brief",
                                      "Compared to",
                                      "Same as",
                                      "Similar to",
                                      "Different from",
                                      "Before",
                                      "After",
                                      "First",
                                      "Next",
                                      "Finally",
                                      "Except for",
                                      "Instead of",
                                      "Contrary to",
                                      "Similarly"},
                                     {"Parce que",
                                      "À cause de",
                                      "Dépend de",
                                      "Si",
                                      "Alors",
                                      "Donc",
                                      "Mais",
                                      "Ou",
                                      "Et",
                                      "C’est-à-dire",
                                      "En résumé",
                                      "Comparé à",
                                      "Identique à",
                                      "Semblable à",
                                      "Diffère de",
                                      "Avant",
                                      "Après",
                                      "Premièrement",
                                      "Ensuite",
                                      "Finalement",
                                      "À l'exception de",
                                      "Au lieu de",
                                      "Contrairement à",
                                      "De même que"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Restore<Integer> language{generalUtils::theApplicationLanguage, c.language};
    Restore<Ref<menuAnchor>> fresh{globTROV::PRIVrelationWordMenu, nullptr};
    Ref<trovLink> l = link(0, 0, 100, 0);
    Ref<menuAnchor> menu = l->menuButton()->menu;
    ASSERT_EQ(menu, globTROV::menuRelationWords());
    const std::vector<Ref<uiSprite>>& items = menu->items->spList;
    ASSERT_EQ(items.size(), 31u);
    std::vector<size_t> separators;
    std::vector<String> words;
    for (size_t i = 0; i < items.size(); ++i) {
      if (cast<menuPopupSection>(items[i])) {
        separators.push_back(i + 1);
        continue;
      }
      Ref<menuPopupText> t = cast<menuPopupText>(items[i]);
      ASSERT_TRUE(t) << i;
      EXPECT_EQ(t->myKey, Str(Integer(i + 1)));
      EXPECT_EQ(t->myText, generalUtils::MU("trovRW_" + Str(Integer(i + 1)), c.language));
      words.push_back(t->myText);
    }
    EXPECT_EQ(words.size(), 24u);
    EXPECT_EQ(words, all[c.language]);
    EXPECT_EQ(separators, (std::vector<size_t>{4, 9, 12, 15, 20, 23, 27}));
    EXPECT_EQ(words.front(), c.first);
    EXPECT_EQ(wordNumbered(l, "7")->myText, c.seventh);
    EXPECT_EQ(words.back(), c.last);
    // The label takes the word as the menu shows it.
    l->popupSelect(ev, nullptr, wordNumbered(l, "7"));
    EXPECT_EQ(labelOf(l), c.seventh);
  }
}

TEST_F(LinkLabel, TheMenuOpensRightOfTheLabelsTopRightCornerInCanvasPixels) {
  struct Case {
    bool world;
    double zoom;
    Integer sx, sy;
  };
  const Case cases[] = {
      {false, 1, 0, 0}, {true, 1, 0, 0}, {true, 2, 37, -15}, {true, 0.5, 200, 120}, {true, 1.5, -40, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    // Odd places, so the label's corner has fractions that the conversions drop.
    Ref<trovLink> l = link(10.3, 97.75, 251.9, 131.4);
    setLabel(l, "Compared to");
    auto noting = make<linkLabelNotingMenu>();
    l->menuButton()->menu = noting;
    auto ctx = make<bGContext>();
    ctx->z = c.zoom;
    ctx->sx = c.sx;
    ctx->sy = c.sy;
    topo->ctx = ctx;
    canvas->theWorld = c.world ? Ref<uiLayer>(topo) : nullptr;
    EXPECT_TRUE(l->popupShow(ev, 500, 500));
    canvas->theWorld = topo;
    ASSERT_EQ(noting->opened.size(), 1u);
    Ref<qelTextObjectPart> e = l->myEditor;
    ASSERT_NE(e->topX + e->topW + 1, double(Integer(e->topX + e->topW + 1)));
    double x = Integer(e->topX + e->topW + 1), y = Integer(e->topY);
    if (c.world) {
      x = Integer(x * c.zoom + c.sx);
      y = Integer(y * c.zoom + c.sy);
    }
    EXPECT_EQ(noting->opened[0], (std::pair<double, double>{x, y}));
    // The choice comes back to the link that opened the shared menu.
    EXPECT_EQ(noting->myResp.lock(), Ref<menuPopupTriggable>(l));
  }
}

TEST_F(LinkLabel, OnlyATextEntryTheLabelTakesChangesTheLabel) {
  Ref<trovLink> l = link(0, 100, 200, 100);
  setLabel(l, "Because");
  const double x = l->myEditor->topX;
  // A separator, nothing at all, and a label that refuses changes.
  l->popupSelect(ev, nullptr, make<menuPopupSection>());
  l->popupSelect(ev, nullptr, nullptr);
  EXPECT_EQ(labelOf(l), "Because");
  l->myEditor->dontChange = true;
  l->popupSelect(ev, nullptr, wordNumbered(l, "11"));
  EXPECT_EQ(labelOf(l), "Because");
  EXPECT_DOUBLE_EQ(l->myEditor->topX, x);
  l->myEditor->dontChange = false;
  l->popupSelect(ev, nullptr, wordNumbered(l, "11"));
  EXPECT_EQ(labelOf(l), "And");
  expectCentredOnItsAnchor(l);
  // An empty label takes the word as well.
  setLabel(l, "");
  l->popupSelect(ev, nullptr, wordNumbered(l, "22"));
  EXPECT_EQ(labelOf(l), "After");
  expectCentredOnItsAnchor(l);
}

TEST_F(LinkLabel, AHundredThousandCharacterLabelIsLaidOutDrawnAndReplaced) {
  Ref<trovLink> l = link(0, 100, 200, 100);
  topo->contentObjectInsert(l, -1);
  topo->selectAddAlone(l);
  setLabel(l, String(100000, 'w'));
  EXPECT_EQ(l->myEditor->src->length(), 100000);
  expectCentredOnItsAnchor(l);
  linkTest::Surfaces s(300, 200);
  l->draw(ev, s.view, s.finder);
  auto noting = make<linkLabelNotingMenu>();
  Ref<menuAnchor> shared = l->menuButton()->menu;
  l->menuButton()->menu = noting;
  EXPECT_TRUE(l->popupShow(ev, 0, 0));
  l->menuButton()->menu = shared;
  // Restyled, bent, saved and opened again whole.
  l->styleApply(
      ev, make<someParams>(std::initializer_list<Variant>{"size", Integer(20), "linkStyleName", "curve"}));
  EXPECT_EQ(l->styleExtract(ev, nullptr)->Lookup("size", 0).integerValue(), 20);
  expectCentredOnItsAnchor(l);
  Ref<ddStuff> saved = savedLinkRecord(l);
  ASSERT_TRUE(saved);
  EXPECT_EQ(openLink(saved)->myEditor->src->length(), 100000);
  l->popupSelect(ev, nullptr, wordNumbered(l, "1"));
  EXPECT_EQ(labelOf(l), "Because");
  expectCentredOnItsAnchor(l);
}

TEST_F(LinkLabel, DraggingACurveHandleMovesTheCurveAndTheLabelFollows) {
  Ref<trovLink> l = link(0, 100, 200, 100, "curve");
  setLabel(l, "If");
  auto ctx = make<bGContext>();
  ctx->z = 2;
  ctx->sx = 10;
  ctx->sy = 20;
  topo->ctx = ctx;
  const linkTest::XY anchorBefore = linkTest::xyOf(l->editorPosition);
  const std::vector<double> headBefore = l->fleche[1]->polygon;
  // The handle reports the pointer in canvas pixels: (150, 60) on the page.
  ev->mousex = 150 * 2 + 10;
  ev->mousey = 60 * 2 + 20;
  l->action(ev, l->hPointHandle[0], Variant("mDrag"));
  linkTest::expectNear(l->hPointHandle[0]->loc, 150, 60);
  EXPECT_EQ(ev->mousex, 310);
  EXPECT_NE(linkTest::xyOf(l->editorPosition).y, anchorBefore.y);
  expectCentredOnItsAnchor(l);
  EXPECT_NE(l->fleche[1]->polygon, headBefore);
  // Anything but a handle is not heard.
  const linkTest::XY stored = linkTest::xyOf(l->hPoint[0]);
  ev->mousex = 0;
  ev->mousey = 0;
  l->action(ev, l->foot[0], Variant("mDrag"));
  l->action(ev, nullptr, Variant("mDrag"));
  EXPECT_DOUBLE_EQ(l->hPoint[0]->x, stored.x);
  EXPECT_DOUBLE_EQ(l->hPoint[0]->y, stored.y);
  linkTest::expectNear(l->hPointHandle[0]->loc, 150, 60);
}

TEST_F(LinkLabel, TypingIntoTheLabelKeepsItCentredOnTheSamePointAsItGrows) {
  Ref<trovLink> l = link(40, 150, 360, 150);
  topo->contentObjectInsert(l, -1);
  topo->openEditor(ev, l, true, false);
  ASSERT_EQ(canvas->theEditor.get(), static_cast<focusABLE*>(l->myEditor.get()));
  const linkTest::XY anchor = linkTest::xyOf(l->editorPosition);
  uiDriver::Driver drive(canvas);
  double width = l->myEditor->topW;
  double boundsWidth = l->bounds->w();
  for (const char* piece : {"lea", "ds to the ", "very long ending of the line beyond the ends"}) {
    SCOPED_TRACE(piece);
    drive.type(piece);
    EXPECT_GT(l->myEditor->topW, width);
    width = l->myEditor->topW;
    EXPECT_DOUBLE_EQ(l->editorPosition->x, anchor.x);
    EXPECT_DOUBLE_EQ(l->editorPosition->y, anchor.y);
    expectCentredOnItsAnchor(l);
    EXPECT_GE(l->bounds->w(), boundsWidth);
    boundsWidth = l->bounds->w();
  }
  EXPECT_EQ(labelOf(l), "leads to the very long ending of the line beyond the ends");
  EXPECT_GE(l->bounds->w(), l->myEditor->topW);
  // Rubbing out shrinks the label around the same point.
  drive.key("Backspace");
  EXPECT_LT(l->myEditor->topW, width);
  expectCentredOnItsAnchor(l);
}
