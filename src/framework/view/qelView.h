#pragma once
// The base of every page view: one page of a document, shown as the page layer of its window's canvas. It
// owns the page's objects and selection (pageContent), is bound to its own record in the
// document's store (scroll and zoom, page setup, the identifier lists of content and selection), turns
// insertions, removals, drags and clipboard commands into undoable changes, names the tool of a click on
// the page, scrolls and zooms in five steps and keeps the page centred in the window's free area.
//
// Two-phase: the C++ constructor sets fields only, so that make<qelView>() still gives a bare page (no
// record) that the object and style code can use; create(id) (or a page kind's own create) then runs the
// construction steps with the page kind's overrides in force. A page kind sets isMultilayered before
// construct(id) and its own settings (autoCentered, backgroundColor...) after it.

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "canvas/scrollABLE.h"
#include "canvas/uiLayer.h"
#include "canvas/undoABLE.h"
#include "canvas/undoContext.h"
#include "editing/clipABLE.h"
#include "foundation/someParams.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undoInsert.h"
#include "framework/view/pageContent.h"
#include "platform/Dictionary.h"
#include "store/ddArray.h"
#include "store/ddSerializable.h"
#include "store/ddStuff.h"

class FolderItem;
class Picture;
class PrinterSetup;
class bVContext;
class bAContext;
class bClipboard;
class focusABLE;
class gridSystem;
class pClassID;
class pPlainString;
class qelNote;
class qelObject;
class scrollMetrics;
class uiEditor;
class undoDrag;
class undoInsert;
class undoProp;
class undoQEL;
class undoResize;
class undoStyle;

// The part of the page a surface shows, in page units; `everything` when nothing may be left out.
struct qelWindowArea {
  bool everything = true;
  double left = 0, top = 0, right = 0, bottom = 0;
  // Whether the world rectangle lies wholly outside it.
  bool outside(double l, double t, double r, double b) const {
    return !everything && (r < left || l > right || b < top || t > bottom);
  }
};

class qelView : public uiLayer, public undoABLE, public clipABLE, public scrollABLE {
 public:
  qelView();
  ~qelView() override;

  // A base page on the record the identifier names; a nil identifier raises NilObjectException.
  static Ref<qelView> create(const Ref<ddID>& id);
  // The same for a page kind whose C++ constructor takes the arguments.
  template <class V, class... Args>
  static Ref<V> createKind(const Ref<ddID>& id, Args&&... args) {
    auto v = make<V>(std::forward<Args>(args)...);
    v->construct(id);
    return v;
  }

  // --- The page's objects and selection, built at their first use for a page kind that defers them
  pageContent& content() { return content_; }
  const pageContent& content() const { return content_; }
  // Fills the content from its stored identifiers; nothing in the base.
  virtual void loadContent() {}
  // Whether construct leaves the content to its first use (a page read with objects); no in the base.
  virtual bool defersContent() const { return false; }
  // In construct, for content left to its first use.
  virtual void contentDeferred() {}
  // A value of the page's record is about to be written or dumped: the content's identifier lists are
  // filled from the objects; a page kind adds what it keeps apart.
  virtual void prepareSerialize(const Ref<ddSerializable>& value);
  // The steps of a copy: the table is cleared, each clone is registered, and the clones then take each
  // other's places where they named their sources.
  virtual void contentClonePrepare();
  virtual void contentCloneRegister(const Ref<qelObject>& source, const Ref<qelObject>& clone);
  virtual void contentCloneUpdate();

  // --- Fields (set up by construct, qelView.cpp)
  Ref<ddID> privID;
  Ref<ddStuff> stuff;
  Ref<uiSprite> lastTool;
  std::vector<double> originX;
  std::vector<double> originY;
  Ref<qelList> dropRecipients;
  // A tool called for by held keys stands in for lastTool.
  bool wasSpecialTool = false;
  bool autoCentered = false;
  // Set by a page kind whose empty space takes no selection frame: the select tool refuses the press.
  bool dontSelectWithRectTool = false;
  // Set by a page kind before construct: the content is then a layered list.
  bool isMultilayered = false;
  Ref<undoDrag> cancelDrag;
  Ref<qelList> dragObjects;
  Color backgroundColor{0};
  Ref<PrinterSetup> printerSettings;
  Ref<bRect> bounds;
  std::array<Ref<bGContext>, 2> prctx;
  String PRIVnameOfView;
  Ref<focusABLE> patchLostFocusEditor;
  std::array<double, 5> zoomScale{0.75, 0.875, 1.0, 7.0 / 6.0, 4.0 / 3.0};
  // No page position lies farther than this from the origin, either way.
  static constexpr double farthestPosition = 1e6;
  Ref<bRect> tempB;
  Ref<bRect> dragOutRect;
  Ref<pPlainString> printerSettingsSaved;
  String PRIVcodeOfView;
  Ref<bRect> betterBounds;
  Integer curZoom = 2;
  std::array<Ref<scrollMetrics>, 2> viewScrollHelper;
  Integer interfaceTopHeight = 0;
  Integer interfaceBotHeight = 0;
  Integer interfaceLeftWidth = 0;
  Integer interfaceRightWidth = 0;
  Ref<bRect> dragOutRectStop;
  Integer pickIndex = -1;
  Ref<gridSystem> pickGrid;
  bool panAnimated = false;
  // The first centring waits for the first drawing to place the page on its content; the offsets it
  // left tell whether anything scrolled the page since.
  bool firstShowPending = false;
  Integer firstShownSX = 0;
  Integer firstShownSY = 0;
  Ref<bAContext> animCTX;
  // 0: a Shift-drag keeps to the horizontal axis, 1: to the vertical one.
  Integer shiftDragWhich = 0;
  // The current style: nil until first computed, recomputed at each screen drawing.
  Ref<someParams> PRIVomniCurrentStyle;

  // --- Replaced operations of the layer: qelView.cpp, except tool (qelView_tools.cpp) and drawBackground
  // and drawOverlay (qelView_scroll.cpp)
  void nextFrame(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  bool mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) override;
  // The content bounds grown by 40 on every side; the same rectangle object at every call.
  Ref<bRect> getBounds() override;
  void adjustResized(const Ref<uiEvent>& ev) override;
  void scrollTo(const Ref<uiEvent>& ev, Integer x, Integer y, bool b) override;
  void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Whether the world rectangle lies wholly outside what the surface shows, at the scroll and zoom of the
  // surface's own context (the page's on the screen, a picture's in an export), so that an object there
  // need not be drawn. Never when printing, nor without a surface or a context.
  bool outsideWindow(const Ref<bGraphics>& view, double left, double top, double right, double bottom) const;
  // The part of the page that outsideWindow compares with, worked out once for a whole frame.
  qelWindowArea windowArea(const Ref<bGraphics>& view) const;
  Ref<uiSprite> tool(const Ref<uiEvent>& ev) override;
  Integer pID() override { return std::as_const(*this).pID(); }
  // The number of the view's store identifier; 0 without a record.
  virtual Integer pID() const;
  String codeOfView() override;
  void setCodeOfView(const String& code) override;
  void drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                      bool fill) override;
  void drawOverlay(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void recalcBounds() override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // The slot that shows the content answers the content, built, whatever list it is now; a slot given the
  // content list becomes that slot.
  using uiLayer::setSpriteVisible;
  using uiLayer::spriteVisible;
  void setSpriteVisible(Integer i, const Ref<uiSprite>& s) override;
  Ref<uiSprite> spriteVisible(Integer i) override;

  // --- Record, entering and leaving (qelView.cpp)
  virtual void viewEntering(const Ref<uiEvent>& ev);
  virtual void viewLeaving(const Ref<uiEvent>& ev);
  // Gives the object this view and, when it has none or one of another store, an identifier of this
  // view's store.
  virtual void newIDforObject(const Ref<qelObject>& obj);
  virtual void ddAttach();
  virtual void ddDetach();

  // --- Selection (qelView_content.cpp)
  bool isSomethingThere() override;
  bool isSomethingSelected() override;
  virtual void selectAdd(const Ref<qelObject>& obj);
  // The rule of selectAdd for an object of the content, told whether the selection holds it already.
  void selectTake(const Ref<qelObject>& r, bool held);
  virtual void selectAddAlone(const Ref<qelObject>& obj);
  void selectAll(const Ref<uiEvent>& ev) override;
  void selectClear(const Ref<uiEvent>& ev) override;
  virtual void selectionToFront(const Ref<qelList>& list);
  virtual void selectRemove(const Ref<qelObject>& obj);
  // Exactly the list, without any test (undo records and saved places); only objects still in the
  // content are taken.
  virtual void selectReplace(const Ref<qelList>& list);
  virtual bool isThisObjectSelectable(const Ref<qelObject>& obj, const Ref<uiEditor>& editor);
  // The object of the content that answers for the given one, climbing its containers; nil when none.
  virtual Ref<qelObject> respConcerned(const Ref<qelObject>& obj);

  // --- Content, insertion and removal with undo (qelView_content.cpp)
  virtual void contentObjectRemove(const Ref<qelObject>& obj);
  // The same for many objects at once: each is prepared in turn, then the content drops them all in one
  // pass, so removing a whole page costs what the page holds.
  virtual void contentObjectRemoveMany(const std::vector<Ref<qelObject>>& objs);
  virtual void contentPostProcessing(const std::vector<Ref<qelObject>>&, bool) {}
  virtual void actionInsert(const Ref<uiEvent>& ev, const Ref<qelObject>& obj, const String& label);
  // Negative index: appended; the answer is the index asked for (or the last index when appended).
  virtual Integer contentObjectInsert(const Ref<qelObject>& obj, Integer index);
  // The same for an object that no page's content holds (a clone just made): the content is not
  // searched for it.
  Integer contentObjectInsertNew(const Ref<qelObject>& obj, Integer index);
  // A new record of objects entering (inserting) or leaving the page, holding the page's place and
  // selection as they are now.
  Ref<undoInsert> insertRecord(const Ref<uiEvent>& ev, bool inserting);
  virtual Integer contentObjectInsertThere(const Ref<qelObject>& obj, double x, double y, Integer index);
  virtual Ref<undoInsert> undoINS(const Ref<uiEvent>& ev, const Ref<undoInsert>& record);
  virtual void actionRemove(const Ref<uiEvent>& ev, const Ref<qelObject>& obj, const String& label);
  virtual void actionInsertMany(const Ref<uiEvent>& ev, const std::vector<Ref<qelObject>>& objs,
                                const String& label);
  virtual void contentObjectRemovePreProcessing(const Ref<qelObject>&) {}
  virtual void contentObjectInsertPostProcessing(const Ref<qelObject>&, Integer) {}
  virtual void actionRemoveMany(const Ref<uiEvent>& ev, const std::vector<Ref<qelObject>>& objs,
                                const String& label);
  virtual void contentObjectReorder(const Ref<qelObject>& obj, Integer index);
  virtual void contentRemoveDependances(const Ref<uiEvent>&, const std::vector<Ref<qelObject>>&) {}

  // --- Clipboard (qelView_clip.cpp)
  bool clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipDuplicate(const Ref<uiEvent>& ev) override;
  bool clipClear(const Ref<uiEvent>& ev) override;
  // -1 when nothing selected may go to the clipboard (with a beep when something is selected), else the
  // selection's last index.
  virtual Integer clipOK();
  // A page kind's paste of what is not objects of its own code; false in the base.
  virtual bool clipPasteSpecial(const Ref<uiEvent>&, const Ref<bClipboard>&) { return false; }
  // Whether each paste of the content pasted last on this page lands a step further down and right than
  // the one before, as in a drawing program; the base pastes it every time at the same place.
  virtual bool offsetsRepeatedPastes() const { return false; }
  // How far down and right a duplicate, or a repeated paste, lands from the last, in screen pixels.
  static constexpr double copyStep = 32;
  // Clones of the objects, one each in their order, registered in the clone table while they are made.
  std::vector<Ref<qelObject>> clipClones(const std::vector<Ref<qelObject>>& objs);
  // Adds clones of the objects to clip, each with its offset from (cx, cy).
  void clipPutClones(const Ref<bClipboard>& clip, const std::vector<Ref<qelObject>>& objs, double cx,
                     double cy);
  // Inserts the fresh clones, each at (ax, ay) plus its offset (dx[i], dy[i], 0 past their ends), as the
  // new selection, completing the insertion record (taken before the change) under the counted
  // description key.
  void clipInsertClones(const Ref<uiEvent>& ev, const Ref<undoInsert>& record,
                        const std::vector<Ref<qelObject>>& clones, const std::vector<Integer>& dx,
                        const std::vector<Integer>& dy, double ax, double ay, const String& key);
  // The current inner page; -1 for a page without inner pages, where setting it does nothing.
  Integer currentPage() const override { return -1; }
  virtual void setCurrentPage(Integer) {}

  // --- Tools and dragging: qelView_tools.cpp, except gotFocusLostEditor (qelView.cpp)
  virtual void toolSelectDragBegin(const Ref<uiEvent>& ev, const Ref<qelObject>& picked);
  virtual void toolSelectDragAddObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj);
  virtual void toolSelectPrepareGridlock(const Ref<qelObject>& obj, Integer pick, const Ref<bPoint>& point);
  virtual void toolSelectDragDuring(const Ref<uiEvent>& ev, const Ref<bPoint>& start,
                                    const Ref<bPoint>& current, double dx, double dy,
                                    const Ref<qelObject>& grabbed);
  virtual void toolSelectDragEnd(const Ref<uiEvent>& ev);
  virtual void toolDoubleClic(const Ref<uiEvent>&, const Ref<uiSprite>&) {}
  virtual Ref<uiSprite> toolWhileModifiers(const Ref<uiEvent>& ev, const Ref<uiSprite>& chosen);
  virtual void selectAndOpenEditor(const Ref<uiEvent>& ev, const Ref<qelObject>& obj, bool b);
  virtual void openEditor(const Ref<uiEvent>& ev, const Ref<qelObject>& obj, bool useOpeningSelection,
                          bool forceTextTool);
  virtual Ref<undoDrag> undoDRG(const Ref<uiEvent>& ev, const Ref<undoDrag>& record);
  virtual void toolSelectDrop(const Ref<uiEvent>& ev, bool b);
  virtual void toolSelectPick(const Ref<uiEvent>&, bool) {}
  virtual bool toolDoubleClicEdit(const Ref<uiEvent>& ev);
  virtual void toolForce(const Ref<uiEvent>& ev, const Ref<uiSprite>& t);
  virtual void gotFocusLostEditor(const Ref<uiEvent>& ev);

  // --- Scrolling and zoom: qelView_scroll.cpp, except the scroll animation, synchronizeScrollers and
  // recalcBoundsInternal (qelView.cpp)
  void getScrollData(const Ref<scrollMetrics>& metrics, Integer orientation) override;
  void scrollDirectThumb(const Ref<uiEvent>& ev, double v, Integer orientation) override;
  void scrollDeltaLine(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer count,
                       Integer orientation) override;
  void scrollDeltaPage(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer count,
                       Integer orientation) override;
  virtual void zoomDirectSet(const Ref<uiEvent>& ev, Integer step);
  virtual Integer zoomDirectGet(bool b);
  virtual void scrollCentered(const Ref<uiEvent>& ev);
  virtual void adjustCentered(const Ref<uiEvent>& ev, bool recentre, bool animate);
  // The centring itself: the origin to the free area's centre, or following the free area's change.
  void moveCentred(const Ref<uiEvent>& ev, bool recentre, bool animate);
  // A page shown for the first time opens on its content: where its first centring put it when the
  // content shows whole there, centred when it fits, else with its left (top) margin at the free area's
  // edge. Done at the page's first drawing, once its content has its extent, unless something scrolled
  // the page meanwhile; lastChance gives up on a page that still has no extent. True when it moved.
  virtual bool placeWhenFirstShown(const Ref<uiEvent>& ev, bool lastChance);
  virtual void animScroll(Integer x, Integer y);
  virtual void animStop();
  // Takes the chrome's scroll metrics (nil keeps the one held) and the four margins of the free area.
  virtual void synchronizeScrollers(const Ref<scrollMetrics>& h, const Ref<scrollMetrics>& v, Integer top,
                                    Integer bottom, Integer left, Integer right);
  // The top of a panel that the page draws over the bottom of its free area, in canvas pixels (the
  // canvas's height when it draws none): the window's tips keep above it.
  virtual Integer bottomPanelTop(Integer canvasHeight) { return canvasHeight; }
  virtual void recalcBoundsInternal();

  // --- Styles (qelView_styles.cpp)
  // Merges the current style into the bag (a new one when nil) and answers it; the current style is
  // computed only when there is none yet.
  virtual Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag);
  // Applies the style to the editor in edition (a panel field standing in for it does not count), then
  // to every selected object that takes styles, recording the objects' former styles; whatever the text
  // parts record besides is joined with it into one step.
  virtual void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style);

  // --- Automatic scrolling (qelView_autoscroll.cpp)
  // Scrolls just enough to bring the rectangle (world units; nil: the editor's bounds) 24 pixels inside
  // the free area, or, when it is larger, the editor's caret; answers whether the page moved. Callers
  // redraw.
  virtual bool scrollForEditor(const Ref<uiEvent>& ev, const Ref<bRect>& r, const Ref<uiEditor>& editor);
  // While a drag nears an edge of the free area the page scrolls toward it, twice the pointer's depth in
  // the band (up to 40 pixels a step); answers whether it moved. Callers redraw.
  virtual bool scrollForDragging(const Ref<uiEvent>& ev);

  // --- Undo of the page's changes (qelView_undo.cpp); the reversals of insertions, drags and view
  // properties live with their actions (undoINS, undoDRG, undoPRP)
  // Hands each record kind of the page to its reversal; nil for a record it does not know.
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) override;
  // The reversal of a resize: the object takes the recorded bounds back; the answer holds those it had.
  virtual Ref<undoResize> undoRSZ(const Ref<uiEvent>& ev, const Ref<undoResize>& record);
  // The reversal of a style change: each recorded object takes its former style back.
  virtual Ref<undoStyle> undoSTY(const Ref<uiEvent>& ev, const Ref<undoStyle>& record);

  // --- Keyboard of the page (qelView_keys.cpp)
  // Every key that reaches the page (the canvas offers it to the pop-up, the dialog, the focused editor
  // and the chrome first), sorted by its first character's code; each group answers whether it took it.
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  virtual bool keyDown1013return(const Ref<uiEvent>& ev, const String& key, Integer code);
  virtual bool keyDown27esc(const Ref<uiEvent>& ev, const String& key, Integer code);
  virtual bool keyDown08127delete(const Ref<uiEvent>& ev, const String& key, Integer code);
  virtual bool keyDown48to57numbers(const Ref<uiEvent>& ev, const String& key, Integer code);
  virtual bool keyDownUnmanaged(const Ref<uiEvent>& ev, const String& key, Integer code);
  virtual bool keyDown32space(const Ref<uiEvent>& ev, const String& key, Integer code);
  virtual bool keyDown09tab(const Ref<uiEvent>& ev, const String& key, Integer code);
  virtual bool keyDown1_4_11_12scroll(const Ref<uiEvent>& ev, const String& key, Integer code);
  // The object after the given one in drawing order, wrapping round; the first one for nil; nil on an
  // empty page, and for the only object of a page of one.
  virtual Ref<qelObject> getNextObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj);
  // Where the last answer of getNextObject stood in the content, so that a walk over the page costs what
  // the page holds.
  size_t nextObjectHint_ = 0;

  // --- Editor focus and tab order (qelView_focus.cpp)
  // Choosing the select tool closes the open editor; any other tool changes nothing here.
  virtual void toolJustChangedByUser(const Ref<uiEvent>& ev, const Ref<uiSprite>& tool);
  // The editor after the given one in tab order (content order, wrapping round), its caret placed when it
  // belongs to the start object; a walk that comes back to its start beeps. Nil when there is none.
  virtual Ref<uiEditor> getNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current);
  // The editor before the given one in the order getNextEditor walks (the last one for nil), found without
  // moving any caret; the one walk that comes back to the given editor beeps. Nil when there is none.
  Ref<uiEditor> getPreviousEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current);
  // Tab, and Shift+Tab backwards: that editor takes the focus and its object becomes the only selected one;
  // with none, the open editor closes, the selection is cleared and the answer is false.
  virtual bool selectAndOpenNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current);
  // While set, getNextEditor only answers: it neither places a caret nor redraws nor beeps, so that the
  // order can be followed to find the editor before another.
  bool tabOrderProbe_ = false;

  // --- New objects, notes and cloning (qelView_factory.cpp)
  // The object of a stored class code, neither bound to a record nor inserted: a note for "vNOT", nil for
  // a code this page does not know. Page kinds hand the codes they do not know to this one.
  virtual Ref<qelObject> newAnyObject(const Ref<pClassID>& code);
  // A new open note of this page at the world point, with an identifier of this page's store; not
  // inserted.
  virtual Ref<qelNote> noteCreate(const Ref<uiEvent>& ev, double x, double y);
  // The note tool's click: a note at the mouse, inserted with its undo step and opened for typing.
  virtual void noteApplying(const Ref<uiEvent>& ev);
  virtual Ref<qelNote> noteApplyingThere(const Ref<uiEvent>& ev, double x, double y);
  // Gives a newly made object its place before it is inserted; nothing in the base.
  virtual void placeNewObject(const Ref<uiEvent>&, const Ref<qelObject>&) {}
  // The world point at the centre of the visible area, where an object made without a position goes.
  virtual Ref<bPoint> getDefaultLocationForObject(const Ref<uiEvent>& ev);
  // Appends a clone of each object of the page to the target (the copy of a page); nothing is inserted.
  virtual void cloneExtractContent(const Ref<qelList>& target);
  // Inserts a clone of each object of the source at the end of the page, without undo or selection.
  virtual void cloneAbsorbContent(const Ref<qelList>& source);
  // Called once after an absorbing pass with the inserted clones in order; nothing in the base.
  virtual void contentPostAbsorbing(const std::vector<Ref<qelObject>>&) {}
  // Takes over objects from a record of another store; nothing in the base.
  virtual void importStuff(const Ref<ddStuff>&) {}
  // After content made in one language (0 English, 1 French) came into a run in the other; nothing here.
  virtual void translateContent(Integer, Integer) {}

  // --- Current style and view properties with their undo (qelView_props.cpp)
  // Recomputes the current style: the style of the editor in edition, then of each selected style taker
  // in selection order (a later value wins).
  virtual void omniStyleExtract(const Ref<uiEvent>& ev);
  // The current style, computed first when it never was.
  virtual Ref<someParams> omniCurrentStyle(const Ref<uiEvent>& ev);
  // A property page's own properties added to the bag (a new one for nil); any other page answers the
  // bag as given.
  virtual Ref<someParams> propViewExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag);
  // Applies the properties as one undoable change; nothing on a page without properties.
  virtual void propViewApply(const Ref<uiEvent>& ev, const Ref<someParams>& props);
  // Reverses a change of the page's properties; the answer reverses the reversal.
  virtual Ref<undoProp> undoPRP(const Ref<uiEvent>& ev, const Ref<undoProp>& record);

  // --- Palette (qelView_draw.cpp)
  // The colour of an entry of the page's palette: black in the base, whatever the index.
  virtual Color getColorInPalette(Integer index);

  // --- Page identity, export, page setup and scaled printing (qelView_export.cpp)
  // The page's name as people read it.
  virtual String nameOfView();
  virtual void setNameOfView(const String& name);
  // The title the page's exports bear: the heading of its text and the name proposed for its files. The
  // page's name in the base; pages that have a title of their own give it.
  virtual String exportTitle();
  // Whether the code is this page's kind code, without regard to case.
  virtual bool isInGroup(const String& code);
  // The shown page of this view: its identifier number and its current page.
  virtual Ref<bVContext> viewInfo();
  // The whole page at zoom 1 with 40 units of margin round its bounds, whatever the page's own zoom and
  // scroll; the bounds are measured on the objects as they are now, built for it.
  virtual Ref<Picture> exportAsPNG(const Ref<uiEvent>& ev);
  // The page as plain text; empty in the base, page kinds that export text replace it.
  virtual String exportAsTXT(const Ref<uiEvent>&) { return {}; }
  // The page as HTML for the file; empty in the base.
  virtual String exportAsHTML(const Ref<uiEvent>&, const Ref<FolderItem>&) { return {}; }
  // The page-setup dialog over this page's own setup (a first one starts from the last setup confirmed in
  // this run); a confirmed setup is kept with the page.
  virtual void paperSetupInternal(const Ref<uiEvent>& ev);
  // The whole page scaled to fit the sheet's area. Alignments: 1 left (top), 3 right (bottom), any other
  // centred. A page without bounds prints nothing.
  virtual void printScaledIntoArea(const Ref<uiEvent>& ev, const Ref<bGraphics>& sheet,
                                   const Ref<bRect>& area, Integer horizontalAlignment,
                                   Integer verticalAlignment);
  // Draws a picture or a printed sheet of the page: what the page holds, not the pupil's editing. While
  // the drawing runs, the canvas's editor in edition draws as a closed one (no caret, selection band or
  // edition box, which its owner draws only in edition) and the style of the selection, which is the
  // window's, is not read again; the editor takes its state back after, so the pupil types on where they
  // left off.
  void drawApart(const Ref<uiEvent>& ev, const std::function<void()>& drawing);
  // True while drawApart draws.
  bool drawingApart = false;

  // --- Printing of the page over printed pages (qelView_print.cpp)
  // The page scaled to the width of the printer's page and cut into as many printed pages as its height
  // needs, each with a header (document name, page name, date) and a footer (page number, author line,
  // print signature). Printed pages overlap by 30 units, so a line cut at the bottom of one is whole at
  // the top of the next. Header and footer bands are 48 units of 1/96 inch.
  using uiLayer::print;
  // Beeps when the print dialog asks for no page or no copy.
  virtual void print(const Ref<uiEvent>& ev);
  // The page-setup dialog (paperSetupInternal).
  virtual void paperSetup(const Ref<uiEvent>& ev);
  // The most printed pages a print of one page view may have.
  static constexpr Integer maxPrintedPages = 2000;
  // The printer surface ready for page 1 (prctx holds the content and page contexts); nil when the page
  // setup or the print dialog was cancelled, or when the page would need more than maxPrintedPages (the
  // pupil is told, and nothing is printed).
  virtual Ref<bGraphics> printPrepare(const Ref<uiEvent>& ev);
  // The content of the surface's current page.
  virtual void printPages(const Ref<uiEvent>& ev, const Ref<bGraphics>& g);
  // The header and footer of the surface's current page; needs the page context of printPrepare.
  virtual void printHeaders(const Ref<uiEvent>& ev, const Ref<bGraphics>& g);

  // --- The application's snap guides and snap switch, as the window factory holds them (qelView.cpp)
  // winFactory::theSnapSystem, made on first use when start-up has not made it yet.
  virtual Ref<gridSystem> theSnapSystem();
  // The snap switch is on and Shift is up (live, and in the event when one is given).
  virtual bool theSnapGridIsOn(const Ref<uiEvent>& ev);
  // The application's snap switch: winFactory::PRIVtheSnapGridIsOn under the page's older name.
  static bool& snapGridSwitch;

 protected:
  // The construction steps, in order (qelView.cpp); the page kinds' create runs it between their own
  // settings.
  void construct(const Ref<ddID>& id);
  // The layer's slot that shows the content: the page's middle one until a page kind puts the content
  // elsewhere; -1 when no slot shows it.
  Integer contentSlot_ = 1;

 private:
  // The steps of styleApply, whose records it then joins into one.
  void styleApplyOnce(const Ref<uiEvent>& ev, const Ref<someParams>& style);
  // qelView.cpp.
  String countedText(const String& firstKey, size_t n, const String& lastKey) const;
  // Takes the drag's record back out of the history when the drag moved nothing, with the redo history
  // and the changed mark as they were before it was added.
  void dragTakeBack(const Ref<uiEvent>& ev);
  // Changed mark and redo history as they stood before a drag record was added.
  bool dragSavedChanged_ = false;
  std::vector<Ref<undoContext>> dragSavedRedo_;
  // The document's history level and saved level then.
  std::pair<Integer, Integer> dragSavedLevels_{0, 0};
  // The clipboard and content this page pasted last, and how many times in a row.
  WeakRef<bClipboard> pastedClip_;
  Integer pastedContents_ = 0;
  Integer pastesInARow_ = 0;
  // What the content asks of the page (qelView.cpp); declared before the content, which holds it.
  class contentHost;
  std::unique_ptr<contentHost> contentHost_;
  pageContent content_;
};
