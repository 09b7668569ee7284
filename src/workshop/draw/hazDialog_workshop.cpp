// The workshop document's random draw: its twelve decks in three rows under their section headers, from
// the workshop's deck table.

#include "canvas/uiBitmapLibrary.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "platform/Picture.h"
#include "study/document/workshopPages.h"
#include "study/records/globPlix.h"
#include "workshop/draw/hazBucket.h"
#include "workshop/draw/hazBucketKinds.h"
#include "workshop/draw/hazDialog.h"

using generalUtils::MU;

namespace {

// The deck of that place of the workshop's deck table; nil where the table stops short.
Ref<hazDeck> hazDeckAt(size_t index) {
  return index < globPlix::hazMachine.size() ? cast<hazDeck>(globPlix::hazMachine[index]) : nullptr;
}

}  // namespace

Ref<hazDialog> hazDialog::createForWorkshop(const Ref<hazardable>& owner) {
  Ref<hazDialog> dialog = create(owner);
  const Ref<Picture> five = uiBitmapLibrary::getAppBmpPicture("card4five");
  const Ref<Picture> three = uiBitmapLibrary::getAppBmpPicture("card4three");
  const Ref<Picture> one = uiBitmapLibrary::getAppBmpPicture("card4one");
  const Ref<Picture> cover = uiBitmapLibrary::getAppBmpPicture("card4cover");
  progress::progressRun(-1);
  // A place the deck table lacks gives an empty entry, so that row ends early rather than offering a deck
  // with nothing to draw.
  auto textOnly = [](Integer viewNo, const char* tag, const char* label, size_t deck,
                     const Ref<Picture>& back, bool longText) -> Ref<hazBucket> {
    Ref<hazDeck> cards = hazDeckAt(deck);
    if (!cards) return nullptr;
    return make<hazBucketShowTextOnly>(viewNo, MU(tag), MU(label), cards, back, longText);
  };
  auto record = [](Integer viewNo, const char* tag, const char* label, size_t deck,
                   const Ref<Picture>& back) -> Ref<hazBucket> {
    Ref<hazDeck> cards = hazDeckAt(deck);
    if (!cards) return nullptr;
    return make<hazBucketShowRecord>(viewNo, MU(tag), MU(label), cards, back, true);
  };
  auto pictured = [](Integer viewNo, const char* tag, const char* label, size_t deck,
                     const Ref<Picture>& back, Integer qty, Integer styleMode,
                     bool scaleImage) -> Ref<hazBucket> {
    Ref<hazDeck> cards = hazDeckAt(deck);
    if (!cards) return nullptr;
    return make<hazBucketShowTextAndPic>(viewNo, MU(tag), MU(label), cards, back, qty, styleMode, scaleImage);
  };
  const Ref<hazBucket> first1 = textOnly(1, "tplTit", "Haz1-1", 0, one, false);
  dialog->addBlindly(first1);
  dialog->addBlindly(textOnly(1, "tplSuj", "Haz1-2", 1, one, false));
  dialog->addBlindly(textOnly(5, "A", "Haz1-3", 2, one, true));
  dialog->addBlindly(pictured(1, "tplAbs", "Haz1-4", 3, five, 5, 2, false));
  dialog->addBlindly(pictured(1, "tplIMA1", "Haz1-5", 4, cover, 1, 4, true));
  dialog->addBlindly(nullptr);
  progress::progressRun(-1);
  const Ref<hazBucket> first2 = record(31, "P", "Haz2-1", 5, one);
  dialog->addBlindly(first2);
  dialog->addBlindly(record(32, "O", "Haz2-2", 6, one));
  dialog->addBlindly(record(33, "L", "Haz2-3", 7, one));
  dialog->addBlindly(nullptr);
  progress::progressRun(-1);
  const Ref<hazBucket> first3 = pictured(5, "A", "Haz3-1", 8, three, 1, 3, false);
  dialog->addBlindly(first3);
  for (auto [label, deck] : {std::pair{"Haz3-2", size_t(9)}, {"Haz3-3", size_t(10)}, {"Haz3-4", size_t(11)}})
    dialog->addBlindly(pictured(5, "3", label, deck, five, 3, 2, false));
  progress::progressRun(-1);
  // A header whose first deck is missing has nothing to stand beside and is not drawn.
  dialog->decor.push_back(make<hazBucketSection>(MU("HazSECT1"), first1, 0));
  dialog->decor.push_back(make<hazBucketSection>(MU("HazSECT2"), first2, 0));
  dialog->decor.push_back(make<hazBucketSection>(MU("HazSECT3"), first3, 0));
  progress::progressRun(-1);
  return dialog;
}
