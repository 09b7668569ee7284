#pragma once
// A navigator tab above a card: it names one page of its card view (the index or one record) and opens it
// when clicked. The tab of the page shown is drawn raised, joined to the card, and takes no click.

#include "canvas/uiSprite.h"
#include "study/records/plixLiDBViewABLE.h"

class plixLiDBnavigator : public uiSprite {
 public:
  // The view, the label and the page; sized for the label in the writing font.
  static Ref<plixLiDBnavigator> create(const Ref<plixLiDBViewABLE>& view, const String& label, Integer page);

  // -1 the index page, 0 or more the position of a record in the view's stack.
  Integer navigator = -1;
  WeakRef<plixLiDBViewABLE> resp;
  // Moved by the decorator through getBounds.
  Ref<bRect> bounds;
  String name;
  // The tab's page is the view's current page.
  bool inactif = false;

  virtual void Constructor(const Ref<plixLiDBViewABLE>& view, const String& label, Integer page);
  virtual void checkInactive(const Ref<uiEvent>& ev);

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>&) override { return true; }
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
  // The rectangle itself, not a copy.
  Ref<bRect> getBounds() override { return bounds; }
};
