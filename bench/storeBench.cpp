// The object store beside SQLite on disk: one object's properties, binding every object, reading and
// writing a whole store. SQLite works in one transaction with prepared statements, in a temporary folder.
#include <sqlite3.h>

#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "store/ddFile.h"
#include "store/ddStuff.h"

namespace {
// Both sides rely on this count: the store gets one record per object and property, and the SQLite
// rows derive their numbers from it, names from -1 to -10 and objects from -11 downwards.
constexpr int propertiesPerObject = 10;

// An object's place in `objects` is the number that the lookup lists and valueText use for it.
struct Fixture {
  Ref<ddDepot> store = make<ddDepot>();
  std::vector<Ref<ddID>> objects;
  std::vector<String> names;  // the property names as a bag asks for them
};

// Depends on its two numbers alone, so the store and the SQLite table hold the same text: object
// 3, property 2 gives "value 3.2".
String valueText(int object, int property) {
  return "value " + std::to_string(object) + "." + std::to_string(property);
}

// Records are added property by property, so that one object's records lie far apart, as they do in a
// document edited over time.
Fixture makeStore(int objectCount) {
  Fixture f;
  std::vector<Ref<ddID>> props;
  for (int p = 0; p < propertiesPerObject; ++p) {
    f.names.push_back("property" + std::to_string(p));
    props.push_back(f.store->asSYSID(f.names.back()));
  }
  for (int o = 0; o < objectCount; ++o) f.objects.push_back(f.store->asIDsystem());
  // With 25,000 objects, two records of the same object end up 25,000 additions apart.
  for (int p = 0; p < propertiesPerObject; ++p) {
    for (int o = 0; o < objectCount; ++o)
      f.store->directAdd(f.objects[size_t(o)], props[size_t(p)], valueText(o, p));
  }
  return f;
}

// Owns its connection until the end of the scope. Pass it by reference, since a copy would close
// the same handle again. Statements must be finalized before it goes, because sqlite3_close
// refuses to close a connection that still has some.
struct Db {
  sqlite3* db = nullptr;
  explicit Db(const std::string& path) { sqlite3_open(path.c_str(), &db); }
  ~Db() { sqlite3_close(db); }
  void exec(const char* sql) const { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  // The -1 lets SQLite read the text up to its terminating zero. The caller owns the statement and
  // must finalize it.
  sqlite3_stmt* prepare(const char* sql) const {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    return s;
  }
};

// The same records as the store: the names, then one row per record.
void sqliteWrite(const std::string& path, int objectCount) {
  // The timed write reuses one path, so the file of the previous round has to go first, or CREATE
  // TABLE would meet tables that already exist.
  std::remove(path.c_str());
  Db db(path);
  db.exec("CREATE TABLE names (name TEXT, no INTEGER)");
  db.exec("CREATE TABLE records (no INTEGER, obj INTEGER, prp INTEGER, typ INTEGER, vlu BLOB)");
  // Without an explicit transaction each INSERT would commit by itself, and the timing would
  // mostly show disk syncs.
  db.exec("BEGIN");
  sqlite3_stmt* names = db.prepare("INSERT INTO names VALUES (?, ?)");
  for (int p = 0; p < propertiesPerObject; ++p) {
    // The hex escape ends at the "p" because that is not a hex digit; a name starting with a
    // letter from a to f would be swallowed into it.
    std::string name = "\xE2\x80\xA2property" + std::to_string(p);
    // SQLITE_TRANSIENT makes SQLite take its own copy, as `name` is gone at the end of the round.
    sqlite3_bind_text(names, 1, name.c_str(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(names, 2, -(p + 1));
    sqlite3_step(names);
    sqlite3_reset(names);
  }
  sqlite3_finalize(names);
  sqlite3_stmt* insert = db.prepare("INSERT INTO records VALUES (?, ?, ?, ?, ?)");
  // Runs on across both loops, so records are numbered from 1 to objectCount * 10.
  int no = 0;
  // Same order as makeStore, property by property, so an object's rows are scattered here too.
  for (int p = 0; p < propertiesPerObject; ++p) {
    for (int o = 0; o < objectCount; ++o) {
      std::string value = valueText(o, p);
      sqlite3_bind_int(insert, 1, ++no);
      // Object 0 becomes -11, just below the last property name at -10. sqliteLookups repeats this
      // formula, so the two must change together.
      sqlite3_bind_int(insert, 2, -(propertiesPerObject + 1 + o));
      sqlite3_bind_int(insert, 3, -(p + 1));
      sqlite3_bind_int(insert, 4, 0);
      sqlite3_bind_blob(insert, 5, value.data(), int(value.size()), SQLITE_TRANSIENT);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
  }
  sqlite3_finalize(insert);
  db.exec("COMMIT");
}

// Filled by position in sqliteReadAll, so the fields must keep the order of the SELECT's columns.
struct Row {
  int no, obj, prp, typ;
  std::string value;
};

// Every record read into memory, as the store's reader does.
size_t sqliteReadAll(const std::string& path) {
  Db db(path);
  std::vector<std::pair<std::string, int>> names;
  sqlite3_stmt* n = db.prepare("SELECT name, no FROM names");
  while (sqlite3_step(n) == SQLITE_ROW) {
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(n, 0)), sqlite3_column_int(n, 1));
  }
  sqlite3_finalize(n);
  std::vector<Row> rows;
  sqlite3_stmt* s = db.prepare("SELECT no, obj, prp, typ, vlu FROM records");
  while (sqlite3_step(s) == SQLITE_ROW) {
    // SQLite owns these bytes and they last only until the next step, hence the copy into a
    // string. A zero-length blob would come back as null, but valueText never gives an empty text.
    const char* blob = static_cast<const char*>(sqlite3_column_blob(s, 4));
    rows.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), sqlite3_column_int(s, 2),
                    sqlite3_column_int(s, 3), std::string(blob, size_t(sqlite3_column_bytes(s, 4)))});
  }
  sqlite3_finalize(s);
  bench::keep(names);
  return rows.size();
}

// The properties of each listed object through an index on the object column.
size_t sqliteLookups(const Db& db, const std::vector<int>& objects) {
  size_t found = 0;
  sqlite3_stmt* s = db.prepare("SELECT prp, vlu FROM records WHERE obj = ?");
  for (int o : objects) {
    sqlite3_bind_int(s, 1, -(propertiesPerObject + 1 + o));
    while (sqlite3_step(s) == SQLITE_ROW) {
      const char* blob = static_cast<const char*>(sqlite3_column_blob(s, 1));
      std::string value(blob, size_t(sqlite3_column_bytes(s, 1)));
      // Property numbers are negative, so each row adds 1; the size times 0 adds nothing and
      // merely makes use of the copied value. 2,000 objects give 20,000.
      found += size_t(sqlite3_column_int(s, 0) != 0) + value.size() * 0;
    }
    // A statement that has been stepped must be reset before the next object's number can be bound
    // to it.
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  return found;
}

// The properties of each listed object through a property bag, as a linking step reads them.
size_t bagLookups(const Fixture& f, const std::vector<int>& objects) {
  size_t found = 0;
  // One bag serves the whole list and is pointed at each object in turn, so its creation is not
  // paid per object.
  auto bag = make<ddStuff>();
  for (int o : objects) {
    bag->setGather(f.objects[size_t(o)]);
    for (const auto& name : f.names) found += bag->at(name).isNil() ? 0 : 1;
  }
  return found;
}

void storeBenchRun() {
  QTemporaryDir tmp;
  const std::string folder = tmp.path().toStdString();
  // The smoke run takes every path with a tenth of the smaller store.
  const std::vector<int> sizes = bench::smoke() ? std::vector<int>{2500} : std::vector<int>{25000, 100000};
  for (int objectCount : sizes) {
    const std::string records = std::to_string(objectCount * propertiesPerObject);
    Fixture f = makeStore(objectCount);
    const std::string dbPath = folder + "/store" + records + ".sqlite";
    sqliteWrite(dbPath, objectCount);
    {
      // Indexing after the inserts, on a connection closed at once, keeps this work out of the
      // lookup timings. The timed SQLite write builds no index either.
      Db db(dbPath);
      db.exec("CREATE INDEX byObject ON records (obj)");
    }
    Db db(dbPath);

    // The fixed seed picks the same objects on each run. An object may be drawn twice, which is
    // fair since both sides get the same list.
    std::mt19937 gen(11);
    std::vector<int> some;
    for (int i = 0; i < 2000; ++i) some.push_back(int(gen() % unsigned(objectCount)));
    std::vector<int> all;
    for (int o = 0; o < objectCount; ++o) all.push_back(o);

    bench::row("one object's properties (2,000 objects)", records,
               bench::seconds([&] { bench::keep(bagLookups(f, some)); }), "SQLite indexed lookup",
               bench::seconds([&] { bench::keep(sqliteLookups(db, some)); }));
    bench::row("bind every object", records, bench::seconds([&] { bench::keep(bagLookups(f, all)); }, 1),
               "SQLite indexed lookup of each",
               bench::seconds([&] { bench::keep(sqliteLookups(db, all)); }, 1));

    const String storePath = folder + "/store" + records + ".dd";
    // Each round wraps the same depot in a new ddFile, so linking the file is part of the time.
    auto write = [&] {
      auto file = make<ddFile>(f.store);
      file->linkDirect(make<FolderItem>(storePath), "", "");
      bench::keep(file->write());
    };
    bench::row("write the store file", records, bench::seconds(write), "SQLite inserts, one transaction",
               bench::seconds([&] { sqliteWrite(folder + "/written.sqlite", objectCount); }));
    // Reads the file that the write timing above left at storePath, so the two rows cannot change
    // places. No depot is passed in here, unlike in `write`.
    auto read = [&] {
      auto file = make<ddFile>();
      file->linkDirect(make<FolderItem>(storePath), "", "");
      bench::keep(file->read());
    };
    bench::row("read the store file", records, bench::seconds(read), "SQLite full SELECT",
               bench::seconds([&] { bench::keep(sqliteReadAll(dbPath)); }));
  }
}
bench::Group storeBenchGroup("store", storeBenchRun);
}  // namespace
