// The quiz page's drawing: its background, the four shows (the introduction, the index list, a question
// or its answer on its own page, the score), the cover over the answer, the panel at the bottom of the
// window, the cursor and the page bounds.

#include <cmath>

#include "canvas/btnFantom.h"
#include "canvas/btnJumbo.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiField.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "foundation/theCursorUTILS.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "store/pGContext.h"
#include "study/cards/questContext.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovGamePanel.h"
#include "study/pages/trovView.h"
#include "study/records/globLiDB.h"
#include "tools/buttons/btnPlainText.h"

using generalUtils::MU;

namespace {
// A Double kept as an Integer: its whole part, toward zero.
Integer gameWhole(double v) {
  return Integer(std::trunc(v));
}
}  // namespace

// --- Building the panel

void trovGameMasterView::constructAllPanels() {
  // The colours come first because the field's style below reads "userTyping", and COUL would hand
  // back black for a name not yet set.
  setCOUL("bigScore", mathAndGraphics::HSB(217, 90, 64));
  setCOUL("folderName", mathAndGraphics::HSB(38, 100, 49));
  setCOUL("folderInfo", mathAndGraphics::HSB(237, 47, 40));
  setCOUL("userTyping", mathAndGraphics::HSB(106, 47, 40));
  setCOUL("backgroundColor", mathAndGraphics::HSB(240, 26, 100));
  backgroundColor = COUL("backgroundColor");

  Ref<trovGameMasterView> me = selfRef(this);
  myPanel = make<trovGamePanel>(me, 320);
  // The panel's height sizes the field: 8 pixels less than the panel, and drawPanel puts it 5
  // below the panel's top, so 3 stay free under it.
  const Integer h = myPanel->height;

  troisBtns[0] = make<btnJumbo>(me, MU("GameAbort"), "ico STOP", "Jumbo", 10);
  troisBtns[0]->iWorkForADialog = true;
  troisBtns[1] = make<btnJumbo>(me, "OK", "ico GO", "Jumbo", 10);
  troisBtns[1]->iWorkForADialog = true;

  auto style = make<someParams>();
  style->setValue("font", generalUtils::theFontSystem);
  style->setValue("size", Integer(21));
  style->setValue("align", Integer(2));
  style->setValue("color", COUL("userTyping"));
  panelField = uiField::create(me, style, 0, h - 8, 0, nullptr, 106);
  panelField->withoutBorder = true;
  panelField->calcMoveToFromTopPlease = true;
  globLiDB::moveAndResizeTextEditor(panelField, 0, 0, 312, h - 8, true);
  panelField->fieldMaximumWidth = 312;
  panelField->selectOnOpeningStyle = 2;

  auto verdictStyle = make<textStyle>();
  verdictStyle->set(generalUtils::theFontSystem, 15, true, false, false, Color(0x000000));
  const String keys[] = {"PARFAIT", "PRESQUE", "MANQUÉ"};
  // The loop number k doubles as the button's command and as its place in verdicts, so both run 1
  // to 3 while keys runs 0 to 2. At 90 wide the three buttons fill the 270 pixels that drawPanel
  // centres.
  for (Integer k = 1; k <= 3; ++k) {
    auto button = make<btnPlainText>(me, k, "verdict", 90, 32);
    button->constructText(MU(keys[k - 1]), verdictStyle);
    verdicts[size_t(k)] = button;
  }
}

void trovGameMasterView::adjustPanelField(Integer x, Integer y, Integer w, Integer h) {
  globLiDB::moveAndResizeTextEditor(panelField, x, y, w, h, true);
}

Color trovGameMasterView::COUL(const String& name) {
  if (!namedColors || !namedColors->HasKey(name)) return Color(0x000000);
  return namedColors->Value(name).colorValue();
}

void trovGameMasterView::setCOUL(const String& name, Color colour) {
  if (!namedColors) namedColors = make<Dictionary>();
  namedColors->setValue(name, colour);
}

// --- The panel, on the chrome surface

void trovGameMasterView::drawPanel(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                   const Ref<bGraphics>& finder) {
  // Everything is recomputed from the surface size and the phase at each call. Drawing also sets
  // the buttons' inactive state and position, so a change of phase shows up there only at the next
  // drawing.
  if (!view || !panelField) return;
  const Integer gw = view->width();
  const Integer gh = view->height();
  Integer fx = 0;
  Integer fy = 0;
  const Ref<bBitmap> fond = myPanel ? myPanel->fond : Ref<bBitmap>();
  const Ref<btnJumbo>& stop = troisBtns[0];
  const Ref<btnJumbo>& ok = troisBtns[1];
  // Without the strip's picture or either big button, the strips, message, buttons and verdicts
  // are all left out, and fx and fy stay 0: the field is then placed at the surface's corner.
  // bottomPanelTop tests the same four things and must stay in step with this.
  if (fond && stop && ok) {
    const Integer h = myPanel->height;
    stop->inactif = phase == 0;
    const Integer bw = stop->width;
    // The width is the panel's 320 plus, on each side, a button and 10 pixels. With a surface 1024
    // wide and buttons of 48, w is 436 and x0 is 294: the stop button covers 299 to 347, the field
    // 351 to 663 and the OK button 677 to 725.
    const Integer w = myPanel->width + 2 * (bw + 10);
    const Integer x0 = gameWhole((gw - w) / 2.0);
    const Integer top = gh - h - 32;
    const bool judging = phase >= 5 && phase <= 7;
    const Integer mx = gameWhole((gw - 270) / 2.0);
    const Integer my = messageY(gh);
    // The strip reaches 14 pixels beyond the 270 of the contents at both ends, hence 298. It is
    // drawn before the message or buttons so that they lie on top of it.
    view->drawBitmapStretchedW(fond, mx - 14, my - 14, 298);
    if (judging) {
      for (Integer k = 1; k <= 3; ++k) {
        const Ref<btnPlainText>& b = verdicts[size_t(k)];
        if (!b) continue;
        b->moveTo(mx + 90 * (k - 1), my);
        // Only phase 6 takes a verdict: in 5 and 7 the buttons have no hit area.
        b->draw(ev, view, phase == 6 ? finder : Ref<bGraphics>());
      }
    } else {
      view->textSettings(generalUtils::theFontSystem, 14, true, false, false);
      view->setForeColor(mathAndGraphics::HSB(106, 80, 30));
      const double tw = view->stringWidth(panelMessage, false);
      // The y given to drawString is a baseline; adding the ascent makes my the top of the text,
      // as it is the top of the buttons in the judging phases.
      view->drawString(panelMessage, gameWhole((gw - tw) / 2.0), my + view->textAscent(), -999);
    }
    view->drawBitmapStretchedW(fond, x0 - 14, top - 14, w + 28);
    // Half the button's size is added because these coordinates are the button's centre, unlike
    // the verdict buttons, which are moved by their top left corner.
    stop->moveTo(gameWhole(double(x0 + 5) + bw / 2.0), gameWhole(double(top + 1) + h / 2.0));
    stop->draw(ev, view, finder);
    // OK answers in the phases where a confirmation moves the quiz on. Phase 6 also waits, but for
    // a verdict, so OK stays inactive there.
    ok->inactif = !(phase == 2 || phase == 4 || phase == 8);
    ok->moveTo(gameWhole(double(x0 + w - bw - 5) + bw / 2.0), gameWhole(double(top + 1) + h / 2.0));
    ok->draw(ev, view, finder);
    fx = x0 + 5 + bw + 4;
    fy = top + 5;
  }
  // The field moves only when the surface changed size.
  if (gw != oldBufW || gh != oldBufH) {
    oldBufW = gw;
    oldBufH = gh;
    panelField->moveTo(fx, fy);
  }
  // The field is drawn in all phases but gets a hit area only in 2, where the number of questions
  // is typed, and in 4, where the answer is.
  panelField->draw(ev, view, phase == 2 || phase == 4 ? finder : Ref<bGraphics>());
}

Integer trovGameMasterView::messageY(Integer gh) const {
  // With a surface 800 high and a panel of 40, top is 728: the message starts at 698, the taller
  // verdict buttons at 684. bottomPanelTop then answers 684 or 670.
  const Integer top = gh - (myPanel ? myPanel->height : 0) - 32;
  return phase >= 5 && phase <= 7 ? top - 44 : top - 30;
}

Integer trovGameMasterView::bottomPanelTop(Integer canvasHeight) {
  const bool drawn = myPanel && myPanel->fond && troisBtns[0] && troisBtns[1];
  // The strip behind the message or the verdict buttons begins 14 pixels above them.
  return drawn ? messageY(canvasHeight) - 14 : canvasHeight;
}

// --- The page

void trovGameMasterView::drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                        const Ref<bGraphics>& finder, bool fill) {
  const Ref<Graphics> g = view ? view->g : Ref<Graphics>();
  // Printing and pictures without a size take the plain background; the size test also keeps the
  // two ratios below from dividing by zero.
  if (!backgroundImage || !g || view->forPrinting || backgroundImage->Width() <= 0 ||
      backgroundImage->Height() <= 0) {
    qelView::drawBackground(ev, view, finder, fill);
    return;
  }
  const Integer pw = backgroundImage->Width();
  const Integer ph = backgroundImage->Height();
  const Integer gw = view->width();
  const Integer gh = view->height();
  const double rw = double(gw) / pw;
  const double rh = double(gh) / ph;
  // The picture fills the view without distortion and its excess is cut equally on both sides. A
  // picture of 1600 x 1200 in a view of 1600 x 900 gives rw 1 and rh 0.75, so the band is 900 high
  // and starts at 150. In a view of 800 x 1200 it is the other branch: 800 wide, starting at 400.
  if (rh < rw) {
    // Relatively wider than the picture: its whole width, a band of its height.
    const Integer srcH = gameWhole(gh / rw);
    const Integer srcY = gameWhole((ph - srcH) / 2.0);
    g->DrawPicture(backgroundImage, 0, 0, gw, gh, 0, srcY, pw, srcH);
  } else {
    const Integer srcW = gameWhole(gw / rh);
    const Integer srcX = gameWhole((pw - srcW) / 2.0);
    g->DrawPicture(backgroundImage, 0, 0, gw, gh, srcX, 0, srcW, ph);
  }
  // The base still draws its part, but with fill off, since filling would paint over the picture
  // just drawn.
  qelView::drawBackground(ev, view, finder, false);
}

void trovGameMasterView::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                     const Ref<bGraphics>& finder) {
  if (!view) return;
  if (!ctx) ctx = make<bGContext>();
  // A small rectangle round the origin stands for the page until a show sets better bounds: the
  // index list does, and a question does once it is at rest. The introduction, the score and a
  // sliding question keep this one.
  bounds = make<bRect>(-5, -5, 10, 10);
  const Integer lw = width;
  const Integer lh = height;
  // Putting the origin at the middle of the page lets the introduction and the score use
  // coordinates centred on 0.
  if (sameText(currentShow, "intro")) {
    ctx->sx = gameWhole(lw / 2.0);
    ctx->sy = gameWhole(lh / 2.0);
  } else if (sameText(currentShow, "choix")) {
    // The list alone leaves the context's offsets as they are; it sets the page's bounds instead.
    drawChoices(ev, view, finder);
  } else if (sameText(currentShow, "question") || sameText(currentShow, "reponse")) {
    // Nothing is drawn until the question has its page and animStartLoc holds the centred position
    // from which the slides are measured.
    if (!laQuestion || !laQuestion->view || !animStartLoc) return;
    if (!userIsFree && animation >= 0 && animMax > 0) {
      double d = 0;
      // The offset follows the frames left. With a width of 1000 and animMax 20, "wipeOut" gives 0
      // at 20 frames left, 500 at 10 and 1000 at 0; "wipeIn" gives -1000, -500 and 0, so it ends
      // exactly at the resting position. Converting lw to double first keeps the division from
      // being a whole-number one.
      if (sameText(animHow, "wipeOut"))
        d = double(lw) * (animMax - animation) / animMax;
      else if (sameText(animHow, "wipeIn"))
        d = -(double(lw) * animation / animMax);
      ctx->sx = animStartLoc->sx + gameWhole(d);
      ctx->sy = animStartLoc->sy;
    } else {
      ctx->sx = animStartLoc->sx;
      ctx->sy = animStartLoc->sy;
      // The rectangle is a fresh one, so later changes to this page's bounds do not reach the
      // question's page.
      if (Ref<bRect> b = laQuestion->view->bounds) bounds = make<bRect>(b->x(), b->y(), b->w(), b->h());
    }
    // The question's page gets no finder: nothing on it can be clicked.
    laQuestion->view->drawVisible(ev, view, nullptr);
    // The cover must follow the page's own drawing, or the answer's text would be painted over it.
    drawHiding(ev, view, showAnswer);
  } else if (sameText(currentShow, "score")) {
    ctx->sx = gameWhole(lw / 2.0);
    ctx->sy = gameWhole(lh / 2.0);
    drawScore(ev, view);
  }
  // The quiz places its page itself at every drawing, never the pupil: a save keeps the offsets read.
  if (auto* record = dynamic_cast<pGContext*>(ctx.get())) record->offsetsPlaced = record->offsetsNow();
}

void trovGameMasterView::drawChoices(const Ref<uiEvent>&, const Ref<bGraphics>& view,
                                     const Ref<bGraphics>& finder) {
  // n is the last row's index, not the number of rows: -1 without any index, which skips both
  // loops and leaves just the two rules and a total of 0.
  const Integer n = Integer(pagesByIndex.size()) - 1;
  // This count sets only where the list starts. Four indexes give n 3, rows 3 and top -165; from
  // eight indexes on, rows stays 5 and top -275. Since each index takes 110, a longer list grows
  // downward from there instead of pushing its top further up.
  const Integer rows = std::min<Integer>(Integer(std::round(n / 2.0)), 4) + 1;
  const Integer top = gameWhole(-(rows * 110) / 2.0);
  const Color name = COUL("folderName");
  view->setForeColor(name);
  view->textSettings(generalUtils::theFontWriting, 32, false, false, false);
  view->setPen(2);
  view->drawLine(-230, top - 10, 230, top - 10, true);
  // Taken now, while the title font is set: the second pass places its small lines under the
  // titles and can no longer measure that font.
  const Integer y0 = gameWhole(top + view->textHeight());
  Integer total = 0;
  for (Integer i = 0; i <= n; ++i) {
    const size_t k = size_t(i);
    const Integer y = top + 110 * i;
    // The lists kept per index are each tested for length before use, so a shorter one costs a row
    // its tick, text or hit area and not a read past its end.
    const bool ticked = k < indexChosen.size() && indexChosen[k];
    const String title = k < indexTitle.size() ? indexTitle[k] : String();
    if (ticked && k < questByIndex.size()) total += questByIndex[k];
    view->setForeColor(name);
    view->drawString(Chr(ticked ? 29 : 28) + title, -230, y + view->textAscent(), -999);
    if (finder && k < indexCheck.size() && indexCheck[k]) {
      // The fill on the finder ties this area to the row's button, which is how a click or the
      // cursor later finds it. It begins 4 pixels left of and above the title and covers the title
      // line, not the two lines of information below.
      finder->setFindColor(indexCheck[k]);
      finder->fillRect(-234, y - 4, 460, view->textHeight() + 8, 0, false);
    }
    Wait::backgroundYield();
  }
  // Recounted from the ticks at every drawing: indexes of 12, 5 and 8 questions with the second
  // unticked give 20. After a change of ticks the old number stands until the list is drawn again.
  actualMaxQ = total;
  Integer y = top + 110 * (n + 1);
  view->setForeColor(name);
  view->setPen(2);
  view->drawLine(-230, y - 10, 230, y - 10, true);
  view->drawString(MU("pgMaxChoix") + Str(total), -230, y + view->textAscent(), -999);

  view->setForeColor(COUL("folderInfo"));
  view->textSettings(generalUtils::theFontWriting, 21, false, false, false);
  const Integer lh = gameWhole(view->textHeight());
  y = gameWhole(y0 + view->textAscent());
  for (Integer i = 0; i <= n; ++i) {
    const size_t k = size_t(i);
    if (k < indexMessPg.size()) view->drawString(indexMessPg[k], -180, y, -999);
    if (k < indexMessQu.size()) view->drawString(indexMessQu[k], -180, y + lh, -999);
    y += 110;
    Wait::backgroundYield();
  }
  // After the loop y has moved past the last row by 110, so the height takes in the total's line
  // as well as the indexes.
  bounds = make<bRect>(-230, top, 460, y - top);
}

// Called after the question's page is drawn. Besides drawing, it resets the blink when the answer
// is shown.
void trovGameMasterView::drawHiding(const Ref<uiEvent>&, const Ref<bGraphics>& view, bool shown) {
  const Ref<uiTextEditor> ed = laQuestion ? laQuestion->ed : Ref<uiTextEditor>();
  if (!ed) return;
  const Integer x = gameWhole(ed->topX);
  const Integer y = gameWhole(ed->topY);
  const Integer w = gameWhole(ed->topW);
  const Integer h = gameWhole(ed->topH);
  if (!shown) {
    view->setForeColor(Color(0xFFFFFF));
    view->fillRect(x, y, w, h, 0, false);
    // The frame is thicker while the answer is covered, and hiddenForBlink may then leave it out;
    // the white cover itself stays, so the blink never reveals the text.
    view->setPen(3);
  } else {
    view->setPen(2);
    // Clearing the blink here makes the frame certain to be drawn round an uncovered answer, even
    // if the blink had it hidden at that moment.
    hideBlinking = 0;
    hiddenForBlink = false;
  }
  if (!hiddenForBlink) {
    view->setForeColor(Color(0xFF0000));
    view->drawRect(x - 4, y - 4, w + 8, h + 8, 0, false);
  }
}

Integer trovGameMasterView::scorePercent(const std::array<Integer, 3>& totals, Integer n) {
  if (n <= 0) return 0;
  // An ALMOST counts as half a CORRECT, and MISSED adds nothing. Totals of 3, 2 and 1 over 6
  // questions give (6 + 2) * 100 / 12, or 67. Since n is the divisor, a question without a verdict
  // weighs like a missed one.
  return Integer(std::round((2.0 * totals[0] + totals[1]) * 100.0 / (2.0 * n)));
}

void trovGameMasterView::drawScore(const Ref<uiEvent>&, const Ref<bGraphics>& view) {
  // maxQuestion is an index, so a quiz without questions gives n 0: the rows read "0 / 0" and the
  // percentage is 0.
  const Integer n = maxQuestion + 1;
  const Color colour = COUL("bigScore");
  view->setForeColor(colour);
  view->textSettings(generalUtils::theFontWriting, 34, false, false, false);
  const Integer y1 = gameWhole(-105 + view->textAscent());
  const String labels[] = {MU("PARFAIT"), MU("PRESQUE"), MU("MANQUÉ")};
  for (size_t k = 0; k < 3; ++k) {
    const Integer y = y1 + 70 * Integer(k);
    view->drawString(labels[k], -230, y, -999);
    const String row = Str(evalTotal[k]) + " / " + Str(n);
    view->drawString(row, gameWhole(230 - view->stringWidth(row, false)), y, -999);
  }
  // The rule lies a third of an ascent below the third row's baseline, y1 + 140. It must be
  // computed before the larger font is set, as the ascent changes with it.
  const Integer yl = gameWhole(y1 + 140 + view->textAscent() / 3);
  view->setPen(2);
  view->drawLine(-230, yl, 230, yl, true);
  const String percent = Str(scorePercent(evalTotal, n)) + " %";
  view->textSettings(generalUtils::theFontWriting, 54, false, true, false);
  // Measured only after the font of 54 is set, otherwise the percentage would not be centred on 0.
  const double pw = view->stringWidth(percent, false);
  view->drawString(percent, gameWhole(-(pw / 2)), gameWhole(yl + view->textAscent()), -999);
}

// --- Cursor and bounds

void trovGameMasterView::mouseEnter(const Ref<uiEvent>& ev) {
  mouseAjustCursor(ev);
}

void trovGameMasterView::mouseLeave(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>()) canvas->cursor(nullptr);
}

void trovGameMasterView::mouseAjustCursor(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  if (!canvas) return;
  // The test is on the kind of sprite under the mouse: the index lines' hit areas are of this
  // class, while the panel's buttons and field are not and keep the arrow.
  if (cast<btnFantom>(ev->sp))
    canvas->cursor(theCursorUTILS::cursDoigt);
  else
    canvas->cursor(nullptr);
}

void trovGameMasterView::recalcBounds() {
  // Bounds are set by drawVisible, so valid ones are left untouched here; an empty rectangle
  // merely fills in before the first drawing.
  if (!bounds || bounds->undefined()) bounds = make<bRect>(0, 0, 0, 0);
}
