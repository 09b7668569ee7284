#pragma once
// An identifier of an object or a property in one store: positive numbers for user identifiers, negative
// for system identifiers. One identifier object is shared by every row, value and owner that names it.

#include "store/ddSerializable.h"

// The store an identifier belongs to; not an owner. Its address is kept beside the weak reference, so that
// asking whether it is a given store, as every record written asks twice, touches no reference count.
class ddHome {
 public:
  ddHome() = default;
  ddHome(const Ref<ddDepot>& store) : store_(store), at_(store.get()) {}
  ddHome& operator=(const Ref<ddDepot>& store) {
    store_ = store;
    at_ = store.get();
    return *this;
  }
  Ref<ddDepot> lock() const { return store_.lock(); }
  bool expired() const { return store_.expired(); }
  void reset() {
    store_.reset();
    at_ = nullptr;
  }
  // A live store's address is its own: while the store lives, no other can stand there.
  bool is(const ddDepot* store) const { return store && at_ == store && !store_.expired(); }

 private:
  WeakRef<ddDepot> store_;
  const ddDepot* at_ = nullptr;
};

class ddID : public Object, public ddSerializable {
 public:
  ddID() = default;
  ddID(const Ref<ddDepot>& store, Integer number);
  // The caller supplies the "•" of a system name.
  ddID(const Ref<ddDepot>& store, Integer number, const String& name);

  Integer no = 0;
  ddHome dd;  // the store it belongs to
  String nm;  // as registered, with its "•" for a named system identifier

  // 0 when equal (same object or same number, whatever the store), -1 otherwise; never an order.
  Integer operator_compare(const Ref<ddID>& other) const;
  Integer operator_compare(Integer number) const;
  String operator_convert() const { return textForm(); }
  bool isSystem() const { return no < 0; }
  // The registered name, without its "•" for a system identifier.
  String name() const;
  void becomes(const Ref<ddID>& other);
  // Whether the identifier belongs to that store.
  bool belongsTo(const ddDepot* store) const { return store ? dd.is(store) : !dd.lock(); }

  String serializeDUMP() override { return textForm(); }
  Integer serializTYP() override { return -1; }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>&) override {}
  Integer serializeVALUE() override { return no; }

  std::optional<String> toText() const override { return textForm(); }

 private:
  friend class ddDepot;
  String textForm() const;
  // Its place in its store's table of the identifiers that rows name (0: none yet); the store checks it
  // against the table, so a place left from a store emptied since is taken again.
  uint32_t rowSlot_ = 0;
  // Read from a file's name table: the store writes the name again, whether a record names it or not.
  bool readFromFile_ = false;
};
