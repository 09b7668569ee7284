#pragma once
// An item placed on a scale line: a title, an optional begin and end, a description and a picture. An
// item with a beginning only is a point, a flag above the line; with an end after it, a span, a bar below
// the line. The page lays the items out in rows (trovScaleView); the item keeps its box and its row and
// draws itself. On a segmented timeline the item is a flag anchored to a zone ("ZONE-ID"), its place the
// fraction across the zone ("ITEMPLACE" x) and its row (y).

#include <optional>

#include "framework/objects/qelObject.h"

class qelBitmapObjectPart;
class qelTextObjectPart;
class pPoint;
class trovSegmentZone;
class uiTextEditor;

class trovScaleItem : public qelObject {
 public:
  // The item with its parts, each answering to it.
  static Ref<trovScaleItem> create();

  Ref<qelTextObjectPart> titlePart;
  // Nil for an item without a begin and an end.
  Ref<uiTextEditor> beginPart;
  Ref<uiTextEditor> endPart;
  Ref<qelTextObjectPart> descriptionPart;
  Ref<qelBitmapObjectPart> picturePart;
  // x the picture's scaling mode (1 width, 2 height, 3 percentage, 4 area), y its value.
  Ref<bPoint> modeAndScale = make<bPoint>(4, 10000);
  // x the fraction across its zone (segmented timeline), y the preferred row; once bound the stored point.
  Ref<bPoint> place = make<bPoint>(0.5, 0);
  // The zone's store number on a segmented timeline, 0 for none.
  Integer zoneNumber = 0;
  // In a copy of the whole page, the copy of its zone, until the zone has its number.
  WeakRef<trovSegmentZone> copiedZone;
  // The zone's place in the band where the item was last laid out: a copy pasted where that zone is
  // missing takes the zone at the same place.
  Integer zoneIndex = -1;

  // What the layout gave the item: its box, its anchor on the line, its row and its form.
  Ref<bRect> box = make<bRect>(0, 0, 0, 0);
  double anchorX = 0;
  double spanEndX = 0;
  double lineY = 0;
  Integer row = 0;
  bool isSpan = false;
  // Beyond an end of the range: -1 before the first value, 1 after the last.
  Integer outside = 0;
  bool openEnd = false;
  // The beginning does not read: the item stands at the left end with a "?".
  bool parked = false;
  // The end is before the beginning: drawn as a point, the error shown while selected.
  bool endBeforeBegin = false;
  // Whether the value parts are shown under the title (while the item is selected or edited).
  bool partsShown = false;
  // The drag's offset from where the layout put the item, while it is dragged.
  double dragDX = 0;
  double dragDY = 0;

  Ref<uiEditor> hasEditor() override;
  // Title, begin, end, description, then the picture when there is one.
  Ref<uiEditor> hasNextEditor(const Ref<uiEditor>& after, bool withLabel) override;
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  Ref<pClassID> myKind() override;
  void linkStuff() override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Ref<bRect> getBounds() override { return box; }
  void moveTo(double x, double y) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& cause) override;
  void setSelected(bool on) override;
  Ref<qelObject> clone() override;
  using qelObject::becomes;
  void becomes(const Ref<qelObject>& other) override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;
  void focusLoosing(const Ref<uiEvent>& ev) override;
  // Return in a one-line part (the title, the begin, the end) ends its typing and goes no further: the page
  // would take it to open the title again, and the next letters would go there.
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  // The parts measured again after a change.
  virtual void recalcIntern();

  // The beginning and the end as values; nothing where they do not read or are empty.
  virtual std::optional<double> beginValue() { return std::nullopt; }
  virtual std::optional<double> endValue() { return std::nullopt; }
  // Whether the item's values are marked by dots on the axis (a numerical scale's).
  virtual bool dotsOnAxis() const { return false; }
  // Whether the end part holds text.
  bool hasEndText();
  // Whether the beginning part holds text.
  bool hasBeginText();
  // Whether the description is placed and drawn: while it holds text, is edited, or the value parts show
  // (its placeholder then shows where the pupil types).
  bool showsDescription() const;
  // The stem of a point from its flag down to its value on the line. The page draws every stem before it
  // draws the flags, so that no stem crosses the box of another item; the item's own drawing then leaves
  // its stem out (stemDrawn), once.
  void drawStem(const Ref<bGraphics>& view);
  bool stemDrawn = false;
  // Places the parts in the box from its top-left corner; answers the box's size.
  Ref<bPoint> placeParts(double x, double y);

 protected:
  // The parts, told that they belong to the item; create runs it.
  virtual void makeParts();
  virtual void linkValueParts() {}
  Ref<pPoint> storedPlace_;
  Ref<ddID> storedZone_;
  // A one-line part has just lost the focus: the key it hands on is the one that ended its typing.
  bool lineTypingEnded_ = false;
};
