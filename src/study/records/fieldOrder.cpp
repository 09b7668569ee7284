/*
 * Reorders the fields on a card and writes field values for the text export. moveSelected is the
 * entry point for a page: it turns the selection into list positions, snapshots the objects for
 * undo, then lets stepField move one field at a time within the content list. Since stepField
 * edits that list in place, positions, snapshot and comparison copy are all taken before the first
 * step.
 */
#include "study/records/fieldOrder.h"

#include <algorithm>
#include <unordered_map>

#include "foundation/generalUtils.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/records/qelFldImage.h"
#include "study/records/qelFldText.h"

namespace fieldOrder {

Integer indexIn(const Ref<qelField>& field, const Ref<qelList>& list) {
  if (!list || !field) return -1;
  for (size_t i = 0; i < list->spList.size(); ++i) {
    // Compares identity, so an equal but separate field does not count as found.
    if (list->spList[i].get() == static_cast<uiSprite*>(field.get())) return Integer(i);
    Wait::backgroundYield();
  }
  return -1;
}

void stepField(const Ref<qelList>& content, const Ref<qelField>& field, Integer direction) {
  if (!field || !content) return;
  const bool picture = bool(cast<qelFldImage>(field));
  const bool text = bool(cast<qelFldText>(field));
  if (!picture && !text) return;
  // Until the field is met, before is overwritten and so ends as the nearest earlier one of its
  // sort; after keeps the first later one.
  Integer p = -1;
  Integer before = -1;
  Integer after = -1;
  for (size_t i = 0; i < content->spList.size(); ++i) {
    const Ref<uiSprite>& s = content->spList[i];
    if (s.get() == static_cast<uiSprite*>(field.get())) {
      p = Integer(i);
    } else if ((picture && cast<qelFldImage>(s)) || (text && cast<qelFldText>(s))) {
      if (p < 0)
        before = Integer(i);
      else if (after < 0)
        after = Integer(i);
    }
    Wait::backgroundYield();
  }
  const Integer target = direction < 0 ? before : after;
  if (p < 0 || target < 0) return;
  // target is an index from before the removal and fits both ways. Moving T1 down in [T1, P, T2]
  // gives target 2: removal leaves [P, T2] and inserting at 2 gives [P, T2, T1].
  content->removeBlindly(p);
  content->insert(target, field);
}

std::vector<Integer> selectedPositions(const Ref<qelList>& content, const Ref<qelList>& selection) {
  std::vector<Integer> positions;
  if (!content || !selection) return positions;
  std::unordered_map<const uiSprite*, Integer> at;
  for (size_t i = 0; i < content->spList.size(); ++i) at.emplace(content->spList[i].get(), Integer(i));
  for (const Ref<uiSprite>& s : selection->spList) {
    // Selected sprites that are no fields, or that the content does not hold, are skipped.
    if (cast<qelField>(s))
      if (auto found = at.find(s.get()); found != at.end()) positions.push_back(found->second);
    Wait::backgroundYield();
  }
  return positions;
}

bool moveSelected(const Ref<uiEvent>& ev, const Ref<qelView>& page, Integer direction) {
  if (!page || !page->content().objects()) return false;
  const Ref<qelList>& content = page->content().objects();
  std::vector<Integer> positions = selectedPositions(content, page->content().selection);
  if (positions.empty()) return false;
  auto record = make<undoDrag>(Ref<undoABLE>(page));
  record->snapView(ev, page);
  record->snapPrepare(-1);
  const std::vector<Ref<uiSprite>> before = content->spList;
  for (size_t i = 0; i < before.size(); ++i) {
    if (Ref<qelObject> o = cast<qelObject>(before[i]))
      record->snapThis(Integer(i), o, o->loc ? o->loc->x : 0, o->loc ? o->loc->y : 0);
    Wait::backgroundYield();
  }
  record->undoDescription =
      generalUtils::MU("undoObDrag") + Str(Integer(positions.size())) + generalUtils::MU("undoObj?");
  // The selection can come in another order than the content, and the loops below rely on
  // ascending positions.
  std::sort(positions.begin(), positions.end());
  // In this order a move never shifts a position still to be processed.
  if (direction < 0) {
    for (Integer p : positions) stepField(content, cast<qelField>(content->getBlindly(p)), -1);
  } else {
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
      stepField(content, cast<qelField>(content->getBlindly(*it)), 1);
  }
  // Fields already at their end leave the list equal to the copy; the record is then dropped
  // before page or undo list sees it.
  if (content->spList == before) return false;
  page->cancelDrag = record;
  undos::doAdd(ev, record);
  return true;
}

String exportValue(const String& value, const String& eol) {
  String out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\r' || c == '\n') {
      // A CR LF pair counts as one line end: "a", CR, LF, "b" becomes "a", eol, TAB, "b".
      if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      out += eol;
      out += '\t';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace fieldOrder
