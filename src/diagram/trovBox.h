#pragma once
// A box of a diagram page: a styled text, an optional picture and an outline named by its box style. The
// box does not lay itself out: the shared style of its name places the text and picture, sets the bounds,
// builds the outline and puts the hooks (the numbered points where link ends attach); the box keeps the
// results, answers the links' questions about its geometry and draws itself through its style, with hook
// markers while a link end hovers over it. Its settings live in one store record (class code "TBOX").

#include <vector>

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/bShape.h"
#include "framework/objects/qelObject.h"
#include "framework/view/resizABLE.h"
#include "store/ddArray.h"
#include "store/pPlainString.h"

class qelBitmapObjectPart;
class qelTextObjectPart;
class resizer;
class trovBoxStyle;

class trovBox : public qelObject, public resizABLE {
 public:
  // The constructor's steps that need the box itself (its parts and resize frame answer to it). The page
  // view makes every box with the style name "rect"; a stored name replaces it when the record is bound.
  static Ref<trovBox> create(const Ref<qelView>& view, const String& styleName);

  // Outer rectangle, set by the style at every layout.
  Ref<bRect> bounds = make<bRect>(0, 0, 0, 0);
  Ref<qelTextObjectPart> myEditor;
  // Shared with every box of that name; set only by changeBoxStyle and becomes.
  Ref<trovBoxStyle> boxStyle;
  // The outline in world units, already moved onto the centre.
  Ref<bShape> boxShape = make<bShape>();
  // Index 0 is never used; the style sizes the list to its hook count and places 1..N.
  std::vector<Ref<bPoint>> PRIVhooks = std::vector<Ref<bPoint>>(1);
  // Under "SAMEWIDTHANDHEIGHT": element 0 the square lock, element 1 surfaceHook; refilled before writing.
  Ref<ddArray> dataID;
  // The text part's size at the last text change; -1 forces the next layout.
  Integer lastW = -1;
  Integer lastH = 0;
  Ref<qelBitmapObjectPart> boxPic;
  Ref<pPlainString> boxStyleName;
  bool sameWidthAndHeight = false;
  Ref<resizer> theResizer;
  // Smallest outer width (x) and height (y), chosen by resizing.
  Ref<bPoint> minWH = make<bPoint>(100, 24);
  // "textLeft", "textRight", "textTop" or "textBottom": the text's side against the picture.
  Ref<pPlainString> textDisposition;
  // x the picture's scaling mode (1 width, 2 height, 3 percentage, 4 area), y its value.
  Ref<bPoint> modeAndScale = make<bPoint>(4, 10000);
  // The outline's whole size at the last layout (beyond the bounds for the ellipse).
  Integer bigW = 0;
  Integer bigH = 0;
  // The hook drawn larger while a link end hovers over the box.
  Integer flewedFarIndex = 1;
  // Smallest size that holds the contents with the margins: the resize frame never goes below it.
  Ref<bPoint> realMinWH = make<bPoint>(0, 0);
  // Room the margins took (horizontal total, vertical total).
  Ref<bPoint> wasAddedToBounds = make<bPoint>(0, 0);
  // 1 or more while whatever hovers would attach by itself: no hooks are offered then.
  Integer flewedFarMode = 0;
  // Carried by the copy of a page's title box; never stored.
  bool iWillBeTheTitle = false;
  // Per side (1 top, 2 right, 3 bottom, 4 left) the hook automatic attachment uses; index 0 unused.
  std::vector<Integer> PRIVautoHooks = std::vector<Integer>(5, 0);
  // Links attach anywhere on the box: it then reports no hooks.
  bool surfaceHook = false;

  // The construction steps; create runs them.
  virtual void Constructor(const Ref<qelView>& view, const String& styleName);
  using qelObject::becomes;
  virtual void becomes(const Ref<trovBox>& other);
  virtual bool hasHooks();
  // Lays the box out through its style, places its hooks and its resize handles.
  virtual void recalcIntern();
  virtual void recalcHooks();
  // The nearest hook, the lower number on a tie; -1 without hooks.
  virtual Integer calcTheClosestHook(double x, double y);
  virtual double getDistLocBoundsX();
  virtual double getDistLocBoundsY();
  // Moves the centre only: no layout.
  virtual void moveItem(double x, double y);
  virtual void drawHooks(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The nearest side of the bounds: "UB", "DB", "RB" or "LB"; ties go in that order.
  virtual String whichBounds(double x, double y);
  // A name the registry does not know changes nothing. The layout is left to the caller.
  virtual void changeBoxStyle(const String& name);
  virtual Ref<bPoint> getCenter();
  void adjustDimensions(const Ref<uiEvent>& ev, const Ref<bRect>& r) override;
  Ref<bPoint> getMinimalDimensions() override;
  virtual void drawHandles(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // Hook n itself; any other number answers the centre.
  virtual Ref<bPoint> hooks(Integer n);
  // The hook automatic attachment uses on a side; 0 outside 1..4 or without hooks.
  virtual Integer autoHooks(Integer side);
  bool isSquare() override;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& cause) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  Ref<bRect> getBounds() override;
  Ref<pClassID> myKind() override;
  void moveTo(double x, double y) override;
  void recalcBounds() override {}
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  void linkStuff() override;
  Ref<uiEditor> hasEditor() override;
  Ref<qelObject> clone() override;
  void addSnapPoints(const Ref<gridSystem>& grid) override;
  Ref<uiEditor> hasNextEditor(const Ref<uiEditor>& current, bool flag) override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;

 private:
  // The page view re-places the links attached to the box.
  void adjustLinks(bool relink);
  // A stored name that no style answers to: the box is laid out and hooked as "rect", its name kept.
  void fallBackToRect();
  // Stored sizes and scaling from a damaged record become values the layout can use.
  void sanitizeStoredValues();
};
