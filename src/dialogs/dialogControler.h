#pragma once
// The base of every dialog: a panel of the program's own sprites (title, fields, buttons) built once and
// shown again at every request in a new modal window. A caller hands a parameter bag to askUser; the
// dialog reads its inputs from it and, only when the pupil confirms, writes its answers back into it and
// sets "OK" to true. Every dialog shares one key and command protocol: Return and Enter confirm through
// the OK button (refused while it is inactive), Escape, Ctrl+. and the close button cancel, Tab moves
// through the fields in the order they were added, the arrows, Home and End through the dialog's list.
//
// A dialog is made by a static create: the C++ constructor only sets fields, then the construction steps
// run on the made object, so that a dialog class's overrides of the steps take part.

#include <functional>
#include <vector>

#include "canvas/uiList.h"
#include "foundation/bBitmap.h"

class bVeil;
class btnGroup;
class qelDialogWindow;
class someParams;
class textMetrics;
class uiButton;
class uiField;

class dialogControler : public uiList {
 public:
  // A bare dialog: title, decorations, no groups.
  static Ref<dialogControler> create(const String& title);

  // The bag of the current request; kept after it.
  Ref<someParams> dlogData;
  // The window of the current request; nil before the first and once a command closed it.
  Ref<qelDialogWindow> dlogWin;
  Ref<bVeil> bgVeil;
  // The window title and the big title, already translated.
  String winTitle;
  Integer winWidth = 0;
  Integer winHeight = 0;
  // The centre between the info column (and, once the window is resized, the action column) and the
  // borders, under the header.
  Integer centreWidth = 0;
  Integer centreHeight = 0;
  // The fields Tab visits, in the order they were added.
  std::vector<Ref<uiField>> tabNavig;
  Integer margBorderW = 0;
  Integer margBorderH = 0;
  Integer margHeaderH = 0;
  Integer margInfoW = 0;
  // The OK group's width, which the Cancel button takes as its least width.
  Integer margActionW = 0;
  Ref<uiButton> defaultOKbtn;
  Ref<uiButton> defaultCancelBtn;
  Ref<bBitmap> titLigne;
  Integer yLine = 0;
  Integer Ytitle = 0;
  Ref<textMetrics> infoTitle;
  Integer margBorderTop = 0;
  Ref<Picture> fondBOT;
  Ref<Picture> fondTOP;
  // The drawing area of the last size check (undefined until the first drawing) and of this drawing.
  Ref<bRect> oldBounds;
  Ref<bRect> intoBounds;

  // How long the OK or Cancel button shows pressed before a key's command runs.
  static constexpr double pressedLookMilliseconds = 150;
  // The pause of that pressed look: the platform's wait, which serves no user input meanwhile. Tests put
  // a recorder in its place so that they need not wait.
  static inline std::function<void(double)> pressedLookWait;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // A click on the bare panel takes the focus from the field that had it.
  bool mouseDown(const Ref<uiEvent>& ev) override;
  // Every key is taken: none leaves the dialog.
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void internalChange(const Ref<uiEvent>& ev, const Variant& what) override;
  // Commands compare without regard to case: "OK" and "ENTER" confirm, "cancel" and "ESC" cancel, "TAB"
  // moves the focus; any other text goes to actionSpecific. Nothing happens while no window is open.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;

  // One modal request, centred over the window of ev's canvas (on the main screen when ev is nil).
  // Returns data itself, "OK" false unless the pupil confirmed.
  virtual Ref<someParams> askUser(const Ref<uiEvent>& ev, const Ref<someParams>& data);
  virtual void constructPanel();
  virtual void actionNextFLD(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender);
  virtual void answersIntoTransitData();
  virtual void addCancelGroup();
  virtual void addOKgroup();
  virtual void keyOK(const Ref<uiEvent>& ev);
  virtual void keyCancel(const Ref<uiEvent>& ev);
  virtual void constructGridlines();
  virtual void constructBigTitle();
  virtual void actionSpecific(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const String& command);
  virtual void drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& view);
  virtual void drawHeader(const Ref<uiEvent>& ev, const Ref<bGraphics>& view);
  virtual void focusToEditor(const Ref<uiEvent>& ev);
  virtual void adaptWindowResized(const Ref<bRect>& bounds);
  // The window's height from the centre's height and the margins, and the centre's width from the
  // window's less the borders and the info column: the sizes a dialog's grid lines give its first showing.
  void sizeWindowAroundCentre();
  // The window takes the size of the bounds, the centre what is left of it within the borders, the header,
  // the info column and the action column. False, and nothing changed, without bounds.
  bool fitCentreToWindow(const Ref<bRect>& bounds);
  // A text field under the group's last row, owned by the dialog and visited by Tab; a width or height
  // below 0 counts as 0.
  virtual Ref<uiField> addOneField(const Ref<btnGroup>& group, const Ref<someParams>& style, Integer width,
                                   Integer height, const Ref<textMetrics>& label, bool wrap);

  // A new title for the next requests: the window's and the big title's.
  void retitle(const String& title);
  // Whether a window of this dialog is open now.
  bool isShown() const;

 protected:
  // The construction steps in their order, with the overrides in force.
  void constructDialog(const String& title);

 private:
  // The first list inside that moves with the key (the lists of groups inside groups too).
  bool moveInList(const Ref<uiEvent>& ev, const Ref<uiList>& in, Integer code);
  // The pattern, the title line and its place, from the interface picture library.
  void constructDecorations();
  // Closes the window of the request; a later command finds no window.
  void closeWindow();
  // Shows the button pressed for a moment, then sends the command.
  void pressThenSend(const Ref<uiEvent>& ev, const Ref<uiButton>& button, const String& command);
};
