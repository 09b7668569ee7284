// The plan order of a story plan page (left to right by whole x, then by content index), the numbering of
// its items zone by zone, the five quiet items at the zones' left edges, and the ties to the manuscript.

#include <algorithm>
#include <cmath>

#include "framework/objects/qelList.h"
#include "platform/Strings.h"
#include "workshop/lists/plixElastiPlan.h"
#include "workshop/lists/plixPlan.h"
#include "workshop/lists/plixPlanView.h"

Integer plixPlanView::elasticK(Integer position) const {
  if (position < 0 || position >= Integer(elasINDEX.size())) return -1;
  const double v = elasINDEX[size_t(position)];
  return Integer(std::llround((v - std::floor(v)) * decimals2int));
}

void plixPlanView::sortElastiPlan() {
  if (!content) return;
  const Integer n = content->uBound();
  if (n < 0) return;
  decimals2int = std::pow(10.0, double(Str(n).size() + 1));
  elasINDEX.clear();
  const auto& list = content->spList;
  for (Integer i = 1; i <= n; ++i) {
    auto* item = dynamic_cast<plixElastiPlan*>(list[size_t(i)].get());
    if (item) elasINDEX.push_back(std::trunc(item->loc->x) + double(i) / decimals2int);
  }
  std::sort(elasINDEX.begin(), elasINDEX.end());
  // Each zone counts its own items from 1, so an item of a lower zone that the order places after a
  // higher one (both on the same whole x) never repeats a label.
  std::array<Integer, 5> counters{1, 1, 1, 1, 1};
  for (size_t k = 0; k < elasINDEX.size(); ++k) {
    auto* item = dynamic_cast<plixElastiPlan*>(list[size_t(elasticK(Integer(k)))].get());
    if (!item || item->quiet) continue;
    const size_t z = size_t(std::clamp<Integer>(item->zone, 0, 4));
    item->number = Str(Integer(z) + 1) + "." + Str(counters[z]);
    item->recalcBounds();
    ++counters[z];
  }
}

void plixPlanView::addSilentFive() {
  if (!thePlan) return;
  double x = -thePlan->totWidth / 2;
  for (Integer k = 0; k < 5; ++k) {
    Ref<plixElastiPlan> item = plixElastiPlan::create(selfRef(this), true);
    item->zone = k;
    item->prepareNew(x, 0);
    newIDforObject(item);
    content->addBlindly(item);
    x += thePlan->colWidth[size_t(k)];
  }
}

void plixPlanView::placeSilentFive() {
  if (!thePlan || !content) return;
  for (Integer i = 1; i <= content->uBound(); ++i) {
    Ref<plixElastiPlan> item = cast<plixElastiPlan>(content->getBlindly(i));
    if (!item || !item->quiet) continue;
    item->prepareNew(std::trunc(thePlan->zoneEdge(std::clamp<Integer>(item->zone, 0, 4))), 0);
  }
}

void plixPlanView::updateElastiPlaced(const Ref<uiEvent>& ev) {
  Ref<qelView> manuscript = manuscriptOf(ev);
  std::vector<manuscriptTab> tabs;
  if (manuscript && manuscriptTabs) tabs = manuscriptTabs(manuscript);
  for (Integer i = 1; content && i <= content->uBound(); ++i) {
    Ref<plixElastiPlan> item = cast<plixElastiPlan>(content->getBlindly(i));
    if (!item) continue;
    const Integer number = item->privID ? item->privID->no : 0;
    Integer found = -1;
    if (number != 0)
      for (size_t k = 0; k < tabs.size() && found < 0; ++k)
        if (tabs[k].planNumber == number) found = Integer(k);
    if (found < 0)
      item->prepareJumper();
    else
      item->prepareJumper(found, manuscript, tabs[size_t(found)].editor, tabs[size_t(found)].anchor);
  }
}
