/*
 * Shows a deck as a label in the index and runs the click on it: pick a card, tell the dialog,
 * then build the show cards. Building, drawing and reordering the cards are empty here and left to
 * the derived kinds. The deck's loc is shared with the dialog, which sets it to an index row and
 * later to the place where the card is dealt.
 */
#include "workshop/draw/hazBucket.h"

#include <string>

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Modal.h"
#include "study/records/globPlix.h"
#include "workshop/draw/hazDialog.h"

hazBucket::hazBucket(Integer viewNo_, const String& fieldTag_, const String& name_, const Ref<hazDeck>& deck_)
    : name(name_), viewNo(viewNo_), loc(make<bPoint>(0, 0)), deck(deck_), fieldTag(fieldTag_) {
  normalyHidden = true;
}

Color hazBucket::deckColor() {
  return mathAndGraphics::HSB(230, 90, 40);
}

void hazBucket::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const Integer x = loc->xi();
  const Integer y = loc->yi();
  view->textSettings(generalUtils::theFontWriting, 21, false, false, false);
  const Integer w = Integer(view->stringWidth(name, false));
  const Integer a = Integer(view->textAscent());
  const Integer h = Integer(view->textHeight());
  // The hover box goes down before the text, which its white fill would otherwise cover. It runs
  // from x - 2 to x + w + 10, which leaves 6 pixels on both sides of a text starting at x + 4.
  if (mOver > 0) {
    view->setPen(1);
    view->setForeColor(Color(0xFFFFFF));
    view->fillRect(x - 2, y - 1, w + 12, h + 4, 0, false);
    view->setForeColor(deckColor());
    view->drawRect(x - 2, y - 1, w + 12, h + 4, 0, false);
  }
  view->setForeColor(deckColor());
  view->drawString(name, x + 4, y + a, -999);
  if (finder) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(x + 4, y, w, h, 0, false);
  }
}

void hazBucket::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  // A missing deck counts as a draw without a card. The dialog is then not told, so it keeps its
  // phase and the index stays up.
  picked = deck ? deck->pick() : nullptr;
  if (!picked) {
    MsgBox(generalUtils::MU("errHAZ"));
    return;
  }
  // The dialog must come first: bucketIsChosen moves loc from the index row to the dealing place,
  // and buildShowcards reads loc to position the cards.
  if (Ref<hazDialog> dialog = boss.lock()) dialog->bucketIsChosen(ev, selfRef(this));
  buildShowcards(ev);
}

bool hazBucket::drawAnimation(const Ref<uiEvent>&, Integer step, const Ref<bGraphics>& view) {
  // Step 0 shows 9, step 8 shows 1 and still returns true, and step 9 shows 0 and returns false.
  const Integer shown = 9 - step;
  if (view) {
    const String text = std::to_string(shown);
    view->textSettings(generalUtils::theFontWriting, 94, true, true, false);
    view->setForeColor(globPlix::theHazardColor);
    view->drawString(text, Integer(loc->xi() - view->stringWidth(text, false) / 2),
                     loc->yi() + view->textAscent(), -999);
  }
  return shown > 0;
}

void hazBucket::drawCardPicked(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) {}

void hazBucket::bringToFront(const Ref<uiEvent>&, const Ref<hazShowcard>&) {}

void hazBucket::buildShowcards(const Ref<uiEvent>&) {}

hazBucketSection::hazBucketSection(const String& name_, const Ref<hazBucket>& bucket_, Integer cy_)
    : name(name_), bucket(bucket_), cy(cy_) {}

void hazBucketSection::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (!view || !bucket) return;
  view->textSettings(generalUtils::theFontWriting, 42, false, true, false);
  const Integer w = Integer(view->stringWidth(name, false));
  const Integer a = Integer(view->textAscent());
  view->setForeColor(mathAndGraphics::HSB(230, 40, 80));
  // Right-aligned against the deck: a title 100 pixels wide beside a deck at x 400 starts at 288
  // and ends 12 pixels before it. The deck's loc must therefore be up to date before the header is
  // drawn.
  view->drawString(name, bucket->loc->xi() - w - 12, bucket->loc->yi() + a - 6, -999);
}
