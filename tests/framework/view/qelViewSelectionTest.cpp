// qelView_content.cpp, the selection: its list and the objects' own flags kept in step, the responsible
// object, and the objects that refuse selection.

#include "framework/view/pageSupport.h"

using namespace pageTest;

namespace {
// Reads the objects' own marks in the order of the vector given, not in the order of selecting.
// The selection is kept twice, as a list and as these marks, so checking the list alone would miss
// a mark left behind.
std::vector<bool> flags(const std::vector<Ref<Card>>& cards) {
  std::vector<bool> out;
  for (const auto& c : cards) out.push_back(c->isSelected);
  return out;
}
}  // namespace

TEST_F(Pages, AddingGoesToTheResponsibleObjectOnceAndNeverToARefusingOne) {
  auto cards = fill({"A", "B", "C"});
  auto part = card("part");
  // part is not inserted in the page itself; it reaches the selection only through B, which is
  // there. stray is the opposite case, a container that is on no page.
  part->setContainer(cards[1]);
  auto stray = card("stray");
  auto strayPart = card("strayPart");
  strayPart->setContainer(stray);
  cards[2]->dontSelect = true;

  view->selectAdd(cards[0]);
  view->selectAdd(cards[0]);
  view->selectAdd(part);       // selects its container
  view->selectAdd(strayPart);  // no container on the page: nothing
  view->selectAdd(nullptr);
  view->selectAdd(cards[2]);  // refuses
  EXPECT_EQ(namesOf(view->content().selection), (std::vector<String>{"A", "B"}));
  EXPECT_EQ(flags(cards), (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(part->isSelected);
  EXPECT_TRUE(view->isSomethingSelected());
  EXPECT_TRUE(view->isSomethingThere());

  // Removing resolves the object as adding does: part is not in the list, so its container B
  // leaves and A stays.
  view->selectRemove(part);
  EXPECT_EQ(namesOf(view->content().selection), std::vector<String>{"A"});
  EXPECT_FALSE(cards[1]->isSelected);
}

TEST_F(Pages, SelectingAloneClearsEveryOtherFlag) {
  auto cards = fill({"A", "B", "C"});
  cards[2]->dontSelect = true;
  view->selectAdd(cards[0]);
  view->selectAdd(cards[1]);
  view->selectAddAlone(cards[1]);
  EXPECT_EQ(namesOf(view->content().selection), std::vector<String>{"B"});
  EXPECT_EQ(flags(cards), (std::vector<bool>{false, true, false}));
  // Again on the only selected object: the same list, only its flag set.
  view->selectAddAlone(cards[1]);
  EXPECT_EQ(namesOf(view->content().selection), std::vector<String>{"B"});
  EXPECT_EQ(flags(cards), (std::vector<bool>{false, true, false}));
  // A refusing object empties the selection.
  view->selectAddAlone(cards[2]);
  // The refusal does not protect the earlier selection: B is dropped although C does not take its
  // place.
  EXPECT_FALSE(view->isSomethingSelected());
  EXPECT_EQ(flags(cards), (std::vector<bool>{false, false, false}));
}

TEST_F(Pages, SelectAllTakesTheAcceptingObjectsBackToFrontAndAsksForARedraw) {
  canvas->redrawNeeded = false;
  view->selectAll(ev);
  EXPECT_FALSE(view->isSomethingSelected());
  EXPECT_FALSE(view->isSomethingThere());
  EXPECT_TRUE(view->redrawNeeded) << "a redraw even on an empty page";

  auto cards = fill({"A", "B", "C", "D", "E"});
  cards[3]->dontSelect = true;
  // E is selected beforehand, yet the result lists it once and last: selectAll gives the page's
  // order, not the order of picking.
  view->selectAdd(cards[4]);
  view->selectAll(ev);
  EXPECT_EQ(namesOf(view->content().selection), (std::vector<String>{"A", "B", "C", "E"}));
  EXPECT_EQ(flags(cards), (std::vector<bool>{true, true, true, false, true}));
  view->selectClear(ev);
  EXPECT_FALSE(view->isSomethingSelected());
  EXPECT_EQ(flags(cards), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(Pages, ReplacingTakesTheListAsItIsButOnlyObjectsOfThePage) {
  auto cards = fill({"A", "B", "C"});
  cards[1]->dontSelect = true;
  auto gone = card("gone");
  auto wanted = make<qelList>();
  // Only gone is dropped. The refusing B enters the list at its place while its mark stays false,
  // so after a replace the list and the marks can differ.
  for (auto o : std::vector<Ref<Card>>{cards[2], cards[1], gone}) wanted->addBlindly(o);
  view->selectAdd(cards[0]);
  view->selectReplace(wanted);
  EXPECT_EQ(namesOf(view->content().selection), (std::vector<String>{"C", "B"}));
  EXPECT_EQ(flags(cards), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(view->isSomethingSelected());
  view->selectReplace(make<qelList>());
  EXPECT_FALSE(view->isSomethingSelected());
}

TEST_F(Pages, BringingToTheFrontKeepsTheListsOrder) {
  auto cards = fill({"A", "B", "C", "D"});
  auto group = make<qelList>();
  group->add(cards[0]);
  group->add(cards[2]);
  // An object of no page must not be inserted by the move: A B C D becomes B D A C, still four
  // entries, with the group at the end, which is the front.
  group->add(card("elsewhere"));
  view->selectionToFront(group);
  EXPECT_EQ(names(), (std::vector<String>{"B", "D", "A", "C"}));
}

TEST_F(Pages, AnEditorInUseMakesEveryObjectSelectable) {
  auto c = card("A");
  c->dontSelect = true;
  // Without an editor the object's own dontSelect decides; passing one overrides the refusal.
  EXPECT_FALSE(view->isThisObjectSelectable(c, nullptr));
  EXPECT_TRUE(view->isThisObjectSelectable(c, make<uiEditor>()));
  c->dontSelect = false;
  EXPECT_TRUE(view->isThisObjectSelectable(c, nullptr));
}
