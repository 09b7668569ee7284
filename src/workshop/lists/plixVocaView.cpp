/*
 * Fills an empty vocabulary page from a compact heads list and supplies the steps its hint list
 * can reuse. ConstructorInitPaper sets the second column's label, initTemplate names a field with
 * it, and appendDefaultRecord finds that field by the same label, so the three have to run in this
 * order.
 */
#include "workshop/lists/plixVocaView.h"

#include <algorithm>

#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelList.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/document/workshopPages.h"
#include "study/pages/globTemplates.h"
#include "study/records/globPlix.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "workshop/lists/plixHintView.h"
#include "workshop/workshopWiring.h"

using generalUtils::MU;

Ref<plixVocaView> plixVocaView::create(const Ref<ddID>& id) {
  return createLiDB<plixVocaView>(id, MU("z4newlb"), MU("z3newno"), "zon4", MU("zon4a"));
}

// With counts 1, "ab.3,,cd" gives two heads: "ab" with 3, and "cd" with 0 because it has no second
// part.
std::vector<plixVocaView::head> plixVocaView::readHeads(const String& list, size_t counts) {
  std::vector<head> out;
  for (const String& entry : Split(list, ",")) {
    if (entry.empty()) continue;
    const std::vector<String> parts = Split(entry, ".");
    head h;
    h.stem = parts[0];
    for (size_t j = 1; j <= counts; ++j) {
      // A huge count stays an Integer; a missing part or one that is no number counts 0.
      const double n = j < parts.size() ? Val(parts[j]) : 0;
      // Negative numbers also become 0, which headLines answers with an empty text.
      h.counts.push_back(n > 0 ? toInteger(n) : 0);
    }
    out.push_back(std::move(h));
    Wait::backgroundYield();
  }
  return out;
}

String plixVocaView::headLines(const String& key, Integer n) {
  String text;
  for (Integer k = 1; k <= n; ++k) {
    if (k > 1) text += '\r';
    text += MU(key + Str(k));
    Wait::backgroundYield();
  }
  return text;
}

void plixVocaView::ConstructorInitPaper() {
  colSecondaire = MU("z4 varia");
  // One paper for the vocabulary and hint pages, whichever is made first.
  paperZone = workshopWiring::sharedVocaPaper([this] {
    // The qualified call runs the base step, which sets paperZone; a plain call would come back to
    // this override.
    plixLiDBView::ConstructorInitPaper();
    return paperZone;
  });
}

void plixVocaView::takeTemplate(std::vector<Ref<qelRecord>>& shared, const std::vector<fieldRow>& rows) {
  if (shared.empty()) {
    // Built once a run, in the language of that moment, and shared by every page of the kind; never stored.
    auto rec = make<qelRecord>();
    shared.push_back(rec);
    for (const fieldRow& row : rows) {
      Ref<qelFldText> f = qelFldText::create();
      f->prepareNew(row.tag, row.locked ? styLabelLocked : styLabel, "", row.locked ? styLocked : styOthers,
                    row.minimumHeight, row.locked);
      rec->content->add(f);
    }
  }
  templates = shared;
}

void plixVocaView::initTemplate() {
  takeTemplate(globTemplates::vocaView,
               {{colPrincipale, true, 0}, {colSecondaire, true, 130}, {"z4 expli", false, 130}});
}

void plixVocaView::loadDefaultContent() {
  // A head "ab.3" gives a card titled with the text of "exab", whose variants are the texts of
  // "exab1", "exab2" and "exab3".
  for (const head& h : readHeads(globPlix::theLexiqueHeads, 1)) {
    const String key = "ex" + h.stem;
    loadDefaultRecord(MU(key), headLines(key, h.counts[0]));
  }
}

void plixVocaView::loadDefaultRecord(const String& title, const String& text) {
  appendDefaultRecord({{colPrincipale, title}, {colSecondaire, text}});
}

void plixVocaView::appendDefaultRecord(const std::vector<std::pair<String, String>>& values) {
  // Does nothing until initTemplate has supplied a template to clone.
  if (templates.empty() || !templates[0]) return;
  Ref<qelRecord> rec = templates[0]->cloneTemplate();
  if (!rec) return;
  for (const auto& [label, value] : values) rec->setValue(label, value);
  newIDforObject(rec);
  stack->content->add(rec);
  rec->setContainer(stack);
}

void plixVocaView::beforeFirstDraw(const Ref<uiEvent>& ev) {
  // The lambda captures ev by reference, so it has to be run before this call returns and must not
  // be kept.
  workshopWiring::onFirstVocaDraw([&] { plixLiDBView::beforeFirstDraw(ev); });
}
