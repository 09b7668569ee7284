#pragma once
// The booklet layout page of a workshop document: it takes a copy of the manuscript text, flows it into
// booklet pages of five page styles, imposes the pages on sheets of the chosen paper (one or two pages per
// sheet, one side or both) and prints them. The layout runs as a phase machine, one work step per
// animation frame, so the page shows itself before any dialog and no frame does more than one step:
//   phase 0 waiting for the first draw, 1 idle, 2 working through the countdown toDo (4 text copy,
//   3 re-wrap at the page width, 2 flow into pages, 1 imposition and covers, 0 end), 3 page setup asked.
// The layout settings ("LAYOUTINFO") and the pages (class "layP") are stored; the sheets, the covers and
// the text copy are rebuilt. Geometry is in layout units of 1/96 inch.

#include <array>
#include <vector>

#include "foundation/layoutInfo.h"
#include "foundation/paperInfo.h"
#include "framework/view/plixView.h"

class bBitmap;
class bGContext;
class btnJumbo;
class btnRadioCheck;
class btnSprite;
class btnStylePanel;
class btnTool;
class layoutBack;
class layoutCover;
class layoutPage;
class layoutSheet;
class pLayoutInfo;
class textLocator;
class textPresenter;
class uiBitmap;
class uiButton;
class uiField;
class undoLayout;

class plixLayoutView : public plixView {
 public:
  // The page on the record the identifier names (the document's "PLIX_LAYOUT_VIEW").
  static Ref<plixLayoutView> create(const Ref<ddID>& id);

  // --- Model (plixLayoutView.cpp)
  std::vector<Ref<layoutSheet>> sheets;
  Integer phase = 0;
  double zoom = 0;
  Ref<paperInfo> infoPaper;
  // The stored settings: the record's own value, so that a change is saved with the document.
  Ref<layoutInfo> infoLayout;
  // The copy of the manuscript text; nil while the page is not shown.
  Ref<textPresenter> textFormated;
  // Draws since the last phase change.
  Integer frame = 0;
  Ref<textLocator> textPointer;
  Integer toDo = 0;
  Integer workScreen = 0;
  Ref<uiBitmap> fond;
  Ref<btnRadioCheck> s1_addImage;
  Ref<uiField> s1_noPage;
  Ref<bGraphics> BVG;
  Ref<bGraphics> BFG;
  Ref<bGContext> panCtx;
  Integer yTop = 0;
  Integer yBot = 0;
  Integer hTop = 0;
  Integer hBot = 81;
  Integer s1_width = 0;
  Ref<btnTool> s1_goPrev;
  Ref<btnTool> s1_goNext;
  Ref<btnTool> s1_txtTop;
  Ref<btnTool> s1_txtBot;
  Ref<btnStylePanel> s1_pageStyle;
  Integer s1_xInfo = 0;
  Integer s1_yInfo = 0;
  String information;
  std::array<Ref<bBitmap>, 3> icoLayout;
  std::array<Ref<bBitmap>, 3> icoHereLayout;
  Integer s0_width = 0;
  Integer s2_width = 0;
  Ref<uiButton> btnScreenNext;
  Ref<uiButton> btnScreenPrev;
  Ref<btnJumbo> s0_psetup;
  std::array<Ref<btnRadioCheck>, 2> s0_pgSheet;
  std::array<Ref<btnRadioCheck>, 2> s0_rectoverso;
  Ref<btnRadioCheck> s2_withCover;
  Ref<btnRadioCheck> s2_withBack;
  std::array<Ref<btnRadioCheck>, 3> s2_whichSheets;
  Ref<btnJumbo> s2_print;
  Ref<layoutCover> coverFront;
  std::array<Ref<layoutSheet>, 2> coverSheet;
  Ref<layoutBack> coverBack;
  // A layout has run to its end, or the no-printer state has been reached.
  bool finishedLoading = false;
  // The page selected last: the next idle frame scrolls it into sight.
  Ref<qelObject> justSelectedByTool;
  Integer suppSheets = 0;
  Integer oneSide = 0;
  bool allOrOne = false;
  std::array<Ref<btnSprite>, 2> btnScreenNice;

  void viewEntering(const Ref<uiEvent>& ev) override;
  void viewLeaving(const Ref<uiEvent>& ev) override;
  void loadContent() override;
  void selectAdd(const Ref<qelObject>& obj) override;
  void selectAddAlone(const Ref<qelObject>& obj) override;
  void selectionToFront(const Ref<qelList>&) override {}
  void contentPostProcessing(const std::vector<Ref<qelObject>>& objects, bool inserted) override;
  // The page itself: Tab stays on the page.
  Ref<qelObject> getNextObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) override;
  // A booklet page for "layP" in any case; nothing else.
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override;
  // The page setup, then the paper metrics, page sizes and zoom steps.
  void paperSetup(const Ref<uiEvent>& ev) override;
  virtual void initPages() {}
  // The last page index; -1 for none.
  virtual Integer pagesCount() const;
  virtual Ref<layoutPage> pages(Integer index) const;
  virtual void pagesAppend(const Ref<layoutPage>& page);
  virtual void pagesRemove(Integer index);
  // The content index of the first selected object; -1 when none or when it is not a page.
  virtual Integer workPage() const;
  // The page-number field shows the page's number when the object is one of the booklet's pages.
  virtual void updateNoPage(const Ref<qelObject>& obj);
  // The bottom strip's controls; the navigation group holds the page-number field.
  virtual void ConstruNAV();
  virtual void ConstruS0();
  virtual void ConstruS1();
  virtual void ConstruS2();

  // --- Phases and text flow (plixLayoutView_flow.cpp)
  void nextFrame(const Ref<uiEvent>& ev) override;
  virtual void changePhase(const Ref<uiEvent>& ev, Integer newPhase, Integer countdown);
  virtual void P00_printerSetup(const Ref<uiEvent>& ev, bool force);
  virtual void P00_textInit(const Ref<uiEvent>& ev);
  virtual void P01_textResize(const Ref<uiEvent>& ev);
  virtual void P02_pagesArrange(const Ref<uiEvent>& ev);
  // The covers' step (plixLayoutView_covers.cpp).
  virtual void P04_coversArrange(const Ref<uiEvent>& ev);

  // --- Sheets and imposition (plixLayoutView_sheets.cpp)
  virtual void P03_sheetsArrange(const Ref<uiEvent>& ev);
  virtual void recalcZoomPaperLayout(const Ref<uiEvent>& ev);
  virtual void setPagesBySheets(const Ref<uiEvent>& ev, Integer n);
  virtual void setRectoVerso(const Ref<uiEvent>& ev, bool both);

  // --- Page selection and page commands (plixLayoutView_pages.cpp)
  virtual void selectPage(const Ref<uiEvent>& ev, Integer index);
  virtual Ref<layoutPage> selectedPage() const;
  virtual void setPageStyle(const Ref<uiEvent>& ev, Integer style);
  virtual void setPageTextTop(const Ref<uiEvent>& ev, bool onTop);
  virtual void setPageImage(const Ref<uiEvent>& ev, bool choose);
  virtual void setPageImageDirect(const Ref<uiEvent>& ev, const Ref<layoutPage>& page,
                                  const Ref<Picture>& pic);
  virtual void deletePage(const Ref<uiEvent>& ev);
  // A recto style-0 page with text below and a store identifier, appended; no undo.
  virtual Ref<layoutPage> gimmeFreshPage();
  // Records a change of the settings (no list) or of the listed pages, before the change is made.
  virtual void undoPrepare(const Ref<uiEvent>& ev, const Ref<qelList>& list, Integer restart);
  // Records a change of the page's picture, before it is replaced.
  virtual void undoPrepare(const Ref<uiEvent>& ev, const Ref<layoutPage>& page);

  // --- Drawing the page (plixLayoutView_draw.cpp); the finder reaches pages and controls only in phase 1
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // The background alone, while nothing else can be shown yet.
  virtual void drawBackgroundSpecial(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                     const Ref<bGraphics>& finder);

  // --- The strip of controls (plixLayoutView_screens.cpp)
  virtual void drawPanels(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // A neighbouring screen's picture at the strip's right end (x >= 0, the strip's width) or left end.
  virtual void drawScreenBtn(const Ref<bBitmap>& picture, Integer x, const Ref<uiButton>& button,
                             const Ref<bGraphics>& g, const Ref<bGraphics>& finder);
  virtual void drawScreenHere(const Ref<bBitmap>& picture, const Ref<bGraphics>& g);

  // --- Commands and keys (plixLayoutView_commands.cpp)
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  virtual void action_specific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command);
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  virtual void keyCode(const Ref<uiEvent>& ev, Integer code);
  bool toolDoubleClicEdit(const Ref<uiEvent>& ev) override;
  using qelView::clipPasteSpecial;
  // The clipboard's picture into the one selected page with a picture area; offered by no command.
  virtual bool clipPasteSpecial(const Ref<uiEvent>& ev);

  // --- Undo of layout changes (plixLayoutView_undo.cpp)
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) override;
  virtual Ref<undoLayout> undoApply(const Ref<uiEvent>& ev, const Ref<undoLayout>& record);
  virtual void undoBeforeApply(const Ref<undoLayout>& record, const Ref<undoLayout>& reverse);

  // --- Covers (plixLayoutView_covers.cpp)
  virtual void setWithCover(const Ref<uiEvent>& ev, bool on);
  virtual void setWithBack(const Ref<uiEvent>& ev, bool on);
  // The existing covers laid out again from the project card of the event's document.
  virtual void prepareCovers(const Ref<uiEvent>& ev);
  // One cover sheet with its top-left corner at (x, y): the back cover at the left edge, the front cover
  // on the right half when the back cover is there or the sheet holds two pages, else at the left edge.
  virtual void drawCoverSheet(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder,
                              const Ref<layoutSheet>& sheet, Integer x, Integer y);
  // The print screen's cover sheets (entry 1, then entry 0) from x on, each with its blank sheet, 30
  // units apart; where the booklet's sheets start.
  virtual Integer drawCoverSheets(const Ref<uiEvent>& ev, const Ref<bGraphics>& g,
                                  const Ref<bGraphics>& finder, Integer x, Integer y);

  // --- Printing (plixLayoutView_print.cpp)
  virtual void setWhichSheetsToPrint(const Ref<uiEvent>& ev, Integer n);
  using plixView::print;
  void print(const Ref<uiEvent>& ev) override;
  Ref<bGraphics> printPrepare(const Ref<uiEvent>& ev) override;
  virtual void printCovers(const Ref<uiEvent>& ev, const Ref<bGraphics>& g);
  void printPages(const Ref<uiEvent>& ev, const Ref<bGraphics>& g) override;

 private:
  void constructLayout();
};
