#pragma once
// General helpers shared by every layer: message translation, value conversions and text scanning,
// the program's own folders and files.

#include <vector>

#include "platform/Dictionary.h"

namespace generalUtils {

// --- Message translation
// Language index (an Integer key) to that language's table; nil until the first registration.
inline Ref<Dictionary> dict2dictLang;
// 0 English, 1 French.
inline Integer theApplicationLanguage = 1;
// Keys missed while tracing was on, in the order of their first miss.
inline std::vector<String> unKnownMU;

String MU(const String& key);
String MU(const String& key, Integer language);
void MUdef(const String& key, const String& english, const String& french);
void MUdef(const String& key, Integer language, const String& text);
Ref<Dictionary> MUdictionary(Integer language);
bool MUisDictionaryExist(Integer language);
Variant MUval2tag(const String& text, Integer language);

}  // namespace generalUtils
