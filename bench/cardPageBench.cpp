// A card page of 20, 200 and 2,000 fields (every tenth a picture field): one layout after 1,000 changes
// (the changes only mark the layout as due), a full redraw at 1920 x 1080 and the text export; each
// beside the 16 ms frame or the 10 ms budget, the three sizes side by side so that the growth shows.
#include <string>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "recordsBenchSupport.h"
#include "store/ddDepot.h"
#include "study/cards/trovRecordView.h"
#include "study/records/qelFldImage.h"

namespace {

class cardPageBenchDocument : public qelDocument {};

Ref<trovRecordView> cardPage(const Ref<qelDocument>& doc, int fields) {
  Ref<trovRecordView> page = trovRecordView::create(doc->depot->asIDsystem(), "dIRC", "Card");
  page->ConstructName("bench");
  for (int i = 0; i < fields; ++i) {
    if (i % 10 == 9) {
      page->content().objects()->add(page->addCreateNewImgField());
      continue;
    }
    Ref<qelFldText> f = page->addCreateNewField();
    f->setLabel("Label " + std::to_string(i));
    f->setValue("value " + std::to_string(i) + "\rsecond line");
    page->content().objects()->add(f);
  }
  page->recalcBounds();
  return page;
}

void cardPageBenchRun() {
  bench::initRecordValues();
  const double frame = 0.016;
  const double budget = 0.010;
  Ref<Picture> screen = Picture::create(1920, 1080, 32);
  Ref<Picture> finderPicture = Picture::create(1920, 1080, 32);
  auto ctx = make<bGContext>();
  ctx->sx = 960;
  ctx->sy = 400;
  auto g = make<bGraphics>(screen->Graphics(), ctx);
  auto finder = make<bGraphics>(finderPicture->Graphics(), ctx);
  auto canvas = make<uiCanvas>();
  canvas->setBounds(0, 0, 1920, 1080);
  auto ev = make<uiEvent>(canvas);
  for (int fields : bench::sizes({20, 200, 2000})) {
    const std::string size = std::to_string(fields) + " fld.";
    auto doc = qelDocument::createWindowless<cardPageBenchDocument>(Integer(1));
    Ref<trovRecordView> page = cardPage(doc, fields);
    bench::row("1,000 changes, then one layout", size, bench::seconds([&] {
                 for (int i = 0; i < 1000; ++i) page->internalChange(ev, Variant());
                 page->recalcBounds();
               }),
               "10 ms", budget);
    bench::row("full redraw of a card page at 1920 x 1080", size, bench::seconds([&] {
                 page->drawPlainCard(ev, g, finder);
                 page->content().objects()->draw(ev, g, finder);
               }),
               "the 16 ms frame", frame);
    bench::row("text export of a card page", size, bench::seconds([&] { page->exportAsTXT(ev); }), "10 ms",
               budget);
  }
}

// A card whose one field holds a paragraph of 10^5 and 10^6 characters of emoji families, opened: the page
// made, laid out and drawn at 1920 x 1080, beside a goal of 0.6 s.
void longFieldCardRun() {
  bench::initRecordValues();
  Ref<Picture> screen = Picture::create(1920, 1080, 32);
  Ref<Picture> finderPicture = Picture::create(1920, 1080, 32);
  auto ctx = make<bGContext>();
  auto g = make<bGraphics>(screen->Graphics(), ctx);
  auto finder = make<bGraphics>(finderPicture->Graphics(), ctx);
  auto canvas = make<uiCanvas>();
  canvas->setBounds(0, 0, 1920, 1080);
  auto ev = make<uiEvent>(canvas);
  const String unit = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 ";
  for (long n : bench::sizes<long>({100000, 1000000})) {
    String text;
    for (long count = 0; count < n; count += 6) text += unit;
    auto doc = qelDocument::createWindowless<cardPageBenchDocument>(Integer(1));
    const double open = bench::seconds([&] {
      Ref<trovRecordView> page = trovRecordView::create(doc->depot->asIDsystem(), "dIRC", "Card");
      page->ConstructName("bench");
      Ref<qelFldText> f = page->addCreateNewField();
      f->setLabel("Notes");
      f->setValue(text);
      page->content().objects()->add(f);
      page->recalcBounds();
      page->drawPlainCard(ev, g, finder);
      page->content().objects()->draw(ev, g, finder);
    });
    bench::row("open a card of one field of emoji families", bench::characters(n), open, "0.6 s", 0.6);
  }
}
bench::Group longFieldCardGroup("long field card", longFieldCardRun);

bench::Group cardPageBenchGroup("cardpage", cardPageBenchRun);
}  // namespace
