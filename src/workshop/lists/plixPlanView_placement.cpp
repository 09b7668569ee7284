// The plan order of a story plan page (left to right by whole x, then by content index), the numbering of
// its items zone by zone, the five quiet items at the zones' left edges, and the ties to the manuscript.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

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
  if (!content().objects()) return;
  const Integer n = content().objects()->uBound();
  if (n < 0) return;
  decimals2int = std::pow(10.0, double(Str(n).size() + 1));
  const auto& list = content().objects()->spList;
  std::vector<plixElastiPlan*> items(size_t(n) + 1, nullptr);
  std::vector<std::pair<double, Integer>> wholes;
  wholes.reserve(size_t(n));
  double low = 0, high = 0;
  for (Integer i = 1; i <= n; ++i) {
    auto* item = dynamic_cast<plixElastiPlan*>(list[size_t(i)].get());
    if (!item) continue;
    items[size_t(i)] = item;
    const double w = std::trunc(item->loc->x);
    low = wholes.empty() ? w : std::min(low, w);
    high = wholes.empty() ? w : std::max(high, w);
    wholes.emplace_back(w, i);
  }
  elasINDEX.clear();
  elasINDEX.reserve(wholes.size());
  // Items keep within the graph's width, so their whole x fall in a few hundred buckets: counting them
  // in content order sorts in one pass, with equal whole x already in content order.
  if (!wholes.empty() && high - low <= double(4 * wholes.size() + 1024)) {
    std::vector<Integer> start(size_t(high - low) + 2, 0);
    for (const auto& [w, i] : wholes) ++start[size_t(w - low) + 1];
    for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    elasINDEX.resize(wholes.size());
    for (const auto& [w, i] : wholes)
      elasINDEX[size_t(start[size_t(w - low)]++)] = w + double(i) / decimals2int;
  } else {
    for (const auto& [w, i] : wholes) elasINDEX.push_back(w + double(i) / decimals2int);
    std::sort(elasINDEX.begin(), elasINDEX.end());
  }
  // Each zone counts its own items from 1, so an item of a lower zone that the order places after a
  // higher one (both on the same whole x) never repeats a label.
  std::array<Integer, 5> counters{1, 1, 1, 1, 1};
  for (size_t k = 0; k < elasINDEX.size(); ++k) {
    plixElastiPlan* item = items[size_t(elasticK(Integer(k)))];
    if (!item || item->quiet) continue;
    const size_t z = size_t(std::clamp<Integer>(item->zone, 0, 4));
    String label = Str(Integer(z) + 1) + "." + Str(counters[z]);
    // The box's width follows the label; an unchanged label keeps the box as it is.
    if (label != item->number) {
      item->number = std::move(label);
      item->recalcBounds();
    }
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
    content().objects()->addBlindly(item);
    x += thePlan->colWidth[size_t(k)];
  }
}

void plixPlanView::placeSilentFive() {
  if (!thePlan || !content().objects()) return;
  for (Integer i = 1; i <= content().objects()->uBound(); ++i) {
    Ref<plixElastiPlan> item = cast<plixElastiPlan>(content().objects()->getBlindly(i));
    if (!item || !item->quiet) continue;
    item->prepareNew(std::trunc(thePlan->zoneEdge(std::clamp<Integer>(item->zone, 0, 4))), 0);
  }
}

void plixPlanView::updateElastiPlaced(const Ref<uiEvent>& ev) {
  Ref<qelView> manuscript = manuscriptOf(ev);
  std::vector<manuscriptTab> tabs;
  if (manuscript && manuscriptTabs) tabs = manuscriptTabs(manuscript);
  for (Integer i = 1; content().objects() && i <= content().objects()->uBound(); ++i) {
    Ref<plixElastiPlan> item = cast<plixElastiPlan>(content().objects()->getBlindly(i));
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
