#pragma once
// The common base of the three scale pages: one line (added to a page that has none), the items on it and,
// on a segmented timeline, its zones. The page lays them out before it draws, after every change marked
// since: the axis from the line's range and length, the ticks of the step the labels leave room for, and
// the items packed in rows (points upward from the line, spans downward). A range that does not read is
// told inside the line, and the items are then spread evenly in value order. The line's end handle gives
// it a new length, undone in one step.

#include <unordered_map>
#include <vector>

#include "scales/keptRows.h"
#include "scales/scaleValues.h"
#include "study/pages/trovView.h"

class trovScaleItem;
class trovScaleLine;
class trovSegmentZone;

class trovScaleView : public trovView {
 public:
  // The class codes of the page's scale line and of its items.
  trovScaleView(const String& lineClass, const String& itemClass);

  template <class V>
  static Ref<V> createScale(const Ref<ddID>& id) {
    auto view = make<V>();
    view->isMultilayered = true;
    view->construct(id);
    view->autoCentered = true;
    return view;
  }

  String lineClassCode;
  String itemClassCode;

  // A page read from a file builds its objects when first used.
  bool defersContent() const override { return true; }

  // The page's line: the first one of its content, nil before it is built.
  Ref<trovScaleLine> line();
  // The items of the page in content order.
  std::vector<Ref<trovScaleItem>> items();

  // --- Replaced operations
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override;
  void loadDefaultContent() override;
  void linkLoadedContent() override;
  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Laid out first: a page never drawn has the bounds it will have once drawn.
  void recalcBoundsInternal() override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& cause) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  String myInsideTitle() override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objs, bool inserted) override;
  void contentPostAbsorbing(const std::vector<Ref<qelObject>>& copies) override;
  bool toolDoubleClicEdit(const Ref<uiEvent>& ev) override;
  bool clipPasteSpecial(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  void toolSelectDragBegin(const Ref<uiEvent>& ev, const Ref<qelObject>& picked) override;
  void toolSelectDragEnd(const Ref<uiEvent>& ev) override;
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) override;
  Ref<undoDrag> undoDRG(const Ref<uiEvent>& ev, const Ref<undoDrag>& record) override;
  bool keyDown08127delete(const Ref<uiEvent>& ev, const String& key, Integer code) override;
  void placeNewObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) override;
  // The heading, the range, then an item a line in value order (trovScaleView_export.cpp).
  String exportAsTXT(const Ref<uiEvent>& ev) override;

  // --- Own operations
  // A new item of the page's kind, not yet on the page.
  virtual Ref<trovScaleItem> newItem();
  // The item tool's press at a page point: a point above the line, a span one step long below it, at the
  // value there snapped to the minor tick, inserted with its undo and opened for typing.
  virtual Ref<trovScaleItem> addItemAt(const Ref<uiEvent>& ev, double x, double y);
  // A new item's anchor at a page x: nothing here; the segmented page gives it the zone there.
  virtual void anchorNewItem(const Ref<trovScaleItem>&, double) {}
  // Lays the page out again now, or at the next drawing.
  void layoutLater() { layoutOwed_ = true; }
  // The item changed: the next layout packs the rows again only as far as its change reaches, when
  // nothing else changed.
  void layoutItemLater(const Ref<trovScaleItem>& item);
  virtual void layoutScale();
  // Not while objects are dragged: the drag places them until it ends.
  void layoutIfOwed();
  // How many items the last layouts placed, and how many rows the changes of a few tried, for the tests
  // of growth.
  size_t itemsLaidOut = 0;
  size_t rowsTried = 0;

 protected:
  // The items' rows and boxes along the line laid out; the segmented page anchors them to zones instead.
  virtual void layoutItems(const Ref<trovScaleLine>& line, const std::vector<Ref<trovScaleItem>>& list);
  virtual void layoutTicks(const Ref<trovScaleLine>& line);
  // The item's form, anchor and box size from its values (evenX its place while the range does not
  // read), and the box it packs in a row.
  scaleValues::box measureItem(const Ref<trovScaleLine>& line, trovScaleItem& item, double evenX);
  // The item's box in its row, rows rowHeight apart: points upward from the line, spans downward.
  void placeInRow(const Ref<trovScaleLine>& line, trovScaleItem& item, double rowHeight);
  // The line's title above the highest flag (at top), and the line's bounds round all it draws.
  void placeTitleAndBounds(const Ref<trovScaleLine>& line, double top);
  // The line's zones before the axis is read: nothing on a page without zones.
  virtual void layoutZones(const Ref<trovScaleLine>&) {}
  // Sets the line's length at the handle's release, with its undo.
  virtual void resizeLine(const Ref<uiEvent>& ev, const Ref<trovScaleLine>& line, double newLength);
  // The line's new length; the segmented page scales its zones in proportion.
  virtual void applyLineLength(const Ref<trovScaleLine>& line, double newLength);
  // The x the handle proposes, in page units.
  double pagePointerX(const Ref<uiEvent>& ev);
  // How far right of the handled end the pointer pressed the handle.
  double handleGrab_ = 0;
  bool layoutOwed_ = true;
  bool laying_ = false;
  // Whether the item shows its value parts under its title: while it is selected or edited.
  static bool showsParts(const trovScaleItem& item);
  // What the ticks were last laid out from.
  std::vector<double> ticksKey_;
  const trovScaleLine* ticksLine_ = nullptr;
  // The items the last layout showed with their parts.
  std::vector<WeakRef<trovScaleItem>> partsShownItems_;

  // What a drag changes beyond the objects' places, which its record gives back: the items' stored
  // places and zones, and on a segmented timeline the zones' order.
  struct dragState {
    struct itemPlace {
      WeakRef<trovScaleItem> item;
      double x = 0;
      double y = 0;
      Integer zone = 0;
    };
    std::vector<itemPlace> places;
    std::vector<WeakRef<trovSegmentZone>> order;
  };
  virtual dragState snapDragState();
  virtual void giveDragState(const dragState& state);

 private:
  // The packing of the last whole layout, points and spans apart, with the rows' height and the highest
  // box that makes it, and what the layout read: a change of a few items packs them again there.
  struct keptKind {
    scaleValues::keptRows rows;
    double tallest = 0;
    size_t atTallest = 0;
    double rowHeight = 0;
  };
  keptKind keptPoints_, keptSpans_;
  std::vector<WeakRef<trovScaleItem>> keptItems_;
  std::unordered_map<const trovScaleItem*, size_t> keptIds_;
  std::vector<double> keptAxis_;
  const trovScaleLine* keptLine_ = nullptr;
  size_t keptSprites_ = 0;
  bool packingKept_ = false;
  std::vector<WeakRef<trovScaleItem>> changedItems_;
  // Packs the changed items again in the kept rows and places those whose row changed; false when it
  // cannot (the whole layout then follows).
  bool layoutChangedItems();
  std::vector<double> keptAxisOf(const Ref<trovScaleLine>& line, double first, double last);

  // The state each drag record gives back; records gone from the history leave theirs.
  std::vector<std::pair<WeakRef<undoDrag>, dragState>> dragStates_;
};
