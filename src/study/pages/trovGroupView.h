#pragma once
// An index page: the study page that holds other pages. Its content is a list of page objects, one per
// page, each owning the page view it stands for, and a page view may be an index again, so a study
// document's pages form a tree of indexes. The index remembers the page object last activated in it,
// accepts the page kinds of its restriction code, and finds a page by identifier, by name or by a path of
// names through the indexes below it. Its catalog drawing and its commands are built on this.
//
// A damaged file may list an index inside itself or inside one of its own pages: such an entry is
// skipped when the index loads, and every walk over the tree is bounded by maxIndexDepth, so loading and
// lookups always end.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "menus/menuPopupTriggable.h"
#include "platform/Color.h"
#include "study/pages/trovView.h"

class bClipboard;
class bGraphics;
class bStringArray;
class qelTextObjectPart;
class trovViewObject;
class uiButton;

// What the index asks of its quick new-page buttons, which the tools layer makes.
class quickNewPageABLE {
 public:
  virtual ~quickNewPageABLE() = default;
  // Before each draw: the button's picture number, its outline colour and its top-left corner.
  virtual void place(Integer number, Color colour, Integer x, Integer y) = 0;
};

class trovGroupView : public trovView, public menuPopupTriggable {
 public:
  // Indexes nested deeper than this are neither loaded nor searched.
  static constexpr Integer maxIndexDepth = 200;

  // An index bound to the record of id, accepting the kinds of the restriction code. Loading runs inside
  // the view core's construction, before the column set-up, while indexColumnSortedWhich still holds 0.
  template <class G = trovGroupView>
  static Ref<G> create(const Ref<ddID>& id, const Ref<pClassID>& groupClassID) {
    auto v = make<G>();
    v->constructIndex(id, groupClassID);
    return v;
  }

  Ref<pClassID> groupClassID;
  // The page object last activated here; not stored.
  Ref<trovViewObject> currentlyViewed;
  Integer indexLineHeight = 0;
  std::vector<Ref<uiButton>> funky;
  // Kind codes accepted; empty accepts every kind.
  std::vector<String> viewAcceptable;
  Ref<bRect> paperZone;
  // The index's title field, stored under "USER-TITLE".
  Ref<qelTextObjectPart> myTitleEditor;
  std::vector<Integer> indexColumnWidths;
  std::vector<Integer> indexColumnCode;
  // 0 kind glyph, 1 title, 2 creation key, 3 check mark; 1 once constructed.
  Integer indexColumnSortedWhich = 0;
  Integer indexColumnSortedWay = 0;
  bool isTopFolder = false;
  // The ten first page objects by creation key, and their keys; they exist before the first loading.
  // The ten most recently created page objects, newest first (later date, then the one made later), and
  // their creation keys; recalculated with the catalog.
  std::array<Ref<trovViewObject>, 10> tenLastViewObj{};
  std::array<String, 10> tenLastViewDate{};
  // The quick new-page buttons of the commands globTROV offers, in its order: "folder" first, "choose"
  // last.
  std::vector<Ref<uiButton>> bigNewButtons;
  // Makes the quick button of a command; lent by the tools layer at start-up. Without it the index makes
  // bare 68-pixel buttons that it places itself.
  static inline std::function<Ref<uiButton>(const String& command)> makeQuickButton;

  // --- Commands (trovGroupView_commands.cpp); every change of the content is one undoable step
  // The column headers, the quick new-page buttons and the study window's navigation buttons (told
  // apart by their slot in the chrome) report here; the command itself is not read.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // A blank page of the kind appended and selected, opened when asked.
  virtual void actionViewAdd(const Ref<uiEvent>& ev, const String& kind, bool activate);
  // A copy of the template's page, titled as it, appended and selected; opened when asked, unless it is an
  // index.
  virtual void actionViewClone(const Ref<uiEvent>& ev, const Ref<trovViewObject>& model, bool activate);
  // A quick new-page button's command ("folder", "choose" or a kind code); the index stays shown.
  virtual void actionQuick(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command);
  // The sorted column's header reverses the direction; another one sorts by its column.
  virtual void actionColumn(const Ref<uiEvent>& ev, Integer column);
  // The move-pages menu of the study document, for this index.
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;
  // Moves the selected rows (or, with a page of this index shown, that page) into the chosen index.
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& menu,
                   const Ref<menuPopupable>& item) override;
  // The page objects moved from here into the destination as one undo step; refused (false, nothing
  // moved) without objects, into this index, or when an object is the destination or holds it.
  virtual bool actionTransfert(const Ref<uiEvent>& ev, const std::vector<Ref<qelObject>>& objects,
                               const Ref<trovGroupView>& destination);
  // Indexes are pasted into the top index only: a clipboard holding one is pasted there.
  bool clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  // Page objects copied from any index of the document paste into any other: the top index carries the
  // document's own code of view, every other index "anyv".
  bool clipPasteSpecial(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipDuplicate(const Ref<uiEvent>& ev) override;
  // Every copying of pages, and a paste or duplicate with the insertion of its copies, is bracketed by
  // the link layer's tracking (lent at start-up), so that links between copied pages follow the copies.
  static inline std::function<void()> cloneTrackingBegin;
  static inline std::function<void()> cloneTrackingResolve;
  void contentClonePrepare() override;
  void contentCloneUpdate() override;
  // Whether the index holds the other at some depth (not counting itself).
  bool holdsIndex(const Ref<trovGroupView>& other);

  // --- Replaced operations
  void viewEntering(const Ref<uiEvent>& ev) override;
  // Selecting page objects never reorders them.
  void selectionToFront(const Ref<qelList>&) override {}
  void loadContent() override;
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted) override;
  // A page leaving the index leaves the file with all it holds, unless another index took it first (a
  // move); a page coming in is saved again.
  void contentObjectRemovePreProcessing(const Ref<qelObject>& obj) override;
  void contentObjectInsertPostProcessing(const Ref<qelObject>& obj, Integer index) override;
  Ref<qelObject> newAnyObject(const Ref<pClassID>& kind) override;
  Ref<uiEditor> getNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current) override;
  // The stored title; the top index's is the given name at every opening.
  void ConstructName(const String& name) override;
  // The title field's text, else the stored title.
  String myInsideTitle() override;
  // The top index is listed by its title alone.
  String myKindTitle() override;

  // --- Lookups and activation
  // The page of that identifier here or below: on success the chain of indexes leading to it is appended
  // to path and each remembers the page object leading on; nil, with path as it was, when absent.
  Ref<qelView> selectActiveCocooned(std::vector<Ref<trovGroupView>>& path, Integer pageID);
  // -1 for this index, else the content position of the page object showing view; -999 when none.
  Integer indexOf(const Ref<trovView>& view);
  void tryToActivateView(const Ref<uiEvent>& ev, Integer position);
  void tryToActivateViewBlindly(const Ref<uiEvent>& ev, const Ref<trovViewObject>& pageObject);
  void tryToActivateView(const Ref<uiEvent>& ev, const Ref<trovViewObject>& pageObject);
  void tryToActivateView(const Ref<uiEvent>& ev);
  // The catalog's order and recent pages; recalculated after loading, on entering and after each change
  // of the content. The content is sorted ascending by the sort column (dates as dates), equal keys
  // keeping their order; content holding other objects than page objects keeps its order. Titles go in
  // the order of the edition's language (an accented letter with its letter, case aside), then
  // case-blind, then as they are. Loading keeps the order read: it is the order the last sort left.
  virtual void recalcCatalog();
  // The page objects in the order the catalog shows them: the content's, last first while the sort runs
  // downwards; other objects of the content are not listed. The page counter and the previous and next
  // page buttons go by it.
  std::vector<Ref<trovViewObject>> shownPages();
  // The name of a column in its header cell, left of the sort icon.
  void drawColumnName(const Ref<bGraphics>& g, Integer column, Integer x, Integer y, Integer w, Integer h);
  // The creation key of a page: its date as year/month/day and 100000 plus its identifier.
  static String creationKey(const Ref<trovViewObject>& pageObject);

  // --- The order the file holds
  // The pages show in the catalog's order, but a document saved without a change writes the bytes it
  // read: while it is written unchanged, each index of the tree writes its pages in the order its file
  // holds them (as read, or as the last save wrote them), whatever order they show in; a changed
  // document writes them in the order they stand in. The study document brackets each save with these
  // two.
  static void fileOrderWriting(bool unchanged);
  // The save is over: when the file was written, it holds the order each index wrote.
  static void fileOrderWritten(bool written);
  void prepareSerialize(const Ref<ddSerializable>& value) override;

  // --- The catalog's drawing
  // The whole catalog: title band, headers, rows, frame and quick buttons, laid out for the view's size;
  // rows outside the surface only get their bounds. The finder may be nil.
  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Where the catalog lies for the page's size, as drawVisible draws it: left, top and width, the title
  // and header bands' height, the rows' height; the title column takes the width the others leave.
  struct catalogFrame {
    Integer left, top, width, titleHeight, rowsHeight;
  };
  catalogFrame layOutCatalog(Integer rows, bool forPrinting);
  // The catalog's bounds, laid out as the screen draws it.
  void recalcBounds() override;
  // The catalog in the order it shows in: pages retitled since it was last ordered, or whose titles were
  // not read yet when the index was opened, take their places first.
  Ref<Picture> exportAsPNG(const Ref<uiEvent>& ev) override;
  // The sort-direction icon, its right edge at x and its middle at y.
  virtual void drawIconSorted(const Ref<bGraphics>& g, Integer x, Integer y, Color colour);
  virtual void drawBigNewButtons(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder, Integer headerLine);
  // The page counter, current position over count, drawn in a toolbar spacer centred on place; keepCtxX is
  // the horizontal offset of the context the spacer was last drawn in.
  virtual void drawNavigator(const Ref<uiEvent>& ev, const Ref<uiButton>& place, Integer keepCtxX,
                             const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The font size of the counter for that many objects.
  static Integer navigatorTextSize(Integer count);
  // An index never drawn is laid out once on a scratch surface first; quick buttons are never printed.
  void printScaledIntoArea(const Ref<uiEvent>& ev, const Ref<bGraphics>& sheet, const Ref<bRect>& area,
                           Integer horizontalAlignment, Integer verticalAlignment) override;
  bool createMyButtons(const Ref<uiEvent>& ev) override;
  // Hooks of the catalog's grid; nothing in this index.
  virtual void prepareForDraw(const Ref<trovViewObject>&, bool, Integer, bool) {}
  virtual void contentReplaceInGrid() {}
  // The next page number of the kind, from the study document of the event's window; 0 without one.
  Integer nextNumber(const Ref<uiEvent>& ev, const String& kind);
  // A new page object of the kind numbered number, appended and made the remembered page.
  void loadDefaultFolder(Integer number, const String& kind);
  // The remembered page object, else the last page object of the content; nil when there is none.
  Ref<trovViewObject> getSubViewToActivate();
  // The identifier of the page named by the path, whose first name names this index; 0 when none.
  Integer viewIDfromName(const bStringArray& path);
  // The first page object below whose page (never an index) answers to the name; nil when none.
  Ref<trovViewObject> findThisView(const String& name);

 protected:
  void constructIndex(const Ref<ddID>& id, const Ref<pClassID>& groupClassID);

 private:
  Ref<qelView> selectActiveCocoonedAt(std::vector<Ref<trovGroupView>>& path, Integer pageID, Integer depth);
  Ref<trovViewObject> findThisViewAt(const String& name, Integer depth);
  Integer viewIDfromNameAt(const bStringArray& path, size_t first, Integer depth);
  bool holdsIndexAt(const trovGroupView* other, Integer depth);
  // The chooser's answer (a kind code or a page to copy) added; anything else is traced and dropped.
  void addChosen(const Ref<uiEvent>& ev, const Variant& answer, bool activate);
  String addPageLabel(const String& kind) const;
  // The order the last ordering of the catalog left, with each page's sort key, so that one page added at
  // the end of the content goes to its place without every page being read again.
  struct catalogKept;
  std::shared_ptr<catalogKept> catalogKept_;
  // Puts the page just added at the end into the kept order; false, with nothing changed, when the content
  // is not the kept order with that one page after it.
  bool catalogPlaceAdded(const Ref<qelObject>& added);
  // The recent pages, and the content put in order when asked.
  void refreshCatalog(bool reorder);
  // What the last ordering was made from: the content as it left it, the sort column, the language, and
  // the counts of texts changed, of changes recorded and of title sources changed by then. While they
  // stand, the order stands, and the page counter drawn at every frame does not read every title again.
  struct catalogStamp {
    std::vector<const uiSprite*> order;
    Integer column = -1, language = -1;
    uint64_t texts = 0, changes = 0, titleSources = 0;
  };
  catalogStamp catalogStamp_;
  bool catalogStands() const;
  // While the stored pages are loaded: the catalog keeps their order.
  bool loadingCatalog_ = false;
  // The identifiers of the pages in the order the file holds them.
  std::vector<Integer> fileOrder_;
};
