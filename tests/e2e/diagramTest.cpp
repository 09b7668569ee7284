// A diagram as a pupil makes it: three boxes joined by two links, the middle box deleted and cut (its
// links come free where they were, undo attaches them again), and the page, centred in its window and
// scrolled, exported as a picture that shows every box.
#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "e2e/e2eSupport.h"
#include "foundation/bColor.h"
#include "foundation/bRect.h"
#include "foundation/textStyle.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/resizer.h"
#include "framework/view/trovHandle.h"
#include "graphics/paintStyle.h"
#include "platform/Graphics.h"
#include "platform/PNG.h"
#include "platform/Picture.h"
#include "text/paragObj.h"
#include "text/textPresenter.h"
#include "text/textString.h"

using appSession::Edition;
using appSession::Session;

namespace {
class Diagram : public ::testing::TestWithParam<Edition> {};

template <class T>
std::vector<Ref<T>> onPage(const Ref<trovTopoView>& page) {
  std::vector<Ref<T>> out;
  for (const Ref<uiSprite>& sp : page->content().objects()->spList)
    if (auto o = cast<T>(sp)) out.push_back(o);
  return out;
}

// The style of the first run of a box's text, nil for an empty text.
Ref<textStyle> firstRunStyle(const Ref<trovBox>& box) {
  Ref<textPresenter> text = box->myEditor ? box->myEditor->src : nullptr;
  if (!text || text->chops.empty() || text->chops[0]->tString.empty()) return nullptr;
  return text->chops[0]->tString[0]->tStyle;
}

// A box written "Magma" at (300, 250) with the box tool, then the select tool taken: the page's one box.
Ref<trovBox> addMagmaBox(Session& s, uiDriver::Driver& d, const Ref<trovTopoView>& page) {
  d.click(d.byTip(s.say("Add a box", "Ajouter une boîte")));
  d.click(300, 250);
  d.type("Magma");
  s.runUntilIdle();
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  std::vector<Ref<trovBox>> boxes = onPage<trovBox>(page);
  return boxes.size() == 1 ? boxes[0] : nullptr;
}

// The Magma box, selected by a click where the pupil sees it; nil when it is not on the page.
Ref<trovBox> addSelectedMagmaBox(Session& s, uiDriver::Driver& d, const Ref<trovTopoView>& page) {
  const Ref<trovBox> box = addMagmaBox(s, d, page);
  if (!box) return nullptr;
  uiDriver::Found magma = d.find([&](const Ref<uiSprite>& sp) { return sp == Ref<uiSprite>(box); }, "box");
  if (!magma) return nullptr;
  d.clickSeen(magma);
  s.runUntilIdle();
  return box;
}
}  // namespace

TEST_P(Diagram, Session) {
  Session s(GetParam());
  e2e::TextParts texts;
  const String edition = e2e::editionName(GetParam());
  auto& d = s.driver();

  // A diagram from the content index's quick button, opened from its row.
  Ref<trovTopoView> page = e2e::openNewDiagram(s, d);
  ASSERT_TRUE(page);

  const std::vector<std::pair<Integer, Integer>> places = {{300, 250}, {700, 250}, {500, 480}};
  const std::vector<String> words = {"Magma", s.say("Lava", "Lave"), s.say("Ash", "Cendre")};
  d.click(d.byTip(s.say("Add a box", "Ajouter une boîte")));
  for (size_t i = 0; i < places.size(); ++i) {
    d.click(places[i].first, places[i].second);
    d.type(words[i]);
    s.runUntilIdle();
  }
  std::vector<Ref<trovBox>> boxes = onPage<trovBox>(page);
  ASSERT_EQ(boxes.size(), 3u);
  d.click(d.byTip(s.say("Add a connector", "Ajouter un lien")));
  for (const auto& [from, to] : {std::pair<size_t, size_t>{0, 1}, {1, 2}}) {
    d.drag(places[from].first, places[from].second, places[to].first, places[to].second);
    s.runUntilIdle();
  }
  std::vector<Ref<trovLink>> links = onPage<trovLink>(page);
  ASSERT_EQ(links.size(), 2u);
  const Ref<trovBox> middle = boxes[1];
  ASSERT_EQ(links[0]->linkedObjectRef[1], middle);
  ASSERT_EQ(links[1]->linkedObjectRef[0], middle);
  s.look("diagram-linked-" + edition);

  // The middle box deleted, then cut: its links come free where they were; undo attaches them again.
  d.click(d.byTip(s.say("Select Objects", "Sélectionner des objets")));
  const double endX = links[0]->foot[1]->loc->x, endY = links[0]->foot[1]->loc->y;
  for (const char* removal : {"Delete", "Cmd+X"}) {
    SCOPED_TRACE(removal);
    uiDriver::Found lava =
        d.find([&](const Ref<uiSprite>& sp) { return sp == Ref<uiSprite>(middle); }, "box");
    ASSERT_TRUE(lava);
    d.click(lava);
    if (String(removal) == "Delete")
      d.key("Delete");
    else
      d.chord(removal);
    s.runUntilIdle();
    s.look(String("diagram-removed-") + (String(removal) == "Delete" ? "delete-" : "cut-") + edition);
    ASSERT_EQ(onPage<trovBox>(page).size(), 2u);
    ASSERT_EQ(onPage<trovLink>(page).size(), 2u);
    EXPECT_FALSE(links[0]->linkedObjectRef[1]);
    EXPECT_FALSE(links[1]->linkedObjectRef[0]);
    EXPECT_EQ(links[0]->foot[1]->loc->x, endX);
    EXPECT_EQ(links[0]->foot[1]->loc->y, endY);
    d.chord("Cmd+Z");
    s.runUntilIdle();
    EXPECT_EQ(links[0]->linkedObjectRef[1], middle);
    EXPECT_EQ(links[1]->linkedObjectRef[0], middle);
    d.chord("Cmd+Shift+Z");
    s.runUntilIdle();
    EXPECT_FALSE(links[0]->linkedObjectRef[1]);
    d.chord("Cmd+Z");
    s.runUntilIdle();
    EXPECT_EQ(links[1]->linkedObjectRef[0], middle);
  }
  s.look("diagram-undone-" + edition);

  // Scrolled a little, the page exported as a picture: every box shows its fill there.
  d.wheel(500, 400, 0, 3);
  s.runUntilIdle();
  s.dialogs().files.push_back(s.inHome("diagram.png"));
  s.choose({s.say("File", "Fichier"), s.say("Export", "Exporter"),
            s.say("In Image Format (.PNG)", "En format image (.PNG)")});
  Ref<Picture> pic = OpenAsPicture(s.inHome("diagram.png"));
  ASSERT_TRUE(pic);
  const double left = page->bounds->x() - 40, top = page->bounds->y() - 40;
  EXPECT_EQ(pic->Width(), Integer(page->bounds->w() + 80));
  for (const Ref<trovBox>& b : boxes) {
    SCOPED_TRACE(b->myEditor->text());
    Ref<bRect> r = b->getBounds();
    ASSERT_TRUE(b->paintInfo && b->paintInfo->fillColor);
    // Inside the box, left of its text.
    const Integer x = Integer(r->x() + 5 - left), y = Integer(r->y() + r->h() / 2 - top);
    EXPECT_EQ(pic->Graphics()->Pixel(x, y).value, b->paintInfo->fillColor->c.value);
    // And the box's text is written in it.
    Integer ink = 0;
    for (Integer px = Integer(r->x() - left); px < Integer(r->x() + r->w() - left); ++px)
      if (pic->Graphics()->Pixel(px, y).value != b->paintInfo->fillColor->c.value) ++ink;
    EXPECT_GT(ink, 4);
  }
}

TEST_P(Diagram, APastedBoxKeepsTheTextStyleOfItsBox) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  Ref<trovTopoView> page = e2e::openNewDiagram(s, d);
  ASSERT_TRUE(page);

  // A box written "Magma", selected and made bold from the menu, then copied and pasted.
  const Ref<trovBox> source = addSelectedMagmaBox(s, d, page);
  ASSERT_TRUE(source);
  ASSERT_TRUE(
      s.choose({s.say("Edit", "Edition"), s.say("Text Style", "Style du texte"), s.say("Bold", "Gras")}));
  const Ref<textStyle> made = firstRunStyle(source);
  ASSERT_TRUE(made);
  ASSERT_TRUE(made->tBold);
  d.chord("Cmd+C");
  d.chord("Cmd+V");
  s.runUntilIdle();

  std::vector<Ref<trovBox>> boxes = onPage<trovBox>(page);
  ASSERT_EQ(boxes.size(), 2u);
  const Ref<trovBox> pasted = boxes[0] == source ? boxes[1] : boxes[0];
  EXPECT_EQ(pasted->myEditor->text(), "Magma");
  const Ref<textStyle> kept = firstRunStyle(pasted);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->tBold);
  EXPECT_EQ(kept->tSize, made->tSize);
  EXPECT_EQ(kept->tFont, made->tFont);
  // The copy has a text of its own.
  EXPECT_NE(pasted->myEditor->src, source->myEditor->src);
  // And it is drawn as wide as its source, its bold text laid out alike.
  EXPECT_EQ(pasted->getBounds()->w(), source->getBounds()->w());
}

// Delete takes away the box just pasted, as the trash button does, and leaves its source.
TEST_P(Diagram, DeleteRemovesTheBoxJustPasted) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  Ref<trovTopoView> page = e2e::openNewDiagram(s, d);
  ASSERT_TRUE(page);
  const Ref<trovBox> source = addSelectedMagmaBox(s, d, page);
  ASSERT_TRUE(source);
  d.chord("Cmd+C");
  d.chord("Cmd+V");
  s.runUntilIdle();
  ASSERT_EQ(onPage<trovBox>(page).size(), 2u);
  d.key("Delete");
  s.runUntilIdle();
  const std::vector<Ref<trovBox>> left = onPage<trovBox>(page);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], source);
}

// A box copied and pasted three times: each paste lands a step down and right of the last, so no copy
// hides another; a new copy starts again where the first paste went.
TEST_P(Diagram, EachPasteOfTheSameCopyLandsBesideTheLast) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  Ref<trovTopoView> page = e2e::openNewDiagram(s, d);
  ASSERT_TRUE(page);
  ASSERT_TRUE(addSelectedMagmaBox(s, d, page));
  d.chord("Cmd+C");
  // Where the pupil sees each pasted box: the finder's rectangle of the one box selected after a paste.
  auto paste = [&] {
    d.chord("Cmd+V");
    s.runUntilIdle();
    d.redraw();
    std::vector<Ref<trovBox>> boxes = onPage<trovBox>(page);
    return boxes.empty() ? uiDriver::Box{} : d.boundsOf(boxes.back());
  };
  const uiDriver::Box first = paste(), second = paste(), third = paste();
  ASSERT_EQ(onPage<trovBox>(page).size(), 4u);
  ASSERT_FALSE(first.empty());
  const Integer step = Integer(qelView::copyStep);
  EXPECT_EQ(second.x - first.x, step);
  EXPECT_EQ(second.y - first.y, step);
  EXPECT_EQ(third.x - second.x, step);
  EXPECT_EQ(third.y - second.y, step);
  EXPECT_EQ(second.w, first.w);
  // The last copy, copied again, is a new content: its paste goes where the first one went.
  d.chord("Cmd+C");
  const uiDriver::Box again = paste();
  EXPECT_EQ(again.x, first.x);
  EXPECT_EQ(again.y, first.y);
}

TEST_P(Diagram, ASelectedBoxShowsItsHandlesAndItsCornerHandleResizesItWithAnUndo) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  Ref<trovTopoView> page = e2e::openNewDiagram(s, d);
  ASSERT_TRUE(page);
  const Ref<trovBox> box = addMagmaBox(s, d, page);
  ASSERT_TRUE(box);

  // Nothing selected: no handle can be hit anywhere.
  d.click(700, 500);
  s.runUntilIdle();
  auto handles = [&] {
    Integer n = 0;
    for (const uiDriver::Found& f : d.sprites()) n += Integer(bool(cast<trovHandle>(f.sprite)));
    return n;
  };
  EXPECT_EQ(handles(), 0);

  // Selected, the box shows its four corner handles, in its frame's blue.
  uiDriver::Found magma = d.find([&](const Ref<uiSprite>& sp) { return sp == Ref<uiSprite>(box); }, "box");
  ASSERT_TRUE(magma);
  d.clickSeen(magma);
  s.runUntilIdle();
  ASSERT_TRUE(box->selected());
  EXPECT_EQ(handles(), 4);
  ASSERT_TRUE(box->theResizer);
  const Ref<trovHandle> corner = box->theResizer->defHandles[2];
  uiDriver::Found grip =
      d.find([&](const Ref<uiSprite>& sp) { return sp == Ref<uiSprite>(corner); }, "handle");
  ASSERT_TRUE(grip);
  EXPECT_GT(d.probe(d.seenBox(grip, 2)).count(corner->myColor), 0);

  // Its bottom right handle dragged out: the box grows that way, its top left corner stays.
  const double x = box->bounds->x(), y = box->bounds->y(), w = box->bounds->w(), h = box->bounds->h();
  const auto [gx, gy] = d.clickPoint(grip);
  d.drag(gx, gy, gx + 90, gy + 60, 10);
  s.runUntilIdle();
  EXPECT_DOUBLE_EQ(box->bounds->x(), x);
  EXPECT_DOUBLE_EQ(box->bounds->y(), y);
  EXPECT_GT(box->bounds->w(), w + 40);
  EXPECT_GT(box->bounds->h(), h + 20);
  const double grownW = box->bounds->w(), grownH = box->bounds->h();
  // The handles follow the new corner: the grip is found again where the drag left it.
  grip = d.find([&](const Ref<uiSprite>& sp) { return sp == Ref<uiSprite>(corner); }, "handle");
  ASSERT_TRUE(grip);
  EXPECT_GT(grip.bounds.centreX(), gx + 40);

  // One undo step gives the old size back, redo the new one.
  d.chord("Cmd+Z");
  s.runUntilIdle();
  EXPECT_DOUBLE_EQ(box->bounds->w(), w);
  EXPECT_DOUBLE_EQ(box->bounds->h(), h);
  d.chord("Cmd+Shift+Z");
  s.runUntilIdle();
  EXPECT_DOUBLE_EQ(box->bounds->w(), grownW);
  EXPECT_DOUBLE_EQ(box->bounds->h(), grownH);
}

INSTANTIATE_TEST_SUITE_P(Pupil, Diagram, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
