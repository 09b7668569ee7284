#include "platform/Collation.h"

#include <QCollator>
#include <QLocale>
#include <QString>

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
}  // namespace

CollationKey::CollationKey() = default;
CollationKey::~CollationKey() = default;
CollationKey::CollationKey(CollationKey&& other) noexcept = default;
CollationKey& CollationKey::operator=(CollationKey&& other) noexcept = default;

CollationKey CollationKey::of(std::string_view text, Integer language) {
  CollationKey k;
  k.held_.reset(new Held{
      collatorFor(language).sortKey(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))});
  return k;
}

int CollationKey::compare(const CollationKey& other) const {
  if (!held_ || !other.held_) return held_ ? 1 : (other.held_ ? -1 : 0);
  const int c = held_->key.compare(other.held_->key);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
