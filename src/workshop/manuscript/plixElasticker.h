#pragma once
// A coloured tab anchored at a character of the manuscript, free or tied to an item of the story plan.
// It shows on the page as a small tab on its anchor's line (the handle takes its clicks), beside the page
// as a margin tab, and in the elasticker menu as an item. The edit view owns the elastickers and moves
// their anchors with the text; an elasticker never takes a rubber band or a point hit of the view.

#include <array>

#include "framework/objects/qelObject.h"
#include "menus/menuPopupable.h"
#include "platform/Color.h"

class bVeil;
class menuPopup;
class pColor;
class pTextLocator;
class plixElastiSP;
class plixElastiSider;
class plixPage;
class textLocator;
class textPresenter;

class plixElasticker : public qelObject, public menuPopupable {
 public:
  // A free elasticker of the view, in the default blue.
  static Ref<plixElasticker> create(const Ref<qelView>& view);
  // One tied to the plan item of that identifier; black until it is given its zone's colour.
  static Ref<plixElasticker> create(const Ref<qelView>& view, const Ref<ddID>& planItem);

  Ref<pTextLocator> attach;
  Ref<bVeil> veil;
  Ref<plixElastiSider> sideKick;
  Ref<textPresenter> src;
  WeakRef<plixPage> page;
  Ref<pColor> PRIVmyColor;
  Ref<plixElastiSP> alterEgo;
  Ref<ddID> elastiPlanID;
  Ref<bRect> menubounds;
  WeakRef<menuPopup> resp;
  double sideRight = 0;
  double sideMiddle = 0;
  std::array<double, 9> titligne{};

  virtual void ConstructorInit();
  virtual void prepareNew(const Ref<plixPage>& onPage, const Ref<textLocator>& where);
  virtual void stickOnPage(const Ref<textLocator>& where);
  virtual void recalcLoc();
  virtual void reset(double x, double y, double w, double h);
  virtual void movePage(const Ref<uiEvent>& ev);
  virtual Color myColor() const;
  virtual void setMyColor(Color c);
  virtual void linkPage(const Ref<plixPage>& onPage);
  bool isTied() const;

  void linkStuff() override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Ref<bRect> getBounds() override;
  Ref<pClassID> myKind() override;
  bool isTouchedBy(const Ref<bRect>&) override { return false; }
  bool isTouchedBy(const Ref<bPoint>&) override { return false; }

  // As an item of the elasticker menu: its margin tab, 12 to the right while current; the mouse goes to
  // the menu that shows it.
  void deltaDraw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                 const Ref<bRect>& content, const Ref<bPoint>& margins, Color highlight,
                 bool selected) override;
  void answersTo(const Ref<menuPopup>& menu) override;
  bool isDeactivated() override { return false; }
  bool byKeydown(const String&) override { return false; }
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseMove(const Ref<uiEvent>& ev) override;
};
