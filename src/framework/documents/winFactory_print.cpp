// The print command: the page setup once, the printing choices, then the one print job.

#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/printManager.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"

namespace winFactory {

Ref<printManager> printMachine() {
  if (!thePrintMachine) thePrintMachine = make<printManager>();
  return thePrintMachine;
}

void printPreviewDialogShow(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc) {
  if (!printMachine()->paperSetupOnce(ev, doc)) {
    trace::beepError();
    return;
  }
  // A fresh bag each time: the dialog opens with its own defaults, not the former document's choices.
  auto bag = make<someParams>();
  bag->setValue("margBetween", 18);
  bag->setValue("doc", doc);
  bag->setValue("nCols", 1);
  bag->setValue("nLines", 1);
  printLoadDocSettings(bag, doc ? doc->printerUserSettings : nullptr);
  Ref<someParams> answer = askPrintingChoices ? askPrintingChoices(ev, bag) : nullptr;
  if (!answer || !answer->OK()) return;
  trace::put("<printPreviewDialogShow> printing");
  printSaveDocSettings(answer, doc ? doc->printerUserSettings : nullptr);
  printMachine()->print(ev, doc, answer);
}

// The stored print-settings text is neither applied to the dialog nor changed by it.
void printLoadDocSettings(const Ref<someParams>&, const Ref<pPlainString>&) {}
void printSaveDocSettings(const Ref<someParams>&, const Ref<pPlainString>&) {}

}  // namespace winFactory
