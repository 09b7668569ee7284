/*
 * Copies paragraph settings between styles, whole or field by field under a lock list. Plain
 * copies go through copyFrom, which leaves the page feed and identifier alone; wholeCopy adds
 * both. The two lock-list methods mirror each other: becomes takes the unlocked fields into this
 * style, restrict takes the locked ones into a new style. Both walk sixParagStyleTag by index, so
 * the order of its keys must match the cases of measure, with align at 6.
 */
#include "text/paragStyle.h"

#include <algorithm>

#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "platform/Strings.h"

paragStyle::paragStyle() {
  resetToDefaults(*this);
}

paragStyle::paragStyle(const Ref<paragStyle>& other) {
  if (other) copyFrom(*other);
}

void paragStyle::resetToDefaults(paragStyle& t) {
  t.dxLeft = t.dxRight = t.dxFirst = t.dyBefore = t.dyAfter = t.dyLine = 0;
  t.align = 1;
  t.name.clear();
  t.pageFeed = false;
  t.ID = 0;
  t.tabsX.clear();
  t.tabsI.clear();
}

void paragStyle::default_(paragStyle& target) {
  resetToDefaults(target);
}

void paragStyle::copyFrom(const paragStyle& p) {
  // A vector may not be assigned from its own iterators, so a self-copy has to stop before the
  // tabs.
  if (&p == this) return;
  align = p.align;
  dxLeft = p.dxLeft;
  dxRight = p.dxRight;
  dxFirst = p.dxFirst;
  dyBefore = p.dyBefore;
  dyAfter = p.dyAfter;
  dyLine = p.dyLine;
  name = checkName(p.name);
  tabsX.assign(p.tabsX.begin(), p.tabsX.end());
  tabsI.assign(p.tabsI.begin(), p.tabsI.end());
}

void paragStyle::becomes(const Ref<paragStyle>& p) {
  if (p) copyFrom(*p);
}

// Returns a reference, so the same call reads p's field and writes this style's. Index 6 would
// land on dyLine through the default case, so callers handle align before calling.
double& paragStyle::measure(Integer i) {
  switch (i) {
    case 0:
      return dxFirst;
    case 1:
      return dxLeft;
    case 2:
      return dxRight;
    case 3:
      return dyBefore;
    case 4:
      return dyAfter;
    default:
      return dyLine;
  }
}

void paragStyle::becomes(const Ref<paragStyle>& p, const Ref<someParams>& restrictions) {
  if (!p) return;
  if (!restrictions) {
    becomes(p);
    return;
  }
  if (restrictions->HasKey("ALL")) return;
  const std::vector<String>& keys = textUtils::sixParagStyleTag();
  bool anyOpen = false;
  // With only index 6 locked, align stays and the measures are copied; the name, page feed and
  // tabs then follow too.
  for (Integer i = 0; i < Integer(keys.size()); ++i) {
    if (restrictions->HasKey(keys[i])) continue;
    anyOpen = true;
    if (i == 6)
      align = p->align;
    else
      measure(i) = p->measure(i);
  }
  if (!anyOpen || p.get() == this) return;
  name = checkName(p->name);
  pageFeed = p->pageFeed;
  tabsX.assign(p->tabsX.begin(), p->tabsX.end());
  tabsI.assign(p->tabsI.begin(), p->tabsI.end());
}

Ref<paragStyle> paragStyle::wholeCopy() const {
  auto copy = make<paragStyle>();
  copy->copyFrom(*this);
  copy->pageFeed = pageFeed;
  copy->ID = ID;
  return copy;
}

Ref<paragStyle> paragStyle::restrict(const Ref<paragStyle>& p, const Ref<someParams>& restrictions) {
  Ref<paragStyle> self = selfRef(this);
  if (!p || !restrictions) return self;
  if (restrictions->HasKey("ALL")) return p;
  const std::vector<String>& keys = textUtils::sixParagStyleTag();
  std::vector<bool> locked(keys.size());
  bool any = false;
  // The assignment stands left of the || so that each key is looked up and recorded even after any
  // has become true.
  for (size_t i = 0; i < keys.size(); ++i) any = (locked[i] = restrictions->HasKey(keys[i])) || any;
  if (!any) return self;
  // The copy starts with identifier 0 and keeps it; its page feed is replaced by p's below.
  Ref<paragStyle> result = make<paragStyle>(self);
  for (Integer i = 0; i < Integer(keys.size()); ++i) {
    if (!locked[i]) continue;
    if (i == 6)
      result->align = p->align;
    else
      result->measure(i) = p->measure(i);
  }
  result->name = checkName(p->name);
  result->pageFeed = p->pageFeed;
  result->tabsX.assign(p->tabsX.begin(), p->tabsX.end());
  result->tabsI.assign(p->tabsI.begin(), p->tabsI.end());
  trace::put(result->toStr());
  return result;
}

void paragStyle::intoSomeParams(const Ref<someParams>& bag) const {
  if (!bag) return;
  // Hashed once: every style read of a text writes them.
  static const Dictionary::HashedKey kFirst{"dxFirst"}, kLeft{"dxLeft"}, kRight{"dxRight"},
      kBefore{"dyBefore"}, kAfter{"dyAfter"}, kLine{"dyLine"}, kAlign{"align"}, kName{"name"};
  bag->setValue(kFirst, dxFirst);
  bag->setValue(kLeft, dxLeft);
  bag->setValue(kRight, dxRight);
  bag->setValue(kBefore, dyBefore);
  bag->setValue(kAfter, dyAfter);
  bag->setValue(kLine, dyLine);
  bag->setValue(kAlign, align);
  // The name field is public and can be set without checkName, so it is checked again on the way
  // out.
  bag->setValue(kName, checkName(name));
}

void paragStyle::set(double first, double left, double right, double before, double after, double line,
                     Integer alignment, bool feed) {
  dxFirst = first;
  dxLeft = left;
  dxRight = right;
  dyBefore = before;
  dyAfter = after;
  dyLine = line;
  // An alignment of 0 becomes 1 and 7 becomes 3; the other ways of setting align do not limit it.
  align = std::clamp<Integer>(alignment, 1, 3);
  pageFeed = feed;
}

String paragStyle::checkName(const String& n) const {
  // Compares only the first six characters, case-blind, without walking the whole name.
  CharCursor c(n);
  // The cursor gives the byte offset after six characters, so the cut never splits a longer UTF-8
  // character. "Check:12" gives "check:0", and a name of fewer than six characters is returned as
  // it is.
  if (c.advance(6) == 6 && sameText(std::string_view(n).substr(0, c.byte()), "check:")) return "check:0";
  return n;
}

String paragStyle::toStr() const {
  String s = "<" + name + "> DX.1LR:" + Str(dxFirst) + "," + Str(dxLeft) + "," + Str(dxRight) +
             " DY.BAL:" + Str(dyBefore) + "," + Str(dyAfter) + "," + Str(dyLine) + " ALIGN=" + Str(align) +
             " PF=" + (pageFeed ? "True" : "False");
  if (ID != 0) s += "[ ID = " + Str(ID) + " ]";
  return s;
}
