#pragma once
// The print job, as far as the documents reach it for now: one job serves every document, gives each
// document a page setup of its own and takes the printing choices. Laying the pages out on the sheets
// comes with the page views' printing.

#include <vector>

#include "foundation/bRect.h"
#include "platform/Printer.h"

class qelDocument;
class qelView;
class someParams;
class uiEvent;

class printManager : public Object {
 public:
  printManager();

  // The paper of the job in progress.
  Ref<PrinterSetup> ps;
  // Pixels per inch of the pages as edited.
  Integer editingRes = 96;
  // The printable area, in editing pixels; empty until a page setup is known.
  Ref<bRect> printArea = make<bRect>(0, 0, 0, 0);
  std::vector<Ref<qelView>> views;
  // The layout of the last print: pages across and down a sheet, and the gap between them.
  Integer nCols = 1;
  Integer nLines = 1;
  Integer margBetween = 48;

  // A document without a page setup gets the page-setup dialog (false when cancelled, and it keeps none);
  // one that has it gets its printable area computed again. True otherwise.
  virtual bool paperSetupOnce(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc);
  // Prints the pages named in the choices: "nCols" and "nLines" are kept within 1 to 8 (1 without them),
  // "margBetween" within 0 to 96 (48 without it).
  virtual void print(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc, const Ref<someParams>& params);

 protected:
  virtual void recalcPrintArea(const Ref<PrinterSetup>& setup);
};
