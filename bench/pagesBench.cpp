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

namespace {
constexpr int indexes = 20;

Ref<FileType> fileType() {
  return make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
}

// The top index of a new store with 20 indexes sharing the pages; the last page is named "Cible".
Ref<trovGroupView> makeTree(int pages, const String& path) {
  auto store = make<ddDepot>();
  auto top = trovGroupView::create(store->asIDsystem(), make<pClassID>("anyv"));
  std::vector<Ref<trovGroupView>> subs;
  for (int i = 0; i < indexes; ++i) {
    auto o = trovViewObject::create(make<pClassID>("anyv"), top->groupClassID);
    o->prepareCreation(i + 1);
    top->contentObjectInsert(o, -1);
    subs.push_back(cast<trovGroupView>(o->cocoonedView));
  }
  for (int p = 0; p < pages; ++p) {
    auto o = trovViewObject::create(make<pClassID>("dlDG"), top->groupClassID);
    o->prepareCreation(p + 1);
    o->templateName = p + 1 == pages ? "Cible" : "";
    if (p + 1 == pages) o->prepareCreation(0);
    subs[size_t(p % indexes)]->contentObjectInsert(o, -1);
  }
  top->prepareSerialize(top->contentID);
  for (const auto& s : subs) s->prepareSerialize(s->contentID);
  auto f = make<qelFile>(fileType());
  f->open(make<FolderItem>(path), store);
  f->write();
  f->close();
  return top;
}

Ref<trovGroupView> openTree(const String& path, Integer topNo) {
  auto store = make<ddDepot>();
  auto f = make<qelFile>(fileType());
  f->open(make<FolderItem>(path), store);
  f->read();
  f->close();
  return trovGroupView::create(store->toID(topNo), make<pClassID>("anyv"));
}

double sqliteRead(const std::string& path, int rows) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS r (obj INTEGER, prp INTEGER, vlu BLOB)", nullptr, nullptr,
               nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* ins = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO r VALUES (?, ?, ?)", -1, &ins, nullptr);
  for (int i = 0; i < rows; ++i) {
    sqlite3_bind_int(ins, 1, -i);
    sqlite3_bind_int(ins, 2, -(i % 17));
    sqlite3_bind_blob(ins, 3, "value 0123", 10, SQLITE_TRANSIENT);
    sqlite3_step(ins);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  double t = bench::seconds([&] {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT obj, prp, vlu FROM r", -1, &s, nullptr);
    std::vector<std::string> out;
    while (sqlite3_step(s) == SQLITE_ROW)
      out.emplace_back(static_cast<const char*>(sqlite3_column_blob(s, 2)),
                       size_t(sqlite3_column_bytes(s, 2)));
    sqlite3_finalize(s);
    bench::keep(out);
  });
  sqlite3_close(db);
  return t;
}

void run() {
  bSerialFactory::create();
  globTROV::initTROVtranslationDict();
  diagramPages::init();
  QTemporaryDir dir;
  for (int pages : {1000, 10000}) {
    const String path = dir.path().toStdString() + "/pages" + std::to_string(pages) + ".vyx";
    Ref<trovGroupView> made = makeTree(pages, path);
    const Integer topNo = made->pID();
    Ref<ddDepot> madeStore = made->privID->dd.lock();
    const int rows = int(madeStore->_obj.size());
    made = nullptr;
    const std::string size = std::to_string(pages);
    Ref<trovGroupView> top;
    double opening = bench::seconds([&] { top = openTree(path, topNo); });
    bench::row("open a study tree (read and build)", size, opening, "SQLite reads as many rows",
               sqliteRead(path + ".sqlite", rows));

    // The peer: pages by name and by identifier in hash maps.
    std::unordered_map<std::string, Ref<trovViewObject>> byName;
    std::unordered_map<Integer, Ref<trovViewObject>> byId;
    Integer lastId = 0;
    for (const auto& s : top->content->spList)
      for (const auto& p : cast<trovGroupView>(cast<trovViewObject>(s)->cocoonedView)->content->spList) {
        auto o = cast<trovViewObject>(p);
        byName[o->cocoonedView->myTitle()] = o;
        byId[o->insideID()] = o;
        if (o->cocoonedView->myTitle() == "Cible") lastId = o->insideID();
      }
    const double mapName = bench::seconds([&] { bench::keep(byName.find("Cible")); }, 5);
    const double mapId = bench::seconds([&] { bench::keep(byId.find(lastId)); }, 5);
    for (bool both : {true, false}) {
      bench::row(both ? "fillViewList (indexes, per tab)" : "fillViewList (pages only)", size,
                 bench::seconds([&] {
                   std::vector<Ref<qelView>> list;
                   globTROV::fillViewList(nullptr, top, list, both, both);
                   bench::keep(list);
                 }),
                 "unordered_map lookup", mapId);
    }
    bench::row("findThisView by name (last page)", size,
               bench::seconds([&] { bench::keep(top->findThisView("cible")); }), "unordered_map lookup",
               mapName);
    bench::row("selectActiveCocooned (last page)", size, bench::seconds([&] {
                 std::vector<Ref<trovGroupView>> path;
                 bench::keep(top->selectActiveCocooned(path, lastId));
               }),
               "unordered_map lookup", mapId);
  }
}

bench::Group group("pages", run);
}  // namespace
