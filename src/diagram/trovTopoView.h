#pragma once
// The diagram page (kind "dlDG"): boxes joined by links, and the sticky notes every page takes. One box
// may be the page's title box: its text is the page's title, and it is ringed by a halo while the style
// panel is open. The page stores the title box's number under "TITLEBOX-ID" and lets the style panel set
// it as the view property "BoxMadeTitle", with undo. After loading, after copying and after a style
// change (but one of lines and fills only) the page finds again the boxes that each link's ends name, and
// it undoes the drags of link ends.

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/view/propABLE.h"
#include "study/pages/trovView.h"

class optionalPanel;
class trovBox;
class trovLink;
class undoLink;

class KeptDrawing;

class trovTopoView : public trovView, public propABLE {
 public:
  trovTopoView();

  // Makes the content a layered list before the core loads it, and centres the page after each resize.
  template <class V = trovTopoView>
  static Ref<V> create(const Ref<ddID>& id) {
    auto view = make<V>();
    // The core chooses the kind of content list while it constructs.
    view->isMultilayered = true;
    view->construct(id);
    view->autoCentered = true;
    return view;
  }

  // The very identifier stored under "TITLEBOX-ID"; its number is the title box's, 0 for none. It belongs
  // to the page alone (never the box's own identifier), so changing its number renumbers nothing else.
  Ref<ddID> currentTitleBoxID;
  // The title box in memory; nil when the page has none or the numbered box is not on the page.
  Ref<trovBox> currentTitleBox;
  // Set while the link tool marks the objects it flies over.
  bool cleanUpFlewed = false;

  // Whether a panel shown in a side band of the chrome is the style panel. The style panels register it;
  // until then no panel counts as the style panel and the halo is never drawn.
  static inline std::function<bool(const Ref<optionalPanel>&)> isStylePanel;

  // --- Replaced operations
  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // After the selection took the style, the links find their boxes again: a new shape moves the hooks.
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  // Binds the title identifier, then rebuilds the stored objects.
  void loadContent() override;
  void contentDeferred() override;
  // A page read from a file builds its objects when first used.
  bool defersContent() const override { return true; }
  // Keeps the title box when boxes come and go: a removed title box leaves its number behind, so that
  // the box coming back makes it the title again. The link ends attached to a removed box come free where
  // they are; the box coming back (an undo) takes them again.
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objs, bool inserted) override;
  // A box is inserted at the pointer and opened for typing; a link is inserted as it is.
  void placeNewObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) override;
  // "TBOX" and "LINK" in any letter case, else what the core makes (a note for "vNOT").
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  // A new blank diagram page is empty.
  void loadDefaultContent() override {}
  // The links find their boxes, then the title box is found by its number.
  void linkLoadedContent() override;
  // The title box's full text; the default title without title box or while its text is empty.
  String myInsideTitle() override;
  // The copy of the title box carries the title mark.
  void contentCloneRegister(const Ref<qelObject>& source, const Ref<qelObject>& copy) override;
  // Copied links go onto the copies of their boxes; an end whose box was not copied is free.
  void contentCloneUpdate() override;
  // The copy of a copied page's title box becomes this page's title box.
  void contentPostAbsorbing(const std::vector<Ref<qelObject>>& copies) override;
  // A link end's record is undone here, leaving an open editor open; the rest goes to the core.
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) override;
  // The objects go back, the links follow their boxes, and the free link ends the drag's drop took are
  // given back their former state.
  Ref<undoDrag> undoDRG(const Ref<uiEvent>& ev, const Ref<undoDrag>& record) override;
  // Notes the free link ends at the start of a drag, so that undoing the drag can free again the ends
  // that its drop attached.
  void toolSelectDragBegin(const Ref<uiEvent>& ev, const Ref<qelObject>& picked) override;

  // --- Own operations
  // Every link finds the boxes of its two ends again by their stored numbers. The result is that of
  // comparing every link with every object in content order, re-placing the link after each object; an
  // index from store number to objects, and runs of re-placings that change nothing cut short, make it
  // cost what the page holds.
  virtual void reasignTopoLinkObj();
  // The reverse record first, then the link's ends as the record holds them.
  virtual Ref<undoLink> undoLNK(const Ref<uiEvent>& ev, const Ref<undoLink>& record);
  // Re-places the links attached to the box after it changed; relink moves ends that keep chosen hooks
  // to the nearest hook of the new outline.
  virtual void adjustBoxLinkPos(const Ref<trovBox>& box, bool relink);
  // Runs a change of many objects (a style on the selection, its undo) recalculating each box's links
  // once at its end, in one walk of the page, instead of one walk per box.
  void withLinksRecalcAtEnd(const std::function<void()>& change);
  // Nil leaves the page without title box. A box not stored yet gets its number at the next search.
  virtual void boxTitleDefine(const Ref<trovBox>& box);
  virtual void boxTitleSearch();
  // "BoxMadeTitle": the title box's number.
  Ref<someParams> propExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  void propApply(const Ref<uiEvent>& ev, const Ref<someParams>& props) override;
  // The ring round the title box while the study window shows the style panel; never printed.
  virtual void drawTitleHalo(const Ref<uiEvent>& ev, const Ref<bGraphics>& view);
  // Whether the event's window shows the style panel in its fourth side band.
  virtual bool stylePanelShown(const Ref<uiEvent>& ev);

  // --- Dragging, link proposals, keys and picture paste (trovTopoView_drag.cpp, trovTopoView_keys.cpp)
  // The diagram's link tool, once the tools register it: the target marks it leaves stay while it is
  // the current tool. Unset, no tool counts as the link tool.
  static inline std::function<Ref<uiSprite>()> theLinkTool;
  // A dragged link brings the boxes of its ends along, even unselected or not draggable themselves.
  void toolSelectDragAddObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) override;
  // After the move every link that is not dragged follows its boxes, then the leading box proposes.
  void toolSelectDragDuring(const Ref<uiEvent>& ev, const Ref<bPoint>& start, const Ref<bPoint>& current,
                            double dx, double dy, const Ref<qelObject>& grabbed) override;
  // Rings the free link ends that the box leading the drag covers; end 0 first.
  virtual void showNewLinkPossibilities(const Ref<uiEvent>& ev);
  // The box leading the drag takes the free link ends it covers at the drop.
  void toolSelectDragEnd(const Ref<uiEvent>& ev) override;
  // On empty page space a new box; on an object its editor.
  bool toolDoubleClicEdit(const Ref<uiEvent>& ev) override;
  // A "rect" box inserted at the pointer and opened; the only object of the page becomes its title.
  virtual Ref<trovBox> placeNewBox(const Ref<uiEvent>& ev);
  // The resize frames of the selected boxes, above every object.
  virtual void drawHandles(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The boxes of the list, then its links, then the other links of its boxes come to the front.
  void selectionToFront(const Ref<qelList>& list) override;
  // The arrows nudge the selection, "t" makes the selected box the title; the rest goes to the core.
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  // One undoable drag of the selection by (dx, dy) units, ten times that with Alt.
  virtual void nudgeSelection(const Ref<uiEvent>& ev, Integer dx, Integer dy);
  // A picture goes into the one selected box, else into a new box at the centre of the visible area.
  bool clipPasteSpecial(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  // Whether the current tool is the diagram's link tool.
  static bool linkToolIsCurrent();
  // While the page reads its objects, or inserts the copies of a paste or a duplicate: it draws each link
  // once it has put the link's ends on their boxes, so that a link read or copied leaves its drawing to it.
  bool drawsLinksWhenLinked() const { return readingContent_ || copiedLinks_; }
  // While a paste or a duplicate inserts its copies: their links are placed once at its end, on the copies
  // of their boxes where these go, rather than when each is cloned, bound and moved.
  bool placesCopiedLinksLater() const { return copiedLinks_ != nullptr; }
  // The same for a box copied there: true when the page takes it, and then lays it out once at the end,
  // where it goes, rather than when it is cloned, bound and moved.
  bool laysOutCopiedBoxLater(const Ref<trovBox>& box);
  bool clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipDuplicate(const Ref<uiEvent>& ev) override;
  // Boxes pasted again land beside the last copies, not over them.
  bool offsetsRepeatedPastes() const override { return true; }
  // What the page drew on its window the last time, from which a redraw paints again only what changed.
  KeptDrawing& keptDrawing();
  // The same for the finder the page drew its objects' hit areas on.
  KeptDrawing& keptFinderDrawing();

 private:
  static bool isLinkObject(const Ref<qelObject>& obj);
  // The state of one link end, as a drag's undo gives it back.
  struct linkEndState {
    Ref<trovLink> link;
    Integer end = 0;
    Ref<trovBox> box;
    Integer hook = -1;
    double x = 0, y = 0, fx = 0.5, fy = 0.5;
  };
  static linkEndState endStateOf(const Ref<trovLink>& link, Integer end);
  static void endStatePut(const linkEndState& s);
  // What a drag of the selection reaches among the links, found in one walk of the page as it begins, so
  // that its steps and its drop look only at these (trovTopoView_drag.cpp).
  struct dragReach;
  std::shared_ptr<dragReach> dragReach_;
  // Also notes each free end in freeEnds, when given.
  std::shared_ptr<dragReach> dragReachNow(std::vector<linkEndState>* freeEnds = nullptr);
  // The drag's own while it lasts, else one made now.
  std::shared_ptr<dragReach> dragReachOfDrag();
  // The link ends each drag record gives back, with the record they belong to.
  std::vector<std::pair<WeakRef<undoDrag>, std::vector<linkEndState>>> dragLinkEnds_;
  // The link ends that came free when their box left the page, by box, as they were attached.
  std::vector<std::pair<WeakRef<trovBox>, std::vector<linkEndState>>> removedBoxEnds_;
  void linkEndsFreeFrom(const std::vector<Ref<qelObject>>& removed);
  void linkEndsGiveBackTo(const std::vector<Ref<qelObject>>& inserted);
  // The title number, 0 without identifier.
  Integer titleNumber() const;
  // The title box's number from the record, into a copy of the page's own.
  void readTitleNumber();
  void setTitleNumber(Integer number);
  // Every change of the title box goes through here.
  void setTitleBox(const Ref<trovBox>& box);
  // The boxes whose links wait for the end of a change, with whether their ends go on hooks again.
  std::unordered_map<const trovBox*, bool>* pendingLinkRecalc_ = nullptr;
  bool readingContent_ = false;
  // The copied links waiting for the end of a paste or a duplicate, nil outside one.
  std::vector<Ref<trovLink>>* copiedLinks_ = nullptr;
  // The copied boxes waiting for their layout at the same end.
  std::vector<Ref<trovBox>>* copiedBoxes_ = nullptr;
  // Runs insert with the copies it makes waiting; at its end they are laid out and placed where they are,
  // or, without placeAtEnd, left as their sources were.
  bool withCopiedLinksPlacedAtEnd(const std::function<bool()>& insert, bool placeAtEnd = true);
  std::shared_ptr<KeptDrawing> keptDrawing_;
  std::shared_ptr<KeptDrawing> keptFinderDrawing_;
};
