#pragma once
// Small builders and readers for styled-text tests: runs of named styles, and texts written with "|"
// between runs and "¶" between paragraphs.

#include <gtest/gtest.h>

#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/hyperString.h"
#include "text/textObj.h"

namespace textTest {

inline Ref<textStyle> style(bool bold = false, bool italic = false, Integer size = 14) {
  Ref<textStyle> s = make<textStyle>();
  s->tBold = bold;
  s->tItalic = italic;
  s->tSize = size;
  return s;
}

inline Ref<textString> run(const String& text, const Ref<textStyle>& s = nullptr) {
  Ref<textString> r = make<textString>();
  r->setTData(text);
  r->tStyle = s;
  return r;
}

inline Ref<paragObj> parag(std::initializer_list<Ref<textString>> runs) {
  Ref<paragObj> p = make<paragObj>();
  for (const Ref<textString>& r : runs) p->tString.push_back(r);
  return p;
}

// The runs joined with "|".
inline String runs(const Ref<paragObj>& p) {
  String s;
  for (size_t i = 0; i < p->tString.size(); ++i) s += (i ? "|" : "") + p->tString[i]->tData();
  return s;
}

// The paragraphs joined with "¶", each as its runs joined with "|".
inline String shape(const Ref<textObj>& t) {
  String s;
  for (size_t i = 0; i < t->chops.size(); ++i)
    s += (i ? "¶" : "") + (t->chops[i] ? runs(t->chops[i]) : "<nil>");
  return s;
}

// A text from a string with "¶" for breaks, all in one style.
inline Ref<textObj> text(const String& s, const Ref<textStyle>& ts = nullptr) {
  Ref<textObj> t = make<textObj>();
  t->chopInParags(ReplaceAll(s, "¶", "\r"), nullptr, ts);
  return t;
}

// A surface without platform graphics on which every character is 10 units wide, ascent 9, height 12.
class fixedWidthGraphics : public bGraphics {
 public:
  double stringWidth(const String& text, bool) override { return 10.0 * Len(text); }
  double textAscent() const override { return 9; }
  double textHeight() const override { return 12; }
  void drawString(const String& text, double, double, double) override { drawn.push_back(text); }
  void setForeColor(Color c) override { colour = c; }
  void setUnderline(bool on) override { underline = on; }
  std::vector<String> drawn;
  Color colour;
  bool underline = false;
};

}  // namespace textTest
