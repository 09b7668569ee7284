/*
 * Labels the fields of a hint card and turns the heads text into cards, one per head, on top of
 * the vocabulary page's list handling.
 */
#include "workshop/lists/plixHintView.h"

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "study/pages/globTemplates.h"

using generalUtils::MU;

Ref<plixHintView> plixHintView::create(const Ref<ddID>& id) {
  return createLiDB<plixHintView>(id, MU("z4Bnewlb"), MU("z3newno"), "zon4", MU("zon4b"));
}

// The base runs first, so the labels assigned here are the ones that remain.
void plixHintView::ConstructorInitPaper() {
  plixVocaView::ConstructorInitPaper();
  colSecondaire = MU("z4 comm");
  colTertiaire = MU("z4 expli");
  colQuatro = MU("z4 exemp");
}

void plixHintView::initTemplate() {
  takeTemplate(
      globTemplates::hintView,
      {{"z4Bnewlb", true, 0}, {"z4 expli", false, 130}, {"z4 exemp", false, 70}, {"z4 comm", true, 70}});
}

void plixHintView::loadDefaultContent() {
  const String key = "theStrategieHeads";
  String heads = MU(key);
  trace::put("plixHintView.loadDefaultContent()  strategieHeads=" + heads);
  // Without a text of its own the lookup answers the key: no list, rather than one card named after it.
  if (heads == key) heads.clear();
  // A head with stem A and counts 2, 1, 3 takes its title from exA, its explanation from exA1.
  // with 2, its example from exA2. with 1 and its comment from exA3. with 3.
  for (const head& h : readHeads(heads, 3)) {
    const String stem = "ex" + h.stem;
    loadDefaultRecord(MU(stem), headLines(stem + "1.", h.counts[0]), headLines(stem + "2.", h.counts[1]),
                      headLines(stem + "3.", h.counts[2]));
  }
}

void plixHintView::loadDefaultRecord(const String& title, const String& explanation, const String& example,
                                     const String& comment) {
  appendDefaultRecord(
      {{colPrincipale, title}, {colSecondaire, comment}, {colTertiaire, explanation}, {colQuatro, example}});
}
