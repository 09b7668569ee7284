#pragma once
// The framework's string functions over UTF-8. Positions and lengths count characters (code points),
// 1-based; an invalid UTF-8 byte counts as one character and is kept. Text comparison is case-blind, by
// simple per-code-point folding, so a match found case-blind has the same positions in the original text.
//
// Cost. UTF-8 has no index from a character position to its byte, so every function that takes a
// position walks to it: Mid, Left, InStr with a start and NthField cost O(position) (plain ASCII is walked
// eight bytes at a time, but it is still a walk), Len costs O(length), Right and RTrim walk back from the
// end. Code that goes through a text character by character, or calls InStr again from its last hit, walks
// with a CharCursor instead: calling Mid(s, i, 1) or Left(s, i) for a growing i, or Len(s) in a loop
// condition, is quadratic.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Object.h"

// A place in a text: a byte offset with the 0-based index of the character that starts there, moved
// forward or back from where it stands, so that a walk over a text costs what it covers. Every move keeps
// the cursor on a character start, with characters as Len counts them (an invalid byte is one character).
// The cursor views the text: the text must outlive it and stay unchanged while it is used.
class CharCursor {
 public:
  // At the start of the text.
  explicit CharCursor(std::string_view text) : s_(text) {}
  // At a place already known: byte must start the character with that 0-based index.
  CharCursor(std::string_view text, size_t byte, Integer index) : s_(text), byte_(byte), index_(index) {}

  std::string_view text() const { return s_; }
  size_t byte() const { return byte_; }
  // 0-based character index.
  Integer index() const { return index_; }
  // 1-based character position, as Mid and InStr count.
  Integer position() const { return index_ + 1; }
  bool atStart() const { return byte_ == 0; }
  bool atEnd() const { return byte_ >= s_.size(); }

  // The character under the cursor, 0 at the end; an invalid byte gives its own value (as decodeUTF8).
  char32_t peek() const;
  // The bytes of the character under the cursor; empty at the end.
  std::string_view current() const;
  // Passes one character and gives it; at the end gives 0 and stays.
  char32_t next();
  // Steps back one character and gives the character now under the cursor; at the start gives 0 and
  // stays.
  char32_t previous();
  // Moves n characters forward, or back for a negative n, stopping at either end; gives the number of
  // characters moved (negative going back).
  Integer advance(Integer n);
  // Moves to a 0-based character index, forward or back from where the cursor stands; an index past the
  // end leaves the cursor at the end, a negative one at the start.
  void seek(Integer index);

 private:
  std::string_view s_;
  size_t byte_ = 0;
  Integer index_ = 0;
};

// Case-blind search from a cursor: the cursor at the start of the first match of find at or after from,
// nothing when there is none or find is empty (or when the match lies past the characters an Integer counts:
// Split, Replace and the fields find their separators in a text of any length). Costs what it scans, from
// the cursor on.
std::optional<CharCursor> findText(const CharCursor& from, std::string_view find);

// Characters
// O(length).
Integer Len(std::string_view s);
// O(start + length).
String Mid(std::string_view s, Integer start);
String Mid(std::string_view s, Integer start, Integer length);
// O(count).
String Left(std::string_view s, Integer count);
// O(count), walking back from the end.
String Right(std::string_view s, Integer count);
// Code of the first character, 0 for the empty text.
Integer Asc(std::string_view s);
// The character of a code point (code points outside Unicode give the empty text).
String Chr(Integer code);
// The character at byte i, advancing i past it; an invalid (stray) byte gives its own value and advances
// by one, so a stray byte is a result of 0x80 or more after a single byte.
char32_t decodeUTF8(std::string_view s, size_t& i);
// The code points of a text; an invalid byte gives its own value.
std::vector<char32_t> codePoints(std::string_view s);
String fromCodePoints(const std::vector<char32_t>& cps);
// The characters of a text as separate strings (an invalid byte stays one raw byte).
std::vector<String> characters(std::string_view s);

// Clusters: what a reader takes for one character, as the platform finds them (a letter with its marks, a
// Thai consonant with its vowel signs and tone marks, an emoji sequence with its joiners). A text may be cut
// only between two clusters. Both cost what the text holds.
// The greatest cut at or before count characters into s (0 when the first cluster is longer). Whether count
// itself is one depends on the character after it: s should hold it when there is one.
Integer clusterCutBefore(std::string_view s, Integer count);
// The characters of the first cluster of s (0 for the empty text; all of s when it holds no cut).
Integer firstClusterLength(std::string_view s);

// Case-blind search: the position of find in s from start, 0 when absent or when find is empty. Walks to
// start (O(start)), then scans to the match; a search that goes on from its last hit uses findText.
Integer InStr(std::string_view s, std::string_view find);
Integer InStr(Integer start, std::string_view s, std::string_view find);
inline Integer inStrCI(std::string_view s, std::string_view find) {
  return InStr(s, find);
}
// Byte-exact search (1-based character position).
Integer InStrExact(std::string_view s, std::string_view find);

String ReplaceAll(std::string_view s, std::string_view find, std::string_view with);
String Replace(std::string_view s, std::string_view find, std::string_view with);

// Fields: separators match case-blind; fields count from 1. One pass: NthField scans to field n only.
Integer CountFields(std::string_view s, std::string_view sep);
String NthField(std::string_view s, std::string_view sep, Integer n);
// Keeps empty slices; the empty text gives no slice; an empty separator splits into characters.
std::vector<String> Split(std::string_view s, std::string_view sep);
String Join(const std::vector<String>& slices, std::string_view sep);

String Uppercase(std::string_view s);
String Lowercase(std::string_view s);
// First letter of each word in upper case, the others in lower case.
String Titlecase(std::string_view s);
// Unicode blanks, tab, CR and LF.
String Trim(std::string_view s);
String LTrim(std::string_view s);
String RTrim(std::string_view s);

// Case-blind equality and ordering (folded text first, then bytes).
bool sameText(std::string_view a, std::string_view b);
int compareText(std::string_view a, std::string_view b);
// A case-blind hash, with no allocation: texts that are sameText hash alike.
size_t hashText(std::string_view s);
// The case-folded text, character for character.
String foldCase(std::string_view s);
char32_t foldCase(char32_t c);

// The platform's line end (LF). Styled text separates paragraphs with CR.
inline const String& EndOfLine() {
  static const String eol = "\n";
  return eol;
}
// Every CR, LF and CRLF replaced by the given line end.
String ReplaceLineEndings(std::string_view s, std::string_view eol);

// Numbers in text, locale-independent: "." as decimal separator, shortest round-trip form, no trailing ".0".
String Str(double v);
String Str(Integer v);
String Str(int64_t v);
String CStr(double v);
String CStr(Integer v);
// The number a text begins with (blanks skipped; sign, digits, ".", exponent; &h, &o, &b prefixes), 0 when
// none.
double Val(std::string_view s);
// A sign, digits and a fraction, with at least one digit (blanks around are allowed; no exponent).
bool IsNumeric(std::string_view s);
// Display formatting with a pattern ("#", "0", ".", ",", "-", "+", "%", literals), with the system's
// decimal separator.
String Format(double v, std::string_view pattern);
// The same with the given decimal separator instead of the system's.
String Format(double v, std::string_view pattern, std::string_view decimalSeparator);

// Double to Integer: truncates toward zero; NaN gives 0; out-of-range values saturate.
Integer toInteger(double v);
// Whether toInteger keeps the value whole: finite, and its truncation toward zero is an Integer.
bool fitsInteger(double v);
// Round: halves away from zero, as an Integer.
Integer Round(double v);
