#pragma once
// The folder navigation panel of a study window: three stacked lists, one row for the top content index,
// one row per entry of the content index, and one row per page of the open index (none while the open
// index is the top one), with the place where the pupil stands highlighted. A row pressed shows its page.
// Nothing of the tree is kept: every draw reads the document afresh.

#include "framework/objects/qelStylePanel.h"
#include "menus/pseudoListable.h"

class bRect;
class qelDocument;
class qelList;
class resultListBox;
class trovNavigationHost;
class trovViewObject;
class uiLayer;

class trovFolderNavigPanel : public qelStylePanel, public pseudoListable {
 public:
  // Fields only: create<trovFolderNavigPanel>() builds it.
  trovFolderNavigPanel();

  // One row per entry of the content index.
  Ref<resultListBox> listOfDeep;
  // Weak: the document owns the chrome that owns the panel. Nil until the document links.
  WeakRef<qelDocument> myDoc;
  Integer hLine = 28;
  // From a row's top to the text baseline; set before each list draws.
  Integer dhAscent = 0;
  // One row per entry of the open index; none while that is the top content index.
  Ref<resultListBox> listOfView;
  // Scratch of the list being drawn: its entries, the page to highlight and the order.
  Ref<qelList> content;
  Integer margx = 5;
  Ref<uiLayer> target;
  // The area of the last layout; nil until the first.
  Ref<bRect> oldBounds;
  // The one row of the top content index.
  Ref<resultListBox> listOfTop;
  Ref<qelList> pseudoContent;
  // Stands for the top content index in listOfTop; never stored.
  Ref<trovViewObject> pseudoTop;
  bool listingReversed = false;

  void Constructor() override;
  void ConstructAllPanel() override;
  void updatePanel(const Ref<uiEvent>&) override {}
  void justBeenOpened(const Ref<uiEvent>&) override {}
  // A row pressed or released in one of the three lists shows its page.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                      const Ref<bRect>& area) override;

  Integer totalItems(const Ref<menuMatrix>& list) override;
  void drawItem(const Ref<menuMatrix>& list, Integer row, Integer lastIndex, double x, double y,
                const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  virtual void drawHilited(const Ref<uiEvent>& ev, double x, double y, const Ref<bGraphics>& g);
  void drawPrepare(const Ref<menuMatrix>& list, Integer lastIndex, const Ref<uiEvent>& ev,
                   const Ref<bGraphics>& g) override;
  // The page list's bottom 9 pixels above the area's.
  virtual void adaptWindowResized(const Ref<bRect>& area);
  bool willUseTheFinder(const Ref<uiSprite>&) override { return false; }
  // Brings the selected rows of the index list and the page list into view.
  virtual void scrollToActual(const Ref<uiEvent>& ev);

 private:
  Ref<trovNavigationHost> host() const;
  // The list's row of the entry at position in a list of lastIndex + 1 entries, and back.
  Integer mirrored(Integer n, Integer lastIndex) const { return listingReversed ? lastIndex - n : n; }
};
