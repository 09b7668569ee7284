// A scale page as plain text, for a word processor: the page's heading, the line's range and unit, then one
// line an item, tab-separated: its beginning (and end), its title and its comments. A segmented timeline
// gives its segments in order, each followed by the items that stand on it.
#include <algorithm>

#include "framework/objects/qelTextObjectPart.h"
#include "platform/Strings.h"
#include "scales/trovNumericLine.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovScaleView.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "study/records/fieldOrder.h"

namespace {
String partText(const Ref<uiTextEditor>& part) {
  return part ? Trim(part->text()) : String();
}

// Title and comments, the further lines of the comments kept in their column, the third.
String itemText(const Ref<trovScaleItem>& i, const String& eol) {
  String s = partText(i->titlePart);
  const String comments = partText(i->descriptionPart);
  if (!comments.empty()) s += "\t" + fieldOrder::exportValue(comments, eol + "\t");
  return s + eol;
}
}  // namespace

String trovScaleView::exportAsTXT(const Ref<uiEvent>& ev) {
  const String& eol = EndOfLine();
  String s = makeExportTXTHeader(ev);
  Ref<trovScaleLine> l = line();
  if (!l) return s;
  const String first = partText(l->firstPart()), last = partText(l->lastPart());
  if (!first.empty() || !last.empty()) {
    String unit;
    if (Ref<trovNumericLine> numbers = cast<trovNumericLine>(l)) unit = partText(numbers->unitPart);
    s += first + " - " + last + (unit.empty() ? String() : " " + unit) + eol + eol;
  }
  // In value order; an item whose beginning does not read comes last, as it was typed.
  struct valued {
    Ref<trovScaleItem> item;
    std::optional<double> begin;
  };
  std::vector<valued> list;
  for (const Ref<trovScaleItem>& i : items()) list.push_back({i, i->beginValue()});
  std::stable_sort(list.begin(), list.end(), [](const valued& a, const valued& b) {
    if (a.begin.has_value() != b.begin.has_value()) return a.begin.has_value();
    return a.begin && *a.begin < *b.begin;
  });
  for (const valued& v : list) {
    String when = partText(v.item->beginPart);
    const String end = partText(v.item->endPart);
    if (!end.empty()) when += " - " + end;
    s += when + "\t" + itemText(v.item, eol);
  }
  return s;
}

String trovSegmentView::exportAsTXT(const Ref<uiEvent>& ev) {
  const String& eol = EndOfLine();
  String s = makeExportTXTHeader(ev);
  layoutIfOwed();
  std::vector<Ref<trovScaleItem>> list = items();
  std::stable_sort(list.begin(), list.end(), [](const Ref<trovScaleItem>& a, const Ref<trovScaleItem>& b) {
    return a->place->x < b->place->x;
  });
  for (const Ref<trovSegmentZone>& z : zones()) {
    s += partText(z->namePart) + eol;
    // The layout anchored every item to a segment of the band.
    for (const Ref<trovScaleItem>& i : list)
      if (z->pID() && i->zoneNumber == z->pID()->no) s += "\t" + itemText(i, eol);
  }
  return s;
}
