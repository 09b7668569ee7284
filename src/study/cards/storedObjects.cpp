#include "study/cards/storedObjects.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <typeinfo>
#include <unordered_set>

#include "diagram/trovTopoView.h"
#include "editing/uiTextEditor.h"
#include "foundation/kindCast.h"
#include "foundation/readAhead.h"
#include "framework/objects/qelList.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "scales/trovScaleView.h"
#include "scales/trovSegmentView.h"
#include "store/ddArray.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "store/pTextPresenter.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "text/paragObj.h"
#include "text/textObj.h"
#include "text/textString.h"

namespace storedObjects {

bool holdsText(const textObj& t) {
  // A second paragraph starts after the first one's end.
  if (t.chops.size() > 1) return true;
  if (t.chops.empty() || !t.chops[0]) return false;
  for (const Ref<textString>& run : t.chops[0]->tString)
    if (!run->tData().empty()) return true;
  return false;
}

namespace {
// The only paragraph of the text, nil when it has none or several (holdsText needs no more of those).
const paragObj* onlyParagraph(const textObj* t) {
  return t && t->chops.size() == 1 ? t->chops[0].get() : nullptr;
}
}  // namespace

void holdsTexts(std::span<const textObj* const> texts, std::vector<bool>& held) {
  // Each wave asks for what the next step of every text reads, which the wave before brought in; the
  // answers are then holdsText's own.
  readAhead::inWaves(
      texts, [](const textObj* t) -> const void* { return t ? &t->chops : nullptr; },
      [](const textObj* t) -> const void* { return t && t->chops.size() == 1 ? t->chops.data() : nullptr; },
      [](const textObj* t) -> const void* {
        const paragObj* p = onlyParagraph(t);
        return p ? &p->tString : nullptr;
      },
      [](const textObj* t) -> const void* {
        const paragObj* p = onlyParagraph(t);
        return p && !p->tString.empty() ? p->tString.data() : nullptr;
      },
      [](const textObj* t) {
        // The first runs tell; a long paragraph of empty runs is walked as it comes.
        std::array<const void*, 4> runs{};
        if (const paragObj* p = onlyParagraph(t))
          for (size_t i = 0; i < runs.size() && i < p->tString.size(); ++i)
            if (const textString* run = p->tString[i].get()) runs[i] = &run->tData();
        return runs;
      });
  held.resize(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) held[i] = texts[i] && holdsText(*texts[i]);
}

namespace {
// The page kinds a reader knows, each with the objects its page builds.
enum pageKinds : Integer { noKind, cardPage, questionPage, diagramPage, scalePage, segmentPage };

Integer kindOfPage(qelView* page) {
  if (kindCast<trovQAview>(page)) return questionPage;
  if (kindCast<trovRecordView>(page)) return cardPage;
  if (kindCast<trovTopoView>(page)) return diagramPage;
  if (kindCast<trovSegmentView>(page)) return segmentPage;
  if (kindCast<trovScaleView>(page)) return scalePage;
  return noKind;
}
}  // namespace

reader::reader(const Ref<ddDepot>& store, keeping kept) : store_(store), textsKept_(kept == keeping::texts) {
  std::fill(std::begin(newest_), std::end(newest_), -1);
  if (!store_) return;
  // Looked up without being made: reading adds no name to the store. A name it lacks names no row.
  Integer next = 0;
  std::vector<std::pair<Integer, Integer>> keyOfNumber;
  auto key = [&](const char* name) -> Integer {
    Ref<ddID> id = store_->toID(Variant(String("\xE2\x80\xA2") + name));
    ++next;
    if (!id) return 0;
    keyOfNumber.emplace_back(id->no, next);
    return next;
  };
  CLASS_ = key("CLASS");
  TEXT_ = key("TEXT");
  LABEL_ = key("LABEL");
  VALUE_ = key("VALUE");
  FLAGS_ = key("TXTFLDBOOLEANS");
  RESTRICTIONS_ = key("OBJECTrestrictions");
  TITLE_ = key("TITLE");
  USERTITLE_ = key("USER-TITLE");
  FIRSTDATE_ = key("FIRSTDATE");
  LASTDATE_ = key("LASTDATE");
  FIRSTNUMBER_ = key("FIRSTNUMBER");
  LASTNUMBER_ = key("LASTNUMBER");
  UNIT_ = key("UNIT");
  BEGIN_ = key("BEGIN");
  END_ = key("END");
  DESCRIPTION_ = key("DESCRIPTION");
  NAME_ = key("NAME");
  // Rows name a property by its identifier's place in the store's table: the places of those read, by
  // their numbers, as the rows' own identifiers tell them.
  keyOfSlot_.assign(store_->slotCount(), 0);
  if (keyOfNumber.empty()) return;
  Integer lowest = keyOfNumber.front().first, highest = lowest;
  for (const auto& [number, k] : keyOfNumber) {
    lowest = std::min(lowest, number);
    highest = std::max(highest, number);
  }
  for (size_t slot = 1; slot < keyOfSlot_.size(); ++slot)
    if (const ddID* id = store_->idInSlot(slot); id && id->no >= lowest && id->no <= highest)
      for (const auto& [number, k] : keyOfNumber)
        if (id->no == number) keyOfSlot_[slot] = uint8_t(k);
}

template <class T>
const T* reader::storedAs(Integer row) const {
  if (row < 0) return nullptr;
  // Read in place: a search reads every text of a document, and a copy of each value would cost it a
  // count taken and given back. A value of exactly the kind, as stored values are, needs no search of
  // its class tree.
  const Object* held = store_->_vlu.objects()[size_t(row)].get();
  if (!held) return nullptr;
  if (typeid(*held) == typeid(T)) return static_cast<const T*>(held);
  return dynamic_cast<const T*>(held);
}

std::optional<String> reader::storedText(Integer property) const {
  const pTextPresenter* stored = storedAs<pTextPresenter>(rowFor(property));
  if (!stored) return std::nullopt;
  return stored->xtractData("");
}

void reader::addText(String text) {
  if (textsUsed_ == texts_.size()) texts_.emplace_back();
  texts_[textsUsed_++] = std::move(text);
}

bool reader::addText(Integer property, object* mainOf) {
  const pTextPresenter* stored = storedAs<pTextPresenter>(rowFor(property));
  if (!stored) return false;
  if (mainOf) mainOf->mainStored = stored;
  if (textsKept_) {
    addText(stored->xtractData(""));
    if (mainOf) mainOf->mainHoldsText = !texts_[textsUsed_ - 1].empty();
  }
  return true;
}

namespace {
// The kinds of object the pages read here build, by class code; any other code is none of them.
constexpr const char* objectCodes[] = {"vNOT", "mFDT", "mFLD", "mFDI", "mFDC", "TBOX", "LINK",
                                       "TILI", "NULI", "ZOLI", "TIIT", "NUIT", "ZOIT", "ZOSG"};
enum objectCode : Integer {
  vNOT,
  mFDT,
  mFLD,
  mFDI,
  mFDC,
  TBOX,
  LINK,
  TILI,
  NULI,
  ZOLI,
  TIIT,
  NUIT,
  ZOIT,
  ZOSG,
  otherCode
};

objectCode codeOf(const String& k) {
  for (Integer i = 0; i < otherCode; ++i)
    if (sameText(k, objectCodes[i])) return objectCode(i);
  return otherCode;
}
}  // namespace

Integer reader::classify(const String& k) {
  // A document holds a few codes, each written alike on thousands of records: the bytes seen are kept.
  for (const auto& [bytes, code] : codes_)
    if (bytes == k) return code;
  const Integer code = codeOf(k);
  codes_.emplace_back(k, code);
  return code;
}

bool reader::readObject(Integer number, Integer pageKind, Integer lineCode, Integer itemCode) {
  std::fill(std::begin(newest_), std::end(newest_), -1);
  const std::vector<bool>& dead = store_->_dead;
  const std::vector<uint32_t>& properties = store_->_prp;
  const size_t slots = keyOfSlot_.size();
  // Gathered newest first: the first row of a property is the one a bag reads.
  store_->eachRowNewestFirst(number, [&](Integer row) {
    ++rowsRead;
    if (dead[size_t(row)]) return;
    const uint32_t slot = properties[size_t(row)];
    if (slot >= slots) return;
    if (const uint8_t k = keyOfSlot_[slot]; k && newest_[k] < 0) newest_[k] = row;
  });
  const pClassID* stored = storedAs<pClassID>(rowFor(CLASS_));
  // No class: the page builds nothing of the record.
  if (!stored) return true;
  const Integer code = classify(stored->k4);
  object o;
  o.number = number;
  o.firstText = textsUsed_;
  // Whether the object's restrictions keep it out of the quiz; the kind's own when none are stored.
  auto keptOut = [&](bool byDefault) -> std::optional<bool> {
    const Integer row = rowFor(RESTRICTIONS_);
    if (row < 0) return byDefault;
    const ddArray* list = storedAs<ddArray>(row);
    if (!list) return std::nullopt;
    if (list->uBound() < 0) return byDefault;
    return list->a(3, 0) != 0;
  };
  // Text parts in the object's order; the first is the one it answers first.
  auto parts = [&](objectKind kind, bool quizDefault, std::initializer_list<Integer> properties) {
    std::optional<bool> out = keptOut(quizDefault);
    if (!out) return false;
    bool first = true;
    for (Integer p : properties) {
      if (!addText(p, first ? &o : nullptr)) return false;
      first = false;
    }
    o.kind = kind;
    o.keptOutOfQuiz = *out;
    o.mainText = 0;
    return true;
  };
  const bool onCards = pageKind == cardPage || pageKind == questionPage;
  const bool onScales = pageKind == scalePage || pageKind == segmentPage;
  bool read = false;
  if (code == vNOT) {
    // A note stays out of the quiz unless told otherwise.
    read = parts(objectKind::note, true, {TEXT_});
  } else if (onCards && (code == mFDT || code == mFLD || code == mFDI)) {
    const ddArray* flags = storedAs<ddArray>(rowFor(FLAGS_));
    std::optional<bool> out = keptOut(false);
    // The label's words count where they are kept or where a question card tells its "Q" by them; else
    // only that a text is stored there.
    std::optional<String> label;
    if (textsKept_ || pageKind == questionPage)
      label = storedText(LABEL_);
    else if (storedAs<pTextPresenter>(rowFor(LABEL_)))
      label.emplace();
    // Flags never stored leave the field's own: the built field answers.
    if (!flags || flags->uBound() < 0 || !out || !label) return false;
    o.kind = objectKind::field;
    o.asACard = flags->a(5, 0) != 0;
    const bool hidden = flags->a(3, 0) != 0;
    // A question card shows no label, and asks every card but its "Q".
    const bool labelShown = pageKind != questionPage && flags->a(6, 0) == 0;
    o.keptOutOfQuiz = hidden || (pageKind == questionPage ? *label == "Q" : *out);
    if (!hidden) {
      if (labelShown && textsKept_) addText(*std::move(label));
      // A picture field's value is no text.
      if (code != mFDI) {
        if (!addText(VALUE_, &o)) return false;
        o.mainText = labelShown ? 1 : 0;
      }
    }
    read = true;
  } else if (pageKind == diagramPage && code == TBOX) {
    read = parts(objectKind::box, false, {TEXT_});
  } else if (pageKind == diagramPage && code == LINK) {
    read = parts(objectKind::link, false, {TEXT_});
  } else if (onScales && code == lineCode) {
    if (code == TILI)
      read = parts(objectKind::scaleLine, false, {FIRSTDATE_, LASTDATE_, USERTITLE_});
    else if (code == NULI)
      read = parts(objectKind::scaleLine, false, {FIRSTNUMBER_, LASTNUMBER_, UNIT_, USERTITLE_});
    else if (code == ZOLI)
      read = parts(objectKind::scaleLine, false, {USERTITLE_});
  } else if (onScales && code == itemCode) {
    if (code == TIIT || code == NUIT)
      read = parts(objectKind::scaleItem, false, {TITLE_, BEGIN_, END_, DESCRIPTION_});
    else if (code == ZOIT)
      read = parts(objectKind::scaleItem, false, {TITLE_, DESCRIPTION_});
  } else if (pageKind == segmentPage && code == ZOSG) {
    read = parts(objectKind::zone, false, {NAME_});
  } else if (code != otherCode && !(onCards && code == mFDC)) {
    // A kind another page builds: this page leaves the record out.
    return true;
  }
  // A choice field makes its own value, and a kind not known here is the built page's to tell.
  if (!read) return false;
  o.textCount = textsUsed_ - o.firstText;
  objects_.push_back(o);
  return true;
}

std::optional<std::span<const object>> reader::read(const Ref<qelView>& page) {
  if (!store_ || !page || !page->content().contentID) return std::nullopt;
  if (!page->privID || !page->privID->belongsTo(store_.get())) return std::nullopt;
  const Integer pageKind = kindOfPage(page.get());
  if (pageKind == noKind) return std::nullopt;
  // A code no object has where the page is no scale page.
  Integer lineCode = -1, itemCode = -1;
  if (const trovScaleView* scales = kindCast<trovScaleView>(page.get())) {
    lineCode = classify(scales->lineClassCode);
    itemCode = classify(scales->itemClassCode);
  }
  objects_.clear();
  textsUsed_ = 0;
  // The numbers read from the list itself: each is met several times below.
  const std::vector<Integer>& listed = page->content().contentID->aPRIV;
  const Integer last = Integer(listed.size()) - 1;
  // Each record's values lie apart in memory: asking for all of the page's at once lets their waits
  // overlap, where reading them one by one waits for each in turn. The lists of flags and restrictions
  // keep their numbers apart again: asked for next, once the lists themselves are asked for.
  const std::vector<uint32_t>& properties = store_->_prp;
  const size_t slots = keyOfSlot_.size();
  listRows_.clear();
  for (Integer i = 0; i <= last; ++i)
    store_->eachRowNewestFirst(listed[size_t(i)], [&](Integer row) {
      ++rowsRead;
      readAhead::ask(store_->_vlu.objects()[size_t(row)].get());
      const uint32_t slot = properties[size_t(row)];
      if (slot >= slots) return;
      if (const Integer k = keyOfSlot_[slot]; k && (k == FLAGS_ || k == RESTRICTIONS_))
        listRows_.push_back(row);
    });
  readAhead::inWaves(std::span<const Integer>(listRows_), [&](Integer row) -> const void* {
    const ddArray* list = storedAs<ddArray>(row);
    return list ? list->aPRIV.data() : nullptr;
  });
  // A second listing of a record is no second object, as the page builds them. A page lists a handful:
  // those are compared one by one, a long list goes through a set.
  constexpr Integer fewEntries = 16;
  std::unordered_set<Integer> seen;
  for (Integer i = 0; i <= last; ++i) {
    const Integer number = listed[size_t(i)];
    if (last < fewEntries) {
      bool again = false;
      for (Integer j = 0; j < i && !again; ++j) again = listed[size_t(j)] == number;
      if (again) continue;
    } else if (!seen.insert(number).second) {
      continue;
    }
    if (!readObject(number, pageKind, lineCode, itemCode)) return std::nullopt;
  }
  return std::span<const object>(objects_);
}

Ref<qelObject> builtObject(const Ref<qelView>& page, Integer number) {
  if (!page || number == 0) return nullptr;
  const Ref<qelList>& list = page->content().objects();
  if (!list) return nullptr;
  for (Integer i = 0; i <= list->uBound(); ++i)
    if (Ref<qelObject> o = cast<qelObject>(list->get(i)))
      if (o->privID && o->privID->no == number) return o;
  return nullptr;
}

Ref<uiTextEditor> textEditorAt(const Ref<qelObject>& object, Integer place) {
  if (!object || place < 0) return nullptr;
  Ref<uiEditor> previous;
  Integer at = 0;
  while (Ref<uiEditor> next = object->hasNextEditor(previous, true)) {
    if (next == previous) break;
    if (Ref<uiTextEditor> editor = cast<uiTextEditor>(next)) {
      if (at == place) return editor;
      ++at;
    }
    previous = next;
  }
  return nullptr;
}

}  // namespace storedObjects
