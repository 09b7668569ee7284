/*
 * Turns the picked card into show cards placed around the deck's loc, and draws them whenever the
 * dialog asks. hazBucket::action fills picked and then calls buildShowcards; drawCardPicked only
 * paints what was built there. The text and record kinds share one presenter that is refilled at
 * each draw, while the picture kind keeps an array of cards whose order decides which one lies on
 * top.
 */
#include "workshop/draw/hazBucketKinds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "platform/Picture.h"
#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include "workshop/draw/hazShowcard.h"

hazBucketShowTextOnly::hazBucketShowTextOnly(Integer viewNo_, const String& fieldTag_, const String& name_,
                                             const Ref<hazDeck>& deck_, const Ref<Picture>& backCard_,
                                             bool longText)
    : hazBucket(viewNo_, fieldTag_, name_, deck_), backCard(backCard_), header(name_) {
  width = backCard ? backCard->Width() : 320;
  tPres = make<textPresenter>();
  tPres->wrap = true;
  // One margin is taken off on each side: a 320 pixel card with a margin of 40 leaves 240 for the
  // text.
  tPres->width = width - 2 * marge;
  sty = make<someParams>(std::initializer_list<Variant>{
      String("font"), generalUtils::theFontWriting, String("size"), Integer(38), String("color"),
      mathAndGraphics::HSB(35, 62, 22), String("bold"), false, String("italic"), true, String("dyLine"),
      Integer(3)});
  if (!longText) {
    sty->setValue(String("align"), Integer(2));
  } else {
    // These replace the defaults set above, so they have to follow the creation of sty: the size
    // goes from 38 to 21.
    sty->setValue(String("dxFirst"), Integer(44));
    sty->setValue(String("size"), Integer(21));
    sty->setValue(String("align"), Integer(1));
  }
}

void hazBucketShowTextOnly::drawCardPicked(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                           const Ref<bGraphics>& finder) {
  if (picked && showCard) showCard->draw(ev, view, finder);
}

void hazBucketShowTextOnly::buildShowcards(const Ref<uiEvent>&) {
  if (!picked) return;
  tPres->becomesWith(picked->text(), sty);
  showCard = make<hazShowcard>(selfRef<hazBucket>(this), loc->xi(), loc->yi(), backCard, tPres, header, 1);
}

void hazBucketShowRecord::buildShowcards(const Ref<uiEvent>&) {
  if (!picked) return;
  // The presenter still holds the text of the previous draw and has to be emptied before the
  // pieces are added one by one.
  tPres->becomesWith(String(), nullptr);
  tPres->wrap = true;
  auto labelParag = make<paragStyle>();
  labelParag->align = 1;
  auto valueParag = make<paragStyle>();
  valueParag->dxLeft = 16;
  valueParag->dyAfter = 5;
  valueParag->dyLine = 1;
  valueParag->align = 1;
  const Color brown = mathAndGraphics::HSB(35, 62, 62);
  auto nameStyle = make<textStyle>();
  nameStyle->set(generalUtils::theFontSystem, 15, true, false, false, brown);
  auto titleStyle = make<textStyle>();
  titleStyle->set(generalUtils::theFontSystem, 24, false, false, false, Color(0));
  auto labelStyle = make<textStyle>();
  labelStyle->set(generalUtils::theFontSystem, 10, false, false, false, brown);
  auto valueStyle = make<textStyle>();
  valueStyle->set(generalUtils::theFontSystem, 12, false, false, false, Color(0));
  tPres->addQuick(header, labelParag, nameStyle);
  // Value 0 is the title and has no label, which is why the loop below starts at 1.
  tPres->addQuick(picked->value(0), valueParag, titleStyle);
  const Ref<hazCard> labels = deck ? deck->labels : nullptr;
  // Without labels the values go in alone, each as it stands.
  const Integer last = labels ? labels->lastIndex() : picked->lastIndex();
  for (Integer i = 1; i <= last; ++i) {
    const String v = picked->value(i);
    // An empty field is skipped before its label is added, so no label stands without a value.
    if (v.empty()) continue;
    if (labels) tPres->addQuick(labels->value(i), labelParag, labelStyle);
    tPres->addQuick(v, valueParag, valueStyle);
  }
  // A wider text than the constructor's: 320 - 40 - 20 gives 260 instead of 240. It is set after
  // the pieces were added, so the wrapping has to be recomputed before the show card takes the
  // presenter.
  tPres->width = double(width - marge) - marge / 2;
  tPres->recalcWrapOrWidth(false);
  showCard = make<hazShowcard>(selfRef<hazBucket>(this), loc->xi(), loc->yi(), backCard, tPres, String(), 1);
  showCard->styleCard = 5;
}

hazBucketShowTextAndPic::hazBucketShowTextAndPic(Integer viewNo_, const String& fieldTag_,
                                                 const String& name_, const Ref<hazDeck>& deck_,
                                                 const Ref<Picture>& backCard_, Integer qty_,
                                                 Integer styleMode_, bool scaleImage_)
    : hazBucket(viewNo_, fieldTag_, name_, deck_),
      qty(qty_),
      backCard(backCard_),
      scaleImage(scaleImage_),
      styleMode(styleMode_) {
  width = backCard ? backCard->Width() : 320;
  // Only 1, 3 and 5 have a layout of their own; with another quantity the offsets stay 0 and the
  // cards lie on one spot. Five cards get no default heading, as theirs come from the deck's
  // labels.
  if (qty == 1) {
    defaultHeader = name;
  } else if (qty == 3) {
    defaultHeader = threeCardHeader(name);
    xs = {-0.244, 0, 0.244, 0, 0};
    ys = {26, 0, 26, 0, 0};
  } else if (qty == 5) {
    xs = {-0.342, -0.174, 0, 0.174, 0.342};
    ys = {64, 28, 0, 28, 64};
  }
}

String hazBucketShowTextAndPic::threeCardHeader(const String& name) {
  const size_t dash = name.find(" - ");
  // The 3 skips the separator itself: "Cards - Past" gives "Past". Without a separator "Three
  // cards" gives "Three", and a name without a space, or starting with one, is returned whole.
  if (dash != String::npos) return name.substr(dash + 3);
  const size_t space = name.find(' ');
  if (space == String::npos || space == 0) return name;
  return name.substr(0, space);
}

void hazBucketShowTextAndPic::buildShowcards(const Ref<uiEvent>& ev) {
  if (!picked) return;
  const Ref<hazCard> labels = deck ? deck->labels : nullptr;
  const bool useLabels = qty == 5 && labels;
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  const double canvasWidth = stage ? stage->Width() : 0;
  const Integer n = dealt();
  // Filled from the last card to the first, because the end of the array is drawn on top: with
  // five cards, slot 0 gets card 4 and slot 4 gets card 0.
  for (Integer k = 1; k <= n; ++k) {
    const Integer i = n - k;
    const String heading = useLabels ? labels->value(i) : defaultHeader;
    // On a canvas 1000 pixels wide, -0.342 puts the centre 342 pixels left of loc. Without a stage
    // the width is 0 and the cards share one x, keeping only their vertical offsets.
    const Integer cx = loc->xi() + Integer(std::lround(xs[size_t(i)] * canvasWidth));
    const Integer cy = loc->yi() + ys[size_t(i)];
    showcard[size_t(k - 1)] =
        make<hazShowcard>(selfRef<hazBucket>(this), cx, cy, backCard, picked->picture(i), heading,
                          picked->value(i), styleMode, scaleImage);
  }
}

void hazBucketShowTextAndPic::drawCardPicked(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                             const Ref<bGraphics>& finder) {
  if (!picked) return;
  // The first drawing shows slot 0 alone, the second slots 0 and 1, until the limit of dealt() - 1
  // is reached. With no cards the limit is -1 and the loop does not run.
  const Integer shown = std::min(rendu, dealt() - 1);
  for (Integer k = 0; k <= shown; ++k)
    if (const Ref<hazShowcard>& card = showcard[size_t(k)]) card->draw(ev, view, finder);
  ++rendu;
}

// Moves the card to the last slot and closes the gap, keeping the order of the others: with a, b,
// c, bringing a forward gives b, c, a.
void hazBucketShowTextAndPic::bringToFront(const Ref<uiEvent>&, const Ref<hazShowcard>& card) {
  const Integer n = dealt();
  if (n <= 1 || !card) return;
  std::vector<Ref<hazShowcard>> others;
  bool found = false;
  for (Integer k = 0; k < n; ++k) {
    if (showcard[size_t(k)] == card)
      found = true;
    else
      others.push_back(showcard[size_t(k)]);
  }
  // For a card that is not in the array, others holds all n entries, and going on would overwrite
  // the last of them.
  if (!found) return;
  for (size_t k = 0; k < others.size(); ++k) showcard[k] = others[k];
  showcard[size_t(n - 1)] = card;
}
