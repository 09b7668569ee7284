#include "platform/Printer.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <limits>
#include <map>
#include <memory>

#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/Modal.h"
#include "platform/Strings.h"
#include "platform/internal/Native.h"

namespace {
String pdfPath;

// The version tag of the stored setup text.
const String setupTag = "ZPS1";

std::unique_ptr<QPrinter> makePrinter() {
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!pdfPath.empty()) {
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(QString::fromStdString(pdfPath));
  }
  return p;
}

// One print job: the printer and its painter, open from the start of the job to its end. Ending the painter
// ends the job, so a request to end painting (made before pixel access, which a printer has none of) keeps
// it open.
class PrinterTarget : public GraphicsTarget {
 public:
  explicit PrinterTarget(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
  ~PrinterTarget() override {
    if (painter_.isActive()) painter_.end();
    // The PDF engine cannot abort: the file it wrote on ending goes instead.
    if (cancelled_ && printer_->outputFormat() == QPrinter::PdfFormat)
      QFile::remove(printer_->outputFileName());
  }
  bool begin() { return painter_.begin(printer_.get()); }

  QPainter* painter() override { return painter_.isActive() ? &painter_ : nullptr; }
  void endPainting() override {}
  QPaintDevice* device() override { return printer_.get(); }
  Integer width() const override { return printer_->width(); }
  Integer height() const override { return printer_->height(); }
  void nextPage() override {
    if (painter_.isActive() && !cancelled_) printer_->newPage();
  }
  void cancelJob() override {
    if (cancelled_) return;
    cancelled_ = true;
    printer_->abort();
  }

 private:
  bool cancelled_ = false;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
};

// The program that makes the printed documents: its name and version.
QString creatorName() {
  const Application::VersionInfo& v = Application::version();
  const String version = Str(v.major) + "." + Str(v.minor) + "." + Str(v.bug);
  const QString name = QGuiApplication::applicationDisplayName();
  return name.isEmpty() ? QString::fromStdString(version) : name + " " + QString::fromStdString(version);
}

// Dots to points at a resolution (72 dpi when none is known).
double toPoints(double dots, Integer resolution) {
  return double(dots) * 72.0 / double(resolution > 0 ? resolution : 72);
}
}  // namespace

PrinterSetup::PrinterSetup() {
  setDefaults();
}

void PrinterSetup::setDefaults() {
  auto p = makePrinter();
  Native::setFromLayout(*this, p->pageLayout(), p->resolution());
}

PrinterSetup::PrinterSetup(Integer horizontalResolution, Integer verticalResolution, Integer width,
                           Integer height, Integer pageWidth, Integer pageHeight, Integer pageLeft,
                           Integer pageTop)
    : hRes_(horizontalResolution),
      vRes_(verticalResolution),
      width_(width),
      height_(height),
      pageWidth_(pageWidth),
      pageHeight_(pageHeight),
      pageLeft_(pageLeft),
      pageTop_(pageTop) {}

Ref<PrinterSetup> PrinterSetup::withValues(Integer horizontalResolution, Integer verticalResolution,
                                           Integer width, Integer height, Integer pageWidth,
                                           Integer pageHeight, Integer pageLeft, Integer pageTop) {
  return make<PrinterSetup>(horizontalResolution, verticalResolution, width, height, pageWidth, pageHeight,
                            pageLeft, pageTop);
}

void Native::setFromLayout(PrinterSetup& s, const QPageLayout& layout, Integer resolution) {
  s.hRes_ = s.vRes_ = resolution;
  QRect paper = layout.fullRectPixels(resolution);
  QRect paint = layout.paintRectPixels(resolution);
  s.pageWidth_ = paper.width();
  s.pageHeight_ = paper.height();
  s.width_ = paint.width();
  s.height_ = paint.height();
  s.pageLeft_ = -paint.left();
  s.pageTop_ = -paint.top();
}

QPageLayout Native::pageLayout(const PrinterSetup& s) {
  QSizeF paper(toPoints(s.pageWidth_, s.hRes_), toPoints(s.pageHeight_, s.vRes_));
  QPageSize size(paper, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
  // The printable area never reaches beyond the paper.
  auto margin = [](double v) { return v > 0 ? v : 0.0; };
  // In Doubles: numbers given through withValues may be anything.
  QMarginsF margins(margin(toPoints(-double(s.pageLeft_), s.hRes_)),
                    margin(toPoints(-double(s.pageTop_), s.vRes_)),
                    margin(toPoints(double(s.pageWidth_) - s.width_ + s.pageLeft_, s.hRes_)),
                    margin(toPoints(double(s.pageHeight_) - s.height_ + s.pageTop_, s.vRes_)));
  QPageLayout layout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
  layout.setMode(QPageLayout::StandardMode);
  layout.setMargins(margins);
  return layout;
}

std::unique_ptr<QPrinter> Native::newPrinter(const PrinterSetup& s) {
  auto p = makePrinter();
  // The dialog's choice of printer or file, unless the tests send every job to their PDF file.
  if (pdfPath.empty()) {
    if (!s.PrinterName.empty()) p->setPrinterName(QString::fromStdString(s.PrinterName));
    if (!s.OutputFileName.empty()) {
      p->setOutputFormat(QPrinter::PdfFormat);
      p->setOutputFileName(QString::fromStdString(s.OutputFileName));
    }
  }
  p->setDocName(QString::fromStdString(s.DocumentName));
  p->setCreator(creatorName());
  if (s.hRes_ > 0) p->setResolution(s.hRes_);
  p->setPageLayout(pageLayout(s));
  return p;
}

void Native::takePrintChoices(PrinterSetup& s, const QPrinter& printer) {
  // A range of 0 to 0 is the whole document, however long.
  const bool range = printer.fromPage() > 0;
  s.FirstPage = range ? printer.fromPage() : 1;
  s.LastPage = range ? printer.toPage() : PrinterSetup::allPages;
  s.Copies = printer.copyCount();
  s.PrinterName = printer.printerName().toStdString();
  s.OutputFileName =
      printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : String();
}

String PrinterSetup::SetupString() const {
  return setupTag + ";hres=" + Str(hRes_) + ";vres=" + Str(vRes_) + ";w=" + Str(width_) +
         ";h=" + Str(height_) + ";pw=" + Str(pageWidth_) + ";ph=" + Str(pageHeight_) +
         ";pl=" + Str(pageLeft_) + ";pt=" + Str(pageTop_);
}

void PrinterSetup::setSetupString(const String& text) {
  // The text comes from the preferences, which anyone may have edited: a value that is no whole number,
  // does not fit an Integer or makes no page leaves the whole setup unreadable.
  std::vector<String> parts = Split(text, ";");
  std::map<String, Integer> v;
  bool ok = !parts.empty() && parts[0] == setupTag;
  for (size_t i = 1; ok && i < parts.size(); ++i) {
    String key = NthField(parts[i], "=", 1);
    String value = Mid(parts[i], Len(key) + 2);
    double number = Val(value);
    if (CountFields(parts[i], "=") != 2 || !IsNumeric(value) || value.find('.') != String::npos ||
        number < double(std::numeric_limits<Integer>::min()) + 1 ||
        number > double(std::numeric_limits<Integer>::max())) {
      ok = false;
    } else {
      v[key] = toInteger(number);
    }
  }
  for (const char* k : {"hres", "vres", "w", "h", "pw", "ph", "pl", "pt"}) ok = ok && v.count(k);
  // Resolutions and sizes are positive; the paper's corner lies at or before the printable area's.
  ok = ok && v["hres"] > 0 && v["vres"] > 0 && v["w"] > 0 && v["h"] > 0 && v["pw"] > 0 && v["ph"] > 0 &&
       v["pl"] <= 0 && v["pt"] <= 0;
  if (!ok) {
    setDefaults();
    return;
  }
  hRes_ = v["hres"];
  vRes_ = v["vres"];
  width_ = v["w"];
  height_ = v["h"];
  pageWidth_ = v["pw"];
  pageHeight_ = v["ph"];
  pageLeft_ = v["pl"];
  pageTop_ = v["pt"];
}

namespace Printer {
Ref<Graphics> openPrinter(const Ref<PrinterSetup>& setup) {
  Ref<PrinterSetup> ps = setup ? setup : make<PrinterSetup>();
  auto target = std::make_shared<PrinterTarget>(Native::newPrinter(*ps));
  if (!target->begin()) return nullptr;
  return make<Graphics>(target);
}

Ref<Graphics> printDialog(const Ref<PrinterSetup>& setup) {
  Ref<PrinterSetup> ps = setup ? setup : make<PrinterSetup>();
  if (!Modal::responder().printDialog(*ps)) return nullptr;
  return openPrinter(ps);
}

bool pageSetupDialog(const Ref<PrinterSetup>& setup) {
  if (!setup) return false;
  return Modal::responder().pageSetupDialog(*setup);
}

void usePdfPrinter(const String& path) {
  pdfPath = path;
}
String pdfPrinterPath() {
  return pdfPath;
}
}  // namespace Printer
