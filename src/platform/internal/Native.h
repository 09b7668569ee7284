#pragma once
// The Qt side of the platform classes. Only src/platform's own .cpp files include this header: no other
// folder ever sees a Qt type, so the platform headers name none.

#include <array>
#include <memory>
#include <vector>

#include "platform/Object.h"

class QCursor;
class QFileDialog;
class QImage;
class QPageLayout;
class QPaintDevice;
class QPainter;
class QPrinter;
class QRect;
class QWidget;

class Control;
class FolderItem;
class MouseCursor;
class Picture;
class PrinterSetup;
class Window;

// What a Graphics draws on. The target owns the one painter of its device: it opens it on demand and
// ends it before its pixels are read or written directly.
class DrawRecorder;

class GraphicsTarget {
 public:
  virtual ~GraphicsTarget() = default;
  // The open painter, opened when needed; nullptr when the device cannot be painted.
  virtual QPainter* painter() = 0;
  virtual void endPainting() = 0;
  // The device measured for text; nullptr for the default screen metrics.
  virtual QPaintDevice* device() { return nullptr; }
  virtual Integer width() const = 0;
  virtual Integer height() const = 0;
  // The pixels, with the painter ended; nullptr when the target has none to hand out.
  virtual QImage* pixels() { return nullptr; }
  // The contents changed outside the painter (pixel writes).
  virtual void touched() {}
  // A printer's page break; other targets ignore it.
  virtual void nextPage() {}
  // A printer's job is given up: nothing of it is printed. Other targets ignore it.
  virtual void cancelJob() {}
  // Whether what is drawn on it can be recorded and kept from one frame to the next (a picture's pixels).
  virtual bool keepable() const { return false; }
  // Takes an opaque image of exactly its device pixels, resolution and format as its own pixels, shared
  // until either is painted: what drawing it over the whole target puts down. False when it cannot.
  virtual bool takePixels(const QImage&) { return false; }
  // Every pixel of the logical rectangle is painted over before any is read: pixels shared with another
  // image need not be copied before the painting when it covers the whole target.
  virtual void paintedOver(const QRect&) {}

  // An opaque fill of a rectangle in logical pixels.
  struct SolidFill {
    int x = 0, y = 0, w = 0, h = 0;
    unsigned rgb = 0;
    bool operator==(const SolidFill&) const = default;
  };
  // What a keepable target holds while nothing but opaque fills was put on it since a fill of the whole:
  // those fills in order (fillsKnown false once anything else drew or its pixels were handed out).
  std::vector<SolidFill> fills;
  bool fillsKnown = false;
  // Records what its Graphics draw instead of drawing it, while a kept drawing is made on it.
  DrawRecorder* recorder = nullptr;
};

// The Qt parts of the platform objects, for the other platform classes.
struct Native {
  // The widget of a control or window; nullptr once Qt has deleted it.
  static QWidget* widget(const Control& c);
  static QWidget* widget(const Window& w);
  // A control takes over the widget its subclass made.
  static void adoptWidget(Control& c, QWidget* w);

  // The pixels, with any painter on them ended.
  static const QImage& image(const Picture& p);
  // What drawing the picture puts down: the pixels themselves, or (with a mask or white transparency) a
  // premultiplied image whose alpha is 255 - mask, kept until either picture changes.
  static const QImage& drawingImage(Picture& p);
  // Whether every pixel of drawingImage is fully opaque, so that what it covers does not show through.
  static bool drawsOpaque(Picture& p);
  // What stretching the picture put down at a place (destination x, y, w, h, source x, y, w, h, the
  // device's width and height, smoothing), kept while the picture is not drawn into; nil when none.
  static const QImage* keptStretch(Picture& p, const std::array<Integer, 11>& place);
  static void keepStretch(Picture& p, const std::array<Integer, 11>& place, QImage pixels);

  // The Qt cursor, made when first asked for; and showing it over a widget (nullptr: none).
  static const QCursor& cursor(const MouseCursor& c);
  static void showCursor(const MouseCursor& c, QWidget* w);

  // The printer page as Qt sees it, and a printer set to it (the test PDF printer when one is in force).
  static void setFromLayout(PrinterSetup& s, const QPageLayout& layout, Integer resolution);
  static QPageLayout pageLayout(const PrinterSetup& s);
  static std::unique_ptr<QPrinter> newPrinter(const PrinterSetup& s);
  // What a confirmed print dialog left on its printer: the pages, the copies and where the job goes.
  static void takePrintChoices(PrinterSetup& s, const QPrinter& printer);

  // Closes every menu drawn open (a menu of a window's bar, a pop-up menu): a modal dialog that opened
  // under one would take no input while the menu held the mouse and the keys.
  static void closeMenus();

  // The save dialog the program shows, set up but not run: its title, the proposed name and the ";"-list of
  // the extensions it is for.
  static std::unique_ptr<QFileDialog> saveDialog(const String& title, const String& defaultName,
                                                 const String& extensions);
  // The open dialog the program shows, set up but not run: in the folder, or without one where the last
  // document was chosen.
  static std::unique_ptr<QFileDialog> openDialog(const String& title, const Ref<FolderItem>& folder,
                                                 const String& extensions);
  // What every file dialog of the program gets: its list in the program's locale, its columns as wide as
  // their titles once shown.
  static void prepareFileDialog(QFileDialog& dialog);
};
