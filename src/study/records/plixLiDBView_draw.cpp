/*
 * Paints the card, sets the sprite layers of a page, measures the view and supplies its tool
 * buttons. Both card drawings end in paintCard, which fills paperZone, draws the header over the
 * fill and frames the card last. Measuring starts with the pending layout, because arranging can
 * change the card rectangle that the view shares with its decorators.
 */
#include "canvas/btnTool.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiList.h"
#include "foundation/generalUtils.h"
#include "framework/documents/qelInterface.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Wait.h"
#include "study/records/LiDB.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelDecorator.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"

void plixLiDBView::showTheseLayers(const Ref<qelDecorator>& deco, const Ref<uiSprite>& tabs,
                                   const Ref<uiSprite>& objects) {
  // Other methods compare decorator with stkDecorator and recDecorator to tell which kind of page
  // is shown, so it must change together with layer 0.
  decorator = deco;
  setSpriteVisible(0, deco);
  setSpriteVisible(1, tabs);
  setSpriteVisible(2, objects);
}

Ref<LiDBcolorPalette> plixLiDBView::palette() {
  if (!colorPalette) colorPalette = LiDB::newLiDBcolorPalette("zon1");
  return colorPalette;
}

void plixLiDBView::drawHeader(const Ref<uiEvent>&, const Ref<bGraphics>& g, const Ref<bGraphics>&) {
  if (headerText.empty() || !g || !paperZone) return;
  g->textSettings(generalUtils::theFontWriting, 66, false, true, false);
  g->setForeColor(palette()->textBigColor);
  // The ascent depends on the font, so the text settings come first. With a card top at 0 and an
  // ascent of 60, the baseline lies at 50.
  g->drawString(headerText, paperZone->x() + 5, paperZone->y() + g->textAscent() - 10, -999);
}

void plixLiDBView::paintCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder) {
  if (!g || !paperZone) return;
  const Ref<bRect>& r = paperZone;
  g->setForeColor(palette()->cardColor);
  g->fillRect(r->x(), r->y(), r->w(), r->h(), 0, false);
  drawHeader(ev, g, finder);
  g->setForeColor(palette()->borderColor);
  g->penWidth = 1;
  g->penHeight = 1;
  // The frame runs one unit outside the fill: a card at 10, 10 of 100 by 50 gets a frame at 9, 9
  // of 102 by 52.
  g->drawRect(r->x() - 1, r->y() - 1, r->w() + 2, r->h() + 2, 0, false);
}

void plixLiDBView::drawPlainCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& g,
                                 const Ref<bGraphics>& finder) {
  paintCard(ev, g, finder);
}

void plixLiDBView::drawIndexCard(const Ref<uiEvent>& ev, const Ref<bGraphics>& g,
                                 const Ref<bGraphics>& finder) {
  paintCard(ev, g, finder);
}

void plixLiDBView::recalcBounds() {
  // This must come before paperZone is copied, or bounds would keep the size from before the
  // layout.
  redecorateNow();
  // The same rectangle object, which the scrolling reads, takes the card's place and size.
  if (!bounds) bounds = make<bRect>();
  bounds->becomes(paperZone);
  recalcBoundsAroundPaper();
}

void plixLiDBView::recalcBoundsAroundPaper() {
  if (!content().objects()) return;
  for (const Ref<uiSprite>& s : content().objects()->spList) {
    // Fields and records are left out because the decorators place them on the card; other objects
    // may lie beyond it and widen the bounds. The caller must have set bounds already.
    if (!s || cast<qelField>(s) || cast<qelRecord>(s)) continue;
    if (Ref<bRect> b = s->getBounds()) bounds->addRect(b);
    Wait::backgroundYield();
  }
}

void plixLiDBView::adjustResized(const Ref<uiEvent>& ev) {
  plixView::adjustResized(ev);
}

bool plixLiDBView::createMyButtons(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<qelInterface> chrome = stage ? cast<qelInterface>(stage->theInterface) : nullptr;
  const String name = "rec+ fld+";
  if (chrome)
    if (Ref<uiList> shared = chrome->getCustomButtonsList(name)) {
      myButtons = shared;
      // The field button is recognised by its place at the end of the list, so it must stay the
      // last one added below. Otherwise setAddFieldInactive would act on another button.
      btnAddField = shared->spList.empty() ? nullptr : cast<btnTool>(shared->spList.back());
      return true;
    }
  auto list = make<uiList>();
  // The note button comes from the shared registry, where the tools lend its maker.
  if (addSharedButtons) addSharedButtons(list, "note+", winFactory::ROtoptoolDisplay);
  auto newButton = [&](const String& picture, const String& tip) {
    auto b = make<btnTool>(nullptr, "tool", picture, false, false, nullptr, winFactory::ROtoptoolDisplay,
                           generalUtils::MU(tip));
    list->addBlindly(b);
    return b;
  };
  newButton("ico NEWRECORD", "ro rec");
  btnAddField = newButton("ico NEWFIELD", "ro fld");
  if (chrome) chrome->setCustomButtonsList(name, list);
  myButtons = list;
  return true;
}
