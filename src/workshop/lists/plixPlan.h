#pragma once
// The one fixed object of a story plan page: a heading strip of five coloured zones with their names, the
// page title under it, and five columns of ruled lines, each holding an editable section text. Plan items
// stand above the strip; the graph tells them where the strip is, how wide the zones are and which zone
// an x belongs to. It never moves and cannot be selected.

#include <array>

#include "framework/objects/qelObject.h"

class qelTextObjectPart;
class plixPlanView;

class plixPlan : public qelObject {
 public:
  explicit plixPlan(const Ref<qelView>& page);
  // The steps that need the graph itself (its section texts answer to it).
  static Ref<plixPlan> create(const Ref<qelView>& page);

  std::array<Ref<qelTextObjectPart>, 5> myEditor;
  Ref<bRect> bounds;
  Integer margeX = 0;
  Integer margeY = 0;
  Integer plixFontsize = 14;
  Integer plixInterligne = 2;
  double totWidth = 0;
  std::array<double, 5> colWidth{};
  Integer lastEdited = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& what) override;
  Ref<bRect> getBounds() override { return bounds; }
  Ref<pClassID> myKind() override;
  void moveTo(double, double) override {}
  void recalcBounds() override {}
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  Ref<someParams> styleExtract(const Ref<uiEvent>&, const Ref<someParams>& bag) override { return bag; }
  void linkStuff() override;
  Ref<uiEditor> hasEditor() override;
  bool dropAcceptable(const Ref<uiList>&) override { return true; }
  bool focusGetting(const Ref<uiEvent>& ev) override;

  // The top edge of the heading strip.
  double yEchelle() const;
  // The zone of a horizontal position: a boundary belongs to the zone on its left; 0 left of the graph, 4
  // right of the fourth boundary.
  Integer whichZone(double x) const;
  double textColWidth(Integer zone) const;
  // Left edge of the zone (0 to 5: 5 is the graph's right end).
  double zoneEdge(Integer zone) const;
  // The height every column is drawn: the tallest section text with its margins, at least the least
  // section height.
  double sectionHeight() const;

 private:
  void initParts();
};
