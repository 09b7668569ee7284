/*
 * Ties control codes to shared picture glyphs and handles those codes inside strings. The lookups
 * by code and by name build both tables on first use, while the two functions that edit a text
 * need no table.
 */
#include "graphics/lowASCII.h"

#include "graphics/multimageChar.h"
#include "platform/Strings.h"

namespace lowASCII {

void initLowASCII() {
  lowASCIIicons.assign(32, String());
  lowASCIIicons[1] = "goVIEW";
  lowASCIIicons[2] = "goFILE";
  lowASCIIicons[3] = "goWEB";
  lowASCIIicons[4] = "goHELP";
  lowASCIIicons[5] = "folder";
  lowASCIIicons[6] = "pageRC";
  lowASCIIicons[7] = "pageQA";
  lowASCIIicons[8] = "pageDG";
  lowASCIIicons[9] = "pageTL";
  lowASCIIicons[28] = "chk0";
  lowASCIIicons[29] = "chk1";
  lowASCIItable.assign(32, nullptr);
  for (size_t code = 0; code < 32; ++code)
    if (!lowASCIIicons[code].empty()) lowASCIItable[code] = make<multimageChar>(lowASCIIicons[code]);
  lowASCIIinit = true;
}

Ref<imageChar> getLowAsciiImage(Integer code) {
  if (code < 0 || code > 31) return nullptr;
  if (!lowASCIIinit) initLowASCII();
  return lowASCIItable[size_t(code)];
}

String getLowAsciiChar(const String& name) {
  if (!lowASCIIinit) initLowASCII();
  // An empty name matches code 0 first, so the result is one NUL character and not an empty
  // string; "folder" gives the character of code 5.
  for (size_t code = 0; code < lowASCIIicons.size(); ++code)
    if (sameText(lowASCIIicons[code], name)) return String(1, char(code));
  return String();
}

String stripLowAscii(const String& text, Integer code) {
  String ch = Chr(code);
  // A search for an empty string would succeed at position 0, so that case counts as not found.
  size_t at = ch.empty() ? String::npos : text.find(ch);
  if (at == String::npos) return text;
  String out = text;
  out.erase(at, ch.size());
  return out;
}

String replaceAllLowAscii(const String& text) {
  // Control codes are single bytes in UTF-8 and never part of another character's bytes.
  String out = text;
  for (char& ch : out) {
    // Where char is signed, UTF-8 bytes from 128 up are negative and would pass the test below 32
    // without this cast.
    unsigned char b = static_cast<unsigned char>(ch);
    if (b < 32 && b != 10 && b != 13) ch = ' ';
  }
  return out;
}

}  // namespace lowASCII
