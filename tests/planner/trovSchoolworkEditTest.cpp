// A school work under the pupil's mouse in a planner window: ticking a step with its undo and redo,
// releasing elsewhere, double clicks, the subjects menu, the dates as a style, the step under the pointer
// and the work's editor.

#include <gtest/gtest.h>

#include "canvas/btnFantom.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "editing/uiJumperEditor.h"
#include "foundation/bDate.h"
#include "foundation/bRect.h"
#include "foundation/someParams.h"
#include "framework/undo/undos.h"
#include "graphics/textMetrics.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopup.h"
#include "menus/menuPopupText.h"
#include "planner/globAgenda.h"
#include "planner/kbCatalog.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/plannerSupport.h"
#include "planner/trovAgendaView.h"
#include "planner/trovSchoolwork.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"
#include "scales/globScale.h"
#include "store/ddDepot.h"
#include "store/pPlainString.h"
#include "support/toolRegistryKept.h"
#include "support/uiDriver.h"

namespace {

using plannerDocumentTest::PlannerDocuments;

class SchoolworkEditing : public PlannerDocuments {
 protected:
  Ref<trovAgendaDocument> d;
  Ref<trovAgendaView> v;
  Ref<uiEvent> ev;
  void SetUp() override {
    PlannerDocuments::SetUp();
    globScale::initGlobScale();
    globAgenda::initGlobAgenda();
    d = newPlanner();
    ASSERT_TRUE(d->theWindow());
    v = d->agendaView;
    ev = eventOf(d);
  }
  // A work of the page from the day to the other of September 2008, as the page places one.
  Ref<trovSchoolwork> placed(Integer start, Integer due, const String& description, Integer subject = 0) {
    auto w = make<trovSchoolwork>(v);
    v->actionInsert(ev, w, "");
    w->placeOnCalendar(make<bDate>(start, 9, 2008), make<bDate>(due, 9, 2008), nullptr, description, subject);
    if (w->menuBtn && !w->menuBtn->menu) w->menuBtn->menu = v->menuKB;
    return w;
  }
  size_t undoCount() const { return undos::getUndoStack(ev)->undoHistory.size(); }
  static uiDriver::Found box(uiDriver::Driver& pupil, const Ref<trovSchoolwork>& w, Integer step) {
    return pupil.find([&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(w->funkyCheck[size_t(step)]); },
                      "check box " + Str(step));
  }
};

TEST_F(SchoolworkEditing, TickingAStepIsAStyleThatUndoes) {
  auto w = placed(11, 21, "Essay|A|Read;Write;Check");
  uiDriver::Driver pupil(d->theCanvas());
  pupil.redraw();
  auto two = box(pupil, w, 2);
  ASSERT_TRUE(two);
  const size_t before = undoCount();
  pupil.click(two);
  EXPECT_TRUE(w->userCheckedStep[2]);
  EXPECT_EQ(undoCount(), before + 1);
  EXPECT_EQ(undos::doUndoGetText(ev), "Modify style");
  EXPECT_TRUE(w->selected());

  undos::doUndo(ev);
  EXPECT_FALSE(w->userCheckedStep[2]);
  undos::doRedo(ev);
  EXPECT_TRUE(w->userCheckedStep[2]);

  // Pressed on step 2, released over step 3: step 3 is inverted.
  pupil.redraw();
  auto three = box(pupil, w, 3);
  ASSERT_TRUE(three);
  pupil.press(two.bounds.centreX(), two.bounds.centreY());
  pupil.release(three.bounds.centreX(), three.bounds.centreY());
  EXPECT_TRUE(w->userCheckedStep[2]);
  EXPECT_TRUE(w->userCheckedStep[3]);

  // Released on empty space: nothing changes and nothing is recorded.
  const size_t now = undoCount();
  pupil.redraw();
  pupil.press(two.bounds.centreX(), two.bounds.centreY());
  pupil.release(two.bounds.centreX(), two.bounds.bottom() + 200);
  EXPECT_TRUE(w->userCheckedStep[2]);
  EXPECT_EQ(undoCount(), now);

  // A double click inverts twice, with two entries, and asks nothing of the dates.
  pupil.redraw();
  pupil.doubleClick(box(pupil, w, 1));
  EXPECT_FALSE(w->userCheckedStep[1]);
  EXPECT_EQ(undoCount(), now + 2);

  plannerTest::Language french{1};
  pupil.redraw();
  pupil.click(box(pupil, w, 1));
  EXPECT_EQ(undos::doUndoGetText(ev), "Modifier le style");
}

TEST_F(SchoolworkEditing, AStepWithoutATickEntryGrowsTheTicksWhenTicked) {
  auto w = placed(11, 21, "Essay|B");
  w->userCheckedStep = {false, true};
  uiDriver::Driver pupil(d->theCanvas());
  pupil.redraw();
  pupil.click(box(pupil, w, 4));
  EXPECT_EQ(w->userCheckedStep, (std::vector<bool>{false, true, false, false, true}));
  undos::doUndo(ev);
  EXPECT_EQ(w->userCheckedStep, (std::vector<bool>{false, true}));
}

TEST_F(SchoolworkEditing, TheSubjectMenuOpensBesideTheColourBoxAndChoosesTheSubject) {
  auto w = placed(11, 21, "Geography|K|KB|1", 0);
  ASSERT_TRUE(w->menuBtn->menu);
  uiDriver::Driver pupil(d->theCanvas());
  pupil.redraw();
  auto colour =
      pupil.find([&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(w->menuBtn); }, "colour box");
  ASSERT_TRUE(colour);
  // Pressed in its corner, the menu still opens at three quarters of its width and half its height.
  pupil.press(colour.bounds.x + 1, colour.bounds.y + 1);
  const Ref<bGContext>& c = d->theCanvas()->theWorld->ctx;
  const Integer px = toInteger(toInteger(w->colorBox->x() + 0.75 * w->colorBox->w()) * c->z + c->sx);
  const Integer py = toInteger(toInteger(w->colorBox->y() + 0.5 * w->colorBox->h()) * c->z + c->sy);
  EXPECT_EQ(w->menuBtn->menu->loc->x, px);
  EXPECT_EQ(w->menuBtn->menu->loc->y, py);
  pupil.release(colour.bounds.x + 1, colour.bounds.y + 1);

  // The fifth item, key 4: stored in element 0; a knowledge-base work takes the subject's name at once.
  const size_t before = undoCount();
  Ref<menuPopupText> fifth;
  const Ref<uiList>& items = w->menuBtn->menu->items;
  for (Integer i = 0; i <= items->uBound(); ++i)
    if (auto text = cast<menuPopupText>(items->getBlindly(i)); text && text->myKey == "4") fifth = text;
  ASSERT_TRUE(fifth);
  w->popupSelect(ev, nullptr, fifth);
  EXPECT_EQ(w->userMatterAssociated[0], 4);
  EXPECT_EQ(w->projectName->tData, v->kbName(4));
  EXPECT_EQ(undoCount(), before + 1);
  undos::doUndo(ev);
  EXPECT_EQ(w->userMatterAssociated[0], 0);
  EXPECT_EQ(w->projectName->tData, v->kbName(0));

  // A choice that is not a text item changes nothing.
  w->popupSelect(ev, nullptr, nullptr);
  EXPECT_EQ(undoCount(), before);
  EXPECT_EQ(w->userMatterAssociated[0], 0);
}

TEST_F(SchoolworkEditing, DatesTicksAndSubjectAsAStyle) {
  auto w = placed(11, 21, "Essay|A");
  Ref<someParams> kept = w->styleExtract(ev, nullptr);
  // A due date before the start: swapped, the steps and the place follow.
  auto bag = make<someParams>();
  bag->setValue("DATEBEGIN", Variant(make<bDate>(30, 9, 2008)));
  bag->setValue("DATEEND", Variant(make<bDate>(20, 9, 2008)));
  w->styleApply(ev, bag);
  EXPECT_EQ(w->dateBegin->compactDate("/"), "2008/9/20");
  EXPECT_EQ(w->dateEnd->compactDate("/"), "2008/9/30");
  EXPECT_EQ(w->nbrOfDays, 10);
  EXPECT_EQ(w->loc->x, 19 * v->calendarDayWidth());
  const double y = w->loc->y;

  // Ticks alone neither move the work nor recompute its steps.
  w->projectStepDayPCent[1] = 99;
  auto ticks = make<arrayBoolean>();
  ticks->b = {false, true, true, true, false, false};
  auto onlyTicks = make<someParams>();
  onlyTicks->setValue("userCheckedStep", Variant(ticks));
  w->styleApply(ev, onlyTicks);
  EXPECT_TRUE(w->isDone());
  EXPECT_EQ(w->projectStepDayPCent[1], 99);
  EXPECT_EQ(w->loc->y, y);

  // Nothing and an empty bag change nothing; the extracted style puts everything back.
  w->styleApply(ev, nullptr);
  w->styleApply(ev, make<someParams>());
  EXPECT_TRUE(w->isDone());
  w->styleApply(ev, kept);
  EXPECT_EQ(w->dateBegin->compactDate("/"), "2008/9/11");
  EXPECT_EQ(w->userCheckedStep, std::vector<bool>(6, false));
  EXPECT_EQ(w->loc->x, 10 * v->calendarDayWidth());
  EXPECT_EQ(w->loc->y, y);

  // A work with no subject yet receives element 0 before the choice.
  w->userMatterAssociated.clear();
  auto subject = make<someParams>();
  subject->setValue("matter0", Variant(Integer(99)));
  w->styleApply(ev, subject);
  EXPECT_EQ(w->userMatterAssociated, std::vector<Integer>{99});
}

TEST_F(SchoolworkEditing, TheStepUnderThePointer) {
  auto w = placed(11, 21, "Essay|A");
  w->projectStepSTARTx = {0, 10, 30, 50};
  struct Case {
    Integer x, step;
  };
  for (const Case& c : {Case{5, 1}, Case{29, 1}, Case{30, 2}, Case{70, 3}, Case{-400, 1}})
    EXPECT_EQ(w->locateStep(c.x), c.step) << c.x;
  w->projectStepSTARTx = {0};
  EXPECT_EQ(w->locateStep(50), 0);

  // Hovering a step finds it from the pointer's page x; a knowledge-base work is never hovered.
  auto steps = placed(11, 21, "Essay|A");
  uiDriver::Driver pupil(d->theCanvas());
  pupil.redraw();
  auto three = box(pupil, steps, 3);
  pupil.moveTo(three.bounds.centreX(), three.bounds.centreY());
  EXPECT_EQ(steps->mouseOverStep, 3);
  pupil.moveTo(three.bounds.centreX(), three.bounds.bottom() + 300);
  EXPECT_EQ(steps->mouseOverStep, 0);

  auto kb = placed(11, 21, "Maths|K|KB|1");
  pupil.redraw();
  auto only = box(pupil, kb, 1);
  pupil.moveTo(only.bounds.centreX(), only.bounds.centreY());
  EXPECT_EQ(kb->mouseOverStep, 0);
}

// The empty title shows its grey placeholder, and the description its own while the title is edited: a
// click anywhere on either, at its ends or in its middle, puts the caret into that text.
TEST_F(SchoolworkEditing, AClickAnywhereOnAnEmptyTextsPlaceholderPutsTheCaretThere) {
  // The text tool, the tool after opening.
  testSupport::ToolRegistryKept tools;
  qelToolUtils::initTheTools();
  theTools::setTool(theTools::theToolEditing);
  auto w = placed(11, 21, "School assignment|K|To do|0");
  ASSERT_TRUE(w->theTitle->explicText);
  ASSERT_EQ(w->theTitle->text(), "");
  uiDriver::Driver pupil(d->theCanvas());
  Ref<uiCanvas> canvas = d->theCanvas();
  auto part = [&](const Ref<uiSprite>& editor, const char* what) {
    return pupil.find([&](const Ref<uiSprite>& s) { return s == editor; }, what);
  };
  pupil.redraw();
  uiDriver::Found title = part(w->theTitle, "the title");
  ASSERT_TRUE(title);
  // The work's title is at least 200 wide, and the placeholder lies within.
  EXPECT_GE(title.bounds.w, 200);
  for (double at : {0.05, 0.5, 0.95}) {
    SCOPED_TRACE(at);
    // A click on empty space ends the editing.
    pupil.click(title.bounds.x, title.bounds.bottom() + 300);
    EXPECT_FALSE(canvas->theEditor);
    pupil.redraw();
    title = part(w->theTitle, "the title");
    const Integer x = title.bounds.x + Integer(at * double(title.bounds.w));
    pupil.click(x, title.bounds.centreY());
    EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(w->theTitle));
  }
  pupil.type("Essay");
  EXPECT_EQ(w->theTitle->text(), "Essay");

  // The description's placeholder shows while its work's title is edited.
  w->theTitle->src->paste(1, w->theTitle->src->length(), "", nullptr);
  w->theTitle->recalc(ev);
  pupil.redraw();
  uiDriver::Found description = part(w->theDescription, "the description");
  ASSERT_TRUE(description);
  const Integer placeholderWidth = description.bounds.w;
  pupil.click(description.bounds.x + placeholderWidth - 8, description.bounds.y + 8);
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(w->theDescription));
  pupil.type("Pages 10 to 12");
  EXPECT_EQ(w->theDescription->text(), "Pages 10 to 12");
}

TEST(SchoolworkEditor, TheEditorAndTheBarOpenTheDatesAndTheIconTheDocument) {
  plannerTest::Language english{0};
  // The test page writes down the works whose dates it is asked to change.
  auto page = make<plannerTest::PlannerPage>();
  auto w = make<trovSchoolwork>(page);
  auto editor = cast<uiJumperEditor>(w->hasEditor());
  ASSERT_TRUE(editor);
  w->action(nullptr, editor, Variant("uiJumpEditor"));
  ASSERT_EQ(page->rangeAsked.size(), 1u);
  EXPECT_EQ(page->rangeAsked[0], Ref<qelObject>(w));

  auto over = make<uiEvent>(nullptr);
  over->sp = w;
  w->mouseUpDouble(over, over);
  over->sp = w->funkyCheck[2];
  w->mouseUpDouble(over, over);
  over->sp = editor;
  w->mouseUpDouble(over, over);
  EXPECT_EQ(page->rangeAsked.size(), 3u);

  // Another sender asks nothing.
  w->action(nullptr, w->funkyCheck[1], Variant());
  EXPECT_EQ(page->rangeAsked.size(), 3u);
}

}  // namespace

namespace {

using plannerDocumentTest::PlannerDocuments;

class SchoolworkOnThePage : public PlannerDocuments {
 protected:
  void SetUp() override {
    PlannerDocuments::SetUp();
    globScale::initGlobScale();
    globAgenda::initGlobAgenda();
  }
  Ref<trovSchoolwork> put(const Ref<trovAgendaDocument>& d, const Ref<bDate>& start, const Ref<bDate>& due,
                          const String& description, Integer subject, double y) {
    Ref<trovAgendaView> v = d->agendaView;
    auto w = make<trovSchoolwork>(v);
    v->actionInsert(eventOf(d), w, "");
    w->placeOnCalendar(start, due, nullptr, description, subject);
    w->moveTo(0, y);
    return w;
  }
};

// A work that starts before the planner's first month lies left of the strip, in its own order.
TEST_F(SchoolworkOnThePage, AWorkBeforeTheFirstMonthLiesLeftOfTheStrip) {
  auto d = newPlanner();
  auto w = put(d, make<bDate>(25, 8, 2008), make<bDate>(3, 9, 2008), "Early|A", 0, 100);
  EXPECT_EQ(w->dateBeginIndex, -6);
  EXPECT_EQ(w->dateEndIndex, 3);
  const Integer dw = d->agendaView->calendarDayWidth();
  EXPECT_EQ(w->loc->x, -7 * dw);
  EXPECT_EQ(w->currentWidth, 11 * dw);
  d->theCanvas()->drawRemote();
  d->theCanvas()->deliverPaint();
  EXPECT_LE(w->projectStepSTARTx[1], w->projectStepSTARTx[2]);
}

// A planner of six works to look at: formulas A, B, C and K, a knowledge-base work, one done, one overdue,
// two due the same day, and a step of the first hovered.
TEST_F(SchoolworkOnThePage, ALookAtSixWorks) {
  auto d = newPlanner();
  d->agendaView->zoomDirectSet(eventOf(d), 2);
  auto sep = [](Integer day) { return make<bDate>(day, 9, 2008); };
  auto hovered = put(d, sep(11), sep(21), "Essay|A|Read;Write;Check", 0, 105);
  auto done = put(d, sep(12), sep(19), "Poster|B|Plan;Draw;Colour;Write", 2, 195);
  done->userCheckedStep = {false, true, true, true, true, false, false};
  put(d, sep(1), sep(8), "Lab report|C", 5, 285);
  put(d, sep(9), sep(15), "Reading|A", 3, 375);
  put(d, sep(13), sep(15), "Revise|K|To do|0", 7, 465);
  put(d, sep(16), sep(20), "Maths|K|KB|1", 2, 555);
  hovered->mouseOverStep = 2;
  Ref<uiCanvas> canvas = d->theCanvas();
  d->agendaView->scrollToDateIndex(eventOf(d), 4, true);
  canvas->drawRemote();
  canvas->deliverPaint();
  ASSERT_TRUE(canvas->bufferView);
  testSupport::saveLook(canvas->bufferView, "planner-six-works.png");
  EXPECT_EQ(done->stateTotal, 7);
}

// A planner file whose works were tampered with: ten thousand ticks, an unreadable start date and a
// subject beyond the catalog. It opens and draws.
TEST_F(SchoolworkOnThePage, AHostilePlannerFileOpensAndDraws) {
  auto d = newPlanner();
  std::vector<Integer> ids;
  for (Integer i = 0; i < 3; ++i)
    ids.push_back(
        put(d, make<bDate>(11, 9, 2008), make<bDate>(21, 9, 2008), "Essay|A", 1, 100 + 92 * i)->pID()->no);
  Ref<FolderItem> file = savePlanner(d, "hostile.agda");
  d->hasChanged = false;
  d->theWindow()->CloseForQuit();

  Ref<ddDepot> store = readPlanner(file);
  auto change = [&](Integer id, const String& key, const String& text) {
    auto bag = make<ddStuff>();
    bag->setGather(store->toID(Variant(id)));
    bag->setAt(key, Variant(make<pPlainString>(text)));
  };
  String ticks = "9;";
  for (Integer i = 0; i < 10000; ++i) ticks += "1,";
  change(ids[0], "USERdata", ticks);
  change(ids[1], "BEGINDATE", "x");
  change(ids[2], "USERdata", "99;0,1,0,0,0,0");
  change(ids[2], "PROJdescription", "Lost|K|KB|1");
  writePlanner(store, file);

  auto again = openPlanner(file);
  ASSERT_TRUE(again->theWindow());
  Ref<trovAgendaView> v = again->agendaView;
  std::vector<Ref<trovSchoolwork>> works;
  for (Integer i = 0; i <= v->content().objects()->uBound(); ++i)
    if (auto w = cast<trovSchoolwork>(v->content().objects()->getObj(i))) works.push_back(w);
  ASSERT_EQ(works.size(), 3u);
  again->theCanvas()->drawRemote();
  again->theCanvas()->deliverPaint();
  EXPECT_EQ(works[0]->userCheckedStep.size(), 10001u);
  // The unreadable start keeps the work's own default, today, and the dates stay in order.
  EXPECT_FALSE(works[1]->dateEnd->isBefore(works[1]->dateBegin));
  EXPECT_LE(works[1]->dateBeginIndex, works[1]->dateEndIndex);
  EXPECT_EQ(works[2]->projectName->tData, "??");
  EXPECT_EQ(v->kbColor(works[2]->getKB()), Color(0x000000));
}

}  // namespace
