// The three-choice buttons read the page's current style at every draw: bold, italic and underline
// toggled on the page, the alignment reported to the responder, the part chosen by where the release is.

#include "tools/buttons/btn3choices.h"

#include "editing/styleABLE.h"
#include "foundation/someParams.h"
#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
// A page object with a style of its own that keeps what was applied to it.
class StyledBlock : public toolsTest::Block {
 public:
  using Block::Block;
  // What the buttons find when they read the selection. Tests fill it through styled().
  Ref<someParams> style = make<someParams>();
  // One entry per styleApply call, in order, so its size tells how many times a style was sent.
  std::vector<Ref<someParams>> applied;
  void styleApply(const Ref<uiEvent>&, const Ref<someParams>& s) override {
    // Keeps a copy, so a later change to the caller's bag cannot alter the record.
    auto copy = make<someParams>();
    copy->merge(s);
    applied.push_back(copy);
    // Merging makes the block behave like real content: the next draw shows the applied value, and
    // keys that were not sent keep theirs.
    style->merge(s);
  }
  Ref<someParams> styleExtract(const Ref<uiEvent>&, const Ref<someParams>& bag) override {
    // Writes into the caller's bag when there is one and returns that same bag. A new one is made
    // only for null.
    Ref<someParams> out = bag ? bag : make<someParams>();
    out->merge(style);
    return out;
  }
};

// Puts both buttons in one row and selects one block, whose style they then show. Only the
// alignment button has a responder, because bold, italic and underline go straight to the page.
class ThreeChoices : public Buttons {
 protected:
  Ref<btnGroup> row = make<btnGroup>(4, 0, 1, 1);
  Ref<btnBoldItalicUnderline> biu;
  Ref<btnLeftCenterRight> align;
  Ref<Told> told = make<Told>();
  Ref<StyledBlock> text;

  void SetUp() override {
    openPage();
    biu = make<btnBoldItalicUnderline>(nullptr);
    align = make<btnLeftCenterRight>(told);
    row->setMarges(300, 20);
    row->addButton(biu, true);
    row->addButton(align, true);
    show(row);
    text = make<StyledBlock>("text", 100, 200, 80, 40);
    view->newIDforObject(text);
    view->contentObjectInsert(text, -1);
    use(theTools::theToolSelecting);
    // The centre of the block: 100 + 80 / 2 and 200 + 40 / 2. The click selects it, which the
    // buttons need in order to find a style.
    driver->click(140, 220);
    // A fatal failure in SetUp skips the test body, so no test runs without its selection.
    ASSERT_EQ(selected().size(), 1u);
  }
  void styled(std::initializer_list<std::pair<const char*, Variant>> entries) {
    // Clearing first makes a key that is not listed truly absent, which the buttons treat
    // differently from false.
    text->style->Clear();
    for (const auto& [k, v] : entries) text->style->setValue(k, v);
    // The buttons take up the style only while drawing, so without this their marks and active
    // state would still be the old ones.
    driver->redraw();
  }
  // A press and a release at canvas x, at the button's height.
  void pressAndRelease(const Ref<btn3choices>& b, Integer pressX, Integer releaseX) {
    const Integer y = driver->boundsOf(b).centreY();
    driver->pause();
    // A failed assertion leaves only this helper and the calling test goes on, so callers check
    // the outcome themselves.
    ASSERT_TRUE(driver->press(pressX, y));
    driver->moveTo(releaseX, y);
    driver->release(releaseX, y);
  }
};
}  // namespace

TEST_F(ThreeChoices, AStyleWithoutBoldLeavesTheButtonTransparentUnmarkedAndUnclickable) {
  styled({{"italic", true}});
  // The bold key alone decides: italic is present and true, yet the button is inactive. In the
  // next step bold is false but present, and that is enough.
  EXPECT_TRUE(biu->inactif);
  EXPECT_TRUE(driver->boundsOf(biu).empty());
  styled({{"bold", false}, {"italic", true}});
  EXPECT_FALSE(biu->inactif);
  EXPECT_FALSE(driver->boundsOf(biu).empty());
  // The marks stand in the order bold, italic, underline.
  EXPECT_EQ(biu->checked, (std::array<bool, 3>{false, true, false}));
  // While a dialog shows, nothing can be clicked.
  canvas->theDialog = make<uiSprite>();
  driver->redraw();
  EXPECT_TRUE(biu->inactif);
  EXPECT_TRUE(align->inactif);
  canvas->theDialog = nullptr;
}

TEST_F(ThreeChoices, TheAlignmentIsActiveForAnyPositiveValueAndMarksOnlyOneToThree) {
  struct Case {
    Variant align;
    bool present, active;
    std::array<bool, 3> marks;
  };
  const Case cases[] = {
      {Integer(1), true, true, {true, false, false}},    {Integer(3), true, true, {false, false, true}},
      {Integer(4), true, true, {false, false, false}},   {Integer(0), true, false, {false, false, false}},
      {Integer(-2), true, false, {false, false, false}}, {Integer(0), false, false, {false, false, false}}};
  // A row with present false leaves the align key out, and its value then appears only in the
  // failure messages. Bold is set in every row, so the alignment is the only thing that varies.
  for (const Case& c : cases) {
    if (c.present)
      styled({{"bold", true}, {"align", c.align}});
    else
      styled({{"bold", true}});
    EXPECT_EQ(!align->inactif, c.active) << c.align.integerValue();
    EXPECT_EQ(align->checked, c.marks) << c.align.integerValue();
    EXPECT_EQ(driver->boundsOf(align).empty(), !c.active) << c.align.integerValue();
  }
}

TEST_F(ThreeChoices, TheReleasePointChoosesThePartClampedToTheButton) {
  styled({{"bold", false}, {"align", Integer(1)}});
  const Integer x0 = biu->x0;
  EXPECT_EQ(x0, driver->boundsOf(biu).x + 3);
  struct Case {
    Integer dx, part;
  };
  // Each part is 13 units wide, counted from x0: 12 / 13 gives part 0, 13 to 25 give 1, and 26
  // gives 2. Offsets beyond either end, such as -5 and 200, take the nearest part.
  const Case cases[] = {{-5, 0}, {0, 0}, {12, 0}, {13, 1}, {25, 1}, {26, 2}, {200, 2}};
  for (const Case& c : cases) {
    auto ev = make<uiEvent>();
    ev->mousex = double(x0 + c.dx);
    biu->locate(ev);
    EXPECT_EQ(biu->rendu, c.part) << c.dx;
  }
  // Pressing the middle and releasing far right underlines.
  pressAndRelease(biu, x0 + 16, x0 + 216);
  ASSERT_EQ(text->applied.size(), 1u);
  // The style has no underline key, so the part is shown unmarked and the toggle turns it on.
  EXPECT_TRUE(text->applied[0]->thisAsBoolean("underline"));
  // The alignment button reports its part to the responder.
  pressAndRelease(align, align->x0 + 16, align->x0 + 216);
  ASSERT_EQ(told->reports.size(), 1u);
  EXPECT_EQ(told->reports[0].command.stringValue(), "align");
  EXPECT_EQ(align->rendu, 2);
}

TEST_F(ThreeChoices, AClickTogglesFromTheShownMarkAndSendsThatKeyAlone) {
  styled({{"bold", false}, {"italic", true}, {"underline", false}});
  const Integer x0 = biu->x0;
  // Offset 16 falls in the middle part, italic, which is marked at this point, so the click sends
  // false.
  driver->click(x0 + 16, driver->boundsOf(biu).centreY());
  ASSERT_EQ(text->applied.size(), 1u);
  // Sending the single key leaves the other attributes of the selected text as they are.
  EXPECT_EQ(text->applied[0]->Count(), 1);
  EXPECT_TRUE(text->applied[0]->itHas("italic"));
  EXPECT_FALSE(text->applied[0]->thisAsBoolean("italic"));
  // The second click toggles from the mark on show, so the marks must be drawn again from the
  // changed style first.
  driver->redraw();
  EXPECT_EQ(biu->checked, (std::array<bool, 3>{false, false, false}));
  driver->click(x0 + 16, driver->boundsOf(biu).centreY());
  ASSERT_EQ(text->applied.size(), 2u);
  EXPECT_TRUE(text->applied[1]->thisAsBoolean("italic"));
}

TEST_F(ThreeChoices, TheFrenchEditionLoadsItsOwnPicture) {
  EXPECT_EQ(biu->kind, "ico BOITUN");
  // Has to be set before the button is made, since the picture and the roll-over text are already
  // expected right after construction, without a draw.
  generalUtils::theApplicationLanguage = 1;
  auto french = make<btnBoldItalicUnderline>(nullptr);
  EXPECT_EQ(french->kind, "ico GRITSO");
  EXPECT_TRUE(french->icon[0]->pic);
  EXPECT_EQ(french->rollOverText, "Appliquer Gras, Italique ou Souligné");
}
