#pragma once
// The in-place rich-text editor: a laid-out styled text placed at a point of a page or panel, drawn with
// its selection, caret, placeholder and link zones, edited with the mouse and the keys. Positions are
// whole-text characters: p is the gap before the p-th character, 1 the start, length + 1 the end, each
// paragraph break one character.
//
// Every change calls the undo hooks (cancel...) at fixed moments; they do nothing here, and an editor
// with undo fills them. Successive typed characters, or successive deletions, reach them without a
// cancelClose between them, so that they group into one step.

#include <functional>
#include <vector>

#include "editing/styleABLE.h"
#include "editing/uiEditor.h"
#include "graphics/textMetrics.h"
#include "text/hyperHelper.h"
#include "text/hyperString.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

class uiTextEditor : public uiEditor, public styleABLE {
 public:
  // The link layer draws the link zones of a text into the finder, in its own identifier colour, so that
  // clicks on links reach it; unset, nothing is drawn.
  static inline std::function<void(const Ref<uiEvent>&, const Ref<hyperHelper>&, const Ref<bGraphics>&,
                                   const Ref<bGraphics>&)>
      linkZonesDrawer;

  // An editor without text at (0, 0); its owner gives it a text before anything reads it.
  uiTextEditor();
  // The editor of an existing text (shared, not copied), the caret after its last character.
  uiTextEditor(const Ref<textPresenter>& text, const Ref<bPoint>& location, Integer align);

  // The caret, and the anchor of a mouse selection.
  Ref<textLocator> chBegin;
  // The other end; inactive means no selection.
  Ref<textLocator> chEnd;
  Ref<textPresenter> src;
  Integer chBeforeClic = 0;
  Integer align = 0;
  bool singleLineOnly = false;
  bool showRegpoint = false;
  double mx0 = 0;
  // What opening selects: 1 all, 2 the caret at the end, other values keep the selection.
  Integer selectOnOpeningStyle = 0;
  // The whole text is selected because the editor was opened, and the pupil has neither typed nor
  // clicked in it since: a plain click into it keeps that selection, so that typing replaces the text.
  bool openedAllSelected = false;
  // The last plain click kept that selection: where it landed, for a double or triple click that
  // follows it; 0 when it did not.
  Integer wholeKeptAt = 0;
  bool showPassiveSelect = false;
  Color colorCaret{0x2244BB};
  Color colorSelection{0xAACCFF};
  Color colorSelectionPassive{0xE5DDCE};
  bool specialKeepCaretCenteredY = false;
  // The typing style: set by a style change at a bare caret, taken by the next typed text.
  Ref<someParams> ephemereStyle;
  // 0 or less: no limit.
  Integer fieldMaximumLength = 0;
  // Takes digits only: any other character typed or pasted is refused with a beep.
  bool digitsOnly = false;
  Integer fieldMaximumWidth = 0;
  Integer srcLength = -1;
  Integer lastCx = 0;
  Integer lastCy = 0;
  Ref<someParams> styleRestrictions;
  // The placeholder label.
  Ref<textMetrics> explicText;
  Ref<bRect> bounds;
  // Shown only while another editor of the same owner is focused.
  bool iHaveShyExpliqText = false;

  // ---- structure and drawing (uiTextEditor.cpp)
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  Ref<bRect> getBounds() override;
  virtual void recalc(const Ref<uiEvent>& ev);
  virtual void recalcIntern();
  virtual Ref<uiTextEditor> clone();
  virtual void becomes(const Ref<uiTextEditor>& other);
  virtual void moveTo(double x, double y);
  virtual Integer maxWidth();
  // The paragraphs joined by carriage returns.
  virtual String text();
  virtual void dump(const String& prefix);
  // How far the text is drawn left of its place: a field scrolls a text wider than itself.
  virtual double scrolledBy() const { return 0; }
  // The text itself at the origin (x, y), without selection or caret.
  virtual void drawText(const Ref<bGraphics>& view, double x, double y);
  virtual void drawSelectionBand(const Ref<bGraphics>& view, double x, double y, Color c);

  // ---- undo hooks, empty here
  virtual void cancelClose(const Ref<uiEvent>& ev, Integer kind);
  virtual void cancelCloseInsert(const Ref<uiEvent>& ev, Integer position);
  virtual void cancelCloseDelete(const Ref<uiEvent>& ev, Integer position);
  virtual void cancelPrepare(const Ref<uiEvent>& ev, Integer position);
  virtual void cancelSetDeleted(const Ref<uiEvent>& ev, const Ref<textObj>& removed);
  virtual void cancelKeyDel(const Ref<uiEvent>& ev, Integer position, const Ref<textObj>& edited);
  virtual void cancelKeyAdd(const Ref<uiEvent>& ev, Integer position, const Ref<textObj>& edited);
  virtual void cancelSetInserted(const Ref<uiEvent>& ev, const Ref<textObj>& inserted);
  // Whether a record of typing is open; an editor that keeps no records has none.
  virtual bool recordIsOpen() const { return false; }

  // ---- keys and text replacement (uiTextEditor_keys.cpp)
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  virtual void changeSrc(const Ref<textPresenter>& text);
  virtual void changeSrcData(const String& data);
  virtual void directInsertReplace(const Ref<uiEvent>& ev, const Ref<textObj>& t, bool asItStands);
  // The error beep of a refused insertion.
  virtual void beepRefused();
  // A text that a digits-only editor refuses.
  bool refusedAsDigits(const String& text) const;

  // ---- caret, selection, mouse and focus (uiTextEditor_select.cpp)
  bool focusGetting(const Ref<uiEvent>& ev) override;
  void focusLoosing(const Ref<uiEvent>& ev) override;
  void nextBlinking(const Ref<uiEvent>& ev, bool canvasFocused) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUpDouble(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUpTriple(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  bool isSomethingSelected() override;
  bool isSomethingThere() override;
  void selectAll(const Ref<uiEvent>& ev) override;
  void selectClear(const Ref<uiEvent>& ev) override;
  bool isMine(const Variant& v) override;
  Ref<textLocator> caret() override;
  void moveCaret(const Ref<uiEvent>& ev, const Ref<textLocator>& at) override;
  virtual void loc2char(const Ref<uiEvent>& ev, const Ref<textLocator>& at);
  virtual void char2Loc(Integer position, const Ref<textLocator>& at);
  // Widens the selection around first to a word (mode 0, a whole link run on a link) or a paragraph
  // (mode 1, without its break).
  virtual bool extendSelection(const Ref<textLocator>& first, const Ref<textLocator>& second, Integer mode);
  virtual void selectOnOpening(const Ref<uiEvent>& ev);
  virtual void selectCaretAtEnd(const Ref<uiEvent>& ev);
  virtual void caretHasMoved(const Ref<uiEvent>& ev);
  virtual void caretActivteEditorAndNotifyCancel(const Ref<uiEvent>& ev);
  virtual void caretNotifyCancel(const Ref<uiEvent>& ev);
  virtual void selectText(const Ref<uiEvent>& ev, const Ref<textLocator>& first,
                          const Ref<textLocator>& second);
  virtual void updateManyLocators(const std::vector<Ref<textLocator>>& locs);
  virtual void mouseUpAfter();
  virtual void checkLocatorRefresh();

  // ---- styles (uiTextEditor_styles.cpp)
  // Applies to the selection; not in edition to the whole text; at a bare caret the characters keep
  // their style and the style becomes the typing style. A caret in a link run restyles the whole run.
  void styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) override;
  // Whether styleApply would change anything of the text for the style: its characters, its paragraphs or
  // its minimum height. A style of lines and fills only leaves it as it is.
  static bool styleReachesText(const Ref<someParams>& style);
  // The left of a line `width` wide centred on `centre`, in a room `room` wide there (0: on a point). A
  // line wider than the room by more than any surface shows would show only its middle, far from where it
  // is centred: it starts where the room does, or at the point, so that its beginning shows.
  static double centredLeft(double centre, double width, double room);
  // While one lives, the history throws away the records of text changes as they are made (an undo or a
  // redo is putting a step back): a restyle then hands its record no copies of its paragraphs. An editor
  // out of edition with no record open opens none at all, as it would have closed it again at once.
  class recordsThrownAway {
   public:
    recordsThrownAway();
    ~recordsThrownAway();
    recordsThrownAway(const recordsThrownAway&) = delete;
    recordsThrownAway& operator=(const recordsThrownAway&) = delete;
  };
  // The paragraph copies restyles have taken for their records, for tests that count them.
  static inline size_t restyleCopiesTaken = 0;
  // The typing style, else the style of the selection's first character or of the one before the
  // caret, with "heightMinimum"; with the edit lock the bag comes back untouched.
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override;
  // Gives the style to the whole paragraphs of the selection (all of them with wholeText) and to the
  // text's default styles.
  virtual void styleForce(const Ref<uiEvent>& ev, const Ref<someParams>& style, bool wholeText);

  // ---- clipboard (uiTextEditor_clip.cpp)
  // Copy ignores the locks; cut, clear and paste refuse under either lock.
  bool clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  bool clipClear(const Ref<uiEvent>& ev) override;
  // A cut with a clipboard, a clear without one.
  virtual bool clipCutOrClear(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip);
  // Styled text first, then a plain string (in the style at the caret), then the copied objects' text.
  // True also when the maximum length refused the insertion (it has beeped).
  bool clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) override;
  // Duplication belongs to page objects: always false.
  bool clipDuplicate(const Ref<uiEvent>& ev) override;
  // A copy of the selected text, nil without a selection; nothing else changes.
  virtual Ref<textObj> directCopy();

  // ---- links and placeholder (uiTextEditor_links.cpp)
  // Creates the placeholder on first use with the size and alignment; later calls change the text only.
  virtual void changeExplicText(const String& label, Integer size, Integer alignment);
  virtual void changeExplicText(const Ref<textMetrics>& label);
  virtual void adaptExplictextLikeSrc();
  // The width of the click area: the text's box, no narrower than the minimum width nor, while it is
  // shown, than the placeholder, so that a click anywhere on what the editor draws reaches it.
  double hitWidth(const Ref<uiEvent>& ev);
  virtual void drawHyper(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The link run at a paragraph position, with its paragraph bounds; nil (bounds untouched) on no link.
  virtual Ref<hyperString> extendHyperString(const Ref<paragObj>& p, Integer position, Integer& start,
                                             Integer& end);
  // Moves both locators to the bounds of the link run holding first; nil and nothing moved otherwise.
  virtual Ref<hyperString> extendSelectHyper(const Ref<textLocator>& first, const Ref<textLocator>& second);
  virtual Ref<hyperString> extendSelectHyper(Integer position, Integer& base, Integer& start, Integer& end);

 protected:
  void constructorInit();
  void restartBlink() {
    blinkVisible = true;
    blink = 0;
  }
  // The selection's start and length, or the caret and 0.
  void selectedRange(Integer& start, Integer& length) const;
  void caretMovedSteps(const Ref<uiEvent>& ev);
  // The canvas of the event focuses no editor.
  void endEditing(const Ref<uiEvent>& ev);
  bool forwardToOwner(const Ref<uiEvent>& ev, const String& key);
  // Whether the selection runs over the whole text.
  bool wholeTextSelected() const;
  // The press being held landed in the opening selection (see openedAllSelected).
  bool pressInOpeningSelection = false;
  bool placeholderShown(const Ref<uiEvent>& ev);
};
