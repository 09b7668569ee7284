/*
 * Takes the band's picture and height once, at construction, and hands each drawing to the page as
 * long as that page is the one on show.
 */
#include "study/cards/trovGamePanel.h"

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bBitmap.h"
#include "foundation/trace.h"
#include "platform/Picture.h"
#include "study/cards/trovGameMasterView.h"

trovGamePanel::trovGamePanel(const Ref<trovGameMasterView>& game, Integer w) : activeGame(game), width(w) {
  fond = uiBitmapLibrary::getAppBmp("fond game");
  if (!fond || !fond->pic) {
    trace::put("erreur? fond game panel...");
    fond = nullptr;
    height = 100;
  } else {
    height = fond->pic->Height() - 28;
  }
}

void trovGamePanel::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  Ref<trovGameMasterView> game = activeGame.lock();
  // The weak reference may have expired, or the canvas may already show another page; in both
  // cases nothing is drawn.
  if (!canvas || !game || canvas->theWorld.get() != static_cast<uiLayer*>(game.get())) return;
  game->drawPanel(ev, view, finder);
}
