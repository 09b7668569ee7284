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

// ==== Colours and projector mode (generalUtils_colors.cpp) ====
class bColor;

namespace generalUtils {

// Projector mode: every finished frame passes through mathAndGraphics::hiContrastMap.
inline bool usedWithAProjector = false;

// "RGB:r.g.b"; read back by str2color.
String color2str(Color c);
// Yellow when the text has no "r.g.b" after a colon.
Color str2color(const String& text);
// Debug text of the raw hue, saturation and value fractions.
String color2strHSL(Color c);
// "HSB(h, s, b)", the argument form of mathAndGraphics::HSB.
String color2strHSB(Color c);
// "r.g.b", or "NIL" for nil; read back by string2bColor.
String bColor2string(const Ref<bColor>& c);
// nil for "NIL"; black when the text has fewer than three parts.
Ref<bColor> string2bColor(const String& text);

}  // namespace generalUtils
// ==== end of colours and projector mode ====
