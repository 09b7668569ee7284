// A school work whose stored dates a damaged file put thousands or millions of years away: its day count
// and its days on the strip stay bounded, in order, and the planner draws it wherever it is scrolled to.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovSchoolwork.h"
#include "store/ddDepot.h"
#include "store/ddStuff.h"
#include "store/pPlainString.h"

namespace {

using plannerDocumentTest::PlannerDocuments;

TEST_F(PlannerDocuments, AWorkWithFarStoredDatesStaysBoundedAndIsDrawnWhereverItIsInView) {
  struct Case {
    const char *begin, *end;
  };
  const Case cases[] = {
      {"2008/10/1", "2147483647/1/1"},        // the end at the last Integer year
      {"2008/10/1", "99999999999/1/1"},       // beyond it
      {"6000000/1/1", "2008/10/1"},           // the dates swap: from the school year to six million years
      {"300000/1/1", "2008/10/3"},            // the same, three hundred thousand years
      {"2147483647/1/1", "2147483647/6/30"},  // both far away
      {"1/1/1", "2008/10/1"},                 // from the first year on
  };
  auto d = newPlanner();
  Ref<trovAgendaView> v = d->agendaView;
  Ref<uiCanvas> canvas = d->theCanvas();
  ASSERT_TRUE(v && canvas);
  const Ref<uiEvent> ev = eventOf(d);
  const Integer bound = trovSchoolwork::kDaysBound;
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.begin) + " to " + c.end);
    Ref<ddDepot> store = make<ddDepot>();
    auto id = store->asID("work");
    auto bag = make<ddStuff>();
    bag->setGather(id);
    bag->setAt("BEGINDATE", Variant(make<pPlainString>(c.begin)));
    bag->setAt("ENDDATE", Variant(make<pPlainString>(c.end)));
    bag->setAt("PROJdescription", Variant(make<pPlainString>("Essay|A|Read;Write;Check")));
    auto w = make<trovSchoolwork>(Ref<qelView>(v));
    w->setPID(id);
    w->synchroDates();
    EXPECT_GE(w->nbrOfDays, 0);
    EXPECT_LE(w->nbrOfDays, bound);
    EXPECT_GE(w->dateBeginIndex, -bound);
    EXPECT_LE(w->dateBeginIndex, w->dateEndIndex);
    EXPECT_LE(w->dateEndIndex, bound);
    EXPECT_GT(w->currentWidth, 0);
    // Drawn at its start, at its end and at the strip's first day.
    v->contentObjectInsert(w, -1);
    for (const Integer day : {w->dateBeginIndex, w->dateEndIndex, Integer(1)}) {
      v->scrollToDateIndex(ev, day, false);
      canvas->drawRemote();
    }
    v->contentObjectRemove(w);
  }
}

}  // namespace
