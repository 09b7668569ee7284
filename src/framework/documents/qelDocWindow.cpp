/*
 * Builds a document window around a single canvas and passes the window's events on to the
 * document it weakly points to. Most handlers first let the base class act, then refresh the
 * canvas's drawing event and hand it on. Moves and resizes also update a record of places, from
 * which the document later learns what position to save. Closing cuts the links between window and
 * document in both directions.
 */
#include "framework/documents/qelDocWindow.h"

#include "menus/popSystem.h"

#include "canvas/uiCanvas.h"
#include "editing/uiEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/view/qelView.h"

Ref<qelDocWindow> qelDocWindow::create() {
  auto w = make<qelDocWindow>();
  w->setSize(976, 560);
  w->setMinimumSize(778, 550);
  w->setMaximumSize(32000, 32000);
  // The canvas starts at exactly the window's size; locked on all four edges, it then follows
  // every resize.
  auto canvas = make<uiCanvas>();
  canvas->setName("theCanvas");
  canvas->setBounds(0, 0, 976, 560);
  canvas->setLocks(true, true, true, true);
  w->addControl(canvas);
  // The canvas opens with its window, so that its event records exist before anything asks for them.
  canvas->deliverOpen();
  winFactory::windowOpened(w);
  winFactory::updateTitle(w, generalUtils::MU("docScreen"), nullptr);
  return w;
}

Ref<uiCanvas> qelDocWindow::theCanvas() const {
  return cast<uiCanvas>(controlNamed("theCanvas"));
}

Ref<uiEvent> qelDocWindow::evDraw() {
  Ref<uiCanvas> canvas = theCanvas();
  if (!canvas) return nullptr;
  canvas->snapEventDraw();
  return canvas->eventDraw;
}

Ref<qelView> qelDocWindow::theView() {
  Ref<uiCanvas> canvas = theCanvas();
  return canvas ? cast<qelView>(canvas->theWorld) : nullptr;
}

qelDocWindow::Place qelDocWindow::placeNow() const {
  return {double(Left()), double(Top()), double(Width()), double(Height())};
}

// Call this once the window stands in its final place: the place given is read from the window
// itself, not from the argument.
void qelDocWindow::givePlace(const Place& stored) {
  placeStored = stored;
  placeGiven = placeSeen_ = placeNow();
}

void qelDocWindow::followPlacing() {
  const Place now = placeNow();
  // The place given moves along only if the window stood exactly there before this event. Once the
  // pupil has dragged it elsewhere, a later shift by the window system counts as an ordinary move.
  if (placeGiven && placeSeen_ == *placeGiven && placedByWindowSystem()) placeGiven = now;
  placeSeen_ = now;
}

// With a stored left of 2000 fitted to 900, an untouched window still answers 2000; dragged to
// 950, it answers 950.
qelDocWindow::Place qelDocWindow::placeToStore() const {
  const Place now = placeNow();
  return placeStored && placeGiven && now == *placeGiven ? *placeStored : now;
}

// Never nil, so callers can ask without a check.
Ref<clipABLE> qelDocWindow::theClipable() {
  if (!phonyCliper) phonyCliper = make<uiEditor>();
  Ref<qelView> view = theView();
  if (!view) return phonyCliper;
  Ref<uiCanvas> canvas = theCanvas();
  if (canvas)
    if (auto editor = cast<clipABLE>(canvas->theEditor)) return editor;
  // A page view that does not take clipboard commands answers like no view at all.
  if (auto clip = cast<clipABLE>(view)) return clip;
  return phonyCliper;
}

bool qelDocWindow::setAlignment(Integer alignment) {
  Ref<qelView> view = theView();
  if (!view) return false;
  Ref<uiEvent> ev = evDraw();
  if (!ev) return false;
  auto params = make<someParams>();
  params->setValue("align", alignment);
  view->styleApply(ev, params);
  return true;
}

void qelDocWindow::closePopup(const Ref<uiEvent>& ev) {
  // The menu's receiver hears that nothing was chosen.
  popSystem::hidePop(ev);
}

void qelDocWindow::eventActivate() {
  Window::eventActivate();
  Ref<uiEvent> ev = evDraw();
  if (auto doc = theDocument.lock()) doc->winActivate(ev);
  if (Ref<uiCanvas> canvas = theCanvas()) canvas->pleaseRedraw(2);
}

void qelDocWindow::eventDeactivate() {
  Window::eventDeactivate();
  Ref<uiEvent> ev = evDraw();
  if (auto doc = theDocument.lock()) doc->winDeactivate(ev);
  closePopup(ev);
}

bool qelDocWindow::eventCancelClose(bool appQuitting) {
  Ref<uiEvent> ev = evDraw();
  closePopup(ev);
  // The quitting flag is not passed on: a cancelled question clears the quitting mark itself.
  if (auto doc = theDocument.lock()) return doc->winCancelClose(ev);
  return Window::eventCancelClose(appQuitting);
}

void qelDocWindow::eventClose() {
  Window::eventClose();
  Ref<uiEvent> ev = evDraw();
  // The locked reference keeps the document alive through both calls, even if winClose drops the
  // last other one.
  if (auto doc = theDocument.lock()) {
    doc->winClose(ev);
    doc->setTheWindow(nullptr);
  }
  theDocument.reset();
  phonyCliper = nullptr;
  if (Ref<uiCanvas> canvas = theCanvas()) canvas->cleanUpAfterClose();
  trace::put(".");
  winFactory::windowClosed(this);
}

void qelDocWindow::eventResized() {
  Window::eventResized();
  // Comes before the document is told, so that a place it asks for is already up to date.
  followPlacing();
  auto doc = theDocument.lock();
  if (doc) doc->winMovedOrResized(selfRef(this), 1);
  closePopup(evDraw());
}

void qelDocWindow::eventMoved() {
  Window::eventMoved();
  followPlacing();
  if (auto doc = theDocument.lock()) doc->winMovedOrResized(selfRef(this), 0);
}
