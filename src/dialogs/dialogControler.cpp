// The dialog base: construction, the modal run and the key and command protocol.
#include "dialogs/dialogControler.h"

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "dialogs/qelDialogWindow.h"
#include "editing/uiField.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "graphics/textMetrics.h"
#include "menus/menuMatrix.h"
#include "platform/Screen.h"
#include "platform/Strings.h"

Ref<dialogControler> dialogControler::create(const String& title) {
  Ref<dialogControler> d = make<dialogControler>();
  d->constructDialog(title);
  return d;
}

// The order matters: the title and the decorations are placed from the margins that
// constructGridlines sets, and panels may read the title's colour. The two rectangles come first
// because draw uses them without a check.
void dialogControler::constructDialog(const String& title) {
  oldBounds = make<bRect>();
  intoBounds = make<bRect>();
  winTitle = title;
  constructGridlines();
  constructBigTitle();
  constructDecorations();
  constructPanel();
  fondTOP = uiBitmapLibrary::getAppBmpPicture("fond dialogTOP");
  fondBOT = uiBitmapLibrary::getAppBmpPicture("fond dialogBOT");
}

bool dialogControler::isShown() const {
  // dlogWin is cleared only by closeWindow, so a window closed in another way is still held here
  // and must be asked.
  return dlogWin && !dlogWin->hasClosed();
}

Ref<someParams> dialogControler::askUser(const Ref<uiEvent>& ev, const Ref<someParams>& data) {
  // Read at each request, so a size that an override computed just before, or that the last resize
  // left in winWidth and winHeight, is the one used.
  const Integer w = winWidth, h = winHeight;
  Ref<Window> over;
  if (ev)
    if (Ref<uiCanvas> stage = ev->stage.lock()) over = stage->ParentWindowOfControl();
  Integer left = 0, top = 0;
  if (over) {
    // Centred on the other window: with its left at 100 and a width of 1000, a dialog 600 wide
    // starts at 100 + 400 / 2 = 300.
    left = Integer(over->Left() + (over->Width() - w) / 2.0);
    top = Integer(over->Top() + (over->Height() - h) / 2.0);
  } else {
    const ScreenArea area = Screen::availableArea(0);
    left = Integer(area.left + (area.width - w) / 2.0);
    top = Integer(area.top + (area.height - h) / 2.0);
  }
  Ref<qelDialogWindow> win = qelDialogWindow::create();
  win->setMinimumSize(w, h);
  win->setSize(w, h);
  win->setPosition(left, top);
  winFactory::updateTitle(win, winTitle, nullptr);
  // Window and bag must both be set before the modal run, as action ignores commands while either
  // is missing.
  dlogWin = win;
  dlogData = data;
  Ref<uiCanvas> canvas = win->dialogCanvas();
  Ref<uiLayer> layer = make<uiLayer>();
  layer->setSpriteVisible(selfRef(this));
  layer->ctx = make<bGContext>();
  canvas->theWorld = layer;
  // Set before showing, so that a window closed without any command counts as cancelled.
  if (data) data->setValue("OK", false);
  canvas->snapEventDraw();
  // The focus is set with the new canvas's own event; ev belongs to the canvas of the caller, and
  // may be nil.
  focusToEditor(canvas->eventDraw);
  win->showModal();
  // The closed window keeps nothing of the dialog.
  layer->setSpriteVisible(nullptr);
  layer->ctx = nullptr;
  canvas->theWorld = nullptr;
  return data;
}

void dialogControler::closeWindow() {
  // The member is cleared before Close, so a command that arrives during the closing finds isShown
  // false; the local reference keeps the window alive until Close returns.
  Ref<qelDialogWindow> win = dlogWin;
  dlogWin = nullptr;
  if (win) win->Close();
}

void dialogControler::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  // A command that comes once the window is gone (a second Return, a late click) is not answered again.
  if (!isShown()) return;
  if (!command.isString()) {
    trace::put("HUH? the param is NOT a string???");
    return;
  }
  if (!dlogData) {
    trace::put("HUH? the dlogData is NIL ???");
    return;
  }
  const String c = command.stringValue();
  if (sameText(c, "OK") || sameText(c, "ENTER")) {
    // Return reaches this point without going through the button, so the inactive state has to be
    // tested here as well.
    if (defaultOKbtn && defaultOKbtn->inactif) return;
    // The answers are written while the window is still open, and "OK" becomes true only after
    // them.
    answersIntoTransitData();
    dlogData->setValue("OK", true);
    closeWindow();
  } else if (sameText(c, "cancel") || sameText(c, "ESC")) {
    dlogData->setValue("OK", false);
    closeWindow();
  } else if (sameText(c, "TAB")) {
    actionNextFLD(ev, sender);
  } else {
    // A press on a list takes the keys from the field being typed in, so that the arrows move through
    // the list.
    if (sameText(c, "mDown") && cast<menuMatrix>(sender) && ev)
      if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->activateEditor(ev, nullptr, false);
    // A press on a list also arrives here after the focus has been taken away, so a dialog can
    // still react to the choice.
    actionSpecific(ev, sender, c);
  }
}

void dialogControler::actionSpecific(const Ref<uiEvent>&, const Ref<uiSprite>&, const String&) {}

void dialogControler::answersIntoTransitData() {
  trace::put("<dialogControler> answersIntoTransitData of the base: nothing to answer");
}

void dialogControler::internalChange(const Ref<uiEvent>&, const Variant&) {}

void dialogControler::focusToEditor(const Ref<uiEvent>&) {}

// Starts at the sender's place in tabNavig. The dialog itself, or a field not in the list, leaves
// from at -1, so the search begins at the first field; any other sprite is ignored.
void dialogControler::actionNextFLD(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender) {
  if (tabNavig.empty() || !sender) return;
  const Integer n = Integer(tabNavig.size());
  Integer from = -1;
  if (sender.get() != this) {
    if (!cast<uiField>(sender)) return;
    for (Integer i = 0; i < n; ++i)
      if (tabNavig[size_t(i)] == sender) from = i;
  }
  // Shift+Tab goes back, as on every desktop. Every field is visited once at most, so that a panel of
  // inactive fields ends the search.
  const bool back = ev && ev->shiftDown;
  // Going back without a starting field begins past the end, so that the first step lands on the
  // last field.
  if (back && from < 0) from = n;
  for (Integer step = 1; step <= n; ++step) {
    // Wraps at both ends. The extra + n is needed because the remainder of a negative number is
    // negative: with three fields, back from 0 gives (-1 + 3) % 3 = 2.
    const Integer at = back ? ((from - step) % n + n) % n : (from + step) % n;
    const Ref<uiField>& f = tabNavig[size_t(at)];
    if (f->inactif) continue;
    f->selectOnOpening(ev);
    mustRedraw(ev, 0);
    return;
  }
}

bool dialogControler::keyDown(const Ref<uiEvent>& ev, const String& key) {
  // Only the first character counts; an empty key becomes 0, which matches no branch and is still
  // reported as taken.
  const Integer code = key.empty() ? 0 : Asc(key);
  if (code == 13 || code == 10 || code == 3) {
    keyOK(ev);
  } else if (code == 27) {
    keyCancel(ev);
  } else if (key == ".") {
    if (ev && ev->commandDown)
      keyCancel(ev);
    else
      trace::put("<dialogControler> a period without the command key does nothing");
  } else if (code == 9) {
    // The dialog is the sender here, so the focus goes to the first active field, or with Shift to
    // the last.
    action(ev, selfRef(this), Variant(String("TAB")));
  } else if (code == 30 || code == 31 || code == 1 || code == 4 || code == 11 || code == 12) {
    // Up, Down, Home, End and the page keys move through the dialog's list, as on every desktop.
    moveInList(ev, selfRef(this), code);
  }
  return true;
}

// Searches depth first, in the order of spList. A list whose keyMove answers false does not end
// the search: the next one gets the key.
bool dialogControler::moveInList(const Ref<uiEvent>& ev, const Ref<uiList>& in, Integer code) {
  if (!in) return false;
  for (const Ref<uiSprite>& s : in->spList) {
    if (auto list = cast<menuMatrix>(s)) {
      if (list->keyMove(ev, code)) return true;
    } else if (moveInList(ev, cast<uiList>(s), code)) {
      return true;
    }
  }
  return false;
}

void dialogControler::pressThenSend(const Ref<uiEvent>& ev, const Ref<uiButton>& button,
                                    const String& command) {
  if (button && isShown()) {
    button->pressed = true;
    button->mOver = 1;
    // Drawn at once, because the wait that follows serves no input and the pressed look would
    // otherwise not appear in time.
    if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->drawRemote();
    if (pressedLookWait)
      pressedLookWait(pressedLookMilliseconds);
    else
      generalUtils::waitJustAWhile(pressedLookMilliseconds);
  }
  // Sent even without a button or an open window; action itself decides whether the command
  // counts.
  action(ev, selfRef(this), Variant(command));
  // A refused confirmation leaves the dialog open: the button goes back to rest.
  if (button && isShown()) {
    button->pressed = false;
    button->mOver = 0;
    mustRedraw(ev, 0);
  }
}

void dialogControler::keyOK(const Ref<uiEvent>& ev) {
  // Only reported: the confirmation still goes through, as action refuses it only for an existing,
  // inactive button.
  if (!defaultOKbtn) trace::put("no default OK buttom defined???");
  pressThenSend(ev, defaultOKbtn, "OK");
}

void dialogControler::keyCancel(const Ref<uiEvent>& ev) {
  pressThenSend(ev, defaultCancelBtn, "Cancel");
}

bool dialogControler::mouseDown(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->activateEditor(ev, nullptr, false);
  return true;
}

void dialogControler::retitle(const String& title) {
  // An open window keeps its caption, since askUser hands winTitle over only when it makes the
  // window; the big title changes at the next drawing.
  winTitle = title;
  if (infoTitle) {
    infoTitle->tData = title;
    infoTitle->recalc();
  }
}
