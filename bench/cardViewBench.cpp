// A card view over a stack of 100 and 1,000 records of 6 text fields: showing the last record's page
// (layout and decoration), laying the index page out, and a full redraw at 1920 x 1080; each beside the
// 16 ms frame, and the two sizes side by side so that the growth shows.
#include <string>

#include "benchSupport.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "recordsBenchSupport.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelDecorator.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "workshop/booklet/plixDecoratorIndex.h"
#include "workshop/workshopWiring.h"

namespace {

// Times a card view in four steps at two stack sizes: showing a record, redrawing it, arranging
// the index page and redrawing that. The run sets up record values and wiring first, then builds a
// new document and a filled view for each size. The steps share that view, so their order matters:
// the record page must be measured before the view turns to its index.
class cardBenchDocument : public qelDocument {};

// Records are numbered from 0 to records - 1, and each gets its ID from the view before it joins
// the stack.
Ref<plixLiDBView> cardView(const Ref<qelDocument>& doc, int records) {
  Ref<plixLiDBView> view = plixLiDBView::create(doc->depot->asIDsystem(), "Label 0", "", "zon1", "Records");
  for (int r = 0; r < records; ++r) {
    Ref<qelRecord> record = bench::benchRecord(r, 6);
    view->newIDforObject(record);
    view->stack->content->add(record);
  }
  view->stack->setContainer(nullptr);
  return view;
}

void cardViewBenchRun() {
  bench::initRecordValues();
  workshopWiring::wire();
  // In seconds, the unit of the measured times beside it.
  const double frame = 0.016;
  bench::fullHDSurfaces surfaces(960, 400);
  const Ref<bGraphics>& g = surfaces.g;
  const Ref<bGraphics>& finder = surfaces.finder;
  for (int records : bench::sizes({100, 1000})) {
    const std::string size = std::to_string(records) + " rec.";
    auto doc = qelDocument::createWindowless<cardBenchDocument>(Integer(1));
    Ref<plixLiDBView> view = cardView(doc, records);
    bench::row("showRecord of the last record, laid out", size, bench::seconds([&] {
                 // Counted from zero: with 100 records this asks for 99.
                 view->showRecord(Integer(records - 1));
                 view->redecorateNow();
               }),
               "the 16 ms frame", frame);
    bench::row("full redraw of a record page at 1920 x 1080", size, bench::seconds([&] {
                 view->recDecorator->draw(nullptr, g, finder);
                 view->content().objects()->draw(nullptr, g, finder);
               }),
               "the 16 ms frame", frame);
    // Switched outside the timed code, so neither index row includes the cost of the switch.
    view->showIndex();
    bench::row("arrange the index page", size, bench::seconds([&] {
                 // Raised inside the timed code, so that each run starts with the flag set,
                 // whatever the run before left.
                 view->needDecoration = true;
                 view->redecorateNow();
               }),
               "the 16 ms frame", frame);
    bench::row("full redraw of the index page at 1920 x 1080", size,
               bench::seconds([&] { view->stkDecorator->draw(nullptr, g, finder); }), "the 16 ms frame",
               frame);
  }
}
// Constructed at static initialisation; nothing here calls the run function directly.
bench::Group cardViewBenchGroup("cardview", cardViewBenchRun);
}  // namespace
