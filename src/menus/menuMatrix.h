#pragma once
// The choice grid: a framed block of equal cells in rows of a fixed number of columns, scrolled inside a
// fixed visible area, of which the user picks one. Its children are the cell sprites, which it draws
// itself through a cell picture into a picture of the visible area; the whole frame is one hit area and
// the grid works out the cell under the pointer. An owner that is a pseudoListable draws the items
// instead of cell sprites. The grid reports "mDown" (owner-drawn grids, at the press) and "MATRIX" (at
// the release) to its responder, which reads the choice from selected.

#include <array>

#include "canvas/scrollABLE.h"
#include "canvas/uiList.h"
#include "canvas/uiScroller.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"
#include "foundation/bVeil.h"
#include "graphics/clippingCache.h"
#include "platform/Picture.h"

class menuMatrix : public uiList, public scrollABLE {
 public:
  // Fields only: create runs the building steps.
  menuMatrix() = default;
  // The view size is the visible cell area without the inset; a cell width below 1 shares the width
  // among the columns, a cell height below 1 makes square cells.
  static Ref<menuMatrix> create(const Ref<ActionnABLE>& responder, Integer viewWidth, Integer viewHeight,
                                Integer columns, Integer cellWidth, Integer cellHeight, Integer inset,
                                Integer gap);

  Ref<bPoint> cellPort = make<bPoint>(0, 0);
  Ref<bPoint> viewPort = make<bPoint>(0, 0);
  Ref<clippingCache> cellCache;
  // The last column's index.
  Integer nbCols = 0;
  // -1 for none.
  Integer selected = -1;
  Integer oldSel = -1;
  // Usually owns the grid, so it is not kept alive by it.
  WeakRef<ActionnABLE> resp;
  Integer inset = 0;
  // The view's context at the last draw; the pointer is located with it.
  Ref<bGContext> keepCtx = make<bGContext>();
  Integer interGrid = 0;
  // Its context's offsets are the scroll position: 0 at the top-left, negative when scrolled.
  Ref<clippingCache> viewCache;
  Ref<bPoint> worldPort = make<bPoint>(0, 0);
  // The most negative scroll offsets allowed.
  Ref<bPoint> scrollMax = make<bPoint>(0, 0);
  // 0 and 1 the frame's lines, 2 the inside, 3 a scroll-bar colour, 4 the selected cell's background.
  std::array<Color, 5> colors{};
  // The frame: the cell area plus inset on every side.
  Ref<bRect> viewRect = make<bRect>(0, 0, 0, 0);
  // 0 horizontal, 1 vertical; either may be nil.
  std::array<Ref<uiScroller>, 2> scrollers{};
  // The selected cell on the highlight colour; false: on white with the selection halo.
  bool menuLook = true;
  Ref<bVeil> inactiveVeil;
  bool inactif = false;
  bool theBossDrawEverything = false;
  Integer scrolSize = 10;
  Ref<bRect> bounds = make<bRect>(0, 0, 0, 0);
  Ref<bGContext> pseudoCTX = make<bGContext>();
  Ref<bGraphics> pseudoFinder;
  // Drawn left of the frame.
  Ref<Picture> infopic;
  bool scaleCellContent = false;
  bool checkScrollAfterDrawDONE = false;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  bool mouseWheel(const Ref<uiEvent>& ev, Integer deltaX, Integer deltaY) override;
  // A copy of the frame.
  Ref<bRect> getBounds() override;

  // The cell index under the pointer; -1 outside the columns, above the cells or past the last item.
  virtual Integer locateMouse(const Ref<uiEvent>& ev);
  // (x, y): the cell area's top-left corner; the frame begins inset further up and left.
  virtual void moveTo(Integer x, Integer y);
  virtual void checkScrollNeeded(const Ref<uiEvent>& ev);
  // Appends the list's sprites to the cells, then takes the selection.
  virtual void prepare(const Ref<uiList>& list, Integer selection);
  virtual void setHue(Integer hue);
  // The frame and the information picture; answers the cell area's background colour.
  virtual Color drawBorder(const Ref<uiEvent>& ev, const Ref<bGraphics>& surface);
  // Kept between the scroll limits; true when the position changed.
  virtual bool scrollBy(Integer dx, Integer dy);
  void scrollDirectThumb(const Ref<uiEvent>& ev, double viewStart, Integer orientation) override;
  void getScrollData(const Ref<scrollMetrics>& metrics, Integer orientation) override;
  void scrollDeltaLine(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer direction,
                       Integer orientation) override;
  void scrollDeltaPage(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer direction,
                       Integer orientation) override;
  // No limits; true when the position changed.
  virtual bool scrollTo(Integer offsetX, Integer offsetY);
  virtual double width();
  virtual double height();
  virtual void setActivate(bool active);
  virtual void drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& surface);
  virtual void resize(Integer viewWidth, Integer viewHeight, Integer cellWidth, Integer cellHeight);
  virtual void construScrollers();
  virtual void prepare(Integer selection);
  virtual void moveScrollers();
  // infopic with its top-right corner at (x, y).
  virtual void drawInfo(const Ref<uiEvent>& ev, const Ref<bGraphics>& surface, Integer x, Integer y);
  // Brings the selected cell into view, or back to the top-left when the content fits; true when the
  // position changed.
  virtual bool checkScrollNeeded();
  // The keys of a list: Up and Down move the selection a row, Page Up and Page Down a visible height,
  // Home and End to the first and the last item; the selection scrolls into view and is reported as
  // "MATRIX" with no event, as it comes from no pointer. False for any other key, or with nothing to
  // choose from.
  virtual bool keyMove(const Ref<uiEvent>& ev, Integer code);

 protected:
  // The building steps, with the subclass's operations in force.
  void construct(const Ref<ActionnABLE>& responder, Integer viewWidth, Integer viewHeight, Integer columns,
                 Integer cellWidth, Integer cellHeight, Integer inset, Integer gap);
  // The index of the last item: the owner's count or the last cell.
  Integer lastIndex();
};
