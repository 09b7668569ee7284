/*
 * Draws a text run as a coloured, underlined link and remembers where it was drawn, so that overMe
 * can tell whether a point lies on it. zone holds the box of the whole run or of its first piece,
 * zone2 that of a later piece when the run is drawn in parts. hData packs target, mode and text
 * into one string, and setHData takes them out again.
 */
#include "text/hyperString.h"

#include <algorithm>

#include "graphics/bGraphics.h"
#include "platform/Strings.h"

hyperString::hyperString() : hypColor(normalColor) {}

hyperString::hyperString(Integer m, const String& d, const String& text, const Ref<textStyle>& style) {
  setTData(text);
  if (style) tStyle = style;
  defineLink(m, d);
}

void hyperString::defineLink(Integer m, const String& d) {
  mode = m;
  dest = d;
  // zone2 is not made here but in ensureZones, at the first drawing or copying, so other code has
  // to expect it to be null.
  if (!zone) zone = make<bRect>();
  hypColor = normalColor;
}

void hyperString::define(Integer m, const String& d) {
  defineLink(m, d);
}

void hyperString::define(Integer m, const String& d, const String& text, const Ref<textStyle>& style) {
  setTData(text);
  if (style) tStyle = style;
  defineLink(m, d);
}

void hyperString::ensureZones() {
  if (!zone) zone = make<bRect>();
  if (!zone2) zone2 = make<bRect>();
}

// Refuses every merge, so a link stays a run of its own with its own target and boxes.
bool hyperString::merge(const Ref<textString>&, bool) {
  return false;
}

void hyperString::vDraw(const Ref<bGraphics>& g, double x, double y, Integer from, Integer count,
                        bool applyStyle) {
  // The style goes first, so that link colour and underline win over it. The base method is then
  // told not to apply the style, which would undo them.
  if (applyStyle && tStyle) tStyle->applyTo(g);
  g->setForeColor(hypColor);
  g->setUnderline(true);
  textString::vDraw(g, x, y, from, count, false);
  // The box is taken after the drawing, from the measures of the text just drawn. Its top lies
  // lastA above y: with y 100 and lastA 12 it starts at 88.
  ensureZones();
  (from <= 1 ? zone : zone2)->becomes(make<bRect>(x, y - lastA, lastSUBW, lastH));
}

void hyperString::vDraw(const Ref<bGraphics>& g, double x, double y, bool applyStyle) {
  if (applyStyle && tStyle) tStyle->applyTo(g);
  g->setForeColor(hypColor);
  g->setUnderline(true);
  textString::vDraw(g, x, y, false);
  ensureZones();
  zone->becomes(make<bRect>(x, y - lastA, lastSUBW, lastH));
  // A run drawn whole has no second piece; a box left from an earlier drawing in parts would still
  // answer to the mouse.
  zone2->empty();
}

bool hyperString::overMe(Integer x, Integer y) {
  Ref<bPoint> p = make<bPoint>(double(x), double(y));
  if (zone->contains(p)) return true;
  return zone2 && !zone2->unDef && zone2->contains(p);
}

void hyperString::becomes(const Ref<hyperString>& other) {
  if (!other) return;
  textString::becomes(Ref<textString>(other));
  dest = other->dest;
  mode = other->mode;
  ensureZones();
  if (other->zone) zone->becomes(other->zone);
  if (other->zone2) zone2->becomes(other->zone2);
  // The colour is reset and not copied, so a copy starts out normal whatever colour the other
  // shows.
  hypColor = normalColor;
  rememberTVO = other->rememberTVO;
}

Ref<textString> hyperString::clone() {
  Ref<hyperString> link = make<hyperString>();
  link->becomes(selfRef(this));
  if (cloneTracker) cloneTracker(link);
  return link;
}

String hyperString::hData() const {
  // Target "a", mode 2 and text "hi" become NUL, a, NUL, 2, NUL, hi. The leading NUL makes field 0
  // empty, so that setHData finds the three in fields 1 to 3.
  String s(1, '\0');
  s += dest;
  s += '\0';
  s += Str(mode);
  s += '\0';
  s += tData();
  return s;
}

void hyperString::setHData(const Ref<textString>& run) {
  const String& s = run->tData();
  // Slices between NULs, at the byte level: a NUL never occurs inside a UTF-8 character.
  std::vector<std::string_view> slices;
  size_t start = 0;
  for (;;) {
    size_t nul = s.find('\0', start);
    slices.push_back(std::string_view(s).substr(start, nul == String::npos ? String::npos : nul - start));
    if (nul == String::npos) break;
    start = nul + 1;
  }
  // Each part is taken only if its field is there: data without a NUL gives one slice and leaves
  // mode, target and text alone.
  if (slices.size() >= 3) {
    // The whole decimal number field 2 begins with, saturated; 0 when it begins with none.
    std::string_view m = slices[2];
    size_t i = 0;
    bool negative = false;
    if (i < m.size() && (m[i] == '-' || m[i] == '+')) negative = m[i++] == '-';
    int64_t v = 0;
    while (i < m.size() && m[i] >= '0' && m[i] <= '9') {
      // Capping at each digit keeps the next multiplication by ten within 64 bits, however long
      // the number is. "12px" stops at the p and gives 12.
      v = std::min<int64_t>(v * 10 + (m[i++] - '0'), int64_t(1) << 32);
    }
    mode = toInteger(double(negative ? -v : v));
  }
  if (slices.size() >= 2) dest = String(slices[1]);
  if (slices.size() >= 4) setTData(String(slices[3]));
  tStyle = run->tStyle;
  if (!zone) zone = make<bRect>();
}

void hyperString::vDrawFinder(const Ref<bGraphics>& g) {
  if (zone) g->fillRect(zone, 0, false);
  if (zone2) g->fillRect(zone2, 0, false);
}

String hyperString::toStr() const {
  return " <a href:'" + dest + "' class:" + Str(mode) +
         (zone ? " rect:" + zone->toStr() + ">" : " rect:NIL>") + tData() + "</a>";
}

String hyperString::toHtml(const String& prefix, bool escapeText) const {
  String inner = textString::toHtml(prefix, escapeText);
  // Only mode 0 gives a real link with its target; mode 3, for one, gives a span of class
  // bulleURL3 that leaves the target out.
  if (mode == 0)
    return "<a href='" + prefix + htmlEscape(dest, true) + "' class='bulleURL'>" + inner + "</a>";
  return "<span class='bulleURL" + Str(mode) + "'>" + inner + "</span>";
}
