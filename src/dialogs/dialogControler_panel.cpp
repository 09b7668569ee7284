// The dialog base's panel: its geometry, title, decorations, OK and Cancel groups, fields and drawing.
#include <algorithm>

#include "canvas/btnGroup.h"
#include "canvas/btnJumbo.h"
#include "canvas/btnText.h"
#include "canvas/uiBitmapLibrary.h"
#include "dialogs/dialogControler.h"
#include "editing/uiField.h"
#include "foundation/bVeil.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"

// Sets the margins and a default window size. An override that changes the margins or the centre's
// height must call sizeWindowAroundCentre afterwards, as nothing here derives the centre.
void dialogControler::constructGridlines() {
  winWidth = 450;
  winHeight = 280;
  margBorderW = 20;
  margBorderH = 20;
  margBorderTop = Integer(20 / 2.0);
  margInfoW = 120;
  margHeaderH = 64;
}

void dialogControler::constructBigTitle() {
  infoTitle = make<textMetrics>();
  infoTitle->set(winTitle, generalUtils::theFontWriting, 36, false, true);
  infoTitle->recalc();
  // The baseline lies one ascent below the top border, so the text's top meets the border; the
  // ascent is read after recalc has measured the title.
  Ytitle = margBorderTop + infoTitle->ascent;
  infoTitle->xy(margBorderW + 4, Ytitle);
  infoTitle->tColor = mathAndGraphics::HSB(120, 80, 50);
}

void dialogControler::constructDecorations() {
  if (Ref<Picture> pattern = uiBitmapLibrary::getAppBmpPicture("fond panelGrilleLT v"))
    bgVeil = make<bVeil>(pattern, false, false);
  titLigne = uiBitmapLibrary::getAppBmp("handle toolbar vd");
  // A bitmap without a picture is dropped, so that the next line can ask for the height.
  if (titLigne && !titLigne->pic) titLigne = nullptr;
  // Leaves 10 points between the line and the bottom of the header: a picture 6 high goes to 10 +
  // 64 - 6 - 10 = 58 and ends at 64, with the header ending at 74.
  if (titLigne) yLine = margBorderTop + margHeaderH - titLigne->pic->Height() - 10;
}

void dialogControler::constructPanel() {}

void dialogControler::addOKgroup() {
  auto ok = make<btnJumbo>(selfRef(this), "OK", "ico CHECKED 1", "JumbOK+", 12);
  defaultOKbtn = ok;
  auto group = make<btnGroup>(0, 0, 3, 3);
  group->setMarges(margBorderW, margBorderH);
  group->addButton(ok, true);
  group->newLine(0);
  // Read once the button is in the group. addCancelGroup and fitCentreToWindow depend on this
  // width, so this method has to run before either.
  margActionW = group->width();
  add(group);
}

void dialogControler::addCancelGroup() {
  auto cancel = make<btnText>(selfRef(this), generalUtils::MU("B annul"), margActionW, nullptr, "wtxtred");
  // action compares with this fixed word, so the command does not depend on the translated
  // caption.
  cancel->doThisPlease = "cancel";
  if (cancel->tMet) {
    cancel->tMet->tBold = false;
    // The lighter text has another width: the text is measured anew first, then the button's size
    // from it.
    cancel->tMet->recalc();
    cancel->calcWH();
  }
  defaultCancelBtn = cancel;
  auto group = make<btnGroup>(0, 0, 3, 1);
  group->setMarges(margBorderW, margBorderTop + margHeaderH);
  group->addButton(cancel, true);
  add(group);
}

Ref<uiField> dialogControler::addOneField(const Ref<btnGroup>& group, const Ref<someParams>& style,
                                          Integer width, Integer height, const Ref<textMetrics>& label,
                                          bool wrap) {
  Ref<dialogControler> me = selfRef(this);
  // The clamp matters for callers that subtract margins: a column width of 0 less 6 would give -6.
  Ref<uiField> f = uiField::create(me, style, std::max(0, width), std::max(0, height), -1, label, 210);
  if (wrap && f->src) f->src->wrap = true;
  if (label) f->codeName = label->tData;
  f->resp = me;
  f->boss = me;
  tabNavig.push_back(f);
  // Without a group the field is still visited by Tab, but the caller has to place it.
  if (group) {
    group->addField(f);
    group->newLine(0);
  }
  return f;
}

void dialogControler::adaptWindowResized(const Ref<bRect>&) {}

void dialogControler::sizeWindowAroundCentre() {
  // Three borders: left, right and the gap between column and centre. The action column is not
  // subtracted, because its width is unknown until addOKgroup has run.
  centreWidth = winWidth - 3 * margBorderW - margInfoW;
  winHeight = centreHeight + margBorderTop + margBorderH + margHeaderH;
}

bool dialogControler::fitCentreToWindow(const Ref<bRect>& bounds) {
  if (!bounds) return false;
  // Kept in the window's own fields, so the next request opens at this size and also takes it as
  // its minimum.
  winWidth = Integer(bounds->w());
  winHeight = Integer(bounds->h());
  centreWidth = winWidth - 3 * margBorderW - margInfoW - margActionW;
  centreHeight = winHeight - margBorderTop - margBorderH - margHeaderH;
  return true;
}

void dialogControler::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const Integer w = view->width(), h = view->height();
  intoBounds->becomes(0, 0, w, h);
  // The first drawing counts as a resize because oldBounds is still undefined, so fields get their
  // final widths before anything is painted.
  if (oldBounds->undefined() || oldBounds->w() != intoBounds->w() || oldBounds->h() != intoBounds->h()) {
    oldBounds->becomes(intoBounds);
    adaptWindowResized(intoBounds);
  }
  if (finder) {
    // Filled before the sprites are drawn, so that they cover it and only the bare panel keeps the
    // dialog's own find colour.
    finder->setFindColor(selfRef(this));
    finder->fillRect(0, 0, w, h, 0, false);
  }
  drawBackground(ev, view);
  drawHeader(ev, view);
  uiList::draw(ev, view, finder);
}

void dialogControler::drawBackground(const Ref<uiEvent>&, const Ref<bGraphics>& view) {
  const Integer w = view->width(), h = view->height();
  if (bgVeil) bgVeil->draw(view, 0, 0, w, h);
  if (fondTOP) view->drawPicture(fondTOP, 0, 0, w, fondTOP->Height());
  // Tied to the bottom edge, so it moves with the window's height; both pictures stretch to the
  // full width over the pattern.
  if (fondBOT) view->drawPicture(fondBOT, 0, h - fondBOT->Height(), w, fondBOT->Height());
}

void dialogControler::drawHeader(const Ref<uiEvent>&, const Ref<bGraphics>& view) {
  if (titLigne && titLigne->pic)
    view->drawPicture(titLigne->pic, 0, yLine, view->width(), titLigne->pic->Height());
  if (infoTitle) infoTitle->draw(view);
}
