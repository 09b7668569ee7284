// The page's current style, its own properties applied with undo, and the reversal of property changes.

#include "canvas/uiEvent.h"
#include "editing/styleABLE.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/undo/undos.h"
#include "framework/view/propABLE.h"
#include "framework/view/qelView.h"
#include "framework/view/undoProp.h"
#include "platform/Clock.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

// Reads the page's styles into a cached bag, and changes the page's own properties so that the
// change can be undone. The extraction refills one bag in place, and omniCurrentStyle fills it
// only when it is missing, so callers share the bag and see the styles of the last extraction.
// propViewApply and undoPRP both save the present properties under the view itself as key before
// applying others. The record undoPRP returns has the same form as the one it takes, so redo runs
// through the same path. On a view that is no propABLE, propViewExtract returns the bag as given
// and propViewApply does nothing.
void qelView::omniStyleExtract(const Ref<uiEvent>& ev) {
  const double started = Microseconds();
  if (!PRIVomniCurrentStyle)
    PRIVomniCurrentStyle = make<someParams>();
  else
    PRIVomniCurrentStyle->Clear();
  if (Ref<styleABLE> editing = uiEditUtils::getRealEditorInEdition(ev))
    editing->styleExtract(ev, PRIVomniCurrentStyle);
  // Iterates over a copy, so a change of the selection during the loop cannot invalidate it.
  const std::vector<Ref<uiSprite>> selected = content().selection->spList;
  for (const Ref<uiSprite>& s : selected) {
    if (auto taker = cast<styleABLE>(s)) taker->styleExtract(ev, PRIVomniCurrentStyle);
    Wait::backgroundYield();
  }
  trace::put("qelView.omniStyleExtract: " + Str(Integer((Microseconds() - started) / 1000)) + " ms");
}

Ref<someParams> qelView::omniCurrentStyle(const Ref<uiEvent>& ev) {
  if (!PRIVomniCurrentStyle) omniStyleExtract(ev);
  return PRIVomniCurrentStyle;
}

Ref<someParams> qelView::propViewExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) {
  auto me = dynamic_cast<propABLE*>(this);
  if (!me) return bag;
  return me->propExtract(ev, bag ? bag : make<someParams>());
}

void qelView::propViewApply(const Ref<uiEvent>& ev, const Ref<someParams>& props) {
  auto me = dynamic_cast<propABLE*>(this);
  if (!me) return;
  auto record = make<undoProp>(selfRef(this));
  record->snapView(ev, selfRef(this));
  // Must precede propApply: taken later, the record would hold the new values and undo would
  // change nothing.
  record->objProp->setValue(Variant(Ref<Object>(selfRef(this))),
                            Variant(me->propExtract(ev, make<someParams>())));
  me->propApply(ev, props);
  record->undoDescription = generalUtils::MU("undoProps");
  undos::doAdd(ev, record);
  if (ev && ev->stage.lock()) mustRedraw(ev, 0);
}

Ref<undoProp> qelView::undoPRP(const Ref<uiEvent>& ev, const Ref<undoProp>& record) {
  if (!record) return nullptr;
  auto reverse = make<undoProp>(selfRef(this));
  reverse->snapREDO(record);
  reverse->undoDescription = record->undoDescription;
  winFactory::doViewActivate(ev, record);
  if (auto me = dynamic_cast<propABLE*>(this)) {
    const Variant key(Ref<Object>(selfRef(this)));
    reverse->objProp->setValue(key, Variant(me->propExtract(ev, make<someParams>())));
    // A record without an entry for this view leaves the properties as they are.
    if (record->objProp && record->objProp->HasKey(key))
      if (auto kept = cast<someParams>(record->objProp->Value(key).objectValue())) me->propApply(ev, kept);
  }
  return reverse;
}
