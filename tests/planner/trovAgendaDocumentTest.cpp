// The planner document: what a new planner stores, its one page, cancelling its first settings question,
// saving, reopening and recording the last planner, and damaged files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <vector>

#include "canvas/uiCanvas.h"
#include "foundation/Profiler.h"
#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "framework/documents/docManagement.h"
#include "framework/objects/qelTextObjectPart.h"
#include "planner/globAgenda.h"
#include "planner/globTROV_planner.h"
#include "planner/kbCatalog.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovCalendar.h"
#include "planner/trovMonthNavigPanel.h"
#include "planner/trovSchoolwork.h"
#include "platform/Window.h"
#include "scales/globScale.h"
#include "store/ddArray.h"
#include "store/pPlainString.h"
#include "text/textPresenter.h"

namespace {

using plannerDocumentTest::PlannerDocuments;

// The path "lastAgenda.txt" records; "<none>" when there is no such file.
String lastPlanner() {
  // The marker keeps a missing file apart from one that exists but is empty, which would give an
  // empty string.
  Ref<FolderItem> item = generalUtils::myPreferencesFolder()->Child("lastAgenda.txt");
  return item->Exists() ? testSupport::readBytes(item) : String("<none>");
}

TEST_F(PlannerDocuments, ANewPlannerStoresItsOwnKeysSubjectsAndDates) {
  auto d = newPlanner();
  ASSERT_FALSE(d->errorReadingDoc);
  ASSERT_TRUE(d->theWindow());
  // Making a planner puts the settings question once; later tests compare against this count to
  // show that opening a file does not ask again.
  EXPECT_EQ(asked, 1);
  for (const char* k : {"TROV_KB_LIST", "TROV_AGENDA_VIEW"}) EXPECT_FALSE(d->stuff->at(k).isNil()) << k;
  // These keys must be absent, so a planner that also stored another kind of document's entries
  // would fail here.
  for (const char* k : {"TROV_KNOWBASE", "TROV_GAME_VIEW"}) EXPECT_TRUE(d->stuff->at(k).isNil()) << k;
  for (const char* k : {"counter_anyv", "counter_tw", "counter_any"})
    EXPECT_TRUE(d->stuff->at(k).isNil()) << k;
  // uBound() is the last index, so 9 means ten subjects, numbered 0 to 9.
  EXPECT_EQ(d->agendaView->knowledgeBases->uBound(), 9);
  EXPECT_EQ(d->viewByName("tw agenda"), d->agendaView->pID());
  EXPECT_EQ(d->currentView, Ref<qelView>(d->agendaView));
  // Stored dates read year/month/day without leading zeros, so 1 September 2008 is "2008/9/1" and
  // not "2008/09/01".
  EXPECT_EQ(dateText(d, "BEGINDATE"), "2008/9/1");
  EXPECT_EQ(dateText(d, "ENDDATE"), "2009/6/30");
}

TEST_F(PlannerDocuments, ASecondViewChangeNeitherEntersAgainNorRedraws) {
  auto d = newPlanner();
  ASSERT_TRUE(d->theWindow());
  const Integer sx = d->agendaView->ctx->sx;
  // The shifted value serves as a trace: if changing to the page already shown set its context up
  // again, the 500 would be lost and the last check would fail.
  d->agendaView->ctx->sx = sx - 500;
  EXPECT_EQ(d->viewChange(nullptr, d->agendaView->pID()), Ref<qelView>(d->agendaView));
  EXPECT_EQ(d->agendaView->ctx->sx, sx - 500);
}

TEST_F(PlannerDocuments, CancellingTheFirstSettingsLeavesNoWindowNoEntryAndNoFile) {
  // A null set of parameters is how the settings question reports a cancel. It has to be in place
  // before createNew, which asks the question while it runs.
  answer = [](const Ref<bDate>&, const Ref<bDate>&) { return Ref<someParams>(); };
  const size_t windows = winFactory::docWindows.size();
  const Integer files = rootItem()->Count();
  // Only a weak reference outlives the block below, so expired() proves that no window, list or
  // callback still holds the cancelled document.
  WeakRef<trovAgendaDocument> gone;
  {
    auto d = trovAgendaDocument::createNew(++docManagement::nextNumber);
    gone = d;
    EXPECT_TRUE(d->errorReadingDoc);
    EXPECT_FALSE(d->theWindow());
  }
  EXPECT_TRUE(gone.expired());
  // Compared with the count taken before the attempt, so windows that were already open do not
  // matter.
  EXPECT_EQ(winFactory::docWindows.size(), windows);
  EXPECT_TRUE(docManagement::documentList.empty());
  EXPECT_TRUE(rootItem()->Child("Untitled-1.agda")->Exists() == false);
  EXPECT_EQ(rootItem()->Count(), files);
}

TEST_F(PlannerDocuments, SavingRecordsTheLastPlannerAndReopensTheSamePlanner) {
  auto d = newPlanner();
  ASSERT_TRUE(d->theWindow());
  // Making a planner records nothing; the path appears only once a save has succeeded.
  EXPECT_EQ(lastPlanner(), "<none>");
  d->agendaView->zoomDirectSet(nullptr, 4);
  d->setChanged(true);
  Ref<FolderItem> file = savePlanner(d, "year.agda");
  ASSERT_TRUE(file->Exists());
  EXPECT_EQ(lastPlanner(), file->AbsolutePath());
  d->theWindow()->CloseForQuit();

  auto opened = openPlanner(file);
  ASSERT_TRUE(opened && !opened->errorReadingDoc);
  // Still 1, from the making of the first planner: the reopened one takes its dates and subjects
  // from the file.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(dateText(opened, "BEGINDATE"), "2008/9/1");
  EXPECT_EQ(dateText(opened, "ENDDATE"), "2009/6/30");
  EXPECT_EQ(opened->agendaView->knowledgeBases->uBound(), 9);
  EXPECT_EQ(opened->currentView, Ref<qelView>(opened->agendaView));
  // Written again, the dates keep their text.
  opened->setChanged(true);
  // This save writes dates that were themselves read from a file, so a change of format between
  // reading and writing would show in the third document.
  ASSERT_TRUE(opened->save());
  auto reread = openPlanner(file);
  EXPECT_EQ(dateText(reread, "BEGINDATE"), "2008/9/1");
}

TEST_F(PlannerDocuments, AFailedSaveLeavesTheLastPlannerAsItWas) {
  auto first = newPlanner();
  Ref<FolderItem> kept = savePlanner(first, "kept.agda");
  auto second = newPlanner();
  // The parent folder does not exist, so the file cannot be created and the save must fail.
  Ref<FolderItem> blocked = rootItem()->Child("no such folder")->Child("lost.agda");
  // Queues the file that the save dialog hands back when saveAs asks for one.
  dialogs->files = {blocked};
  EXPECT_FALSE(second->saveAs());
  // The first planner's save set the record, so an early overwrite by the failing save would show
  // as a different path.
  EXPECT_EQ(lastPlanner(), kept->AbsolutePath());
}

TEST_F(PlannerDocuments, AFileNamingAnUnknownPageOpensOnThePlannerPageAndStoresIt) {
  auto d = newPlanner();
  ASSERT_TRUE(d->permData);
  // Puts a page number that is not the planner page's in the entry read back below as a(0, 0), as
  // a damaged file might hold it.
  d->permData->setA(0, 987654);
  d->setChanged(true);
  Ref<FolderItem> file = savePlanner(d, "odd.agda");
  d->theWindow()->CloseForQuit();
  auto opened = openPlanner(file);
  ASSERT_TRUE(opened && !opened->errorReadingDoc);
  EXPECT_EQ(opened->currentView, Ref<qelView>(opened->agendaView));
  ASSERT_TRUE(opened->permData);
  // Read without saving again: the opening itself must have replaced 987654 with the page's own
  // number.
  EXPECT_EQ(opened->permData->a(0, 0), opened->agendaView->pID());
}

// Where a work's description and title stand and how large they are, and the top of its header.
struct workFigures {
  double x, y, w, h, titleX, titleW;
  Integer top;
  // Compares member by member with exact equality of the doubles, so a reopened work that is off
  // by a fraction of a pixel counts as moved.
  bool operator==(const workFigures&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// workFigures; without it a failed comparison prints raw bytes.
void PrintTo(const workFigures& f, std::ostream* out) {
  *out << "description " << f.x << "," << f.y << " " << f.w << "x" << f.h << ", title " << f.titleX
       << " width " << f.titleW << ", top " << f.top;
}

// A reopened planner's works stand where they were saved, their descriptions wrapped as they were, and
// each description is laid out once at the opening: it was saved at the width its work gives it.
TEST_F(PlannerDocuments, AReopenedPlannerLaysOutEachDescriptionOnceAndKeepsItsWorksPlaces) {
  // The works' margins and text styles, as the program sets them at its start.
  globScale::initGlobScale();
  globAgenda::initGlobAgenda();
  auto d = newPlanner();
  ASSERT_TRUE(d->theWindow());
  Ref<uiCanvas> canvas = d->theCanvas();
  // The canvas may have no drawing event yet, and placeNewProject below is given one.
  if (!canvas->eventDraw) canvas->snapEventDraw();
  constexpr Integer works = 30;
  for (Integer i = 0; i < works; ++i) {
    auto start = make<bDate>(1, 9, 2008);
    // Starts lie nine days apart, so the last work (i = 29) starts 261 days on, on 20 May 2009,
    // and is due seven days later, on 27 May, still before the planner's end on 30 June.
    start->nextDay(i * 9);
    Ref<bDate> due = start->clone();
    due->nextDay(3 + i % 5);
    d->agendaView->placeNewProject(canvas->eventDraw, start, due, nullptr,
                                   "Work " + Str(i + 1) + "|A|a;b;c|0", i % 3);
  }
  // Figures are listed in the page's own order, so comparing two lists also shows that the works
  // kept their order.
  auto figuresOf = [](const Ref<trovAgendaDocument>& planner) {
    std::vector<workFigures> out;
    const Ref<trovAgendaView>& v = planner->agendaView;
    for (Integer i = 0; i <= v->content().objects()->uBound(); ++i)
      if (auto w = cast<trovSchoolwork>(v->content().objects()->getObj(i)))
        out.push_back({w->theDescription->topX, w->theDescription->topY, w->theDescription->topW,
                       w->theDescription->topH, w->theTitle->topX, w->theTitle->topW, w->yTOP});
    return out;
  };
  // Each description holds a few words, some more than its work's header is wide.
  const Ref<trovAgendaView>& page = d->agendaView;
  // Even places get one word and odd places a long sentence, which is why saved[1] must come out
  // taller than saved[0] below.
  for (Integer i = 0; i <= page->content().objects()->uBound(); ++i)
    if (auto w = cast<trovSchoolwork>(page->content().objects()->getObj(i))) {
      ASSERT_TRUE(w->theDescription->src);
      w->theDescription->src->becomesWith(i % 2 ? "Read the chapter and write down every new word in the "
                                                  "notebook"
                                                : "Read",
                                          nullptr);
      // The text was changed directly in its source, so the work is laid out again before its
      // figures are taken.
      w->recalcIntern();
    }
  canvas->deliverPaint();
  const std::vector<workFigures> saved = figuresOf(d);
  ASSERT_EQ(saved.size(), size_t(works));
  EXPECT_GT(saved[1].h, saved[0].h) << "a long description wraps";
  d->setChanged(true);
  Ref<FolderItem> file = savePlanner(d, "works.agda");
  d->theWindow()->CloseForQuit();

  // The counter is global and keeps running, so only its growth across the opening is used. With
  // 30 works, a single description laid out twice while the others are laid out once gives 31 and
  // fails.
  const Integer layoutsBefore = Profiler::Q[1];
  auto opened = openPlanner(file);
  const Integer layouts = Profiler::Q[1] - layoutsBefore;
  ASSERT_TRUE(opened && !opened->errorReadingDoc);
  EXPECT_LE(layouts, works) << "each description laid out once";
  // Drawn, the works stand as they were drawn before the save, and those the window shows can be clicked.
  opened->theCanvas()->drawRemote();
  opened->theCanvas()->deliverPaint();
  auto first = cast<trovSchoolwork>(opened->agendaView->content().objects()->getObj(0));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->funkyHeader && first->funkyCheck.size() == 10u && first->funkyCheck[1]);
  EXPECT_EQ(figuresOf(opened), saved);
}

TEST_F(PlannerDocuments, DamagedDatesOpenWithoutACrash) {
  struct Case {
    const char* what;
    std::function<void(const Ref<trovAgendaDocument>&)> damage;
    const char* begin;
    const char* end;
  };
  // Writes the raw text straight into the page's stored entries, so nothing checks or corrects it
  // before the file is saved.
  auto put = [](const Ref<trovAgendaDocument>& d, const char* key, const char* text) {
    d->agendaView->stuff->setAt(key, Variant(make<pPlainString>(text)));
  };
  const std::vector<Case> cases = {
      {"an unreadable first day: the month of today", [&](const auto& d) { put(d, "BEGINDATE", "abc"); },
       "2008/9/1", "2009/6/30"},
      {"no last day: the end of the school year of the first day",
       [&](const auto& d) {
         put(d, "BEGINDATE", "2009/2/1");
         d->agendaView->stuff->remove("ENDDATE");
       },
       "2009/2/1", "2009/6/30"},
      {"the last day before the first: read swapped",
       [&](const auto& d) {
         put(d, "BEGINDATE", "2009/6/30");
         put(d, "ENDDATE", "2008/9/1");
       },
       "2008/9/1", "2009/6/30"},
      {"two hundred years: the end of the school year of the first day",
       [&](const auto& d) {
         put(d, "BEGINDATE", "2008/9/1");
         put(d, "ENDDATE", "2208/6/30");
       },
       "2008/9/1", "2009/6/30"},
  };
  Integer n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = newPlanner();
    c.damage(d);
    d->setChanged(true);
    // The running number gives each case its own file, damaged1.agda to damaged4.agda.
    Ref<FolderItem> file = savePlanner(d, "damaged" + Str(++n) + ".agda");
    d->theWindow()->CloseForQuit();
    // Every newPlanner in the loop asks once, so the count is taken just before the opening
    // instead of being compared with a fixed number.
    const Integer questions = asked;
    auto opened = openPlanner(file);
    ASSERT_TRUE(opened && !opened->errorReadingDoc);
    EXPECT_EQ(asked, questions);
    EXPECT_EQ(opened->agendaView->dateBegin->compactDate("/"), c.begin);
    EXPECT_EQ(opened->agendaView->dateEnd->compactDate("/"), c.end);
    EXPECT_GT(opened->agendaView->totalOfDays(), 0);
    opened->theCanvas()->drawRemote();
    // Saved again, the dates are written as read.
    opened->setChanged(true);
    // The mended dates must reach the file's entries too, not only the page's dateBegin and
    // dateEnd.
    ASSERT_TRUE(opened->save());
    EXPECT_EQ(dateText(opened, "BEGINDATE"), c.begin);
    EXPECT_EQ(dateText(opened, "ENDDATE"), c.end);
  }
}

// Years no calendar lays out, and spans of thousands of years, each opened in a child process under the
// sanitizers: an overflow stops the child and fails its case, and the page prepares a few school years'
// months at most.
TEST_F(PlannerDocuments, HostileYearsOpenAsAFewSchoolYears) {
  struct Case {
    const char* begin;
    const char* end;
    const char* openedBegin;
    const char* openedEnd;
  };
  // An unusable first day falls back to 2008/9/1, and a span that is too long ends with the first
  // day's school year: 1600/1/1 to 9999/12/31 opens as 1600/1/1 to 1600/6/30. A reversed pair is
  // swapped and kept when short enough, as 2003/9/1 to 2012/9/1 is. A far year alone is no fault,
  // so 29999 stays.
  const std::vector<Case> cases = {
      {"2147483647/1/1", "2147483647/6/30", "2008/9/1", "2009/6/30"},
      {"99999999999/1/1", "2009/6/30", "2008/9/1", "2009/6/30"},
      {"99999999999999999999/1/1", "99999999999999999999/1/1", "2008/9/1", "2009/6/30"},
      {"2008/9/1", "2147483647/6/30", "2008/9/1", "2009/6/30"},
      {"2008/9/1", "29999/6/30", "2008/9/1", "2009/6/30"},
      {"1/1/1", "9999/12/31", "2008/9/1", "2009/6/30"},
      {"1600/1/1", "9999/12/31", "1600/1/1", "1600/6/30"},
      {"29999/1/1", "29999/12/31", "29999/1/1", "29999/12/31"},
      {"2012/9/1", "2003/9/1", "2003/9/1", "2012/9/1"},
  };
  Integer n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.begin) + " to " + c.end);
    auto d = newPlanner();
    d->agendaView->stuff->setAt("BEGINDATE", Variant(make<pPlainString>(c.begin)));
    d->agendaView->stuff->setAt("ENDDATE", Variant(make<pPlainString>(c.end)));
    d->setChanged(true);
    Ref<FolderItem> file = savePlanner(d, "years" + Str(++n) + ".agda");
    d->theWindow()->CloseForQuit();
    // Each failed check leaves the child with its own code: 2 for the opening, 3 and 4 for the two
    // dates, 5 for more than 12 * 11 + 1 = 133 months, 6 for calendars of unequal length. _exit
    // ends the child without running destructors or exit handlers inherited from the test process.
    EXPECT_EXIT(
        {
          auto opened = openPlanner(file);
          if (!opened || opened->errorReadingDoc) _exit(2);
          Ref<trovAgendaView> page = opened->agendaView;
          if (page->dateBegin->compactDate("/") != c.openedBegin) _exit(3);
          if (page->dateEnd->compactDate("/") != c.openedEnd) _exit(4);
          // Ten school years and the months either side.
          if (page->theBigCalendar->calendar.size() > 12 * 11 + 1) _exit(5);
          if (page->theNavigCalendar->calendar.size() != page->theBigCalendar->calendar.size()) _exit(6);
          // Not drawn here: the platform scales pictures on threads that a child process has not.
          _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace

TEST_F(PlannerDocuments, ASubjectItemOnThePlannerPageReachesThePlannersCatalog) {
  auto d = newPlanner();
  Ref<trovAgendaView> page = d->agendaView;
  ASSERT_TRUE(page && page->knowledgeBases);
  page->knowledgeBases->append(Color(0xFF0000), "k0", "History");
  Ref<Window> window = d->theWindow();
  ASSERT_TRUE(window);
  // The catalog knows the subject's window: the item finds it there.
  page->knowledgeBases->setWindowAT(0, window);
  auto item = make<trovSchoolwork>(page);
  item->KBnumber = 1;
  // Holds index 0, the catalog place where the window was just set.
  item->userMatterAssociated = {0};
  // The item alone is passed, so the catalog can be reached only through the page given to it when
  // it was made.
  EXPECT_EQ(globTROV::swFindWindow(item), window);
}
