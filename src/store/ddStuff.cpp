/*
 * Finds, writes and walks records held in two parallel lists: entry i is row subset[i] of store
 * dd[i]. A name becomes an identifier, position() finds its first entry, and the value is read
 * from or written to that row; a property without an entry gets a new row, which populateWith
 * lists. entryProps_ mirrors the entries' property numbers in reverse, so a change to the lists
 * must update it or clear entryPropsKept_. Loops and scans share loopIndex, so starting one on a
 * bag disturbs the other.
 */
#include "store/ddStuff.h"

#include <algorithm>

Ref<ddDepot> ddStuff::ownerStore() const {
  if (!owner) return Ref<ddDepot>();
  return owner->dd.lock();
}

// The pointer names an element of dd, so it is good only until the list changes.
const Ref<ddDepot>* ddStuff::listedOwnerStore() const {
  if (!owner || dd.empty() || !owner->dd.is(dd.front().get())) return nullptr;
  return &dd.front();
}

bool ddStuff::entryHasProperty(Integer position, const Ref<ddID>& prop) const {
  const ddID* p = dd[size_t(position)]->propertyAt(subset[size_t(position)]);
  return p && prop && p->no == prop->no;
}

Ref<ddID> ddStuff::propertyID(std::string_view property) const {
  if (const Ref<ddDepot>* listed = listedOwnerStore()) return (*listed)->asIDsystemNamed(property);
  auto store = ownerStore();
  return store ? store->asIDsystemNamed(property) : Ref<ddID>();
}

bool ddStuff::entryPropsFresh() const {
  // The order matters: entryPropsStore_ is a bare pointer and is followed only once it equals the
  // first entry's store, which that entry keeps alive.
  return entryPropsKept_ && !dd.empty() && dd.size() == subset.size() &&
         entryProps_.size() == subset.size() && dd.front().get() == entryPropsStore_ &&
         entryPropsStore_->rowPropertiesStamp() == entryPropsStamp_;
}

void ddStuff::keepEntryProps() const {
  // Stays false until the table is complete, so the early returns below leave position() on its
  // slow path.
  entryPropsKept_ = false;
  if (subset.empty() || dd.size() != subset.size()) return;
  const ddDepot* store = dd.front().get();
  entryProps_.clear();
  // Room for what the entry list has room for: a new object's bag grows entry by entry as it binds.
  entryProps_.reserve(std::max<size_t>(subset.capacity(), 8));
  for (size_t i = subset.size(); i-- > 0;) {
    // Entries of several stores are looked up entry by entry.
    if (dd[i].get() != store) return;
    const ddID* p = store->propertyAt(subset[i]);
    entryProps_.push_back(p ? int64_t(p->no) : noProperty);
  }
  entryPropsStore_ = store;
  entryPropsStamp_ = store->rowPropertiesStamp();
  entryPropsKept_ = true;
}

// Call after the entry is in the lists: the table must then be exactly one shorter than subset.
// Otherwise, or for a row of another store, the table is dropped and a later look-up tries to
// rebuild it.
void ddStuff::noteEntryAdded(size_t position, const ddID* p) {
  if (!entryPropsKept_) return;
  if (position >= subset.size() || entryProps_.size() + 1 != subset.size() ||
      dd[position].get() != entryPropsStore_) {
    entryPropsKept_ = false;
    return;
  }
  // Counting from the end matches the reversed order: position 0 appends, and in a table of three,
  // position 2 goes in before the last two numbers.
  entryProps_.insert(entryProps_.end() - long(position), p ? int64_t(p->no) : noProperty);
}

Integer ddStuff::position(const Ref<ddID>& prop) const {
  if (!prop) return -1;
  if (!entryPropsFresh()) keepEntryProps();
  if (entryPropsKept_) {
    const int64_t no = prop->no;
    const size_t n = entryProps_.size();
    // Walks from the table's end, which is the front of the list, so the first match is the newest
    // record. With n = 3, a hit at k = 2 is position 0 and one at k = 0 is position 2.
    for (size_t k = n; k-- > 0;)
      if (entryProps_[k] == no) return Integer(n - 1 - k);
    return -1;
  }
  // Reached when no table could be made, as with entries of several stores.
  for (size_t i = 0; i < subset.size(); ++i)
    if (entryHasProperty(Integer(i), prop)) return Integer(i);
  return -1;
}

Integer ddStuff::find(const String& property, Ref<ddID>& prop) {
  prop = propertyID(property);
  return position(prop);
}

Variant ddStuff::at(const String& property) {
  return at(propertyID(property));
}

Variant ddStuff::at(const Ref<ddID>& prop) {
  Integer i = position(prop);
  if (i < 0) return Variant();
  return valueAt(i);
}

Variant ddStuff::valueAt(Integer position) const {
  return dd[size_t(position)]->getV(subset[size_t(position)]);
}

void ddStuff::writeAt(Integer position, const Variant& value) {
  const auto& s = dd[size_t(position)];
  Integer index = subset[size_t(position)];
  s->setV(index, value);
  // Taking over the row's new stamp keeps isUpToDate from reporting the bag's own write as a
  // change.
  lastUpdate = s->getC(index);
}

void ddStuff::add(const Ref<ddID>& prop, Variant value) {
  if (!prop) return;
  const Ref<ddDepot>* listed = listedOwnerStore();
  const Ref<ddDepot> held = listed ? Ref<ddDepot>() : ownerStore();
  // May name the entry list's own element: the list copies what it inserts before it moves its entries.
  const Ref<ddDepot>& store = listed ? *listed : held;
  if (!store) return;
  Integer index = store->directAdd(owner, prop, std::move(value));
  if (index > 0) populateWith(store, index, store->getC(index), prop.get());
}

void ddStuff::populate(const Ref<ddDepot>& store, Integer index, Integer stamp) {
  if (store) populateWith(store, index, stamp, store->propertyAt(index));
}

void ddStuff::populateWith(const Ref<ddDepot>& store, Integer index, Integer stamp, const ddID* property) {
  // Worked out before ddRef::populate, which changes the count; it must be the place where that
  // call inserts the entry, or the table would no longer line up with the list.
  const size_t at = subset.empty() ? 0 : size_t(std::min(others, count()));
  ddRef::populate(store, index, stamp);
  noteEntryAdded(at, property);
}

void ddStuff::empty() {
  ddRef::empty();
  entryPropsKept_ = false;
}

bool ddStuff::recordDelete(Integer position) {
  entryPropsKept_ = false;
  return ddRef::recordDelete(position);
}

void ddStuff::setAt(const String& property, const Variant& value) {
  setAt(propertyID(property), value);
}

void ddStuff::setAt(const Ref<ddID>& prop, const Variant& value) {
  if (!prop || !ownerStore()) return;
  Integer i = position(prop);
  if (i >= 0)
    writeAt(i, value);
  else
    add(prop, value);
}

Variant ddStuff::at(const String& property, const Variant& defaultValue) {
  Variant found = at(property);
  // A stored nil counts as missing: setAt then finds its record and overwrites it instead of
  // adding a second one.
  if (found.isNil() && !defaultValue.isNil()) {
    setAt(property, defaultValue);
    return defaultValue;
  }
  return found;
}

Ref<ddID> ddStuff::asIDat(const String& property) {
  auto store = ownerStore();
  if (!store) return Ref<ddID>();
  Variant found = at(property);
  if (auto id = found.objectAs<ddID>()) return id;
  // Something else stored there is the caller's mistake; it is not overwritten.
  if (!found.isNil()) return Ref<ddID>();
  auto id = store->asIDsystem();
  setAt(property, id);
  return id;
}

void ddStuff::setGather(const Ref<ddID>& newOwner) {
  owner = newOwner;
  gather();
}

void ddStuff::gather() {
  empty();
  auto store = ownerStore();
  // An identifier that names no row yet (one just issued) has nothing to gather. Its object is about to
  // write its records: room for a page object's usual count is made at once rather than grown.
  if (!store || !store->hasRows(owner->no)) {
    if (store) subset.reserve(freshRecords);
    return;
  }
  // The owner's live rows, newest first, as a search for the owner fills a list, without its matching of
  // every row and the growth of the list one entry at a time; the table of their properties with them.
  size_t rows = 0;
  // Counts dead rows too, so the room made is an upper bound and the second walk does not outgrow
  // it.
  store->eachRowNewestFirst(owner->no, [&rows](Integer) { ++rows; });
  subset.reserve(rows);
  entryProps_.clear();
  entryProps_.reserve(rows);
  store->eachRowNewestFirst(owner->no, [&](Integer row) {
    if (store->isDead(row)) return;
    // Rows come newest first, so the first live one sets the stamp that isUpToDate compares with.
    if (subset.empty()) lastUpdate = store->getC(row);
    dd.push_back(store);
    subset.push_back(row);
    const ddID* p = store->propertyAt(row);
    entryProps_.push_back(p ? int64_t(p->no) : noProperty);
  });
  if (subset.empty()) return;
  // Filled in list order above; the table is kept last entry first.
  std::reverse(entryProps_.begin(), entryProps_.end());
  entryPropsStore_ = store.get();
  entryPropsStamp_ = store->rowPropertiesStamp();
  entryPropsKept_ = true;
}

// Answers false once per change, because it takes the newer stamp over. With lastUpdate 40 and
// rows stamped 38 and 45 it answers false and keeps 45; the next call answers true.
bool ddStuff::isUpToDate() {
  Integer newest = 0;
  for (size_t i = 0; i < subset.size(); ++i) newest = std::max(newest, dd[i]->getC(subset[i]));
  if (newest <= lastUpdate) return true;
  lastUpdate = newest;
  return false;
}

void ddStuff::populate(const Ref<ddID>& object, Integer index, Integer stamp) {
  if (!object) return;
  Ref<ddDepot> store = object->dd.lock();
  if (!store) return;
  // The first others entries are the owner's own. With others = 2 and five entries, another
  // object's record goes in at 2, behind them; an own record goes in at 0 and others becomes 3.
  size_t at = size_t(std::min(others, count()));
  if (owner && object->no == owner->no) {
    at = 0;
    others += 1;
  }
  // Room for a bag's few records at once, as in ddRef::populate.
  if (dd.empty()) subset.reserve(4);
  dd.insert(at, store);
  subset.insert(subset.begin() + long(at), index);
  lastUpdate = stamp;
  noteEntryAdded(at, store->propertyAt(index));
}

void ddStuff::insert(const String& property, const Variant& value) {
  auto store = ownerStore();
  if (!store) return;
  recordInsert(owner, store->asIDsystemNamed(property), value);
}

Variant ddStuff::remove(const String& property) {
  Ref<ddID> prop;
  Integer i = find(property, prop);
  if (i < 0) return Variant();
  // Read before the delete, after which position i may no longer name this record.
  Variant value = dd[size_t(i)]->getV(subset[size_t(i)]);
  recordDelete(i);
  return value;
}

void ddStuff::remove(const String& property, const Variant& value) {
  auto store = ownerStore();
  if (!store) return;
  auto prop = store->asIDsystemNamed(property);
  for (Integer i = 0; i < count(); ++i) {
    if (entryHasProperty(i, prop) && dd[size_t(i)]->getV(subset[size_t(i)]) == value) {
      recordDelete(i);
      // Stops at the first match, so the loop does not go on over a list the delete has changed;
      // further equal records stay.
      return;
    }
  }
}

void ddStuff::loopStart(const String& property) {
  auto store = ownerStore();
  if (!store) return;
  loopTag = store->asIDsystemNamed(property);
  loopIndex = 0;
}

// Nil marks the end, but a record holding nil answers the same. At the end loopTag is cleared, so
// later calls answer nil until loopStart runs again.
Variant ddStuff::loopNext() {
  if (!loopTag) return Variant();
  // A scan may have left -999 here.
  if (loopIndex < 0) loopIndex = 0;
  for (Integer i = loopIndex; i < count(); ++i) {
    if (entryHasProperty(i, loopTag)) {
      loopIndex = i + 1;
      return dd[size_t(i)]->getV(subset[size_t(i)]);
    }
  }
  loopTag = Ref<ddID>();
  return Variant();
}

void ddStuff::scanStart() {
  if (owner) loopIndex = 0;
}

Variant ddStuff::scanNext() {
  // A scan ended by scanWhatProp (-999) or never started answers the end.
  if (loopIndex < 0 || loopIndex >= count()) return Variant();
  Integer i = loopIndex;
  loopIndex += 1;
  return dd[size_t(i)]->getV(subset[size_t(i)]);
}

Ref<ddID> ddStuff::scanWhatProp() {
  // scanNext has already moved on, so its entry is one back. At the end scanNext does not move:
  // with three entries loopIndex stays 3 and this still names entry 2.
  Integer last = loopIndex - 1;
  if (last < 0) return Ref<ddID>();
  if (last >= count()) {
    loopIndex = -999;
    return Ref<ddID>();
  }
  return dd[size_t(last)]->getP(subset[size_t(last)]);
}
