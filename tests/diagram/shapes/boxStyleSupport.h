#pragma once
// Boxes for the box style tests: the part of a diagram box that its style works on, with a text measured
// by the platform and an optional picture, laid out by a named style; and drawing surfaces over pictures.

#include "canvas/theTools.h"
#include "diagram/shapes/globTopoStyle.h"
#include "diagram/shapes/trovBoxStyle.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "text/textPresenter.h"

namespace boxStyleSupport {

// A box at (cx, cy) with the given text (CR between paragraphs) in the default text style, wrapping,
// and an empty picture part; it has taken no style yet.
inline Ref<trovBoxStyled> newBox(const String& text, double cx, double cy) {
  auto box = make<trovBoxStyled>();
  box->loc = make<bPoint>(cx, cy);
  auto style = make<someParams>();
  box->myEditor = qelTextObjectPart::create(style, nullptr);
  box->myEditor->src->becomesWith(text, style);
  box->myEditor->src->wrap = true;
  box->myEditor->recalcIntern();
  box->boxPic = make<qelBitmapObjectPart>();
  box->boxPic->recalcIntern();
  return box;
}

// The box's picture part shows a w x h picture.
inline Ref<trovBoxStyled> withPicture(const Ref<trovBoxStyled>& box, Integer w, Integer h,
                                      Color colour = Color(0x3377AA)) {
  Ref<Picture> pic = Picture::create(w, h, 32);
  mathAndGraphics::fillWithColor(pic, colour);
  box->boxPic->changeSrcData(pic);
  box->boxPic->automaticScaling(1, w);
  return box;
}

// The box takes the style (as a box does when it changes style) and is laid out as a box lays itself out.
inline Ref<trovBoxStyle> laidOut(const Ref<trovBoxStyled>& box, const String& name) {
  Ref<trovBoxStyle> style = globTopoStyle::getBoxStyle(name);
  style->initStyle(box);
  style->recalcIntern(box);
  style->recalcHooks(box);
  return style;
}

// A surface over the picture at the zoom; a finder surface draws identifier colours.
inline Ref<bGraphics> surfaceOn(const Ref<Picture>& pic, bool finder, double zoom = 1) {
  auto ctx = make<bGContext>();
  ctx->z = zoom;
  auto g = make<bGraphics>(pic->Graphics(), ctx);
  if (finder) g->initIDALL();
  return g;
}

// Makes the tool the current one for the guard's life.
class CurrentToolGuard {
 public:
  explicit CurrentToolGuard(const Ref<uiSprite>& tool)
      : list_(theTools::toolList), accel_(theTools::toolAccel), current_(theTools::currentTool) {
    theTools::registerTool(tool, "");
    theTools::currentTool = Integer(theTools::toolList.size()) - 1;
  }
  ~CurrentToolGuard() {
    theTools::toolList = list_;
    theTools::toolAccel = accel_;
    theTools::currentTool = current_;
  }
  CurrentToolGuard(const CurrentToolGuard&) = delete;
  CurrentToolGuard& operator=(const CurrentToolGuard&) = delete;

 private:
  std::vector<Ref<uiSprite>> list_;
  std::vector<String> accel_;
  Integer current_;
};

}  // namespace boxStyleSupport
