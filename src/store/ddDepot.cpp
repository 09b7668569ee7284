#include "store/ddDepot.h"

#include "store/ddIndiRef.h"
#include "store/ddLibraRef.h"
#include "store/ddUtils.h"

namespace {
const String systemMark = "\xE2\x80\xA2";  // "•" in front of a system identifier's name
}

ddDepot::ddDepot() : nm2id(make<Dictionary>()), id2nm(make<Dictionary>()) {
  addPlaceholder();
}

void ddDepot::addPlaceholder() {
  _no.assign(1, 0);
  _obj.assign(1, Ref<ddID>());
  _prp.assign(1, Ref<ddID>());
  _vlu.assign(1, Variant());
  _typ.assign(1, 0);
  _chg.assign(1, 0);
  _dead.assign(1, false);
}

// --- Identifiers

Ref<ddID> ddDepot::asID(const Variant& value) {
  if (value.isNil()) return Ref<ddID>();
  String text = value.stringValue();
  // Every user identifier is named: an empty name would be registered nowhere by name and come back from a
  // file as "N/A".
  if (text.empty()) return Ref<ddID>();
  if (auto found = nm2id->Lookup(text, Variant()).objectAs<ddID>()) return found;
  nextID += 1;
  auto id = make<ddID>(selfRef(this), nextID, text);
  nm2id->setValue(text, id);
  id2nm->setValue(nextID, id);
  return id;
}

Ref<ddID> ddDepot::asIDsystem(const Variant& value) {
  if (value.isNil()) {
    nextSYSID -= 1;
    auto id = make<ddID>(selfRef(this), nextSYSID);
    id2nm->setValue(nextSYSID, id);
    return id;
  }
  String name = systemMark + value.stringValue();
  if (auto found = nm2id->Lookup(name, Variant()).objectAs<ddID>()) return found;
  nextSYSID -= 1;
  auto id = make<ddID>(selfRef(this), nextSYSID, name);
  nm2id->setValue(name, id);
  id2nm->setValue(nextSYSID, id);
  return id;
}

Ref<ddID> ddDepot::toID(const Variant& value) const {
  switch (value.kind()) {
    case Variant::Kind::Object:
      return value.objectAs<ddID>();
    case Variant::Kind::String:
      return nm2id->Lookup(value, Variant()).objectAs<ddID>();
    case Variant::Kind::Integer:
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
  if (number < 0) return true;
  return number != 0 && id2nm->HasKey(number);
}

bool ddDepot::isValidName(const String& name) const {
  return nm2id->HasKey(name);
}

bool ddDepot::directChangeID(const String& newName, const Ref<ddID>& id) {
  if (!id->belongsTo(this) || id->no < 0 || !id2nm->HasKey(id->no)) return false;
  // A user identifier always keeps a name.
  if (newName.empty()) return false;
  if (!id->nm.empty() && nm2id->Lookup(id->nm, Variant()).objectAs<ddID>() == id) nm2id->Remove(id->nm);
  auto other = nm2id->Lookup(newName, Variant()).objectAs<ddID>();
  if (!other) {
    id->nm = newName;
    nm2id->setValue(newName, id);
    return true;
  }
  id2nm->Remove(id->no);
  id->becomes(other);
  return true;
}

// --- Records

Integer ddDepot::directAdd(const Ref<ddID>& obj, const Ref<ddID>& prp, const Variant& value) {
  bool foreign = !obj->belongsTo(this);
  if (!prp->belongsTo(this)) foreign = true;
  if (foreign) return foreignID;
  nextNO += 1;
  _dead.push_back(false);
  _no.push_back(nextNO);
  _obj.push_back(obj);
  _prp.push_back(prp);
  _vlu.push_back(value);
  _typ.push_back(0);
  lastCHANGED = ddUtils::markChg();
  _chg.push_back(lastCHANGED);
  return rowCount();
}

bool ddDepot::directUpdate(Integer index, const Ref<ddID>& obj, const Ref<ddID>& prp, const Variant& value) {
  if (obj && !obj->belongsTo(this)) return false;
  if (prp && !prp->belongsTo(this)) return false;
  if (!liveRange(index)) return false;
  if (obj) _obj[size_t(index)] = obj;
  if (prp) _prp[size_t(index)] = prp;
  if (!value.isNil()) _vlu[size_t(index)] = value;
  _dead[size_t(index)] = false;
  lastCHANGED = ddUtils::markChg();
  _chg[size_t(index)] = lastCHANGED;
  return true;
}

void ddDepot::setV(Integer index, const Variant& value) {
  if (!liveRange(index)) return;
  _vlu[size_t(index)] = value;
  // A value change is a record change: the store's latest stamp follows it, so whoever compares lastMrk
  // sees it.
  lastCHANGED = ddUtils::markChg();
  _chg[size_t(index)] = lastCHANGED;
  _dead[size_t(index)] = false;
}

bool ddDepot::directDelete(Integer index) {
  if (!liveRange(index)) return false;
  size_t i = size_t(index);
  _dead[i] = true;
  _no[i] = deletedNO;
  _obj[i] = Ref<ddID>();
  _prp[i] = Ref<ddID>();
  _vlu[i] = Variant();
  _typ[i] = 0;
  lastCHANGED = ddUtils::markChg();
  _chg[i] = lastCHANGED;
  return true;
}

void ddDepot::directEmptyAll() {
  addPlaceholder();
  nm2id = make<Dictionary>();
  id2nm = make<Dictionary>();
  nextID = 0;
  nextSYSID = 0;
  nextNO = 0;
}

Ref<ddID> ddDepot::getO(Integer index) const {
  return validRow(index) ? _obj[size_t(index)] : Ref<ddID>();
}

Ref<ddID> ddDepot::getP(Integer index) const {
  return validRow(index) ? _prp[size_t(index)] : Ref<ddID>();
}

Variant ddDepot::getV(Integer index) const {
  return validRow(index) ? _vlu[size_t(index)] : Variant();
}

Integer ddDepot::getN(Integer index) const {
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

Integer ddDepot::getRECORD(Integer number) const {
  for (size_t i = 0; i < _no.size(); ++i) {
    if (_no[i] == number) return Integer(i);
  }
  return -1;
}

bool ddDepot::isValidRecord(Integer number) const {
  if (number == 0) return false;
  if (numbersRead_) return numbersRead_->count(number) > 0;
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
    if (cast<ddSerializable>(a) && cast<ddSerializable>(b)) return a.get() == b.get();
  }
  return stored == value;
}
