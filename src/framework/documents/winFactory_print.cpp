// The print command: the page setup once, the printing choices, then the one print job.

#include "dialogs/dialogPrintPreview.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/printManager.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"

namespace winFactory {

void printPreviewDialogShow(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc) {
  if (!thePrintMachine) thePrintMachine = make<printManager>();
  if (!thePrintMachine->paperSetupOnce(ev, doc)) {
    trace::beepError();
    return;
  }
  if (!printPreviewDialog) printPreviewDialog = dialogPrintPreview::create();
  // A fresh bag each time: the dialog opens with its own defaults, not the former document's choices.
  auto bag = make<someParams>();
  bag->setValue("margBetween", 18);
  bag->setValue("doc", doc);
  bag->setValue("nCols", 1);
  bag->setValue("nLines", 1);
  printLoadDocSettings(bag, doc ? doc->printerUserSettings : nullptr);
  Ref<someParams> answer = printPreviewDialog->askUser(ev, bag);
  if (!answer || !answer->OK()) return;
  trace::put("<printPreviewDialogShow> printing");
  printSaveDocSettings(answer, doc ? doc->printerUserSettings : nullptr);
  thePrintMachine->print(ev, doc, answer);
}

// The stored print-settings text is neither applied to the dialog nor changed by it.
void printLoadDocSettings(const Ref<someParams>&, const Ref<pPlainString>&) {}
void printSaveDocSettings(const Ref<someParams>&, const Ref<pPlainString>&) {}

}  // namespace winFactory
