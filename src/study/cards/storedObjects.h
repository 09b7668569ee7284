#pragma once
// The objects of a page whose content is not built yet, read from their records: each object the page
// would build, in its content order, with the texts its text editors would hold, in the order the object
// offers them (labels included), and what the quiz asks of it. The search and the quiz read a page so
// without building its objects; the page is built once the pupil goes to one of them. A page whose records
// hold a kind or a value the reader does not know is not read: its caller builds it and asks the objects.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/Object.h"

class ddDepot;
class qelObject;
class qelView;
class textObj;
class uiTextEditor;

namespace storedObjects {

// What an object is, for its kind icon.
enum class objectKind { note, link, box, scaleItem, scaleLine, zone, field };

struct object {
  // The object's identifier number in the store.
  Integer number = 0;
  objectKind kind = objectKind::note;
  // A field shown as a card.
  bool asACard = false;
  // The quiz leaves it out (kept out of the quiz, or a hidden field).
  bool keptOutOfQuiz = false;
  // Its texts in the reader's list, from the first.
  size_t firstText = 0;
  size_t textCount = 0;
  // The place among its texts of the editor the object answers first, -1 when that is no text editor.
  Integer mainText = -1;
  // Whether that editor's text holds anything; told only where the texts are kept.
  bool mainHoldsText = false;
  // The stored text of that editor, valid while the store is not changed; nil when there is none. Where
  // only the answers are kept its caller asks holdsTexts of many at once.
  const textObj* mainStored = nullptr;
};

// Whether the text holds anything: what its whole text would say, without the text made.
bool holdsText(const textObj& t);
// holdsText of each text (false for nil), into held: the texts are walked side by side, one step of each
// at a time, so that their reads from memory overlap where walking them one after another waits for each.
void holdsTexts(std::span<const textObj* const> texts, std::vector<bool>& held);

// Store rows walked by every reader, for the tests that count the work.
inline Integer rowsRead = 0;

class reader {
 public:
  // What a read keeps of the texts: all of them, or only the stored text an object answers first, whose
  // holding anything is what the quiz asks, so that a text is neither copied nor, where nothing depends
  // on its words, even read.
  enum class keeping { texts, answersOnly };
  explicit reader(const Ref<ddDepot>& store, keeping kept = keeping::texts);
  // The page's objects as its records tell them, valid until the next read; nothing when the page belongs
  // to another store or its records cannot tell every object. For a page not built yet: asked from its
  // content's answer, which asks the records only then (a built page may have changed since).
  std::optional<std::span<const object>> read(const Ref<qelView>& page);
  // An object's text; none are kept when only the answers are.
  const String& text(const object& o, size_t place) const { return texts_[o.firstText + place]; }

 private:
  Ref<ddDepot> store_;
  bool textsKept_ = true;
  // The properties read, each a key from 1 up; 0 for one the store does not name.
  Integer CLASS_ = 0, TEXT_ = 0, LABEL_ = 0, VALUE_ = 0, FLAGS_ = 0, RESTRICTIONS_ = 0, TITLE_ = 0,
          USERTITLE_ = 0, FIRSTDATE_ = 0, LASTDATE_ = 0, FIRSTNUMBER_ = 0, LASTNUMBER_ = 0, UNIT_ = 0,
          BEGIN_ = 0, END_ = 0, DESCRIPTION_ = 0, NAME_ = 0;
  static constexpr size_t keyCount = 18;
  // The key of each place of the store's table of identifiers that names a property read, else 0: a
  // row's property is then told by one small number, without the identifier looked at.
  std::vector<uint8_t> keyOfSlot_;
  std::vector<object> objects_;
  // The rows of the page read that hold lists of flags or restrictions.
  std::vector<Integer> listRows_;
  std::vector<String> texts_;
  size_t textsUsed_ = 0;
  // The newest live row of each key among the object's rows, -1 when none.
  Integer newest_[keyCount];
  Integer rowFor(Integer key) const { return key > 0 ? newest_[key] : -1; }
  // The value of the row when it is a T; nil for none (or for -1).
  template <class T>
  const T* storedAs(Integer row) const;
  // The text stored under the property; nothing when no text is stored there.
  std::optional<String> storedText(Integer property) const;
  void addText(String text);
  // The text stored under the property, added to the list where texts are kept; false when no text is
  // stored there. For the object's main text, the object is given the stored text and, where texts are
  // kept, whether it holds anything.
  bool addText(Integer property, object* mainOf = nullptr);
  // The object of the record, added to the list unless the page would leave it out; false when its record
  // cannot tell it.
  bool readObject(Integer number, Integer pageKind, Integer lineCode, Integer itemCode);
  // The code's place among the kinds read here (their count for any other), by its exact bytes once
  // they were seen.
  Integer classify(const String& code);
  std::vector<std::pair<String, Integer>> codes_;
};

// The page's object of that identifier number, the page built first when it is not; nil when none.
Ref<qelObject> builtObject(const Ref<qelView>& page, Integer number);
// The object's text editor at that place among those it offers, labels included; nil past the last.
Ref<uiTextEditor> textEditorAt(const Ref<qelObject>& object, Integer place);

}  // namespace storedObjects
