/*
 * Exercises the commands a user gives on booklet pages: selecting, styling, moving text, setting
 * pictures, adding and deleting. A command works on the current selection, so the tests select
 * first, call the command, then compare three things: the page itself, the phase with its
 * countdown, and the undo history. File dialogs are scripted, and their answers must be queued
 * before the command that opens them. A command that changes nothing must leave no undo record.
 */
#include <gtest/gtest.h>

#include "editing/uiField.h"
#include "foundation/generalUtils.h"
#include "platform/FolderItem.h"
#include "platform/PNG.h"
#include "store/pBitmap.h"
#include "support/testSupport.h"
#include "workshop/booklet/bookletSupport.h"
#include "workshop/booklet/undoLayout.h"

namespace {

class BookletCommands : public bookletTest::Booklet {
 protected:
  size_t recorded() const { return undosOf()->undoHistory.size(); }
  // Gives null while the history is empty, so tests check recorded() or the pointer before they
  // read a field.
  Ref<undoLayout> lastRecord() const {
    return undosOf()->undoHistory.empty() ? nullptr : cast<undoLayout>(undosOf()->undoHistory.back());
  }
};

}  // namespace

TEST_F(BookletCommands, SelectingAPageClampsTheIndexAndShowsItsNumber) {
  addPages({0, 0, 0, 0, 0});
  struct Case {
    Integer asked, selected;
  };
  // Five pages have the indices 0 to 4, so -1 becomes 0 and 12 becomes 4. The field shows the
  // index plus one, here 5. Each call replaces the selection made by the one before.
  for (const Case& c : std::vector<Case>{{-1, 0}, {12, 4}, {2, 2}, {4, 4}, {0, 0}}) {
    SCOPED_TRACE(c.asked);
    booklet->selectPage(ev, c.asked);
    EXPECT_EQ(booklet->workPage(), c.selected);
    EXPECT_EQ(booklet->content().selection->uBound(), 0);
    EXPECT_EQ(booklet->s1_noPage->text(), Str(c.selected + 1));
    EXPECT_EQ(booklet->justSelectedByTool, booklet->pages(c.selected));
    EXPECT_TRUE(booklet->pages(c.selected)->selected());
  }
  // An empty booklet only clears the selection.
  booklet = newBooklet();
  booklet->selectPage(ev, 3);
  EXPECT_EQ(booklet->workPage(), -1);
  EXPECT_FALSE(booklet->selectedPage());
}

TEST_F(BookletCommands, AStyleGoesOnTheSelectedPagesUnderOneUndo) {
  std::vector<Ref<layoutPage>> made = addPages({0, 1, 3, 0});
  made[2]->textOnTop = true;
  booklet->selectAdd(made[1]);
  booklet->selectAdd(made[2]);
  // Starts from the idle phase, so the phase 2 expected below comes from setPageStyle().
  booklet->changePhase(ev, 1, 0);
  booklet->setPageStyle(ev, 9);
  EXPECT_EQ(made[1]->layStyle, 4);
  EXPECT_EQ(made[2]->layStyle, 4);
  EXPECT_EQ(made[0]->layStyle, 0);
  EXPECT_TRUE(made[1]->txtR->undefined());
  ASSERT_EQ(recorded(), 1u);
  Ref<undoLayout> r = lastRecord();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->undoDescription, generalUtils::MU("undoLayout") + "2" + generalUtils::MU("undoLayout2"));
  // The record's lists run in parallel: entry i of layStyle and txtTop holds the old values of
  // pg[i]. The two pages had styles 1 and 3 before the requested 9 was cut to 4.
  EXPECT_EQ(r->pg, (std::vector<Ref<layoutPage>>{made[1], made[2]}));
  EXPECT_EQ(r->layStyle, (std::vector<Integer>{1, 3}));
  EXPECT_EQ(r->txtTop, (std::vector<bool>{false, true}));
  EXPECT_EQ(r->phase, 0);
  EXPECT_EQ(booklet->phase, 2);
  EXPECT_EQ(booklet->toDo, 2);
  // Given while the layout of the first change is still pending, and yet recorded as a step of its
  // own. The -3 is raised to 0.
  booklet->setPageStyle(ev, -3);
  EXPECT_EQ(made[1]->layStyle, 0);
  EXPECT_EQ(made[2]->layStyle, 0);
  EXPECT_EQ(recorded(), 2u);
}

TEST_F(BookletCommands, NothingSelectedChangesAndRecordsNothing) {
  addPages({1, 2});
  booklet->changePhase(ev, 1, 0);
  booklet->setPageStyle(ev, 3);
  booklet->setPageTextTop(ev, true);
  booklet->deletePage(ev);
  booklet->setPageImage(ev, false);
  EXPECT_EQ(recorded(), 0u);
  EXPECT_EQ(booklet->phase, 1);
  EXPECT_EQ(booklet->pages(0)->layStyle, 1);
  EXPECT_FALSE(booklet->pages(1)->textOnTop);
  EXPECT_EQ(booklet->pagesCount(), 1);
}

TEST_F(BookletCommands, TheTextPositionMovesTheBlocksWithoutARestart) {
  enterAndLayOut();
  std::vector<Ref<layoutPage>> made = addPages({2});
  booklet->selectPage(ev, booklet->pagesCount());
  booklet->setPageTextTop(ev, true);
  EXPECT_TRUE(made[0]->textOnTop);
  EXPECT_DOUBLE_EQ(made[0]->txtR->y(), 72);
  // Unlike a style change, this leaves the phase at 1: the blocks have their new places at once
  // and the text does not flow again.
  EXPECT_EQ(booklet->phase, 1);
  ASSERT_EQ(recorded(), 1u);
  EXPECT_EQ(lastRecord()->txtTop, std::vector<bool>{false});
}

TEST_F(BookletCommands, PicturesNeedOnePageAndACancelRecordsNothing) {
  ScriptedDialogs dialogs;
  std::vector<Ref<layoutPage>> made = addPages({2, 2});
  booklet->selectAdd(made[0]);
  booklet->selectAdd(made[1]);
  booklet->setPageImage(ev, true);
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_EQ(recorded(), 0u);

  booklet->selectPage(ev, 0);
  // A null file plays the user's cancel in the dialog.
  dialogs->files.push_back(nullptr);
  booklet->setPageImage(ev, true);
  EXPECT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(recorded(), 0u);
  EXPECT_FALSE(made[0]->myImage->pic);

  // Given directly: the record keeps the old picture, the stored picture object stays the page's.
  Ref<pBitmap> stored = made[0]->myImage;
  Ref<Picture> first = solidPicture(4, 4, Color(0xFF0000));
  booklet->setPageImageDirect(ev, made[0], first);
  EXPECT_EQ(made[0]->myImage, stored);
  EXPECT_EQ(made[0]->myImage->pic, first);
  ASSERT_EQ(recorded(), 1u);
  EXPECT_EQ(lastRecord()->undoDescription, generalUtils::MU("undoLayoutImage"));
  // The page keeps its pBitmap and swaps the picture inside it, so the record needs a separate
  // pBitmap to hold the old state. It has no picture after the first change and holds the first
  // one after the removal.
  EXPECT_FALSE(lastRecord()->ima->pic);
  booklet->setPageImage(ev, false);
  EXPECT_FALSE(made[0]->myImage->pic);
  ASSERT_EQ(recorded(), 2u);
  EXPECT_EQ(lastRecord()->ima->pic, first);
}

TEST_F(BookletCommands, AFreshPageIsARectoTextPageWithAStoreIdentifier) {
  // Both-sides mode is on, so the isVerso check below does not pass merely because sides are
  // unused.
  booklet->infoLayout->rectoVerso = true;
  Ref<layoutPage> p = booklet->gimmeFreshPage();
  EXPECT_EQ(p->layStyle, 0);
  EXPECT_FALSE(p->textOnTop);
  EXPECT_FALSE(p->isVerso);
  EXPECT_EQ(p->withImaBorder, 15);
  EXPECT_FALSE(p->myImage->pic);
  ASSERT_TRUE(p->privID);
  EXPECT_EQ(booklet->pages(booklet->pagesCount()), p);
  EXPECT_FALSE(p->selected());
  EXPECT_EQ(recorded(), 0u);
}

TEST_F(BookletCommands, DeletingAPageRestartsTheFlowWhichRefillsTheBooklet) {
  write(lines(0, 5));
  addPages({0, 0});
  enterAndLayOut();
  // Five lines need one page, so the layout has already dropped the second. Deleting the last one
  // leaves -1, and the restarted layout makes page 0 again because the text still needs a place.
  ASSERT_EQ(booklet->pagesCount(), 0);
  booklet->selectPage(ev, 0);
  booklet->deletePage(ev);
  EXPECT_EQ(booklet->pagesCount(), -1);
  EXPECT_EQ(booklet->phase, 2);
  EXPECT_EQ(booklet->toDo, 2);
  runLayout();
  EXPECT_EQ(booklet->pagesCount(), 0);
}

TEST_F(BookletCommands, AChosenPngKeepsItsTransparencyAndAnUnreadableFileChangesNothing) {
  ScriptedDialogs dialogs;
  const String folder = testSupport::makeTempFolder("booklet");
  Ref<Picture> drawn = solidPicture(6, 4, Color(0x00AA00));
  // One black pixel in a white mask gives the file a transparency that varies, so the picture read
  // back must have a mask.
  mathAndGraphics::fillWithColor(drawn->Mask(), Color(0xFFFFFF));
  drawn->Mask()->Graphics()->setPixel(1, 1, Color(0x000000));
  const Ref<FolderItem> png = GetFolderItem(folder + "/leaf.png");
  testSupport::writeBytes(png, PNGu::GetData(drawn, 0));
  const Ref<FolderItem> broken = GetFolderItem(folder + "/broken.png");
  testSupport::writeBytes(broken, "not a picture");

  std::vector<Ref<layoutPage>> made = addPages({2});
  booklet->selectPage(ev, 0);
  dialogs->files.push_back(png);
  booklet->setPageImage(ev, true);
  ASSERT_TRUE(made[0]->myImage->pic);
  EXPECT_EQ(made[0]->myImage->pic->Width(), 6);
  EXPECT_TRUE(made[0]->myImage->pic->HasMask());
  ASSERT_EQ(recorded(), 1u);
  // The dialog offered the formats the platform reads, PICT not among them.
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message.find("pict"), String::npos);
  EXPECT_NE(dialogs->asked[0].message.find("png"), String::npos);

  // Keeps the picture object itself, so the comparison below would also notice a replacement by an
  // equal or an empty picture.
  Ref<Picture> before = made[0]->myImage->pic;
  dialogs->files.push_back(broken);
  booklet->setPageImage(ev, true);
  EXPECT_EQ(made[0]->myImage->pic, before);
  EXPECT_EQ(recorded(), 1u);
}
