// The writing-process page as plain text: the export header, the column titles, then each step's title
// line and its task rows, in the order the table last arranged them.

#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "study/records/fieldOrder.h"
#include "study/records/qelField.h"
#include "study/records/qelRecord.h"
#include "workshop/booklet/plixWPdecorator.h"
#include "workshop/lists/plixWPstep.h"
#include "workshop/lists/plixWPview.h"

String plixWPview::exportAsTXT(const Ref<uiEvent>& ev) {
  const String& eol = EndOfLine();
  String text = makeExportTXTHeader(ev);
  // A page opened and never drawn has its steps still to fill.
  redecorateNow();
  progress::progressRun(-1);
  for (size_t c = 0; c < cols.size() && c < heads.size(); ++c) {
    text += "\t" + heads[c];
    Wait::backgroundYield();
  }
  text += eol;
  if (Ref<plixWPdecorator> deco = cast<plixWPdecorator>(decorator)) {
    for (const Ref<plixDecoGrouper>& entry : deco->steps) {
      if (Ref<plixWPstep> step = cast<plixWPstep>(entry)) {
        text += step->number + "." + step->name + eol;
        for (Integer i = 0; i <= step->ubound(); ++i) {
          Ref<qelRecord> rec = step->getBlindly(i);
          for (size_t c = 0; c < cols.size() && c < heads.size(); ++c) {
            Ref<qelField> f = rec->findField(heads[c]);
            // Each line end of a cell is followed by a tab, so that continuation lines stand under the
            // first column.
            text += "\t" + (f ? fieldOrder::exportValue(f->value(), eol) : String());
            Wait::backgroundYield();
          }
          text += eol;
          Wait::backgroundYield();
        }
      }
      Wait::backgroundYield();
    }
  }
  progress::progressRun(-1);
  // The file writer then encodes it once, and the clipboard takes the same text.
  return generalUtils::convertEncodingAuto(text);
}
