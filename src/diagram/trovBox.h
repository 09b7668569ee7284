#pragma once
// A box of a diagram page: a styled text, an optional picture and an outline named by its box style. The
// box does not lay itself out: the shared style of its name places the text and picture, sets the bounds,
// builds the outline and puts the hooks (the numbered points where link ends attach); the box keeps the
// results, answers the links' questions about its geometry and draws itself through its style, with hook
// markers while a link end hovers over it. Its settings live in one store record (class code "TBOX").

#include "diagram/shapes/trovBoxStyle.h"
#include "framework/view/resizABLE.h"
#include "store/ddArray.h"
#include "store/pPlainString.h"

class resizer;
struct qelWindowArea;

// The layout's fields (bounds, outline, hooks, parts, sizes, disposition, flags) come from the part of the
// box that its style works on.
class trovBox : public trovBoxStyled, public resizABLE {
 public:
  // The constructor's steps that need the box itself (its parts and resize frame answer to it). The page
  // view makes every box with the style name "rect"; a stored name replaces it when the record is bound.
  static Ref<trovBox> create(const Ref<qelView>& view, const String& styleName);
  // A box the page binds to its stored record at once, as it opens: what the record replaces (location,
  // style name, paint style) is not made only to be dropped. Until bound it holds no location or name.
  static Ref<trovBox> createToRead(const Ref<qelView>& view);

  // Shared with every box of that name; set only by changeBoxStyle and becomes.
  Ref<trovBoxStyle> boxStyle;
  // Under "SAMEWIDTHANDHEIGHT": element 0 the square lock, element 1 surfaceHook; refilled before writing.
  Ref<ddArray> dataID;
  // The text part's size at the last text change; -1 forces the next layout.
  Integer lastW = -1;
  Integer lastH = 0;
  Ref<pPlainString> boxStyleName;
  // Nil until the box first shows its handles (most boxes of a page never do): see resizeFrame.
  Ref<resizer> theResizer;
  // x the picture's scaling mode (1 width, 2 height, 3 percentage, 4 area), y its value.
  // Of the stored kind: binding the box keeps it.
  Ref<bPoint> modeAndScale = make<pPoint>(4, 10000);
  // The hook drawn larger while a link end hovers over the box.
  Integer flewedFarIndex = 1;
  // Carried by the copy of a page's title box; never stored.
  bool iWillBeTheTitle = false;

  // The construction steps; create runs them.
  virtual void Constructor(const Ref<qelView>& view, const String& styleName);
  // A box takes the other box's state; any other object only the base state.
  void becomes(const Ref<qelObject>& other) override;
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
  // The resize frame, made and placed on the box the first time it is asked for.
  Ref<resizer> resizeFrame();
  // Hook n itself; any other number answers the centre.
  virtual Ref<bPoint> hooks(Integer n);
  // The hook automatic attachment uses on a side; 0 outside 1..4 or without hooks.
  virtual Integer autoHooks(Integer side);
  bool isSquare() override;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Whether the box draws nothing there: its shapes, halos and hook markers reach beyond the frame by at
  // most half its size and a marker. Never while its bounds are unknown.
  bool outsideArea(const qelWindowArea& area) const;
  void nextFrame(const Ref<uiEvent>& ev) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& cause) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  Ref<bRect> getBounds() override;
  Ref<pClassID> myKind() override;
  void moveTo(double x, double y) override;
  void recalcBounds() override {}
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  // Only the keys the style holds, the text's style only when the style reaches the text.
  Ref<someParams> styleExtractFor(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  // Whether the style holds only line, fill and question keys: those change neither the shape of a box or
  // a link nor where the links run, so nothing is laid out or placed again.
  static bool styleKeepsShapes(const someParams& style);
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
  // While a style is applied the text part's own report waits: the style lays the box out once at its end.
  bool applyingStyle_ = false;
  // Set while createToRead runs the constructor.
  bool toBeRead_ = false;
  // Set while clone runs it: the copy's text and picture parts are copies of the source's, made by becomes.
  bool partsCopied_ = false;
};
