// The cards of the question page's fields: the card rectangle, its rounded outline, and its drawing.

#include "canvas/btnHandOverToTool.h"
#include "canvas/theTools.h"
#include "foundation/bColor.h"
#include "foundation/bShape.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "graphics/bGraphics.h"
#include "graphics/paintStyle.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/qelField.h"

namespace globTROV {

namespace {
constexpr double kRadius = 24;
constexpr double kHandle = kRadius * 0.5;

bool isQuestion(const Ref<qelField>& field) {
  return sameText(field->label(), "Q");
}
}  // namespace

// A paint already on the field wins, so a palette changed later does not recolour it.
void QAsetPaint(const Ref<qelField>& field, const Ref<LiDBcolorPalette>& palette) {
  if (!field || !palette || field->paintInfo) return;
  auto paint = make<paintStyle>();
  paint->set(palette->borderColor, palette->cardColor, 1.0, false, false);
  field->paintInfo = paint;
}

// Has to be called again when the field's bounds change: QAdrawFieldAsCard computes the zone only
// if there is none.
void QArecalcCard(const Ref<qelField>& field) {
  if (!field) return;
  if (!field->cardZone) field->cardZone = make<bRect>();
  Ref<bRect> b = field->bounds ? field->bounds : make<bRect>();
  const double margin = isQuestion(field) ? 50 : 20;
  // Bounds 100, 100, 200, 80 give 50, 50, 270, 150 for a question and 80, 80, 270, 150 for an
  // answer. The size is the same; the wide margin of 50 falls at the top left of a question and at
  // the bottom right of an answer, where QAdrawHeader puts the letter.
  field->cardZone->becomes(b->x() - margin, b->y() - margin, b->w() + 70, b->h() + 70);
  if (!field->selectBounds) field->selectBounds = make<bRect>();
  field->selectBounds->becomes(field->cardZone);
}

// The cards share one cardShape, moved to the given rectangle at each call, so its outline is
// valid only until the next call.
void QAdynaShape(const Ref<bRect>& card) {
  if (!cardShape) {
    // Eight points for the four corners; the first is then appended again to close the outline.
    cardShape = make<bShape>();
    for (int i = 0; i < 8; ++i) cardShape->append(make<bPointplex>(0, 0));
    cardShape->append(cardShape->line.front());
  }
  const double L = card->x(), T = card->y(), R = card->x() + card->w(), B = card->y() + card->h();
  struct Corner {
    double x, y, hx, hy;
    bool towardsNext;
  };
  // Clockwise from the left side, two points per corner. On a card at 0, 0 the first corner runs
  // from (0, 24) with handle (0, 12) to (24, 0) with handle (12, 0); the straight sides lie
  // between the pairs.
  const Corner points[8] = {
      {L, T + kRadius, L, T + kHandle, true}, {L + kRadius, T, L + kHandle, T, false},
      {R - kRadius, T, R - kHandle, T, true}, {R, T + kRadius, R, T + kHandle, false},
      {R, B - kRadius, R, B - kHandle, true}, {R - kRadius, B, R - kHandle, B, false},
      {L + kRadius, B, L + kHandle, B, true}, {L, B - kRadius, L, B - kHandle, false},
  };
  for (int i = 0; i < 8; ++i) {
    const Ref<bPointplex>& p = cardShape->line[size_t(i)];
    const Corner& c = points[i];
    p->becomes(c.x, c.y);
    // The first point of a corner shapes the curve that leaves it, the second the curve that
    // arrives.
    if (c.towardsNext)
      p->setH2(c.hx, c.hy);
    else
      p->setH1(c.hx, c.hy);
  }
  cardShape->adjustAsIs(30);
}

Color QAframeColor(const Ref<paintStyle>& paint) {
  if (!paint || paint->noFILL()) return mathAndGraphics::HSB(106, 0, 5);
  const Color fill = paint->fillColor->c;
  // Fills of value 0.1 or more get a slightly darker frame and nearly black ones a lighter one, so
  // that the frame stands out from the card.
  return fill.Value() >= 0.1 ? mathAndGraphics::HSB(fill, 0, 0, -5) : mathAndGraphics::HSB(fill, 0, 0, 5);
}

void QAdrawFieldAsCard(const Ref<uiEvent>& ev, const Ref<qelField>& field, const Ref<bGraphics>& view,
                       const Ref<bGraphics>& finder) {
  if (!field || !view) return;
  Ref<paintStyle> paint = field->paintInfo;
  if (paint) {
    view->paintSettings(paint);
  } else {
    trace::put("OUPS! we have to make a phony paintStyle... QAcardField...");
    paint = make<paintStyle>();
    // The card is then painted in the default paint rather than whatever the surface held last.
    view->paintSettings(paint);
  }
  const Color frame = QAframeColor(paint);
  if (!field->cardZone) {
    trace::put("OUPS! draw before the CardRect was calculated!!");
    QArecalcCard(field);
  }
  if (!field->funkyForCards)
    field->funkyForCards = make<btnHandOverToTool>(field, theTools::theToolSelecting);
  QAdynaShape(field->cardZone);

  // Comes before the card, which then covers the inner part of the halo. A field in flyAround gets
  // neither a halo nor a find colour.
  if (field->selected() && !field->flyAround) winFactory::drawSelectionHalo(view, cardShape->polygon);
  if (finder && !field->flyAround) {
    // The find colour ties the card's area to its hand-over button, and is reset to nil so that
    // later shapes are not tied to it.
    finder->setFindColor(field->funkyForCards);
    view->paintShape(cardShape, finder, 9, false);
    finder->setFindColor(nullptr);
  } else {
    view->paintShape(cardShape, nullptr, 9, false);
  }

  const bool answer = !isQuestion(field);
  const String letter = generalUtils::MU(answer ? "R" : "Q");
  view->setForeColor(frame);
  view->setPen(1.0);
  Ref<bRect> b = field->bounds ? field->bounds : make<bRect>();
  view->drawRect(b->x() - 2, b->y() - 2, b->w() + 4, b->h() + 4, 0, false);
  QAdrawHeader(ev, view, answer ? 1 : 0, letter, field->cardZone);
}

void QAdrawHeader(const Ref<uiEvent>&, const Ref<bGraphics>& g, Integer answer, const String& letter,
                  const Ref<bRect>& card) {
  if (!g || !card) return;
  // Set before measuring, since the ascent, height and width used below depend on the font.
  g->textSettings(generalUtils::theFontWriting, 126, false, true, false);
  double x = 0, y = 0;
  if (answer == 0) {
    x = card->x();
    y = card->y() + g->textAscent() - 18;
  } else {
    x = card->x() + card->w() - g->stringWidth(letter, false) - 3;
    y = card->y() + card->h() - g->textHeight() + g->textAscent() + 24;
  }
  g->drawString(letter, double(Integer(x)), double(Integer(y)), -999);
}

}  // namespace globTROV
