#pragma once
// The toolbar buttons on a page: the tools fixture's window with a plain front layer that holds the button
// row under test, over a page view that can hold blocks, and pictures of chosen sizes put into the
// interface picture library under a name.

#include "canvas/ActionnABLE.h"
#include "canvas/btnGroup.h"
#include "canvas/uiButton.h"
#include "canvas/uiLayer.h"
#include "foundation/bBitmap.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "tools/toolsSupport.h"

namespace buttonsTest {

// A responder that keeps what it was told.
class Told : public Object, public ActionnABLE {
 public:
  struct Report {
    Ref<uiSprite> sender;
    Variant command;
  };
  std::vector<Report> reports;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant& command) override {
    reports.push_back({sender, command});
  }
};

// A plain button painting its whole box, clickable over all of it.
class Plate : public uiButton {
 public:
  Plate(Integer w, Integer h, Color c) : colour(c) {
    width = w;
    height = h;
    loc = make<bPoint>(0, 0);
  }
  Color colour;
  Integer left() const { return loc->xi() - width / 2; }
  Integer top() const { return loc->yi() - height / 2; }
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    if (view) {
      view->setForeColor(colour);
      view->fillRect(left(), top(), width, height, 0, false);
    }
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(left(), top(), width, height, 0, false);
    }
  }
};

class Buttons : public toolsTest::Tools {
 protected:
  Ref<uiLayer> front;

  // The page view under a front layer without a chrome, the page's origin at the canvas's top left. The
  // picture library is read here: buttons are made after.
  void openPage() {
    open(false);
    front = make<uiLayer>();
    canvas->theInterface = front;
  }
  void show(const Ref<uiSprite>& row) {
    front->setSpriteVisible(row);
    driver->redraw();
  }
  void openRow(const Ref<uiSprite>& row) {
    openPage();
    show(row);
  }
  void resize(Integer w) {
    canvas->setBounds(0, 0, w, H);
    driver->redraw();
  }
  // A plain picture of that size under the name, in one colour.
  static void putPicture(const String& name, Integer w, Integer h, Color c) {
    Ref<Picture> pic = Picture::create(w, h);
    pic->Graphics()->setForeColor(c);
    pic->Graphics()->FillRect(0, 0, w, h);
    auto b = make<bBitmap>();
    b->pic = pic;
    generalUtils::appLibrary->setValue(name, b);
  }
};

}  // namespace buttonsTest
