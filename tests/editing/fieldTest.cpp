// The text field: its frame and where the text sits in it, the palette and the label, the keys it
// reports to its owner, the focus it takes and gives back, the inactive and static states, and a look.
#include "../support/testSupport.h"
#include "../support/uiDriver.h"
#include "editing/uiField.h"
#include "editorSupport.h"
#include "foundation/generalUtils.h"
#include "platform/Input.h"

using namespace editorTest;
using mathAndGraphics::HSB;

namespace {
class Boss : public uiSprite {
 public:
  std::vector<String> commands;
  std::vector<Ref<uiSprite>> senders;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant& command) override {
    commands.push_back(command.stringValue());
    senders.push_back(sender);
  }
};

Ref<someParams> textParams(Integer size = 12) {
  return make<someParams>(std::initializer_list<Variant>{"font", "Verdana", "size", size});
}

struct FieldFixture {
  explicit FieldFixture(const String& text = "hello", Integer height = 20,
                        const Ref<textMetrics>& label = nullptr) {
    boss = make<Boss>();
    field = uiField::create(boss, textParams(), 200, height, -1, label, 210);
    field->changeSrcData(text);
    field->moveTo(10, 40);
    ev = make<uiEvent>(stage.canvas);
  }
  void focus() { stage.canvas->activateEditor(ev, field, true); }
  bool key(Integer code) { return field->keyDown(ev, Chr(code)); }
  // The field drawn alone on white, with its finder on black.
  Ref<Picture> draw(Ref<Picture>* finder = nullptr) {
    Ref<Picture> pic = Picture::create(260, 90);
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
    Ref<bGraphics> fg;
    if (finder) {
      *finder = Picture::create(260, 90);
      mathAndGraphics::fillWithColor(*finder, Color(0x000000));
      fg = make<bGraphics>((*finder)->Graphics(), make<bGContext>());
    }
    field->draw(ev, g, fg);
    return pic;
  }
  canvasTest::Stage stage{400, 200};
  Ref<Boss> boss;
  Ref<uiField> field;
  Ref<uiEvent> ev;
};

Ref<textMetrics> labelOf(const String& text, Color colour) {
  Ref<textStyle> s = make<textStyle>();
  s->set("Verdana", 11, false, false, false, colour);
  return make<textMetrics>(text, s);
}
}  // namespace

TEST(Field, TheFrameIsTheGivenSizeAndMarginsAroundTheText) {
  struct Case {
    Integer textSize, height;
  };
  for (const Case& c : {Case{12, 20}, Case{9, 20}, Case{12, 34}, Case{20, 21}}) {
    SCOPED_TRACE(Str(c.textSize) + " in " + Str(c.height));
    Ref<uiField> f = uiField::create(nullptr, textParams(c.textSize), 200, c.height, -1, nullptr, 210);
    f->changeSrcData("Texte");
    f->moveTo(10, 40);
    EXPECT_EQ(f->fldWidth(), 206);
    EXPECT_EQ(f->bounds_uiField->x(), 10);
    EXPECT_EQ(f->bounds_uiField->y(), 40);
    EXPECT_EQ(f->bounds_uiField->h(), c.height);
    // The text is 3 pixels in from the left, and in the vertical middle of the frame.
    EXPECT_EQ(f->topX, 13);
    const Integer gap = Integer(std::floor((c.height - Integer(f->topH) - 6) / 2.0));
    EXPECT_NEAR(f->topY, 40 + 3 + gap, 1.0);
    // The editor's own box is the text's, not the frame.
    EXPECT_EQ(f->getBounds()->w(), 200);
  }
  // A 14-pixel-high text in a 20-pixel frame starts 3 pixels below its top.
  Ref<uiField> f = uiField::create(nullptr, textParams(), 200, 20, -1, nullptr, 210);
  f->changeSrcData("x");
  f->setHeightMinimum(14);
  f->src->height = 14;
  f->moveTo(10, 40);
  EXPECT_EQ(f->topH, 14);
  EXPECT_NEAR(f->topY, 43, 1.0);
  EXPECT_EQ(f->bounds_uiField->y(), 40);
}

TEST(Field, ConstructionSetsAnEditableSingleLineTemporaryEditor) {
  Ref<uiField> f = uiField::create(nullptr, textParams(16), 35, 20, 3, nullptr, 210);
  EXPECT_TRUE(f->singleLineOnly);
  EXPECT_TRUE(f->src->singleLineOnly);
  EXPECT_FALSE(f->src->wrap);
  EXPECT_EQ(f->selectOnOpeningStyle, 1);
  EXPECT_EQ(f->fieldMaximumWidth, 35);
  EXPECT_EQ(f->fieldMaximumLength, 3);
  EXPECT_EQ(f->marge, 3);
  EXPECT_TRUE(f->calcMoveToFromTopPlease);
  EXPECT_TRUE(f->isTemporary());
  EXPECT_EQ(f->src->defaultTextStyle->tSize, 16);
}

TEST(Field, PaletteAndLabelColours) {
  FieldFixture plain;
  const std::vector<Color> expected{HSB(210, 20, 50), HSB(210, 20, 80), HSB(210, 3, 97), HSB(210, 20, 20),
                                    HSB(10, 30, 100), HSB(210, 20, 20), HSB(210, 20, 50)};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(plain.field->colors[i], expected[i]) << i;

  const Color own(0x993300);
  FieldFixture labelled("x", 20, labelOf("Nom", own));
  EXPECT_EQ(labelled.field->colors[5], own);
  EXPECT_EQ(labelled.field->colors[6], HSB(own, 0, -30, 30));
  labelled.draw();
  EXPECT_EQ(labelled.field->label->tColor, own);
  labelled.field->setInactivate(labelled.ev, true);
  labelled.draw();
  EXPECT_EQ(labelled.field->label->tColor, HSB(own, 0, -30, 30));
  labelled.field->setHue(106);
  EXPECT_EQ(labelled.field->colors[5], HSB(106, 20, 20));
  EXPECT_EQ(labelled.field->colors[6], HSB(106, 20, 50));
}

TEST(Field, FocusSelectsTheWholeTextSoTypingReplacesIt) {
  FieldFixture f("hello");
  f.focus();
  EXPECT_EQ(f.stage.canvas->theEditor, f.field);
  EXPECT_TRUE(f.field->inEdition);
  EXPECT_EQ(f.field->chBegin->ch, 1);
  EXPECT_EQ(f.field->chEnd->ch, 6);
  EXPECT_FALSE(f.field->chEnd->inactive);
  EXPECT_TRUE(f.field->keyDown(f.ev, "w"));
  EXPECT_EQ(f.field->text(), "w");
}

TEST(Field, AFirstClickIntoTheTextItOffersSelectedKeepsItSelected) {
  // A press and release at the text position of the field's text.
  FieldFixture f("2027/1/8");
  Input::notePress(false);
  const auto click = [&](Integer at, Integer clicks = 0) {
    Ref<textLocator> l = make<textLocator>();
    f.field->src->char2Loc(at, l);
    Ref<uiEvent> press = make<uiEvent>(f.stage.canvas);
    press->mousex = f.field->loc->x + l->x + 0.5;
    press->mousey = f.field->topY + l->y + l->h / 2;
    press->multipleClick = clicks;
    f.field->mouseDown(press);
    f.field->mouseUp(press, press);
    if (clicks == 1) f.field->mouseUpDouble(press, press);
  };
  // Taken by a click, the field selects its text and the click keeps it: typing replaces the date.
  click(3);
  EXPECT_TRUE(f.field->inEdition);
  EXPECT_FALSE(f.field->chEnd->inactive);
  EXPECT_EQ(std::min(f.field->chBegin->ch, f.field->chEnd->ch), 1);
  EXPECT_EQ(std::max(f.field->chBegin->ch, f.field->chEnd->ch), 9);
  f.field->keyDown(f.ev, "9");
  EXPECT_EQ(f.field->text(), "9");
  // From then on a click places the caret.
  f.field->changeSrcData("2027/1/8");
  click(3);
  EXPECT_TRUE(f.field->chEnd->inactive);
  EXPECT_EQ(f.field->chBegin->ch, 3);

  // Opened by Tab (its opening selection) and clicked: the same; a second click places the caret.
  f.field->selectOnOpening(f.ev);
  click(6);
  EXPECT_FALSE(f.field->chEnd->inactive);
  click(6);
  EXPECT_TRUE(f.field->chEnd->inactive);
  EXPECT_EQ(f.field->chBegin->ch, 6);
  // A selection the pupil made himself is no opening one: a click into it places the caret.
  f.field->keyDown(f.ev, Chr(1));
  f.ev->shiftDown = true;
  f.field->keyDown(f.ev, Chr(4));
  f.ev->shiftDown = false;
  EXPECT_FALSE(f.field->chEnd->inactive);
  click(3);
  EXPECT_TRUE(f.field->chEnd->inactive);
  EXPECT_EQ(f.field->chBegin->ch, 3);

  // A double click as the first clicks selects the word under it, not the whole text.
  f.stage.canvas->activateEditor(f.ev, nullptr, true);
  f.field->changeSrcData("2027/1/18");
  EXPECT_FALSE(f.field->inEdition);
  click(9);
  click(9, 1);
  EXPECT_FALSE(f.field->chEnd->inactive);
  EXPECT_EQ(std::min(f.field->chBegin->ch, f.field->chEnd->ch), 8);
  EXPECT_EQ(std::max(f.field->chBegin->ch, f.field->chEnd->ch), 10);
  Input::noteRelease();
}

TEST(Field, TabReturnEnterAndEscapeGoToTheBoss) {
  struct Case {
    Integer code;
    String command;
    bool endsTheEdit;
  };
  for (const Case& c : {Case{9, "TAB", false}, Case{13, "ENTER", true}, Case{3, "ENTER", true},
                        Case{10, "ENTER", true}, Case{27, "ESC", true}}) {
    SCOPED_TRACE(c.command + " " + Str(c.code));
    FieldFixture f;
    // A page editor was focused: it waits on hold while the field is edited.
    Fixture page("page text");
    Ref<uiEvent> ev = f.ev;
    f.stage.canvas->activateEditor(ev, page.ed, false);
    f.focus();
    EXPECT_EQ(f.stage.canvas->theEditorOnHold, page.ed);
    EXPECT_TRUE(f.key(c.code));
    EXPECT_EQ(f.boss->commands, std::vector<String>{c.command});
    EXPECT_EQ(f.boss->senders.front(), f.field);
    EXPECT_EQ(f.field->text(), "hello");
    if (c.endsTheEdit) {
      EXPECT_FALSE(f.field->inEdition);
      EXPECT_EQ(f.stage.canvas->theEditor, page.ed);
      EXPECT_EQ(f.stage.canvas->theEditorOnHold, nullptr);
    } else {
      EXPECT_EQ(f.stage.canvas->theEditor, f.field);
    }
  }
}

TEST(Field, KeysWithoutABossOrWithDontPropagate) {
  // Without a boss every such key is consumed; Escape still ends the edit.
  {
    FieldFixture f;
    f.field->boss.reset();
    f.focus();
    for (Integer code : {9, 13}) {
      f.focus();
      EXPECT_TRUE(f.key(code)) << code;
    }
    f.focus();
    EXPECT_TRUE(f.key(27));
    EXPECT_EQ(f.stage.canvas->theEditor, nullptr);
    EXPECT_TRUE(f.boss->commands.empty());
  }
  // With dontPropagate Tab and Escape are not reported and go on to the canvas.
  {
    FieldFixture f;
    f.field->dontPropagate = true;
    f.focus();
    EXPECT_FALSE(f.key(9));
    EXPECT_FALSE(f.key(27));
    EXPECT_TRUE(f.boss->commands.empty());
    EXPECT_EQ(f.stage.canvas->theEditor, f.field);
  }
  // Other keys are the editor's.
  FieldFixture f;
  f.focus();
  EXPECT_TRUE(f.key(29));
  EXPECT_TRUE(f.boss->commands.empty());
}

TEST(Field, MadeInactiveWhileEditedItGivesTheFocusBack) {
  FieldFixture f;
  Fixture page("page text");
  f.stage.canvas->activateEditor(f.ev, page.ed, false);
  f.focus();
  Ref<Picture> finder;
  f.field->setInactivate(f.ev, true);
  EXPECT_TRUE(f.field->inactif);
  EXPECT_FALSE(f.field->inEdition);
  EXPECT_EQ(f.stage.canvas->theEditor, page.ed);
  // The frame is drawn, no text and no hit area.
  Ref<Picture> pic = f.draw(&finder);
  EXPECT_EQ(countColour(finder, Color(0)), finder->Width() * finder->Height());
  EXPECT_EQ(countColour(pic, Color(0x202020)) + countColour(pic, Color(0x000000)), 0);
  EXPECT_GT(countColour(pic, f.field->colors[2]), 100);
  // Active again, it only clears the flag.
  f.field->setInactivate(f.ev, false);
  EXPECT_FALSE(f.field->inactif);
  EXPECT_EQ(f.stage.canvas->theEditor, page.ed);
}

TEST(Field, FrameColoursHitAreaAndStaticLook) {
  FieldFixture f("");
  Ref<Picture> finder;
  Ref<Picture> idle = f.draw(&finder);
  // The frame is x 10..215, y 40..59. Outside edition the inside is the hue's pale tone.
  EXPECT_EQ(idle->Graphics()->Pixel(100, 50), f.field->colors[2]);
  EXPECT_EQ(idle->Graphics()->Pixel(10, 40), f.field->colors[0]);
  EXPECT_EQ(idle->Graphics()->Pixel(215, 59), f.field->colors[1]);
  EXPECT_EQ(idle->Graphics()->Pixel(11, 41), f.field->colors[1]);
  // The whole frame is the field's hit area, nothing outside it.
  EXPECT_EQ(countColour(finder, f.field->CLKcolor), 206 * 20);
  EXPECT_EQ(finder->Graphics()->Pixel(216, 50), Color(0));

  f.focus();
  // A bare caret, so that no selection covers the inside.
  f.field->chEnd->inactive = true;
  Ref<Picture> editing = f.draw();
  EXPECT_EQ(editing->Graphics()->Pixel(100, 50), Color(0xFFFFFF));
  EXPECT_EQ(editing->Graphics()->Pixel(10, 40), f.field->colors[3]);

  f.field->withErrors = true;
  Ref<Picture> wrong = f.draw();
  EXPECT_EQ(wrong->Graphics()->Pixel(100, 50), f.field->colors[4]);
  EXPECT_EQ(wrong->Graphics()->Pixel(12, 42), Color(0xFFFFFF));

  // Static: a 1-pixel outline, no hit area.
  f.field->withErrors = false;
  f.field->beStaticText = true;
  Ref<Picture> still = f.draw(&finder);
  EXPECT_EQ(countColour(finder, Color(0)), finder->Width() * finder->Height());
  EXPECT_EQ(still->Graphics()->Pixel(10, 50), f.field->colors[6]);
  EXPECT_EQ(still->Graphics()->Pixel(100, 50), Color(0xFFFFFF));
}

TEST(Field, TheInformationPictureSitsJustLeftOfTheFrame) {
  FieldFixture f("x");
  f.field->moveTo(40, 40);
  Ref<Picture> info = Picture::create(16, 10, 32);
  mathAndGraphics::fillWithColor(info, Color(0x00AA00));
  f.field->infopic = info;
  Ref<Picture> pic = f.draw();
  // Right edge at x 38 (one pixel gap before the frame at 40), centred on the frame's middle (50).
  EXPECT_EQ(pic->Graphics()->Pixel(38, 50), Color(0x00AA00));
  EXPECT_EQ(pic->Graphics()->Pixel(23, 45), Color(0x00AA00));
  EXPECT_EQ(pic->Graphics()->Pixel(39, 50), Color(0xFFFFFF));
  EXPECT_EQ(pic->Graphics()->Pixel(22, 50), Color(0xFFFFFF));
  EXPECT_EQ(countColour(pic, Color(0x00AA00)), 160);
}

TEST(Field, Look) {
  FieldFixture idle("Devoir de français", 20, labelOf("Titre", Color(0x335577)));
  FieldFixture editing("12", 20);
  editing.field->moveTo(10, 70);
  // Both fields in the chrome of one canvas; the second one in edition, its text selected.
  canvasTest::Stage stage{260, 100};
  canvasTest::Log log;
  auto chrome = make<canvasTest::Root>("interface", &log);
  auto list = make<uiList>();
  list->add(idle.field);
  list->add(editing.field);
  chrome->setSpriteVisible(list);
  stage.canvas->theInterface = chrome;
  stage.canvas->activateEditor(make<uiEvent>(stage.canvas), editing.field, true);
  uiDriver::Driver d(stage.canvas);
  testSupport::saveLook(stage.canvas->bufferView, "field_idle_and_editing.png");
  auto fieldOf = [&](const Ref<uiField>& field) {
    return d.find([&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(field); }, "the field");
  };
  const uiDriver::Found idleFound = fieldOf(idle.field), editingFound = fieldOf(editing.field);
  ASSERT_TRUE(idleFound && editingFound);
  EXPECT_EQ(idleFound.bounds, (uiDriver::Box{10, 40, 206, 20}));
  EXPECT_EQ(editingFound.bounds, (uiDriver::Box{10, 70, 206, 20}));
  // The idle field is the hue's pale tone round its text; the selection shows in the edited one only.
  const uiDriver::Probe idleShows = d.probe(idleFound), editingShows = d.probe(editingFound);
  EXPECT_GT(idleShows.count(idle.field->colors[2]), 1000);
  EXPECT_EQ(idleShows.count(editing.field->colorSelection), 0);
  EXPECT_GT(editingShows.count(editing.field->colorSelection), 20);
  EXPECT_EQ(editingShows.count(idle.field->colors[2]), 0);
  stage.canvas->activateEditor(make<uiEvent>(stage.canvas), nullptr, false);
  stage.canvas->theInterface = nullptr;
}

TEST(Field, ALongTextScrollsToKeepTheCaretInView) {
  // Words at both ends of a text far wider than the 200-pixel field, spaces between them.
  const String text = "Moral" + String(60, ' ') + "Education";
  FieldFixture f(text);
  const Integer end = f.field->src->length() + 1;
  // Dark pixels (the text, not the blue caret) inside the text band between the two columns.
  auto inkBetween = [](const Ref<Picture>& pic, Integer x0, Integer x1) {
    Integer n = 0;
    for (Integer x = x0; x <= x1; ++x) {
      for (Integer y = 43; y < 57; ++y) {
        const Color c = pic->Graphics()->Pixel(x, y);
        if (c.Red() < 0x80 && c.Green() < 0x80 && c.Blue() < 0x80) ++n;
      }
    }
    return n;
  };
  auto clickAt = [&](double x) {
    Ref<uiEvent> click = make<uiEvent>(f.stage.canvas);
    click->mousex = x;
    click->mousey = 50;
    f.field->mouseDown(click);
    f.field->mouseUpAfter();
    return f.field->chBegin->ch;
  };

  f.focus();
  f.key(29);
  ASSERT_EQ(f.field->chBegin->ch, end);
  Ref<Picture> atEnd = f.draw();
  testSupport::saveLook(atEnd, "field_long_text_at_end.png");
  EXPECT_GT(inkBetween(atEnd, 150, 212), 20);
  EXPECT_EQ(inkBetween(atEnd, 13, 60), 0);
  // Nothing is drawn outside the frame.
  EXPECT_EQ(inkBetween(atEnd, 0, 9), 0);
  EXPECT_EQ(inkBetween(atEnd, 216, 259), 0);
  EXPECT_GE(clickAt(211), end - 1);

  // Typing at the end keeps the end in view.
  f.field->keyDown(f.ev, "s");
  EXPECT_GT(inkBetween(f.draw(), 150, 212), 20);

  f.field->selectAll(f.ev);
  f.key(28);
  ASSERT_EQ(f.field->chBegin->ch, 1);
  Ref<Picture> atStart = f.draw();
  EXPECT_GT(inkBetween(atStart, 13, 60), 20);
  EXPECT_EQ(inkBetween(atStart, 150, 212), 0);
  EXPECT_LE(clickAt(14), 2);

  // A text that fits is not scrolled.
  f.field->changeSrcData("Moral");
  f.field->chBegin->setCH(6);
  f.field->chEnd->inactive = true;
  EXPECT_GT(inkBetween(f.draw(), 13, 60), 20);
  EXPECT_EQ(f.field->scrolledBy(), 0);
}
