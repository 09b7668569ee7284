/*
 * Turns a click on a record line into a call of showRecord on the card view, which it holds only
 * weakly.
 */
#include "study/records/qelRecordOpener.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "study/records/plixLiDBViewABLE.h"
#include "study/records/qelRecord.h"

qelRecordOpener::qelRecordOpener(const Ref<plixLiDBViewABLE>& view) : myLiDBview(view) {}

bool qelRecordOpener::mouseDown(const Ref<uiEvent>& ev) {
  mustRedraw(ev, 0);
  return true;
}

void qelRecordOpener::mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& current) {
  // The record comes from the event of the press, not from the current one, so where the button is
  // released does not matter.
  Ref<qelRecord> record = click ? cast<qelRecord>(click->sp) : nullptr;
  if (!record) return;
  if (Ref<uiCanvas> stage = current ? current->stage.lock() : nullptr) stage->clearFinder();
  if (Ref<plixLiDBViewABLE> view = myLiDBview.lock()) view->showRecord(record);
  mustRedraw(current, 0);
}
