/*
 * Runs a window's canvas from opening to teardown. eventOpen calls init, which makes the events,
 * the painters and the frame timer; the two pictures come later, from the first checkWindowResize.
 * An active frame takes a fresh mouse position in nextFrame, lets the editor and the roots
 * advance, and calls draw only if a redraw was asked for. drawInternal then fills both pictures
 * from the roots, and paintTheBuffer copies the view to the graphics it is given. Once
 * cleanUpAfterClose has set cleanedUp_, frames and paints return at once.
 */
#include "canvas/uiCanvas.h"

#include "canvas/rollOverDisplayAble.h"

#include "canvas/ui.h"
#include "editing/uiEditUtils.h"
#include "foundation/Profiler.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/textStyle.h"
#include "foundation/textUtils.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/RGBSurface.h"
#include "platform/Strings.h"
#include "text/paragStyle.h"
#include "text/textUtils_parag.h"

uiCanvas::uiCanvas() = default;

uiCanvas::~uiCanvas() {
  if (beacon) beacon->switchOff();
}

Ref<uiCanvas> uiCanvas::self() {
  return selfRef(this);
}

double uiCanvas::viewRatio() const {
  return bufferView ? bufferView->DevicePixelRatio() : 1.0;
}

// ---- platform events ----

void uiCanvas::eventOpen() {
  setMouseCursor(theCursorUTILS::cursFleche);
  init();
}

void uiCanvas::eventPaint(const Ref<::Graphics>& g) {
  if (cleanedUp_ || !BVG) return;
  checkWindowResize();
  // A resize has just replaced the pictures with new ones, so they are filled before painting; the
  // size was checked a line above, hence the last false.
  if (justResized)
    draw(g, true, false);
  else if (bufferView)
    paintTheBuffer(g);
}

void uiCanvas::eventClose() {
  if (beacon) beacon->switchOff();
}

// ---- creation and teardown ----

void uiCanvas::init() {
  Ref<uiCanvas> me = self();
  eventClic = make<uiEvent>(me, "CLIC");
  eventClic->isMultipleClickAware = true;
  eventOver = make<uiEvent>(me, "OVER");
  eventDraw = make<uiEvent>(me, "DRAW");
  wasOverThis = make<uiEvent>(me);
  snapEventDraw();
  beacon = make<uiTimer>(framePeriod, me, this);
  forceRedraw = true;
  justResized = true;
  BVG = make<bGraphics>();
  BFG = make<bGraphics>();
  BFG->initIDALL();
  // The roots are emptied here, so they can be set only after eventOpen has run; nil pictures make
  // the first checkWindowResize create them.
  theWorld = nullptr;
  theInterface = nullptr;
  bufferFinder = nullptr;
  bufferView = nullptr;
  iHaveTheFocus = true;
}

void uiCanvas::cleanUpAfterClose() {
  trace::put("uiCanvas.cleanUpAFTERclose [closeWindow]");
  // Nothing may reach a sprite from here on: the frames and the drag repeat stop before anything goes.
  if (beacon) beacon->switchOff();
  stopDragRepeat();
  cleanedUp_ = true;
  beacon = nullptr;
  // The finder's table holds every sprite that drew, and the layers and panels that drew share it:
  // emptied with its surface, it keeps nothing of the window alive through them.
  if (BFG) BFG->useNil();
  BFG = nullptr;
  bufferFinder = nullptr;
  BVG = nullptr;
  bufferView = nullptr;
  eventClic = nullptr;
  eventDraw = nullptr;
  eventOver = nullptr;
  flyCursor = nullptr;
  lastCursor = nullptr;
  shadeOfPassivemess = nullptr;
  theDialog = nullptr;
  theEditor = nullptr;
  theInterface = nullptr;
  thePopup = nullptr;
  theRollOver = nullptr;
  theWorld = nullptr;
  wasClicked = nullptr;
  wasOverThis = nullptr;
}

// ---- drawing and painting ----

void uiCanvas::refresh(bool b) {
  Refresh(!b);
}

void uiCanvas::refreshRect(Integer x, Integer y, Integer w, Integer h, bool b) {
  RefreshRect(x, y, w, h, !b);
}

void uiCanvas::checkWindowResize() {
  // After this call justResized tells whether this very call made new pictures, which eventPaint
  // relies on.
  justResized = false;
  if (!BVG || !BFG) return;
  const Integer w = Width(), h = Height();
  const double ratio = std::max(1.0, DevicePixelRatio());
  if (bufferFinder && bufferFinder->Width() == w && bufferFinder->Height() == h && bufferView &&
      bufferView->DevicePixelRatio() == ratio)
    return;
  // The view has the screen's resolution; the finder one pixel per logical pixel.
  bufferView = Picture::create(w, h, 24, ratio);
  bufferFinder = Picture::create(w, h, 24);
  if (bufferView) bufferView->Graphics()->setAntiAlias(true);
  // Smoothed edges would mix identifier colours into ones that belong to another sprite or to
  // none.
  if (bufferFinder) bufferFinder->Graphics()->setAntiAlias(false);
  redrawNeeded = true;
  forceRedraw = true;
  BVG->use(bufferView, nullptr, nullptr);
  BFG->use(bufferFinder, nullptr, BFG);
  justResized = true;
}

void uiCanvas::clearFinder() {
  if (BFG) BFG->clearAll();
}

void uiCanvas::cursor(const Ref<MouseCursor>& c) {
  if (!iHaveTheFocus && !enableInBackground) return;
  if (noCursorChange) return;
  Ref<MouseCursor> shown = c;
  if (!shown) {
    if (!flyCursor) flyCursor = theCursorUTILS::cursFleche;
    shown = flyCursor;
  }
  if (shown == lastCursor && lastCursor) return;
  setMouseCursor(shown);
  lastCursor = shown;
}

void uiCanvas::draw(const Ref<::Graphics>& g, bool snap, bool checkResize) {
  if (checkResize) checkWindowResize();
  if (forceRedraw || redrawNeeded) drawInternal(g, snap);
  paintTheBuffer(g);
}

void uiCanvas::drawInternal(const Ref<::Graphics>&, bool snap) {
  if (!BVG || !BFG || !eventDraw) return;
  // Opens the live style again: the first liveStyleUpdate after this point is taken and later ones
  // are ignored until the next redraw.
  liveStyleChecked = false;
  Profiler::start(5, "REDRAW EVERY THING");
  if (snap) snapEventDraw();
  // Each root is kept for its own draw: a sprite may change the roots while it draws.
  Ref<uiLayer> world = theWorld;
  // A world that paints every pixel of the view needs no white ground under it.
  if (world && world->paintsTheWholeView()) {
    if (BVG->idALL) BVG->idALL->Clear();
    BVG->setForeColor(Color(0xFFFFFF));
  } else {
    BVG->clearAll();
  }
  // The finder is emptied on every redraw, even when the view keeps its old ground, so that a
  // sprite that no longer draws cannot be found.
  BFG->clearAll();
  drawingDocument = true;
  if (world) world->draw(eventDraw, BVG, BFG);
  drawingDocument = false;
  if (Ref<uiLayer> chrome = theInterface) chrome->draw(eventDraw, BVG, BFG);
  if (Ref<uiSprite> dialog = theDialog) dialog->draw(eventDraw, BVG, BFG);
  if (Ref<uiSprite> tip = theRollOver) tip->draw(eventDraw, BVG, nullptr);
  if (Ref<uiSprite> popup = thePopup) popup->draw(eventDraw, BVG, BFG);
  ++countOfRedraws;
  Profiler::stop(5);
  // Cleared after the roots have drawn: a sprite that sets redrawNeeded during its draw gets no
  // further frame from it, whereas pleaseRedraw still does, through emptyRefresh.
  redrawNeeded = false;
  forceRedraw = false;
  if (generalUtils::usedWithAProjector && bufferView) {
    const double start = Microseconds();
    // Only the view is transformed; the finder's colours must stay exact to identify sprites.
    bufferView->RGBSurface()->Transform(mathAndGraphics::hiContrastMap);
    trace::put("(Buffer TRASNFORMed in " + Str((Microseconds() - start) / 1000) + " ms)");
  }
}

void uiCanvas::dropRollOver() {
  Ref<uiSprite> tip = theRollOver;
  if (!tip || cleanedUp_) return;
  if (auto* display = dynamic_cast<rollOverDisplayAble*>(tip.get()); display && eventDraw)
    display->leaveSprite(eventDraw, true);
  theRollOver = nullptr;
  // An unfocused canvas draws no frames: what the tip covered is drawn back now.
  if (bufferView) drawRemote();
}

void uiCanvas::drawRemote() {
  forceRedraw = true;
  draw(Graphics(), true, true);
}

void uiCanvas::drawSnapShot(const Ref<::Graphics>& g, Integer x, Integer y, Integer w, Integer h) {
  if (!g || !bufferView) return;
  g->DrawPicture(bufferView, x, y, w, h, x, y, w, h);
}

void uiCanvas::paintTheBuffer(const Ref<::Graphics>& g) {
  if (!g) return;
  if (ui::DEBUG_PAINT_FINDER && bufferFinder) g->DrawPicture(bufferFinder, 0, 0);
  if (ui::DEBUG_DONTPAINT_BUFFER || !bufferView) return;
  if (ui::DEBUG_PAINT_FINDER) {
    // The transparency is set for this one paint and then taken back, because the same picture is
    // painted again on later frames.
    bufferView->setTransparent(1);
    g->DrawPicture(bufferView, 0, 0);
    bufferView->setTransparent(0);
  } else {
    g->DrawPicture(bufferView, 0, 0);
  }
}

void uiCanvas::pleaseRedraw(Integer n) {
  redrawNeeded = true;
  // Counted down by nextFrame: pleaseRedraw(2) sets 3, so three frames redraw and the fourth does
  // not unless asked. The count is replaced, not added to, so a smaller n shortens a longer run.
  emptyRefresh = n + 1;
}

void uiCanvas::showDialog(const Ref<uiSprite>& sp) {
  // Emptied at once, so that a click arriving before the next redraw finds no sprite behind the
  // dialog.
  if (sp) clearFinder();
  redrawNeeded = true;
  theDialog = sp;
}

void uiCanvas::showPopup(const Ref<uiSprite>& sp) {
  if (sp) clearFinder();
  redrawNeeded = true;
  thePopup = sp;
}

void uiCanvas::snapEventDraw() {
  if (eventDraw) snapThisEvent(eventDraw, MouseX(), MouseY());
}

void uiCanvas::paintTheShade(const Ref<::Graphics>& g) {
  if (!g) return;
  // Made once and kept: one small tile of a single colour and a single mask level, which can be
  // stretched over any size without showing it.
  if (!shadeOfPassivemess) {
    shadeOfPassivemess = Picture::create(8, 8, 32);
    if (!shadeOfPassivemess) return;
    Ref<::Graphics> pg = shadeOfPassivemess->Graphics();
    pg->setForeColor(mathAndGraphics::rgbPCENT(100));
    pg->FillRect(0, 0, 8, 8);
    Ref<::Graphics> mg = shadeOfPassivemess->Mask()->Graphics();
    mg->setForeColor(mathAndGraphics::rgbPCENT(40));
    mg->FillRect(0, 0, 8, 8);
  }
  trace::put("_________paintTheShade_________");
  g->DrawPicture(shadeOfPassivemess, 0, 0, g->Width(), g->Height(), 0, 0, 8, 8);
}

void uiCanvas::liveStyleUpdate(const Ref<textStyle>& text, const Ref<paragStyle>& parag) {
  // Both overloads share this flag, so within one redraw whichever is called first decides the
  // style.
  if (liveStyleChecked) return;
  if (!liveStyleText) liveStyleText = make<textStyle>();
  if (!liveStyleParag) liveStyleParag = make<paragStyle>();
  // A nil argument leaves that half of the style as an earlier redraw set it.
  if (text) liveStyleText->becomes(text);
  if (parag) liveStyleParag->becomes(parag);
  liveStyleChecked = true;
}

void uiCanvas::liveStyleUpdate(const Ref<someParams>& style) {
  if (liveStyleChecked) return;
  if (!liveStyleText) liveStyleText = make<textStyle>();
  if (!liveStyleParag) liveStyleParag = make<paragStyle>();
  liveStyleText = textUtils::someParams2textStyle(style, nullptr, nullptr, liveStyleText);
  liveStyleParag = textUtils::someParams2paragStyle(style, nullptr, nullptr, liveStyleParag);
  liveStyleChecked = true;
}

// ---- frames ----

void uiCanvas::nextFrame() {
  if (cleanedUp_ || Closed() || !eventDraw) return;
  if (havingBadDreams) return;
  if (IAmThePopup) {
    Ref<Window> w = ParentWindow();
    if (!w || !w->Visible()) return;
  }
  if (!animateInBackground && !iHaveTheFocus) return;
  snapEventDraw();
  eventDraw->still = true;
  // A countdown shared by the canvases: set to 3, it reads the system clipboard on the third frame
  // that gets this far, then rests at 0.
  if (generalUtils::OS9clipboardCheck > 0) {
    --generalUtils::OS9clipboardCheck;
    if (generalUtils::OS9clipboardCheck == 0) uiEditUtils::theClipboard()->getSystemClipboard();
  }
  // The local references keep each receiver alive while it runs, since its nextFrame may replace
  // or clear the root.
  if (Ref<focusABLE> editor = theEditor) editor->nextBlinking(eventDraw, iHaveTheFocus);
  if (Ref<uiSprite> popup = thePopup) popup->nextFrame(eventDraw);
  if (Ref<uiSprite> dialog = theDialog) dialog->nextFrame(eventDraw);
  if (Ref<uiLayer> chrome = theInterface) chrome->nextFrame(eventDraw);
  if (Ref<uiLayer> world = theWorld) world->nextFrame(eventDraw);
  if (Ref<uiSprite> tip = theRollOver) tip->nextFrame(eventDraw);
  // Any of these calls may have closed the window, so the state is tested again before drawing.
  if (cleanedUp_ || Closed()) return;
  if (emptyRefresh > 0) {
    redrawNeeded = true;
    --emptyRefresh;
  }
  if (redrawNeeded) draw(Graphics(), false, true);
}
