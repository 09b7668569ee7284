// The field with a menu: the width of its button zone, the arrow and the hit areas it paints, where the
// menu opens, what a press does on each part, the outcome of a choice, forced values and menu swaps.
#include "../support/testSupport.h"
#include "editing/uiFieldWithMenu.h"
#include "editorSupport.h"
#include "foundation/bBitmap.h"
#include "foundation/generalUtils.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupSection.h"

using namespace editorTest;
using mathAndGraphics::HSB;

namespace {
// Records each command with the field's text at that moment.
class MenuBoss : public uiSprite {
 public:
  std::vector<String> commands;
  std::vector<String> textsSeen;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant& command) override {
    commands.push_back(command.stringValue());
    Ref<uiTextEditor> ed = cast<uiTextEditor>(sender);
    textsSeen.push_back(ed ? ed->text() : String("?"));
  }
};

Ref<someParams> menuTextParams() {
  return make<someParams>(std::initializer_list<Variant>{"font", "Verdana", "size", 12});
}

// The interface library holding only a "popArrow" picture of the given size, or nothing at all.
struct ArrowLibrary {
  explicit ArrowLibrary(Integer w = 0, Integer h = 0) {
    generalUtils::appLibrary = make<Dictionary>();
    if (w <= 0) return;
    pic = Picture::create(w, h);
    mathAndGraphics::fillWithColor(pic, Color(0x00AA00));
    auto entry = make<bBitmap>();
    entry->pic = pic;
    generalUtils::appLibrary->setValue("popArrow", entry);
  }
  Ref<Picture> pic;
};

Ref<menuAnchor> sizesMenu(Ref<menuPopupText>* twelve = nullptr) {
  auto anchor = make<menuAnchor>(nullptr);
  anchor->addStart(nullptr, false);
  anchor->addSimple("9", "9");
  Ref<menuPopupText> t = anchor->addSimple("12", "12");
  anchor->addSeparator();
  anchor->addSimple("18", "18");
  if (twelve) *twelve = t;
  return anchor;
}

// A 206 x 20 frame at (10, 40) on a canvas page, in the world so that presses reach it.
struct MenuField {
  explicit MenuField(bool choiceOnly = false, const String& text = "10", Integer arrowW = 0,
                     Integer arrowH = 0)
      : library(arrowW, arrowH) {
    anchor = sizesMenu(&twelve);
    boss = make<MenuBoss>();
    field = uiFieldWithMenu::create(boss, menuTextParams(), 200, 20, -1, anchor, nullptr);
    field->dontEdit_uiFieldWithMenu = choiceOnly;
    field->changeSrcData(text);
    field->moveTo(10, 40);
    ev = make<uiEvent>(stage.canvas);
    world = make<canvasTest::Root>("world", &log);
    world->setSpriteVisible(field);
    stage.canvas->theWorld = world;
    stage.redraw();
  }
  bool menuShown(const Ref<menuAnchor>& a) const {
    return a->menu && stage.canvas->thePopup == Ref<uiSprite>(a->menu);
  }
  // A press held on the arrow, as the pupil does before sliding to an entry.
  void pressArrow() { stage.canvas->deliverMouseDown(208, 50); }
  // Slide to an entry of the open menu and release there.
  void choose(const Ref<menuAnchor>& a, const Ref<menuPopupable>& entry) {
    stage.redraw();
    Ref<menuPopup> m = a->menu;
    const Integer x = Integer(m->bounds->x() + 5), y = Integer(m->bounds->y() + entry->getBounds()->y() + 5);
    stage.canvas->deliverMouseMove(x, y);
    stage.canvas->deliverMouseUp(x, y);
  }
  // The field drawn alone on white, its finder on black.
  Ref<Picture> draw(Ref<Picture>& finder, const Ref<bGContext>& ctx = make<bGContext>()) {
    Ref<Picture> pic = Picture::create(260, 90);
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    finder = Picture::create(260, 90);
    mathAndGraphics::fillWithColor(finder, Color(0x000000));
    field->draw(ev, make<bGraphics>(pic->Graphics(), ctx),
                make<bGraphics>(finder->Graphics(), make<bGContext>()));
    return pic;
  }
  ArrowLibrary library;
  canvasTest::Log log;
  canvasTest::Stage stage{400, 300};
  Ref<menuAnchor> anchor;
  Ref<menuPopupText> twelve;
  Ref<MenuBoss> boss;
  Ref<uiFieldWithMenu> field;
  Ref<uiEvent> ev;
  Ref<canvasTest::Root> world;
};
}  // namespace

TEST(FieldWithMenu, TheButtonZoneIsThreeQuartersOfTheHeightOrFollowsTheArrowPicture) {
  struct Case {
    Integer height, pictureWidth, zone;
  };
  for (const Case& c :
       {Case{20, 0, 15}, Case{26, 0, 20}, Case{18, 0, 14}, Case{20, 12, 14}, Case{26, 7, 9}}) {
    SCOPED_TRACE(Str(c.height) + " high, picture " + Str(c.pictureWidth));
    ArrowLibrary library(c.pictureWidth, 9);
    auto f = uiFieldWithMenu::create(nullptr, menuTextParams(), 200, c.height, -1, sizesMenu(), nullptr);
    EXPECT_EQ(f->btnWidth, c.zone);
    EXPECT_EQ(f->popArrow, library.pic);
    EXPECT_FALSE(f->dontEdit_uiFieldWithMenu);
    ASSERT_TRUE(f->menuBtn);
    EXPECT_EQ(f->menuBtn->resp.lock(), Ref<ActionnABLE>(f));
    // The field is a text field as any other: hue 210, frame as wide as the text plus its margins.
    EXPECT_EQ(f->colors[0], HSB(210, 20, 50));
    f->moveTo(10, 40);
    EXPECT_EQ(f->fldWidth(), 206);
  }
}

TEST(FieldWithMenu, TheDrawnArrowAndTheTwoHitAreas) {
  MenuField f;
  Ref<Picture> finder;
  Ref<Picture> pic = f.draw(finder);
  // The zone starts at 10 + 206 - 15 = 201; the triangle's right angle is at (210, 57).
  const std::vector<double> corners{0, 204, 57, 210, 57, 210, 48, 204, 57};
  EXPECT_EQ(f.field->cornerLook, corners);
  const Color arrow = HSB(240, 10, 35);
  EXPECT_EQ(pic->Graphics()->Pixel(209, 55), arrow);
  EXPECT_NE(pic->Graphics()->Pixel(203, 50), arrow);
  EXPECT_GT(countColour(pic, arrow), 20);
  testSupport::saveLook(pic, "fieldWithMenu-arrow.png");
  // The arrow zone inset by 2 belongs to the menu button, the rest of the frame to the field.
  const Color btn = f.field->menuBtn->CLKcolor, own = f.field->CLKcolor;
  EXPECT_EQ(countColour(finder, btn), 11 * 16);
  EXPECT_EQ(finder->Graphics()->Pixel(203, 42), btn);
  EXPECT_EQ(finder->Graphics()->Pixel(213, 57), btn);
  EXPECT_EQ(finder->Graphics()->Pixel(202, 50), own);
  EXPECT_EQ(finder->Graphics()->Pixel(214, 50), own);
  EXPECT_EQ(countColour(finder, own), 206 * 20 - 11 * 16);

  // Choice-only: the whole frame inset by 2 is the button's.
  f.field->dontEdit_uiFieldWithMenu = true;
  f.draw(finder);
  EXPECT_EQ(countColour(finder, btn), 202 * 16);
  EXPECT_EQ(finder->Graphics()->Pixel(12, 42), btn);
  EXPECT_EQ(finder->Graphics()->Pixel(11, 41), own);

  // Inactive: the arrow shows, no hit area at all.
  f.field->dontEdit_uiFieldWithMenu = false;
  f.field->setInactivate(f.ev, true);
  pic = f.draw(finder);
  EXPECT_EQ(countColour(finder, Color(0)), finder->Width() * finder->Height());
  EXPECT_EQ(pic->Graphics()->Pixel(209, 55), arrow);
  testSupport::saveLook(f.draw(finder), "fieldWithMenu-inactive.png");
}

TEST(FieldWithMenu, TheArrowPictureSitsOnTheFrameBottom) {
  MenuField m(false, "12", 12, 7);
  Ref<uiFieldWithMenu> f = m.field;
  ASSERT_EQ(f->btnWidth, 14);
  Ref<Picture> finder;
  Ref<Picture> pic = m.draw(finder);
  // Zone 14 wide from 202: the picture covers x 203..214 and y 53..59.
  const Color green(0x00AA00);
  EXPECT_EQ(countColour(pic, green), 12 * 7);
  EXPECT_EQ(pic->Graphics()->Pixel(203, 53), green);
  EXPECT_EQ(pic->Graphics()->Pixel(214, 59), green);
  EXPECT_NE(pic->Graphics()->Pixel(202, 53), green);
  EXPECT_NE(pic->Graphics()->Pixel(203, 52), green);
  EXPECT_EQ(f->cornerLook, std::vector<double>(9, 0.0));
  testSupport::saveLook(pic, "fieldWithMenu-picture.png");
}

TEST(FieldWithMenu, TheMenuOpensUnderTheMiddleOfTheFieldNearItsLeftEdge) {
  struct Case {
    double sx, sy;
  };
  for (const Case& c : {Case{0, 0}, Case{30, 100}}) {
    SCOPED_TRACE(Str(c.sx) + ", " + Str(c.sy));
    MenuField f;
    Ref<bGContext> ctx = make<bGContext>();
    ctx->sx = c.sx;
    ctx->sy = c.sy;
    Ref<Picture> finder;
    f.draw(finder, ctx);
    // Frame x 10 plus half the 15-pixel zone, and the frame's vertical middle.
    EXPECT_DOUBLE_EQ(f.field->menuBtn->loc->x, c.sx + 17.5);
    EXPECT_DOUBLE_EQ(f.field->menuBtn->loc->y, c.sy + 50);
  }
  MenuField f;
  ASSERT_TRUE(f.stage.click(208, 50));
  ASSERT_TRUE(f.menuShown(f.anchor));
  EXPECT_NEAR(f.anchor->loc->x, 17.5 - 4, 0.5);
  EXPECT_DOUBLE_EQ(f.anchor->loc->y, 50 + 10);
}

TEST(FieldWithMenu, APressOpensTheMenuOnTheArrowOrEverywhereOnAChoiceOnlyField) {
  struct Case {
    bool choiceOnly;
    Integer x;
    bool opens;
  };
  for (const Case& c :
       {Case{false, 208, true}, Case{false, 60, false}, Case{true, 60, true}, Case{true, 208, true}}) {
    SCOPED_TRACE(String(c.choiceOnly ? "choice-only" : "editable") + " at " + Str(c.x));
    MenuField f(c.choiceOnly);
    EXPECT_TRUE(f.stage.click(c.x, 50));
    EXPECT_EQ(f.menuShown(f.anchor), c.opens);
    // A press on the text of an editable field starts an edit instead.
    EXPECT_EQ(f.stage.canvas->theEditor == Ref<uiSprite>(f.field), !c.opens);
    EXPECT_TRUE(f.boss->commands.empty());
  }
}

TEST(FieldWithMenu, ChoosingAnEntryShowsItsKeyThenTellsTheOwner) {
  for (bool choiceOnly : {false, true}) {
    SCOPED_TRACE(choiceOnly ? "choice-only" : "editable");
    MenuField f(choiceOnly);
    f.pressArrow();
    ASSERT_TRUE(f.menuShown(f.anchor));
    f.choose(f.anchor, f.twelve);
    EXPECT_EQ(f.field->text(), "12");
    // The owner hears "MENU" once, after the text has changed.
    EXPECT_EQ(f.boss->commands, std::vector<String>{"MENU"});
    EXPECT_EQ(f.boss->textsSeen, std::vector<String>{"12"});
    EXPECT_FALSE(f.menuShown(f.anchor));
    // An editable field selects the chosen value; a choice-only one leaves the caret at the end.
    EXPECT_EQ(f.field->chBegin->ch, choiceOnly ? 3 : 1);
    EXPECT_EQ(f.field->chEnd->ch, 3);
    EXPECT_EQ(f.field->chEnd->inactive, choiceOnly);
  }
}

TEST(FieldWithMenu, NoChoiceOrNoTextItemLeavesTheTextAndTellsNobody) {
  MenuField f;
  auto line = make<menuPopupSection>();
  for (const Ref<menuPopupable>& item : {Ref<menuPopupable>(), Ref<menuPopupable>(line)}) {
    f.field->popupSelect(f.ev, f.anchor->menu, item);
    EXPECT_EQ(f.field->text(), "10");
    EXPECT_TRUE(f.boss->commands.empty());
  }
  // Closed by Return with no entry under the pointer.
  f.stage.click(208, 50);
  ASSERT_TRUE(f.menuShown(f.anchor));
  f.stage.canvas->deliverKey(Chr(13));
  EXPECT_FALSE(f.menuShown(f.anchor));
  EXPECT_EQ(f.field->text(), "10");
  EXPECT_TRUE(f.boss->commands.empty());
  // Without a boss the key still becomes the text.
  f.field->boss.reset();
  f.field->popupSelect(f.ev, f.anchor->menu, f.twelve);
  EXPECT_EQ(f.field->text(), "12");
  // popupShow takes the click and opens nothing.
  EXPECT_TRUE(f.field->popupShow(f.ev, 5, 5));
  EXPECT_FALSE(f.stage.canvas->thePopup);
}

TEST(FieldWithMenu, ForcingAValue) {
  struct Case {
    bool choiceOnly;
    String text;
    bool select;
    String shown;
    Integer begin, end;
    bool bareCaret;
  };
  // The field shows "Verdana" with "rda" selected (3 to 6) before each case.
  for (const Case& c :
       {Case{false, "Arial", false, "Arial", 6, 6, true}, Case{false, "Arial", true, "Arial", 1, 6, false},
        Case{true, "Arial", true, "Arial", 6, 6, true}, Case{false, "Verdana", false, "Verdana", 3, 6, false},
        // Another letter case is another text.
        Case{false, "VERDANA", false, "VERDANA", 8, 8, true},
        Case{false, "verdana", false, "verdana", 8, 8, true}, Case{false, "", false, "", 1, 1, true}}) {
    SCOPED_TRACE(c.text + (c.select ? " selected" : "") + (c.choiceOnly ? " choice-only" : ""));
    MenuField f(c.choiceOnly, "Verdana");
    f.field->chBegin->setCH(3);
    f.field->chEnd->setCH(6);
    f.field->chEnd->inactive = false;
    f.field->forceData(f.ev, c.text, c.select);
    EXPECT_EQ(f.field->text(), c.shown);
    EXPECT_EQ(f.field->chBegin->ch, c.begin);
    EXPECT_EQ(f.field->chEnd->ch, c.end);
    EXPECT_EQ(f.field->chEnd->inactive, c.bareCaret);
    EXPECT_TRUE(f.boss->commands.empty());
  }
}

TEST(FieldWithMenu, TakingTheFocusEditsOrOpensTheMenu) {
  // Editable: the edit starts with the whole text selected, no menu.
  {
    MenuField f(false, "14");
    f.stage.canvas->activateEditor(f.ev, f.field, true);
    EXPECT_EQ(f.stage.canvas->theEditor, Ref<uiSprite>(f.field));
    EXPECT_TRUE(f.field->inEdition);
    EXPECT_EQ(f.field->chBegin->ch, 1);
    EXPECT_EQ(f.field->chEnd->ch, 3);
    EXPECT_FALSE(f.menuShown(f.anchor));
  }
  // Choice-only, reached by Tab from a neighbour: its menu opens and the focus stays with it.
  MenuField f(true, "14");
  f.stage.redraw();
  f.stage.canvas->activateEditor(f.ev, f.field, true);
  EXPECT_TRUE(f.menuShown(f.anchor));
  EXPECT_EQ(f.stage.canvas->theEditor, Ref<uiSprite>(f.field));
  // While the menu is open, Tab still reaches the field, which tells its owner.
  f.stage.canvas->deliverKey(Chr(9));
  EXPECT_EQ(f.boss->commands, std::vector<String>{"TAB"});
}

TEST(FieldWithMenu, AfterAMenuSwapTheNextPressOpensTheNewMenu) {
  MenuField f;
  auto spacing = make<menuAnchor>(nullptr);
  spacing->addStart(nullptr, false);
  spacing->addSimple("1", "1");
  auto oneAndHalf = spacing->addSimple("1.5", "1.5");
  f.field->changeMenuOnTheFly(spacing);
  EXPECT_EQ(f.field->menuBtn->menu, spacing);
  f.pressArrow();
  EXPECT_TRUE(f.menuShown(spacing));
  EXPECT_FALSE(f.menuShown(f.anchor));
  f.choose(spacing, oneAndHalf);
  EXPECT_EQ(f.field->text(), "1.5");
  EXPECT_EQ(f.boss->commands, std::vector<String>{"MENU"});
}
