#include "platform/Dictionary.h"

#include "platform/Strings.h"

long Dictionary::find(const Variant& key) const {
  return find(key, key.hashKey());
}

long Dictionary::find(const Variant& key, size_t hash) const {
  auto range = index_.equal_range(hash);
  for (auto it = range.first; it != range.second; ++it) {
    if (slots_[it->second].key.sameKey(key)) return long(it->second);
  }
  return -1;
}

const Dictionary::Entry& Dictionary::entryAt(Integer index, const char* what) const {
  if (index < 0 || size_t(index) >= live_) throw OutOfBoundsException(what);
  if (gaps_ > 0) compact();
  return slots_[head_ + size_t(index)];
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

void Dictionary::setValue(const Variant& key, const Variant& value) {
  // One hash serves the search and the new entry.
  const size_t hash = key.hashKey();
  long i = find(key, hash);
  if (i >= 0) {
    slots_[size_t(i)].value = value;
    return;
  }
  slots_.push_back({key, value, hash, true});
  index_.emplace(hash, slots_.size() - 1);
  ++live_;
}

void Dictionary::Remove(const Variant& key) {
  long found = find(key);
  if (found < 0) return;
  size_t slot = size_t(found);
  auto range = index_.equal_range(slots_[slot].hash);
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second == slot) {
      index_.erase(it);
      break;
    }
  }
  slots_[slot] = Entry{Variant(), Variant(), 0, false};
  --live_;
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
  index_.clear();
  head_ = 0;
  gaps_ = 0;
  live_ = 0;
}

void Dictionary::compact() const {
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
  // The stored hashes rebuild the index without folding a key again.
  index_.clear();
  for (size_t i = 0; i < slots_.size(); ++i) index_.emplace(slots_[i].hash, i);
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
