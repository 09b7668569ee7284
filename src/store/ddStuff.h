#pragma once
// The property bag of one store object (its owner): lists the owner's records and reads, writes and
// defaults its properties by name. Names compare case-blind; where a property has several records, the
// newest one (first in the list) is the property's record.

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "store/ddRef.h"

// The value itself as a T when it is of exactly that stored kind and nothing else holds it: it is in no
// record, so a binding may store it as it is instead of a copy (new objects and copies make their values
// so). Nil otherwise.
template <class T, class U>
Ref<T> heldOnlyHereAs(const Ref<U>& value) {
  const U* held = value.get();
  if (!held || typeid(*held) != typeid(T) || value.shared().use_count() != 1) return Ref<T>();
  return Ref<T>(std::static_pointer_cast<T>(value.shared()));
}

class ddStuff : public ddRef {
 public:
  ddStuff() = default;

  Ref<ddID> owner;    // nil: an unbound bag
  Ref<ddID> loopTag;  // the property of the running loop, nil when none runs
  Integer loopIndex = 0;

  // =at: writes into the property's record, or adds one.
  virtual void setAt(const String& property, const Variant& value);
  virtual Variant at(const String& property);
  // The store's identifier of a property name, nil for an unbound bag: a caller that reads a property and
  // then writes it looks its name up once.
  Ref<ddID> propertyID(std::string_view property) const;
  Variant at(const Ref<ddID>& prop);
  void setAt(const Ref<ddID>& prop, const Variant& value);
  // The stored value, or the default stored and answered (itself, for an object); a nil default stores
  // nothing.
  virtual Variant at(const String& property, const Variant& defaultValue);
  // The value of the kind T under the property. Nothing stored, or a value of another kind (a damaged or
  // foreign file, told through wrongKind), stores the default instead and answers it. The default is
  // made only then, and the name is looked up once. A value of exactly the kind T, as stored values
  // mostly are, is taken without a search of its class tree.
  template <class T, class MakeDefault>
  Ref<T> boundAs(std::string_view property, MakeDefault makeDefault, bool* wrongKind = nullptr) {
    const Ref<ddID> prop = propertyID(property);
    // The bag is walked once: the record found is read and, when it must, written in place.
    const Integer i = position(prop);
    if (i >= 0) {
      const Variant stored = valueAt(i);
      if (!stored.isNil()) {
        const Ref<Object> object = stored.objectValue();
        const Object* held = object.get();
        if (held && typeid(*held) == typeid(T)) return Ref<T>(std::static_pointer_cast<T>(object.shared()));
        if (Ref<T> value = cast<T>(object)) return value;
        if (wrongKind) *wrongKind = true;
      }
    }
    Ref<T> value = makeDefault();
    if (i >= 0)
      writeAt(i, value);
    else
      add(prop, Variant(value));
    return value;
  }
  // =gather
  virtual void setGather(const Ref<ddID>& newOwner);
  virtual void gather();
  virtual bool isUpToDate();
  // Keeps the owner's own records ahead of other objects' records.
  virtual void populate(const Ref<ddID>& object, Integer index, Integer stamp);
  // The entries change through these (and gather): each keeps the bag's table of property numbers.
  void populate(const Ref<ddDepot>& store, Integer index, Integer stamp) override;
  void empty() override;
  bool recordDelete(Integer position) override;
  virtual Variant loopNext();
  virtual void loopStart(const String& property);
  // Deletes the property's record and answers the value it held.
  virtual Variant remove(const String& property);
  virtual void insert(const String& property, const Variant& value);
  // Deletes the first record of the property that holds the value.
  virtual void remove(const String& property, const Variant& value);
  virtual Ref<ddID> scanWhatProp();
  virtual void scanStart();
  virtual Variant scanNext();
  // The identifier stored under the property, or a new unnamed system identifier stored there.
  virtual Ref<ddID> asIDat(const String& property);

 private:
  Ref<ddDepot> ownerStore() const;
  // The owner's store when the entry list holds it already (nil otherwise): a record written or a name
  // looked up then takes no reference to the store of its own.
  const Ref<ddDepot>* listedOwnerStore() const;
  // The list position of the property's record, -1 when none; the property identifier goes into prop.
  Integer find(const String& property, Ref<ddID>& prop);
  Integer position(const Ref<ddID>& prop) const;
  // The value of the record at a list position; a new value written there; a new record of the property.
  Variant valueAt(Integer position) const;
  void writeAt(Integer position, const Variant& value);
  void add(const Ref<ddID>& prop, Variant value);
  bool entryHasProperty(Integer position, const Ref<ddID>& prop) const;

  // The property number of each entry, the last entry first (new entries mostly go in front, and so at the
  // table's end), for bags whose entries are rows of one store: a look-up reads this flat table rather than
  // every entry's row. Made by a gather or the first look-up, kept by the bag's own changes, and made again
  // once the store changed the property of a row it had.
  static constexpr int64_t noProperty = INT64_MIN;
  // The records a new page object writes as it binds, about: a box or a link writes sixteen.
  static constexpr size_t freshRecords = 16;
  mutable std::vector<int64_t> entryProps_;
  mutable const ddDepot* entryPropsStore_ = nullptr;
  mutable uint64_t entryPropsStamp_ = 0;
  mutable bool entryPropsKept_ = false;
  bool entryPropsFresh() const;
  void keepEntryProps() const;
  // A new entry at the position; the table follows when the entry is a row of its store.
  void noteEntryAdded(size_t position, const ddID* property);
  // populate for a row whose property the caller knows.
  void populateWith(const Ref<ddDepot>& store, Integer index, Integer stamp, const ddID* property);
};
