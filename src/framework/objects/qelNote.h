#pragma once
// A sticky note on a page: a framed sheet with a tinted header band and its own styled text, or, when
// minimised, a small box showing the first words of that text. A letter button in the corner switches
// between the two; a click anywhere else on the frame goes to the selecting tool, so a note is selected
// and dragged like any object. The open or minimised state is not stored: a reopened note is open.

#include "framework/objects/qelObject.h"

class btnHandOverToTool;
class btnLiCircle;
class qelTextObjectPart;

class qelNote : public qelObject {
 public:
  // A new open note of the view (which may be nil); its text is made or loaded by linkStuff.
  static Ref<qelNote> create(const Ref<qelView>& view);

  // Index 0: the minimised rectangle; index 1: the open one.
  Ref<bRect> bounds[2];
  Ref<qelTextObjectPart> myEditor;
  bool maximized = true;
  // Centre of the minimised rectangle.
  Ref<bPoint> miniLoc = make<bPoint>(0, 0);
  // Nothing here sets it; a note that rides on another object is a derived kind's business.
  Ref<qelObject> host;
  Ref<bPoint> hostDelta = make<bPoint>(0, 0);
  // Slot 0 holds the opener; the others stay empty.
  Ref<btnLiCircle> opener[4];
  // Anchor of the text (left edge, first baseline); once bound it is the stored point itself.
  Ref<bPoint> noteLoc = make<bPoint>(0, 0);
  Ref<bPoint> hostLoc = make<bPoint>(0, 0);
  String extract;
  // Opened by taking the focus: minimises again when it loses it.
  bool tempOpened = false;
  Integer uniqueNote = 0;
  Ref<btnHandOverToTool> funkyHeader;
  // "+" shown when minimised, "-" when open.
  String openLetter[2];

  // The construction steps that need the note itself (its text part and buttons answer to it).
  virtual void Constructor(const Ref<qelView>& view);
  // Places a new note, open, with its text anchored at the page point.
  virtual void prepareNew(double x, double y);
  void moveTo(double x, double y) override;
  void recalcBounds() override;
  virtual void recalcBoundsMini();
  virtual void recalcBoundsNote();
  Ref<bRect> getBounds() override;
  virtual Ref<bRect> getBoundsMini();
  Ref<uiEditor> hasEditor() override;
  Ref<pClassID> myKind() override;
  void linkStuff() override;
  // Does not redraw and does not recompute the rectangles.
  virtual void changeState(bool open);
  virtual void recalcExtract();
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sprite, const Variant& command) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& what) override;
  bool focusGetting(const Ref<uiEvent>& ev) override;
  void focusLoosing(const Ref<uiEvent>& ev) override;
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  Ref<qelObject> clone() override;
  using qelObject::becomes;
  // Copies the other note's state without recomputing anything; the copy rides on nothing.
  virtual void becomes(const Ref<qelNote>& other);
  virtual void hostAttach(const Ref<qelObject>&, bool) {}
  virtual void hostHasMoved() {}
};
