#pragma once
// Diagram links of the tests: links made and bound as the page binds them, boxes to join, the finder and
// view pictures a link draws into, and link records saved and read back.

#include <gtest/gtest.h>

#include "diagram/trovBoxSupport.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"

namespace linkTest {

// A position held by value (page points are shared objects and cannot be copied).
struct XY {
  double x = 0;
  double y = 0;
};

inline XY xyOf(const Ref<bPoint>& p) {
  return XY{p->x, p->y};
}

// Turned points carry rounding of the sine and cosine.
inline void expectNear(const Ref<bPoint>& p, double x, double y) {
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, x, 1e-9);
  EXPECT_NEAR(p->y, y, 1e-9);
}

class Links : public boxTest::Boxes {
 protected:
  // A new link from (x0, y0) to (x1, y1), bound to a new record, its geometry laid out.
  Ref<trovLink> link(double x0, double y0, double x1, double y1, const String& style = "straight") {
    Ref<trovLink> l = trovLink::create(topo, make<bPoint>(x0, y0));
    l->foot[1]->moveTo(x1, y1);
    l->linkStyleName->text = style;
    l->updateLineStyle();
    topo->newIDforObject(l);
    l->foot[0]->moveTo(x0, y0);
    l->foot[1]->moveTo(x1, y1);
    l->recalcAllOtherPositions();
    return l;
  }
  // A link joining the two boxes, placed as the link tool leaves it.
  Ref<trovLink> join(const Ref<trovBox>& a, const Ref<trovBox>& b) {
    Ref<trovLink> l = link(a->loc->x, a->loc->y, b->loc->x, b->loc->y);
    l->footAttach(0, a);
    l->footAttach(1, b);
    l->recalcIntern(true);
    return l;
  }
  // A link bound to a record filled beforehand, as a page being opened binds it.
  Ref<trovLink> openLink(const Ref<ddStuff>& bag) {
    Ref<trovLink> l = trovLink::create(topo, nullptr);
    l->pSTUFF(bag);
    return l;
  }
  Ref<ddStuff> linkRecord() {
    auto bag = make<ddStuff>();
    bag->setGather(doc->depot->asIDsystem());
    bag->setAt("CLASS", Variant(make<pClassID>("LINK")));
    return bag;
  }
  Ref<ddStuff> savedLinkRecord(const Ref<trovLink>& l) {
    Ref<ddDepot> reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
    if (!reopened) return nullptr;
    Ref<ddID> same = reopened->toID(Variant(l->pID()->no));
    if (!same) return nullptr;
    auto bag = make<ddStuff>();
    bag->setGather(same);
    return bag;
  }
};

// A view picture and a finder picture of a page area, drawn at a zoom.
struct Surfaces {
  Ref<Picture> pic;
  Ref<Picture> findPic;
  Ref<bGraphics> view;
  Ref<bGraphics> finder;
  double zoom = 1;

  Surfaces(Integer w, Integer h, double z = 1) : zoom(z) {
    pic = Picture::create(w, h, 32);
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    findPic = Picture::create(w, h, 32);
    mathAndGraphics::fillWithColor(findPic, Color(0x000000));
    auto ctx = make<bGContext>();
    ctx->z = z;
    view = make<bGraphics>(pic->Graphics(), ctx);
    finder = make<bGraphics>(findPic->Graphics(), ctx);
  }
  Color at(double x, double y) const { return pic->Graphics()->Pixel(Integer(x * zoom), Integer(y * zoom)); }
  Color found(double x, double y) const {
    return findPic->Graphics()->Pixel(Integer(x * zoom), Integer(y * zoom));
  }
  // Finder pixels of any colour but the background.
  Integer foundCount() const {
    Integer n = 0;
    for (Integer y = 0; y < findPic->Height(); ++y)
      for (Integer x = 0; x < findPic->Width(); ++x)
        if (findPic->Graphics()->Pixel(x, y) != Color(0x000000)) ++n;
    return n;
  }
};

}  // namespace linkTest
