#include "foundation/trace.h"
#include "platform/Strings.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "store/ddUtils.h"

namespace {
constexpr Integer recordHead = 5 * 4;  // number, object, property, type code, inline value or length
constexpr Integer nameEntryMin = 1 + 4;
}  // namespace

Integer ddDepot::fileWriteBin(const Ref<BinaryFile>& file) {
  if (file->opened != 2) return 0;
  file->writeToken(magic, 1);
  file->writeNumber(nm2id->Count(), 4);
  for (Integer i = 0; i < nm2id->Count(); ++i) {
    auto id = nm2id->valueAt(i).objectAs<ddID>();
    file->writeToken(nm2id->Key(i).stringValue(), 1);
    file->writeNumber(id ? id->no : 0, 4);
  }
  const Ref<BinaryStream> bs = file->bs;
  for (Integer i = 1; i <= rowCount(); ++i) {
    size_t r = size_t(i);
    if (_no[r] <= deletedNO || _dead[r]) continue;
    file->writeNumber(_no[r], 4);
    // Only a damaged file leaves a live row without an identifier; 0 reads back as "none".
    file->writeNumber(_obj[r] ? _obj[r]->no : 0, 4);
    file->writeNumber(_prp[r] ? _prp[r]->no : 0, 4);
    const Variant& value = _vlu[r];
    if (auto s = asSerializable(value)) {
      Integer t = s->serializTYP();
      file->writeNumber(t, 4);
      if (bs) {
        if (t < 0) {
          bs->WriteInt32(s->serializeVALUE());
        } else {
          int64_t p0 = bs->Position();
          bs->WriteInt32(0);
          int64_t p1 = bs->Position();
          s->serializeWRITE(selfRef(this), bs);
          int64_t p2 = bs->Position();
          bs->setPosition(p0);
          bs->WriteInt32(Integer(p2 - p1));
          bs->setPosition(p2);
        }
      }
      file->writes += 1;
    } else {
      file->writeNumber(_typ[r], 4);
      file->writeToken(value.stringValue(), 4);
    }
  }
  Integer count = file->writes;
  if (!file->close()) return 0;
  return count;
}

Integer ddDepot::fileReadBin(const Ref<BinaryFile>& file) {
  // The magic is checked before anything changes: a file that is not a store file leaves the store whole.
  String token = file->readToken(1, BinaryFile::Encoding::none);
  if (file->damaged() || !sameText(token, magic)) {
    trace::put("SORRY: too old file versions... v=" + token);
    file->close();
    return 1;
  }
  directEmptyAll();
  damagedPayload = false;
  Integer stamp = ddUtils::markChg();
  lastCHANGED = stamp;
  const Ref<BinaryStream> bs = file->bs;

  auto fail = [&] {
    trace::put("ERREUR: damaged store file, reading stopped at byte " + Str(int64_t(bs->Position())));
    file->close();
    return Integer(-1);
  };

  Integer names = file->readNumber(4);
  if (file->damaged() || names < 0 || int64_t(names) * nameEntryMin > bs->remaining()) return fail();
  for (Integer i = 1; i <= names; ++i) {
    String name = file->readToken(1, BinaryFile::Encoding::utf8);
    Integer number = file->readNumber(4);
    if (file->damaged()) return fail();
    if (!fileReadUniqID(number, name)) {
      trace::put("ERREUR id=nil AT i:" + Str(i) + "  nm=" + name + "  no=" + Str(number));
    }
  }

  while (!file->eof()) {
    if (bs->remaining() < recordHead) return fail();
    Integer no = file->readNumber(4);
    Integer objNo = file->readNumber(4);
    Integer prpNo = file->readNumber(4);
    if (no > nextNO) nextNO = no;
    // The row is registered before its value is read, so a reference to the record itself checks out.
    _no.push_back(no);
    _obj.push_back(fileReadColumnReference(objNo));
    _prp.push_back(fileReadColumnReference(prpNo));
    _vlu.push_back(Variant());
    _typ.push_back(0);
    _chg.push_back(stamp);
    _dead.push_back(false);
    auto dropRow = [&] {
      _no.pop_back();
      _obj.pop_back();
      _prp.pop_back();
      _vlu.pop_back();
      _typ.pop_back();
      _chg.pop_back();
      _dead.pop_back();
      return fail();
    };

    Integer t = file->readNumber(4);
    Variant value;
    Ref<ddSerializable> created;
    if (t != 0) created = ddFIleUtils::ddCreateInstanceFrom(selfRef(this), t);
    if (!created) {
      // A plain value, or a code without a factory: the bytes stay raw, with their code.
      String bytes = file->readToken(4, BinaryFile::Encoding::none);
      if (file->damaged()) return dropRow();
      value = Variant::rawBytes(std::move(bytes));
    } else {
      Integer v = file->readNumber(4);
      if (file->damaged()) return dropRow();
      if (t == -1) {
        Ref<ddID> id;
        if (v < 0) {
          id = fileReadUniqID(v, String());
        } else if (v > 0) {
          id = id2nm->Lookup(v, Variant()).objectAs<ddID>();
          if (!id) id = fileReadUniqID(v, "<corrupted>");
        }
        if (id) {
          value = id;
        } else if (v != 0) {
          trace::put("??? TYP is DDID, VAL is NOT:" + Str(v));
        }
      } else if (t < 0) {
        created->serializeREAD(selfRef(this), v, Ref<BinaryStream>());
        value = Variant(Ref<Object>(std::dynamic_pointer_cast<Object>(created.shared())));
      } else {
        if (v < 0 || int64_t(v) > bs->remaining()) return dropRow();
        // The value reads its own payload and nothing beyond it.
        auto payload = BinaryStream::fromBytes(bs->Read(v), false);
        created->serializeREAD(selfRef(this), v, payload);
        if (damagedPayload) return dropRow();
        value = Variant(Ref<Object>(std::dynamic_pointer_cast<Object>(created.shared())));
      }
    }
    _vlu.back() = value;
    _typ.back() = t;
  }
  Integer count = file->reads;
  file->close();
  return count;
}

Ref<ddID> ddDepot::fileReadUniqID(Integer number, const String& name) {
  if (number == 0) return Ref<ddID>();
  Ref<ddID> id;
  String nm = name;
  if (nm.empty() && number > 0) nm = "N/A";
  if (nm.empty()) {
    id = id2nm->Lookup(number, Variant()).objectAs<ddID>();
    if (id) return id;
    id = make<ddID>(selfRef(this), number);
    id2nm->setValue(number, id);
  } else {
    id = nm2id->Lookup(nm, Variant()).objectAs<ddID>();
    if (id) return id;
    id = make<ddID>(selfRef(this), number, nm);
    nm2id->setValue(nm, id);
    id2nm->setValue(number, id);
  }
  if (number < 0 && number < nextSYSID) nextSYSID = number;
  if (number > 0 && number > nextID) nextID = number;
  return id;
}

Ref<ddID> ddDepot::fileReadColumnReference(Integer number) {
  if (auto id = id2nm->Lookup(number, Variant()).objectAs<ddID>()) return id;
  if (number >= 0) return Ref<ddID>();
  auto id = make<ddID>(selfRef(this), number);
  id2nm->setValue(number, id);
  if (number < nextSYSID) nextSYSID = number;
  return id;
}
