/*
 * Sorts records into six steps according to the number in the column named by headerSorted. The
 * constructor creates the steps, and arrangeClasser empties and refills them, using stepOf to read
 * the number.
 */
#include "workshop/booklet/plixWPdecorator.h"

#include "foundation/generalUtils.h"
#include "framework/objects/qelList.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelRecord.h"
#include "workshop/lists/plixWPstep.h"

Ref<plixWPdecorator> plixWPdecorator::create(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                             const std::vector<String>& headers,
                                             const std::vector<Integer>& widths, Integer colFlexible,
                                             const String& headerSorted) {
  auto d = make<plixWPdecorator>();
  d->Constructor(view, room, headers, widths, colFlexible, headerSorted);
  return d;
}

void plixWPdecorator::Constructor(const Ref<plixLiDBView>& view, const Ref<bRect>& room,
                                  const std::vector<String>& h, const std::vector<Integer>& widths,
                                  Integer colFlexible, const String& headerSorted) {
  plixDecoratorColumn::Constructor(view, room, h, widths, colFlexible, headerSorted);
  // Seven slots let a step number serve directly as the index; slot 0 stays null, so loops over
  // steps start at 1. The view must not be null, since its palette is read here.
  steps.assign(7, nullptr);
  for (Integer k = 1; k <= 6; ++k)
    steps[size_t(k)] = plixWPstep::create(k, generalUtils::MU("WP" + Str(k)), view->palette());
}

Integer plixWPdecorator::stepOf(const String& text) {
  const double v = Val(text);
  // Written as a negation so that a value that is not a number is refused too. 3.7 gives step 3,
  // while 0.5 and 7 give 0, meaning no step.
  if (!(v >= 1 && v < 7)) return 0;
  return Integer(v);
}

void plixWPdecorator::arrangeClasser(const Ref<qelList>& records) {
  for (size_t k = 1; k < steps.size(); ++k) {
    // Emptying comes first, so a second call does not add records twice and a null list leaves the
    // steps empty.
    steps[k]->empty();
    Wait::backgroundYield();
  }
  if (!records) return;
  for (const Ref<uiSprite>& s : records->spList) {
    if (Ref<qelRecord> rec = cast<qelRecord>(s)) {
      const Integer n = stepOf(rec->value(headerSorted));
      // A record without a valid step number is put in none of the steps.
      if (n >= 1 && n <= 6) steps[size_t(n)]->append(rec);
    }
    Wait::backgroundYield();
  }
}
