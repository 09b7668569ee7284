#include "framework/documents/printManager.h"

#include <algorithm>
#include <cmath>

#include "canvas/printUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/qelBoxWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/ModalLoop.h"
#include "platform/Strings.h"

using generalUtils::MU;

namespace {
// The progress of a print run: nothing while the run is short; once it has lasted a second, a box with
// the pages printed out of the pages asked and a Cancel button (Escape too). Between two pages, once a
// frame, the box takes its clicks and keys, and nothing else gets any.
class printProgress {
 public:
  printProgress(const String& name, Integer pagesAsked)
      : name_(name), asked_(pagesAsked), startedAt_(Clock::Microseconds()) {}
  ~printProgress() {
    if (box_) winFactory::progressTaskEnds(box_);
  }
  printProgress(const printProgress&) = delete;
  printProgress& operator=(const printProgress&) = delete;

  void pageDone() {
    ++done_;
    if (printManager::pagePrintedHook) printManager::pagePrintedHook(done_);
    const double now = Clock::Microseconds();
    if (!box_) {
      if (now - startedAt_ < showAfter || done_ >= asked_) return;
      box_ = winFactory::progressTaskBegins(MU("printing") + name_ + "]", text(), false, true);
      shownAt_ = now;
    } else if (now - shownAt_ >= frame || done_ >= asked_) {
      // A count a frame is all the eye reads; a box drawn at every page of a long run slows it.
      progress::progressStart(text(), -1);
      shownAt_ = now;
    } else {
      // The box takes its clicks and keys once a frame too: soon enough for a Cancel, and a run of
      // short pages does not stop at each one to look for events.
      return;
    }
    ModalLoop::runPendingFor(box_);
  }
  bool cancelled() const { return box_ && box_->cancelAsked(); }

 private:
  static constexpr double showAfter = 1e6;
  static constexpr double frame = 1e6 / 30;
  String text() const { return MU("printedPages") + Str(done_) + MU("printedOf") + Str(asked_); }
  String name_;
  Integer asked_ = 0;
  Integer done_ = 0;
  double startedAt_ = 0;
  double shownAt_ = 0;
  Ref<qelBoxWindow> box_;
};
}  // namespace

printManager::printManager()
    : paper(make<paperInfo>()), jobViews(make<viewArray>()), jobArea(make<bRect>(0, 0, 0, 0)) {}

bool printManager::paperSetup(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc) {
  if (!doc) return false;
  Ref<PrinterSetup> setup = doc->printerSettings ? doc->printerSettings : make<PrinterSetup>();
  if (printUtils::printerPageSetupDiabox(ev, setup)) {
    doc->printerSettings = setup;
    printUtils::LastPrintSettingsText = setup->SetupString();
  }
  paperCalculatePrintArea(doc);
  return doc->printerSettings != nullptr;
}

bool printManager::paperSetupOnce(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc) {
  if (!doc) return false;
  paperCalculatePrintArea(doc);
  if (doc->printerSettings) return true;
  return paperSetup(ev, doc);
}

void printManager::paperCalculatePrintArea(const Ref<qelDocument>& doc) {
  if (!doc || !doc->printerSettings) return;
  if (!paper->prepare(doc->printerSettings, editingRes)) return;
  printAreaWidth = paper->paintableWidth;
  printAreaHeight = paper->paintableHeight;
}

Integer printManager::printPrepareJob(const Ref<someParams>& params) {
  if (!params || !params->HasKey("views")) return 0;
  Ref<viewArray> views = params->Value("views").objectAs<viewArray>();
  jobViews = views ? views : make<viewArray>();
  jobTotViews = Integer(jobViews->views.size()) - 1;
  auto clamped = [&](const char* key, double missing, double low, double high) {
    const double v = params->HasKey(key) ? params->Value(key).doubleValue() : missing;
    return std::max(std::min(v, high), low);
  };
  Integer sheets = 0;
  if (jobTotViews < 1) {
    jobNCols = jobNLines = 1;
    sheets = jobTotViews + 1;
  } else {
    jobNCols = Integer(clamped("nCols", 1, 1, 8));
    jobNLines = Integer(clamped("nLines", 1, 1, 8));
    const Integer perSheet = jobNCols * jobNLines;
    sheets = (jobTotViews + 1 + perSheet - 1) / perSheet;
  }
  jobMargBetween = clamped("margBetween", editingRes / 2.0, 0, editingRes);
  return sheets;
}

Ref<Graphics> printManager::printDialogGetGraphics(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc) {
  if (!doc || !doc->printerSettings) return nullptr;
  return printUtils::printerOpenDiabox(ev, doc->printerSettings);
}

void printManager::print(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc, const Ref<someParams>& params) {
  const Integer sheets = printPrepareJob(params);
  if (sheets <= 0) {
    // Choices that name no page at all (the quiz page, an index without pages) must not pass for a print.
    if (params && params->HasKey("views")) trace::beepError();
    return;
  }
  Ref<Graphics> printer = printDialogGetGraphics(ev, doc);
  if (!printer) return;
  const double ratio = doc->printerSettings->HorizontalResolution() / double(editingRes);
  Ref<bGraphics> surface = printPrepareGraphics(printer, ratio, sheets);
  bool printed = false;
  if (printVerification(surface, doc->printerSettings)) printed = printAll(ev, doc, surface, true);
  // A job that prints no sheet leaves no empty sheet behind either, and one the pupil stopped leaves no
  // part of the document that could pass for all of it.
  if (!printed) printer->CancelJob();
}

Ref<bGraphics> printManager::printPrepareGraphics(const Ref<Graphics>& printer, double ratio,
                                                  Integer sheets) {
  if (!printer || !(ratio > 0)) return nullptr;
  const double gw = printer->Width(), gh = printer->Height();
  if (paper->paintableWidth != gw / ratio || paper->paintableHeight != gh / ratio)
    trace::put("<printManager> the printer's page " + Str(gw / ratio) + " x " + Str(gh / ratio) +
               " differs from the page setup's " + Str(paper->paintableWidth) + " x " +
               Str(paper->paintableHeight));
  auto content = make<bGContext>();
  auto neutral = make<bGContext>();
  content->z = ratio;
  content->sx = Integer(-paper->limX[0] * ratio);
  content->sy = Integer(-paper->limY[0] * ratio);
  prctx[0] = content;
  prctx[1] = neutral;
  auto surface = make<bGraphics>(printer, content);
  surface->forPrinting = true;
  surface->printWorldWidth = gw / ratio;
  surface->printWorldHeight = gh / ratio;
  surface->printCurpage = 1;
  surface->printTotpages = sheets;
  surface->printWorldHeaderHeight = 0;
  surface->printWorldFooterHeight = 0;
  surface->printWorldContentHeight = gh / ratio;
  return surface;
}

bool printManager::printVerification(const Ref<bGraphics>& surface, const Ref<PrinterSetup>& asked) {
  if (!surface || !asked) return false;
  if (asked->LastPage < asked->FirstPage || surface->printTotpages < surface->printCurpage ||
      asked->LastPage < surface->printCurpage || asked->Copies <= 0) {
    trace::beepError();
    return false;
  }
  return true;
}

bool printManager::printAll(const Ref<uiEvent>& ev, const Ref<qelDocument>& doc,
                            const Ref<bGraphics>& surface, bool forPrinting) {
  if (!surface || !doc || !doc->printerSettings) return false;
  const Ref<PrinterSetup> asked = doc->printerSettings;
  surface->forPrinting = forPrinting;
  const Integer copies = std::max<Integer>(1, asked->Copies);
  const Integer first = std::max<Integer>(surface->printCurpage, asked->FirstPage);
  const Integer last = std::min(surface->printTotpages, asked->LastPage);
  printProgress shown(asked->DocumentName, std::max<Integer>(0, last - first + 1) * copies);
  bool printed = false;
  for (;;) {
    const Integer n = surface->printCurpage;
    if (n >= asked->FirstPage) {
      for (Integer copy = 0; copy < copies; ++copy) {
        // Stopped by the pupil: the pages printed so far are no print of the document.
        if (shown.cancelled()) return false;
        surface->openPage();
        printThisSheet(ev, surface);
        surface->closePage();
        printed = true;
        shown.pageDone();
      }
    }
    if (n >= surface->printTotpages || n >= asked->LastPage) break;
    surface->incrementPage(false);
  }
  return printed;
}

void printManager::printThisSheet(const Ref<uiEvent>& ev, const Ref<bGraphics>& surface) {
  if (!surface || !jobViews || !prctx[0] || !prctx[1]) return;
  surface->forPrinting = true;
  surface->useContext(prctx[1]);
  const double z = prctx[0]->z;
  Integer k = (surface->printCurpage - 1) * jobNCols * jobNLines;
  const double cellW = (printAreaWidth - (jobNCols - 1) * jobMargBetween) / jobNCols * z;
  const double cellH = (printAreaHeight - (jobNLines - 1) * jobMargBetween) / jobNLines * z;
  const double gap = jobMargBetween * z, inset = 4 * z;
  double y = 0;
  for (Integer line = 0; line < jobNLines && k <= jobTotViews; ++line) {
    double x = 0;
    for (Integer col = 0; col < jobNCols && k <= jobTotViews; ++col) {
      jobArea = make<bRect>(x + inset, y + inset, cellW - 2 * inset, cellH - 2 * inset);
      if (k >= 0 && size_t(k) < jobViews->views.size() && jobViews->views[size_t(k)])
        jobViews->views[size_t(k)]->printScaledIntoArea(ev, surface, jobArea, 2, 2);
      x += cellW + gap;
      ++k;
    }
    y += cellH + gap;
  }
}
