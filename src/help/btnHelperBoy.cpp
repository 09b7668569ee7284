#include "help/btnHelperBoy.h"

#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "graphics/bGraphics.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"
#include "help/hyperEditor.h"
#include "study/document/plixDocument.h"

namespace {
void helperBoyRedraw(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->pleaseRedraw(0);
}

// The character stands on a point above its slot's centre: its registration point lies below its foot.
Ref<uiBitmap> helperBoyPicture(const String& name, Integer below) {
  auto pic = make<uiBitmap>(name, nullptr, 0);
  const double w = pic->width();
  const double h = pic->height();
  pic->regPoint = make<bPoint>(w / 2 - 1, h + double(below));
  return pic;
}
}  // namespace

Ref<btnHelperBoy> btnHelperBoy::create(Integer lift) {
  auto b = make<btnHelperBoy>(lift);
  b->bulle = bulleBoy::create(b);
  return b;
}

btnHelperBoy::btnHelperBoy(Integer lift)
    : btnTool(PictureButtonOnly{}, nullptr, String(), false, nullptr, 0) {
  // The character has no button faces: only its two pictures.
  for (auto& row : btn)
    for (auto& b : row) b = nullptr;
  canBeToggled = false;
  // The character is placed by its pictures alone.
  loc = nullptr;
  tempLoc = make<bPoint>(0, 0);
  icon[0] = helperBoyPicture("helper 2", 22 + lift);
  icon[1] = helperBoyPicture("helper 3", 24 + lift);
  calcWH();
  state = 0;
  mOver = 0;
  pressed = false;
  normalyHidden = false;
  inactif = false;
  fastResponse = false;
}

void btnHelperBoy::calcWH() {
  width = icon[0] ? icon[0]->width() : 0;
  height = icon[0] ? icon[0]->height() : 0;
}

void btnHelperBoy::moveTo(Integer x, Integer y) {
  for (auto& i : icon)
    if (i) i->moveTo(x, y);
  if (loc) loc->becomes(double(x), double(y));
}

void btnHelperBoy::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<uiBitmap> shown = talking && icon[1] && icon[1]->pic ? icon[1] : icon[0];
  if (!shown) return;
  if (view && bulle) bulle->keepTrack(view->Context());
  // While talking the bubble gives this button the whole finder outside itself.
  if (talking)
    shown->draw(ev, view, nullptr, nullptr);
  else
    shown->draw(ev, view, finder, selfRef(this));
}

bool btnHelperBoy::mouseDown(const Ref<uiEvent>&) {
  return true;
}

void btnHelperBoy::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>&) {}

void btnHelperBoy::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  action(evNow, selfRef(this), Variant());
}

bool btnHelperBoy::keyDown(const Ref<uiEvent>& ev, const String& key) {
  return talking && bulle ? bulle->keyDown(ev, key) : false;
}

void btnHelperBoy::nextFrame(const Ref<uiEvent>&) {}

void btnHelperBoy::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  if (talking)
    stopTalking(ev);
  else
    startTalking(ev, String());
}

void btnHelperBoy::startTalking(const Ref<uiEvent>& ev, const String& code) {
  globBulle::getHelpReady();
  String page = code.empty() ? globBulle::getAppropriateHelp(ev) : code;
  // A page the help text lacks opens the index instead, so that the bubble always has advice to show.
  if (globBulle::bullePages && !globBulle::bullePages->pageGet(page)) page = globBulle::indexHelpCode;
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  if (canvas) {
    if (canvas->theDialog && canvas->theDialog == bulle) {
      trace::put("NOUS SOMMES DEJA EN FONCTION!");
    } else {
      oldDialog = canvas->theDialog;
      canvas->showDialog(bulle);
    }
  }
  if (bulle) bulle->show(page);
  if (globBulle::DEBOG_EDIT_BULLES) {
    globBulle::showEditor(true);
    // The document window stays in front of the editor.
    if (Ref<Window> w = canvas ? canvas->ParentWindowOfControl() : nullptr) w->Show();
  }
  helperBoyRedraw(ev);
  talking = true;
}

void btnHelperBoy::stopTalking(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->showDialog(oldDialog);
  helperBoyRedraw(ev);
  talking = false;
  if (globBulle::DEBOG_EDIT_BULLES) globBulle::showEditor(false);
}
