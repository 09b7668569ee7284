// The story plan page with 100 and 1,000 items across its five zones: rebuilding the plan order with its
// numbering (beside the same of 100 items, so that the growth shows), one drag step of one item with the
// re-sort it asks for, the full redraw (beside the 16 ms frame), and the lookup of an item by its
// identifier that the manuscript's margin tabs make on every draw (beside std::find over the same numbers).
#include <algorithm>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiList.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "recordsBenchSupport.h"
#include "store/ddDepot.h"
#include "study/records/globElastikers.h"
#include "workshop/draw/globPlan.h"
#include "workshop/lists/plixElastiPlan.h"
#include "workshop/lists/plixPlanView.h"

namespace {

class planBenchDocument : public qelDocument {};

Ref<plixPlanView> planBenchPage(const Ref<qelDocument>& doc, int items) {
  Ref<plixPlanView> page = plixPlanView::create(doc->depot->asIDsystem());
  for (int i = 0; i < items; ++i) {
    const double x = -250 + double((i * 7919) % 5000) / 10.0;
    const double y = -60 - double((i * 31) % 400);
    page->contentObjectInsert(page->newElasPlanObject(nullptr, x, y), -1);
  }
  page->sortElastiPlan();
  return page;
}

void storyPlanBenchRun() {
  bench::initRecordValues();
  globElastikers::initGlobElastickers();
  globPlan::initGlobPlan();
  const double frame = 0.016;
  bench::fullHDSurfaces surfaces(960, 300);
  double sort100 = 0, drag100 = 0;
  for (int items : bench::sizes({100, 1000})) {
    const std::string size = std::to_string(items) + " items";
    auto doc = qelDocument::createWindowless<planBenchDocument>(Integer(1));
    Ref<plixPlanView> page = planBenchPage(doc, items);
    const double sort = bench::seconds([&] { page->sortElastiPlan(); });
    Ref<plixElastiPlan> dragged = cast<plixElastiPlan>(page->content().objects()->getBlindly(6 + items / 2));
    page->selectAddAlone(dragged);
    page->toolSelectDragBegin(nullptr, dragged);
    auto at = make<bPoint>(dragged->loc->x, dragged->loc->y);
    double dx = 0;
    const double drag = bench::seconds([&] {
      dx += 3;
      page->toolSelectDragDuring(nullptr, at, at, dx, 0, dragged);
    });
    auto redraw = [&] {
      for (const Ref<uiSprite>& obj : page->content().objects()->spList)
        obj->draw(nullptr, surfaces.g, surfaces.finder);
    };
    const double draw = bench::seconds(redraw);
    const double dragAndDraw = bench::seconds([&] {
      dx += 3;
      page->toolSelectDragDuring(nullptr, at, at, dx, 0, dragged);
      redraw();
    });
    page->toolSelectDragEnd(nullptr);
    if (items == 100) sort100 = sort, drag100 = drag;
    bench::row("plan order and numbering", size, sort, "the same of 100 items", sort100);
    bench::row("drag step of one item with the re-sort", size, drag, "the same of 100 items", drag100);
    bench::row("full redraw of the plan page", size, draw, "the 16 ms frame", frame);
    bench::row("drag step with its redraw", size, dragAndDraw, "the 16 ms frame", frame);
    if (items == 1000) {
      std::vector<Integer> numbers;
      for (const Ref<uiSprite>& s : page->content().objects()->spList)
        if (auto o = cast<qelObject>(s)) numbers.push_back(o->privID->no);
      const Integer wanted = numbers[numbers.size() * 3 / 4];
      Integer found = 0;
      const double ours = bench::seconds([&] {
        for (int r = 0; r < 1000; ++r) found += page->findThisElasID(wanted);
      });
      const double theirs = bench::seconds([&] {
        for (int r = 0; r < 1000; ++r)
          found += Integer(std::find(numbers.begin(), numbers.end(), wanted) - numbers.begin());
      });
      bench::keep(found);
      bench::row("findThisElasID, 1,000 lookups", size, ours, "std::find over the same numbers", theirs);
    }
  }
}
bench::Group storyPlanBenchGroup("storyplan", storyPlanBenchRun);
}  // namespace
