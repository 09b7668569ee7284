// School works: the description and user-data texts, the step formulas, and the stored record.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "foundation/bRect.h"
#include "foundation/trace.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "planner/dayViewInfo.h"
#include "planner/globAgenda.h"
#include "planner/monthPresenter.h"
#include "planner/plannerSupport.h"
#include "planner/trovCalendar.h"
#include "planner/trovSchoolwork.h"
#include "platform/Beep.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"
#include "scales/globScale.h"
#include "store/ddDepot.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/storedValueSupport.h"

namespace {

// Drives a school work against a test page and in-memory stores, with no window or canvas. Its
// description and user-data texts are either handed straight to the two parsers, or put in a
// record that the work reads when it is bound with setPID. From the parsed formula and the two
// dates follow the step shares, the strip indices, the width and the place, which the later tests
// read back as numbers. The global scale and agenda are initialised before each test, and the
// texts expected are English unless a test switches the language.
class Schoolwork : public ::testing::Test {
 protected:
  storedValues::Factories factories;
  plannerTest::Language english{0};
  Ref<plannerTest::PlannerPage> page = make<plannerTest::PlannerPage>();

  void SetUp() override {
    globScale::initGlobScale();
    globAgenda::initGlobAgenda();
  }
  // Gives a work that is parsed but bound to no record. The description goes first and sizes the
  // per-step lists; empty user data then leaves those lists as they are, so "Essay|K|To do|0"
  // alone still ends with two tick entries.
  Ref<trovSchoolwork> work(const String& description, const String& userData = String()) {
    auto w = make<trovSchoolwork>(page);
    w->templateData->text = description;
    w->decortiqueSpec();
    w->userDataSaved->text = userData;
    w->decortiqueUser();
    return w;
  }
  // Steps count from 1, so element 0 of the per-step lists belongs to no step and is left out of
  // the comparison.
  static std::vector<double> shares(const Ref<trovSchoolwork>& w) {
    return std::vector<double>(w->projectStepDayPCent.begin() + 1, w->projectStepDayPCent.end());
  }
};

// The description holds up to four fields between bars: name, formula letter, step names separated
// by semicolons, and a number that marks a knowledge-base work. Absent fields fall back to
// defaults.
TEST_F(Schoolwork, DescriptionGivesNameFormulaAndStepNames) {
  auto empty = work("");
  EXPECT_EQ(empty->projectName->tData, "Project unknown");
  EXPECT_EQ(empty->projectStepFormula, "C");
  EXPECT_EQ(empty->projectStepName,
            (std::vector<String>{"", "1. A", "2. B", "3. C", "4. D", "5. E", "6. Assessment"}));
  EXPECT_EQ(empty->KBnumber, 0);

  // Formula K has a single step with a blank name. All per-step lists must have the same length,
  // here two: the unused element 0 and step 1.
  auto todo = work("Essay|K|To do|0");
  EXPECT_EQ(todo->projectName->tData, "Essay");
  EXPECT_EQ(todo->projectStepFormula, "K");
  EXPECT_TRUE(todo->isEMPTY);
  EXPECT_FALSE(todo->isKB());
  EXPECT_EQ(todo->projectStepName.size(), 2u);
  EXPECT_EQ(todo->userCheckedStep.size(), 2u);
  EXPECT_EQ(todo->projectStepDayPCent.size(), 2u);
  EXPECT_EQ(todo->projectStepSTARTx.size(), 2u);
  EXPECT_EQ(todo->projectStepName[1], "");

  // A lower-case letter is accepted and kept as typed. Formula A names four steps from the list
  // and fixes the fifth itself, so the fifth name given is dropped.
  auto a = work("Report|a|Read;Write;Check;Hand in;Ignored");
  EXPECT_EQ(a->projectStepFormula, "a");
  EXPECT_EQ(a->projectStepName,
            (std::vector<String>{"", "1. Read", "2. Write", "3. Check", "4. Hand in", "5. Assessment"}));
  for (const char* formula : {"B", "C"}) {
    auto w = work(String("Report|") + formula + "|Read;Write;Check;Hand in");
    EXPECT_EQ(w->projectStepName[4], "4. Hand in") << formula;
    EXPECT_EQ(w->projectStepName[5], "5. Due date") << formula;
  }
  // A list that is too short is filled up with the word "Step".
  auto shortList = work("Report|B|Read");
  EXPECT_EQ(shortList->projectStepName[2], "2. Step");
  // An unknown letter works as C, but the stored description keeps its X. The text ";;" is three
  // empty names, so step 1 is "1. " while step 4, which has no entry at all, becomes "4. Step".
  auto other = work("Report|X|;;");
  EXPECT_EQ(other->projectStepFormula, "C");
  EXPECT_EQ(other->templateData->text, "Report|X|;;");
  EXPECT_EQ(other->projectStepName[1], "1. ");
  EXPECT_EQ(other->projectStepName[4], "4. Step");

  // Only a number above zero in the fourth field makes a knowledge-base work; zero, negative,
  // empty and non-numeric text do not.
  for (const auto& [kb, isKB] : std::vector<std::pair<String, bool>>{
           {"2", true}, {"0", false}, {"-1", false}, {"", false}, {"x", false}})
    EXPECT_EQ(work("S|K|KB|" + kb)->isKB(), isKB) << kb;
}

TEST_F(Schoolwork, KnowledgeBaseWorkTakesItsSubjectsName) {
  page->catalog->append(Color(0x112233), "KB01", "English");
  page->catalog->append(Color(0x445566), "KB02", "Maths");
  // The name in the description gives way to the catalog's once synchKB runs. Subjects count from
  // 0, so subject 1 is the second entry, Maths.
  auto w = work("Old name|K|KB|1", "1;0,0");
  w->synchKB();
  EXPECT_TRUE(w->isKB());
  EXPECT_EQ(w->projectName->tData, "Maths");
  EXPECT_EQ(w->titKB, "KB");
  EXPECT_EQ(w->projectStepName[1], "");
  w->userMatterAssociated[0] = 7;
  w->synchKB();
  EXPECT_EQ(w->projectName->tData, "??");

  plannerTest::Language french{1};
  auto fr = work("Maths|K|KB|1");
  fr->synchKB();
  EXPECT_EQ(fr->titKB, "BC");
  EXPECT_EQ(work("")->projectName->tData, "Projet inconnu");
  EXPECT_EQ(work("")->projectStepName[6], "6. Évaluation");
  EXPECT_EQ(work("R|C|a")->projectStepName[5], "5. Échéance");
}

TEST_F(Schoolwork, UserDataReadsAndWritesBack) {
  // Subjects stand before the semicolon and ticks after it. The first tick is the unused element
  // 0, so this text ticks steps 1 and 3.
  auto w = work("R|A", "2;0,1,0,1,0,0");
  EXPECT_EQ(w->getKB(), 2);
  EXPECT_EQ(w->userCheckedStep, (std::vector<bool>{false, true, false, true, false, false}));
  EXPECT_FALSE(w->isDone());
  w->encortiqueUser();
  EXPECT_EQ(w->userDataSaved->text, "2;0,1,0,1,0,0");

  // Formula A is done once steps 1 to 3 are ticked. The last two steps do not count, whether they
  // are stored as 0 or absent from a shorter list.
  EXPECT_TRUE(work("R|A", "3;0,1,1,1,0,0")->isDone());
  EXPECT_TRUE(work("R|A", "3;0,1,1,1")->isDone());
  // A one-step work marked 0 in its fourth field is not done even with its step ticked, and
  // neither is a work whose tick list is empty.
  EXPECT_FALSE(work("R|K|x|0", "3;0,1")->isDone());
  EXPECT_FALSE(work("R|A", ";")->isDone());

  Beep::resetCount();
  // User data needs exactly one semicolon. With none or with two, the parser beeps once and leaves
  // the subject and ticks read earlier untouched.
  for (const char* bad : {"3", "1;2;3"}) {
    auto b = work("R|A", "4;0,1,1,1,0,0");
    b->userDataSaved->text = bad;
    b->decortiqueUser();
    EXPECT_EQ(b->userMatterAssociated, std::vector<Integer>{4}) << bad;
    EXPECT_EQ(b->userCheckedStep[1], true) << bad;
  }
  EXPECT_EQ(Beep::count(), 2);

  // A lone semicolon is well formed and empties both lists. synchKB then puts subject 0 back, so
  // that element 0 can be read afterwards.
  auto blank = work("R|A", ";");
  EXPECT_TRUE(blank->userMatterAssociated.empty());
  EXPECT_TRUE(blank->userCheckedStep.empty());
  blank->synchKB();
  EXPECT_EQ(blank->userMatterAssociated, std::vector<Integer>{0});
  // Lenient reading: "x" counts as 0 and 5.7 is cut to 5. Only "1" is a tick, so "2" reads as
  // false, and the trailing comma adds a third, empty entry that is false too.
  auto odd = work("R|A", "x,5.7;1,2,");
  EXPECT_EQ(odd->userMatterAssociated, (std::vector<Integer>{0, 5}));
  EXPECT_EQ(odd->userCheckedStep, (std::vector<bool>{true, false, false}));

  // A new work is bound with no user data at all: no beep.
  Beep::resetCount();
  work("R|A", "");
  EXPECT_EQ(Beep::count(), 0);
  EXPECT_EQ(work("R|A")->getKB(), 0);
}

TEST_F(Schoolwork, StepFormulasShareTheDays) {
  struct Case {
    const char* formula;
    Integer n;
    std::vector<double> shares;
  };
  // In each row the shares before the last two add up to the day count, and the last two are one
  // day each. One step absorbs the remainder, the second in A and B, the third in C: for C with
  // 100 days, 100 - 5 - 8 - 8 = 79. With 0 days that step turns negative so that the sum still
  // holds. The rows for 21 and 22 days pin the change of shares between those two lengths.
  const Case cases[] = {
      {"A", 10, {2, 6, 2, 1, 1}},       {"B", 10, {1, 4, 2, 3, 1, 1}},    {"C", 10, {1, 2, 4, 3, 1, 1}},
      {"A", 22, {4, 13, 5, 1, 1}},      {"A", 0, {1, -2, 1, 1, 1}},       {"B", 0, {1, -3, 1, 1, 1, 1}},
      {"C", 0, {1, 1, -3, 1, 1, 1}},    {"A", 21, {2, 15, 4, 1, 1}},      {"B", 21, {2, 10, 5, 4, 1, 1}},
      {"C", 21, {2, 4, 11, 4, 1, 1}},   {"B", 22, {3, 10, 5, 4, 1, 1}},   {"C", 22, {2, 5, 11, 4, 1, 1}},
      {"B", 60, {5, 33, 14, 8, 1, 1}},  {"C", 60, {5, 8, 39, 8, 1, 1}},   {"B", 100, {5, 63, 24, 8, 1, 1}},
      {"C", 100, {5, 8, 79, 8, 1, 1}},  {"A", 100, {20, 55, 25, 1, 1}},   {"A", 4, {0.5, 2.5, 1, 1, 1}},
      {"B", 3, {0.5, 1, 1, 0.5, 1, 1}}, {"C", 3, {0.5, 0.5, 1, 1, 1, 1}}, {"b", 14, {2, 5, 4, 3, 1, 1}},
  };
  for (const auto& c : cases) {
    auto w = work(String("R|") + c.formula);
    w->nbrOfDays = c.n;
    w->recalcSteps();
    EXPECT_EQ(shares(w), c.shares) << c.formula << " " << c.n;
    // A second run must give the same shares: they are worked out from the day count, not from the
    // shares already there.
    w->recalcSteps();
    EXPECT_EQ(shares(w), c.shares) << "again " << c.formula << " " << c.n;
  }
  auto one = work("R|A");
  one->nbrOfDays = 1;
  one->recalcSteps();
  // For a single day the outer steps take 0.33 each. The expectation repeats the subtraction
  // because the result is not an exact binary fraction.
  EXPECT_DOUBLE_EQ(one->projectStepDayPCent[2], 1 - 0.33 - 0.33);
  auto k = work("R|K");
  // Formula K sets only its one step, to 1; the 9 planted in element 0 must survive.
  k->projectStepDayPCent[0] = 9;
  k->recalcSteps();
  EXPECT_EQ(k->projectStepDayPCent, (std::vector<double>{9, 1}));
}

TEST_F(Schoolwork, ColourCodeOfTheDueDate) {
  auto w = work("R|A", "0;0,0,0,0,0,0");
  const Integer r = 50;
  struct Case {
    Integer due, code;
  };
  // With reference day 50, a due day of 49 gives 0, days 50 to 54 give 2, and 55 onwards gives 1.
  for (const Case& c : {Case{r - 1, 0}, Case{r, 2}, Case{r + 4, 2}, Case{r + 5, 1}})
    EXPECT_EQ(globAgenda::getSchwkColorCode(w, r, c.due), c.code) << c.due;
  // A due day of -1 means the work's own dateEndIndex, here 55. Zero is taken as a real day, long
  // before day 50, and gives 0.
  w->dateEndIndex = r + 5;
  EXPECT_EQ(globAgenda::getSchwkColorCode(w, r, -1), 1);
  EXPECT_EQ(globAgenda::getSchwkColorCode(w, r, 0), 0);
  // Being done outranks the due date: nine days late still gives 3. A knowledge-base work gives 4
  // whatever its due day and its tick.
  auto done = work("R|A", "0;0,1,1,1,0,0");
  EXPECT_EQ(globAgenda::getSchwkColorCode(done, r, r - 9), 3);
  auto kb = work("S|K|KB|1", "0;0,1");
  EXPECT_EQ(globAgenda::getSchwkColorCode(kb, r, r - 9), 4);
}

// The properties of a record in the order they were first stored.
std::vector<String> keysOf(const Ref<ddStuff>& bag) {
  std::vector<String> keys;
  bag->scanStart();
  for (Variant v = bag->scanNext(); !v.isNil(); v = bag->scanNext())
    keys.push_back(bag->scanWhatProp()->name());
  // The scan hands out the property stored last first, so the list is turned round to read in
  // storing order.
  std::reverse(keys.begin(), keys.end());
  return keys;
}

TEST_F(Schoolwork, BindingAnEmptyRecordStoresEveryKeyInOrder) {
  Ref<ddDepot> store = make<ddDepot>();
  auto w = make<trovSchoolwork>(page);
  Beep::resetCount();
  // Binding to an id without a record stores a default under every key. The exact list below fails
  // as soon as a key is added, dropped or stored in another place.
  w->setPID(store->asID("work"));
  EXPECT_EQ(Beep::count(), 0);
  // Within its four keys a text part keeps its own order.
  EXPECT_EQ(
      keysOf(w->stuff),
      (std::vector<String>{"POSITION", "CLASS", "OBJECTrestrictions", "theTitle_MINDIM", "theTitle",
                           "theTitle_EXPLICTXT", "theTitle_DONTS", "theDescription_MINDIM", "theDescription",
                           "theDescription_EXPLICTXT", "theDescription_DONTS", "BEGINDATE", "ENDDATE",
                           "USERdata", "PROJdescription", "TEMPLATEfilepath", "PROJfilepath"}));
  // The date is stored as empty text at first; prepareSerialize is what turns the date into text.
  EXPECT_EQ(w->stuff->at("BEGINDATE").objectAs<pPlainString>()->text, "");
  EXPECT_EQ(w->myKind()->k4, "APrj");
  EXPECT_GE(w->loc->y, 100);
  EXPECT_EQ(w->userMatterAssociated, std::vector<Integer>{0});
  EXPECT_TRUE(w->theTitle->createdAtLinkStuff);
  EXPECT_TRUE(w->theDescription->createdAtLinkStuff);
}

TEST_F(Schoolwork, DatesDefaultReadAndSave) {
  struct Case {
    Integer day, month, year, dueDay;
  };
  // Made on the 29th of a 30-day month: due on the 30th; on the 31st: due the same day.
  for (const Case& c : {Case{29, 6, 2009, 30}, Case{31, 5, 2009, 31}, Case{10, 2, 2010, 14}}) {
    auto today = make<bDate>(c.day, c.month, c.year);
    // The constructor holds the day within the month instead of rolling over: 29 + 4 = 33 in June
    // gives the 30th, not 3 July.
    auto due = make<bDate>(today->Day() + 4, today->Month(), Integer(today->Year()));
    EXPECT_EQ(due->Day(), c.dueDay);
  }
  auto fresh = make<trovSchoolwork>(page);
  auto today = make<bDate>();
  today->setAsToday();
  EXPECT_TRUE(fresh->dateBegin->isSame(today));
  EXPECT_EQ(fresh->dateEnd->Month(), today->Month());
  EXPECT_EQ(fresh->dateEnd->Day(), std::min(today->Day() + 4, today->daysInMonth(0)));

  Ref<ddDepot> store = make<ddDepot>();
  auto id = store->asID("work");
  // The record is filled before setPID, since binding is what reads it. The unreadable end date is
  // tolerated, and of the stored point neither x nor y survives: x comes from the start date and y
  // is raised to 100.
  auto bag = make<ddStuff>();
  bag->setGather(id);
  bag->setAt("BEGINDATE", Variant(make<pPlainString>("30-6-2009")));
  bag->setAt("ENDDATE", Variant(make<pPlainString>("not a date")));
  bag->setAt("POSITION", Variant(make<pPoint>(37, 12)));
  bag->setAt("PROJfilepath", Variant(make<pPlainString>("/somewhere/Essay.vyx")));
  auto w = make<trovSchoolwork>(page);
  Ref<bDate> before = w->dateEnd->clone();
  w->setPID(id);
  EXPECT_EQ(w->dateBegin->Day(), 30);
  EXPECT_EQ(w->dateBegin->Month(), 6);
  EXPECT_EQ(w->dateBegin->Year(), 2009);
  // The position follows the start date: 30 June 2009 is day 303 of a strip from 1 September 2008.
  EXPECT_EQ(w->loc->x, (303 - 1) * 20);
  EXPECT_EQ(w->loc->y, 100);

  // Dates are written as year/month/day whatever form they were read in; this one came in as
  // "30-6-2009".
  w->prepareSerialize(w->dateBeginSaved);
  EXPECT_EQ(w->dateBeginSaved->text, "2009/6/30");
  w->prepareSerialize(w->projectFilePathSaved);
  EXPECT_EQ(w->projectFilePathSaved->text, "/somewhere/Essay.vyx");
  // The stored path is kept until a project file is assigned; from then on the file's own path is
  // written.
  w->projectFile = make<FolderItem>("/elsewhere/Essay.vyx");
  w->prepareSerialize(w->projectFilePathSaved);
  EXPECT_EQ(w->projectFilePathSaved->text, "/elsewhere/Essay.vyx");
  (void)before;
}

TEST_F(Schoolwork, DatesFromADamagedFileStayBounded) {
  struct Case {
    const char *begin, *end;
  };
  // Years far outside any planner, a pair in reverse order, a negative year, an impossible month
  // and day, and plain letters.
  const Case cases[] = {{"1/1/1200", "31/12/29999"},
                        {"29999/12/31", "1600/1/1"},
                        {"99999/1/1", "-5/2/3"},
                        {"2009/13/45", "x/y/z"}};
  for (const Case& c : cases) {
    Ref<ddDepot> store = make<ddDepot>();
    auto id = store->asID("work");
    auto bag = make<ddStuff>();
    bag->setGather(id);
    bag->setAt("BEGINDATE", Variant(make<pPlainString>(c.begin)));
    bag->setAt("ENDDATE", Variant(make<pPlainString>(c.end)));
    bag->setAt("PROJdescription", Variant(make<pPlainString>("W|B")));
    auto w = make<trovSchoolwork>(page);
    w->setPID(id);
    EXPECT_GE(w->nbrOfDays, 0) << c.begin;
    EXPECT_FALSE(w->dateEnd->isBefore(w->dateBegin)) << c.begin;
    // Leaves out element 0 at the front and the two fixed one-day steps at the back. What remains
    // must equal the day count, however the dates were bounded.
    const double sum =
        std::accumulate(w->projectStepDayPCent.begin() + 1, w->projectStepDayPCent.end() - 2, 0.0);
    EXPECT_DOUBLE_EQ(sum, double(w->nbrOfDays)) << c.begin;
  }
}

TEST_F(Schoolwork, SavedAndReopened) {
  Ref<ddDepot> store = make<ddDepot>();
  auto w = make<trovSchoolwork>(page);
  w->setPID(store->asID("work"));
  w->placeOnCalendar(make<bDate>(1, 10, 2008), make<bDate>(11, 10, 2008), nullptr, "Essay|A|R;W;C", 3);
  w->userCheckedStep[2] = true;
  // From 1 to 11 October is 10 days. September's 30 days put the start at index 31, hence x = 30 *
  // 20, and the width covers the 10 days plus the due date and the assessment day.
  EXPECT_EQ(w->nbrOfDays, 10);
  EXPECT_EQ(w->dateBeginIndex, 31);
  EXPECT_EQ(w->dateEndIndex, 41);
  EXPECT_EQ(w->loc->x, 30 * 20);
  EXPECT_EQ(w->loc->y, 140);
  EXPECT_EQ(w->currentWidth, 12 * 20);
  EXPECT_EQ(shares(w), (std::vector<double>{2, 6, 2, 1, 1}));

  // The store is turned into a file and read again, and the second work is never placed, so all
  // that it shows comes from the record.
  Ref<ddDepot> reopened = storedValues::storeOf(storedValues::fileOf(store));
  auto again = make<trovSchoolwork>(page);
  again->setPID(reopened->toID(Variant(w->pID()->no)));
  EXPECT_EQ(again->dateBegin->compactDate("/"), "2008/10/1");
  EXPECT_EQ(again->dateEnd->compactDate("/"), "2008/10/11");
  EXPECT_EQ(again->getKB(), 3);
  EXPECT_EQ(again->userCheckedStep, (std::vector<bool>{false, false, true, false, false, false}));
  EXPECT_EQ(again->projectName->tData, "Essay");
  EXPECT_EQ(again->templateData->text, "Essay|A|R;W;C");
  EXPECT_EQ(again->loc->y, 140);
}

TEST_F(Schoolwork, ACloneKeepsPlaceDatesAndDescriptionOnly) {
  Ref<ddDepot> store = make<ddDepot>();
  auto w = make<trovSchoolwork>(page);
  w->setPID(store->asID("work"));
  w->placeOnCalendar(make<bDate>(1, 10, 2008), make<bDate>(11, 10, 2008), make<FolderItem>("/t/Essay.vyx"),
                     "Essay|B", 2);
  w->userCheckedStep[1] = true;
  w->projectFile = make<FolderItem>("/p/Essay.vyx");
  auto copy = cast<trovSchoolwork>(w->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->loc->x, w->loc->x);
  EXPECT_EQ(copy->loc->y, w->loc->y);
  EXPECT_TRUE(copy->dateBegin->isSame(w->dateBegin));
  EXPECT_TRUE(copy->dateEnd->isSame(w->dateEnd));
  // The clone's dates are equal but separate objects, so moving one work's dates leaves the
  // other's alone. The template file, by contrast, is the same object in both.
  EXPECT_NE(copy->dateBegin, w->dateBegin);
  EXPECT_EQ(copy->templateData->text, "Essay|B");
  EXPECT_EQ(copy->templateFile, w->templateFile);
  EXPECT_EQ(copy->projectFile, nullptr);
  // No subject is carried over. The ticks are all false, seven of them for formula B: element 0
  // and six steps.
  EXPECT_TRUE(copy->userMatterAssociated.empty());
  EXPECT_EQ(copy->userCheckedStep, std::vector<bool>(7, false));
  EXPECT_NE(copy->theTitle, w->theTitle);
  EXPECT_EQ(copy->projectName->tData, "Essay");
}

// Placement: the horizontal place follows the dates, the vertical one is the page's free height.
class SchoolworkPlace : public Schoolwork {
 protected:
  Ref<ddDepot> store = make<ddDepot>();
  Ref<trovSchoolwork> placed(const Ref<bDate>& start, const Ref<bDate>& due, const String& description,
                             Integer subject = 0) {
    auto w = make<trovSchoolwork>(page);
    // The counter gives each work a record of its own; a repeated key would bind two works to the
    // same one.
    w->setPID(store->asID("work" + Str(++made)));
    w->placeOnCalendar(start, due, nullptr, description, subject);
    return w;
  }
  Integer made = 0;
};

TEST_F(SchoolworkPlace, StandsAtItsDaysAndComesBackToThemWhenMoved) {
  page->freeHeight = 100;
  struct Case {
    const char* description;
    Integer width;
  };
  // Day 11 to day 15: four work days, the due date and the assessment day; a knowledge-base work one less.
  for (const Case& c : {Case{"W|A", 120}, Case{"S|K|KB|1", 100}}) {
    // Day 11 stands ten columns of 20 from the strip's left edge, at x = 200.
    auto w = placed(make<bDate>(11, 9, 2008), make<bDate>(15, 9, 2008), c.description);
    EXPECT_EQ(w->dateBeginIndex, 11) << c.description;
    EXPECT_EQ(w->loc->x, 200) << c.description;
    EXPECT_EQ(w->currentWidth, c.width) << c.description;
  }

  // 1 October, day 31, stands at 600: one unit left of October's column, which the strip draws at 601.
  auto october = placed(make<bDate>(1, 10, 2008), make<bDate>(6, 10, 2008), "W|B");
  EXPECT_EQ(october->loc->x, 600);
  auto strip = make<trovCalendar>(page);
  strip->recalcCalendar(20, 12);
  strip->calendarPrepare(make<bDate>(1, 9, 2008), make<bDate>(30, 6, 2009), make<dayViewInfo>());
  strip->draw(nullptr, make<bGraphics>(), nullptr);
  EXPECT_EQ(strip->calendar[2]->loc->x, 601);

  // Dragged sideways and up: the dates keep it at its column, and never above 100.
  october->moveTo(900, 40);
  EXPECT_EQ(october->loc->x, 600);
  EXPECT_EQ(october->loc->y, 100);
  EXPECT_EQ(october->dateBegin->compactDate("/"), "2008/10/1");
  october->moveTo(-50, 350.5);
  EXPECT_EQ(october->loc->x, 600);
  EXPECT_EQ(october->loc->y, 350.5);

  // A due date before the start is stored swapped.
  auto swapped = placed(make<bDate>(20, 9, 2008), make<bDate>(12, 9, 2008), "W|A");
  EXPECT_EQ(swapped->dateBegin->compactDate("/"), "2008/9/12");
  EXPECT_EQ(swapped->dateEnd->compactDate("/"), "2008/9/20");
  EXPECT_EQ(swapped->nbrOfDays, 8);
  EXPECT_EQ(swapped->loc->x, 11 * 20);
}

TEST_F(SchoolworkPlace, AZoomReplacesTheWorkAtItsNextDrawing) {
  page->dayWidth = 50;
  auto w = placed(make<bDate>(3, 9, 2008), make<bDate>(8, 9, 2008), "W|C");
  EXPECT_EQ(w->loc->x, 100);
  // A change of the page's day width does not reach the work by itself. It stays at 2 * 50 until
  // draw finds the new width and moves it to 2 * 100; its bar is 7 days wide, 5 plus the due date
  // and the assessment day.
  page->dayWidth = 100;
  EXPECT_EQ(w->loc->x, 100);
  w->draw(nullptr, make<bGraphics>(), nullptr);
  EXPECT_EQ(w->loc->x, 200);
  EXPECT_EQ(w->oldDawWidth, 100);
  EXPECT_EQ(w->currentWidth, 7 * 100);
}

// The header row hangs from the work's line and the description follows the bar.
TEST_F(SchoolworkPlace, HeaderAndDescriptionFollowTheLocation) {
  page->freeHeight = 160;
  auto w = placed(make<bDate>(11, 9, 2008), make<bDate>(15, 9, 2008), "Essay|A");
  // The title's height above its baseline sizes the whole header row. It must exceed 2 because the
  // colour box is 2 less than it in width.
  const double a = w->theTitle->topA;
  ASSERT_GT(a, 2);
  EXPECT_EQ(w->loc->y, 160);
  EXPECT_EQ(w->yTOP, toInteger(160 - 8 - a));
  // The colour box: 4 right of the bar's end, its bottom on the baseline 8 above the line.
  EXPECT_EQ(w->colorBox->x(), 204);
  EXPECT_EQ(w->colorBox->w(), a - 2);
  EXPECT_EQ(w->colorBox->y() + w->colorBox->h(), 152);
  // The row is chained from left to right: box, 4 units, subject name, 8 units, title. A wider
  // subject name therefore pushes the title along.
  const Integer labelX = toInteger(204 + (a - 2) + 4);
  EXPECT_EQ(w->projectName->dx, labelX);
  EXPECT_EQ(w->projectName->dy, 152);
  EXPECT_EQ(w->theTitle->loc->x, labelX + w->projectName->width + 8);
  EXPECT_EQ(w->theTitle->loc->y, 152);
  const double d = w->theDescription->topA;
  EXPECT_EQ(w->descLoc[0]->x, 208);
  EXPECT_EQ(w->descLoc[0]->y, 160 + 18 + 8 + d);
  EXPECT_EQ(w->descLoc[1]->y, 160 + 18 + 8 + d + 18 - 4);

  // Without a page the work keeps its place but still lays itself out.
  auto alone = make<trovSchoolwork>(nullptr);
  alone->loc->becomes(30, 300);
  // With no page there is no day width to place by, so the x asked for is ignored and 30 stays;
  // the description still lies 8 further in, at 38.
  alone->moveTo(70, 20);
  EXPECT_EQ(alone->loc->x, 30);
  EXPECT_EQ(alone->descLoc[0]->x, 38);
}

// A page that stacks works as the planner page does: every other work once, by increasing height.
class StackingPage : public plannerTest::PlannerPage {
 public:
  std::vector<Ref<trovSchoolwork>> works;
  double nextAvailableYpos(const Ref<trovSchoolwork>& work) override {
    const double m = dayWidth - 8;
    // Both boxes reach to the left by the day width less 8, so works that nearly touch sideways
    // also count as overlapping.
    auto box = make<bRect>(work->loc->x - m, work->yTOP, work->currentWidth + m, work->hMAX);
    std::vector<Ref<trovSchoolwork>> others = works;
    // The box only ever moves down, so a single pass is enough if the others come from top to
    // bottom. In another order, a push could land it on a work already passed.
    std::stable_sort(others.begin(), others.end(),
                     [](const auto& p, const auto& q) { return p->loc->y < q->loc->y; });
    for (const auto& o : others) {
      // The work is in the list before it is placed and would otherwise be pushed down by its own
      // box.
      if (o == work) continue;
      auto other = make<bRect>(o->loc->x - m, o->yTOP, o->currentWidth + m, o->hMAX);
      if (box->intersects(other)) box->setY(other->y() + other->h() + 8);
    }
    // The box was moved by its top edge, but the caller wants the height of the work's line, so
    // the distance between the two is added back.
    return box->y() + (work->loc->y - work->yTOP);
  }
};

TEST_F(Schoolwork, ThreeWorksOverTheSameDaysStack) {
  auto stacking = make<StackingPage>();
  Ref<ddDepot> store = make<ddDepot>();
  std::vector<double> heights;
  for (Integer i = 0; i < 3; ++i) {
    auto w = make<trovSchoolwork>(stacking);
    w->setPID(store->asID("w" + Str(i)));
    // Listed before it is placed, so that the works after it find it.
    stacking->works.push_back(w);
    w->placeOnCalendar(make<bDate>(11, 9, 2008), make<bDate>(15, 9, 2008), nullptr, "W|A", 0);
    heights.push_back(w->loc->y);
  }
  // Each work lands one box height plus 8 below the one before, 92 in all. The third is pushed
  // first to 192 by the first work, then to 284 by the second.
  EXPECT_EQ(heights, (std::vector<double>{100, 192, 284}));
}

}  // namespace
