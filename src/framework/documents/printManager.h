#pragma once
// The print job: one object serves every document. It owns the documents' page setup (the platform's
// page-setup dialog, the printer settings kept on the document, the printable area in world units of 96
// an inch) and prints a list of page views, each scaled to fit its cell of a grid of up to 8 x 8 cells
// per sheet. A sheet carries nothing but its cells: no header, no footer, no page number.

#include <functional>
#include <vector>

#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/paperInfo.h"
#include "platform/Printer.h"

class Graphics;
class bGraphics;
class qelDocument;
class qelView;
class someParams;
class uiEvent;

// The views to print, in print order: the one value the printing choices hand to the job as "views".
class viewArray : public Object {
 public:
  std::vector<Ref<qelView>> views;
};

class printManager : public Object {
 public:
  printManager();

  // Tests: told of each page printed, with the pages printed so far, before the run looks at the clock (a
  // test moves its clock on there instead of printing slowly).
  static inline std::function<void(Integer pagesDone)> pagePrintedHook;

  // The paper of the document last set up or printed, in world units.
  Ref<paperInfo> paper;
  // The contexts of the print run: the content context (zoom = printer dots per world unit) and the
  // neutral one through which the cells are drawn.
  std::vector<Ref<bGContext>> prctx = std::vector<Ref<bGContext>>(2);
  // Pixels per inch of the world units.
  Integer editingRes = 96;
  double jobMargBetween = 0;
  // The area the cells share, world units.
  double printAreaWidth = 0;
  double printAreaHeight = 0;
  Ref<viewArray> jobViews;
  Integer jobNLines = 0;
  Integer jobNCols = 0;
  // The last index of jobViews (-1 for an empty list).
  Integer jobTotViews = 0;
  // The cell of the view printed last, in printer pixels.
  Ref<bRect> jobArea;

  // Prints the views of the answers ("views", "nCols", "nLines", "margBetween"); a job without a page
  // setup, a cancelled print dialog or a list without views prints nothing.
  virtual void print(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc, const Ref<someParams>& params);
  // The surface of a run over the printer's Graphics; ratio is printer dots per world unit.
  virtual Ref<bGraphics> printPrepareGraphics(const Ref<Graphics>& printer, double ratio, Integer sheets);
  // The cells of the surface's current sheet.
  virtual void printThisSheet(const Ref<uiEvent>& ev, const Ref<bGraphics>& surface);
  // The paper and the print area from the document's printer settings (nothing without them).
  virtual void paperCalculatePrintArea(const Ref<qelDocument>& doc);
  // The platform page-setup dialog, every time; true when the document has printer settings after it.
  virtual bool paperSetup(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc);
  // The page-setup dialog only for a document without printer settings.
  virtual bool paperSetupOnce(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc);
  // The print dialog's page range and copies against the job; false (with the error beep) for a range
  // that cannot print.
  virtual bool printVerification(const Ref<bGraphics>& surface, const Ref<PrinterSetup>& asked);
  // Reads the answers into the job fields and gives the number of sheets (0 without "views").
  virtual Integer printPrepareJob(const Ref<someParams>& params);
  // The print dialog over the document's printer settings; nil without them or when cancelled.
  virtual Ref<Graphics> printDialogGetGraphics(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc);
  // The sheets within the print dialog's range, each repeated for its copies before the next one; a run
  // that lasts shows its progress in a box whose Cancel stops it between two pages. Answers whether the
  // job is whole: false when no sheet was printed or the pupil cancelled.
  virtual bool printAll(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc, const Ref<bGraphics>& surface,
                        bool forPrinting);
};
