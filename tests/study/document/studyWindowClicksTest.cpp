// A study document in its window, worked as a pupil works it on the canvas: ticking a page's check cell,
// copying an index and pasting it, the new-page dialog's list of recent pages, and the bold button on a
// note's text.

#include <gtest/gtest.h>

#include <map>

#include "canvas/btnHandOverToTool.h"
#include "canvas/undoStack.h"
#include "dialogs/dialogNewPage.h"
#include "dialogs/qelDialogWindow.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/lowASCII.h"
#include "menus/resultListBox.h"
#include "platform/DrawnTexts.h"
#include "platform/ModalLoop.h"
#include "platform/Window.h"
#include "platform/testing/platformTesting.h"
#include "study/cards/trovRecordView.h"
#include "study/pages/trovViewObject.h"
#include "studyDocumentSupport.h"
#include "support/uiDriver.h"
#include "text/textPresenter.h"
#include "tools/buttons/btn3choices.h"
#include "tools/buttons/btnCutCopyPasteDup.h"

namespace {

class StudyWindow : public studyDocumentTest::StudyDocuments {
 protected:
  testSupport::Restore<double> loopLimit{platformTesting::modalLoopLimitMilliseconds};
  Ref<trovDocument> d;
  Ref<trovGroupView> sub;
  std::unique_ptr<uiDriver::Driver> pupil;

  void SetUp() override {
    StudyDocuments::SetUp();
    d = newDocument();
    sub = cast<trovGroupView>(
        cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
    ASSERT_TRUE(sub);
    pupil = std::make_unique<uiDriver::Driver>(d->theCanvas());
  }
  void TearDown() override {
    platformTesting::modalLoopHook = nullptr;
    uiEditUtils::theClipboard()->clean();
    pupil.reset();
    StudyDocuments::TearDown();
  }
  // A new page of the kind in the index, numbered as the index numbers it.
  Ref<trovViewObject> page(const Ref<trovGroupView>& index, const String& kind) {
    auto o = trovViewObject::create(make<pClassID>(kind), index->groupClassID);
    o->prepareCreation(d->nextNumber(kind));
    index->contentObjectInsert(o, -1);
    index->contentPostProcessing({o}, true);
    return o;
  }
  void show(const Ref<qelView>& view) {
    d->viewActivate(view->pID(), nullptr, nullptr, nullptr);
    pupil->redraw();
  }
  uiDriver::Found sprite(const Ref<uiSprite>& wanted, const String& what) {
    return pupil->find([&](const Ref<uiSprite>& s) { return s == wanted; }, what);
  }
  // The button as the frames leave it, active or not.
  uiDriver::Found clipButton(Integer which) {
    pupil->wait(100);
    return pupil->find(
        [&](const Ref<uiSprite>& s) {
          auto b = cast<btnCutCopyPasteDup>(s);
          return b && b->which == which;
        },
        "a clipboard button");
  }
  Integer steps() { return d->undoMem->undoQuantity(); }
};

TEST_F(StudyWindow, TickingAPageIsAStepThatMarksTheDocumentChanged) {
  Ref<trovViewObject> card = page(sub, "dIRC");
  show(sub);
  d->setChanged(false);
  const Integer before = steps();
  const uiDriver::Found cell = sprite(card->funkyCheck, "the card's check cell");
  ASSERT_TRUE(cell);
  pupil->click(cell);
  EXPECT_EQ(card->cocoonedView->myCheck->text, lowASCII::getLowAsciiChar("chk1"));
  EXPECT_TRUE(d->changed());
  EXPECT_EQ(steps(), before + 1);
  // Saved ticked, a second click unticks it: changed, until undone back to the tick.
  d->setChanged(false);
  pupil->redraw();
  pupil->click(sprite(card->funkyCheck, "the card's check cell"));
  EXPECT_EQ(card->cocoonedView->myCheck->text, lowASCII::getLowAsciiChar("chk0"));
  EXPECT_TRUE(d->changed());
  EXPECT_EQ(steps(), before + 2);
  undos::doUndo(eventOf(d));
  EXPECT_EQ(card->cocoonedView->myCheck->text, lowASCII::getLowAsciiChar("chk1"));
  EXPECT_FALSE(d->changed());
}

TEST_F(StudyWindow, AnIndexCopiedInASubIndexPastesIntoTheTopIndex) {
  Ref<trovViewObject> inner = page(sub, "anyv");
  Ref<trovViewObject> card = page(cast<trovGroupView>(inner->cocoonedView), "dIRC");
  show(sub);
  const uiDriver::Found row = sprite(inner, "the inner index's row");
  ASSERT_TRUE(row);
  pupil->click(row);
  ASSERT_EQ(sub->content().selection->spList, std::vector<Ref<uiSprite>>{inner});
  pupil->redraw();
  pupil->click(clipButton(2));
  const size_t pagesBefore = d->AllGroupView->content().objects()->spList.size();
  const Integer before = steps();
  pupil->redraw();
  pupil->click(clipButton(3));
  // The top index is shown and holds a copy of the index, with a copy of its card.
  EXPECT_EQ(d->theCanvas()->theWorld, Ref<uiLayer>(d->AllGroupView));
  ASSERT_EQ(d->AllGroupView->content().objects()->spList.size(), pagesBefore + 1);
  auto copy = cast<trovViewObject>(d->AllGroupView->content().objects()->spList.back());
  ASSERT_TRUE(copy && copy != inner);
  auto copied = cast<trovGroupView>(copy->cocoonedView);
  ASSERT_TRUE(copied);
  ASSERT_EQ(copied->content().objects()->spList.size(), 1u);
  EXPECT_NE(copied->content().objects()->spList[0], Ref<uiSprite>(card));
  EXPECT_EQ(steps(), before + 1);
  // The sub-index still holds the index it was copied from.
  EXPECT_GE(sub->content().objects()->has(inner), 0);
}

TEST_F(StudyWindow, ARecentPageTooLongForItsRowEndsBeforeTheRowDoes) {
  Ref<trovViewObject> longer = page(sub, "dlDG");
  longer->cocoonedView->myDefaultTitle->text =
      "The delta of the Nile and its seven branches, from Cairo to the sea, with the towns on them";
  Ref<trovViewObject> shorter = page(sub, "dlDG");
  shorter->cocoonedView->myDefaultTitle->text = "The Nile delta";
  show(sub);
  Ref<trovInterface> chrome = cast<trovInterface>(d->chrome());
  ASSERT_TRUE(chrome && chrome->grpViewNav.size() > 2);
  bool ran = false;
  platformTesting::modalLoopLimitMilliseconds = 5000;
  platformTesting::modalLoopHook = [&](ModalLoop&) {
    Ref<qelDialogWindow> w = cast<qelDialogWindow>(Window::WindowAt(0));
    if (!w || ran) return;
    ran = true;
    uiDriver::Driver drive(w->dialogCanvas());
    drive.redraw();
    const uiDriver::Found list = drive.byKind<resultListBox>();
    ASSERT_TRUE(list);
    testSupport::saveLook(drive.canvas()->bufferView, "new_page_recent_titles.png");
    auto box = cast<resultListBox>(list.sprite);
    const Integer rowHeight = Integer(box->cellPort->y);
    const Color ground = box->bgCol;
    // The newest page first: the short title, then the long one. The last pixels of each row before
    // its right edge are left empty: the long title stops with its ellipsis a margin before them.
    for (Integer row = 0; row < 2; ++row) {
      const uiDriver::Box strip{list.bounds.right() - 8, list.bounds.y + 2 + row * rowHeight, 5,
                                rowHeight - 4};
      EXPECT_EQ(drive.probe(strip).countOtherThan(ground), 0) << "row " << row;
    }
    // The long title reaches the row's last third: it is not cut to a word.
    const uiDriver::Box third{list.bounds.x + list.bounds.w * 2 / 3, list.bounds.y + 2 + rowHeight,
                              list.bounds.w / 3 - 10, rowHeight - 4};
    EXPECT_GT(drive.probe(third).countOtherThan(ground), 0);
    drive.key("Escape");
  };
  pupil->click(sprite(chrome->grpViewNav[2], "the new-page button"));
  platformTesting::modalLoopHook = nullptr;
  EXPECT_TRUE(ran);
}

TEST_F(StudyWindow, ThePageCounterNamesEachPageAtTheSamePlaceAfterSavingAndReopening) {
  const std::vector<String> titles = {"Zebra", "Apple", "", "Mango", "apple", "Kiwi"};
  for (const String& t : titles) {
    auto card = cast<trovRecordView>(page(sub, "dIRC")->cocoonedView);
    ASSERT_TRUE(card);
    if (!t.empty()) card->findFirstField()->setValue(t);
  }
  // Titles given after the pages were made: where the counter, as drawn, puts each page, by its number.
  auto places = [&](const Ref<trovDocument>& doc) {
    std::map<Integer, std::pair<Integer, Integer>> out;
    Ref<trovGroupView> index = cast<trovGroupView>(
        cast<trovViewObject>(doc->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
    std::vector<Ref<trovViewObject>> pages;
    for (const Ref<uiSprite>& s : index->content().objects()->spList)
      if (auto o = cast<trovViewObject>(s)) pages.push_back(o);
    for (const Ref<trovViewObject>& o : pages) {
      doc->viewActivate(o->insideID(), nullptr, nullptr, nullptr);
      uiDriver::Driver(doc->theCanvas()).redraw();
      out[o->insideID()] = {index->content().objects()->has(index->currentlyViewed) + 1,
                            index->content().objects()->uBound() + 1};
    }
    return out;
  };
  const auto before = places(d);
  Ref<FolderItem> file = saveAs(d, "pages.vyx");
  const auto again = places(openDocument(file));
  EXPECT_EQ(again, before);
}

// The numbers the page counter draws, in its own colour, at a full drawing of the window.
std::vector<String> counterShown(const Ref<trovDocument>& doc) {
  std::vector<String> numbers;
  const Color counter = mathAndGraphics::HSB(101, 20, 31);
  auto before = drawnTexts::watch([&](const DrawnText& t) {
    if (t.colour == counter) numbers.push_back(t.text);
  });
  uiDriver::Driver(doc->theCanvas()).redraw();
  drawnTexts::watch(before);
  return numbers;
}

// Saved while the work page shows, then opened again on it: the counter reads as it did before the save,
// the place of the page the index leads to over the count, not "0" of them.
TEST_F(StudyWindow, ThePageCounterOfADocumentOpenedOnItsWorkPageReadsAsBeforeTheSave) {
  page(sub, "dIRC");
  d->viewActivate(d->projectView->pID(), nullptr, nullptr, nullptr);
  const std::vector<String> before = counterShown(d);
  // One page over one page, wherever the counter is drawn.
  ASSERT_FALSE(before.empty());
  for (const String& n : before) ASSERT_EQ(n, "1");
  d->setChanged(true);
  Ref<FolderItem> file = saveAs(d, "work-page.vyx");
  Ref<trovDocument> again = openDocument(file);
  ASSERT_EQ(again->theCanvas()->theWorld, Ref<uiSprite>(again->projectView));
  const std::vector<String> opened = counterShown(again);
  ASSERT_FALSE(opened.empty());
  for (const String& n : opened) EXPECT_EQ(n, "1");
}

class BoldOnANote : public StudyWindow {
 protected:
  Ref<qelView> card;
  Ref<qelNote> note;
  Ref<btnBoldItalicUnderline> biu;

  void SetUp() override {
    StudyWindow::SetUp();
    card = page(sub, "dIRC")->cocoonedView;
    note = card->noteCreate(nullptr, 60, 60);
    note->myEditor->src->becomesWith("Revise the poem", nullptr);
    note->myEditor->recalcIntern();
    card->contentObjectInsert(note, -1);
    show(card);
    biu = cast<btnBoldItalicUnderline>(cast<trovInterface>(d->chrome())->btnBIU);
    ASSERT_TRUE(biu);
  }
  bool bold(Integer at) {
    Ref<someParams> style = note->myEditor->src->styleExtract(at, nullptr);
    return style->Value("bold").booleanValue();
  }
  // A click on the button's bold part, once the frames have drawn it active.
  void clickBold() {
    pupil->wait(100);
    pupil->redraw();
    ASSERT_FALSE(biu->inactif);
    const uiDriver::Found f = sprite(biu, "the bold, italic and underline button");
    ASSERT_TRUE(f);
    pupil->click(biu->x0 + 5, f.bounds.centreY());
    EXPECT_EQ(biu->rendu, 0);
  }
};

TEST_F(BoldOnANote, OneClickOnBoldInTheNotesTextIsOneStep) {
  const uiDriver::Found shown = sprite(note->myEditor, "the note's text");
  ASSERT_TRUE(shown);
  pupil->doubleClick(shown);
  ASSERT_EQ(d->theCanvas()->theEditor, Ref<focusABLE>(note->myEditor));
  // The end of the text selected back to the start of its line.
  pupil->key("End");
  pupil->key("Home", InputState{.shift = true});
  const Integer at = std::min(note->myEditor->chBegin->ch, note->myEditor->chEnd->ch);
  ASSERT_FALSE(note->myEditor->chEnd->inactive);
  const Integer before = steps();
  clickBold();
  EXPECT_TRUE(bold(at));
  EXPECT_EQ(steps(), before + 1);
  undos::doUndo(eventOf(d));
  EXPECT_FALSE(bold(at));
  EXPECT_EQ(steps(), before);
}

TEST_F(BoldOnANote, OneClickOnBoldForASelectedNoteIsOneStep) {
  const uiDriver::Found shown = sprite(note->funkyHeader, "the note's header");
  ASSERT_TRUE(shown);
  pupil->click(shown);
  ASSERT_GE(card->content().selection->has(note), 0);
  ASSERT_FALSE(d->theCanvas()->theEditor);
  const Integer before = steps();
  clickBold();
  EXPECT_TRUE(bold(3));
  EXPECT_EQ(steps(), before + 1);
  undos::doUndo(eventOf(d));
  EXPECT_FALSE(bold(3));
  EXPECT_EQ(steps(), before);
}

}  // namespace
