// The work-management page: its sheets and tabs, the template built once per run, the add-field button,
// page paths, the header bound to the document, the tab order and the geometry of header and paper.

#include <gtest/gtest.h>

#include <functional>

#include "canvas/btnTool.h"
#include "canvas/uiList.h"
#include "editing/uiTextEditor.h"
#include "foundation/bGContext.h"
#include "foundation/bStringArray.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "study/pages/trovDecoratorPlain.h"
#include "study/pages/trovProjectView.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixLiDBnavigator.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "workPageSupport.h"

namespace {

// The fixture's helpers read whichever page was built last: sheet(), tabs() and layOut() all go
// through `page`. A test that needs an earlier page must keep its own reference, because build()
// replaces it.
class WorkPage : public workPageTest::WorkPages {
 protected:
  Ref<trovProjectView> page;

  // The two flags are put on the document before the page is created, because tabs, header labels
  // and the name's lock are expected to match them as soon as build() returns. An ID opens a saved
  // page; without one a new page is made.
  Ref<trovProjectView> build(bool knowledgeBase = false, bool linked = false, const Ref<ddID>& id = nullptr) {
    work->knowledgeBase = knowledgeBase;
    work->linked = linked;
    page =
        trovProjectView::create(id ? id : work->depot->asIDsystem(), work, "trov1", generalUtils::MU("z 01"));
    view = page;
    canvas->theWorld = page;
    return page;
  }
  // Names come in list order with their surrounding spaces kept, so expected texts must hold the
  // spaces too.
  std::vector<String> tabs() const {
    std::vector<String> out;
    for (const Ref<uiSprite>& s : page->navigators->spList)
      if (Ref<plixLiDBnavigator> n = cast<plixLiDBnavigator>(s)) out.push_back(n->name);
    return out;
  }
  Ref<qelRecord> sheet(Integer i) const { return cast<qelRecord>(page->stack->content->getBlindly(i)); }
  // Joins the segments with colons and lets the array split them again: "myPROJ" and "Eval" become
  // "myPROJ:Eval". A segment must not hold a colon itself.
  static Ref<bStringArray> path(const std::vector<String>& segments) {
    String joined;
    for (const String& s : segments) joined += (joined.empty() ? "" : ":") + s;
    return make<bStringArray>(joined, ":");
  }
  // The page laid out with both header value boxes 30 high.
  void layOut() {
    // The flag has to be set first: on a page already laid out, recalcBounds() alone does not
    // arrange the sheet again.
    page->needDecoration = true;
    page->recalcBounds();
  }
};

TEST_F(WorkPage, TheTabsFollowTheLanguageAndTheKnowledgeBaseFlag) {
  struct Case {
    bool knowledgeBase;
    Integer language;
    std::vector<String> expected;
  };
  // A knowledge base changes the second tab to "Log" and the third to the plural; the first tab
  // stays the same.
  const Case cases[] = {
      {false, 0, {"  Tasks  ", "  Project  ", "  Assessment  "}},
      {false, 1, {"  Tâches  ", "  Projet  ", "  Évaluation  "}},
      {true, 0, {"  Tasks  ", "  Log  ", "  Assessments  "}},
  };
  for (const Case& c : cases) {
    testSupport::Restore<Integer> lang{generalUtils::theApplicationLanguage, c.language};
    build(c.knowledgeBase);
    EXPECT_EQ(tabs(), c.expected);
    // A new page opens on sheet 0, so the decorator in use and the first visible sprite must both
    // be entry 0 of the team.
    EXPECT_EQ(page->currentRecIndex(), 0);
    EXPECT_EQ(page->decorator, page->decoTeam[0]);
    EXPECT_EQ(page->spriteVisible(0), page->decoTeam[0]);
    // The shared label bags take the page palette's text colours.
    EXPECT_EQ(globPlix::styLabel->Value("color").colorValue(), page->palette()->textColors[0]);
    EXPECT_EQ(globPlix::styLabelLocked->Value("color").colorValue(), page->palette()->textColors[1]);
  }
}

TEST_F(WorkPage, ANewPageHoldsTheThreeDefaultSheets) {
  build();
  ASSERT_EQ(page->stack->content->uBound(), 2);
  EXPECT_TRUE(cast<trovBigTextsDecoratorPlain>(page->decoTeam[0]));
  EXPECT_TRUE(cast<trovDecoratorPlain>(page->decoTeam[1]));
  // Sheets 1 and 2 share one decorator object, while sheet 0 has one of its own.
  EXPECT_EQ(page->decoTeam[1], page->decoTeam[2]);
  struct Expect {
    std::vector<String> labels;
    std::vector<Integer> heights;
    Integer decoration;
  };
  // Labels and heights run in parallel, one pair for each field, and the decoration code holds for
  // the whole sheet. On sheet 1, for example, "DESCRIPTION" has a minimum height of 120 and the
  // two fields after it 80.
  const Expect expected[] = {
      {{"Step", "Step", "Step", "Step", "Step"}, {50, 50, 50, 50, 50}, 1},
      {{"DESCRIPTION", "INSTRUCTIONS AND REQUIREMENTS", "PERSONAL GOAL"}, {120, 80, 80}, 4},
      {{"What are the strenghts of this work?", "What are its weaknesses?",
        "What I would like to do over again", "Things to avoid in the future"},
       {60, 60, 60, 60},
       4},
  };
  for (Integer s = 0; s < 3; ++s) {
    Ref<qelRecord> rec = sheet(s);
    ASSERT_TRUE(rec);
    const Expect& e = expected[s];
    // uBound() is the last index, so one is added to get the count. The check stops the test here
    // because the loop below reads the sheet by the index of the expected labels.
    ASSERT_EQ(size_t(rec->content->uBound() + 1), e.labels.size()) << s;
    for (size_t i = 0; i < e.labels.size(); ++i) {
      Ref<qelFldText> f = cast<qelFldText>(rec->content->getBlindly(Integer(i)));
      ASSERT_TRUE(f);
      EXPECT_EQ(f->label(), e.labels[i]) << s << i;
      EXPECT_EQ(f->value(), "") << s << i;
      EXPECT_EQ(f->myValue->heightMinimum(), e.heights[i]) << s << i;
      EXPECT_EQ(f->decorationCode, e.decoration) << s << i;
      EXPECT_FALSE(f->dontEdit || f->hidden) << s << i;
    }
  }
  // Sheet 0's steps are numbered 1 to 5 when it is laid out.
  layOut();
  // The field at index 0 carries the mark "1", and the mark stands 30 to the left of the field's
  // selection bounds.
  for (Integer i = 0; i < 5; ++i) {
    Ref<qelField> f = cast<qelField>(sheet(0)->content->getBlindly(i));
    EXPECT_EQ(f->bigTextDecoMess, Str(i + 1));
    ASSERT_TRUE(f->bigTextDecoLoc);
    EXPECT_EQ(f->bigTextDecoLoc->x, f->selectBounds->x() - 30);
  }
}

TEST_F(WorkPage, TheTemplateIsBuiltOncePerRunAndEachPageGetsItsOwnCopy) {
  Ref<trovProjectView> first = build();
  ASSERT_EQ(globTemplates::workView.size(), 3u);
  // The model is kept to show later that the second page did not replace it: the same object must
  // still be there, not merely an equal one.
  Ref<qelRecord> model = globTemplates::workView[1];
  first->setCurrentPage(1);
  // Sheet 1 starts with three fields, so its last index goes from 2 to 3. If pages shared the
  // template's records, the added field would also turn up in the model and on the second page.
  first->addNewField(ev);
  EXPECT_EQ(sheet(1)->content->uBound(), 3);
  Ref<trovProjectView> second = build();
  EXPECT_EQ(globTemplates::workView.size(), 3u);
  EXPECT_EQ(globTemplates::workView[1], model);
  EXPECT_EQ(model->content->uBound(), 2);
  EXPECT_EQ(sheet(1)->content->uBound(), 2);
  // The first page's added field stays its own.
  EXPECT_EQ(cast<qelRecord>(first->stack->content->getBlindly(1))->content->uBound(), 3);
  for (Integer s = 0; s < 3; ++s) {
    Ref<qelRecord> mine = sheet(s);
    Ref<qelRecord> theirs = cast<qelRecord>(first->stack->content->getBlindly(s));
    // The records must be different objects although their contents are compared as equal below.
    EXPECT_NE(mine, theirs);
    // Equal records: the same labels, heights and looks in the same order, values empty.
    for (Integer i = 0; i <= mine->content->uBound(); ++i) {
      Ref<qelFldText> a = cast<qelFldText>(mine->content->getBlindly(i));
      Ref<qelFldText> b = cast<qelFldText>(theirs->content->getBlindly(i));
      ASSERT_TRUE(a && b);
      EXPECT_EQ(a->label(), b->label());
      EXPECT_EQ(a->myValue->heightMinimum(), b->myValue->heightMinimum());
      EXPECT_EQ(a->decorationCode, b->decorationCode);
      EXPECT_EQ(a->value(), "");
    }
  }
}

TEST_F(WorkPage, TheAddFieldButtonAddsAnUndoableFieldOnSheetsOneAndTwoOnly) {
  build();
  ASSERT_TRUE(page->createMyButtons(ev));
  ASSERT_TRUE(page->myButtonAddField);
  EXPECT_TRUE(sameText(page->myButtonAddField->kind, "ico NEWFIELD"));
  // The picture only gives drawPlainCard() something to draw on; its pixels are not looked at.
  Ref<Picture> pic = Picture::create(200, 200, 32);
  auto g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  for (Integer s : {0, 1, 2}) {
    page->setCurrentPage(s);
    // The button's state is checked after the card is drawn for the sheet just chosen, so the
    // drawing has to come between the change of sheet and the check.
    page->drawPlainCard(ev, g, nullptr);
    EXPECT_EQ(page->myButtonAddField->inactif, s == 0) << s;
    const Integer before = sheet(s)->content->uBound();
    // The action is called directly, even on sheet 0, so an inactive button must also add nothing
    // when its action arrives. On sheet 1 the last index goes from 2 to 3, on sheet 2 from 3 to 4.
    page->action(ev, page->myButtonAddField, Variant());
    EXPECT_EQ(sheet(s)->content->uBound(), before + (s > 0 ? 1 : 0)) << s;
  }
  EXPECT_EQ(undoText(), "New Field");
  // Takes back only the newest field, the one on sheet 2, whose last index returns from 4 to 3.
  undo();
  EXPECT_EQ(sheet(2)->content->uBound(), 3);
  // Authoring opens sheet 0 too.
  testSupport::Restore<bool> on{generalUtils::APPfullUnlockEdit, true};
  page->setCurrentPage(0);
  page->drawPlainCard(ev, g, nullptr);
  EXPECT_FALSE(page->myButtonAddField->inactif);
}

TEST_F(WorkPage, PathsNameSheetsAndIndexRequestsLeaveTheSheet) {
  build();
  struct Case {
    std::vector<String> segments;
    bool found;
    Integer sheetAfter;
  };
  // The order of the rows matters, because one page serves them all and an unknown path leaves the
  // sheet alone. "desc" goes to sheet 1, so the two unknown paths after it still expect 1. Short
  // names match in any case, but the full word "DESCRIPTION" does not.
  const Case cases[] = {
      {{"myPROJ", "Eval"}, true, 2}, {{"taches"}, true, 0},       {{"desc"}, true, 1},
      {{"xx", "Eval"}, false, 1},    {{"DESCRIPTION"}, false, 1}, {{"proj", "todo"}, true, 0},
  };
  for (const Case& c : cases) {
    // A known path answers with the page's own ID, whichever sheet it names, and an unknown one
    // with 0.
    const Integer answer = page->viewIDfromName(path(c.segments));
    EXPECT_EQ(answer, c.found ? page->pID() : 0) << c.segments[0];
    EXPECT_EQ(page->currentRecIndex(), c.sheetAfter) << c.segments[0];
  }
  page->setCurrentPage(2);
  // Sheets run from 0 to 2. An index below or above that is ignored, and sheet and decorator both
  // stay.
  page->setCurrentPage(-1);
  EXPECT_EQ(page->currentRecIndex(), 2);
  page->setCurrentPage(5);
  EXPECT_EQ(page->currentRecIndex(), 2);
  EXPECT_EQ(page->decorator, page->decoTeam[2]);
}

TEST_F(WorkPage, AStackWithFewerSheetsShowsThoseItHasAndTheOtherTabsDoNothing) {
  build();
  const Integer viewNo = page->pID();
  // Leaves sheets 0 and 1 in the saved stack, while the reopened page still has its three tabs.
  page->stack->content->removeBlindly(2);
  page->stack->setContainer(nullptr);
  reopened = storedValues::storeOf(storedValues::fileOf(work->depot));
  ASSERT_TRUE(reopened);
  build(false, false, reopened->toID(Variant(viewNo)));
  ASSERT_EQ(page->stack->content->uBound(), 1);
  ASSERT_EQ(page->navigators->uBound(), 2);
  page->actionNavig(ev, page->navigators->getBlindly(1), 1);
  EXPECT_EQ(page->currentRecIndex(), 1);
  // The third tab has no sheet behind it, so the click must leave sheet 1 showing.
  page->actionNavig(ev, page->navigators->getBlindly(2), 2);
  EXPECT_EQ(page->currentRecIndex(), 1);
  EXPECT_EQ(page->viewIDfromName(path({"eval"})), page->pID());  // the path is known; the sheet is missing
  EXPECT_EQ(page->currentRecIndex(), 1);
  EXPECT_EQ(page->decorator, page->decoTeam[1]);
}

TEST_F(WorkPage, TheHeaderFollowsTheDocumentsFlags) {
  struct Case {
    bool knowledgeBase;
    bool linked;
    bool locked;
    const char* dateLabel;
  };
  // The date is a due date only for a linked document that is no knowledge base; otherwise it is
  // the creation date. The name is locked only when both flags are set.
  const Case cases[] = {
      {false, true, false, "Due Date"},
      {false, false, false, "Created"},
      {true, true, true, "Created"},
      {true, false, false, "Created"},
  };
  for (const Case& c : cases) {
    // The texts are set before the page is built, since the header is expected to show them at
    // once: the type as the label, the name as the value.
    work->type->text = "Essay";
    work->name->text = "Rivers";
    work->dueDate->text = "2026-12-20";
    build(c.knowledgeBase, c.linked);
    Ref<qelFldText> name = page->fieldNameOfProject;
    Ref<qelFldText> date = page->fieldDueDateOfProject;
    ASSERT_TRUE(name && date);
    EXPECT_EQ(name->label(), "Essay");
    EXPECT_EQ(name->value(), "Rivers");
    EXPECT_EQ(name->valueEditor()->dontChange, c.locked);
    EXPECT_EQ(name->dontEdit, c.locked);
    EXPECT_EQ(date->label(), c.dateLabel);
    EXPECT_EQ(date->value(), "2026-12-20");
    // The date is locked in every case, unlike the name, whose lock follows the row.
    EXPECT_TRUE(date->valueEditor()->dontChange);
    EXPECT_EQ(name->decorationCode, 0);
  }
  testSupport::Restore<Integer> lang{generalUtils::theApplicationLanguage, 1};
  // Linked gives the due date's label and not linked the creation date's, now in French.
  build(false, true);
  EXPECT_EQ(page->fieldDueDateOfProject->label(), "Date d'échéance");
  build(false, false);
  EXPECT_EQ(page->fieldDueDateOfProject->label(), "Date de création");
}

TEST_F(WorkPage, EditingTheHeaderWritesTheDocumentsTextsAtOnce) {
  work->name->text = "Rivers";
  build(false, true);
  Ref<qelFldText> name = page->fieldNameOfProject;
  name->setValue("Lakes");
  // The second argument tells which object changed. Here it is the value's editor, which leads to
  // the document's name; below, the field itself is passed after its label changed, and the type
  // is written.
  page->internalChange(ev, Variant(Ref<Object>(name->valueEditor())));
  EXPECT_EQ(work->name->text, "Lakes");
  name->setLabel("Report");
  page->internalChange(ev, Variant(Ref<Object>(name)));
  EXPECT_EQ(work->type->text, "Report");
  // A record field's change only lays the page out again.
  page->needDecoration = false;
  // The flag was cleared just before, so finding it set shows that this change asked for the
  // layout.
  page->internalChange(ev, Variant(Ref<Object>(sheet(0)->content->getBlindly(0))));
  EXPECT_TRUE(page->needDecoration);
  EXPECT_EQ(work->name->text, "Lakes");
  // Saved and opened again, the new page shows the new name.
  const Integer viewNo = page->pID();
  // A new ID gives the texts a place of their own in the depot; its number finds them again in the
  // reopened store.
  Ref<ddID> textsAt = work->depot->asIDsystem();
  work->writeTexts(textsAt);
  reopened = storedValues::storeOf(storedValues::fileOf(work->depot));
  ASSERT_TRUE(reopened);
  // Emptied so that the texts found later can only have come from the store. They must be read
  // back before the page is built, because its header is filled from the document.
  work->name->text = "";
  work->type->text = "";
  work->readTexts(reopened->toID(Variant(textsAt->no)));
  build(false, true, reopened->toID(Variant(viewNo)));
  EXPECT_EQ(page->fieldNameOfProject->value(), "Lakes");
  EXPECT_EQ(page->fieldNameOfProject->label(), "Report");
}

TEST_F(WorkPage, TabGoesFromNameToDateToTheSheet) {
  build();
  // With no current editor the search starts at the name; each later call passes the editor found
  // before it.
  Ref<uiEditor> first = page->getNextEditor(ev, nullptr);
  EXPECT_EQ(first, page->fieldNameOfProject->valueEditor());
  Ref<uiEditor> second = page->getNextEditor(ev, first);
  EXPECT_EQ(second, page->fieldDueDateOfProject->valueEditor());
  Ref<uiEditor> third = page->getNextEditor(ev, second);
  EXPECT_EQ(third, cast<qelField>(sheet(0)->content->getBlindly(0))->valueEditor());
}

TEST_F(WorkPage, HeaderAndPaperAreCentredAndTheUnderPaperHoldsBoth) {
  build();
  layOut();
  // Placed from the header's heights as laid out in their columns and the paper's as the sheet's layout
  // left it.
  const Integer h = Integer(
      std::max(page->fieldNameOfProject->getBounds()->h(), page->fieldDueDateOfProject->getBounds()->h()));
  EXPECT_EQ(page->deltaYpaper, -Integer((h + 88 + page->paperZone->h()) / 2));
  EXPECT_GE(page->paperZone->h(), 380);
  auto bottom = [](const Ref<qelFldText>& f) { return f->getBounds()->y() + f->getBounds()->h(); };
  const double lower = std::max(bottom(page->fieldNameOfProject), bottom(page->fieldDueDateOfProject));
  // The paper starts 44 below the lower header field; a difference of 1 is allowed for rounding.
  EXPECT_NEAR(page->paperZone->y(), Integer(lower) + 44, 1);
  // The under-paper runs from -342 to 342, centred on 0, and reaches 22 beyond the header above
  // and the paper below.
  EXPECT_DOUBLE_EQ(page->underPaper->x(), -342);
  EXPECT_DOUBLE_EQ(page->underPaper->x() + page->underPaper->w(), 342);
  EXPECT_DOUBLE_EQ(page->underPaper->y(), page->deltaYpaper - 22);
  EXPECT_DOUBLE_EQ(page->underPaper->y() + page->underPaper->h(),
                   page->paperZone->y() + page->paperZone->h() + 22);
  EXPECT_DOUBLE_EQ(page->bounds->y(), page->underPaper->y());
  // A document window lower than header and paper keeps the header's top within reach. The window
  // keeps a minimum height of its own, so the height it takes is read back.
  const Integer natural = -page->deltaYpaper;
  window->setSize(400, 400);
  work->setTheWindow(window);
  layOut();
  // Half of what the window's height leaves after 120. A height of 400, for example, would give
  // 140.
  const Integer reach = (window->Height() - 120) / 2;
  // Without this the window would not limit anything, and the next check would say nothing about
  // the limit.
  ASSERT_LT(reach, natural);
  EXPECT_EQ(page->deltaYpaper, -reach);
  work->setTheWindow(nullptr);
}

TEST_F(WorkPage, APageReadKeepsItsSheetsWhereTheyWereSavedUntilItChanges) {
  // Laid out and saved in a window tall enough for the page to stand centred, two sheets shown.
  window->setSize(1200, 900);
  work->setTheWindow(window);
  build();
  // A layout places the fields of the sheet being shown, so both sheets are shown and laid out in
  // turn before their places are saved.
  page->setCurrentPage(1);
  layOut();
  page->setCurrentPage(0);
  layOut();
  const Integer natural = -page->deltaYpaper;
  // Gives two numbers for each field, its own y and its label's y, with -9999 where there is no
  // place, so that a missing place cannot pass for a real one.
  auto places = [&](Integer s) {
    std::vector<double> out;
    for (const Ref<uiSprite>& sp : sheet(s)->content->spList) {
      Ref<qelField> f = cast<qelField>(sp);
      out.push_back(f && f->loc ? f->loc->y : -9999);
      out.push_back(f && f->myLabel && f->myLabel->loc ? f->myLabel->loc->y : -9999);
    }
    return out;
  };
  const std::vector<double> saved[] = {places(0), places(1)};
  const Integer viewNo = page->pID();
  // The bytes are taken once, and each read() makes a new store from them, so a layout in one pass
  // cannot move the fields the next pass starts from.
  const String file = storedValues::fileOf(work->depot);
  // Each reading from the file's bytes: a page's layout moves the fields of the store it was read from.
  auto read = [&] {
    reopened = storedValues::storeOf(file);
    build(false, false, reopened->toID(Variant(viewNo)));
  };
  // Read in a window too low for the header's natural place, whichever sheet is laid out first.
  window->setSize(400, 400);
  const Integer reach = (window->Height() - 120) / 2;
  ASSERT_LT(reach, natural);
  // Both orders are tried, 1 - first being the other sheet, and then the first sheet is shown
  // again: going back and forth must not shift anything either.
  for (Integer first : {0, 1}) {
    read();
    page->setCurrentPage(first);
    // Called without setting needDecoration, since it is the unchanged page that must keep its
    // saved places.
    page->recalcBounds();
    EXPECT_EQ(places(first), saved[first]) << first;
    page->setCurrentPage(1 - first);
    page->recalcBounds();
    EXPECT_EQ(places(1 - first), saved[1 - first]) << first;
    page->setCurrentPage(first);
    page->recalcBounds();
    EXPECT_EQ(places(first), saved[first]) << first;
  }
  // A change of the page lays it out as a new one, within the window's reach.
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The actions reach the page through the fixture when they run, so each works on the page that
  // read() has just built.
  const Change changes[] = {
      {"a field edited",
       [&] { page->internalChange(ev, Variant(Ref<Object>(sheet(0)->content->getBlindly(0)))); }},
      {"a field added", [&] { page->addNewField(ev); }},
      {"a field moved",
       [&] {
         // Selects the second step and moves it up by one, past the first.
         page->selectAdd(cast<qelObject>(sheet(0)->content->getBlindly(1)));
         page->moveManyFld(ev, -1);
       }},
  };
  for (const Change& c : changes) {
    read();
    page->recalcBounds();
    // Shows that the page still stood as saved before the change, so what follows comes from the
    // change.
    ASSERT_EQ(places(0), saved[0]) << c.what;
    c.make();
    page->needDecoration = true;
    page->recalcBounds();
    // The top now follows the low window and no longer the place saved with the file.
    EXPECT_EQ(page->deltaYpaper, -reach) << c.what;
  }
  work->setTheWindow(nullptr);
}

TEST_F(WorkPage, TheDefaultGeometryWithThirtyHighValueBoxes) {
  build();
  // With value boxes 30 high the estimate is half of 30 + 4 x 22 + 380.
  page->fieldNameOfProject->getBounds()->setH(30);
  page->fieldDueDateOfProject->getBounds()->setH(30);
  page->needDecoration = true;
  page->recalcDeltaYpaper();
  EXPECT_EQ(page->deltaYpaper, -249);
}

// A decorator that counts its layouts.
class countingDecorator : public trovDecoratorPlain {
 public:
  Integer arranged = 0;
  // Counts the call and then runs the real layout, so the page behaves as it does with the plain
  // decorator.
  void arrange() override {
    ++arranged;
    trovDecoratorPlain::arrange();
  }
};

TEST_F(WorkPage, ALayoutThatDidNotMoveThePaperDoesNotArrangeAgain) {
  build();
  auto counting = make<countingDecorator>();
  counting->Constructor(page, page->paperZone, 10);
  page->decoTeam[0] = counting;
  // The page still holds the old decorator after the team's entry is replaced. Leaving sheet 0 and
  // coming back makes it take the new one.
  page->setCurrentPage(1);
  page->setCurrentPage(0);
  layOut();
  const Integer after = counting->arranged;
  // The first layout may arrange more than once, so only a minimum is asked for; what matters is
  // that the count then stands still.
  EXPECT_GE(after, 1);
  page->recalcBounds();
  page->recalcBounds();
  EXPECT_EQ(counting->arranged, after);
}

}  // namespace

namespace {

TEST_F(WorkPage, TheThreeSheetsAsTheyLook) {
  globTROV::initTROVStyles();
  work->type->text = "Science project";
  work->name->text = "The water cycle";
  work->dueDate->text = "2026-12-20";
  build(false, true);
  // One step gets a text, so the picture shows a filled field next to empty ones.
  cast<qelFldText>(sheet(0)->content->getBlindly(0))->setValue("Read the chapter on evaporation");
  const char* names[] = {"work_page_tasks.png", "work_page_project.png", "work_page_assessment.png"};
  for (Integer s = 0; s < 3; ++s) {
    page->setCurrentPage(s);
    layOut();
    Ref<Picture> pic = Picture::create(1200, 750, 32);
    mathAndGraphics::fillWithColor(pic, page->backgroundColor);
    auto ctx = make<bGContext>();
    // Page coordinates have their origin in the middle, so it is shifted to 600, 375, the centre
    // of the 1200 by 750 picture.
    ctx->sx = 600;
    ctx->sy = 375;
    auto g = make<bGraphics>(pic->Graphics(), ctx);
    // The finder draws into a picture of its own, which keeps its marks out of the one being
    // checked and saved.
    Ref<Picture> found = Picture::create(1200, 750, 32);
    auto finder = make<bGraphics>(found->Graphics(), ctx);
    // The slots are drawn in rising order, and one without a sprite is skipped.
    for (Integer slot = 0; slot < 3; ++slot)
      if (Ref<uiSprite> sprite = page->spriteVisible(slot)) sprite->draw(ev, g, finder);
    // The under-paper shows in the margin beside the paper, the card inside it.
    const Integer y = Integer(page->paperZone->y() + 30 + 375);
    // The point lies 5 inside the under-paper's left edge: with the edge at -342 it is pixel -342
    // + 5 + 600 = 263.
    EXPECT_EQ(pic->Graphics()->Pixel(Integer(page->underPaper->x()) + 5 + 600, y),
              page->palette()->tableColor)
        << s;
    // Measured 4 inward from the paper's right edge, at the same height, to land on the card
    // beside its fields.
    EXPECT_EQ(pic->Graphics()->Pixel(Integer(page->paperZone->x() + page->paperZone->w()) - 4 + 600, y),
              page->palette()->cardColor)
        << s;
    testSupport::saveLook(pic, names[s]);
  }
}

}  // namespace
