#pragma once
// What a diagram box looks like: its box style lays the box's text and picture out inside a frame, sizes
// the frame, builds the outline around it, places the hooks where links attach and draws the box. One
// style object serves every box that names it, so a style keeps nothing of any box: every call gets the
// box it works on and leaves its results in the box.

#include <vector>

#include "foundation/bRect.h"
#include "foundation/bShape.h"
#include "framework/objects/qelObject.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"

class bGraphics;
class qelBitmapObjectPart;
class qelTextObjectPart;
class uiEvent;

// The part of a diagram box that its style reads and writes. The box derives from it; the fields keep the
// box's names so that the box's own code reads them as its own.
class trovBoxStyled : public qelObject {
 public:
  // The frame, set by the style at every layout.
  Ref<bRect> bounds = make<bRect>(0, 0, 0, 0);
  // The box makes its two parts; a layout needs both.
  Ref<qelTextObjectPart> myEditor;
  // The outline in world units, moved onto the box's centre.
  Ref<bShape> boxShape = make<bShape>();
  // Hook n is entry n; entry 0 is never used. Empty until the style makes the hooks.
  std::vector<Ref<bPoint>> PRIVhooks;
  Ref<qelBitmapObjectPart> boxPic;
  bool sameWidthAndHeight = false;
  // The smallest outer size the layout may give the box (x the width, y the height).
  // Of the stored kind: binding the box keeps it.
  Ref<bPoint> minWH = make<pPoint>(100, 24);
  // "textLeft", "textRight", "textTop" or "textBottom".
  Ref<pPlainString> textDisposition = make<pPlainString>("textBottom");
  Integer bigW = 0;
  Integer bigH = 0;
  // The smallest frame that holds the contents, and the room the margins took, at the last layout.
  Ref<bPoint> realMinWH = make<bPoint>(0, 0);
  Ref<bPoint> wasAddedToBounds = make<bPoint>(0, 0);
  // 1 or more while something dragged over the box would attach to it without choosing a hook.
  Integer flewedFarMode = 0;
  // For each side (1 top, 2 right, 3 bottom, 4 left) the hook that automatic attachment uses.
  std::vector<Integer> PRIVautoHooks = std::vector<Integer>(5, 0);
  bool surfaceHook = false;
  // Set on a copy that a paste, a duplicate or the clipboard takes: binding and moving it leave its layout
  // to the page, which lays it out once where it goes, and its style makes its hooks at that layout (a
  // copy the clipboard keeps is never laid out, and needs none).
  bool layoutWaitsForPage = false;
};

class trovBoxStyle : public Object {
 public:
  Integer margBoundsX = 4;
  Integer margBoundsY = 4;
  Integer minTextWidth = 16;
  // The style draws its outline itself in drawBizarreShape.
  bool isMadeWithBizarreShape = false;

  // The diagram's link tool once it exists: while it is the current tool, boxes keep their text and
  // picture out of the finder, so that the tool finds the box itself wherever it points.
  static inline WeakRef<uiSprite> theLinkTool;

  virtual void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                    const Ref<trovBoxStyled>& box);
  virtual void recalcHooks(const Ref<trovBoxStyled>&) {}
  virtual void recalcIntern(const Ref<trovBoxStyled>& box);
  virtual void initHooks(const Ref<trovBoxStyled>&) {}
  // Prepares a box that has just taken this style.
  virtual void initStyle(const Ref<trovBoxStyled>& box);
  virtual void Constructor();
  // The outline of a w x h frame, centred on the origin.
  virtual void recalcShape(const Ref<trovBoxStyled>&, Integer, Integer) {}
  // Commits a frame: the box's bounds, its outline moved onto its centre, bigW and bigH.
  virtual void recalcInternSave(const Ref<bRect>& r, const Ref<trovBoxStyled>& box);
  virtual bool hasImage(const Ref<trovBoxStyled>& box);
  // Places the text and the picture around the box's centre and answers the frame that holds them: the
  // style's own rectangle, valid until its next layout.
  virtual Ref<bRect> recalcInternBounds(const Ref<trovBoxStyled>& box);
  virtual void drawBizarreShape(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&,
                                const Ref<trovBoxStyled>&) {}

 protected:
  // Hooks 1 to count at (0, 0), the points the box has already set back rather than made again; none yet
  // for a box whose layout waits.
  static void makeHooks(const Ref<trovBoxStyled>& box, Integer count);
  // Makes the style's hooks when the box holds another count (a box that took the style without
  // initStyle), so that placing them never reaches past the list.
  void ensureHooks(const Ref<trovBoxStyled>& box, Integer count);
  // Hooks 1 to 8 at the quarters of the frame: two on the top side, two on the bottom, two on the left and
  // two on the right.
  static void placeQuarterHooks(const Ref<trovBoxStyled>& box);

 private:
  // The frame recalcInternBounds answers, which recalcIntern copies into the box at once: one for every
  // layout of the style rather than a new one each time.
  Ref<bRect> frame_;
};
