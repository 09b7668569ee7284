/*
 * Keeps a list of records as two parallel sequences, the store in dd and the record index in
 * subset, which must change together at the same position. The readers answer for the entry at
 * current, so noMore has to be called before the first of them. populate adds to both sequences,
 * and recordDelete removes from both once the store has deleted the record.
 */
#include "store/ddRef.h"

#include <algorithm>

#include "foundation/trace.h"

void ddStoreList::clear() {
  one_ = nullptr;
  each_.reset();
  count_ = 0;
}

void ddStoreList::insert(size_t at, const Ref<ddDepot>& store) {
  at = std::min(at, count_);
  if (!each_) {
    if (count_ == 0) one_ = store;
    // While all entries share one store, the position makes no difference and counting is enough.
    if (store == one_) {
      ++count_;
      return;
    }
    // A second store: from now on each entry names its own.
    each_ = std::make_unique<std::vector<Ref<ddDepot>>>(count_, one_);
    one_ = nullptr;
  }
  each_->insert(each_->begin() + std::ptrdiff_t(at), store);
  ++count_;
}

void ddStoreList::erase(size_t at) {
  if (at >= count_) return;
  if (each_) each_->erase(each_->begin() + std::ptrdiff_t(at));
  // Emptying the list also lets go of the stores and returns it to the shared form.
  if (--count_ == 0) clear();
}

String ddRef::obj() {
  if (!atEntry()) return String();
  const auto& store = dd[size_t(current)];
  auto id = store->getO(subset[size_t(current)]);
  return id ? store->toNAME(id) : String();
}

String ddRef::prp() {
  if (!atEntry()) return String();
  const auto& store = dd[size_t(current)];
  auto id = store->getP(subset[size_t(current)]);
  return id ? store->toNAME(id) : String();
}

Variant ddRef::vlu() {
  if (!atEntry()) return Variant();
  return dd[size_t(current)]->getV(subset[size_t(current)]);
}

Ref<ddID> ddRef::objID() {
  if (!atEntry()) return Ref<ddID>();
  return dd[size_t(current)]->getO(subset[size_t(current)]);
}

Integer ddRef::recNo() {
  if (!atEntry()) return -1;
  return subset[size_t(current)];
}

bool ddRef::noMore() {
  current += 1;
  // With two entries, current goes from -1 to 0 and 1, answering false, then to 2, answering true.
  return current > count() - 1;
}

void ddRef::empty() {
  dd.clear();
  subset.clear();
  current = -1;
  others = 0;
}

void ddRef::populate(const Ref<ddDepot>& store, Integer index, Integer stamp) {
  if (!store) return;
  if (subset.empty()) {
    // Most lists are a bag's few records: room for them at once rather than one growth each.
    subset.reserve(4);
    dd.push_back(store);
    subset.push_back(index);
  } else {
    // The new entry lands right after the leading run: with others at 2 and five entries it takes
    // position 2. The run's length is not raised here.
    size_t at = size_t(std::min(others, count()));
    dd.insert(at, store);
    subset.insert(subset.begin() + long(at), index);
  }
  lastUpdate = stamp;
}

void ddRef::recordInsert(const Ref<ddID>& object, const Ref<ddID>& property, const Variant& value) {
  Ref<ddDepot> store = object->dd.lock();
  Integer index = store->directAdd(object, property, value);
  // An index of 0 or below adds no entry.
  if (index > 0) populate(store, index, store->getC(index));
}

bool ddRef::recordDelete(Integer position) {
  if (position < 0 || position >= count()) return false;
  // The record goes first, so a refusal by the store leaves the entry in place.
  if (!dd[size_t(position)]->directDelete(subset[size_t(position)])) return false;
  // Losing an entry of the leading run shortens the run, so later inserts still land directly
  // behind it.
  if (position < others) others = std::max(0, others - 1);
  dd.erase(size_t(position));
  subset.erase(subset.begin() + position);
  return true;
}

void ddRef::markDead(bool dead) {
  if (subset.empty()) return;
  // With others at 2 only positions 0 and 1 are marked; with others at 0 the whole list is.
  Integer last = others > 0 ? std::min(others, count()) - 1 : count() - 1;
  const Ref<ddDepot> first = dd[0];
  for (Integer i = 0; i <= last; ++i) {
    const auto& store = dd[size_t(i)];
    // The entries before the mismatch have already been marked and stay so.
    if (store.get() != first.get()) {
      trace::put("ddREF erreur majeure : bad seq OTHERS vs SELF data");
      dump();
      return;
    }
    store->setDead(subset[size_t(i)], dead);
  }
}

void ddRef::dump() {
  trace::put("RESULT SET---------");
  for (size_t i = 0; i < subset.size(); ++i) dd[i]->dumpLine(subset[i]);
  trace::put("-------------------");
}
