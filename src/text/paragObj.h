#pragma once
// One paragraph of styled text: its runs in reading order, an optional paragraph style (a private copy,
// except where the range styling shares one object), the layout cache that only the laid-out text reads,
// and the change mark (0: layout current; n >= 1: changed from character n on).
//
// Character numbers count from 1 over the runs, and the break is the position after the last character,
// so length is the characters + 1 (0 without runs). insert and findChop take offsets: the characters
// before a point. Every position and count is clamped to the paragraph.

#include <vector>

#include "foundation/someParams.h"
#include "platform/Variant.h"
#include "text/paragStyle.h"
#include "text/textString.h"

class paragObj : public Object {
 public:
  // No runs, no style.
  paragObj() = default;
  // One run holding text unchanged (never split) with ts itself as its style, and a copy of ps.
  paragObj(const String& text, const Ref<paragStyle>& ps, const Ref<textStyle>& ts);
  ~paragObj() override = default;

  std::vector<Ref<textString>> tString;
  Ref<paragStyle> pStyle;
  Variant presenterData;
  Integer dirtyAt = 0;

  virtual Integer length() const;
  // At most count characters from at on, with a copy of the paragraph style; nil when at lies past the
  // break. A count of 0 (or a copy at the break) gives one empty run in the style of the run holding at.
  virtual Ref<paragObj> copy(Integer at, Integer count);
  // Removes count characters from at on and returns the paragraph; with nilIfEmpty, nil when the range
  // covers the whole paragraph with its break or no run would be left. The break is never removed.
  virtual Ref<paragObj> clear(Integer at, Integer count, bool nilIfEmpty);
  virtual void dump(const String& prefix);
  // Appends other's runs, each offered to the last run first; other's paragraph style is dropped.
  virtual void merge(const Ref<paragObj>& other);
  // Range form: ps itself (shared) becomes the style; ts is put on the range.
  virtual void styleApply(Integer at, Integer count, const Ref<paragStyle>& ps, const Ref<textStyle>& ts);
  // Whole paragraph: a copy of ps (defaults for nil); every run takes ts itself when given.
  virtual void styleApply(const Ref<paragStyle>& ps, const Ref<textStyle>& ts);
  // The range's characters take ts; runs are split at the range's ends, then simplified.
  virtual void textStyleApply(Integer at, Integer count, const Ref<textStyle>& ts);
  // A copy of ps, or the defaults for nil.
  virtual void styleApply(const Ref<paragStyle>& ps);
  // New runs (clones sharing the style objects), a copy of the paragraph style, no layout.
  virtual Ref<paragObj> duplicate();
  // Joins neighbouring plain runs whose styles are present and equal, identifiers and attached values
  // included.
  virtual void simplify();
  virtual String xtractData() const;
  // The locked attributes of ps and ts forced on the paragraph style and on every styled run.
  virtual void styleRestrict(const Ref<paragStyle>& ps, const Ref<textStyle>& ts,
                             const Ref<someParams>& restrictions);
  // The index of the run holding offset at (at a boundary the earlier run), at left as the offset in it;
  // -1 without runs.
  virtual Integer findChop(Integer& at);
  // Inserts s at offset at, into the run that findChop selects.
  virtual void insert(Integer at, const String& s);
  virtual Ref<paragObj> clearNil(Integer at, Integer count);
  virtual String xtractHtml(const String& prefix) const;
  // Range form with a bag: its paragraph keys into the style, its text keys onto the range.
  virtual void styleApply(Integer at, Integer count, const Ref<someParams>& params);
  // Whole paragraph with a bag.
  virtual void styleApply(const Ref<someParams>& params);
  virtual void textStyleApply(Integer at, Integer count, const Ref<someParams>& params);
  // The bag's paragraph keys onto a copy of the paragraph style.
  virtual void styleFromSome(const Ref<someParams>& params);

 private:
  // An empty plain run in the style of the run holding character p (the last run past them all).
  Ref<textString> emptyRunAt(Integer p) const;
  template <class Restyle>
  void restyleRange(Integer at, Integer count, Restyle restyle);
};
