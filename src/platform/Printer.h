#pragma once
// The printer setup: resolutions and the paper and printable area in printer dots, kept as a value so that
// it has its numbers without any dialog. Tests print to a PDF file.

#include <limits>

#include "platform/Object.h"

class PrinterSetup : public Object {
 public:
  // The current printer's default page.
  PrinterSetup();
  PrinterSetup(Integer horizontalResolution, Integer verticalResolution, Integer width, Integer height,
               Integer pageWidth, Integer pageHeight, Integer pageLeft, Integer pageTop);
  // A setup with the given numbers, in dots (dots per inch for the resolutions).
  static Ref<PrinterSetup> withValues(Integer horizontalResolution, Integer verticalResolution, Integer width,
                                      Integer height, Integer pageWidth, Integer pageHeight, Integer pageLeft,
                                      Integer pageTop);

  Integer HorizontalResolution() const { return hRes_; }
  Integer VerticalResolution() const { return vRes_; }
  // The printable area.
  Integer Width() const { return width_; }
  Integer Height() const { return height_; }
  // The paper.
  Integer PageWidth() const { return pageWidth_; }
  Integer PageHeight() const { return pageHeight_; }
  // The paper's top-left corner relative to the printable area (zero or negative).
  Integer PageLeft() const { return pageLeft_; }
  Integer PageTop() const { return pageTop_; }
  // The printable area's top-left corner on the paper.
  Integer Left() const { return -pageLeft_; }
  Integer Top() const { return -pageTop_; }

  // The settings as text to store; reading back a text that is not one gives the current printer's defaults.
  String SetupString() const;
  void setSetupString(const String& text);

  // A last page past any job's: every page.
  static constexpr Integer allPages = std::numeric_limits<Integer>::max();
  // What the print dialog asked for, set when it is confirmed (not part of the setup text): the first and
  // last page, from 1, and the number of copies. All pages by default.
  Integer FirstPage = 1;
  Integer LastPage = allPages;
  Integer Copies = 1;
  // The printer the print dialog chose and, when it prints to a file, that file; empty: the system's
  // default printer. The job goes where the pupil asked, not to the default.
  String PrinterName;
  String OutputFileName;
  // What the job is called in the print queue and in the document it makes (a PDF's title): the name of
  // the document printed. Its creator is the program, by its name and version.
  String DocumentName;

 private:
  friend struct Native;
  void setDefaults();
  Integer hRes_ = 72, vRes_ = 72;
  Integer width_ = 0, height_ = 0, pageWidth_ = 0, pageHeight_ = 0, pageLeft_ = 0, pageTop_ = 0;
};

class Graphics;

namespace Printer {
// A printer Graphics for one job on the setup's page (the current printer's default page for nil): its
// Width and Height are the printable area, with the origin at its top-left corner, and NextPage starts a
// new sheet. The job ends, and the document is sent or the PDF written, when the last Ref is released.
// Nil when the printer cannot be opened.
Ref<Graphics> openPrinter(const Ref<PrinterSetup>& setup);

// The print dialog (modal, through the modal responder) on the setup, then a printer Graphics for the job
// as openPrinter gives; nil when the user cancelled.
Ref<Graphics> printDialog(const Ref<PrinterSetup>& setup);
// The page-setup dialog on the setup, which takes the new settings; false when cancelled.
bool pageSetupDialog(const Ref<PrinterSetup>& setup);

// Tests: every printer is a PDF file at that path; the empty path restores the system's printer.
void usePdfPrinter(const String& path);
String pdfPrinterPath();
}  // namespace Printer
