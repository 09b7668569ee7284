#pragma once
// The line of a scale page, which carries the page's items: its left end ("POSITION"), its length and
// thickness ("LINESIZE"), its title ("USER-TITLE") and a handle at its right end that gives it a new
// length. The timeline and the numerical line add their bounds; the segmented timeline's line is the sum of
// its zones (trovSegmentZone), whose order it stores. The page lays the line out (trovScaleView): the line
// keeps what that gave it (its ticks, its error) and draws it.

#include <optional>
#include <vector>

#include "framework/objects/qelObject.h"
#include "scales/scaleValues.h"

class qelTextObjectPart;
class pPoint;
class trovHandle;
class trovSegmentZone;

class trovScaleLine : public qelObject {
 public:
  static Ref<trovScaleLine> create();

  Ref<qelTextObjectPart> titlePart;
  // x the length, y the thickness; once bound the stored point.
  Ref<bPoint> lineSize = make<bPoint>(800, 12);
  // The tag at the right end; nil until the line is laid out.
  Ref<trovHandle> endHandle;

  // What the layout gave the line: the step, the ticks in view with their labels, and the key of the error
  // drawn inside the line (empty while its range reads).
  scaleValues::step step;
  struct tick {
    double x = 0;
    String label;  // empty for a minor tick and under an end's part
    // A second line under the label (the year under January).
    String under;
    // A labelled step's tick, its label shown or given way to an end's part.
    bool labelled = false;
    bool longer = false;
  };
  std::vector<tick> ticks;
  String errorKey;
  // The x of today on a timeline in range; nil elsewhere.
  std::optional<double> todayX;
  // The range the values are read in, while it reads.
  double first = 0;
  double last = 1;
  bool rangeValid = false;

  // The length and thickness the store allows: no NaN, 100 to 100,000 long, 1 to 200 thick.
  static double saneLength(double v);
  static double saneThickness(double v);

  // The title; the base's walk then gives the title alone.
  Ref<uiEditor> hasEditor() override;
  Ref<pClassID> myKind() override;
  void linkStuff() override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Ref<bRect> getBounds() override;
  void moveTo(double x, double y) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& cause) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // The clipboard never takes the line (it is not clipped); a copy of its whole page takes a copy of it.
  Ref<qelObject> clone() override;
  using qelObject::becomes;
  void becomes(const Ref<qelObject>& other) override;

  // The range of the line: the first and last values, or the key of what does not read.
  virtual String readRange(double& firstValue, double& lastValue);
  // Whether the line's values are dates.
  virtual bool isTimeline() const { return false; }
  // Whether the line draws its bar: a segmented timeline's zones are its band.
  virtual bool drawsBar() const { return true; }
  // The bar's colour (its paint style's fill, else its line colour) and the ticks' (the line colour).
  Color barColour() const;
  Color tickColour() const;
  // The parts drawn under the line's two ends (nil on a line without them).
  virtual Ref<qelTextObjectPart> firstPart() { return nullptr; }
  virtual Ref<qelTextObjectPart> lastPart() { return nullptr; }
  // The unit written once after the last part (nil on a line without one).
  virtual Ref<qelTextObjectPart> unitPartAfterLast() { return nullptr; }
  // The value text written back at a place (for the item tool): a date, a number.
  virtual String writeValue(double v) const { return scaleValues::writeNumber(v); }
  // The page's x of a value, and back: clamped to the range.
  double xOf(double v) const;
  double valueAt(double x) const;
  double left() const { return loc ? loc->x : 0; }
  double length() const { return lineSize ? lineSize->x : 800; }
  double thickness() const { return lineSize ? lineSize->y : 12; }
  double axisY() const { return loc ? loc->y : 0; }
  // Whether the line is the one its page uses: a further line a file holds is kept but not drawn.
  bool isPagesLine();
  // The bounds of the bar, the ticks and the parts under the ends, as last laid out.
  Ref<bRect> bounds = make<bRect>(0, 0, 0, 0);
  // The new length the handle proposes while it is dragged; 0 otherwise.
  double draggedLength = 0;

 protected:
  virtual void makeParts();
  // The kind's own keys, after the base's.
  virtual void linkOwnStuff() {}
  // A new line of the same kind, for its copy.
  virtual Ref<trovScaleLine> emptyCopy() { return create(); }
  // The kind's own parts copied from the other line of its kind.
  virtual void copyOwnParts(const Ref<trovScaleLine>&) {}
  // A value part of a kind of line: one line of text answering to the line.
  template <class Part>
  static Ref<Part> scaleLinePart(const Ref<qelObject>& owner) {
    auto part = make<Part>();
    part->resp = owner;
    part->singleLineOnly = true;
    return part;
  }
  // The other's part copied as the owner's own.
  template <class Part>
  static void copyPart(Ref<Part>& mine, const Ref<Part>& theirs, const Ref<qelObject>& owner) {
    if (!theirs) return;
    if (Ref<Part> part = cast<Part>(theirs->clone())) {
      mine = part;
      mine->resp = owner;
    }
  }
  Ref<pPoint> storedSize_;
};
