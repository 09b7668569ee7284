// A study document's tree of pages: opening it (reading the store file and building every page), the
// page list, and the lookups by name and by identifier, at 1,000 and 10,000 pages in 20 indexes. SQLite
// reads the same number of rows for the opening; std::unordered_map answers the lookups.
#include <sqlite3.h>

#include <QTemporaryDir>
#include <string>
#include <unordered_map>
#include <vector>

#include "benchSupport.h"
#include "diagram/diagramPages.h"
#include "framework/documents/qelFile.h"
#include "framework/objects/qelList.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "studyTreeBenchSupport.h"

namespace {
constexpr int pagesIndexes = 20;

// Used for both writing and reading, so makeTree and openTree describe the file in the same way.
Ref<FileType> fileType() {
  return make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
}

// The top index of a new store with 20 indexes sharing the pages; the last page is named "Cible".
Ref<trovGroupView> makeTree(int pages, const String& path) {
  auto store = make<ddDepot>();
  auto top = trovGroupView::create(store->asIDsystem(), make<pClassID>("anyv"));
  std::vector<Ref<trovGroupView>> subs = bench::fillStudyTree(
      top, pages, pagesIndexes, "dlDG", nullptr, [pages](const Ref<trovViewObject>& o, int number) {
        // Only the page whose number equals the page count is renamed: at 1,000 pages, number 1000
        // becomes "Cible", the target of the lookups in pagesBenchRun.
        if (number != pages) return;
        o->templateName = "Cible";
        o->prepareCreation(0);
      });
  // The top index and then each sub-index serialise their content under its own identifier before
  // the file is written from the store.
  top->prepareSerialize(top->content().contentID);
  for (const auto& s : subs) s->prepareSerialize(s->content().contentID);
  auto f = make<qelFile>(fileType());
  f->open(make<FolderItem>(path), store);
  f->write();
  f->close();
  return top;
}

// Reads the file into a fresh depot, so nothing of the tree that makeTree built is reused. topNo
// must be the identifier the top index had in that same file, since the view is created from it
// after the file is closed.
Ref<trovGroupView> openTree(const String& path, Integer topNo) {
  auto store = make<ddDepot>();
  auto f = make<qelFile>(fileType());
  f->open(make<FolderItem>(path), store);
  f->read();
  f->close();
  return trovGroupView::create(store->toID(topNo), make<pClassID>("anyv"));
}

void pagesBenchRun() {
  bSerialFactory::create();
  globTROV::initTROVtranslationDict();
  diagramPages::lendPages();
  // Holds the study files of both sizes; the directory and its contents are deleted when the
  // function returns.
  QTemporaryDir dir;
  for (int pages : bench::sizes({1000, 10000})) {
    const String path = dir.path().toStdString() + "/pages" + std::to_string(pages) + ".vyx";
    Ref<trovGroupView> made = makeTree(pages, path);
    // The identifier and the store are taken from the tree before its reference is dropped below.
    // The store is reached through a weak reference, so lock() gives one that holds it.
    const Integer topNo = made->pID();
    Ref<ddDepot> madeStore = made->privID->dd.lock();
    // SQLite is given as many rows as the store has objects, which is not the number of pages.
    const int rows = int(madeStore->_obj.size());
    made = nullptr;
    const std::string size = std::to_string(pages);
    Ref<trovGroupView> top;
    // The tree left in top by this timing serves all the lookups below.
    double opening = bench::seconds([&] { top = openTree(path, topNo); });
    bench::row("open a study tree (read and build)", size, opening, "SQLite reads as many rows",
               bench::sqliteRows(path + ".sqlite", rows).read);

    // The peer: pages by name and by identifier in hash maps.
    std::unordered_map<std::string, Ref<trovViewObject>> byName;
    std::unordered_map<Integer, Ref<trovViewObject>> byId;
    Integer lastId = 0;
    // Two levels are walked: the indexes under the top, then the pages in each. The indexes
    // themselves do not enter the maps.
    for (const auto& s : top->content().objects()->spList)
      for (const auto& p :
           cast<trovGroupView>(cast<trovViewObject>(s)->cocoonedView)->content().objects()->spList) {
        auto o = cast<trovViewObject>(p);
        // Pages with the same title overwrite each other here, so byName can end up smaller than
        // byId.
        byName[o->cocoonedView->myTitle()] = o;
        byId[o->insideID()] = o;
        if (o->cocoonedView->myTitle() == "Cible") lastId = o->insideID();
      }
    const double mapName = bench::seconds([&] { bench::keep(byName.find("Cible")); }, 5);
    const double mapId = bench::seconds([&] { bench::keep(byId.find(lastId)); }, 5);
    for (bool both : {true, false}) {
      bench::row(both ? "fillViewList (indexes, per tab)" : "fillViewList (pages only)", size,
                 bench::seconds([&] {
                   // The list is created inside the timing, so its growth is part of the cost.
                   std::vector<Ref<qelView>> list;
                   globTROV::fillViewList(nullptr, top, list, both, both);
                   bench::keep(list);
                 }),
                 "unordered_map lookup", mapId);
    }
    // The search is given the title in lower case, whereas the map is asked for "Cible" exactly as
    // the page was named.
    bench::row("findThisView by name (last page)", size,
               bench::seconds([&] { bench::keep(top->findThisView("cible")); }), "unordered_map lookup",
               mapName);
    bench::row("selectActiveCocooned (last page)", size, bench::seconds([&] {
                 // This path collects views for the call and hides the file path of the same name.
                 std::vector<Ref<trovGroupView>> path;
                 bench::keep(top->selectActiveCocooned(path, lastId));
               }),
               "unordered_map lookup", mapId);
  }
}

bench::Group pagesBenchGroup("pages", pagesBenchRun);
}  // namespace
