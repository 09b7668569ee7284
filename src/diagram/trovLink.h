#pragma once
// A link of a diagram page: a line from end 0 (the tail) to end 1 (the head) between two boxes, or ending
// freely on the page, with an arrow head of a named kind at each end and a one-line label. The line is
// routed by a shared line style of its name. Every piece of its geometry is derived from its two ends in one
// fixed order (recalcIntern): the ends go onto their boxes, then the bounds, the line, the heads and the
// label follow. Its settings live in one store record (class code "LINK"); the boxes of its ends are
// remembered there by their store numbers, which the page resolves again after opening.

#include <array>

#include "framework/objects/qelObject.h"
#include "menus/menuPopupTriggable.h"
#include "store/pPlainString.h"

class bShape;
class btnPopMenu;
class qelTextObjectPart;
class trovArrowStyle;
class trovBox;
class trovFoot;
class trovHandle;
class trovLinkStyle;
struct qelWindowArea;

class trovLink : public qelObject, public menuPopupTriggable {
 public:
  // The constructor's steps, which need the link itself (its ends, handles and menu button answer to it).
  // A nil point is taken as (0, 0).
  static Ref<trovLink> create(const Ref<qelView>& view, const Ref<bPoint>& p);
  // A link the page binds to its stored record at once, as it opens: what the record replaces (location,
  // places inside the boxes, curve points, style names, paint style) is not made only to be dropped.
  // Until bound it holds none of them, and no style.
  static Ref<trovLink> createToRead(const Ref<qelView>& view);

  // Spanned by the two ends and grown by the label; getBounds answers this very rectangle.
  Ref<bRect> bounds;
  std::array<Ref<trovFoot>, 2> foot;
  // The arrow heads in page coordinates.
  std::array<Ref<bShape>, 2> fleche;
  // Nil for a free end.
  std::array<Ref<trovBox>, 2> linkedObjectRef;
  // The store numbers of the ends' boxes as last saved or read; 0 for a free end.
  std::array<Integer, 2> linkedObjectRefID{0, 0};
  // The ends' positions, copied from the feet by every bounds calculation; stored "POSFOOT0/1".
  std::array<Ref<bPoint>, 2> xyFoot;
  // "LINKEDOBJREFID": the two box numbers, then the placement mode, configuration and sensibility.
  Ref<ddArray> dataID;
  Ref<qelTextObjectPart> myEditor;
  Ref<bShape> linkLine;
  // Shown for a curved line only, and made only for one: nil until curveHandles is first asked.
  std::array<Ref<trovHandle>, 2> hPointHandle;
  // The curve's control points in the link's own frame (origin at the middle, x from end 0 to end 1);
  // kept whatever the style, so a link turned straight and back gets its curve again.
  std::array<Ref<bPoint>, 2> hPoint;
  Ref<trovLinkStyle> linkStyle;
  Ref<pPlainString> linkStyleName;
  std::array<Ref<pPlainString>, 2> arrowStyleName;
  // Nil: no head at that end.
  std::array<Ref<trovArrowStyle>, 2> arrowStyle;
  // 1 or more: the relative position of the boxes chooses the hooks; 0 or less: each end keeps to its
  // nearest hook.
  Integer automaticShortDistMode = 1;
  // Set by the page while a dragged box covers that free end.
  std::array<bool, 2> footFlewOverByBox{false, false};
  // Where each end lies inside its box, as fractions of the box's width and height from its left and top.
  std::array<Ref<bPoint>, 2> pCentLoc;
  // The label's anchor, chosen by the line style.
  Ref<bPoint> editorPosition;
  // 1: the vertical test first; any other value: the horizontal one.
  Integer spatialSensibility = 1;
  // 0 none yet; 1 to 4: end 0 above, right of, below, left of end 1.
  Integer spatialConfig = 0;

  // The construction steps; create runs them.
  virtual void Constructor(const Ref<qelView>& view, const Ref<bPoint>& p);
  // The curve's two handles, made the first time a curve places or shows them.
  const std::array<Ref<trovHandle>, 2>& curveHandles();
  // The label's menu button, made the first time a selected link shows it or its menu is asked for: most
  // links of a page, and every copy a paste makes, never are.
  const Ref<btnPopMenu>& menuButton();
  void becomes(const Ref<qelObject>& other) override;
  virtual void becomes(const Ref<trovLink>& other);
  // Places the ends on their boxes (snap: a dragged end takes a hook now), then derives the rest.
  virtual void recalcIntern(bool snap);
  // Only a box can hold a link end.
  virtual bool objectAccept(const Ref<qelObject>& obj);
  // The number follows the box: kept in step at once, not only at the next save, so that the page's
  // resolving by numbers agrees with the box the end is on.
  virtual void footAttach(Integer end, const Ref<trovBox>& box);
  virtual void footDetach(Integer end);
  // The end nearer to q (nearest) or farther from it, the distance being the product of the horizontal
  // and the vertical one; on equal products end 0 is the nearer. Answers the middle of that end's box, or
  // its foot point itself when the end is free.
  virtual Ref<bPoint> centeringOntoWhat(const Ref<bPoint>& q, bool nearest);
  virtual void recalcEditorPosition();
  virtual void recalcFlechePosition();
  virtual void updateLineStyle();
  virtual void updateArrowStyle(Integer end);
  virtual void recalcSpatialConfig(bool hasBox0, bool hasBox1, std::array<Integer, 2>& hooks);
  virtual void recalcFootPositions(bool snap);
  virtual void recalcAllOtherPositions();
  virtual void recalcOutsideBounds();

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Whether the link draws nothing there: its bounds hold its line, the label's box (left, top, right,
  // bottom) grows them, heads and halo reach a little beyond. Never while its bounds are unknown.
  bool outsideArea(const qelWindowArea& area, const double* label) const;
  // The same with the label's box as its editor lays it out, read in place.
  bool outsideArea(const qelWindowArea& area) const;
  void mouseEnter(const Ref<uiEvent>&) override {}
  void mouseLeave(const Ref<uiEvent>&) override {}
  void internalChange(const Ref<uiEvent>& ev, const Variant& cause) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  Ref<bRect> getBounds() override { return bounds; }
  Ref<pClassID> myKind() override;
  void moveTo(double x, double y) override;
  void recalcBounds() override;
  void linkStuff() override;
  Ref<uiEditor> hasEditor() override;
  Ref<qelObject> clone() override;
  void addSnapPoints(const Ref<gridSystem>& grid) override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;

  // The label's relation-word menu and the link's style parameters.
  // Opens the shared menu just right of the label's top-right corner; x and y are not used.
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;
  // The chosen word replaces the whole label.
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& menu,
                   const Ref<menuPopupable>& item) override;
  // An empty or missing style name leaves that name as it is.
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& params) override;
  // Only the keys the style holds, the text's style only when the style reaches the text.
  Ref<someParams> styleExtractFor(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;

 private:
  // The head style whose outline each fleche holds: the outline is the same at every step of a drag, only
  // its turn and place change, so it is built again only when the style changes.
  std::array<const trovArrowStyle*, 2> flecheMadeBy_{nullptr, nullptr};
  // Read through menuButton only.
  Ref<btnPopMenu> menuBtn_;
  // Set while createToRead runs the constructor.
  bool toBeRead_ = false;
  // Set while clone runs it: the copy's label is a copy of the source's, made by becomes, and its line is
  // built where it is placed.
  bool labelCopied_ = false;
  // Stored positions from a damaged record become positions the geometry can work with.
  void sanitizeStoredPoints();
};
