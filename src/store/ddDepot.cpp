/*
 * Keeps the records as parallel columns and, beside them, an index in two parts: a linked chain of
 * rows for each object number and, once asked for, the newest live row of each object and property
 * pair. The index finds its entries through a row's present contents, so a change of object or
 * property first unlinks the row and links it again afterwards if it still has an object.
 * Identifiers are registered by name and by number, while rows name them by slot in one table.
 * Changing a record stamps its row and lastCHANGED; hiding a row does not.
 */
#include "store/ddDepot.h"

#include <algorithm>
#include <stdexcept>

#include "platform/LargeBlocks.h"
#include "store/ddIndiRef.h"
#include "store/ddLibraRef.h"
#include "store/ddUtils.h"

namespace {
const String systemMark = "\xE2\x80\xA2";  // "•" in front of a system identifier's name

// Both numbers pass through uint32_t so that a negative property number cannot spread its sign
// over the object's half: object 5 with property -1 gives 0x00000005FFFFFFFF.
uint64_t pairKey(Integer objectNo, Integer propertyNo) {
  return (uint64_t(uint32_t(objectNo)) << 32) | uint32_t(propertyNo);
}

// The value of the row among values kept in the order of their rows, or nil.
template <class Entries>
auto placeOf(Entries& entries, size_t row) -> decltype(&entries.begin()->second) {
  const auto it = std::lower_bound(entries.begin(), entries.end(), row,
                                   [](const auto& entry, size_t r) { return entry.first < r; });
  return it != entries.end() && it->first == row ? &it->second : nullptr;
}

}  // namespace

ddDepot::ddDepot() : nm2id(make<Dictionary>()), id2nm(make<Dictionary>()) {
  resetRows();
}

// --- The columns and their index

Variant* ddValueColumn::orderedPlace(size_t row) {
  return placeOf(inOrder_, row);
}

const Variant* ddValueColumn::findOther(size_t row) const {
  if (const Variant* held = placeOf(inOrder_, row)) return held;
  const auto it = others_.find(row);
  return it == others_.end() ? nullptr : &it->second;
}

void ddValueColumn::set(size_t row, Variant&& value) {
  const bool other = !value.isObject() && !value.isNil();
  // A row that already holds a plain value is overwritten where that value lives. When an object
  // or nil replaces it, a place in inOrder_ is only blanked, since erasing it would shift all
  // later entries, and the bit is cleared before the object is stored below.
  if (inOthers_[row]) {
    Variant* place = orderedPlace(row);
    if (other) {
      objects_[row] = nullptr;
      if (place)
        *place = std::move(value);
      else
        others_.insert_or_assign(row, std::move(value));
      return;
    }
    if (place)
      *place = Variant();
    else
      others_.erase(row);
    inOthers_[row] = false;
  }
  if (!other) {
    objects_[row] = value.takeObject();
    return;
  }
  objects_[row] = nullptr;
  inOthers_[row] = true;
  // With rows 3 and 9 in inOrder_, row 12 is appended, row 9 takes its blanked place again, and
  // row 5 goes to others_, because putting it in between would move the entries after it.
  if (inOrder_.empty() || inOrder_.back().first < row) {
    inOrder_.emplace_back(row, std::move(value));
  } else if (Variant* place = orderedPlace(row)) {
    // A place its row left empty.
    *place = std::move(value);
  } else {
    others_.insert_or_assign(row, std::move(value));
  }
}

void ddValueColumn::pop_back() {
  if (objects_.empty()) return;
  const size_t row = objects_.size() - 1;
  set(row, Variant());
  // If the row has a place in inOrder_, it is the last one: the entries are sorted and no higher
  // row exists.
  if (!inOrder_.empty() && inOrder_.back().first == row) inOrder_.pop_back();
  inOthers_.pop_back();
  objects_.pop_back();
}

void ddValueColumn::reset(size_t rows) {
  objects_.assign(rows, nullptr);
  inOthers_.assign(rows, false);
  inOrder_.clear();
  others_.clear();
}

// Gives every column a row 0 and the identifier table a slot 0, so that 0 can mean "none" in links
// and slots. Identifiers keep the rowSlot_ they had; slotOf notices, because that slot no longer
// holds them.
void ddDepot::resetRows() {
  rowPropertiesStamp_ += 1;
  _no.assign(1, 0);
  _obj.assign(1, 0);
  _prp.assign(1, 0);
  ids_.assign(1, Ref<ddID>());
  _vlu.reset(1);
  _typ.assign(1, 0);
  _chg.assign(1, 0);
  _dead.assign(1, false);
  index_ = Index();
  index_.next.assign(1, 0);
  index_.before.assign(1, 0);
}

void ddDepot::reserveRows(size_t rows, BlockFill fill) {
  rows += _no.size();
  // Columns sized for a whole file are filled from end to end at once: large pages save a fault per 4 KB.
  auto reserve = [rows, fill](auto& column) {
    column.reserve(rows);
    preferLargePages(column.data() + column.size(), (column.capacity() - column.size()) * sizeof(column[0]),
                     fill);
  };
  reserve(_no);
  reserve(_obj);
  reserve(_prp);
  reserve(_vlu.objects());
  reserve(_typ);
  reserve(_chg);
  // A vector<bool> packs its bits and has no data() to hand to preferLargePages, so it is only
  // reserved.
  _dead.reserve(rows);
  reserve(index_.next);
  reserve(index_.before);
}

// Reached when the slot noted in the identifier does not hold it, as on its first use or after the
// table was emptied. The size check keeps slot numbers within 32 bits.
uint32_t ddDepot::newSlotOf(const Ref<ddID>& id) {
  if (!id) return 0;
  ddID& named = *id;
  if (ids_.size() >= UINT32_MAX) throw std::length_error("ddDepot: too many identifiers");
  named.rowSlot_ = uint32_t(ids_.size());
  ids_.push_back(id);
  return named.rowSlot_;
}

void ddDepot::appendRow(Integer no, const Ref<ddID>& obj, const Ref<ddID>& prp, Variant&& value, Integer typ,
                        Integer chg) {
  // The columns double together, each on large pages where it can, rather than page by page.
  if (_no.size() == _no.capacity()) reserveRows(_no.size(), BlockFill::some);
  _no.push_back(no);
  _obj.push_back(slotOf(obj));
  _prp.push_back(slotOf(prp));
  _vlu.push_back(std::move(value));
  _typ.push_back(typ);
  _chg.push_back(chg);
  _dead.push_back(false);
  index_.next.push_back(0);
  index_.before.push_back(0);
  // Comes last because indexRow reads the row's object, property and dead flag and writes both
  // link arrays, which must already have the row.
  indexRow(index_, rowCount());
}

void ddDepot::dropLastRow() {
  if (rowCount() < 1) return;
  rowPropertiesStamp_ += 1;
  // Unlinked while its object and property can still be read; after this no other row's link leads
  // to the row about to go.
  unindexRow(rowCount());
  _no.pop_back();
  _obj.pop_back();
  _prp.pop_back();
  _vlu.pop_back();
  _typ.pop_back();
  _chg.pop_back();
  _dead.pop_back();
  index_.next.pop_back();
  index_.before.pop_back();
}

void ddDepot::addNewest(Index& index, Integer row) const {
  size_t r = size_t(row);
  if (!index.hasNewest || !_obj[r] || !_prp[r] || _dead[r]) return;
  bool added = false;
  Integer& newest = index.newest.get(pairKey(objAt(r)->no, prpAt(r)->no), added);
  // A fresh entry takes the row whatever it holds. Otherwise only a higher row replaces it, which
  // matters when an earlier row is updated and indexed again.
  if (added || newest < row) newest = row;
}

void ddDepot::indexRow(Index& index, Integer row) const {
  const Ref<ddID>& obj = objAt(size_t(row));
  if (!obj) return;
  bool added = false;
  Span& span = index.objects.get(obj->no, added);
  auto& next = index.next;
  auto& before = index.before;
  if (added) {
    span.first = span.last = row;
  } else {
    // Rows are mostly appended; an updated row finds its place among the object's rows from the end.
    Integer after = span.last;
    while (after != 0 && after > row) after = before[size_t(after)];
    // With rows 2 and 7 chained and row 5 coming in, the walk back stops at after = 2 and
    // following is 7, so 5 is linked between them. An after of 0 makes the row the object's first,
    // a following of 0 its last.
    Integer following = after == 0 ? span.first : next[size_t(after)];
    before[size_t(row)] = after;
    next[size_t(row)] = following;
    if (after == 0) {
      span.first = row;
    } else {
      next[size_t(after)] = row;
    }
    if (following == 0) {
      span.last = row;
    } else {
      before[size_t(following)] = row;
    }
  }
  addNewest(index, row);
}

// Call it while the row still has its old object, property and flag and its links: the pair's key
// and the way back to older rows are read from them.
void ddDepot::removeNewest(Integer row) {
  size_t r = size_t(row);
  if (!index_.hasNewest || !_obj[r] || !_prp[r] || _dead[r]) return;
  Integer o = objAt(r)->no, p = prpAt(r)->no;
  Integer* newest = index_.newest.find(pairKey(o, p));
  // A row that is not the newest leaves the entry alone. For the newest, only lower rows need a
  // look, since a higher live row of the pair would have been the entry itself.
  if (!newest || *newest != row) return;
  // The next newest live row of the pair, among the object's rows.
  for (Integer c = index_.before[r]; c != 0; c = index_.before[size_t(c)]) {
    size_t i = size_t(c);
    if (!_dead[i] && _prp[i] && prpAt(i)->no == p) {
      *newest = c;
      return;
    }
  }
  index_.newest.erase(pairKey(o, p));
}

void ddDepot::unindexRow(Integer row) {
  const Ref<ddID>& obj = objAt(size_t(row));
  if (!obj) return;
  // Must come before the links are cleared below, because it follows them to find the pair's next
  // newest row.
  removeNewest(row);
  const Integer key = obj->no;
  Span* span = index_.objects.find(key);
  if (!span) return;
  size_t r = size_t(row);
  Integer after = index_.before[r], following = index_.next[r];
  if (after == 0) {
    span->first = following;
  } else {
    index_.next[size_t(after)] = following;
  }
  if (following == 0) {
    span->last = after;
  } else {
    index_.before[size_t(following)] = after;
  }
  index_.before[r] = index_.next[r] = 0;
  // An object without rows keeps no span, which lets hasRows answer from the mere presence of an
  // entry.
  if (span->first == 0) index_.objects.erase(key);
}

ddDepot::Index ddDepot::buildIndex(bool withNewest) const {
  Index index;
  index.hasNewest = withNewest;
  index.next.assign(_no.size(), 0);
  index.before.assign(_no.size(), 0);
  // In increasing order each row joins the end of its object's chain at once, with no walk back.
  for (Integer i = 1; i <= rowCount(); ++i) indexRow(index, i);
  return index;
}

std::vector<Integer> ddDepot::rowsOf(Integer objectNo) const {
  std::vector<Integer> rows;
  const Span* span = index_.objects.find(objectNo);
  if (!span) return rows;
  for (Integer r = span->first; r != 0; r = index_.next[size_t(r)]) rows.push_back(r);
  return rows;
}

Integer ddDepot::newestRecord(Integer objectNo, Integer propertyNo) const {
  // The first question rebuilds the whole index with the pairs included; index_ is mutable so that
  // this const method can keep the result. From then on each row change maintains them.
  if (!index_.hasNewest) index_ = buildIndex(true);
  const Integer* newest = index_.newest.find(pairKey(objectNo, propertyNo));
  return newest ? *newest : -1;
}

void ddDepot::setDead(Integer index, bool dead) {
  if (!liveRange(index) || _dead[size_t(index)] == dead) return;
  // Both helpers skip dead rows, so only one of them acts: hiding takes the row out here while it
  // still counts as live, and showing enters it below once the flag is cleared.
  removeNewest(index);
  _dead[size_t(index)] = dead;
  addNewest(index_, index);
}

std::vector<Integer> ddDepot::hideRowsOf(Integer objectNo) {
  std::vector<Integer> hidden;
  // Gathered first: hiding a row changes the index being walked.
  eachRowNewestFirst(objectNo, [&](Integer r) {
    if (!_dead[size_t(r)] && _no[size_t(r)] > deletedNO) hidden.push_back(r);
  });
  for (Integer r : hidden) setDead(r, true);
  return hidden;
}

void ddDepot::showRows(const std::vector<Integer>& rows) {
  for (Integer r : rows)
    if (liveRange(r) && _no[size_t(r)] > deletedNO) setDead(r, false);
}

bool ddDepot::indexMatchesRows() const {
  // Built with the same choice about pairs as the kept index; otherwise a store never asked for a
  // newest record would compare as different.
  return buildIndex(index_.hasNewest) == index_;
}

// --- Identifiers

// The ends of the range name no identifier in a file (the reader refuses them). Once a damaged file left
// the extreme number next to an end, new identifiers take the unused numbers nearest 0 instead, after the
// last one taken that way.
Integer ddDepot::newUserNumber() {
  // The count stops at INT32_MAX - 1, so the extreme number itself is not issued.
  if (nextID < INT32_MAX - 1) return ++nextID;
  while (spareID < INT32_MAX - 1)
    if (!toID(Variant(++spareID))) return spareID;
  throw std::length_error("ddDepot: no identifier number left");
}

Integer ddDepot::newSystemNumber() {
  if (nextSYSID > INT32_MIN + 1) return --nextSYSID;
  while (spareSYSID > INT32_MIN + 1)
    if (!toID(Variant(--spareSYSID))) return spareSYSID;
  throw std::length_error("ddDepot: no identifier number left");
}

Ref<ddID> ddDepot::asID(const Variant& value) {
  if (value.isNil()) return Ref<ddID>();
  String text = value.stringValue();
  // Every user identifier is named: an empty name would be registered nowhere by name and come back from a
  // file as "N/A".
  if (text.empty()) return Ref<ddID>();
  if (auto found = nm2id->Lookup(text, Variant()).objectAs<ddID>()) return found;
  const Integer number = newUserNumber();
  auto id = make<ddID>(selfRef(this), number, text);
  nm2id->setValue(text, id);
  id2nm->setValue(number, id);
  remember(number, id);
  return id;
}

Ref<ddID> ddDepot::asIDsystem(const Variant& value) {
  // An unnamed identifier is entered in issuedByNumber_ and not in id2nm. toID therefore finds it
  // by number, while toNAME, which asks id2nm, answers an empty text.
  if (value.isNil()) {
    const Integer number = newSystemNumber();
    auto id = make<ddID>(selfRef(this), number);
    bool added = false;
    issuedByNumber_.get(number, added) = id;
    remember(number, id);
    return id;
  }
  return asIDsystemNamed(value.stringValue());
}

// Searches from cheapest to dearest: the recent slot, then the names already asked, both by exact
// text, then nm2id by the marked name without regard to case. "Title" and "TITLE" thus get
// separate entries in the first two but share one identifier.
Ref<ddID> ddDepot::asIDsystemNamed(std::string_view text) {
  RecentName& recent = recentNames_[recentSlot(text)];
  if (recent.id && recent.text == text) return recent.id;
  if (auto asked = systemNamesAsked_.find(text); asked != systemNamesAsked_.end()) {
    // The slot's text is written over in place: a name passed back and forth with another spares an
    // allocation each time.
    recent.text.assign(text);
    recent.id = asked->second;
    return asked->second;
  }
  // The marked name is made once and serves as the key for the search and for the new entry.
  String marked;
  marked.reserve(systemMark.size() + text.size());
  marked.append(systemMark).append(text);
  const Variant key(std::move(marked));
  auto id = nm2id->Lookup(key, Variant()).objectAs<ddID>();
  if (!id) {
    const Integer number = newSystemNumber();
    id = make<ddID>(selfRef(this), number, key.stringValue());
    nm2id->setValue(key, id);
    id2nm->setValue(number, id);
    remember(number, id);
  }
  systemNamesAsked_.emplace(String(text), id);
  recent.text.assign(text);
  recent.id = id;
  return id;
}

// Needed whenever a name may lead to another identifier: both caches answer without asking nm2id
// and would go on giving the old one.
void ddDepot::forgetNamesAsked() {
  systemNamesAsked_.clear();
  recentNames_ = {};
}

Ref<ddID> ddDepot::toID(const Variant& value) const {
  switch (value.kind()) {
    case Variant::Kind::Object:
      return value.objectAs<ddID>();
    case Variant::Kind::String:
      return nm2id->Lookup(value, Variant()).objectAs<ddID>();
    case Variant::Kind::Integer:
      if (const Ref<ddID>* issued = issuedByNumber_.find(value.integerValue())) return *issued;
      return id2nm->Lookup(value, Variant()).objectAs<ddID>();
    default:
      return Ref<ddID>();
  }
}

String ddDepot::toNAME(const Ref<ddID>& id) const {
  Integer number = id->no;
  if (!id2nm->HasKey(number)) return String();
  return id->nm;
}

bool ddDepot::isValidNo(Integer number) const {
  // Negative numbers pass without a search, as unnamed system identifiers are not in id2nm and
  // would fail it. Zero is not valid, and a positive number must be registered.
  if (number < 0) return true;
  return number != 0 && id2nm->HasKey(number);
}

bool ddDepot::isValidName(const String& name) const {
  return nm2id->HasKey(name);
}

// Renames a user identifier or, when the new name is taken, merges it into the identifier that has
// it. A system, foreign or unregistered identifier is refused before anything changes.
bool ddDepot::directChangeID(const String& newName, const Ref<ddID>& id) {
  if (!id->belongsTo(this) || id->no < 0 || !id2nm->HasKey(id->no)) return false;
  // A user identifier always keeps a name.
  if (newName.empty()) return false;
  forgetNamesAsked();
  // The old name goes before the new one is looked up, so a change of case alone, "plan" to
  // "Plan", does not find the identifier itself and run into the merge.
  if (!id->nm.empty() && nm2id->Lookup(id->nm, Variant()).objectAs<ddID>() == id) nm2id->Remove(id->nm);
  auto other = nm2id->Lookup(newName, Variant()).objectAs<ddID>();
  if (!other) {
    id->nm = newName;
    nm2id->setValue(newName, id);
    return true;
  }
  // Rows keep the slot they had, so after a merge two slots can stand for one number. Compare
  // identifiers of rows by number, as the index does, not by slot.
  id2nm->Remove(id->no);
  id->becomes(other);
  // The rows that held the identifier now name another number; merging is rare, so the index is rebuilt.
  index_ = buildIndex(index_.hasNewest);
  return true;
}

// --- Records

Integer ddDepot::directAdd(const Ref<ddID>& obj, const Ref<ddID>& prp, Variant value) {
  bool foreign = !obj->belongsTo(this);
  if (!prp->belongsTo(this)) foreign = true;
  // Nothing has been added at this point; the negative answer cannot be mistaken for a row, as
  // added rows count from 1.
  if (foreign) return foreignID;
  // The last number there is would not read back: the records are numbered again before it.
  if (nextNO >= INT32_MAX - 1) renumberRecords();
  nextNO += 1;
  lastCHANGED = ddUtils::markChg();
  appendRow(nextNO, obj, prp, std::move(value), 0, lastCHANGED);
  return rowCount();
}

// A nil object, property or value leaves that column as it was, so a value cannot be cleared this
// way; setV can do that. The checks come before the first change, so a refused update leaves the
// row untouched, and an accepted one brings a hidden row back.
bool ddDepot::directUpdate(Integer index, const Ref<ddID>& obj, const Ref<ddID>& prp, const Variant& value) {
  if (obj && !obj->belongsTo(this)) return false;
  if (prp && !prp->belongsTo(this)) return false;
  if (!liveRange(index)) return false;
  unindexRow(index);
  if (obj) _obj[size_t(index)] = slotOf(obj);
  if (prp) {
    _prp[size_t(index)] = slotOf(prp);
    rowPropertiesStamp_ += 1;
  }
  if (!value.isNil()) _vlu.set(size_t(index), value);
  _dead[size_t(index)] = false;
  indexRow(index_, index);
  lastCHANGED = ddUtils::markChg();
  _chg[size_t(index)] = lastCHANGED;
  return true;
}

void ddDepot::setV(Integer index, const Variant& value) {
  if (!liveRange(index)) return;
  _vlu.set(size_t(index), value);
  // A value change is a record change: the store's latest stamp follows it, so whoever compares lastMrk
  // sees it.
  lastCHANGED = ddUtils::markChg();
  _chg[size_t(index)] = lastCHANGED;
  // Writing a value also shows a hidden row again. The index does not depend on values, so the
  // dead flag is the only thing here that can concern it.
  setDead(index, false);
}

bool ddDepot::directDelete(Integer index) {
  if (!liveRange(index)) return false;
  size_t i = size_t(index);
  // Done while the object is still set: unindexRow ignores a row without one, so clearing first
  // would leave the row in its chain. The emptied row stays in the columns to keep later indexes
  // valid.
  unindexRow(index);
  _dead[i] = true;
  _no[i] = deletedNO;
  _obj[i] = 0;
  _prp[i] = 0;
  rowPropertiesStamp_ += 1;
  _vlu.set(i, Variant());
  _typ[i] = 0;
  lastCHANGED = ddUtils::markChg();
  _chg[i] = lastCHANGED;
  return true;
}

void ddDepot::renumberRecords() {
  std::vector<Integer> numbers;
  numbers.reserve(_no.size());
  for (size_t i = 1; i < _no.size(); ++i) {
    if (_no[i] > deletedNO && !_dead[i]) numbers.push_back(_no[i]);
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  // A number's place in the sorted list without duplicates, plus 1, is its new number: live
  // records 4, 9 and 20 become 1, 2 and 3, and a reference to 11 becomes 0.
  auto renumbered = [&](Integer old) {
    auto at = std::lower_bound(numbers.begin(), numbers.end(), old);
    return at != numbers.end() && *at == old ? Integer(at - numbers.begin()) + 1 : 0;
  };
  for (size_t i = 1; i < _no.size(); ++i) {
    if (_no[i] > deletedNO && !_dead[i]) _no[i] = renumbered(_no[i]);
    // A reference to a record that is not there names none, rather than one of the new numbers.
    if (auto ref = cast<ddIndiRef>(_vlu[i].objectValue())) ref->rec = renumbered(ref->rec);
  }
  // The next record continues directly after the highest new number: with three distinct numbers,
  // it gets 4.
  nextNO = Integer(numbers.size());
}

void ddDepot::directEmptyAll() {
  resetRows();
  nm2id = make<Dictionary>();
  id2nm = make<Dictionary>();
  issuedByNumber_ = {};
  forgetNamesAsked();
  // Numbering starts over with the registers, so the next user identifier gets 1 and the next
  // system one -1. An identifier still held from before may then share its number with a new one.
  nextID = 0;
  nextSYSID = 0;
  nextNO = 0;
  spareID = 0;
  spareSYSID = 0;
}

Ref<ddID> ddDepot::getO(Integer index) const {
  return validRow(index) ? objAt(size_t(index)) : Ref<ddID>();
}

Ref<ddID> ddDepot::getP(Integer index) const {
  return validRow(index) ? prpAt(size_t(index)) : Ref<ddID>();
}

Variant ddDepot::getV(Integer index) const {
  return validRow(index) ? _vlu[size_t(index)] : Variant();
}

Integer ddDepot::getN(Integer index) const {
  // Row 0 answers its placeholder number 0 and a deleted row answers -999, so -1 stands for an
  // index outside the rows.
  return validRow(index) ? _no[size_t(index)] : -1;
}

Integer ddDepot::getT(Integer index) const {
  return validRow(index) ? _typ[size_t(index)] : 0;
}

Integer ddDepot::getC(Integer index) const {
  return validRow(index) ? _chg[size_t(index)] : 0;
}

bool ddDepot::isDead(Integer index) const {
  return validRow(index) ? bool(_dead[size_t(index)]) : true;
}

// Looks through the rows one by one, so its cost grows with the store. It starts at the
// placeholder: asking for 0 answers row 0, and asking for -999 answers the first deleted row.
Integer ddDepot::getRECORD(Integer number) const {
  for (size_t i = 0; i < _no.size(); ++i) {
    if (_no[i] == number) return Integer(i);
  }
  return -1;
}

bool ddDepot::isValidRecord(Integer number) const {
  // Refused here because getRECORD would find 0 on the placeholder row.
  if (number == 0) return false;
  if (numbersRead_) {
    if (!numbersRead_->ascending) return numbersRead_->has(number);
    // As long as the numbers read are ascending, the column itself is sorted and can be searched
    // by halves; starting one further leaves the placeholder out.
    return std::binary_search(_no.begin() + 1, _no.end(), number);
  }
  return getRECORD(number) >= 0;
}

bool ddDepot::sameV(Integer index, const Variant& value) const {
  if (!validRow(index)) return false;
  const Variant& stored = _vlu[size_t(index)];
  auto a = stored.objectValue();
  auto b = value.objectValue();
  if (a && b) {
    auto idA = cast<ddID>(a), idB = cast<ddID>(b);
    if (idA && idB) return idA->no == idB->no;
    auto refA = cast<ddIndiRef>(a), refB = cast<ddIndiRef>(b);
    if (refA && refB) return refA->operator_compare(refB) == 0;
    if (isA<ddLibraRef>(a) && isA<ddLibraRef>(b)) return a.get() == b.get();
    // Other stored values are the same only if they are one object: two arrays with equal elements
    // in separate objects count as different.
    if (cast<ddSerializable>(a) && cast<ddSerializable>(b)) return a.get() == b.get();
  }
  return stored == value;
}
