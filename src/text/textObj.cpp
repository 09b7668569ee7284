#include "text/textObj.h"
#include <algorithm>

#include "foundation/generalUtils.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "platform/Strings.h"
#include "text/textUtils_parag.h"

void textObj::markForLayout(const Ref<paragObj>& p) {
  if (p && p->dirtyAt < 1) p->dirtyAt = 1;
}

void textObj::chopInParags(const String& text, const Ref<paragStyle>& p, const Ref<textStyle>& t) {
  contentChanged();
  chops.clear();
  if (text.empty()) return;
  const String s = generalUtils::asUTF8(text);
  // CR is one byte and never part of a longer UTF-8 character, so the split walks bytes.
  size_t start = 0;
  for (;;) {
    size_t cr = s.find('\r', start);
    chops.push_back(make<paragObj>(s.substr(start, cr == String::npos ? String::npos : cr - start), p, t));
    if (cr == String::npos || singleLineOnly) break;
    start = cr + 1;
  }
}

void textObj::chopInParags(const String& text) {
  chopInParags(text, defaultParagStyle, defaultTextStyle);
}

void textObj::changeData(const String& text) {
  chopInParags(text);
}

void textObj::addQuick(const String& text, const Ref<paragStyle>& p, const Ref<textStyle>& t) {
  contentChanged();
  chops.push_back(make<paragObj>(text, p, t));
}

Integer textObj::addPrep(const Ref<paragStyle>& p) {
  Ref<paragObj> para = make<paragObj>();
  if (p) para->pStyle = make<paragStyle>(p);
  contentChanged();
  chops.push_back(para);
  return Integer(chops.size()) - 1;
}

void textObj::addQuickStr(Integer index, const String& text, const Ref<textStyle>& t) {
  if (index < 0 || size_t(index) >= chops.size() || !chops[size_t(index)]) return;
  Ref<textString> run = make<textString>();
  run->setTData(text);
  run->tStyle = t;
  contentChanged();
  chops[size_t(index)]->tString.push_back(run);
}

void textObj::addQuickTxt(Integer index, const Ref<textString>& run) {
  if (!run || index < 0 || size_t(index) >= chops.size() || !chops[size_t(index)]) return;
  contentChanged();
  chops[size_t(index)]->tString.push_back(run);
}

void textObj::duplicateParagsOf(const textObj& s) {
  size_t n = singleLineOnly ? std::min<size_t>(1, s.chops.size()) : s.chops.size();
  std::vector<Ref<paragObj>> copies;
  copies.reserve(n);
  for (size_t i = 0; i < n; ++i)
    if (s.chops[i]) copies.push_back(s.chops[i]->duplicate());
  contentChanged();
  chops = std::move(copies);
}

void textObj::becomesContent(const Ref<textObj>& src) {
  duplicateParagsOf(*src);
  defaultStyleLikeFirstChar();
}

void textObj::absorbContent(const Ref<textObj>& src) {
  const textObj& s = *src;
  size_t n = singleLineOnly ? std::min<size_t>(1, s.chops.size()) : s.chops.size();
  std::vector<Ref<paragObj>> shared;
  shared.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    if (!s.chops[i]) continue;
    s.chops[i]->dirtyAt = 1;
    shared.push_back(s.chops[i]);
  }
  contentChanged();
  chops = std::move(shared);
  defaultStyleLikeFirstChar();
}

void textObj::becomes(const Ref<textObj>& src) {
  const textObj& s = *src;
  singleLineOnly = s.singleLineOnly;
  duplicateParagsOf(s);
  // The first character's styles become the defaults where it has them; src's own are taken only for
  // what they leave, so that no default style is copied to be overwritten at once.
  Ref<paragStyle> p = s.defaultParagStyle;
  Ref<textStyle> t = s.defaultTextStyle;
  firstCharStyles(p, t);
  defaultStyle(p, t, s.styleRestrictions);
}

Ref<textObj> textObj::duplicate() {
  Ref<textObj> copy = make<textObj>();
  copy->becomes(selfRef(this));
  return copy;
}

String textObj::xtractData(const String& separator) const {
  const String sep = separator.empty() ? String("\r") : separator;
  String s;
  bool first = true;
  for (const Ref<paragObj>& p : chops) {
    if (!first) s += sep;
    first = false;
    if (p) s += p->xtractData();
  }
  return s;
}

void textObj::dump(const String&) {
  trace::put("   DEF-PARAG-STY: " + (defaultParagStyle ? defaultParagStyle->toStr() : String("<NIL>")));
  trace::put("   DEF-TEXT-STY: " + (defaultTextStyle ? defaultTextStyle->toStr() : String("<NIL>")));
  if (chops.empty()) {
    trace::put("   <textobj is empty right now!>");
    return;
  }
  for (size_t i = 0; i < chops.size(); ++i) {
    String head = "   " + Str(Integer(i + 1)) + ":";
    if (chops[i])
      chops[i]->dump(head);
    else
      trace::put(head + " paragraph " + Str(Integer(i + 1)) + " is nil");
  }
}

// ---- default styles, restrictions and the style lock

void textObj::defaultStyle(const Ref<paragStyle>& p, const Ref<textStyle>& t,
                           const Ref<someParams>& restrictions) {
  // New styles rather than changes of the ones held: a text read from a file may share its default
  // paragraph style with other texts, and runs made from plain strings, pastes and Returns, in this text,
  // its copies and its undo steps, hold its default character style.
  if (p) {
    Ref<paragStyle> mine = defaultParagStyle ? defaultParagStyle->wholeCopy() : make<paragStyle>();
    mine->becomes(p);
    takeDefaultParagStyle(mine);
  }
  if (t) {
    Ref<textStyle> mine = defaultTextStyle ? defaultTextStyle->wholeCopy() : make<textStyle>();
    mine->becomes(t);
    takeDefaultTextStyle(mine);
  }
  styleRestrictions = restrictions;
}

namespace {
bool sameLook(const Ref<textStyle>& a, const Ref<textStyle>& b) {
  if (!a || !b) return a == b;
  return a->isSameAs(b);
}

bool sameLook(const Ref<paragStyle>& a, const Ref<paragStyle>& b) {
  if (!a || !b) return a == b;
  return a->dxLeft == b->dxLeft && a->dxRight == b->dxRight && a->dxFirst == b->dxFirst &&
         a->dyBefore == b->dyBefore && a->dyAfter == b->dyAfter && a->dyLine == b->dyLine &&
         a->align == b->align && a->name == b->name && a->tabsX == b->tabsX && a->tabsI == b->tabsI &&
         a->pageFeed == b->pageFeed;
}
}  // namespace

void textObj::takeDefaultTextStyle(const Ref<textStyle>& t) {
  const bool changed = !sameLook(defaultTextStyle, t);
  defaultTextStyle = t;
  if (!changed) return;
  // A run without a style of its own is laid out in the default one.
  for (const Ref<paragObj>& p : chops) {
    if (!p) continue;
    bool shows = p->tString.empty();
    for (const Ref<textString>& r : p->tString) shows = shows || !r->tStyle;
    if (shows) markForLayout(p);
  }
}

void textObj::takeDefaultParagStyle(const Ref<paragStyle>& p) {
  const bool changed = !sameLook(defaultParagStyle, p);
  defaultParagStyle = p;
  if (!changed) return;
  for (const Ref<paragObj>& para : chops)
    if (para && !para->pStyle) markForLayout(para);
}

bool textObj::firstCharStyles(Ref<paragStyle>& p, Ref<textStyle>& t) const {
  if (chops.empty() || !chops[0]) return false;
  const paragObj& first = *chops[0];
  if (first.tString.empty()) {
    trace::put("HUH? there a ParagObj but it is EMPTY!!!!  ??? tString[] is empty!!!");
    return false;
  }
  if (first.pStyle) p = first.pStyle;
  if (const Ref<textStyle>& own = first.tString[0]->tStyle) t = own;
  return true;
}

void textObj::defaultStyleLikeFirstChar() {
  Ref<paragStyle> p;
  Ref<textStyle> t;
  if (firstCharStyles(p, t)) defaultStyle(p, t, styleRestrictions);
}

void textObj::becomesStyle(const Ref<someParams>& style) {
  if (!style) return;
  defaultParagStyleTakes(style, styleRestrictions);
  defaultTextStyleTakes(style, styleRestrictions);
}

void textObj::defaultParagStyleTakes(const Ref<someParams>& style, const Ref<someParams>& restrictions) {
  // A bag with any paragraph key writes into a whole copy: a text read from a file may share its default
  // paragraph style with other texts.
  Ref<paragStyle> into = defaultParagStyle;
  if (into && textUtils::holdsParagKeys(*style)) into = into->wholeCopy();
  takeDefaultParagStyle(textUtils::someParams2paragStyle(style, restrictions, nullptr, into));
}

void textObj::defaultTextStyleTakes(const Ref<someParams>& style, const Ref<someParams>& restrictions) {
  // Likewise for the character keys: runs of this text and of its copies hold the default style.
  Ref<textStyle> into = defaultTextStyle;
  if (into && textUtils::holdsTextKeys(*style)) into = into->wholeCopy();
  takeDefaultTextStyle(textUtils::someParams2textStyle(style, restrictions, nullptr, into));
}

void textObj::becomesWith(const String& text, const Ref<someParams>& style) {
  if (style) becomesStyle(style);
  chopInParags(text);
}

Integer textObj::lockStyle() const {
  if (!styleRestrictions || !styleRestrictions->HasKey("lockStyle")) return 0;
  return styleRestrictions->Value("lockStyle").integerValue();
}

void textObj::setLockStyle(Integer value) {
  if (value == 0) {
    styleRestrictions = nullptr;
    return;
  }
  if (!styleRestrictions) styleRestrictions = make<someParams>();
  styleRestrictions->setValue("lockStyle", value);
}

void textObj::styleRestrict(const Ref<textObj>& other) {
  if (other->styleRestrictions) styleRestrict(other, other->styleRestrictions);
}

void textObj::styleRestrict(const Ref<textObj>& other, const Ref<someParams>& restrictions) {
  if (!restrictions) return;
  const textObj& o = *other;
  contentChanged();
  for (const Ref<paragObj>& p : chops)
    if (p) p->styleRestrict(o.defaultParagStyle, o.defaultTextStyle, restrictions);
  defaultStyleLikeFirstChar();
}
