// qelView_content.cpp: undoing a cut or a removal puts the objects back in one pass over the page, and
// inserting many new objects costs what is inserted; both give what one insertion after the other gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "editing/bClipboard.h"
#include "framework/objects/qelListLayered.h"
#include "framework/view/pageSupport.h"
#include "support/timeGrowth.h"

using namespace pageTest;

namespace {
// A card that counts how often the page changes its selection or asks for its bounds: the page's work per
// object.
class CountedCard : public Card {
 public:
  CountedCard(double x, double y) : Card("n", x, y) {}
  static inline Integer touched = 0;
  void setSelected(bool on) override {
    ++touched;
    Card::setSelected(on);
  }
  Ref<bRect> getBounds() override {
    ++touched;
    return Card::getBounds();
  }
};

class UndoGrowth : public Pages {
 protected:
  Ref<bClipboard> clip = make<bClipboard>();
  std::vector<Ref<qelObject>> cards;
  // A page of n cards (every third of layer 1 on a layered page), each bound to a record.
  void page(int n) {
    view->selectClear(ev);
    view->content().objects()->removeAll();
    cards.clear();
    for (int i = 0; i < n; ++i) {
      auto c = card("c" + std::to_string(i), 30.0 * (i % 50), 20.0 * (i / 50));
      c->category = i % 3 == 0 ? 1 : 0;
      view->contentObjectInsert(c, -1);
      cards.push_back(c);
    }
  }
  void layered() {
    view->selectClear(ev);
    view->content().setObjects(make<qelListLayered>());
  }
  static std::vector<const uiSprite*> order(const Ref<uiList>& list) {
    std::vector<const uiSprite*> out;
    for (const auto& s : list->spList) out.push_back(s.get());
    return out;
  }
};
}  // namespace

TEST_F(UndoGrowth, UndoingACutPutsEveryObjectBackWhereItStood) {
  // Every other object cut, then the cut undone: the page and its layers are as before, the cut objects
  // selected again.
  for (bool isLayered : {false, true}) {
    {
      SCOPED_TRACE(isLayered ? "layered" : "flat");
      if (isLayered) layered();
      page(12);
      const auto before = order(view->content().objects());
      std::vector<std::vector<const uiSprite*>> layersBefore;
      if (auto l = cast<qelListLayered>(view->content().objects()))
        for (const auto& layer : l->privLayer) layersBefore.push_back(order(layer));
      view->selectClear(ev);
      std::vector<const uiSprite*> taken;
      for (size_t i = 0; i < cards.size(); i += 2) {
        const Ref<qelObject>& c = cards[i];
        view->selectAdd(c);
        taken.push_back(c.get());
      }
      view->clipCut(ev, clip);
      ASSERT_EQ(view->content().objects()->uBound(), 5);
      undo();
      EXPECT_EQ(order(view->content().objects()), before);
      if (auto l = cast<qelListLayered>(view->content().objects())) {
        // Each object put back comes to the front of its layer, in the order of the cut.
        ASSERT_EQ(l->privLayer.size(), layersBefore.size());
        for (size_t k = 0; k < layersBefore.size(); ++k) {
          std::vector<const uiSprite*> expected;
          const std::set<const uiSprite*> cut(taken.begin(), taken.end());
          for (const uiSprite* s : layersBefore[k])
            if (!cut.count(s)) expected.push_back(s);
          for (const uiSprite* s : taken)
            if (std::find(layersBefore[k].begin(), layersBefore[k].end(), s) != layersBefore[k].end())
              expected.push_back(s);
          EXPECT_EQ(order(l->privLayer[k]), expected) << "layer " << k;
        }
      }
      EXPECT_EQ(view->content().selection->uBound(), 5);
      redo();
      EXPECT_EQ(view->content().objects()->uBound(), 5);
    }
  }
}

TEST_F(UndoGrowth, UndoingACutInAnySelectionOrderGivesWhatInsertingInTurnGives) {
  // The objects go back as inserting each in turn at the index it had before the cut does: for a
  // selection not in page order that is not always the order from before (the list as plainly stated is
  // rebuilt beside the page and compared).
  struct Case {
    const char* name;
    std::vector<size_t> picked;
  };
  const std::vector<Case> cases = {
      {"page order", {1, 3, 4, 8}},          {"reversed", {11, 9, 6, 5, 2, 0}},
      {"shuffled", {4, 0, 10, 7, 1, 11, 3}}, {"every one, reversed", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {"the last and the first", {11, 0}},
  };
  for (bool isLayered : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(isLayered ? "layered, " : "flat, ") + c.name);
      if (isLayered) layered();
      page(12);
      std::vector<const uiSprite*> expected = order(view->content().objects());
      std::vector<Integer> at;
      view->selectClear(ev);
      for (size_t i : c.picked) {
        view->selectAdd(cards[i]);
        at.push_back(Integer(i));
      }
      for (size_t i : c.picked) expected.erase(std::find(expected.begin(), expected.end(), cards[i].get()));
      for (size_t k = 0; k < c.picked.size(); ++k) {
        const size_t place = std::min(size_t(at[k]), expected.size());
        expected.insert(expected.begin() + std::ptrdiff_t(place), cards[c.picked[k]].get());
      }
      view->clipCut(ev, clip);
      ASSERT_EQ(view->content().objects()->uBound(), Integer(11 - c.picked.size()));
      undo();
      EXPECT_EQ(order(view->content().objects()), expected);
      EXPECT_EQ(view->content().selection->uBound(), Integer(c.picked.size()) - 1);
      if (auto l = cast<qelListLayered>(view->content().objects())) {
        size_t inLayers = 0;
        for (const auto& layer : l->privLayer) inLayers += layer->spList.size();
        EXPECT_EQ(inLayers, 12u);
      }
      redo();
      EXPECT_EQ(view->content().objects()->uBound(), Integer(11 - c.picked.size()));
    }
  }
}

TEST_F(UndoGrowth, UndoingACutSelectedBackwardsGrowsWithThePage) {
  auto prepare = [&](int n) {
    page(n);
    view->selectAll(ev);
    // The last object selected first: the selection's own order, turned round.
    std::reverse(view->content().selection->spList.begin(), view->content().selection->spList.end());
    view->clipCut(ev, clip);
  };
  auto job = [&](int n) {
    undo();
    ASSERT_EQ(view->content().objects()->uBound(), n - 1);
    ASSERT_EQ(view->content().objects()->get(0), Ref<uiSprite>(cards.front()));
  };
  EXPECT_TRUE(testSupport::growsLessThan(10.0, job, 2000, prepare));
}

TEST_F(UndoGrowth, UndoingACutOfAWholePageGrowsWithThePage) {
  for (bool isLayered : {false, true}) {
    SCOPED_TRACE(isLayered ? "layered" : "flat");
    if (isLayered) layered();
    auto prepare = [&](int n) {
      page(n);
      view->selectAll(ev);
      view->clipCut(ev, clip);
    };
    auto job = [&](int n) {
      undo();
      ASSERT_EQ(view->content().objects()->uBound(), n - 1);
    };
    // Linear is about 4; a search of the page, or a shift of its tail, per object put back about 16.
    EXPECT_TRUE(testSupport::growsLessThan(10.0, job, 2000, prepare));
  }
}

TEST_F(UndoGrowth, InsertingManyNewObjectsGrowsWithThem) {
  // Counted rather than timed, so that a loaded machine cannot fail it: selecting each new object alone in
  // turn, or searching the page for each, touches every object of the page once per object inserted.
  for (bool isLayered : {false, true}) {
    SCOPED_TRACE(isLayered ? "layered" : "flat");
    if (isLayered) layered();
    auto work = [&](int n) {
      page(n);
      std::vector<Ref<qelObject>> fresh;
      for (int i = 0; i < n; ++i) fresh.push_back(make<CountedCard>(10.0 * (i % 40), 15.0 * (i / 40)));
      const Integer before = CountedCard::touched;
      view->actionInsertMany(ev, fresh, "");
      EXPECT_EQ(view->content().objects()->uBound(), 2 * n - 1);
      // The last one is selected alone, as selecting each alone in turn leaves it.
      EXPECT_EQ(view->content().selection->uBound(), 0);
      EXPECT_EQ(view->content().selection->get(0), Ref<uiSprite>(fresh.back()));
      return CountedCard::touched - before;
    };
    const Integer small = work(500), large = work(2000);
    ASSERT_GT(small, 0);
    // About 4 when each object costs the same; 16 when each looks at the whole page.
    EXPECT_LT(double(large) / double(small), 6.0) << large << " against " << small;
  }
}
