#include "platform/Dictionary.h"

long Dictionary::find(const Variant& key) const {
  auto range = index_.equal_range(key.hashKey());
  for (auto it = range.first; it != range.second; ++it) {
    if (entries_[it->second].key.sameKey(key)) return long(it->second);
  }
  return -1;
}

Variant Dictionary::Key(Integer index) const {
  if (index < 0 || size_t(index) >= entries_.size()) throw OutOfBoundsException("Dictionary.Key");
  return entries_[size_t(index)].key;
}

const Variant& Dictionary::valueAt(Integer index) const {
  if (index < 0 || size_t(index) >= entries_.size()) throw OutOfBoundsException("Dictionary.valueAt");
  return entries_[size_t(index)].value;
}

Variant Dictionary::Value(const Variant& key) const {
  long i = find(key);
  if (i < 0) throw KeyNotFoundException(key.stringValue());
  return entries_[size_t(i)].value;
}

Variant Dictionary::Lookup(const Variant& key, const Variant& fallback) const {
  long i = find(key);
  return i < 0 ? fallback : entries_[size_t(i)].value;
}

void Dictionary::setValue(const Variant& key, const Variant& value) {
  long i = find(key);
  if (i >= 0) {
    entries_[size_t(i)].value = value;
    return;
  }
  entries_.push_back({key, value});
  index_.emplace(key.hashKey(), entries_.size() - 1);
}

void Dictionary::Remove(const Variant& key) {
  long i = find(key);
  if (i < 0) return;
  entries_.erase(entries_.begin() + i);
  reindex();
}

void Dictionary::Clear() {
  entries_.clear();
  index_.clear();
}

void Dictionary::reindex() {
  index_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    index_.emplace(entries_[i].key.hashKey(), i);
  }
}

std::vector<Variant> Dictionary::Keys() const {
  std::vector<Variant> out;
  out.reserve(entries_.size());
  for (auto& e : entries_) out.push_back(e.key);
  return out;
}

std::vector<Variant> Dictionary::Values() const {
  std::vector<Variant> out;
  out.reserve(entries_.size());
  for (auto& e : entries_) out.push_back(e.value);
  return out;
}
