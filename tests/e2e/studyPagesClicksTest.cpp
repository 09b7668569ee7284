// The study document the program starts with, worked through Qt's events on its canvas: a page's check
// cell marks the document changed, an index copied in a sub-index pastes into the top index, the recent
// pages of the new-page dialog end a long title with an ellipsis, and one click on bold is one step.
#include <gtest/gtest.h>

#include "canvas/undoStack.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "graphics/lowASCII.h"
#include "menus/resultListBox.h"
#include "study/chrome/trovInterface.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"
#include "tools/buttons/btn3choices.h"
#include "tools/buttons/btnCutCopyPasteDup.h"

using appSession::Edition;
using appSession::Session;
using e2e::spriteOf;
using e2e::studyOf;

namespace {
class StudyPagesClicks : public ::testing::TestWithParam<Edition> {};

}  // namespace

TEST_P(StudyPagesClicks, CheckCellCopyPasteRecentPagesAndBold) {
  Session s(GetParam());
  auto& d = s.driver();
  Ref<trovDocument> doc = studyOf(s);
  ASSERT_TRUE(doc);
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  d.click(d.byCommand("dIRC"));
  s.runUntilIdle();
  auto sub = cast<trovGroupView>(s.canvas()->theWorld);
  ASSERT_TRUE(sub && sub != doc->AllGroupView);
  ASSERT_EQ(sub->content().objects()->spList.size(), 1u);
  auto card = cast<trovViewObject>(sub->content().objects()->spList[0]);

  // The check cell: the tick marks the document changed, so a close asks to save it.
  doc->setChanged(false);
  d.click(spriteOf(d, card->funkyCheck));
  s.runUntilIdle();
  EXPECT_EQ(card->cocoonedView->myCheck->text, lowASCII::getLowAsciiChar("chk1"));
  EXPECT_TRUE(doc->changed());
  EXPECT_TRUE(s.frontWindow()->Modified());

  // An index inside the sub-index, copied and pasted: the top index shows and holds its copy. A pupil's new
  // index always goes to the top index, so one inside a sub-index comes only from a document stored so; it
  // is put there as such a document holds it.
  auto inner = trovViewObject::create(make<pClassID>("anyv"), sub->groupClassID);
  inner->prepareCreation(doc->nextNumber("anyv"));
  sub->contentObjectInsert(inner, -1);
  sub->contentPostProcessing({inner}, true);
  s.runUntilIdle();
  d.click(spriteOf(d, inner));
  s.runUntilIdle();
  ASSERT_GE(sub->content().selection->has(inner), 0);
  d.click(d.byTip(s.say("Copy", "Copier")));
  s.runUntilIdle();
  const size_t topPages = doc->AllGroupView->content().objects()->spList.size();
  d.click(d.byTip(s.say("Paste", "Coller")));
  s.runUntilIdle();
  EXPECT_EQ(s.canvas()->theWorld, Ref<uiLayer>(doc->AllGroupView));
  EXPECT_EQ(doc->AllGroupView->content().objects()->spList.size(), topPages + 1);

  // The sub-index opened from its row, the card from its own, a long title typed in the card's title and
  // back up to the sub-index: the new-page dialog lists the card under that title, cut before its row
  // ends.
  Ref<trovViewObject> subRow;
  for (const auto& sprite : doc->AllGroupView->content().objects()->spList)
    if (auto row = cast<trovViewObject>(sprite); row && cast<trovGroupView>(row->cocoonedView) == sub)
      subRow = row;
  ASSERT_TRUE(subRow);
  d.doubleClick(spriteOf(d, subRow));
  s.runUntilIdle();
  d.doubleClick(spriteOf(d, card));
  s.runUntilIdle();
  const auto titleParts = e2e::textParts(d);
  ASSERT_GE(titleParts.size(), 2u);
  const String longTitle =
      "The delta of the Nile and its seven branches, from Cairo to the sea, with the towns on them";
  d.clickSeen(titleParts[1]);
  d.type(longTitle);
  s.runUntilIdle();
  ASSERT_EQ(uiDriver::textsOf(titleParts[1].sprite).text, longTitle);
  d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  ASSERT_EQ(s.canvas()->theWorld, Ref<uiLayer>(sub));
  s.playDialog([&](uiDriver::Driver& dialog) {
    dialog.redraw();
    const uiDriver::Found list = dialog.byKind<resultListBox>();
    ASSERT_TRUE(list);
    auto box = cast<resultListBox>(list.sprite);
    const Integer rowHeight = Integer(box->cellPort->y);
    // The index made inside the sub-index is the newest page, the card the next one.
    const uiDriver::Box end{list.bounds.right() - 8, list.bounds.y + 2, 5, 2 * rowHeight - 4};
    EXPECT_EQ(dialog.probe(end).countOtherThan(box->bgCol), 0);
    const uiDriver::Box third{list.bounds.x + list.bounds.w * 2 / 3, list.bounds.y + 2 + rowHeight,
                              list.bounds.w / 3 - 10, rowHeight - 4};
    EXPECT_GT(dialog.probe(third).countOtherThan(box->bgCol), 0);
    testSupport::saveLook(dialog.canvas()->bufferView,
                          "study-recent-long-title-" + e2e::editionName(GetParam()) + ".png");
    dialog.key("Escape");
  });
  Ref<trovInterface> chrome = cast<trovInterface>(doc->chrome());
  ASSERT_TRUE(chrome && chrome->grpViewNav.size() > 2);
  d.click(spriteOf(d, chrome->grpViewNav[2]));
  s.runUntilIdle();
  EXPECT_EQ(s.dialogsPlayed(), 1);

  // The card's title typed, its end selected, then bold: one step, which one undo takes back.
  d.doubleClick(spriteOf(d, card));
  s.runUntilIdle();
  auto parts = e2e::textParts(d);
  ASSERT_GE(parts.size(), 2u);
  d.clickSeen(parts[1]);
  d.type("Volcanoes");
  d.key("Home", InputState{.shift = true});
  s.runUntilIdle();
  d.wait(100);
  s.runUntilIdle();
  const Integer before = doc->undoMem->undoQuantity();
  auto biu = cast<btnBoldItalicUnderline>(chrome->btnBIU);
  ASSERT_TRUE(biu);
  const uiDriver::Found bold = spriteOf(d, biu);
  ASSERT_TRUE(bold);
  d.click(biu->x0 + 5, bold.bounds.centreY());
  s.runUntilIdle();
  EXPECT_EQ(doc->undoMem->undoQuantity(), before + 1);
  s.look("study-bold-title-" + e2e::editionName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pupil, StudyPagesClicks, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
