#pragma once
// The object store: a table of (object, property, value) records in parallel arrays, rows from 1 (row 0 is
// a placeholder), with the identifiers of its objects and properties. Rows are never moved or removed while
// the store lives, only marked dead, so record indexes held elsewhere stay valid until it is emptied.

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Dictionary.h"
#include "platform/LargeBlocks.h"
#include "store/ddFlatMap.h"
#include "store/ddID.h"
#include "store/ddNumberMap.h"

class ddRef;
class BinaryFile;

// The value of each row. Nearly every row holds an object (the values read from a file are), kept as its
// reference alone; a bit tells the rows that hold anything else. Those values are kept in the order of their
// rows as rows are added (a file's reader adds a few thousand), searched by halves; one set later on an
// earlier row goes in a table by row. Read by value.
class ddValueColumn {
 public:
  Variant operator[](size_t row) const {
    if (const Ref<Object>& object = objects_[row]) return Variant(object);
    if (!inOthers_[row]) return Variant();
    const Variant* held = findOther(row);
    return held ? *held : Variant();
  }
  size_t size() const { return objects_.size(); }
  // The value is moved in: a record written passes its value down without a copy at each step.
  void set(size_t row, Variant&& value);
  void set(size_t row, const Variant& value) { set(row, Variant(value)); }
  void push_back(Variant&& value) {
    inOthers_.push_back(false);
    // A new row holding an object or nothing, as most rows written do, needs no other table.
    if (value.isObject() || value.isNil()) {
      objects_.push_back(value.takeObject());
      return;
    }
    objects_.emplace_back();
    set(objects_.size() - 1, std::move(value));
  }
  void pop_back();
  // Rows with no value.
  void reset(size_t rows);
  // Lets go of the room the values in row order grew into (a file's reader calls it once it is done).
  void fitPlainValues() { inOrder_.shrink_to_fit(); }
  // The references, one a row: reserved ahead of a file's rows.
  std::vector<Ref<Object>>& objects() { return objects_; }

 private:
  std::vector<Ref<Object>> objects_;
  std::vector<bool> inOthers_;
  // A row is in one of the two at most; a row that no longer holds such a value keeps its place in
  // inOrder_ with nothing in it, taken again when it does.
  std::vector<std::pair<size_t, Variant>> inOrder_;
  std::unordered_map<size_t, Variant> others_;
  const Variant* findOther(size_t row) const;
  Variant* orderedPlace(size_t row);
};

class ddDepot : public Object {
 public:
  ddDepot();

  // Every named identifier by name (case-blind), and by number every identifier but the unnamed system
  // ones (see issuedByNumber).
  Ref<Dictionary> nm2id;
  Ref<Dictionary> id2nm;
  std::vector<Integer> _no;  // record number of each row; -999 once deleted
  // The object and property of each row, as places in the table of identifiers (0: none): a row is then
  // two small numbers rather than two shared pointers. Read them through getO and getP.
  std::vector<uint32_t> _obj;
  std::vector<uint32_t> _prp;
  ddValueColumn _vlu;
  std::vector<Integer> _typ;  // 0 for rows made at run time, the file's code for a loaded row
  Integer nextID = 0;         // highest user identifier number issued
  std::vector<Integer> _chg;  // change stamp of each row
  Integer nextNO = 0;         // highest record number issued
  Integer nextSYSID = 0;      // lowest system identifier number issued
  std::vector<bool> _dead;
  Integer lastCHANGED = 0;

  static constexpr Integer deletedNO = -999;
  static constexpr Integer foreignID = -9999;
  // Above this, a store read from a file is renumbered: the numbers left could run out while it is used.
  static constexpr Integer highestRoomyNO = INT32_MAX / 2;

  // The number of rows (the arrays' upper bound).
  Integer rowCount() const { return Integer(_no.size()) - 1; }

  // --- Identifiers
  Ref<ddID> asID(const Variant& value);
  Ref<ddID> asIDuser(const Variant& value) { return asID(value); }
  // With nil, a new unnamed system identifier each time.
  Ref<ddID> asIDsystem(const Variant& value = Variant());
  Ref<ddID> asSYSID(const Variant& value = Variant()) { return asIDsystem(value); }
  // The named system identifier of a name given as text (the name without its "•").
  Ref<ddID> asIDsystemNamed(std::string_view name);
  Ref<ddID> toID(const Variant& value) const;
  String toNAME(const Ref<ddID>& id) const;
  bool isValidNo(Integer number) const;
  bool isValidName(const String& name) const;
  bool directChangeID(const String& newName, const Ref<ddID>& id);

  // --- Records
  Integer directAdd(const Ref<ddID>& obj, const Ref<ddID>& prp, Variant value);
  bool directUpdate(Integer index, const Ref<ddID>& obj, const Ref<ddID>& prp, const Variant& value);
  void setV(Integer index, const Variant& value);
  bool directDelete(Integer index);
  // The live records numbered again from 1 in their order, and the record references with them.
  void renumberRecords();
  void directEmptyAll();

  // An index outside the rows answers as no record: nil, number -1, code and stamp 0, dead.
  Ref<ddID> getO(Integer index) const;
  Ref<ddID> getP(Integer index) const;
  // The property of the row without a reference taken, nil outside the rows: bags compare it often.
  const ddID* propertyAt(Integer index) const {
    return validRow(index) ? ids_[_prp[size_t(index)]].get() : nullptr;
  }
  // The table of identifiers the rows name through _obj and _prp: its size, and the identifier at a
  // place (nil at 0 and past the end).
  size_t slotCount() const { return ids_.size(); }
  const ddID* idInSlot(size_t slot) const { return slot < ids_.size() ? ids_[slot].get() : nullptr; }
  Variant getV(Integer index) const;
  Integer getN(Integer index) const;
  Integer getT(Integer index) const;
  Integer getC(Integer index) const;
  bool isDead(Integer index) const;
  // Grows whenever a row that was there loses or changes its property (an update, a deletion, rows dropped
  // or emptied): what a bag keeps of its rows' properties is good while this stays the same.
  uint64_t rowPropertiesStamp() const { return rowPropertiesStamp_; }
  Integer lastMrk() const { return lastCHANGED; }
  Integer getRECORD(Integer number) const;
  bool isValidRecord(Integer number) const;
  bool sameV(Integer index, const Variant& value) const;

  // --- The index, kept by every change of the rows, so that work on one object costs what it holds.
  // The rows whose object identifier has the number, in increasing index, dead-marked ones included.
  std::vector<Integer> rowsOf(Integer objectNo) const;
  // Each row of the object from the newest (highest index) back, dead-marked ones included, given to f: a
  // bag is gathered from them without a list made first.
  template <class F>
  void eachRowNewestFirst(Integer objectNo, F&& f) const {
    const Span* span = index_.objects.find(objectNo);
    if (!span) return;
    for (Integer r = span->last; r != 0; r = index_.before[size_t(r)]) f(r);
  }
  // Whether any row, dead-marked or not, names the object (a new identifier has none).
  bool hasRows(Integer objectNo) const { return index_.objects.find(objectNo) != nullptr; }
  // The newest live row of that object and property (by identifier numbers), or -1.
  Integer newestRecord(Integer objectNo, Integer propertyNo) const;
  // Hides or shows a row without a new stamp and without clearing it (cursors mark their records so).
  void setDead(Integer index, bool dead);
  // Hides every live row of the object so, and answers the rows hidden; showRows shows them again, but
  // for a row deleted since. Rows hidden are neither saved nor searched, and come back as they were.
  std::vector<Integer> hideRowsOf(Integer objectNo);
  void showRows(const std::vector<Integer>& rows);
  // Rebuilds the index from the rows and answers whether it equals the one kept (a check for tests).
  bool indexMatchesRows() const;

  // --- Search: the live records matching up to three patterns, added to the result list; the match count.
  Integer search(const Ref<ddRef>& scope, const Ref<ddRef>& result, const Variant& objPattern, Integer first,
                 const Variant& prpPattern, Integer second, const Variant& vluPattern);

  // --- The store file
  // Writes the whole store and closes the stream: the count of writes, 0 when the file could not be
  // written (the old file is then left whole). With the record count, the count record (below) is the
  // first record written, and no other record of its object is written.
  Integer fileWriteBin(const Ref<BinaryFile>& file, bool withRecordCount = false);
  // Replaces the store's content with the file's and closes the stream: the count of reads; 1 for a file
  // that is not a store file (the store is then left as it was); -1 for a damaged or truncated frame (a
  // record head or a length running past the file), whose records read whole before it stay in the store.
  // A value whose payload does not hold what it says damages that value only: its record is kept and the
  // reading goes on at the next record.
  Integer fileReadBin(const Ref<BinaryFile>& file);
  Ref<ddID> fileReadUniqID(Integer number, const String& name);
  Ref<ddID> fileReadColumnReference(Integer number);
  // While a file is read, a value that nothing changes in place once read (the style of a text's
  // paragraph or run, an object's class code) is one object for equal bytes of its kind: a document
  // repeats a few of them thousands of times. The first object read with those bytes is answered;
  // outside a reading, made.
  enum class ReadShare { paragraphStyle, runStyle, classCode };
  Ref<Object> sharedWhileReading(ReadShare kind, std::string_view bytes, const Ref<Object>& made);
  static constexpr const char* magic = "TULMEKddFile 0.3";
  // The record count of a study document or planner: an ordinary record of an object and a property of
  // its own, first in the file, whose value (its decimal digits as plain text) is the number of records
  // after it. A file cut between two records is then told from a whole one.
  static constexpr const char* recordCountObject = "RECORD_COUNT";
  static constexpr const char* recordCountProperty = "RECORDS_AFTER";
  enum class RecordCount { none, whole, recordsMissing };
  // Right after a read: takes every record of the count's object out of the store again and tells
  // whether the first record read was the count, and whether at least as many records followed it as it
  // says (a count that is no number counts as records missing, and so does a file whose names hold the
  // count's but no record at all).
  RecordCount takeRecordCount();

  // --- Extraction and developer dumps
  Ref<Dictionary> extractObjectsIntoDictionary(const String& name);
  void dump();
  void dumpLine(Integer index);
  void dumpDict();
  String toDUMP(Integer number) const;
  String dumpV(const Variant& value) const;
  // The text of one row's trace line.
  String dumpLineText(Integer index) const;

 private:
  // The first and last row of an object; the rows between are linked in increasing index.
  struct Span {
    Integer first = 0, last = 0;
    bool operator==(const Span&) const = default;
  };
  struct Index {
    ddNumberMap<Span> objects;  // by object number
    // By (object, property) numbers: the newest live row. Made at the first question and kept from then
    // on, so that reading a file does not pay for it.
    ddFlatMap<Integer> newest;
    bool hasNewest = false;
    std::vector<Integer> next;    // per row: the next row of its object, 0 after the last
    std::vector<Integer> before;  // per row: the previous row of its object, 0 before the first
    bool operator==(const Index&) const = default;
  };

  bool validRow(Integer index) const { return index >= 0 && index <= rowCount(); }
  // Every identifier a row has named since the rows were last emptied, each once; place 0 is none.
  std::vector<Ref<ddID>> ids_;
  const Ref<ddID>& objAt(size_t row) const { return ids_[_obj[row]]; }
  const Ref<ddID>& prpAt(size_t row) const { return ids_[_prp[row]]; }
  // The identifier's place in the table, given one the first time a row names it.
  uint32_t slotOf(const Ref<ddID>& id) {
    // Asked twice for every row written: the identifier mostly has its place already.
    if (id && id->rowSlot_ < ids_.size() && ids_[id->rowSlot_].get() == id.get()) return id->rowSlot_;
    return newSlotOf(id);
  }
  uint32_t newSlotOf(const Ref<ddID>& id);
  bool liveRange(Integer index) const { return index >= 1 && index <= rowCount(); }
  // The seven columns grow, shrink and empty only here, and the index with them.
  void appendRow(Integer no, const Ref<ddID>& obj, const Ref<ddID>& prp, Variant&& value, Integer typ,
                 Integer chg);
  void dropLastRow();
  void resetRows();
  void reserveRows(size_t rows, BlockFill fill = BlockFill::whole);
  // A row enters the index as it stands, and leaves it before its object, property or dead flag change.
  void indexRow(Index& index, Integer row) const;
  void unindexRow(Integer row);
  void addNewest(Index& index, Integer row) const;
  void removeNewest(Integer row);
  Index buildIndex(bool withNewest) const;
  mutable Index index_;
  uint64_t rowPropertiesStamp_ = 0;
  // The named system identifiers asked for so far, by the exact text asked with. Objects bind a handful of
  // property names over and over; this spares each a marked copy and a case-blind hash. It only ever
  // holds what the name table answered, and is emptied with it.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  std::unordered_map<String, Ref<ddID>, TextHash, std::equal_to<>> systemNamesAsked_;
  // In front of it, the last name asked in each of a few slots chosen by the name's length and ends: the
  // handful an object binds are then found without a hash of the whole text.
  struct RecentName {
    String text;
    Ref<ddID> id;
  };
  std::array<RecentName, 64> recentNames_;
  static size_t recentSlot(std::string_view text) {
    if (text.empty()) return 0;
    const size_t mixed = text.size() * 7 + uint8_t(text.front()) + uint8_t(text.back()) * 3 +
                         uint8_t(text[text.size() / 2]) * 13 + uint8_t(text[(text.size() - 1) / 3]) * 29;
    return (mixed ^ (mixed >> 6)) & 63;
  }
  void forgetNamesAsked();
  // While a file is read: the record numbers read so far, and the identifiers met by number.
  struct NumbersRead {
    // A constructor of its own: while the store's class is being defined, clang takes a member type whose
    // fields have initializers for one that cannot be made empty, and the fuzz build fails.
    NumbersRead() : ascending(true), denseBound(0) {}
    bool ascending;  // then the rows' own numbers serve, searched by halves
    // The bound of the bits, from the count of records ahead in the file.
    size_t denseBound;
    // Otherwise the numbers up to a bound the file's size sets are bits (a program-saved file numbers its
    // records densely), and any other number is in the set: a set of every number costs a node and a
    // hash each.
    std::vector<bool> dense;
    std::unordered_set<Integer> set;
    void insert(Integer number);
    bool has(Integer number) const;
  };
  std::optional<NumbersRead> numbersRead_;
  // The values read once for many, by kind and then bytes.
  std::array<std::optional<std::unordered_map<String, Ref<Object>, TextHash, std::equal_to<>>>, 3>
      sharedRead_;
  void noteNumberRead(Integer number);
  // The unnamed system identifiers, issued at run time or read from a file, by number: every page object
  // takes one, and an entry of the dictionary keyed by a Variant would cost each a node and a hash.
  ddNumberMap<Ref<ddID>> issuedByNumber_;
  // The identifiers met while a file is read, by number.
  std::optional<ddNumberMap<Ref<ddID>>> idsRead_;
  Ref<ddID> registeredID(Integer number);
  // The numbers of new identifiers, and the last ones taken below the extremes once those reached the
  // ends of the range.
  Integer newUserNumber();
  Integer newSystemNumber();
  Integer spareID = 0;
  Integer spareSYSID = 0;
  void remember(Integer number, const Ref<ddID>& id);
};
