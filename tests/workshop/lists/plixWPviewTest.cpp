// The writing-process checklist page: its default tasks, the task menu with undo, the Tab order, the
// shared template, the toolbar and the header band.

#include <gtest/gtest.h>

#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelInterface.h"
#include "platform/Dictionary.h"
#include "platform/Strings.h"
#include "platform/Variant.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/storedValueSupport.h"
#include "study/records/LiDBcolorPalette.h"
#include "workshop/lists/wpSupport.h"
#include "workshop/manuscript/btnMenuTask.h"
#include "workshop/workshopSupport.h"

namespace {

using wpTest::Checklist;

TEST_F(Checklist, ANewPageHoldsNineteenTasksUnderSixSteps) {
  // Step 1 has four tasks and the other five have three each: 4 + 5 * 3 = 19, so the last index is
  // 18.
  ASSERT_EQ(page->stack->content->uBound(), 18);
  EXPECT_EQ(page->decorator, page->stkDecorator);
  // Redecorating sorts the stored records into the step groups, so it has to run before a group is
  // read.
  page->redecorateNow();
  // An empty string stands for a blank task. Each step ends with at least one, ready to be filled
  // in.
  const std::vector<std::vector<String>> expected = {{"wp1-1", "wp1-2", "wp1-3", ""}, {"wp2-1", "", ""},
                                                     {"wp3-1", "wp3-2", ""},          {"wp4-1", "", ""},
                                                     {"wp5-1", "wp5-2", ""},          {"wp6-1", "", ""}};
  for (Integer k = 1; k <= 6; ++k) {
    const std::vector<String>& keys = expected[size_t(k - 1)];
    ASSERT_EQ(step(k)->ubound(), Integer(keys.size()) - 1) << k;
    for (Integer i = 0; i <= step(k)->ubound(); ++i) {
      Ref<qelRecord> r = step(k)->getBlindly(i);
      const String& key = keys[size_t(i)];
      // A blank task is compared with an empty text directly instead of looking up an empty key.
      EXPECT_EQ(r->value("z6 tache"), key.empty() ? String() : generalUtils::MU(key)) << k << " " << i;
      EXPECT_EQ(r->value("z6 phase"), Str(k));
      EXPECT_EQ(r->value("z6 date"), "");
      EXPECT_EQ(r->value("z6 fait"), "");
    }
  }
  // The texts are the workshop's own, and the field keys read as themselves.
  EXPECT_NE(generalUtils::MU("wp1-1"), "wp1-1");
  // The table has three columns, and the widths below follow the same order. The step field is not
  // among them, since the group already shows it.
  EXPECT_EQ(page->heads, (std::vector<String>{"z6 tache", "z6 date", "z6 fait"}));
  EXPECT_EQ(page->cols, (std::vector<Integer>{360, 130, 28}));
  EXPECT_EQ(page->headerSpace, 64);
  EXPECT_EQ(page->decoCorrX, 110);
  EXPECT_EQ(page->decoCorrY, 6);
  EXPECT_FALSE(page->navigators);
  EXPECT_EQ(page->paperZone->x(), -350);
  EXPECT_EQ(page->paperZone->y(), -232);
}

TEST_F(Checklist, TheShownKeysHaveTextsInBothLanguagesAndTheFieldKeysNone) {
  // The page finds its fields by these keys compared with the labels: a text of their own would hide them.
  for (const char* key : {"z6 phase", "z6 tache", "z6 date", "z6 fait"})
    for (Integer language : {0, 1}) EXPECT_FALSE(generalUtils::MUdictionary(language)->HasKey(key)) << key;
  std::vector<String> shown = {"zon6",  "ro recMenu", "wp1-1", "wp1-2", "wp1-3", "wp2-1",
                               "wp3-1", "wp3-2",      "wp4-1", "wp5-1", "wp5-2", "wp6-1"};
  for (Integer k = 1; k <= 6; ++k) {
    // Each step has two texts, one for its title and one for its menu item.
    shown.push_back("WP" + Str(k));
    shown.push_back("WPMENU" + Str(k));
  }
  for (const String& key : shown)
    for (Integer language : {0, 1}) {
      EXPECT_TRUE(generalUtils::MUdictionary(language)->HasKey(key)) << key << " " << language;
      // A missing key reads as itself, so a text equal to its key could not be told from a missing
      // one.
      EXPECT_NE(generalUtils::MU(key, language), key) << key << " " << language;
    }
  // Having a text in both languages is not enough: this one must also differ between them.
  EXPECT_NE(generalUtils::MU("WP3", 0), generalUtils::MU("WP3", 1));
}

TEST_F(Checklist, TheTemplateIsFourLockedFieldsWithTheStepHidden) {
  ASSERT_EQ(page->templates.size(), 1u);
  Ref<qelRecord> model = page->templates[0];
  ASSERT_EQ(model->content->uBound(), 3);
  const char* labels[] = {"z6 phase", "z6 tache", "z6 date", "z6 fait"};
  for (Integer i = 0; i < 4; ++i) {
    Ref<qelField> f = cast<qelField>(model->content->spList[size_t(i)]);
    ASSERT_TRUE(f) << i;
    EXPECT_EQ(f->label(), labels[i]);
    // Only the first field, which holds the step, is hidden. It still has to exist, because it
    // decides the group a record goes to.
    EXPECT_EQ(f->hidden, i == 0) << i;
    EXPECT_TRUE(f->dontEdit) << i;
  }
  EXPECT_TRUE(cast<qelFldChoice>(model->content->spList[3]));
  // A second page of the same run takes the very same template record.
  Ref<plixWPview> second = newPage();
  ASSERT_EQ(second->templates.size(), 1u);
  // Records are compared by reference here, so an equal copy would fail.
  EXPECT_EQ(second->templates[0], model);
  EXPECT_EQ(globTemplates::WPView.size(), 1u);
}

TEST_F(Checklist, TheThirdMenuItemAddsAnEmptyTaskToStepThreeWithTheCaretInItsText) {
  ASSERT_EQ(page->menuTask->items->spList.size(), 6u);
  for (Integer i = 0; i < 6; ++i) {
    // Item keys count from 1 while indexes count from 0: the item at index 2 has the key "3" and
    // adds to step 3.
    EXPECT_EQ(menuItem(i)->myKey, Str(i + 1));
    EXPECT_EQ(menuItem(i)->myText, generalUtils::MU("WPMENU" + Str(i + 1)));
  }
  page->popupSelect(ev, nullptr, menuItem(2));
  // The new task is stored after the nineteen defaults, at index 19, whatever its step.
  ASSERT_EQ(page->stack->content->uBound(), 19);
  Ref<qelRecord> added = task(19);
  EXPECT_EQ(added->value("z6 phase"), "3");
  EXPECT_EQ(added->value("z6 tache"), "");
  EXPECT_EQ(undoText(), generalUtils::MU("undoNewRec"));
  Ref<qelField> text = added->findField("z6 tache");
  // The editor is checked first, since two null editors would also compare equal.
  ASSERT_TRUE(canvas->theEditor);
  EXPECT_EQ(canvas->theEditor, text->hasEditor());
  page->redecorateNow();
  ASSERT_EQ(step(3)->ubound(), 3);
  // Step 3 had the indexes 0 to 2, so the added task takes 3, the end of its group.
  EXPECT_EQ(step(3)->getBlindly(3), added);

  // The caret leaves the new task before undo takes that record away.
  canvas->activateEditor(ev, nullptr, false);
  undo();
  EXPECT_EQ(page->stack->content->uBound(), 18);
  // Undo and redo change the stack; the groups are rebuilt each time before they are counted.
  page->redecorateNow();
  EXPECT_EQ(step(3)->ubound(), 2);
  redo();
  ASSERT_EQ(page->stack->content->uBound(), 19);
  page->redecorateNow();
  ASSERT_EQ(step(3)->ubound(), 3);
  EXPECT_EQ(step(3)->getBlindly(3)->value("z6 phase"), "3");
}

TEST_F(Checklist, TheTaskButtonParksTheToolUntilTheMenuAnswersEvenWithoutAChoice) {
  // The window's interface is set by hand because the buttons are kept there, and it is cleared at
  // the end of the test.
  canvas->theInterface = make<qelInterface>();
  ASSERT_TRUE(page->createMyButtons(ev));
  Ref<btnMenuTask> button = page->btnMenu;
  ASSERT_TRUE(button);
  ASSERT_TRUE(page->myButtons);
  EXPECT_EQ(page->myButtons->spList.back(), button);
  EXPECT_EQ(button->rollOverText, generalUtils::MU("ro recMenu"));
  auto tool = make<uiSprite>();
  // Slot 0 holds no tool and slot 1 the current one. Pressing the button moves the current tool
  // from 1 to 0, and the menu's answer must bring it back to 1.
  theTools::toolList = {nullptr, tool};
  theTools::currentTool = 1;
  button->mouseDown(ev);
  EXPECT_EQ(button->state, 1);
  EXPECT_EQ(theTools::currentTool, 0);
  // A null item is a menu closed without a choice: the button and the tool are restored, but no
  // task is added.
  page->popupSelect(ev, nullptr, nullptr);
  EXPECT_EQ(button->state, 0);
  EXPECT_EQ(theTools::currentTool, 1);
  EXPECT_EQ(page->stack->content->uBound(), 18);
  // A later checklist page of the same window takes the window's list and its task button.
  Ref<plixWPview> second = newPage();
  ASSERT_TRUE(second->createMyButtons(ev));
  EXPECT_EQ(second->myButtons, page->myButtons);
  EXPECT_EQ(second->btnMenu, button);
  canvas->theInterface = nullptr;
}

TEST_F(Checklist, AReopenedPageKeepsItsTasksAndAnEmptiedOneGetsTheDefaultsAgain) {
  task(0)->setValue("z6 tache", "Find a title");
  // The item at index 5 adds a task to step 6, so the page is stored with twenty tasks, one of
  // them edited.
  page->popupSelect(ev, nullptr, menuItem(5));
  const Integer pageNo = page->pID();
  reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
  Ref<plixWPview> again = plixWPview::create(reopened->toID(Variant(pageNo)));
  // The stack is the stored one, recognised by its number, and not a new one filled with defaults.
  EXPECT_EQ(again->stack->pID()->no, page->stack->pID()->no);
  ASSERT_EQ(again->stack->content->uBound(), 19);
  // The reopened page has its own records, so they are read from its stack and not through the
  // fixture's page.
  auto reread = [&](Integer i) { return cast<qelRecord>(again->stack->content->getBlindly(i)); };
  EXPECT_EQ(reread(0)->value("z6 tache"), "Find a title");
  EXPECT_EQ(reread(19)->value("z6 phase"), "6");
  EXPECT_EQ(again->templates[0], page->templates[0]);

  // Saved with no task and no note, the page is filled again when it is next opened.
  again->stack->content->removeAll();
  Ref<ddDepot> emptied = storedValues::storeOf(storedValues::fileOf(reopened));
  Ref<plixWPview> refilled = plixWPview::create(emptied->toID(Variant(pageNo)));
  EXPECT_EQ(refilled->stack->pID()->no, again->stack->pID()->no);
  ASSERT_EQ(refilled->stack->content->uBound(), 18);
  // The first task has its default text again and not "Find a title", so the defaults were really
  // made anew.
  EXPECT_EQ(cast<qelRecord>(refilled->stack->content->getBlindly(0))->value("z6 tache"),
            generalUtils::MU("wp1-1"));
}

TEST_F(Checklist, TabFollowsTheStoredOrderAndNeverReachesTheStepField) {
  auto field = [&](Integer t, const char* label) { return Ref<qelObject>(task(t)->findField(label)); };
  // With no starting object the walk gives the first task's text.
  EXPECT_EQ(page->getNextObject(ev, nullptr), field(0, "z6 tache"));
  EXPECT_EQ(page->getNextObject(ev, field(0, "z6 tache")), field(0, "z6 date"));
  EXPECT_EQ(page->getNextObject(ev, field(0, "z6 date")), field(0, "z6 fait"));
  EXPECT_EQ(page->getNextObject(ev, field(0, "z6 fait")), field(1, "z6 tache"));
  // After the last field of the last task the walk wraps round to the first.
  EXPECT_EQ(page->getNextObject(ev, field(18, "z6 fait")), field(0, "z6 tache"));
  // The step field is no candidate: from it the walk starts again.
  EXPECT_EQ(page->getNextObject(ev, field(4, "z6 phase")), field(0, "z6 tache"));
  Ref<qelObject> walked = page->getNextObject(ev, nullptr);
  // Nineteen tasks with three visible fields make 57 moves. A walk that skipped or repeated a
  // field would not be back at its start after exactly that many.
  for (Integer n = 0; n < 19 * 3; ++n) {
    ASSERT_TRUE(walked);
    EXPECT_FALSE(cast<qelField>(walked)->hidden) << n;
    walked = page->getNextObject(ev, walked);
  }
  EXPECT_EQ(walked, field(0, "z6 tache"));
  // A task added to step 1 comes after step 6's tasks, as it is stored last.
  page->popupSelect(ev, nullptr, menuItem(0));
  // The same field led back to task 0 above; now that a twentieth task exists, it leads on to
  // index 19.
  EXPECT_EQ(page->getNextObject(ev, field(18, "z6 fait")), field(19, "z6 tache"));
}

TEST_F(Checklist, TabFromAFieldGoesOnToTheNextFieldOfTheStoredOrder) {
  // The same order is checked through the fields' editors, which is what Tab receives while a text
  // is open.
  auto editorOf = [&](Integer t, const char* label) { return task(t)->findField(label)->hasEditor(); };
  ASSERT_TRUE(editorOf(0, "z6 tache"));
  EXPECT_EQ(page->getNextEditor(ev, nullptr), editorOf(0, "z6 tache"));
  EXPECT_EQ(page->getNextEditor(ev, editorOf(0, "z6 tache")), editorOf(0, "z6 date"));
  EXPECT_EQ(page->getNextEditor(ev, editorOf(1, "z6 date")), editorOf(1, "z6 fait"));
  EXPECT_EQ(page->getNextEditor(ev, editorOf(18, "z6 fait")), editorOf(0, "z6 tache"));
  EXPECT_TRUE(page->selectAndOpenNextEditor(ev, editorOf(3, "z6 fait")));
}

TEST_F(Checklist, AskingForARecordPageShowsTheTable) {
  // Both ways of asking, by index and by record, must leave the table in place.
  page->showRecord(Integer(3));
  EXPECT_EQ(page->decorator, page->stkDecorator);
  // No record becomes current, hence -1, and the content stays the whole stack.
  EXPECT_EQ(page->currentRecIndex(), -1);
  page->showRecord(task(2));
  EXPECT_EQ(page->decorator, page->stkDecorator);
  EXPECT_EQ(page->content().objects(), page->stack->content);
  EXPECT_FALSE(page->spriteContent[1]);
}

TEST_F(Checklist, TheHeaderBandTakesItsPrintingOrScreenColours) {
  Ref<LiDBcolorPalette> pal = page->palette();
  struct {
    bool printing;
    Color band, text;
  } cases[] = {{false, pal->cardColorDK, pal->textBigColor}, {true, pal->cardColorLT, pal->cardColorDK}};
  for (const auto& c : cases) {
    workshopTest::Surface s;
    // The printing flag is read from the graphics being drawn on, so one page can give both looks.
    s.g->forPrinting = c.printing;
    page->drawHeader(ev, s.g, s.finder);
    const double x = page->paperZone->x(), y = page->paperZone->y();
    // The samples are taken near the right end, clear of the title. Rows 2 and 73 are inside the
    // band and row 75 is below it, which fixes its height at about 74.
    EXPECT_EQ(s.at(x + 690, y + 2), c.band) << c.printing;
    EXPECT_EQ(s.at(x + 690, y + 73), c.band) << c.printing;
    EXPECT_NE(s.at(x + 690, y + 75), c.band) << c.printing;
    Integer ink = 0;
    for (double py = y; py < y + 74; ++py)
      for (double px = x + 17; px < x + 300; ++px) ink += s.at(px, py) == c.text;
    // The title is found by counting pixels of its exact colour, so the test does not depend on
    // the shape of the letters.
    EXPECT_GT(ink, 50) << c.printing;
    // White in the finder means that no object answers there: the band takes no clicks.
    EXPECT_EQ(s.idAt(x + 690, y + 2), Color(0xFFFFFF));
  }
}

TEST_F(Checklist, LookOfANewPageWithItsSixStepBands) {
  page->redecorateNow();
  const Ref<bRect> paper = page->paperZone;
  // The surface is the paper plus a margin of 20 on every side. The origin is shifted to match:
  // the paper's left edge at -350 gets an offset of 370 and lands on pixel 20.
  workshopTest::Surface s(Integer(paper->w()) + 40, Integer(paper->h()) + 40, -paper->x() + 20,
                          -paper->y() + 20);
  page->stkDecorator->draw(ev, s.g, s.finder);
  Ref<LiDBcolorPalette> pal = page->palette();
  for (Integer k = 1; k <= 6; ++k) {
    const Ref<bRect> band = step(k)->bounds;
    EXPECT_EQ(band->x(), -320) << k;
    // The bottom left corner is sampled because the title and the figure both stand at the top of
    // the block.
    EXPECT_EQ(s.at(band->x() + 2, band->y() + band->h() - 2), pal->blockColor) << k;
    Integer figure = 0;
    // The figure is looked for in the top 40 rows, from 50 to the right of the block's left edge.
    for (double y = band->y(); y < band->y() + 40; ++y)
      for (double x = band->x() + 50; x < band->x() + band->w(); ++x) figure += s.at(x, y) == pal->cardColor;
    EXPECT_GT(figure, 20) << k;
    // Each task row takes the clicks.
    Ref<qelRecord> first = step(k)->getBlindly(0);
    // The point is 3 to the left of the second column's start, so it falls in the first column,
    // just under the top of the row.
    EXPECT_TRUE(s.objectAt(table()->colX[1] - 3, first->bounds->y() + 4)) << k;
  }
  testSupport::saveLook(s.shown, "writing_process_page.png");
}

}  // namespace
