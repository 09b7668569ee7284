#include "platform/Collation.h"

#include <QChar>
#include <QCollator>
#include <QLocale>
#include <QString>
#include <atomic>

#include "platform/Strings.h"

struct CollationKey::Held {
  QCollatorSortKey key;
};

namespace {
// One collator per language, made at its first use. The locale is named, never the system's: a machine whose
// only locale is C would otherwise order texts by code point. Case-blind: case never moves a text away from
// its letter.
const QCollator& collatorFor(Integer language) {
  auto make = [](QLocale::Language lang) {
    QCollator c{QLocale(lang)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  };
  static const QCollator english = make(QLocale::English);
  static const QCollator french = make(QLocale::French);
  return language == 1 ? french : english;
}

// The collator puts each run of combining marks in order by insertion, in the square of the run's length,
// and weighs a text to its end. So it is handed the beginning of a text, and at most a few tens of marks on
// a character: no writing stacks more (a stream-safe text holds at most 30), and texts that agree that far
// go by the caller's tie-break.
constexpr size_t kCharactersWeighed = 4096;
constexpr size_t kMarksOnACharacter = 30;

std::atomic<uint64_t> unitsCollated{0};

// A mark that the collator may reorder, or whose decomposition it may: every mark, and any character
// with a combining class.
bool isMark(char32_t c) {
  return QChar::isMark(c) || QChar::combiningClass(c) != 0;
}

// The text handed to the collator: the text itself when it is short enough and stacks no more marks than
// writing does; else its first characters, cut before a character, without the marks past the bound on a
// character. Costs what it walks: the characters kept and the marks passed over.
QString collatedText(std::string_view text) {
  QString out;
  bool whole = true;
  size_t kept = 0, marks = 0, slice = 0;
  CharCursor cursor(text);
  // Each slice kept is converted on its own, so that no bytes around a dropped run join into a character.
  auto keepSlice = [&](size_t end) {
    if (end > slice) out += QString::fromUtf8(text.data() + slice, static_cast<qsizetype>(end - slice));
  };
  while (!cursor.atEnd()) {
    const size_t at = cursor.byte();
    const char32_t c = cursor.next();
    // A stray byte is a character of its own, as the platform converts it.
    const bool mark = !(cursor.byte() - at == 1 && c >= 0x80) && isMark(c);
    if (!mark) {
      if (kept >= kCharactersWeighed) {
        keepSlice(at);
        return out;
      }
      marks = 0;
    } else if (++marks > kMarksOnACharacter) {
      keepSlice(at);
      slice = cursor.byte();
      whole = false;
      continue;
    }
    ++kept;
  }
  if (whole) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  keepSlice(text.size());
  return out;
}
}  // namespace

CollationKey::CollationKey() = default;
CollationKey::~CollationKey() = default;
CollationKey::CollationKey(CollationKey&& other) noexcept = default;
CollationKey& CollationKey::operator=(CollationKey&& other) noexcept = default;

CollationKey CollationKey::of(std::string_view text, Integer language) {
  const QString collated = collatedText(text);
  unitsCollated.fetch_add(static_cast<uint64_t>(collated.size()), std::memory_order_relaxed);
  CollationKey k;
  k.held_.reset(new Held{collatorFor(language).sortKey(collated)});
  return k;
}

uint64_t CollationKey::UnitsCollated() {
  return unitsCollated.load(std::memory_order_relaxed);
}

int CollationKey::compare(const CollationKey& other) const {
  if (!held_ || !other.held_) return held_ ? 1 : (other.held_ ? -1 : 0);
  const int c = held_->key.compare(other.held_->key);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
