#pragma once
// What the study benchmarks share: a tree of pages under a top index (20 indexes taking the pages in
// turn), and SQLite writing and reading as many rows as a store file holds, their peer for the files.
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "diagram/diagramPages.h"
#include "foundation/someParams.h"
#include "framework/objects/globQEL.h"
#include "store/bSerialFactory.h"
#include "store/pClassID.h"
#include "study/cards/cardPages.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"

namespace bench {
// The study layer as start-up makes it (the style query kept as it was): the serial factories, the page
// kinds' names, the record styles and the card and diagram page kinds.
inline void initStudyLayer() {
  Ref<someParams> query = globQEL::globStyleQuery;
  globQEL::init();
  globQEL::globStyleQuery = query;
  bSerialFactory::create();
  globTROV::initTROVtranslationDict();
  globChars::initGlobChars();
  globLiDB::initGlobLiDB();
  globPlix::initGlobPlixStyles();
  cardPages::wire();
  diagramPages::lendPages();
}

// Fills the top index with `indexes` indexes and `pages` pages of the kind, each index taking the next page
// in turn. Each new page object is handed with its number (from 1) to `named` before it is inserted (where
// its name is chosen) and to `made` once its page exists. Answers the sub-indexes.
using pageStep = std::function<void(const Ref<trovViewObject>&, int)>;
inline std::vector<Ref<trovGroupView>> fillStudyTree(const Ref<trovGroupView>& top, int pages,
                                                     int indexes = 20, const String& kind = "dlDG",
                                                     const pageStep& made = nullptr,
                                                     const pageStep& named = nullptr) {
  std::vector<Ref<trovGroupView>> subs;
  for (int i = 0; i < indexes; ++i) {
    auto o = trovViewObject::create(make<pClassID>("anyv"), top->groupClassID);
    o->prepareCreation(i + 1);
    top->contentObjectInsert(o, -1);
    subs.push_back(cast<trovGroupView>(o->cocoonedView));
  }
  for (int p = 0; p < pages; ++p) {
    auto o = trovViewObject::create(make<pClassID>(kind), top->groupClassID);
    o->prepareCreation(p + 1);
    if (named) named(o, p + 1);
    subs[size_t(p % indexes)]->contentObjectInsert(o, -1);
    if (made) made(o, p + 1);
  }
  return subs;
}

// The time SQLite takes to write that many rows of three columns in one transaction, and to read them all
// back, in a database file at the path.
struct sqliteRowsTimes {
  double write = 0, read = 0;
};
inline sqliteRowsTimes sqliteRows(const std::string& path, int rows) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqliteRowsTimes out;
  out.write = seconds([&] {
    sqlite3_exec(db, "DROP TABLE IF EXISTS r", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE r (obj INTEGER, prp INTEGER, vlu BLOB)", nullptr, nullptr, nullptr);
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
  });
  out.read = seconds([&] {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT obj, prp, vlu FROM r", -1, &s, nullptr);
    std::vector<std::string> got;
    while (sqlite3_step(s) == SQLITE_ROW)
      got.emplace_back(static_cast<const char*>(sqlite3_column_blob(s, 2)),
                       size_t(sqlite3_column_bytes(s, 2)));
    sqlite3_finalize(s);
    keep(got);
  });
  sqlite3_close(db);
  return out;
}
}  // namespace bench
