// The question-and-answer page: its two default cards, the answer label in each language, the clipboard
// refusals while a card takes part, the title from the question and the card brought to the front.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cardPagesSupport.h"
#include "editing/bClipboard.h"
#include "framework/objects/qelNote.h"
#include "platform/Beep.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"
#include "store/pPoint.h"

namespace {

using cardPagesTest::CardPages;

// Checks the question-and-answer page on a page that SetUp builds anew for each test, once the
// base fixture has run. The tests reach the cards through fieldsOf(page), where index 0 is the
// question and index 1 the answer. The reopening tests save the store to a file, open that file as
// a second store and build another page from the same ID, so the values they compare have been
// through the file and are not read from the live objects.
class QAPages : public CardPages {
 protected:
  Ref<trovQAview> page;
  void SetUp() override {
    CardPages::SetUp();
    page = newPage<trovQAview>("dIQA");
  }
};

TEST_F(QAPages, ANewPageShowsTheQuestionAndTheAnswerCard) {
  struct Case {
    Integer language;
    const char* answer;
  } cases[] = {{0, "A"}, {1, "R"}};
  for (const Case& c : cases) {
    // The language is set before the page is built because the default label is chosen when the
    // cards are made. The page from SetUp is therefore replaced in each pass: language 0 gives "A"
    // and language 1 gives "R", while the question stays "Q".
    generalUtils::theApplicationLanguage = c.language;
    page = newPage<trovQAview>("dIQA");
    auto fields = fieldsOf(page);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->label(), "Q");
    EXPECT_EQ(fields[1]->label(), c.answer);
    EXPECT_TRUE(fields[0]->dontQuestion);
    EXPECT_FALSE(fields[1]->dontQuestion);
    // The value's top-left corner and its wrapping width (an empty text shows only its hint).
    const double places[2][2] = {{-360, -100}, {-40, -20}};
    // With a width of 400, the question's text runs from -360 to 40 and the answer's from -40 to
    // 360, so the two mirror each other about the page's origin and share the 80 units in the
    // middle.
    for (int i = 0; i < 2; ++i) {
      Ref<qelFldText> card = cast<qelFldText>(fields[size_t(i)]);
      EXPECT_DOUBLE_EQ(card->myValue->loc->x, places[i][0]);
      EXPECT_DOUBLE_EQ(card->myValue->loc->y, places[i][1]);
      EXPECT_DOUBLE_EQ(card->myValue->src->width, 400);
      EXPECT_TRUE(card->cardZone);
    }
    for (const auto& f : fields) {
      EXPECT_TRUE(f->asACard && f->dontShowLabel && f->dontClip);
    }
  }
}

TEST_F(QAPages, CardsStayOutOfTheClipboardWhileNotesGoThrough) {
  auto fields = fieldsOf(page);
  Ref<qelNote> note = page->noteCreate(ev, 0, 0);
  page->content().objects()->add(note);
  auto clip = make<bClipboard>();
  using op = std::function<bool()>;
  const op ops[] = {[&] { return page->clipCut(ev, clip); }, [&] { return page->clipCopy(ev, clip); },
                    [&] { return page->clipDuplicate(ev); }, [&] { return page->clipClear(ev); }};
  // One card in the selection is enough to refuse the whole operation, the note beside it
  // included, so the object count must not move. The selection is rebuilt in each pass so that an
  // operation cannot influence the next.
  for (const op& run : ops) {
    page->selectClear(ev);
    page->content().selection->add(fields[0]);
    page->content().selection->add(note);
    const size_t count = page->content().objects()->spList.size();
    const Integer beeps = Beep::count();
    EXPECT_FALSE(run());
    EXPECT_EQ(Beep::count(), beeps + 1);
    EXPECT_EQ(page->content().objects()->spList.size(), count);
  }
  page->selectClear(ev);
  page->content().selection->add(note);
  EXPECT_TRUE(page->clipCopy(ev, clip));
  EXPECT_TRUE(page->clipDuplicate(ev));
  // A copied field, or a picture alone, is not pasted.
  clip->cObj = {Variant(fields[1])};
  // The clipboard carries this page's own view code, so the refusal cannot come from content
  // copied on another kind of page.
  clip->cViewCode = page->codeOfView();
  Integer beeps = Beep::count();
  EXPECT_FALSE(page->clipPaste(ev, clip));
  EXPECT_EQ(Beep::count(), beeps + 1);
  auto pictureOnly = make<bClipboard>();
  pictureOnly->cPic = Picture::create(10, 10, 32);
  // Counted again here, since the duplication above was accepted after the earlier counts were
  // taken.
  const size_t count = page->content().objects()->spList.size();
  beeps = Beep::count();
  EXPECT_FALSE(page->clipPaste(ev, pictureOnly));
  EXPECT_EQ(Beep::count(), beeps + 1);
  EXPECT_EQ(page->content().objects()->spList.size(), count);
}

TEST_F(QAPages, TheTitleFollowsTheQuestionAndAClickedCardComesToTheFront) {
  auto fields = fieldsOf(page);
  const String base = page->myInsideTitle();
  fields[0]->setValue("Why is the sky blue?");
  EXPECT_EQ(page->myTitle(), "Why is the sky blue?");
  fields[0]->setValue("");
  EXPECT_EQ(page->myInsideTitle(), base);
  page->selectAdd(fields[0]);
  page->selectionToFront(page->content().selection);
  // The end of spList is the front of the page, so the clicked card has to be the last sprite.
  EXPECT_EQ(page->content().objects()->spList.back(), Ref<uiSprite>(fields[0]));
}

TEST_F(QAPages, ReopenedCardsKeepTheirPlacesAndPaint) {
  auto fields = fieldsOf(page);
  fields[1]->moveTo(120, 40);
  Ref<FolderItem> file = rootItem()->Child("qa.vyx");
  studyPagesTest::saveStore(store(), file);
  Ref<ddDepot> opened = studyPagesTest::openStore(file);
  auto again = trovQAview::create(opened->toID(page->pID()), "dIQA", "Question");
  again->ConstructName("x");
  // Despite its name, this call brings back the stored cards when the page has some: the reopened
  // page holds two fields, with the answer where it was moved, and not two more blank ones.
  again->loadDefaultContent();
  auto back = fieldsOf(again);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0]->label(), "Q");
  EXPECT_TRUE(back[0]->dontQuestion);
  EXPECT_DOUBLE_EQ(cast<qelFldText>(back[1])->myValue->loc->x, 120);
  EXPECT_DOUBLE_EQ(cast<qelFldText>(back[1])->myValue->loc->y, 40);
  EXPECT_DOUBLE_EQ(cast<qelFldText>(back[1])->myValue->src->width, 400);
  EXPECT_TRUE(back[1]->cardZone);
}

TEST_F(QAPages, ACardStoredFarOutOpensAtTheFarthestPlaceOnItsSideAndDraws) {
  // The drawing hook is a static member of qelField and so outlives a single test, which is why it
  // is held through a Restore object here.
  testSupport::Restore<decltype(qelField::QAdrawFieldAsCard)> drawing{qelField::QAdrawFieldAsCard,
                                                                      globTROV::QAdrawFieldAsCard};
  const double far = pPoint::farthest;
  const double inf = std::numeric_limits<double>::infinity();
  // A stored coordinate beyond pPoint::farthest comes back as that limit with its sign kept, so
  // 3e9 opens at far and -3e9 at -far. A NaN has no side and opens at 0, and -1 is within range
  // and stays -1.
  struct Case {
    double stored;
    double opened;
  };
  // The header letter is drawn below or beside the card, past the card's place and height.
  const Case cases[] = {{2147483647.0, far}, {-2147483648.0, -far}, {3e9, far},     {-3e9, -far},
                        {9.3e18, far},       {1e300, far},          {-1e300, -far}, {inf, far},
                        {-inf, -far},        {std::nan(""), 0},     {-1, -1}};
  Integer n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    auto fields = fieldsOf(page);
    ASSERT_EQ(fields.size(), 2u);
    for (const Ref<qelField>& f : fields) {
      // Written straight into loc, so that the extreme number itself is what gets saved. Each pass
      // overwrites the values left by the one before.
      f->loc->x = c.stored;
      f->loc->y = c.stored;
    }
    Ref<FolderItem> file = rootItem()->Child("far" + Str(++n) + ".vyx");
    studyPagesTest::saveStore(store(), file);
    Ref<ddDepot> opened = studyPagesTest::openStore(file);
    auto again = trovQAview::create(opened->toID(page->pID()), "dIQA", "Question");
    again->ConstructName("x");
    again->loadDefaultContent();
    auto back = fieldsOf(again);
    ASSERT_EQ(back.size(), 2u);
    for (const Ref<qelField>& f : back) {
      EXPECT_DOUBLE_EQ(f->loc->x, c.opened);
      EXPECT_DOUBLE_EQ(f->loc->y, c.opened);
    }
    picture(again);
    // Each card drawn whole, its header letter included, wherever the window stands.
    Ref<Picture> pic = Picture::create(200, 200, 32);
    auto g = make<bGraphics>(pic->Graphics(), make<bGContext>());
    // Nothing is compared after drawing: the test passes if a card at the limit can be drawn
    // without a crash.
    for (const Ref<qelField>& f : back) globTROV::QAdrawFieldAsCard(ev, f, g, nullptr);
  }
}

TEST_F(QAPages, LookAQuestionAndItsAnswer) {
  qelField::QAdrawFieldAsCard = globTROV::QAdrawFieldAsCard;
  auto fields = fieldsOf(page);
  fields[0]->setValue("What is the capital of France?");
  fields[1]->setValue("Paris, on the Seine");
  Ref<Picture> pic = picture(page);
  // Pixel (150, 240) is the world point (-300, -80), within the question's text area that starts
  // at (-360, -100). The check is only that something was painted over the background there.
  EXPECT_NE(pic->Graphics()->Pixel(450 - 300, 320 - 80), page->backgroundColor);
  testSupport::saveLook(pic, "question_page.png");
}

}  // namespace
