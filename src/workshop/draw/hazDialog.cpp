/*
 * Runs the random draw as a sequence of phases driven by frame ticks and drawings.
 * screenGrabControl puts the dialog on the stage, and after a first drawing nextFrame calls
 * firstFrame, which saves the stage's layers and editor and shows the index. A click on a deck
 * comes back through bucketIsChosen, the next drawing starts the deal, and the ticks end it. Every
 * way out goes through screenRelease, which restores the stage and hands over the card if chosen
 * is still set. Whoever wants to close without a result must therefore clear chosen first.
 */
#include "workshop/draw/hazDialog.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "canvas/btnText.h"
#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelInterface.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "workshop/draw/btnMagicHat.h"
#include "workshop/draw/hazBucket.h"

namespace {

constexpr Integer hazTile = 136;

Ref<uiCanvas> hazStage(const Ref<uiEvent>& ev) {
  return ev ? ev->stage.lock() : nullptr;
}

}  // namespace

void hazBackground::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (Ref<hazDialog> dialog = boss.lock()) dialog->drawBack(ev, view, finder);
}

Ref<hazDialog> hazDialog::create(const Ref<hazardable>& owner) {
  auto dialog = make<hazDialog>();
  dialog->Constructor(owner);
  return dialog;
}

void hazDialog::Constructor(const Ref<hazardable>& owner) {
  // The owner is held weakly here, and the background holds the dialog weakly in turn, so neither
  // back reference keeps its target alive.
  myMaster = owner;
  voileNoir = make<hazBackground>(selfRef(this));
  fond = uiBitmapLibrary::getAppBmpPicture("fond marqrela");
  chapeau = uiBitmapLibrary::getAppBmpPicture("chapeaumagique");
  const Ref<ActionnABLE> me = selfRef(this);
  btn[2] = make<btnText>(me, generalUtils::MU("B inser"), 120, nullptr, "wtxt");
  btn[1] = make<btnText>(me, generalUtils::MU("B index"), 120, nullptr, "wtxt");
  btn[0] = make<btnText>(me, generalUtils::MU("B annul"), 120, nullptr, "wtxt");
}

void hazDialog::addBlindly(const Ref<hazBucket>& deck) {
  choices.push_back(deck);
  // This link is how a click on the deck reaches the dialog; a deck pushed into choices directly
  // would pick its card without the phase moving on.
  if (deck) deck->boss = selfRef(this);
}

void hazDialog::screenGrabControl(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = hazStage(ev);
  // Opening again while shown would save the background itself as the page to restore.
  if (!stage || stage->theDialog.get() == static_cast<uiSprite*>(this)) return;
  rendu = 0;
  // Phase 0 also tells screenRelease that the stage's layers have not been replaced yet and the
  // backups must not be put back.
  phase = 0;
  frame = 0;
  width = stage->Width();
  height = stage->Height();
  stage->showDialog(selfRef(this));
  chosen = nullptr;
}

void hazDialog::freezeStageSprites(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = hazStage(ev);
  if (!stage) return;
  // The backups have to be taken before the swaps below. The interface is saved but not replaced
  // here, and draw goes on reading the panel heights from it.
  backupDocument = stage->theWorld;
  backupInterface = stage->theInterface;
  backupEditor = stage->theEditor;
  stage->theWorld = voileNoir;
  stage->theRollOver = nullptr;
  stage->activateEditor(ev, selfRef(this), false);
  chosen = nullptr;
}

void hazDialog::firstFrame(const Ref<uiEvent>& ev) {
  freezeStageSprites(ev);
  mustRedraw(ev, 0);
  phase = 1;
  rendu = 0;
  // Only the painting order is shuffled: order holds each index of choices once, while a deck's
  // row follows from its index and stays put.
  order.resize(choices.size());
  std::iota(order.begin(), order.end(), Integer(0));
  std::shuffle(order.begin(), order.end(), Random::shared().generator());
}

void hazDialog::screenRelease(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = hazStage(ev);
  if (stage) {
    // Before the stage is frozen nothing was replaced: only the dialog goes.
    if (phase > 0) {
      stage->theWorld = backupDocument;
      stage->theInterface = backupInterface;
      stage->activateEditor(ev, backupEditor, false);
    }
    stage->theRollOver = nullptr;
    stage->theDialog = nullptr;
  }
  backupDocument = nullptr;
  backupInterface = nullptr;
  backupEditor = nullptr;
  // Taken out of chosen before the owner is called, so that the owner gets the result with the
  // stage already restored and the dialog holding no deck. A draw given up has cleared chosen
  // beforehand and reports nothing.
  Ref<hazBucket> deck = phase > 0 ? chosen : nullptr;
  chosen = nullptr;
  if (deck)
    if (Ref<hazardable> owner = myMaster.lock())
      owner->hazardHasHappened(deck->viewNo, deck->fieldTag, deck->picked,
                               deck->deck ? deck->deck->labels : nullptr);
  mustRedraw(ev, 0);
}

void hazDialog::nextFrame(const Ref<uiEvent>& ev) {
  switch (phase) {
    case 0:
      // Waits until draw has run at least once since opening, as it raises frame even in phase 0.
      if (frame > 0) firstFrame(ev);
      break;
    case 1:
    case 2:
      ++rendu;
      mustRedraw(ev, 0);
      break;
    case 3:
      ++rendu;
      mustRedraw(ev, 0);
      // bucketHasFinished set rendu to 0, so the seventh tick brings it to 7 and ends the deal.
      // From phase 4 on the ticks no longer ask for a redraw.
      if (rendu > 6) phase = 4;
      break;
    default:
      ++rendu;
      break;
  }
}

// Rows are at most 28 pixels apart and the block is centred in the free height. For 12 entries,
// panels of 60 and 40 and a canvas of 800, 580 pixels are free: the pitch is 28, the block takes
// 336, and the first row is at 60 + 122 + 80 = 262. At a height of 400 only 180 are free, so the
// pitch drops to 15 and the first row to 140. No entries give zeros, which also avoids dividing by
// zero.
hazDialog::Rows hazDialog::rowsFor(Integer entries, Integer top, Integer bottom, Integer canvasHeight) {
  Rows r;
  if (entries <= 0) return r;
  const double a = double((canvasHeight - top) - bottom - 120);
  r.pitch = Integer(std::min(28.0, a / double(entries)));
  r.first = Integer(top + std::max(-50.0, (a - double(r.pitch * entries)) / 2) + 80);
  return r;
}

void hazDialog::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<uiCanvas> stage = hazStage(ev);
  if (stage) {
    width = stage->Width();
    height = stage->Height();
  }
  // Counted before the early return, because nextFrame waits for this count to leave phase 0.
  ++frame;
  if (phase == 0 || !view) return;
  Integer top = 0, bottom = 0;
  if (stage)
    if (Ref<qelInterface> face = cast<qelInterface>(stage->theInterface)) {
      top = face->topPanelHeight();
      bottom = face->botPanelHeight();
    }
  // Buttons first, stacked up from the bottom panel at the right.
  const Integer hb = btn[0]->height;
  Integer widest = 0;
  for (const Ref<btnText>& b : btn) widest = std::max(widest, b->width);
  const Integer m = widest / 2;
  // Leaves one and a half times the bottom panel free, rounded to the nearest pixel. With a height
  // of 800 and panels of 60 and 40, b is 680; buttons 24 high then get y0 at 662, y1 at 632 and
  // the Insert button at 578.
  const Integer b = (height - top) - Integer(std::floor(1.5 * bottom + 0.5));
  const Integer x = width - 36 - m;
  const Integer y0 = Integer(b - hb / 2.0 - 6);
  const Integer y1 = y0 - hb - 6;
  btn[0]->moveTo(x, y0);
  btn[1]->moveTo(x, y1);
  btn[2]->moveTo(x, y1 - 2 * hb - 6);
  // Cancel works in each phase, Insert once a deck is chosen, and Index only when the deal has
  // begun.
  btn[0]->inactif = false;
  btn[1]->inactif = phase < 3;
  btn[2]->inactif = phase < 2;
  for (const Ref<btnText>& bt : btn) bt->draw(ev, view, finder);

  if (phase == 1) {
    const Integer n = Integer(choices.size());
    const Rows rows = rowsFor(n, top, bottom, height);
    const Integer col = Integer(width * 2.0 / 5.0);
    view->textSettings(generalUtils::theFontWriting, 76, false, true, false);
    view->setForeColor(mathAndGraphics::HSB(230, 40, 80));
    const String title = generalUtils::MU("HazSECT0");
    const Integer w = Integer(view->stringWidth(title, false));
    const Integer asc = Integer(view->textAscent());
    const Integer th = Integer(view->textHeight());
    view->drawString(title, Integer(width / 2.0 - w / 2.0), rows.first - th - 10 + asc, -999);
    // All places are set before anything is drawn at them, since the section headers read the loc
    // of their deck. This also brings back a deck that bucketIsChosen had moved, when the user
    // returns to the index.
    for (Integer i = 0; i < n; ++i)
      if (const Ref<hazBucket>& deck = choices[size_t(i)])
        deck->loc->becomes(col, rows.first + rows.pitch * i);
    for (const Ref<hazBucketSection>& section : decor)
      if (section) section->draw(ev, view, nullptr);
    for (Integer k = 0; k < Integer(order.size()); ++k) {
      // The order dates from the opening, so an index that choices no longer covers is skipped,
      // and a deck added since then is not painted until the next opening.
      const Integer i = order[size_t(k)];
      if (i >= 0 && i < n)
        if (const Ref<hazBucket>& deck = choices[size_t(i)]) deck->draw(ev, view, finder);
    }
  } else if (phase == 2) {
    // Phase 2 lasts for a single drawing, which shows no card: it moves on to phase 3, and the
    // following drawing paints the first one.
    bucketHasFinished(ev);
  } else if (chosen) {
    chosen->drawCardPicked(ev, view, finder);
  }
}

void hazDialog::drawBack(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (phase == 0 || !view) return;
  if (Ref<uiCanvas> stage = hazStage(ev)) {
    width = stage->Width();
    height = stage->Height();
  }
  if (fond) {
    // The upper bound is inclusive to cover the remainder at the bottom: for a height of 500, 500
    // / 136 is 3, and the bands 0 to 3 reach 544.
    for (Integer i = 0; i <= height / hazTile; ++i)
      view->drawPicture(fond, 0, hazTile * i, width, hazTile, 0, 0, fond->Width(), hazTile);
  } else {
    // Without the band the canvas gets a plain fill, so the page never shows through.
    view->setForeColor(mathAndGraphics::HSB(210, 12, 94));
    view->fillRect(0, 0, width, height, 0, false);
  }
  if (chapeau)
    view->drawPicture(chapeau, Integer(width / 2.0 - chapeau->Width() / 2.0), height - chapeau->Height());
}

void hazDialog::bucketIsChosen(const Ref<uiEvent>& ev, const Ref<hazBucket>& deck) {
  phase = 2;
  rendu = 0;
  chosen = deck;
  if (!deck) return;
  Ref<uiCanvas> stage = hazStage(ev);
  const double cw = stage ? stage->Width() : width;
  const double ch = stage ? stage->Height() : height;
  // The deck builds its cards around this point right after the call: on a canvas of 1000 by 800
  // it is (500, 320).
  deck->loc->becomes(cw / 2, ch * 2 / 5);
}

void hazDialog::bucketHasFinished(const Ref<uiEvent>&) {
  phase = 3;
  rendu = 0;
}

void hazDialog::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant&) {
  if (sender == btn[0]) {
    chosen = nullptr;
    screenRelease(ev);
  } else if (sender == btn[2]) {
    screenRelease(ev);
  } else if (sender == btn[1]) {
    // Going back drops the chosen deck but keeps the stage frozen and the painting order as it
    // was; the next drawing puts the decks on their rows again.
    chosen = nullptr;
    phase = 1;
    mustRedraw(ev, 0);
  }
}

bool hazDialog::keyDown(const Ref<uiEvent>& ev, const String& key) {
  // Only the first byte counts, read as unsigned so that bytes above 127 do not turn negative; -1
  // for an empty key matches none of the codes. 13 and 10 are the line-end characters, 27 is
  // Escape.
  const int code = key.empty() ? -1 : int(static_cast<unsigned char>(key[0]));
  if (code == 13 || code == 10) {
    screenRelease(ev);
  } else if (code == 27) {
    chosen = nullptr;
    screenRelease(ev);
  }
  return true;
}

// A mouse release that reaches the dialog itself acts like Return: it closes, and a chosen deck's
// card goes to the owner. On the index nothing is chosen, so it only closes.
void hazDialog::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& up) {
  screenRelease(up);
}

bool hazDialog::focusGetting(const Ref<uiEvent>&) {
  return false;
}

void hazDialog::focusLoosing(const Ref<uiEvent>&) {}

void hazDialog::nextBlinking(const Ref<uiEvent>&, bool) {}

bool hazDialog::isTemporary() {
  return false;
}
