#pragma once
// The paragraph-styles dialog's tests: a manuscript page with its dialog, the canvas's frames played by
// hand (the frame step, then the drawing on a picture of the canvas's size), and the picture library.

#include <gtest/gtest.h>

#include "canvas/btnRadioCheck.h"
#include "canvas/btnText.h"
#include "canvas/uiCanvas.h"
#include "editing/uiFieldWithMenu.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/textStyle.h"
#include "graphics/bGraphics.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/FontList.h"
#include "platform/Picture.h"
#include "platform/testing/platformTesting.h"
#include "store/ddFIleUtils.h"
#include "store/pTextPresenter.h"
#include "support/builtFaceLibrary.h"
#include "text/paragStyle.h"
#include "workshop/draw/stylesDialog.h"
#include "workshop/manuscript/manuscriptSupport.h"

namespace stylesTest {

class StylesDialogs : public manuscriptTest::Manuscript {
 protected:
  Ref<stylesDialog> dialog;

  void SetUp() override {
    Manuscript::SetUp();
    generalUtils::appLibrary = testSupport::builtFaceLibrary();
    ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
    platformTesting::setFonts({"Gamma Serif", "Alpha Sans", "Beta Mono"});
    dialog = stylesDialog::create(page);
  }
  void TearDown() override {
    platformTesting::useInstalledFonts();
    Manuscript::TearDown();
  }
  // The canvas as it stands drawn on a picture of its size.
  struct Frame {
    Ref<Picture> shown, found;
    Ref<bGraphics> g, finder;
  };
  Frame drawCanvas(Integer extraHeight = 0) {
    Frame f;
    f.shown = Picture::create(canvas->Width(), canvas->Height() + extraHeight, 32);
    f.found = Picture::create(canvas->Width(), canvas->Height() + extraHeight, 32);
    mathAndGraphics::fillWithColor(f.shown, Color(0xFFFFFF));
    mathAndGraphics::fillWithColor(f.found, Color(0xFFFFFF));
    f.g = make<bGraphics>(f.shown->Graphics(), make<bGContext>());
    f.finder = make<bGraphics>(f.found->Graphics(), make<bGContext>());
    if (Ref<uiLayer> world = canvas->theWorld) world->draw(ev, f.g, f.finder);
    if (Ref<uiSprite> d = canvas->theDialog) d->draw(ev, f.g, f.finder);
    return f;
  }
  // One tick of the canvas: the frame step, then the drawing.
  Frame tick() {
    if (Ref<uiSprite> d = canvas->theDialog) d->nextFrame(ev);
    return drawCanvas();
  }
  // The dialog given to the canvas and made interactive, as the edit view opens it.
  void openInteractive() {
    canvas->showDialog(dialog);
    dialog->open(ev);
    tick();
    tick();
  }
  bool key(const String& k) { return dialog->keyDown(ev, k); }
  static String ret() { return String(1, char(13)); }
  static String esc() { return String(1, char(27)); }
  static String tab() { return String(1, char(9)); }
  // A field's entry committed as Return commits it.
  void enter(const Ref<uiFieldWithMenu>& field, const String& text) {
    field->forceData(ev, text, false);
    dialog->action(ev, field, Variant());
  }
  static Integer pixelsDiffering(const Frame& a, const Frame& b) {
    Integer n = 0;
    for (Integer y = 0; y < a.shown->Height(); y += 2)
      for (Integer x = 0; x < a.shown->Width(); x += 2)
        n += a.shown->Graphics()->Pixel(x, y) != b.shown->Graphics()->Pixel(x, y);
    return n;
  }
};

}  // namespace stylesTest
