/*
 * Translates message keys through dict2dictLang, which maps a language number to a table of key
 * and text. MUdef fills the tables, making them on demand, and MU reads them; a key without a text
 * comes back as its own text, so a missing translation shows on screen.
 */
#include "foundation/generalUtils.h"

#include "foundation/trace.h"
#include "platform/Strings.h"

namespace generalUtils {

String MU(const String& key) {
  return MU(key, theApplicationLanguage);
}

String MU(const Dictionary::HashedKey& key) {
  if (dict2dictLang) {
    const Variant& table = dict2dictLang->Lookup(theApplicationLanguage, Variant());
    // A hit ends here, using the hash already computed; a missing table, key or text falls
    // through.
    if (auto t = table.objectAs<Dictionary>()) {
      if (const Variant* text = t->valueIfAny(key); text && !text->isNil()) return text->stringValue();
    }
  }
  // Missed messages take the usual path, which notes them.
  return MU(key.key().stringValue(), theApplicationLanguage);
}

String MU(const String& key, Integer language) {
  if (!dict2dictLang) {
    trace::put("MU(" + key + ") ===> dict2dictLang=nil !!");
    return key;
  }
  Variant table = dict2dictLang->Lookup(language, Variant());
  if (auto t = table.objectAs<Dictionary>()) {
    Variant text = t->Lookup(key, Variant());
    if (!text.isNil()) return text.stringValue();
  }
  if (!trace::PUTTRACEOFF) {
    bool known = false;
    // Each missed key is listed once, however often it is asked for.
    for (const String& k : unKnownMU) {
      if (sameText(k, key)) {
        known = true;
        break;
      }
    }
    if (!known) unKnownMU.push_back(key);
  }
  return key;
}

void MUdef(const String& key, const String& english, const String& french) {
  MUdef(key, 0, english);
  MUdef(key, 1, french);
}

void MUdef(const String& key, Integer language, const String& text) {
  MUdictionary(language)->setValue(key, text);
}

Ref<Dictionary> MUdictionary(Integer language) {
  if (!dict2dictLang) dict2dictLang = make<Dictionary>();
  auto t = dict2dictLang->Lookup(language, Variant()).objectAs<Dictionary>();
  if (!t) {
    t = make<Dictionary>();
    dict2dictLang->setValue(language, t);
  }
  return t;
}

bool MUisDictionaryExist(Integer language) {
  // Asks without creating, unlike MUdictionary, which adds an empty table for an unknown language.
  return dict2dictLang && dict2dictLang->HasKey(language);
}

Variant MUval2tag(const String& text, Integer language) {
  // The reverse of MU, by linear search: when several keys share the text, the first in table
  // order is returned, and when none has it, an empty string. Asking for an unknown language
  // leaves an empty table behind, so MUisDictionaryExist is true for it afterwards.
  auto t = MUdictionary(language);
  for (Integer i = 0; i < t->Count(); ++i) {
    if (t->valueAt(i) == Variant(text)) return t->Key(i);
  }
  return Variant(String());
}

}  // namespace generalUtils
