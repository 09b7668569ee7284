// A copy of a whole scale page (a template copied into a document, a page duplicated in its index) holds a
// copy of its line, with its title and range, and a segmented timeline's copy keeps its band's order and
// its items on their segments; the copy saves and reopens as it was. The line itself never goes to the
// clipboard.

#include <gtest/gtest.h>

#include <map>

#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelNumericObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Beep.h"
#include "platform/Strings.h"
#include "scaleDocumentSupport.h"
#include "scales/trovNumericLine.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeline.h"
#include "store/pClassID.h"
#include "study/pages/trovViewObject.h"

namespace {

using namespace studyDocumentTest;

// What a page shows: the line's title and end values, each item with its title, value and zone's name,
// and the zones' names and widths in the band's order.
struct Shown {
  String title, first, last;
  std::vector<String> items;
  std::vector<String> zones;
  bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Shown& s) {
  return o << "\"" << s.title << "\" " << s.first << ".." << s.last << " items "
           << ::testing::PrintToString(s.items) << " zones " << ::testing::PrintToString(s.zones);
}

String textOf(const Ref<uiTextEditor>& e) {
  return e ? e->text() : String("-");
}

Shown shownOf(const Ref<trovScaleView>& page) {
  Shown s;
  page->layoutScale();
  Ref<trovScaleLine> line = page->line();
  if (!line) return s;
  s.title = textOf(line->titlePart);
  s.first = textOf(line->firstPart());
  s.last = textOf(line->lastPart());
  std::map<Integer, String> zoneNames;
  if (auto segments = cast<trovSegmentView>(page))
    for (const Ref<trovSegmentZone>& z : segments->zones()) {
      zoneNames[z->pID()->no] = textOf(z->namePart);
      s.zones.push_back(textOf(z->namePart) + " " + Str(z->zoneSize->x));
    }
  for (const Ref<trovScaleItem>& i : page->items())
    s.items.push_back(textOf(i->titlePart) + " @" + textOf(i->beginPart) + " in " +
                      (zoneNames.count(i->zoneNumber) ? zoneNames[i->zoneNumber] : String("-")));
  return s;
}

class ScalePageCopies : public scaleTest::ScaleDocument {
 protected:
  Ref<trovViewObject> rowOf(const Ref<qelView>& page) {
    for (const auto& s : index->content().objects()->spList)
      if (auto o = cast<trovViewObject>(s); o && o->cocoonedView == page) return o;
    return nullptr;
  }
  // The copy the index makes of the page's row: the row it did not hold before.
  Ref<trovScaleView> copyOf(const Ref<trovScaleView>& page) {
    const std::vector<Ref<uiSprite>> before = index->content().objects()->spList;
    index->actionViewClone(eventOf(d), rowOf(page), false);
    for (const auto& s : index->content().objects()->spList)
      if (std::find(before.begin(), before.end(), s) == before.end())
        if (auto o = cast<trovViewObject>(s)) return cast<trovScaleView>(o->cocoonedView);
    return nullptr;
  }
};

TEST_F(ScalePageCopies, ACopyOfEachKindHoldsItsLineItemsAndZonesAndReopensAsItWas) {
  Ref<trovScaleView> timeline = addPage("dlSH");
  auto time = cast<trovTimeline>(timeline->line());
  ASSERT_TRUE(time);
  time->titlePart->changeSrcData("Revolution");
  time->firstDatePart->changeDateString("1789");
  time->lastDatePart->changeDateString("1799");
  item(timeline, "Bastille", "1789/7/14");

  Ref<trovScaleView> numbers = addPage("dlSN");
  auto numberLine = cast<trovNumericLine>(numbers->line());
  ASSERT_TRUE(numberLine);
  numberLine->titlePart->changeSrcData("Fractions");
  numberLine->firstNumberPart->changeSrcData("-5");
  numberLine->lastNumberPart->changeSrcData("5");
  item(numbers, "half", "0.5");

  // A band whose order is not the order its zones were made in, an item on its second segment.
  auto segments = cast<trovSegmentView>(addPage("dlSZ"));
  ASSERT_TRUE(segments);
  segments->line()->titlePart->changeSrcData("Moon");
  std::vector<Ref<trovSegmentZone>> zones = segments->zones();
  ASSERT_EQ(zones.size(), 3u);
  const char* names[] = {"new", "full", "last"};
  for (size_t k = 0; k < 3; ++k) zones[k]->namePart->changeSrcData(names[k]);
  zones[1]->zoneSize->x = 260;
  Ref<trovScaleItem> flag = item(segments, "day 15", "");
  segments->layoutScale();
  segments->anchorNewItem(flag, zones[1]->bounds->x() + 10);
  segments->selectClear(eventOf(d));
  segments->selectAdd(zones[0]);
  segments->addZone(eventOf(d))->namePart->changeSrcData("first");
  d->theCanvas()->activateEditor(eventOf(d), nullptr, false);

  std::map<String, Shown> made;
  for (const Ref<trovScaleView>& page : {timeline, numbers, Ref<trovScaleView>(segments)})
    made[page->viewClassID->k4] = shownOf(page);
  ASSERT_EQ(made["dlSZ"].zones, (std::vector<String>{"new 200", "first 200", "full 260", "last 200"}));
  ASSERT_EQ(made["dlSZ"].items, (std::vector<String>{"day 15 @- in full"}));

  std::map<String, Integer> copies;
  for (const Ref<trovScaleView>& page : {timeline, numbers, Ref<trovScaleView>(segments)}) {
    const String kind = page->viewClassID->k4;
    SCOPED_TRACE(kind);
    Ref<trovScaleView> copy = copyOf(page);
    ASSERT_TRUE(copy);
    EXPECT_EQ(shownOf(copy), made[kind]);
    // One line on the copy, another object than the original's.
    size_t lines = 0;
    for (const auto& s : copy->content().objects()->spList) lines += cast<trovScaleLine>(s) != nullptr;
    EXPECT_EQ(lines, 1u);
    EXPECT_NE(copy->line(), page->line());
    copies[kind] = copy->pID();
  }
  Ref<FolderItem> file = saveAs(d, "copies.vyx");
  d->theWindow()->CloseForQuit();
  Ref<trovDocument> again = openDocument(file);
  ASSERT_TRUE(again && !again->errorReadingDoc);
  std::vector<Ref<qelView>> pages;
  globTROV::fillViewList(again, nullptr, pages, false, false);
  Integer found = 0;
  for (const Ref<qelView>& p : pages)
    for (const auto& [kind, id] : copies)
      if (p->pID() == id) {
        ++found;
        EXPECT_EQ(shownOf(cast<trovScaleView>(p)), made[kind]) << kind;
      }
  EXPECT_EQ(found, 3);
}

TEST_F(ScalePageCopies, TheLineNeverGoesToTheClipboardAndAnItemWithItGoesAlone) {
  Ref<trovScaleView> timeline = addPage("dlSH");
  d->viewActivate(timeline->pID(), nullptr, nullptr, nullptr);
  Ref<trovScaleItem> event = item(timeline, "Bastille", "1789/7/14");
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  // The application's clipboard is left empty, as the next test finds it at start-up.
  struct Emptied {
    Ref<bClipboard> clip;
    ~Emptied() { clip->clean(); }
  } emptied{clip};
  struct Case {
    const char* what;
    bool withItem;
    size_t copied;
    Integer beeps;
  } cases[] = {{"the line alone", false, 0, 1}, {"the line and an item", true, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clip->clean();
    Beep::resetCount();
    timeline->selectClear(eventOf(d));
    timeline->selectAdd(timeline->line());
    if (c.withItem) timeline->selectAdd(event);
    timeline->clipCopy(eventOf(d), nullptr);
    EXPECT_EQ(clip->cObj.size(), c.copied);
    for (const Variant& v : clip->cObj) EXPECT_TRUE(cast<trovScaleItem>(v.objectValue()));
    EXPECT_EQ(Beep::count(), c.beeps);
  }
}

}  // namespace
