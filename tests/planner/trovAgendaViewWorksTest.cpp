// The planner page's school works: making them from the commands, a double click and the subjects menu,
// stacking a new work under the others, changing a work's dates, the selection and clipboard rules, and
// the settings with their subjects.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/btnHandOverToTool.h"
#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "framework/objects/qelNote.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "planner/kbCatalog.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovCalendar.h"
#include "planner/trovSchoolwork.h"
#include "platform/Beep.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "platform/Strings.h"

namespace {

using plannerDocumentTest::PlannerDocuments;
using testSupport::Restore;

// Whether the date, with its limits, would take that day typed in a dialog; the date is left as it was.
bool worksTestAccepts(const Ref<bDate>& date, const Ref<bDate>& day) {
  Ref<bDate> probe = date->clone();
  probe->parseDate(trovSchoolwork::dateText(day));
  return probe->validDate();
}

// What a dialog of the page was shown: the dates as they were, with their limits tested at the time.
struct worksTestAsked {
  String title;
  Ref<bDate> begin;
  Ref<bDate> end;
  bool beginBeforeLimitRefused = false;
  bool endAfterLimitRefused = false;
};

class PlannerWorks : public PlannerDocuments {
 protected:
  Ref<trovAgendaDocument> d;
  Ref<trovAgendaView> v;
  Ref<uiEvent> ev;
  std::vector<worksTestAsked> asked;
  // The answers of the dialogs: nil cancels; otherwise the dates are set to the given ones first.
  Ref<bDate> answerBegin;
  Ref<bDate> answerEnd;
  bool cancel = false;
  String projectName;
  Ref<FolderItem> templateFile;

  plannerAnswers::Given newProject{{.askNewProject = [this](const Ref<someParams>& bag) -> Variant {
    auto b = bag->Lookup(Variant("DATEBEGIN"), Variant()).objectAs<bDate>();
    auto e = bag->Lookup(Variant("DATEEND"), Variant()).objectAs<bDate>();
    record("", b, e);
    if (cancel) return Variant();
    apply(b, e);
    if (!projectName.empty()) bag->setValue(Variant("projectName"), Variant(projectName));
    if (templateFile) bag->setValue(Variant("templateFile"), Variant(templateFile));
    return Variant(bag);
  }}};
  plannerAnswers::Given dateRange{
      {.askDateRange = [this](const Ref<bDate>& b, const Ref<bDate>& e, const String& title) {
        record(title, b, e);
        if (cancel) return Ref<someParams>();
        apply(b, e);
        return make<someParams>(
            std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(b), Variant("DATEEND"), Variant(e)});
      }}};

  void SetUp() override {
    PlannerDocuments::SetUp();
    d = newPlanner();
    ASSERT_TRUE(d->theWindow());
    v = d->agendaView;
    ev = eventOf(d);
    d->theCanvas()->drawRemote();
    Beep::resetCount();
  }
  void record(const String& title, const Ref<bDate>& b, const Ref<bDate>& e) {
    worksTestAsked a{title, b->clone(), e->clone()};
    // A date a year before the planner's first day, or after its last, is refused while limits hold.
    a.beginBeforeLimitRefused = !worksTestAccepts(b, make<bDate>(1, 1, 2000));
    a.endAfterLimitRefused = !worksTestAccepts(e, make<bDate>(1, 1, 2030));
    asked.push_back(a);
  }
  void apply(const Ref<bDate>& b, const Ref<bDate>& e) const {
    if (answerBegin) b->becomes(answerBegin);
    if (answerEnd) e->becomes(answerEnd);
  }
  std::vector<Ref<trovSchoolwork>> works() const {
    std::vector<Ref<trovSchoolwork>> out;
    for (Integer i = 0; i <= v->content().objects()->uBound(); ++i)
      if (auto w = cast<trovSchoolwork>(v->content().objects()->getObj(i))) out.push_back(w);
    return out;
  }
  // A work over the given days, made as the page makes one, without a dialog.
  Ref<trovSchoolwork> place(const Ref<bDate>& start, const Ref<bDate>& due, Integer subject = 0,
                            const String& description = "Essay|A|a;b;c|0") {
    v->placeNewProject(ev, start, due, nullptr, description, subject);
    return works().back();
  }
  Ref<qelNote> note() {
    Ref<qelNote> n = qelNote::create(v);
    v->actionInsert(ev, n, "note");
    return n;
  }
  static String day(const Ref<bDate>& date) { return date ? trovSchoolwork::dateText(date) : "<nil>"; }
};

// A bare work of the page with a stacking box of its own, for the stacking rules alone.
Ref<trovSchoolwork> worksTestBox(const Ref<trovAgendaView>& v, double x, double y, Integer yTop,
                                 Integer width) {
  auto w = make<trovSchoolwork>(Ref<qelView>(v));
  w->loc->x = x;
  w->loc->y = y;
  w->yTOP = yTop;
  w->currentWidth = width;
  w->hMAX = 84;
  v->content().objects()->addBlindly(w);
  return w;
}

TEST_F(PlannerWorks, ANewWorkStacksBelowTheWorksItOverlapsInOnePassByHeight) {
  v->zoomDirectSet(ev, 0);  // day width 20: the boxes widen 12 to the left
  ASSERT_EQ(v->calendarDayWidth(), 20);
  auto fresh = worksTestBox(v, 200, 100, 92, 100);
  // Nothing else: it keeps its place.
  EXPECT_DOUBLE_EQ(v->nextAvailableYpos(fresh), 100);

  // One over the same days: just below its box, 8 apart (the offset from box top to place is kept).
  auto first = worksTestBox(v, 200, 100, 92, 100);
  EXPECT_DOUBLE_EQ(v->nextAvailableYpos(fresh), 92 + 84 + 8 + 8);

  // A work ending 12 units before the new one's widened start touches it and counts; 13 is free.
  v->content().objects()->remove(first);
  auto touching = worksTestBox(v, 0, 100, 92, 188);  // ends at 188, the new box starts at 188
  EXPECT_DOUBLE_EQ(v->nextAvailableYpos(fresh), 192);
  touching->currentWidth = 187;
  EXPECT_DOUBLE_EQ(v->nextAvailableYpos(fresh), 100);
  v->content().objects()->remove(touching);

  // Each work is tested once in ascending height: after moving below a short work, a tall one above
  // it is not tested again. Here: a short one at the top, a tall one (hMAX 300) placed lower in content
  // order but higher on the page than a third one.
  auto tall = worksTestBox(v, 500, 101, 93, 100);  // far right: does not touch the new work at first
  tall->hMAX = 300;
  auto shortOne = worksTestBox(v, 200, 100, 92, 100);
  const double y = v->nextAvailableYpos(fresh);
  EXPECT_DOUBLE_EQ(y, 192) << "the tall work, tested before the short one, is never tested again";
  (void)shortOne;
}

// Counts the filled rectangles drawn on it.
class worksTestCountingSurface : public bGraphics {
 public:
  using bGraphics::bGraphics;
  Integer fills = 0;
  void fillRect(double x, double y, double w, double h, double radius, bool oval) override {
    ++fills;
    bGraphics::fillRect(x, y, w, h, radius, oval);
  }
};

TEST_F(PlannerWorks, OnlyTheWorksInTheWindowAreDrawnButPrintingDrawsThemAll) {
  auto near = place(make<bDate>(10, 9, 2008), make<bDate>(17, 9, 2008));
  auto far = place(make<bDate>(1, 5, 2009), make<bDate>(8, 5, 2009));
  v->scrollToAujourdhui(ev);
  Ref<Picture> pic = Picture::create(1000, 700, 32);
  auto surface = make<worksTestCountingSurface>(pic->Graphics());
  near->draw(ev, surface, nullptr);
  EXPECT_GT(surface->fills, 0);
  surface->fills = 0;
  far->draw(ev, surface, nullptr);
  EXPECT_EQ(surface->fills, 0) << "May is outside the window";
  surface->forPrinting = true;
  far->draw(ev, surface, nullptr);
  EXPECT_GT(surface->fills, 0);
  // Scrolled to May, it is drawn.
  surface->forPrinting = false;
  surface->fills = 0;
  v->scrollToDateIndex(ev, far->dateBeginIndex, false);
  far->draw(ev, surface, nullptr);
  EXPECT_GT(surface->fills, 0);
}

TEST_F(PlannerWorks, ThreeWorksOverTheSameDaysStackOnAnEmptyPage) {
  std::vector<double> ys;
  for (int i = 0; i < 3; ++i) ys.push_back(place(make<bDate>(1, 10, 2008), make<bDate>(8, 10, 2008))->loc->y);
  EXPECT_EQ(ys, (std::vector<double>{100, 192, 284}));
  // A work far from them stays at the top.
  EXPECT_DOUBLE_EQ(place(make<bDate>(1, 12, 2008), make<bDate>(8, 12, 2008))->loc->y, 100);
}

TEST_F(PlannerWorks, TheNewWorkCommandProposesAWeekFromTodayWithinThePlannersLimits) {
  now = make<bDate>(15, 10, 2008);
  projectName = "02-Book review.vyx";
  v->action(ev, nullptr, Variant(String("ADDSCHWK")));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(day(asked[0].begin), "2008/10/15");
  EXPECT_EQ(day(asked[0].end), "2008/10/22");
  EXPECT_TRUE(asked[0].beginBeforeLimitRefused);
  EXPECT_TRUE(asked[0].endAfterLimitRefused);
  auto made = works();
  ASSERT_EQ(made.size(), 1u);
  Ref<trovSchoolwork> w = made[0];
  EXPECT_EQ(w->projectName->tData, "Book review");
  EXPECT_EQ(w->userMatterAssociated.at(0), 0);
  EXPECT_EQ(day(w->dateBegin), "2008/10/15");
  EXPECT_EQ(day(w->dateEnd), "2008/10/22");
  // The dates the work keeps carry no limits any more.
  EXPECT_TRUE(worksTestAccepts(w->dateBegin, make<bDate>(1, 1, 2000)));
  ASSERT_EQ(v->content().selection->uBound(), 0);
  EXPECT_EQ(v->content().selection->getObj(0), Ref<qelObject>(w));
  EXPECT_TRUE(d->changed());
  // Its first day is the fourth visible column.
  EXPECT_EQ(v->dayCursor->viewPortFirstIndex, w->dateBeginIndex - 3);

  EXPECT_EQ(undos::doUndoGetText(ev), "Add a project");
  undos::doUndo(ev);
  EXPECT_TRUE(works().empty());
  generalUtils::theApplicationLanguage = 1;
  v->action(ev, nullptr, Variant(String("ADDSCHWK")));
  EXPECT_EQ(undos::doUndoGetText(ev), "Ajouter un projet");
  generalUtils::theApplicationLanguage = 0;
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(PlannerWorks, WithoutATemplateTheWorkIsASchoolAssignment) {
  v->insertNewSchoolwork(ev, "", "", nullptr, 0, false);
  ASSERT_EQ(works().size(), 1u);
  EXPECT_EQ(works()[0]->projectName->tData, "School assignment");
}

TEST_F(PlannerWorks, CancellingADialogMakesNothingAndDoesNotBeep) {
  cancel = true;
  const String before = undos::doUndoGetText(ev);
  v->action(ev, nullptr, Variant(String("ADDSCHWK")));
  v->insertNewSchoolwork(ev, "Maths", "|K|KB|1", nullptr, 2, true);
  v->insertNewSchoolwork(ev, make<bDate>(1, 10, 2008), make<bDate>(8, 10, 2008), 0);
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_TRUE(works().empty());
  EXPECT_EQ(Beep::count(), 0);
  EXPECT_FALSE(d->changed());
  EXPECT_EQ(undos::doUndoGetText(ev), before);
}

TEST_F(PlannerWorks, ASubjectFromTheMenuMakesAOneDayKnowledgeBaseWorkOfThatSubject) {
  now = make<bDate>(15, 10, 2008);
  ASSERT_GE(v->knowledgeBases->uBound(), 2);
  const String third = v->knowledgeBases->nameAT(2);
  // The third item of the subjects menu, as the menu hands it over when it closes.
  auto item = cast<menuPopupText>(v->menuKB->items->getBlindly(2));
  ASSERT_TRUE(item);
  v->popupSelect(ev, nullptr, item);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, third);
  EXPECT_EQ(day(asked[0].begin), "2008/10/15");
  EXPECT_EQ(day(asked[0].end), "2008/10/16");
  ASSERT_EQ(works().size(), 1u);
  Ref<trovSchoolwork> w = works()[0];
  EXPECT_EQ(w->userMatterAssociated.at(0), 2);
  EXPECT_TRUE(w->isKB());
  EXPECT_EQ(v->kbColor(w->userMatterAssociated.at(0)), v->knowledgeBases->kbCOLOR[2]);

  // A menu closed without a choice beeps and makes nothing.
  v->popupSelect(ev, nullptr, nullptr);
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(works().size(), 1u);
}

TEST_F(PlannerWorks, ADoubleClickOnADayProposesAWorkDueThatDayOrBeepsBeyondTheCalendar) {
  ev->sp = nullptr;
  // The world x of day 31 (1 October) at the page's scroll offsets.
  const Integer x = v->theBigCalendar->findDate2Loc(Integer(31)) + 2;
  ev->mousex = double(x) + (v->ctx ? v->ctx->sx : 0);
  ev->mousey = 200;
  ASSERT_TRUE(v->toolDoubleClicEdit(ev));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(day(asked[0].end), "2008/10/1");
  EXPECT_EQ(day(asked[0].begin), "2008/9/24");
  ASSERT_EQ(works().size(), 1u);
  EXPECT_EQ(day(works()[0]->dateEnd), "2008/10/1");

  // Far beyond the last day.
  ev->sp = nullptr;
  ev->mousex = 1e7;
  EXPECT_TRUE(v->toolDoubleClicEdit(ev));
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(PlannerWorks, ADoubleClickOnAWorksHeaderStripOpensItsDateDialog) {
  auto w = place(make<bDate>(1, 10, 2008), make<bDate>(8, 10, 2008));
  asked.clear();
  auto header = make<btnHandOverToTool>(Ref<uiSprite>(w), theTools::theToolSelecting);
  ev->sp = header;
  EXPECT_TRUE(v->toolDoubleClicEdit(ev));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, w->projectName->tData);
}

TEST_F(PlannerWorks, ChangingAWorksDatesAsksForTheLastSelectedWorkAndIsUndone) {
  auto w = place(make<bDate>(1, 10, 2008), make<bDate>(8, 10, 2008));
  const double y = w->loc->y;
  auto n = note();
  v->selectAdd(w);
  v->selectAdd(n);
  ASSERT_EQ(v->content().selection->uBound(), 1) << "a note joins a selected work";
  asked.clear();

  // Cancelled: nothing recorded.
  cancel = true;
  const String before = undos::doUndoGetText(ev);
  v->action(ev, nullptr, Variant(String("CONFIGWORK")));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].beginBeforeLimitRefused);
  EXPECT_EQ(undos::doUndoGetText(ev), before);
  ASSERT_EQ(v->content().selection->uBound(), 0);
  EXPECT_EQ(v->content().selection->getObj(0), Ref<qelObject>(w)) << "the work is selected alone";

  cancel = false;
  answerBegin = make<bDate>(6, 10, 2008);
  answerEnd = make<bDate>(20, 10, 2008);
  v->changeSchoolworkRange(ev, nullptr);
  EXPECT_EQ(day(w->dateBegin), "2008/10/6");
  EXPECT_EQ(day(w->dateEnd), "2008/10/20");
  EXPECT_DOUBLE_EQ(w->loc->y, y) << "a work keeps its height";
  EXPECT_EQ(undos::doUndoGetText(ev), "Modify style");
  undos::doUndo(ev);
  EXPECT_EQ(day(w->dateBegin), "2008/10/1");
  EXPECT_EQ(day(w->dateEnd), "2008/10/8");

  // No selection beeps; a selection of notes only is silent.
  v->selectClear(ev);
  asked.clear();
  v->changeSchoolworkRange(ev, nullptr);
  EXPECT_EQ(Beep::count(), 1);
  v->selectAdd(n);
  v->changeSchoolworkRange(ev, nullptr);
  EXPECT_EQ(Beep::count(), 1);
  EXPECT_TRUE(asked.empty());
}

TEST_F(PlannerWorks, AWorkIsSelectedAloneAndNeverReachesTheClipboard) {
  auto n = note();
  auto w = place(make<bDate>(1, 10, 2008), make<bDate>(8, 10, 2008));
  v->selectAdd(n);
  v->selectAdd(w);
  ASSERT_EQ(v->content().selection->uBound(), 0) << "selecting a work drops the rest";
  v->selectAdd(n);
  ASSERT_EQ(v->content().selection->uBound(), 1);

  auto clip = make<bClipboard>();
  clip->clean();
  Beep::resetCount();
  EXPECT_FALSE(v->clipCut(ev, clip));
  EXPECT_FALSE(v->clipCopy(ev, clip));
  EXPECT_FALSE(v->clipDuplicate(ev));
  EXPECT_EQ(Beep::count(), 3);
  EXPECT_FALSE(clip->isSomethingAvailable());
  EXPECT_EQ(v->content().objects()->uBound(), 1) << "the note stays";

  v->selectAll(ev);
  EXPECT_EQ(Beep::count(), 4);
  EXPECT_EQ(v->content().selection->uBound(), 1);

  // A note alone goes to the clipboard as on any page; Clear deletes a work with undo.
  v->selectClear(ev);
  v->selectAdd(n);
  EXPECT_TRUE(v->clipCopy(ev, clip));
  EXPECT_TRUE(clip->hasObjects());
  v->selectAddAlone(w);
  EXPECT_TRUE(v->clipClear(ev));
  EXPECT_EQ(works().size(), 0u);
  undos::doUndo(ev);
  EXPECT_EQ(works().size(), 1u);
}

TEST_F(PlannerWorks, TheSettingsBoundThePlannersDatesByItsWorks) {
  // Empty page: anywhere from the earliest to the latest allowed day.
  v->changePrepareCalendarParseLimits();
  EXPECT_TRUE(worksTestAccepts(v->dateBegin, v->dateMaximum));
  EXPECT_TRUE(worksTestAccepts(v->dateEnd, v->dateMinimum));

  // Notes only: the first day at most the current last day, the last at least the current first.
  note();
  v->changePrepareCalendarParseLimits();
  EXPECT_FALSE(worksTestAccepts(v->dateBegin, v->dateMaximum));
  EXPECT_TRUE(worksTestAccepts(v->dateBegin, v->dateEnd));
  EXPECT_FALSE(worksTestAccepts(v->dateEnd, v->dateMinimum));

  // Works from 3 March to 20 May.
  place(make<bDate>(3, 3, 2009), make<bDate>(10, 3, 2009));
  place(make<bDate>(1, 5, 2009), make<bDate>(20, 5, 2009));
  v->changePrepareCalendarParseLimits();
  EXPECT_TRUE(worksTestAccepts(v->dateBegin, make<bDate>(3, 3, 2009)));
  EXPECT_FALSE(worksTestAccepts(v->dateBegin, make<bDate>(4, 3, 2009)));
  EXPECT_TRUE(worksTestAccepts(v->dateEnd, make<bDate>(20, 5, 2009)));
  EXPECT_FALSE(worksTestAccepts(v->dateEnd, make<bDate>(19, 5, 2009)));
  v->dateBegin->parseLimits(nullptr, nullptr);
  v->dateEnd->parseLimits(nullptr, nullptr);
}

TEST_F(PlannerWorks, RenamingASubjectRenamesItsMenuItemAndItsWorksAndIsUndone) {
  auto w = place(make<bDate>(1, 10, 2008), make<bDate>(2, 10, 2008), 3, "x|K|KB|1");
  ASSERT_TRUE(w->isKB());
  const String old = v->knowledgeBases->nameAT(3);
  auto names = make<kbCatalog>();
  names->copyNames(v->knowledgeBases);
  names->kbNAME[3] = "Latin";
  answer = [names](const Ref<bDate>& b, const Ref<bDate>& e) {
    return make<someParams>(std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(b),
                                                           Variant("DATEEND"), Variant(e),
                                                           Variant("changedKB"), Variant(names)});
  };
  v->action(ev, nullptr, Variant(String("CONFIGAGENDA")));
  EXPECT_EQ(v->kbName(3), "Latin");
  EXPECT_EQ(w->projectName->tData, "Latin");
  auto item = cast<menuPopupText>(v->menuKB->items->getBlindly(3));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->myText, "Latin");
  EXPECT_EQ(undos::doUndoGetText(ev), "Modify settings");
  undos::doUndo(ev);
  EXPECT_EQ(v->kbName(3), old);
  EXPECT_EQ(w->projectName->tData, old);
  EXPECT_EQ(cast<menuPopupText>(v->menuKB->items->getBlindly(3))->myText, old);

  // A list of names longer or shorter than the catalog keeps its ten subjects.
  names->kbNAME.resize(12, "extra");
  v->action(ev, nullptr, Variant(String("CONFIGAGENDA")));
  EXPECT_EQ(v->knowledgeBases->uBound(), 9);
  EXPECT_EQ(v->kbName(10), "??");
  names->kbNAME.resize(2);
  v->action(ev, nullptr, Variant(String("CONFIGAGENDA")));
  EXPECT_EQ(v->knowledgeBases->uBound(), 9);
  EXPECT_EQ(v->kbName(3), "Latin") << "a missing name keeps its subject's name";
  EXPECT_EQ(v->kbColor(-1), Color(0x000000));
}

TEST_F(PlannerWorks, UndoingAChangeOfDatesRestoresTheCalendarsAndThePlaces) {
  auto w = place(make<bDate>(1, 10, 2008), make<bDate>(8, 10, 2008));
  const double x = w->loc->x;
  const Integer days = v->totalOfDays();
  answer = [](const Ref<bDate>&, const Ref<bDate>& e) {
    auto b = make<bDate>(1, 8, 2008);
    return make<someParams>(
        std::initializer_list<Variant>{Variant("DATEBEGIN"), Variant(b), Variant("DATEEND"), Variant(e)});
  };
  v->changeCalendarSettings(ev);
  EXPECT_EQ(day(v->dateBegin), "2008/8/1");
  EXPECT_EQ(v->totalOfDays(), days + 31);
  EXPECT_DOUBLE_EQ(w->loc->x, x + 31 * v->calendarDayWidth());
  undos::doUndo(ev);
  EXPECT_EQ(day(v->dateBegin), "2008/9/1");
  EXPECT_EQ(v->totalOfDays(), days);
  EXPECT_DOUBLE_EQ(w->loc->x, x);
}

TEST_F(PlannerWorks, SavingAWorksOrASubjectsDocumentRecordsItsFileAndMarksThePlanner) {
  auto w = place(make<bDate>(1, 10, 2008), make<bDate>(8, 10, 2008));
  d->hasChanged = false;
  Ref<FolderItem> file = rootItem()->Child("Essay.vyx");
  v->trackSWfile(w, file);
  EXPECT_EQ(w->projectFile, file);
  EXPECT_TRUE(d->changed());

  // A window that no subject knows records nothing.
  d->hasChanged = false;
  v->trackKBfile(d->theWindow(), file);
  EXPECT_FALSE(d->changed());
  v->knowledgeBases->setWindowAT(1, d->theWindow());
  v->trackKBfile(d->theWindow(), file);
  EXPECT_EQ(v->knowledgeBases->fileAT(1), file);
  EXPECT_TRUE(d->changed());
}

}  // namespace
