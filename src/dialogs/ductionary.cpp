#include "dialogs/ductionary.h"

#include <string_view>

#include "platform/Strings.h"

void ductionary::setValue(const String& key, const String& val) {
  keys.push_back(Trim(key));
  vals.push_back(Trim(val));
}

Integer ductionary::indexOf(const String& text) const {
  if (text.empty()) return -1;
  // An exact key wins over an earlier one that merely contains the text: a short template name would
  // otherwise take a longer key's description.
  for (size_t i = 0; i < keys.size(); ++i)
    if (sameText(keys[i], text)) return Integer(i);
  for (size_t i = 0; i < keys.size(); ++i)
    if (inStrCI(keys[i], text) > 0) return Integer(i);
  return -1;
}

String ductionary::value(Integer i) const {
  if (i < 0 || size_t(i) >= vals.size()) return String();
  return vals[size_t(i)];
}

Ref<ductionary> ductionary::fromCacheText(const String& text) {
  Ref<ductionary> d = make<ductionary>();
  const std::string_view all(text);
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view line = all.substr(start, end - start);
    const size_t bar = line.find('|');
    if (bar != std::string_view::npos) d->setValue(Left(line.substr(0, bar), 3), String(line.substr(bar)));
    if (end >= all.size()) break;
    // CRLF is one line end.
    start = end + ((all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ? 2 : 1);
  }
  return d;
}
