// Object lists and layered lists: typed access, bringing to the front, and the layers that keep higher
// categories in front whatever the order of insertion.

#include <gtest/gtest.h>

#include <random>

#include "foundation/traceCapture.h"
#include "framework/objects/objectSupport.h"
#include "framework/objects/qelListLayered.h"

using objectTest::Thing;
using objectTest::thing;

namespace {
std::vector<String> namesOf(const std::vector<Ref<uiSprite>>& sprites) {
  std::vector<String> out;
  for (const auto& s : sprites) out.push_back(cast<Thing>(s) ? cast<Thing>(s)->name : String("?"));
  return out;
}
std::vector<String> drawn(const Ref<uiList>& list, std::vector<String>& log) {
  log.clear();
  list->draw(nullptr, nullptr, nullptr);
  return log;
}
using Names = std::vector<String>;
}  // namespace

TEST(LayeredList, AHigherCategoryIsDrawnInFrontWhateverTheOrderOfInsertion) {
  std::vector<String> log;
  auto list = make<qelListLayered>();
  auto note = thing("note", 5, &log);
  auto box = thing("box", 2, &log);
  list->add(note);
  list->add(box);
  EXPECT_EQ(namesOf(list->spList), (Names{"note", "box"}));
  EXPECT_EQ(drawn(list, log), (Names{"box", "note"}));
  // Holding a note makes six layers, layer 4 empty.
  ASSERT_EQ(list->privLayer.size(), 6u);
  EXPECT_TRUE(list->privLayer[4]->spList.empty());

  // Inserted at 0: first in the flat list, but in front within layer 2.
  auto first = thing("first", 2, &log);
  list->insert(0, first);
  EXPECT_EQ(namesOf(list->spList), (Names{"first", "note", "box"}));
  EXPECT_EQ(namesOf(list->layer(2)->spList), (Names{"box", "first"}));
  EXPECT_EQ(drawn(list, log), (Names{"box", "first", "note"}));
  EXPECT_TRUE(list->getObj(0) == first);
}

TEST(LayeredList, BringingAGroupToTheFrontKeepsTheGroupsOrderWithinEachLayer) {
  std::vector<String> log;
  auto plain = make<qelList>();
  auto layered = make<qelListLayered>();
  auto a = thing("A", 2, &log), b = thing("B", 2, &log), c = thing("C", 1, &log), d = thing("D", 2, &log);
  auto stranger = thing("X", 2, &log);
  for (const auto& o : {a, b, c, d}) {
    plain->add(o);
    layered->add(o);
  }
  auto group = make<qelList>();
  for (const auto& o : {a, stranger, b, c}) group->add(o);

  plain->orderToFront(group);
  EXPECT_EQ(namesOf(plain->spList), (Names{"D", "A", "B", "C"}));
  EXPECT_EQ(drawn(plain, log), (Names{"D", "A", "B", "C"}));

  layered->orderToFront(group);
  EXPECT_EQ(namesOf(layered->spList), (Names{"D", "A", "B", "C"}));
  // C stays behind every object of layer 2.
  EXPECT_EQ(drawn(layered, log), (Names{"C", "D", "A", "B"}));

  // A list brought to the front by itself keeps its order; an object it does not hold changes nothing.
  layered->orderToFront(layered);
  EXPECT_EQ(namesOf(layered->spList), (Names{"D", "A", "B", "C"}));
  layered->orderToFrontInList(stranger);
  plain->orderToFrontInList(stranger);
  EXPECT_EQ(namesOf(layered->spList), (Names{"D", "A", "B", "C"}));
  EXPECT_EQ(namesOf(plain->spList), (Names{"D", "A", "B", "C"}));
  EXPECT_EQ(drawn(layered, log), (Names{"C", "D", "A", "B"}));
}

TEST(LayeredList, OnlyPageObjectsAndEachOnlyOnce) {
  auto list = make<qelListLayered>();
  auto box = thing("box", 2);
  auto sprite = make<uiSprite>();
  list->add(sprite);
  list->addBlindly(sprite);
  list->insert(0, sprite);
  EXPECT_EQ(list->uBound(), -1);

  list->add(box);
  list->addBlindly(box);
  TraceCapture traces;
  list->insert(0, box);
  EXPECT_FALSE(traces.lines().empty());
  EXPECT_EQ(list->uBound(), 0);
  EXPECT_EQ(list->layer(2)->uBound(), 0);

  list->remove(sprite);
  list->remove(thing("other", 2));
  EXPECT_EQ(list->uBound(), 0);
  list->remove(box);
  EXPECT_EQ(list->uBound(), -1);
  EXPECT_EQ(list->layer(2)->uBound(), -1);
}

TEST(LayeredList, EmptyingKeepsTheLayers) {
  auto list = make<qelListLayered>();
  auto note = thing("note", 5), box = thing("box", 2);
  list->add(note);
  list->add(box);
  list->removeAllBut(make<uiSprite>());
  EXPECT_EQ(list->uBound(), -1);
  EXPECT_EQ(list->privLayer.size(), 6u);
  for (const auto& l : list->privLayer) EXPECT_TRUE(l->spList.empty());

  list->add(note);
  list->add(box);
  list->removeAllBut(box);
  EXPECT_EQ(namesOf(list->spList), (Names{"box"}));
  EXPECT_EQ(namesOf(list->layer(2)->spList), (Names{"box"}));
  EXPECT_TRUE(list->layer(5)->spList.empty());

  list->removeAll();
  EXPECT_EQ(list->uBound(), -1);
  EXPECT_EQ(list->privLayer.size(), 6u);

  list->add(box);
  list->emptyLayers();
  EXPECT_EQ(list->uBound(), 0);
  EXPECT_TRUE(list->layer(2)->spList.empty());
  EXPECT_FALSE(list->layer(-1));
}

TEST(LayeredList, BecomesCopiesTheFlatListAndEveryLayer) {
  auto from = make<qelListLayered>();
  auto note = thing("note", 5), box = thing("box", 2), base = thing("base", 0);
  for (const auto& o : {note, box, base}) from->add(o);
  auto into = make<qelListLayered>();
  into->add(thing("old", 1));
  ASSERT_EQ(into->privLayer.size(), 2u);

  into->becomes(from);
  EXPECT_EQ(namesOf(into->spList), (Names{"note", "box", "base"}));
  ASSERT_EQ(into->privLayer.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(namesOf(into->privLayer[i]->spList), namesOf(from->privLayer[i]->spList));
    EXPECT_FALSE(into->privLayer[i] == from->privLayer[i]);
  }
  // Surplus layers go.
  auto small = make<qelListLayered>();
  small->add(thing("x", 1));
  into->becomes(small);
  EXPECT_EQ(into->privLayer.size(), 2u);
  EXPECT_EQ(namesOf(into->spList), (Names{"x"}));
}

TEST(ObjectList, TypedAccessAndDumps) {
  auto list = make<qelList>();
  auto box = thing("box");
  list->add(box);
  list->add(make<uiSprite>());
  EXPECT_TRUE(list->getObj(0) == box);
  EXPECT_FALSE(list->getObj(1));
  EXPECT_FALSE(list->getObj(-1));
  EXPECT_FALSE(list->getObj(2));
  EXPECT_TRUE(list->getObjBlindly(0) == box);

  TraceCapture traces;
  list->dump("#");
  EXPECT_TRUE(traces.has("##<>"));
  EXPECT_TRUE(traces.has("#<end>"));

  auto layered = make<qelListLayered>();
  layered->add(box);
  box->privID = make<ddID>(Ref<ddDepot>(), 12);
  layered->add(thing("unbound", 1));
  TraceCapture more;
  layered->dump("-");
  EXPECT_TRUE(more.has("-<LAYER 0>"));
  EXPECT_TRUE(more.has("--<12>"));
  bool content = false;
  for (const String& line : more.lines())
    content = content || (line.rfind("CONTENT pure:[", 0) == 0 && line.find("nil, ]  TOT=1") != String::npos);
  EXPECT_TRUE(content);
  layered->dumpContent(true);
  EXPECT_TRUE(more.has("      <12>"));
}

// Random adds, inserts, removals and front moves keep every object in its one layer and nothing else there.
TEST(LayeredList, LayersFollowTheFlatListUnderRandomOperations) {
  std::mt19937 random(7);
  std::vector<Ref<Thing>> pool;
  for (Integer i = 0; i < 24; ++i) pool.push_back(thing("o" + Str(i), Integer(random() % 6)));
  auto list = make<qelListLayered>();
  auto pick = [&] { return pool[random() % pool.size()]; };
  for (int step = 0; step < 600; ++step) {
    switch (random() % 6) {
      case 0:
        list->add(pick());
        break;
      case 1:
        list->insert(Integer(random() % 30) - 2, pick());
        break;
      case 2:
        list->remove(pick());
        break;
      case 3:
        list->removeBlindly(Integer(random() % 30));
        break;
      case 4:
        list->orderToFrontInList(pick());
        break;
      default:
        if (random() % 20 == 0) list->removeAllBut(pick());
    }
    size_t layered = 0;
    for (size_t l = 0; l < list->privLayer.size(); ++l) {
      layered += list->privLayer[l]->spList.size();
      for (const auto& s : list->privLayer[l]->spList) {
        auto obj = cast<Thing>(s);
        ASSERT_TRUE(obj);
        ASSERT_EQ(obj->category, Integer(l));
        ASSERT_GE(list->has(obj), 0);
      }
    }
    ASSERT_EQ(layered, list->spList.size()) << "step " << step;
    for (const auto& s : list->spList) ASSERT_GE(list->layer(cast<Thing>(s)->category)->has(s), 0);
  }
}
