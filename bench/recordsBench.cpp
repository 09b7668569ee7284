// Record stacks of 1,000 and 10,000 records of 6 text fields, read back from their store file: binding the
// stack on opening (every record and field rebuilt from the store), refilling every "CONTENT" list before a
// save, and a value and a field looked up by a label that no field has (so the whole stack is searched);
// beside SQLite reading the same 6,000 / 60,000 rows by key from an indexed table.
#include <sqlite3.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "recordsBenchSupport.h"
#include "store/BinaryFile.h"
#include "store/bSerialFactory.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "storeBytesBenchSupport.h"
#include "study/records/LiDB.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"

namespace {
constexpr int fieldsPerRecord = 6;

class recordsBenchDocument : public qelDocument {};

class cardsView : public qelView {
 public:
  Ref<qelObject> newAnyObject(const Ref<pClassID>& code) override {
    if (code && sameText(code->k4, "mREC")) {
      auto r = make<qelRecord>();
      r->myView = selfRef(this);
      return r;
    }
    if (Ref<qelObject> field = LiDB::newField(code)) return field;
    return qelView::newAnyObject(code);
  }
};

// The stack's store file and its identifier number.
std::pair<String, Integer> makeStackFile(int records) {
  auto doc = qelDocument::createWindowless<recordsBenchDocument>(Integer(1));
  Ref<cardsView> view = qelView::createKind<cardsView>(doc->depot->asIDsystem());
  auto stack = make<qelStack>();
  stack->myView = view;
  view->newIDforObject(stack);
  for (int r = 0; r < records; ++r) {
    Ref<qelRecord> record = bench::benchRecord(r, fieldsPerRecord);
    view->newIDforObject(record);
    stack->content->add(record);
  }
  return {bench::storeBytes(doc->depot), stack->pID()->no};
}

Ref<qelStack> openStack(const Ref<ddDepot>& store, Integer number, const Ref<qelView>& view) {
  auto stack = make<qelStack>();
  stack->myView = view;
  auto bag = make<ddStuff>();
  bag->setGather(store->toID(Variant(number)));
  stack->pSTUFF(bag);
  return stack;
}

// Every "CONTENT" list refilled, as the store's writer asks just before it writes them.
void prepareAll(const Ref<qelStack>& stack) {
  stack->prepareSerialize(stack->contentID);
  for (Integer i = 0; i <= stack->content->uBound(); ++i)
    if (auto r = cast<qelRecord>(stack->content->getBlindly(i))) r->prepareSerialize(r->contentID);
}

// One row per field, read by its key: record and field number, with the label and the value.
void sqliteFill(sqlite3* db, int records) {
  sqlite3_exec(
      db, "CREATE TABLE fields (rec INTEGER, fld INTEGER, label TEXT, value TEXT, PRIMARY KEY (rec, fld))",
      nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO fields VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
  for (int r = 0; r < records; ++r)
    for (int f = 0; f < fieldsPerRecord; ++f) {
      std::string label = "Label " + std::to_string(f);
      std::string value = "value " + std::to_string(r) + "." + std::to_string(f);
      sqlite3_bind_int(insert, 1, r);
      sqlite3_bind_int(insert, 2, f);
      sqlite3_bind_text(insert, 3, label.c_str(), int(label.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 4, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

size_t sqliteReadByKey(sqlite3* db, int records) {
  size_t bytes = 0;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT label, value FROM fields WHERE rec = ? AND fld = ?", -1, &s, nullptr);
  for (int r = 0; r < records; ++r)
    for (int f = 0; f < fieldsPerRecord; ++f) {
      sqlite3_bind_int(s, 1, r);
      sqlite3_bind_int(s, 2, f);
      if (sqlite3_step(s) == SQLITE_ROW) {
        std::string label(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        std::string value(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        bytes += label.size() + value.size();
      }
      sqlite3_reset(s);
    }
  sqlite3_finalize(s);
  return bytes;
}

void recordsBenchRun() {
  bench::initRecordValues();
  QTemporaryDir tmp;
  // The smoke run takes every path with a stack of a hundred records.
  const std::vector<int> counts = bench::smoke() ? std::vector<int>{100} : std::vector<int>{1000, 10000};
  for (int records : counts) {
    const std::string size = records == 100 ? "100 rec." : records == 1000 ? "1,000 rec." : "10,000 rec.";
    const auto [bytes, stackNo] = makeStackFile(records);
    auto doc = qelDocument::createWindowless<recordsBenchDocument>(Integer(1));
    Ref<ddDepot> store = bench::storeFromBytes(bytes);
    Ref<cardsView> view = qelView::createKind<cardsView>(store->asIDsystem());

    sqlite3* db = nullptr;
    sqlite3_open((tmp.path().toStdString() + "/fields" + std::to_string(records) + ".sqlite").c_str(), &db);
    sqliteFill(db, records);
    const double peer = bench::seconds([&] { bench::keep(sqliteReadByKey(db, records)); });

    Ref<qelStack> stack;
    bench::row("bind a stack on opening (6 fields a record)", size,
               bench::seconds([&] { stack = openStack(store, stackNo, view); }),
               "SQLite read of each field by key", peer);
    bench::row("prepareSerialize every CONTENT list", size, bench::seconds([&] { prepareAll(stack); }),
               "SQLite read of each field by key", peer);
    bench::row("value and findField over the stack", size, bench::seconds([&] {
                 bench::keep(stack->value("Missing"));
                 bench::keep(stack->findField("missing"));
               }),
               "SQLite read of each field by key", peer);
    sqlite3_close(db);
  }
}
bench::Group recordsBenchGroup("records", recordsBenchRun);
}  // namespace
