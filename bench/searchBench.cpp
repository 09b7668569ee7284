// The document search over a study document of 100, 1,000 and 10,000 card pages in 20 indexes (each card a
// title and three fields, about 300 characters a page): a whole-document search for a word found once a
// page and for one found nowhere, an index search and a page search, the result list drawn in its panel
// at 1920 x 1080, and the jump to the last hit. The same document saved by its own save and opened again,
// its pages never shown: the first search after the open, the heap it adds, and the next search. The peer
// scans the same editors' texts with QString::indexOf (case-blind), hit by hit, and copies the same
// context.
#include <malloc.h>

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/bRect.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "menus/resultListBox.h"
#include "panels/SearchEngine.h"
#include "panels/trovSearchPanel.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Picture.h"
#include "savingBenchSupport.h"
#include "searchBenchSupport.h"
#include "store/pClassID.h"
#include "study/cards/trovRecordView.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/qelFldText.h"
#include "studyTreeBenchSupport.h"
#include "windowBenchSupport.h"

namespace {
constexpr int searchIndexes = 20;

// Cards of a title and three fields, each page holding "kiwi" once, over 20 indexes in turn.
void searchFill(const Ref<trovDocument>& d, int pages) {
  bench::fillStudyTree(
      d->AllGroupView, pages, searchIndexes, "dIRC", [](const Ref<trovViewObject>& o, int p) {
        auto card = cast<trovRecordView>(o->cocoonedView);
        if (!card) return;
        std::vector<Ref<qelFldText>> fields;
        for (const Ref<uiSprite>& s : card->content().objects()->spList)
          if (auto f = cast<qelFldText>(s)) fields.push_back(f);
        while (fields.size() < 4) {
          fields.push_back(card->addCreateNewField());
          card->content().objects()->add(fields.back());
        }
        const std::string n = std::to_string(p);
        fields[0]->setValue("Card number " + n);
        fields[1]->setValue("The river runs past the old mill and the bridge of stone, number " + n);
        fields[2]->setValue("A pupil writes what she learnt about the kiwi and its forest home today");
        fields[3]->setValue("Dates, names and places to remember before the test on Friday morning");
      });
}

double searchHeapMB() {
  return double(mallinfo2().uordblks) / 1e6;
}

// Every page built, then the whole document searched. Not inlined, so that a profiler can single it out.
[[gnu::noinline]] void buildThenSearch(const Ref<SearchEngine>& engine, const Ref<uiEvent>& ev,
                                       const std::vector<Ref<qelView>>& pages) {
  for (const Ref<qelView>& page : pages) page->content().objects();
  engine->search(ev, "KIWI", pages, nullptr, nullptr, 0);
}

// The document saved by its own save, opened again with its window: the first search, which reads the
// pages never shown from their records, the heap the document holds after it against after the open, and
// a search after the first.
void savedDocumentRows(const Ref<trovDocument>& made, int pages, const std::string& size) {
  QTemporaryDir folder;
  auto answers = std::make_shared<bench::savingAnswers>();
  answers->saveTo = make<FolderItem>(folder.path().toStdString() + "/search.vyx");
  Modal::setResponder(answers);
  made->saveAs();
  Modal::setResponder(nullptr);
  const double before = searchHeapMB();
  Ref<trovDocument> d = trovDocument::open(answers->saveTo, nullptr, String());
  if (!d) {
    bench::fail("the saved document did not open");
    return;
  }
  const double opened = searchHeapMB() - before;
  auto ev = make<uiEvent>(d->theCanvas());
  auto engine = make<SearchEngine>(d);
  auto whole = [&](const String& word) {
    std::vector<Ref<qelView>> list;
    globTROV::fillViewList(d, nullptr, list, true, false);
    engine->search(ev, word, list, nullptr, nullptr, 0);
  };
  const double first = bench::seconds([&] { whole("KIWI"); }, 1);
  const double searched = searchHeapMB() - before;
  if (engine->foundItems.size() != size_t(pages)) bench::fail("the first search missed pages");
  // The peer reads the same texts from the pages, built now for it.
  std::vector<Ref<qelView>> all;
  globTROV::fillViewList(d, nullptr, all, true, false);
  std::vector<Ref<qelView>> unbuilt;
  for (const Ref<qelView>& page : all)
    if (page->content().answer<bool>([] { return std::optional<bool>(true); }, [] { return false; }))
      unbuilt.push_back(page);
  if (unbuilt.size() < size_t(pages)) bench::fail("the first search built pages");
  const double next = bench::seconds([&] { whole("KIWI"); });
  // What the first search cost when it built every page it searched, for the comparison.
  const double building = bench::seconds([&] { buildThenSearch(engine, ev, all); }, 1);
  const std::vector<Ref<uiTextEditor>> editors = bench::searchEditorsOf(all);
  const double peer = bench::seconds([&] { bench::keep(bench::searchPeer(editors, "KIWI")); });
  bench::row("first search after opening a saved document", size, first,
             "QString::indexOf over the same texts", peer);
  bench::memoryRow("heap after the first search, against the open", size, searched, "the open's + 20 %",
                   opened * 1.2);
  bench::row("a search after the first, saved document", size, next, "QString::indexOf over the same texts",
             peer);
  bench::row("first search building every page, as it did", size, building,
             "QString::indexOf over the same texts", peer);
  d->hasChanged = false;
  if (Ref<qelDocWindow> w = d->theWindow()) w->CloseForQuit();
  QCoreApplication::processEvents();
}

void searchBenchRun() {
  bench::initStudyLayer();
  documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  Ref<Picture> viewPic = Picture::create(1920, 1080, 32);
  Ref<Picture> finderPic = Picture::create(1920, 1080, 32);
  auto view = make<bGraphics>(viewPic->Graphics());
  auto finder = make<bGraphics>(finderPic->Graphics());
  finder->initIDALL();
  // SEARCH_BENCH_PAGES=1000 runs that size alone, for a profiler.
  const char* only = getenv("SEARCH_BENCH_PAGES");
  for (int pages : bench::sizes({100, 1000, 10000})) {
    if (only && std::to_string(pages) != only) continue;
    const std::string size = std::to_string(pages) + " pg.";
    auto d = trovDocument::createNew(1, nullptr, String(), String(), false);
    searchFill(d, pages);
    bench::documentWindow w = bench::openDocumentWindow(d, 1920, 1080, true);
    d->setTheWindow(w.window);
    auto ev = make<uiEvent>(w.canvas);
    auto engine = make<SearchEngine>(d);
    std::vector<Ref<qelView>> all;
    globTROV::fillViewList(d, nullptr, all, true, false);
    const std::vector<Ref<uiTextEditor>> editors = bench::searchEditorsOf(all);

    auto whole = [&](const String& word) {
      std::vector<Ref<qelView>> list;
      globTROV::fillViewList(d, nullptr, list, true, false);
      engine->search(ev, word, list, nullptr, nullptr, 0);
    };
    bench::row("search the whole document, a word found on every page", size,
               bench::seconds([&] { whole("KIWI"); }), "QString::indexOf over the same texts",
               bench::seconds([&] { bench::keep(bench::searchPeer(editors, "KIWI")); }));
    if (engine->foundItems.size() != size_t(pages)) bench::keep(engine->foundItems.size());
    bench::row("search the whole document, a word found nowhere", size,
               bench::seconds([&] { whole("zebra"); }), "QString::indexOf over the same texts",
               bench::seconds([&] { bench::keep(bench::searchPeer(editors, "zebra")); }));

    auto index = cast<trovGroupView>(
        cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(3))->cocoonedView);
    std::vector<Ref<qelView>> inIndex;
    globTROV::fillViewList(d, index, inIndex, true, false);
    const std::vector<Ref<uiTextEditor>> indexEditors = bench::searchEditorsOf(inIndex);
    bench::row("search one index", size, bench::seconds([&] {
                 std::vector<Ref<qelView>> list;
                 globTROV::fillViewList(d, index, list, true, false);
                 engine->search(ev, "kiwi", list, nullptr, nullptr, 0);
               }),
               "QString::indexOf over the same texts",
               bench::seconds([&] { bench::keep(bench::searchPeer(indexEditors, "kiwi")); }));
    const std::vector<Ref<qelView>> onePage{inIndex.back()};
    const std::vector<Ref<uiTextEditor>> pageEditors = bench::searchEditorsOf(onePage);
    bench::row("search one page", size,
               bench::seconds([&] { engine->search(ev, "kiwi", onePage, nullptr, nullptr, 0); }, 5),
               "QString::indexOf over the same texts",
               bench::seconds([&] { bench::keep(bench::searchPeer(pageEditors, "kiwi")); }, 5));

    // The list of every hit, drawn in its panel in the right band below the toolbar.
    auto panel = qelStylePanel::create<trovSearchPanel>();
    panel->theSearchEngine = engine;
    auto area = make<bRect>(1920 - 225, 58, 225, 1080 - 58 - 62);
    const double searchAndList = bench::seconds([&] {
      whole("kiwi");
      panel->mtxResults->selected = -1;
      finder->clearAll();
      panel->drawIntoBounds(ev, view, finder, area);
    });
    bench::row("whole-document search and its list drawn", size, searchAndList, "50 ms", 0.050);
    const double drawing = bench::seconds(
        [&] {
          finder->clearAll();
          panel->drawIntoBounds(ev, view, finder, area);
        },
        5);
    bench::row("draw the result list at 1920 x 1080", size, drawing, "the 16 ms frame", 0.016);
    const Integer last = Integer(engine->foundItems.size()) - 1;
    // Each jump goes to another page: the first hit's, then the last's.
    const double jumps = bench::seconds(
        [&] {
          engine->focusOn(ev, 0);
          engine->focusOn(ev, last);
        },
        5);
    bench::row("jump to a hit on another page (page, object, selection)", size, jumps / 2, "the 16 ms frame",
               0.016);

    if (pages >= 1000 || bench::smoke()) savedDocumentRows(d, pages, size);
    finder->clearAll();
    w.canvas->theWorld = nullptr;
    w.canvas->cleanUpAfterClose();
    d->setTheWindow(nullptr);
    w.window->CloseForQuit();
    QCoreApplication::processEvents();
  }
}

bench::Group searchBenchGroup("search", searchBenchRun);
}  // namespace
