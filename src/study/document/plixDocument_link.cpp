// The workshop document's own binding step: its ten pages on the records named under their keys, the
// registry, the two groups of list pages, the zone bar, the page to reopen and the random draw.

#include <vector>

#include "canvas/btnTool.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "framework/view/qelView.h"
#include "platform/Dictionary.h"
#include "platform/Strings.h"
#include "store/ddID.h"
#include "study/document/plixDocument.h"
#include "study/document/workshopPages.h"
#include "study/records/plixLiDBView.h"

using generalUtils::MU;

namespace {

Integer linkIdOf(const Ref<qelView>& page) {
  return page ? page->pID() : 0;
}

}  // namespace

void plixDocument::linkStuffCustom() {
  viewNamed = make<Dictionary>();
  auto made = [this](const char* key, const char* code) {
    progress::progressRun(-1);
    return workshopPages::newPage(code, getMeThisID(key));
  };
  wriprocView = made("PLIX_WP2_VIEW", "zon6");
  titleView = cast<plixLiDBView>(made("PLIX_PROJECT_VIEW", "zon1"));
  planView = made("PLIX_PLAN_VIEW", "zon2");
  charDBView[0] = made("PLIX_CHAR_VIEW", "zon3a");
  charDBView[1] = made("PLIX_PROP_VIEW", "zon3c");
  charDBView[2] = made("PLIX_PLACE_VIEW", "zon3b");
  vocaDBView[0] = made("PLIX_VOCA_VIEW", "zon4a");
  vocaDBView[1] = made("PLIX_HINT_VIEW", "zon4b");
  editView = made("PLIX_EDIT_VIEW", "zon5");
  layoutView = made("PLIX_LAYOUT_VIEW", "zon9");

  viewRegister(wriprocView, "zon6");
  viewRegister(titleView, "zon1");
  viewRegister(planView, "zon2");
  viewRegister(charDBView[0], "zon3a");
  viewRegister(charDBView[1], "zon3c");
  viewRegister(charDBView[2], "zon3b");
  viewRegister(vocaDBView[0], "zon4a");
  viewRegister(vocaDBView[1], "zon4b");
  viewRegister(editView, "zon5");
  viewRegister(layoutView, "zon9");

  translateLinkedStuff();

  // The pages of a group share one zoom and scroll, and each shows the tabs of the whole group.
  auto group = [](const std::vector<Ref<qelView>>& pages, const std::vector<String>& labelKeys) {
    std::vector<Ref<plixLiDBView>> lists;
    for (const Ref<qelView>& p : pages) lists.push_back(cast<plixLiDBView>(p));
    for (size_t i = 1; i < pages.size(); ++i)
      if (pages[i] && pages[0]) pages[i]->ctx = pages[0]->ctx;
    workshopPages::addGroupTabs(lists, labelKeys);
    progress::progressRun(-1);
  };
  group({charDBView[0], charDBView[1], charDBView[2]}, {"zon3a", "zon3c", "zon3b"});
  group({vocaDBView[0], vocaDBView[1]}, {"zon4a", "zon4b"});

  const Ref<qelDocument> me = selfRef(this);
  auto tab = [&](const char* kind, const char* code, const std::vector<Integer>& ids, const char* label) {
    // Kept in its place even when nil, so that a zone number always names the same tab.
    zoneBtnAccess.push_back(workshopPages::newSectionTab(kind, me, code, ids, MU(label)));
  };
  tab("page", "PROCESS", {linkIdOf(wriprocView)}, "zon6");
  tab("page", "PROJECT", {linkIdOf(titleView)}, "zon1");
  tab("group", "CHAR", {linkIdOf(charDBView[0]), linkIdOf(charDBView[1]), linkIdOf(charDBView[2])}, "zon3");
  tab("group", "VOCA", {linkIdOf(vocaDBView[0]), linkIdOf(vocaDBView[1]), 0}, "zon4");
  tab("page", "PLAN", {linkIdOf(planView)}, "zon2");
  tab("page", "EDIT", {linkIdOf(editView)}, "zon5");
  tab("page", "LAYOUT3", {linkIdOf(layoutView)}, "zon9");

  linkCurrentViewID(linkIdOf(wriprocView), linkIdOf(editView), linkIdOf(layoutView));
  progress::progressRun(-1);
  curViewNumber = 0;
  initHazardDialog();
}
