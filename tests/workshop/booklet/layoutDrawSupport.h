#pragma once
// The booklet's drawing tests: a surface that keeps every line of text drawn on it and every picture
// copied onto it, and a booklet laid out on a letter setup, drawn on a canvas-sized picture with a finder.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/bBitmap.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "workshop/booklet/bookletSupport.h"

namespace layoutDrawTest {

struct drawnText {
  String text;
  double x = 0, y = 0;
};

struct drawnBitmap {
  Ref<bBitmap> bitmap;
  Integer x = 0, y = 0, w = 0, h = 0, srcX = 0, srcY = 0, srcW = 0, srcH = 0;
};

// Draws as any surface does and remembers what it drew.
class keepingGraphics : public bGraphics {
 public:
  using bGraphics::bGraphics;
  std::vector<drawnText> texts;
  std::vector<drawnBitmap> bitmaps;

  void drawString(const String& text, double x, double y, double wrapWidth) override {
    texts.push_back({text, x, y});
    bGraphics::drawString(text, x, y, wrapWidth);
  }
  void drawBitmap(const Ref<bBitmap>& b, Integer x, Integer y, Integer w, Integer h, Integer srcX,
                  Integer srcY, Integer srcW, Integer srcH) override {
    bitmaps.push_back({b, x, y, w, h, srcX, srcY, srcW, srcH});
    bGraphics::drawBitmap(b, x, y, w, h, srcX, srcY, srcW, srcH);
  }
  void drawBitmapSXSY(const Ref<bBitmap>& b, Integer x, Integer y, Integer w, Integer h, Integer srcX,
                      Integer srcY, Integer srcW, Integer srcH) override {
    bitmaps.push_back({b, x, y, w, h, srcX, srcY, srcW, srcH});
    bGraphics::drawBitmapSXSY(b, x, y, w, h, srcX, srcY, srcW, srcH);
  }
  const drawnBitmap* bitmapOf(const Ref<bBitmap>& b) const {
    for (const drawnBitmap& d : bitmaps)
      if (d.bitmap == b) return &d;
    return nullptr;
  }
};

inline Ref<bBitmap> plainBitmap(Integer w, Integer h, Color c) {
  auto b = make<bBitmap>();
  b->pic = Picture::create(w, h, 32);
  mathAndGraphics::fillWithColor(b->pic, c);
  return b;
}

class LayoutDraw : public bookletTest::Booklet {
 protected:
  Ref<Picture> picture;
  Ref<keepingGraphics> view;
  Ref<bGraphics> finder;

  // One draw of the page on a canvas-sized picture, with a finder.
  void drawPage() {
    picture = Picture::create(canvas->Width(), canvas->Height(), 32);
    view = make<keepingGraphics>(picture->Graphics(), nullptr);
    Ref<Picture> finderPicture = Picture::create(canvas->Width(), canvas->Height(), 32);
    finder = make<bGraphics>(finderPicture->Graphics(), nullptr);
    finder->initIDALL();
    booklet->draw(ev, view, finder);
  }
  // Whether the object was painted into the finder of the last draw.
  template <class T>
  bool inFinder(const Ref<T>& o) const {
    if (!finder || !finder->idALL || !o) return false;
    const Object* wanted = dynamic_cast<const Object*>(o.get());
    for (Integer i = 0; i < finder->idALL->Count(); ++i)
      if (finder->idALL->valueAt(i).objectValue().get() == wanted) return true;
    return false;
  }
  // A laid-out booklet of the given number of one-line pages (paragraphs that each fill a page).
  void layOutPages(Integer count) {
    givePrinter();
    enter();
    runLayout();
    while (booklet->pagesCount() + 1 < count) booklet->gimmeFreshPage();
    booklet->P03_sheetsArrange(ev);
  }
  const drawnText* textAt(double x, double y) const {
    for (const drawnText& t : view->texts)
      if (t.x == x && t.y == y) return &t;
    return nullptr;
  }
};

}  // namespace layoutDrawTest
