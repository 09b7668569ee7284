// The ends of diagram links: made with their link, taking a hook and remembering their place inside a
// box, following the box, copies, and the grab disc they leave in the finder.

#include <vector>

#include "diagram/trovLinkSupport.h"

using boxTest::expectPoint;

namespace {
class LinkFoot : public linkTest::Links {};
}  // namespace

TEST_F(LinkFoot, ALinkMakesItsTwoEndsAtItsPoint) {
  Ref<trovLink> l = trovLink::create(topo, make<bPoint>(30, 40));
  for (Integer i = 0; i < 2; ++i) {
    const Ref<trovFoot>& f = l->foot[size_t(i)];
    ASSERT_TRUE(f);
    EXPECT_EQ(f->which, i);
    EXPECT_EQ(f->boss.lock(), l);
    EXPECT_EQ(f->hookIndex, -1);
    EXPECT_FALSE(f->mouseON);
    expectPoint(f->loc, 30, 40);
    expectPoint(l->pCentLoc[size_t(i)], 0.5, 0.5);
  }
  // No point: both ends at the origin.
  Ref<trovLink> origin = trovLink::create(topo, nullptr);
  expectPoint(origin->foot[1]->loc, 0, 0);
  expectPoint(origin->loc, 0, 0);
}

TEST_F(LinkFoot, TakingAHookRemembersThePlaceInsideTheBoxAndFollowingItUsesIt) {
  Ref<trovBox> box = place(200, 100);
  Ref<bRect> r = box->getBounds();
  Ref<trovLink> l = link(0, 0, 0, 0);
  const Ref<trovFoot>& f = l->foot[1];

  // On a hook: the end goes there.
  f->adjustLocation(box, 2);
  EXPECT_EQ(f->hookIndex, 2);
  expectPoint(f->loc, box->hooks(2)->x, box->hooks(2)->y);
  expectPoint(l->pCentLoc[1], (box->hooks(2)->x - r->x()) / r->w(), (box->hooks(2)->y - r->y()) / r->h());
  expectPoint(l->pCentLoc[0], 0.5, 0.5);

  // Without a hook: the end stays and its place is measured, as a distance from the left and top edges,
  // so that a point left of the box counts as far inside.
  f->moveTo(r->x() - 10, r->y() + r->h() / 4);
  f->adjustLocation(box, 0);
  EXPECT_EQ(f->hookIndex, 0);
  expectPoint(f->loc, r->x() - 10, r->y() + r->h() / 4);
  expectPoint(l->pCentLoc[1], 10 / r->w(), 0.25);

  // The box moves: the end without a hook follows its place, one with a hook its hook.
  box->moveTo(400, 300);
  Ref<bRect> now = box->getBounds();
  f->moveLocation(box);
  expectPoint(f->loc, now->x() + 10, now->y() + now->h() / 4);
  f->hookIndex = 3;
  f->moveLocation(box);
  expectPoint(f->loc, box->hooks(3)->x, box->hooks(3)->y);
  // A number the box has no hook for answers its centre.
  f->hookIndex = 99;
  f->moveLocation(box);
  expectPoint(f->loc, 400, 300);
  // No box: nothing moves.
  f->moveLocation(nullptr);
  f->adjustLocation(nullptr, 5);
  EXPECT_EQ(f->hookIndex, 5);
  expectPoint(f->loc, 400, 300);
}

TEST_F(LinkFoot, ACopiedEndTakesPositionEndAndHook) {
  Ref<trovLink> a = link(10, 20, 30, 40);
  Ref<trovLink> b = link(0, 0, 0, 0);
  a->foot[1]->hookIndex = 7;
  b->foot[1]->becomes(a->foot[1]);
  expectPoint(b->foot[1]->loc, 30, 40);
  EXPECT_NE(b->foot[1]->loc, a->foot[1]->loc);
  EXPECT_EQ(b->foot[1]->hookIndex, 7);
  EXPECT_EQ(b->foot[1]->which, 1);
  EXPECT_EQ(b->foot[1]->boss.lock(), b);
}

TEST_F(LinkFoot, TheGrabDiscGoesIntoTheFinderOnlyWhileTheLinkIsNotCarried) {
  Ref<trovLink> l = link(50, 50, 150, 50);
  const Ref<trovFoot>& f = l->foot[0];
  {
    linkTest::Surfaces s(400, 200, 2);
    f->draw(ev, s.view, s.finder);
    EXPECT_EQ(s.found(50, 50), f->activeColor(false));
    EXPECT_EQ(s.found(50 + 11, 50), f->activeColor(false));
    EXPECT_EQ(s.found(50 + 14, 50), Color(0x000000));
    // Nothing in the view.
    EXPECT_EQ(s.at(50, 50), Color(0xFFFFFF));
  }
  l->flyAround = true;
  linkTest::Surfaces s(200, 100);
  f->draw(ev, s.view, s.finder);
  EXPECT_EQ(s.foundCount(), 0);
  // The pointer over the end marks it; leaving clears the mark.
  f->mouseEnter(ev);
  EXPECT_TRUE(f->mouseON);
  f->mouseLeave(ev);
  EXPECT_FALSE(f->mouseON);
}
