// An index page of 1,000 and 10,000 pages: the catalog's ordering after a title sort and after a date
// sort beside std::stable_sort of the same keys, a redraw of the rows visible at 1920 x 1080, a click
// on a row found through the finder picture, and 500 selected pages moved into another index and back
// with the move's undo. Then pages added one at a time by the index's add command, in a document window:
// one add at each size beside its 5 ms, and 2,000 adds in a row to an empty index. Last, a folder named with
// 200 Hebrew letters then a run of accents, 10^5 to 10^6 characters: the sort key of its name beside
// QCollator's key of as many letters without marks, and its document saved by its own save, then opened on
// its content index and shown, beside 0.3 s (processor time).
#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "benchSupport.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "diagram/diagramPages.h"
#include "foundation/bDate.h"
#include "foundation/bGContext.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "platform/Collation.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "savingBenchSupport.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "study/cards/cardPages.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "studyTreeBenchSupport.h"
#include "windowBenchSupport.h"

namespace {
// Built without ordering the catalog after each insertion; ordered once the pages are in.
class quietIndex : public trovGroupView {
 public:
  bool quiet = true;
  void recalcCatalog() override {
    if (!quiet) trovGroupView::recalcCatalog();
  }
};

// topOut, when given, receives the top index holding the index made.
Ref<quietIndex> makeIndex(int pages, Ref<trovGroupView>* topOut = nullptr) {
  auto store = make<ddDepot>();
  auto top = trovGroupView::create(store->asIDsystem(), make<pClassID>("anyv"));
  if (topOut) *topOut = top;
  auto o = trovViewObject::create(make<pClassID>("anyv"), top->groupClassID);
  o->prepareCreation(1);
  top->contentObjectInsert(o, -1);
  auto index = trovGroupView::create<quietIndex>(o->cocoonedView->privID, make<pClassID>("anyv"));
  std::mt19937 random(7);
  for (int p = 0; p < pages; ++p) {
    auto page = trovViewObject::create(make<pClassID>(p % 2 ? "dIRC" : "dlDG"), index->groupClassID);
    page->prepareCreation(p + 1);
    index->contentObjectInsert(page, -1);
    Ref<trovView> v = page->cocoonedView;
    v->myDefaultTitle->text = "Page " + Str(Integer(random() % 100000));
    v->myDate->setDate(Integer(random() % 28 + 1), Integer(random() % 12 + 1), Integer(2000 + random() % 20));
  }
  index->quiet = false;
  return index;
}

void shuffle(const Ref<trovGroupView>& index) {
  std::mt19937 random(11);
  std::shuffle(index->content().objects()->spList.begin(), index->content().objects()->spList.end(), random);
}

class benchDocument : public qelDocument {};

// 500 evenly spread pages of an index moved into another index of its top index, then the move undone,
// in a document window whose history records both.
void moveBench(int pages, const std::string& size) {
  Ref<trovGroupView> top;
  Ref<quietIndex> index = makeIndex(pages, &top);
  auto o = trovViewObject::create(make<pClassID>("anyv"), top->groupClassID);
  o->prepareCreation(2);
  top->contentObjectInsert(o, -1);
  auto destination = cast<trovGroupView>(o->cocoonedView);
  // An index is kept in its order after every change: the move starts from an ordered one.
  index->recalcCatalog();
  auto doc = qelDocument::createWindowless<benchDocument>(Integer(1));
  doc->undoMem = make<undoStack>(24);
  auto window = qelDocWindow::create();
  window->setSize(1200, 800);
  window->theDocument = doc;
  auto canvas = make<uiCanvas>();
  canvas->setBounds(0, 0, 1200, 800);
  window->addControl(canvas);
  auto ev = make<uiEvent>(canvas);
  std::vector<Ref<qelObject>> moving;
  for (int i = 0; i < pages; i += pages / 500)
    moving.push_back(cast<qelObject>(index->content().objects()->spList[size_t(i)]));
  bool moved = true;
  // INDEX_REPEAT=60 takes the best of that many runs, for a profiler.
  const char* more = std::getenv("INDEX_REPEAT");
  const int repeats = more ? std::max(1, std::atoi(more)) : 3;
  const double move = bench::seconds(
      [&] {
        moved = moved && index->actionTransfert(ev, moving, destination) &&
                destination->content().objects()->uBound() == 499;
        undos::doUndo(ev);
        moved = moved && destination->content().objects()->uBound() < 0 &&
                index->content().objects()->uBound() == pages - 1;
      },
      repeats);
  // The same lists changed by hand: the moved pages taken out of one vector and put back.
  std::vector<Ref<uiSprite>> plain = index->content().objects()->spList, aside;
  const double peer = bench::seconds([&] {
    std::unordered_set<const uiSprite*> taken;
    for (const auto& m : moving) taken.insert(m.get());
    auto split = std::stable_partition(plain.begin(), plain.end(),
                                       [&](const Ref<uiSprite>& s) { return !taken.count(s.get()); });
    aside.assign(split, plain.end());
    plain.erase(split, plain.end());
    plain.insert(plain.end(), aside.begin(), aside.end());
  });
  bench::row(moved ? "index: move 500 pages + undo" : "index: move FAILED", size, move,
             "partition of the list", peer);
  canvas->theWorld = nullptr;
  doc->hasChanged = false;
  window->CloseForQuit();
}

// A study document whose one index holds that many pages, shown in a window: `adds` diagram pages added
// by the index's add command, each opened as the menu opens it. The time is per add.
double addBench(int pages, int adds, int runs) {
  auto d = trovDocument::createNew(1, nullptr, String(), String(), false);
  Ref<trovGroupView> index = bench::fillStudyTree(d->AllGroupView, pages, 1)[0];
  bench::documentWindow w = bench::openDocumentWindow(d, 1920, 1080, true);
  auto ev = make<uiEvent>(w.canvas);
  const Integer before = index->content().objects()->uBound();
  // A smoke run times each case once, whatever the runs asked.
  Integer added = 0;
  const double total = bench::seconds(
      [&] {
        for (int k = 0; k < adds; ++k) index->actionViewAdd(ev, "dlDG", true);
        added += adds;
      },
      runs);
  if (index->content().objects()->uBound() != before + added)
    bench::fail("index: a page added was not listed");
  d->hasChanged = false;
  w.canvas->theWorld = nullptr;
  w.canvas->cleanUpAfterClose();
  w.window->CloseForQuit();
  return total / adds;
}

void addRows() {
  bench::initStudyLayer();
  const char* only = std::getenv("INDEX_PAGES");
  for (int pages : bench::sizes({1000, 10000})) {
    if (only && std::atoi(only) != pages) continue;
    bench::row("index: add a page by its add command", std::to_string(pages) + " pages",
               addBench(pages, 10, 3), "5 ms", 0.005);
  }
  if (!only && !bench::smoke())
    bench::row("index: 2,000 pages added in a row", "0 to 2000 pages", 2000 * addBench(0, 2000, 1),
               "12 s at 60 s per 10,000", 12.0);
}

void indexBenchRun() {
  bSerialFactory::create();
  globTROV::initTROVtranslationDict();
  globTROV::initTROVStyles();
  diagramPages::lendPages();
  cardPages::wire();
  // INDEX_PAGES=1000 in the environment runs that size alone, for a profiler.
  const char* only = std::getenv("INDEX_PAGES");
  // INDEX_BENCH_ONLY=add runs the adds alone.
  const char* alone = std::getenv("INDEX_BENCH_ONLY");
  for (int pages : bench::sizes({1000, 10000})) {
    if ((only && std::atoi(only) != pages) || alone) continue;
    const std::string size = std::to_string(pages) + " pages";
    Ref<quietIndex> index = makeIndex(pages);

    std::vector<String> titles;
    std::vector<double> dates;
    for (const auto& s : index->content().objects()->spList) {
      auto o = cast<trovViewObject>(s);
      titles.push_back(o->rowTitle());
      const Ref<bDate>& d = o->cocoonedView->myDate;
      dates.push_back(d->Year() * 10000.0 + d->Month() * 100.0 + d->Day());
    }
    std::mt19937 random(11);
    index->indexColumnSortedWhich = 1;
    const double byTitle = bench::seconds([&] {
      shuffle(index);
      index->recalcCatalog();
    });
    const double titlePeer = bench::seconds([&] {
      std::vector<std::pair<String, size_t>> keys;
      keys.reserve(titles.size());
      for (size_t i = 0; i < titles.size(); ++i) keys.emplace_back(titles[i], i);
      std::shuffle(keys.begin(), keys.end(), random);
      std::stable_sort(keys.begin(), keys.end(),
                       [](const auto& a, const auto& b) { return compareText(a.first, b.first) < 0; });
      bench::keep(keys);
    });
    bench::row("index: order by title", size, byTitle, "std::stable_sort", titlePeer);
    index->indexColumnSortedWhich = 2;
    const double byDate = bench::seconds([&] {
      shuffle(index);
      index->recalcCatalog();
    });
    const double datePeer = bench::seconds([&] {
      std::vector<std::pair<double, size_t>> keys;
      keys.reserve(dates.size());
      for (size_t i = 0; i < dates.size(); ++i) keys.emplace_back(dates[i], i);
      std::shuffle(keys.begin(), keys.end(), random);
      std::stable_sort(keys.begin(), keys.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      bench::keep(keys);
    });
    bench::row("index: order by date", size, byDate, "std::stable_sort", datePeer);

    // The catalog at 1920 x 1080, scrolled to its top, with its finder.
    Ref<Picture> viewPic = Picture::create(1920, 1080, 32);
    Ref<Picture> finderPic = Picture::create(1920, 1080, 32);
    auto ctx = make<bGContext>();
    ctx->sx = 960;
    ctx->sy = 540;
    auto view = make<bGraphics>(viewPic->Graphics(), ctx);
    auto finder = make<bGraphics>();
    finder->initIDALL();
    finder->use(finderPic, ctx, finder);
    index->width = 1920;
    index->height = 1080;
    const double redraw = bench::seconds([&] { index->drawVisible(nullptr, view, finder); });
    const double fill = bench::seconds([&] {
      view->setForeColor(Color(0xEEEEEE));
      view->fillRect(-960, -540, 1920, 1080, 0, false);
    });
    bench::row("index: redraw at 1920x1080", size, redraw, "one full-surface fill", fill);

    auto row = cast<trovViewObject>(index->content().objects()->getObj(5));
    const Integer px = Integer(row->bounds->x() + 300) + 960, py = Integer(row->bounds->y() + 10) + 540;
    Ref<CLKIDactivable> found;
    const double click =
        bench::seconds([&] { found = finder->findColor(finderPic->Graphics()->Pixel(px, py)); }, 5);
    const double pixel = bench::seconds([&] { bench::keep(finderPic->Graphics()->Pixel(px, py)); }, 5);
    bench::row(found == Ref<CLKIDactivable>(row) ? "index: click on a row" : "index: click MISSED", size,
               click, "one pixel read", pixel);
    moveBench(pages, size);
  }
  addRows();
}

bench::Group indexBenchGroup("index", indexBenchRun);

// Best of `runs` of f in processor seconds: the work done, whatever else the machine runs.
double processorSeconds(const std::function<void()>& f, int runs = 3) {
  double best = 1e300;
  for (int i = 0; i < (bench::smoke() ? 1 : runs); ++i) {
    timespec a{}, b{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    f();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    best = std::min(best, double(b.tv_sec - a.tv_sec) + double(b.tv_nsec - a.tv_nsec) * 1e-9);
  }
  return best;
}

// 200 Hebrew letters, then accents of different classes to n characters in all.
String lettersThenAccents(long n) {
  const char* letters[] = {"\u05D0", "\u05D1", "\u05D2", "\u05D3", "\u05D4"};
  const char* accents[] = {"\u0591", "\u0592", "\u0594", "\u0596", "\u059A", "\u05A3", "\u05A4"};
  String s;
  s.reserve(size_t(n) * 2);
  for (long i = 0; i < n; ++i) s += i < 200 ? letters[i % 5] : accents[i % 7];
  return s;
}

void markRunRows() {
  bench::initStudyLayer();
  QTemporaryDir folder;
  auto answers = std::make_shared<bench::savingAnswers>();
  documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  // INDEX_MARKS=300000 runs that size alone: a slow collator takes minutes at the largest.
  const char* only = std::getenv("INDEX_MARKS");
  for (long n : bench::sizes<long>({100000, 300000, 1000000})) {
    if (only && std::atol(only) != n) continue;
    const std::string size = n == 300000 ? "3x10^5 ch." : bench::characters(n);
    const String name = lettersThenAccents(n);
    QCollator peer{QLocale(QLocale::French)};
    peer.setCaseSensitivity(Qt::CaseInsensitive);
    // The peer weighs as many letters without a mark: the platform's cost of a text that long.
    const QString letters(qsizetype(n), QChar(0x05D1));
    bench::row("index: the sort key of 200 letters + accents", size,
               processorSeconds([&] { bench::keep(CollationKey::of(name, 1)); }),
               "QCollator, as many letters", processorSeconds([&] { bench::keep(peer.sortKey(letters)); }));

    // The folder named so in the content index, saved while that index shows.
    auto made = trovDocument::createNew(1, nullptr, String(), String(), true);
    auto o = trovViewObject::create(make<pClassID>("anyv"), made->AllGroupView->groupClassID);
    o->prepareCreation(1);
    made->AllGroupView->contentObjectInsert(o, -1);
    cast<trovGroupView>(o->cocoonedView)->myTitleEditor->changeSrcData(name);
    made->viewActivate(made->AllGroupView->pID(), nullptr, nullptr, nullptr);
    answers->saveTo = make<FolderItem>(folder.path().toStdString() + "/marks" + std::to_string(n) + ".vyx");
    Modal::setResponder(answers);
    made->saveAs();
    Modal::setResponder(nullptr);
    made->hasChanged = false;
    if (Ref<qelDocWindow> window = made->theWindow()) window->CloseForQuit();
    QCoreApplication::processEvents();
    const double kb = double(answers->saveTo->Length()) / 1024;

    Ref<trovDocument> d;
    bool onIndex = true;
    const double open = processorSeconds(
        [&] {
          if (d) {
            d->hasChanged = false;
            if (Ref<qelDocWindow> window = d->theWindow()) window->CloseForQuit();
            QCoreApplication::processEvents();
          }
          d = trovDocument::open(answers->saveTo, nullptr, String());
          if (!d || d->theCanvas()->theWorld != Ref<uiSprite>(d->AllGroupView)) {
            onIndex = false;
            return;
          }
          d->theCanvas()->pleaseRedraw(0);
          d->theCanvas()->nextFrame();
        },
        3);
    if (!onIndex) bench::fail("index: the saved document did not open on its content index");
    bench::row("index: open the document of that folder, shown (" + std::to_string(long(kb)) + " KB)", size,
               open, "0.3 s", 0.3);
    if (d) {
      d->hasChanged = false;
      if (Ref<qelDocWindow> window = d->theWindow()) window->CloseForQuit();
      QCoreApplication::processEvents();
    }
  }
}

bench::Group markRunGroup("index: a folder named with a long run of marks", markRunRows);

}  // namespace
