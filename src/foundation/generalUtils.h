#pragma once
// General helpers shared by every layer: message translation, value conversions and text scanning,
// the program's own folders and files.

#include <string_view>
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
// The same, with the key hashed once by the caller (a static of its own), for messages asked often.
String MU(const Dictionary::HashedKey& key);
void MUdef(const String& key, const String& english, const String& french);
void MUdef(const String& key, Integer language, const String& text);
Ref<Dictionary> MUdictionary(Integer language);
bool MUisDictionaryExist(Integer language);
Variant MUval2tag(const String& text, Integer language);

// --- Value conversions and text scanning
// 0 until maxInt is first called, then 2 to the power 32.
inline double privMaxInt = 0;

bool asBool(const Variant& value);
Integer asInt(bool value);
String asUTF8(const String& text);
// To the encoding of plain text files on this platform: UTF-8, which holds every character, so nothing is
// replaced (bytes that are not UTF-8 are repaired as asUTF8 does).
String convertEncodingAuto(const String& text);
Integer codeFour2int(const String& code);
String fill0(const String& text, Integer width);
String fill0(Integer value, Integer width);
String float2string(double value, Integer minDigits, Integer decimals);
double maxInt();
String intoShortCode(const String& phrase);
// Direction below 0: start of the word at position; 0 or above: its end.
Integer findWordLimit(const String& text, Integer position, Integer direction);
Integer findWrapChar(const String& text);
void copyIntegerArray(std::vector<Integer>& destination, const std::vector<Integer>& source);
// Point i (from 1) of a flat polygon array: x at 2i - 1, y at 2i; index 0 carries no point.
void fastPolygon(std::vector<double>& points, Integer i, double x, double y);

}  // namespace generalUtils

// ===== Files, folders, fonts and waiting (generalUtils_files.cpp) =====
class FolderItem;

namespace generalUtils {

// The application's name (the text of "appName"); it names the preferences folder.
inline String theApplicationName;
// major.minor.revision, stamped into saved documents.
inline String theApplicationVersion;
// Never set: saved documents store it empty.
inline String theUsername;
// Every installed font family, in the platform's order.
inline std::vector<String> textFontChoices;
inline String theFontSystem = "Verdana";
inline String theFontWriting = "times new roman";
// Template authoring: while on, every editor can be edited and changed whatever its locks.
inline bool APPfullUnlockEdit = false;
// Microseconds within which a further click makes a double or triple click.
inline double multipleClickDelay = 333000;
// Pixels by which a further click may miss the first one.
inline Integer multipleClickMarge = 4;
// The interface picture library by name.
inline Ref<Dictionary> appLibrary;
// Counted down by the window canvas; at 0 the application clipboard takes in the system clipboard.
inline Integer OS9clipboardCheck = 0;

// "<theApplicationName> préférences" in the system preferences folder, made when missing; nil when it
// cannot be had, or while the program has no name yet.
Ref<FolderItem> myPreferencesFolder();
// "T_" + yyyymmddhhmmss of now + the extension (a leading "." added when missing).
String inventTemporaryFileName(const String& extension);
String withoutExtension(const String& fileName);
// Writes the text in UTF-8, replacing the file only once the new one is whole. False (after the
// write-error box) when nothing was written.
bool saveAsTXT(const Ref<FolderItem>& file, const String& text);
// The same in UTF-8.
bool saveAsUTF8(const Ref<FolderItem>& file, const String& text);
void initFontAndSizeMenus();
// The first installed font whose name contains wanted (case-blind), else the fallback.
String checkIfFontAvailable(const String& wanted, const String& fallback);
// Lets timers and repaints run for that long, holding back clicks and keys; the cancel keys end it.
void waitJustAWhile(double milliseconds);
// With tracing on, writes the missed message keys to "unKnownMU.txt" in the application folder.
void saveUnKnownMU();

}  // namespace generalUtils
// ===== end of files, folders, fonts and waiting =====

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
// The same colour into slot: a colour object that only slot holds takes the value in place, so that
// reading a style over its defaults makes no colour to drop the one it had.
void string2bColorInto(std::string_view text, Ref<bColor>& slot);

}  // namespace generalUtils
// ==== end of colours and projector mode ====
