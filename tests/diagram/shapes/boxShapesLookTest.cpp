// A picture to look at: a box of each shape with a two-line text, a box with a picture, their hooks
// marked, and the three arrow heads at the ends of short lines, drawn at zoom 1 and at zoom 2.

#include <gtest/gtest.h>

#include <numbers>

#include "diagram/shapes/boxStyleSupport.h"
#include "diagram/shapes/trovArrowStyle.h"
#include "platform/Graphics.h"
#include "support/testSupport.h"

using boxStyleSupport::laidOut;
using boxStyleSupport::newBox;

namespace {

constexpr Color kShapesLookPage{0xEEF2F6};
constexpr Color kShapesLookHook{0xFF2200};

struct ShapesLookBox {
  const char* style;
  Ref<trovBoxStyled> box;
};

}  // namespace

TEST(BoxShapesLook, EveryShapeWithItsHooksAndTheArrowHeads) {
  std::vector<ShapesLookBox> boxes;
  const char* styles[] = {"rect", "rounded", "underline", "decision", "ellipse", "flower", "bulle", "rect"};
  for (size_t i = 0; i < 8; ++i) {
    const double cx = 90 + 170 * double(i % 4), cy = 70 + 140 * double(i / 4);
    Ref<trovBoxStyled> box = newBox(String("A ") + styles[i] + "\rbox", cx, cy);
    if (i == 7) {
      boxStyleSupport::withPicture(box, 40, 30, Color(0x3388CC));
      box->textDisposition->text = "textLeft";
    }
    box->paintInfo = make<paintStyle>();
    laidOut(box, styles[i]);
    boxes.push_back({styles[i], box});
  }
  const char* heads[] = {"std", "rhombus", "circle"};

  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    Ref<Picture> pic = Picture::create(Integer(700 * zoom), Integer(340 * zoom), 32);
    mathAndGraphics::fillWithColor(pic, kShapesLookPage);
    Ref<bGraphics> view = boxStyleSupport::surfaceOn(pic, false, zoom);
    for (const ShapesLookBox& b : boxes) {
      view->paintSettings(b.box->paintInfo);
      globTopoStyle::getBoxStyle(b.style)->draw(nullptr, view, nullptr, b.box);
      Ref<Graphics> marks = pic->Graphics();
      marks->setForeColor(kShapesLookHook);
      for (size_t n = 1; n < b.box->PRIVhooks.size(); ++n) {
        const Ref<bPoint>& h = b.box->PRIVhooks[n];
        marks->FillOval(Integer(h->x * zoom) - 3, Integer(h->y * zoom) - 3, 7, 7);
      }
    }
    // Lines arriving from the left at each head's end.
    for (int i = 0; i < 3; ++i) {
      auto ps = make<paintStyle>();
      view->paintSettings(ps);
      const double x = 140 + 200 * i, y = 310;
      view->drawLine(x - 100, y, x, y, true);
      auto head = make<bShape>();
      globTopoStyle::getArrowStyle(heads[i])->calcArrowShape(head);
      head->adjust(0);
      head->moveTo(x, y);
      ps->fillColor = make<bColor>(Color(0x000000));
      view->paintSettings(ps);
      view->paintShape(head, nullptr, 0, false);
    }
    testSupport::saveLook(pic, zoom == 1 ? "box_shapes_zoom1.png" : "box_shapes_zoom2.png");

    Ref<Graphics> g = pic->Graphics();
    auto px = [&](double x, double y) { return g->Pixel(Integer(x * zoom), Integer(y * zoom)); };
    for (const ShapesLookBox& b : boxes) {
      SCOPED_TRACE(b.style);
      // A hook marker on every hook; some ink of the text; the fill beyond the text's end.
      for (size_t n = 1; n < b.box->PRIVhooks.size(); ++n) {
        const Ref<bPoint>& h = b.box->PRIVhooks[n];
        const Color c = g->Pixel(Integer(h->x * zoom), Integer(h->y * zoom));
        EXPECT_EQ(c, kShapesLookHook) << "hook " << n;
      }
      const Ref<bRect>& r = b.box->bounds;
      Integer dark = 0;
      for (double y = r->y() + 2; y < r->y() + r->h() - 2; y += 1.0 / zoom)
        for (double x = r->x() + 2; x < r->x() + r->w() - 2; x += 1.0 / zoom)
          if (px(x, y).Red() < 0x60) ++dark;
      EXPECT_GT(dark, Integer(40 * zoom * zoom)) << "the text";
      if (!b.box->boxPic->picture()) {
        EXPECT_EQ(px(r->x() + r->w() - 8, r->y() + r->h() / 2), Color(0xFFFFFF)) << "the fill";
      }
    }
    // The picture of the last box, and the heads' ink at their tips' left.
    EXPECT_EQ(px(boxes[7].box->boxPic->topX + 20, boxes[7].box->boxPic->topY + 15), Color(0x3388CC));
    for (int i = 0; i < 3; ++i) EXPECT_LT(px(140 + 200 * i - 3, 310).Red(), 0x60) << heads[i];
  }
}
