/*
 * Builds a one-column grid and replaces the grid's background, scroll bar and sizing with its own.
 * create sets the arrow room first, then runs the grid's construction, which calls back into
 * construScrollers, and only then loads the pictures, since the separator also colours the bar
 * made there. Drawing goes through the grid, which asks drawBackground for what lies under the
 * rows.
 */
#include "menus/resultListBox.h"

#include "canvas/btnScroller.h"
#include "canvas/uiBitmapLibrary.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"

Ref<resultListBox> resultListBox::create(const Ref<ActionnABLE>& responder, Integer width, Integer height,
                                         Integer rowHeight, Integer arrowRoom, const String& separator,
                                         const String& background, bool stretchAcross, bool stretchDown) {
  auto list = make<resultListBox>();
  // Before the grid's steps: they make the scroll bar with it.
  list->scrollArrowHeight = arrowRoom;
  list->bgCol = mathAndGraphics::HSB(102, 29, 93);
  list->construct(responder, width, height, 1, width, rowHeight, 0, 0);
  // construScrollers leaves this place nil; the test catches a horizontal bar put there by any
  // other step of the construction.
  if (list->scrollers[0]) {
    trace::put("HUH? je ne veux pas de scroller horizontal!!! Grrr...");
    list->scrollers[0] = nullptr;
  }
  if (!background.empty()) {
    if (Ref<Picture> pic = uiBitmapLibrary::getAppBmpPicture(background)) {
      list->bgImage = make<bVeil>(pic, stretchAcross, stretchDown);
      list->bgGr = make<bGraphics>();
    } else {
      trace::put("HUH? L'image de fond demandée [" + background + "] n'est pas disponible dans la librarie");
    }
  }
  if (!separator.empty()) {
    list->separLine = uiBitmapLibrary::getAppBmp("handle toolbar vp");
    // A separator without a picture counts as none, so the later tests and the height agree.
    if (list->separLine && !list->separLine->pic) list->separLine = nullptr;
    if (list->separLine && list->scrollers[1]) {
      Ref<Picture> pic = list->separLine->pic;
      const Integer h = pic->Height();
      Ref<Graphics> g = pic->Graphics();
      // The bar takes its colours from column 1 of the separator picture: for a height of 12, from
      // rows 11, 6 and 3. The picture must be at least 2 pixels wide and 4 high for these to lie
      // inside it.
      list->scrollers[1]->setColors(g->Pixel(1, h - 1), g->Pixel(1, h / 2), g->Pixel(1, 3), Color(0x000000));
    }
  }
  return list;
}

void resultListBox::construScrollers() {
  auto bar = make<btnScroller>(cast<scrollABLE>(selfRef(this)), scrollArrowHeight, scrollArrowHeight, 1, "v");
  bar->hideWhenFull = true;
  // Without its background picture the bar keeps the grid's thickness.
  scrolSize = bar->picFond && bar->picFond->pic ? bar->picFond->pic->Width() : 10;
  scrollers[1] = bar;
  scrollers[0] = nullptr;
}

void resultListBox::drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& surface) {
  if (keepOldMenuMatrixLook) {
    menuMatrix::drawBackground(ev, surface);
    return;
  }
  if (!viewCache) return;
  // The plain colour goes first and shows wherever the picture does not cover it.
  viewCache->clean(bgCol);
  if (bgImage && bgGr && viewCache->picBuffer) {
    bgGr->useGraphics(viewCache->picBuffer->Graphics(), nullptr);
    bgImage->draw(bgGr, 0, 0, viewCache->width, viewCache->height);
  }
  if (separLine && separLine->pic && surface) {
    const Integer x = Integer(viewRect->x()), y = Integer(viewRect->y());
    const Integer w = Integer(viewRect->w()), h = Integer(viewRect->h());
    const Integer ph = separLine->pic->Height();
    // The strips lie outside the frame, hence on surface and not in viewCache: for a list at y 20,
    // 200 high, with an 8 pixel picture, at 220 and at 12.
    surface->drawPicture(separLine->pic, x, y + h, w, ph);
    if (auDessusAussi) surface->drawPicture(separLine->pic, x, y - ph, w, ph);
  }
}

double resultListBox::height() {
  return viewRect->h() + (separLine && separLine->pic ? separLine->pic->Height() : 0);
}

void resultListBox::resize(Integer width, Integer height) {
  // The width is passed as the cell width too, which keeps the grid to one column.
  menuMatrix::resize(width, height, width, Integer(cellPort->y));
}

void resultListBox::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  menuMatrix::draw(ev, view, finder);
  // Drawn after the grid, so that the rows do not cover the outline.
  if (littleBorderPlease && view) {
    view->setForeColor(colors[0]);
    view->drawRect(Integer(viewRect->x()), Integer(viewRect->y()), Integer(viewRect->w()),
                   Integer(viewRect->h()), 0, false);
  }
}
