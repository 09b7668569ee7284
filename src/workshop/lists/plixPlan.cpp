/*
 * Lays out and draws the plan graph and answers where its strip and zones lie. Everything is
 * measured from loc: x runs evenly to both sides of 0, the strip lies above loc and the section
 * texts below it. linkStuff places the five texts, and draw and focusGetting read those positions
 * back, so it has to run before them. lastEdited carries the current column between Tab, focus,
 * text changes and hasEditor.
 */
#include "workshop/lists/plixPlan.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "study/records/globElastikers.h"
#include "study/records/globPlix.h"
#include "text/textPresenter.h"
#include "workshop/draw/globPlan.h"

plixPlan::plixPlan(const Ref<qelView>& page) {
  myView = page;
  category = 1;
  dontSelect = true;
  loc = make<bPoint>(0, 0);
  bounds = make<bRect>(0, 0, 0, 0);
  margeX = Integer(globPlan::margeX);
  margeY = margeX;
  totWidth = globPlan::planWidth - 40;
  // The middle column takes what the four others leave, so the widths add up to totWidth. With
  // 1000 they are 160, 160, 360, 160, 160.
  const double w = 4 * totWidth / 25;
  colWidth = {w, w, totWidth - 4 * w, w, w};
}

Ref<plixPlan> plixPlan::create(const Ref<qelView>& page) {
  auto plan = make<plixPlan>(page);
  plan->initParts();
  return plan;
}

void plixPlan::initParts() {
  for (auto& part : myEditor) {
    part = make<qelTextObjectPart>();
    part->resp = selfRef(this);
  }
}

Ref<pClassID> plixPlan::myKind() {
  if (!kind || kind->k4.empty()) kind = make<pClassID>("mPLA");
  return kind;
}

double plixPlan::yEchelle() const {
  return loc->y - globElastikers::siderH - 3 * margeY;
}

// With a width of 1000 the inner boundaries are -340, -180, 180 and 340, so -340 gives zone 0, 0
// gives zone 2 and 341 gives zone 4.
Integer plixPlan::whichZone(double x) const {
  double edge = -totWidth / 2 + colWidth[0];
  for (Integer i = 1; i <= 4; ++i) {
    if (x <= edge) return i - 1;
    edge += colWidth[size_t(i)];
  }
  return 4;
}

double plixPlan::textColWidth(Integer zone) const {
  return colWidth[size_t(std::clamp<Integer>(zone, 0, 4))] - 2 * margeX;
}

double plixPlan::zoneEdge(Integer zone) const {
  double e = -totWidth / 2;
  for (Integer i = 0; i < std::min<Integer>(zone, 5); ++i) e += colWidth[size_t(i)];
  return e;
}

double plixPlan::sectionHeight() const {
  double s = globPlan::minSectionH;
  // A part without a text presenter adds nothing, so a graph with no linked texts has the least
  // height.
  for (const auto& part : myEditor)
    if (part && part->src) s = std::max(s, part->src->height + 2 * margeY);
  return s;
}

void plixPlan::linkStuff() {
  qelObject::linkStuff();
  const double gap = 2 * margeX;
  // The first text starts one margin inside the left edge. Each step adds the text width and two
  // margins, which is exactly one column width, so every text keeps the same inset in its own
  // zone.
  double x = margeX - totWidth / 2;
  const double y = loc->y + margeY + 48;
  for (Integer i = 0; i < 5; ++i) {
    const Ref<qelTextObjectPart>& part = myEditor[size_t(i)];
    // With a store the section names count from 1, so column 0 is PLANSECTION1. Without one just
    // the positions are set.
    if (stuff)
      part->linkStuff(stuff, "PLANSECTION" + Str(i + 1), "", make<bPoint>(x, y));
    else
      part->loc->becomes(x, y);
    if (Ref<textPresenter> text = part->src) {
      if (globPlan::sty) {
        text->becomesStyle(globPlan::sty);
        text->pasteStyle(1, text->length(), globPlan::sty);
      }
      text->setLockStyle(1);
      text->setWrapAndWidth(textColWidth(i), true);
    }
    part->recalcIntern();
    x += textColWidth(i) + gap;
  }
}

Ref<uiEditor> plixPlan::hasEditor() {
  // lastEdited is a public field, so it is clamped before it serves as an array index.
  lastEdited = std::clamp<Integer>(lastEdited, 0, 4);
  return myEditor[size_t(lastEdited)];
}

bool plixPlan::keyDown(const Ref<uiEvent>& ev, const String& key) {
  if (key.empty() || key[0] != '\t') return false;
  // lastEdited moves on before the page opens the editor, because hasEditor picks the section from
  // it.
  ++lastEdited;
  if (lastEdited < 5) {
    if (Ref<qelView> page = myView.lock()) page->selectAndOpenEditor(ev, selfRef(this), true);
    mustRedraw(ev, 0);
    return true;
  }
  // Tab in the fifth section starts over at the first for the next visit and answers false, which
  // leaves the key to the caller.
  lastEdited = 0;
  return false;
}

// The section under the event's sprite wins over lastEdited, which is not changed here. The page
// is asked to show the full column height, not just the height of that text.
bool plixPlan::focusGetting(const Ref<uiEvent>& ev) {
  Ref<qelView> page = myView.lock();
  if (!page) return false;
  Integer k = lastEdited;
  for (Integer i = 0; i < 5; ++i)
    if (ev && ev->sp && ev->sp.get() == static_cast<uiSprite*>(myEditor[size_t(i)].get())) k = i;
  k = std::clamp<Integer>(k, 0, 4);
  const Ref<qelTextObjectPart>& part = myEditor[size_t(k)];
  const double s = sectionHeight();
  page->scrollForEditor(
      ev, make<bRect>(part->topX - margeX, part->topY - margeY, part->topW + 2 * margeX, s + 2 * margeY),
      part);
  return true;
}

void plixPlan::internalChange(const Ref<uiEvent>& ev, const Variant& what) {
  Integer k = -1;
  for (Integer i = 0; i < 5; ++i) {
    const Ref<qelTextObjectPart>& part = myEditor[size_t(i)];
    if (part && part->isMine(what)) k = i;
  }
  // A change that belongs to none of the five texts leaves k at -1: the current section goes back
  // to the first and nothing scrolls.
  lastEdited = std::max<Integer>(0, k);
  if (k >= 0)
    if (Ref<qelView> page = myView.lock()) page->scrollForEditor(ev, nullptr, myEditor[size_t(k)]);
}

void plixPlan::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  if (globTROV::isRealEditorInEdition(ev)) return;
  for (const auto& part : myEditor) part->styleApply(ev, style);
}

void plixPlan::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, const Ref<bGraphics>& finder) {
  const double W = totWidth, L = -W / 2, H = globElastikers::siderH, Y = yEchelle();
  const double mx = margeX, my = margeY;
  const double S = sectionHeight();
  // The bounds are refreshed before the surface is checked, so a call without a surface still
  // updates them. recalcBounds does nothing here, which leaves this line to follow a growing
  // section text.
  bounds->becomes(L - my, Y - my, W + 2 * my, H + 2 * my + S + 2 * my);
  if (!g) return;

  g->textSettings(generalUtils::theFontWriting, double(globPlix::tableTitleSize), false, true, false);
  g->setForeColor(globPlix::tableColorDK);
  g->drawString(generalUtils::MU("zon2"), L, Y + H + g->textAscent() - 16, -999);

  globPlan::setupFontSection(g);
  const double baseline = Y + g->textAscent() + (H - g->textHeight()) / 2;
  const Color frame(0x444455);
  double x = L;
  for (Integer i = 0; i < 5; ++i) {
    const size_t k = size_t(i);
    g->setForeColor(globPlan::sectionColor[k]);
    g->fillRect(x, Y, colWidth[k], H, 0, false);
    if (i > 0) {
      g->setPen(1);
      g->setForeColor(frame);
      g->drawRect(x, Y + 1, 1, H - 1, 0, false);
    }
    if (!globPlan::sectionName[k].empty()) {
      g->setForeColor(Color(0x000000));
      g->drawString(globPlan::sectionName[k], x + mx, baseline, -999);
    }
    x += colWidth[k];
  }
  g->setPen(1);
  g->setForeColor(frame);
  g->drawRect(L, Y, W, H, 0, false);
  g->drawRect(L, Y - my, 1, H + 2 * my, 0, false);
  g->drawRect(L + W - 1, Y - my, 1, H + 2 * my, 0, false);

  g->setTextSize(double(plixFontsize));
  // The spacing of the ruled lines comes from the font set just above. A text height of 17 with 2
  // between lines gives a step of 18, and a section height of 100 then gets 6 lines (5.56
  // rounded). A step of 0 or less draws none and avoids the division.
  const double step = std::floor(g->textHeight() + plixInterligne) - 1;
  const Integer count = step > 0 ? Integer(std::lround(S / step)) : 0;
  for (Integer i = 0; i < 5; ++i) {
    const Ref<qelTextObjectPart>& part = myEditor[size_t(i)];
    const double left = part->topX, top = part->topY, width = part->topW;
    if (part->inEdition)
      winFactory::drawEditionHalo(g, left - mx, top - my, width + 2 * mx, S + 2 * my, 3, Color(0xFFFFFF));
    // The full column is painted for hit finding, so a click below a short text still reaches its
    // section. The part is then drawn without the finder. The strip and title paint nothing there.
    if (finder) {
      finder->setFindColor(part);
      finder->fillRect(left, top, width, S, 0, false);
    }
    g->setPen(1);
    g->setForeColor(globPlix::tableColorDK);
    if (i > 0) g->drawLine(left - mx, top - my, left - mx, top + S + my, true);
    double y = top + plixFontsize;
    for (Integer r = 0; r < count; ++r) {
      g->drawRect(left, y, width, 1, 0, false);
      y += step;
    }
    part->draw(ev, g, nullptr);
  }
}
