// The workshop's list tables: an index page of two columns and a writing-process table, of 100, 1,000 and
// 10,000 records with texts of 20 to 60 characters: arranging the table (beside the arrangement of 1,000,
// so that the growth shows) and a full redraw at zoom 1 at 1920 x 1080 (beside the 16 ms frame).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "recordsBenchSupport.h"
#include "store/ddDepot.h"
#include "study/pages/globTemplates.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelDecorator.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"
#include "workshop/booklet/plixDecoratorIndex.h"
#include "workshop/lists/plixWPview.h"
#include "workshop/workshopWiring.h"

namespace {

class listsBenchDocument : public qelDocument {};

// A text of 20 to 60 characters, different for every record.
std::string listsBenchText(int r, int column) {
  std::string text = "Record " + std::to_string(r) + " column " + std::to_string(column) + " ";
  const size_t length = 20 + size_t((r * 7 + column * 13) % 41);
  while (text.size() < length) text += "abcdefghij";
  return text.substr(0, length);
}

Ref<qelFldText> listsBenchField(const String& label, const String& value) {
  Ref<qelFldText> f = qelFldText::create();
  f->prepareNew("", globPlix::styLabel, value, globPlix::styOthers, 0, false);
  f->setLabel(label);
  return f;
}

// Best of three runs, each after the caches were filled with other data, as when a page is arranged
// again after the pupil worked elsewhere: the warm figures of a small table alone flatter it, since all of
// it stays in the caches between runs.
double listsBenchColdSeconds(const std::function<void()>& f) {
  return bench::coldSeconds(f);
}

Ref<plixLiDBView> indexPage(const Ref<qelDocument>& doc, int records) {
  Ref<plixLiDBView> view = plixLiDBView::create(doc->depot->asIDsystem(), "Name", "", "zon3", "Characters");
  view->colSecondaire = "Role";
  view->stack->content->removeAll();
  for (int r = 0; r < records; ++r) {
    auto record = make<qelRecord>();
    record->content->add(listsBenchField("Name", listsBenchText(r, 0)));
    record->content->add(listsBenchField("Role", listsBenchText(r, 1)));
    view->newIDforObject(record);
    view->stack->content->add(record);
  }
  view->stack->setContainer(nullptr);
  view->showIndex();
  return view;
}

Ref<plixWPview> processPage(const Ref<qelDocument>& doc, int records) {
  Ref<plixWPview> view = plixWPview::create(doc->depot->asIDsystem());
  view->stack->content->removeAll();
  for (int r = 0; r < records; ++r) view->loadDefaultRecord(r % 6 + 1, listsBenchText(r, 0));
  view->showIndex();
  return view;
}

void workshopListsBenchRun() {
  bench::initRecordValues();
  workshopWiring::wire();
  const double frame = 0.016;
  bench::fullHDSurfaces surfaces(960, 300);
  const Ref<bGraphics>& g = surfaces.g;
  const Ref<bGraphics>& finder = surfaces.finder;
  for (const char* kind : {"index page", "writing-process table"}) {
    const bool index = std::string(kind) == "index page";
    double at1000 = 0, cold1000 = 0;
    // The size the others are set beside, and the one redrawn; the smoke run takes every path with a
    // tenth of it.
    const int reference = bench::smoke() ? 100 : 1000;
    for (int records : bench::sizes({reference, 100, 10000})) {
      const std::string size = std::to_string(records) + " rec.";
      auto doc = qelDocument::createWindowless<listsBenchDocument>(Integer(1));
      Ref<plixLiDBView> view = index ? indexPage(doc, records) : Ref<plixLiDBView>(processPage(doc, records));
      const double arrange = bench::seconds([&] {
        view->needDecoration = true;
        view->redecorateNow();
      });
      const double cold = listsBenchColdSeconds([&] {
        view->needDecoration = true;
        view->redecorateNow();
      });
      if (records == reference) at1000 = arrange, cold1000 = cold;
      bench::row(std::string("arrange the ") + kind, size, arrange, "arrange of 1,000 rec.", at1000);
      bench::row(std::string("arrange the ") + kind + ", caches cold", size, cold, "the same of 1,000 rec.",
                 cold1000);
      if (records == reference)
        bench::row(std::string("full redraw of the ") + kind + " at 1920 x 1080", size,
                   bench::seconds([&] { view->stkDecorator->draw(nullptr, g, finder); }), "the 16 ms frame",
                   frame);
    }
  }
  globTemplates::WPView.clear();
}
bench::Group workshopListsBenchGroup("workshoplists", workshopListsBenchRun);
}  // namespace
