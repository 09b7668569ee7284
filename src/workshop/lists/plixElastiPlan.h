#pragma once
// One labelled box of a story plan page: a number box in its zone's colour with its label (such as 2.3)
// on the left, one line of editable text on the right, and a thin line down to the plan's heading strip.
// It belongs to the zone under its anchor. The manuscript's elastickers point to items by their store
// identifier; an item one of them points to carries a jump button to that place in the manuscript.
// A quiet item stands for a whole zone: no text, never drawn on the page, never selected, moved or copied;
// it stores only its zone and its quiet flag.

#include "framework/objects/qelObject.h"

class btnHandOverToTool;
class btnRemoteRef;
class plixPlan;
class qelTextObjectPart;
class textLocator;
class uiTextEditor;

class plixElastiPlan : public qelObject {
 public:
  plixElastiPlan() = default;
  // An item of the page (a plan page, whose graph it takes); the steps that need the item itself.
  static Ref<plixElastiPlan> create(const Ref<qelView>& page, bool quiet);

  Ref<bRect> bounds;
  double lastW = -1.0;
  Ref<qelTextObjectPart> myEditor;
  Ref<plixPlan> thePlan;
  Integer zone = -1;
  bool quiet = false;
  Integer placedOnPage = -1;
  Ref<btnRemoteRef> placedSP;
  Ref<ddArray> dataID;
  String number;
  Integer widthNum = 0;
  Ref<btnHandOverToTool> funkyHeader;
  Ref<bPoint> cloneLoc;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>&) override {}
  void nextFrame(const Ref<uiEvent>& ev) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& what) override;
  Ref<bRect> getBounds() override { return bounds; }
  Ref<pClassID> myKind() override;
  // The move rule: within the graph's width, at least 20 above the heading strip; the zone follows x.
  void moveTo(double x, double y) override;
  void recalcBounds() override;
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  void linkStuff() override;
  String myName() override;
  Ref<uiEditor> hasEditor() override;
  Ref<qelObject> clone() override;
  bool focusGetting(const Ref<uiEvent>& ev) override;
  void prepareSerialize(const Ref<ddSerializable>& value) override;

  // Sets the anchor only; the caller then gives the item its identity, which binds it.
  virtual void prepareNew(double x, double y);
  using qelObject::becomes;
  virtual void becomes(const Ref<plixElastiPlan>& other);
  // The label box in the rectangle, on any surface (the page, or a manuscript margin tab).
  virtual void drawDecor(const Ref<bGraphics>& s, double x, double y, double w, double h);
  // Tied to the elasticker at that position of the manuscript's list, anchored there in that editor.
  virtual void prepareJumper(Integer position, const Ref<qelView>& view, const Ref<uiTextEditor>& editor,
                             const Ref<textLocator>& anchor);
  virtual void prepareJumper();

  // The width given to the text: at least the elastickers' least width.
  Integer textWidth() const;

 private:
  void initParts(const Ref<qelView>& page, bool quiet);
};
