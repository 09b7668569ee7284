#pragma once
// The picture glyphs of control characters: codes 0 to 31 that stand for small interface pictures in
// any text drawn on a drawing surface (links, folder, page kinds, check boxes). The table is built once,
// on first use, and lives until the program ends; one glyph object serves every text.

#include <vector>

#include "graphics/imageChar.h"

namespace lowASCII {

// Picture name of each code 0 to 31, empty for a code without glyph; empty until the table is built.
inline std::vector<String> lowASCIIicons;
// The glyph of each code, or nil.
inline std::vector<Ref<imageChar>> lowASCIItable = std::vector<Ref<imageChar>>(32);
inline bool lowASCIIinit = false;

void initLowASCII();
// Nil outside 0-31 and for a code without glyph.
Ref<imageChar> getLowAsciiImage(Integer code);
// The character of the first code whose picture name is name (case-blind; the empty name is code 0),
// or the empty string.
String getLowAsciiChar(const String& name);
// The first occurrence of the character of code removed.
String stripLowAscii(const String& text, Integer code);
// Every character of codes 0 to 31 but line feed and carriage return becomes a space, as text going to
// or coming from the system clipboard must.
String replaceAllLowAscii(const String& text);

}  // namespace lowASCII
