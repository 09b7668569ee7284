#include <algorithm>
#include <climits>
#include <unordered_map>

#include "foundation/progress.h"
#include "foundation/trace.h"
#include "platform/Clock.h"
#include "platform/Strings.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "store/ddUtils.h"

namespace {
constexpr Integer recordHead = 5 * 4;  // number, object, property, type code, inline value or length
constexpr Integer nameEntryMin = 1 + 4;
constexpr double progressEvery = 500000;  // microseconds
constexpr Integer codeOfClass = 5;        // an object's class code, always the store's own kind

// Whether the reader takes what follows a type code as a long token (a plain text or a payload kept raw):
// code 0, the negative codes other than the identifier and the record reference, and every code without
// a factory.
bool readsAsText(const Ref<ddDepot>& store, Integer code) {
  if (code == 0 || code < -2) return true;
  return !ddFIleUtils::ddCreateInstanceFrom(store, code);
}

// The records whose frames lie whole in the bytes from the position on, counted ahead so that the columns
// grow once. An identifier or a record reference is inline; every other code is followed by a length.
// The Int32 at a byte offset (the caller checks that four bytes are there).
Integer int32At(const String& bytes, size_t at) {
  auto b = [&](size_t k) { return uint32_t(uint8_t(bytes[at + k])); };
  return Integer((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3));
}

size_t recordsAhead(const String& bytes, size_t at) {
  size_t count = 0;
  while (bytes.size() - at >= size_t(recordHead)) {
    Integer t = int32At(bytes, at + 12);
    Integer v = int32At(bytes, at + 16);
    size_t size = size_t(recordHead);
    if (t != -1 && t != -2) {
      if (v < 0 || size_t(v) > bytes.size() - at - size) break;
      size += size_t(v);
    }
    at += size;
    count += 1;
  }
  return count;
}

// An identifier number that leaves no room for the next one issued (only a damaged file holds one).
bool atRangeEnd(Integer number) {
  return number == INT_MAX || number == INT_MIN;
}
}  // namespace

Integer ddDepot::fileWriteBin(const Ref<BinaryFile>& file, bool withRecordCount) {
  if (file->opened != 2 || !file->bs) return 0;
  double deadline = Microseconds() + progressEvery;
  // The count's identifiers go into the name table with the others; a record of its object that the
  // store holds (read by a reader that keeps it) is left out, so that the file holds one count.
  Ref<ddID> countObject;
  Ref<ddID> countProperty;
  Integer recordsAfterCount = 0;
  Integer highestWritten = 0;
  if (withRecordCount) {
    countObject = asIDsystemNamed(recordCountObject);
    countProperty = asIDsystemNamed(recordCountProperty);
    for (size_t r = 1; r < _no.size(); ++r) {
      if (_no[r] <= deletedNO || _dead[r] || objAt(r) == countObject) continue;
      ++recordsAfterCount;
      highestWritten = std::max(highestWritten, _no[r]);
    }
  }
  // A name issued while the program runs that only hidden records name (those of a page that only the
  // history holds) is left out with them, so that the file holds what the document shows. A name that
  // the file held, or that a record written names, or none at all, is written.
  enum : uint8_t { inHidden = 1, inWritten = 2 };
  std::vector<uint8_t> slotNamedIn(ids_.size(), 0);
  std::unordered_map<const ddID*, uint8_t> valueNamedIn;
  for (size_t r = 1; r < _no.size(); ++r) {
    if (_no[r] <= deletedNO) continue;
    const uint8_t in = _dead[r] ? inHidden : inWritten;
    slotNamedIn[_obj[r]] |= in;
    slotNamedIn[_prp[r]] |= in;
    if (const auto* id = dynamic_cast<const ddID*>(_vlu.objects()[r].get())) valueNamedIn[id] |= in;
  }
  auto nameWritten = [&](const ddID* id) {
    if (!id || id->readFromFile_) return true;
    uint8_t in = 0;
    if (id->rowSlot_ < ids_.size() && ids_[id->rowSlot_].get() == id) in |= slotNamedIn[id->rowSlot_];
    if (auto v = valueNamedIn.find(id); v != valueNamedIn.end()) in |= v->second;
    return in != inHidden;
  };
  std::vector<Integer> namesWritten;
  namesWritten.reserve(size_t(nm2id->Count()));
  for (Integer i = 0; i < nm2id->Count(); ++i)
    if (nameWritten(nm2id->valueAt(i).objectAs<ddID>().get())) namesWritten.push_back(i);
  file->writeToken(magic, 1);
  file->writeNumber(Integer(namesWritten.size()), 4);
  for (Integer i : namesWritten) {
    auto id = nm2id->valueAt(i).objectAs<ddID>();
    file->writeToken(nm2id->Key(i).stringValue(), 1);
    file->writeNumber(id ? id->no : 0, 4);
  }
  const Ref<BinaryStream> bs = file->bs;
  const Ref<ddDepot> self = selfRef(this);
  if (countObject) {
    // A number of its own, above every record written, and a plain value that every reader takes as text.
    // It follows the records written, not the numbers issued: a deleted newest record would give the
    // count another number once the file is read and saved again.
    file->writeNumber(std::min(highestWritten, INT_MAX - 2) + 1, 4);
    file->writeNumber(countObject->no, 4);
    file->writeNumber(countProperty->no, 4);
    file->writeNumber(0, 4);
    file->writeToken(Str(recordsAfterCount), 4);
  }
  progress::theProgressToReach = double(rowCount());
  for (Integer i = 1; i <= rowCount(); ++i) {
    size_t r = size_t(i);
    if (i % 64 == 0 && Microseconds() > deadline) {
      progress::progressRun(i);
      deadline = Microseconds() + progressEvery;
    }
    if (_no[r] <= deletedNO || _dead[r]) continue;
    if (countObject && objAt(r) == countObject) continue;
    // The record's head goes to the stream directly, counted as the token stream's writes: the calls
    // through the token stream cost more than the rest of a small record.
    bs->WriteInt32(_no[r]);
    // Only a damaged file leaves a live row without an identifier; 0 reads back as "none".
    bs->WriteInt32(_obj[r] ? objAt(r)->no : 0);
    bs->WriteInt32(_prp[r] ? prpAt(r)->no : 0);
    file->writes += 3;
    const Variant& value = _vlu[r];
    // Held while it writes itself: its owner, told first, may change the records.
    const Ref<Object> held = value.objectValue();
    if (ddSerializable* s = storedValueOf(held.get())) {
      Integer t = s->serializTYP();
      bs->WriteInt32(t);
      if (t < 0) {
        bs->WriteInt32(s->serializeVALUE());
      } else {
        int64_t p0 = bs->Position();
        bs->WriteInt32(0);
        int64_t p1 = bs->Position();
        s->serializeWRITE(self, bs);
        int64_t p2 = bs->Position();
        bs->setPosition(p0);
        bs->WriteInt32(Integer(p2 - p1));
        bs->setPosition(p2);
      }
      file->writes += 2;
    } else {
      // The row's code tells how its bytes were read. It is kept for raw bytes read under a code that is
      // read as text, and for the missing identifier (code -1 with no value, which reads back as no value);
      // a value set since then goes as plain text, since a reader expecting a stored value would misread
      // its bytes, or lose the records after it for an inline code.
      Integer t = _typ[r];
      bool keep = (value.isNil() && t == -1) || (value.isRaw() && readsAsText(self, t));
      file->writeNumber(keep ? t : 0, 4);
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
  const Ref<BinaryStream> bs = file->bs;
  progress::theProgressToReach = double(bs->Length());
  double deadline = Microseconds() + progressEvery;
  directEmptyAll();
  Integer stamp = ddUtils::markChg();
  lastCHANGED = stamp;
  const Ref<ddDepot> self = selfRef(this);
  // The record numbers read so far, for the check of each record reference, which would otherwise scan
  // the rows once per reference, and the identifiers met by number; dropped however the reading ends.
  numbersRead_.emplace();
  idsRead_.emplace();
  for (auto& shared : sharedRead_) shared.emplace();
  struct DropReadState {
    ddDepot& store;
    ~DropReadState() {
      store.numbersRead_.reset();
      store.idsRead_.reset();
      for (auto& shared : store.sharedRead_) shared.reset();
    }
  } dropReadState{*this};
  auto done = [&](Integer answer) {
    // What was read, whole or not, is used and saved again: its numbers must leave room for new records.
    if (nextNO > highestRoomyNO) {
      trace::put("ddDepot: record numbers up to " + Str(nextNO) + " read, the records are numbered again");
      renumberRecords();
    }
    _vlu.fitPlainValues();
    file->close();
    return answer;
  };
  auto fail = [&] {
    trace::put("ERREUR: damaged store file, reading stopped at byte " + Str(int64_t(bs->Position())));
    return done(-1);
  };

  Integer names = file->readNumber(4);
  if (file->damaged() || names < 0 || int64_t(names) * nameEntryMin > bs->remaining()) return fail();
  for (Integer i = 1; i <= names; ++i) {
    String name = file->readToken(1, BinaryFile::Encoding::utf8);
    Integer number = file->readNumber(4);
    if (file->damaged()) return fail();
    if (Ref<ddID> id = fileReadUniqID(number, name)) {
      id->readFromFile_ = true;
    } else {
      trace::put("ERREUR id=nil AT i:" + Str(i) + "  nm=" + name + "  no=" + Str(number));
    }
  }

  const size_t ahead = bs->Position() < bs->Length() ? recordsAhead(bs->bytes(), size_t(bs->Position())) : 0;
  if (ahead > 0) reserveRows(ahead);
  // Room for numbers a few times the count, as deletions and saves leave them.
  numbersRead_->denseBound = std::min<size_t>(size_t(highestRoomyNO), 8 * ahead + 4096);
  Ref<BinaryStream> payload;
  // The clock is asked every few records only: asking costs as much as reading a small record.
  for (Integer counted = 0; !file->eof(); ++counted) {
    if (counted % 64 == 0 && Microseconds() > deadline) {
      progress::progressRun(Integer(bs->Position()));
      deadline = Microseconds() + progressEvery;
    }
    // The record's head is taken from the file's bytes directly: five numbers through the token stream
    // cost more than the rest of a small record. They count as the stream's five reads.
    const String& data = bs->bytes();
    const size_t at = size_t(bs->Position());
    if (bs->remaining() < recordHead) return fail();
    const Integer no = int32At(data, at);
    const Integer objNo = int32At(data, at + 4);
    const Integer prpNo = int32At(data, at + 8);
    const Integer t = int32At(data, at + 12);
    const Integer v = int32At(data, at + 16);  // the inline value, or the length of what follows
    const int64_t after = bs->remaining() - recordHead;
    file->reads += 5;
    // An identifier is looked up, not made: only the other codes make a value to read into.
    ddMadeValue made;
    if (t != 0 && t >= -2 && t != -1) made = ddFIleUtils::ddCreateValueFrom(self, t);
    const bool created = t == -1 || made.value;
    // A length that runs past the file, or back, breaks the frame.
    bool inlineValue = created && t < 0;
    if (!inlineValue && (v < 0 || int64_t(v) > after)) {
      bs->setPosition(bs->Length());
      return fail();
    }
    // The last number there is: no store issues it (numbers are given again before), only damage.
    if (no == INT_MAX) return fail();
    bs->setPosition(int64_t(at) + recordHead);
    if (no > nextNO) nextNO = no;
    noteNumberRead(no);
    Ref<ddID> obj = fileReadColumnReference(objNo);
    Ref<ddID> prp = fileReadColumnReference(prpNo);
    if (!created) {
      // A plain value, or a code without a factory: the bytes stay raw, with their code.
      bs->setPosition(bs->Position() + v);
      appendRow(no, obj, prp, Variant::rawBytes(data.substr(at + recordHead, size_t(v))), t, stamp);
      continue;
    }
    // The row is registered before its value is read, so a reference to the record itself checks out.
    appendRow(no, obj, prp, Variant(), t, stamp);
    Variant value;
    if (t == -1) {
      Ref<ddID> id;
      if (v < 0) {
        id = fileReadUniqID(v, String());
      } else if (v > 0) {
        id = registeredID(v);
        if (!id) id = fileReadUniqID(v, "<corrupted>");
      }
      if (id) {
        value = id;
      } else if (v != 0) {
        trace::put("??? TYP is DDID, VAL is NOT:" + Str(v));
      }
    } else if (t < 0) {
      made.value->serializeREAD(self, v, Ref<BinaryStream>());
      value = Variant(made.object);
    } else {
      // The value reads its own payload and nothing beyond it, whatever its content says; the next record
      // starts right after the payload. One stream serves the payloads in turn, unless a value kept it.
      const std::string_view bytes = std::string_view(data).substr(at + recordHead, size_t(v));
      bs->setPosition(bs->Position() + v);
      if (payload && payload.shared().use_count() == 1)
        payload->reuseFor(bytes);
      else
        payload = BinaryStream::fromBytes(String(bytes), false);
      made.value->serializeREAD(self, v, payload);
      value = Variant(t == codeOfClass ? sharedWhileReading(ReadShare::classCode, bytes, made.object)
                                       : made.object);
    }
    _vlu.set(_vlu.size() - 1, std::move(value));
  }
  return done(file->reads);
}

ddDepot::RecordCount ddDepot::takeRecordCount() {
  const Ref<ddID> object = toID(Variant(String("\xE2\x80\xA2") + recordCountObject));
  if (!object) return RecordCount::none;
  RecordCount answer = RecordCount::none;
  const Ref<ddID> property = toID(Variant(String("\xE2\x80\xA2") + recordCountProperty));
  if (rowCount() >= 1 && !_dead[1] && objAt(1) == object && property && prpAt(1) == property) {
    // Digits only, and no more than a count of records can be.
    const String text = _vlu[1].stringValue();
    int64_t count = 0;
    bool number = !text.empty() && text.size() <= 10;
    for (char c : text) {
      if (c < '0' || c > '9') number = false;
      if (number) count = count * 10 + (c - '0');
    }
    const bool whole = number && count <= INT_MAX && int64_t(rowCount()) - 1 >= count;
    answer = whole ? RecordCount::whole : RecordCount::recordsMissing;
  } else if (rowCount() == 0) {
    // The name table names the count, and not one record follows it: the file was cut right after its
    // names (a document's file always holds its count).
    answer = RecordCount::recordsMissing;
  }
  bool taken = false;
  for (Integer r : rowsOf(object->no)) {
    if (isDead(r)) continue;
    directDelete(r);
    taken = true;
  }
  // The count's number is above the others: without it, the numbers go on from the records', as they
  // would for the file read without the count, so that a document saved again is written the same.
  if (taken) {
    Integer highest = 0;
    for (size_t r = 1; r < _no.size(); ++r)
      if (!_dead[r] && _no[r] > highest) highest = _no[r];
    nextNO = highest;
  }
  return answer;
}

void ddDepot::noteNumberRead(Integer number) {
  NumbersRead& read = *numbersRead_;
  if (read.ascending) {
    // Files list their records in increasing number; only another order needs a set of its own.
    if (rowCount() == 0 || _no.back() < number) return;
    read.ascending = false;
    read.dense.assign(read.denseBound, false);
    for (size_t r = 1; r < _no.size(); ++r) read.insert(_no[r]);
  }
  read.insert(number);
}

void ddDepot::NumbersRead::insert(Integer number) {
  if (number >= 0 && size_t(number) < dense.size())
    dense[size_t(number)] = true;
  else
    set.insert(number);
}

bool ddDepot::NumbersRead::has(Integer number) const {
  if (number >= 0 && size_t(number) < dense.size()) return dense[size_t(number)];
  return set.count(number) > 0;
}

Ref<ddID> ddDepot::registeredID(Integer number) {
  if (idsRead_) {
    if (const Ref<ddID>* known = idsRead_->find(number)) return *known;
    // Every identifier registered since the reading began was met here too, unless one was removed since
    // (the counts then differ): the dictionary has nothing more to tell.
    if (size_t(id2nm->Count()) + issuedByNumber_.size() == idsRead_->size()) return Ref<ddID>();
  }
  auto id = toID(number);
  if (id) remember(number, id);
  return id;
}

void ddDepot::remember(Integer number, const Ref<ddID>& id) {
  if (!idsRead_) return;
  bool added = false;
  idsRead_->get(number, added) = id;
}

Ref<ddID> ddDepot::fileReadUniqID(Integer number, const String& name) {
  // A number at an end of the range names no identifier, like 0: the next one issued would run past it.
  if (number == 0 || atRangeEnd(number)) return Ref<ddID>();
  Ref<ddID> id;
  String nm = name;
  if (nm.empty() && number > 0) nm = "N/A";
  if (nm.empty()) {
    id = registeredID(number);
    if (id) return id;
    id = make<ddID>(selfRef(this), number);
    bool added = false;
    issuedByNumber_.get(number, added) = id;
  } else {
    id = nm2id->Lookup(nm, Variant()).objectAs<ddID>();
    if (id) return id;
    id = make<ddID>(selfRef(this), number, nm);
    nm2id->setValue(nm, id);
    id2nm->setValue(number, id);
  }
  remember(number, id);
  if (number < 0 && number < nextSYSID) nextSYSID = number;
  if (number > 0 && number > nextID) nextID = number;
  return id;
}

Ref<ddID> ddDepot::fileReadColumnReference(Integer number) {
  if (auto id = registeredID(number)) return id;
  if (number >= 0 || atRangeEnd(number)) return Ref<ddID>();
  auto id = make<ddID>(selfRef(this), number);
  bool added = false;
  issuedByNumber_.get(number, added) = id;
  remember(number, id);
  if (number < nextSYSID) nextSYSID = number;
  return id;
}

Ref<Object> ddDepot::sharedWhileReading(ReadShare kind, std::string_view bytes, const Ref<Object>& made) {
  auto& shared = sharedRead_[size_t(kind)];
  if (!shared || !made) return made;
  if (auto at = shared->find(bytes); at != shared->end()) return at->second;
  shared->emplace(String(bytes), made);
  return made;
}
