#include "platform/Dictionary.h"

#include "platform/Strings.h"

namespace {
// Up to this many slots are walked rather than looked up in a table.
constexpr size_t kWalkedSlots = 8;
}  // namespace

long Dictionary::find(const Variant& key) const {
  return find(key, key.hashKey());
}

size_t Dictionary::cellOf(size_t hash) const {
  // Fibonacci hashing: an object key hashes its address, whose low bits are all alike.
  return size_t((uint64_t(hash) * 0x9e3779b97f4a7c15ull) >> tableShift_);
}

long Dictionary::find(const Variant& key, size_t hash) const {
  if (table_.empty()) {
    for (size_t i = head_; i < slots_.size(); ++i) {
      const Entry& e = slots_[i];
      if (e.live && e.hash == hash && e.key.sameKey(key)) return long(i);
    }
    return -1;
  }
  const size_t mask = table_.size() - 1;
  for (size_t c = cellOf(hash);; c = (c + 1) & mask) {
    const uint32_t cell = table_[c];
    if (cell == 0) return -1;
    const size_t slot = cell - 1;
    if (slot < slots_.size()) {
      const Entry& e = slots_[slot];
      if (e.live && e.hash == hash && e.key.sameKey(key)) return long(slot);
    }
  }
}

void Dictionary::rebuildTable() const {
  size_t length = 16;
  size_t shift = 60;
  while (length < 2 * (live_ + 1)) length *= 2, --shift;
  table_.assign(length, 0);
  tableShift_ = shift;
  cellsUsed_ = 0;
  const size_t mask = length - 1;
  for (size_t i = head_; i < slots_.size(); ++i) {
    if (!slots_[i].live) continue;
    size_t c = cellOf(slots_[i].hash);
    while (table_[c] != 0) c = (c + 1) & mask;
    table_[c] = uint32_t(i + 1);
    ++cellsUsed_;
  }
}

const Dictionary::Entry& Dictionary::entryAt(Integer index, const char* what) const {
  if (index < 0 || size_t(index) >= live_) throw OutOfBoundsException(what);
  if (gaps_ == 0) return slots_[head_ + size_t(index)];
  // Listed, not closed: a pointer into a value handed out before stays good.
  if (!liveListed_) {
    walked_ += slots_.size() - head_;
    liveSlots_.clear();
    liveSlots_.reserve(live_);
    for (size_t i = head_; i < slots_.size(); ++i)
      if (slots_[i].live) liveSlots_.push_back(uint32_t(i));
    liveListed_ = true;
  }
  return slots_[liveSlots_[size_t(index)]];
}

Variant Dictionary::Key(Integer index) const {
  return entryAt(index, "Dictionary.Key").key;
}

const Variant& Dictionary::valueAt(Integer index) const {
  return entryAt(index, "Dictionary.valueAt").value;
}

Variant Dictionary::Value(const Variant& key) const {
  long i = find(key);
  if (i < 0) throw KeyNotFoundException(key.stringValue());
  return slots_[size_t(i)].value;
}

Variant Dictionary::Lookup(const Variant& key, const Variant& fallback) const {
  long i = find(key);
  return i < 0 ? fallback : slots_[size_t(i)].value;
}

Variant Dictionary::Lookup(const HashedKey& key, const Variant& fallback) const {
  long i = find(key.key(), key.hash());
  return i < 0 ? fallback : slots_[size_t(i)].value;
}

const Variant* Dictionary::valueIfAny(const HashedKey& key) const {
  long i = find(key.key(), key.hash());
  return i < 0 ? nullptr : &slots_[size_t(i)].value;
}

void Dictionary::setValue(const Variant& key, const Variant& value) {
  // One hash serves the search and the new entry.
  const size_t hash = key.hashKey();
  long i = find(key, hash);
  if (i >= 0) {
    slots_[size_t(i)].value = value;
    return;
  }
  insertNew(key, hash, value);
}

void Dictionary::setValue(const HashedKey& key, const Variant& value) {
  long i = find(key.key(), key.hash());
  if (i >= 0) {
    slots_[size_t(i)].value = value;
    return;
  }
  insertNew(key.key(), key.hash(), value);
}

void Dictionary::insertNew(const Variant& key, size_t hash, const Variant& value) {
  slots_.push_back({key, value, hash, true});
  ++live_;
  if (liveListed_) liveSlots_.push_back(uint32_t(slots_.size() - 1));
  if (table_.empty()) {
    if (slots_.size() - head_ > kWalkedSlots) rebuildTable();
    return;
  }
  // Kept at most three quarters full, the cells left by removals included.
  if (4 * (cellsUsed_ + 1) > 3 * table_.size()) {
    rebuildTable();
    return;
  }
  const size_t mask = table_.size() - 1;
  size_t c = cellOf(hash);
  while (table_[c] != 0) c = (c + 1) & mask;
  table_[c] = uint32_t(slots_.size());
  ++cellsUsed_;
}

void Dictionary::Remove(const Variant& key) {
  removeSlot(find(key));
}

void Dictionary::Remove(const HashedKey& key) {
  removeSlot(find(key.key(), key.hash()));
}

void Dictionary::reserve(Integer entries) {
  // Gaps not closed yet keep their slots.
  if (entries > 0) slots_.reserve(slots_.size() - live_ + size_t(entries));
}

void Dictionary::removeSlot(long found) {
  if (found < 0) return;
  size_t slot = size_t(found);
  // Its cell stays: a look-up that reaches it finds the slot gone, or taken by another key.
  slots_[slot] = Entry{Variant(), Variant(), 0, false};
  --live_;
  liveListed_ = false;
  ++gaps_;
  while (head_ < slots_.size() && !slots_[head_].live) ++head_, --gaps_;
  while (slots_.size() > head_ && !slots_.back().live) slots_.pop_back(), --gaps_;
  if (live_ == 0) {
    Clear();
    return;
  }
  // Closing the gaps costs O(Count), paid for by the removals since the last time.
  if (gaps_ > live_ || head_ > live_) compact();
}

void Dictionary::Clear() {
  slots_.clear();
  table_.clear();
  tableShift_ = 64;
  cellsUsed_ = 0;
  head_ = 0;
  gaps_ = 0;
  live_ = 0;
  liveSlots_.clear();
  liveListed_ = false;
}

void Dictionary::compact() {
  walked_ += slots_.size() - head_;
  size_t to = 0;
  for (size_t from = head_; from < slots_.size(); ++from) {
    if (!slots_[from].live) continue;
    if (to != from) slots_[to] = std::move(slots_[from]);
    ++to;
  }
  slots_.resize(to);
  head_ = 0;
  gaps_ = 0;
  liveListed_ = false;
  // The stored hashes make the table again without folding a key again.
  if (slots_.size() > kWalkedSlots) {
    rebuildTable();
  } else {
    table_.clear();
    tableShift_ = 64;
    cellsUsed_ = 0;
  }
}

std::vector<Variant> Dictionary::Keys() const {
  std::vector<Variant> out;
  out.reserve(live_);
  for (size_t i = head_; i < slots_.size(); ++i)
    if (slots_[i].live) out.push_back(slots_[i].key);
  return out;
}

std::vector<Variant> Dictionary::Values() const {
  std::vector<Variant> out;
  out.reserve(live_);
  for (size_t i = head_; i < slots_.size(); ++i)
    if (slots_[i].live) out.push_back(slots_[i].value);
  return out;
}
